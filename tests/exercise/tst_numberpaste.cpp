// Pasting into the number field of the student's own number, from the Edit menu and its
// shortcut: what comes in goes through the text change as typed text does, the caret
// then stands after it, and text that typing could not have made changes nothing.

#include <QClipboard>

#include "NumberFieldTest.h"
#include "app/ControlHelpers.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestNumberPaste : public NumberFieldTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        f.install();
        QVERIFY(f.startApp());
    }

    void cleanupTestCase() { f.closeAll(); }

    // The desktop's clipboard is the other programs' too: the opening leaves what they
    // copied on it, and Paste takes it as empty, disabled, until its content changes.
    void clipboardFromBeforeTheStartIsKept()
    {
        Services::setClipboard({}, {});
        auto restoreFake = qScopeGuard([this] { f.install(); });
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        CHECKED(start(QStringLiteral(",")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
        App::instance()->refreshMenuItems();
        QVERIFY(!Menu::pasteItem()->isEnabled());
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QVERIFY(field->text().isEmpty());

        QGuiApplication::clipboard()->setText(QStringLiteral("1234"));
        App::instance()->refreshMenuItems();
        QVERIFY(Menu::pasteItem()->isEnabled());
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("1,234"));
    }

    // Pasted text goes through the same text change as typed text, cut to 30 digits; the
    // caret then stands after the pasted characters, so the next digit follows them.
    void paste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("caretAfter");
        QTest::newRow("every point but the last goes") << "" << 0 << 0 << "1.2.3.4" << "123.4" << true << 5;
        QTest::newRow("grouped") << "" << 0 << 0 << "1234567" << "1,234,567" << true << 9;
        QTest::newRow("onto the end") << "12" << 2 << 0 << "34" << "1,234" << true << 5;
        QTest::newRow("into the middle") << "1,234" << 2 << 0 << "56" << "156,234" << true << 3;
        QTest::newRow("inside a group") << "12" << 1 << 0 << "34" << "1,342" << true << 4;
        QTest::newRow("over a selection") << "1,234" << 0 << 1 << "9" << "9,234" << true << 1;
        QTest::newRow("a second point, the first goes") << "12.5" << 2 << 0 << "3.4" << "1,234.5" << true << 5;
        QTest::newRow("blanks around it") << "" << 0 << 0 << " 42\n" << "42" << true << 2;
        QTest::newRow("grouped as shown") << "" << 0 << 0 << "1,234" << "1,234" << true << 5;
        // Digits of any script, as typing and input methods take them.
        QTest::newRow("full-width digits") << "" << 0 << 0 << "\uFF11\uFF12\uFF13\uFF14" << "1,234" << true << 5;
        QTest::newRow("arabic-indic digits") << "5" << 1 << 0 << "\u0661\u0662" << "512" << true << 3;
        QTest::newRow("an unfinished number") << "" << 0 << 0 << "-" << "-" << false << 1;
        QTest::newRow("cut to thirty digits") << "" << 0 << 0 << QString(35, QLatin1Char('1'))
                                              << "111,111,111,111,111,111,111,111,111,111" << true << 39;
        QTest::newRow("room for two") << "1,234,567,890,123,456,789,012,345,678" << 37 << 0 << "12345"
                                      << "123,456,789,012,345,678,901,234,567,812" << true << 39;
    }

    void paste()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(bool, valid);
        QFETCH(int, caretAfter);
        CHECKED(start(QStringLiteral(",")));
        CHECKED(prepare(text, caret, selection));
        f.clipboard = pasted;
        CHECKED(triggerMenu(Menu::pasteItem()));
        QCOMPARE(field->text(), after);
        QCOMPARE(field->cursorPosition(), caretAfter);
        QCOMPARE(w->figuresChooser->isEnabled(), valid);
        QCOMPARE(Controls::textColor(w->figuresCaption), valid ? QColor(0, 0, 0) : QColor(145, 145, 145));
        QCOMPARE(session.sum(1).numberShown, after);
        QCOMPARE(f.beeps, 0);
        CHECKED(flagsAreClear());
    }

    // A paste never leaves what the key filter keeps out: text that typing could not have
    // made changes nothing, and the message line says why.
    void refusedPaste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        const QString notANumber = QStringLiteral("Only a number can be pasted here.");
        const QString misplaced =
            QStringLiteral("That cannot be pasted there: the number would not be well formed.");
        QTest::newRow("a middle dot") << "" << 0 << "·" << notANumber;
        QTest::newRow("letters after a digit") << "5" << 1 << "abc" << notANumber;
        QTest::newRow("a letter among digits") << "" << 0 << "12a" << notANumber;
        QTest::newRow("an exponent") << "" << 0 << "1e5" << notANumber;
        QTest::newRow("separators only") << "1,234" << 5 << ",," << notANumber;
        QTest::newRow("a minus inside") << "" << 0 << "1-2" << misplaced;
        QTest::newRow("a minus behind digits") << "12" << 2 << "-" << misplaced;
        QTest::newRow("two zeros") << "" << 0 << "00" << misplaced;
        QTest::newRow("a digit behind a leading zero") << "0" << 1 << "5" << misplaced;
        QTest::newRow("a point beside the point") << "0.5" << 3 << "." << misplaced;
        QTest::newRow("a number the point repair would undo") << "0.5" << 3 << "12.3" << misplaced;
        QTest::newRow("thirty digits already") << "123,456,789,012,345,678,901,234,567,890" << 39 << "1"
                                               << "A number can have at most 30 digits.";
    }

    void refusedPaste()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        CHECKED(start(QStringLiteral(",")));
        CHECKED(prepare(text, caret));
        const QString question = session.sum(1).numberShown;
        const bool chooser = w->figuresChooser->isEnabled();
        f.clipboard = pasted;
        CHECKED(triggerMenu(Menu::pasteItem()));
        QCOMPARE(field->text(), text);
        QCOMPARE(field->cursorPosition(), caret);
        QCOMPARE(session.sum(1).numberShown, question);
        QCOMPARE(w->figuresChooser->isEnabled(), chooser);
        QCOMPARE(w->feedbackLine->text(), message);
        QCOMPARE(Controls::textColor(w->feedbackLine), QColor(220, 0, 0));
        QCOMPARE(f.beeps, 1);
    }

    // The paths of the report: a middle dot pasted into the empty field, then a digit
    // typed, then letters pasted after it: only the digit is ever in the field.
    void pastedTextNeverMixesWithTheNumber()
    {
        CHECKED(start(QStringLiteral(",")));
        f.clipboard = QStringLiteral("·");
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(field->text().isEmpty());
        QTest::keyClick(field, '5');
        QCOMPARE(field->text(), QStringLiteral("5"));
        QVERIFY(w->figuresChooser->isEnabled());
        f.clipboard = QStringLiteral("abc");
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("5"));
        QCOMPARE(session.sum(1).numberShown, QStringLiteral("5"));
        QCOMPARE(f.beeps, 2);
    }

    // A paste that leaves an unfinished number keeps the rows as they were, with no row
    // chosen.
    void invalidPasteKeepsTheRows()
    {
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, QStringLiteral("12"));
        QCOMPARE(rows(), (QStringList{QStringLiteral("Select"), QStringLiteral("1"), QStringLiteral("2")}));
        CHECKED(prepare(QString(), 0));
        f.clipboard = QStringLiteral("-");
        CHECKED(triggerMenu(Menu::pasteItem()));
        QCOMPARE(field->text(), QStringLiteral("-"));
        QCOMPARE(rows(), (QStringList{QStringLiteral("Select"), QStringLiteral("1"), QStringLiteral("2")}));
        QCOMPARE(w->figuresChooser->chosenRow(), -1);
        QVERIFY(!w->figuresChooser->isEnabled());
    }

    // A paste that the decimal-separator repair would undo changes nothing: the figures
    // offered stay those of the number shown, not those of the pasted text.
    void revertedPasteOffersTheFiguresShown()
    {
        CHECKED(start(QStringLiteral(",")));
        CHECKED(prepare(QStringLiteral("0.5"), 3));
        f.clipboard = QStringLiteral("12.3");
        CHECKED(triggerMenu(Menu::pasteItem()));
        QCOMPARE(field->text(), QStringLiteral("0.5"));
        QCOMPARE(rows(), (QStringList{QStringLiteral("Select"), QStringLiteral("1")}));
        QCOMPARE(NumberEntry::significantDigits(session.number.plain, session.separators.dec).size(), 1);
    }

    // The field has no way in of its own: no context menu, no drops, no middle-click
    // paste, no input method; the paste and undo chords reach the menu commands.
    void noBypass()
    {
        CHECKED(start(QStringLiteral(",")));
        QCOMPARE(field->contextMenuPolicy(), Qt::NoContextMenu);
        QVERIFY(!field->acceptDrops());
        QVERIFY(!field->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(field->inputMethodQuery(Qt::ImEnabled), QVariant(false));
        f.clipboard = QStringLiteral("1234");
        QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(5, 5));
        QVERIFY(field->text().isEmpty());
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("1,234"));
        QCOMPARE(session.sum(1).numberShown, QStringLiteral("1,234"));
        QCOMPARE(w->figuresChooser->chosenRow(), 0);
    }

    // Shift+Insert is a paste like Ctrl+V and Edit > Paste: the same text goes in, and the
    // same refusal, beep and message keep out what typing could not have made.
    void pasteKeys_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("Only a number can be pasted here.");
        for (const char *way : {"Edit > Paste", "Ctrl+V", "Shift+Insert"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, a number").arg(way))) << way << "1234" << "1,234" << "";
            QTest::newRow(qPrintable(QStringLiteral("%1, letters").arg(way))) << way << "abc" << "" << refused;
        }
    }

    void pasteKeys()
    {
        QFETCH(QString, way);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(QString, message);
        CHECKED(start(QStringLiteral(",")));
        f.clipboard = pasted;
        if (way == QLatin1String("Edit > Paste"))
            CHECKED(triggerMenu(Menu::pasteItem()));
        else if (way == QLatin1String("Ctrl+V"))
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(field->text(), after);
        QCOMPARE(session.sum(1).numberShown, after);
        QCOMPARE(w->feedbackLine->text(), message);
        QCOMPARE(f.beeps, message.isEmpty() ? 0 : 1);
        QCOMPARE(w->figuresChooser->chosenRow(), after.isEmpty() ? -1 : 0);
    }
};

QTEST_MAIN(TestNumberPaste)
#include "tst_numberpaste.moc"
