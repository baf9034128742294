#pragma once
// Opened from the menu and the exercise window; its content is not built yet.

#include "app/PageDialog.h"
#include "app/WindowInstance.h"

class AboutBox : public PageDialog, public WindowInstance<AboutBox> {
    Q_OBJECT
public:
    AboutBox();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};
