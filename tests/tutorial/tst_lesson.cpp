#include <QtTest>

#include <QTimer>

#include "HintKeys.h"
#include "PageClock.h"
#include "PageShown.h"
#include "TestClock.h"
#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/PushButton.h"
#include "numbers/Session.h"
#include "tutorial/Lesson.h"

// The mechanics every tutorial page shares, on a small page of their own: the reveal
// chain, hover hints, a counting animation, and the ways out of a page.
namespace {

using namespace Form;
using namespace Tutorial;

constexpr Row kForm[] = {
    label("M1", {10, 10, 100, 20}, helv(16), Align::Left, 0x000000, "first"),
    label("M2", {10, 30, 100, 20}, helv(16), Align::Left, 0x000000, "second").hidden(),
    label("Extra", {10, 50, 100, 20}, helv(16), Align::Left, 0x000000, "only without a separator").hidden(),
    label("Cell1", {10, 70, 20, 20}, courier(18, Bold), Align::Right, 0x32323d, "4").hidden(),
    label("Cell2", {30, 70, 20, 20}, courier(18, Bold), Align::Right, 0x32323d, "2").hidden(),
    label("Cell3", {50, 70, 20, 20}, courier(18, Bold), Align::Right, 0x32323d, "3").hidden(),
    label("Count", {10, 90, 300, 20}, helv(18, Bold), Align::Left, 0xf63f1b, "Count to 3 significant figures.")
        .hidden(),
    line("EndLine", 70, 70, 190, 60).hidden(),
    label("Shared", {10, 110, 100, 20}, helv(16), Align::Left, 0x000000, "shared marker").hidden(),
    label("Told", {10, 130, 100, 20}, helv(16), Align::Left, 0x000000, "told apart").hidden(),
    label("Last", {10, 150, 100, 20}, helv(16), Align::Left, 0x000000, "last").hidden(),
    label("Row1", {10, 170, 30, 20}, helv(16), Align::Left, 0x000000, "a").hidden(),
    label("Row2", {40, 170, 30, 20}, helv(16), Align::Left, 0x000000, "b").hidden(),
    hover("Hint", {200, 70, 16, 16}, helv(14), 0x4618c6, "?").hidden(),
    timer("Timer1", 900),
    button("Start", {300, 300, 60, 20}, "Start").hidden(),
    button("CButton", {553, 480, 52, 18}, "Close"),
    button("PushButton3", {591, 374, 69, 20}, "Continue"),
};

constexpr Act kStep1[] = {show("M2"), show("Extra").ifEmpty(Sep::Group)};
constexpr Act kStep2[] = {show("Cell1"), show("Cell2"), show("Cell3")};
constexpr Act kStep3[] = {animate("Timer1")};
constexpr Act kStep4[] = {show("Shared"), show("Told"), colour("Cell1", 0xdc54ad)};
constexpr Act kStep5[] = {hide("Told")};
constexpr Act kStep6[] = {show("Last"), show("Hint")};
constexpr Act kStep7[] = {showRange("Row", 1, 2), push("Start"), hide("PushButton3")};

constexpr Step kSteps[] = {kStep1, kStep2, kStep3, kStep4, kStep5, kStep6, kStep7};

constexpr Hint kHints[] = {{"Hint", "Cell2"}};

constexpr Animation kAnimations[] = {
    {"Timer1", "Count", Sep::Group,
     {{"Cell1", "Cell2", "Cell3"},
      {"1 significant figure.", "  2 significant figures.", "      3 significant figures."},
      {"Cell1", "Cell2", "Cell3"},
      "EndLine"},
     {{"Cell2", "Cell3"},
      {"  1 significant figure.", "    2 significant figures."},
      {"Cell2", "Cell3"},
      "EndLine"}},
};

constexpr Lesson kLesson{"PushButton3", kSteps, kHints, 0xfa0000, kAnimations};

int starts = 0;

void wire(PageWindow &page)
{
    attach(page, kLesson);
    page.onAction("CButton", [&page] { page.closePage(); });
    page.onAction("Start", [] { ++starts; });
}

}  // namespace

const PageDef kLessonPage{"LessonPage", kFrame, kForm, "CButton", nullptr, wire};
using LessonPage = Page<kLessonPage>;

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestLesson : public QObject {
    Q_OBJECT

    LessonPage *page = nullptr;

    // Continue, once the student has taken in the step before.
    void press()
    {
        TestClock::look();
        QTest::mouseClick(page->button("PushButton3"), Qt::LeftButton);
    }
    QColor colour(const char *name) { return Controls::textColor(page->control(name)); }
    QStringList shownLabels()
    {
        QStringList names;
        for (const char *n : {"M1", "M2", "Extra", "Cell1", "Cell2", "Cell3", "Count", "EndLine", "Shared", "Told",
                              "Last", "Row1", "Row2", "Hint"})
            if (shown(page, n))
                names << n;
        return names;
    }
    void tick() { QVERIFY(QMetaObject::invokeMethod(page->control<QTimer>("Timer1"), "timeout", Qt::DirectConnection)); }

private slots:
    void initTestCase() { TestClock::install(); }

    void init()
    {
        currentSession() = Session{};
        session.separators.dec = ".";
        session.separators.group = " ";
        session.separators.groupDec = " ";
        starts = 0;
        page = LessonPage::instance();
        QVERIFY(QTest::qWaitForWindowExposed(page));
    }

    void cleanup()
    {
        if (LessonPage::existing())
            LessonPage::existing()->closePage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!LessonPage::existing());
    }

    void framesThePage()
    {
        QCOMPARE(page->objectName(), QStringLiteral("LessonPage"));
        QCOMPARE(page->size(), QSize(680, 510));
        QCOMPARE(page->windowTitle(), QStringLiteral("Tallimo"));
        QCOMPARE(page->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(page->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(page->palette().color(QPalette::Window), QColor(0xff, 0xe3, 0xe3));
    }

    // Each press performs the step of the first marker found from the last; the marker
    // that an animation shows unlocks the step after it; two steps share a marker.
    void revealsStepByStep()
    {
        QCOMPARE(shownLabels(), QStringList{"M1"});
        press();
        QCOMPARE(shownLabels(), (QStringList{"M1", "M2"}));
        press();
        QCOMPARE(shownLabels(), (QStringList{"M1", "M2", "Cell1", "Cell2", "Cell3"}));

        press();  // the count starts: nothing else changes
        PushButton *cont = page->button("PushButton3");
        QCOMPARE(cont->text(), QStringLiteral("Wait"));
        QVERIFY(!cont->isEnabled());
        QVERIFY(page->control<QTimer>("Timer1")->isActive());
        QCOMPARE(page->label("Count")->text(), QStringLiteral("Count to 3 significant figures."));
        QCOMPARE(colour("Cell1"), QColor(0x32, 0x32, 0x3d));

        tick();
        QCOMPARE(colour("Cell1"), QColor(0xfa, 0, 0));
        QCOMPARE(page->label("Count")->text(), QStringLiteral("1 significant figure."));
        tick();
        tick();
        QCOMPARE(colour("Cell3"), QColor(0xfa, 0, 0));
        QCOMPARE(page->label("Count")->text(), QStringLiteral("      3 significant figures."));
        QVERIFY(!shown(page, "EndLine"));
        tick();  // the end
        QVERIFY(!page->control<QTimer>("Timer1")->isActive());
        for (const char *cell : {"Cell1", "Cell2", "Cell3"})
            QCOMPARE(colour(cell), QColor(0, 0, 0xf0));
        QVERIFY(shown(page, "EndLine"));
        QVERIFY(!shown(page, "Count"));
        QVERIFY(cont->isEnabled());
        QCOMPARE(cont->text(), QStringLiteral("Continue"));

        press();
        QCOMPARE(colour("Cell1"), QColor(0xdc, 0x54, 0xad));
        QVERIFY(shown(page, "Told"));
        press();  // shares the marker "Shared": hides "Told" only
        QVERIFY(!shown(page, "Told"));
        QVERIFY(!shown(page, "Last"));
        press();
        QVERIFY(shown(page, "Last"));
        QCOMPARE(starts, 0);
        press();  // the last: shows, pushes the hidden Start, hides Continue
        QVERIFY(shown(page, "Row1") && shown(page, "Row2"));
        QCOMPARE(starts, 1);
        QVERIFY(cont->isHidden());
        QVERIFY(cont->isEnabled());

        // The chain is complete: a push of the hidden Continue from code repeats nothing.
        const QStringList complete = shownLabels();
        cont->click();
        QCOMPARE(starts, 1);
        QCOMPARE(shownLabels(), complete);
    }

    // A count goes by the digits it has counted, not by their colours: a digit that a hint
    // turns the counting red before the count is not taken as counted, and one that a hint
    // turns black after it was counted is not counted again.
    void countsWhateverColourTheDigitsTake()
    {
        press();
        press();
        auto *hint = page->control<HoverLabel>("Hint");  // Cell2's, in this page's red 0xfa0000
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(hint, &enter);
        QCOMPARE(colour("Cell2"), QColor(0xfa, 0, 0));
        press();  // the count starts

        tick();
        QCOMPARE(colour("Cell1"), QColor(0xfa, 0, 0));
        QCOMPARE(colour("Cell3"), QColor(0x32, 0x32, 0x3d));
        QCOMPARE(page->label("Count")->text(), QStringLiteral("1 significant figure."));
        tick();
        QCOMPARE(page->label("Count")->text(), QStringLiteral("  2 significant figures."));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(hint, &leave);
        QCOMPARE(colour("Cell2"), QColor(0, 0, 0));
        tick();
        QCOMPARE(colour("Cell3"), QColor(0xfa, 0, 0));
        QCOMPARE(colour("Cell2"), QColor(0, 0, 0));
        QCOMPARE(page->label("Count")->text(), QStringLiteral("      3 significant figures."));
        tick();  // the end
        QVERIFY(shown(page, "EndLine"));
        QVERIFY(!page->control<QTimer>("Timer1")->isActive());
        for (const char *cell : {"Cell1", "Cell2", "Cell3"})
            QCOMPARE(colour(cell), QColor(0, 0, 0xf0));
    }

    void stepsBranchOnASeparator()
    {
        session.separators.group.clear();
        press();
        QVERIFY(shown(page, "Extra"));
    }

    // The cell list follows the separator's emptiness at each tick.
    void countsTheOtherListWithoutASeparator()
    {
        session.separators.group.clear();
        press();
        press();
        press();
        tick();
        QCOMPARE(colour("Cell2"), QColor(0xfa, 0, 0));
        QCOMPARE(colour("Cell1"), QColor(0x32, 0x32, 0x3d));
        QCOMPARE(page->label("Count")->text(), QStringLiteral("  1 significant figure."));
        tick();
        QCOMPARE(page->label("Count")->text(), QStringLiteral("    2 significant figures."));
        tick();
        QVERIFY(shown(page, "EndLine"));
        QCOMPARE(colour("Cell1"), QColor(0x32, 0x32, 0x3d));
    }

    // The count goes by its timer: nothing at the press nor within the first period, and
    // the end after a period for each of its three digits and one more.
    void countsByItsTimer()
    {
        PageClock::Run clock;
        press();
        press();
        press();
        auto *timer = page->control<QTimer>("Timer1");
        QVERIFY(timer->isActive());
        clock.advance(timer->interval() - 1);
        QCOMPARE(colour("Cell1"), QColor(0x32, 0x32, 0x3d));
        qint64 ended = -1;
        for (int ms = 0; ms < 10 * timer->interval() && ended < 0; ++ms) {
            clock.advance(1);
            if (shown(page, "EndLine"))
                ended = clock.now();
        }
        QCOMPARE(ended, 4 * qint64(timer->interval()));
        QVERIFY(page->button("PushButton3")->isEnabled());
    }

    void hintsColourTheirTargetOnly()
    {
        for (int i = 0; i < 6; ++i)
            press();
        for (int i = 0; i < 4; ++i)
            tick();
        press();
        press();
        press();
        auto *hint = page->control<HoverLabel>("Hint");
        QVERIFY(!hint->isHidden());
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(hint, &enter);
        QCOMPARE(colour("Cell2"), QColor(0xfa, 0, 0));
        QCOMPARE(colour("Cell1"), QColor(0xdc, 0x54, 0xad));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(hint, &leave);
        QCOMPARE(colour("Cell2"), QColor(0, 0, 0));  // black, not the colour before
    }

    // The pointer and the focus each show a hint's figures: its target is red while
    // either is on the "?", and black once neither is, whichever goes first. So a pointer
    // passing over a "?" that has the focus leaves it red, as the focus frame shows.
    void hintShowsWhileThePointerOrTheFocusIsOnIt_data()
    {
        QTest::addColumn<QString>("events");  // E: the pointer enters, L: leaves; F: Tab onto the "?", U: Tab on
        QTest::addColumn<QString>("colours");  // after each event: R red, B black
        QTest::newRow("the focus alone") << "FU" << "RB";
        QTest::newRow("the pointer passes over the focus") << "FELU" << "RRRB";
        QTest::newRow("the focus goes first") << "FEUL" << "RRRB";
        QTest::newRow("the focus comes under the pointer") << "EFUL" << "RRRB";
        QTest::newRow("the pointer goes first") << "EFLU" << "RRRB";
    }

    void hintShowsWhileThePointerOrTheFocusIsOnIt()
    {
        QFETCH(QString, events);
        QFETCH(QString, colours);
        press();
        press();
        press();
        for (int i = 0; i < 4; ++i)
            tick();
        press();
        press();
        press();
        auto *hint = page->control<HoverLabel>("Hint");
        QVERIFY(!hint->isHidden());
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        QVERIFY(HintKeys::focused() != hint);
        for (int i = 0; i < events.size(); ++i) {
            switch (events.at(i).toLatin1()) {
            case 'E': {
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QCoreApplication::sendEvent(hint, &enter);
                break;
            }
            case 'L': {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(hint, &leave);
                break;
            }
            case 'F': QVERIFY(HintKeys::tabOnto(hint)); break;
            case 'U':
                QTest::keyClick(hint, Qt::Key_Tab);
                QVERIFY(HintKeys::focused() != hint);
                break;
            }
            const QColor expected = colours.at(i) == QLatin1Char('R') ? QColor(0xfa, 0, 0) : QColor(0, 0, 0);
            QVERIFY2(colour("Cell2") == expected, qPrintable(events.left(i + 1)));
        }
    }

    // Escape does nothing on a page without a cancel button; a close request takes the
    // page's way out and leaves no instance behind; a closed page takes no tick.
    void waysOut()
    {
        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(page->isVisible());
        QCOMPARE(LessonPage::existing(), page);

        press();
        press();
        press();
        QTimer *timer = page->control<QTimer>("Timer1");
        QVERIFY(timer->isActive());
        QPointer<LessonPage> old = page;
        QVERIFY(page->close());
        QVERIFY(!LessonPage::existing());
        QVERIFY(!timer->isActive());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        page = LessonPage::instance();
        QVERIFY(page != nullptr);
        QCOMPARE(shownLabels(), QStringList{"M1"});
    }
};

QTEST_MAIN(TestLesson)
#include "tst_lesson.moc"
