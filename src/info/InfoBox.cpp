// InfoBox: what the program does, how numbers and answers are written, and how to key
// in an answer in standard form. Only the worked example's numbers are live: they take
// the decimal separator of the moment the box is built.

#include "info/InfoWindows.h"

namespace {

using namespace Form;

constexpr int kBlue = 0x005fae;
constexpr int kBlack = 0x000000;
// The paragraphs' boxes hold their lines at 14 pixels a line.
constexpr int kPitch = 14;

constexpr Row kForm[] = {
    label("StaticText6", {21, 426, 402, 17}, helv(10), Align::Left, 0x1822cd,
          "Copyright © 2025 The Tallimo Project. All rights reserved."),
    button("PushButton1", {511, 417, 60, 20}, "OK").isDefault(),
    label("StaticText5", {202, 4, 193, 25}, helv(16, Bold), Align::Centre, 0x5410d1, "Tallimo").oneLine(),
    label("StaticText7", {21, 395, 452, 18}, helv(12), Align::Left, 0x004080,
          "To save a copy, click \"Print Report\", then choose \"Print to File (PDF)\"."),
    label("StaticText1", {20, 31, 568, 42}, helv(12), Align::Left, kBlue,
          "This program shows you how to identify the number of significant figures in a given number and how "
          "to round off to the number of significant figures specified (maximun 12). It provides sufficient "
          "practice with a wide range of numbers, including conversion and calculations of numbers in Standard "
          "Form.")
        .lineStep(kPitch),
    label("StaticText3", {21, 119, 568, 24}, helv(12), Align::Left, kBlack,
          "Answers may also be typed in Standard Form: A x 10  , where 1 ≤ A < 10 and n is an integer."),
    label("StaticText4", {21, 157, 554, 23}, helv(10), Align::Left, kBlue,
          "[This feature is not available in the Tutorial sessions.]"),
    label("StaticText8", {304, 115, 18, 16}, helv(10), Align::Left, kBlack, "n"),
    label("StaticText9", {21, 139, 568, 24}, helv(12), Align::Left, kBlack,
          "For example, key in            x 10     as            x 10^12  and           x 10     as           "
          "x 10^-3.     "),
    // The numbers lie in the example's blank runs, right-aligned, so that a wider or
    // narrower separator moves only their left ends.
    label("StaticText10", {89, 139, 72, 17}, helv(12), Align::Right, kBlack, "1.234")
        .in("StaticText9")
        .opens("1{D}234"),
    label("StaticText12", {182, 139, 72, 17}, helv(12), Align::Right, kBlack, "1.234")
        .in("StaticText9")
        .opens("1{D}234"),
    label("StaticText13", {286, 139, 72, 17}, helv(12), Align::Right, kBlack, "2.05")
        .in("StaticText9")
        .opens("2{D}05"),
    label("StaticText15", {374, 139, 72, 17}, helv(12), Align::Right, kBlack, "2.05")
        .in("StaticText9")
        .opens("2{D}05"),
    label("StaticText11", {188, 136, 18, 16}, helv(10), Align::Left, kBlack, "12"),
    label("StaticText14", {386, 136, 18, 16}, helv(10), Align::Left, kBlack, "-3"),
    label("StaticText16", {21, 183, 568, 56}, helv(12), Align::Left, kBlue,
          "MODE:\n"
          "1.  The numbers are provided by Tallimo automatically. (This is the default mode.)\n"
          "2.  The numbers are provided by the user himself. \n"
          "     (Maximum 30 characters, grouping of digits is automatic.)")
        .lineStep(kPitch),
    label("StaticText17", {21, 244, 568, 34}, helv(12), Align::Left, kBlack,
          "TUTORIAL:\n"
          "To learn about significant figures, click \"Teach Me\" before you click \"Practice Now\".")
        .lineStep(kPitch),
    label("StaticText18", {21, 278, 567, 38}, helv(12), Align::Left, kBlue,
          "SMART HELP:\n"
          "Click the \"Help Me\" button if you need help with the sum presented or that keyed in by you.")
        .lineStep(kPitch),
    label("StaticText19", {21, 314, 568, 46}, helv(12), Align::Left, kBlack,
          "SCORE:\n"
          "Correct answer:  10 marks (8 marks if you used help.)\n"
          "Wrong answer:    0")
        .lineStep(kPitch),
    label("StaticText20", {21, 360, 567, 38}, helv(12), Align::Left, kBlue,
          "After practising, click \"Print Report\" to print a copy of the report. (Make sure the printer is "
          "on before doing this.) You can also print from the File Menu.")
        .lineStep(kPitch),
    label("StaticText2", {21, 73, 568, 44}, helv(12), Align::Left, kBlack,
          "FORMAT:\n"
          "Numbers and answers are given in the following format: 1 234 567.012 98\n"
          "(You may change the format in the preferences menu, before you click on \"Practise Now\".)")
        .lineStep(kPitch),
};

// Runs with the built page. OK's action closes the page, and the same button is then passed to
// addStep. The lambda captures page by reference, so it must never run after the page is gone.
void wire(PageWindow &page)
{
    page.onAction("PushButton1", [&page] { page.closePage(); });
    page.addStep("PushButton1");
}

// Placement hook for the box. It defers to InfoWindows::centreOnFrontScreen, which centres the box
// on the screen of the window in front, or on the primary screen when the box itself is in front.
void centre(PageWindow &page) { InfoWindows::centreOnFrontScreen(page); }

}  // namespace

// OK is the way out and the default button; Escape does nothing.
const PageDef kInfoBox{"InfoBox", {600, 450, 0xffe3e3, "Tallimo - Info", true, false}, kForm, "PushButton1",
                        nullptr, wire, centre};
