#pragma once
// Opened from the menu and the exercise window; its pages are not built yet.

#include <QDialog>

#include "app/WindowInstance.h"

class AboutBox : public QDialog, public WindowInstance<AboutBox> {
    Q_OBJECT
public:
    AboutBox();
    void openEvents() {}

protected:
    void closeEvent(QCloseEvent *e) override;
};
