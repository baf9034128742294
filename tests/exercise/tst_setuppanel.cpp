// The set-up panel: the name rule, the class field, topics, sum types, radios and hover
// colours, all through real key and mouse events.

#include <QtTest>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

#include "ExerciseFixture.h"
#include "app/ControlHelpers.h"
#include "app/TextField.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Each test function, and each of its data rows, runs after init(), which calls f.open(). The
// fixture is installed once before the first test and closed once after the last. The session
// reached through session is program-wide, so tests read it only after their own clicks.
class TestSetupPanel : public QObject {
    Q_OBJECT
    ExerciseFixture f;

    // Reads a caption's text colour through Controls::textColor; the radio and hover tests compare
    // it against fixed colours or against values captured earlier in the same test.
    QColor colour(QWidget *c) { return Controls::textColor(c); }

    // Moves the pointer to local point (9, 9) inside the widget. leave() below is its counterpart,
    // since no leave event follows on the offscreen platform.
    void hover(QWidget *c) { QTest::mouseMove(c, QPoint(9, 9)); }

    // Brings the clipboard's text into the focused field the way the student chooses.
    static void pasteBy(QLineEdit *edit, const QString &way)
    {
        // Each label matches a label in the data tables. Any label matched by no branch, such as
        // "insert, as a middle click does", falls through to the final insert() call.
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("context menu")) {
            // The event carries local (5, 5) and the same point mapped to global coordinates. The
            // line edit is expected to have opened its standard menu as the active popup by the
            // time sendEvent returns; otherwise the QVERIFY below fails the row.
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(edit, &e);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // A failing QVERIFY here only returns from pasteBy, which is why every caller wraps
            // the call in CHECKED.
            QVERIFY(menu);
            QAction *pasteItem = nullptr;
            for (QAction *a : menu->actions()) {
                // Matches the menu item by its label with the mnemonic ampersand. If several items
                // match, the last one wins.
                if (a->text().startsWith(QLatin1String("&Paste")))
                    pasteItem = a;
            }
            // The item must also be enabled, so an empty clipboard or a field that refuses pasting
            // fails the row rather than silently inserting nothing.
            QVERIFY(pasteItem && pasteItem->isEnabled());
            // trigger() pastes at once. The menu is then closed so that no popup is left open to
            // catch the next row's events.
            pasteItem->trigger();
            menu->close();
        } else if (way == QLatin1String("drop")) {
            // Qt delivers a drop to the widget that took the drag as it entered.
            QMimeData dragged;
            // The dragged text is copied from the clipboard into its own QMimeData. The drop
            // therefore tests the field's drop handling, not its clipboard paste.
            dragged.setText(QGuiApplication::clipboard()->text());
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            // Asserting the accepted enter event makes sure the field takes the drag at all before
            // the drop is sent.
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
        } else if (way == QLatin1String("input method")) {
            // A commit string with no preedit acts as an input method finishing a composition, so
            // the text arrives through the input-method path rather than as key presses.
            QInputMethodEvent composed;
            composed.setCommitString(QGuiApplication::clipboard()->text());
            QApplication::sendEvent(edit, &composed);
        } else if (way == QLatin1String("typed")) {
            // Each character goes in as a key event with Key_unknown and the character as its
            // text. Control and formatting characters that have no key of their own can still be
            // typed this way.
            for (const QChar c : QGuiApplication::clipboard()->text())
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        } else {
            edit->insert(QGuiApplication::clipboard()->text());
        }
    }

    // Line breaks, tabs, the C0 and C1 controls and the bidirectional formatting characters.
    static bool holdsStrayCharacters(const QString &t)
    {
        // The class covers U+0000 to U+001F (including tab, LF and CR), U+007F to U+009F (DEL and
        // the C1 set, including NEL), the Arabic letter mark, LRM and RLM, U+2028 to U+202E (the
        // line and paragraph separators, embeddings and overrides) and the isolates U+2066 to
        // U+2069. The expression is static, so it is built only once.
        static const QRegularExpression stray(QStringLiteral(
            "[\\x{0}-\\x{1f}\\x{7f}-\\x{9f}\\x{61c}\\x{200e}\\x{200f}\\x{2028}-\\x{202e}\\x{2066}-\\x{2069}]"));
        return t.contains(stray);
    }
    // The offscreen platform sends no leave event when the pointer moves on.
    void leave(QWidget *c)
    {
        // A plain Leave event is delivered synchronously, which lets the tests check the colours
        // straight afterwards.
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(c, &e);
    }

private slots:
    void initTestCase() { f.install(); }
    void init() { f.open(); }
    void cleanupTestCase() { f.closeAll(); }

    // These rows show the name rule at work. A leading digit, underscore or blank is refused, and
    // so is an accented capital as the first character: "Éva" keeps only "va". Letters typed after
    // a refused first character are kept, blanks inside the name stay, and lower case is allowed.
    // Start is enabled exactly when the name ends up non-empty.
    void nameRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("startEnabled");
        QTest::newRow("digit first") << "1" << "" << false;
        QTest::newRow("letter") << "A" << "A" << true;
        QTest::newRow("digit then letters") << "1Ann" << "Ann" << true;
        QTest::newRow("blank first") << " Ann" << "Ann" << true;
        QTest::newRow("accented letter") << "Éva" << "va" << true;
        QTest::newRow("underscore") << "_" << "" << false;
        QTest::newRow("lower case") << "ann lee" << "ann lee" << true;
    }

    // f.typeName types the text into the name field. Both the resulting text and the Start
    // button's state are checked.
    void nameRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, startEnabled);
        f.typeName(typed);
        QCOMPARE(f.w->nameField->text(), name);
        QCOMPARE(f.w->startButton->isEnabled(), startEnabled);
    }

    // Pressing Home and then '7' would give "7Ann". Here the whole field empties, unlike the
    // "digit then letters" row, where the digit typed into an empty field is refused and the
    // following letters are kept.
    void digitBeforeAGoodNameEmptiesIt()
    {
        f.typeName("Ann");
        QTest::keyClick(f.w->nameField, Qt::Key_Home);
        QTest::keyClick(f.w->nameField, '7');
        QVERIFY(f.w->nameField->text().isEmpty());
        QVERIFY(!f.w->startButton->isEnabled());
    }

    // Two backspaces remove both letters of "Al". Once the field is empty, Start must turn off
    // again.
    void deletingTheNameDisablesStart()
    {
        f.typeName("Al");
        QVERIFY(f.w->startButton->isEnabled());
        QTest::keyClick(f.w->nameField, Qt::Key_Backspace);
        QTest::keyClick(f.w->nameField, Qt::Key_Backspace);
        QVERIFY(!f.w->startButton->isEnabled());
    }

    // A lone blank is refused, leaving the field empty. Blanks inside or at the end of a class are
    // kept as typed.
    void classField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("single blank") << " " << "";
        QTest::newRow("blank inside") << "7 B" << "7 B";
        QTest::newRow("trailing blank") << "7B " << "7B ";
    }

    void classField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        f.w->classField->setFocus();
        QTest::keyClicks(f.w->classField, typed);
        QCOMPARE(f.w->classField->text(), kept);
    }

    // The name, class and date fields hold to their lengths however text comes in.
    void fieldLimits_data()
    {
        // Three fields times four ways give twelve rows. The limits are 40 for the name, 12 for
        // the class and 11 for the date.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("most");
        QTest::addColumn<QString>("way");
        for (const auto &[name, most] : {std::pair{"NameField", 40}, {"ClassField", 12}, {"DateField", 11}}) {
            for (const char *way : {"Ctrl+V", "Shift+Insert", "context menu", "insert, as a middle click does"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, way))) << name << most << way;
        }
    }

    // The field is cleared first so the cut is measured from position 0. For example, the class
    // field should hold "Abcdefghij" plus "Ab", twelve characters in all, with the caret at 12.
    void fieldLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, most);
        QFETCH(QString, way);
        auto *edit = f.w->findChild<TextField *>(field);
        QVERIFY(edit);
        edit->setText(QString());
        edit->setFocus();
        const QString pasted = QStringLiteral("Abcdefghij").repeated(6) + QStringLiteral("yz");
        // Guards the arithmetic the rows depend on: 6 × 10 + 2 = 62, which is longer than every
        // limit, so every row must truncate.
        QCOMPARE(pasted.size(), 62);
        QGuiApplication::clipboard()->setText(pasted);
        CHECKED(pasteBy(edit, way));
        QCOMPARE(edit->text(), pasted.left(most));
        QCOMPARE(edit->cursorPosition(), most);
        // Undo and Redo bring back only what the field has held.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        // Only the length is checked after Undo and Redo, because which earlier state they restore
        // can differ from one way of bringing text in to another.
        QVERIFY(edit->text().size() <= most);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(edit->text().size() <= most);
    }

    // A limit never cuts a character in half, however text comes in: a surrogate pair, a
    // flag, a letter and its combining marks, an emoji sequence go in whole or not at all,
    // and what fits of the text before them stays.
    void wholeCharactersAtTheLimit_data()
    {
        // The counts below are in UTF-16 units. letters39 is 39 units, one short of the name
        // limit, so a 2-unit surrogate pair cannot go in. In the class "abcdefghi" plus "x" makes
        // 10, and the 4-unit flag would make 14, over 12, so only "x" stays. In the date,
        // "12/05/20" plus "a" makes 9, and the 3-unit accented letter would make 12, over 11. The
        // 8-unit family would take 35 to 43; its first 2-unit person would fit alone but must not
        // go in. "7" plus 4 plus 3 makes 8, so everything fits.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("kept");
        const QString letters39 = QStringLiteral("Abcdefghij").repeated(3) + QStringLiteral("abcdefghi");
        const QString grinning = QStringLiteral("\U0001F600");
        const QString flag = QStringLiteral("\U0001F1EC\U0001F1E7");
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        const QString thumbsUp = QStringLiteral("\U0001F44D\U0001F3FD");
        const QString accented = QStringLiteral("e\u0301\u0302");
        // The anonymous struct keeps each case's row name and field name next to its columns. The
        // loop below then multiplies the cases by the ways: seven cases times four ways give 28
        // rows.
        const struct {
            const char *name;
            const char *field;
            QString filled;
            int caret;
            QString brought;
            QString kept;
        } cases[] = {
            {"pair at the end of the name", "NameField", letters39, 39, grinning, ""},
            {"pair in the middle of the class", "ClassField", "abcdefghijk", 8, grinning, ""},
            {"flag after a letter", "ClassField", "abcdefghi", 9, "x" + flag, "x"},
            {"letter and its marks", "DateField", "12/05/20", 8, "a" + accented, "a"},
            {"emoji sequence", "NameField", letters39.left(35), 35, family, ""},
            {"skin tone after two letters", "NameField", letters39.left(35), 35, "ab" + thumbsUp, "ab"},
            {"all of it fits", "ClassField", "7", 1, flag + accented, flag + accented},
        };
        for (const auto &c : cases) {
            for (const char *way : {"Ctrl+V", "context menu", "drop", "input method"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(c.name, way)))
                    << c.field << way << c.filled << c.caret << c.brought << c.kept;
            }
        }
    }

    void wholeCharactersAtTheLimit()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(QString, filled);
        QFETCH(int, caret);
        QFETCH(QString, brought);
        QFETCH(QString, kept);
        // The field is refilled and the caret placed for each row, so the insertion point comes
        // from the data rather than from earlier rows.
        auto *edit = f.w->findChild<TextField *>(field);
        QVERIFY(edit);
        edit->setText(filled);
        edit->setFocus();
        edit->setCursorPosition(caret);
        // A drop goes in where it lands.
        const int at = way == QLatin1String("drop") ? edit->cursorPositionAt(QPoint(5, 5)) : caret;
        QGuiApplication::clipboard()->setText(brought);
        CHECKED(pasteBy(edit, way));
        // The expected text is the filled text split at the insertion point, with only the kept
        // part of the brought text inserted between the two halves.
        QCOMPARE(edit->text(), filled.left(at) + kept + filled.mid(at));
    }

    // The name, class and date are one-line fields however text comes in: a line break
    // or a tab becomes one blank, and the other controls and the direction marks,
    // embeddings, overrides and isolates go, also after Undo and Redo.
    void oneLineFields_data()
    {
        // Tracing brought gives the kept text "A B C DE  F". LF, the CRLF pair and the tab each
        // become one blank. The override, the RLM, the isolate and U+0001 are removed. NEL and
        // U+2028 each become a blank, which gives the two blanks before F. The typed string holds
        // only direction controls between its letters, so typing it keeps "ABCDE". Three fields
        // times seven ways give 21 rows.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("brought");
        QTest::addColumn<QString>("kept");
        const QString brought = QStringLiteral("A\nB\r\nC\tD") + QChar(0x202E) + QStringLiteral("E") + QChar(0x200F)
                                + QChar(0x2066) + QChar(0x01) + QChar(0x0085) + QChar(0x2028) + QStringLiteral("F");
        const QString typed = QStringLiteral("A") + QChar(0x202E) + QStringLiteral("B") + QChar(0x200F)
                              + QStringLiteral("C") + QChar(0x2067) + QStringLiteral("D") + QChar(0x061C)
                              + QStringLiteral("E");
        for (const char *field : {"NameField", "ClassField", "DateField"}) {
            for (const char *way : {"Ctrl+V", "Shift+Insert", "context menu", "insert, as a middle click does", "drop",
                                    "input method"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(field, way)))
                    << field << way << brought << "A B C DE  F";
            }
            QTest::newRow(qPrintable(QStringLiteral("%1, typed").arg(field))) << field << "typed" << typed << "ABCDE";
        }
    }

    // The field starts empty so the exact expected text can be compared.
    void oneLineFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(QString, brought);
        QFETCH(QString, kept);
        auto *edit = f.w->findChild<TextField *>(field);
        QVERIFY(edit);
        edit->setText(QString());
        edit->setFocus();
        QGuiApplication::clipboard()->setText(brought);
        CHECKED(pasteBy(edit, way));
        QCOMPARE(edit->text(), kept);
        // After Undo and Redo the exact text can vary, so only the absence of any character
        // matched by holdsStrayCharacters is checked.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!holdsStrayCharacters(edit->text()));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!holdsStrayCharacters(edit->text()));
    }

    // Locked by the first start, the name, class and date take no text from an input
    // method either: every report prints what the session started with.
    void lockedFieldsTakeNoComposedText()
    {
        // The date is captured before Start because the program fills it in. Start must begin sum
        // number 1; the loop then checks that each field is disabled, reports input methods as
        // off, and ignores a commit string sent to it directly.
        f.typeName(QStringLiteral("Ann"));
        f.w->classField->setText(QStringLiteral("7B"));
        const QString date = f.w->dateField->text();
        f.click(f.w->startButton);
        QCOMPARE(session.sumNumber(), 1);
        for (TextField *field : {f.w->nameField, f.w->classField, f.w->dateField}) {
            QVERIFY(!field->isEnabled());
            QCOMPARE(field->inputMethodQuery(Qt::ImEnabled), QVariant(false));
            QInputMethodEvent composed;
            composed.setCommitString(QStringLiteral("X"));
            QApplication::sendEvent(field, &composed);
        }
        QCOMPARE(f.w->nameField->text(), QStringLiteral("Ann"));
        QCOMPARE(f.w->classField->text(), QStringLiteral("7B"));
        QCOMPARE(f.w->dateField->text(), date);
    }

    // Text that the program puts in is one line too: a date format with direction marks
    // prints as the field shows it.
    void dateFromCodeIsOneLine()
    {
        // Each RLM between the parts of the date is removed by setText itself, so "12", RLM,
        // "/05", RLM, "/2025" reads back as the ten-character "12/05/2025".
        const QChar rlm(0x200F);
        f.w->dateField->setText(QStringLiteral("12") + rlm + QStringLiteral("/05") + rlm + QStringLiteral("/2025"));
        QCOMPARE(f.w->dateField->text(), QStringLiteral("12/05/2025"));
    }

    // A paste into a nearly full field keeps the head of the pasted text, where the caret
    // is; a full field takes nothing.
    void pasteIntoANearlyFullField()
    {
        // "7B-1234" is 7 characters, which leaves 5 under the class limit of 12. Pasting at caret
        // 2 inserts "abcde", so the text becomes "7Babcde-1234" with the caret at 2 + 5 = 7. The
        // field is then full, and the second paste changes nothing.
        QLineEdit *edit = f.w->classField;
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("7B-1234"));
        edit->setCursorPosition(2);
        QGuiApplication::clipboard()->setText(QStringLiteral("abcdefgh"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("7Babcde-1234"));
        QCOMPARE(edit->cursorPosition(), 7);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("7Babcde-1234"));
    }

    // The date the program fills in is never cut, even in a locale whose short date is
    // longer than the field's 11 characters; but nothing the student brings makes it longer.
    void longDateFromTheLocaleStaysWhole()
    {
        // The 13-character date set by the program is kept whole even though it is over the limit
        // of 11. Typing '1' at the end and pasting "99" both leave it unchanged.
        TextField *date = f.w->dateField;
        date->setText(QStringLiteral("2026. 12. 12."));
        QCOMPARE(date->text(), QStringLiteral("2026. 12. 12."));
        date->setFocus();
        date->end(false);
        QTest::keyClick(date, '1');
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(date->text(), QStringLiteral("2026. 12. 12."));
        // Shortened by the student, it may grow back no further than the limit allows:
        // past 11 characters, not at all.
        QTest::keyClick(date, Qt::Key_Backspace);
        QTest::keyClick(date, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(date->text(), QStringLiteral("2026. 12. 12"));
    }

    // Topic row 1 shows the sum type chooser and hides the answer form chooser, its caption and
    // the number field. It also disables both radios. Even with a name typed, Start stays off
    // until a sum type is chosen.
    void standardFormNeedsASumType()
    {
        ExerciseWindow *w = f.w;
        f.typeName("Ann");
        ExerciseFixture::choose(w->topicChooser, 1);
        QVERIFY(!w->sumTypeChooser->isHidden());
        QVERIFY(w->answerFormChooser->isHidden());
        QVERIFY(w->answerFormCaption->isHidden());
        QVERIFY(!w->programNumbersRadio->isEnabled() && !w->ownNumbersRadio->isEnabled());
        QVERIFY(!w->questionFrame->isHidden() && !w->questionCanvas->isHidden()
                && !w->markedAnswerCanvas->isHidden());
        QVERIFY(w->numberField->isHidden());
        QVERIFY(!w->startButton->isEnabled());

        // Sum type rows 1 and 2 change the heading of the answer panel, and row 4 shows the level
        // chooser and its caption. Choosing row 0 again turns Start off and hides the level
        // chooser, so row 0 counts as no sum type chosen.
        ExerciseFixture::choose(w->sumTypeChooser, 1);
        QVERIFY(w->startButton->isEnabled());
        QCOMPARE(w->standardAnswerHeading->text(), QStringLiteral("Answer in Standard Form"));
        QVERIFY(w->levelChooser->isHidden());

        ExerciseFixture::choose(w->sumTypeChooser, 2);
        QCOMPARE(w->standardAnswerHeading->text(), QStringLiteral("Answer in Ordinary Form"));

        ExerciseFixture::choose(w->sumTypeChooser, 4);
        QVERIFY(!w->levelChooser->isHidden());
        QVERIFY(!w->levelCaption->isHidden());

        ExerciseFixture::choose(w->sumTypeChooser, 0);
        QVERIFY(!w->startButton->isEnabled());
        QVERIFY(w->levelChooser->isHidden());
    }

    // The own-numbers radio is chosen before the name, together with answer form row 2. Switching
    // to topic 1 must then bring everything back: the source returns to Program, the program's
    // radio is checked, the two captions swap colours, and the answer form chooser returns to row
    // 0.
    void switchingTopicsResetsTheSource()
    {
        ExerciseWindow *w = f.w;
        f.click(w->ownNumbersRadio);
        QCOMPARE(session.setup.source, SumSource::Student);
        f.typeName("Ann");
        ExerciseFixture::choose(w->answerFormChooser, 2);

        ExerciseFixture::choose(w->topicChooser, 1);
        QVERIFY(w->programNumbersRadio->isChecked());
        QCOMPARE(session.setup.source, SumSource::Program);
        QCOMPARE(colour(w->programNumbersCaption), QColor(89, 23, 186));
        QCOMPARE(colour(w->ownNumbersCaption), QColor(180, 180, 180));
        QVERIFY(!w->startButton->isEnabled());
        QCOMPARE(w->answerFormChooser->chosenRow(), 0);

        // Topic 0 needs no sum type, so with the name typed Start is enabled again. The level
        // chooser stays hidden even though sum type 3 is still chosen.
        ExerciseFixture::choose(w->sumTypeChooser, 3);
        ExerciseFixture::choose(w->topicChooser, 0);
        QVERIFY(!w->answerFormChooser->isHidden());
        QCOMPARE(w->answerFormChooser->currentText(), QStringLiteral("Ordinary or Std Form"));
        QVERIFY(w->programNumbersRadio->isEnabled() && w->ownNumbersRadio->isEnabled());
        QVERIFY(w->programNumbersRadio->isChecked());
        QVERIFY(w->levelChooser->isHidden());
        QVERIFY(w->startButton->isEnabled());
        // The sum type chosen before stays chosen.
        QCOMPARE(w->sumTypeChooser->chosenRow(), 3);
    }

    // Clicking a radio changes the source and the caption colours, but focus stays in the name
    // field.
    void ownNumbersRadio()
    {
        ExerciseWindow *w = f.w;
        f.typeName("Ann");
        f.click(w->ownNumbersRadio);
        QCOMPARE(session.setup.source, SumSource::Student);
        QCOMPARE(colour(w->ownNumbersCaption), QColor(89, 23, 186));
        QCOMPARE(colour(w->programNumbersCaption), QColor(180, 180, 180));
        QVERIFY(w->startButton->isEnabled());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->nameField));
        f.click(w->programNumbersRadio);
        QCOMPARE(session.setup.source, SumSource::Program);
    }

    // With no radio clicked, hovering the own-numbers radio gives its caption the first colour and
    // the program's caption the second. Leaving the radio restores the program's caption to the
    // first colour.
    void hoverColours()
    {
        ExerciseWindow *w = f.w;
        hover(w->ownNumbersRadio);
        QCOMPARE(colour(w->ownNumbersCaption), QColor(89, 23, 186));
        QCOMPARE(colour(w->programNumbersCaption), QColor(180, 180, 180));
        leave(w->ownNumbersRadio);
        QCOMPARE(colour(w->programNumbersCaption), QColor(89, 23, 186));
        QCOMPARE(colour(w->ownNumbersCaption), QColor(180, 180, 180));
    }

    // Every movement of the pointer over a radio puts the focus in the name field, also
    // over a radio that Standard Form has disabled; the colours stay.
    void movingOverARadioFocusesTheName_data()
    {
        // The two rows of each kind cover both radios, once with topic 0 and once with topic 1,
        // where both radios are disabled.
        QTest::addColumn<bool>("standardForm");
        QTest::addColumn<int>("radio");
        QTest::newRow("enabled, program's numbers") << false << 1;
        QTest::newRow("enabled, own numbers") << false << 2;
        QTest::newRow("disabled, program's numbers") << true << 1;
        QTest::newRow("disabled, own numbers") << true << 2;
    }

    // The pointer starts on the topic chooser, which holds the focus, so the first move onto the
    // radio is an entering move. Focus is then returned to the chooser, and a second move within
    // the radio checks that plain movement also refocuses the name. Caption colours are compared
    // only when the radios are disabled.
    void movingOverARadioFocusesTheName()
    {
        QFETCH(bool, standardForm);
        QFETCH(int, radio);
        ExerciseWindow *w = f.w;
        QWidget *button = radio == 1 ? static_cast<QWidget *>(w->programNumbersRadio) : w->ownNumbersRadio;
        if (standardForm)
            ExerciseFixture::choose(w->topicChooser, 1);
        QCOMPARE(button->isEnabled(), !standardForm);
        QVERIFY(w->nameField->isEnabled());
        // The pointer comes onto the radio from elsewhere, then moves on it.
        QTest::mouseMove(w, w->topicChooser->geometry().center());
        w->topicChooser->setFocus();
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->topicChooser));
        const QColor before3 = colour(w->programNumbersCaption);
        const QColor before4 = colour(w->ownNumbersCaption);
        QTest::mouseMove(button, QPoint(8, 9));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->nameField));
        w->topicChooser->setFocus();
        QTest::mouseMove(button, QPoint(9, 9));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->nameField));
        if (standardForm) {
            QCOMPARE(colour(w->programNumbersCaption), before3);
            QCOMPARE(colour(w->ownNumbersCaption), before4);
        }
    }

    // The colours are captured after Start has locked both radios. Each radio then gets a direct
    // enter event and leave event, and both captions are compared after each one.
    void lockedRadiosKeepTheirColours()
    {
        ExerciseWindow *w = f.w;
        f.typeName("Ann");
        f.click(w->startButton);
        const QColor before3 = colour(w->programNumbersCaption);
        const QColor before4 = colour(w->ownNumbersCaption);
        for (QWidget *radio :
             {static_cast<QWidget *>(w->programNumbersRadio), static_cast<QWidget *>(w->ownNumbersRadio)}) {
            QVERIFY(!radio->isEnabled());
            // The pointer reaches a disabled radio too; the colours must not follow it.
            QEnterEvent enter(QPointF(9, 9), QPointF(9, 9), radio->mapToGlobal(QPointF(9, 9)));
            QCoreApplication::sendEvent(radio, &enter);
            QCOMPARE(colour(w->programNumbersCaption), before3);
            QCOMPARE(colour(w->ownNumbersCaption), before4);
            leave(radio);
            QCOMPARE(colour(w->programNumbersCaption), before3);
            QCOMPARE(colour(w->ownNumbersCaption), before4);
        }
    }
};

// QTEST_MAIN creates the application object and runs the private slots in order. The moc include
// is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestSetupPanel)
#include "tst_setuppanel.moc"
