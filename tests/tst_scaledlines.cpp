#include <QtTest>

#include "LineInk.h"
#include "app/ControlHelpers.h"
#include "app/Menu.h"
#include "app/PreferencesWindow.h"
#include "app/PushButton.h"
#include "app/Label.h"
#include "exercise/ExerciseFixture.h"
#include "help/HelpWindows.h"
#include "help/StandardFormPageList.h"
#include "info/InfoWindows.h"
#include "prefs/PrefFile.h"
#include "tutorial/TutorialPages.h"

#include <QTabWidget>

// Checks the window's lines, and leaves the test at the first one missing.
#define EXPECT_LINES(window, state)                                                                        \
    do {                                                                                                   \
        expectLines(window, state);                                                                        \
        if (QTest::currentTestFailed())                                                                    \
            return;                                                                                        \
    } while (false)

// Every line, rectangle edge and rule of every window shows, in the states a student sees
// it in, at the device pixel ratio the program runs at. The suite runs this program at
// 1 and again with QT_SCALE_FACTOR at 1.25, 1.5, 1.75 and 2: a fractional ratio rounds
// each widget's box to device pixels, which a line drawn along its box's edge can miss.
namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestScaledLines : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    QStringList looked;  // "Window.Control" for every control looked at in this test

    void expectLines(QWidget *window, const QString &state)
    {
        QStringList checked;
        const QStringList gaps = LineInk::missing(window, &checked);
        QVERIFY2(gaps.isEmpty(), qPrintable(state + ": " + gaps.join(QStringLiteral("; "))));
        for (const QString &name : checked)
            looked << window->objectName() + QLatin1Char('.') + name;
    }

    void expectLooked(const QStringList &names)
    {
        for (const QString &name : names)
            QVERIFY2(looked.contains(name), qPrintable(name + " was not looked at"));
    }

    // The page of that name on screen, or nullptr.
    static QWidget *shown(const QString &name)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == name && !w->isHidden())
                return w;
        }
        return nullptr;
    }

    static QTimer *runningTimer(QWidget *page)
    {
        for (QTimer *t : page->findChildren<QTimer *>()) {
            if (t->isActive())
                return t;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        f.install();
        QDir().mkpath(preferencesFolder());
        QFile::remove(separatorPrefsPath());
        f.startApp();
        const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
        if (!factor.isEmpty())
            QCOMPARE(f.w->devicePixelRatio(), factor.toDouble());
        qInfo("device pixel ratio %g", f.w->devicePixelRatio());
    }

    void init()
    {
        looked.clear();
        f.open();
    }
    void cleanupTestCase() { f.closeAll(); }

    // The answer box before the first sum, and the question's box of a sum in standard form.
    void exerciseWindow()
    {
        ExerciseWindow *w = f.w;
        EXPECT_LINES(w, "before the first sum");
        f.typeName(QStringLiteral("Ann"));
        ExerciseFixture::choose(w->topicChooser, 1);
        f.click(w->startButton);
        QVERIFY(!w->questionFrame->isHidden());
        EXPECT_LINES(w, "a sum in standard form");
        expectLooked({"Window1.Rectangle2", "Window1.Rectangle1"});
    }

    void preferencesWindow()
    {
        PreferencesWindow *w = PreferencesWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        EXPECT_LINES(w, "open");
        w->cancelButton->click();
        expectLooked({"Window2.Separator1"});
    }

    // The tutorial, page after page, after each step of Continue and each tick of a
    // count, up to the practice drill at the foot of pages 2 to 5; and the note
    // WholeNumberAnswersNote.
    void tutorialPages()
    {
        session.separators.group = QStringLiteral(" ");
        session.separators.groupDec = QStringLiteral(" ");
        f.click(f.w->helpButton);
        for (int n = 1; n <= 6; ++n) {
            const QString name = QStringLiteral("Revision%1").arg(n);
            QWidget *page = shown(name);
            QVERIFY2(page, qPrintable(name));
            QVERIFY(QTest::qWaitForWindowExposed(page));
            EXPECT_LINES(page, name + " opened");
            auto *cont = page->findChild<PushButton *>(n == 1 ? "PushButton1" : "PushButton3");
            QVERIFY(cont);
            for (int step = 1; !cont->isHidden(); ++step) {
                QVERIFY2(step <= 20, qPrintable(name));
                TestClock::look();  // Continue may have just come back after a count
                f.click(cont);
                EXPECT_LINES(page, name + QStringLiteral(" step %1").arg(step));
                for (int ticks = 1; QTimer *t = runningTimer(page); ++ticks) {
                    QVERIFY(ticks <= 10);
                    QVERIFY(QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection));
                    EXPECT_LINES(page, name + QStringLiteral(" step %1 tick %2").arg(step).arg(ticks));
                }
            }
            TestClock::look();  // Next or Close has just taken the focus
            f.click(page->findChild<PushButton *>(n == 6 ? "CButton" : "NextButton"));
        }
        QWidget *note = WholeNumberAnswersNote::instance();
        QVERIFY(QTest::qWaitForWindowExposed(note));
        EXPECT_LINES(note, "RevHelp");
        expectLooked({"Revision1.Line7", "Revision2.Line1", "Revision2.Rectangle1", "Revision2.Rectangle2",
                      "Revision3.Line1", "Revision3.Line2", "Revision3.Rectangle1", "Revision3.Rectangle2",
                      "Revision4.Line1", "Revision4.Line2", "Revision4.Rectangle1", "Revision4.Rectangle2",
                      "Revision5.Line9", "Revision5.Rectangle1", "Revision5.Rectangle2", "Revision6.Separator1",
                      "RevHelp.Separator1"});
    }

    // The three pages on rounding off; which lines they show follows the grouping.
    void roundingHelpPages_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("blanks") << " ";
        QTest::newRow("no grouping") << "";
        QTest::newRow("commas") << ",";
    }
    void roundingHelpPages()
    {
        QFETCH(QString, group);
        session.separators.group = group;
        session.separators.groupDec = group;
        PageWindow *(*const pages[])() = {
            [] { return static_cast<PageWindow *>(RoundingWholeNumbersHelp::instance()); },
            [] { return static_cast<PageWindow *>(RoundingDecimalsHelp::instance()); },
            [] { return static_cast<PageWindow *>(RoundingBelowOneHelp::instance()); },
        };
        for (auto open : pages) {
            PageWindow *page = open();
            QVERIFY(QTest::qWaitForWindowExposed(page));
            EXPECT_LINES(page, page->objectName());
            page->closePage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The answer's lines around "42 400".
        expectLooked({"HelpWindow1.Line1", "HelpWindow1.Line2", "HelpWindow1.Separator1"});
    }

    void standardFormHelpPages()
    {
        session.separators.dec = QStringLiteral(".");
        for (auto open : kStandardFormPages) {
            PageWindow *page = open();
            QVERIFY(QTest::qWaitForWindowExposed(page));
            EXPECT_LINES(page, page->objectName());
            page->closePage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        expectLooked({"HelpWindow101.Line1", "HelpWindow101.Line2", "HelpWindow101.Line3", "HelpWindow110.Line1"});
    }

    // The bars of the fractions 1/10000 (page 101) and 1/1000 (page 102): the underline of
    // "  1  " over the denominator, whole under the text with its blanks, on the row below
    // the baseline where the font puts it at ratio 1. It is a line like the others: as
    // thick, and solid, which the part under the blanks shows with no glyph near it.
    void fractionBars_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("HelpWindow101") << 101 << QPoint(152, 319) << QPoint(181, 319);
        QTest::newRow("HelpWindow102") << 102 << QPoint(189, 190) << QPoint(218, 190);
    }
    void fractionBars()
    {
        QFETCH(int, page);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        session.separators.dec = QStringLiteral(".");
        PageWindow *w = page == 101 ? static_cast<PageWindow *>(ToStandardFormHelp::instance())
                                    : static_cast<PageWindow *>(ToOrdinaryFormHelp::instance());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const LineInk::Drawing d = LineInk::draw(w);
        const LineInk::Ink black = LineInk::colour(Qt::black);
        const LineInk::Ink unlikeGround = LineInk::unlike(w->palette().color(QPalette::Window));
        const LineInk::Ink ground = [&](QRgb p) { return !unlikeGround(p); };
        QCOMPARE(d.gaps(from, to, black), 0);
        const int thick = qMax(1, int(std::floor(d.ratio + 1e-9)));
        for (const QPoint &blanks : {from, to - QPoint(11, 0)}) {
            const LineInk::Drawing::Across a = d.across(blanks, blanks + QPoint(11, 0), black, ground);
            QCOMPARE(a.leastInk, thick);
            QCOMPARE(a.mostInk, thick);
            QCOMPARE(a.mostSoft, 0);
        }
        w->closePage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // On tutorial page 6 the raised "n" of "A x 10ⁿ" stands clear of the "0" before it:
    // where a pixel of the one meets a pixel of the other (side or corner), one of them is
    // faint, less than 30 % of the way from the ground to the text's colour. At ratios 1
    // and 2 the faint edges meet at 25 % at most; at 1.25 and 1.5 the glyphs' rounding
    // could bring them together at 40 %.
    void exponentClearOfItsBase()
    {
        QWidget *page = TutorialSummaryPage::instance();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto *line = page->findChild<Label *>("StaticText12");
        auto *exponent = page->findChild<Label *>("StaticText13");
        QVERIFY(line && exponent);
        const QColor ground = page->palette().color(QPalette::Window);
        const auto distance = [&](QRgb p, const QColor &c) {
            return qAbs(qRed(p) - c.red()) + qAbs(qGreen(p) - c.green()) + qAbs(qBlue(p) - c.blue());
        };
        const int full = distance(Controls::textColor(exponent).rgb(), ground);
        // The strong pixels of one label alone, in a part of the window given in design
        // pixels: around the "10" (the comma after its blanks left out), around the "n".
        const auto inkOf = [&](Label *shown, Label *hidden, const QRectF &place) {
            shown->show();
            hidden->hide();
            const LineInk::Drawing d = LineInk::draw(page);
            const QRect around = QRectF(place.topLeft() * d.ratio, place.bottomRight() * d.ratio).toRect();
            QList<QPoint> ink;
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x) {
                    if (distance(d.image.pixel(x, y), ground) >= 0.3 * full)
                        ink << QPoint(x, y);
                }
            }
            return ink;
        };
        const QList<QPoint> base = inkOf(line, exponent, QRectF(QPointF(120, 322), QPointF(148, 350)));
        const QList<QPoint> raised = inkOf(exponent, line, QRectF(QPointF(130, 322), QPointF(165, 350)));
        QVERIFY(!base.isEmpty() && !raised.isEmpty());
        for (const QPoint &a : base) {
            for (const QPoint &b : raised) {
                QVERIFY2(qMax(qAbs(a.x() - b.x()), qAbs(a.y() - b.y())) > 1,
                         qPrintable(QStringLiteral("the n touches the 0 at device pixels %1,%2 and %3,%4")
                                        .arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
            }
        }
        line->show();
        exponent->show();
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The program help window's tabs.
    void programHelp()
    {
        Menu::instance()->item("ProgHelp")->trigger();
        ProgramHelpWindow *help = ProgramHelpWindow::existing();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto *tabs = help->control<QTabWidget>("TabPanel1");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            EXPECT_LINES(help, "program help, " + tabs->tabText(i));
        }
        help->button("PushButton1")->click();
        expectLooked({"MainHelp.Rectangle1"});
    }
};

QTEST_MAIN(TestScaledLines)
#include "tst_scaledlines.moc"
