// RoundingDecimalsHelp: rounding numbers of 1 or more that have a decimal point. Two worked
// examples (32.168 to 3 figures, 18.192 86 to 4), a note that leads to the whole-number
// note WholeNumberAnswersNote, and a table of more examples; the decimals are written
// with the student's decimal point and decimal grouping.

#include "help/HelpPage.h"
#include "help/HelpWindows.h"
#include "tutorial/TutorialPages.h"

namespace {

using namespace Form;
using Help::Digit::Counted;
using Help::Digit::Deciding;
using Help::Digit::Other;

// The tops of the table's rows: the numbers and ordinary answers from y 309, the
// standard forms to 1 figure a pixel higher and those to 2 and 3 figures a pixel lower.
constexpr int row(int n) { return 309 + 20 * (n - 1); }

constexpr Row kForm[] = {
    Help::band("Rectangle3", {27, 282, 480, 23}),
    Help::band("Rectangle1", {27, 325, 480, 19}),
    Help::band("Rectangle2", {27, 365, 480, 19}),
    Help::title(16, 11, "Rounding Off to the Specified Number of Significant Figures."),

    // Example 1: 32.168 to 3 significant figures is 32.2.
    Help::exampleHeading("StaticText1", 32, 33, "Example 1: Round off 32.168 correct to 3 significant figures.")
        .opens("Example 1: Round off 32{D}168 correct to 3 significant figures."),
    Help::step("StaticText7", {140, 53, 369, 17},
               "Step 1 -- Count to the required number of significant figures."),
    Help::digitCell("StaticText2", {60, 65, 45, 17}, Align::Right, Counted, "32.1").opens("32{D}1"),
    Help::digitCell("StaticText3", {105, 65, 13, 17}, Align::Left, Deciding, "6"),
    Help::digitCell("StaticText4", {112, 65, 13, 17}, Align::Left, Other, "8"),
    Help::step("StaticText9", {140, 78, 397, 17},
               "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure."),
    Help::digitCell("StaticText10", {85, 79, 20, 17}, Align::Right, Deciding, "+1"),
    line("Line1", 74, 92, 125, 92),
    Help::answerCaption("StaticText15", {20, 96, 53, 12}),
    Help::digitCell("StaticText11", {61, 96, 45, 17}, Align::Right, Other, "32.2").opens("32{D}2"),
    Help::step("StaticText12", {140, 96, 397, 17},
               "Step 3 -- Drop the digits on the right of the last significant figure."),
    line("Line2", 74, 110, 125, 110),
    Help::placeNote("StaticText14", {140, 116, 397, 17}),
    line("Line3", 100, 64, 136, 57),
    line("Line4", 109, 76, 136, 84),
    Help::rule("Separator1", 126, 10),

    // Example 2: 18.192 86 to 4 significant figures is 18.19.
    Help::exampleHeading("StaticText16", 32, 139,
                         "Example 2: Round off 18.192 86 correct to 4 significant figures.")
        .opens("Example 2: Round off 18{D}192{TD}86 correct to 4 significant figures."),
    Help::step("StaticText20", {154, 159, 369, 17},
               "Step 1 -- Count to the required number of significant figures."),
    Help::digitCell("StaticText17", {74, 171, 45, 17}, Align::Right, Counted, "18.19").opens("18{D}19"),
    Help::digitCell("StaticText18", {118, 171, 13, 17}, Align::Left, Deciding, "2"),
    // The last cell of its row: without decimal grouping "86" closes up against the "2".
    Help::digitCell("StaticText19", {125, 171, 24, 15}, Align::Left, Other, " 86").opens("{TD}86"),
    Help::step("StaticText21", {154, 184, 397, 17},
               "Step 2 -- Look at the next number. If it is less than 5, drop it."),
    line("Line5", 83, 200, 149, 200),
    Help::answerCaption("StaticText27", {26, 204, 52, 12}),
    Help::digitCell("StaticText23", {67, 204, 53, 17}, Align::Right, Other, "18.19").opens("18{D}19"),
    Help::step("StaticText24", {154, 204, 397, 17},
               "Step 3 -- Drop the digits on the right of the last significant figure."),
    line("Line6", 83, 218, 149, 218),
    Help::placeNote("StaticText26", {154, 225, 397, 17}),
    line("Line7", 114, 170, 151, 163),
    line("Line8", 123, 182, 151, 189),

    // The note, with "More..." over the end of its box.
    label("StaticText13", {32, 239, 462, 20}, helv(12), Align::Left, 0xef1f1d,
          "Important: If the answer has no decimal point, follow the rule for whole numbers."),
    button("PushButton4", {463, 229, 56, 18}, "More..."),
    Help::rule("Separator2", 249, 10),

    // More examples: each number to 1, 2 and 3 figures, in ordinary and standard form.
    Help::moreExamples(32, 264),
    Help::tableHeading("StaticText6", {28, 287, 107, 17}, "Number"),
    Help::tableHeading("StaticText28", {103, 283, 121, 17}, "Correct to 1 Sig. Fig."),
    Help::tableHeading("StaticText29", {235, 283, 121, 17}, "Correct to 2 Sig. Fig."),
    Help::tableHeading("StaticText30", {381, 282, 121, 17}, "Correct to 3 Sig. Fig."),
    Help::columnHeading("StaticText61", 104, 295, "Ordinary       Std Form"),
    Help::columnHeading("StaticText67", 235, 295, "Ordinary      Std Form"),
    Help::columnHeading("StaticText78", 381, 295, "Ordinary     Std Form"),

    Help::tableNumber("StaticText31", {28, row(1), 107, 17}, "1.454").opens("1{D}454"),
    Help::tableNumber("StaticText37", {105, row(1), 50, 17}, "1"),
    Help::tableNumber("StaticText22", {163, row(1) - 1, 50, 17}, "1 x 10"),
    Help::exponent("StaticText63", 206, 305, "0"),
    Help::tableNumber("StaticText42", {238, row(1), 50, 17}, "1.5").opens("1{D}5"),
    Help::tableNumber("StaticText56", {290, row(1) + 1, 65, 17}, "1.5 x 10").opens("1{D}5 x 10"),
    Help::exponent("StaticText62", 347, 307, "0"),
    Help::tableNumber("StaticText47", {382, row(1), 50, 17}, "1.45").opens("1{D}45"),
    Help::tableNumber("StaticText66", {434, row(1) + 1, 70, 15}, "1.45 x 10").opens("1{D}45 x 10"),
    Help::exponent("StaticText72", 498, 308, "0"),

    // Row 2's exponents lie under the standard-form cells whose boxes reach over them.
    Help::exponent("StaticText54", 206, 325, "0"),
    Help::exponent("StaticText64", 347, 327, "0"),
    Help::tableNumber("StaticText32", {28, row(2), 107, 17}, "6.239 5").opens("6{D}239{TD}5"),
    Help::tableNumber("StaticText38", {105, row(2), 50, 17}, "6"),
    Help::tableNumber("StaticText25", {163, row(2) - 1, 50, 17}, "6 x 10"),
    Help::tableNumber("StaticText43", {238, row(2), 50, 17}, "6.2").opens("6{D}2"),
    Help::tableNumber("StaticText57", {290, row(2) + 1, 65, 17}, "6.2 x 10").opens("6{D}2 x 10"),
    Help::tableNumber("StaticText48", {382, row(2), 50, 17}, "6.24").opens("6{D}24"),
    Help::tableNumber("StaticText68", {434, row(2) + 1, 70, 17}, "6.24 x 10").opens("6{D}24 x 10"),
    Help::exponent("StaticText73", 498, 328, "0"),

    // Rows 3 and 4 write 10 to the first power as a plain "x 10".
    Help::tableNumber("StaticText34", {28, row(3), 107, 17}, "34.516").opens("34{D}516"),
    Help::tableNumber("StaticText39", {105, row(3), 50, 17}, "30"),
    Help::tableNumber("StaticText33", {163, row(3) - 1, 50, 17}, "3 x 10"),
    Help::tableNumber("StaticText44", {238, row(3), 50, 17}, "35"),
    Help::tableNumber("StaticText58", {290, row(3) + 1, 65, 17}, "3.5 x 10").opens("3{D}5 x 10"),
    Help::tableNumber("StaticText49", {382, row(3), 50, 17}, "34.5").opens("34{D}5"),
    Help::tableNumber("StaticText69", {434, row(3) + 1, 66, 15}, "3.45 x 10").opens("3{D}45 x 10"),

    Help::tableNumber("StaticText35", {28, row(4), 107, 17}, "54.003").opens("54{D}003"),
    Help::tableNumber("StaticText40", {105, row(4), 50, 17}, "50"),
    Help::tableNumber("StaticText52", {163, row(4) - 1, 50, 17}, "5 x 10"),
    Help::tableNumber("StaticText45", {238, row(4), 50, 17}, "54"),
    Help::tableNumber("StaticText59", {290, row(4) + 1, 65, 17}, "5.4 x 10").opens("5{D}4 x 10"),
    Help::tableNumber("StaticText50", {382, row(4), 50, 17}, "54.0").opens("54{D}0"),
    Help::tableNumber("StaticText70", {434, row(4) + 1, 70, 16}, "5.40 x 10").opens("5{D}40 x 10"),

    Help::rule("Separator4", 401, 4),
    Help::closeButton(460, 409).isDefault(),

    Help::tableNumber("StaticText36", {28, row(5), 107, 17}, "259.4").opens("259{D}4"),
    Help::tableNumber("StaticText41", {105, row(5), 50, 17}, "300"),
    Help::tableNumber("StaticText53", {163, row(5) - 1, 50, 17}, "3 x 10"),
    Help::exponent("StaticText55", 206, 385, "2"),
    Help::tableNumber("StaticText46", {238, row(5), 50, 17}, "260"),
    Help::tableNumber("StaticText60", {290, row(5) + 1, 65, 17}, "2.6 x 10").opens("2{D}6 x 10"),
    Help::exponent("StaticText65", 348, 387, "2"),
    Help::tableNumber("StaticText51", {382, row(5), 50, 17}, "259"),
    Help::tableNumber("StaticText71", {434, row(5) + 1, 70, 17}, "2.59 x 10").opens("2{D}59 x 10"),
    Help::exponent("StaticText74", 499, 388, "2"),
};

void wire(PageWindow &page)
{
    Help::wireButtons(page);
    // "More...": the page goes first, so only one of the two pages is ever on screen;
    // the note's "OK" builds this page afresh.
    page.onAction("PushButton4", [&page] {
        page.closePage();
        WholeNumberAnswersNote::instance()->show();
    });
}

}  // namespace

const PageDef kRoundingDecimalsHelp{"HelpWindow2", Help::kFrame, kForm, "CButton", nullptr, wire};
