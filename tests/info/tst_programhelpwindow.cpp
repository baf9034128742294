// The program help window: its six tabs as designed, the answer examples written with
// the separators of the moment it is built, the award pictures, and its ways out.

#include <QtTest>

#include <QTabBar>
#include <QTabWidget>

#include "InfoTesting.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "exercise/ExerciseFixture.h"
#include "info/InfoWindows.h"

using namespace InfoTesting;

namespace {

// The values double as tab indexes, in the order the frame test expects the titles; controls wraps
// from Support, index 5, back to Tutorial, index 0, with (tab + 1) % 6.
enum Tab { Tutorial, Practice, HelpTab, Answers, Awards, Support };

// Tooltip shared by the inert buttons and by two pop-ups. tip2 in controls_data adds a second line
// to it for the radio buttons.
const QString kIllustration = "This button is for illustration only.";

// Expected text of StaticText20, compared whole in controls. The gap pieces between the steps are
// part of that text, so changing the count in any of them changes the expected label.
QString tutorialText()
{
    // The number in each gap call has to match the label as built; with a different number the
    // compared strings differ even if the words are right.
    return "The tutorial is only available before you start the practice session. Once you start your practice, "
           "you may use the Help."
           + gap(2) + "To use the tutorial," + gap(1)
           + "1.  Click the 'Teach Me' button when it is active or use the keyboard shortcut (Ctrl+T)." + gap(9)
           + "2.  Follow the instructions in each tutorial window.\n";
}

// Expected text of StaticText1 on the Practice tab, with gaps between the numbered steps in the
// same way as the tutorial text.
QString practiceText()
{
    // The longer gaps sit after the steps whose area also holds the mode rectangle, radios and
    // pop-ups of this tab. linesLeaveRoomForControls checks that no line of ink falls on those
    // controls.
    return "To begin your practice, do the following:" + gap(1)
           + "1.  Click a radio button to select the type of sums you wish to do. (Click to see details.)" + gap(12)
           + "2.  For Significant Figures: Click the Popup Menu to select the format you wish to enter your answer "
             "in. (Optional)\n"
             "     For Standard Form:       Select the type of sums and the level, if available."
           + gap(6) + "3.  Type in your name. (If necessary, enter your class. If the date shown is wrong, correct it.)"
           + gap(1) + "4.  Change the decimal separator, the thousands separator or the format, if necessary." + gap(4)
           + "5.  Click 'Practice Now' and follow the instructions on screen after that." + gap(3)
           + "Maximum number of sums per session: 300 (New sums will be generated with each session.)";
}

// Expected text of StaticText11 on the Help tab. The gap(4) run is where HelpButton must fit
// without any text under it.
QString helpText()
{
    return "The help is available when there is a sum in the main window. If you have done a sum wrongly, you can "
           "use the help to check the method. (No marks will be deducted for this.) To use the help, click the "
           "'Help Me' button (Ctrl+H)."
           + gap(4)
           + "When you click on the 'Help Me' button, you will see examples of numbers similar to the sum presented "
             "by Tallimo or the number entered by you. Illustrations on how to give answers to a required number of "
             "significant figures will be shown. You can follow these steps to work out the answer.\n";
}

// Expected text of StaticText65 on Awards. picturesLevelWithParagraphs expects exactly four
// paragraphs in its ink, one for each of the award wells.
QString awardsText()
{
    return "The user is awarded a star for every 20 sums done correctly. The number of correct sums needed to earn "
           "an award varies with the mode and score."
           + gap(2) + "After getting three stars, the next award will be a medal." + gap(3)
           + "After two medals, the final award will be a cup." + gap(3)
           + "If the user gets 20 sums wrong, he gets a 'bomb'. If he has already received awards, the 'bomb' will "
             "replace his latest award. He will need to get another award to replace the 'bomb'.";
}

// The Support text up to the contact lines, which are ours.
QString supportStart()
{
    // controls checks this only as a prefix, and supportContact cuts the label at this string's
    // length. Any character added or dropped here shifts the eight contact lines that test splits
    // out.
    return "For more information, click the 'Info' button on the main window or refer to the User's Manual." + gap(2)
           + "System Requirements:" + gap(1) + "A Linux desktop (X11 or Wayland)\nQt 6.4 or later (Debian 12 or newer)"
           + gap(2) + "To uninstall the program:" + gap(1)
           + "If you installed the package: sudo apt remove tallimo\n"
             "If you installed it with cmake --install: delete the files listed in build/install_manifest.txt.\n"
             "Then delete the preferences file ~/.config/TallimoPref0."
           + gap(3)
           + "If you have any other questions, need support, or wish to report a bug, please contact us:" + gap(1);
}

// Turns the short font codes of controls_data into a QFont whose family, pixel size and bold flag
// the test compares. Italic and underline are checked separately.
QFont designFont(const QString &def)
{
    // "H12B": Helvetica 12 bold; "S9": the system font at 9; "C14": Courier 14.
    const QChar face = def.at(0);
    // A trailing 'B' marks bold and is left out of the size digits below.
    const bool bold = def.endsWith('B');
    // For "H12B", size() is 4, so mid(1, 4 - 1 - 1) is "12". For "S9", mid(1, 1) is "9". A code
    // whose middle is not all digits makes toInt return 0.
    const int size = def.mid(1, def.size() - 1 - (bold ? 1 : 0)).toInt();
    // Any face letter other than 'S' or 'H' falls through to the Courier family. 'S' takes the
    // application font, so the compared family is whatever the application default is.
    QFont f = face == 'S' ? QApplication::font() : QFont(face == 'H' ? "Helvetica" : "Courier");
    // The designs are in pixels, so pixelSize is set and later compared, not pointSize.
    f.setPixelSize(size);
    f.setBold(bold);
    return f;
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// One ExerciseFixture serves every test function. The exercise window it starts stays open for the
// whole run, while each help window is opened through the program's menu.
class TestProgramHelpWindow : public QObject {
    Q_OBJECT

    ExerciseFixture f;

    // Opens the help window the way the student does, through the menu item, then asks the window
    // class for its one existing instance. The result is null if the command made none. The
    // exposure wait's result is dropped, so callers check the pointer themselves.
    static ProgramHelpWindow *openByMenu()
    {
        // If a help window is already open, triggering the item again returns that same window;
        // frozenWhileOpenAndFreshWhenReopened relies on this.
        Menu::instance()->item("ProgHelp")->trigger();
        ProgramHelpWindow *help = ProgramHelpWindow::existing();
        if (help)
            (void)QTest::qWaitForWindowExposed(help);
        return help;
    }

    // Every tab-related helper goes through this lookup by name. If the control were renamed,
    // panel would return null and the callers would dereference it.
    static QTabWidget *panel(const ProgramHelpWindow *help) { return help->control<QTabWidget>("TabPanel1"); }

    // Chooses a tab as the student does, by clicking it.
    static void chooseTab(ProgramHelpWindow *help, int tab)
    {
        // tabRect is in tab-bar coordinates, which is what mouseClick expects for the bar widget.
        QTabBar *bar = panel(help)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    // The controls of a tab: the children of the layer its page holds.
    static QList<QWidget *> controlsOn(const ProgramHelpWindow *help, int tab)
    {
        // If a page had no widget child, layer would be null and the next line would dereference
        // it.
        const QWidget *layer = panel(help)->widget(tab)->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        return layer->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The order here is fixed: the four ordinary-form rows, the four standard-form rows, then the
    // entry hint StaticText14. Every texts list in separators_data follows this same order.
    static QStringList examples(const ProgramHelpWindow *help)
    {
        QStringList out;
        for (const char *n : {"StaticText18", "StaticText19", "StaticText22", "StaticText23", "StaticText24",
                              "StaticText25", "StaticText26", "StaticText27", "StaticText14"})
            out << help->label(n)->text();
        return out;
    }

    // The exponent labels are separate controls drawn beside the examples. They hold only digits
    // and a minus sign, so they stay the same whatever separators are set.
    static QStringList exponents(const ProgramHelpWindow *help)
    {
        QStringList out;
        for (const char *n : {"StaticText5", "StaticText8", "StaticText13", "StaticText15"})
            out << help->label(n)->text();
        return out;
    }

    // Closing a help window only schedules its deletion. Sending the posted DeferredDelete events
    // here makes it go away at once, so a QPointer to it reads null afterwards.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Flattens the session fields a stray button press could touch into strings. inertButtons
    // compares one call before and one after pressing every inert button.
    static QStringList sessionState()
    {
        return {QString::number(session.sumNumber()),
                QString::number(int(session.helpPage)),
                QString::number(sessionMode(session.setup)),
                QString::number(session.scoring.answersPerAward),
                QString::number(session.scoring.right),
                QString::number(session.scoring.helpUsed),
                QString::number(session.figuresAsked),
                session.separators.dec,
                session.separators.group,
                session.separators.groupDec,
                QString::number(session.quitting)};
    }

private slots:
    // Runs once before all test functions. The fixture is installed before the app starts, and the
    // order of the two calls is kept as shown.
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    // Runs before every test function and before every data row, so each row starts from a freshly
    // opened fixture state.
    void init() { f.open(); }
    void cleanupTestCase() { f.closeAll(); }

    // Checks the window frame, the Close button, the tab widget and its titles, then shows that
    // the window does not block the exercise window.
    void frame()
    {
        ProgramHelpWindow *help = openByMenu();
        QVERIFY(help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Tallimo Help"));
        // With minimum size equal to maximum size below, 680 by 520 is the only size the window
        // can take.
        QCOMPARE(help->size(), QSize(680, 520));
        QCOMPARE(help->minimumSize(), help->maximumSize());
        QCOMPARE(help->windowModality(), Qt::NonModal);
        QVERIFY(help->windowFlags() & Qt::WindowCloseButtonHint);
        // Only the close box may show in the title bar; minimise and maximise hints must both be
        // absent.
        QVERIFY(!(help->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!help->autoFillBackground());

        PushButton *close = help->button("PushButton1");
        QCOMPARE(close->text(), QStringLiteral("Close"));
        // Close sits inside the window below the tab widget: the widget's bottom edge is at y 480
        // (10 + 470), and the button starts at y 486.
        QCOMPARE(close->geometry(), QRect(576, 486, 69, 20));
        QVERIFY(!close->isDefault());

        QTabWidget *tabs = panel(help);
        QVERIFY(tabs);
        QCOMPARE(tabs->geometry(), QRect(21, 10, 640, 470));
        // The tab widget's own font is 12 pixels, separate from the fonts of the controls, which
        // controls checks.
        QCOMPARE(tabs->font().pixelSize(), 12);
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles, (QStringList{"Tutorial", "Practice", "Help", "Answers", "Awards", "Support"}));
        // A fresh window always opens on Tutorial; the frozen test confirms the same after a close
        // and reopen.
        QCOMPARE(tabs->currentIndex(), int(Tutorial));

        // The window is not modal: the exercise window still takes the student's input.
        f.w->nameField->setFocus();
        // The exercise window is made active first, so the typed keys reach its name field rather
        // than the help window.
        QApplication::setActiveWindow(f.w);
        QTest::keyClicks(f.w->nameField, QStringLiteral("Bo"));
        QCOMPARE(f.w->nameField->text(), QStringLiteral("Bo"));
    }

    // Every control of every tab, with "." and blanks as separators, on its own tab at
    // its window place, showing only while its tab is chosen.
    void controls_data()
    {
        // The columns are filled in this exact order by every row below, through the stream that
        // row() starts.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("font");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("oneLine");
        QTest::addColumn<QColor>("colour");  // text colour, or a rectangle's fill
        QTest::addColumn<QString>("text");   // text, caption, or a pop-up's rows
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("on");  // a radio button's value, or the default button

        // Alignment is stored as a plain int so it can be compared with the masked horizontal bits
        // in controls.
        const int l = Qt::AlignLeft, r = Qt::AlignRight;
        // none is an invalid colour used for kinds whose colour controls never reads: buttons,
        // radios, pop-ups, canvas and images.
        const QColor black(Qt::black), none;
        const QString tip2 = kIllustration + "\nClick to see notes.";
        // Each row takes its control's name as the row name, so names must be unique across all
        // tabs. The returned QTestData lets the rest of the columns follow from box onward.
        auto row = [](int tab, const char *name, const char *kind) -> QTestData & {
            return QTest::newRow(name) << tab << QString::fromLatin1(name) << QString::fromLatin1(kind);
        };

        row(Tutorial, "StaticText20", "label") << QRect(35, 50, 610, 301) << "H12" << l << false << black
                                               << tutorialText() << "" << false << false;
        row(Tutorial, "StaticText92", "label")
            << QRect(57, 176, 576, 100) << "H12" << l << false << QColor(0x00, 0x00, 0x80)
            << "The tutorial shows you how to identify and count the significant figures in a given number, the "
               "rules for giving numbers correct to the required number of significant figures, and a quick "
               "practice for each type of sum."
            << "" << false << false;
        row(Tutorial, "PushButton2", "button") << QRect(106, 144, 76, 20) << "S12" << l << false << none
                                               << "Teach Me" << kIllustration << false << false;

        row(Practice, "StaticText1", "label") << QRect(36, 50, 619, 430) << "H12" << l << false << black
                                              << practiceText() << "" << false << false;
        // The last true marks Practise Now as the window's default button; inertButtons then
        // presses Return to test that path too.
        row(Practice, "StartButton", "button") << QRect(442, 401, 98, 20) << "S12" << l << false << none
                                               << "Practise Now" << kIllustration << false << true;
        // Rectangle rows carry their fill colour in the colour column and no font, so the font
        // check is skipped for them.
        row(Practice, "Rectangle1", "rect") << QRect(61, 119, 128, 94) << "" << l << false << QColor(0xff, 0xce, 0xce)
                                            << "" << "" << false << false;
        row(Practice, "StaticText7", "label") << QRect(69, 125, 100, 20) << "S12" << l << true << black
                                              << "SELECT MODE" << "" << false << false;
        row(Practice, "StaticText2", "label") << QRect(69, 143, 119, 20) << "S12" << l << true
                                              << QColor(0x59, 0x18, 0xbb) << "Sums Provided By" << "" << false
                                              << false;
        // RadioButton1 starts checked and RadioButton2 unchecked; the frozen test later checks
        // RadioButton2 to see whether the choice survives.
        row(Practice, "RadioButton1", "radio") << QRect(165, 165, 18, 18) << "S12" << l << false << none << ""
                                               << tip2 << false << true;
        row(Practice, "RadioButton2", "radio") << QRect(165, 188, 18, 18) << "S12" << l << false << none << ""
                                               << tip2 << false << false;
        row(Practice, "StaticText3", "label") << QRect(61, 162, 95, 20) << "S12" << r << true
                                              << QColor(0x59, 0x18, 0xbb) << "Tallimo" << "" << false << false;
        // PopupMenu1 is built hidden, with ten rows "1" to "10"; as with every pop-up, its chosen
        // row must still be 0.
        row(Practice, "PopupMenu1", "popup") << QRect(382, 195, 71, 20) << "S12" << l << false << none
                                             << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10" << kIllustration << true << false;
        row(Practice, "StaticText4", "label") << QRect(58, 186, 98, 19) << "S12" << r << true
                                              << QColor(0xaa, 0xaa, 0xaa) << "You, the User" << "" << false << false;
        // Hidden labels are still checked for place, font and text. linesLeaveRoomForControls
        // skips hidden controls, so text may run over where they stand.
        row(Practice, "StaticText16", "label") << QRect(187, 193, 185, 24) << "H12" << r << true
                                               << QColor(0x88, 0x88, 0x88) << "Number of Significant Figures:" << ""
                                               << true << false;
        row(Practice, "StaticText50", "label") << QRect(66, 269, 143, 13) << "H12" << l << false << black
                                               << "Enter your answers in" << "" << false << false;
        row(Practice, "AnswerForm", "popup") << QRect(65, 286, 128, 15) << "S9" << l << false << none
                                             << "Ordinary or Std Form\nOrdinary Form Only\nStandard Form Only"
                                             << kIllustration << false << false;
        row(Practice, "StaticText17", "label")
            << QRect(53, 369, 540, 34) << "H10" << l << false << QColor(0x00, 0x40, 0x80)
            << "Click on the Preferences menu item to make the changes. The changes can be saved as the default "
               "setting."
            << "" << false << false;
        row(Practice, "PopupMenu2", "popup") << QRect(60, 94, 132, 20) << "S10" << l << false << none
                                             << "Significant Figures\nStandard Form" << "" << false << false;
        // The canvas has no font and no text; controls checks only that it has no backdrop and
        // takes no focus.
        row(Practice, "Canvas1", "canvas") << QRect(215, 103, 417, 100) << "" << l << false << none << "" << ""
                                           << false << false;
        // The first row of this hidden pop-up is its heading, and as the chosen row 0 it is what
        // the pop-up shows.
        row(Practice, "PopupMenu3", "popup") << QRect(52, 264, 148, 20) << "S9" << l << false << none
                                             << "SELECT TYPE OF SUM\nConvert To Standard Form\nConvert To Ordinary "
                                                "Form\nAddition & Subtraction\nMultiplication & Division\n"
                                                "Miscellaneous"
                                             << "" << true << false;
        row(Practice, "PopupMenu5", "popup") << QRect(96, 290, 73, 20) << "S10" << l << false << none
                                             << "Average\nEasy" << "" << true << false;
        row(Practice, "StaticText9", "label") << QRect(36, 289, 54, 21) << "S10" << r << true << black << "Level: "
                                              << "" << true << false;

        row(HelpTab, "StaticText11", "label") << QRect(36, 50, 617, 359) << "H12" << l << false << black
                                              << helpText() << "" << false << false;
        row(HelpTab, "HelpButton", "button") << QRect(116, 95, 76, 20) << "S12" << l << false << none << "Help Me"
                                             << kIllustration << false << false;

        // The trailing newline after "Examples:" is part of the expected text.
        row(Answers, "StaticText56", "label")
            << QRect(40, 74, 593, 83) << "H12" << l << false << black
            << "You may enter answers in ordinary form or standard form (scientific notation)." + gap(1)
                   + "Examples:\n"
            << "" << false << false;
        row(Answers, "StaticText61", "label") << QRect(58, 132, 154, 18) << "H12" << l << false << black
                                              << "Answers in Ordinary Form\n" << "" << false << false;
        row(Answers, "StaticText63", "label") << QRect(217, 132, 198, 25) << "H12" << l << false << black
                                              << "Answers in Standard Form" << "" << false << false;
        row(Answers, "StaticText64", "label")
            << QRect(40, 259, 605, 49) << "H12" << l << false << black
            << "The format or formats in which your answers will be accepted and marked by Tallimo can be selected "
               "using the Popup Menu. The printouts will also vary according to your selection."
            << "" << false << false;
        // The three exponent labels sit just above and right of the standard-form rows
        // StaticText24, 25 and 27. The fourth exponent, StaticText15, sits in the entry hint on
        // the Answers tab.
        row(Answers, "StaticText5", "label") << QRect(274, 154, 16, 16) << "H10" << l << false << black << "5" << ""
                                             << false << false;
        row(Answers, "StaticText8", "label") << QRect(281, 202, 16, 16) << "H10" << l << false << black << "-1"
                                             << "" << false << false;
        row(Answers, "StaticText13", "label") << QRect(274, 226, 16, 16) << "H10" << l << false << black << "-3"
                                              << "" << false << false;
        // The heading plus four counts gives the five ink bands that countsLevelWithRows expects.
        row(Answers, "StaticText6", "label")
            << QRect(379, 132, 159, 177) << "H12" << l << false << black
            << "No. of Significant Figures" + gap(1) + "3" + gap(1) + "4" + gap(1) + "4" + gap(1) + "3\n" << ""
            << false << false;
        // The two spaces after "10" leave room for StaticText15, which is placed at x 166, within
        // this line's box at y 381.
        row(Answers, "StaticText14", "label") << QRect(40, 383, 497, 52) << "C14" << l << false << black
                                              << "Enter 1.23 x 10  as 1.23 x 10^5." << "" << false << false;
        row(Answers, "StaticText15", "label") << QRect(166, 381, 16, 16) << "C12" << l << false << black << "5"
                                              << "" << false << false;
        row(Answers, "StaticText18", "label") << QRect(58, 156, 154, 18) << "H12" << l << false << black
                                              << "123 000" << "" << false << false;
        row(Answers, "StaticText19", "label") << QRect(58, 180, 54, 18) << "H12" << l << false << black << "12.30"
                                              << "" << false << false;
        row(Answers, "StaticText22", "label") << QRect(58, 204, 154, 18) << "H12" << l << false << black
                                              << "0.123 0" << "" << false << false;
        row(Answers, "StaticText23", "label") << QRect(58, 228, 154, 18) << "H12" << l << false << black
                                              << "0.001 23" << "" << false << false;
        // The standard-form examples are right-aligned, so their right end stays at the box edge
        // whatever the separator widths; separators checks the ink against that edge.
        row(Answers, "StaticText24", "label") << QRect(198, 156, 74, 18) << "H12" << r << false << black
                                              << "1.23 x 10" << "" << false << false;
        row(Answers, "StaticText25", "label") << QRect(205, 180, 74, 18) << "H12" << r << false << black
                                              << "1.230 x 10" << "" << false << false;
        row(Answers, "StaticText26", "label") << QRect(205, 204, 74, 18) << "H12" << r << false << black
                                              << "1.230 x 10" << "" << false << false;
        row(Answers, "StaticText27", "label") << QRect(198, 228, 74, 18) << "H12" << r << false << black
                                              << "1.23 x 10" << "" << false << false;
        // The trailing space after "Figures" is part of the exact text compared.
        row(Answers, "StaticText10", "label") << QRect(40, 42, 311, 25) << "H12B" << l << true << black
                                              << "For sums on Significant Figures " << "" << false << false;
        row(Answers, "StaticText21", "label") << QRect(40, 305, 311, 25) << "H12B" << l << true << black
                                              << "For sums on Standard Form (Scientific Notation)" << "" << false
                                              << false;
        row(Answers, "StaticText28", "label")
            << QRect(40, 337, 605, 49) << "H12" << l << false << black
            << "Answers should be in Standard Form, except for sums which require you to convert numbers to "
               "ordinary form."
            << "" << false << false;

        row(Awards, "StaticText59", "label")
            << QRect(40, 50, 560, 37) << "H12" << l << false << black
            << "In every session awards are given for good performance to encourage users to do more sums and to "
               "do them accurately.  "
            << "" << false << false;
        // The four wells carry no font or text; their pictures are checked by
        // missingCupLeavesAnEmptyWell and their heights by picturesLevelWithParagraphs.
        row(Awards, "Image10", "image") << QRect(480, 100, 32, 32) << "" << l << false << none << "" << "" << false
                                        << false;
        row(Awards, "Image20", "image") << QRect(480, 154, 32, 32) << "" << l << false << none << "" << "" << false
                                        << false;
        row(Awards, "Image30", "image") << QRect(480, 205, 32, 32) << "" << l << false << none << "" << "" << false
                                        << false;
        row(Awards, "Image40", "image") << QRect(482, 257, 32, 32) << "" << l << false << none << "" << "" << false
                                        << false;
        row(Awards, "StaticText65", "label") << QRect(122, 102, 320, 280) << "H12" << l << false << black
                                             << awardsText() << "" << false << false;

        // Only a prefix is given here, because the label goes on with the contact lines; controls
        // uses startsWith for this one row.
        row(Support, "StaticText12", "label") << QRect(36, 50, 553, 330) << "H12" << l << false << black
                                              << supportStart() << "" << false << false;
    }

    // The separators are set to the design values before the window opens, because the Answers
    // examples are built from them at that moment.
    void controls()
    {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, box);
        QFETCH(QString, font);
        QFETCH(int, align);
        QFETCH(bool, oneLine);
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        QFETCH(bool, hidden);
        QFETCH(bool, on);

        session.separators.dec = ".";
        session.separators.group = " ";
        session.separators.groupDec = " ";
        ProgramHelpWindow *help = openByMenu();
        QVERIFY(help);
        QWidget *c = help->control(qPrintable(name));
        QVERIFY(c);
        // The control must belong to the page of its own tab, not merely exist somewhere in the
        // window.
        QVERIFY(panel(help)->widget(tab)->isAncestorOf(c));
        chooseTab(help, tab);
        QCOMPARE(panel(help)->currentIndex(), tab);
        // The box is compared in the window's coordinates, which is why the tab is chosen first
        // and the window is shown.
        QCOMPARE(windowBox(c), box);
        // isHidden reflects an explicit hide, while isVisible also needs every ancestor shown.
        // With the control's tab current, the two must agree.
        QCOMPARE(c->isHidden(), hidden);
        QCOMPARE(c->isVisible(), !hidden);
        QVERIFY(c->isEnabled());
        QCOMPARE(c->toolTip(), tip);
        // An empty font code marks rectangles, the canvas and images, whose fonts are not
        // designed.
        if (!font.isEmpty()) {
            const QFont want = designFont(font);
            QCOMPARE(c->font().family(), want.family());
            QCOMPARE(c->font().pixelSize(), want.pixelSize());
            QCOMPARE(c->font().bold(), want.bold());
            QVERIFY(!c->font().italic() && !c->font().underline());
        }

        if (kind == "label") {
            auto *label = qobject_cast<Label *>(c);
            QVERIFY(label);
            if (name == "StaticText12")
                QVERIFY(label->text().startsWith(text));  // the contact lines follow
            else
                QCOMPARE(label->text(), text);
            // Only the horizontal bits are compared, so any vertical alignment a label carries
            // does not affect the result.
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), align);
            // oneLine rows are the single-line captions: they must not wrap, while every other
            // label must.
            QCOMPARE(label->wordWrap(), !oneLine);
            QCOMPARE(Controls::textColor(label), colour);
        } else if (kind == "button") {
            auto *b = qobject_cast<PushButton *>(c);
            QVERIFY(b);
            QCOMPARE(b->text(), text);
            QCOMPARE(b->isDefault(), on);
        } else if (kind == "radio") {
            auto *b = qobject_cast<RadioButton *>(c);
            QVERIFY(b);
            QCOMPARE(b->text(), text);
            QCOMPARE(b->isChecked(), on);
        } else if (kind == "popup") {
            auto *m = qobject_cast<Chooser *>(c);
            QVERIFY(m);
            QStringList rows;
            for (int i = 0; i < m->count(); ++i)
                rows << m->itemText(i);
            // The pop-up's rows are joined with newlines and compared with the text column, so the
            // row count and order must both match.
            QCOMPARE(rows.join('\n'), text);
            // Every pop-up opens on its first row.
            QCOMPARE(m->chosenRow(), 0);
        } else if (kind == "rect") {
            auto *rc = qobject_cast<RectangleControl *>(c);
            QVERIFY(rc);
            QCOMPARE(rc->fillColor(), colour);
            // The border is black for the one rectangle, whatever its fill.
            QCOMPARE(rc->borderColor(), QColor(Qt::black));
        } else if (kind == "canvas") {
            auto *cv = qobject_cast<Canvas *>(c);
            QVERIFY(cv);
            QVERIFY(cv->backdrop.isNull());
            QCOMPARE(cv->focusPolicy(), Qt::NoFocus);
        } else {
            // Any kind not named above is taken as an image well, which matches the four "image"
            // rows.
            QVERIFY(qobject_cast<ImageWell *>(c));
        }

        // Controls of another tab never show with this one.
        chooseTab(help, (tab + 1) % 6);
        QVERIFY(!c->isVisible());
    }

    // The contact lines end the Support text: an address to write to, then the maker's
    // name, country and web site, the last without a line break after it.
    void supportContact()
    {
        // Separators are left as earlier tests set them, since this text does not depend on them.
        ProgramHelpWindow *help = openByMenu();
        const QString text = help->label("StaticText12")->text();
        // Splitting the rest after the known prefix gives one part per line. Eight parts means
        // exactly seven line breaks, and since the site line ends without one, the last part is
        // non-empty.
        const QStringList tail = text.mid(supportStart().size()).split('\n');
        QCOMPARE(tail.size(), 8);
        QVERIFY(tail.at(0).contains('@'));
        // The four empty parts are the blank lines between the address line and the two lines of
        // name and country.
        for (int i = 1; i <= 4; ++i)
            QVERIFY(tail.at(i).isEmpty());
        QVERIFY(!tail.at(5).isEmpty() && !tail.at(6).isEmpty());
        // The site address comes from the InfoWindows constant, so the text and that constant
        // cannot drift apart.
        QVERIFY(tail.at(7).contains(QString::fromLatin1(InfoWindows::kSiteAddress)));
    }

    // Creation order within each tab: a later control lies above an earlier one.
    void creationOrder_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("order");
        // The lists name every control on each tab in order, so adding, dropping or restacking a
        // control on any tab makes this test fail.
        QTest::newRow("Tutorial") << int(Tutorial) << QStringList{"StaticText20", "StaticText92", "PushButton2"};
        QTest::newRow("Practice") << int(Practice)
                                  << QStringList{"StaticText1",  "StartButton",  "Rectangle1", "StaticText7",
                                                 "StaticText2",  "RadioButton1", "RadioButton2", "StaticText3",
                                                 "PopupMenu1",   "StaticText4",  "StaticText16", "StaticText50",
                                                 "AnswerForm",   "StaticText17", "PopupMenu2", "Canvas1",
                                                 "PopupMenu3",   "PopupMenu5",   "StaticText9"};
        QTest::newRow("Help") << int(HelpTab) << QStringList{"StaticText11", "HelpButton"};
        QTest::newRow("Answers") << int(Answers)
                                 << QStringList{"StaticText56", "StaticText61", "StaticText63", "StaticText64",
                                                "StaticText5",  "StaticText8",  "StaticText13", "StaticText6",
                                                "StaticText14", "StaticText15", "StaticText18", "StaticText19",
                                                "StaticText22", "StaticText23", "StaticText24", "StaticText25",
                                                "StaticText26", "StaticText27", "StaticText10", "StaticText21",
                                                "StaticText28"};
        QTest::newRow("Awards") << int(Awards)
                                << QStringList{"StaticText59", "Image10", "Image20", "Image30", "Image40",
                                               "StaticText65"};
        QTest::newRow("Support") << int(Support) << QStringList{"StaticText12"};
    }

    void creationOrder()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, order);
        // The order is read without choosing the tab: it comes from the widget tree, not from what
        // is on show.
        ProgramHelpWindow *help = openByMenu();
        QStringList names;
        for (const QWidget *w : controlsOn(help, tab))
            names << w->objectName();
        // Comparing whole lists checks the order and, at the same time, that no unlisted control
        // sits on the tab.
        QCOMPARE(names, order);
    }

    // The long texts are laid out by lines: their empty lines hold the tab's other
    // controls, no text runs under a button, a pop-up, the copy or a picture, and no
    // text runs off its tab.
    void linesLeaveRoomForControls_data()
    {
        // One long label for each tab. On Answers the table column StaticText6 stands in for the
        // text.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::newRow("Tutorial") << int(Tutorial) << "StaticText20";
        QTest::newRow("Practice") << int(Practice) << "StaticText1";
        QTest::newRow("Help") << int(HelpTab) << "StaticText11";
        QTest::newRow("Answers") << int(Answers) << "StaticText6";
        QTest::newRow("Awards") << int(Awards) << "StaticText65";
        QTest::newRow("Support") << int(Support) << "StaticText12";
    }

    // For each tab's long label, checks that its drawn ink stays inside the page and touches no
    // showing control that is not a label.
    void linesLeaveRoomForControls()
    {
        QFETCH(int, tab);
        QFETCH(QString, text);
        ProgramHelpWindow *help = openByMenu();
        // The tab is chosen so the label is shown and its ink can be taken from what is actually
        // drawn.
        chooseTab(help, tab);
        QWidget *page = panel(help)->widget(tab);
        // The page rectangle is mapped into window coordinates, so it can be compared with the ink
        // region, which the containment check treats in the same coordinates.
        const QRect pageArea(page->mapTo(help, QPoint(0, 0)), page->size());
        const QRegion ink = inkOf(help->label(qPrintable(text)));
        // An empty region would pass every later check, so the label must draw something.
        QVERIFY(!ink.isEmpty());
        QVERIFY2(pageArea.contains(ink.boundingRect()), "text runs off its tab");
        // On Answers and Support every control is a label, so there only the page-bounds check
        // applies. On Practice the hidden pop-ups and the hidden label are passed over as well.
        for (QWidget *w : controlsOn(help, tab)) {
            if (qobject_cast<Label *>(w) || w->isHidden())
                continue;
            QVERIFY2(!ink.intersects(windowBox(w)), qPrintable(text + " runs under " + w->objectName()));
        }
    }

    // The counts of the Answers table stand level with the rows they count.
    void countsLevelWithRows()
    {
        // Checks that the four counts in StaticText6 start on the same pixel rows as the
        // ordinary-form examples beside them.
        ProgramHelpWindow *help = openByMenu();
        chooseTab(help, Answers);
        // Each band's first value is used below as the top of one line of ink; the first band is
        // the heading.
        const auto counts = inkBands(inkOf(help->label("StaticText6")));
        QCOMPARE(counts.size(), 5);  // the heading and four counts
        const char *rows[] = {"StaticText18", "StaticText19", "StaticText22", "StaticText23"};
        for (int i = 0; i < 4; ++i) {
            const auto row = inkBands(inkOf(help->label(rows[i])));
            QVERIFY(!row.isEmpty());
            // counts.at(i + 1) skips the heading band. A difference of up to one pixel between the
            // tops still counts as level.
            QVERIFY2(qAbs(counts.at(i + 1).first - row.first().first) <= 1, rows[i]);
        }
    }

    // Each award picture stands level with its paragraph.
    void picturesLevelWithParagraphs()
    {
        // Checks that the star, medal, cup and bomb wells each cover the first line of their
        // paragraph in the awards text.
        ProgramHelpWindow *help = openByMenu();
        chooseTab(help, Awards);
        // A paragraph's lines lie close together; empty lines part the paragraphs.
        QList<QPair<int, int>> paragraphs;
        for (const auto &band : inkBands(inkOf(help->label("StaticText65")))) {
            // Bands 6 pixels apart or closer join one paragraph. For example, (100, 112) then
            // (116, 128) differ by 4 and merge into (100, 128), while a gap of 10 starts a new
            // paragraph.
            if (!paragraphs.isEmpty() && band.first - paragraphs.last().second <= 6)
                paragraphs.last().second = band.second;
            else
                paragraphs.append(band);
        }
        // Four paragraphs are required, one for each well, before any well is matched to one.
        QCOMPARE(paragraphs.size(), 4);
        const char *wells[] = {"Image10", "Image20", "Image30", "Image40"};
        for (int i = 0; i < 4; ++i) {
            const QRect well = windowBox(help->control(wells[i]));
            const int firstLineTop = paragraphs.at(i).first;
            // The well must start at or above the paragraph's first line and reach at least 9
            // pixels below that line's top, so the first line lies alongside the picture.
            QVERIFY2(well.top() <= firstLineTop && well.bottom() >= firstLineTop + 9, wells[i]);
        }
    }

    // The nine examples take the separators of the moment the window is built: the
    // decimal separator everywhere, the thousands separator only in "123 000", the
    // decimal-group separator only in the decimals of rows 3 and 4.
    void separators_data()
    {
        // The three separators are the decimal point, the thousands separator, and the grouping
        // separator used after the decimal point.
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("tsepDec");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("design") << "." << " " << " "
                                << QStringList{"123 000",    "12.30",      "0.123 0",   "0.001 23",
                                               "1.23 x 10",  "1.230 x 10", "1.230 x 10", "1.23 x 10",
                                               "Enter 1.23 x 10  as 1.23 x 10^5."};
        // For example, "0.123 0" becomes "0,123.0": "," replaces the decimal point and "."
        // replaces the grouping space after it. The standard-form rows have no grouping, so they
        // change only their decimal point.
        QTest::newRow("comma, points") << "," << "." << "."
                                       << QStringList{"123.000",    "12,30",      "0,123.0",   "0,001.23",
                                                      "1,23 x 10",  "1,230 x 10", "1,230 x 10", "1,23 x 10",
                                                      "Enter 1,23 x 10  as 1,23 x 10^5."};
        // With an empty decimal-group separator, the decimals are written ungrouped ("0.1230",
        // "0.00123") while "123 000" keeps its thousands space.
        QTest::newRow("whole parts only") << "." << " " << ""
                                          << QStringList{"123 000",    "12.30",      "0.1230",    "0.00123",
                                                         "1.23 x 10",  "1.230 x 10", "1.230 x 10", "1.23 x 10",
                                                         "Enter 1.23 x 10  as 1.23 x 10^5."};
        QTest::newRow("no grouping") << "." << "" << ""
                                     << QStringList{"123000",     "12.30",      "0.1230",    "0.00123",
                                                    "1.23 x 10",  "1.230 x 10", "1.230 x 10", "1.23 x 10",
                                                    "Enter 1.23 x 10  as 1.23 x 10^5."};
        // Apostrophes show that any one-character separator goes straight into the text, both
        // before and after the decimal point.
        QTest::newRow("apostrophes") << "," << "'" << "'"
                                     << QStringList{"123'000",    "12,30",      "0,123'0",   "0,001'23",
                                                    "1,23 x 10",  "1,230 x 10", "1,230 x 10", "1,23 x 10",
                                                    "Enter 1,23 x 10  as 1,23 x 10^5."};
    }

    // Each row sets the separators before opening, so the window is built with them; init has
    // given the row a fresh fixture state.
    void separators()
    {
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(QString, tsepDec);
        QFETCH(QStringList, texts);
        session.separators.dec = decPt;
        session.separators.group = tsep;
        session.separators.groupDec = tsepDec;
        ProgramHelpWindow *help = openByMenu();
        QCOMPARE(examples(help), texts);
        // The exponents must not change with the separators, since they stand in separate labels.
        QCOMPARE(exponents(help), (QStringList{"5", "-1", "-3", "5"}));
        // The standard-form examples end at their boxes' right edges, so their "x 10"
        // stays just before its exponent whatever the separator's width.
        chooseTab(help, Answers);
        for (const char *n : {"StaticText24", "StaticText25", "StaticText26", "StaticText27"}) {
            Label *label = help->label(n);
            const int inkRight = inkOf(label).boundingRect().right();
            // The ink's right end must lie within 3 pixels inside the box's right edge: never
            // beyond it, and never further in, whichever separator width shifts the text.
            QVERIFY2(inkRight <= windowBox(label).right() && inkRight >= windowBox(label).right() - 3, n);
        }
    }

    // Nothing follows a change of the separators while the window is open; the program
    // help command brings the same window forward, on the tab and in the state the
    // student left it. Closing and opening again shows the new separators, the Tutorial
    // tab and the copy as at open.
    void frozenWhileOpenAndFreshWhenReopened()
    {
        session.separators.dec = ".";
        session.separators.group = " ";
        session.separators.groupDec = " ";
        ProgramHelpWindow *help = openByMenu();
        // atOpen is taken before any change, so the final comparison also shows that the radio
        // choice does not outlive the window.
        const QStringList atOpen = snapshot(help);
        const QStringList before = examples(help);
        chooseTab(help, Practice);
        // RadioButton2 belongs to the same group as RadioButton1, so clicking it must leave it
        // checked.
        f.click(help->control<RadioButton>("RadioButton2"));
        QVERIFY(help->control<RadioButton>("RadioButton2")->isChecked());
        chooseTab(help, Awards);

        session.separators.dec = ",";
        session.separators.group = ".";
        session.separators.groupDec = "";
        // The exercise window is made active first, so reopening is seen to bring the help window
        // back to the front.
        QApplication::setActiveWindow(f.w);
        QVERIFY(QTest::qWaitForWindowActive(f.w));
        // The menu command must return the open window itself, not build a new one with the new
        // separators.
        QCOMPARE(openByMenu(), help);
        QVERIFY(QTest::qWaitForWindowActive(help));  // brought to the front
        QCOMPARE(examples(help), before);
        QCOMPARE(panel(help)->currentIndex(), int(Awards));
        QVERIFY(help->control<RadioButton>("RadioButton2")->isChecked());

        QPointer<ProgramHelpWindow> old = help;
        // close() returns true when the window accepts closing, as the close box would.
        QVERIFY(help->close());  // the close box
        settle();
        // After the deferred deletes, the old window must be gone, not merely hidden.
        QVERIFY(!old);
        // The design separators are restored, so the fresh window's snapshot can equal the one
        // taken at the first open.
        session.separators.dec = ".";
        session.separators.group = " ";
        session.separators.groupDec = " ";
        ProgramHelpWindow *again = openByMenu();
        QCOMPARE(panel(again)->currentIndex(), int(Tutorial));
        QCOMPARE(snapshot(again), atOpen);

        session.separators.dec = ",";
        session.separators.group = ".";
        session.separators.groupDec = "";
        f.click(again->button("PushButton1"));
        settle();
        // The separators were changed after the reopened window was built, and it was closed with
        // the Close button. The next window shows them: "." as thousands separator and, with an
        // empty decimal-group separator, ungrouped decimals.
        QCOMPARE(examples(openByMenu()).mid(0, 4), (QStringList{"123.000", "12,30", "0,1230", "0,00123"}));
    }

    // A picture that cannot be loaded leaves its well empty and the rest as usual; the
    // next opening tries again.
    void missingCupLeavesAnEmptyWell()
    {
        // A fresh temporary folder holds copies of three of the four pictures, leaving out the
        // cup. The folder is removed when the test returns.
        QTemporaryDir folder;
        const QDir real(QCoreApplication::applicationDirPath() + "/Resources");
        for (const char *file : {"Star.pict", "Medal.pict", "Bomb"})
            QVERIFY(QFile::copy(real.filePath(file), folder.filePath(file)));
        Pictures::setResourcesFolder(folder.path());
        ProgramHelpWindow *help = openByMenu();
        QVERIFY(!help->control<ImageWell>("Image10")->image().isNull());
        QVERIFY(!help->control<ImageWell>("Image20")->image().isNull());
        // Image30 is the cup's well: only it is empty, while the awards text still speaks of the
        // cup.
        QVERIFY(help->control<ImageWell>("Image30")->image().isNull());
        QVERIFY(!help->control<ImageWell>("Image40")->image().isNull());
        QVERIFY(help->label("StaticText65")->text().contains("cup"));

        // The resources folder is reset before the window is closed and reopened, so the next
        // opening loads the pictures again.
        Pictures::setResourcesFolder(QString());
        f.click(help->button("PushButton1"));
        settle();
        help = openByMenu();
        QVERIFY(!help->control<ImageWell>("Image30")->image().isNull());
        // The images are compared as QImage, so the test checks the pixels rather than the pixmap
        // objects.
        QCOMPARE(help->control<ImageWell>("Image30")->image().toImage(), Pictures::cup().toImage());
    }

    // "Teach Me", "Help Me" and "Practise Now" are pictures of the exercise window's
    // buttons: pushing them, by the mouse or by Return, opens and changes nothing.
    void inertButtons()
    {
        // Checks that the inert buttons change nothing: snapshots of both windows, the session
        // fields and the shown windows are taken before any press.
        ProgramHelpWindow *help = openByMenu();
        QVERIFY(QTest::qWaitForWindowActive(help));
        const QStringList exercise = snapshot(f.w);
        const QStringList module = sessionState();
        const QSet<QWidget *> windows = shownWindows();

        chooseTab(help, Tutorial);
        f.click(help->button("PushButton2"));
        chooseTab(help, HelpTab);
        f.click(help->button("HelpButton"));
        chooseTab(help, Practice);
        // The help window's snapshot is taken on the Practice tab, where the last presses happen,
        // so the tab change itself is not counted as a change.
        const QStringList helpState = snapshot(help);
        f.click(help->button("StartButton"));
        // Return goes to the help window while Practise Now is its default button, which tests the
        // default-button path as well as the click.
        QTest::keyClick(help, Qt::Key_Return);
        // Events are processed so that any work queued by a press would have run before the
        // comparisons.
        QCoreApplication::processEvents();

        QCOMPARE(ProgramHelpWindow::existing(), help);
        QCOMPARE(snapshot(help), helpState);
        QCOMPARE(snapshot(f.w), exercise);
        QCOMPARE(sessionState(), module);
        // Comparing the set of shown windows shows that no press opened or closed a window, the
        // tutorial and the help among them.
        QCOMPARE(shownWindows(), windows);
    }

    // Tab walks the tab bar, the controls of the tab on show that act, and Close; the
    // pictures of the exercise window's buttons, which do nothing, take no focus.
    void tabWalk_data()
    {
        // Each stops list starts with the first focus stop after the tab bar and ends back on the
        // bar.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("stops");  // from the tab bar, which comes last
        QTest::newRow("Tutorial") << int(Tutorial) << QStringList{"PushButton1", "tabs"};
        // "a mode" stands for whichever radio button takes focus; only one of them is met before
        // AnswerForm.
        QTest::newRow("Practice") << int(Practice)
                                  << QStringList{"a mode", "AnswerForm", "PopupMenu2", "PushButton1", "tabs"};
        QTest::newRow("Help") << int(HelpTab) << QStringList{"PushButton1", "tabs"};
    }

    // Checks the order in which Tab moves focus through the chosen tab, from the tab bar back to
    // the tab bar.
    void tabWalk()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, stops);
        ProgramHelpWindow *help = openByMenu();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTabBar *bar = panel(help)->tabBar();
        // Focus starts on the tab bar, so arrow keys can choose the tab before Tab is pressed.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(bar));
        for (int k = 0; k < tab; ++k)
            QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(panel(help)->currentIndex(), tab);
        QStringList walked;
        // Twelve presses is a cap that ends the loop if focus never returns to the tab bar; a walk
        // longer than the expected list still fails the comparison.
        for (int k = 0; k < 12; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *now = QApplication::focusWidget();
            if (now == bar)
                walked << QStringLiteral("tabs");
            else if (now == help->control("RadioButton1") || now == help->control("RadioButton2"))
                walked << QStringLiteral("a mode");
            else
                walked << (now ? now->objectName() : QStringLiteral("(nowhere)"));
            // The loop stops when focus is lost, recorded as "(nowhere)", or when it reaches the
            // tab bar again.
            if (!now || now == bar)
                break;
        }
        QCOMPARE(walked, stops);
        // Tab and arrow keys must not close the window.
        QCOMPARE(ProgramHelpWindow::existing(), help);
    }

    // Close, the cancel key and the close box each discard the window.
    void waysOut_data()
    {
        // The way number picks the branch in waysOut: 0 is the Close button, 1 is Escape, 2 is the
        // close box.
        QTest::addColumn<int>("way");
        QTest::newRow("Close") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close box") << 2;
    }

    void waysOut()
    {
        QFETCH(int, way);
        // The QPointer tracks the window's actual deletion, which existing() alone cannot show.
        QPointer<ProgramHelpWindow> help = openByMenu();
        QVERIFY(QTest::qWaitForWindowActive(help));
        if (way == 0)
            f.click(help->button("PushButton1"));
        else if (way == 1)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : help.data(), Qt::Key_Escape);
        else
            QVERIFY(help->close());
        // The window must be gone from existing() right away, before its deletion has even run.
        QVERIFY(!ProgramHelpWindow::existing());
        settle();
        QVERIFY(!help);
        // After any way out, the menu command must be able to build a new window.
        QVERIFY(openByMenu());
    }
};

// QTEST_MAIN builds the application object and runs the private slots in the order they are
// declared. initTestCase runs first and cleanupTestCase runs last.
QTEST_MAIN(TestProgramHelpWindow)
#include "tst_programhelpwindow.moc"
