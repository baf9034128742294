#pragma once
// What the thirteen help pages share: the window, the buttons at the foot, the button
// rule of the standard-form chain, and the hover hints of the rounding pages.

#include "app/Form.h"
#include "app/PageWindow.h"

namespace Help {

// The window of every help page.
constexpr PageFrame kFrame{536, 436, 0xffe3e3, "Tallimo", true, false};

// The foot buttons, 52 x 18, System 12.
constexpr Form::Row closeButton(int x, int y) { return Form::button("CButton", {x, y, 52, 18}, "Close"); }
constexpr Form::Row nextButton(int x, int y) { return Form::button("NButton", {x, y, 52, 18}, "Next").hidden(); }
constexpr Form::Row backButton(int x, int y) { return Form::button("BButton", {x, y, 52, 18}, "Back").hidden(); }

// Close closes the page; Next and Back (where the page has them) close it, then build
// and show the neighbour afresh.
void wireButtons(PageWindow &page, void (*next)() = nullptr, void (*back)() = nullptr);

// Event_Open of pages 101 to 110: before the first sum the chain can be read page by
// page (Back, then Next, are shown where the page has them, and no button is the
// default); once a sum is posed the page is the help for it: Close alone, the default.
void chainButtonRule(PageWindow &page);

// A hover hint of the rounding pages: red while the pointer is on the "?", then black.
void hoverHint(PageWindow &page, const char *hint, const char *target);

}  // namespace Help
