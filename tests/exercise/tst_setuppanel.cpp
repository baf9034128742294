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

class TestSetupPanel : public QObject {
    Q_OBJECT
    ExerciseFixture f;

    QColor colour(QWidget *c) { return Controls::textColor(c); }

    void hover(QWidget *c) { QTest::mouseMove(c, QPoint(9, 9)); }

    // Brings the clipboard's text into the focused field the way the student chooses.
    static void pasteBy(QLineEdit *edit, const QString &way)
    {
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("context menu")) {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(edit, &e);
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction *pasteItem = nullptr;
            for (QAction *a : menu->actions()) {
                if (a->text().startsWith(QLatin1String("&Paste")))
                    pasteItem = a;
            }
            QVERIFY(pasteItem && pasteItem->isEnabled());
            pasteItem->trigger();
            menu->close();
        } else if (way == QLatin1String("drop")) {
            // Qt delivers a drop to the widget that took the drag as it entered.
            QMimeData dragged;
            dragged.setText(QGuiApplication::clipboard()->text());
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &drop);
        } else if (way == QLatin1String("input method")) {
            QInputMethodEvent composed;
            composed.setCommitString(QGuiApplication::clipboard()->text());
            QApplication::sendEvent(edit, &composed);
        } else if (way == QLatin1String("typed")) {
            for (const QChar c : QGuiApplication::clipboard()->text())
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        } else {
            edit->insert(QGuiApplication::clipboard()->text());
        }
    }

    // Line breaks, tabs, the C0 and C1 controls and the bidirectional formatting characters.
    static bool holdsStrayCharacters(const QString &t)
    {
        static const QRegularExpression stray(QStringLiteral(
            "[\\x{0}-\\x{1f}\\x{7f}-\\x{9f}\\x{61c}\\x{200e}\\x{200f}\\x{2028}-\\x{202e}\\x{2066}-\\x{2069}]"));
        return t.contains(stray);
    }
    // The offscreen platform sends no leave event when the pointer moves on.
    void leave(QWidget *c)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(c, &e);
    }

private slots:
    void initTestCase() { f.install(); }
    void init() { f.open(); }
    void cleanupTestCase() { f.closeAll(); }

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

    void nameRule()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, startEnabled);
        f.typeName(typed);
        QCOMPARE(f.w->NameField->text(), name);
        QCOMPARE(f.w->StartButton->isEnabled(), startEnabled);
    }

    void digitBeforeAGoodNameEmptiesIt()
    {
        f.typeName("Ann");
        QTest::keyClick(f.w->NameField, Qt::Key_Home);
        QTest::keyClick(f.w->NameField, '7');
        QVERIFY(f.w->NameField->text().isEmpty());
        QVERIFY(!f.w->StartButton->isEnabled());
    }

    void deletingTheNameDisablesStart()
    {
        f.typeName("Al");
        QVERIFY(f.w->StartButton->isEnabled());
        QTest::keyClick(f.w->NameField, Qt::Key_Backspace);
        QTest::keyClick(f.w->NameField, Qt::Key_Backspace);
        QVERIFY(!f.w->StartButton->isEnabled());
    }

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
        f.w->ClassField->setFocus();
        QTest::keyClicks(f.w->ClassField, typed);
        QCOMPARE(f.w->ClassField->text(), kept);
    }

    // The name, class and date fields hold to their lengths however text comes in.
    void fieldLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("most");
        QTest::addColumn<QString>("way");
        for (const auto &[name, most] : {std::pair{"NameField", 40}, {"ClassField", 12}, {"DateField", 11}}) {
            for (const char *way : {"Ctrl+V", "Shift+Insert", "context menu", "insert, as a middle click does"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(name, way))) << name << most << way;
        }
    }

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
        QCOMPARE(pasted.size(), 62);
        QGuiApplication::clipboard()->setText(pasted);
        pasteBy(edit, way);
        QCOMPARE(edit->text(), pasted.left(most));
        QCOMPARE(edit->cursorPosition(), most);
        // Undo and Redo bring back only what the field has held.
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(edit->text().size() <= most);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(edit->text().size() <= most);
    }

    // The name, class and date are one-line fields however text comes in: a line break
    // or a tab becomes one blank, and the other controls and the direction marks,
    // embeddings, overrides and isolates go, also after Undo and Redo.
    void oneLineFields_data()
    {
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
        pasteBy(edit, way);
        QCOMPARE(edit->text(), kept);
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!holdsStrayCharacters(edit->text()));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!holdsStrayCharacters(edit->text()));
    }

    // Locked by the first start, the name, class and date take no text from an input
    // method either: every report prints what the session started with.
    void lockedFieldsTakeNoComposedText()
    {
        f.typeName(QStringLiteral("Ann"));
        f.w->ClassField->setText(QStringLiteral("7B"));
        const QString date = f.w->DateField->text();
        f.click(f.w->StartButton);
        QCOMPARE(session.sumNumber(), 1);
        for (TextField *field : {f.w->NameField, f.w->ClassField, f.w->DateField}) {
            QVERIFY(!field->isEnabled());
            QCOMPARE(field->inputMethodQuery(Qt::ImEnabled), QVariant(false));
            QInputMethodEvent composed;
            composed.setCommitString(QStringLiteral("X"));
            QApplication::sendEvent(field, &composed);
        }
        QCOMPARE(f.w->NameField->text(), QStringLiteral("Ann"));
        QCOMPARE(f.w->ClassField->text(), QStringLiteral("7B"));
        QCOMPARE(f.w->DateField->text(), date);
    }

    // Text that the program puts in is one line too: a date format with direction marks
    // prints as the field shows it.
    void dateFromCodeIsOneLine()
    {
        const QChar rlm(0x200F);
        f.w->DateField->setText(QStringLiteral("12") + rlm + QStringLiteral("/05") + rlm + QStringLiteral("/2025"));
        QCOMPARE(f.w->DateField->text(), QStringLiteral("12/05/2025"));
    }

    // A paste into a nearly full field keeps the head of the pasted text, where the caret
    // is; a full field takes nothing.
    void pasteIntoANearlyFullField()
    {
        QLineEdit *edit = f.w->ClassField;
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
        TextField *date = f.w->DateField;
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

    void standardFormNeedsASumType()
    {
        Window1 *w = f.w;
        f.typeName("Ann");
        ExerciseFixture::choose(w->PopupMenu2, 1);
        QVERIFY(!w->PopupMenu3->isHidden());
        QVERIFY(w->AnswerForm->isHidden());
        QVERIFY(w->StaticText10->isHidden());
        QVERIFY(!w->RadioButton1->isEnabled() && !w->RadioButton2->isEnabled());
        QVERIFY(!w->Rectangle1->isHidden() && !w->Canvas2->isHidden() && !w->Canvas3->isHidden());
        QVERIFY(w->NumberField->isHidden());
        QVERIFY(!w->StartButton->isEnabled());

        ExerciseFixture::choose(w->PopupMenu3, 1);
        QVERIFY(w->StartButton->isEnabled());
        QCOMPARE(w->StaticText7->text(), QStringLiteral("Answer in Standard Form"));
        QVERIFY(w->PopupMenu5->isHidden());

        ExerciseFixture::choose(w->PopupMenu3, 2);
        QCOMPARE(w->StaticText7->text(), QStringLiteral("Answer in Ordinary Form"));

        ExerciseFixture::choose(w->PopupMenu3, 4);
        QVERIFY(!w->PopupMenu5->isHidden());
        QVERIFY(!w->StaticText20->isHidden());

        ExerciseFixture::choose(w->PopupMenu3, 0);
        QVERIFY(!w->StartButton->isEnabled());
        QVERIFY(w->PopupMenu5->isHidden());
    }

    void switchingTopicsResetsTheSource()
    {
        Window1 *w = f.w;
        f.click(w->RadioButton2);
        QCOMPARE(session.mode, ModeOwnNumbers);
        f.typeName("Ann");
        ExerciseFixture::choose(w->AnswerForm, 2);

        ExerciseFixture::choose(w->PopupMenu2, 1);
        QVERIFY(w->RadioButton1->isChecked());
        QCOMPARE(session.mode, ModeProgramNumbers);
        QCOMPARE(colour(w->StaticText3), QColor(89, 23, 186));
        QCOMPARE(colour(w->StaticText4), QColor(180, 180, 180));
        QVERIFY(!w->StartButton->isEnabled());
        QCOMPARE(w->AnswerForm->listIndex(), 0);

        ExerciseFixture::choose(w->PopupMenu3, 3);
        ExerciseFixture::choose(w->PopupMenu2, 0);
        QVERIFY(!w->AnswerForm->isHidden());
        QCOMPARE(w->AnswerForm->currentText(), QStringLiteral("Ordinary or Std Form"));
        QVERIFY(w->RadioButton1->isEnabled() && w->RadioButton2->isEnabled());
        QVERIFY(w->RadioButton1->isChecked());
        QVERIFY(w->PopupMenu5->isHidden());
        QVERIFY(w->StartButton->isEnabled());
        // The sum type chosen before stays chosen.
        QCOMPARE(w->PopupMenu3->listIndex(), 3);
    }

    void ownNumbersRadio()
    {
        Window1 *w = f.w;
        f.typeName("Ann");
        f.click(w->RadioButton2);
        QCOMPARE(session.mode, ModeOwnNumbers);
        QCOMPARE(colour(w->StaticText4), QColor(89, 23, 186));
        QCOMPARE(colour(w->StaticText3), QColor(180, 180, 180));
        QVERIFY(w->StartButton->isEnabled());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->NameField));
        f.click(w->RadioButton1);
        QCOMPARE(session.mode, ModeProgramNumbers);
    }

    void hoverColours()
    {
        Window1 *w = f.w;
        hover(w->RadioButton2);
        QCOMPARE(colour(w->StaticText4), QColor(89, 23, 186));
        QCOMPARE(colour(w->StaticText3), QColor(180, 180, 180));
        leave(w->RadioButton2);
        QCOMPARE(colour(w->StaticText3), QColor(89, 23, 186));
        QCOMPARE(colour(w->StaticText4), QColor(180, 180, 180));
    }

    // Every movement of the pointer over a radio puts the focus in the name field, also
    // over a radio that Standard Form has disabled; the colours stay.
    void movingOverARadioFocusesTheName_data()
    {
        QTest::addColumn<bool>("standardForm");
        QTest::addColumn<int>("radio");
        QTest::newRow("enabled, program's numbers") << false << 1;
        QTest::newRow("enabled, own numbers") << false << 2;
        QTest::newRow("disabled, program's numbers") << true << 1;
        QTest::newRow("disabled, own numbers") << true << 2;
    }

    void movingOverARadioFocusesTheName()
    {
        QFETCH(bool, standardForm);
        QFETCH(int, radio);
        Window1 *w = f.w;
        QWidget *button = radio == 1 ? static_cast<QWidget *>(w->RadioButton1) : w->RadioButton2;
        if (standardForm)
            ExerciseFixture::choose(w->PopupMenu2, 1);
        QCOMPARE(button->isEnabled(), !standardForm);
        QVERIFY(w->NameField->isEnabled());
        // The pointer comes onto the radio from elsewhere, then moves on it.
        QTest::mouseMove(w, w->PopupMenu2->geometry().center());
        w->PopupMenu2->setFocus();
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->PopupMenu2));
        const QColor before3 = colour(w->StaticText3);
        const QColor before4 = colour(w->StaticText4);
        QTest::mouseMove(button, QPoint(8, 9));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->NameField));
        w->PopupMenu2->setFocus();
        QTest::mouseMove(button, QPoint(9, 9));
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->NameField));
        if (standardForm) {
            QCOMPARE(colour(w->StaticText3), before3);
            QCOMPARE(colour(w->StaticText4), before4);
        }
    }

    void lockedRadiosKeepTheirColours()
    {
        Window1 *w = f.w;
        f.typeName("Ann");
        f.click(w->StartButton);
        const QColor before3 = colour(w->StaticText3);
        const QColor before4 = colour(w->StaticText4);
        for (QWidget *radio : {static_cast<QWidget *>(w->RadioButton1), static_cast<QWidget *>(w->RadioButton2)}) {
            QVERIFY(!radio->isEnabled());
            // The pointer reaches a disabled radio too; the colours must not follow it.
            QEnterEvent enter(QPointF(9, 9), QPointF(9, 9), radio->mapToGlobal(QPointF(9, 9)));
            QCoreApplication::sendEvent(radio, &enter);
            QCOMPARE(colour(w->StaticText3), before3);
            QCOMPARE(colour(w->StaticText4), before4);
            leave(radio);
            QCOMPARE(colour(w->StaticText3), before3);
            QCOMPARE(colour(w->StaticText4), before4);
        }
    }
};

QTEST_MAIN(TestSetupPanel)
#include "tst_setuppanel.moc"
