// The practice tab's copy of the set-up panel and the note beside it: the copy's three
// arrangements, the colours of its mode labels, and the note's texts and places for
// every topic, mode, type of sum and level.

#include <QtTest>

#include <QTabBar>
#include <QTabWidget>
#include <cmath>

#include "PageShown.h"
#include "InfoTesting.h"
#include "app/Menu.h"
#include "exercise/ExerciseFixture.h"
#include "info/InfoWindows.h"
#include "info/PracticeNote.h"

using namespace InfoTesting;
using PracticeNote::Item;
// Lets QList<Item> serve as a QTest column and be read with QFETCH in noteItems.
Q_DECLARE_METATYPE(PracticeNote::Item)

namespace {

// kChosen and kNotChosen are the only two colours the hover and click handlers give the mode
// labels.
const QColor kChosen(89, 23, 186);
const QColor kNotChosen(180, 180, 180);
// A test paints both labels with this colour first. A label still showing it afterwards was not
// touched by any handler.
const QColor kUntouched(0x12, 0x34, 0x56);  // put there by a test: no handler sets it

// The same font is handed to PracticeNote::items, so the x offsets computed here line up with the
// note's own.
QFont noteFont()
{
    QFont f("Helvetica");
    f.setPixelSize(12);
    return f;
}

// Floors the advance to whole pixels, so an advance of 123.7 becomes 123. The expected x of each
// exponent in noteItems_data is built this way.
int width(const QString &t) { return int(std::floor(QFontMetricsF(noteFont()).horizontalAdvance(t))); }

// The controls that the copy shows and hides.
const QStringList kToggled{"AnswerForm", "PopupMenu1", "StaticText16", "PopupMenu3", "PopupMenu5", "StaticText9",
                           "StaticText50"};

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// init opens the program-help window through the menu and switches it to the practice tab before
// every slot. The session's separator is shared by all slots.
class TestPracticeCopy : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    // Stays null until init finds the help window, and is replaced at every init.
    ProgramHelpWindow *help = nullptr;

    // Any n other than 1 selects RadioButton2.
    RadioButton *radio(int n) const
    {
        return help->control<RadioButton>(n == 1 ? "RadioButton1" : "RadioButton2");
    }
    Chooser *popup(const char *name) const { return help->control<Chooser>(name); }
    QColor colour(const char *label) const { return Controls::textColor(help->label(label)); }
    Canvas *canvas() const { return help->control<Canvas>("Canvas1"); }

    // What the student does: "program" and "own" click a radio button; "topic1",
    // "type3", "level1", "figures4", "answer2" choose a pop-up's row.
    void act(const QString &step)
    {
        if (step == "program" || step == "own") {
            f.click(radio(step == "program" ? 1 : 2));
            return;
        }
        // The step's prefix picks the pop-up, and the number after it picks the row. "figures4"
        // chooses row 4 of PopupMenu1. A tail that does not parse gives toInt's 0, which is row 0.
        static const QList<QPair<QString, const char *>> popups{{"topic", "PopupMenu2"}, {"type", "PopupMenu3"},
                                                                 {"level", "PopupMenu5"}, {"figures", "PopupMenu1"},
                                                                 {"answer", "AnswerForm"}};
        for (const auto &p : popups) {
            if (step.startsWith(p.first)) {
                ExerciseFixture::choose(popup(p.second), step.mid(p.first.size()).toInt());
                return;
            }
        }
        // QFAIL records the failure and returns from act only. The calling slot goes on with its
        // next step.
        QFAIL(qPrintable("no such step " + step));
    }

    void enter(RadioButton *b)
    {
        // Built with local point (9, 9), mapped into the help window and the screen. Sending it
        // directly runs the button's enter handling without moving the real pointer.
        QEnterEvent e(QPointF(9, 9), b->mapTo(help, QPointF(9, 9)), b->mapToGlobal(QPointF(9, 9)));
        QApplication::sendEvent(b, &e);
    }

    void leave(RadioButton *b)
    {
        // A bare Leave event, sent to the button the same way.
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(b, &e);
    }

    // The note as the canvas draws it now.
    QImage noteNow() const { return canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The note drawn from these items on the canvas's background.
    QImage noteOf(const QList<Item> &items) const
    {
        // Paints on the canvas's own size and background, so the result can be compared pixel for
        // pixel with a grab of the canvas. Both sides go to RGB32 so the formats match.
        QPixmap p(canvas()->size());
        p.fill(canvas()->palette().color(QPalette::Window));
        QPainter g(&p);
        PracticeNote::paint(g, items);
        g.end();
        return p.toImage().convertToFormat(QImage::Format_RGB32);
    }

    // Rebuilds the note's state from the copy's widgets: each pop-up's chosen row cast to its
    // enum, and the mode from RadioButton2. It reads the session's decimal separator at the moment
    // of the call. 417 is the wrap width.
    QList<Item> itemsNow() const
    {
        const PracticeNote::State s{Topic(popup("PopupMenu2")->chosenRow()),
                                    radio(2)->isChecked() ? SumSource::Student : SumSource::Program,
                                    SumType(popup("PopupMenu3")->chosenRow()), Level(popup("PopupMenu5")->chosenRow())};
        return PracticeNote::items(s, session.separators.dec, QFontMetricsF(noteFont()), 417);
    }

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    // The tab is chosen by a mouse click on its tab rect, so the change goes through the tab bar
    // the way the student makes it. The QCOMPARE confirms the click landed.
    void init()
    {
        f.open();
        Menu::instance()->item("ProgHelp")->trigger();
        help = ProgramHelpWindow::existing();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        auto *panel = help->control<QTabWidget>("TabPanel1");
        QTest::mouseClick(panel->tabBar(), Qt::LeftButton, {}, panel->tabBar()->tabRect(1).center());
        QCOMPARE(panel->currentIndex(), 1);
    }

    void cleanupTestCase() { f.closeAll(); }

    // The three arrangements and the ways between them.
    void arrangements_data()
    {
        // "shown" lists the toggled controls expected visible. Every other name in kToggled must
        // be hidden.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("programOn");
        QTest::addColumn<bool>("radiosEnabled");
        QTest::addColumn<QStringList>("shown");  // of the controls the copy shows and hides
        QTest::addColumn<bool>("startEnabled");

        // The four visible sets: program's numbers, own numbers, Standard Form before a type is
        // chosen, and Standard Form with the level chooser.
        const QStringList programs{"AnswerForm", "StaticText50"};
        const QStringList own{"AnswerForm", "PopupMenu1", "StaticText16", "StaticText50"};
        const QStringList standard{"PopupMenu3", "StaticText50"};
        const QStringList arithmetic{"PopupMenu3", "PopupMenu5", "StaticText9", "StaticText50"};
        QTest::newRow("at open") << QStringList{} << true << true << programs << true;
        QTest::newRow("own numbers") << QStringList{"own"} << false << true << own << true;
        QTest::newRow("own, then program") << QStringList{"own", "program"} << true << true << programs << true;
        QTest::newRow("standard form") << QStringList{"topic1"} << true << false << standard << false;
        QTest::newRow("standard form from own numbers") << QStringList{"own", "topic1"} << true << false << standard
                                                        << false;
        // Types 3 to 5 bring in the level chooser and StaticText9, while types 1 and 2 leave the
        // plain Standard Form set. Every chosen type enables the start button.
        for (int type = 1; type <= 5; ++type) {
            QTest::addRow("standard form, type %d", type)
                << QStringList{"topic1", QString("type%1").arg(type)} << true << false
                << (type >= 3 ? arithmetic : standard) << true;
        }
        // Going back to row 0 of the type chooser hides the level again and disables the start
        // button.
        QTest::newRow("type back to the prompt") << QStringList{"topic1", "type4", "type0"} << true << false
                                                 << standard << false;
        // Returning to significant figures re-enables the radios and shows the program's-numbers
        // set again.
        QTest::newRow("back to significant figures") << QStringList{"topic1", "type5", "level1", "topic0"} << true
                                                     << true << programs << true;
        // The level stays hidden until the type of sum is changed again.
        QTest::newRow("standard form again") << QStringList{"topic1", "type3", "topic0", "topic1"} << true << false
                                             << standard << true;
        // Choosing a type again brings the level back.
        QTest::newRow("standard form again, type changed")
            << QStringList{"topic1", "type3", "topic0", "topic1", "type4"} << true << false << arithmetic << true;
        // The figures and answer-form pop-ups change no visibility, checked state or enabling.
        QTest::newRow("pop-ups that change nothing") << QStringList{"own", "figures6", "answer2"} << false << true
                                                     << own << true;
    }

    // Steps run in order, and the whole resulting state is checked after the last one.
    void arrangements()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, programOn);
        QFETCH(bool, radiosEnabled);
        QFETCH(QStringList, shown);
        QFETCH(bool, startEnabled);
        for (const QString &s : steps)
            act(s);
        QCOMPARE(radio(1)->isChecked(), programOn);
        QCOMPARE(radio(2)->isChecked(), !programOn);
        QCOMPARE(radio(1)->isEnabled(), radiosEnabled);
        QCOMPARE(radio(2)->isEnabled(), radiosEnabled);
        for (const QString &name : kToggled)
            QVERIFY2(::shown(help, qPrintable(name)) == shown.contains(name), qPrintable(name));
        // The start button changes only its enabled state, never its visibility.
        QCOMPARE(help->button("StartButton")->isEnabled(), startEnabled);
        QVERIFY(help->button("StartButton")->isVisible());
    }

    // Unlike the exercise window's panel, the copy keeps every selection and its
    // answer form across topics; the note follows the hidden level.
    void topicsKeepSelections()
    {
        // Every choice is made while its chooser is visible. The last two topic changes then must
        // not reset any of them.
        const QStringList steps{"own", "figures5", "answer2", "topic1", "type4", "level1", "topic0", "topic1"};
        for (const QString &s : steps)
            act(s);
        QCOMPARE(popup("PopupMenu1")->chosenRow(), 5);
        QCOMPARE(popup("AnswerForm")->chosenRow(), 2);
        QCOMPARE(popup("PopupMenu3")->chosenRow(), 4);
        QCOMPARE(popup("PopupMenu5")->chosenRow(), 1);
        QVERIFY(shown(help, "StaticText50"));
        QVERIFY(!shown(help, "PopupMenu5"));
        // Easy multiplication: the example at baseline 70, though the level is hidden.
        const QList<Item> items = itemsNow();
        // Type 4 at level 1 is the Easy multiplication note, whose example stands at baseline 70.
        // The Average division note would stand at 80.
        QCOMPARE(items.at(2).y, 70);
        QCOMPARE(noteNow(), noteOf(items));
    }

    // The mode labels' colours: hovering previews the hovered mode, leaving restores the
    // mode that is on, the actions colour both; a dash leaves the label as it was.
    void colours_data()
    {
        // "-" in the label columns means the label must still show kUntouched.
        QTest::addColumn<QString>("on");  // "program", "own", or "neither"
        QTest::addColumn<bool>("standardForm");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("tallimo");  // StaticText3: "chosen", "not", or "-"
        QTest::addColumn<QString>("user");     // StaticText4

        QTest::newRow("enter 1") << "program" << false << "enter 1" << "chosen" << "not";
        QTest::newRow("enter 2") << "program" << false << "enter 2" << "not" << "chosen";
        // Leaving a button sets its own label from whether its mode is on. If the other mode is
        // on, that mode's label is set chosen as well.
        QTest::newRow("leave 1, 1 on") << "program" << false << "leave 1" << "chosen" << "-";
        QTest::newRow("leave 1, 2 on") << "own" << false << "leave 1" << "not" << "chosen";
        QTest::newRow("leave 1, neither on") << "neither" << false << "leave 1" << "not" << "-";
        QTest::newRow("leave 2, 2 on") << "own" << false << "leave 2" << "-" << "chosen";
        QTest::newRow("leave 2, 1 on") << "program" << false << "leave 2" << "chosen" << "not";
        QTest::newRow("leave 2, neither on") << "neither" << false << "leave 2" << "-" << "not";
        QTest::newRow("action 1") << "own" << false << "click 1" << "chosen" << "not";
        QTest::newRow("action 2") << "program" << false << "click 2" << "not" << "chosen";
        // In Standard Form the radio buttons are disabled: the pointer changes nothing.
        QTest::newRow("disabled, enter 1") << "program" << true << "enter 1" << "-" << "-";
        QTest::newRow("disabled, enter 2") << "program" << true << "enter 2" << "-" << "-";
        QTest::newRow("disabled, leave 1") << "program" << true << "leave 1" << "-" << "-";
        QTest::newRow("disabled, leave 2") << "program" << true << "leave 2" << "-" << "-";
    }

    void colours()
    {
        QFETCH(QString, on);
        QFETCH(bool, standardForm);
        QFETCH(QString, event);
        QFETCH(QString, tallimo);
        QFETCH(QString, user);
        // The fixture starts with the program's numbers on, so only "own" needs a step here.
        if (on == "own")
            act("own");
        if (on == "neither") {
            // Not a state the student can reach; the handlers still answer it.
            radio(1)->setAutoExclusive(false);
            radio(1)->setChecked(false);
        }
        if (standardForm)
            act("topic1");
        // Painted after the set-up steps, so only the event below can change the colours.
        Controls::setTextColor(help->label("StaticText3"), kUntouched);
        Controls::setTextColor(help->label("StaticText4"), kUntouched);

        // The event's last digit chooses the button. An event that is neither enter nor leave is a
        // click.
        RadioButton *b = radio(event.endsWith('1') ? 1 : 2);
        if (event.startsWith("enter"))
            enter(b);
        else if (event.startsWith("leave"))
            leave(b);
        else
            f.click(b);

        // "chosen" maps to kChosen and "not" to kNotChosen. Any other value, such as "-", maps to
        // kUntouched.
        auto expected = [](const QString &s) { return s == "chosen" ? kChosen : s == "not" ? kNotChosen : kUntouched; };
        QCOMPARE(colour("StaticText3"), expected(tallimo));
        QCOMPARE(colour("StaticText4"), expected(user));
    }

    // Hovering over the other mode and leaving restores the mode that is on; hovering
    // over the one that is on ends with it chosen.
    void hoverRoundTrips()
    {
        // The program's numbers are on at open, so each round trip must end with StaticText3
        // chosen.
        enter(radio(2));
        leave(radio(2));
        QCOMPARE(colour("StaticText3"), kChosen);
        QCOMPARE(colour("StaticText4"), kNotChosen);
        enter(radio(1));
        leave(radio(1));
        QCOMPARE(colour("StaticText3"), kChosen);
        QCOMPARE(colour("StaticText4"), kNotChosen);
    }

    // The design's colours stay until a handler first sets a label; after that only the
    // handlers' two colours occur.
    void coloursAtOpenUntilAHandlerSetsThem()
    {
        // The design's colours differ only slightly from the handlers' colours (0x59, 0x18, 0xbb
        // against 89, 23, 186), so an exact comparison shows that no handler has run yet.
        QCOMPARE(colour("StaticText3"), QColor(0x59, 0x18, 0xbb));
        QCOMPARE(colour("StaticText4"), QColor(0xaa, 0xaa, 0xaa));
        // Standard Form sets the program's numbers on although they are on already: the
        // radio's action runs all the same and colours both labels.
        act("topic1");
        QCOMPARE(colour("StaticText3"), kChosen);
        QCOMPARE(colour("StaticText4"), kNotChosen);
        QVERIFY(!shown(help, "PopupMenu1") && !shown(help, "StaticText16"));
        act("topic0");
        QCOMPARE(colour("StaticText3"), kChosen);
        QCOMPARE(colour("StaticText4"), kNotChosen);
        // Across mixed steps, each label holds one of the two handler colours after every step.
        for (const QString &s : QStringList{"own", "topic1", "topic0", "own", "program"}) {
            act(s);
            QVERIFY(colour("StaticText3") == kChosen || colour("StaticText3") == kNotChosen);
            QVERIFY(colour("StaticText4") == kChosen || colour("StaticText4") == kNotChosen);
        }
    }

    // Standard Form while the student's own numbers are on: the program's numbers are
    // forced on and coloured, the figures chooser goes, and "Practise Now" waits for a
    // type of sum.
    void standardFormFromOwnNumbers()
    {
        // Choosing own numbers first makes StaticText4 chosen, so the later change to kNotChosen
        // shows that Standard Form recoloured it.
        act("own");
        QCOMPARE(colour("StaticText4"), kChosen);
        act("topic1");
        QVERIFY(radio(1)->isChecked() && !radio(2)->isChecked());
        QCOMPARE(colour("StaticText3"), kChosen);
        QCOMPARE(colour("StaticText4"), kNotChosen);
        QVERIFY(!shown(help, "PopupMenu1") && !shown(help, "StaticText16") && !shown(help, "AnswerForm"));
        QVERIFY(!radio(1)->isEnabled() && !radio(2)->isEnabled());
        QVERIFY(!help->button("StartButton")->isEnabled());
    }

    // The note on the canvas follows every change of the copy, and reads the decimal
    // separator at every paint; the figures and answer-form choosers leave it as it was.
    void canvasShowsTheNote()
    {
        // Set explicitly, because an earlier slot may have left a different separator in the
        // shared session.
        session.separators.dec = ".";
        QCOMPARE(noteNow(), noteOf(itemsNow()));
        QCOMPARE(itemsNow().at(1).text.left(20), QStringLiteral("In the default mode,"));
        act("own");
        QCOMPARE(noteNow(), noteOf(itemsNow()));
        // Kept to show that the figures and answer-form choices below repaint nothing.
        const QImage own = noteNow();
        act("figures3");
        act("answer1");
        QCOMPARE(noteNow(), own);

        act("topic1");
        act("type1");
        const QImage point = noteNow();
        QCOMPARE(point, noteOf(itemsNow()));
        // No widget changes here, yet the next grab differs. The canvas reads the separator each
        // time it paints.
        session.separators.dec = ",";
        const QImage comma = noteNow();
        QVERIFY(comma != point);
        QCOMPARE(comma, noteOf(itemsNow()));
        // Restored so that later slots start from ".".
        session.separators.dec = ".";

        // The note's one colour is #0000c8: the darkest ink is exactly it.
        int darkest = 255 * 3;
        QRgb ink = 0;
        // Finds the darkest pixel by channel sum. Only a strictly darker pixel replaces the
        // current one, so the first pixel with the lowest sum is kept. The note's colour sums to
        // 200, and anti-aliased edges blended with the background come out lighter.
        for (int y = 0; y < point.height(); ++y) {
            for (int x = 0; x < point.width(); ++x) {
                const QRgb px = point.pixel(x, y);
                if (qRed(px) + qGreen(px) + qBlue(px) < darkest) {
                    darkest = qRed(px) + qGreen(px) + qBlue(px);
                    ink = px;
                }
            }
        }
        QCOMPARE(QColor(ink), QColor(0x00, 0x00, 0xc8));
    }

    // The note for every topic, mode, type of sum and level, with "." and ",".
    void noteItems_data()
    {
        // Rows are generated for both decimal separators, and each row's tag names the separator
        // used.
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("mode");  // 1 program's numbers, 2 own numbers
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QList<Item>>("items");

        const QString a = "In the default mode, sums will be provided by Tallimo. Numbers of different values and "
                          "different number of digits will be generated at random.";
        const QString b = "In this mode, you must key in your own sums. After keying in the number (maximum 30 "
                          "digits), you need to select the number of significant figures required (maximum 12 "
                          "significant figures).";
        const QString c1 = "Conversion from ordinary form to Standard Form.";
        const QString c2 = "Conversion from Standard Form to ordinary form.";
        const QString d1 = "Addition and subtraction of numbers in standard form. Simple sums that are suitable for "
                           "beginners. (Answers are to be in standard form only.)";
        const QString d2 = "Addition and subtraction of numbers in standard form. Includes sums that need a shift of "
                           "decimal point before adding or subtracting. (Answers are to be in standard form only.)";
        const QString e1 = "Multiplication and division of numbers in standard form. Multiplication or division by "
                           "single-digit numbers. (Answers are to be in standard form only.)";
        const QString e2 = "Multiplication and division of numbers in standard form. Multiplication or division by "
                           "numbers of up to 2 digits. (Answers are to be in standard form only.)";
        const QString ff = "Miscellaneous sums in Standard Form, including addition, subtraction, multiplication and "
                           "division. (Answers are to be in standard form only.)";
        // Item fields are given in the order text, x, y, wrap. A wrap of 0 leaves the text on one
        // line.
        const Item sig{"Significant Figures", 0, 17, 0};
        const Item std{"Standard Form", 0, 17, 0};

        for (const QString &d : QStringList{".", ","}) {
            const char *dn = d == "." ? "point" : "comma";
            // Significant figures ignore type and level: type 3 at level 1 still gives only the
            // title and the default-mode note.
            QTest::addRow("program's numbers, %s", dn) << 0 << 1 << 3 << 1 << d
                                                       << QList<Item>{sig, {a, 0, 40, 417}};
            QTest::addRow("own numbers, %s", dn) << 0 << 2 << 0 << 0 << d << QList<Item>{sig, {b, 0, 40, 417}};
            // Standard Form with type 0 or 6 gives only the title, and topic 2 gives no items at
            // all.
            QTest::addRow("no type yet, %s", dn) << 1 << 1 << 0 << 0 << d << QList<Item>{std};
            QTest::addRow("type out of range, %s", dn) << 1 << 1 << 6 << 0 << d << QList<Item>{std};
            QTest::addRow("other topic, %s", dn) << 2 << 1 << 1 << 0 << d << QList<Item>{};

            // Both levels are run for the conversions and the miscellaneous note, which must give
            // the same items at either level.
            for (int level : {0, 1}) {
                const char *ln = level == 1 ? "Easy" : "Average";
                const QString conv = "For example, convert 123000 to 1" + d + "23 x 10";
                QTest::addRow("to standard form, %s, %s", ln, dn)
                    << 1 << 1 << 1 << level << d
                    << QList<Item>{std, {c1, 0, 40, 0}, {conv, 0, 60, 0}, {"5", width(conv), 57, 0}};
                const QString from = "For example, convert 2" + d + "56 x 10";
                QTest::addRow("to ordinary form, %s, %s", ln, dn)
                    << 1 << 1 << 2 << level << d
                    << QList<Item>{std, {c2, 0, 40, 0}, {from + "     to 0" + d + "0256", 0, 60, 0},
                                   {"-2", width(from), 57, 0}};
                const QString m1 = "For example,  8" + d + "56 x 10";
                const QString mLine = m1 + "   - 3" + d + "3 x 10";
                const QString m2 = "1" + d + "5 x 10";
                QTest::addRow("miscellaneous, %s, %s", ln, dn)
                    << 1 << 1 << 5 << level << d
                    << QList<Item>{std,
                                   {ff, 0, 40, 417},
                                   {mLine, 0, 70, 0},
                                   {m2 + "   x 2 x 10", width("For example,  "), 90, 0},
                                   {"8", width(m1), 67, 0},
                                   {"8", width(mLine), 67, 0},
                                   {"3", width("For example,  " + m2), 87, 0},
                                   {"5", width("For example,  " + m2 + "   x 2 x 10"), 87, 0}};
            }
            const QString s1 = "For example,  1" + d + "23 x 10";
            const QString sLine = s1 + "   + 2" + d + "51 x 10";
            QTest::addRow("addition, Easy, %s", dn)
                << 1 << 1 << 3 << 1 << d
                << QList<Item>{std, {d1, 0, 40, 417}, {sLine, 0, 70, 0}, {"3", width(s1), 67, 0},
                               {"3", width(sLine), 67, 0}};
            // Average moves the example from baseline 70 down to 80, with the exponents at 77, and
            // raises the second exponent from 3 to 4.
            QTest::addRow("addition, Average, %s", dn)
                << 1 << 1 << 3 << 0 << d
                << QList<Item>{std, {d2, 0, 40, 417}, {sLine, 0, 80, 0}, {"3", width(s1), 77, 0},
                               {"4", width(sLine), 77, 0}};
            QTest::addRow("multiplication, Easy, %s", dn)
                << 1 << 1 << 4 << 1 << d
                << QList<Item>{std, {e1, 0, 40, 417}, {s1 + "   x 2 x 10  ", 0, 70, 0},
                               {"2", width(s1), 67, 0}, {"3", width(s1 + "   x 2 x 10"), 67, 0}};
            const QString q1 = "For example,  (1" + d + "23 x 10";
            // fromUtf8 keeps the division sign a single character, so its advance counts correctly
            // in width(q2).
            const QString q2 = q1 + QString::fromUtf8("  ) ÷ (2 x 10");
            QTest::addRow("division, Average, %s", dn)
                << 1 << 1 << 4 << 0 << d
                << QList<Item>{std, {e2, 0, 40, 417}, {q2 + "  )", 0, 80, 0}, {"2", width(q1), 77, 0},
                               {"3", width(q2), 77, 0}};
        }
    }

    void noteItems()
    {
        QFETCH(int, topic);
        QFETCH(int, mode);
        QFETCH(int, type);
        QFETCH(int, level);
        QFETCH(QString, d);
        QFETCH(QList<Item>, items);
        const PracticeNote::State s{Topic(topic), mode == 2 ? SumSource::Student : SumSource::Program, SumType(type),
                                    Level(level)};
        // The note is computed straight from a state, without the window. The wrap width of 417
        // matches itemsNow.
        const QList<Item> got = PracticeNote::items(s, d, QFontMetricsF(noteFont()), 417);
        // With equal sizes and each expected item found, the order of the items is left free.
        QCOMPARE(got.size(), items.size());
        for (const Item &want : items) {
            QVERIFY2(got.contains(want), qPrintable(QString("%1 at %2, %3").arg(want.text).arg(want.x).arg(want.y)));
        }
    }

    // Wrapped notes keep within the canvas and end above their example lines, which
    // stand at fixed baselines; the conversions' notes stay on one line.
    void notesClearTheirExamples_data()
    {
        // "lines" is the number of lines the note at index 1 wraps to at width 417.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("lines");
        QTest::newRow("to standard form") << 1 << 0 << 1;
        QTest::newRow("to ordinary form") << 2 << 0 << 1;
        QTest::newRow("addition, Easy") << 3 << 1 << 2;
        QTest::newRow("addition, Average") << 3 << 0 << 3;
        QTest::newRow("multiplication, Easy") << 4 << 1 << 2;
        QTest::newRow("division, Average") << 4 << 0 << 3;
        QTest::newRow("miscellaneous") << 5 << 0 << 2;
    }

    void notesClearTheirExamples()
    {
        QFETCH(int, type);
        QFETCH(int, level);
        QFETCH(int, lines);
        const QFontMetricsF fm(noteFont());
        const PracticeNote::State s{Topic::StandardForm, SumSource::Program, SumType(type), Level(level)};
        // The "," separator is used here. Index 1 is the note, and the items from index 2 on are
        // the examples.
        const QList<Item> all = PracticeNote::items(s, ",", fm, 417);
        const Item note = all.at(1);
        QCOMPARE(note.y, 40);
        // A note with a wrap of 0 is one line, which is how the conversions' notes come out.
        const QStringList broken =
            note.wrap ? PracticeNote::wrapLines(note.text, fm, note.wrap) : QStringList{note.text};
        QCOMPARE(broken.size(), lines);
        // Joining with single blanks gives back the text, so lines break only at a single blank
        // and drop it.
        QCOMPARE(broken.join(' '), note.text);
        for (const QString &line : broken)
            QVERIFY(fm.horizontalAdvance(line) <= 417);

        // Drawn apart, the title and note do not touch the examples' ink.
        auto draw = [](const QList<Item> &items) {
            // A transparent canvas, so any pixel with alpha above zero was painted.
            QImage image(417, 100, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            PracticeNote::paint(p, items);
            p.end();
            return image;
        };
        const QImage text = draw(all.mid(0, 2));
        const QImage examples = draw(all.mid(2));
        // Each inked pixel of the examples must have clear text pixels on the same column, from
        // the row above to the row below. qBound keeps rows 0 and 99 inside the image.
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 417; ++x) {
                if (qAlpha(examples.pixel(x, y)) == 0)
                    continue;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int yy = qBound(0, y + dy, 99);
                    QVERIFY2(qAlpha(text.pixel(x, yy)) == 0, qPrintable(QString("ink meets at %1, %2").arg(x).arg(y)));
                }
            }
        }
    }
};

QTEST_MAIN(TestPracticeCopy)
#include "tst_practicecopy.moc"
