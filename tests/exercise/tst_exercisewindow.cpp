// The exercise window as the student first sees it, and its close check.

#include <QtTest>

#include <QFile>

#include "ExerciseFixture.h"
#include "app/Menu.h"
#include "prefs/PrefFile.h"
#include "app/PreferencesWindow.h"
#include "exercise/QuitDialog.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// The app is started once in initTestCase, and most tests read the window it returned; the
// separator tests reopen the window through the fixture and replace w.
class TestExerciseWindow : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    ExerciseWindow *w = nullptr;

    // The folder is made first so the open can succeed; if the open fails, the test fails and this
    // helper returns before writing.
    void writePrefs(const QByteArray &bytes)
    {
        QDir().mkpath(preferencesFolder());
        QFile file(separatorPrefsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The design box: a label may have grown past it to show its text whole.
    QRect boxOf(QWidget *c)
    {
        const auto *label = qobject_cast<Label *>(c);
        const QRect box = label ? label->designGeometry() : c->geometry();
        // The box is mapped into the central widget's coordinates so that controls nested in other
        // widgets compare against the same design numbers.
        return QRect(c->parentWidget()->mapTo(w->centralWidget(), box.topLeft()), box.size());
    }

private slots:
    // Any stored separator file is removed before the start, so the window opens with none. The
    // clipboard is filled beforehand so startUpState can check that Paste ignores it.
    void initTestCase()
    {
        f.install();
        QDir().mkpath(preferencesFolder());
        QFile::remove(separatorPrefsPath());
        f.clipboard = QStringLiteral("left over from before");
        w = f.startApp();
        QVERIFY(w);
    }

    // Removes the separator file so no stored preference outlives this test run.
    void cleanupTestCase()
    {
        f.closeAll();
        QFile::remove(separatorPrefsPath());
    }

    // QtTest runs slots in declaration order, so this sees the window exactly as startApp left it,
    // before any other test changes it.
    void startUpState()
    {
        QCOMPARE(w->objectName(), QStringLiteral("Window1"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Tallimo"));
        QCOMPARE(w->centralWidget()->size(), QSize(733, 550));
        QCOMPARE(ExerciseWindow::instance(), w);
        QCOMPARE(w->menuBar(), Menu::instance());
        QCOMPARE(sessionMode(session.setup), ModeProgramNumbers);
        QCOMPARE(session.helpPage, HelpPage::Tutorial);
        QCOMPARE(session.sumNumber(), 0);
        QCOMPARE(w->feedbackLine->text(),
                 QStringLiteral("To begin, enter your name or click a button for more info."));
        QCOMPARE(w->helpButton->text(), QStringLiteral("Teach Me"));
        QCOMPARE(w->clockText->text(), QStringLiteral("0 : 00"));
        QVERIFY(w->ordinaryAnswerText->text().isEmpty());
        QVERIFY(!w->numberField->isEnabled());
        QVERIFY(!w->sumNumberField->isEnabled());
        QVERIFY(w->sumNumberField->isReadOnly());
        QVERIFY(!w->answerField->isEnabled());
        QVERIFY(!w->startButton->isEnabled());
        QVERIFY(w->programNumbersRadio->isChecked());
        QVERIFY(!w->ownNumbersRadio->isChecked());
        QCOMPARE(w->figuresChooser->count(), 0);
        // A chooser with no rows reports -1 as its chosen row.
        QCOMPARE(w->figuresChooser->chosenRow(), -1);
        QCOMPARE(w->topicChooser->currentText(), QStringLiteral("Significant Figures"));
        QCOMPARE(w->answerFormChooser->currentText(), QStringLiteral("Ordinary or Std Form"));
        QCOMPARE(w->sumTypeChooser->chosenRow(), 0);
        QCOMPARE(w->levelChooser->chosenRow(), 0);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->nameField));
        // The expected date is the system locale's short form of today, computed at run time.
        QCOMPARE(w->dateField->text(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        // What was copied before the start stays on the clipboard, but Paste takes none of it.
        QCOMPARE(f.clipboard.text, QStringLiteral("left over from before"));
        QVERIFY(Services::clipboardText().isEmpty());
        // No symbol font of those names is installed here: the fallback marks.
        QCOMPARE(session.tick, QStringLiteral("√"));
        QCOMPARE(session.cross, QStringLiteral("X"));
        QCOMPARE(session.markFont, QStringLiteral("Geneva"));
        // No sum yet, and the window records into the program's session.
        QVERIFY(session.sums.empty() && !session.currentSum());
        QCOMPARE(&w->session, &currentSession());
    }

    // Each row gives a control's name, its box in central-widget coordinates, whether it is shown
    // at start, and its text, which defaults to empty.
    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        auto row = [](const char *n, QRect r, bool shown, const QString &t = QString()) {
            QTest::newRow(n) << QString::fromLatin1(n) << r << shown << t;
        };
        row("Rectangle2", {190, 346, 344, 26}, true);
        row("AnswerField", {192, 349, 340, 22}, true);
        row("Canvas3", {196, 347, 338, 30}, false);
        row("NumberField", {233, 253, 295, 22}, true);
        row("PopupMenu1", {455, 282, 71, 20}, false);
        // OK and Continue share nearly the same box; both are hidden until a sum needs one of
        // them.
        row("OKButton", {617, 349, 76, 20}, false, QStringLiteral("OK"));
        row("PushButton2", {17, 43, 76, 20}, true, QStringLiteral("Info"));
        row("StaticText1", {26, 100, 100, 20}, true, QStringLiteral("SELECT MODE"));
        row("StaticText2", {26, 118, 119, 20}, true, QStringLiteral("Sums Provided By"));
        row("RadioButton1", {122, 138, 18, 18}, true);
        row("RadioButton2", {122, 163, 18, 18}, true);
        row("StaticText3", {17, 137, 95, 20}, true, QStringLiteral("Tallimo"));
        row("StaticText4", {15, 161, 98, 19}, true, QStringLiteral("You, the User"));
        row("NameField", {189, 142, 380, 22}, true);
        row("ClassField", {287, 193, 120, 22}, true);
        row("DateField", {189, 193, 82, 22}, true);
        row("PrintButton", {600, 191, 100, 20}, false, QStringLiteral("Print  Report"));
        row("QuitButton", {617, 43, 76, 20}, false, QStringLiteral("Quit"));
        row("EquationNumber", {189, 253, 36, 22}, true);
        row("HelpButton", {617, 485, 76, 20}, true, QStringLiteral("Teach Me"));
        row("ScoreText", {629, 117, 51, 21}, true, QString());
        row("TimerText", {625, 254, 60, 16}, true, QStringLiteral("0 : 00"));
        row("StaticText5", {58, 421, 195, 18}, false, QStringLiteral("Answer in ordinary form."));
        row("StaticText7", {474, 421, 205, 18}, false, QStringLiteral("Answer in Standard Form."));
        row("StaticText11", {189, 121, 219, 20}, true, QStringLiteral("Please type in your name."));
        row("StaticText12", {189, 174, 59, 20}, true, QStringLiteral("Date"));
        row("StaticText13", {33, 252, 146, 22}, false, QStringLiteral("Question Number:"));
        row("StaticText14", {193, 326, 340, 22}, true, QString());
        row("StaticText15", {233, 229, 300, 22}, false, QStringLiteral("Number"));
        row("StaticText16", {77, 280, 368, 24}, false, QStringLiteral("Number of Significant Figures:"));
        row("StartButton", {604, 192, 98, 20}, true, QStringLiteral("Practise Now"));
        row("StaticText17", {103, 485, 92, 22}, true, QStringLiteral("Awards:"));
        row("StaticText18", {609, 87, 92, 22}, true, QStringLiteral("Scoreboard"));
        row("StaticText19", {608, 224, 92, 22}, false, QStringLiteral("Timer"));
        row("Canvas1", {474, 439, 193, 22}, true);
        row("StaticText9", {60, 350, 121, 21}, false, QStringLiteral("Your Answer:"));
        row("StaticText8", {290, 174, 121, 20}, true, QStringLiteral("Class (Optional)"));
        row("StaticText10", {20, 203, 143, 13}, true, QStringLiteral("Enter your answers in"));
        row("AnswerForm", {19, 220, 128, 15}, true);
        row("ContinueButton", {617, 350, 76, 20}, false, QStringLiteral("Continue"));
        row("PopupMenu2", {17, 73, 132, 20}, true);
        row("PopupMenu3", {17, 199, 148, 20}, false);
        row("Rectangle1", {233, 252, 298, 24}, false);
        row("Canvas2", {238, 252, 295, 30}, false);
        row("PopupMenu5", {62, 225, 73, 20}, false);
        row("StaticText20", {2, 224, 54, 21}, false, QStringLiteral("Level: "));
        row("StaticText6", {58, 441, 331, 23}, true, QString());
    }

    // Text is compared only for QLabel and QPushButton; for other controls the text column is
    // ignored, and an empty expected text requires an empty label or button.
    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY2(c, qPrintable(name));
        QCOMPARE(boxOf(c), box);
        // isHidden reads the control's own hidden state, so this holds whether or not its parents
        // are shown.
        QCOMPARE(!c->isHidden(), shown);
        if (auto *label = qobject_cast<QLabel *>(c))
            QCOMPARE(label->text(), text);
        else if (auto *b = qobject_cast<QPushButton *>(c))
            QCOMPARE(b->text(), text);
    }

    // An empty family means only size, weight and colour are checked for that control.
    void fontsAndColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("AnswerField") << "AnswerField" << "Helvetica" << 15 << true << QColor(0x6c18b0);
        QTest::newRow("RorWStaticText") << "RorWStaticText" << "Helvetica" << 15 << true << QColor(0x612ccc);
        QTest::newRow("ScoreText") << "ScoreText" << QString() << 20 << true << QColor(Qt::black);
        QTest::newRow("StaticText2") << "StaticText2" << QString() << 12 << false << QColor(0x5918bb);
        QTest::newRow("StaticText4") << "StaticText4" << QString() << 12 << false << QColor(0xaaaaaa);
        QTest::newRow("StaticText6") << "StaticText6" << "Helvetica" << 16 << true << QColor(Qt::black);
        QTest::newRow("StaticText19") << "StaticText19" << "Helvetica" << 14 << false << QColor(0x8154d1);
        QTest::newRow("StaticText9") << "StaticText9" << "Helvetica" << 14 << true << QColor(0x1821cc);
    }

    void fontsAndColours()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, size);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        QWidget *c = w->findChild<QWidget *>(name);
        QVERIFY(c);
        if (!family.isEmpty())
            QCOMPARE(c->font().family(), family);
        QCOMPARE(c->font().pixelSize(), size);
        QCOMPARE(c->font().bold(), bold);
        // The text colour is read from the palette's WindowText role.
        QCOMPARE(c->palette().color(QPalette::WindowText), colour);
    }

    void limitsAndWells()
    {
        QCOMPARE(w->answerField->mostCharacters, 42);
        QCOMPARE(w->numberField->mostCharacters, 30);  // digits, not characters
        QCOMPARE(w->nameField->mostCharacters, 40);
        QCOMPARE(w->classField->mostCharacters, 12);
        QCOMPARE(w->dateField->mostCharacters, 11);
        QCOMPARE(w->sumNumberField->mostCharacters, 0);
        // Index 0 has no well; wells 1 to 6 each carry their own index.
        QVERIFY(!w->awardWells[0]);
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(w->awardWells[i]->objectName(), QStringLiteral("ImageWell1"));
            QCOMPARE(w->awardWells[i]->index(), i);
            QCOMPARE(w->awardWells[i]->size(), QSize(32, 32));
            QVERIFY(!w->awardWells[i]->image().isNull());
        }
        QCOMPARE(w->clockTimer->interval(), 1000);
        QVERIFY(w->clockTimer->isActive());
    }

    // The field keeps 12 characters: "7B and some more" stops after "7B and some " (7, B, space,
    // a, n, d, space, s, o, m, e, space). It is cleared before and after so other tests see an
    // empty field.
    void classFieldTypingStopsAtItsLimit()
    {
        w->classField->clear();
        QTest::keyClicks(w->classField, QStringLiteral("7B and some more"));
        QCOMPARE(w->classField->text(), QStringLiteral("7B and some "));
        w->classField->clear();
    }

    // close() returns false because the close is refused: one beep, the quit dialog opens and the
    // window stays. The dialog is closed so later tests do not meet it.
    void closeBoxAsksFirst()
    {
        f.beeps = 0;
        QVERIFY(!w->close());
        QCOMPARE(f.beeps, 1);
        QVERIFY(QuitAfterReportDialog::existing());
        QVERIFY(ExerciseWindow::existing() == w);
        QuitAfterReportDialog::existing()->close();
    }

    // A thousands separator written right to left, read from the file, would reverse the
    // groups of every number ("567׳234׳1"): it is read as none. The Arabic thousands
    // separator takes the digits' direction and groups them.
    void storedSeparatorKeepsNumbersInOrder_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Each of these three stored separators is expected to give the digits with no grouping at
        // all.
        for (const char16_t c : {0x05F3, 0x061F, 0x06D4})
            QTest::addRow("U+%04X", unsigned(c)) << QString(QChar(c)) << "1234567";
        const QString arabicThousands(QChar(0x066C));
        QTest::newRow("arabic thousands separator") << arabicThousands
                                                    << "1" + arabicThousands + "234" + arabicThousands + "567";
    }

    void storedSeparatorKeepsNumbersInOrder()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const QByteArray sep = stored.toUtf8();
        // The stored record is a fixed two-byte prefix followed by the separator twice, each copy
        // preceded by one byte holding its UTF-8 length.
        CHECKED(writePrefs(QByteArray("\x01.", 2) + char(sep.size()) + sep + char(sep.size()) + sep));
        // Reopening the window reads the file just written, so w is replaced by the new window.
        w = f.open();
        f.click(w->ownNumbersRadio);
        f.typeName(QStringLiteral("Ann"));
        f.click(w->startButton);
        // With own numbers chosen, Practise Now puts the focus in the number field, so the keys
        // typed next land there.
        QVERIFY(w->numberField->hasFocus());
        QTest::keyClicks(w->numberField, QStringLiteral("1234567"));
        // Seven digits grouped in threes from the right: 1, 234, 567.
        QCOMPARE(w->numberField->text(), shown);
        // Removed so the next row starts without a stored file.
        QFile::remove(separatorPrefsPath());
    }

    // Each row gives the file bytes (empty for no file), whether the preferences window should
    // open, and the group separator the session should end up with.
    void separatorClashOpensPreferences_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("tsep");
        QTest::newRow("no file: no grouping") << QByteArray() << false << QString();
        QTest::newRow("stored comma") << QByteArray("\x01.\x01,\x01,", 6) << false << QStringLiteral(",");
        QTest::newRow("stored point clashes") << QByteArray("\x01,\x01.\x01.", 6) << true << QStringLiteral(".");
    }

    void separatorClashOpensPreferences()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, opens);
        QFETCH(QString, tsep);
        // Removed first so the "no file" row truly has none; a file is written only when the row
        // supplies bytes.
        QFile::remove(separatorPrefsPath());
        if (!file.isEmpty())
            CHECKED(writePrefs(file));
        w = f.open();
        // The decimal separator is "." in every row, so a stored group separator of "." equals it,
        // and in that row the preferences window opens.
        QCOMPARE(session.separators.dec, QStringLiteral("."));
        QCOMPARE(session.separators.group, tsep);
        QCOMPARE(PreferencesWindow::existing() != nullptr, opens);
        // The preferences window is closed so it does not stay open into the next row or test.
        if (PreferencesWindow *p = PreferencesWindow::existing())
            p->close();
        QFile::remove(separatorPrefsPath());
    }
};

QTEST_MAIN(TestExerciseWindow)
#include "tst_exercisewindow.moc"
