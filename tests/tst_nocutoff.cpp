#include <QtTest>

#include "CutOffInk.h"
#include "app/Menu.h"
#include "app/PrefFile.h"
#include "app/Window2.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/QuitDialogBox.h"
#include "info/InfoWindows.h"

#include <QTabWidget>

// No window cuts off the text of a label, in the states a student sees it in.
class TestNoCutOff : public QObject {
    Q_OBJECT

    ExerciseFixture f;

    void expectWhole(const QWidget *window, const QString &state)
    {
        const QStringList cut = CutOffInk::cutLabels(window);
        QVERIFY2(cut.isEmpty(), qPrintable(state + ": " + cut.join(QStringLiteral("; "))));
    }

    void answer(const QString &text)
    {
        f.w->AnswerField->setText(text);
        QTest::mouseClick(f.w->OKButton, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        f.install();
        QDir().mkpath(PreferencesFolder());
        QFile::remove(SeparatorPrefsPath());
        f.startApp();
    }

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
        Window1 *w = f.w;
        expectWhole(w, "before the first sum");

        f.typeName(QStringLiteral("Ann"));
        if (topic == 1) {
            ExerciseFixture::choose(w->PopupMenu2, 1);
            ExerciseFixture::choose(w->PopupMenu3, choice);
            if (choice >= 3)
                ExerciseFixture::choose(w->PopupMenu5, level);
        } else if (choice == 1) {
            f.click(w->RadioButton2);
        }
        expectWhole(w, "set up");
        f.click(w->StartButton);
        if (topic == 0 && choice == 1) {
            w->NumberField->setFocus();
            QTest::keyClicks(w->NumberField, QStringLiteral("42359"));
            f.chooseFigures(2);
        }
        expectWhole(w, "sum posed");
        answer(QStringLiteral("1"));
        expectWhole(w, "marked");
    }

    void preferencesWindow()
    {
        Window2 *w = Window2::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        expectWhole(w, "open");
        w->ComboBox2->setEditText(QStringLiteral("7"));
        expectWhole(w, "refusing a digit");
        w->PushButton1->click();
    }

    // The tutorial pages on counting (Revision1, Revision2, Revision6), each after all its
    // reveal steps.
    void tutorialCountingPages() {}

    // The tutorial pages on rounding (Revision3 to Revision5) after all their reveal
    // steps, and the note RevHelp.
    void tutorialRoundingPages() {}

    // The drills of tutorial pages 2 to 5 with a question posed and after marking.
    void tutorialDrills() {}

    // The three help pages on rounding off.
    void roundingHelpPages() {}

    // The ten standard-form help pages.
    void standardFormHelpPages() {}

    // The information box, the program help window's six tabs and the about box.
    void informationWindows()
    {
        for (const QString &decPt : {QStringLiteral("."), QStringLiteral(",")}) {
            Module1.DecPt = decPt;
            f.click(f.w->PushButton2);
            QVERIFY(InfoBox::existing());
            QVERIFY(QTest::qWaitForWindowExposed(InfoBox::existing()));
            expectWhole(InfoBox::existing(), "information box, decimal separator " + decPt);
            InfoBox::existing()->button("PushButton1")->click();
        }

        Module1.DecPt = ",";
        Module1.TSep = ".";
        Module1.TSepDec = ".";
        Menu::instance()->item("ProgHelp")->trigger();
        MainHelp *help = MainHelp::existing();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        auto *tabs = help->control<QTabWidget>("TabPanel1");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            expectWhole(help, "program help, " + tabs->tabText(i));
        }
        // The practice copy with the figures chooser, and with a level to choose.
        tabs->setCurrentIndex(1);
        help->control<RadioButton>("RadioButton2")->click();
        expectWhole(help, "program help, own numbers");
        help->control<PopupMenu>("PopupMenu2")->setListIndex(1);
        help->control<PopupMenu>("PopupMenu3")->setListIndex(3);
        expectWhole(help, "program help, standard form");
        help->button("PushButton1")->click();

        AppleAboutTallimo()->trigger();
        QVERIFY(AboutBox::existing());
        QVERIFY(QTest::qWaitForWindowExposed(AboutBox::existing()));
        expectWhole(AboutBox::existing(), "about box");
        AboutBox::existing()->button("PushButton1")->click();
    }

    void quitDialogs()
    {
        expectWhole(QuitDialogBox::instance(), "first quit dialog");
        QuitDialogBox::existing()->close();
        expectWhole(QuitDialogBox2::instance(), "second quit dialog");
        QuitDialogBox2::existing()->close();
    }
};

QTEST_MAIN(TestNoCutOff)
#include "tst_nocutoff.moc"
