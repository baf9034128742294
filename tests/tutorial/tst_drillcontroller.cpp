#include <QtTest>

#include <QInputMethodEvent>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>

#include "DrillOf.h"
#include "PageShown.h"
#include "TestClock.h"
#include "app/ControlHelpers.h"
#include "app/PushButton.h"
#include "app/Services.h"
#include "app/TextField.h"
#include "numbers/NumberText.h"
#include "numbers/Platform.h"
#include "numbers/Session.h"
#include "tutorial/DrillPages.h"

// The practice drills on pages that carry the practice area as tutorial pages 2 to 5 do:
// the student's keys and clicks, fixed draws where a question matters.
namespace {

QColor rgb(int c) { return QColor::fromRgb(QRgb(c)); }

const QColor kBlue = rgb(0x184b81);
const QColor kRed = rgb(0xff0000);
const QColor kCountBlue = rgb(0x0000ff);

// Keys without text in a key string.
constexpr char kHome = '\x01';
constexpr char kEnd = '\x02';
constexpr char kLeft = '\x03';
constexpr char kDelete = '\x04';
constexpr char kTab = '\x05';
constexpr char kShiftHome = '\x0e';
constexpr char kShiftEnd = '\x0f';
constexpr char kSelectAll = '\x10';
constexpr char kRight = '\x11';

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestDrillController : public QObject {
    Q_OBJECT

    int beeps = 0;
    QList<double> draws;  // Rnd() hands these out first, then seeded numbers
    QRandomGenerator seeded;
    PageWindow *page = nullptr;
    int number = 0;

    Drill::PracticeDrill *drill() const { return drillOf(*page); }
    const Drill::PracticeDrill::State &state() const { return drill()->state(); }
    TextField *field() const { return page->control<TextField>(DrillPages::answerField(number)); }
    QString text(const char *name) const { return page->label(name)->text(); }
    QColor colour(const char *name) const { return Controls::textColor(page->control(name)); }

    // Opens page 2 to 5 with these first draws and presses Continue.
    void reveal(int n, const QList<double> &first = {})
    {
        draws = first;
        number = n;
        page = DrillPages::open(n);
        QVERIFY(page);
        QVERIFY(drill());
        DrillPages::reveal(page);
    }

    void answer(const QString &t) { DrillPages::answer(page, number, t); }
    void pressReturn() { QTest::keyClick(field(), Qt::Key_Return); }
    // "Next Sum", once the student has taken in the verdict.
    void nextSum()
    {
        TestClock::look();
        QTest::mouseClick(page->button("PushButton1"), Qt::LeftButton);
    }

    // Types a key string: kHome, kEnd, kLeft, kRight, kDelete, kTab, kShiftHome, kShiftEnd
    // and kSelectAll (Ctrl+A) stand for those keys.
    void typeKeys(const QString &keys)
    {
        for (const QChar c : keys) {
            switch (c.toLatin1()) {
            case kHome: QTest::keyClick(field(), Qt::Key_Home); break;
            case kEnd: QTest::keyClick(field(), Qt::Key_End); break;
            case kLeft: QTest::keyClick(field(), Qt::Key_Left); break;
            case kRight: QTest::keyClick(field(), Qt::Key_Right); break;
            case kDelete: QTest::keyClick(field(), Qt::Key_Delete); break;
            case kTab: QTest::keyClick(field(), Qt::Key_Tab); break;
            case kShiftHome: QTest::keyClick(field(), Qt::Key_Home, Qt::ShiftModifier); break;
            case kShiftEnd: QTest::keyClick(field(), Qt::Key_End, Qt::ShiftModifier); break;
            case kSelectAll: QTest::keyClick(field(), Qt::Key_A, Qt::ControlModifier); break;
            default: QTest::keyClick(field(), c.toLatin1()); break;
            }
        }
    }

    // Three wrong tries settle the question.
    void settleWrong(const QString &wrong)
    {
        answer(wrong);
        pressReturn();
        pressReturn();
        QCOMPARE(state().tries, 3);
    }

    static void closeAll()
    {
        for (PageWindow *p : {static_cast<PageWindow *>(DrillPages::Page2::existing()),
                              static_cast<PageWindow *>(DrillPages::Page3::existing()),
                              static_cast<PageWindow *>(DrillPages::Page4::existing()),
                              static_cast<PageWindow *>(DrillPages::Page5::existing())}) {
            if (p)
                p->closePage();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase()
    {
        TestClock::install();
        Services::setBeep([this] { ++beeps; });
        Platform::setRndSource([this] { return draws.isEmpty() ? seeded.generateDouble() : draws.takeFirst(); });
    }

    void init()
    {
        currentSession() = Session{};
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(" ");
        session.separators.groupDec = QStringLiteral(" ");
        beeps = 0;
        draws.clear();
        seeded.seed(11);
    }

    void cleanup() { closeAll(); }

    // The step that opens the practice area poses question 1 at once.
    void firstQuestion_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("prompt");

        QTest::newRow("counting 5.20") << 2 << QList<double>{0.9, 0.519, 0.5, 0.0, 0.1} << "5.20" << 3 << "";
        QTest::newRow("557 000 to 5") << 3 << QList<double>{0.9, 0.556999, 0.9} << "557 000" << 5
                                      << "Correct to 5 sig. figures:";
        QTest::newRow("12.5 to 2") << 4 << QList<double>{0.00025, 0.0, 0.75} << "12.5" << 2
                                   << "Correct to 2 sig. figures:";
        QTest::newRow("0.05 to 1") << 5 << QList<double>{0.0499999, 0.0, 0.5} << "0.05" << 1
                                   << "Correct to 1 sig. figure:";
    }

    void firstQuestion()
    {
        QFETCH(int, page);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, shown);
        QFETCH(int, figures);
        QFETCH(QString, prompt);
        reveal(page, rnd);
        QVERIFY(draws.isEmpty());

        QCOMPARE(state().asked, 1);
        QCOMPARE(state().tries, 0);
        QCOMPARE(state().right, 0);
        QCOMPARE(state().figures, figures);
        QCOMPARE(text("NumberText"), QStringLiteral("1"));
        QCOMPARE(text("NField"), shown);
        QCOMPARE(text("Rtext"), QStringLiteral("Please type in your answer."));
        QCOMPARE(text("StaticText30"), QString());
        QVERIFY(!::shown(this->page, "StaticText32"));
        QVERIFY(field()->isEnabled() && !field()->isHidden() && !field()->isReadOnly());
        QCOMPARE(this->page->focusWidget(), field());
        QVERIFY(::shown(this->page, "PushButton2"));
        QVERIFY(!::shown(this->page, "PushButton1"));
        QVERIFY(!::shown(this->page, "PushButton3"));
        if (page == 2) {
            QVERIFY(::shown(this->page, "StaticText12"));
            QVERIFY(::shown(this->page, "StaticText21"));
            QVERIFY(!this->page->button("PushButton2")->isDefault());
        } else {
            QCOMPARE(text("StaticText31"), prompt);
            QVERIFY(this->page->button("PushButton2")->isDefault());
            // Marked to the figures asked: the number rounded to them is right.
            draws = {0.0};
            answer(roundToFigures(state().texts[1], figures, session.separators));
            QCOMPARE(state().right, 1);
        }
    }

    // An empty answer costs no try; then three wrong tries, blue, red and blue, settle the
    // question and show the expected answer.
    void threeTries_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("empty");  // an answer that counts as none
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("settled");  // the field's text once settled

        QTest::newRow("counting") << 2 << " " << QList<double>{0.9, 0.519, 0.5, 0.0, 0.1} << "" << "4"
                                  << "Wrong. There are 3 significant figures." << "4";
        QTest::newRow("counting, 1 figure") << 2 << " " << QList<double>{0.9, 0.002, 0.5, 0.99, 0.9} << "" << "2"
                                            << "Wrong. There is only 1 significant figure." << "2";
        QTest::newRow("whole") << 3 << " " << QList<double>{0.9, 0.556999, 0.9} << "  " << "5570 0"
                               << "Wrong. It's 557 000." << "55 700";
        QTest::newRow("whole, no grouping") << 3 << "" << QList<double>{0.9, 0.556999, 0.9} << "" << "557"
                                            << "Wrong. It's 557000." << "557";
        QTest::newRow("decimals") << 4 << " " << QList<double>{0.00025, 0.0, 0.75} << " " << "12.5"
                                  << "Wrong. It's 13." << "12.5";
        QTest::newRow("below one") << 5 << " " << QList<double>{0.0499999, 0.0, 0.5} << " " << ".5"
                                   << "Wrong. It's 0.05." << "0.5";
    }

    void threeTries()
    {
        QFETCH(int, page);
        QFETCH(QString, tsep);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, empty);
        QFETCH(QString, wrong);
        QFETCH(QString, message);
        QFETCH(QString, settled);
        session.separators.group = tsep;
        session.separators.groupDec = tsep;
        reveal(page, rnd);

        // A change of the text makes CountingDecimalsPage's OK the default button.
        typeKeys(QStringLiteral("1"));
        QTest::keyClick(field(), Qt::Key_Backspace);
        answer(empty);
        QCOMPARE(text("Rtext"), QStringLiteral("No answer? Key it in!"));
        QCOMPARE(colour("Rtext"), kBlue);
        QCOMPARE(state().tries, 0);
        DrillPages::clear(this->page, page);

        answer(wrong);
        QCOMPARE(text("Rtext"), QStringLiteral("Wrong. Please try again."));
        QCOMPARE(colour("Rtext"), kBlue);
        QCOMPARE(state().tries, 1);
        QCOMPARE(field()->text(), wrong);
        QCOMPARE(this->page->focusWidget(), field());
        // CountingDecimalsPage selects the answer so that the next key replaces it; the
        // rounding drills leave it as typed.
        QCOMPARE(field()->selectedText(), page == 2 ? wrong : QString());

        // OK clicked: the focus comes back to the field.
        QTest::mouseClick(this->page->button("PushButton2"), Qt::LeftButton);
        QCOMPARE(text("Rtext"), QStringLiteral("Wrong. Please try again."));
        QCOMPARE(colour("Rtext"), kRed);
        QCOMPARE(state().tries, 2);
        QCOMPARE(field()->text(), wrong);
        QVERIFY(field()->isEnabled());
        QCOMPARE(this->page->focusWidget(), field());
        QCOMPARE(field()->selectedText(), page == 2 ? wrong : QString());

        pressReturn();
        QCOMPARE(text("Rtext"), message);
        QCOMPARE(colour("Rtext"), kBlue);
        QCOMPARE(state().tries, 3);
        QCOMPARE(field()->text(), settled);
        QVERIFY(!field()->isEnabled());
        QVERIFY(::shown(this->page, "PushButton1"));
        QCOMPARE(this->page->button("PushButton1")->text(), QStringLiteral("Next Sum"));
        QVERIFY(!::shown(this->page, "PushButton2"));
        QCOMPARE(text("StaticText30"), QStringLiteral("0 "));
        QCOMPARE(colour("StaticText30"), kRed);
        QVERIFY(::shown(this->page, "StaticText32"));
    }

    // A right answer, on the first try or the third, counts; the count is blue at half or
    // more of the questions posed and red below.
    void countsRightAnswers()
    {
        reveal(2, {0.9, 0.519, 0.5, 0.0, 0.1, 0.0});  // 5.20; praise "Correct!"
        answer(QStringLiteral("3"));
        QCOMPARE(text("Rtext"), QStringLiteral("Correct!"));
        QCOMPARE(state().right, 1);
        QCOMPARE(text("StaticText30"), QStringLiteral("1 "));
        QCOMPARE(colour("StaticText30"), kCountBlue);

        nextSum();
        QCOMPARE(state().asked, 2);
        QCOMPARE(state().tries, 0);
        QCOMPARE(field()->text(), QString());
        QVERIFY(field()->isEnabled());
        QCOMPARE(text("NumberText"), QStringLiteral("2"));
        settleWrong(QStringLiteral("0"));
        QCOMPARE(text("StaticText30"), QStringLiteral("1 "));
        QCOMPARE(colour("StaticText30"), kCountBlue);  // 1 of 2

        nextSum();
        settleWrong(QStringLiteral("0"));
        QCOMPARE(text("StaticText30"), QStringLiteral("1 "));
        QCOMPARE(colour("StaticText30"), kRed);  // 1 of 3

        // Right on the third try.
        nextSum();
        const int figures = state().figures;
        answer(QStringLiteral("0"));
        pressReturn();
        DrillPages::clear(page, number);
        draws = {0.9};
        answer(QString::number(figures));
        QCOMPARE(text("Rtext"), QStringLiteral("Excellent!"));
        QCOMPARE(state().tries, 3);
        QCOMPARE(state().right, 2);
        QCOMPARE(text("StaticText30"), QStringLiteral("2 "));
        QCOMPARE(colour("StaticText30"), kCountBlue);  // 2 of 4
    }

    // The answer field takes only the keys its page lets in, and a separator typed twice
    // at the end loses the second. Home, End, Shift+Home, Shift+End and Ctrl+A move the
    // caret and select as in any text field.
    void keys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");

        const QString home(kHome), end(kEnd), left(kLeft), del(kDelete), tab(kTab);
        const QString shiftHome(kShiftHome), shiftEnd(kShiftEnd), all(kSelectAll), right(kRight);
        QTest::newRow("counting: digits only") << 2 << "." << " " << "1 2.3-a,5+" << "1235";
        QTest::newRow("counting: Home") << 2 << "." << " " << "12" + home + "3" << "312";
        QTest::newRow("counting: Shift+Home") << 2 << "." << " " << "123" + left + shiftHome + "9" << "93";
        QTest::newRow("counting: Ctrl+A") << 2 << "." << " " << "123" + all + "4" << "4";
        QTest::newRow("counting: Left, not Delete") << 2 << "." << " " << "12" + left + del + "3" << "132";
        QTest::newRow("counting: Tab is no character") << 2 << "." << " " << "1" + tab + "2" << "12";
        QTest::newRow("counting: no length limit") << 2 << "." << " " << QString(31, QLatin1Char('7'))
                                                   << QString(31, QLatin1Char('7'));

        QTest::newRow("whole: grouped, signed") << 3 << "." << " " << "-42 400" << "-42 400";
        QTest::newRow("whole: no decimal separator") << 3 << "." << " " << "42.5" << "425";
        QTest::newRow("whole: blank twice at the end") << 3 << "." << " " << "42  4" << "42 4";
        QTest::newRow("whole: blank twice inside stays") << 3 << "." << " " << "424" + left + "  " << "42  4";
        QTest::newRow("whole: full stops group") << 3 << "," << "." << "1..2,3" << "1.23";
        QTest::newRow("whole, no grouping: blank") << 3 << "." << "" << "1 2" << "12";
        QTest::newRow("whole, no grouping: Home") << 3 << "." << "" << "12" + home + "3" << "312";
        QTest::newRow("whole, no grouping: End") << 3 << "." << "" << "12" + left + end + "3" << "123";
        QTest::newRow("whole: Shift+End") << 3 << "." << " " << "42 400" + home + shiftEnd + "7" << "7";
        QTest::newRow("whole: Home, Shift+End from the second") << 3 << "." << " "
                                                             << "123" + home + right + shiftEnd + "9" << "19";
        QTest::newRow("whole: 30 characters at most") << 3 << "." << " " << QString(31, QLatin1Char('7'))
                                                      << QString(30, QLatin1Char('7'));
        QTest::newRow("whole: Delete swallowed") << 3 << "." << " " << "12" + left + del << "12";

        QTest::newRow("decimals: point twice") << 4 << "." << " " << "3..5" << "3.5";
        QTest::newRow("decimals: point twice inside stays") << 4 << "." << " " << "35" + left + ".." << "3..5";
        QTest::newRow("decimals, no grouping") << 4 << "." << "" << "1 .5" << "1.5";
        QTest::newRow("decimals, no grouping: Home") << 4 << "." << "" << "12" + home + "3" << "312";
        QTest::newRow("decimals: Ctrl+A") << 4 << "." << " " << "3.5" + all + "4.25" << "4.25";
        QTest::newRow("decimals: comma and full stop") << 4 << "," << "." << "1..234,,5" << "1.234,5";
        QTest::newRow("below one: comma twice") << 5 << "," << "." << "0,,05" << "0,05";
        QTest::newRow("below one: Tab is no character") << 5 << "." << " " << "0" + tab + ".5" << "0.5";
    }

    void keys()
    {
        QFETCH(int, page);
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        session.separators.dec = decPt;
        session.separators.group = tsep;
        session.separators.groupDec = tsep;
        reveal(page);
        typeKeys(keys);
        QCOMPARE(field()->text(), text);
        // Tab moves the focus on; every other key leaves it in the field.
        if (keys.contains(QLatin1Char(kTab)))
            QVERIFY(this->page->focusWidget() != field());
        else
            QCOMPARE(this->page->focusWidget(), field());
    }

    // Where the decimal separator is not ".": the keypad's decimal key enters it, and a
    // "." or "," that is no separator here is refused with a word on which one is, on the
    // drills that take decimals; the whole-number drill keeps out every decimal point.
    void decimalPointOfOtherDesktops_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString arabicDec(QChar(0x066B)), arabicGroup(QChar(0x066C));
        const QString tellArabic = QString::fromUtf8("The decimal separator here is \"\u066B\".");
        const QString asked = QStringLiteral("Please type in your answer.");
        QTest::newRow("decimals: keypad key in Arabic") << 4 << arabicDec << arabicGroup << true
                                                        << "3" + arabicDec + "5" << asked;
        QTest::newRow("decimals: point in Arabic") << 4 << arabicDec << arabicGroup << false << "35" << tellArabic;
        QTest::newRow("below one: keypad key in French") << 5 << "," << QString(QChar(0x202F)) << true << "3,5" << asked;
        QTest::newRow("below one: point in French") << 5 << "," << QString(QChar(0x202F)) << false << "35"
                                                    << "The decimal separator here is \",\".";
        QTest::newRow("whole: point in Arabic, silent") << 3 << arabicDec << arabicGroup << false << "35" << asked;
    }

    void decimalPointOfOtherDesktops()
    {
        QFETCH(int, page);
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(bool, keypad);
        QFETCH(QString, text);
        QFETCH(QString, message);
        session.separators.dec = decPt;
        session.separators.group = tsep;
        session.separators.groupDec = tsep;
        reveal(page);
        QCOMPARE(this->text("Rtext"), QStringLiteral("Please type in your answer."));
        QTest::keyClick(field(), '3');
        QTest::keyClick(field(), Qt::Key_Period, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QTest::keyClick(field(), '5');
        QCOMPARE(field()->text(), text);
        QCOMPARE(this->text("Rtext"), message);
        QCOMPARE(colour("Rtext"), kBlue);
        QCOMPARE(beeps, 0);
    }

    // An input method's text, and text pasted as the Edit menu pastes it, go in as the
    // same characters typed would: through the page's key filter, decimal digits of any
    // script as 0 to 9. Nothing shows while it is being composed.
    void composedAndPastedAnswers_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("composed");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("text");
        for (const bool composed : {true, false}) {
            const char *way = composed ? "input method" : "paste";
            auto row = [&](const char *name, int page, const QString &brought, const char *text) {
                QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(way, name)))
                    << page << composed << brought << QString::fromLatin1(text);
            };
            row("counting: digits only", 2, QStringLiteral("1 2.3-a,5+"), "1235");
            row("whole: no decimal separator", 3, QStringLiteral("-42.5\uFF14"), "-4254");
            row("decimals: full-width digits", 4, QStringLiteral("\uFF13.\uFF15"), "3.5");
            row("below one: a line break", 5, QStringLiteral("0.\n05"), "0.05");
        }
    }

    void composedAndPastedAnswers()
    {
        QFETCH(int, page);
        QFETCH(bool, composed);
        QFETCH(QString, brought);
        QFETCH(QString, text);
        reveal(page);
        QCOMPARE(field()->inputMethodQuery(Qt::ImEnabled), QVariant(false));
        if (composed) {
            QInputMethodEvent composing(QStringLiteral("7"), {});
            QApplication::sendEvent(field(), &composing);
            QVERIFY(field()->text().isEmpty());
            QInputMethodEvent commit;
            commit.setCommitString(brought);
            QApplication::sendEvent(field(), &commit);
        } else {
            field()->paste(brought);
        }
        QCOMPARE(field()->text(), text);
    }

    // A settled question's field takes nothing from an input method.
    void settledFieldTakesNoComposedText()
    {
        reveal(3);
        settleWrong(QStringLiteral("1"));
        QVERIFY(!field()->isEnabled());
        const QString shown = field()->text();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("9"));
        QApplication::sendEvent(field(), &commit);
        QCOMPARE(field()->text(), shown);
    }

    // After a trimmed separator the caret stands at the end, so typing goes on there.
    void caretAfterTrim()
    {
        reveal(4);
        typeKeys(QStringLiteral("12.."));
        QCOMPARE(field()->text(), QStringLiteral("12."));
        QCOMPARE(field()->cursorPosition(), 3);
        typeKeys(QStringLiteral("5"));
        QCOMPARE(field()->text(), QStringLiteral("12.5"));
    }

    // An answer of separators only is none: no try. Three wrong answers still follow.
    void separatorsOnlyCostNoTry()
    {
        reveal(3, {0.9, 0.556999, 0.9});
        answer(QStringLiteral(" "));
        QCOMPARE(text("Rtext"), QStringLiteral("No answer? Key it in!"));
        QCOMPARE(state().tries, 0);
        QCOMPARE(field()->text(), QStringLiteral(" "));
        answer(QStringLiteral("1"));
        QCOMPARE(state().tries, 1);
        pressReturn();
        pressReturn();
        QCOMPARE(state().tries, 3);
        QCOMPARE(text("Rtext"), QStringLiteral("Wrong. It's 557 000."));
        QCOMPARE(field()->text(), QStringLiteral("1"));
    }

    // CountingDecimalsPage's OK becomes the default button once the answer changes; Start
    // takes that away and emptying the last answer gives it back. The rounding pages' OK
    // is the default throughout.
    void okDefault()
    {
        reveal(2);
        PushButton *ok = page->button("PushButton2");
        pressReturn();  // OK is not the default yet: nothing happens
        QCOMPARE(text("Rtext"), QStringLiteral("Please type in your answer."));
        typeKeys(QStringLiteral("1"));
        QVERIFY(ok->isDefault());
        settleWrong(QStringLiteral("0"));
        nextSum();
        QVERIFY(ok->isDefault());
        QCOMPARE(field()->text(), QString());
        closeAll();

        reveal(3);
        ok = page->button("PushButton2");
        QVERIFY(ok->isDefault());
        QTest::keyClick(field(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(text("Rtext"), QStringLiteral("No answer? Key it in!"));
        settleWrong(QStringLiteral("0"));
        nextSum();
        QVERIFY(ok->isDefault());
    }

    // Return on a settled question does nothing, wherever the focus is.
    void returnOnSettled_data()
    {
        QTest::addColumn<int>("page");
        for (int p = 2; p <= 5; ++p)
            QTest::addRow("page %d", p) << p;
    }

    void returnOnSettled()
    {
        QFETCH(int, page);
        reveal(page);
        settleWrong(QStringLiteral("0"));
        const QString message = text("Rtext");
        // The shut answer field, "Next Sum", which has taken the focus, and the page.
        QWidget *nextSumButton = this->page->control("PushButton1");
        QCOMPARE(this->page->focusWidget(), nextSumButton);
        for (QWidget *w : {static_cast<QWidget *>(field()), nextSumButton, static_cast<QWidget *>(this->page)})
            QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(state().asked, 1);
        QCOMPARE(state().tries, 3);
        QCOMPARE(text("Rtext"), message);
        QCOMPARE(text("NumberText"), QStringLiteral("1"));
        QVERIFY(::shown(this->page, "PushButton1"));
        QVERIFY(!::shown(this->page, "PushButton2"));
    }

    // A visit poses at most 100 questions, all different; the press after the hundredth
    // beeps once and ends the drill with question 100 on show.
    void hundredQuestions_data() { returnOnSettled_data(); }

    void hundredQuestions()
    {
        QFETCH(int, page);
        reveal(page);
        for (int i = 1; i <= 100; ++i) {
            QCOMPARE(state().asked, i);
            settleWrong(QStringLiteral("0"));
            if (i < 100)
                nextSum();
        }
        QCOMPARE(beeps, 0);
        QSet<QString> texts;
        for (int i = 1; i <= 100; ++i)
            texts.insert(state().texts[i]);
        QCOMPARE(texts.size(), 100);
        const QString last = text("NField");

        nextSum();
        QCOMPARE(beeps, 1);
        QCOMPARE(text("Rtext"), QStringLiteral("Enough practice! Move on..."));
        QCOMPARE(text("NumberText"), QStringLiteral("100"));
        QCOMPARE(text("NField"), last);
        QCOMPARE(state().asked, 101);
        QVERIFY(!::shown(this->page, "PushButton1"));
        QVERIFY(!::shown(this->page, "PushButton2"));
        QVERIFY(!field()->isEnabled());
        QCOMPARE(text("StaticText30"), QStringLiteral("0 "));
        QVERIFY(::shown(this->page, "StaticText32"));

        QTest::keyClick(this->page, Qt::Key_Return);
        QCOMPARE(beeps, 1);
        QCOMPARE(state().asked, 101);
        // The page's own buttons keep working.
        QTest::mouseClick(this->page->button("CButton"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!DrillPages::Page2::existing() && !DrillPages::Page3::existing() && !DrillPages::Page4::existing()
                && !DrillPages::Page5::existing());
    }

    // The field takes 30 characters; a settled 30-digit answer shows regrouped and whole.
    void longAnswerShownWhole()
    {
        reveal(3);
        const QString digits = QStringLiteral("1234567890123456789012345678901");
        answer(digits);
        QCOMPARE(field()->text(), digits.left(30));
        pressReturn();
        pressReturn();
        QCOMPARE(field()->text(), QStringLiteral("123 456 789 012 345 678 901 234 567 890"));
        QVERIFY(!field()->isEnabled());
    }

    // RoundingDecimalsPage hidden for its note and shown again keeps its question, tries
    // and count, and marks the question against its own figures although another drill
    // has since posed a question.
    void hiddenPageKeepsItsDrill()
    {
        reveal(4, {0.0022168, 0.0, 0.25});  // 32.168 to 2 figures
        PageWindow *page4 = page;
        answer(QStringLiteral("3"));
        QCOMPARE(state().tries, 1);
        page4->hide();

        reveal(3, {0.9, 0.556999, 0.9});  // page 3 asks for 5 figures
        QCOMPARE(state().figures, 5);
        page->closePage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        number = 4;
        page = DrillPages::open(4);
        QCOMPARE(page, page4);
        QCOMPARE(state().asked, 1);
        QCOMPARE(state().tries, 1);
        QCOMPARE(text("NField"), QStringLiteral("32.168"));
        QCOMPARE(field()->text(), QStringLiteral("3"));
        QTest::keyClick(field(), Qt::Key_Right);  // the window's focus may have selected the text
        typeKeys(QStringLiteral("2."));
        draws = {0.0};
        pressReturn();
        QCOMPARE(text("Rtext"), QStringLiteral("Correct!"));
        QCOMPARE(state().right, 1);
        QCOMPARE(field()->text(), QStringLiteral("32"));
    }

    // Close, Next and Back discard the drill: the page comes back with its practice area
    // hidden and, once revealed, at question 1 with nothing counted.
    void leavingDiscardsTheDrill_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        for (const char *b : {"CButton", "NextButton", "BackButton"}) {
            QTest::addRow("page 2, %s", b) << 2 << b;
            QTest::addRow("page 4, %s", b) << 4 << b;
        }
    }

    void leavingDiscardsTheDrill()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        reveal(page);
        answer(QString::number(state().figures));
        nextSum();
        QCOMPARE(state().asked, 2);
        QPointer<Drill::PracticeDrill> old = drill();
        QTest::mouseClick(this->page->button(qPrintable(button)), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        this->page = DrillPages::open(page);
        QCOMPARE(state().asked, 0);
        QVERIFY(field()->isHidden() && !field()->isEnabled());
        QCOMPARE(text("NField"), QString());
        QCOMPARE(text("StaticText30"), QString());
        QCOMPARE(text("Rtext"), QString());
        DrillPages::reveal(this->page);
        QCOMPARE(state().asked, 1);
        QCOMPARE(state().right, 0);
        QCOMPARE(text("NumberText"), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestDrillController)
#include "tst_drillcontroller.moc"
