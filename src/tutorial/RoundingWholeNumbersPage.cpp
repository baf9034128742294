// RoundingWholeNumbersPage: rounding whole numbers off to a number of significant
// figures. Two worked examples, 42 359 to 3 figures and 2 365 383 to 4, are revealed one
// step per press of "Continue", each with a count of its significant digits; then the
// rounding drill.

#include "tutorial/Drill.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

using namespace Form;
using namespace Tutorial;

// The digit cells overlap their neighbours: each holds one piece of a number so that its
// digits can be coloured apart. Without a thousands separator some cells take their
// neighbour's digit, so that the digits stay in their columns.
constexpr Row kForm[] = {
    button("CButton", {553, 480, 52, 18}, "Close"),
    button("NextButton", {612, 480, 52, 18}, "Next"),
    button("BackButton", {494, 480, 52, 18}, "Back"),
    label("StaticText5", {242, 5, 193, 25}, helv(16, Bold), Align::Centre, 0x5410d1, "Tallimo").oneLine(),
    label("StaticText8", {16, 32, 476, 17}, helv(16, Bold), Align::Left, 0x131ba8,
          "Rounding Off to the Specified Number of Significant Figures."),
    label("StaticText6", {16, 54, 655, 28}, helv(16, Bold), Align::Left, 0x583fa0,
          "1. For Numbers Greater Than 1, without a decimal point. (Whole numbers)"),
    label("StaticText1", {33, 78, 563, 25}, helv(16, Bold), Align::Left, 0x32323d,
          "Example 1: Round off 42 359 correct to 3 significant figures.")
        .hidden().opens("Example 1: Round off 42{T}359 correct to 3 significant figures."),
    label("StaticText2", {94, 114, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "4")
        .hidden().opens("4", Sep::Group, ""),
    label("StaticText3", {141, 114, 15, 20}, courier(18, Bold), Align::Left, 0x32323d, "5").hidden(),
    label("StaticText4", {152, 114, 15, 20}, courier(18, Bold), Align::Left, 0x000000, "9").hidden(),
    label("StaticText7", {194, 97, 453, 23}, helv(14), Align::Left, 0x184b81,
          "Step 1 -- Count to the required number of significant figures.").hidden(),
    label("StaticText9", {194, 126, 470, 32}, helv(14), Align::Left, 0x184b81,
          "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure.").hidden(),
    label("StaticText10", {109, 136, 33, 20}, courier(18, Bold), Align::Right, 0xdc54ad, "+1").hidden(),
    line("Line1", 100, 178, 162, 178).hidden(),
    line("Line2", 100, 155, 162, 155).hidden(),
    label("StaticText11", {97, 160, 45, 20}, courier(18, Bold), Align::Right, 0x32323d, "42 4")
        .hidden().opens("42{T}4"),
    label("StaticText12", {193, 161, 483, 30}, helv(14), Align::Left, 0x184b81,
          "Step 3 -- Convert the digits on the right of the last significant figure to zeros.").hidden(),
    line("Line3", 136, 113, 191, 102).hidden(),
    line("Line4", 145, 130, 191, 138).hidden(),
    label("StaticText13", {142, 160, 31, 20}, courier(18, Bold), Align::Left, 0xfa4e19, "00").hidden(),
    label("StaticText14", {194, 187, 442, 23}, helv(14, Bold), Align::Left, 0x184b81,
          "Note that the place values of the numbers do not change.").hidden(),
    label("StaticText15", {21, 160, 72, 24}, helv(16), Align::Right, 0x184b81, "Answer:").hidden(),
    label("StaticText16", {32, 222, 607, 25}, helv(16, Bold), Align::Left, 0x32323d,
          "Example 2: Round off 2 365 383 correct to 4 significant figures.")
        .hidden().opens("Example 2: Round off 2{T}365{T}383 correct to 4 significant figures."),
    label("StaticText17", {95, 264, 20, 20}, courier(18, Bold), Align::Right, 0x32323d, "2")
        .hidden().opens("2", Sep::Group, ""),
    label("StaticText18", {157, 264, 22, 20}, courier(18, Bold), Align::Left, 0x32323d, " 3")
        .hidden().opens("{T}3", Sep::Group, "3"),
    label("StaticText19", {168, 264, 39, 20}, courier(18, Bold), Align::Left, 0x32323d, " 83")
        .hidden().opens(" 83", Sep::Group, "83"),
    label("StaticText20", {220, 247, 451, 22}, helv(14), Align::Left, 0x184b81,
          "Step 1 -- Count to the required number of significant figures.").hidden(),
    label("StaticText21", {220, 291, 461, 22}, helv(14), Align::Left, 0x184b81,
          "Step 2 -- Look at the next number. If it is less than 5, change it to 0.").hidden(),
    label("StaticText22", {99, 285, 60, 20}, courier(18, Bold), Align::Right, 0x32323d, "2 365")
        .hidden().opens("2{T}365"),
    line("Line5", 106, 303, 199, 303).hidden(),
    line("Line6", 106, 324, 199, 324).hidden(),
    label("StaticText23", {81, 306, 78, 20}, courier(18, Bold), Align::Right, 0x32323d, "2 365")
        .hidden().opens("2{T}365"),
    label("StaticText24", {220, 308, 456, 24}, helv(14), Align::Left, 0x184b81,
          "Step 3 -- Convert the remaining digits on the right  to zeros.").hidden(),
    line("Line7", 151, 263, 216, 251).hidden(),
    line("Line8", 172, 280, 216, 295).hidden(),
    label("StaticText25", {169, 306, 39, 20}, courier(18, Bold), Align::Left, 0xfa4e19, " 00")
        .hidden().opens(" 00", Sep::Group, "00"),
    label("StaticText26", {220, 336, 416, 20}, helv(14, Bold), Align::Left, 0x184b81,
          "Note that the place values of the numbers do not change.").hidden(),
    label("StaticText27", {20, 307, 72, 17}, helv(16), Align::Right, 0x184b81, "Answer:").hidden(),
    button("PushButton2", {590, 428, 73, 20}, "OK").hidden().isDefault(),
    line("Line9", 0, 358, 680, 358),
    label("StaticText28", {21, 367, 95, 21}, helv(18, Bold), Align::Left, 0x5918bb, "Practice").hidden(),
    label("StaticText29", {236, 368, 92, 17}, system(14), Align::Left, 0x1822cd, "Number").hidden().oneLine(),
    button("PushButton1", {591, 430, 73, 18}, "Start").hidden(),
    label("StaticText32", {477, 429, 61, 23}, helv(14, Bold), Align::Left, 0x000000, "correct").hidden().oneLine(),
    label("StaticText30", {438, 432, 36, 24}, helv(16, Bold), Align::Right, 0x1822cd, ""),
    rect("Rectangle1", {190, 388, 34, 24}, 0xffffff, 0x000000).hidden(),
    label("NumberText", {184, 394, 34, 23}, helv(16, Bold), Align::Right, 0x000000, ""),
    field("AField", {235, 425, 183, 23}, helv(16, Bold), Align::Left, 0x000000, 0xffffff).hidden().disabled().most(30),
    label("StaticText31", {61, 427, 168, 18}, helv(14, Bold), Align::Right, 0x1822cd, "").hidden().oneLine(),
    label("Rtext", {68, 459, 554, 24}, helv(15, Bold), Align::Centre, 0x184b81, ""),
    button("PushButton3", {591, 374, 69, 20}, "Continue"),
    label("StaticText33", {158, 285, 27, 19}, courier(18, Bold), Align::Left, 0xdc54ad, " 0").hidden().opens("{T}0"),
    label("StaticText34", {104, 114, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "2")
        .hidden().opens("2", Sep::Group, "4"),
    label("StaticText35", {130, 114, 10, 20}, courier(18, Bold), Align::Right, 0x32323d, "3").hidden(),
    timer("Timer1", 900),
    label("StaticText36", {101, 131, 296, 24}, helv(18, Bold), Align::Left, 0xf63f1b,
          "Count to 3 significant figures.").hidden(),
    label("StaticText37", {122, 264, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "3").hidden(),
    label("StaticText38", {132, 264, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "6").hidden(),
    label("StaticText39", {142, 264, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "5").hidden(),
    timer("Timer2", 900),
    label("StaticText40", {107, 281, 346, 27}, helv(18, Bold), Align::Left, 0xf63f1b,
          "Count to 4 significant figures.").hidden(),
    label("StaticText41", {21, 115, 72, 17}, helv(16), Align::Right, 0x184b81, "Number:").hidden(),
    label("StaticText42", {-2, 266, 96, 19}, helv(16), Align::Right, 0x184b81, "Number:").hidden(),
    label("StaticText43", {39, 388, 141, 24}, system(14, Bold), Align::Right, 0x1822cd, "Question No.")
        .hidden().oneLine(),
    label("StaticText44", {25, 489, 457, 17}, helv(12, Bold), Align::Left, 0x1822cd,
          "Place mouse pointer over blue '?' to see the significant figures in red.").hidden(),
    hover("StaticText45", {154, 185, 14, 16}, helv(14, Bold), 0x4618c6, "?").hidden(),
    hover("StaticText46", {189, 332, 14, 16}, helv(14, Bold), 0x4618c6, "?").hidden(),
    label("StaticText47", {158, 306, 22, 20}, courier(18, Bold), Align::Left, 0x32323d, " 0").hidden().opens("{T}0"),
    rect("Rectangle2", {235, 388, 183, 24}, 0xffffff, 0x000000).hidden(),
    label("NField", {239, 394, 183, 23}, helv(16, Bold), Align::Left, 0x000000, ""),
    rule("Separator1", {0, 204, 680, 10}).hidden(),
    label("StaticText48", {115, 114, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, " ")
        .hidden().opens("{T}", Sep::Group, "2"),
    label("StaticText49", {117, 264, 15, 20}, courier(18, Bold), Align::Left, 0x32323d, " ")
        .hidden().opens("{T}", Sep::Group, "2"),
    line("Line10", 162, 280, 216, 295).hidden(),
};

// The colours of the steps. A counted digit has the animation's own red (kCounted).
constexpr int kDeciding = 0xdc00dc;  // the digit after the last significant figure
// kRed is also the colour handed to kLesson, so the hover hints and the digits about to become
// zeros share one red.
constexpr int kRed = 0xff0000;       // digits about to become zeros; the hint red
// Fading the dropped digits instead of hiding them keeps the original number readable above its
// answer.
constexpr int kDropped = 0x738ec4;   // those digits once the answer stands
constexpr int kDone = 0x000000;      // the zeros of a finished answer

// Each kStepN array is the set of changes made by one press of Continue, taken in the order kSteps
// lists them; this first press uncovers only the question of example 1.
constexpr Act kStep1[] = {show("StaticText1")};
// The five digit cells of 42 359, the separator cell StaticText48 and the "Number:" caption are
// shown together, so the whole number appears in one press.
constexpr Act kStep2[] = {show("StaticText2"), show("StaticText34"), show("StaticText35"), show("StaticText3"),
                          show("StaticText4"), show("StaticText41"), show("StaticText48")};
// Step 1 is written before the count runs, so the text is on screen while the digits turn red.
constexpr Act kStep3[] = {show("StaticText7")};
// Timer1 runs the first entry of kAnimations: it counts the first three digits of 42 359, reds
// them one per tick and writes the running count into StaticText36, with Line3 pointing at the
// counted figures.
constexpr Act kStep4[] = {animate("Timer1")};
// The fourth digit, 5, is the deciding digit and turns kDeciding; because it is 5 or more, the
// "+1" label appears, with Line4 pointing from the 5 to the step text and Line1 and Line2 framing
// the answer row.
constexpr Act kStep5[] = {show("StaticText9"), colour("StaticText3", kDeciding), show("Line1"), show("Line2"),
                          show("Line4"), show("StaticText10")};
// The working 42 4 is 42 3 plus the 1 from the previous step, written in the same thousands
// columns as 42 359.
constexpr Act kStep6[] = {show("StaticText11")};
// The orange 00 lands beside 42 4 to make 42 400, and the 5 and 9 it replaces turn kRed to show
// which digits become zeros.
constexpr Act kStep7[] = {show("StaticText12"), show("StaticText13"), colour("StaticText3", kRed),
                          colour("StaticText4", kRed)};
// Example 1 ends here: the "Answer:" caption, the hover "?" with its instruction line and the rule
// under the example appear, the new zeros settle to kDone, and the replaced 5 and 9 fade to
// kDropped.
constexpr Act kStep8[] = {show("StaticText14"), show("StaticText15"), show("StaticText44"), show("StaticText45"),
                          show("Separator1"), colour("StaticText13", kDone), colour("StaticText3", kDropped),
                          colour("StaticText4", kDropped)};
// Example 2 begins below Separator1, which the previous press showed.
constexpr Act kStep9[] = {show("StaticText16")};
// 2 365 383 is spread over these cells: StaticText17 holds the 2, StaticText49 the separator after
// it, StaticText37 to 39 the 365, StaticText18 the next separator and the 3, and StaticText19 the
// 83.
constexpr Act kStep10[] = {show("StaticText17"), show("StaticText37"), show("StaticText38"), show("StaticText39"),
                           show("StaticText18"), show("StaticText19"), show("StaticText42"), show("StaticText49")};
// Step 1 text appears before the count, as in example 1.
constexpr Act kStep11[] = {show("StaticText20")};
// Timer2 runs the second entry of kAnimations, counting four digits into StaticText40 and pointing
// Line7 at them.
constexpr Act kStep12[] = {animate("Timer2")};
// Without a thousands separator the deciding 3 stands one column further left, and so does its pointer.
constexpr Act kStep13[] = {show("StaticText21"), show("Line8").ifSet(Sep::Group), show("Line10").ifEmpty(Sep::Group),
                           colour("StaticText18", kDeciding), show("StaticText22"), show("StaticText33")};
// On the answer row, 2 365 is followed by a 0 cell and the orange 00, which together read 2 365
// 000; the 83 being replaced turns kRed, and Line5 and Line6 frame the row.
constexpr Act kStep14[] = {show("StaticText23"), show("StaticText24"), show("StaticText25"), show("StaticText47"),
                           colour("StaticText19", kRed), show("Line5"), show("Line6")};
// Example 2 ends as example 1 did: the caption and the hover "?" appear, the zeros settle to kDone
// and the replaced 83 fades to kDropped.
constexpr Act kStep15[] = {show("StaticText26"), show("StaticText27"), show("StaticText46"),
                           colour("StaticText25", kDone), colour("StaticText19", kDropped)};
// The practice area opens, and the drill poses its first question before "Continue" goes.
constexpr Act kStep16[] = {show("StaticText28"), show("StaticText29"), show("StaticText31"), show("StaticText43"),
                           show("Rectangle1"), show("Rectangle2"), show("NField"), show("AField"),
                           push("PushButton1"), hide("PushButton3")};

// There are sixteen entries, so the sixteenth press of Continue is the one that opens the practice
// area.
constexpr Step kSteps[] = {
    kStep1, kStep2, kStep3, kStep4, kStep5, kStep6, kStep7, kStep8, kStep9, kStep10, kStep11, kStep12, kStep13,
    kStep14, kStep15, kStep16,
};

// Each pair links a "?" to the working cell it colours: StaticText45 reds the significant figures
// in 42 4, and StaticText46 those in 2 365.
constexpr Hint kHints[] = {{"StaticText45", "StaticText11"}, {"StaticText46", "StaticText23"}};

// With a thousands separator 42 359 is counted in StaticText2, 34 and 35, the separator
// standing in StaticText48; without one its 4 and 2 sit one cell further right. The
// first digit of 2 365 383 moves the same way. The end colours the cells of both ways.
constexpr Animation kAnimations[] = {
    {"Timer1", "StaticText36", Sep::Group,
     {{"StaticText2", "StaticText34", "StaticText35"},
      {"1 significant figure.", "  2 significant figures.", "      3 significant figures."},
      {"StaticText2", "StaticText34", "StaticText35", "StaticText48"},
      "Line3"},
     {{"StaticText34", "StaticText48", "StaticText35"},
      {"  1 significant figure.", "    2 significant figures.", "      3 significant figures."},
      {"StaticText2", "StaticText34", "StaticText35", "StaticText48"},
      "Line3"}},
    {"Timer2", "StaticText40", Sep::Group,
     {{"StaticText17", "StaticText37", "StaticText38", "StaticText39"},
      {"1 significant figure.", "    2 significant figures.", "      3 significant figures.",
       "        4 significant figures."},
      {"StaticText17", "StaticText37", "StaticText38", "StaticText39", "StaticText49"},
      "Line7"},
     {{"StaticText49", "StaticText37", "StaticText38", "StaticText39"},
      {"  1 significant figure.", "    2 significant figures.", "      3 significant figures.",
       "        4 significant figures."},
      {"StaticText17", "StaticText37", "StaticText38", "StaticText39", "StaticText49"},
      "Line7"}},
};

// The lesson advances on PushButton3, walks kSteps, uses kRed for its hints and runs the two
// counting animations when a step calls animate.
constexpr Lesson kLesson{"PushButton3", kSteps, kHints, kRed, kAnimations};

// The lesson and the drill are attached before the chain, because wireChain's addStep appends the
// way on after the steps already registered.
void wire(PageWindow &page)
{
    attach(page, kLesson);
    // The drill asks whole numbers to round; it is started by kStep16, which pushes PushButton1
    // ("Start").
    Drill::attachRounding(page, Drills::Kind::Whole);
    // Next shows RoundingDecimalsPage and Back shows CountingDecimalsPage, each only after
    // wireChain has closed this page.
    wireChain(page, [] { RoundingDecimalsPage::instance()->show(); }, [] { CountingDecimalsPage::instance()->show(); });
}

}  // namespace

// The page is registered under the objectName "Revision3", the name that scripts and tests use to
// reach it, with the shared tutorial frame, this form and wire.
const PageDef kRoundingWholeNumbersPage{"Revision3", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
