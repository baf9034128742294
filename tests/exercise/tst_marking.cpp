// Pressing OK in the real exercise window: refusals with their messages and colours, the
// verdict, the scoreboard, the award wells, the answers shown, and the canvases that draw
// standard-form numbers with raised exponents.

#include <QtTest>

#include <QFile>
#include <QInputMethodEvent>

#include "ExerciseFixture.h"
#include "app/Menu.h"
#include "prefs/PrefFile.h"
#include "app/Pictures.h"
#include "app/Canvas.h"
#include "app/ControlHelpers.h"
#include "numbers/Marking.h"

namespace {

const QColor kPrompt(23, 33, 204);
const QColor kRefused(220, 0, 0);
const QColor kEmpty(240, 0, 0);

QColor colourOf(const QWidget *w) { return Controls::textColor(w); }

bool samePicture(const QPixmap &a, const QPixmap &b) { return a.toImage() == b.toImage(); }

// Dark pixels of a canvas grab: where text was drawn in black.
struct Ink {
    int count = 0;
    int top = 1000;  // the highest dark row
};

Ink inkIn(const QImage &img, int fromX, int toX)
{
    Ink ink;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = std::max(fromX, 0); x < std::min(toX, img.width()); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() > 128 && c.red() < 90 && c.green() < 90 && c.blue() < 90) {
                ++ink.count;
                ink.top = std::min(ink.top, y);
            }
        }
    }
    return ink;
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestMarking : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    Window1 *w = nullptr;
    QList<double> draws;  // the next Rnd() values; 0.5 once used up

    void typeName()
    {
        f.typeName(QStringLiteral("Ann"));
        QVERIFY(w->StartButton->isEnabled());
    }

    // The program's number 234,501, to 3 figures.
    void startProgramSum()
    {
        typeName();
        draws = {0.9, 0.2345, 0.1, 0.5};
        QTest::mouseClick(w->StartButton, Qt::LeftButton);
        QCOMPARE(w->NumberField->text(), QStringLiteral("234,501"));
        QCOMPARE(session.figuresAsked, 3);
        QVERIFY(!w->OKButton->isHidden());
        QVERIFY(w->AnswerField->isEnabled());
    }

    void press(const QString &answer)
    {
        w->AnswerField->setText(answer);
        w->AnswerField->setCursorPosition(0);
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
    }

    void expectRefusal(const QString &typedShown, const QString &message)
    {
        QCOMPARE(w->RorWStaticText->text(), message);
        QCOMPARE(colourOf(w->RorWStaticText), kRefused);
        QVERIFY(!w->OKButton->isHidden());
        QVERIFY(w->AnswerField->isEnabled());
        QVERIFY(!w->AnswerField->isHidden());
        QCOMPARE(w->AnswerField->text(), typedShown);
        QCOMPARE(w->AnswerField->cursorPosition(), int(typedShown.size()));
        QVERIFY(w->PrintButton->isHidden());
        QVERIFY(w->ContinueButton->isHidden());
    }

    void expectMarked()
    {
        QVERIFY(w->OKButton->isHidden());
        QVERIFY(!w->AnswerField->isEnabled());
        QVERIFY(w->AnswerField->isHidden());
        QVERIFY(!w->Canvas3->isHidden());
        QVERIFY(!w->PrintButton->isHidden());
        QVERIFY(!w->QuitButton->isHidden());
        QCOMPARE(colourOf(w->RorWStaticText), kPrompt);
        QVERIFY(FilePrint()->isEnabled());
        QVERIFY(!w->PopupMenu1->isEnabled());
    }

private slots:
    void initTestCase()
    {
        f.install();
        // A comma between groups of the whole part; decimals not grouped.
        QDir().mkpath(PreferencesFolder());
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(",");
        session.separators.groupDec = QString();
        QCOMPARE(WriteSeparatorPrefs(session.separators), PrefsWrite::Written);
        Platform::setRndSource([this] { return draws.isEmpty() ? 0.5 : draws.takeFirst(); });
        Platform::setRangeSource([](int lo, int hi) { return (lo + hi) / 2; });
        w = f.startApp();
        QVERIFY(w);
    }

    void init()
    {
        w = f.open();
        draws.clear();
    }

    void cleanupTestCase()
    {
        f.closeAll();
        QFile::remove(SeparatorPrefsPath());
    }

    void refusedThenMended()
    {
        startProgramSum();
        const QPixmap well1 = w->ImageWell1[1]->image();
        press(QStringLiteral("05"));
        expectRefusal(QStringLiteral("05"), QStringLiteral("Error in answer - Zero in front of number."));
        QCOMPARE(w->ScoreText->text(), QString());
        QCOMPARE(session.scoring.right, 0);
        QVERIFY(session.sum(1).mark.isEmpty());
        QVERIFY(session.sum(1).typedHead.isEmpty());
        QVERIFY(samePicture(w->ImageWell1[1]->image(), well1));
        QVERIFY(!FilePrint()->isEnabled());

        draws = {0.0};  // the first line of the list
        press(QStringLiteral("235,000"));
        expectMarked();
        QCOMPARE(w->RorWStaticText->text(), QStringLiteral("Congratulations! That's it!"));
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(session.sum(1).mark, session.tick);
        QCOMPARE(w->ScoreText->text(), QStringLiteral("10"));
        QCOMPARE(colourOf(w->ScoreText), QColor(0, 0, 255));
        QVERIFY(!w->ContinueButton->isHidden());
        QVERIFY(Cont()->isEnabled());
        QCOMPARE(Marking::markedModeLabel(session), QStringLiteral("Sums provided by Tallimo"));
        // The correct answer in both forms, and the records for the report.
        QVERIFY(!w->StaticText5->isHidden());
        QVERIFY(!w->StaticText7->isHidden());
        QCOMPARE(w->StaticText6->text(), QStringLiteral("235,000"));
        const Marking::ExpectedAnswer expected = Marking::expectedAnswerOfSum(session);
        QCOMPARE(expected.mantissa, QStringLiteral("2.35"));
        QCOMPARE(expected.exponent, QStringLiteral("5"));
        QCOMPARE(expected.standardPlain, QStringLiteral("2.35x10^5"));
        QCOMPARE(session.sum(1).ordinaryAnswer, QStringLiteral("235,000"));
        QCOMPARE(session.sum(1).mantissa, QStringLiteral("2.35"));
        QCOMPARE(session.sum(1).exponent, QStringLiteral("5"));
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("235,000"));
        QCOMPARE(session.sum(1).figuresWords, QStringLiteral(" significant figures."));
        QCOMPARE(session.sum(1).figuresText, QStringLiteral("3"));
        QVERIFY(session.sum(1).answerPowerX > 0);
        QVERIFY(session.sum(1).answerPowerXOnScreen > session.sum(1).answerPowerX / 2);
        QCOMPARE(colourOf(w->StaticText16), QColor(145, 145, 145));
    }

    void emptyAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing") << QString();
        QTest::newRow("group separators only") << QStringLiteral(",,");
    }

    void emptyAnswer()
    {
        QFETCH(QString, typed);
        startProgramSum();
        w->AnswerField->setText(typed);
        w->AnswerField->setCursorPosition(int(typed.size()) / 2);
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QCOMPARE(w->RorWStaticText->text(), QStringLiteral("No answer? Please key in your answer."));
        QCOMPARE(colourOf(w->RorWStaticText), kEmpty);
        QCOMPARE(w->AnswerField->cursorPosition(), int(typed.size()) / 2);
        QVERIFY(!w->OKButton->isHidden());
    }

    // The answers of the checks' edge cases, as the window refuses them.
    void refusals_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        auto row = [](const char *typed, const char *shown, const char *message) {
            QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(shown) << QString::fromUtf8(message);
        };
        row("2*10^05", "2x10^05", "Error in answer - Zero after '^' sign.");
        row("x", "x", "Error in answer - No numbers or zeros after 'x' sign.");
        row("5x-", "5x-", "Error in answer - '-' sign after 'x' sign.");
        row("5x-3", "5x-3", "Error in answer - Missing '^' sign.");
        row("5x10^3^2", "5x10^3^2", "Error in answer - Too many '^' signs.");
        row("5x10x2", "5x10x2", "Error in answer - Too many 'x' signs.");
        row("5^3x10", "5^3x10", "Error in answer - '^' should be after 'x' sign.");
        row("-05", "-05", "Error in answer - Zero in front of number.");
        row("0^3", "0^3", "Error in answer - No numbers or zeros before '^' sign.");
        row("x10^3", "x10^3", "Error in answer - No numbers or zeros before 'x' sign.");
        row(".", ".", "Error in answer - No numbers after decimal point.");
        row("-.", "-.", "Error in answer - No numbers after decimal point.");
        row("--5", "--5", "Error in answer - Too many '-' signs.");
        row("2-3", "2-3", "Error in answer - '-' sign in wrong position.");
        row("1.2.3", "1.2.3", "Error in answer - Too many decimal points.");
        row("1.23456789012345678x10^2", "1.23456789012345678x10^2", "Error in answer - Too many numbers.");
        row("2x0^3", "2x0^3", "Error in answer - No numbers or zeros after 'x' sign.");
        row("2x01^3", "2x01^3", "Error in answer - Zero in front of number after 'x' sign.");
        row("2x10^-", "2x10^-", "Error in answer - No numbers after '^' sign.");
        row("-", "-", "Error in answer - no numbers after '-' sign.");
        row("3.x", "3.x", "Error in answer - no number after 'x' sign.");
    }

    void refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        startProgramSum();
        press(typed);
        expectRefusal(shown, message);
        QCOMPARE(session.scoring.right, 0);
        QCOMPARE(session.scoring.bombs + session.scoring.awards, 0);
        QCOMPARE(w->ScoreText->text(), QString());
        QVERIFY(f.messages.isEmpty());
    }

    void wrongAnswer()
    {
        startProgramSum();
        draws = {0.9};
        press(QStringLiteral("234000"));
        expectMarked();
        QCOMPARE(session.currentSum()->mark, session.cross);
        QCOMPARE(session.sum(1).mark, session.cross);
        QCOMPARE(w->RorWStaticText->text(), QStringLiteral("Check carefully!  That's wrong."));
        QCOMPARE(w->ScoreText->text(), QStringLiteral("0"));
        QCOMPARE(colourOf(w->ScoreText), QColor(255, 0, 0));
        QVERIFY(!w->StaticText7->isHidden());
        QCOMPARE(w->StaticText6->text(), QStringLiteral("235,000"));
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("234,000"));
        QCOMPARE(w->AnswerField->text(), QStringLiteral("234,000"));
    }

    // The standard-form answer is accepted too, and shown with its exponent apart.
    void standardFormAnswerShown()
    {
        startProgramSum();
        press(QStringLiteral("2.35*10^5"));
        expectMarked();
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(w->AnswerField->text(), QStringLiteral("2.35 x 10^5"));
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("2.35 x 10"));
        QCOMPARE(session.sum(1).typedPower, QStringLiteral("5"));
        QVERIFY(session.sum(1).typedPowerX > 0);
    }

    void trailingPointAndBareTen()
    {
        startProgramSum();
        press(QStringLiteral("235000."));
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("235,000"));
    }

    void standardFormOnly()
    {
        w->AnswerForm->setListIndex(2);
        startProgramSum();
        press(QStringLiteral("235000"));
        QCOMPARE(f.messages, QStringList{QStringLiteral(
                                 "The option you have chosen only accepts correct answers in Standard Form.")});
        QCOMPARE(w->RorWStaticText->text(), QStringLiteral("Please type in your answer."));
        QCOMPARE(colourOf(w->RorWStaticText), kPrompt);
        QCOMPARE(w->AnswerField->cursorPosition(), 6);
        QCOMPARE(session.answerFormWarnings, 1);
        press(QStringLiteral("235000"));
        QCOMPARE(f.messages.size(), 2);
        QVERIFY(f.messages.last().startsWith(QStringLiteral("Your answer is again not in Standard Form.")));
        press(QStringLiteral("235000"));
        QCOMPARE(f.messages.size(), 2);
        expectRefusal(QStringLiteral("235000"), QStringLiteral("Error in answer - Answer not in Standard Form."));
        press(QStringLiteral("2.35x10^5"));
        expectMarked();
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(colourOf(w->StaticText6), QColor(180, 180, 180));
    }

    void ordinaryFormOnly()
    {
        w->AnswerForm->setListIndex(1);
        startProgramSum();
        press(QStringLiteral("2.35x10^5"));
        QCOMPARE(f.messages, QStringList{QStringLiteral(
                                 "The option you have chosen only accepts correct answers in Ordinary Form.")});
        // The message line keeps the prompt.
        QCOMPARE(w->RorWStaticText->text(), QStringLiteral("Please type in your answer."));
        QCOMPARE(w->AnswerField->cursorPosition(), 9);
        press(QStringLiteral("2.35x10^5"));
        press(QStringLiteral("2.35x10^5"));
        expectRefusal(QStringLiteral("2.35x10^5"), QStringLiteral("Error in answer - No 'x' or '^' sign is allowed."));
        press(QStringLiteral("235,000"));
        expectMarked();
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(colourOf(w->StaticText6), QColor(Qt::black));
    }

    void helpCostsTwoMarks()
    {
        startProgramSum();
        QTest::mouseClick(w->HelpButton, Qt::LeftButton);
        QVERIFY(session.scoring.helpUsed);
        press(QStringLiteral("235000"));
        QCOMPARE(w->ScoreText->text(), QStringLiteral("8"));
        QCOMPARE(session.sum(1).helpMark, QStringLiteral("H"));
        QCOMPARE(session.scoring.helpMarks, 2);
    }

    void awardsAndBombsFillTheWells()
    {
        startProgramSum();
        session.scoring.rightTowardsAward = 19;  // the 20th right answer towards the first award
        press(QStringLiteral("235000"));
        QCOMPARE(session.scoring.awards, 1);
        QVERIFY(samePicture(w->ImageWell1[1]->image(), star()));
        QVERIFY(samePicture(w->ImageWell1[2]->image(), Incol2()));

        f.clickContinue();
        QCOMPARE(session.sumNumber(), 2);
        session.scoring.wrongTowardsBomb = 19;  // the 20th wrong answer gives a bomb, over the star
        press(QStringLiteral("1"));
        QCOMPARE(session.currentSum()->mark, session.cross);
        QCOMPARE(session.scoring.awards, 0);
        QCOMPARE(session.scoring.bombs, 1);
        QVERIFY(samePicture(w->ImageWell1[1]->image(), Bomb()));
        QCOMPARE(w->ScoreText->text(), QStringLiteral("10"));
        QCOMPARE(colourOf(w->ScoreText), QColor(0, 0, 255));  // 50 per cent
    }

    // An answer composed by an input method is marked on what the key filter let in:
    // full-width digits are the digits 0 to 9.
    void composedAnswerIsMarked()
    {
        startProgramSum();
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\uFF12\uFF13\uFF15,\uFF10\uFF10\uFF10"));
        QApplication::sendEvent(w->AnswerField, &composed);
        QCOMPARE(w->AnswerField->text(), QStringLiteral("235,000"));
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("235,000"));
        QCOMPARE(session.currentSum()->mark, session.tick);
    }

    // OK and Continue stand in one place: the second click of a double click on OK finds
    // Continue just shown and is ignored, so the mark stays in view; so are the repeats
    // of a key held down from before. A click after the desktop's double-click interval
    // goes on to the next sum.
    void continueIgnoresTheSecondClick_data()
    {
        QTest::addColumn<int>("interval");
        QTest::newRow("400 ms") << 400;
        QTest::newRow("1 s") << 1000;
    }

    void continueIgnoresTheSecondClick()
    {
        QFETCH(int, interval);
        const int before = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(interval);
        startProgramSum();
        w->AnswerField->setText(QStringLiteral("235000"));
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QVERIFY(!w->ContinueButton->isHidden());
        const QString verdict = w->RorWStaticText->text();

        QTest::mouseClick(w->ContinueButton, Qt::LeftButton);
        QTest::mouseDClick(w->ContinueButton, Qt::LeftButton);
        f.ticks += (interval - 20) * 60 / 1000;
        QTest::mouseClick(w->ContinueButton, Qt::LeftButton);
        for (Qt::Key held : {Qt::Key_Space, Qt::Key_Return}) {
            QKeyEvent repeat(QEvent::KeyPress, held, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(w->ContinueButton, &repeat);
            QKeyEvent release(QEvent::KeyRelease, held, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(w->ContinueButton, &release);
        }
        QCOMPARE(session.sumNumber(), 1);
        QVERIFY(!w->ContinueButton->isHidden());
        QCOMPARE(w->RorWStaticText->text(), verdict);

        f.ticks += 3;  // 50 ms: past the interval
        QTest::mouseClick(w->ContinueButton, Qt::LeftButton);
        QApplication::setDoubleClickInterval(before);
        QCOMPARE(session.sumNumber(), 2);
    }

    void mouseOverOkFocusesTheAnswer()
    {
        startProgramSum();
        w->AnswerField->clearFocus();
        w->OKButton->hide();  // shown again by the answer field's focus handler
        w->OKButton_MouseMove(5, 5);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->AnswerField));
        QVERIFY(!w->OKButton->isHidden());
    }

    void continueHiddenAfterReport()
    {
        startProgramSum();
        session.reportPrinted = true;
        press(QStringLiteral("235000"));
        QVERIFY(!w->PrintButton->isHidden());
        QVERIFY(!w->QuitButton->isHidden());
        QVERIFY(w->ContinueButton->isHidden());
    }

    // Marked before the clock's first tick: the sum before must not add its seconds again.
    void timeOfTheSumTakenAtMarking()
    {
        startProgramSum();
        session.clock.lastSeconds = 75;
        f.ticks += 30;
        press(QStringLiteral("235000"));
        QCOMPARE(session.clock.lastSeconds, 0);
        QCOMPARE(session.clock.totalSeconds, 0.0);

        f.clickContinue();
        f.ticks += 42 * 60;
        press(QStringLiteral("1"));
        QCOMPARE(session.clock.totalSeconds, 42.0);
    }

    // Canvas1 stays blank until the answer is marked, then draws the mantissa and " x 10"
    // with the exponent raised; Canvas3 draws the student's answer the same way.
    void canvasesDrawRaisedExponents()
    {
        startProgramSum();
        const Ink before = inkIn(w->Canvas1->grab().toImage(), 0, 1000);
        QCOMPARE(before.count, 0);
        press(QStringLiteral("2.35x10^5"));
        const QImage answer = w->Canvas1->grab().toImage();
        const int dist = session.sum(1).answerPowerXOnScreen;
        QVERIFY(dist > 20);
        const Ink base = inkIn(answer, 0, dist);
        const Ink power = inkIn(answer, dist, answer.width());
        QVERIFY(base.count > 50);
        QVERIFY(power.count > 5);
        QVERIFY2(power.top < base.top, qPrintable(QStringLiteral("%1 %2").arg(power.top).arg(base.top)));

        const QImage typed = w->Canvas3->grab().toImage();
        const QFontMetricsF typedFont(Controls::designFont(QStringLiteral("Helvetica"), 15, true));
        const int split =
            session.sum(1).typedPowerX > 0 ? int(typedFont.horizontalAdvance(session.sum(1).typedHead)) : 0;
        const Ink typedBase = inkIn(typed, 0, split);
        const Ink typedPower = inkIn(typed, split, typed.width());
        QVERIFY(typedBase.count > 50);
        QVERIFY(typedPower.count > 5);
        QVERIFY(typedPower.top < typedBase.top);

        // Continue empties the answer: Canvas1 is blank again while the next sum waits.
        f.clickContinue();
        QCOMPARE(inkIn(w->Canvas1->grab().toImage(), 0, 1000).count, 0);
    }

    void ordinaryFormOnlyGreysTheStandardForm()
    {
        w->AnswerForm->setListIndex(1);
        startProgramSum();
        press(QStringLiteral("235000"));
        const QImage img = w->Canvas1->grab().toImage();
        int grey = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == QColor(180, 180, 180))
                    ++grey;
        QVERIFY(grey > 20);
        QCOMPARE(inkIn(img, 0, img.width()).count, 0);
    }

    // A run on the Standard Form topic: the question on Canvas2, the answer needs an "x",
    // the mantissa is compared without trailing zeros, Canvas1 draws only once marked.
    void standardFormTopic()
    {
        w->PopupMenu2->setListIndex(1);
        w->PopupMenu3->setListIndex(1);  // Convert To Standard Form
        typeName();
        QTest::mouseClick(w->StartButton, Qt::LeftButton);
        QCOMPARE(session.mode, ModeToStandardForm);
        QVERIFY(!w->OKButton->isHidden());
        QVERIFY(!session.sum(1).answerAsTyped.isEmpty());
        QVERIFY(inkIn(w->Canvas2->grab().toImage(), 0, 1000).count > 20);
        QCOMPARE(inkIn(w->Canvas1->grab().toImage(), 0, 1000).count, 0);

        press(QStringLiteral("250"));
        expectRefusal(QStringLiteral("250"), QStringLiteral("Answer not in Standard Form - missing 'x' sign."));

        const QString typed = session.sum(1).answerAsTyped;
        const QString mantissa = typed.section(QLatin1Char('x'), 0, 0);
        const QString padded = mantissa + (mantissa.contains(QLatin1Char('.')) ? QStringLiteral("0") : QStringLiteral(".0"));
        press(padded + QLatin1Char('x') + typed.section(QLatin1Char('x'), 1));
        expectMarked();
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(Marking::markedModeLabel(session), QStringLiteral("Standard Form - Conversion"));
        QVERIFY(w->StaticText5->isHidden());
        QVERIFY(w->StaticText7->isHidden());  // shown only after a wrong answer here
        QVERIFY(w->StaticText6->text().isEmpty());
        QVERIFY(session.sum(1).ordinaryAnswer.isEmpty());
        QVERIFY(inkIn(w->Canvas1->grab().toImage(), 0, 1000).count > 20);
        QVERIFY(inkIn(w->Canvas3->grab().toImage(), 0, 1000).count > 20);
    }

    // The question of a division: both exponents raised, and the closing bracket last.
    void questionWithRaisedExponents()
    {
        w->PopupMenu2->setListIndex(1);
        w->PopupMenu3->setListIndex(4);  // Multiplication & Division
        typeName();
        QTest::mouseClick(w->StartButton, Qt::LeftButton);
        QVERIFY(session.mode == 7 || session.mode == 8);
        const QFont big = Controls::designFont(QStringLiteral("Helvetica"), 16);
        const QFont small = Controls::designFont(QStringLiteral("Helvetica"), 13);
        auto width = [](const QFont &f, const QString &t) { return int(QFontMetricsF(f).horizontalAdvance(t)); };
        auto rightmost = [](const QImage &img) {
            int last = -1;
            for (int x = 0; x < img.width(); ++x)
                if (inkIn(img, x, x + 1).count > 0)
                    last = x;
            return last;
        };
        session.sum(1).questionHead = QStringLiteral("(2.5 x 10");
        session.sum(1).headPower = QStringLiteral("3");
        session.sum(1).questionTail = QStringLiteral(") ÷ (5 x 10");
        session.sum(1).tailPower = QStringLiteral("-2");
        const QImage division = w->Canvas2->grab().toImage();
        const int wQ = width(big, session.sum(1).questionHead);
        const int w1 = width(small, session.sum(1).headPower);
        const int wQ1 = width(big, session.sum(1).questionTail);
        const int w2 = width(small, session.sum(1).tailPower);
        // The first exponent stands higher than the first operand, the second likewise.
        QVERIFY(inkIn(division, wQ, wQ + w1).top < inkIn(division, 0, wQ).top);
        QVERIFY(inkIn(division, wQ + w1 + wQ1, wQ + w1 + wQ1 + w2).top < inkIn(division, wQ + w1, wQ + w1 + wQ1).top);
        // The closing bracket after the second exponent.
        QVERIFY(inkIn(division, wQ + w1 + wQ1 + w2, division.width()).count > 5);
        QVERIFY(rightmost(division) >= wQ + w1 + wQ1 + w2);

        session.sum(1).questionHead = QStringLiteral("2.5 x 10");
        session.sum(1).questionTail = QStringLiteral(" x 5 x 10");
        const QImage product = w->Canvas2->grab().toImage();
        const int end = width(big, session.sum(1).questionHead) + w1 + width(big, session.sum(1).questionTail) + w2;
        QVERIFY(rightmost(product) < end + 1);
        QVERIFY(rightmost(product) > end - w2);
    }

    void standardFormTopicWrongShowsCaption()
    {
        w->PopupMenu2->setListIndex(1);
        w->PopupMenu3->setListIndex(1);
        typeName();
        QTest::mouseClick(w->StartButton, Qt::LeftButton);
        press(QStringLiteral("9x10^9"));
        QCOMPARE(session.currentSum()->mark, session.cross);
        QVERIFY(!w->StaticText7->isHidden());
        QVERIFY(w->StaticText5->isHidden());
    }

    // Posing and marking a sum each redraw the window at once, and that one redraw paints
    // every shown canvas: none is painted a second time on its own.
    void eachRefreshPaintsEachCanvasOnce()
    {
        struct PaintCount : QObject {
            QHash<QObject *, int> paints;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++paints[o];
                return false;
            }
        } counter;
        const QList<Canvas *> canvases = {w->Canvas1, w->Canvas2, w->Canvas3};
        for (Canvas *c : canvases)
            c->installEventFilter(&counter);

        // The Standard Form topic: the question on Canvas2, the student's answer on
        // Canvas3 once marked.
        w->PopupMenu2->setListIndex(1);
        w->PopupMenu3->setListIndex(1);
        typeName();
        QCoreApplication::sendPostedEvents();
        counter.paints.clear();
        QTest::mouseClick(w->StartButton, Qt::LeftButton);
        QVERIFY(w->Canvas3->isHidden());
        for (Canvas *c : canvases)
            QCOMPARE(counter.paints.value(c), c->isVisible() ? 1 : 0);

        QCoreApplication::sendPostedEvents();
        counter.paints.clear();
        press(session.currentSum()->answerAsTyped);
        expectMarked();
        for (Canvas *c : canvases) {
            QVERIFY(c->isVisible());
            QCOMPARE(counter.paints.value(c), 1);
        }
    }
};

QTEST_MAIN(TestMarking)
#include "tst_marking.moc"
