#pragma once
// The tutorial's page chain. The pages' content comes later; the chain already works.

#include "app/PageDialog.h"
#include "app/WindowInstance.h"

class Revision1 : public PageDialog, public WindowInstance<Revision1> {
    Q_OBJECT
public:
    Revision1();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class Revision2 : public PageDialog, public WindowInstance<Revision2> {
    Q_OBJECT
public:
    Revision2();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};
