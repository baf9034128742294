#include "tutorial/Lesson.h"

#include "app/ControlHelpers.h"
#include "numbers/Session.h"

#include <QTimer>

namespace Tutorial {

namespace {

void setColour(PageWindow &page, const char *name, int rgb)
{
    if (QWidget *w = page.control(name))
        Controls::setTextColor(w, QColor::fromRgb(QRgb(rgb)));
}

bool counted(const PageWindow &page, const char *cell)
{
    return cell && colourOf(page, cell) == QColor::fromRgb(QRgb(kCounted));
}

int cellCount(const Count &c)
{
    int n = 0;
    while (n < kMostCells && c.cells[n])
        ++n;
    return n;
}

bool holds(const PageWindow &page, const Marker &m)
{
    switch (m.test) {
    case Test::Shown: return page.shown(m.a);
    case Test::ShownAndNot: return page.shown(m.a) && !page.shown(m.b);
    case Test::EitherShown: return page.shown(m.a) || page.shown(m.b);
    }
    return false;
}

void start(PageWindow &page, const Lesson &lesson, const char *timerName)
{
    for (const Animation &a : lesson.animations) {
        if (qstrcmp(a.timer, timerName) != 0)
            continue;
        PushButton *cont = page.button(lesson.continueButton);
        cont->setText(QStringLiteral("Wait"));
        cont->setEnabled(false);
        page.control<QTimer>(a.timer)->start();
        page.setShown(a.label, true);
        return;
    }
}

void end(PageWindow &page, const Lesson &lesson, const Animation &a, const Count &c)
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

}  // namespace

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

QColor colourOf(const PageWindow &page, const char *name)
{
    const QWidget *w = page.control(name);
    return w ? Controls::textColor(w) : QColor();
}

void perform(PageWindow &page, const Lesson &lesson, const Act &act)
{
    if (act.when == When::Empty && !separatorEmpty(act.sep))
        return;
    if (act.when == When::Set && separatorEmpty(act.sep))
        return;
    switch (act.op) {
    case Op::Show: page.setShown(act.name, true); break;
    case Op::Hide: page.setShown(act.name, false); break;
    case Op::Colour: setColour(page, act.name, act.value); break;
    case Op::Push:
        if (PushButton *b = page.button(act.name))
            b->click();
        break;
    case Op::Animate: start(page, lesson, act.name); break;
    case Op::ShowRange:
        for (int i = act.value; i <= act.last; ++i)
            page.setShown((QByteArray(act.name) + QByteArray::number(i)).constData(), true);
        break;
    }
}

void reveal(PageWindow &page, const Lesson &lesson)
{
    for (int k = lesson.steps.count - 1; k >= 0; --k) {
        const Step &step = lesson.steps.data[k];
        if (!holds(page, step.marker))
            continue;
        for (const Act &act : step.acts)
            perform(page, lesson, act);
        return;
    }
}

void tick(PageWindow &page, const Lesson &lesson, const Animation &a)
{
    const Count &c = a.sep != Sep::None && separatorEmpty(a.sep) ? a.whenEmpty : a.whenSet;
    const int n = cellCount(c);
    if (n == 0)
        return;
    // The count is over once the last cell is counted, whichever way it was counted.
    const Count &other = &c == &a.whenSet ? a.whenEmpty : a.whenSet;
    const int m = cellCount(other);
    if (counted(page, c.cells[n - 1]) || (m > 0 && counted(page, other.cells[m - 1]))) {
        end(page, lesson, a, c);
        return;
    }
    int next = 0;
    for (int k = n - 2; k >= 0; --k) {
        if (counted(page, c.cells[k])) {
            next = k + 1;
            break;
        }
    }
    setColour(page, c.cells[next], kCounted);
    if (Label *label = page.label(a.label))
        label->setText(QString::fromUtf8(c.texts[next]));
}

void attach(PageWindow &page, const Lesson &lesson)
{
    if (lesson.continueButton) {
        page.onAction(lesson.continueButton, [&page, &lesson] { reveal(page, lesson); });
        // Continue is the next step while the lesson lasts; during a count, while it waits
        // disabled, the focus waits with it on the page.
        page.addStep(lesson.continueButton, true);
    }
    for (const Hint &h : lesson.hints)
        page.hoverHint(h.hint, h.target, lesson.hintRed);
    for (const Animation &a : lesson.animations) {
        if (auto *t = page.control<QTimer>(a.timer)) {
            QObject::connect(t, &QTimer::timeout, &page, [&page, &lesson, &a] { tick(page, lesson, a); },
                             Qt::DirectConnection);
        }
    }
}

}  // namespace Tutorial
