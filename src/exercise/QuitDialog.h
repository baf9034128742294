#pragma once
// The quit confirmations: QuitBeforeReportDialog (objectName "QuitDialogBox") answers the
// Quit button before the report is printed, QuitAfterReportDialog ("QuitDialogBox2")
// answers it afterwards and answers every close of the exercise window. Both are
// movable-modal and end only through "Quit" or "Don't Quit"; Escape acts as "Don't Quit"
// and Return does nothing. Both open with the focus on "Don't Quit", and take no press
// for a moment as they appear (BoxPressGuard).

#include <QDialog>

#include "app/WindowInstance.h"

class PushButton;
class Label;

class QuitDialog : public QDialog {
    Q_OBJECT
public:
    // Controls, in creation order.
    PushButton *quitButton = nullptr;      // "Quit"
    PushButton *dontQuitButton = nullptr;  // "Don't Quit"
    Label *question = nullptr;        // "Are you sure you want to Quit?"
    Label *hintLine = nullptr;        // "Don't quit if you want your results printed."

    void quitProgram();
    virtual void dontQuit() = 0;
    // The caution icon at the top left.
    void paintCaution(QPainter &g);

protected:
    // The second dialog sets its question one pixel higher.
    QuitDialog(const QString &name, bool second);
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Escape pushes the cancel button.
    void reject() override;
    virtual void forgetInstance() = 0;
    // What "Don't Quit" does besides closing; also run when the window manager closes it.
    virtual void afterDontQuit() {}

private:
    void setUpWindow();
    void createControls(bool second);
    bool quitting = false;
};

class QuitBeforeReportDialog : public QuitDialog, public WindowInstance<QuitBeforeReportDialog> {
    Q_OBJECT
public:
    QuitBeforeReportDialog();
    void finishBuilding() {}
    void dontQuit() override;

protected:
    void forgetInstance() override { forget(this); }
    void afterDontQuit() override;
};

class QuitAfterReportDialog : public QuitDialog, public WindowInstance<QuitAfterReportDialog> {
    Q_OBJECT
public:
    QuitAfterReportDialog();
    void finishBuilding() { hideHintWithoutResults(); }
    // The hint only while there are results that have not been printed.
    void hideHintWithoutResults();
    void dontQuit() override;

protected:
    void forgetInstance() override { forget(this); }
};
