#pragma once
// Openers of the ten standard-form help pages, in the chain's order, for tests that go
// through every page.

#include "help/HelpWindows.h"

inline PageWindow *(*const kStandardFormPages[])() = {
    [] { return static_cast<PageWindow *>(HelpWindow101::instance()); },
    [] { return static_cast<PageWindow *>(HelpWindow102::instance()); },
    [] { return static_cast<PageWindow *>(HelpWindow103::instance()); },
    [] { return static_cast<PageWindow *>(HelpWindow104::instance()); },
    [] { return static_cast<PageWindow *>(HelpWindow105::instance()); },
    [] { return static_cast<PageWindow *>(HelpWindow106::instance()); },
    [] { return static_cast<PageWindow *>(helpWindow107::instance()); },
    [] { return static_cast<PageWindow *>(HelpWindow108::instance()); },
    [] { return static_cast<PageWindow *>(HelpWindow109::instance()); },
    [] { return static_cast<PageWindow *>(HelpWindow110::instance()); },
};
