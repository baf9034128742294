// The menu bar's tree, its shortcuts and the enabled states before the first sum.

#include <QtTest>

#include <QMenu>
#include <QPrinter>

#include "app/Menu.h"
#include "app/PageSetup.h"
#include "exercise/ExerciseFixture.h"
#include "info/InfoWindows.h"

class TestMenu : public QObject {
    Q_OBJECT

    ExerciseFixture f;

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void cleanupTestCase() { f.closeAll(); }

    void menusInOrder()
    {
        Menu *bar = Menu::instance();
        QCOMPARE(Menu::instance(), bar);
        QStringList titles, names;
        for (QAction *a : bar->actions()) {
            titles << a->text();
            names << a->objectName();
        }
        QCOMPARE(titles, QStringList({"File", "Edit", "Activity", "Help"}));
        QCOMPARE(names, QStringList({"UntitledMenu3", "Edit", "Activity", "HelpMenu"}));
    }

    void items_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("shortcuts");
        QTest::newRow("File") << "UntitledMenu3" << QStringList{"FilePageSetup", "FilePrint", "FileQuit"}
                              << QStringList{"Page Setup", "Print...", "Quit"}
                              << QStringList{"", "Ctrl+P", "Ctrl+Q"};
        QTest::newRow("Edit") << "Edit" << QStringList{"EditUndo", "UntitledMenu2", "EditCopy", "EditPaste"}
                              << QStringList{"Undo", "", "Copy", "Paste"}
                              << QStringList{"Ctrl+Z", "", "Ctrl+C", "Ctrl+V"};
        QTest::newRow("Activity") << "Activity"
                                  << QStringList{"Info", "Preferences", "UntitledMenu1", "Teach", "UntitledMenu0",
                                                 "Help", "Cont"}
                                  << QStringList{"Info...", "Preferences...", "", "Teach Me (Tutorial)...", "",
                                                 "Help Me...", "Continue (Next Sum)..."}
                                  << QStringList{"Ctrl+I", "", "", "Ctrl+T", "", "Ctrl+H", "Ctrl+N"};
        QTest::newRow("Help") << "HelpMenu" << QStringList{"ProgHelp", "AppleAboutTallimo"}
                              << QStringList{"Tallimo Help...", "About Tallimo..."}
                              << QStringList{"Ctrl+?", ""};
    }

    void items()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, items);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, shortcuts);
        QMenu *m = Menu::instance()->menuNamed(menu);
        QVERIFY(m);
        QStringList gotItems, gotTexts, gotShortcuts;
        for (QAction *a : m->actions()) {
            gotItems << a->objectName();
            gotTexts << (a->isSeparator() ? QString() : a->text());
            gotShortcuts << a->shortcut().toString();
        }
        QCOMPARE(gotItems, items);
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotShortcuts, shortcuts);
    }

    void helpAccessorIsTheActivityItem()
    {
        QCOMPARE(Help()->text(), QStringLiteral("Help Me..."));
        QVERIFY(Menu::instance()->menuNamed("Activity")->actions().contains(Help()));
    }

    void enabledAtStartUp()
    {
        App::instance()->EnableMenuItems();
        const QStringList enabled{"AppleAboutTallimo", "FilePageSetup", "FileQuit", "Info", "Preferences",
                                  "Teach", "ProgHelp"};
        const QStringList disabled{"FilePrint", "EditUndo", "EditCopy", "EditPaste", "Help", "Cont"};
        for (const QString &n : enabled)
            QVERIFY2(Menu::instance()->item(n)->isEnabled(), qPrintable(n));
        for (const QString &n : disabled)
            QVERIFY2(!Menu::instance()->item(n)->isEnabled(), qPrintable(n));
    }

    void aboutAndProgramHelpOpen()
    {
        AboutBox *before = AboutBox::existing();
        QVERIFY(!before);
        AppleAboutTallimo()->trigger();
        QVERIFY(AboutBox::existing());
        Menu::instance()->item("ProgHelp")->trigger();
        QVERIFY(MainHelp::existing());
        AboutBox::existing()->close();
        MainHelp::existing()->close();
        QVERIFY(!AboutBox::existing());
    }

    void pageSetupKeepsOnlyConfirmedSetups()
    {
        PageSetup::setDialog([](QPrinter &p) {
            p.setPageOrientation(QPageLayout::Landscape);
            return true;
        });
        FilePageSetup()->trigger();
        const QString first = Module1.PageSetup;
        QVERIFY(!first.isEmpty());
        PageSetup::setDialog([](QPrinter &) { return false; });
        FilePageSetup()->trigger();
        QCOMPARE(Module1.PageSetup, first);
        PageSetup::setDialog({});
    }

    void quitCommandGoesThroughTheCloseCheck()
    {
        Window1 *w = Window1::existing();
        FileQuit()->trigger();
        QCOMPARE(Window1::existing(), w);
        QVERIFY(!w->isHidden());
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
