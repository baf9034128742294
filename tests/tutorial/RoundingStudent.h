#pragma once
// What a student does on the tutorial's rounding pages: Teach Me on the exercise window,
// "Next" through the tutorial, "Continue" step by step, waiting for each count to end.
// Counts are ended by driving their timers' ticks; the real timer has tests of its own.
// The student looks before each click (TestClock::look).

#include <QTimer>
#include <QtTest>

#include "PageShown.h"
#include "app/ControlHelpers.h"
#include "app/Label.h"
#include "exercise/ExerciseFixture.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

namespace RoundingStudent {

// The open tutorial page number n (1 to 6), or nullptr.
inline PageWindow *existing(int n)
{
    switch (n) {
    case 1: return CountingWholeNumbersPage::existing();
    case 2: return CountingDecimalsPage::existing();
    case 3: return RoundingWholeNumbersPage::existing();
    case 4: return RoundingDecimalsPage::existing();
    case 5: return RoundingBelowOnePage::existing();
    case 6: return TutorialSummaryPage::existing();
    }
    return nullptr;
}

// A click, once the student has taken in what the last press brought.
inline void click(QWidget *button)
{
    TestClock::look();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Teach Me on the open exercise window, then "Next" until tutorial page n, which it
// returns shown.
inline PageWindow *reach(ExerciseFixture &f, int n)
{
    click(f.w->helpButton);
    PageWindow *page = CountingWholeNumbersPage::existing();
    for (int k = 1; page && k < n; ++k) {
        if (!QTest::qWaitForWindowExposed(page))
            return nullptr;
        click(page->button("NextButton"));
        page = existing(k + 1);
    }
    if (!page || !QTest::qWaitForWindowExposed(page))
        return nullptr;
    return page;
}

// The running timer of the page, or nullptr.
inline QTimer *runningTimer(const PageWindow *page)
{
    for (QTimer *t : page->findChildren<QTimer *>()) {
        if (t->isActive())
            return t;
    }
    return nullptr;
}

// One tick of a timer, as its timeout delivers it.
inline bool tick(QTimer *t) { return QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection); }

// Ticks the running count, if any, to its end; returns the number of ticks it took.
inline int endCount(const PageWindow *page)
{
    int ticks = 0;
    while (QTimer *t = runningTimer(page)) {
        if (!tick(t) || ++ticks > 10)
            return -1;
    }
    return ticks;
}

// One press of "Continue".
inline void press(const PageWindow *page) { click(page->button("PushButton3")); }

// n presses of "Continue", each count ended before the next press.
inline void pressThrough(const PageWindow *page, int n)
{
    for (int k = 0; k < n; ++k) {
        press(page);
        QVERIFY2(endCount(page) >= 0, qPrintable(QStringLiteral("the count of press %1 does not end").arg(k + 1)));
    }
}

// The page's controls that can be shown and hidden, by name.
inline QStringList controlNames(const PageWindow *page)
{
    QStringList names;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names << w->objectName();
    }
    return names;
}

// The shown controls, sorted.
inline QStringList shownControls(const PageWindow *page)
{
    QStringList names;
    for (const QString &n : controlNames(page)) {
        if (shown(page, n.toLatin1().constData()))
            names << n;
    }
    names.sort();
    return names;
}

// The text colour of every label, by name.
inline QMap<QString, QColor> labelColours(const PageWindow *page)
{
    QMap<QString, QColor> colours;
    for (const Label *l : page->findChildren<Label *>())
        colours.insert(l->objectName(), Controls::textColor(l));
    return colours;
}

}  // namespace RoundingStudent
