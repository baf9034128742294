// CountingWholeNumbersPage: counting the significant figures of whole numbers. Six
// presses of Continue uncover the rules, the school example and a table of six whole
// numbers whose significant digits turn red under their "?".
//
// The table's numbers are DigitCells in Courier 16 bold (9.6 pixels a character): the
// significant cell is right-aligned and ends where the left-aligned zeros cell begins,
// so every number ends at x = 101 and an empty separator only shortens it at the left.

#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

using namespace Form;
using namespace Tutorial;

// The counts of rows 2, 4 and 6 lie on their bands but are not built inside them: a
// band 16 pixels high would clip the digits' descent.
constexpr Row kForm[] = {
    rect("Rectangle3", {33, 422, 562, 16}, kBand, kBand).hidden(),
    label("StaticText35", {440, 424, 16, 14}, kText, Align::Right, 0x000000, "1").hidden(),
    rect("Rectangle4", {33, 316, 562, 20}, kBand, kBand).hidden(),
    label("StaticText7", {32, 319, 595, 18}, kText, Align::Left, 0x000000,
          "Number                  Accuracy                                  Number of Significant Figures")
        .hidden(),
    rect("Rectangle2", {33, 389, 562, 16}, kBand, kBand).hidden(),
    label("StaticText33", {440, 391, 16, 14}, kText, Align::Right, 0x000000, "3").hidden(),
    rect("Rectangle1", {33, 354, 562, 16}, kBand, kBand).hidden(),
    label("StaticText31", {440, 356, 16, 14}, kText, Align::Right, 0x000000, "4").hidden(),
    label("StaticText19", {167, 356, 203, 16}, kText, Align::Left, 0x000000, "Nearest ten").hidden(),
    label("StaticText1", {16, 57, 648, 39}, kText, Align::Left, 0x000000,
          "All the numbers from 1 to 9 are always significant.\n"
          "Zero (0) is the only number that is sometimes significant and sometimes not."),
    label("StaticText5", {243, 5, 193, 25}, kBold, Align::Centre, 0x5410d1, "Tallimo").oneLine(),
    label("StaticText8", {16, 32, 410, 24}, kBold, Align::Left, 0x32323d,
          "Counting the Significant Figures in a Number."),
    label("StaticText2", {16, 102, 636, 36}, kBold, Align::Left, 0x184b81,
          "Zero is significant when it is representing the actual value; it is not significant when it is "
          "there to indicate place value.")
        .hidden(),
    label("StaticText3", {16, 141, 657, 84}, kText, Align::Left, 0x000000,
          "For example:\n"
          "If a school has exactly 1 900 students, then the zeros are significant. (No. of sig. fig. = 4.)\n"
          "If a newspaper reports that the school has about 2 000 students, then the 3 zeros only indicate "
          "place values and are not significant.  (Number of significant figures = 1.)")
        .hidden()
        .opens("For example:\n"
               "If a school has exactly 1{T}900 students, then the zeros are significant. (No. of sig. fig. = 4.)\n"
               "If a newspaper reports that the school has about 2{T}000 students, then the 3 zeros only indicate "
               "place values and are not significant.  (Number of significant figures = 1.)"),
    label("StaticText4", {16, 216, 552, 28}, kBold, Align::Left, 0x000000, "Numbers can be classified into 3 groups:")
        .hidden(),
    label("StaticText6", {16, 240, 644, 25}, kBold, Align::Left, 0x6c18b0,
          "1. Numbers greater than 1, with no decimal point. (i.e. whole numbers.)")
        .hidden(),
    label("StaticText9", {167, 339, 222, 18}, kText, Align::Left, 0x000000, "Nearest whole number").hidden(),
    button("CButton", {553, 480, 52, 18}, "Close"),
    button("NextButton", {612, 480, 52, 18}, "Next"),
    hover("StaticText11", {558, 339, 16, 16}, kHint, 0x4618c6, "?").hidden(),
    hover("StaticText12", {558, 356, 16, 16}, kHint, 0x4618c6, "?").hidden(),
    hover("StaticText13", {558, 373, 16, 16}, kHint, 0x4618c6, "?").hidden(),
    hover("StaticText14", {558, 391, 16, 16}, kHint, 0x4618c6, "?").hidden(),
    hover("StaticText15", {558, 407, 16, 16}, kHint, 0x4618c6, "?").hidden(),
    hover("StaticText16", {558, 424, 16, 16}, kHint, 0x4618c6, "?").hidden(),
    label("StaticText17", {32, 483, 507, 17}, helv(12, Bold), Align::Left, 0x1822cd,
          "Place mouse pointer over blue '?' to see the significant figures in red.")
        .hidden(),
    label("StaticText10", {31, 262, 629, 39}, kBold, Align::Left, 0x184b81,
          "Generally, for a whole number, the trailing zeros (zeros on the right) are not significant, unless "
          "the accuracy is specified.")
        .hidden(),
    button("PushButton1", {594, 447, 69, 20}, "Continue"),
    line("Line7", 33, 440, 595, 440).hidden(),
    label("StaticText18", {42, 356, 50, 18}, kDigits, Align::Right, 0x000000, "12 30").hidden().opens("12{T}30"),
    label("StaticText20", {167, 373, 152, 14}, kText, Align::Left, 0x000000, "Nearest hundred").hidden(),
    label("StaticText21", {167, 391, 153, 16}, kText, Align::Left, 0x000000, "--  (Not specified)").hidden(),
    label("StaticText22", {167, 408, 180, 15}, kText, Align::Left, 0x000000, "--").hidden(),
    label("StaticText23", {167, 423, 206, 19}, kText, Align::Left, 0x000000, "--").hidden(),
    label("StaticText24", {32, 373, 50, 18}, kDigits, Align::Right, 0x000000, "12 3").hidden().opens("12{T}3"),
    label("StaticText25", {32, 391, 50, 18}, kDigits, Align::Right, 0x000000, "12 3").hidden().opens("12{T}3"),
    label("StaticText26", {42, 425, 30, 18}, kDigits, Align::Right, 0x000000, "9 ").hidden().opens("9{T}"),
    label("StaticText27", {29, 339, 72, 18}, kDigits, Align::Right, 0x000000, "12 300").hidden().opens("12{T}300"),
    label("StaticText28", {51, 407, 50, 18}, kDigits, Align::Right, 0x000000, "4 001").hidden().opens("4{T}001"),
    label("StaticText29", {31, 297, 499, 27}, kBold, Align::Left, 0x184b81, "For example,").hidden(),
    label("StaticText30", {440, 339, 16, 14}, kText, Align::Right, 0x000000, "5").hidden(),
    label("StaticText32", {440, 373, 16, 14}, kText, Align::Right, 0x000000, "3").hidden(),
    label("StaticText34", {440, 407, 16, 14}, kText, Align::Right, 0x000000, "4").hidden(),
    label("StaticText36", {92, 356, 14, 16}, kDigits, Align::Left, 0x000000, "0").hidden(),
    label("StaticText37", {82, 373, 50, 18}, kDigits, Align::Left, 0x000000, "00").hidden(),
    label("StaticText38", {82, 391, 50, 18}, kDigits, Align::Left, 0x000000, "00").hidden(),
    label("StaticText39", {72, 425, 56, 17}, kDigits, Align::Left, 0x000000, "000").hidden(),
};

// Each of the first five presses reveals one text, in reading order: the zero rule, the school
// example, the heading of the three groups, group 1 and the trailing-zeros rule. The form builds
// these labels hidden, so before a press only the title, the 1-to-9 text, Close, Next and Continue
// are on show.
constexpr Act kStep1[] = {show("StaticText2")};
// StaticText3 is built showing "1 900" and "2 000" with plain spaces; its opens() text holds {T}
// where those spaces stand, as the table's digit cells also do.
constexpr Act kStep2[] = {show("StaticText3")};
constexpr Act kStep3[] = {show("StaticText4")};
constexpr Act kStep4[] = {show("StaticText6")};
constexpr Act kStep5[] = {show("StaticText10")};
// The example table, its hints and footnote; then Continue goes.
constexpr Act kStep6[] = {
    show("StaticText7"), show("StaticText9"), showRange("StaticText", 11, 39),
    show("Rectangle1"),  show("Rectangle2"),  show("Rectangle3"),
    show("Rectangle4"),  show("Line7"),       hide("PushButton1"),
};

// The n-th press of Continue performs kSteps[n-1], so this order is the page's reveal order. The
// sixth step shows the whole table at once. showRange("StaticText", 11, 39) stands for 29 show
// acts, StaticText11 through StaticText39: the six "?" hints, the footnote, the digit and zero
// cells, "For example," and the accuracy and count columns. StaticText7 and StaticText9 fall
// outside that range, so they are shown on their own. Hiding PushButton1 ends the chain, and
// reveal ignores any later press because all six steps are taken.
constexpr Step kSteps[] = {
    kStep1, kStep2, kStep3, kStep4, kStep5, kStep6,
};

// Each "?" is paired with the significant cell on its own row, never with the zeros cell to its
// right, so hovering colours only the significant digits. For example, row 2 reads "12 30" plus
// the "0" of StaticText36, which is 12 300 to the nearest ten. Hovering StaticText12 reddens "12
// 30", whose four digits match StaticText31's count of 4, while the last zero stays black.
constexpr Hint kHints[] = {
    {"StaticText11", "StaticText27"}, {"StaticText12", "StaticText18"}, {"StaticText13", "StaticText24"},
    {"StaticText14", "StaticText25"}, {"StaticText15", "StaticText28"}, {"StaticText16", "StaticText26"},
};

// PushButton1 is the Continue button. The hint red 0xfa0000 equals kCounted, so these hovers use
// the same red as a counting animation would. The animation list is empty, so attach looks up and
// connects no timers for this page.
constexpr Lesson kLesson{"PushButton1", kSteps, kHints, 0xfa0000, {}};

// Wires the page as it is built.
void wire(PageWindow &page)
{
    // attach runs checkNames first, so a control named in kSteps or kHints that is missing from
    // kForm stops the program while this page is being built.
    attach(page, kLesson);
    // The lambda names CountingDecimalsPage::instance(); the second callback is nullptr.
    wireChain(page, [] { CountingDecimalsPage::instance(); }, nullptr);
}

}  // namespace

// The page's object name is "Revision1". It uses the shared 680-by-510 tutorial frame, closes
// through "CButton", and is wired by wire() above.
const PageDef kCountingWholeNumbersPage{"Revision1", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
