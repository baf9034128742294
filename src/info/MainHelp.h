#pragma once
// Opened from the menu and the exercise window; its content is not built yet.

#include "app/PageDialog.h"
#include "app/WindowInstance.h"

class MainHelp : public PageDialog, public WindowInstance<MainHelp> {
    Q_OBJECT
public:
    MainHelp();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};
