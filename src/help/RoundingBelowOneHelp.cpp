// RoundingBelowOneHelp: rounding numbers below 1. Two worked examples (0.012 679 to 3
// figures, 0.008 063 469 to 4) and a table of more examples; the decimals are written
// with the student's decimal point and decimal grouping.

#include "help/HelpPage.h"
#include "help/HelpWindows.h"

namespace {

using namespace Form;
using Help::Digit::Counted;
using Help::Digit::Deciding;
using Help::Digit::Other;

// The table's rows, 20 apart from y 309.
constexpr int row(int n) { return 309 + 20 * (n - 1); }

// The worked examples' cells are laid out for a one-column decimal-group separator;
// without one, the cells around each gap take texts that close the number up, and the
// pointer lines on moved digits have a second version.
constexpr Row kForm[] = {
    Help::band("Rectangle3", {17, 280, 502, 24}),
    Help::band("Rectangle1", {17, 325, 502, 18}),
    Help::band("Rectangle2", {17, 365, 502, 18}),
    Help::title(16, 11, "Rounding Off to the Specified Number of Significant Figures."),

    // Example 1: 0.012 679 to 3 significant figures is 0.012 7.
    Help::exampleHeading("StaticText1", 32, 31,
                         "Example 1: Round off 0.012 679 correct to 3 significant figures.")
        .opens("Example 1: Round off 0{D}012{TD}679 correct to 3 significant figures."),
    Help::step("StaticText7", {140, 51, 369, 17},
               "Step 1 -- Count to the required number of significant figures."),
    label("StaticText25", {180, 64, 340, 17}, helv(10), Align::Left, 0x777777,
          "(Zeros on the left are not significant.)"),
    Help::digitCell("StaticText34", {50, 70, 33, 17}, Align::Right, Other, "0.0").opens("0{D}0"),
    Help::digitCell("StaticText2", {84, 70, 35, 17}, Align::Left, Counted, "12 6").opens("12{TD}6"),
    Help::digitCell("StaticText3", {106, 70, 20, 17}, Align::Left, Deciding, " 7").opens(" 7", Sep::DecimalGroup, "7"),
    Help::digitCell("StaticText4", {113, 70, 20, 17}, Align::Left, Other, " 9").opens(" 9", Sep::DecimalGroup, "9"),
    Help::step("StaticText9", {140, 83, 397, 17},
               "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure."),
    Help::digitCell("StaticText10", {93, 84, 20, 17}, Align::Right, Deciding, "+1").opens("+1", Sep::DecimalGroup, "+1 "),
    line("Line1", 64, 97, 133, 97),
    Help::answerCaption("StaticText22", {8, 101, 52, 12}),
    Help::digitCell("StaticText11", {29, 101, 54, 15}, Align::Right, Other, "0.0").opens("0{D}0"),
    Help::digitCell("StaticText52", {84, 101, 35, 15}, Align::Left, Other, "12 7").opens("12{TD}7"),
    Help::step("StaticText12", {140, 101, 397, 17},
               "Step 3 -- Drop the digits on the right of the last significant figure."),
    line("Line2", 64, 115, 133, 115),
    Help::hintMark("StaticText54", 127, 121),
    Help::placeNote("StaticText14", {181, 121, 340, 17}),
    Help::pointerLine("Line3", 108, 69, 137, 57),
    Help::pointerLine("Line4", 117, 81, 137, 89),
    Help::rule("Separator1", 135, 10),

    // Example 2: 0.008 063 469 to 4 significant figures is 0.008 063.
    Help::exampleHeading("StaticText16", 32, 150,
                         "Example 2: Round off 0.008 063 469 correct to 4 significant figures.")
        .opens("Example 2: Round off 0{D}008{TD}063{TD}469 correct to 4 significant figures."),
    Help::step("StaticText20", {168, 170, 369, 17},
               "Step 1 -- Count to the required number of significant figures."),
    label("StaticText33", {208, 183, 264, 16}, helv(10), Align::Left, 0x888888,
          "(Zeros on the left are not significant.)"),
    Help::digitCell("StaticText13", {59, 189, 45, 17}, Align::Right, Other, "0.00 ")
        .opens("0{D}00 ", Sep::DecimalGroup, "0{D}00"),
    Help::digitCell("StaticText17", {88, 189, 45, 17}, Align::Right, Counted, "8 063").opens("8{TD}063"),
    Help::digitCell("StaticText18", {133, 189, 18, 15}, Align::Left, Deciding, " 4").opens("{TD}4"),
    Help::digitCell("StaticText19", {140, 189, 24, 15}, Align::Left, Other, " 69").opens(" 69", Sep::DecimalGroup, "69"),
    line("Line7", 129, 188, 166, 176),
    Help::step("StaticText21", {168, 202, 397, 17},
               "Step 2 -- Look at the next number. If it is less than 5, drop it."),
    line("Line5", 67, 218, 163, 218),
    Help::answerCaption("StaticText27", {11, 222, 52, 12}),
    Help::digitCell("StaticText23", {60, 222, 45, 17}, Align::Right, Other, "0.00 ")
        .opens("0{D}00 ", Sep::DecimalGroup, "0{D}00"),
    Help::digitCell("StaticText56", {79, 222, 55, 17}, Align::Right, Other, "8 063").opens("8{TD}063"),
    Help::step("StaticText24", {168, 222, 397, 17},
               "Step 3 -- Drop the remaining digits on the right of the last significant figure."),
    line("Line6", 67, 236, 163, 236),
    Help::hintMark("StaticText55", 156, 243),
    Help::placeNote("StaticText26", {210, 243, 340, 17}),
    Help::pointerLine("Line8", 142, 200, 167, 207),
    Help::rule("Separator2", 256, 10),

    // More examples: each number to 1, 2 and 3 figures, in ordinary and standard form.
    Help::moreExamples(18, 265),
    Help::tableHeading("StaticText6", {18, 285, 107, 17}, "Number"),
    Help::tableHeading("StaticText28", {96, 280, 121, 17}, "Correct to 1 Sig. Fig."),
    Help::tableHeading("StaticText29", {220, 280, 121, 17}, "Correct to 2 Sig. Fig."),
    Help::tableHeading("StaticText30", {371, 280, 121, 17}, "Correct to 3 Sig. Fig."),
    Help::columnHeading("StaticText61", 98, 293, "Ordinary    Std Form"),
    Help::columnHeading("StaticText67", 221, 293, "Ordinary         Std Form"),
    Help::columnHeading("StaticText78", 372, 293, "Ordinary          Std Form"),

    Help::tableNumber("StaticText31", {18, row(1), 107, 17}, "0.085 233").opens("0{D}085{TD}233"),
    Help::tableNumber("StaticText37", {98, row(1), 60, 17}, "0.09").opens("0{D}09"),
    Help::tableNumber("StaticText57", {146, row(1), 60, 17}, "9 x 10"),
    Help::exponent("StaticText64", 190, 306, "-2"),
    Help::tableNumber("StaticText42", {221, row(1), 60, 17}, "0.085").opens("0{D}085"),
    Help::tableNumber("StaticText69", {284, row(1), 60, 17}, "8.5 x 10").opens("8{D}5 x 10"),
    Help::exponent("StaticText74", 341, 306, "-2"),
    Help::tableNumber("StaticText47", {372, row(1), 60, 17}, "0.085 2").opens("0{D}085{TD}2"),
    Help::tableNumber("StaticText80", {439, row(1), 70, 17}, "8.52 x 10").opens("8{D}52 x 10"),
    Help::exponent("StaticText85", 503, 306, "-2"),

    Help::tableNumber("StaticText32", {18, row(2), 107, 17}, "0.004 389").opens("0{D}004{TD}389"),
    Help::tableNumber("StaticText38", {98, row(2), 60, 17}, "0.004").opens("0{D}004"),
    Help::tableNumber("StaticText58", {146, row(2), 60, 17}, "4 x 10"),
    Help::exponent("StaticText63", 190, 326, "-3"),
    Help::tableNumber("StaticText43", {221, row(2), 60, 17}, "0.004 4").opens("0{D}004{TD}4"),
    Help::tableNumber("StaticText70", {284, row(2), 60, 17}, "4.4 x 10").opens("4{D}4 x 10"),
    Help::exponent("StaticText75", 342, 326, "-3"),
    Help::tableNumber("StaticText48", {372, row(2), 60, 17}, "0.004 39").opens("0{D}004{TD}39"),
    Help::tableNumber("StaticText81", {439, row(2), 70, 17}, "4.39 x 10").opens("4{D}39 x 10"),
    Help::exponent("StaticText86", 503, 326, "-3"),

    // 0.995 52 carries into the units at 1 and 2 figures.
    Help::tableNumber("StaticText15", {18, row(3), 107, 17}, "0.995 52").opens("0{D}995{TD}52"),
    Help::tableNumber("StaticText39", {98, row(3), 60, 17}, "1"),
    Help::tableNumber("StaticText59", {146, row(3), 60, 17}, "1 x 10"),
    Help::exponent("StaticText65", 189, 346, "0"),
    Help::tableNumber("StaticText44", {221, row(3), 60, 17}, "1.0").opens("1{D}0"),
    Help::tableNumber("StaticText71", {284, row(3), 60, 17}, "1.0 x 10").opens("1{D}0 x 10"),
    Help::exponent("StaticText76", 341, 346, "0"),
    Help::tableNumber("StaticText49", {372, row(3), 60, 17}, "0.996").opens("0{D}996"),
    Help::tableNumber("StaticText82", {439, row(3), 70, 17}, "9.96 x 10").opens("9{D}96 x 10"),
    Help::exponent("StaticText87", 503, 346, "-1"),

    Help::tableNumber("StaticText35", {18, row(4), 107, 17}, "0.096 55").opens("0{D}096{TD}55"),
    Help::tableNumber("StaticText40", {98, row(4), 60, 17}, "0.1").opens("0{D}1"),
    Help::tableNumber("StaticText60", {146, row(4), 60, 17}, "1 x 10"),
    Help::exponent("StaticText66", 190, 366, "-1"),
    Help::tableNumber("StaticText45", {221, row(4), 60, 17}, "0.097").opens("0{D}097"),
    Help::tableNumber("StaticText72", {284, row(4), 60, 17}, "9.7 x 10").opens("9{D}7 x 10"),
    Help::exponent("StaticText77", 341, 366, "-2"),
    Help::tableNumber("StaticText50", {372, row(4), 60, 17}, "0.096 6").opens("0{D}096{TD}6"),
    Help::tableNumber("StaticText83", {439, row(4), 70, 17}, "9.66 x 10").opens("9{D}66 x 10"),
    Help::exponent("StaticText88", 503, 366, "-2"),

    Help::tableNumber("StaticText36", {18, row(5), 107, 17}, "0.030 009").opens("0{D}030{TD}009"),
    Help::tableNumber("StaticText41", {98, row(5), 60, 17}, "0.03").opens("0{D}03"),
    Help::tableNumber("StaticText62", {146, row(5), 60, 17}, "3 x 10"),
    Help::exponent("StaticText68", 190, 385, "-2"),
    Help::tableNumber("StaticText46", {221, row(5), 60, 17}, "0.030").opens("0{D}030"),
    Help::tableNumber("StaticText73", {284, row(5), 60, 17}, "3.0 x 10").opens("3{D}0 x 10"),
    Help::exponent("StaticText79", 342, 385, "-2"),
    Help::tableNumber("StaticText51", {372, row(5), 60, 17}, "0.030 0").opens("0{D}030{TD}0"),
    Help::tableNumber("StaticText84", {439, row(5), 70, 17}, "3.00 x 10").opens("3{D}00 x 10"),
    Help::exponent("StaticText89", 503, 385, "-2"),
    Help::rule("Separator4", 401, 4),

    Help::hintFootnote(30, 416),
    Help::closeButton(463, 410).isDefault(),
    // The same pointers for the columns the digits move to without decimal grouping.
    Help::pointerLine("Line9", 102, 68, 137, 56),
    Help::pointerLine("Line10", 110, 81, 137, 89),
    Help::pointerLine("Line11", 135, 200, 167, 207),
};

// Sixth slot of the PageDef below; it takes the PageWindow made for that PageDef. Each control it
// touches is found by the objectName string given in kForm, so renaming a row there means renaming
// it here too. The calls run in this order: the shared button hookup first, then the two hint
// links, then the tab order.
void wire(PageWindow &page)
{
    // Shared with the other rounding pages, which also call it first in their own wire. This page
    // adds no onAction of its own, because the close button CButton is the only row kForm builds
    // with a button helper. The decimals page, by contrast, adds a handler for its "More..."
    // button after this call.
    Help::wireButtons(page);
    // Ties example 1's hint mark, placed at (127, 121) beside the place-value note, to the answer
    // cell that holds the rounded figures. Traced: in 0.012 679 the leading zeros are not counted,
    // so the three figures are 1, 2 and 6. The deciding 7 is 5 or more, so the 6 becomes 7 and the
    // answer is 0.012 7. Its cell StaticText52 reads "12 7" and follows the "0.0" cell
    // StaticText11.
    Help::hoverHint(page, "StaticText54", "StaticText52");
    // The same link for example 2, with the mark at (156, 243). In 0.008 063 469 the four figures
    // after the zeros are 8, 0, 6 and 3. The deciding 4 is below 5, so it and the 69 after it are
    // dropped, leaving 0.008 063, whose significant part sits in StaticText56 as "8 063". Both
    // hint targets are Other-kind cells, not the Counted cells of step 1.
    Help::hoverHint(page, "StaticText55", "StaticText56");
    // Runs after the hint links. The first list is left empty, and only CButton goes in the
    // second. CButton is the close button that kForm marks with isDefault, and the PageDef below
    // names it again as its fourth argument.
    page.orderTabStops({}, {"CButton"});
}

// Once the page is built: the pointer lines of the decimal-group separator in use.
void showPointers(PageWindow &page)
{
    // The two lists pair up by position: Line3 with Line9, Line4 with Line10, and Line8 with
    // Line11. The second line of each pair starts further left (x 102 against 108, 110 against
    // 117, 135 against 142) and ends at the same point to within a pixel, e.g. (137, 56) against
    // (137, 57), since only the digit end moves when the cells close up. Keep the two lists the
    // same length and in the same order when adding a pointer; Line9 to Line11 sit at the end of
    // kForm, after the close button.
    Help::choosePointers(page, Sep::DecimalGroup, {"Line3", "Line4", "Line8"}, {"Line9", "Line10", "Line11"});
}

}  // namespace

// HelpWindows.h declares this object extern, and it is included above, so this namespace-scope
// const has external linkage and Page<kRoundingBelowOneHelp> in every file names this one object.
// "HelpWindow3" carries help code 3. The seventh slot, showPointers, is filled here and on the
// whole-numbers page but left out on the decimals page, which draws its pointers with plain line
// rows in one version only.
const PageDef kRoundingBelowOneHelp{"HelpWindow3", Help::kFrame, kForm, "CButton", nullptr, wire,
                                    showPointers};
