/*
 * Runs a page's Lesson. attach first looks up every control the lesson names. It then creates a
 * page-owned LessonProgress and connects Continue to reveal, each hint to hoverHint and each
 * animation timer's timeout to tick. reveal performs the next step's acts in order, skipping any
 * whose separator condition fails. An Animate act calls start, which turns Continue into a
 * disabled "Wait" and starts the timer. tick then colours one cell per period, and end stops the
 * timer, paints the end cells blue and restores Continue.
 */
#include "tutorial/Lesson.h"

#include "app/ControlHelpers.h"
#include "numbers/Session.h"

#include <QTimer>

namespace Tutorial {

namespace {

void setColour(PageWindow &page, const char *name, int rgb)
{
    Controls::setTextColor(page.control(name), QColor::fromRgb(QRgb(rgb)));
}

// Counting stops at the first null entry, so cells after a gap are ignored. For example, {"A",
// "B", nullptr, "D"} gives 2.
int cellCount(const Count &c)
{
    int n = 0;
    while (n < kMostCells && c.cells[n])
        ++n;
    return n;
}

// The control names of a ShowRange action: prefix + first ... prefix + last.
QList<QByteArray> rangeNames(const Act &act)
{
    // ("StaticText", 11, 39) yields 29 names. When first is greater than last, the list is empty
    // and the act shows nothing.
    QList<QByteArray> names;
    for (int i = act.value; i <= act.last; ++i)
        names << QByteArray(act.name) + QByteArray::number(i);
    return names;
}

// This is a linear search comparing C strings, and the first animation on that timer wins.
const Animation *animationOf(const Lesson &lesson, const char *timerName)
{
    for (const Animation &a : lesson.animations) {
        if (qstrcmp(a.timer, timerName) == 0)
            return &a;
    }
    return nullptr;
}

// Looks up every control the lesson names, whichever separators choose among them; the
// hints are looked up as they are wired (PageWindow::hoverHint).
void checkNames(const PageWindow &page, const Lesson &lesson)
{
    if (lesson.continueButton)
        page.button(lesson.continueButton);
    for (const Step &step : lesson.steps) {
        for (const Act &act : step) {
            switch (act.op) {
            case Op::Show:
            case Op::Hide:
            case Op::Colour: page.control(act.name); break;
            case Op::Push: page.button(act.name); break;
            case Op::Animate:
                // This check is what lets start dereference animationOf without testing for null.
                if (!animationOf(lesson, act.name))
                    qFatal("%s: no counting animation runs on \"%s\"", qPrintable(page.objectName()), act.name);
                break;
            case Op::ShowRange:
                for (const QByteArray &name : rangeNames(act))
                    page.control(name.constData());
                break;
            }
        }
    }
    for (const Animation &a : lesson.animations) {
        page.control<QTimer>(a.timer);
        page.label(a.label);
        // Both ways of counting are checked, whichever the separator picks at run time.
        for (const Count *c : {&a.whenSet, &a.whenEmpty}) {
            for (const char *cell : c->cells) {
                if (cell)
                    page.control(cell);
            }
            for (const char *cell : c->endCells) {
                if (cell)
                    page.control(cell);
            }
            if (c->endLine)
                page.control(c->endLine);
        }
    }
}

}  // namespace

// Sep::None returns false. So an act conditioned on None never runs with When::Empty and always
// runs with When::Set.
bool separatorEmpty(Sep s)
{
    const NumberEntry::Separators &separators = currentSession().separators;
    switch (s) {
    case Sep::Decimal: return separators.dec.isEmpty();
    case Sep::Group: return separators.group.isEmpty();
    case Sep::DecimalGroup: return separators.groupDec.isEmpty();
    case Sep::None: break;
    }
    return false;
}

// countedBy holds one counter per animation, each starting at 0.
LessonProgress::LessonProgress(PageWindow &p, const Lesson &l)
    : QObject(&p), page(p), lesson(l), countedBy(l.animations.count, 0)
{
    setObjectName(QStringLiteral("LessonProgress"));
}

void LessonProgress::perform(const Act &act)
{
    if (act.when == When::Empty && !separatorEmpty(act.sep))
        return;
    if (act.when == When::Set && separatorEmpty(act.sep))
        return;
    switch (act.op) {
    case Op::Show: page.setShown(act.name, true); break;
    case Op::Hide: page.setShown(act.name, false); break;
    case Op::Colour: setColour(page, act.name, act.value); break;
    case Op::Push: page.button(act.name)->click(); break;
    case Op::Animate: start(act.name); break;
    case Op::ShowRange:
        for (const QByteArray &name : rangeNames(act))
            page.setShown(name.constData(), true);
        break;
    }
}

void LessonProgress::reveal()
{
    if (taken >= lesson.steps.count)
        return;  // the lesson is complete: its Continue has gone
    // taken is advanced before the acts run. A Push act that clicks Continue therefore performs
    // the following step, rather than this one again.
    const Step &step = lesson.steps.data[taken++];
    for (const Act &act : step)
        perform(act);
}

void LessonProgress::start(const char *timerName)
{
    const Animation &a = *animationOf(lesson, timerName);
    // The counter is reset, so a restarted animation counts from its first cell.
    countedBy[index(a)] = 0;
    PushButton *cont = page.button(lesson.continueButton);
    cont->setText(QStringLiteral("Wait"));
    cont->setEnabled(false);
    page.control<QTimer>(a.timer)->start();
    page.setShown(a.label, true);
}

void LessonProgress::tick(const Animation &a)
{
    // The separator is read afresh at each tick; it picks the cells to count.
    const Count &c = a.sep != Sep::None && separatorEmpty(a.sep) ? a.whenEmpty : a.whenSet;
    const int n = cellCount(c);
    // With no cells, each tick returns and the timer keeps running. end never runs, so Continue
    // stays disabled.
    if (n == 0)
        return;
    int &counted = countedBy[index(a)];
    // One period after the last digit was counted, the count is over.
    if (counted >= n) {
        // Example with n = 3: ticks 1 to 3 colour cells 0, 1 and 2 and set texts 0 to 2. At tick
        // 4, counted equals 3, so the count ends.
        end(a, c);
        return;
    }
    setColour(page, c.cells[counted], kCounted);
    page.label(a.label)->setText(QString::fromUtf8(c.texts[counted]));
    ++counted;
}

void LessonProgress::end(const Animation &a, const Count &c)
{
    page.control<QTimer>(a.timer)->stop();
    for (const char *cell : c.endCells) {
        if (cell)
            setColour(page, cell, kEndBlue);
    }
    page.setShown(c.endLine, true);
    PushButton *cont = page.button(lesson.continueButton);
    cont->setEnabled(true);
    cont->setText(QStringLiteral("Continue"));
    page.setShown(a.label, false);
}

void attach(PageWindow &page, const Lesson &lesson)
{
    checkNames(page, lesson);
    auto *progress = new LessonProgress(page, lesson);
    if (lesson.continueButton) {
        page.onAction(lesson.continueButton, [progress] { progress->reveal(); });
        // Continue is the next step while the lesson lasts; during a count, while it waits
        // disabled, the focus waits with it on the page.
        page.addStep(lesson.continueButton, true);
    }
    for (const Hint &h : lesson.hints)
        page.hoverHint(h.hint, h.target, lesson.hintRed);
    for (const Animation &a : lesson.animations) {
        // The lambda captures a reference into lesson.animations, and LessonProgress keeps lesson
        // by reference. The Lesson must therefore outlive the page, as a constexpr one at
        // namespace scope does.
        QObject::connect(page.control<QTimer>(a.timer), &QTimer::timeout, progress,
                         [progress, &a] { progress->tick(a); }, Qt::DirectConnection);
    }
}

}  // namespace Tutorial
