#pragma once
// Opened from the menu and the exercise window; its pages are not built yet.

#include <QDialog>

#include "app/WindowInstance.h"

class InfoBox : public QDialog, public WindowInstance<InfoBox> {
    Q_OBJECT
public:
    InfoBox();
    void openEvents() {}

protected:
    void closeEvent(QCloseEvent *e) override;
};
