#pragma once
// The quit confirmations: QuitDialogBox answers the Quit button before the report is
// printed, QuitDialogBox2 answers it afterwards and answers every close of the exercise
// window. Both are movable-modal and end only through "Quit" or "Don't Quit"; Escape
// acts as "Don't Quit" and Return does nothing. Both open with the focus on "Don't Quit".

#include <QDialog>

#include "app/WindowInstance.h"

class PushButton;
class StaticText;

class QuitDialogBase : public QDialog {
    Q_OBJECT
public:
    // Controls, in creation order.
    PushButton *Quit1 = nullptr;
    PushButton *DonQuitButton = nullptr;
    StaticText *QuitDialogText = nullptr;
    StaticText *StaticText1 = nullptr;  // the hint line

    void Quit1_Action();
    virtual void DonQuitButton_Action() = 0;
    void Event_Paint(QPainter &g);

protected:
    // The second dialog sets its question one pixel higher.
    QuitDialogBase(const QString &name, bool second);
    void paintEvent(QPaintEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // Escape pushes the cancel button.
    void reject() override;
    virtual void forgetInstance() = 0;
    // What "Don't Quit" does besides closing; also run when the window manager closes it.
    virtual void afterDontQuit() {}

private:
    void Layout();
    void CreateControls(bool second);
    bool quitting = false;
};

class QuitDialogBox : public QuitDialogBase, public WindowInstance<QuitDialogBox> {
    Q_OBJECT
public:
    QuitDialogBox();
    void openEvents() {}
    void DonQuitButton_Action() override;

protected:
    void forgetInstance() override { forget(this); }
    void afterDontQuit() override;
};

class QuitDialogBox2 : public QuitDialogBase, public WindowInstance<QuitDialogBox2> {
    Q_OBJECT
public:
    QuitDialogBox2();
    void openEvents() { Event_Open(); }
    void Event_Open();
    void DonQuitButton_Action() override;

protected:
    void forgetInstance() override { forget(this); }
};
