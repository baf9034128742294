// RoundingWholeNumbersHelp: rounding whole numbers to a number of significant figures.
// Two worked examples (42 359 to 3 figures, 2 365 383 to 4) and a table of more examples;
// every number is written with the student's thousands separator and decimal point.

#include "help/HelpPage.h"
#include "help/HelpWindows.h"

namespace {

using namespace Form;
using Help::Digit::Counted;
using Help::Digit::Deciding;
using Help::Digit::Other;
using Help::Digit::Zeros;

// The table's rows, 20 apart from y 308.
constexpr int row(int n) { return 308 + 20 * (n - 1); }

// The second example's cells are laid out for a one-column thousands separator; without
// one, the cells after each gap take texts that close the number up.
constexpr Row kForm[] = {
    Help::band("Rectangle3", {21, 279, 488, 24}),
    Help::band("Rectangle2", {21, 363, 488, 20}),
    Help::band("Rectangle1", {21, 323, 488, 20}),
    Help::title(16, 9, "Rounding Off to the Specified Number of Significant Figures."),

    // Example 1: 42 359 to 3 significant figures is 42 400.
    Help::exampleHeading("StaticText1", 32, 31, "Example 1: Round off 42 359 correct to 3 significant figures.")
        .opens("Example 1: Round off 42{T}359 correct to 3 significant figures."),
    Help::digitCell("StaticText2", {60, 70, 45, 17}, Align::Right, Counted, "42 3").opens("42{T}3"),
    line("Line3", 100, 69, 137, 57),
    Help::digitCell("StaticText3", {106, 70, 13, 17}, Align::Left, Deciding, "5"),
    line("Line4", 110, 81, 137, 89),
    Help::digitCell("StaticText4", {113, 70, 13, 17}, Align::Left, Other, "9"),
    Help::digitCell("StaticText10", {86, 84, 20, 17}, Align::Right, Deciding, "+1"),
    line("Line1", 74, 97, 125, 97),
    Help::digitCell("StaticText11", {61, 101, 45, 17}, Align::Right, Other, "42 4").opens("42{T}4"),
    Help::digitCell("StaticText13", {106, 101, 24, 15}, Align::Left, Zeros, "00"),
    line("Line2", 74, 115, 125, 115),
    Help::answerCaption("StaticText15", {20, 101, 53, 12}),
    Help::step("StaticText7", {140, 51, 369, 17},
               "Step 1 -- Count to the required number of significant figures."),
    Help::step("StaticText9", {140, 83, 397, 17},
               "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure."),
    Help::step("StaticText12", {140, 101, 397, 17},
               "Step 3 -- Convert the digits on the right of the last significant figure to zeros."),
    Help::placeNote("StaticText14", {140, 121, 340, 17}),
    Help::hintMark("StaticText54", 118, 122),
    Help::rule("Separator1", 134, 10),

    // Example 2: 2 365 383 to 4 significant figures is 2 365 000.
    Help::exampleHeading("StaticText16", 32, 150,
                         "Example 2: Round off 2 365 383 correct to 4 significant figures.")
        .opens("Example 2: Round off 2{T}365{T}383 correct to 4 significant figures."),
    Help::digitCell("StaticText17", {72, 189, 45, 17}, Align::Right, Counted, "2 365").opens("2{T}365"),
    line("Line7", 114, 187, 152, 176),
    Help::digitCell("StaticText18", {110, 189, 20, 17}, Align::Right, Deciding, " 3").opens("{T}3", Sep::Group, "3 "),
    Help::digitCell("StaticText19", {123, 189, 24, 15}, Align::Left, Other, " 83").opens(" 83", Sep::Group, "83 "),
    Help::digitCell("StaticText22", {67, 204, 50, 14}, Align::Right, Other, "2 365").opens("2{T}365"),
    Help::digitCell("StaticText33", {115, 204, 16, 14}, Align::Right, Deciding, " 0").opens("{T}0", Sep::Group, "0 "),
    line("Line5", 80, 218, 146, 218),
    Help::digitCell("StaticText23", {57, 222, 60, 15}, Align::Right, Other, "2 365").opens("2{T}365"),
    Help::digitCell("StaticText52", {116, 222, 15, 15}, Align::Right, Other, " 0").opens("{T}0", Sep::Group, "0 "),
    Help::digitCell("StaticText25", {124, 222, 24, 15}, Align::Left, Zeros, " 00").opens(" 00", Sep::Group, "00"),
    line("Line6", 80, 236, 146, 236),
    Help::answerCaption("StaticText27", {22, 222, 52, 12}),
    Help::step("StaticText20", {154, 170, 369, 17},
               "Step 1 -- Count to the required number of significant figures."),
    Help::step("StaticText21", {154, 207, 397, 17},
               "Step 2 -- Look at the next number. If it is less than 5, change it to 0."),
    Help::step("StaticText24", {154, 227, 397, 17},
               "Step 3 -- Convert the remaining digits on the right  to zeros."),
    Help::placeNote("StaticText26", {154, 243, 340, 17}),
    Help::hintMark("StaticText55", 140, 242),
    Help::rule("Separator2", 254, 10),

    // More examples: each number to 1, 2 and 3 figures, in ordinary and standard form.
    Help::moreExamples(22, 263),
    Help::tableHeading("StaticText6", {22, 283, 107, 17}, "Number"),
    Help::tableHeading("StaticText28", {97, 279, 121, 17}, "Correct to 1 Sig. Fig."),
    Help::tableHeading("StaticText29", {231, 279, 121, 17}, "Correct to 2 Sig. Fig."),
    Help::tableHeading("StaticText30", {370, 279, 121, 17}, "Correct to 3 Sig. Fig."),
    Help::columnHeading("StaticText61", 98, 293, "Ordinary          Std Form"),
    Help::columnHeading("StaticText67", 232, 293, "Ordinary         Std Form"),
    Help::columnHeading("StaticText78", 375, 293, "Ordinary        Std Form"),

    Help::tableNumber("StaticText31", {22, row(1), 107, 17}, "2 065").opens("2{T}065"),
    Help::tableNumber("StaticText37", {99, row(1), 60, 17}, "2 000").opens("2{T}000"),
    Help::tableNumber("StaticText56", {165, row(1), 60, 17}, "2 x 10"),
    Help::exponent("StaticText62", 208, 305, "3"),
    Help::tableNumber("StaticText42", {233, row(1), 60, 17}, "2 100").opens("2{T}100"),
    Help::tableNumber("StaticText68", {296, row(1) + 1, 65, 17}, "2.1 x 10").opens("2{D}1 x 10"),
    Help::exponent("StaticText73", 353, 307, "3"),
    Help::tableNumber("StaticText47", {375, row(1), 60, 17}, "2 070").opens("2{T}070"),
    Help::tableNumber("StaticText79", {436, row(1), 74, 18}, "2.07 x 10").opens("2{D}07 x 10"),
    Help::exponent("StaticText84", 501, 305, "3"),

    Help::tableNumber("StaticText32", {22, row(2), 107, 17}, "67 699").opens("67{T}699"),
    Help::tableNumber("StaticText38", {99, row(2), 60, 17}, "70 000").opens("70{T}000"),
    Help::tableNumber("StaticText57", {165, row(2), 60, 17}, "7 x 10"),
    Help::exponent("StaticText63", 209, 324, "4"),
    Help::tableNumber("StaticText43", {233, row(2), 60, 17}, "68 000").opens("68{T}000"),
    Help::tableNumber("StaticText69", {296, row(2) + 1, 65, 17}, "6.8 x 10").opens("6{D}8 x 10"),
    Help::exponent("StaticText74", 353, 326, "4"),
    Help::tableNumber("StaticText48", {375, row(2), 60, 17}, "67 700").opens("67{T}700"),
    Help::tableNumber("StaticText80", {436, row(2), 75, 17}, "6.77 x 10").opens("6{D}77 x 10"),
    Help::exponent("StaticText85", 502, 326, "4"),

    Help::tableNumber("StaticText34", {22, row(3), 107, 17}, "1 360").opens("1{T}360"),
    Help::tableNumber("StaticText39", {99, row(3), 60, 17}, "1 000").opens("1{T}000"),
    Help::tableNumber("StaticText58", {165, row(3), 60, 17}, "1 x 10"),
    Help::exponent("StaticText64", 208, 345, "3"),
    Help::tableNumber("StaticText44", {233, row(3), 60, 17}, "1 400").opens("1{T}400"),
    Help::tableNumber("StaticText70", {296, row(3) + 1, 65, 17}, "1.4 x 10").opens("1{D}4 x 10"),
    Help::exponent("StaticText75", 353, 346, "3"),
    Help::tableNumber("StaticText49", {375, row(3), 60, 17}, "1 360").opens("1{T}360"),
    Help::tableNumber("StaticText81", {436, row(3), 75, 17}, "1.36 x 10").opens("1{D}36 x 10"),
    Help::exponent("StaticText86", 501, 345, "3"),

    Help::tableNumber("StaticText35", {22, row(4), 107, 17}, "309 701").opens("309{T}701"),
    Help::tableNumber("StaticText40", {99, row(4), 60, 17}, "300 000").opens("300{T}000"),
    Help::tableNumber("StaticText59", {165, row(4), 60, 17}, "3 x 10"),
    Help::exponent("StaticText65", 208, 365, "5"),
    Help::tableNumber("StaticText45", {233, row(4), 60, 17}, "310 000").opens("310{T}000"),
    Help::tableNumber("StaticText71", {296, row(4) + 1, 65, 17}, "3.1 x 10").opens("3{D}1 x 10"),
    Help::exponent("StaticText76", 353, 366, "5"),
    Help::tableNumber("StaticText50", {375, row(4), 60, 17}, "310 000").opens("310{T}000"),
    Help::tableNumber("StaticText82", {436, row(4), 75, 17}, "3.10 x 10").opens("3{D}10 x 10"),
    Help::exponent("StaticText87", 501, 365, "5"),

    Help::tableNumber("StaticText36", {22, row(5), 107, 17}, "9 950").opens("9{T}950"),
    Help::tableNumber("StaticText41", {99, row(5), 60, 17}, "10 000").opens("10{T}000"),
    Help::tableNumber("StaticText60", {165, row(5), 60, 17}, "1 x 10"),
    Help::exponent("StaticText66", 209, 385, "4"),
    Help::tableNumber("StaticText46", {233, row(5), 60, 17}, "10 000").opens("10{T}000"),
    Help::tableNumber("StaticText72", {296, row(5) + 1, 65, 17}, "1.0 x 10").opens("1{D}0 x 10"),
    Help::exponent("StaticText77", 353, 385, "4"),
    Help::tableNumber("StaticText51", {375, row(5), 60, 17}, "9 950").opens("9{T}950"),
    Help::tableNumber("StaticText83", {436, row(5), 75, 17}, "9.95 x 10").opens("9{D}95 x 10"),
    Help::exponent("StaticText88", 502, 386, "3"),
    Help::rule("Separator4", 400, 4),

    Help::hintFootnote(30, 415),
    Help::closeButton(463, 410).isDefault(),
    // The pointer from example 2's deciding digit, in its column with a thousands
    // separator and in the column it moves to without one.
    Help::pointerLine("Line8", 127, 200, 152, 209),
    Help::pointerLine("Line9", 119, 200, 152, 210),
};

// Sixth slot of the PageDef below; it takes the PageWindow made for that PageDef. Controls are
// looked up by objectName string, so StaticText54, StaticText11, StaticText55, StaticText23 and
// CButton must stay in step with kForm. The body matches the below-one page's wire call for call;
// only the hint targets differ.
void wire(PageWindow &page)
{
    // Called first, as on the other two rounding pages. No onAction follows here, since the close
    // button CButton is the only row kForm builds with a button helper. The decimals page's wire,
    // by contrast, adds a handler for its "More..." button after this call.
    Help::wireButtons(page);
    // Links example 1's hint mark at (118, 122) to StaticText11, the answer cell showing "42 4".
    // Traced: 42 359 to 3 figures counts 4, 2 and 3, and the deciding 5 is 5 or more, so the 3
    // becomes 4. The digits after it turn to zeros, shown separately in the Zeros-kind cell
    // StaticText13 as "00", giving 42 400. The hint points at the cell holding the changed figure,
    // not at the zeros.
    Help::hoverHint(page, "StaticText54", "StaticText11");
    // Example 2's link, with the mark at (140, 242). 2 365 383 to 4 figures counts 2, 3, 6 and 5.
    // The deciding 3 is below 5, so it becomes 0 (StaticText52) and the 83 becomes 00
    // (StaticText25), giving 2 365 000. The target StaticText23 holds only the kept "2 365";
    // unlike example 1 the last figure is unchanged, so the hint lands on the counted part.
    Help::hoverHint(page, "StaticText55", "StaticText23");
    // Runs last, after the hint links. The first list is empty and the second names only CButton,
    // which kForm marks with isDefault and which the PageDef below names again as its fourth
    // argument.
    page.orderTabStops({}, {"CButton"});
}

// Once the page is built: the pointer lines of the thousands separator in use.
void showPointers(PageWindow &page) { Help::choosePointers(page, Sep::Group, {"Line8"}, {"Line9"}); }

}  // namespace

// HelpWindows.h declares this object extern, so this namespace-scope const has external linkage
// and Page<kRoundingWholeNumbersHelp> in every file names this one object. "HelpWindow1" carries
// help code 1. The seventh slot, showPointers, calls choosePointers with Sep::Group and one line
// per list. Line8 starts at (127, 200) for the layout with a thousands separator, and Line9 starts
// 8 pixels left at (119, 200) for the closed-up layout; both end near (152, 209). Only example 2's
// cells carry a second text for Sep::Group, so only its pointer needs two versions.
const PageDef kRoundingWholeNumbersHelp{"HelpWindow1", Help::kFrame, kForm, "CButton", nullptr, wire,
                                        showPointers};
