#include <QtTest>

#include "PageShown.h"
#include "numbers/Separators.h"

#include <QElapsedTimer>
#include <QPointer>

#include "PageClock.h"
#include "numbers/Session.h"
#include "tutorial/RoundingStudent.h"

// The six counts of significant digits on the rounding pages, reached as a student
// reaches them: the start, each tick, the end, their timing on the test clock and once
// with the real 900 ms timer, and leaving a page while it counts.
namespace {

using namespace RoundingStudent;

const QColor kCounted = QColor::fromRgb(250, 0, 0);
const QColor kEndBlue = QColor::fromRgb(0, 0, 240);

const QString k1 = QStringLiteral("1 significant figure.");
const QString k1Indented = QStringLiteral("  1 significant figure.");
const QString k2 = QStringLiteral("  2 significant figures.");
const QString k2Wide = QStringLiteral("    2 significant figures.");
const QString k3Short = QStringLiteral("    3 significant figures.");
const QString k3 = QStringLiteral("      3 significant figures.");
const QString k4 = QStringLiteral("        4 significant figures.");

void useSeparators(const QString &group, const QString &groupDec) { Separators::use(QStringLiteral("."), group, groupDec); }

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QLatin1String("StaticText") + QLatin1String(n);
    return out;
}

}  // namespace

class TestCountingAnimation : public QObject {
    Q_OBJECT

    ExerciseFixture f;

    // The columns of one count: the page, its separators, the press that starts it, its
    // timer and count label, the cells counted in order with the label's texts, the cells
    // turned blue at the end, the line shown then and the one that stays hidden.
    static void addColumns()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDec");
        QTest::addColumn<int>("startPress");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("endCells");
        QTest::addColumn<QString>("endLine");
        QTest::addColumn<QString>("hiddenLine");
    }

    static void addCounts()
    {
        addColumns();
        // 42 359: the separator cell and, without a separator, the empty first cell turn
        // blue with the digits.
        QTest::newRow("Revision3 Timer1, separator")
            << 3 << " " << " " << 4 << "Timer1" << "StaticText36" << names({"2", "34", "35"})
            << QStringList{k1, k2, k3} << names({"2", "34", "35", "48"}) << "Line3" << "";
        QTest::newRow("Revision3 Timer1, no separator")
            << 3 << "" << "" << 4 << "Timer1" << "StaticText36" << names({"34", "48", "35"})
            << QStringList{k1Indented, k2Wide, k3} << names({"2", "34", "35", "48"}) << "Line3" << "";
        QTest::newRow("Revision3 Timer2, comma")
            << 3 << "," << "," << 12 << "Timer2" << "StaticText40" << names({"17", "37", "38", "39"})
            << QStringList{k1, k2Wide, k3, k4} << names({"17", "37", "38", "39", "49"}) << "Line7" << "";
        QTest::newRow("Revision3 Timer2, no separator")
            << 3 << "" << "" << 12 << "Timer2" << "StaticText40" << names({"49", "37", "38", "39"})
            << QStringList{k1Indented, k2Wide, k3, k4} << names({"17", "37", "38", "39", "49"}) << "Line7" << "";
        // 32.168 and 18.192 86: the decimal point turns with the digit after it.
        QTest::newRow("Revision4 Timer1")
            << 4 << " " << " " << 4 << "Timer1" << "StaticText40" << names({"2", "22", "25"})
            << QStringList{k1, k2, k3} << names({"2", "22", "25"}) << "Line3" << "";
        QTest::newRow("Revision4 Timer2, decimals not grouped")
            << 4 << " " << "" << 11 << "Timer2" << "StaticText33" << names({"17", "34", "35", "36"})
            << QStringList{k1, k2, k3, k4} << names({"17", "34", "35", "36"}) << "Line7" << "";
        // 0.012 679: the 6 is in StaticText35 behind the separator, or in StaticText51;
        // the separator in StaticText51, or the 7 in StaticText35, is never coloured.
        QTest::newRow("Revision5 Timer1, apostrophe")
            << 5 << "'" << "'" << 4 << "Timer1" << "StaticText40" << names({"2", "22", "35"})
            << QStringList{k1, k2, k3} << names({"2", "22", "35"}) << "Line3" << "Line10";
        QTest::newRow("Revision5 Timer1, decimals not grouped")
            << 5 << " " << "" << 4 << "Timer1" << "StaticText40" << names({"2", "22", "51"})
            << QStringList{k1, k2, k3Short} << names({"2", "22", "51"}) << "Line10" << "Line3";
        // 0.008 063 469: the same cells either way; only the first count moves.
        QTest::newRow("Revision5 Timer2, blank")
            << 5 << " " << " " << 11 << "Timer2" << "StaticText39" << names({"17", "36", "37", "38"})
            << QStringList{k1, k2Wide, k3, k4} << names({"17", "36", "37", "38"}) << "Line7" << "";
        QTest::newRow("Revision5 Timer2, decimals not grouped")
            << 5 << " " << "" << 11 << "Timer2" << "StaticText39" << names({"17", "36", "37", "38"})
            << QStringList{k1Indented, k2Wide, k3, k4} << names({"17", "36", "37", "38"}) << "Line7" << "";
    }

    // Reaches the page and presses "Continue" up to the start of the count; returns the
    // page with its label colours before the start.
    PageWindow *beforeStart(int number, const QString &group, const QString &groupDec, int startPress)
    {
        f.open();
        useSeparators(group, groupDec);
        PageWindow *page = reach(f, number);
        if (page)
            pressThrough(page, startPress - 1);
        return page;
    }

    // What the page shows just after each tick of a count, and when.
    struct Seen {
        qint64 at;  // ms after the press
        QMap<QString, QColor> colours;
        QString text;
        bool countLabel, waiting, endLine;
    };

    // Records what the page shows after each timeout of t.
    void watchTicks(PageWindow *page, QTimer *t, const char *label, const QString &endLine,
                    const std::function<qint64()> &clock, QList<Seen> &seen)
    {
        Label *count = page->label(label);
        PushButton *cont = page->button("PushButton3");
        const QByteArray line = endLine.toLatin1();
        connect(t, &QTimer::timeout, page, [=, &seen] {
            seen.append({clock(), labelColours(page), count->text(), !count->isHidden(),
                         !cont->isEnabled() && cont->text() == QLatin1String("Wait"), shown(page, line.constData())});
        });
    }

    // Tick k (1 to n + 1) came at k periods of 900 ms, give or take early and late ms:
    // ticks 1 to n each counted one more digit with "Wait" held, tick n + 1 ended the count.
    static void expectTicks(const QList<Seen> &seen, int early, int late, const QMap<QString, QColor> &design,
                            const QStringList &cells, const QStringList &texts, const QStringList &endCells)
    {
        const int n = int(cells.size());
        QCOMPARE(seen.size(), n + 1);
        for (int k = 1; k <= n + 1; ++k) {
            const Seen &s = seen[k - 1];
            const QString at = QStringLiteral("tick %1 at %2 ms").arg(k).arg(s.at);
            QVERIFY2(s.at >= k * 900 - early && s.at <= k * 900 + late, qPrintable(at));
            if (k <= n) {
                auto expected = design;
                for (int c = 0; c < k; ++c)
                    expected[cells[c]] = kCounted;
                QVERIFY2(s.colours == expected, qPrintable(at));
                QVERIFY2(s.text == texts[k - 1], qPrintable(at + ": " + s.text));
                QVERIFY2(s.countLabel && s.waiting && !s.endLine, qPrintable(at));
            } else {
                auto expected = design;
                for (const QString &c : endCells)
                    expected[c] = kEndBlue;
                QVERIFY2(s.colours == expected, qPrintable(at));
                QVERIFY2(!s.countLabel && !s.waiting && s.endLine, qPrintable(at));
            }
        }
    }

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void cleanupTestCase() { f.closeAll(); }

    // Start, ticks and end, tick by tick: at each, exactly the counted cells are RGB(250,
    // 0, 0) and nothing else has changed colour; the count's texts keep their blanks.
    void counts_data() { addCounts(); }

    void counts()
    {
        QFETCH(int, number);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        QFETCH(int, startPress);
        QFETCH(QString, timer);
        QFETCH(QString, label);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, endCells);
        QFETCH(QString, endLine);
        QFETCH(QString, hiddenLine);

        PageWindow *page = beforeStart(number, group, groupDec, startPress);
        QVERIFY(page);
        auto *t = page->control<QTimer>(timer.toLatin1().constData());
        Label *count = page->label(label.toLatin1().constData());
        PushButton *cont = page->button("PushButton3");
        const QString designText = count->text();
        QVERIFY(count->isHidden());
        const auto design = labelColours(page);

        press(page);
        QCOMPARE(cont->text(), QStringLiteral("Wait"));
        QVERIFY(!cont->isEnabled());
        QVERIFY(t->isActive());
        QCOMPARE(runningTimer(page), t);  // the other count is idle
        QVERIFY(!count->isHidden());
        QCOMPARE(count->text(), designText);
        QCOMPARE(labelColours(page), design);

        for (int k = 1; k <= cells.size(); ++k) {
            QVERIFY(tick(t));
            auto expected = design;
            for (int c = 0; c < k; ++c)
                expected[cells[c]] = kCounted;
            QCOMPARE(labelColours(page), expected);
            QCOMPARE(count->text(), texts[k - 1]);
            QVERIFY(t->isActive());
            QVERIFY(!cont->isEnabled());
            QCOMPARE(cont->text(), QStringLiteral("Wait"));
            QVERIFY(!shown(page, endLine.toLatin1().constData()));
        }

        QVERIFY(tick(t));  // one period after the last digit: the end
        QVERIFY(!t->isActive());
        auto expected = design;
        for (const QString &c : endCells)
            expected[c] = kEndBlue;
        QCOMPARE(labelColours(page), expected);
        QVERIFY(shown(page, endLine.toLatin1().constData()));
        if (!hiddenLine.isEmpty())
            QVERIFY(!shown(page, hiddenLine.toLatin1().constData()));
        QVERIFY(count->isHidden());
        QVERIFY(cont->isEnabled());
        QCOMPARE(cont->text(), QStringLiteral("Continue"));
        QCOMPARE(runningTimer(page), nullptr);
    }

    // Every count on the test clock, 100 ms at a time: nothing at the press nor before the
    // first period; a digit every 900 ms with "Wait" held; the end at (n + 1) x 0.9 s;
    // then no further tick. The timer is the page's own, repeating every 900 ms.
    void countsOnTheClock_data() { addCounts(); }

    void countsOnTheClock()
    {
        QFETCH(int, number);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        QFETCH(int, startPress);
        QFETCH(QString, timer);
        QFETCH(QString, label);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, endCells);
        QFETCH(QString, endLine);

        PageWindow *page = beforeStart(number, group, groupDec, startPress);
        QVERIFY(page);
        auto *t = page->control<QTimer>(timer.toLatin1().constData());
        QCOMPARE(t->interval(), 900);
        QVERIFY(!t->isSingleShot());
        Label *count = page->label(label.toLatin1().constData());
        PushButton *cont = page->button("PushButton3");
        const QString designText = count->text();
        const auto design = labelColours(page);
        QList<Seen> seen;
        PageClock::Run clock;
        watchTicks(page, t, label.toLatin1().constData(), endLine, [&clock] { return clock.now(); }, seen);

        press(page);
        QVERIFY(t->isActive());
        QCOMPARE(labelColours(page), design);
        clock.advance(800);
        QVERIFY(seen.isEmpty());
        QCOMPARE(labelColours(page), design);
        QCOMPARE(count->text(), designText);
        QVERIFY(!cont->isEnabled());

        const int n = int(cells.size());
        qint64 ended = -1;
        while (ended < 0 && clock.now() < (n + 3) * 900) {
            clock.advance(100);
            if (!t->isActive())
                ended = clock.now();
        }
        clock.advance(1000);  // no tick after the end
        CHECKED(expectTicks(seen, 0, 0, design, cells, texts, endCells));
        QCOMPARE(ended, (n + 1) * 900);
        QCOMPARE(cont->text(), QStringLiteral("Continue"));
        QVERIFY(cont->isEnabled());
    }

    // The real timer is the page's: one count in real time, its ticks a period apart.
    // Timers may fire a little early or late; a period is 900 ms give or take that.
    void countsInRealTime()
    {
        const QStringList cells = names({"2", "34", "35"});
        PageWindow *page = beforeStart(3, " ", " ", 4);
        QVERIFY(page);
        auto *t = page->control<QTimer>("Timer1");
        Label *count = page->label("StaticText36");
        PushButton *cont = page->button("PushButton3");
        const QString designText = count->text();
        const auto design = labelColours(page);
        QList<Seen> seen;
        QElapsedTimer clock;
        watchTicks(page, t, "StaticText36", "Line3", [&clock] { return clock.elapsed(); }, seen);

        clock.start();
        press(page);
        QCOMPARE(labelColours(page), design);
        QTest::qWait(800);
        QVERIFY(seen.isEmpty());
        QCOMPARE(labelColours(page), design);
        QCOMPARE(count->text(), designText);
        QVERIFY(!cont->isEnabled());

        const int n = int(cells.size());
        QTRY_VERIFY_WITH_TIMEOUT(!t->isActive(), (n + 3) * 900);
        const qint64 ended = clock.elapsed();
        QTest::qWait(1000);  // no tick after the end
        CHECKED(expectTicks(seen, 60, 600, design, cells, {k1, k2, k3}, names({"2", "34", "35", "48"})));
        QVERIFY(ended >= (n + 1) * 900 - 60);
        QCOMPARE(cont->text(), QStringLiteral("Continue"));
        QVERIFY(cont->isEnabled());
    }

    // "Close", "Next", "Back" or the window manager's close while a page counts: its
    // timer stops at once and no tick comes after; the page goes, and the page shown in
    // its place counts nothing.
    void leavingWhileCounting_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("wayOut");  // a button, or "" for the window manager
        QTest::addColumn<int>("shownNext");   // the page shown afterwards; 0: none
        QTest::newRow("Revision3 Close") << 3 << "CButton" << 0;
        QTest::newRow("Revision3 Next") << 3 << "NextButton" << 4;
        QTest::newRow("Revision3 Back") << 3 << "BackButton" << 2;
        QTest::newRow("Revision3 window manager") << 3 << "" << 0;
        QTest::newRow("Revision4 Next") << 4 << "NextButton" << 5;
        QTest::newRow("Revision4 window manager") << 4 << "" << 0;
        QTest::newRow("Revision5 Back") << 5 << "BackButton" << 4;
    }

    void leavingWhileCounting()
    {
        QFETCH(int, number);
        QFETCH(QString, wayOut);
        QFETCH(int, shownNext);
        PageWindow *page = beforeStart(number, " ", " ", 4);
        QVERIFY(page);
        PageClock::Run clock;
        press(page);
        QPointer<QTimer> t = page->control<QTimer>("Timer1");
        QVERIFY(t->isActive());
        int ticks = 0;
        connect(t, &QTimer::timeout, this, [&ticks] { ++ticks; });
        QPointer<PageWindow> old = page;

        if (wayOut.isEmpty())
            QVERIFY(page->close());
        else
            click(page->button(wayOut.toLatin1().constData()));
        QVERIFY(!t || !t->isActive());
        QVERIFY(existing(number) != old);
        clock.advance(1300);  // more than a period
        QCOMPARE(ticks, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        for (int n = 1; n <= 6; ++n) {
            PageWindow *p = existing(n);
            QCOMPARE(p != nullptr, n == shownNext);
            if (p) {
                QVERIFY(p->isVisible());
                QCOMPARE(runningTimer(p), nullptr);
            }
        }
        if (shownNext >= 3) {
            // The neighbour is fresh: before its first step.
            PageWindow *p = existing(shownNext);
            QVERIFY(!shown(p, "StaticText1"));
            QVERIFY(p->button("PushButton3")->isEnabled());
            QCOMPARE(p->button("PushButton3")->text(), QStringLiteral("Continue"));
        }
    }
};

QTEST_MAIN(TestCountingAnimation)
#include "tst_countinganimation.moc"
