// The menu bar's tree, its shortcuts, mnemonics and keyboard access, and the enabled
// states before the first sum.

#include <QtTest>

#include <QMenu>
#include <QPrinter>

#include "app/Menu.h"
#include "app/PageSetup.h"
#include "app/PreferencesWindow.h"
#include "exercise/ExerciseFixture.h"
#include "info/InfoWindows.h"

namespace {

// Where a key goes: the open menu, else the focused control, else the active window.
QWidget *keyTarget()
{
    // An open menu takes keys first: a key sent to the window below it would not reach the popup,
    // so arrows and letters would not move through the menu or run its items. Without a popup the
    // focused control gets the key, and the active window is the last resort.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focused = QApplication::focusWidget())
        return focused;
    return QApplication::activeWindow();
}

// One key as a student presses it: "Alt" alone (pressed and let go), or a key sequence
// such as "Alt+F", "F10", "Down" or "U".
void press(const QString &key)
{
    // A lone Alt is a press that carries AltModifier and a release that carries none, as a
    // keyboard reports it. The target is looked up again for the release, since the press may put
    // the bar into keyboard mode.
    if (key == QLatin1String("Alt")) {
        QTest::keyPress(keyTarget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(keyTarget(), Qt::Key_Alt, Qt::NoModifier);
        return;
    }
    // Only the first combination of the sequence is sent: "Alt+F" gives key F with AltModifier,
    // "Down" gives Key_Down with no modifier, and a chord such as "Ctrl+X, Ctrl+C" would send only
    // Ctrl+X.
    const QKeyCombination k = QKeySequence(key)[0];
    QTest::keyClick(keyTarget(), k.key(), k.keyboardModifiers());
}

// An item's text as shown, without its mnemonic mark: "&File" shows as "File", "&&" as "&".
QString shownText(const QAction *a)
{
    const QString t = a->text();
    QString shown;
    for (int i = 0; i < t.size(); ++i) {
        // A '&' is dropped and whatever follows it is kept as text, so "&File" gives "File" and
        // "a&&b" gives "a&b". A '&' at the very end has nothing after it and is kept.
        if (t.at(i) == QLatin1Char('&') && i + 1 < t.size())
            ++i;
        shown += t.at(i);
    }
    return shown;
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// The slots run in declaration order against one program started in initTestCase, so whatever a
// slot leaves behind, such as windows it opened or the session, is what the next one sees.
// aboutAndProgramHelpOpen, for one, expects no About box to be open when it starts.
class TestMenu : public QObject {
    Q_OBJECT

    ExerciseFixture f;

private slots:
    // Installed and started once for the whole class; every slot uses this one running program and
    // its single menu bar.
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void cleanupTestCase() { f.closeAll(); }

    void menusInOrder()
    {
        Menu *bar = Menu::instance();
        // The menu bar is one object: a second call must hand back the same pointer.
        QCOMPARE(Menu::instance(), bar);
        QStringList titles, names, mnemonics;
        for (QAction *a : bar->actions()) {
            titles << shownText(a);
            names << a->objectName();
            // The mnemonic is read from the raw text, before shownText strips the mark: "&File"
            // gives the sequence Alt+F.
            mnemonics << QKeySequence::mnemonic(a->text()).toString();
        }
        QCOMPARE(titles, QStringList({"File", "Edit", "Activity", "Help"}));
        // Object names differ from titles: the File menu is "UntitledMenu3" and Help is
        // "HelpMenu". menuNamed and the rows below look menus up by these names, not by what they
        // show.
        QCOMPARE(names, QStringList({"UntitledMenu3", "Edit", "Activity", "HelpMenu"}));
        QCOMPARE(mnemonics, QStringList({"Alt+F", "Alt+E", "Alt+A", "Alt+H"}));
    }

    void items_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("shortcuts");
        QTest::addColumn<QString>("mnemonics");  // one letter an item, blank for a separator
        // Each list runs in the menu's order, separators included: a separator has an empty text
        // and an empty shortcut, and its object name is one of the "UntitledMenu" names.
        QTest::newRow("File") << "UntitledMenu3" << QStringList{"FilePageSetup", "FilePrint", "FileQuit"}
                              << QStringList{"Page Setup", "Print...", "Quit"}
                              << QStringList{"", "Ctrl+P", "Ctrl+Q"} << "UPQ";
        QTest::newRow("Edit") << "Edit" << QStringList{"EditUndo", "UntitledMenu2", "EditCopy", "EditPaste"}
                              << QStringList{"Undo", "", "Copy", "Paste"}
                              << QStringList{"Ctrl+Z", "", "Ctrl+C", "Ctrl+V"} << "U CP";
        QTest::newRow("Activity") << "Activity"
                                  << QStringList{"Info", "Preferences", "UntitledMenu1", "Teach", "UntitledMenu0",
                                                 "Help", "Cont"}
                                  << QStringList{"Info...", "Preferences...", "", "Teach Me (Tutorial)...", "",
                                                 "Help Me...", "Continue (Next Sum)..."}
                                  << QStringList{"Ctrl+I", "", "", "Ctrl+T", "", "Ctrl+H", "Ctrl+N"} << "IE T HC";
        QTest::newRow("Help") << "HelpMenu" << QStringList{"ProgHelp", "AppleAboutTallimo"}
                              << QStringList{"Tallimo Help...", "About Tallimo..."}
                              << QStringList{"Ctrl+?", ""} << "HA";
    }

    void items()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, shortcuts);
        QFETCH(QString, mnemonics);
        // Menus are found by object name; a null result fails here instead of crashing in the
        // loop.
        QMenu *m = Menu::instance()->menuNamed(menu);
        QVERIFY(m);
        QStringList gotItems, gotTexts, gotShortcuts;
        QString gotMnemonics;
        for (QAction *a : m->actions()) {
            gotItems << a->objectName();
            // A separator's text is taken as empty rather than passed through shownText, to match
            // the empty entries in the texts column.
            gotTexts << (a->isSeparator() ? QString() : shownText(a));
            gotShortcuts << a->shortcut().toString();
            const QString mnemonic = QKeySequence::mnemonic(a->text()).toString();
            // Keeps what follows the last '+': "Alt+U" has its '+' at index 3, so mid(4) gives
            // "U". An item with no mnemonic gives an empty sequence, lastIndexOf returns -1,
            // mid(0) adds nothing, and the string comes out one letter short, failing the compare.
            gotMnemonics += a->isSeparator() ? QStringLiteral(" ") : mnemonic.mid(mnemonic.lastIndexOf('+') + 1);
        }
        QCOMPARE(gotItems, items);
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotShortcuts, shortcuts);
        QCOMPARE(gotMnemonics, mnemonics);  // the letters also differ within the menu
    }

    // With the keyboard alone, from the name field of a fresh window: Alt and a letter open
    // a menu and a letter runs its item; F10 opens the first menu; Alt alone puts the bar
    // in keyboard mode, where the arrows move through it.
    void keyboardReachesItems_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("opened");  // the window or dialog the item opens
        QTest::newRow("Alt+F, U: Page Setup") << QStringList{"Alt+F", "U"} << "PageSetup";
        // "Window2" is the preferences window's object name; the checks below match each expected
        // name to one window's existing().
        QTest::newRow("Alt+A, E: Preferences") << QStringList{"Alt+A", "E"} << "Window2";
        QTest::newRow("Alt+H, A: About") << QStringList{"Alt+H", "A"} << "AboutBox";
        QTest::newRow("Alt+H, H: program help") << QStringList{"Alt+H", "H"} << "MainHelp";
        QTest::newRow("F10, U: Page Setup") << QStringList{"F10", "U"} << "PageSetup";
        // F10 opens File, Left from the first menu wraps round to Help, Down moves into its items
        // and A runs About.
        QTest::newRow("F10, Left, Down, A: About") << QStringList{"F10", "Left", "Down", "A"} << "AboutBox";
        // Alt alone highlights the bar without opening a menu; Right twice steps from File past
        // Edit to Activity, Down opens Activity, and E runs Preferences.
        QTest::newRow("Alt, Right, Right, Down, E: Preferences")
            << QStringList{"Alt", "Right", "Right", "Down", "E"} << "Window2";
    }

    void keyboardReachesItems()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, opened);
        // Each row starts from a fresh exercise window with the name field focused, so the first
        // key goes where a student's would.
        ExerciseWindow *w = f.open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->nameField));
        int pageSetups = 0;
        // Page Setup is replaced by a function that counts its calls and returns false, as a
        // cancelled dialog would, so no real dialog waits for input while the keys run. It is
        // cleared with an empty function once the keys are sent.
        PageSetup::setDialog([&pageSetups](QPrinter &) {
            ++pageSetups;
            return false;
        });
        for (const QString &key : keys)
            press(key);
        PageSetup::setDialog({});
        // Each row expects exactly one outcome: for "Alt+H, A" the count stays 0, no preferences
        // or help window exists, and the About box does.
        QCOMPARE(pageSetups, opened == QLatin1String("PageSetup") ? 1 : 0);
        QCOMPARE(PreferencesWindow::existing() != nullptr, opened == QLatin1String("Window2"));
        QCOMPARE(AboutBox::existing() != nullptr, opened == QLatin1String("AboutBox"));
        QCOMPARE(ProgramHelpWindow::existing() != nullptr, opened == QLatin1String("MainHelp"));
        // Running an item must also close its menu; a popup left open would take the next slot's
        // keys.
        QVERIFY(!QApplication::activePopupWidget());
        QCOMPARE(session.sumNumber(), 0);  // no key began a session on the way
    }

    // F10 opens the File menu, and Escape leaves it without running anything.
    void f10OpensTheFirstMenu()
    {
        ExerciseWindow *w = f.open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        press("F10");
        // "UntitledMenu3" is File, the first menu of the bar.
        QCOMPARE(QApplication::activePopupWidget(), Menu::instance()->menuNamed("UntitledMenu3"));
        // The first Escape closes the File menu, which may leave the bar highlighted; the second
        // leaves the bar, so that no popup remains.
        press("Escape");
        press("Escape");
        QVERIFY(!QApplication::activePopupWidget());
        // Nothing ran: the same exercise window is still the open one.
        QCOMPARE(ExerciseWindow::existing(), w);
    }

    void helpAccessorIsTheActivityItem()
    {
        // "Help Me..." is an Activity item, not the Help menu's program help, which is "ProgHelp".
        QCOMPARE(shownText(Menu::helpMeItem()), QStringLiteral("Help Me..."));
        QVERIFY(Menu::instance()->menuNamed("Activity")->actions().contains(Menu::helpMeItem()));
    }

    void enabledAtStartUp()
    {
        // The states are read right after refreshMenuItems with no sum begun: Print, the three
        // Edit items, "Help" and "Cont" are off, and the rest are on.
        App::instance()->refreshMenuItems();
        const QStringList enabled{"AppleAboutTallimo", "FilePageSetup", "FileQuit", "Info", "Preferences",
                                  "Teach", "ProgHelp"};
        const QStringList disabled{"FilePrint", "EditUndo", "EditCopy", "EditPaste", "Help", "Cont"};
        // QVERIFY2 carries the item's name, so a failure says which item had the wrong state.
        for (const QString &n : enabled)
            QVERIFY2(Menu::instance()->item(n)->isEnabled(), qPrintable(n));
        for (const QString &n : disabled)
            QVERIFY2(!Menu::instance()->item(n)->isEnabled(), qPrintable(n));
    }

    void aboutAndProgramHelpOpen()
    {
        // No About box may be left from earlier slots. After the checks, close() on its own must
        // make existing() return null again.
        AboutBox *before = AboutBox::existing();
        QVERIFY(!before);
        Menu::aboutItem()->trigger();
        QVERIFY(AboutBox::existing());
        Menu::instance()->item("ProgHelp")->trigger();
        QVERIFY(ProgramHelpWindow::existing());
        AboutBox::existing()->close();
        ProgramHelpWindow::existing()->close();
        QVERIFY(!AboutBox::existing());
    }

    void pageSetupKeepsOnlyConfirmedSetups()
    {
        // This dialog function turns the printer to landscape and returns true, as a confirmed
        // dialog would, so the setup kept in the session must then be non-empty.
        PageSetup::setDialog([](QPrinter &p) {
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
        Menu::pageSetupItem()->trigger();
        const QString first = session.pageSetup;
        QVERIFY(!first.isEmpty());
        // A function that returns false stands for a cancelled dialog: the stored setup must stay
        // the first one, so only a confirmed dialog replaces it.
        PageSetup::setDialog([](QPrinter &) { return false; });
        Menu::pageSetupItem()->trigger();
        QCOMPARE(session.pageSetup, first);
        PageSetup::setDialog({});
    }

    void quitCommandGoesThroughTheCloseCheck()
    {
        // Quit leaves the exercise window in place: the same window still exists after the command
        // and is still shown.
        ExerciseWindow *w = ExerciseWindow::existing();
        Menu::quitItem()->trigger();
        QCOMPARE(ExerciseWindow::existing(), w);
        QVERIFY(!w->isHidden());
    }
};

// Makes the application object before running the slots, which the menu bar and windows need.
QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
