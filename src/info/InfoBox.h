#pragma once
// Opened from the menu and the exercise window; its content is not built yet.

#include "app/PageDialog.h"
#include "app/WindowInstance.h"

class InfoBox : public PageDialog, public WindowInstance<InfoBox> {
    Q_OBJECT
public:
    InfoBox();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};
