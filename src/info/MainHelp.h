#pragma once
// Opened from the menu and the exercise window; its pages are not built yet.

#include <QDialog>

#include "app/WindowInstance.h"

class MainHelp : public QDialog, public WindowInstance<MainHelp> {
    Q_OBJECT
public:
    MainHelp();
    void openEvents() {}

protected:
    void closeEvent(QCloseEvent *e) override;
};
