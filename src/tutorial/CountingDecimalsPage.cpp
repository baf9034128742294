// CountingDecimalsPage: counting the significant figures of numbers with a decimal point
// and of numbers below 1. Six presses of Continue uncover two example tables and then
// open the practice area, whose counting drill poses its first question at once.
//
// In the second table each number is two DigitCells in Courier 16 bold: the leading
// zeros (always black) and, from the column where they end, the significant digits that
// the row's "?" turns red. Row 1's decimal-group separator falls at the seam: the left
// cell ends with it and the right cell's leading blank leaves it showing; with no
// separator the right cell drops that blank so its digits take the column.

#include "tutorial/Drill.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

using namespace Form;
using namespace Tutorial;

// The page's widgets at their design rectangles; those marked hidden stay out of sight until a
// Continue step or the drill shows them. A digit label with opens() carries a template in which
// {D} and {TD} mark where the decimal and decimal-group separators go, and its design text is that
// template written with "." and a blank: "6{TD}99" is drawn "6 99". The five rows of the second
// table sit at y 299, 318, 337, 356 and 375, each with a left cell at x 34, a right cell, a count
// at x 261 and a "?" at x 370.
constexpr Row kForm[] = {
    label("StaticText34", {34, 375, 108, 17}, kDigits, Align::Left, 0x000000, "0.").hidden().opens("0{D}"),
    label("StaticText24", {53, 375, 40, 17}, kDigits, Align::Left, 0x000000, "12").hidden(),
    rect("Rectangle8", {31, 277, 365, 19}, kBand, kBand).hidden(),
    rect("Rectangle7", {32, 104, 330, 20}, kBand, kBand).hidden(),
    rect("Rectangle4", {31, 316, 365, 17}, kBand, kBand).hidden(),
    hover("StaticText14", {370, 318, 12, 14}, kHint, 0x4618c6, "?").hidden(),
    label("StaticText25", {34, 318, 108, 17}, kDigits, Align::Left, 0x000000, "0.00").hidden().opens("0{D}00"),
    label("StaticText15", {72, 318, 40, 17}, kDigits, Align::Left, 0x000000, "6 99").hidden().opens("6{TD}99"),
    rect("Rectangle3", {31, 354, 365, 16}, kBand, kBand).hidden(),
    hover("StaticText17", {370, 356, 12, 14}, kHint, 0x4618c6, "?").hidden(),
    rect("Rectangle5", {31, 141, 330, 16}, kBand, kBand).hidden(),
    rect("Rectangle6", {31, 173, 330, 16}, kBand, kBand).hidden(),
    rect("Rectangle2", {212, 426, 156, 25}, 0xffffff, 0x000000).hidden(),
    label("StaticText4", {34, 299, 143, 17}, kDigits, Align::Left, 0x000000, "0.000 ").hidden().opens("0{D}000{TD}"),
    label("StaticText27", {82, 299, 63, 17}, kDigits, Align::Left, 0x000000, " 520 4")
        .hidden()
        .opens(" 520{TD}4", Sep::DecimalGroup, "520{TD}4"),
    rect("Rectangle1", {172, 426, 34, 25}, 0xffffff, 0x000000).hidden(),
    button("PushButton2", {590, 402, 73, 23}, "OK").hidden(),
    label("StaticText5", {242, 5, 193, 25}, kBold, Align::Centre, 0x5410d1, "Tallimo").oneLine(),
    // One line: wrapped at its design width the title would put "(Continued)" over the
    // heading below it.
    label("StaticText8", {16, 37, 432, 17}, kBold, Align::Left, 0x32323d,
          "Counting the Significant Figures in a Number. (Continued)")
        .oneLine(),
    label("StaticText6", {16, 65, 480, 19}, kBold, Align::Left, 0x6c18b0,
          "2. Numbers greater than 1, with a decimal point."),
    label("StaticText1", {33, 83, 628, 30}, kBold, Align::Left, 0x184b81,
          "For a number greater than 1 with a decimal point, all digits are significant.")
        .hidden(),
    label("StaticText7", {34, 108, 480, 26}, kBold, Align::Left, 0x000000,
          "Number         Number of significant figures")
        .hidden(),
    label("StaticText9", {215, 127, 160, 90}, kText, Align::Left, 0x000000, "4\n4\n3\n3\n4").hidden(),
    label("StaticText2", {16, 217, 514, 19}, kBold, Align::Left, 0x6c18b0, "3. Numbers less than 1.").hidden(),
    label("StaticText3", {33, 280, 514, 20}, kText, Align::Left, 0x000000,
          "Number                     Number of significant figures")
        .hidden(),
    label("StaticText10", {33, 235, 614, 47}, kBold, Align::Left, 0x184b81,
          "The zeros on the left, before the first non-zero digit, are not significant. (They are only there "
          "to indicate place value.) All other digits are significant.")
        .hidden(),
    line("Line1", 0, 392, 680, 392),
    label("StaticText11", {30, 400, 89, 21}, helv(18, Bold), Align::Left, 0x5918bb, "Practice").hidden(),
    field("EditField1", {446, 427, 36, 22}, kBold, Align::Left, 0x000000, 0xffffff).hidden().disabled(),
    label("StaticText12", {144, 402, 386, 22}, helv(14, Bold), Align::Left, 0x1822cd,
          "Count the number of significant figures in the number.")
        .hidden()
        .oneLine(),
    button("PushButton1", {588, 403, 73, 20}, "Start").hidden(),
    label("Rtext", {106, 459, 480, 25}, helv(15, Bold), Align::Centre, 0x184b81, ""),
    button("CButton", {553, 480, 52, 18}, "Close"),
    button("NextButton", {612, 480, 52, 18}, "Next"),
    button("BackButton", {494, 480, 52, 18}, "Back"),
    label("StaticText32", {528, 433, 51, 15}, helv(14), Align::Centre, 0x000000, "correct").hidden().oneLine(),
    label("StaticText30", {494, 431, 35, 18}, kBold, Align::Right, 0x1822cd, "").oneLine(),
    label("NumberText", {166, 432, 34, 26}, kBold, Align::Right, 0x000000, ""),
    hover("StaticText13", {370, 300, 12, 14}, kHint, 0x4618c6, "?").hidden(),
    hover("StaticText16", {370, 337, 12, 14}, kHint, 0x4618c6, "?").hidden(),
    hover("StaticText18", {370, 375, 12, 14}, kHint, 0x4618c6, "?").hidden(),
    label("StaticText19", {34, 485, 440, 23}, helv(12, Bold), Align::Left, 0x1822cd,
          "Place mouse pointer over blue '?' to see the significant figures in red.")
        .hidden(),
    button("PushButton3", {588, 361, 69, 20}, "Continue"),
    line("Line7", 33, 207, 360, 207).hidden(),
    label("StaticText20", {366, 178, 303, 33}, helv(12, Bold), Align::Left, 0x1822cd,
          "(Trailing zeros after the decimal point are significant because they indicate the degree of "
          "accuracy.)")
        .hidden(),
    label("StaticText21", {376, 430, 65, 18}, helv(14, Bold), Align::Centre, 0x000000, "Answer:").hidden().oneLine(),
    label("StaticText28", {34, 337, 108, 17}, kDigits, Align::Left, 0x000000, "0.0").hidden().opens("0{D}0"),
    label("StaticText22", {63, 337, 40, 17}, kDigits, Align::Left, 0x000000, "91 0").hidden().opens("91{TD}0"),
    label("StaticText23", {72, 356, 53, 17}, kDigits, Align::Left, 0x000000, "5 00").hidden().opens("5{TD}00"),
    label("StaticText43", {27, 426, 138, 22}, system(14, Bold), Align::Right, 0x1822cd, "Question No.")
        .hidden()
        .oneLine(),
    label("NField", {216, 432, 150, 22}, kBold, Align::Left, 0x000000, ""),
    label("StaticText26", {261, 299, 30, 17}, kText, Align::Left, 0x000000, "4").hidden(),
    label("StaticText29", {261, 318, 30, 17}, kText, Align::Left, 0x000000, "3").hidden(),
    label("StaticText31", {34, 356, 108, 17}, kDigits, Align::Left, 0x000000, "0.00").hidden().opens("0{D}00"),
    label("StaticText33", {261, 337, 30, 17}, kText, Align::Left, 0x000000, "3").hidden(),
    label("StaticText35", {261, 356, 30, 17}, kText, Align::Left, 0x000000, "3").hidden(),
    label("StaticText36", {261, 375, 30, 17}, kText, Align::Left, 0x000000, "2").hidden(),
    label("StaticText37", {34, 127, 103, 17}, kDigits, Align::Left, 0x000000, "542.5").hidden().opens("542{D}5"),
    label("StaticText38", {34, 144, 103, 17}, kDigits, Align::Left, 0x000000, "1.006").hidden().opens("1{D}006"),
    label("StaticText39", {34, 159, 103, 17}, kDigits, Align::Left, 0x000000, "10.9").hidden().opens("10{D}9"),
    label("StaticText40", {34, 176, 103, 17}, kDigits, Align::Left, 0x000000, "30.0").hidden().opens("30{D}0"),
    label("StaticText41", {34, 192, 103, 17}, kDigits, Align::Left, 0x000000, "3.000").hidden().opens("3{D}000"),
};

// Step 1 states the rule for numbers above 1 with a decimal point.
constexpr Act kStep1[] = {show("StaticText1")};
// Step 2 shows the first table, whose counts in StaticText9 are read line by line against the
// numbers: 542.5 has 4, 1.006 has 4, 10.9 has 3, 30.0 has 3 and 3.000 has 4. Rectangle7, 5 and 6
// band the header and the second and fourth rows, Line7 closes the table, and the note on trailing
// zeros accounts for 30.0 and 3.000.
constexpr Act kStep2[] = {
    show("StaticText7"),  show("StaticText9"),  show("StaticText37"), show("StaticText38"),
    show("StaticText39"), show("StaticText40"), show("StaticText41"), show("StaticText20"),
    show("Rectangle5"),   show("Rectangle6"),   show("Rectangle7"),   show("Line7"),
};
// Step 3 brings up the heading for numbers below 1.
constexpr Act kStep3[] = {show("StaticText2")};
// Step 4 states that leading zeros only hold place value.
constexpr Act kStep4[] = {show("StaticText10")};
// Step 5 shows the whole second table at once, 25 widgets: the header, ten digit cells, five
// counts, five "?" hovers, the pointer instruction and three bands behind the header and rows two
// and four. The counts are the digits of each right cell: 0.0005204 gives 4, 0.00699 gives 3,
// 0.0910 gives 3, 0.00500 gives 3 and 0.012 gives 2.
constexpr Act kStep5[] = {
    show("StaticText3"),  show("StaticText4"),  show("StaticText13"), show("StaticText14"), show("StaticText16"),
    show("StaticText17"), show("StaticText18"), show("StaticText19"), show("StaticText15"), show("StaticText22"),
    show("StaticText23"), show("StaticText24"), show("StaticText25"), show("StaticText26"), show("StaticText27"),
    show("StaticText28"), show("StaticText29"), show("StaticText31"), show("StaticText33"), show("StaticText34"),
    show("StaticText35"), show("StaticText36"), show("Rectangle3"),   show("Rectangle4"),   show("Rectangle8"),
};
// The practice area opens; Continue goes before the drill's Start poses question 1.
constexpr Act kStep6[] = {
    show("StaticText11"), show("StaticText43"), show("Rectangle1"),  show("NField"),
    show("Rectangle2"),   show("EditField1"),   hide("PushButton3"), push("PushButton1"),
};

// The nth press of Continue runs the nth entry; step 6 hides Continue, so no press can come after
// the last entry.
constexpr Step kSteps[] = {
    kStep1, kStep2, kStep3, kStep4, kStep5, kStep6,
};

// Each pair joins a "?" to the right-hand cell of the same row: StaticText13 to row one at y 299,
// 14 to 318, 16 to 337, 17 to 356 and 18 to 375. The left cells, which hold only leading zeros,
// are never paired, so they stay black.
constexpr Hint kHints[] = {
    {"StaticText13", "StaticText27"}, {"StaticText14", "StaticText15"}, {"StaticText16", "StaticText22"},
    {"StaticText17", "StaticText23"}, {"StaticText18", "StaticText24"},
};

// PushButton3 is the Continue button that steps through kSteps; 0xfa0000 is the red that a hovered
// "?" gives its paired cell.
constexpr Lesson kLesson{"PushButton3", kSteps, kHints, 0xfa0000, {}};

// Runs when the page is built and connects the lesson, the drill and the links to the neighbouring
// pages.
void wire(PageWindow &page)
{
    // The lesson's Continue steps and hover hints come first; they cover everything above Line1.
    attach(page, kLesson);
    // The counting drill takes over the practice area below Line1. PushButton1, its Start, is
    // never shown by any step; step 6 presses it, so question 1 appears as soon as the area opens.
    Drill::attachCounting(page);
    // Each lambda reaches a neighbouring tutorial page through its instance() call, one for
    // rounding whole numbers and one for counting whole numbers.
    wireChain(page, [] { RoundingWholeNumbersPage::instance(); }, [] { CountingWholeNumbersPage::instance(); });
}

}  // namespace

// The page as a whole: the rows of kForm, the Close button named by its row, and wire as the hook
// that attaches the lesson, the drill and the links.
const PageDef kCountingDecimalsPage{"Revision2", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
