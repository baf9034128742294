#pragma once
// The three help pages on rounding off, opened as a student opens them: a number of the
// student's own, a number of figures, then "Help Me"; the separator sets they are read
// with, and what a student sees of a page's labels.

#include <QtTest>

#include <QPointer>

#include "app/ControlHelpers.h"
#include "exercise/ExerciseFixture.h"
#include "help/HelpWindows.h"
#include "numbers/Platform.h"
#include "numbers/Session.h"

namespace RoundingHelpPages {

struct SeparatorSet {
    const char *tag;
    QString dec, tsep, tsepDec;
};

inline const SeparatorSet kSets[] = {
    {"blanks", ".", " ", " "},
    {"no grouping", ".", "", ""},
    {"commas", ".", ",", ","},
    {"decimal comma", ",", ".", "."},
    {"whole numbers grouped only", ".", " ", ""},
    {"decimals grouped only", ".", "", " "},
    {"apostrophes", ".", "'", "'"},
};

inline const SeparatorSet &separatorSet(const QString &tag)
{
    for (const SeparatorSet &s : kSets) {
        if (tag == QLatin1String(s.tag))
            return s;
    }
    qFatal("no separator set %s", qPrintable(tag));
}

// What a student sees of every label: its text, whether it shows and its colour.
inline QStringList snapshot(const PageWindow *page)
{
    QStringList seen;
    for (const QWidget *w : page->findChildren<QWidget *>()) {
        const auto *l = qobject_cast<const QLabel *>(w);
        seen << w->objectName() + '|' + (l ? l->text() : QString()) + '|' + (w->isHidden() ? "hidden" : "shown") + '|'
                    + Controls::textColor(w).name();
    }
    return seen;
}

}  // namespace RoundingHelpPages

// The base of the tests that open the pages: the exercise window with its seams fixed
// and the desktop's separators as each row sets them.
class RoundingHelpTest : public QObject {
protected:
    using SeparatorSet = RoundingHelpPages::SeparatorSet;
    Session &session = currentSession();

    ExerciseFixture f;
    Platform::LocaleSeparators locale{QStringLiteral("."), QStringLiteral(",")};
    QPointer<PageWindow> kept;  // a page left open for the next row that reads the same
    QString keptKey;

    PageWindow *existing(int page)
    {
        switch (page) {
        case 1: return RoundingWholeNumbersHelp::existing();
        case 2: return RoundingDecimalsHelp::existing();
        default: return RoundingBelowOneHelp::existing();
        }
    }

    // The student's own number of the page's kind, written with the decimal point.
    static QString numberFor(int page, const QString &dec)
    {
        switch (page) {
        case 1: return QStringLiteral("42359");
        case 2: return QStringLiteral("32") + dec + QStringLiteral("168");
        default: return QStringLiteral("0") + dec + QStringLiteral("012679");
        }
    }

    // A fresh session with these separators, the student's own number typed, 3 figures
    // chosen, and "Help Me" pushed.
    void startSumAndAskForHelp(int page, const SeparatorSet &s)
    {
        locale = {s.dec, s.dec == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".")};
        CHECKED(f.startFirstSum(ExerciseFixture::OwnNumbers, s.tsep, s.tsepDec));
        QCOMPARE(session.separators.dec, s.dec);
        ExerciseWindow *w = f.w;
        w->numberField->setFocus();
        QTest::keyClicks(w->numberField, numberFor(page, s.dec));
        CHECKED(f.chooseFigures(3));
        QCOMPARE(int(session.helpPage), page);
        QVERIFY(w->helpButton->isEnabled());
        QCOMPARE(w->helpButton->text(), QStringLiteral("Help Me"));
        f.click(w->helpButton);
    }

    // The page, opened through a sum; a page opened for the same row is reused.
    PageWindow *open(int page, const SeparatorSet &s)
    {
        const QString key = QString::number(page) + QLatin1Char('/') + QLatin1String(s.tag);
        if (kept && kept->isCurrent() && keptKey == key)
            return kept;
        startSumAndAskForHelp(page, s);
        PageWindow *p = existing(page);
        if (!p)
            return nullptr;
        if (!QTest::qWaitForWindowExposed(p))
            return nullptr;
        kept = p;
        keptKey = key;
        return p;
    }

    // Moves the pointer as the window system reports it: onto the page first (a move to
    // where the pointer already is reports nothing), then to the point.
    static void pointTo(PageWindow *p, QPoint at)
    {
        QTest::mouseMove(p->windowHandle(), QPoint(3, 3));
        QTest::mouseMove(p->windowHandle(), QPoint(4, 4));
        QTest::mouseMove(p->windowHandle(), at);
    }

    static void pressKey(QWidget *page, Qt::Key key)
    {
        QWidget *target = page->focusWidget() ? page->focusWidget() : page;
        QTest::keyClick(target, key);
    }

    // Once per test program: the seams, the locale the rows set, the program started.
    void startProgram()
    {
        f.install();
        Platform::setLocaleSource([this] { return locale; });
        f.startApp();
    }
};
