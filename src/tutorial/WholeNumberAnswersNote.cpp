// WholeNumberAnswersNote: the note on answers that come out as whole numbers: 4 284.68
// rounded to 4, 3, 2 and 1 significant figures, all shown at once, three of them with a
// hover hint. It opens from RoundingDecimalsPage's "More..." (which hides that page) and
// from RoundingDecimalsHelp's; its "OK" goes back.

#include "numbers/Session.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace {

using namespace Form;
using namespace Tutorial;

// The answers' digit cells start in fixed character columns after "Answer:"; a zero
// cell's leading blank lies over the last significant digit, which shows through it.
// The cells and the "?" labels lie over their answer rows but not inside them: a label
// would clip a cell's separator (a comma's tail reaches below the row), and a label lets
// the pointer through to what lies under it, so a "?" inside it would never see it.
constexpr Row kForm[] = {
    label("StaticText5", {243, 5, 193, 25}, helv(16, Bold), Align::Centre, 0x5410d1, "Tallimo").oneLine(),
    label("StaticText6", {16, 64, 644, 39}, helv(16, Bold), Align::Left, 0x4618c6,
          "For Numbers Greater Than 1, with a decimal point, but the answer is a whole number."),
    // The title is wider than its box: kept to one line, it grows to the right rather than
    // down onto the heading.
    label("StaticText8", {16, 34, 515, 22}, helv(16, Bold), Align::Left, 0x131ba8,
          "Rounding Off to the Specified Number of Significant Figures. (Continued)")
        .oneLine(),
    label("StaticText1", {22, 154, 369, 24}, helv(16, Bold), Align::Left, 0x32323d, "Examples:"),
    label("StaticText13", {20, 105, 633, 37}, helv(16, Bold), Align::Left, 0xef1f1d,
          "If the answer has no decimal point, follow the rule for whole numbers when writing the answer."),
    label("StaticText2", {27, 179, 532, 17}, courier(16, Bold), Align::Left, 0x32323d,
          "1. Round off 4 284.68 correct to 4 significant figures.")
        .opens("1. Round off 4{T}284{D}68 correct to 4 significant figures."),
    label("StaticText3", {56, 199, 369, 17}, courier(16, Bold), Align::Left, 0x32323d, "Answer:   4 285")
        .opens("Answer:   4{T}285"),
    label("StaticText4", {27, 237, 563, 26}, courier(16, Bold), Align::Left, 0x32323d,
          "2. Round off 4 284.68 correct to 3 significant figures.")
        .opens("2. Round off 4{T}284{D}68 correct to 3 significant figures."),
    label("StaticText7", {56, 257, 369, 17}, courier(16, Bold), Align::Left, 0x32323d, "Answer:      "),
    hover("StaticText25", {227, 258, 16, 16}, helv(14, Bold), 0x4618c6, "?"),
    label("StaticText9", {27, 294, 626, 27}, courier(16, Bold), Align::Left, 0x32323d,
          "3. Round off 4 284.68 correct to 2 significant figures.")
        .opens("3. Round off 4{T}284{D}68 correct to 2 significant figures."),
    label("StaticText10", {55, 314, 369, 17}, courier(16, Bold), Align::Left, 0x32323d, "Answer:     "),
    hover("StaticText14", {227, 315, 16, 16}, helv(14, Bold), 0x4618c6, "?"),
    label("StaticText17", {152, 314, 41, 17}, courier(16, Bold), Align::Left, 0x32323d, "4 3").opens("4{T}3"),
    label("StaticText20", {171, 314, 41, 17}, courier(16, Bold), Align::Left, 0x32323d, " 00")
        .opens(" 00", Sep::Group, "00"),
    label("StaticText11", {27, 350, 597, 26}, courier(16, Bold), Align::Left, 0x32323d,
          "4. Round off 4 284.68 correct to 1 significant figure.")
        .opens("4. Round off 4{T}284{D}68 correct to 1 significant figure."),
    label("StaticText12", {56, 370, 369, 17}, courier(16, Bold), Align::Left, 0x32323d, "Answer:     ")
        .opens("Answer:   "),
    hover("StaticText15", {227, 371, 16, 16}, helv(14, Bold), 0x4618c6, "?"),
    button("BackButton", {564, 480, 60, 18}, "OK").isDefault(),
    label("StaticText26", {27, 407, 642, 62}, helv(16, Bold), Align::Left, 0x184b81,
          "Note that the place values of the numbers do not change.\n"
          "(For example, the number 4 is in the thousands position in each original number and its answer.)"),
    label("StaticText24", {26, 484, 423, 17}, helv(12, Bold), Align::Left, 0x1822cd,
          "Place mouse pointer over blue '?' to see the significant figures in red."),
    label("StaticText16", {152, 257, 78, 18}, courier(16, Bold), Align::Left, 0x32323d, "4 28").opens("4{T}28"),
    label("StaticText18", {152, 370, 25, 19}, courier(16, Bold), Align::Left, 0x32323d, "4"),
    rule("Separator1", {9, 138, 660, 10}),
    rule("Separator2", {9, 217, 660, 10}),
    rule("Separator3", {9, 275, 660, 10}),
    rule("Separator4", {9, 333, 660, 10}),
    rule("Separator5", {9, 388, 660, 10}),
    rule("Separator6", {9, 460, 660, 10}),
    label("StaticText19", {181, 257, 78, 18}, courier(16, Bold), Align::Left, 0x32323d, " 0")
        .opens(" 0", Sep::Group, "0"),
    label("StaticText21", {162, 370, 47, 19}, courier(16, Bold), Align::Left, 0x32323d, " 000").opens("{T}000"),
};

constexpr Hint kHints[] = {
    {"StaticText25", "StaticText16"}, {"StaticText14", "StaticText17"}, {"StaticText15", "StaticText18"}};

constexpr Lesson kLesson{nullptr, {}, kHints, 0xff0000, {}};

void (*s_noteReturn)() = nullptr;

// "OK", also run by the window manager's close: RoundingDecimalsPage is then never left
// hidden. Before the first sum the note was opened from RoundingDecimalsPage, after it
// from the help page.
void ok(PageWindow &page)
{
    page.closePage();
    if (currentSession().sumNumber() == 0)
        RoundingDecimalsPage::instance()->show();
    else if (s_noteReturn)
        s_noteReturn();
}

void wire(PageWindow &page)
{
    attach(page, kLesson);
    page.onAction("BackButton", [&page] { ok(page); });
    page.addStep("BackButton");
    page.orderTabStops({}, {"BackButton"});
}

}  // namespace

void Tutorial::setNoteReturn(void (*open)()) { s_noteReturn = open; }

const PageDef kWholeNumberAnswersNote{"RevHelp", Tutorial::kFrame, kForm, "BackButton", nullptr, wire};
