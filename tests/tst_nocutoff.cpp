/*
 * Drives the running program through an ExerciseFixture and the shared session, puts each window
 * into the states a student meets, and after each state fails if CutOffInk::cutLabels reports any
 * label. The states come from setting the session's decimal and grouping separators, choosing
 * topics and sum types, pressing Continue and Next through tutorial pages, firing count timers by
 * hand, and answering drill questions. Windows are closed, and deferred deletes flushed, before
 * the next is built. Every test function starts from f.open(), and the fixture's exercise window
 * f.w is shared by all of them.
 */
#include <QtTest>

#include "tutorial/DrillOf.h"
#include "CutOffInk.h"
#include "app/Menu.h"
#include "app/PreferencesWindow.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/QuitDialog.h"
#include "help/HelpWindows.h"
#include "help/StandardFormPageList.h"
#include "info/InfoWindows.h"
#include "numbers/NumberText.h"
#include "prefs/PrefFile.h"
#include "tutorial/DrillPages.h"

#include <QTabWidget>

// No window cuts off the text of a label, in the states a student sees it in.
namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Test functions run in declaration order with one fixture, so a window left open or a separator
// left set by one function is still there for the next unless f.open() or the function itself
// resets it.
class TestNoCutOff : public QObject {
    Q_OBJECT

    ExerciseFixture f;

    // Fails with the state text, then the names of all cut labels joined by "; ", so one message
    // shows every cut label for that state at once.
    void expectWhole(const QWidget *window, const QString &state)
    {
        const QStringList cut = CutOffInk::cutLabels(window);
        QVERIFY2(cut.isEmpty(), qPrintable(state + ": " + cut.join(QStringLiteral("; "))));
    }

    // Puts the text straight into the answer field and presses OK, so the exercise window moves to
    // its marked state whatever the text is.
    void answer(const QString &text)
    {
        f.w->answerField->setText(text);
        QTest::mouseClick(f.w->okButton, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        f.install();
        // The folder must exist and the separator preference file must be gone before startApp, so
        // no file from an earlier run decides the separators the window starts with.
        QDir().mkpath(preferencesFolder());
        QFile::remove(separatorPrefsPath());
        f.startApp();
    }

    // Runs before every test function, so each starts from a freshly opened exercise window and
    // session.
    void init() { f.open(); }
    void cleanupTestCase() { f.closeAll(); }

    // The exercise window before the first sum, with each sum posed, and marked.
    void exerciseWindow_data()
    {
        QTest::addColumn<int>("topic");  // 0 significant figures, 1 standard form
        QTest::addColumn<int>("choice");  // own numbers (1) or not; the type of sum
        QTest::addColumn<int>("level");
        QTest::newRow("program numbers") << 0 << 0 << 0;
        QTest::newRow("own numbers") << 0 << 1 << 0;
        // Types 3 to 5 get levels 0 and 1, types 1 and 2 only level 0: with the two
        // significant-figure rows that makes ten rows.
        for (int type = 1; type <= 5; ++type) {
            for (int level = 0; level <= (type >= 3 ? 1 : 0); ++level)
                QTest::addRow("standard form %d, level %d", type, level) << 1 << type << level;
        }
    }

    void exerciseWindow()
    {
        QFETCH(int, topic);
        QFETCH(int, choice);
        QFETCH(int, level);
        ExerciseWindow *w = f.w;
        expectWhole(w, "before the first sum");

        f.typeName(QStringLiteral("Ann"));
        if (topic == 1) {
            ExerciseFixture::choose(w->topicChooser, 1);
            ExerciseFixture::choose(w->sumTypeChooser, choice);
            // The level chooser is used only for sum types 3 and up, matching the levels the data
            // rows give.
            if (choice >= 3)
                ExerciseFixture::choose(w->levelChooser, level);
        } else if (choice == 1) {
            f.click(w->ownNumbersRadio);
        }
        expectWhole(w, "set up");
        f.click(w->startButton);
        // With own numbers nothing is posed by Start alone: the number 42359 is typed and 2
        // figures chosen before the "sum posed" check.
        if (topic == 0 && choice == 1) {
            w->numberField->setFocus();
            QTest::keyClicks(w->numberField, QStringLiteral("42359"));
            CHECKED(f.chooseFigures(2));
        }
        expectWhole(w, "sum posed");
        answer(QStringLiteral("1"));
        expectWhole(w, "marked");
    }

    void preferencesWindow()
    {
        PreferencesWindow *w = PreferencesWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        expectWhole(w, "open");
        w->thousandsBox->setEditText(QStringLiteral("7"));
        expectWhole(w, "refusing a digit");
        w->cancelButton->click();
    }

    // The tutorial pages on counting (CountingWholeNumbersPage, CountingDecimalsPage,
    // TutorialSummaryPage), each after all its reveal steps.
    void tutorialCountingPages()
    {
        // The page of that name on screen.
        const auto shownPage = [](int n) -> QWidget * {
            for (QWidget *t : QApplication::topLevelWidgets()) {
                if (t->objectName() == QStringLiteral("Revision%1").arg(n) && !t->isHidden())
                    return t;
            }
            return nullptr;
        };
        // Teach Me, then Next from page to page; each counting page at its start and
        // complete, with grouping separators of each width.
        for (const QString &sep : {QStringLiteral(" "), QStringLiteral(""), QStringLiteral("'")}) {
            f.open();
            session.separators.group = sep;
            session.separators.groupDec = sep;
            f.click(f.w->helpButton);
            for (int n = 1; n <= 6; ++n) {
                QWidget *page = shownPage(n);
                QVERIFY2(page, qPrintable(QStringLiteral("Revision%1").arg(n)));
                QVERIFY(QTest::qWaitForWindowExposed(page));
                // Only Revision1, Revision2 and Revision6 are the counting pages; the others are
                // just passed with Next. Page 1's Continue is PushButton1, the others'
                // PushButton3.
                if (n == 1 || n == 2 || n == 6) {
                    const QString state = QStringLiteral("separator \"%1\", ").arg(sep);
                    expectWhole(page, state + "at the start");
                    auto *cont = page->findChild<PushButton *>(n == 1 ? "PushButton1" : "PushButton3");
                    QVERIFY(cont);
                    // Six steps on the counting pages, eleven on the summary; the last
                    // takes Continue away.
                    for (int k = 0; k < (n == 6 ? 11 : 6); ++k) {
                        // Continue must still be showing before each press; after the last press
                        // it must be hidden, which proves the page has reached its complete state.
                        QVERIFY(!cont->isHidden());
                        f.click(cont);
                    }
                    QVERIFY(cont->isHidden());
                    expectWhole(page, state + "complete");
                }
                TestClock::look();  // Next or Close has just taken the focus
                f.click(page->findChild<PushButton *>(n == 6 ? "CButton" : "NextButton"));
            }
        }
    }

    // The tutorial pages on rounding (RoundingWholeNumbersPage to RoundingBelowOnePage)
    // after all their reveal steps, and the note WholeNumberAnswersNote.
    void tutorialRoundingPages()
    {
        // The window of that name on screen, or nullptr.
        const auto shown = [](const char *name) -> QWidget * {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String(name) && w->isVisible())
                    return w;
            }
            return nullptr;
        };
        const auto push = [](QWidget *page, const char *name) {
            auto *b = page ? page->findChild<QPushButton *>(QLatin1String(name)) : nullptr;
            QVERIFY2(b && b->isVisible() && b->isEnabled(), name);
            TestClock::look();
            QTest::mouseClick(b, Qt::LeftButton);
        };
        const auto runningTimer = [](QWidget *page) -> QTimer * {
            for (QTimer *t : page->findChildren<QTimer *>()) {
                if (t->isActive())
                    return t;
            }
            return nullptr;
        };
        // Every step of "Continue", and every tick of a count, looked at as it shows.
        const auto workThrough = [&](const char *name, const QString &seps, int moreAfter) {
            QWidget *page = shown(name);
            QVERIFY2(page, name);
            const QString state = seps + QLatin1Char(' ') + QLatin1String(name);
            expectWhole(page, state + " opened");
            // Presses Continue sixteen times and checks after each press; pushes fail if the
            // button is not visible and enabled.
            for (int step = 1; step <= 16; ++step) {
                push(page, "PushButton3");
                expectWhole(page, state + QStringLiteral(" step %1").arg(step));
                // While any timer on the page is active its timeout is fired directly, checking
                // after each tick; the loop ends when no timer runs, and a count of more than five
                // ticks fails.
                for (int ticks = 1; QTimer *t = runningTimer(page); ++ticks) {
                    QVERIFY(QMetaObject::invokeMethod(t, "timeout", Qt::DirectConnection));
                    expectWhole(page, state + QStringLiteral(" step %1 tick %2").arg(step).arg(ticks));
                    QVERIFY(ticks <= 5);
                }
                // moreAfter of 0 never matches, since steps start at 1. On Revision4 after step
                // 15, PushButton4 opens the RevHelp note, which is checked, and BackButton must
                // bring back the same page object.
                if (step == moreAfter) {
                    push(page, "PushButton4");
                    QWidget *note = shown("RevHelp");
                    QVERIFY(note);
                    expectWhole(note, seps + " RevHelp");
                    push(note, "BackButton");
                    QCOMPARE(shown(name), page);
                }
            }
        };

        // Each row is decimal separator, grouping separator, and grouping after the decimal point;
        // for example "," " " "" groups whole numbers with blanks but leaves decimals ungrouped.
        const QStringList separators[] = {
            {".", "", ""}, {".", " ", " "}, {".", ",", ","}, {",", "'", "'"}, {",", " ", ""}};
        for (const QStringList &s : separators) {
            f.open();
            session.separators.dec = s[0];
            session.separators.group = s[1];
            session.separators.groupDec = s[2];
            const QString seps = QStringLiteral("'%1' '%2' '%3'").arg(s[0], s[1], s[2]);
            f.click(f.w->helpButton);
            // Revision1 and Revision2 are skipped with Next; only Revision3 to Revision5 are
            // worked through here.
            push(shown("Revision1"), "NextButton");
            push(shown("Revision2"), "NextButton");
            workThrough("Revision3", seps, 0);
            push(shown("Revision3"), "NextButton");
            workThrough("Revision4", seps, 15);
            push(shown("Revision4"), "NextButton");
            workThrough("Revision5", seps, 0);
            push(shown("Revision5"), "CButton");
        }
    }

    // The drills of tutorial pages 2 to 5 with a question posed and after marking.
    void tutorialDrills()
    {
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(" ");
        session.separators.groupDec = QStringLiteral(" ");
        for (int n = 2; n <= 5; ++n) {
            PageWindow *page = DrillPages::open(n);
            QVERIFY(page);
            const QString name = page->objectName();
            DrillPages::reveal(page);
            expectWhole(page, name + ", a question posed");
            DrillPages::answer(page, n, QStringLiteral("0"));
            expectWhole(page, name + ", a wrong try");
            auto *field = page->control<TextField>(DrillPages::answerField(n));
            // Two more Return presses on the field after the wrong answer bring the page to the
            // state that shows the expected answer.
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClick(field, Qt::Key_Return);
            expectWhole(page, name + ", the expected answer shown");

            // A right answer: the figures to count, or the number rounded.
            TestClock::look();
            QTest::mouseClick(page->button("PushButton1"), Qt::LeftButton);
            // s is a reference into the drill, so later reads of s.asked and s.right see each
            // press and answer.
            const Drill::PracticeDrill::State &s = drillOf(*page)->state();
            // For page 2 the right answer is the figure count itself; pages 3 to 5 want the asked
            // number rounded to s.figures with the session's separators.
            DrillPages::answer(page, n,
                               n == 2 ? QString::number(s.figures)
                                      : roundToFigures(s.texts[s.asked], s.figures, session.separators));
            QCOMPARE(s.right, 1);
            expectWhole(page, name + ", praised");

            // Questions 3 to 100, each answered wrong three times; the press after the
            // hundredth ends the drill.
            for (int question = 3; question <= 101; ++question) {
                TestClock::look();
                QTest::mouseClick(page->button("PushButton1"), Qt::LeftButton);
                QCOMPARE(s.asked, question);
                if (question == 101)
                    break;
                DrillPages::answer(page, n, QStringLiteral("0000"));
                QTest::keyClick(field, Qt::Key_Return);
                QTest::keyClick(field, Qt::Key_Return);
                QVERIFY2(!field->isEnabled(), qPrintable(name + QStringLiteral(": question %1 open").arg(question)));
            }
            expectWhole(page, name + ", after question 100");
            page->closePage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The page is closed and deleted first, then the loop stops at the first page that
            // failed.
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The three help pages on rounding off.
    void roundingHelpPages()
    {
        struct Grouping {
            const char *name, *tsep, *tsepDec;
        };
        const Grouping groupings[] = {{"blanks", " ", " "}, {"no grouping", "", ""}, {"commas", ",", ","}};
        // Three numbers times three groupings make nine runs, each an own-number sum rounded to 3
        // figures whose Help button opens a modal help page.
        const char *numbers[] = {"42359", "32.168", "0.012679"};
        QStringList pages;
        for (const char *number : numbers) {
            for (const Grouping &g : groupings) {
                f.open();
                session.separators.group = QString::fromLatin1(g.tsep);
                session.separators.groupDec = QString::fromLatin1(g.tsepDec);
                f.click(f.w->ownNumbersRadio);
                f.typeName(QStringLiteral("Ann"));
                f.click(f.w->startButton);
                f.w->numberField->setFocus();
                QTest::keyClicks(f.w->numberField, QString::fromLatin1(number));
                CHECKED(f.chooseFigures(3));
                f.click(f.w->helpButton);
                QWidget *page = QApplication::activeModalWidget();
                QVERIFY(page && page->objectName().startsWith(QStringLiteral("HelpWindow")));
                QVERIFY(QTest::qWaitForWindowExposed(page));
                expectWhole(page, QStringLiteral("%1 for %2 with %3").arg(page->objectName(), number, g.name));
                pages << page->objectName();
                page->close();
            }
        }
        // removeDuplicates keeps first occurrences, so the comparison requires the numbers, in
        // their order, to reach HelpWindow1, HelpWindow2 and HelpWindow3.
        pages.removeDuplicates();
        QCOMPARE(pages, (QStringList{"HelpWindow1", "HelpWindow2", "HelpWindow3"}));
    }

    // The ten standard-form help pages.
    void standardFormHelpPages()
    {
        for (const QString &decPt : {QStringLiteral("."), QStringLiteral(",")}) {
            session.separators.dec = decPt;
            // Each entry opens its page; it is closed and the deferred delete flushed so the next
            // decimal separator builds the page again.
            for (auto open : kStandardFormPages) {
                PageWindow *page = open();
                expectWhole(page, page->objectName() + QStringLiteral(" with \"") + decPt + '"');
                page->closePage();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }

    // The information box, the program help window's six tabs and the about box.
    void informationWindows()
    {
        for (const QString &decPt : {QStringLiteral("."), QStringLiteral(",")}) {
            session.separators.dec = decPt;
            f.click(f.w->infoButton);
            QVERIFY(InfoBox::existing());
            QVERIFY(QTest::qWaitForWindowExposed(InfoBox::existing()));
            expectWhole(InfoBox::existing(), "information box, decimal separator " + decPt);
            InfoBox::existing()->button("PushButton1")->click();
        }

        // The program help is checked with comma decimals and dot grouping, then on every tab in
        // turn.
        session.separators.dec = ",";
        session.separators.group = ".";
        session.separators.groupDec = ".";
        Menu::instance()->item("ProgHelp")->trigger();
        ProgramHelpWindow *help = ProgramHelpWindow::existing();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto *tabs = help->control<QTabWidget>("TabPanel1");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            expectWhole(help, "program help, " + tabs->tabText(i));
        }
        // The practice copy with the figures chooser, and with a level to choose.
        tabs->setCurrentIndex(1);
        // The radio button and choosers change which controls the practice tab shows, so the tab
        // is checked again after each change.
        help->control<RadioButton>("RadioButton2")->click();
        expectWhole(help, "program help, own numbers");
        help->control<Chooser>("PopupMenu2")->choose(1);
        help->control<Chooser>("PopupMenu3")->choose(3);
        expectWhole(help, "program help, standard form");
        help->button("PushButton1")->click();

        Menu::aboutItem()->trigger();
        QVERIFY(AboutBox::existing());
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox::existing()));
        expectWhole(AboutBox::existing(), "about box");
        AboutBox::existing()->button("PushButton1")->click();
    }

    // instance() builds and opens each quit dialog; existing() closes that same dialog before the
    // second one opens.
    void quitDialogs()
    {
        expectWhole(QuitBeforeReportDialog::instance(), "first quit dialog");
        QuitBeforeReportDialog::existing()->close();
        expectWhole(QuitAfterReportDialog::instance(), "second quit dialog");
        QuitAfterReportDialog::existing()->close();
    }
};

QTEST_MAIN(TestNoCutOff)
#include "tst_nocutoff.moc"
