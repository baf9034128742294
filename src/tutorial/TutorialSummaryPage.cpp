// TutorialSummaryPage: the summary of the four counting rules, each with its examples,
// uncovered in eleven presses of Continue. The last page of the chain: Back, Close, no
// Next.
//
// Each example line is one Courier 16 bold label (9.6 pixels a character) that keeps
// blanks where the coloured figures go; the DigitCell with those figures lies over the
// blanks. The rule 3 cell starts in the column of the line's own decimal-group separator:
// its leading blank leaves that separator showing, and with no separator it drops the
// blank so its digits take the column.

#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

using namespace Form;
using namespace Tutorial;

// Exponents use a smaller Courier and sit a few pixels above their example line; for example, the
// "5" is at y 394 while its line is at y 397.
constexpr Font kExponent = courier(14, Bold);
// Every "?" hover label on the page uses this font.
constexpr Font kBoldHint = helv(14, Bold);

constexpr Row kForm[] = {
    button("BackButton", {494, 480, 52, 18}, "Back"),
    label("StaticText5", {239, 5, 193, 25}, kBold, Align::Centre, 0x5410d1, "Tallimo").oneLine(),
    label("StaticText8", {16, 26, 369, 24}, kBold, Align::Left, 0x32323d, "Summary"),
    label("StaticText6", {16, 48, 644, 26}, kBold, Align::Left, 0x6c18b0,
          "1. Numbers greater than 1, with no decimal point. (i.e. whole numbers.)"),
    label("StaticText10", {32, 73, 628, 42}, kBold, Align::Left, 0x184b81,
          "Generally, for a whole number the trailing zeros (zeros on the right) are not significant, unless the "
          "accuracy is specified.")
        .hidden(),
    label("StaticText1", {16, 139, 480, 18}, kBold, Align::Left, 0x6c18b0,
          "2. Numbers greater than 1, with a decimal point.")
        .hidden(),
    label("StaticText3", {32, 110, 472, 22}, kDigits, Align::Left, 0x000000,
          "For example:     000  (3 significant figures)")
        .hidden()
        .opens("For example:    {T}000  (3 significant figures)"),
    label("StaticText29", {156, 110, 37, 18}, kDigits, Align::Left, 0x000000, "125").hidden(),
    label("StaticText2", {32, 166, 634, 25}, kBold, Align::Left, 0x184b81,
          "For a number greater than 1 with a decimal point, all digits are significant.")
        .hidden(),
    label("StaticText4", {32, 187, 444, 20}, kDigits, Align::Left, 0x000000,
          "For example: 6.780  (4 significant figures)")
        .hidden()
        .opens("For example: 6{D}780  (4 significant figures)"),
    label("StaticText7", {16, 219, 514, 18}, kBold, Align::Left, 0x6c18b0, "3. Numbers less than 1.").hidden(),
    label("StaticText9", {32, 243, 634, 45}, kBold, Align::Left, 0x184b81,
          "The zeros on the left, before the first non-zero digit, are not significant. (They are only there "
          "to indicate place value.) All other digits are significant.")
        .hidden(),
    label("StaticText11", {34, 281, 464, 23}, kDigits, Align::Left, 0x000000,
          "For example: 0.000       (4 significant figures)")
        .hidden()
        .opens("For example: 0{D}000{TD}      (4 significant figures)"),
    label("StaticText31", {207, 281, 66, 18}, kDigits, Align::Left, 0x000000, "345 0")
        .hidden()
        .opens(" 345{TD}0", Sep::DecimalGroup, "345{TD}0"),
    label("StaticText12", {16, 316, 648, 41}, kBold, Align::Left, 0x6c18b0,
          "4. Numbers expressed in standard form (scientific notation), \n"
          "                  A x 10  , where 1 ≤ A < 10 and n is an integer.")
        .hidden(),
    label("StaticText13", {142, 327, 16, 16}, helv(14, Bold), Align::Left, 0x6b18af, "n").hidden(),
    label("StaticText14", {32, 358, 628, 51}, kBold, Align::Left, 0x184b81,
          "For a number in standard form, the number of digits in A is the number of significant figures. "
          "(Follow the rule in 2 above.)")
        .hidden(),
    label("StaticText17", {243, 394, 16, 14}, kExponent, Align::Left, 0x000000, "5").hidden(),
    label("StaticText15", {32, 397, 472, 18}, kDigits, Align::Left, 0x000000,
          "For example:      x 10   (4 significant figures)")
        .hidden(),
    label("StaticText21", {151, 397, 62, 18}, kDigits, Align::Left, 0x000000, "2.486").hidden().opens("2{D}486"),
    label("StaticText16", {195, 418, 354, 18}, kDigits, Align::Left, 0x000000, "x 10    (3 significant figures)")
        .hidden(),
    hover("StaticText26", {513, 419, 14, 16}, kBoldHint, 0x4618c6, "?").hidden(),
    label("StaticText18", {235, 414, 25, 16}, kExponent, Align::Left, 0x000000, "-3").hidden(),
    button("PushButton3", {595, 437, 69, 18}, "Continue"),
    label("StaticText19", {168, 439, 328, 18}, kDigits, Align::Left, 0x000000, "x 10       (1 significant figure)")
        .hidden(),
    label("StaticText20", {206, 434, 18, 16}, kExponent, Align::Left, 0x000000, "12").hidden(),
    button("CButton", {553, 480, 52, 18}, "Close"),
    label("StaticText22", {151, 418, 44, 18}, kDigits, Align::Left, 0x000000, "6.80").hidden().opens("6{D}80"),
    label("StaticText23", {152, 439, 15, 18}, kDigits, Align::Left, 0x000000, "5").hidden(),
    label("StaticText24", {20, 485, 521, 17}, helv(12, Bold), Align::Left, 0x1822cd,
          "Place mouse pointer over blue '?' to see the significant figures in red.")
        .hidden(),
    hover("StaticText25", {513, 398, 14, 16}, kBoldHint, 0x4618c6, "?").hidden(),
    hover("StaticText27", {513, 439, 14, 16}, kBoldHint, 0x4618c6, "?").hidden(),
    hover("StaticText30", {513, 112, 14, 16}, kBoldHint, 0x4618c6, "?").hidden(),
    hover("StaticText32", {513, 282, 14, 16}, kBoldHint, 0x4618c6, "?").hidden(),
    rule("Separator1", {16, 131, 650, 1}).hidden(),
    rule("Separator2", {16, 210, 650, 1}).hidden(),
    rule("Separator3", {16, 307, 650, 1}).hidden(),
    rule("Separator4", {16, 464, 650, 4}).hidden(),
};

// Each press uncovers the next piece in reading order, starting with rule 1's statement.
constexpr Act kStep1[] = {show("StaticText10")};
// Rule 1's example 125 000 appears with its hint line and hover "?"; the 125 cell, StaticText29,
// is what the hint reds.
constexpr Act kStep2[] = {show("StaticText3"), show("StaticText24"), show("StaticText29"), show("StaticText30")};
// Separator1 closes off rule 1 as the heading of rule 2 appears.
constexpr Act kStep3[] = {show("StaticText1"), show("Separator1")};
constexpr Act kStep4[] = {show("StaticText2")};
// Example 6.780 shows the trailing zero counting once there is a decimal point: 4 figures.
constexpr Act kStep5[] = {show("StaticText4")};
// Rule 3's heading comes with the rule under rule 2.
constexpr Act kStep6[] = {show("StaticText7"), show("Separator2")};
constexpr Act kStep7[] = {show("StaticText9")};
// The example 0.000 345 0 comes with its cell 345 0, which holds the four significant figures the
// hint will red.
constexpr Act kStep8[] = {show("StaticText11"), show("StaticText31"), show("StaticText32")};
// StaticText13 is the raised "n" over "10" in the heading's "A x 10".
constexpr Act kStep9[] = {show("StaticText12"), show("StaticText13"), show("Separator3")};
constexpr Act kStep10[] = {show("StaticText14")};
// The three standard-form examples with their exponents and hints; then Continue goes.
constexpr Act kStep11[] = {
    showRange("StaticText", 15, 23), show("StaticText25"), show("StaticText26"), show("StaticText27"),
    show("Separator4"),              hide("PushButton3"),
};

// The eleventh and last press also hides Continue, leaving only Back and Close.
constexpr Step kSteps[] = {
    kStep1, kStep2, kStep3, kStep4, kStep5, kStep6, kStep7, kStep8, kStep9, kStep10, kStep11,
};

// Each "?" reds its figure cell: 125, 345 0, 2.486, 6.80 and 5.
constexpr Hint kHints[] = {
    {"StaticText30", "StaticText29"}, {"StaticText32", "StaticText31"}, {"StaticText25", "StaticText21"},
    {"StaticText26", "StaticText22"}, {"StaticText27", "StaticText23"},
};

// This page has no counting animation, so the animation list is empty.
constexpr Lesson kLesson{"PushButton3", kSteps, kHints, 0xff0000, {}};

// The exponent is nudged first, then the lesson is attached, then the chain; with no Next,
// wireChain makes Close the step after the lesson.
void wire(PageWindow &page)
{
    // The raised "n" stands a pixel clear of the "0" of "10" before it; on a screen scaled
    // by a fraction (1.25, 1.5) the two glyphs' rounding can close that gap.
    page.control<Label>("StaticText13")->setFractionalShift(1);
    attach(page, kLesson);
    // A null next leaves Next unwired, since this form has no NextButton; Back leads to
    // RoundingBelowOnePage.
    wireChain(page, nullptr, [] { RoundingBelowOnePage::instance(); });
}

}  // namespace

// The page is registered under the objectName "Revision6", the last page of the chain.
const PageDef kTutorialSummaryPage{"Revision6", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
