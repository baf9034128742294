// The "?" under each answer of the rounding help pages, by the pointer and by Tab: it
// shows the answer's significant figures in red, and nothing else changes.

#include <QtTest>

#include <QPointer>

#include "HintKeys.h"
#include "RoundingHelpPages.h"
#include "app/HoverLabel.h"
#include "app/Label.h"

using namespace RoundingHelpPages;

class TestRoundingHelpHints : public RoundingHelpTest {
    Q_OBJECT

private slots:
    void initTestCase() { startProgram(); }

    void cleanupTestCase() { f.closeAll(); }

    // The "?" under each answer turns the answer's significant figures red while the
    // pointer is on it, black when it leaves; nothing else changes colour, and a page
    // opened again shows the design colours.
    void hoverHints_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("target");
        QTest::newRow("page 1, example 1") << 1 << "StaticText54" << "StaticText11";
        QTest::newRow("page 1, example 2") << 1 << "StaticText55" << "StaticText23";
        QTest::newRow("page 3, example 1") << 3 << "StaticText54" << "StaticText52";
        QTest::newRow("page 3, example 2") << 3 << "StaticText55" << "StaticText56";
    }

    void hoverHints()
    {
        QFETCH(int, page);
        QFETCH(QString, hint);
        QFETCH(QString, target);
        kept.clear();
        PageWindow *p = open(page, kSets[0]);
        QVERIFY(p);
        kept.clear();  // this row changes the page
        const QStringList before = snapshot(p);
        auto *h = p->control<HoverLabel>(qPrintable(hint));
        const Label *t = p->label(qPrintable(target));
        QVERIFY(h && t);
        QCOMPARE(Controls::textColor(t), QColor(0x32, 0x32, 0x3d));

        auto changed = [&] {
            QStringList now = snapshot(p), diff;
            for (int i = 0; i < now.size(); ++i) {
                if (now[i] != before[i])
                    diff << now[i].section('|', 0, 0);
            }
            return diff;
        };
        for (int round = 0; round < 2; ++round) {
            pointTo(p, h->mapTo(p, h->rect().center()));
            QCOMPARE(Controls::textColor(t), QColor(255, 0, 0));
            QCOMPARE(changed(), QStringList{target});
            pointTo(p, QPoint(5, 5));
            QCOMPARE(Controls::textColor(t), QColor(0, 0, 0));
            QCOMPARE(changed(), QStringList{target});
        }

        pressKey(p, Qt::Key_Return);
        QVERIFY(!existing(page));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        f.click(f.w->helpButton);
        PageWindow *again = existing(page);
        QVERIFY(again);
        QVERIFY(QTest::qWaitForWindowExposed(again));
        QCOMPARE(Controls::textColor(again->label(qPrintable(target))), QColor(0x32, 0x32, 0x3d));
        QCOMPARE(snapshot(again), before);
    }

    // Tab from Close walks the hints, and a "?" with the focus shows what the pointer on it
    // shows: its answer's significant figures red and nothing else changed, the "?" framed.
    // Tab on turns them black again. Return on a "?" still pushes Close, the default.
    void hintsByTab_data() { hoverHints_data(); }

    void hintsByTab()
    {
        QFETCH(int, page);
        QFETCH(QString, hint);
        QFETCH(QString, target);
        kept.clear();
        PageWindow *p = open(page, kSets[0]);
        QVERIFY(p);
        kept.clear();  // this row changes the page
        QApplication::setActiveWindow(p);
        QVERIFY(QTest::qWaitForWindowActive(p));
        pointTo(p, QPoint(5, 5));
        QCOMPARE(HintKeys::focused(), p->control("CButton"));
        auto *h = p->control<HoverLabel>(qPrintable(hint));
        const Label *t = p->label(qPrintable(target));
        const QImage atRest = h->grab().toImage();

        // The last Tab onto the "?": its target alone changes, unless it leaves a "?"
        // before it, whose target turns black.
        QStringList before;
        QString left;
        for (int k = 0; k < 8 && HintKeys::focused() != h; ++k) {
            before = snapshot(p);
            left = HintKeys::focused()->objectName();
            QTest::keyClick(HintKeys::focused(), Qt::Key_Tab);
        }
        QCOMPARE(HintKeys::focused(), static_cast<QWidget *>(h));
        const QStringList now = snapshot(p);
        QStringList changed;
        for (int i = 0; i < now.size(); ++i) {
            if (now[i] != before[i])
                changed << now[i].section('|', 0, 0) + ' ' + now[i].section('|', 3);
        }
        QStringList expected{target + " #ff0000"};
        if (left == QLatin1String("StaticText54"))
            expected.prepend((page == 1 ? "StaticText11" : "StaticText52") + QStringLiteral(" #000000"));
        changed.sort();
        expected.sort();
        QCOMPARE(changed, expected);
        QVERIFY(HintKeys::framedAgainst(h->grab().toImage(), atRest));

        QTest::keyClick(h, Qt::Key_Tab);
        QVERIFY(HintKeys::focused() != h);
        QCOMPARE(Controls::textColor(t), QColor(0, 0, 0));
        QCOMPARE(h->grab().toImage(), atRest);

        QTest::keyClick(HintKeys::focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(HintKeys::focused(), static_cast<QWidget *>(h));
        QCOMPARE(Controls::textColor(t), QColor(255, 0, 0));
        const int sums = session.sumNumber();
        QPointer<PageWindow> was = p;
        QTest::keyClick(h, Qt::Key_Return);
        QVERIFY(!existing(page));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!was);
        QCOMPARE(session.sumNumber(), sums);
    }
};

QTEST_MAIN(TestRoundingHelpHints)
#include "tst_roundinghelphints.moc"
