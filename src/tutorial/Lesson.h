#pragma once
// The mechanics that every tutorial page shares, as data beside the page's form:
// - the reveal chain of its Continue button: each press performs the page's next step;
// - hover hints: a "?" that colours one target while the pointer rests on it;
// - counting animations: a timer that turns an example's significant digits red one by
//   one and then blue.
// What a lesson has done so far (the steps taken, the digits each count has counted) is
// held by the page's LessonProgress; the controls only show it.

#include "app/Form.h"
#include "app/PageWindow.h"

#include <QList>
#include <QObject>
#include <cstddef>

namespace Tutorial {

using Form::Sep;

// The window of every tutorial page.
constexpr PageFrame kFrame{680, 510, 0xffe3e3, "Tallimo", true, false};

// The look the counting pages share: shaded bands behind table rows, explanatory texts
// in Helvetica, example numbers in Courier bold, and the blue "?" of the hints.
constexpr int kBand = 0xffedf3;
constexpr Form::Font kText = Form::helv(16);
constexpr Form::Font kBold = Form::helv(16, Form::Bold);
constexpr Form::Font kDigits = Form::courier(16, Form::Bold);
constexpr Form::Font kHint = Form::helv(14);

// Colours the mechanics set.
constexpr int kCounted = 0xfa0000;  // a digit the animation has counted
constexpr int kEndBlue = 0x0000f0;  // the counted digits once the count is over

template <class T>
struct Span {
    const T *data = nullptr;
    int count = 0;
    constexpr Span() = default;
    template <std::size_t N>
    constexpr Span(const T (&a)[N]) : data(a), count(int(N))
    {
    }
    constexpr const T *begin() const { return data; }
    constexpr const T *end() const { return data + count; }
};

// ---- Reveal chain -------------------------------------------------------------------

enum class Op : quint8 {
    Show,
    Hide,
    Colour,     // value: 0xRRGGBB
    Push,       // click() the button, hidden or not
    Animate,    // start the animation of this timer
    ShowRange,  // show name+value ... name+last, in number order
};

enum class When : quint8 { Always, Empty, Set };

struct Act {
    Op op = Op::Show;
    const char *name = nullptr;
    int value = 0;
    int last = 0;
    When when = When::Always;
    Sep sep = Sep::None;

    // Only when the separator is empty, or only when it is not.
    constexpr Act ifEmpty(Sep s) const
    {
        Act a = *this;
        a.when = When::Empty;
        a.sep = s;
        return a;
    }
    constexpr Act ifSet(Sep s) const
    {
        Act a = *this;
        a.when = When::Set;
        a.sep = s;
        return a;
    }
};

constexpr Act show(const char *name) { return {Op::Show, name}; }
constexpr Act hide(const char *name) { return {Op::Hide, name}; }
constexpr Act colour(const char *name, int rgb) { return {Op::Colour, name, rgb}; }
constexpr Act push(const char *button) { return {Op::Push, button}; }
constexpr Act animate(const char *timer) { return {Op::Animate, timer}; }
// show("StaticText11") ... show("StaticText39"): showRange("StaticText", 11, 39).
constexpr Act showRange(const char *prefix, int first, int last) { return {Op::ShowRange, prefix, first, last}; }

// A step of the reveal chain: its actions, in order.
using Step = Span<Act>;

// ---- Hover hints ----------------------------------------------------------------------

struct Hint {
    const char *hint;    // the "?" (a hover label)
    const char *target;  // the label it colours
};

// ---- Counting animation ---------------------------------------------------------------

constexpr int kMostCells = 6;

// One way of counting: the cells in counting order, the count label's text for each
// count (1 to n), the cells coloured blue at the end and the line shown after them.
struct Count {
    const char *cells[kMostCells] = {};
    const char *texts[kMostCells] = {};
    const char *endCells[kMostCells] = {};
    const char *endLine = nullptr;
};

struct Animation {
    const char *timer;
    const char *label;  // the count label
    Sep sep;            // its emptiness picks the way of counting; None: always whenSet
    Count whenSet;
    Count whenEmpty;
};

// ---- A page ---------------------------------------------------------------------------

struct Lesson {
    const char *continueButton = nullptr;
    Span<Step> steps;  // in the order the presses perform them
    Span<Hint> hints;
    int hintRed = 0xff0000;
    Span<Animation> animations;
};

// A lesson under way on one page: how far its reveal chain and its counts have come.
// The page owns it, so a page built afresh starts the lesson afresh, and a page that is
// only hidden keeps its place.
class LessonProgress : public QObject {
    Q_OBJECT
public:
    LessonProgress(PageWindow &page, const Lesson &lesson);

    // One press of Continue: performs the next step; once all are taken, nothing.
    void reveal();
    // One tick of the animation's timer: counts its next digit, or one period after the
    // last, ends the count.
    void tick(const Animation &a);

private:
    void perform(const Act &act);
    void start(const char *timerName);
    void end(const Animation &a, const Count &c);
    int index(const Animation &a) const { return int(&a - lesson.animations.begin()); }

    PageWindow &page;
    const Lesson &lesson;
    int taken = 0;         // the steps performed so far; the next press performs steps[taken]
    QList<int> countedBy;  // by animation, in the lesson's order: the digits counted so far
};

// Gives the page its LessonProgress and connects its Continue button, hints and
// animation timers to it; Continue is the page's first step for the focus
// (PageWindow::addStep). Every control the lesson names is looked up here, so a name
// missing from the form stops the program as the page is built, not at the step that
// uses it.
void attach(PageWindow &page, const Lesson &lesson);

// Whether a separator of the session is empty.
bool separatorEmpty(Sep s);

}  // namespace Tutorial
