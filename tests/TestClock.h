#pragma once
// The program's clock (Ticks, in sixtieths of a second) as the tests keep it: it stands
// still until a test moves it. A button that has just taken the focus because of a press
// ignores presses for the desktop's double-click interval; a test that presses it as a
// student does, having taken in what the last press brought, moves the clock on first
// (look).

#include "numbers/Platform.h"

namespace TestClock {

inline qint64 &ticks()
{
    static qint64 now = 60 * 1000;
    return now;
}

inline void install()
{
    Platform::setTickSource([] { return ticks(); });
}

// A second passes: the student looks before pressing.
inline void look() { ticks() += 60; }

}  // namespace TestClock
