#pragma once
// The drill that a tutorial page carries; nullptr for a page without one.

#include "app/PageWindow.h"
#include "tutorial/Drill.h"

inline Drill::PracticeDrill *drillOf(const PageWindow &page)
{
    return page.findChild<Drill::PracticeDrill *>(QString(), Qt::FindDirectChildrenOnly);
}
