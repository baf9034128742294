// RoundingDecimalsPage: rounding numbers greater than 1 that have a decimal point. Two
// worked examples, 32.168 to 3 figures and 18.192 86 to 4, revealed one step per press of
// "Continue" with a count of their significant digits; a note on answers without a
// decimal point whose "More..." opens WholeNumberAnswersNote; then the rounding drill.

#include "tutorial/Drill.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

using namespace Form;
using namespace Tutorial;

// Example 1's number, 32.168, sits in StaticText2, StaticText22, StaticText25, StaticText3 and
// StaticText4 as 3, 2, .1, 6 and 8. Example 2's number, 18.192 86, sits in StaticText17,
// StaticText34, StaticText35, StaticText36, StaticText18 and StaticText19 as 1, 8, .1, 9, 2 and
// 86. Each decimal point shares a cell with the digit after it. Only the 86 tails carry a
// decimal-group separator, and no cell switches its text with the separator setting.
constexpr Row kForm[] = {
    button("CButton", {553, 480, 52, 18}, "Close"),
    button("NextButton", {612, 480, 52, 18}, "Next"),
    button("BackButton", {494, 480, 52, 18}, "Back"),
    label("StaticText5", {242, 5, 193, 25}, helv(16, Bold), Align::Centre, 0x5410d1, "Tallimo").oneLine(),
    // The title is wider than its box: kept to one line, it grows to the right rather than
    // down onto the heading.
    label("StaticText8", {16, 32, 515, 17}, helv(16, Bold), Align::Left, 0x131ba8,
          "Rounding Off to the Specified Number of Significant Figures. (Continued)")
        .oneLine(),
    label("StaticText6", {16, 53, 498, 24}, helv(16, Bold), Align::Left, 0x4618c6,
          "2. For Numbers Greater Than 1, with a decimal point."),
    label("StaticText1", {17, 81, 625, 28}, helv(16, Bold), Align::Left, 0x32323d,
          "Example 1: Round off 32.168 correct to 3 significant figures.")
        .hidden().opens("Example 1: Round off 32{D}168 correct to 3 significant figures."),
    label("StaticText2", {80, 129, 27, 20}, courier(18, Bold), Align::Right, 0x32323d, "3").hidden(),
    label("StaticText3", {137, 129, 13, 20}, courier(18, Bold), Align::Left, 0x32323d, "6").hidden(),
    label("StaticText4", {148, 129, 13, 20}, courier(18, Bold), Align::Left, 0x32323d, "8").hidden(),
    label("StaticText7", {194, 108, 475, 17}, helv(14), Align::Left, 0x184b81,
          "Step 1 -- Count to the required number of significant figures.").hidden(),
    label("StaticText9", {194, 136, 496, 33}, helv(14), Align::Left, 0x184b81,
          "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure.").hidden(),
    label("StaticText10", {98, 145, 40, 20}, courier(18, Bold), Align::Right, 0xdc54ad, "+1").hidden(),
    line("Line1", 96, 163, 157, 163).hidden(),
    line("Line2", 96, 186, 157, 186).hidden(),
    label("StaticText11", {95, 167, 45, 20}, courier(18, Bold), Align::Right, 0x32323d, "32.2")
        .hidden().opens("32{D}2"),
    label("StaticText12", {194, 170, 488, 20}, helv(14), Align::Left, 0x184b81,
          "Step 3 - Drop the digits on the right of the last significant figure.").hidden(),
    line("Line3", 131, 129, 189, 114).hidden(),
    line("Line4", 142, 145, 189, 154).hidden(),
    label("StaticText14", {194, 187, 475, 26}, helv(14, Bold), Align::Left, 0x184b81,
          "Note that the place values of the numbers do not change.").hidden(),
    label("StaticText15", {12, 168, 73, 18}, helv(16), Align::Right, 0x184b81, "Answer:").hidden(),
    label("StaticText16", {17, 223, 634, 21}, helv(16, Bold), Align::Left, 0x32323d,
          "Example 2: Round off 18.192 86 correct to 4 significant figures.")
        .hidden().opens("Example 2: Round off 18{D}192{TD}86 correct to 4 significant figures."),
    label("StaticText17", {84, 271, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "1").hidden(),
    label("StaticText18", {140, 271, 15, 20}, courier(18, Bold), Align::Left, 0x32323d, "2").hidden(),
    label("StaticText19", {150, 271, 38, 21}, courier(18, Bold), Align::Left, 0x32323d, " 86")
        .hidden().opens("{TD}86"),
    label("StaticText20", {199, 252, 470, 23}, helv(14), Align::Left, 0x184b81,
          "Step 1 -- Count to the required number of significant figures.").hidden(),
    label("StaticText21", {199, 289, 420, 18}, helv(14), Align::Left, 0x184b81,
          "Step 2 -- Look at the next number. If it is less than 5, drop it.").hidden(),
    line("Line5", 89, 304, 181, 304).hidden(),
    line("Line6", 89, 329, 181, 329).hidden(),
    label("StaticText23", {76, 309, 66, 21}, courier(18, Bold), Align::Right, 0x32323d, "18.19")
        .hidden().opens("18{D}19"),
    label("StaticText24", {199, 312, 480, 17}, helv(14), Align::Left, 0x184b81,
          "Step 3 -- Drop the remaining digits on the right of the last significant figure.").hidden(),
    line("Line7", 133, 270, 195, 256).hidden(),
    line("Line8", 145, 287, 195, 294).hidden(),
    label("StaticText26", {199, 329, 453, 17}, helv(14, Bold), Align::Left, 0x184b81,
          "Note that the place values of the numbers do not change.").hidden(),
    label("StaticText27", {9, 309, 74, 20}, helv(16), Align::Right, 0x184b81, "Answer:").hidden(),
    button("PushButton2", {593, 421, 73, 20}, "OK").hidden().isDefault(),
    line("Line9", 0, 367, 680, 367),
    label("StaticText28", {21, 376, 105, 21}, helv(16, Bold), Align::Left, 0x6c18b0, "Practice").hidden(),
    label("StaticText29", {230, 373, 100, 17}, system(14), Align::Left, 0x1822cd, "Number").hidden().oneLine(),
    button("PushButton1", {594, 422, 73, 20}, "Start").hidden(),
    label("StaticText32", {472, 432, 65, 18}, helv(14, Bold), Align::Left, 0x000000, "correct").hidden().oneLine(),
    label("StaticText30", {440, 431, 29, 20}, helv(16, Bold), Align::Right, 0x1822cd, "").oneLine(),
    rect("Rectangle1", {184, 391, 34, 24}, 0xffffff, 0x000000).hidden(),
    label("NumberText", {178, 397, 34, 22}, helv(16, Bold), Align::Right, 0x000000, ""),
    field("AField", {229, 425, 183, 23}, helv(16, Bold), Align::Left, 0x000000, 0xffffff).hidden().disabled().most(30),
    label("StaticText31", {11, 425, 207, 23}, system(14, Bold), Align::Right, 0x1822cd, "").hidden().oneLine(),
    label("Rtext", {68, 460, 550, 27}, helv(16, Bold), Align::Centre, 0x184b81, ""),
    button("PushButton3", {594, 377, 69, 20}, "Continue"),
    label("StaticText13", {28, 346, 577, 20}, helv(14, Bold), Align::Left, 0xef1f1d,
          "Important: If the answer has no decimal point, follow the rule for whole numbers.").hidden(),
    button("PushButton4", {601, 338, 69, 20}, "More...").hidden(),
    timer("Timer1", 900),
    timer("Timer2", 900),
    label("StaticText22", {100, 129, 17, 20}, courier(18, Bold), Align::Right, 0x32323d, "2").hidden(),
    label("StaticText25", {112, 129, 26, 20}, courier(18, Bold), Align::Right, 0x32323d, ".1").hidden().opens("{D}1"),
    label("StaticText40", {98, 145, 342, 27}, helv(18, Bold), Align::Left, 0xf63f1b,
          "Count to 3 significant figures.").hidden(),
    label("StaticText33", {90, 286, 278, 27}, helv(18, Bold), Align::Left, 0xf63f1b,
          "Count to 4 significant figures.").hidden(),
    label("StaticText34", {93, 271, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "8").hidden(),
    label("StaticText35", {101, 271, 29, 20}, courier(18, Bold), Align::Right, 0x32323d, ".1").hidden().opens("{D}1"),
    label("StaticText36", {125, 271, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "9").hidden(),
    label("StaticText42", {12, 272, 73, 21}, helv(16), Align::Right, 0x184b81, "Number:").hidden(),
    label("StaticText37", {14, 130, 73, 18}, helv(16), Align::Right, 0x184b81, "Number:").hidden(),
    label("StaticText43", {54, 390, 124, 24}, system(14, Bold), Align::Right, 0x1822cd, "Question No.")
        .hidden().oneLine(),
    label("StaticText38", {141, 309, 15, 20}, courier(18, Bold), Align::Left, 0x32323d, "2").hidden(),
    label("StaticText39", {150, 309, 43, 20}, courier(18, Bold), Align::Left, 0x32323d, " 86")
        .hidden().opens("{TD}86"),
    rect("Rectangle2", {229, 391, 183, 24}, 0xffffff, 0x000000).hidden(),
    label("NField", {233, 397, 183, 23}, helv(16, Bold), Align::Left, 0x000000, ""),
    rule("Separator1", {0, 203, 680, 10}).hidden(),
};

// The colours of the steps. A counted digit has the animation's own red (kCounted).
constexpr int kDeciding = 0xdc00dc;  // the digit after the last significant figure
// Marks the digits to be dropped: the 6 and 8 in step 6 and the 86 in step 14. It also goes to
// kLesson as the hint colour, though this page passes no hints.
constexpr int kRed = 0xff0000;       // digits about to be dropped
// Only StaticText23, the working row of example 2, takes this colour, in step 12.
constexpr int kAnswer = 0x0000ff;    // the answer while it is worked in its row
// Step 15 gives StaticText23 this colour once the row reads 18.19. The page has no faded colour,
// so the digits turned red stay red after each example.
constexpr int kDone = 0x000000;      // the answer once it stands

// Each kStepN array is one press of "Continue", run in the order of kSteps; the first shows only
// example 1's statement.
constexpr Act kStep1[] = {show("StaticText1")};
// Lays out 32.168 in its five cells, with the Number label, StaticText37.
constexpr Act kStep2[] = {show("StaticText2"), show("StaticText22"), show("StaticText25"), show("StaticText3"),
                          show("StaticText4"), show("StaticText37")};
// Shows only the Step 1 text; unlike the below-one page, there is no leading-zero note.
constexpr Act kStep3[] = {show("StaticText7")};
// Runs the Timer1 entry of kAnimations: the 3, the 2 and then the .1 are counted as three figures,
// with Line3 as the pointer.
constexpr Act kStep4[] = {animate("Timer1")};
// The three figures are 3, 2 and 1, and the next digit, the 6, is 5 or more. So the 6 is coloured
// kDeciding, Line4 points to it, and the +1 appears under the .1.
constexpr Act kStep5[] = {show("StaticText9"), colour("StaticText3", kDeciding), show("Line1"), show("Line2"),
                          show("Line4"), show("StaticText10")};
// Shows the answer 32.2, with the 1 raised to 2, and turns the dropped 6 and 8 red.
constexpr Act kStep6[] = {show("StaticText12"), show("StaticText11"), colour("StaticText3", kRed),
                          colour("StaticText4", kRed)};
// Ends example 1 with the place-value note, the Answer label and Separator1 between the examples;
// the red digits keep their colour.
constexpr Act kStep7[] = {show("StaticText14"), show("StaticText15"), show("Separator1")};
// Shows only example 2's statement.
constexpr Act kStep8[] = {show("StaticText16")};
// Lays out 18.192 86 in its six cells, with the Number label, StaticText42.
constexpr Act kStep9[] = {show("StaticText17"), show("StaticText34"), show("StaticText35"), show("StaticText36"),
                          show("StaticText18"), show("StaticText19"), show("StaticText42")};
// Step 1 text for example 2.
constexpr Act kStep10[] = {show("StaticText20")};
// Runs the Timer2 entry: the 1, the 8, the .1 and the 9 are counted as four figures, with Line7 as
// the pointer.
constexpr Act kStep11[] = {animate("Timer2")};
// The answer row first reads as the whole number; the next two presses take its tail away.
constexpr Act kStep12[] = {show("StaticText21"), show("StaticText23"), show("StaticText38"), show("StaticText39"),
                           show("Line5"), show("Line6"), show("Line8"), colour("StaticText23", kAnswer),
                           colour("StaticText18", kDeciding)};
// The next digit, the 2 in StaticText18, is less than 5, so hiding StaticText38 drops it from the
// working row and leaves the 9 as it is.
constexpr Act kStep13[] = {hide("StaticText38")};
// Hiding StaticText39 removes the 86, so the row reads 18.19, and the 86 in the number row turns
// red as the digits dropped.
constexpr Act kStep14[] = {show("StaticText24"), hide("StaticText39"), colour("StaticText19", kRed)};
// Settles the answer and brings up the whole-number note with its "More..." button, PushButton4,
// whose handler is set in wire. StaticText18 keeps its kDeciding colour.
constexpr Act kStep15[] = {show("StaticText13"), show("StaticText26"), show("StaticText27"),
                           colour("StaticText23", kDone), show("PushButton4")};
// The practice area opens, and the drill poses its first question before "Continue" goes.
constexpr Act kStep16[] = {show("StaticText28"), show("StaticText29"), show("StaticText31"), show("StaticText43"),
                           show("Rectangle1"), show("Rectangle2"), show("AField"), push("PushButton1"),
                           hide("PushButton3")};

// Sixteen presses in order; the last hides "Continue", so it is not offered again. A step defined
// above but missing here never runs.
constexpr Step kSteps[] = {
    kStep1, kStep2, kStep3, kStep4, kStep5, kStep6, kStep7, kStep8, kStep9, kStep10, kStep11, kStep12, kStep13,
    kStep14, kStep15, kStep16,
};

// Nothing here depends on a separator: the decimal point turns with the digit after it.
constexpr Animation kAnimations[] = {
    {"Timer1", "StaticText40", Sep::None,
     {{"StaticText2", "StaticText22", "StaticText25"},
      {"1 significant figure.", "  2 significant figures.", "      3 significant figures."},
      {"StaticText2", "StaticText22", "StaticText25"},
      "Line3"},
     {}},
    {"Timer2", "StaticText33", Sep::None,
     {{"StaticText17", "StaticText34", "StaticText35", "StaticText36"},
      {"1 significant figure.", "  2 significant figures.", "      3 significant figures.",
       "        4 significant figures."},
      {"StaticText17", "StaticText34", "StaticText35", "StaticText36"},
      "Line7"},
     {}},
};

// Passes an empty hint list, since this page has no "?" hovers.
constexpr Lesson kLesson{"PushButton3", kSteps, {}, kRed, kAnimations};

// Next leads to RoundingBelowOnePage and Back to RoundingWholeNumbersPage, following the order of
// wireChain's two callbacks. Only the "More..." handler captures the page.
void wire(PageWindow &page)
{
    // Each press of PushButton3 now runs the next entry of kSteps.
    attach(page, kLesson);
    // Attaches the drill for numbers with a decimal point; step 16 begins it by pushing
    // PushButton1.
    Drill::attachRounding(page, Drills::Kind::Decimals);
    wireChain(page, [] { RoundingBelowOnePage::instance()->show(); },
              [] { RoundingWholeNumbersPage::instance()->show(); });
    // "More..." keeps this page as it stands: the note's "OK" shows it again.
    page.onAction("PushButton4", [&page] {
        // The note is shown before the page hides, and the page is captured by reference so that
        // the handler can hide it.
        WholeNumberAnswersNote::instance()->show();
        // Uses hide(), not the closePage() that RevHelp's OK calls on its own page.
        page.hide();
    });
}

}  // namespace

// Registered under the name "Revision4", not under its C++ name, with the shared tutorial frame.
const PageDef kRoundingDecimalsPage{"Revision4", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
