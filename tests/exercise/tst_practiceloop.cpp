// A practice session driven through the window: starting, the sum clock, continuing up to
// the 300th sum, standard-form modes, help routing, menu states and the quit gate.

#include <QtTest>

#include "ExerciseFixture.h"
#include "app/ControlHelpers.h"
#include "app/Menu.h"
#include "exercise/QuitDialog.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Each test function, and each data row, gets a fresh window from init(). The private helpers
// below are not slots, so QtTest does not run them as tests: they start a standard-form session,
// give the right answer and read which menu items are enabled.
class TestPracticeLoop : public QObject {
    Q_OBJECT
    ExerciseFixture f;

    // Types the name, picks topic row 1 and the given sum-type row, and presses Start. A level row
    // is chosen only for sum types 3 and up, so for types 1 and 2 the level chooser keeps whatever
    // it held before the call.
    void startStandardForm(int sumType, int difficulty = 0)
    {
        f.typeName("Ann");
        ExerciseFixture::choose(f.w->topicChooser, 1);
        ExerciseFixture::choose(f.w->sumTypeChooser, sumType);
        if (sumType >= 3)
            ExerciseFixture::choose(f.w->levelChooser, difficulty);
        f.click(f.w->startButton);
    }

    // Types the expected answer of a standard-form sum and presses Return.
    void answerRight()
    {
        // This needs a posed sum, since it types that sum's stored answer. Only then is the answer
        // marked and the clock stopped, as the tests that follow rely on.
        QTest::keyClicks(f.w->answerField, session.currentSum()->answerAsTyped);
        QTest::keyClick(f.w->answerField, Qt::Key_Return);
    }

    // Menu states are refreshed first so the enabled flags match the window as it is now. Names
    // come back in the order of the fixed list, not the order they were enabled, so QStringList
    // comparisons must follow it: "Preferences" plus always matches because Preferences comes just
    // before Teach.
    QStringList enabledItems()
    {
        App::instance()->refreshMenuItems();
        QStringList on;
        for (const char *n : {"FilePrint", "EditUndo", "EditCopy", "EditPaste", "Help", "Cont", "Preferences",
                              "Teach", "Info", "ProgHelp", "FilePageSetup", "FileQuit", "AppleAboutTallimo"}) {
            if (Menu::instance()->item(QString::fromLatin1(n))->isEnabled())
                on << QString::fromLatin1(n);
        }
        return on;
    }

    // The six items menuStates expects enabled in every state it checks. They are the tail of
    // enabledItems' list in the same order, so a list of earlier names plus always compares equal.
    const QStringList always{"Teach", "Info", "ProgHelp", "FilePageSetup", "FileQuit", "AppleAboutTallimo"};

private slots:
    // initTestCase installs the fixture once for the whole run, and init opens a new window before
    // every test function and every data row.
    void initTestCase() { f.install(); }
    void init() { f.open(); }
    void cleanupTestCase() { f.closeAll(); }

    // Pressing Return in the name field starts a session on program numbers with the default
    // choices. The test then checks that every setup control is locked, that the first sum is
    // posed with its number shown read-only, and that the answer field has the focus.
    void firstStartOnProgramNumbers()
    {
        ExerciseWindow *w = f.w;
        f.typeName("Ann");
        QTest::keyClick(w->nameField, Qt::Key_Return);  // Return presses the default button
        QCOMPARE(session.sumNumber(), 1);
        QCOMPARE(session.currentSum(), &session.sum(1));
        // Program numbers give an award every 20 answers. Standard-form and own-number sessions
        // give one every 15, as standardFormModes and ownNumberStart check.
        QCOMPARE(session.scoring.answersPerAward, 20);
        QCOMPARE(session.mostSums, 300);
        QCOMPARE(w->sumNumberField->text(), QStringLiteral("1"));
        QCOMPARE(w->clockText->text(), QStringLiteral("0:00"));
        QCOMPARE(w->helpButton->text(), QStringLiteral("Help Me"));
        QCOMPARE(w->modeHeading->text(), QStringLiteral("MODE"));
        QCOMPARE(w->namePrompt->text(), QStringLiteral("Name"));
        QCOMPARE(Controls::textColor(w->ownNumbersCaption), QColor(180, 180, 180));
        QCOMPARE(Controls::textColor(w->classCaption), QColor(171, 171, 171));
        // QVERIFY2 names the object of any setup control still enabled, so a failure points at the
        // widget.
        for (QWidget *c : std::initializer_list<QWidget *>{w->programNumbersRadio, w->ownNumbersRadio, w->dateField,
                                                           w->classField, w->nameField, w->answerFormChooser,
                                                           w->topicChooser, w->sumTypeChooser, w->levelChooser})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(w->startButton->isHidden());
        QVERIFY(!w->clockHeading->isHidden());
        QVERIFY(w->numberField->isReadOnly());
        QVERIFY(!w->numberField->text().isEmpty());
        QCOMPARE(session.sum(1).numberShown, w->numberField->text());
        QVERIFY(session.figuresAsked >= 1);
        QVERIFY(w->instructionLine->text().startsWith(QStringLiteral("The number correct to ")));
        QVERIFY(session.helpPage >= HelpPage::RoundingWholeNumbers && session.helpPage <= HelpPage::RoundingBelowOne);
        QVERIFY(w->answerField->isEnabled());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->answerField));
        QVERIFY(!w->okButton->isHidden());
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Please type in your answer."));
        QCOMPARE(Controls::textColor(w->feedbackLine), QColor(23, 33, 204));
        QVERIFY(!w->sumNumberCaption->isHidden() && !w->numberHeading->isHidden());
        // The clock's start second is the fixture's tick count divided by 60. For example, 3600
        // ticks give second 60.
        QCOMPARE(session.clock.startSecond, qint32(f.ticks / 60));
    }

    // The rows cover zero-padded seconds and the roll to whole minutes. 4500 seconds show as
    // 75:00, so minutes keep counting past an hour instead of wrapping.
    void sumClock_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first tick") << 1 << "0:01";
        QTest::newRow("59") << 59 << "0:59";
        QTest::newRow("60") << 60 << "1:00";
        QTest::newRow("65") << 65 << "1:05";
        QTest::newRow("75 minutes") << 4500 << "75:00";
    }

    // Before any start the clock reads "0 : 00" with spaces, and ticks do not move it. Once
    // started it reads without spaces. The last check takes the part before the colon as whole
    // minutes: 65 seconds give "1".
    void sumClock()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        f.tick(5);  // before the first start the clock does not run
        QCOMPARE(f.w->clockText->text(), QStringLiteral("0 : 00"));
        f.typeName("Ann");
        f.click(f.w->startButton);
        f.tick(seconds);
        QCOMPARE(f.w->clockText->text(), shown);
        QCOMPARE(session.clock.lastSeconds, seconds);
        QCOMPARE(f.w->clockText->text().section(QLatin1Char(':'), 0, 0), QString::number(seconds / 60));
    }

    // After 7 seconds the right answer is marked and the OK button hides. Thirty more seconds
    // change neither the text nor lastSeconds, which stays at 7.
    void clockStopsWhenTheAnswerIsMarked()
    {
        startStandardForm(1);
        f.tick(7);
        answerRight();
        QVERIFY(f.w->okButton->isHidden());
        const QString shown = f.w->clockText->text();
        f.tick(30);
        QCOMPARE(f.w->clockText->text(), shown);
        QCOMPARE(session.clock.lastSeconds, 7);
    }

    // Help is taken on sum 1, and its window is closed before answering so it does not stay open
    // into the next sum. Continue must clear the help flag, hide the end-of-sum buttons and answer
    // headings, empty the answer fields and reset the clock to 0:00.
    void continuePosesTheNextSum()
    {
        startStandardForm(1);
        f.click(f.w->helpButton);
        QVERIFY(session.scoring.helpUsed);
        ToStandardFormHelp::existing()->close();
        answerRight();
        QVERIFY(!f.w->continueButton->isHidden());
        const QString first = session.sum(1).questionHead;
        f.clickContinue();
        QCOMPARE(session.sumNumber(), 2);
        QVERIFY(!session.scoring.helpUsed);
        QCOMPARE(f.w->sumNumberField->text(), QStringLiteral("2"));
        QVERIFY(f.w->continueButton->isHidden());
        QVERIFY(f.w->printButton->isHidden());
        QVERIFY(f.w->quitButton->isHidden());
        QVERIFY(f.w->ordinaryAnswerHeading->isHidden());
        QVERIFY(f.w->standardAnswerHeading->isHidden());
        QVERIFY(f.w->ordinaryAnswerText->text().isEmpty());
        QVERIFY(f.w->answerField->text().isEmpty());
        QVERIFY(!f.w->okButton->isHidden());
        QVERIFY(!session.sum(2).questionHead.isEmpty());
        // A new sum counts as different when either its head or its tail differs from the first
        // one.
        QVERIFY(session.sum(2).questionHead != first || session.sum(2).questionTail != session.sum(1).questionTail);
        QCOMPARE(f.w->clockText->text(), QStringLiteral("0:00"));
    }

    // The limit is reached without answering 298 sums, by padding the record list. Continuing from
    // sum 300 beeps once, keeps the number at 300, shows the limit message, swaps Continue for
    // Print and disables the Cont menu item.
    void stopsAfterThe300thSum()
    {
        startStandardForm(1);
        // The sum on screen becomes the 299th.
        const SumRecord onScreen = session.sum(1);
        // The sum number follows the size of this list here: with 299 records, one Continue gives
        // sum 300.
        session.sums.resize(299);
        session.sums.back() = onScreen;
        answerRight();
        f.clickContinue();
        QCOMPARE(session.sumNumber(), 300);
        QCOMPARE(f.w->sumNumberField->text(), QStringLiteral("300"));
        answerRight();
        const int beeps = f.beeps;
        f.clickContinue();
        QCOMPARE(session.sumNumber(), 300);
        QCOMPARE(f.beeps, beeps + 1);
        QCOMPARE(f.w->feedbackLine->text(), QStringLiteral("Maximum number of sums reached. Please print report."));
        QVERIFY(f.w->continueButton->isHidden());
        QVERIFY(!f.w->printButton->isHidden());
        QVERIFY(!enabledItems().contains("Cont"));
    }

    // Difficulty row 1 is easy and row 0 is average, and level is the mode number the setup should
    // give. For example, adding easy (3, 1) gives mode 5 and adding average (3, 0) gives mode 6.
    void standardFormModes_data()
    {
        QTest::addColumn<int>("sumType");
        QTest::addColumn<int>("difficulty");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("heading");
        const QString evaluate = QStringLiteral("Evaluate, giving your answer in Std Form");
        QTest::newRow("to standard form") << 1 << 0 << 3 << "Convert to Standard Form";
        QTest::newRow("to ordinary form, easy") << 2 << 1 << 4 << "Convert to ordinary form";
        QTest::newRow("add, easy") << 3 << 1 << 5 << evaluate;
        QTest::newRow("add, average") << 3 << 0 << 6 << evaluate;
        QTest::newRow("multiply, easy") << 4 << 1 << 7 << evaluate;
        QTest::newRow("multiply, average") << 4 << 0 << 8 << evaluate;
        QTest::newRow("misc, easy") << 5 << 1 << 9 << evaluate;
        QTest::newRow("misc, average") << 5 << 0 << 10 << evaluate;
    }

    void standardFormModes()
    {
        QFETCH(int, sumType);
        QFETCH(int, difficulty);
        QFETCH(int, level);
        QFETCH(QString, heading);
        // A conversion to ordinary form cannot set the level through startStandardForm, which only
        // chooses a level for types 3 and up. So sum type 3 is chosen first to put the difficulty
        // into the level chooser, and type 2 then takes it: difficulty 1 gives mode 4.
        if (sumType == 2) {
            // The level pop-up is hidden for conversions, whatever it holds.
            ExerciseFixture::choose(f.w->topicChooser, 1);
            ExerciseFixture::choose(f.w->sumTypeChooser, 3);
            ExerciseFixture::choose(f.w->levelChooser, difficulty);
        }
        startStandardForm(sumType, difficulty);
        // The mode is derived from the whole setup, not from the sum-type row alone, so the level
        // choice shows up in this number.
        QCOMPARE(int(sessionMode(session.setup)), level);
        QCOMPARE(session.scoring.answersPerAward, 15);
        QCOMPARE(f.w->numberHeading->text(), heading);
        QVERIFY(session.helpPage >= HelpPage::ToStandardForm && session.helpPage <= HelpPage::DividingAdjusted);
        QVERIFY(!session.sum(1).questionHead.isEmpty());
        QVERIFY(!session.sum(1).answerAsTyped.isEmpty());
        QVERIFY(f.w->numberField->isHidden());
        QVERIFY(!f.w->okButton->isHidden());
    }

    // Choosing own numbers before Start leaves the number field empty, editable and focused. The
    // figures chooser has no row chosen (-1), Help is off and OK is hidden until a number and
    // figures are given, while Print is already enabled.
    void ownNumberStart()
    {
        ExerciseWindow *w = f.w;
        f.click(w->ownNumbersRadio);
        f.typeName("Ann");
        f.click(w->startButton);
        QCOMPARE(session.scoring.answersPerAward, 15);
        QVERIFY(w->numberField->text().isEmpty());
        QVERIFY(!w->numberField->isReadOnly());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->numberField));
        QVERIFY(!w->figuresChooser->isHidden());
        QCOMPARE(w->figuresChooser->chosenRow(), -1);
        QVERIFY(!w->helpButton->isEnabled());
        QVERIFY(w->yourAnswerCaption->isHidden());
        QVERIFY(w->okButton->isHidden());
        QCOMPARE(w->numberHeading->text(), QStringLiteral("Please key in a number."));
        QCOMPARE(w->sumNumberField->text(), QStringLiteral("1"));
        QVERIFY(enabledItems().contains("FilePrint"));
    }

    // Sums on the student's own numbers by keys alone: the number, Tab to the chooser,
    // Down for the figures and Return (the answer field then has the focus), the answer
    // and Return, Space on Continue, the next number. The same sum again is refused, and
    // the keys lead on from there as well: Tab back to the chooser, another row, the
    // answer.
    void ownNumbersByKeys()
    {
        ExerciseWindow *w = f.w;
        // This reads the application's focus on every call, so each check sees where the last key
        // press left it.
        auto focused = [] { return QApplication::focusWidget(); };
        // An identity cast to QWidget*, so QCOMPARE sees the same pointer type as focused()
        // returns.
        auto widget = [](QWidget *c) { return c; };
        // Fixed separators with no grouping after the point keep these short numbers in the field
        // exactly as typed, which the next checks compare.
        session.separators.group = QStringLiteral(",");
        session.separators.groupDec = QString();
        f.click(w->ownNumbersRadio);
        f.typeName("Ann");
        QTest::keyClick(focused(), Qt::Key_Return);  // Practise Now
        QCOMPARE(session.sumNumber(), 1);

        struct Sum {
            const char *number;
            int downs;  // presses of Down on the chooser
            const char *answer;
            bool refusedFirst;  // the same sum as an earlier one: refused, then one more Down
        };
        // One Down asks for 1 figure, so 456 gives 500. The second row repeats that sum and is
        // refused; one more Down gives 2 figures and 460. Two Downs on -0.0872 give -0.087.
        const Sum sums[] = {{"456", 1, "500", false}, {"456", 1, "460", true}, {"-0.0872", 2, "-0.087", false}};
        for (const Sum &sum : sums) {
            const int n = session.sumNumber();
            QCOMPARE(focused(), widget(w->numberField));
            QTest::keyClicks(focused(), QString::fromLatin1(sum.number));
            QCOMPARE(w->numberField->text(), QString::fromLatin1(sum.number));
            // Shift+Tab leaves the number too, and Tab comes back to it.
            QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
            QVERIFY(focused() && focused() != w->numberField);
            // Capped at 40 Tabs, so a focus chain that never comes back to the number fails the
            // compare below instead of looping forever. It also stops if nothing has the focus.
            for (int k = 0; k < 40 && focused() && focused() != w->numberField; ++k)
                QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), widget(w->numberField));
            QCOMPARE(w->numberField->text(), QString::fromLatin1(sum.number));

            QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), widget(w->figuresChooser));
            // Every new sum starts the chooser at its "Select" row, so the Down count equals the
            // number of figures.
            QCOMPARE(w->figuresChooser->currentText(), QStringLiteral("Select"));
            for (int k = 0; k < sum.downs; ++k)
                QTest::keyClick(w->figuresChooser, Qt::Key_Down);
            QTest::keyClick(w->figuresChooser, Qt::Key_Return);
            if (sum.refusedFirst) {
                QCOMPARE(f.messages.size(), 1);
                QVERIFY(f.messages.last().startsWith(QStringLiteral("This sum is the same as Question Number 1.")));
                QVERIFY(!w->answerField->isEnabled());
                QCOMPARE(focused(), widget(w->numberField));
                QTest::keyClick(focused(), Qt::Key_Tab);
                QCOMPARE(focused(), widget(w->figuresChooser));
                QTest::keyClick(focused(), Qt::Key_Down);
                QTest::keyClick(focused(), Qt::Key_Return);
            }
            // A refused sum needs one extra Down, so for the repeat of 456: 1 + 1 = 2 figures.
            QCOMPARE(session.figuresAsked, sum.downs + (sum.refusedFirst ? 1 : 0));
            QCOMPARE(focused(), widget(w->answerField));
            QVERIFY(!w->okButton->isHidden());

            QTest::keyClicks(focused(), QString::fromLatin1(sum.answer));
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY(w->okButton->isHidden());
            QCOMPARE(session.sum(n).mark, session.tick);
            QCOMPARE(session.sum(n).numberShown, QString::fromLatin1(sum.number));
            QCOMPARE(focused(), widget(w->continueButton));
            TestClock::look();
            QTest::keyClick(focused(), Qt::Key_Space);
            QCOMPARE(session.sumNumber(), n + 1);
        }
        // Across all three sums only the one refusal produced a message.
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(focused(), widget(w->numberField));
    }

    // The box with the sum's number passes the focus on to the answer field while a sum
    // waits for its answer, and lets it go once the sum is marked, whether focused from
    // code or clicked.
    void equationNumberNeverKeepsTheFocus_data()
    {
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("clicked");
        QTest::newRow("posed, focused from code") << false << false;
        QTest::newRow("posed, clicked") << false << true;
        QTest::newRow("marked, focused from code") << true << false;
        QTest::newRow("marked, clicked") << true << true;
    }

    // Four rows cross posed or marked with focus from code or from a click. In each, the
    // sum-number box must hand the focus on at once, to the answer field while posed and to
    // Continue once marked.
    void equationNumberNeverKeepsTheFocus()
    {
        QFETCH(bool, marked);
        QFETCH(bool, clicked);
        startStandardForm(1);
        if (marked) {
            answerRight();
            QVERIFY(f.w->okButton->isHidden());
        }
        QVERIFY(f.w->sumNumberField->isEnabled());
        if (clicked)
            QTest::mouseClick(f.w->sumNumberField, Qt::LeftButton);
        else
            f.w->sumNumberField->takeFocus();
        QVERIFY(!f.w->sumNumberField->hasFocus());
        QVERIFY(f.w->focusWidget() != f.w->sumNumberField);
        // It goes on to the next step: the answer, or Continue once the sum is marked.
        QCOMPARE(f.w->focusWidget(), marked ? static_cast<QWidget *>(f.w->continueButton)
                                            : static_cast<QWidget *>(f.w->answerField));
    }

    // n is the count of sum records before Help is pressed. Zero means no sum has been posed, and
    // Help then opens the teaching page for the topic. That is HelpWindow101 for standard form,
    // the same page as the to-standard-form sum.
    void helpRouting_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("n");
        QTest::addColumn<HelpPage>("code");
        QTest::addColumn<QString>("page");
        QTest::newRow("teach, significant figures") << 0 << 0 << HelpPage::Tutorial << "Revision1";
        QTest::newRow("whole number") << 0 << 4 << HelpPage::RoundingWholeNumbers << "HelpWindow1";
        QTest::newRow("with decimals") << 0 << 4 << HelpPage::RoundingDecimals << "HelpWindow2";
        QTest::newRow("below 1") << 0 << 4 << HelpPage::RoundingBelowOne << "HelpWindow3";
        QTest::newRow("teach, standard form") << 1 << 0 << HelpPage::Tutorial << "HelpWindow101";
        QTest::newRow("to standard form") << 1 << 2 << HelpPage::ToStandardForm << "HelpWindow101";
        QTest::newRow("adding negative powers") << 1 << 2 << HelpPage::AddingNegativePowers << "HelpWindow104";
        QTest::newRow("multiplying") << 1 << 2 << HelpPage::Multiplying << "helpWindow107";
        QTest::newRow("dividing adjusted") << 1 << 2 << HelpPage::DividingAdjusted << "HelpWindow110";
    }

    // The help marks are preset to 6. With a sum posed, Help counts as used and the marks stay at
    // 6; with none, the marks drop to 0. The page is found among the visible top-level windows by
    // object name, then closed so the next row starts without it.
    void helpRouting()
    {
        QFETCH(int, topic);
        QFETCH(int, n);
        QFETCH(HelpPage, code);
        QFETCH(QString, page);
        ExerciseFixture::choose(f.w->topicChooser, topic);
        // Sizing the record list sets how many sums count as posed without playing any of them.
        session.sums.resize(std::size_t(n));
        session.helpPage = code;
        session.scoring.helpMarks = 6;
        f.w->helpButton->click();
        QWidget *shown = nullptr;
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (t->objectName() == page && !t->isHidden())
                shown = t;
        }
        QVERIFY2(shown, qPrintable(page));
        QCOMPARE(session.scoring.helpUsed, n != 0);
        QCOMPARE(session.scoring.helpMarks, n == 0 ? 0 : 6);
        shown->close();
    }

    // With no sum posed, page 101 has Next but no Back, and Next replaces it with the
    // to-ordinary-form page. Once one sum exists, the same page hides Next and makes Close the
    // default.
    void standardFormChainInTeachTime()
    {
        ExerciseFixture::choose(f.w->topicChooser, 1);
        f.click(f.w->helpButton);
        ToStandardFormHelp *first = ToStandardFormHelp::existing();
        QVERIFY(first);
        QVERIFY(!first->button("NButton")->isHidden());
        QVERIFY(!Form::find<PushButton>(first, "BButton"));  // page 101 has no Back
        f.click(first->button("NButton"));
        QVERIFY(!ToStandardFormHelp::existing());
        QVERIFY(ToOrdinaryFormHelp::existing());
        ToOrdinaryFormHelp::existing()->close();

        // Once a sum is posed a page offers Close alone, as the default button.
        session.sums.resize(1);
        session.helpPage = HelpPage::ToStandardForm;
        f.w->helpButton->click();
        QVERIFY(ToStandardFormHelp::existing()->button("NButton")->isHidden());
        QVERIFY(ToStandardFormHelp::existing()->button("CButton")->isDefault());
        ToStandardFormHelp::existing()->close();
    }

    void infoOpensTheInfoBox()
    {
        f.click(f.w->infoButton);
        QVERIFY(InfoBox::existing());
        InfoBox::existing()->close();
    }

    // Four states in turn: before Start, a sum posed, a sum marked, and after the report is
    // printed. Each expected list keeps enabledItems' order.
    void menuStates()
    {
        QCOMPARE(enabledItems(), QStringList({"Preferences"}) + always);
        startStandardForm(1);
        QCOMPARE(enabledItems(), QStringList({"Help"}) + always);
        answerRight();
        QCOMPARE(enabledItems(), QStringList({"FilePrint", "Help", "Cont"}) + always);
        // After printing the continue button is gone and the report may be printed again.
        session.reportPrinted = true;
        // With the report marked printed and no next sum offered, Cont drops out while FilePrint
        // and Help stay enabled.
        f.w->offerNextSum(false);
        QCOMPARE(enabledItems(), QStringList({"FilePrint", "Help"}) + always);
    }

    // Ctrl+N on the window and the Continue menu item each move on one sum, each after a marked
    // answer.
    void continueCommandAndShortcut()
    {
        startStandardForm(1);
        answerRight();
        QTest::keyClick(f.w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(session.sumNumber(), 2);
        answerRight();
        Menu::continueItem()->trigger();
        QCOMPARE(session.sumNumber(), 3);
    }

    void quitButtonChoosesTheDialog_data()
    {
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("not printed") << 0 << "QuitDialogBox";
        QTest::newRow("printed") << 1 << "QuitDialogBox2";
    }

    void quitButtonChoosesTheDialog()
    {
        QFETCH(int, printed);
        QFETCH(QString, dialog);
        startStandardForm(1);
        answerRight();
        // Only reportPrinted picks the dialog: not printed gives QuitDialogBox, printed gives
        // QuitDialogBox2. Each beeps once.
        session.reportPrinted = printed == 1;
        f.click(f.w->quitButton);
        QCOMPARE(f.beeps, 1);
        QWidget *d = printed ? static_cast<QWidget *>(QuitAfterReportDialog::existing())
                             : static_cast<QWidget *>(QuitBeforeReportDialog::existing());
        QVERIFY(d);
        QCOMPARE(d->objectName(), dialog);
        d->close();
    }

    // Closing the window is refused and the after-report quit dialog opens instead. The Quit menu
    // item does the same, and the window survives both. Each attempt beeps, two in all.
    void closeBoxAndQuitCommandAsk()
    {
        QVERIFY(!f.w->close());
        QVERIFY(QuitAfterReportDialog::existing());
        QuitAfterReportDialog::existing()->close();
        Menu::quitItem()->trigger();
        QCOMPARE(ExerciseWindow::existing(), f.w);
        QVERIFY(QuitAfterReportDialog::existing());
        QCOMPARE(f.beeps, 2);
        QuitAfterReportDialog::existing()->close();
    }

    // Last: it ends the session the way the program ends itself.
    void changedDecimalSeparatorEndsTheRun()
    {
        f.typeName("Ann");
        // The fixture's decimal separator is changed between opening the window and pressing
        // Start, so Start finds it differs.
        f.decimal = QStringLiteral(",");
        f.click(f.w->startButton);
        // This must be the only message. The session is then marked as quitting and the window
        // closed with no quit dialog, which is why this test runs after all the others.
        QCOMPARE(f.messages, QStringList({"The decimal separator in the system has been changed. You need to "
                                          "restart Tallimo to avoid errors."}));
        QVERIFY(session.quitting);
        QVERIFY(!ExerciseWindow::existing());
        QVERIFY(!QuitAfterReportDialog::existing());
    }
};

// QTEST_MAIN builds the application and runs the private slots in the order they are declared,
// which keeps the test that ends the session last.
QTEST_MAIN(TestPracticeLoop)
#include "tst_practiceloop.moc"
