// RoundingBelowOnePage: rounding numbers less than 1. Two worked examples, 0.012 679 to 3
// figures and 0.008 063 469 to 4, revealed one step per press of "Continue" with a count
// of their significant digits; then the rounding drill.

#include "tutorial/Drill.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

using namespace Form;
using namespace Tutorial;

// The digit cells overlap their neighbours: a blank in one leaves room for a character of
// the next. The separator in StaticText51 lies over the blank of StaticText35, though not
// inside that label, which would clip a comma's tail. Without a decimal-group separator
// the cells of example 1 from the 6 on hold the next digit, so that the number closes up
// and the answer still lines up under it.
constexpr Row kForm[] = {
    line("Line4", 176, 144, 218, 154).hidden(),
    line("Line12", 200, 292, 249, 297).hidden(),
    line("Line11", 167, 144, 218, 154).hidden(),
    button("CButton", {553, 480, 52, 18}, "Close"),
    button("BackButton", {494, 480, 52, 18}, "Back"),
    label("StaticText5", {241, 5, 193, 25}, helv(16, Bold), Align::Centre, 0x5410d1, "Tallimo").oneLine(),
    // The title is wider than its box: kept to one line, it grows to the right rather than
    // down onto the heading.
    label("StaticText8", {16, 32, 515, 18}, helv(16, Bold), Align::Left, 0x131ba8,
          "Rounding Off to the Specified Number of Significant Figures. (Continued)")
        .oneLine(),
    label("StaticText6", {16, 53, 480, 18}, helv(16, Bold), Align::Left, 0x1d5899, "3. For Numbers Less Than 1."),
    label("StaticText1", {33, 78, 634, 22}, helv(16, Bold), Align::Left, 0x32323d,
          "Example 1: Round off 0.012 679 correct to 3 significant figures.")
        .hidden().opens("Example 1: Round off 0{D}012{TD}679 correct to 3 significant figures."),
    label("StaticText2", {128, 128, 13, 20}, courier(18, Bold), Align::Right, 0x32323d, "1").hidden(),
    label("StaticText3", {172, 128, 13, 20}, courier(18, Bold), Align::Left, 0x32323d, "7")
        .hidden().opens("7", Sep::DecimalGroup, "9"),
    label("StaticText4", {181, 128, 13, 20}, courier(18, Bold), Align::Left, 0x32323d, "9")
        .hidden().opens("9", Sep::DecimalGroup, ""),
    label("StaticText7", {220, 102, 480, 23}, helv(14), Align::Left, 0x184b81,
          "Step 1 -- Count to the required number of significant figures.").hidden(),
    label("StaticText9", {220, 137, 463, 36}, helv(14), Align::Left, 0x184b81,
          "Step 2 -- Look at the next number. If it is 5 and above, add 1 to the last significant figure.").hidden(),
    label("StaticText10", {135, 145, 37, 20}, courier(18, Bold), Align::Right, 0xdc54ad, "+1")
        .hidden().opens("+1", Sep::DecimalGroup, "+1 "),
    line("Line1", 99, 162, 193, 162).hidden(),
    line("Line2", 99, 184, 193, 184).hidden(),
    label("StaticText11", {90, 166, 41, 20}, courier(18, Bold), Align::Right, 0x32323d, "0.0").hidden().opens("0{D}0"),
    label("StaticText12", {220, 170, 462, 17}, helv(14), Align::Left, 0x184b81,
          "Step 3 -- Drop the digits on the right of the last significant figure.").hidden(),
    line("Line3", 167, 128, 218, 111).hidden(),
    label("StaticText14", {220, 190, 441, 22}, helv(14, Bold), Align::Left, 0x184b81,
          "Note that the place values of the numbers do not change.").hidden(),
    label("StaticText15", {12, 166, 80, 17}, helv(16), Align::Right, 0x184b81, "Answer:").hidden(),
    label("StaticText16", {33, 224, 640, 25}, helv(16, Bold), Align::Left, 0x32323d,
          "Example 2: Round off 0.008 063 469 correct to 4 significant figures.")
        .hidden().opens("Example 2: Round off 0{D}008{TD}063{TD}469 correct to 4 significant figures."),
    label("StaticText17", {138, 276, 24, 20}, courier(18, Bold), Align::Right, 0x32323d, "8 ")
        .hidden().opens("8 ", Sep::DecimalGroup, "8"),
    label("StaticText18", {193, 276, 25, 20}, courier(18, Bold), Align::Left, 0x32323d, " 4")
        .hidden().opens("{TD}4", Sep::DecimalGroup, "4"),
    label("StaticText19", {203, 276, 34, 20}, courier(18, Bold), Align::Left, 0x32323d, " 69")
        .hidden().opens(" 69", Sep::DecimalGroup, "69"),
    label("StaticText20", {251, 249, 433, 24}, helv(14), Align::Left, 0x184b81,
          "Step 1 -- Count to the required number of significant figures.").hidden(),
    label("StaticText21", {251, 292, 397, 17}, helv(14), Align::Left, 0x184b81,
          "Step 2 -- Look at the next number. If it is less than 5, drop it.").hidden(),
    line("Line5", 100, 308, 234, 308).hidden(),
    line("Line6", 100, 332, 234, 332).hidden(),
    label("StaticText23", {97, 313, 55, 20}, courier(18, Bold), Align::Right, 0x32323d, "0.00 ")
        .hidden().opens("0{D}00 ", Sep::DecimalGroup, "0{D}00"),
    label("StaticText24", {251, 313, 416, 32}, helv(14), Align::Left, 0x184b81,
          "Step 3 -- Drop the remaining digits on the right of the last significant figure.").hidden(),
    line("Line7", 189, 275, 249, 256).hidden(),
    line("Line8", 210, 293, 249, 298).hidden(),
    label("StaticText26", {251, 346, 435, 17}, helv(14, Bold), Align::Left, 0x184b81,
          "Note that the place values of the numbers do not change.").hidden(),
    label("StaticText27", {26, 314, 67, 20}, helv(16), Align::Right, 0x184b81, "Answer:").hidden(),
    button("PushButton2", {589, 415, 73, 20}, "OK").hidden().isDefault(),
    line("Line9", 0, 365, 680, 365),
    label("StaticText28", {21, 374, 89, 17}, helv(18, Bold), Align::Left, 0x5918bb, "Practice").hidden(),
    label("StaticText29", {234, 372, 92, 17}, system(14), Align::Left, 0x1822cd, "Number").hidden().oneLine(),
    button("PushButton1", {590, 416, 73, 20}, "Start").hidden(),
    label("StaticText32", {500, 427, 74, 23}, helv(14, Bold), Align::Left, 0x000000, "correct").hidden(),
    label("StaticText30", {455, 426, 42, 19}, helv(16, Bold), Align::Right, 0x1822cd, ""),
    rect("Rectangle1", {188, 389, 34, 24}, 0xffffff, 0x000000).hidden(),
    label("NumberText", {182, 395, 34, 26}, helv(16, Bold), Align::Right, 0x000000, ""),
    field("AField", {233, 421, 183, 23}, helv(16, Bold), Align::Left, 0x000000, 0xffffff).hidden().disabled().most(30),
    label("StaticText31", {54, 424, 168, 18}, system(14), Align::Right, 0x1822cd, "").hidden().oneLine(),
    label("Rtext", {68, 453, 561, 29}, helv(16, Bold), Align::Centre, 0x184b81, ""),
    button("PushButton3", {590, 371, 69, 20}, "Continue"),
    label("StaticText34", {98, 128, 33, 20}, courier(18, Bold), Align::Right, 0x32323d, "0.0").hidden().opens("0{D}0"),
    label("StaticText13", {97, 276, 55, 20}, courier(18, Bold), Align::Right, 0x32323d, "0.00 ")
        .hidden().opens("0{D}00 ", Sep::DecimalGroup, "0{D}00"),
    label("StaticText25", {277, 118, 350, 17}, helv(14), Align::Left, 0x777777,
          "(Zeros on the left are not significant.)").hidden(),
    label("StaticText33", {308, 264, 264, 16}, helv(14), Align::Left, 0x888888,
          "(Zeros on the left are not significant.)").hidden(),
    button("NextButton", {612, 480, 52, 18}, "Next"),
    timer("Timer1", 900),
    timer("Timer2", 900),
    label("StaticText22", {138, 128, 13, 20}, courier(18, Bold), Align::Right, 0x32323d, "2").hidden(),
    label("StaticText35", {146, 128, 26, 20}, courier(18, Bold), Align::Right, 0x32323d, " 6")
        .hidden().opens(" 6", Sep::DecimalGroup, "7"),
    label("StaticText51", {148, 128, 13, 20}, courier(18, Bold), Align::Right, 0x32323d, " ")
        .hidden().opens("{TD}", Sep::DecimalGroup, "6"),
    label("StaticText36", {148, 276, 25, 20}, courier(18, Bold), Align::Right, 0x32323d, " 0").hidden().opens("{TD}0"),
    label("StaticText37", {168, 276, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "6").hidden(),
    label("StaticText38", {178, 276, 15, 20}, courier(18, Bold), Align::Right, 0x32323d, "3").hidden(),
    label("StaticText40", {133, 143, 277, 23}, helv(18, Bold), Align::Left, 0xf63f1b,
          "Count to 3 significant figures.").hidden(),
    label("StaticText39", {144, 291, 274, 27}, helv(18, Bold), Align::Left, 0xf63f1b,
          "Count to 4 significant figures.").hidden(),
    label("StaticText41", {13, 129, 80, 18}, helv(16), Align::Right, 0x184b81, "Number:").hidden(),
    label("StaticText42", {20, 277, 74, 20}, helv(16), Align::Right, 0x184b81, "Number:").hidden(),
    label("StaticText43", {62, 388, 118, 26}, system(14), Align::Right, 0x1822cd, "Question No.").hidden().oneLine(),
    label("StaticText44", {25, 487, 452, 17}, helv(12, Bold), Align::Left, 0x1822cd,
          "Place mouse pointer over blue '?' to see the significant figures in red.").hidden(),
    hover("StaticText45", {184, 189, 14, 16}, helv(14, Bold), 0x4618c6, "?").hidden(),
    hover("StaticText46", {225, 340, 14, 16}, helv(14, Bold), 0x4618c6, "?").hidden(),
    label("StaticText47", {131, 166, 46, 20}, courier(18, Bold), Align::Left, 0x32323d, "12 7")
        .hidden().opens("12{TD}7"),
    label("StaticText48", {140, 313, 55, 20}, courier(18, Bold), Align::Right, 0x32323d, "8 063")
        .hidden().opens("8{TD}063"),
    label("StaticText49", {193, 313, 23, 20}, courier(18, Bold), Align::Left, 0x32323d, " 4")
        .hidden().opens("{TD}4", Sep::DecimalGroup, "4"),
    label("StaticText50", {203, 313, 34, 20}, courier(18, Bold), Align::Left, 0x32323d, " 69")
        .hidden().opens(" 69", Sep::DecimalGroup, "69"),
    rect("Rectangle2", {233, 389, 183, 24}, 0xffffff, 0x000000).hidden(),
    label("NField", {237, 395, 183, 23}, helv(16, Bold), Align::Left, 0x000000, ""),
    rule("Separator1", {0, 208, 680, 10}).hidden(),
    line("Line10", 156, 128, 217, 111).hidden(),
};

// The colours of the steps. A counted digit has the animation's own red (kCounted).
constexpr int kDeciding = 0xdc00dc;  // the digit after the last significant figure
// The same value is handed to kLesson below, so the red of the digits being dropped and the red
// the "?" hints use are one setting: changing it changes both.
constexpr int kRed = 0xff0000;       // digits about to be dropped; the hint red
// Steps 7 and 15 move the digits that steps 6 and 14 turned red to this colour, so the dropped
// digits stay on screen, faded, after each example ends.
constexpr int kDropped = 0x738ec4;   // those digits once the example is done
// Only example 2's working row, StaticText48, takes this colour, in step 12; example 1's answer,
// StaticText47, appears in step 6 in its form colour and never passes through it.
constexpr int kAnswer = 0x0000ff;    // the answer's digits while it is worked in its row
// Step 15 sets StaticText48 to this once the tail of the working row is gone, leaving 0.008 063 as
// the standing answer.
constexpr int kDone = 0x000000;      // the answer's digits once it stands

// Each kStepN array is what one press of "Continue" does, and the presses follow the order of
// kSteps, so the first press shows only the statement of example 1.
constexpr Act kStep1[] = {show("StaticText1")};
// Lays out 0.012 679: StaticText34 holds 0.0, StaticText2 the 1 and StaticText22 the 2.
// StaticText35 and StaticText51 are shown either way, and their opening text decides the layout.
// With a separator they read 6 and the separator, and StaticText3 and StaticText4 read 7 and 9.
// Without one, StaticText51 reads 6, StaticText35 reads 7, StaticText3 reads 9 and StaticText4 is
// empty.
constexpr Act kStep2[] = {show("StaticText2"), show("StaticText22"), show("StaticText35"), show("StaticText3"),
                          show("StaticText4"), show("StaticText34"), show("StaticText41"), show("StaticText51")};
// Shows the Step 1 text with the grey note that the leading zeros do not count.
constexpr Act kStep3[] = {show("StaticText7"), show("StaticText25")};
// Starts the kAnimations entry whose timer is Timer1, which counts the 1, the 2 and the 6 as
// example 1's three significant figures and ends on the pointer line of the layout in use.
constexpr Act kStep4[] = {animate("Timer1")};
// Without a decimal-group separator the digits from the 6 on stand one cell further left:
// the 7 is in StaticText35 and the 9 in StaticText3.
constexpr Act kStep5[] = {show("StaticText9"), colour("StaticText3", kDeciding).ifSet(Sep::DecimalGroup),
                          show("Line4").ifSet(Sep::DecimalGroup),
                          colour("StaticText35", kDeciding).ifEmpty(Sep::DecimalGroup),
                          show("Line11").ifEmpty(Sep::DecimalGroup), show("Line1"), show("Line2"), show("StaticText10")};
// Works the rounding. The three figures are 1, 2 and 6, and the next digit, 7, is 5 or more, so
// the 6 becomes 7 and the answer row shows 0.0 beside 12 7, that is 0.0127. The 7 and the 9 turn
// red in either layout: StaticText3 holds one of them both ways, and the other is in StaticText4
// with a separator or in StaticText35 without one.
constexpr Act kStep6[] = {show("StaticText11"), show("StaticText12"), show("StaticText47"),
                          colour("StaticText3", kRed), colour("StaticText4", kRed).ifSet(Sep::DecimalGroup),
                          colour("StaticText35", kRed).ifEmpty(Sep::DecimalGroup)};
// Ends example 1: the place-value note, the Answer label, the hover instructions and the first "?"
// appear, Separator1 divides it from example 2, and the red digits fade to kDropped. StaticText35
// is faded only without a separator, since with one it holds the significant 6.
constexpr Act kStep7[] = {show("StaticText14"), show("StaticText15"), show("StaticText44"), show("StaticText45"),
                          show("Separator1"), colour("StaticText35", kDropped).ifEmpty(Sep::DecimalGroup),
                          colour("StaticText3", kDropped), colour("StaticText4", kDropped)};
// Shows only the statement of example 2, as step 1 did for example 1.
constexpr Act kStep8[] = {show("StaticText16")};
// Lays out 0.008 063 469: StaticText13 holds 0.00, then the 8, 0, 6 and 3 sit in StaticText17,
// StaticText36, StaticText37 and StaticText38, the deciding 4 in StaticText18 and the 69 in
// StaticText19, with the Number label StaticText42.
constexpr Act kStep9[] = {show("StaticText13"), show("StaticText17"), show("StaticText36"), show("StaticText37"),
                          show("StaticText38"), show("StaticText18"), show("StaticText19"), show("StaticText42")};
// Step 1 text for example 2, together with its own leading-zero note, StaticText33.
constexpr Act kStep10[] = {show("StaticText20"), show("StaticText33")};
// Starts the Timer2 entry of kAnimations, which counts the 8, 0, 6 and 3 to reach four figures and
// points with Line7.
constexpr Act kStep11[] = {animate("Timer2")};
// The working row first reads with all its digits; the next two presses take its tail away.
constexpr Act kStep12[] = {show("StaticText21"), show("Line5"), show("Line6"), show("Line8").ifSet(Sep::DecimalGroup),
                           show("Line12").ifEmpty(Sep::DecimalGroup), colour("StaticText48", kAnswer),
                           show("StaticText23"), show("StaticText48"), show("StaticText49"), show("StaticText50"),
                           colour("StaticText18", kDeciding)};
// The 4 after the last significant figure is less than 5, so it goes without changing the 3:
// hiding StaticText49 leaves the working row reading 0.00 8 063 and 69.
constexpr Act kStep13[] = {hide("StaticText49")};
// Hiding StaticText50 removes the 69, leaving 0.008 063 as the answer, while the 69 in the number
// row above turns red as the digits being dropped.
constexpr Act kStep14[] = {show("StaticText24"), hide("StaticText50"), colour("StaticText19", kRed)};
// Closes example 2 the way step 7 closed example 1: the note, the Answer label and the second "?"
// appear, the 4 and the 69 fade to kDropped, and the answer turns to kDone.
constexpr Act kStep15[] = {show("StaticText26"), show("StaticText27"), show("StaticText46"),
                           colour("StaticText18", kDropped), colour("StaticText19", kDropped),
                           colour("StaticText48", kDone)};
// The practice area opens, and the drill poses its first question before "Continue" goes.
constexpr Act kStep16[] = {show("StaticText28"), show("StaticText29"), show("StaticText31"), show("StaticText43"),
                           show("Rectangle1"), show("Rectangle2"), show("AField"), push("PushButton1"),
                           hide("PushButton3")};

// Sixteen presses in all, in this order; a step defined above but left out of this list never
// runs. The last step hides "Continue", the button kLesson names, so no seventeenth press is
// offered.
constexpr Step kSteps[] = {
    kStep1, kStep2, kStep3, kStep4, kStep5, kStep6, kStep7, kStep8, kStep9, kStep10, kStep11, kStep12, kStep13,
    kStep14, kStep15, kStep16,
};

// Pairs each "?" hover with the answer label it refers to: StaticText45 with example 1's 12 7 and
// StaticText46 with example 2's 8 063. Only steps 7 and 15 show the hovers, once those answers
// stand.
constexpr Hint kHints[] = {{"StaticText45", "StaticText47"}, {"StaticText46", "StaticText48"}};

// Example 1's third significant digit, the 6, is in StaticText35 behind a separator, or
// in StaticText51 without one; the end takes the pointer that starts at it. Example 2
// counts the same cells either way: its first count only sits further right.
constexpr Animation kAnimations[] = {
    {"Timer1", "StaticText40", Sep::DecimalGroup,
     {{"StaticText2", "StaticText22", "StaticText35"},
      {"1 significant figure.", "  2 significant figures.", "      3 significant figures."},
      {"StaticText2", "StaticText22", "StaticText35"},
      "Line3"},
     {{"StaticText2", "StaticText22", "StaticText51"},
      {"1 significant figure.", "  2 significant figures.", "    3 significant figures."},
      {"StaticText2", "StaticText22", "StaticText51"},
      "Line10"}},
    {"Timer2", "StaticText39", Sep::DecimalGroup,
     {{"StaticText17", "StaticText36", "StaticText37", "StaticText38"},
      {"1 significant figure.", "    2 significant figures.", "      3 significant figures.",
       "        4 significant figures."},
      {"StaticText17", "StaticText36", "StaticText37", "StaticText38"},
      "Line7"},
     {{"StaticText17", "StaticText36", "StaticText37", "StaticText38"},
      {"  1 significant figure.", "    2 significant figures.", "      3 significant figures.",
       "        4 significant figures."},
      {"StaticText17", "StaticText36", "StaticText37", "StaticText38"},
      "Line7"}},
};

// Ties the steps, the hints, the hint colour and the counting animations to "Continue",
// PushButton3, the button step 16 hides.
constexpr Lesson kLesson{"PushButton3", kSteps, kHints, kRed, kAnimations};

// Attaches the page's behaviour. The chain lambdas capture nothing and reach the other pages only
// through instance().
void wire(PageWindow &page)
{
    // Binds the lesson to the page, so each press of PushButton3 runs the next entry of kSteps.
    attach(page, kLesson);
    // Attaches the drill for numbers below one, which step 16 starts by pushing PushButton1.
    Drill::attachRounding(page, Drills::Kind::BelowOne);
    // Next leads to TutorialSummaryPage and Back to RoundingDecimalsPage: the first callback is
    // Next and the second is Back, the same order the Revision pages use.
    wireChain(page, [] { TutorialSummaryPage::instance()->show(); }, [] { RoundingDecimalsPage::instance()->show(); });
}

}  // namespace

// The page is registered under the name "Revision5", not under its C++ name. It uses the shared
// tutorial frame and the same "CButton" field as the Revision pages.
const PageDef kRoundingBelowOnePage{"Revision5", Tutorial::kFrame, kForm, "CButton", nullptr, wire};
