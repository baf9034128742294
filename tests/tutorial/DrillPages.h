/*
 * Declares, as compile-time tables, the forms and one-step lessons of four practice pages, and
 * ties each form to a wiring function through a PageDef that Page<> turns into a page class.
 * Wiring hooks the Close, Next and Back buttons, then the lesson on PushButton3, then the drill
 * for that page. Tests call open() to build and show a page, reveal() to pose question 1, and
 * answer() and clear() to work the answer field. Pages 3 to 5 share one row list and differ only
 * in the boxes and fonts that a Place supplies.
 */
#pragma once
// Small pages that carry the practice area of tutorial pages 2 to 5, control for control
// as those pages' forms have it, with a one-step reveal chain that opens the practice area
// and pushes Start, as the pages' last Continue step does. Drill tests open these pages.

#include <QApplication>
#include <QTest>

#include "app/PageWindow.h"
#include "app/TextField.h"
#include "tutorial/Drill.h"
#include "tutorial/Lesson.h"

namespace DrillPages {

using namespace Form;
using namespace Tutorial;

// ---- Page 2: the counting drill ------------------------------------------------------

constexpr Row kCountingForm[] = {
    label("StaticText4", {34, 299, 143, 17}, courier(16, Bold), Align::Left, 0x000000, "12.5"),
    rect("Rectangle2", {212, 426, 156, 25}, 0xffffff, 0x000000).hidden(),
    rect("Rectangle1", {172, 426, 34, 25}, 0xffffff, 0x000000).hidden(),
    button("PushButton2", {590, 402, 73, 23}, "OK").hidden(),
    line("Line1", 0, 392, 680, 392),
    label("StaticText11", {30, 400, 89, 21}, helv(18, Bold), Align::Left, 0x5918bb, "Practice").hidden(),
    field("EditField1", {446, 427, 36, 22}, helv(16, Bold), Align::Left, 0x000000).hidden().disabled(),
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
    label("StaticText30", {494, 431, 35, 18}, helv(16, Bold), Align::Right, 0x1822cd, "").oneLine(),
    label("NumberText", {166, 432, 34, 26}, helv(16, Bold), Align::Right, 0x000000, ""),
    label("StaticText21", {376, 430, 65, 18}, helv(14, Bold), Align::Centre, 0x000000, "Answer:").hidden().oneLine(),
    label("StaticText43", {27, 426, 138, 22}, system(14, Bold), Align::Right, 0x1822cd, "Question No.")
        .hidden()
        .oneLine(),
    label("NField", {216, 432, 150, 22}, helv(16, Bold), Align::Left, 0x000000, ""),
    button("PushButton3", {588, 361, 69, 20}, "Continue"),
};

// These acts run in order on the single press of PushButton3. They show the practice controls,
// hide Continue and push Start.
constexpr Act kCountingReveal[] = {
    show("StaticText11"), show("StaticText43"), show("Rectangle1"), show("NField"),
    show("Rectangle2"),   show("EditField1"),   hide("PushButton3"), push("PushButton1"),
};
// There is only one step, so the first press of Continue runs the whole reveal and no later press
// has a step left.
constexpr Step kCountingSteps[] = {kCountingReveal};
constexpr Lesson kCountingLesson{"PushButton3", kCountingSteps, {}, 0xff0000, {}};

// Each way out only closes the page and opens no neighbour, so a drill test stays on its one page.
// The lambda holds a reference to the page, which is valid for as long as the page's buttons
// exist.
inline void wireWays(PageWindow &page)
{
    for (const char *b : {"CButton", "NextButton", "BackButton"})
        page.onAction(b, [&page] { page.closePage(); });
}

// Hooks the navigation buttons first, then the lesson that drives Continue, then the counting
// drill on the same page.
inline void wireCounting(PageWindow &page)
{
    wireWays(page);
    attach(page, kCountingLesson);
    Drill::attachCounting(page);
}

const PageDef kPage2{"PracticePage2", kFrame, kCountingForm, "CButton", nullptr, wireCounting};

// ---- Pages 3 to 5: the rounding drills -----------------------------------------------

// Where the three rounding pages' practice areas differ.
struct Place {
    int line;
    Box heading;
    int headingSize;
    int headingColour;
    Box numberCaption;
    Box questionCaption;
    // This is passed as the style of system(14, ...): Bold on pages 3 and 4, Plain on page 5.
    quint8 questionCaptionStyle;
    Box rect1, numberText, rect2, nField;
    Box prompt;
    Font promptFont;
    // count is the StaticText30 box and correct is the StaticText32 box. aField is the answer
    // field, which takes at most 30 characters.
    Box aField, start, ok, count, correct, rtext;
    int rtextSize;
};

// Index 0 feeds page 3, index 1 page 4 and index 2 page 5 (see kForm3 to kForm5).
constexpr Place kPlaces[] = {
    {358, {21, 367, 95, 21}, 18, 0x5918bb, {236, 368, 92, 17}, {39, 388, 141, 24}, Bold, {190, 388, 34, 24},
     {184, 394, 34, 23}, {235, 388, 183, 24}, {239, 394, 183, 23}, {61, 427, 168, 18}, helv(14, Bold),
     {235, 425, 183, 23}, {591, 430, 73, 18}, {590, 428, 73, 20}, {438, 432, 36, 24}, {477, 429, 61, 23},
     {68, 459, 554, 24}, 15},
    {367, {21, 376, 105, 21}, 16, 0x6c18b0, {230, 373, 100, 17}, {54, 390, 124, 24}, Bold, {184, 391, 34, 24},
     {178, 397, 34, 22}, {229, 391, 183, 24}, {233, 397, 183, 23}, {11, 425, 207, 23}, system(14, Bold),
     {229, 425, 183, 23}, {594, 422, 73, 20}, {593, 421, 73, 20}, {440, 431, 29, 20}, {472, 432, 65, 18},
     {68, 460, 550, 27}, 16},
    {365, {21, 374, 89, 17}, 18, 0x5918bb, {234, 372, 92, 17}, {62, 388, 118, 26}, Plain, {188, 389, 34, 24},
     {182, 395, 34, 26}, {233, 389, 183, 24}, {237, 395, 183, 23}, {54, 424, 168, 18}, system(14),
     {233, 421, 183, 23}, {590, 416, 73, 20}, {589, 415, 73, 20}, {455, 426, 42, 19}, {500, 427, 74, 23},
     {68, 453, 561, 29}, 16},
};

// The array sits inside a struct so that a constexpr function can return it by value. The
// initializer below lists exactly 22 rows; adding one without raising the size does not compile.
struct RoundingForm {
    Row rows[22];
};

// Fills the Place-dependent rows from p and keeps the shared navigation, Continue and heading rows
// at fixed boxes.
constexpr RoundingForm roundingForm(const Place &p)
{
    return {{
        label("StaticText26", {30, 300, 300, 20}, helv(16), Align::Left, 0x000000, "The last example."),
        line("Line9", 0, p.line, 680, p.line),
        label("StaticText28", p.heading, helv(p.headingSize, Bold), Align::Left, p.headingColour, "Practice").hidden(),
        label("StaticText29", p.numberCaption, system(14), Align::Left, 0x1822cd, "Number").hidden().oneLine(),
        label("StaticText43", p.questionCaption, system(14, p.questionCaptionStyle), Align::Right, 0x1822cd,
              "Question No.")
            .hidden()
            .oneLine(),
        rect("Rectangle1", p.rect1, 0xffffff, 0x000000).hidden(),
        label("NumberText", p.numberText, helv(16, Bold), Align::Right, 0x000000, ""),
        rect("Rectangle2", p.rect2, 0xffffff, 0x000000).hidden(),
        label("NField", p.nField, helv(16, Bold), Align::Left, 0x000000, ""),
        label("StaticText31", p.prompt, p.promptFont, Align::Right, 0x1822cd, "").hidden().oneLine(),
        field("AField", p.aField, helv(16, Bold), Align::Left, 0x000000).hidden().disabled().most(30),
        button("PushButton1", p.start, "Start").hidden(),
        button("PushButton2", p.ok, "OK").hidden().isDefault(),
        label("StaticText30", p.count, helv(16, Bold), Align::Right, 0x1822cd, "").oneLine(),
        label("StaticText32", p.correct, helv(14, Bold), Align::Left, 0x000000, "correct").hidden().oneLine(),
        label("Rtext", p.rtext, helv(p.rtextSize, Bold), Align::Centre, 0x184b81, ""),
        button("BackButton", {494, 480, 52, 18}, "Back"),
        button("CButton", {553, 480, 52, 18}, "Close"),
        button("NextButton", {612, 480, 52, 18}, "Next"),
        button("PushButton3", {594, 447, 69, 20}, "Continue"),
        label("StaticText5", {243, 5, 193, 25}, helv(16, Bold), Align::Centre, 0x5410d1, "Tallimo").oneLine(),
        label("StaticText8", {16, 37, 432, 17}, helv(16, Bold), Align::Left, 0x32323d, "Rounding off."),
    }};
}

// Each form is built at compile time, and its rows array is what the PageDefs below point at.
constexpr RoundingForm kForm3 = roundingForm(kPlaces[0]);
constexpr RoundingForm kForm4 = roundingForm(kPlaces[1]);
constexpr RoundingForm kForm5 = roundingForm(kPlaces[2]);

// Unlike the counting reveal, this one pushes Start before it hides Continue.
constexpr Act kRoundingReveal[] = {
    show("StaticText28"), show("StaticText29"), show("StaticText31"), show("StaticText43"), show("Rectangle1"),
    show("Rectangle2"),   show("NField"),       show("AField"),       push("PushButton1"),  hide("PushButton3"),
};
constexpr Step kRoundingSteps[] = {kRoundingReveal};
constexpr Lesson kRoundingLesson{"PushButton3", kRoundingSteps, {}, 0xff0000, {}};

// The drill kind is a template argument, so each PageDef gets its own plain function with no
// captured state.
template <Drills::Kind K>
void wireRounding(PageWindow &page)
{
    wireWays(page);
    attach(page, kRoundingLesson);
    Drill::attachRounding(page, K);
}

// Whole, Decimals and BelowOne go to pages 3, 4 and 5, matching the order of kPlaces.
const PageDef kPage3{"PracticePage3", kFrame, kForm3.rows, "CButton", nullptr, wireRounding<Drills::Kind::Whole>};
const PageDef kPage4{"PracticePage4", kFrame, kForm4.rows, "CButton", nullptr, wireRounding<Drills::Kind::Decimals>};
const PageDef kPage5{"PracticePage5", kFrame, kForm5.rows, "CButton", nullptr, wireRounding<Drills::Kind::BelowOne>};

using Page2 = Page<kPage2>;
using Page3 = Page<kPage3>;
using Page4 = Page<kPage4>;
using Page5 = Page<kPage5>;

// Builds page 2 to 5 afresh when it is not open, shows it and waits until it is on screen.
inline PageWindow *open(int number)
{
    // Any number other than 2 to 5 leaves this null, so open() shows nothing and returns nullptr.
    PageWindow *page = nullptr;
    switch (number) {
    case 2: page = Page2::instance(); break;
    case 3: page = Page3::instance(); break;
    case 4: page = Page4::instance(); break;
    case 5: page = Page5::instance(); break;
    }
    if (page) {
        page->show();  // a page hidden for a note comes back as it was
        // Makes the page the active window so that the key events QTest sends go to its fields.
        // The result of the exposure wait is ignored, so the page is returned even if the wait
        // times out.
        QApplication::setActiveWindow(page);
        (void)QTest::qWaitForWindowExposed(page);
    }
    return page;
}

// Page 2's form names its answer field EditField1, while pages 3 to 5 share AField.
inline const char *answerField(int number) { return number == 2 ? "EditField1" : "AField"; }

// Presses Continue, which opens the practice area and poses question 1.
inline void reveal(PageWindow *page) { QTest::mouseClick(page->button("PushButton3"), Qt::LeftButton); }

// Types into the answer field and presses Return, as the student does.
inline void answer(PageWindow *page, int number, const QString &text)
{
    // Return after the typed text is the same key the student presses to submit.
    auto *f = page->control<TextField>(answerField(number));
    QTest::keyClicks(f, text);
    QTest::keyClick(f, Qt::Key_Return);
}

// Empties the answer field with Backspace.
inline void clear(PageWindow *page, int number)
{
    auto *f = page->control<TextField>(answerField(number));
    // Each Right press clears a selection or moves the cursor one place. The loop stops once there
    // is no selection and the cursor is at the end, and never runs more than size + 1 presses. For
    // example, "12" with the cursor at 0 takes two presses.
    for (int i = 0; i <= f->text().size() && (f->hasSelectedText() || f->cursorPosition() < f->text().size()); ++i)
        QTest::keyClick(f, Qt::Key_Right);  // to the end
    // Sends one Backspace per character, so "12" takes two. The loop stops early if the field
    // becomes disabled, because further keys would not reach it.
    for (int i = int(f->text().size()); i > 0 && f->isEnabled(); --i)
        QTest::keyClick(f, Qt::Key_Backspace);
}

}  // namespace DrillPages
