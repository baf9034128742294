#include <QtTest>

#include <QPointer>

#include "PageShown.h"
#include "help/HelpWindows.h"
#include "numbers/Session.h"
#include "tutorial/RoundingStudent.h"

// The ways between the rounding pages, the note WholeNumberAnswersNote and their
// neighbours: leaving a page closes it and the neighbour comes fresh; "More..." keeps
// RoundingDecimalsPage hidden as it was left, and the note's "OK" (or its window's close)
// takes the student back to it, or to a fresh RoundingDecimalsHelp once a sum has been
// posed.
namespace {

using namespace RoundingStudent;

// Which tutorial pages, 1 to 6, exist.
QList<int> openPages()
{
    QList<int> pages;
    for (int n = 1; n <= 6; ++n) {
        if (existing(n))
            pages << n;
    }
    return pages;
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A page before its first step: nothing of its examples shown, "Continue" ready.
bool atItsStart(const PageWindow *page)
{
    return !shown(page, "StaticText1") && shown(page, "PushButton3") && page->button("PushButton3")->isEnabled()
           && page->button("PushButton3")->text() == QLatin1String("Continue") && !runningTimer(page);
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestRoundingNavigation : public QObject {
    Q_OBJECT

    ExerciseFixture f;

    PageWindow *open(int number)
    {
        f.open();
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(" ");
        session.separators.groupDec = QStringLiteral(" ");
        return reach(f, number);
    }

    // RoundingDecimalsPage with its "More..." shown (15 presses), and the note opened
    // from it.
    PageWindow *noteFromDecimalsPage(PageWindow **decimalsPage)
    {
        PageWindow *page = open(4);
        if (!page)
            return nullptr;
        pressThrough(page, 15);
        if (!shown(page, "PushButton4"))
            return nullptr;
        *decimalsPage = page;
        click(page->button("PushButton4"));
        PageWindow *note = WholeNumberAnswersNote::existing();
        if (note && !QTest::qWaitForWindowExposed(note))
            return nullptr;
        return note;
    }

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void cleanup()
    {
        // A page hidden by "More..." outlives the closing of the visible windows.
        if (WholeNumberAnswersNote::existing())
            WholeNumberAnswersNote::existing()->closePage();
        if (RoundingDecimalsPage::existing())
            RoundingDecimalsPage::existing()->closePage();
        settle();
    }

    void cleanupTestCase() { f.closeAll(); }

    // "Close", "Next" and "Back", half-way through a page's examples: the page goes, the
    // neighbour (none for "Close") comes before its first step, and going back brings the
    // left page afresh.
    void leavingGivesFreshPages_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("neighbour");  // 0: none
        QTest::addColumn<QString>("returnButton");
        for (int n = 3; n <= 5; ++n) {
            QTest::addRow("Revision%d Close", n) << n << "CButton" << 0 << "";
            QTest::addRow("Revision%d Next", n) << n << "NextButton" << n + 1 << "BackButton";
            QTest::addRow("Revision%d Back", n) << n << "BackButton" << n - 1 << "NextButton";
        }
    }

    void leavingGivesFreshPages()
    {
        QFETCH(int, number);
        QFETCH(QString, button);
        QFETCH(int, neighbour);
        QFETCH(QString, returnButton);
        PageWindow *page = open(number);
        QVERIFY(page);
        pressThrough(page, 9);
        QVERIFY(shown(page, "StaticText16"));
        QPointer<PageWindow> old = page;

        click(page->button(button.toLatin1().constData()));
        QCOMPARE(openPages(), neighbour ? QList<int>{neighbour} : QList<int>{});
        settle();
        QVERIFY(old.isNull());
        if (!neighbour)
            return;
        PageWindow *next = existing(neighbour);
        QVERIFY(QTest::qWaitForWindowExposed(next));
        if (neighbour >= 3 && neighbour <= 5)
            QVERIFY(atItsStart(next));

        click(next->button(returnButton.toLatin1().constData()));
        QCOMPARE(openPages(), QList<int>{number});
        PageWindow *again = existing(number);
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QVERIFY(atItsStart(again));
        press(again);  // step 1 again
        QVERIFY(shown(again, "StaticText1"));
    }

    // "More..." shows the note, then hides RoundingDecimalsPage and keeps it; "OK" with
    // no sum posed brings that same page back as it was left, and "Continue" goes on with
    // the last step.
    void moreThenOkResumesDecimalsPage()
    {
        PageWindow *decimalsPage = nullptr;
        PageWindow *note = noteFromDecimalsPage(&decimalsPage);
        QVERIFY(note);
        QVERIFY(note->isVisible());
        QVERIFY(decimalsPage->isHidden());
        QCOMPARE(RoundingDecimalsPage::existing(), decimalsPage);
        const QStringList shown = shownControls(decimalsPage);
        const auto colours = labelColours(decimalsPage);

        QTest::keyClick(note, Qt::Key_Escape);  // no cancel button: nothing happens
        QCOMPARE(WholeNumberAnswersNote::existing(), note);
        QVERIFY(decimalsPage->isHidden());

        click(note->button("BackButton"));
        settle();
        QVERIFY(!WholeNumberAnswersNote::existing());
        QCOMPARE(RoundingDecimalsPage::existing(), decimalsPage);
        QVERIFY(QTest::qWaitForWindowExposed(decimalsPage));
        QCOMPARE(shownControls(decimalsPage), shown);
        QCOMPARE(labelColours(decimalsPage), colours);

        press(decimalsPage);  // the last step
        QVERIFY(::shown(decimalsPage, "AField"));
        QVERIFY(decimalsPage->button("PushButton3")->isHidden());
    }

    // The note is shown before RoundingDecimalsPage hides, so a modal page is on screen
    // throughout.
    void moreShowsTheNoteFirst()
    {
        PageWindow *page = open(4);
        QVERIFY(page);
        pressThrough(page, 15);
        bool noteShownAtHide = false;
        struct HideWatch : QObject {
            bool *seen;
            explicit HideWatch(bool *s) : seen(s) {}
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::Hide)
                    *seen = WholeNumberAnswersNote::existing() && WholeNumberAnswersNote::existing()->isVisible();
                return false;
            }
        } watch(&noteShownAtHide);
        page->installEventFilter(&watch);
        click(page->button("PushButton4"));
        page->removeEventFilter(&watch);
        QVERIFY(page->isHidden());
        QVERIFY(noteShownAtHide);
    }

    // The window manager's close of the note runs its "OK": RoundingDecimalsPage is never
    // left hidden behind it.
    void closingTheNoteReturnsToDecimalsPage()
    {
        PageWindow *decimalsPage = nullptr;
        PageWindow *note = noteFromDecimalsPage(&decimalsPage);
        QVERIFY(note);
        QVERIFY(note->close());
        settle();
        QVERIFY(!WholeNumberAnswersNote::existing());
        QCOMPARE(RoundingDecimalsPage::existing(), decimalsPage);
        QVERIFY(decimalsPage->isVisible());
        QVERIFY(shown(decimalsPage, "PushButton4"));
    }

    // Once a sum has been posed, "OK" opens a fresh RoundingDecimalsHelp; a
    // RoundingDecimalsPage hidden by "More..." keeps its state, and the next time the
    // student comes to it through the tutorial it shows as it was left.
    void okAfterASumOpensRoundingDecimalsHelp()
    {
        PageWindow *decimalsPage = nullptr;
        PageWindow *note = noteFromDecimalsPage(&decimalsPage);
        QVERIFY(note);
        session.sums.resize(1);
        click(note->button("BackButton"));
        settle();
        QVERIFY(!WholeNumberAnswersNote::existing());
        PageWindow *help = RoundingDecimalsHelp::existing();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QCOMPARE(RoundingDecimalsPage::existing(), decimalsPage);
        QVERIFY(decimalsPage->isHidden());
        const QStringList shown = shownControls(decimalsPage);

        help->closePage();
        settle();
        click(f.w->helpButton);  // session.helpPage is still 0: the tutorial
        PageWindow *page = CountingWholeNumbersPage::existing();
        QVERIFY(page);
        for (int n = 1; n <= 3; ++n) {
            QVERIFY(QTest::qWaitForWindowExposed(page));
            click(page->button("NextButton"));
            page = existing(n + 1);
            QVERIFY(page);
        }
        QCOMPARE(page, decimalsPage);
        QVERIFY(QTest::qWaitForWindowExposed(decimalsPage));
        QCOMPARE(shownControls(decimalsPage), shown);
    }

    // The note opened from RoundingDecimalsHelp's "More...": its "OK" brings a fresh
    // RoundingDecimalsHelp.
    void noteFromRoundingDecimalsHelp()
    {
        f.open();
        session.sums.resize(3);
        PageWindow *help = RoundingDecimalsHelp::instance();
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QPointer<PageWindow> first = help;
        click(help->button("PushButton4"));
        settle();
        QVERIFY(first.isNull());
        PageWindow *note = WholeNumberAnswersNote::existing();
        QVERIFY(note);
        QVERIFY(QTest::qWaitForWindowExposed(note));
        QTest::keyClick(note, Qt::Key_Return);  // "OK" is the default button
        settle();
        QVERIFY(!WholeNumberAnswersNote::existing());
        QVERIFY(RoundingDecimalsHelp::existing());
        QVERIFY(QTest::qWaitForWindowExposed(RoundingDecimalsHelp::existing()));
        QVERIFY(!RoundingDecimalsPage::existing());
        RoundingDecimalsHelp::existing()->closePage();
    }

    // "OK" with no sum posed and no RoundingDecimalsPage kept: a fresh
    // RoundingDecimalsPage before its first step.
    void okWithoutAKeptDecimalsPageBuildsIt()
    {
        f.open();
        PageWindow *note = WholeNumberAnswersNote::instance();
        QVERIFY(QTest::qWaitForWindowExposed(note));
        click(note->button("BackButton"));
        settle();
        PageWindow *page = RoundingDecimalsPage::existing();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(atItsStart(page));
    }
};

QTEST_MAIN(TestRoundingNavigation)
#include "tst_roundingnavigation.moc"
