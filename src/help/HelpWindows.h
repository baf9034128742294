#pragma once
// Help pages: three on rounding off and the chain of ten on standard form. Their content
// comes later; which buttons each offers, and the chain, already work.

#include "app/PageDialog.h"
#include "app/WindowInstance.h"

class HelpWindow1 : public PageDialog, public WindowInstance<HelpWindow1> {
    Q_OBJECT
public:
    HelpWindow1();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow2 : public PageDialog, public WindowInstance<HelpWindow2> {
    Q_OBJECT
public:
    HelpWindow2();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow3 : public PageDialog, public WindowInstance<HelpWindow3> {
    Q_OBJECT
public:
    HelpWindow3();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow101 : public PageDialog, public WindowInstance<HelpWindow101> {
    Q_OBJECT
public:
    HelpWindow101();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow102 : public PageDialog, public WindowInstance<HelpWindow102> {
    Q_OBJECT
public:
    HelpWindow102();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow103 : public PageDialog, public WindowInstance<HelpWindow103> {
    Q_OBJECT
public:
    HelpWindow103();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow104 : public PageDialog, public WindowInstance<HelpWindow104> {
    Q_OBJECT
public:
    HelpWindow104();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow105 : public PageDialog, public WindowInstance<HelpWindow105> {
    Q_OBJECT
public:
    HelpWindow105();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow106 : public PageDialog, public WindowInstance<HelpWindow106> {
    Q_OBJECT
public:
    HelpWindow106();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class helpWindow107 : public PageDialog, public WindowInstance<helpWindow107> {
    Q_OBJECT
public:
    helpWindow107();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow108 : public PageDialog, public WindowInstance<HelpWindow108> {
    Q_OBJECT
public:
    HelpWindow108();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow109 : public PageDialog, public WindowInstance<HelpWindow109> {
    Q_OBJECT
public:
    HelpWindow109();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};

class HelpWindow110 : public PageDialog, public WindowInstance<HelpWindow110> {
    Q_OBJECT
public:
    HelpWindow110();
    void openEvents();

protected:
    void forgetInstance() override { forget(this); }
};
