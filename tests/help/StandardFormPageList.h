/*
 * One table of plain function pointers, each opening one page through its own instance() and
 * handing it back as a PageWindow, so that a test can loop over every page by index.
 */
#pragma once
// Openers of the ten standard-form help pages, in the chain's order, for tests that go
// through every page.

#include "help/HelpWindows.h"

// Each cast gives every lambda the same return type, so all of them convert to PageWindow *(*)();
// the entry order must follow the chain.
inline PageWindow *(*const kStandardFormPages[])() = {
    [] { return static_cast<PageWindow *>(ToStandardFormHelp::instance()); },
    [] { return static_cast<PageWindow *>(ToOrdinaryFormHelp::instance()); },
    [] { return static_cast<PageWindow *>(AddingPositivePowersHelp::instance()); },
    [] { return static_cast<PageWindow *>(AddingNegativePowersHelp::instance()); },
    [] { return static_cast<PageWindow *>(SubtractingPositivePowersHelp::instance()); },
    [] { return static_cast<PageWindow *>(SubtractingNegativePowersHelp::instance()); },
    [] { return static_cast<PageWindow *>(MultiplyingHelp::instance()); },
    [] { return static_cast<PageWindow *>(DividingHelp::instance()); },
    [] { return static_cast<PageWindow *>(MultiplyingAdjustedHelp::instance()); },
    [] { return static_cast<PageWindow *>(DividingAdjustedHelp::instance()); },
};
