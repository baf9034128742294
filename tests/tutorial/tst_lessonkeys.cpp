#include <QtTest>

#include <QPointer>
#include <algorithm>
#include <QScopeGuard>

#include "DrillOf.h"
#include "numbers/Session.h"
#include "tutorial/Drill.h"
#include "tutorial/RoundingStudent.h"

// The tutorial from the keyboard alone: every key goes to whatever has the focus. A page
// opens on Continue, drawn as the focus; Space presses it step by step, also while a
// count runs, when the focus waits on the page and no single key leaves it; Tab may walk
// the page meanwhile, and the focus is back on Continue when the count is over. Then the
// focus is in the drill's answer, on "Next Sum" once a question is settled, or on the
// way on where a page has no drill. The note that "More..." opens leads back to the
// page's next step.
namespace {

using namespace RoundingStudent;

QWidget *focused() { return QApplication::focusWidget(); }

bool activate(QWidget *w)
{
    QApplication::setActiveWindow(w);
    return QTest::qWaitForWindowActive(w);
}

const char *continueOf(int page) { return page == 1 ? "PushButton1" : "PushButton3"; }
const char *answerOf(int page) { return page == 2 ? "EditField1" : "AField"; }

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestLessonKeys : public QObject {
    Q_OBJECT

    ExerciseFixture f;

    PageWindow *open(int number)
    {
        f.open();
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(" ");
        session.separators.groupDec = QStringLiteral(" ");
        PageWindow *page = reach(f, number);
        if (!page || !activate(page))
            return nullptr;
        return page;
    }

    // The page is still the open one and the session has not moved.
    static bool stays(const PageWindow *page, int number)
    {
        return existing(number) == page && page->isVisible() && ExerciseWindow::existing() && session.sumNumber() == 0
               && !session.quitting;
    }

    // Presses Space on the focus until Continue has gone, or `steps` times, a second
    // after the step before, and counts the counts it starts in *counts. During each
    // count Space, Return, Enter and Escape go to the focus as well, between the ticks of
    // the timer.
    void spaceThrough(PageWindow *page, int number, int steps, int *counts)
    {
        PushButton *cont = page->button(continueOf(number));
        *counts = 0;
        for (int k = 0; k < steps && !cont->isHidden(); ++k) {
            const QString at = QStringLiteral("press %1").arg(k + 1);
            QVERIFY2(focused() == cont, qPrintable(at));
            TestClock::look();
            QTest::keyClick(focused(), Qt::Key_Space);
            QVERIFY2(stays(page, number), qPrintable(at));
            QTimer *t = runningTimer(page);
            if (!t) {
                QVERIFY2(cont->isHidden() || focused() == cont, qPrintable(at));
                continue;
            }
            ++*counts;
            for (int tick = 0; runningTimer(page); ++tick) {
                // Continue, disabled, hands the focus to the page, not to Close or Next.
                QVERIFY2(focused() == page, qPrintable(at));
                QVERIFY2(tick <= 12, qPrintable(at));
                for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                    QTest::keyClick(focused(), key);
                    QVERIFY2(stays(page, number), qPrintable(at));
                }
                QVERIFY(RoundingStudent::tick(t));
            }
            // Back on Continue as soon as the count is over.
            QVERIFY2(cont->isEnabled() && focused() == cont, qPrintable(at));
        }
    }

    // Answers the open question from the keyboard until it is settled.
    static bool settle(PageWindow *page, int number)
    {
        auto *field = page->control<TextField>(answerOf(number));
        if (focused() != field)
            return false;
        QTest::keyClick(field, Qt::Key_1);
        for (int k = 0; k < 3 && field->isEnabled(); ++k)
            QTest::keyClick(focused(), Qt::Key_Return);
        return !field->isEnabled();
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { f.closeAll(); }

    // Every page of the tutorial, pressed through with Space from its opening, counts and
    // all; at its end the focus stands on the drill's answer, or on the way on.
    void wholeLesson_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("counts");
        QTest::addColumn<QString>("afterwards");
        QTest::newRow("Revision1") << 1 << 0 << "NextButton";
        QTest::newRow("Revision2") << 2 << 0 << "EditField1";
        QTest::newRow("Revision3") << 3 << 2 << "AField";
        QTest::newRow("Revision4") << 4 << 2 << "AField";
        QTest::newRow("Revision5") << 5 << 2 << "AField";
        QTest::newRow("Revision6") << 6 << 0 << "CButton";
    }

    void wholeLesson()
    {
        QFETCH(int, number);
        QFETCH(int, counts);
        QFETCH(QString, afterwards);
        PageWindow *page = open(number);
        QVERIFY(page);
        QCOMPARE(focused(), page->control(continueOf(number)));

        int seen = 0;
        spaceThrough(page, number, 100, &seen);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(seen, counts);
        QVERIFY(page->button(continueOf(number))->isHidden());
        QVERIFY(stays(page, number));
        QCOMPARE(focused(), page->control(afterwards.toLatin1().constData()));
        if (Drill::PracticeDrill *drill = drillOf(*page))
            QCOMPARE(drill->state().asked, 1);
    }

    // A settled question puts the focus on "Next Sum", not on Close, "More..." or Next;
    // Return and Escape there do nothing, and Space poses the next question.
    void drillGoesOn_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 2; n <= 5; ++n)
            QTest::addRow("Revision%d", n) << n;
    }

    void drillGoesOn()
    {
        QFETCH(int, number);
        PageWindow *page = open(number);
        QVERIFY(page);
        int counts = 0;
        spaceThrough(page, number, 100, &counts);
        if (QTest::currentTestFailed())
            return;
        Drill::PracticeDrill *drill = drillOf(*page);
        QVERIFY(drill);
        for (int question = 1; question <= 3; ++question) {
            QCOMPARE(drill->state().asked, question);
            QVERIFY(settle(page, number));
            PushButton *nextSum = page->button("PushButton1");
            QCOMPARE(nextSum->text(), QStringLiteral("Next Sum"));
            QCOMPARE(focused(), static_cast<QWidget *>(nextSum));
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
                QTest::keyClick(focused(), key);
                QVERIFY(stays(page, number));
                QCOMPARE(drill->state().asked, question);
            }
            TestClock::look();
            QTest::keyClick(focused(), Qt::Key_Space);
            QVERIFY(stays(page, number));
            QCOMPARE(focused(), page->control(answerOf(number)));
        }
    }

    // A button that has just taken the focus because the step before ended (Continue back
    // after a count, "Next Sum" once a question is settled, Next or Close at the end of a
    // lesson) lets a second press at once go by, mouse or key: a double tap, or a held
    // Space whose repeats the desktop reports as fresh presses, would skip what the
    // student was meant to see. A press after the double-click interval goes on. Continue,
    // which keeps the focus from one step to the next, takes every press.
    void quickSecondPress_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("moment");  // "step", "count", "settled" or "end"
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("heldOff");
        QTest::newRow("Revision1, Continue from step to step") << 1 << "step" << "PushButton1" << false;
        QTest::newRow("Revision3, Continue after a count") << 3 << "count" << "PushButton3" << true;
        QTest::newRow("Revision5, Continue after a count") << 5 << "count" << "PushButton3" << true;
        QTest::newRow("Revision2, Next Sum") << 2 << "settled" << "PushButton1" << true;
        QTest::newRow("Revision4, Next Sum") << 4 << "settled" << "PushButton1" << true;
        QTest::newRow("Revision1, Next at the end") << 1 << "end" << "NextButton" << true;
        QTest::newRow("Revision6, Close at the end") << 6 << "end" << "CButton" << true;
    }

    void quickSecondPress()
    {
        QFETCH(int, number);
        QFETCH(QString, moment);
        QFETCH(QString, button);
        QFETCH(bool, heldOff);
        const int interval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(400);
        const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
        PageWindow *page = open(number);
        QVERIFY(page);
        int counts = 0;
        if (moment == QLatin1String("step")) {
            spaceThrough(page, number, 1, &counts);
        } else if (moment == QLatin1String("count")) {
            for (int k = 0; k < 10 && !runningTimer(page); ++k) {
                TestClock::look();
                QTest::keyClick(focused(), Qt::Key_Space);
            }
            QVERIFY(endCount(page) > 0);
        } else {
            spaceThrough(page, number, 100, &counts);
            if (moment == QLatin1String("settled"))
                QVERIFY(settle(page, number));
        }
        if (QTest::currentTestFailed())
            return;
        QWidget *step = page->control(button.toLatin1().constData());
        QCOMPARE(focused(), step);
        Drill::PracticeDrill *drill = drillOf(*page);
        const int asked = drill ? drill->state().asked : 0;
        const QStringList before = shownControls(page);
        const qint64 moved = TestClock::ticks();
        const auto unchanged = [&] {
            return stays(page, number) && focused() == step && shownControls(page) == before
                   && (!drill || drill->state().asked == asked);
        };

        TestClock::ticks() = moved + 6;  // 100 ms later
        QTest::keyClick(focused(), Qt::Key_Space);
        if (!heldOff) {
            QVERIFY(stays(page, number));
            QVERIFY(shownControls(page) != before);
            return;
        }
        QVERIFY(unchanged());
        QTest::mouseClick(step, Qt::LeftButton);
        QVERIFY(unchanged());

        TestClock::ticks() = moved + 24;  // 400 ms: the interval is over
        QPointer<PageWindow> left = page;
        QTest::keyClick(focused(), Qt::Key_Space);
        if (moment == QLatin1String("end")) {
            QVERIFY(!left || !left->isVisible());
            QCOMPARE(existing(number), nullptr);
            if (number == 1)
                QVERIFY(existing(2) && existing(2)->isVisible());
        } else if (moment == QLatin1String("settled")) {
            QCOMPARE(drill->state().asked, asked + 1);
        } else {
            QVERIFY(stays(page, number));
            QVERIFY(shownControls(page) != before);
        }
    }

    // Tab follows the work of the page: the drill (its answer, OK, "Next Sum"), then the
    // lesson ("Continue", "More..."), then the "?" hints the lesson has shown, in reading
    // order, then Back, Next and Close, and round again; shown, enabled controls only.
    // Shift+Tab walks the same way back. So Tab from the answer never lands on Close while
    // a question is open.
    void tabWalk_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("presses");  // of Continue; -1: the whole lesson
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QStringList>("stops");  // from the focus the page gives, which comes last
        QTest::newRow("Revision1, the lesson")
            << 1 << 0 << false << QStringList{"NextButton", "CButton", "PushButton1"};
        QTest::newRow("Revision1, lesson over")
            << 1 << -1 << false
            << QStringList{"CButton",      "StaticText11", "StaticText12", "StaticText13",
                           "StaticText14", "StaticText15", "StaticText16", "NextButton"};
        QTest::newRow("Revision3, the lesson")
            << 3 << 0 << false << QStringList{"BackButton", "NextButton", "CButton", "PushButton3"};
        QTest::newRow("Revision3, first hint shown")
            << 3 << 8 << false << QStringList{"StaticText45", "BackButton", "NextButton", "CButton", "PushButton3"};
        QTest::newRow("Revision4, More... shown")
            << 4 << 15 << false << QStringList{"PushButton4", "BackButton", "NextButton", "CButton", "PushButton3"};
        QTest::newRow("Revision2, question open")
            << 2 << -1 << false
            << QStringList{"PushButton2",  "StaticText13", "StaticText14", "StaticText16", "StaticText17",
                           "StaticText18", "BackButton",   "NextButton",   "CButton",      "EditField1"};
        QTest::newRow("Revision3, question open")
            << 3 << -1 << false
            << QStringList{"PushButton2", "StaticText45", "StaticText46", "BackButton",
                           "NextButton",  "CButton",      "AField"};
        QTest::newRow("Revision5, question settled")
            << 5 << -1 << true
            << QStringList{"StaticText45", "StaticText46", "BackButton", "NextButton", "CButton", "PushButton1"};
        QTest::newRow("Revision6, lesson over")
            << 6 << -1 << false
            << QStringList{"StaticText30", "StaticText32", "StaticText25", "StaticText26",
                           "StaticText27", "BackButton",   "CButton"};
    }

    void tabWalk()
    {
        QFETCH(int, number);
        QFETCH(int, presses);
        QFETCH(bool, settled);
        QFETCH(QStringList, stops);
        PageWindow *page = open(number);
        QVERIFY(page);
        int counts = 0;
        if (presses != 0)
            spaceThrough(page, number, presses < 0 ? 100 : presses, &counts);
        if (settled)
            QVERIFY(settle(page, number));
        if (QTest::currentTestFailed())
            return;
        const auto walk = [&](Qt::Key key) {
            QStringList walked;
            QWidget *start = focused();
            for (int k = 0; k < 16; ++k) {
                QTest::keyClick(focused(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                walked << (focused() ? focused()->objectName() : QStringLiteral("(nowhere)"));
                if (!focused() || focused() == start)
                    break;
            }
            return walked;
        };
        QCOMPARE(walk(Qt::Key_Tab), stops);
        QStringList back = stops;
        std::reverse(back.begin(), back.end() - 1);
        QCOMPARE(walk(Qt::Key_Backtab), back);
        QVERIFY(stays(page, number));
    }

    // Tab and Shift+Tab during a count move the focus to the page's other buttons (Close,
    // Back, Next), but once the count is over it is back on Continue: the next Space goes
    // on with the lesson and the page stays open.
    void tabDuringCount_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("keys");  // Qt::Key_Tab or Qt::Key_Backtab
        const int tab = Qt::Key_Tab, back = Qt::Key_Backtab;
        for (int n = 3; n <= 5; ++n) {
            QTest::addRow("Revision%d, Tab", n) << n << QList<int>{tab};
            QTest::addRow("Revision%d, Shift+Tab", n) << n << QList<int>{back};
            QTest::addRow("Revision%d, Tab Tab Shift+Tab", n) << n << QList<int>{tab, tab, back};
        }
    }

    void tabDuringCount()
    {
        QFETCH(int, number);
        QFETCH(QList<int>, keys);
        PageWindow *page = open(number);
        QVERIFY(page);
        PushButton *cont = page->button("PushButton3");
        QTimer *count = nullptr;
        for (int k = 0; k < 10 && !count; ++k) {
            QCOMPARE(focused(), static_cast<QWidget *>(cont));
            QTest::keyClick(focused(), Qt::Key_Space);
            count = runningTimer(page);
        }
        QVERIFY(count);
        QCOMPARE(focused(), static_cast<QWidget *>(page));
        for (int key : keys) {
            QTest::keyClick(focused(), Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY(focused() && focused() != page && focused() != cont);
        }
        QVERIFY(endCount(page) > 0);
        QCOMPARE(focused(), static_cast<QWidget *>(cont));
        const QStringList before = shownControls(page);
        TestClock::look();
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(stays(page, number));
        QVERIFY(shownControls(page) != before);  // the lesson's next step
    }

    // A page opens with its Continue framed as the focus, as it is after Tab; so is
    // Continue when a count hands it back. The page looks the same before and after Tab,
    // Shift+Tab.
    void focusShowsAtOnce_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("afterCount");
        QTest::newRow("Revision1 opening") << 1 << false;
        QTest::newRow("Revision3 opening") << 3 << false;
        QTest::newRow("Revision3 after a count") << 3 << true;
    }

    void focusShowsAtOnce()
    {
        QFETCH(int, number);
        QFETCH(bool, afterCount);
        PageWindow *page = open(number);
        QVERIFY(page);
        QWidget *cont = page->control(continueOf(number));
        if (afterCount) {
            // The fourth press starts the first count.
            for (int press = 1; press <= 4; ++press) {
                QVERIFY(!runningTimer(page));
                QTest::keyClick(focused(), Qt::Key_Space);
            }
            QVERIFY(endCount(page) > 0);
        }
        QCOMPARE(focused(), cont);
        const QImage placed = page->grab().toImage();
        QTest::keyClick(focused(), Qt::Key_Tab);
        QVERIFY(focused() != cont);
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), cont);
        QCOMPARE(page->grab().toImage(), placed);
    }

    // "More..." on RoundingDecimalsPage, then the note's "OK" from the keyboard: the page
    // comes back as it was left, with the focus on its next step.
    void backFromTheNote_data()
    {
        QTest::addColumn<int>("presses");  // of Continue, before "More..."
        QTest::addColumn<bool>("settled");
        QTest::addColumn<QString>("focus");
        QTest::newRow("before the practice") << 15 << false << "PushButton3";
        QTest::newRow("question open") << 16 << false << "AField";
        QTest::newRow("question settled") << 16 << true << "PushButton1";
    }

    void backFromTheNote()
    {
        QFETCH(int, presses);
        QFETCH(bool, settled);
        QFETCH(QString, focus);
        PageWindow *page = open(4);
        QVERIFY(page);
        int counts = 0;
        spaceThrough(page, 4, presses, &counts);
        if (QTest::currentTestFailed())
            return;
        if (settled)
            QVERIFY(settle(page, 4));
        const QStringList shownBefore = shownControls(page);

        click(page->button("PushButton4"));  // "More..."
        QPointer<PageWindow> note = WholeNumberAnswersNote::existing();
        QVERIFY(note);
        QVERIFY(activate(note));
        QCOMPARE(focused(), note->control("BackButton"));  // its "OK"
        QTest::keyClick(focused(), Qt::Key_Space);
        QVERIFY(!WholeNumberAnswersNote::existing());
        QCOMPARE(RoundingDecimalsPage::existing(), page);
        QVERIFY(page->isVisible());
        QVERIFY(activate(page));
        QCOMPARE(focused(), page->control(focus.toLatin1().constData()));
        QCOMPARE(shownControls(page), shownBefore);
    }
};

QTEST_MAIN(TestLessonKeys)
#include "tst_lessonkeys.moc"
