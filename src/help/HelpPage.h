#pragma once
// What the thirteen help pages share: the window, the buttons at the foot, the button
// rule of the standard-form chain, and the hover hints of the rounding pages.

#include "app/Form.h"
#include "app/PageWindow.h"

#include <initializer_list>

namespace Help {

// The window of every help page.
constexpr PageFrame kFrame{536, 436, 0xffe3e3, "Tallimo", true, false};

// The foot buttons, 52 x 18, System 12.
constexpr Form::Row closeButton(int x, int y) { return Form::button("CButton", {x, y, 52, 18}, "Close"); }
constexpr Form::Row nextButton(int x, int y) { return Form::button("NButton", {x, y, 52, 18}, "Next").hidden(); }
constexpr Form::Row backButton(int x, int y) { return Form::button("BButton", {x, y, 52, 18}, "Back").hidden(); }

// Close closes the page; Next and Back (where the page has them) close it, then build
// and show the neighbour afresh. The focus stands on Next where it shows, else on Close.
void wireButtons(PageWindow &page, void (*next)() = nullptr, void (*back)() = nullptr);

// Run once each of pages 101 to 110 is built: before the first sum the chain can be read
// page by page (Back, then Next, are shown where the page has them, and no button is the
// default); once a sum is posed the page is the help for it: Close alone, the default.
void chainButtonRule(PageWindow &page);

// A hover hint of the rounding pages: red while the pointer is on the "?", then black.
void hoverHint(PageWindow &page, const char *hint, const char *target);

// ---- The look of the rounding pages ---------------------------------------------------

// Colours of the worked examples' digit cells, by what the digits are.
namespace Digit {
constexpr int Counted = 0x4618c6;   // the significant figures kept
constexpr int Deciding = 0xdc54ad;  // the digit after them, and the change marks
constexpr int Other = 0x32323d;     // dropped digits, leading zeros, working and answer digits
constexpr int Zeros = 0x000000;     // the zeros that replace dropped digits of a whole answer
}  // namespace Digit

constexpr int kBand = 0xffedf3;   // shaded bands under the tables
constexpr int kText = 0x32323d;   // headings and table numbers
constexpr int kSteps = 0x184b81;  // the worked examples' explanations

// The page title "StaticText8".
constexpr Form::Row title(int x, int y, const char *text)
{
    return Form::label("StaticText8", {x, y, 476, 17}, Form::helv(12, Form::Bold), Form::Align::Left, 0x131ba8,
                       text);
}

// A shaded band: filled, its border in the same colour.
constexpr Form::Row band(const char *name, Form::Box b) { return Form::rect(name, b, kBand, kBand); }

// A rule across the page, 512 long at x 9.
constexpr Form::Row rule(const char *name, int y, int height) { return Form::rule(name, {9, y, 512, height}); }

// A cell of a worked-example number, Courier 12 bold, coloured by its role (Digit).
constexpr Form::Row digitCell(const char *name, Form::Box b, Form::Align a, int role, const char *text)
{
    return Form::label(name, b, Form::courier(12, Form::Bold), a, role, text);
}

// An example heading, "Example 1: Round off ...".
constexpr Form::Row exampleHeading(const char *name, int x, int y, const char *text)
{
    return Form::label(name, {x, y, 369, 17}, Form::helv(12), Form::Align::Left, kText, text);
}

// A step text, and the bold note under a worked example.
constexpr Form::Row step(const char *name, Form::Box b, const char *text)
{
    return Form::label(name, b, Form::helv(10), Form::Align::Left, kSteps, text);
}
constexpr Form::Row placeNote(const char *name, Form::Box b)
{
    return Form::label(name, b, Form::helv(10, Form::Bold), Form::Align::Left, kSteps,
                       "Note that the place values of the numbers do not change.");
}

// "Answer:", right-aligned left of the answer line.
constexpr Form::Row answerCaption(const char *name, Form::Box b)
{
    return Form::label(name, b, Form::helv(10), Form::Align::Right, kSteps, "Answer:");
}

// "More Examples..." above the table.
constexpr Form::Row moreExamples(int x, int y)
{
    return Form::label("StaticText5", {x, y, 369, 17}, Form::helv(12, Form::Bold), Form::Align::Left, kText,
                       "More Examples...");
}

// A table heading on the header band, and a column heading "Ordinary ... Std Form".
constexpr Form::Row tableHeading(const char *name, Form::Box b, const char *text)
{
    return Form::label(name, b, Form::helv(12, Form::Underline), Form::Align::Left, kText, text);
}
constexpr Form::Row columnHeading(const char *name, int x, int y, const char *text)
{
    return Form::label(name, {x, y, 125, 17}, Form::helv(10), Form::Align::Left, kSteps, text);
}

// A number of the table, Courier 12.
constexpr Form::Row tableNumber(const char *name, Form::Box b, const char *text)
{
    return Form::label(name, b, Form::courier(12), Form::Align::Left, kText, text);
}

// The exponent of a power of ten in the table, raised after its "x 10".
constexpr Form::Row exponent(const char *name, int x, int y, const char *text)
{
    return Form::label(name, {x, y, 17, 11}, Form::courier(10), Form::Align::Left, 0x000000, text);
}

// The "?" of a hover hint, and the footnote that explains it.
constexpr Form::Row hintMark(const char *name, int x, int y)
{
    return Form::hover(name, {x, y, 12, 14}, Form::helv(12), Digit::Counted, "?");
}
constexpr Form::Row hintFootnote(int x, int y)
{
    return Form::label("StaticText53", {x, y, 371, 17}, Form::helv(10), Form::Align::Left, 0x1822cd,
                       "Place mouse pointer over blue '?' to see the significant figures in red.");
}

// Pointer lines: where an empty separator moves a digit by a column, a page holds a
// line for each layout, both hidden, and shows one set once it is built.
constexpr Form::Row pointerLine(const char *name, int x1, int y1, int x2, int y2)
{
    return Form::line(name, x1, y1, x2, y2).hidden();
}
void choosePointers(PageWindow &page, Form::Sep sep, std::initializer_list<const char *> withSeparator,
                    std::initializer_list<const char *> withoutSeparator);

}  // namespace Help
