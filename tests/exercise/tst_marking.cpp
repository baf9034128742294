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

// The feedback line's three colours: kPrompt while it prompts or shows a verdict, kRefused for an
// answer refused with an error message, and kEmpty for an answer with nothing in it; the checks
// below tell each case by colour as well as by text.
const QColor kPrompt(23, 33, 204);
const QColor kRefused(220, 0, 0);
const QColor kEmpty(240, 0, 0);

// Reads the colour a control draws its text in, so colours can be compared with the constants
// above.
QColor colourOf(const QWidget *w) { return Controls::textColor(w); }

// Compares the two pictures as QImage, which needs the same size, format and pixels; this is how
// an award well is checked against a picture from Pictures.
bool samePicture(const QPixmap &a, const QPixmap &b) { return a.toImage() == b.toImage(); }

// Dark pixels of a canvas grab: where text was drawn in black.
struct Ink {
    // How many dark pixels lie in the columns scanned.
    int count = 0;
    // Starts below any real row, so the first dark pixel found replaces it; a region with no ink
    // keeps 1000.
    int top = 1000;  // the highest dark row
};

// Scans every row of the columns from fromX up to, but not including, toX; inkIn(img, x, x + 1)
// looks at one column alone.
Ink inkIn(const QImage &img, int fromX, int toX)
{
    Ink ink;
    for (int y = 0; y < img.height(); ++y) {
        // The column range is clamped to the image, so a toX of 1000 or a negative fromX still
        // reads only real pixels.
        for (int x = std::max(fromX, 0); x < std::min(toX, img.width()); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Dark means mostly opaque with red, green and blue each under 90: black text counts,
            // while the grey 180,180,180 of a greyed answer never does.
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

// Drives the real exercise window through its buttons and fields and reads the results back from
// the window, the session and the fixture's recorded messages and beeps.
class TestMarking : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    // Replaced by init before each test, so every test reads the window it just opened.
    ExerciseWindow *w = nullptr;
    QList<double> draws;  // the next Rnd() values; 0.5 once used up

    // A name has to be typed before Start is enabled, so each test that starts a sum calls this
    // first.
    void typeName()
    {
        f.typeName(QStringLiteral("Ann"));
        QVERIFY(w->startButton->isEnabled());
    }

    // The program's number 234,501, to 3 figures.
    void startProgramSum()
    {
        // A failed check inside a helper returns only from that helper, which is why its calls are
        // wrapped in CHECKED.
        CHECKED(typeName());
        // Queued in the order the start draws them; with these the window poses 234,501 to 3
        // figures, as the checks below confirm.
        draws = {0.9, 0.2345, 0.1, 0.5};
        QTest::mouseClick(w->startButton, Qt::LeftButton);
        QCOMPARE(w->numberField->text(), QStringLiteral("234,501"));
        QCOMPARE(session.figuresAsked, 3);
        QVERIFY(!w->okButton->isHidden());
        QVERIFY(w->answerField->isEnabled());
    }

    // Sets the text directly rather than typing it, and parks the cursor at the start, so
    // expectRefusal can tell that a refusal moved the cursor to the end.
    void press(const QString &answer)
    {
        w->answerField->setText(answer);
        w->answerField->setCursorPosition(0);
        QTest::mouseClick(w->okButton, Qt::LeftButton);
    }

    // After a refusal the answer area stays open for another try: OK shown and the field enabled,
    // the answer shown as typedShown (which may differ from what was pressed), the cursor at its
    // end, and neither Print nor Continue offered.
    void expectRefusal(const QString &typedShown, const QString &message)
    {
        QCOMPARE(w->feedbackLine->text(), message);
        QCOMPARE(colourOf(w->feedbackLine), kRefused);
        QVERIFY(!w->okButton->isHidden());
        QVERIFY(w->answerField->isEnabled());
        QVERIFY(!w->answerField->isHidden());
        QCOMPARE(w->answerField->text(), typedShown);
        QCOMPARE(w->answerField->cursorPosition(), int(typedShown.size()));
        QVERIFY(w->printButton->isHidden());
        QVERIFY(w->continueButton->isHidden());
    }

    // After marking, the answer area closes and the marked answer's canvas takes the field's
    // place; Print and Quit appear, the Print menu item is enabled, the figures chooser is
    // disabled and the feedback line is back in the prompt colour.
    void expectMarked()
    {
        QVERIFY(w->okButton->isHidden());
        QVERIFY(!w->answerField->isEnabled());
        QVERIFY(w->answerField->isHidden());
        QVERIFY(!w->markedAnswerCanvas->isHidden());
        QVERIFY(!w->printButton->isHidden());
        QVERIFY(!w->quitButton->isHidden());
        QCOMPARE(colourOf(w->feedbackLine), kPrompt);
        QVERIFY(Menu::printItem()->isEnabled());
        QVERIFY(!w->figuresChooser->isEnabled());
    }

private slots:
    // Runs once: writes the separator preferences before the window starts, and replaces the
    // random sources so every sum is decided by the test.
    void initTestCase()
    {
        f.install();
        // A comma between groups of the whole part; decimals not grouped.
        QDir().mkpath(preferencesFolder());
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(",");
        session.separators.groupDec = QString();
        // The file has to be written for the window to pick it up; cleanupTestCase removes it
        // again.
        QCOMPARE(writeSeparatorPrefs(session.separators), PrefsWrite::Written);
        // Hands out the queued draws one by one, and 0.5 whenever the queue is empty.
        Platform::setRndSource([this] { return draws.isEmpty() ? 0.5 : draws.takeFirst(); });
        // Always the midpoint by integer division: a range of 1 to 10 gives 5.
        Platform::setRangeSource([](int lo, int hi) { return (lo + hi) / 2; });
        // A null window means the program did not start, and the remaining tests would have no
        // window to use.
        w = f.startApp();
        QVERIFY(w);
    }

    // Each test gets a freshly opened window and an empty queue, so draws left over from one test
    // never feed the next.
    void init()
    {
        w = f.open();
        draws.clear();
    }

    // Removes the separator file written in initTestCase, leaving the preferences folder as the
    // tests found it.
    void cleanupTestCase()
    {
        f.closeAll();
        QFile::remove(separatorPrefsPath());
    }

    // A refused answer scores nothing, records nothing and leaves the award well unchanged; the
    // same sum then takes a correct answer.
    void refusedThenMended()
    {
        CHECKED(startProgramSum());
        // The well's picture before any answer, to show that a refusal does not touch it.
        const QPixmap well1 = w->awardWells[1]->image();
        press(QStringLiteral("05"));
        CHECKED(expectRefusal(QStringLiteral("05"), QStringLiteral("Error in answer - Zero in front of number.")));
        QCOMPARE(w->scoreText->text(), QString());
        QCOMPARE(session.scoring.right, 0);
        QVERIFY(session.sum(1).mark.isEmpty());
        QVERIFY(session.sum(1).typedHead.isEmpty());
        QVERIFY(samePicture(w->awardWells[1]->image(), well1));
        // A refusal does not enable printing; expectMarked shows that marking does.
        QVERIFY(!Menu::printItem()->isEnabled());

        draws = {0.0};  // the first line of the list
        press(QStringLiteral("235,000"));
        CHECKED(expectMarked());
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Congratulations! That's it!"));
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(session.sum(1).mark, session.tick);
        // The score text in blue; a wrong answer turns it red, as wrongAnswer checks.
        QCOMPARE(w->scoreText->text(), QStringLiteral("10"));
        QCOMPARE(colourOf(w->scoreText), QColor(0, 0, 255));
        QVERIFY(!w->continueButton->isHidden());
        QVERIFY(Menu::continueItem()->isEnabled());
        QCOMPARE(Marking::markedModeLabel(session), QStringLiteral("Sums provided by Tallimo"));
        // The correct answer in both forms, and the records for the report.
        QVERIFY(!w->ordinaryAnswerHeading->isHidden());
        QVERIFY(!w->standardAnswerHeading->isHidden());
        QCOMPARE(w->ordinaryAnswerText->text(), QStringLiteral("235,000"));
        // The correct answer split for standard form: 2.35 x 10^5 = 235,000.
        const Marking::ExpectedAnswer expected = Marking::expectedAnswerOfSum(session);
        QCOMPARE(expected.mantissa, QStringLiteral("2.35"));
        QCOMPARE(expected.exponent, QStringLiteral("5"));
        QCOMPARE(expected.standardPlain, QStringLiteral("2.35x10^5"));
        QCOMPARE(session.sum(1).ordinaryAnswer, QStringLiteral("235,000"));
        QCOMPARE(session.sum(1).mantissa, QStringLiteral("2.35"));
        QCOMPARE(session.sum(1).exponent, QStringLiteral("5"));
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("235,000"));
        // Plural, since 3 figures were asked; the words and the count are stored apart for the
        // report.
        QCOMPARE(session.sum(1).figuresWords, QStringLiteral(" significant figures."));
        QCOMPARE(session.sum(1).figuresText, QStringLiteral("3"));
        // Horizontal positions where the exponent is drawn, on the printed record and on screen.
        QVERIFY(session.sum(1).answerPowerX > 0);
        QVERIFY(session.sum(1).answerPowerXOnScreen > session.sum(1).answerPowerX / 2);
        // The caption is greyed because marking disables the figures chooser.
        QCOMPARE(colourOf(w->figuresCaption), QColor(145, 145, 145));
    }

    // Both inputs hold nothing once the group separators are left out.
    void emptyAnswer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("nothing") << QString();
        QTest::newRow("group separators only") << QStringLiteral(",,");
    }

    void emptyAnswer()
    {
        QFETCH(QString, typed);
        CHECKED(startProgramSum());
        w->answerField->setText(typed);
        // The cursor is put mid-text: 0 for nothing, 1 for ",,". Unlike a refusal, an empty answer
        // leaves it where it was.
        w->answerField->setCursorPosition(int(typed.size()) / 2);
        QTest::mouseClick(w->okButton, Qt::LeftButton);
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("No answer? Please key in your answer."));
        // A different red from that of a refusal, so the two cases can be told apart by colour.
        QCOMPARE(colourOf(w->feedbackLine), kEmpty);
        QCOMPARE(w->answerField->cursorPosition(), int(typed.size()) / 2);
        QVERIFY(!w->okButton->isHidden());
    }

    // The answers of the checks' edge cases, as the window refuses them.
    void refusals_data()
    {
        // The typed answer, what the field shows after OK (a '*' is shown as 'x'), and the message
        // on the feedback line.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        auto row = [](const char *typed, const char *shown, const char *message) {
            // Each row is named after its typed answer.
            QTest::newRow(typed) << QString::fromUtf8(typed) << QString::fromUtf8(shown) << QString::fromUtf8(message);
        };
        // The star is turned into an x even though the answer is refused.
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
        // Eighteen digits in front of the x.
        row("1.23456789012345678x10^2", "1.23456789012345678x10^2", "Error in answer - Too many numbers.");
        row("2x0^3", "2x0^3", "Error in answer - No numbers or zeros after 'x' sign.");
        row("2x01^3", "2x01^3", "Error in answer - Zero in front of number after 'x' sign.");
        row("2x10^-", "2x10^-", "Error in answer - No numbers after '^' sign.");
        row("-", "-", "Error in answer - no numbers after '-' sign.");
        row("3.x", "3.x", "Error in answer - no number after 'x' sign.");
    }

    // Whatever the error, a refusal leaves the score, the right answers, the awards and the bombs
    // untouched and opens no dialog.
    void refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        CHECKED(startProgramSum());
        press(typed);
        CHECKED(expectRefusal(shown, message));
        QCOMPARE(session.scoring.right, 0);
        QCOMPARE(session.scoring.bombs + session.scoring.awards, 0);
        QCOMPARE(w->scoreText->text(), QString());
        QVERIFY(f.messages.isEmpty());
    }

    // 234,000 differs from the correct 235,000, so it is marked wrong.
    void wrongAnswer()
    {
        CHECKED(startProgramSum());
        draws = {0.9};
        press(QStringLiteral("234000"));
        CHECKED(expectMarked());
        QCOMPARE(session.currentSum()->mark, session.cross);
        QCOMPARE(session.sum(1).mark, session.cross);
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Check carefully!  That's wrong."));
        // A score of 0 in red.
        QCOMPARE(w->scoreText->text(), QStringLiteral("0"));
        QCOMPARE(colourOf(w->scoreText), QColor(255, 0, 0));
        QVERIFY(!w->standardAnswerHeading->isHidden());
        QCOMPARE(w->ordinaryAnswerText->text(), QStringLiteral("235,000"));
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("234,000"));
        // The field regroups the answer with the comma separator: 234000 is shown as 234,000.
        QCOMPARE(w->answerField->text(), QStringLiteral("234,000"));
    }

    // The standard-form answer is accepted too, and shown with its exponent apart.
    void standardFormAnswerShown()
    {
        // A '*' is accepted in place of the x and shown as " x " with spaces.
        CHECKED(startProgramSum());
        press(QStringLiteral("2.35*10^5"));
        CHECKED(expectMarked());
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(w->answerField->text(), QStringLiteral("2.35 x 10^5"));
        // The answer is stored in two parts, the head up to "10" and the exponent, so the exponent
        // can be drawn raised.
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("2.35 x 10"));
        QCOMPARE(session.sum(1).typedPower, QStringLiteral("5"));
        QVERIFY(session.sum(1).typedPowerX > 0);
    }

    // A trailing decimal point is accepted, and the stored answer drops it and is regrouped:
    // 235000. becomes 235,000.
    void trailingPointAndBareTen()
    {
        CHECKED(startProgramSum());
        press(QStringLiteral("235000."));
        QCOMPARE(session.currentSum()->mark, session.tick);
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("235,000"));
    }

    // The second answer form only accepts standard form: the first answer in ordinary form brings
    // a dialog, the second a different dialog, the third no dialog but a refusal on the feedback
    // line.
    void standardFormOnly()
    {
        w->answerFormChooser->choose(2);
        CHECKED(startProgramSum());
        press(QStringLiteral("235000"));
        QCOMPARE(f.messages, QStringList{QStringLiteral(
                                 "The option you have chosen only accepts correct answers in Standard Form.")});
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Please type in your answer."));
        QCOMPARE(colourOf(w->feedbackLine), kPrompt);
        // 6 is the length of "235000": after the dialog the cursor sits at the end of the answer.
        QCOMPARE(w->answerField->cursorPosition(), 6);
        QCOMPARE(session.answerFormWarnings, 1);
        press(QStringLiteral("235000"));
        QCOMPARE(f.messages.size(), 2);
        QVERIFY(f.messages.last().startsWith(QStringLiteral("Your answer is again not in Standard Form.")));
        press(QStringLiteral("235000"));
        // Still two: the third time no dialog is shown.
        QCOMPARE(f.messages.size(), 2);
        CHECKED(expectRefusal(QStringLiteral("235000"), QStringLiteral("Error in answer - Answer not in Standard Form.")));
        press(QStringLiteral("2.35x10^5"));
        CHECKED(expectMarked());
        QCOMPARE(session.currentSum()->mark, session.tick);
        // The ordinary-form answer is greyed, as it is not accepted in this form.
        QCOMPARE(colourOf(w->ordinaryAnswerText), QColor(180, 180, 180));
    }

    // The first answer form only accepts ordinary form, and the sequence of warnings matches
    // standardFormOnly; here the third try is refused for its 'x' and '^'.
    void ordinaryFormOnly()
    {
        w->answerFormChooser->choose(1);
        CHECKED(startProgramSum());
        press(QStringLiteral("2.35x10^5"));
        QCOMPARE(f.messages, QStringList{QStringLiteral(
                                 "The option you have chosen only accepts correct answers in Ordinary Form.")});
        // The message line keeps the prompt.
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Please type in your answer."));
        // 9 is the length of "2.35x10^5".
        QCOMPARE(w->answerField->cursorPosition(), 9);
        press(QStringLiteral("2.35x10^5"));
        press(QStringLiteral("2.35x10^5"));
        CHECKED(expectRefusal(QStringLiteral("2.35x10^5"), QStringLiteral("Error in answer - No 'x' or '^' sign is allowed.")));
        press(QStringLiteral("235,000"));
        CHECKED(expectMarked());
        QCOMPARE(session.currentSum()->mark, session.tick);
        // Black here, unlike the grey in standardFormOnly.
        QCOMPARE(colourOf(w->ordinaryAnswerText), QColor(Qt::black));
    }

    // With help used, the same right answer scores 8 instead of 10, and the sum's record is marked
    // "H".
    void helpCostsTwoMarks()
    {
        CHECKED(startProgramSum());
        QTest::mouseClick(w->helpButton, Qt::LeftButton);
        QVERIFY(session.scoring.helpUsed);
        press(QStringLiteral("235000"));
        QCOMPARE(w->scoreText->text(), QStringLiteral("8"));
        QCOMPARE(session.sum(1).helpMark, QStringLiteral("H"));
        QCOMPARE(session.scoring.helpMarks, 2);
    }

    // The counters are set just short of an award and a bomb, so a single answer triggers each.
    void awardsAndBombsFillTheWells()
    {
        CHECKED(startProgramSum());
        // 19 right answers already counted, so the one below is the 20th.
        session.scoring.rightTowardsAward = 19;  // the 20th right answer towards the first award
        press(QStringLiteral("235000"));
        QCOMPARE(session.scoring.awards, 1);
        QVERIFY(samePicture(w->awardWells[1]->image(), Pictures::star()));
        // The second well is unchanged.
        QVERIFY(samePicture(w->awardWells[2]->image(), Pictures::emptyWell2()));

        f.clickContinue();
        QCOMPARE(session.sumNumber(), 2);
        session.scoring.wrongTowardsBomb = 19;  // the 20th wrong answer gives a bomb, over the star
        // "1" cannot round 234,501 to 3 figures, so it is marked wrong.
        press(QStringLiteral("1"));
        QCOMPARE(session.currentSum()->mark, session.cross);
        QCOMPARE(session.scoring.awards, 0);
        QCOMPARE(session.scoring.bombs, 1);
        // The bomb takes the star's well, and the award count falls back to 0.
        QVERIFY(samePicture(w->awardWells[1]->image(), Pictures::bomb()));
        QCOMPARE(w->scoreText->text(), QStringLiteral("10"));
        QCOMPARE(colourOf(w->scoreText), QColor(0, 0, 255));  // 50 per cent
    }

    // An answer composed by an input method is marked on what the key filter let in:
    // full-width digits are the digits 0 to 9.
    void composedAnswerIsMarked()
    {
        // Commits text at once, as an input method does, without key events.
        CHECKED(startProgramSum());
        QInputMethodEvent composed;
        // Full-width digits around an ASCII comma; the field holds plain digits after it.
        composed.setCommitString(QStringLiteral("\uFF12\uFF13\uFF15,\uFF10\uFF10\uFF10"));
        QApplication::sendEvent(w->answerField, &composed);
        QCOMPARE(w->answerField->text(), QStringLiteral("235,000"));
        QTest::mouseClick(w->okButton, Qt::LeftButton);
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("235,000"));
        QCOMPARE(session.currentSum()->mark, session.tick);
    }

    // OK and Continue stand in one place: the second click of a double click on OK finds
    // Continue just shown and is ignored, so the mark stays in view; so are the repeats
    // of a key held down from before. A click after the desktop's double-click interval
    // goes on to the next sum.
    void continueIgnoresTheSecondClick_data()
    {
        // Two desktop double-click intervals, so the test does not rest on one value.
        QTest::addColumn<int>("interval");
        QTest::newRow("400 ms") << 400;
        QTest::newRow("1 s") << 1000;
    }

    void continueIgnoresTheSecondClick()
    {
        QFETCH(int, interval);
        const int before = QApplication::doubleClickInterval();
        // Restored near the end so later tests use the desktop's interval.
        QApplication::setDoubleClickInterval(interval);
        CHECKED(startProgramSum());
        w->answerField->setText(QStringLiteral("235000"));
        QTest::mouseClick(w->okButton, Qt::LeftButton);
        QVERIFY(!w->continueButton->isHidden());
        const QString verdict = w->feedbackLine->text();

        // Straight after marking: a single click and a double click on Continue, both inside the
        // interval.
        QTest::mouseClick(w->continueButton, Qt::LeftButton);
        QTest::mouseDClick(w->continueButton, Qt::LeftButton);
        // Ticks run at 60 a second, so this is 20 ms short of the interval: 22 ticks for 400 ms
        // (380 x 60 / 1000, truncated) and 58 ticks for 1 s.
        f.ticks += (interval - 20) * 60 / 1000;
        QTest::mouseClick(w->continueButton, Qt::LeftButton);
        for (Qt::Key held : {Qt::Key_Space, Qt::Key_Return}) {
            // Key presses and releases flagged as auto-repeat, as from a key held down since
            // before Continue was shown.
            QKeyEvent repeat(QEvent::KeyPress, held, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(w->continueButton, &repeat);
            QKeyEvent release(QEvent::KeyRelease, held, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(w->continueButton, &release);
        }
        // Still on the first sum, with the verdict in view.
        QCOMPARE(session.sumNumber(), 1);
        QVERIFY(!w->continueButton->isHidden());
        QCOMPARE(w->feedbackLine->text(), verdict);

        // 25 ticks (about 417 ms) against 400 ms, and 61 ticks (about 1017 ms) against 1 s.
        f.ticks += 3;  // 50 ms: past the interval
        QTest::mouseClick(w->continueButton, Qt::LeftButton);
        QApplication::setDoubleClickInterval(before);
        QCOMPARE(session.sumNumber(), 2);
    }

    // Resting the mouse over OK gives the answer field the focus, and the focus brings OK back.
    void mouseOverOkFocusesTheAnswer()
    {
        CHECKED(startProgramSum());
        w->answerField->clearFocus();
        // Hides OK so that its return shows the focus handler ran.
        w->awaitAnswer(false);  // shown again by the answer field's focus handler
        w->focusAnswerOnHover();
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->answerField));
        QVERIFY(!w->okButton->isHidden());
    }

    // Once the report has been printed, marking offers only Print and Quit.
    void continueHiddenAfterReport()
    {
        CHECKED(startProgramSum());
        session.reportPrinted = true;
        press(QStringLiteral("235000"));
        QVERIFY(!w->printButton->isHidden());
        QVERIFY(!w->quitButton->isHidden());
        QVERIFY(w->continueButton->isHidden());
    }

    // Marked before the clock's first tick: the sum before must not add its seconds again.
    void timeOfTheSumTakenAtMarking()
    {
        CHECKED(startProgramSum());
        session.clock.lastSeconds = 75;
        f.ticks += 30;
        press(QStringLiteral("235000"));
        QCOMPARE(session.clock.lastSeconds, 0);
        QCOMPARE(session.clock.totalSeconds, 0.0);

        f.clickContinue();
        // 42 seconds at 60 ticks a second; the total then holds only these 42 seconds, not the 75
        // set before.
        f.ticks += 42 * 60;
        press(QStringLiteral("1"));
        QCOMPARE(session.clock.totalSeconds, 42.0);
    }

    // The standard-form answer's canvas stays blank until the answer is marked, then draws
    // the mantissa and " x 10" with the exponent raised; the marked answer's canvas draws
    // the student's answer the same way.
    void canvasesDrawRaisedExponents()
    {
        // The canvases are read as pixels: the ink left of the exponent's position is the mantissa
        // and " x 10", the ink right of it the exponent.
        CHECKED(startProgramSum());
        const Ink before = inkIn(w->standardAnswerCanvas->grab().toImage(), 0, 1000);
        // Nothing drawn while the sum waits for an answer.
        QCOMPARE(before.count, 0);
        press(QStringLiteral("2.35x10^5"));
        const QImage answer = w->standardAnswerCanvas->grab().toImage();
        const int dist = session.sum(1).answerPowerXOnScreen;
        QVERIFY(dist > 20);
        const Ink base = inkIn(answer, 0, dist);
        const Ink power = inkIn(answer, dist, answer.width());
        QVERIFY(base.count > 50);
        QVERIFY(power.count > 5);
        // A smaller top row means higher on the canvas: the exponent starts above the base text.
        QVERIFY2(power.top < base.top, qPrintable(QStringLiteral("%1 %2").arg(power.top).arg(base.top)));

        const QImage typed = w->markedAnswerCanvas->grab().toImage();
        // The split is the width of the stored head in bold Helvetica 15, the font the marked
        // answer's canvas is taken to use; with no exponent position the split is 0 and the base
        // gets no columns.
        const QFontMetricsF typedFont(Controls::designFont(QStringLiteral("Helvetica"), 15, true));
        const int split =
            session.sum(1).typedPowerX > 0 ? int(typedFont.horizontalAdvance(session.sum(1).typedHead)) : 0;
        const Ink typedBase = inkIn(typed, 0, split);
        const Ink typedPower = inkIn(typed, split, typed.width());
        QVERIFY(typedBase.count > 50);
        QVERIFY(typedPower.count > 5);
        QVERIFY(typedPower.top < typedBase.top);

        // Continue empties the answer: the canvas is blank again while the next sum waits.
        f.clickContinue();
        QCOMPARE(inkIn(w->standardAnswerCanvas->grab().toImage(), 0, 1000).count, 0);
    }

    // With only ordinary form accepted, the standard-form answer is drawn grey: many pixels of
    // exactly 180,180,180 and none dark enough to count as ink.
    void ordinaryFormOnlyGreysTheStandardForm()
    {
        w->answerFormChooser->choose(1);
        CHECKED(startProgramSum());
        press(QStringLiteral("235000"));
        const QImage img = w->standardAnswerCanvas->grab().toImage();
        int grey = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixelColor(x, y) == QColor(180, 180, 180))
                    ++grey;
        QVERIFY(grey > 20);
        QCOMPARE(inkIn(img, 0, img.width()).count, 0);
    }

    // A run on the Standard Form topic: the question on its canvas, the answer needs an
    // "x", the mantissa is compared without trailing zeros, the correct answer's canvas
    // draws only once marked.
    void standardFormTopic()
    {
        // The first topic with its first sum type gives a standard-form conversion, as the mode
        // check below confirms.
        w->topicChooser->choose(1);
        w->sumTypeChooser->choose(1);  // Convert To Standard Form
        CHECKED(typeName());
        QTest::mouseClick(w->startButton, Qt::LeftButton);
        QCOMPARE(sessionMode(session.setup), ModeToStandardForm);
        QVERIFY(!w->okButton->isHidden());
        // The expected answer is stored when the sum is posed, before any answer.
        QVERIFY(!session.sum(1).answerAsTyped.isEmpty());
        QVERIFY(inkIn(w->questionCanvas->grab().toImage(), 0, 1000).count > 20);
        QCOMPARE(inkIn(w->standardAnswerCanvas->grab().toImage(), 0, 1000).count, 0);

        press(QStringLiteral("250"));
        // A refusal of its own here: without an 'x' the answer is not in standard form.
        CHECKED(expectRefusal(QStringLiteral("250"), QStringLiteral("Answer not in Standard Form - missing 'x' sign.")));

        // Builds a correct answer with a trailing zero added to the mantissa: 2.5x10^3 becomes
        // 2.50x10^3 and 3x10^4 becomes 3.0x10^4; section(..., 1) keeps everything after the first
        // x.
        const QString typed = session.sum(1).answerAsTyped;
        const QString mantissa = typed.section(QLatin1Char('x'), 0, 0);
        const QString padded = mantissa + (mantissa.contains(QLatin1Char('.')) ? QStringLiteral("0") : QStringLiteral(".0"));
        press(padded + QLatin1Char('x') + typed.section(QLatin1Char('x'), 1));
        CHECKED(expectMarked());
        QCOMPARE(session.currentSum()->mark, session.tick);
        // The marked mode's label for this topic; the program's own sums give a different one in
        // refusedThenMended.
        QCOMPARE(Marking::markedModeLabel(session), QStringLiteral("Standard Form - Conversion"));
        QVERIFY(w->ordinaryAnswerHeading->isHidden());
        QVERIFY(w->standardAnswerHeading->isHidden());  // shown only after a wrong answer here
        QVERIFY(w->ordinaryAnswerText->text().isEmpty());
        QVERIFY(session.sum(1).ordinaryAnswer.isEmpty());
        QVERIFY(inkIn(w->standardAnswerCanvas->grab().toImage(), 0, 1000).count > 20);
        QVERIFY(inkIn(w->markedAnswerCanvas->grab().toImage(), 0, 1000).count > 20);
    }

    // The question of a division: both exponents raised, and the closing bracket last.
    void questionWithRaisedExponents()
    {
        // The sum posed is overwritten with a fixed question, so the columns of each part are
        // known; grab repaints the canvas with the new parts.
        w->topicChooser->choose(1);
        w->sumTypeChooser->choose(4);  // Multiplication & Division
        CHECKED(typeName());
        QTest::mouseClick(w->startButton, Qt::LeftButton);
        const SessionMode mode = sessionMode(session.setup);
        QVERIFY(mode == ModeMultiplyDivideEasy || mode == ModeMultiplyDivideAverage);
        const QFont big = Controls::designFont(QStringLiteral("Helvetica"), 16);
        const QFont small = Controls::designFont(QStringLiteral("Helvetica"), 13);
        // Column widths of each part: the operands in Helvetica 16, the exponents in Helvetica 13;
        // laid end to end they give each part's range of columns.
        auto width = [](const QFont &f, const QString &t) { return int(QFontMetricsF(f).horizontalAdvance(t)); };
        // The last column holding any ink, or -1 for a blank canvas.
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
        const QImage division = w->questionCanvas->grab().toImage();
        const int wQ = width(big, session.sum(1).questionHead);
        const int w1 = width(small, session.sum(1).headPower);
        const int wQ1 = width(big, session.sum(1).questionTail);
        const int w2 = width(small, session.sum(1).tailPower);
        // The first exponent stands higher than the first operand, the second likewise.
        QVERIFY(inkIn(division, wQ, wQ + w1).top < inkIn(division, 0, wQ).top);
        QVERIFY(inkIn(division, wQ + w1 + wQ1, wQ + w1 + wQ1 + w2).top < inkIn(division, wQ + w1, wQ + w1 + wQ1).top);
        // The closing bracket after the second exponent.
        QVERIFY(inkIn(division, wQ + w1 + wQ1 + w2, division.width()).count > 5);
        // Ink at or past the end of the second exponent: the closing bracket is drawn after it.
        QVERIFY(rightmost(division) >= wQ + w1 + wQ1 + w2);

        // A product with no brackets ends with its second exponent: the rightmost ink falls within
        // that exponent's columns.
        session.sum(1).questionHead = QStringLiteral("2.5 x 10");
        session.sum(1).questionTail = QStringLiteral(" x 5 x 10");
        const QImage product = w->questionCanvas->grab().toImage();
        const int end = width(big, session.sum(1).questionHead) + w1 + width(big, session.sum(1).questionTail) + w2;
        QVERIFY(rightmost(product) < end + 1);
        QVERIFY(rightmost(product) > end - w2);
    }

    // A wrong answer on this topic shows the standard-form heading, while the ordinary one stays
    // hidden.
    void standardFormTopicWrongShowsCaption()
    {
        w->topicChooser->choose(1);
        w->sumTypeChooser->choose(1);
        CHECKED(typeName());
        QTest::mouseClick(w->startButton, Qt::LeftButton);
        press(QStringLiteral("9x10^9"));
        QCOMPARE(session.currentSum()->mark, session.cross);
        QVERIFY(!w->standardAnswerHeading->isHidden());
        QVERIFY(w->ordinaryAnswerHeading->isHidden());
    }

    // Posing and marking a sum each redraw the window at once, and that one redraw paints
    // every shown canvas: none is painted a second time on its own.
    void eachRefreshPaintsEachCanvasOnce()
    {
        // Counts Paint events for each filtered object; returning false lets every paint go on as
        // usual.
        struct PaintCount : QObject {
            QHash<QObject *, int> paints;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Paint)
                    ++paints[o];
                return false;
            }
        } counter;
        const QList<Canvas *> canvases = {w->standardAnswerCanvas, w->questionCanvas, w->markedAnswerCanvas};
        for (Canvas *c : canvases)
            c->installEventFilter(&counter);

        // The Standard Form topic: the question on its canvas, the student's answer on
        // the marked answer's canvas once marked.
        w->topicChooser->choose(1);
        w->sumTypeChooser->choose(1);
        CHECKED(typeName());
        // Delivers pending posted events first, so paints owed to earlier setup are not counted.
        QCoreApplication::sendPostedEvents();
        counter.paints.clear();
        QTest::mouseClick(w->startButton, Qt::LeftButton);
        QVERIFY(w->markedAnswerCanvas->isHidden());
        for (Canvas *c : canvases)
            QCOMPARE(counter.paints.value(c), c->isVisible() ? 1 : 0);

        QCoreApplication::sendPostedEvents();
        counter.paints.clear();
        // The stored expected answer, so the sum is marked right and the marked answer's canvas is
        // shown.
        press(session.currentSum()->answerAsTyped);
        CHECKED(expectMarked());
        for (Canvas *c : canvases) {
            QVERIFY(c->isVisible());
            // After marking, all three canvases are shown and each has been painted exactly once.
            QCOMPARE(counter.paints.value(c), 1);
        }
    }
};

// Builds the test program's main: it creates the application and runs each private slot, with init
// before each test.
QTEST_MAIN(TestMarking)
#include "tst_marking.moc"
