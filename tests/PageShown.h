#pragma once
// Whether the page's control of that name shows (a name not in the page's form stops the
// program, as the page's own code does).

#include "app/PageWindow.h"

inline bool shown(const PageWindow *page, const char *name) { return !page->control(name)->isHidden(); }
