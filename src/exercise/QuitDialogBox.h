#pragma once
// The quit confirmations: QuitDialogBox before the report is printed, QuitDialogBox2
// otherwise and for the close box.

#include <QDialog>

#include "app/WindowInstance.h"

class QuitDialogBox : public QDialog, public WindowInstance<QuitDialogBox> {
    Q_OBJECT
public:
    QuitDialogBox();
    void openEvents() {}

protected:
    void closeEvent(QCloseEvent *e) override;
};

class QuitDialogBox2 : public QDialog, public WindowInstance<QuitDialogBox2> {
    Q_OBJECT
public:
    QuitDialogBox2();
    void openEvents() {}

protected:
    void closeEvent(QCloseEvent *e) override;
};
