// The number field of the student's own number, through real key and mouse events into
// the real exercise window: the key filter, live regrouping, the caret, Undo from the Edit
// menu and input methods. The chooser of figures and the number it reads have tests of
// their own (tst_figureschooser), and so has pasting.

#include <QtTest>

#include <QInputMethodEvent>
#include <QRandomGenerator>

#include "NumberFieldTest.h"
#include "app/TextField.h"

namespace {

QString key(const QString &name)
{
    if (name == QLatin1String("BS"))
        return NumberEntry::backspaceKey();
    return name;
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestNumberField : public NumberFieldTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        f.install();
        QVERIFY(f.startApp());
    }

    void cleanupTestCase() { f.closeAll(); }

    // The key filter's worked examples, typed: a refused key leaves the text as it was,
    // and no flag outlives its key. The decimal separator is a full stop and the group
    // separator a blank.
    void keyFilterTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        auto row = [](const char *t, int c, int s, const char *k, const char *after) {
            const QString name = QStringLiteral("%1 [%2+%3] %4").arg(QString::fromLatin1(t)).arg(c).arg(s)
                                     .arg(QString::fromLatin1(k));
            QTest::newRow(qPrintable(name)) << QString::fromLatin1(t) << c << s << key(QString::fromLatin1(k))
                                            << QString::fromLatin1(after);
        };
        row("", 0, 0, "0", "0");
        row("0", 1, 0, "7", "0");
        row("0", 1, 0, ".", "0.");
        row("0.5", 2, 0, "0", "0.05");
        row("5", 0, 0, "0", "5");
        row(".5", 0, 0, "0", "0.5");
        row("-", 1, 0, "0", "-0");
        row("-0", 2, 0, "3", "-0");
        row("12 345", 0, 0, "-", "-12 345");
        row("-12", 3, 0, "-", "-12");
        row("5", 1, 0, "-", "5");
        row("1.5", 1, 0, ".", "1.5");
        row("1.5", 3, 0, ".", "15.");
        row("0.5", 3, 0, ".", "0.5");
        row("0.5", 0, 2, ".", ".5");
        row("10", 1, 0, "BS", "0");
        row("102", 1, 0, "BS", "102");
        row("1 024", 1, 0, "BS", "1 024");
        row("0.5", 2, 0, "BS", "0.5");
        row("3.5", 2, 0, "BS", "35");
        row("1 234", 0, 5, "BS", "");
        row("1 234", 0, 0, "BS", "1 234");
        row("0", 1, 0, "BS", "");
        row("0", 0, 0, "-", "-0");
        row("-0", 0, 0, "5", "-0");
        row("-0", 2, 0, ".", "-0.");
        row("35", 0, 2, "0", "0");
        row("0.5", 1, 0, ".", "0.5");
        row("0.5", 0, 0, ".", ".05");
        row("12", 1, 0, "a", "12");
        row("12", 1, 0, "+", "12");
        row("12", 1, 0, ",", "12");
        row("12", 1, 0, " ", "12");
    }

    void keyFilterTyped()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        CHECKED(start(QStringLiteral(" ")));
        CHECKED(prepare(text, caret, selection));
        press(typed);
        QCOMPARE(field->text(), after);
        CHECKED(flagsAreClear());
    }

    // The other keys a line edit knows never get in. Tab is no character either: it
    // moves the focus on, to the chooser of figures.
    void otherKeysAreRefused()
    {
        CHECKED(start(QStringLiteral(",")));
        CHECKED(prepare(QStringLiteral("1,234"), 3));
        for (Qt::Key k : {Qt::Key_Delete, Qt::Key_Up, Qt::Key_Down}) {
            QTest::keyClick(field, k);
            QCOMPARE(field->text(), QStringLiteral("1,234"));
            QCOMPARE(field->cursorPosition(), 3);
        }
        QTest::keyClick(field, Qt::Key_Delete, Qt::ShiftModifier);   // cut
        QTest::keyClick(field, Qt::Key_Backspace, Qt::AltModifier);  // undo
        QCOMPARE(field->text(), QStringLiteral("1,234"));
        QVERIFY(!field->hasSelectedText());
        QVERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->text(), QStringLiteral("1,234"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->figuresChooser));
    }

    // Home, End, Shift+Home, Shift+End and Ctrl+A move the caret and select as in any
    // text field, through the field's own rules: what is typed or pasted next lands where
    // they put the caret, or replaces what they selected, and is regrouped with the caret
    // beside it. A marked sum's number, read-only, changes by none of them.
    void homeEndAndSelectAll_data()
    {
        // H Home, E End, h Shift+Home, e Shift+End, A Ctrl+A, L and R the arrows, B
        // Backspace, P Edit > Paste of "9"; anything else typed.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("Home") << "1234H9" << false << "91,234" << 1;
        QTest::newRow("End") << "1234HE5" << false << "12,345" << 6;
        QTest::newRow("Shift+Home") << "1234LLh9" << false << "934" << 1;
        QTest::newRow("Shift+End") << "1234HRe9" << false << "19" << 2;
        QTest::newRow("Ctrl+A") << "1234A9" << false << "9" << 1;
        QTest::newRow("Ctrl+A, Backspace") << "1234AB" << false << "" << 0;
        QTest::newRow("Home, then a paste") << "1234HP" << false << "91,234" << 1;
        QTest::newRow("Home, then a minus") << "1234H-" << false << "-1,234" << 1;
        QTest::newRow("marked: Home, then 9") << "H9" << true << "25" << -1;
        QTest::newRow("marked: Ctrl+A, then 9") << "A9" << true << "25" << -1;
    }

    void homeEndAndSelectAll()
    {
        QFETCH(QString, keys);
        QFETCH(bool, marked);
        QFETCH(QString, text);
        QFETCH(int, caret);
        CHECKED(start(QStringLiteral(",")));
        f.clipboard = QStringLiteral("9");
        if (marked) {
            QTest::keyClicks(field, QStringLiteral("25"));
            CHECKED(f.chooseFigures(1));
            QTest::keyClicks(w->answerField, QStringLiteral("30"));
            QTest::keyClick(w->answerField, Qt::Key_Return);
            QVERIFY(field->isReadOnly());
            field->setFocus();
        }
        for (const QChar k : keys) {
            switch (k.toLatin1()) {
            case 'H': QTest::keyClick(field, Qt::Key_Home); break;
            case 'E': QTest::keyClick(field, Qt::Key_End); break;
            case 'h': QTest::keyClick(field, Qt::Key_Home, Qt::ShiftModifier); break;
            case 'e': QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier); break;
            case 'A': QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); break;
            case 'L': QTest::keyClick(field, Qt::Key_Left); break;
            case 'R': QTest::keyClick(field, Qt::Key_Right); break;
            case 'B': QTest::keyClick(field, Qt::Key_Backspace); break;
            case 'P': CHECKED(triggerMenu(Menu::pasteItem())); break;
            default: QTest::keyClicks(field, QString(k)); break;
            }
        }
        QCOMPARE(field->text(), text);
        if (caret >= 0) {
            QCOMPARE(field->cursorPosition(), caret);
            QVERIFY(!field->hasSelectedText());
            CHECKED(flagsAreClear());
        } else {
            QCOMPARE(session.sumNumber(), 1);
            QCOMPARE(session.sum(1).numberShown, QStringLiteral("25"));
        }
    }

    // Regrouping with a comma as thousands separator; the question records the number
    // as shown.
    void regroupingTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("after");
        QTest::newRow("123 then 4") << "123" << 3 << "4" << "," << "1,234";
        QTest::newRow("ungrouped") << "123" << 3 << "4" << "" << "1234";
        QTest::newRow("12 then 5") << "12" << 2 << "5" << "," << "125";
        QTest::newRow("a: point after 1") << "12.34" << 1 << "." << "," << "1.234";
        QTest::newRow("b: point at end") << "12.34" << 5 << "." << "," << "1,234.";
        QTest::newRow("a: point after 1,2") << "1,234.5" << 3 << "." << "," << "12.345";
        QTest::newRow("c: .0 then point") << ".0" << 2 << "." << "," << "0.";
        QTest::newRow("c: point after .0") << ".05" << 2 << "." << "," << "0.5";
        QTest::newRow("d: -.0 then point") << "-.0" << 3 << "." << "," << "-0.";
    }

    void regroupingTyped()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, group);
        QFETCH(QString, after);
        CHECKED(start(group));
        CHECKED(prepare(text, caret));
        press(typed);
        QCOMPARE(field->text(), after);
        QCOMPARE(session.sum(1).numberShown, after);
        CHECKED(flagsAreClear());
    }

    // The caret repair's worked examples, typed with a comma as thousands separator.
    void caretTyped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDec");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");
        auto row = [](const char *name, const char *t, int c, int s, const char *k, const char *after, int ca,
                      const char *g = ",", const char *gd = "") {
            QTest::newRow(name) << QString::fromLatin1(t) << c << s << key(QString::fromLatin1(k))
                                << QString::fromLatin1(g) << QString::fromLatin1(gd) << QString::fromLatin1(after) << ca;
        };
        row("5 at end", "1,234", 5, 0, "5", "12,345", 6);
        row("9 after comma", "1,234", 2, 0, "9", "19,234", 2);
        row("9 at 1", "1,234", 1, 0, "9", "19,234", 2);
        row("9 into 123", "123", 1, 0, "9", "1,923", 3);
        row("6 after comma", "12,345", 3, 0, "6", "126,345", 3);
        row("backspace at end", "1,234", 5, 0, "BS", "123", 3);
        row("backspace deletes 2", "1,234", 3, 0, "BS", "134", 1);
        row("backspace deletes 6", "12,345,678", 8, 0, "BS", "1,234,578", 7);
        row("backspace deletes comma", "1,234", 2, 0, "BS", "1,234", 1);
        row("same, decimals by blanks", "1,234", 2, 0, "BS", "1,234", 2, ",", " ");
        row("point inside", "1,234", 3, 0, ".", "12.34", 3);
        row("point at end", "1,234", 5, 0, ".", "1,234.", 6);
        row("9 over 12", "12,345", 0, 2, "9", "9,345", 1);
        row("backspace over ,34", "12,345", 2, 3, "BS", "125", 2);
        row("9 over 2,3", "12,345", 1, 3, "9", "1,945", 3);
        row("9 over 345", "12,345", 3, 3, "9", "129", 3);
        row("ungrouped: 9 at 2", "1234", 2, 0, "9", "12934", 3, "");
        row("ungrouped: backspace at end", "1234", 4, 0, "BS", "123", 3, "");
        row("ungrouped: backspace at 2", "1234", 2, 0, "BS", "134", 1, "");
        row("full: digit over digit", "123,456,789,012,345,678,901,234,567,890", 5, 1, "9",
            "123,496,789,012,345,678,901,234,567,890", 5);
        row("full: backspace after first comma", "123,456,789,012,345,678,901,234,567,890", 4, 0, "BS",
            "123,456,789,012,345,678,901,234,567,890", 4);
    }

    void caretTyped()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(QString, typed);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);
        CHECKED(start(group, groupDec));
        CHECKED(prepare(text, caret, selection));
        press(typed);
        QCOMPARE(field->text(), after);
        QCOMPARE(field->cursorPosition(), caretAfter);
        QVERIFY(!field->hasSelectedText());
        // The selection change after the edit leaves the filter's view of the caret right.
        QCOMPARE(w->numberEntry.selectionStart, caretAfter);
        QCOMPARE(w->numberEntry.textAtSelection, after);
        CHECKED(flagsAreClear());
    }

    // A key press records the caret and length for every key, and the first key after a
    // click the caret that Undo restores.
    void keyPressRecordsTheCaret()
    {
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, QStringLiteral("1234"));
        QTest::keyClick(field, Qt::Key_Left);
        QCOMPARE(w->numberEntry.caretAtKey, 5);
        QCOMPARE(w->numberEntry.lengthAtKey, 5);
        QCOMPARE(field->cursorPosition(), 4);
        QTest::keyClick(field, Qt::Key_Up);  // refused, recorded all the same
        QCOMPARE(w->numberEntry.caretAtKey, 4);
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
        QVERIFY(w->numberEntry.clickedSinceKey);
        QCOMPARE(w->numberEntry.undoText, QStringLiteral("1,234"));
        field->setCursorPosition(2);
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(w->numberEntry.undoCaret, 2);
        QVERIFY(!w->numberEntry.clickedSinceKey);
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(w->numberEntry.undoCaret, 2);
        CHECKED(flagsAreClear());
    }

    // A backspace in the empty field is accepted but deletes nothing: its flag must not
    // make the next digit land in front of the one before.
    void acceptedKeyThatChangesNothingLeavesNoFlag()
    {
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClick(field, Qt::Key_Backspace);
        CHECKED(flagsAreClear());
        QTest::keyClicks(field, QStringLiteral("56"));
        QCOMPARE(field->text(), QStringLiteral("56"));
        QCOMPARE(field->cursorPosition(), 2);

        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Right);
        CHECKED(flagsAreClear());
    }

    // Thirty digits typed and then edited in the middle: nothing lost or doubled, one
    // decimal separator at most, the caret beside what was typed.
    void longNumberEditedInTheMiddle()
    {
        CHECKED(start(QStringLiteral(",")));
        const QString thirty = QStringLiteral("123456789012345678901234567890");
        QTest::keyClicks(field, thirty);
        QCOMPARE(field->text(), QStringLiteral("123,456,789,012,345,678,901,234,567,890"));
        QCOMPARE(field->cursorPosition(), 39);
        QTest::keyClick(field, '1');  // a 31st digit
        QCOMPARE(field->text().size(), 39);

        for (int i = 0; i < 20; ++i)
            QTest::keyClick(field, Qt::Key_Left);
        QCOMPARE(field->cursorPosition(), 19);  // 123,456,789,012,345|,678
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QStringLiteral("12,345,678,901,234,678,901,234,567,890"));
        QCOMPARE(field->text().left(field->cursorPosition()), QStringLiteral("12,345,678,901,234"));
        QTest::keyClick(field, '5');
        QCOMPARE(field->text(), QStringLiteral("123,456,789,012,345,678,901,234,567,890"));
        QCOMPARE(field->text().left(field->cursorPosition()), QStringLiteral("123,456,789,012,345"));

        QTest::keyClick(field, '.');
        QCOMPARE(field->text(), QStringLiteral("123,456,789,012,345.678901234567890"));
        QCOMPARE(field->cursorPosition(), 20);
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, '.');  // moves the point one place left
        QCOMPARE(field->text(), QStringLiteral("12,345,678,901,234.5678901234567890"));
        QCOMPARE(field->text().left(field->cursorPosition()), QStringLiteral("12,345,678,901,234."));

        QTest::keyClick(field, Qt::Key_Home);
        field->setCursorPosition(0);
        QTest::keyClick(field, '-');
        QCOMPARE(field->text(), QStringLiteral("-12,345,678,901,234.5678901234567890"));
        QCOMPARE(field->cursorPosition(), 1);
        QCOMPARE(NumberEntry::significantDigits(session.number.plain, session.separators.dec).size(), 30);
        QCOMPARE(rows().size(), 13);
        CHECKED(flagsAreClear());
    }

    // Random keys and selections into the real field follow the rules exactly as the
    // number-entry functions state them.
    void randomTypingMatchesTheRules()
    {
        CHECKED(start(QStringLiteral(","), QStringLiteral(",")));
        const NumberEntry::Separators s{session.separators.dec, session.separators.group, session.separators.groupDec};
        const QStringList keys{QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("8"), QStringLiteral("8"),
                               QStringLiteral("-"), QStringLiteral("."), NumberEntry::backspaceKey(),
                               NumberEntry::backspaceKey(), NumberEntry::leftKey(), NumberEntry::rightKey()};
        QRandomGenerator rng(7);
        NumberEntry::Field model;
        for (int step = 0; step < 1500; ++step) {
            if (step % 300 == 0) {
                CHECKED(prepare(QString(), 0));
                model = NumberEntry::Field{};
            }
            if (rng.bounded(5) == 0) {
                const int n = int(field->text().size());
                const int c = rng.bounded(n + 1);
                const int sel = rng.bounded(n - c + 1);
                if (sel > 0)
                    field->setSelection(c, sel);
                else
                    field->setCursorPosition(c);
                model.caret = c;
                model.selection = sel;
            }
            QString typed = keys.at(rng.bounded(keys.size()));
            // Where an arrow leaves a selection's caret is the platform's keyboard scheme.
            if (model.selection > 0 && (typed == NumberEntry::leftKey() || typed == NumberEntry::rightKey()))
                typed = QStringLiteral("8");
            const NumberEntry::Field before = model;
            model = NumberEntry::typeKey(model, typed, s).after;
            press(typed);
            const QString where = QStringLiteral("step %1: %2 [%3+%4] key %5")
                                      .arg(step).arg(before.text).arg(before.caret).arg(before.selection)
                                      .arg(typed.at(0).unicode());
            QVERIFY2(field->text() == model.text, qPrintable(where + " -> " + field->text()));
            if (!field->hasSelectedText())
                QVERIFY2(field->cursorPosition() == model.caret,
                         qPrintable(where + " -> caret " + QString::number(field->cursorPosition())));
            model.caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
            model.selection = int(field->selectedText().size());
        }
    }

    // Undo puts back the text of the last click and the caret of the first key after it.
    void undo()
    {
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, QStringLiteral("1234"));
        App::instance()->refreshMenuItems();
        QVERIFY(Menu::undoItem()->isEnabled());
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
        QCOMPARE(w->numberEntry.undoText, QStringLiteral("1,234"));
        QCOMPARE(field->cursorPosition(), 5);
        QTest::keyClicks(field, QStringLiteral("56"));
        QCOMPARE(field->text(), QStringLiteral("123,456"));
        QCOMPARE(w->numberEntry.undoCaret, 5);
        CHECKED(triggerMenu(Menu::undoItem()));
        QCOMPARE(field->text(), QStringLiteral("1,234"));
        QCOMPARE(field->cursorPosition(), 5);
        QCOMPARE(w->numberEntry.undoText, QStringLiteral("1,234"));
        App::instance()->refreshMenuItems();
        QVERIFY(!Menu::undoItem()->isEnabled());
        CHECKED(flagsAreClear());

        // With a blank as group separator, a click between 4 and 5 of 456 and a 0 typed.
        CHECKED(start(QStringLiteral(" ")));
        QTest::keyClicks(field, QStringLiteral("456"));
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
        field->setCursorPosition(1);
        QTest::keyClick(field, '0');
        QCOMPARE(field->text(), QStringLiteral("4 056"));
        QCOMPARE(w->numberEntry.undoCaret, 1);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);  // through the menu command
        QCOMPARE(field->text(), QStringLiteral("456"));
        QCOMPARE(field->cursorPosition(), 1);
        CHECKED(flagsAreClear());
    }

    // In a later sum the field was never clicked: Undo empties it, and the caret kept from
    // the earlier sum lies beyond the text.
    void undoInALaterSumClampsTheCaret()
    {
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, QStringLiteral("123456"));
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(field->width() - 3, field->height() / 2));
        QTest::keyClick(field, '7');
        QCOMPARE(w->numberEntry.undoCaret, 7);
        w->continueButton->click();
        QCOMPARE(session.sumNumber(), 2);
        QVERIFY(field->text().isEmpty());
        QVERIFY(session.sum(2).numberShown.isEmpty());
        QVERIFY(!w->figuresChooser->isEnabled());
        QTest::keyClicks(field, QStringLiteral("89"));
        CHECKED(triggerMenu(Menu::undoItem()));
        QVERIFY(field->text().isEmpty());
        QCOMPARE(field->cursorPosition(), 0);
        QVERIFY(!w->numberEntry.undoing);
        // Undo with nothing to undo leaves no flag for the next edit.
        App::instance()->undo();
        QVERIFY(!w->numberEntry.undoing);
        QTest::keyClicks(field, QStringLiteral("12"));
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(field->cursorPosition(), 2);
    }

    // The field keeps the focus only while the student keys a number in.
    void focus()
    {
        CHECKED(start(QStringLiteral(",")));
        QVERIFY(field->hasFocus());
        w->nameField->setEnabled(true);
        w->nameField->setFocus();
        field->setReadOnly(true);
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(!field->hasFocus());
        field->setReadOnly(false);
        QTest::mouseClick(field, Qt::LeftButton);
        QVERIFY(field->hasFocus());
    }

    // An input method's text is typed, key by key, through the key filter: it leaves
    // what typing the same characters leaves. Decimal digits of any script count as the
    // digits 0 to 9, typed or composed.
    void inputMethod_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("after");
        QTest::newRow("a zero in front") << "007" << "0";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("a minus inside") << "12-3" << "123";
        QTest::newRow("two points") << "1.2.3" << "12.3";
        QTest::newRow("full-width digits") << "\uFF11\uFF12\uFF13\uFF14" << "1,234";
        QTest::newRow("arabic-indic digits") << "\u0661\u0662\u0663" << "123";
        QTest::newRow("a line break") << "4\n5" << "45";
    }

    void inputMethod()
    {
        QFETCH(QString, committed);
        QFETCH(QString, after);
        CHECKED(start(QStringLiteral(",")));
        QInputMethodEvent composed;
        composed.setCommitString(committed);
        QApplication::sendEvent(field, &composed);
        QCOMPARE(field->text(), after);
        const QStringList offered = rows();
        const int chosen = w->figuresChooser->chosenRow();
        QCOMPARE(session.sum(1).numberShown, after);
        CHECKED(flagsAreClear());

        CHECKED(start(QStringLiteral(",")));
        for (const QChar c : committed)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(field->text(), after);
        QCOMPARE(rows(), offered);
        QCOMPARE(w->figuresChooser->chosenRow(), chosen);
    }

    // Text still being composed is not shown in the field, whose filter has not seen it;
    // the field tells input methods that it takes no text.
    void inputMethodShowsNoComposing()
    {
        CHECKED(start(QStringLiteral(",")));
        QCOMPARE(field->inputMethodQuery(Qt::ImEnabled), QVariant(false));
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(field, &query);
        QCOMPARE(query.value(Qt::ImEnabled), QVariant(false));

        QTest::keyClicks(field, QStringLiteral("12"));
        QApplication::setCursorFlashTime(0);  // the caret stays drawn
        const QImage before = field->grab().toImage();
        QInputMethodEvent composing(QStringLiteral("abc"), {});
        QApplication::sendEvent(field, &composing);
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(field->grab().toImage(), before);
    }

    // A marked sum takes nothing from an input method: not its number, not its answer.
    void inputMethodLeavesAMarkedSum()
    {
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, QStringLiteral("25"));
        CHECKED(f.chooseFigures(1));
        QTest::keyClicks(w->answerField, QStringLiteral("30"));
        QTest::keyClick(w->answerField, Qt::Key_Return);
        QVERIFY(w->okButton->isHidden());
        const QString number = w->sumNumberField->text();
        for (TextField *target : {field, w->answerField, w->sumNumberField}) {
            QInputMethodEvent composed;
            composed.setCommitString(QStringLiteral("9"));
            QApplication::sendEvent(target, &composed);
        }
        QCOMPARE(field->text(), QStringLiteral("25"));
        QCOMPARE(session.sum(1).numberShown, QStringLiteral("25"));
        QCOMPARE(w->sumNumberField->text(), number);
        QCOMPARE(session.sum(1).typedHead, QStringLiteral("30"));
        QVERIFY(!w->figuresChooser->isEnabled());
    }
};

QTEST_MAIN(TestNumberField)
#include "tst_numberfield.moc"
