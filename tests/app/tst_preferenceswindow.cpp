/*
 * Drives the preferences window that chooses the thousands separator through mouse, keyboard,
 * clipboard, input method and drag and drop, and checks what it shows and what it stores. open()
 * writes the separators into the shared session, and then PreferencesWindow::instance() builds the
 * window from them. The window checks each entry against the decimal separator and its rules: it
 * either shows a red refusal and turns OK off, or regroups the example number. Only OK copies the
 * choice into the session, writes the preferences file and calls onSeparatorsChanged, which is
 * counted in separatorsChanged; Cancel never writes the file. init resets the session, the counter
 * and the file, and cleanup deletes any open window, so each slot starts fresh.
 */
#include <QtTest>

#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include "prefs/PrefsHome.h"
#include "app/Label.h"
#include "prefs/PrefFile.h"
#include "numbers/Grouping.h"
#include "numbers/Platform.h"
#include "app/Services.h"
#include "app/PreferencesWindow.h"
#include "numbers/Session.h"

namespace {
// The refusal texts are compared word for word with what the window shows, so a change to its
// wording must change them too.
const QString kSame = QStringLiteral("The two separators cannot be the same.");
const QString kNumber = QStringLiteral("The thousands separator cannot be a number.");
const QString kCharacter = QStringLiteral("The thousands separator cannot be that character.");
// A no-break space: a separator the box accepts that matches none of its five rows.
const QString kNbsp = QString(QChar(0x00A0));
}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Every slot works on the one session and the one preferences home. Slots that replace a hook (the
// message box, the writer, the locale source) put it back with a scope guard, because a failing
// check returns from the slot early.
class TestPreferencesWindow : public QObject {
    Q_OBJECT

    PrefsHome home;
    // Counts calls of PreferencesWindow::onSeparatorsChanged; init sets it back to 0, so each slot
    // sees only its own calls.
    int separatorsChanged = 0;

    // Opens the window as the program does, on the given separators.
    static PreferencesWindow *open(const QString &dec, const QString &group, const QString &groupDec)
    {
        // The session is filled before instance() is called, so the new window reads these
        // separators when it opens.
        session.separators.dec = dec;
        session.separators.group = group;
        session.separators.groupDec = groupDec;
        PreferencesWindow *w = PreferencesWindow::instance();
        // A helper that returns a value cannot use QVERIFY, so a window that never shows stops the
        // whole run with qFatal.
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("The preferences window is not shown");
        return w;
    }

    // Replaces the combo box's text by typing (or pasting) over all of it.
    static void enter(PreferencesWindow *w, const QString &text, bool paste = false)
    {
        QLineEdit *edit = w->thousandsBox->lineEdit();
        // Ctrl+A selects the whole text, so what follows replaces it: Backspace empties the box,
        // Ctrl+V pastes over it, or the first typed character replaces the selection and the rest
        // follow it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar c : text) {
                // ASCII maps to a key code through keyClick; any other character, such as U+00E9,
                // is sent with Key_unknown and itself as the event's text, which the line edit
                // inserts as if typed.
                if (c.unicode() < 0x80)
                    QTest::keyClick(edit, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // Steps the combo box to a row with the arrow keys, as a student may.
    static void chooseRow(PreferencesWindow *w, int row)
    {
        // Pressing Up as many times as there are rows reaches row 0 from anywhere, since Up on row
        // 0 changes nothing; then Down steps to the row. With five rows and row 3, that is five
        // Ups and then three Downs.
        for (int i = 0; i < w->thousandsBox->count(); ++i)
            QTest::keyClick(w->thousandsBox, Qt::Key_Up);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(w->thousandsBox, Qt::Key_Down);
        // The second check also shows that stepping replaced any typed text with the row's own.
        QCOMPARE(w->thousandsBox->currentIndex(), row);
        QCOMPARE(w->thousandsBox->currentText(), w->thousandsBox->itemText(row));
    }

    static void clickRadio(QRadioButton *radio)
    {
        // The click lands 6 pixels in at mid-height, on the indicator. A radio button takes clicks
        // only over its indicator and label, and the default click at the centre of a
        // 400-pixel-wide button may fall past the label.
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }

    static void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    static void closeAny()
    {
        // Deleting the window and then delivering deferred deletes also destroys a window that OK
        // or Cancel left to deleteLater, so the next instance() builds a new one.
        if (PreferencesWindow *w = PreferencesWindow::existing())
            delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The refusal message as the student sees it; empty while hidden.
    static QString message(PreferencesWindow *w) { return w->refusal->isHidden() ? QString() : w->refusal->text(); }

private slots:
    void initTestCase()
    {
        home.install();
        // Set once for the class; the hook captures this, so every slot's calls land in the same
        // counter.
        PreferencesWindow::onSeparatorsChanged = [this] { ++separatorsChanged; };
    }

    void init()
    {
        // Each slot starts with a fresh Session, the counter at zero, the folder present (some
        // slots remove it) and no preferences file, so fileBytes reads "<no file>" unless the slot
        // writes one.
        currentSession() = Session{};
        separatorsChanged = 0;
        QVERIFY(QDir().mkpath(preferencesFolder()));
        QFile::remove(separatorPrefsPath());
    }

    void cleanup() { closeAny(); }

    void design_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("rightAligned");
        QTest::addColumn<bool>("bold");
        // Each row gives the object name, the design box, the text as shown, right alignment
        // (checked for labels only) and bold. The combo box shows its first row "." before any
        // opening, and StaticText7 holds the same-separator text from the start.
        QTest::newRow("PushButton1") << "PushButton1" << QRect(255, 298, 69, 20) << "Cancel" << false << false;
        QTest::newRow("PushButton2") << "PushButton2" << QRect(361, 298, 69, 20) << "OK" << false << false;
        QTest::newRow("StaticText1") << "StaticText1" << QRect(34, 50, 121, 20) << "Decimal Separator:" << true
                                     << false;
        QTest::newRow("StaticText2") << "StaticText2" << QRect(17, 81, 138, 20) << "Thousands Separator:" << true
                                     << false;
        QTest::newRow("StaticText3") << "StaticText3" << QRect(28, 147, 138, 20) << "Formatting" << false << true;
        QTest::newRow("StaticText4") << "StaticText4" << QRect(28, 18, 100, 20) << "Separators" << false << true;
        QTest::newRow("Separator1") << "Separator1" << QRect(28, 131, 400, 4) << "" << false << false;
        QTest::newRow("RadioButton1") << "RadioButton1" << QRect(28, 179, 400, 20)
                                      << "Thousands separator for whole numbers and decimals." << false << false;
        QTest::newRow("RadioButton2") << "RadioButton2" << QRect(28, 208, 400, 20)
                                      << "Thousands separator for whole numbers only." << false << false;
        QTest::newRow("StaticText5") << "StaticText5" << QRect(128, 245, 165, 20) << "Label:" << false << false;
        QTest::newRow("StaticText6") << "StaticText6" << QRect(53, 245, 67, 20) << "Example:" << true << false;
        QTest::newRow("ComboBox2") << "ComboBox2" << QRect(164, 80, 80, 22) << "." << false << false;
        QTest::newRow("StaticText7") << "StaticText7" << QRect(259, 48, 171, 68) << kSame << false << false;
        QTest::newRow("EditField1") << "EditField1" << QRect(164, 49, 80, 22) << "" << false << false;
    }

    // The window as built, before its open handlers run.
    void design()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        QFETCH(bool, rightAligned);
        QFETCH(bool, bold);
        // The window is built directly rather than through instance(), so the session plays no
        // part and the controls are as designed.
        PreferencesWindow w;
        QWidget *c = w.findChild<QWidget *>(name);
        QVERIFY(c);
        QCOMPARE(c->parentWidget(), &w);
        // A label may have grown around its design box to show its text whole.
        const auto *asLabel = qobject_cast<Label *>(c);
        QCOMPARE(asLabel ? asLabel->designGeometry() : c->geometry(), box);
        // Every control uses a 12-pixel font, and only the two headings are bold.
        QCOMPARE(c->font().pixelSize(), 12);
        QCOMPARE(c->font().bold(), bold);
        QString shown;
        // The casts are tried in the order label, button, combo box, line edit. The separator line
        // matches none of them, so its shown text stays empty, as its row expects.
        if (auto *label = qobject_cast<QLabel *>(c)) {
            shown = label->text();
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(bool(label->alignment() & Qt::AlignRight), rightAligned);
        } else if (auto *button = qobject_cast<QAbstractButton *>(c)) {
            shown = button->text();
        } else if (auto *combo = qobject_cast<QComboBox *>(c)) {
            shown = combo->currentText();
        } else if (auto *edit = qobject_cast<QLineEdit *>(c)) {
            shown = edit->text();
        }
        QCOMPARE(shown, text);
    }

    void designOfWindowAndControls()
    {
        PreferencesWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("Window2"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tallimo Preferences"));
        // A fixed size, application-modal, with no close, minimise or maximise button, so Cancel
        // and OK are the window's own ways out.
        QCOMPARE(w.size(), QSize(450, 337));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        // Neither button is a default, so Return never presses OK; escapeAndReturnDoNothing relies
        // on this.
        for (QPushButton *b : {w.cancelButton, w.okButton}) {
            QVERIFY(!b->isDefault());
            QVERIFY(!b->autoDefault());
        }
        QVERIFY(w.okButton->isEnabled());
        QVERIFY(w.wholeAndDecimalsRadio->isChecked());
        QVERIFY(!w.wholeNumbersOnlyRadio->isChecked());

        QStringList rows;
        for (int i = 0; i < w.thousandsBox->count(); ++i)
            rows << w.thousandsBox->itemText(i);
        // These are the row indexes that chooseRow uses below: 0 ".", 1 ",", 2 "(Space)", 3 "'", 4
        // "(None)".
        QCOMPARE(rows, (QStringList{".", ",", "(Space)", "'", "(None)"}));
        QCOMPARE(w.thousandsBox->currentIndex(), 0);
        QVERIFY(w.thousandsBox->isEditable());

        QVERIFY(w.refusal->isHidden());
        QVERIFY(w.refusal->wordWrap());
        QCOMPARE(w.refusal->palette().color(QPalette::WindowText), QColor(0xff, 0x00, 0x00));

        QVERIFY(w.decimalField->isReadOnly());
        QVERIFY(w.decimalField->hasFrame());
        QCOMPARE(w.decimalField->toolTip(), QStringLiteral("To change the decimal separator, change the number "
                                                         "format (region) setting of your desktop."));

        // The focus chain follows the work: the separator, its choices, Cancel and OK. The
        // read-only decimal separator is no stop of it.
        QStringList order;
        // Walks once round the focus chain from the combo box, keeping only direct children that
        // take Tab. The parent check leaves out the combo box's own line edit and other inner
        // widgets, and the loop ends back at the combo box.
        QWidget *c = w.thousandsBox;
        do {
            if (c->parentWidget() == &w && (c->focusPolicy() & Qt::TabFocus))
                order << c->objectName();
            c = c->nextInFocusChain();
        } while (c != w.thousandsBox);
        QCOMPARE(order, (QStringList{"ComboBox2", "RadioButton1", "RadioButton2", "PushButton1", "PushButton2"}));
        // ClickFocus keeps the field out of the Tab walk above.
        QCOMPARE(w.decimalField->focusPolicy(), Qt::ClickFocus);
    }

    // Tab from the separator, where the window opens, walks its choices (one stop, as a
    // group of radio buttons is, the arrow keys moving within it), then Cancel and OK, and
    // back to the separator; Shift+Tab walks back. The read-only decimal separator is
    // passed by.
    void tabWalk_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("stops");
        // Either radio counts as "a choice", since which of the two takes focus depends on which
        // one is checked.
        QTest::newRow("Tab") << int(Qt::Key_Tab) << QStringList{"a choice", "PushButton1", "PushButton2", "ComboBox2"};
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab)
                                   << QStringList{"PushButton2", "PushButton1", "a choice", "ComboBox2"};
    }

    void tabWalk()
    {
        QFETCH(int, key);
        QFETCH(QStringList, stops);
        PreferencesWindow *w = open(".", ",", ",");
        // The window is made active so that focus settles; QTRY waits until it lands on the combo
        // box.
        QApplication::setActiveWindow(w);
        QTRY_COMPARE(QApplication::focusWidget(), w->thousandsBox);
        QStringList walked;
        // At most ten keys are pressed. The walk stops on reaching the combo box again, or when
        // focus is lost, which is recorded as "(nowhere)", so a broken chain fails the compare
        // instead of looping.
        for (int k = 0; k < 10; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget *now = QApplication::focusWidget();
            if (now == w->wholeAndDecimalsRadio || now == w->wholeNumbersOnlyRadio)
                walked << QStringLiteral("a choice");
            else
                walked << (now ? now->objectName() : QStringLiteral("(nowhere)"));
            if (now == w->thousandsBox || !now)
                break;
        }
        QCOMPARE(walked, stops);
        // Moving focus through the controls changes no separator.
        QCOMPARE(session.separators.group, QStringLiteral(","));
    }

    void opening_data()
    {
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDec");
        QTest::addColumn<QString>("decShown");
        QTest::addColumn<QString>("comboText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("example");
        QTest::addColumn<bool>("wholeAndDecimals");

        // The example is 123456789 with the decimal separator after 1234. With "." and "," on both
        // parts it reads "1,234.567,89", the decimals grouped in threes from the point; with no
        // decimal grouping the decimals stay "56789".
        QTest::newRow("comma on both") << "." << "," << "," << "." << "," << "" << "1,234.567,89" << true;
        // A clash still shows its example, together with the same-separator refusal and OK turned
        // off.
        QTest::newRow("start-up clash") << "," << "," << "," << "," << "," << kSame << "1,234,567,89" << true;
        QTest::newRow("clash on the first row") << "." << "." << "." << "." << "." << kSame << "1.234.567.89" << true;
        QTest::newRow("point on the first row") << "," << "." << "." << "," << "." << "" << "1.234,567.89" << true;
        // In every row the first radio is checked exactly when groupDec equals group: " " against
        // "" checks the second radio, and "" against "" checks the first.
        QTest::newRow("space, whole numbers only") << "," << " " << "" << "," << "(Space)" << "" << "1 234,56789"
                                                   << false;
        QTest::newRow("none") << "." << "" << "" << "." << "(None)" << "" << "1234.56789" << true;
        QTest::newRow("decimals grouped otherwise") << "." << "'" << "," << "." << "'" << "" << "1'234.56789"
                                                    << false;
        // A blank decimal separator is shown in the read-only field by its row's name, "(Space)".
        QTest::newRow("blank decimal separator") << " " << "," << "," << "(Space)" << "," << "" << "1,234 567,89"
                                                 << true;
        // Shown as itself, as the box shows a typed one: the box never shows one separator
        // while OK keeps another.
        QTest::newRow("separator matching no row") << "." << kNbsp << kNbsp << "." << kNbsp << ""
                                                   << "1" + kNbsp + "234.567" + kNbsp + "89" << true;
        // A clash that no row can show is shown as typed, and refused.
        const QString arabic(QChar(0x066B));
        QTest::newRow("clash matching no row") << arabic << arabic << "" << arabic << arabic << kSame
                                               << "1" + arabic + "234" + arabic + "56789" << false;
    }

    void opening()
    {
        QFETCH(QString, dec);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        QFETCH(QString, decShown);
        QFETCH(QString, comboText);
        QFETCH(QString, message);
        QFETCH(QString, example);
        QFETCH(bool, wholeAndDecimals);

        PreferencesWindow *w = open(dec, group, groupDec);
        QCOMPARE(w->decimalField->text(), decShown);
        QCOMPARE(w->thousandsBox->currentText(), comboText);
        QCOMPARE(this->message(w), message);
        QCOMPARE(w->okButton->isEnabled(), message.isEmpty());
        QCOMPARE(w->exampleNumber->text(), example);
        QCOMPARE(w->wholeAndDecimalsRadio->isChecked(), wholeAndDecimals);
        QCOMPARE(w->wholeNumbersOnlyRadio->isChecked(), !wholeAndDecimals);
        QVERIFY(w->isModal());
        // A separator that matches no row is shown as the box's text and is never added as a sixth
        // row.
        QCOMPARE(w->thousandsBox->count(), 5);
        // Opening alone never calls the hook, even on a clash.
        QCOMPARE(separatorsChanged, 0);
    }

    void rules_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("comboText");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("example");

        // Opened on "." and "," for whole numbers and decimals: "1,234.567,89".
        const QString kept = QStringLiteral("1,234.567,89");
        // Refused entries leave the example as it was opened (kept); accepted ones regroup it with
        // the new separator, as the apostrophe row shows.
        QTest::newRow("digit") << "7" << false << "7" << kNumber << kept;
        QTest::newRow("zero") << "0" << false << "0" << kNumber << kept;
        QTest::newRow("decimal separator") << "." << false << "." << kSame << kept;
        QTest::newRow("letter") << "x" << false << "x" << kCharacter << kept;
        QTest::newRow("capital letter") << "Z" << false << "Z" << kCharacter << kept;
        QTest::newRow("accented letter") << QString(QChar(0x00E9)) << false << QString(QChar(0x00E9)) << kCharacter
                                         << kept;
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << false << QString(QChar(0x0663))
                                            << kCharacter << kept;
        QTest::newRow("minus") << "-" << false << "-" << kCharacter << kept;
        QTest::newRow("plus") << "+" << false << "+" << kCharacter << kept;
        QTest::newRow("star") << "*" << false << "*" << kCharacter << kept;
        QTest::newRow("caret") << "^" << false << "^" << kCharacter << kept;
        QTest::newRow("apostrophe") << "'" << false << "'" << "" << "1'234.567'89";
        QTest::newRow("typed blank") << " " << false << " " << "" << "1 234.567 89";
        QTest::newRow("semicolon") << ";" << false << ";" << "" << "1;234.567;89";
        QTest::newRow("no-break space") << kNbsp << false << kNbsp << ""
                                        << "1" + kNbsp + "234.567" + kNbsp + "89";
        // An emptied box is accepted as no separator, giving "1234.56789".
        QTest::newRow("emptied") << "" << false << "" << "" << "1234.56789";
        // Typing keeps one character: the second is dropped whether the first was accepted or
        // refused, and the message stays the first one's. A pasted pair keeps its first character
        // too, but a longer paste stays whole and is refused as a character, or as a number when
        // it is all digits.
        QTest::newRow("second character dropped") << ";x" << false << ";" << "" << "1;234.567;89";
        QTest::newRow("second character after a digit") << "7;" << false << "7" << kNumber << kept;
        QTest::newRow("second character after the clash") << ".;" << false << "." << kSame << kept;
        QTest::newRow("pasted two characters") << "';" << true << "'" << "" << "1'234.567'89";
        QTest::newRow("pasted text") << "abc" << true << "abc" << kCharacter << kept;
        QTest::newRow("pasted separators") << ";;;" << true << ";;;" << kCharacter << kept;
        QTest::newRow("pasted number") << "123" << true << "123" << kNumber << kept;
        // Pasting a row's name is taken as that row: "(Space)" groups with a blank.
        QTest::newRow("pasted row text") << "(Space)" << true << "(Space)" << "" << "1 234.567 89";
        // Grouped numbers would break or reorder the lines they stand in.
        QTest::newRow("pasted tab") << "\t" << true << "\t" << kCharacter << kept;
        QTest::newRow("pasted line break") << "\n" << true << "\n" << kCharacter << kept;
        QTest::newRow("pasted line separator") << QString(QChar(0x2028)) << true << QString(QChar(0x2028))
                                               << kCharacter << kept;
        QTest::newRow("right-to-left mark") << QString(QChar(0x200F)) << false << QString(QChar(0x200F))
                                            << kCharacter << kept;
        QTest::newRow("right-to-left override") << QString(QChar(0x202E)) << false << QString(QChar(0x202E))
                                                << kCharacter << kept;
        // Written right to left, they would reverse the groups: "567׳234׳1".
        for (const char16_t c : {0x05BE, 0x05C0, 0x05C3, 0x05F3, 0x05F4, 0x061B, 0x061F, 0x06D4}) {
            const QString mark(QChar{c});
            // Each row name carries the code point in hex, so every typed and every pasted variant
            // is its own row.
            QTest::addRow("typed U+%04X", unsigned(c)) << mark << false << mark << kCharacter << kept;
            QTest::addRow("pasted U+%04X", unsigned(c)) << mark << true << mark << kCharacter << kept;
        }
        const QString arabicThousands(QChar(0x066C));
        QTest::newRow("arabic thousands separator")
            << arabicThousands << false << arabicThousands << ""
            << "1" + arabicThousands + "234.567" + arabicThousands + "89";
        const QString arabicComma(QChar(0x060C));
        QTest::newRow("arabic comma") << arabicComma << true << arabicComma << ""
                                      << "1" + arabicComma + "234.567" + arabicComma + "89";
        // A mark and its accent are one character: the accent is not cut off it, and the
        // example stays as the apostrophe alone made it.
        QTest::newRow("apostrophe with an accent") << "'" + QString(QChar(0x0301)) << false
                                                   << "'" + QString(QChar(0x0301)) << kCharacter << "1'234.567'89";
        // A combining mark with nothing before it is refused as a character as well.
        QTest::newRow("combining mark alone") << QString(QChar(0x0301)) << false << QString(QChar(0x0301))
                                              << kCharacter << kept;
        // What reads as a plus or minus sign or as a decimal point is refused as "-" and "+"
        // are: "1−234−567" would read as a sum. So is the replacement character.
        for (const char16_t c : {0x2212, 0x2010, 0x2013, 0x2014, 0x207A, 0x207B, 0x208A, 0x208B, 0xFB29, 0xFE62,
                                 0xFE63, 0xFF0B, 0xFF0D, 0x00B1, 0x2213, 0x2795, 0x2796, 0x066B, 0x2396, 0xFFFD}) {
            // Each sign is tried both typed and pasted, since both ways in must meet the same
            // refusal.
            const QString sign(QChar{c});
            QTest::addRow("typed U+%04X", unsigned(c)) << sign << false << sign << kCharacter << kept;
            QTest::addRow("pasted U+%04X", unsigned(c)) << sign << true << sign << kCharacter << kept;
        }
    }

    // Typed separators: refused ones leave the example and the working copies alone.
    void rules()
    {
        QFETCH(QString, input);
        QFETCH(bool, paste);
        QFETCH(QString, comboText);
        QFETCH(QString, message);
        QFETCH(QString, example);

        // Opened on "." and on "," for both parts, which gives the kept example.
        PreferencesWindow *w = open(".", ",", ",");
        enter(w, input, paste);
        QCOMPARE(w->thousandsBox->currentText(), comboText);
        QCOMPARE(this->message(w), message);
        QCOMPARE(w->okButton->isEnabled(), message.isEmpty());
        QCOMPARE(w->exampleNumber->text(), example);
        // No entry, refused or accepted, adds a row to the box.
        QCOMPARE(w->thousandsBox->count(), 5);
        // Only OK changes the run's separators.
        QCOMPARE(session.separators.group, QStringLiteral(","));
        QCOMPARE(session.separators.groupDec, QStringLiteral(","));
    }

    // An input method is one more way in: the read-only decimal separator takes nothing
    // from it, and what it composes into the combo box meets the same rules as typing.
    void inputMethod()
    {
        PreferencesWindow *w = open(".", ",", ",");
        // ImEnabled false tells input methods that the read-only field takes nothing; a commit
        // sent to it anyway must leave ".".
        QCOMPARE(w->decimalField->inputMethodQuery(Qt::ImEnabled), QVariant(false));
        QInputMethodEvent onDecimal;
        onDecimal.setCommitString(QStringLiteral(";"));
        QApplication::sendEvent(w->decimalField, &onDecimal);
        QCOMPARE(w->decimalField->text(), QStringLiteral("."));

        QLineEdit *edit = w->thousandsBox->lineEdit();
        for (const char16_t c : {0x202E, 0x05F3, 0x061F}) {
            // Selecting all before each commit makes the commit replace the previous character
            // instead of adding to it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QInputMethodEvent onGroup;
            onGroup.setCommitString(QString(QChar(c)));
            QApplication::sendEvent(edit, &onGroup);
            QCOMPARE(message(w), kCharacter);
            QVERIFY(!w->okButton->isEnabled());
            // After each refusal the example stays the one the window opened with.
            QCOMPARE(w->exampleNumber->text(), QStringLiteral("1,234.567,89"));
        }
    }

    // A mark written right to left, dropped on the separator, is refused as typed.
    void droppedRightToLeftMark()
    {
        PreferencesWindow *w = open(".", ",", ",");
        QLineEdit *edit = w->thousandsBox->lineEdit();
        // The box is emptied first, so the drop becomes the whole text rather than an insertion
        // beside ",".
        edit->clear();
        QMimeData dragged;
        dragged.setText(QString(QChar(0x05F3)));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        // The line edit must accept the drag enter for a real drop to follow; the drop is then
        // sent at the same point.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &drop);
        QCOMPARE(w->thousandsBox->currentText(), QString(QChar(0x05F3)));
        QCOMPARE(message(w), kCharacter);
        QVERIFY(!w->okButton->isEnabled());
    }

    void aRefusalStaysUntilASeparatorIsAccepted()
    {
        // Opened on a clash, so the refusal shows before any entry.
        PreferencesWindow *w = open(",", ",", ",");
        QCOMPARE(message(w), kSame);
        // A refused entry replaces the message, and OK stays off.
        enter(w, "7");
        QCOMPARE(message(w), kNumber);
        QVERIFY(!w->okButton->isEnabled());

        // The radio buttons rebuild the example from the last accepted separator but
        // leave OK as it is.
        clickRadio(w->wholeNumbersOnlyRadio);
        QVERIFY(w->wholeNumbersOnlyRadio->isChecked());
        QVERIFY(!w->okButton->isEnabled());
        QCOMPARE(message(w), kNumber);
        QCOMPARE(w->exampleNumber->text(), QStringLiteral("1,234,56789"));

        click(w->okButton);  // disabled: nothing happens
        QCOMPARE(PreferencesWindow::existing(), w);

        chooseRow(w, 2);
        QCOMPARE(w->thousandsBox->currentText(), QStringLiteral("(Space)"));
        QCOMPARE(message(w), QString());
        // The label is only hidden, not cleared: it still holds the old refusal, which is why
        // message() tests isHidden before reading the text.
        QCOMPARE(w->refusal->text(), kSame);
        QVERIFY(w->okButton->isEnabled());
        // The example now groups with a blank, for whole numbers only as chosen above: "1
        // 234,56789".
        QCOMPARE(w->exampleNumber->text(), QStringLiteral("1 234,56789"));
    }

    void spaceRowClashesWithBlankDecimalSeparator()
    {
        // With a blank decimal separator, the (Space) row and a typed blank are the same
        // character, so both clash.
        PreferencesWindow *w = open(" ", ",", ",");
        chooseRow(w, 2);
        QCOMPARE(message(w), kSame);
        QVERIFY(!w->okButton->isEnabled());
        enter(w, " ");
        QCOMPARE(message(w), kSame);
        // The example is still the one opened with, dec " " and "," on both parts: "1,234 567,89".
        QCOMPARE(w->exampleNumber->text(), QStringLiteral("1,234 567,89"));
    }

    void radioButtonsSwitchDecimalGrouping()
    {
        PreferencesWindow *w = open(".", ",", ",");
        clickRadio(w->wholeNumbersOnlyRadio);
        QVERIFY(!w->wholeAndDecimalsRadio->isChecked());
        // Whole numbers only drops the decimal grouping, giving "1,234.56789"; switching back
        // brings "567,89" back.
        QCOMPARE(w->exampleNumber->text(), QStringLiteral("1,234.56789"));
        clickRadio(w->wholeAndDecimalsRadio);
        QVERIFY(!w->wholeNumbersOnlyRadio->isChecked());
        QCOMPARE(w->exampleNumber->text(), QStringLiteral("1,234.567,89"));

        // A separator chosen while whole numbers only are grouped leaves decimals alone.
        clickRadio(w->wholeNumbersOnlyRadio);
        // Row 3 is "'", so the whole part becomes "1'234" while the decimals stay ungrouped.
        chooseRow(w, 3);
        QCOMPARE(w->exampleNumber->text(), QStringLiteral("1'234.56789"));
    }

    // A new account takes the desktop's grouping separator, which may match no row: the
    // box shows it as the Example line does, and OK with nothing changed keeps it.
    void desktopSeparatorMatchingNoRow_data()
    {
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("group");
        QTest::newRow("ar_EG") << QString(QChar(0x066B)) << QString(QChar(0x066C));
        QTest::newRow("fr_FR") << "," << QString(QChar(0x202F));
        QTest::newRow("de_CH") << "." << QString(QChar(0x2019));
    }

    void desktopSeparatorMatchingNoRow()
    {
        QFETCH(QString, dec);
        QFETCH(QString, group);
        // The desktop's separators come from this function for the length of the slot; the guard
        // puts the real source back even when a check fails.
        Platform::setLocaleSource([dec, group] { return Platform::LocaleSeparators{dec, group}; });
        auto restore = qScopeGuard([] { Platform::setLocaleSource({}); });
        // Removing the folder leaves no stored preferences, so readSeparatorPrefs returns false
        // and the group falls back to the desktop's.
        QVERIFY(QDir(preferencesFolder()).removeRecursively());
        session.separators.dec = Platform::systemSeparators().decimal;
        QVERIFY(!readSeparatorPrefs(session.separators));
        QCOMPARE(session.separators.group, group);

        PreferencesWindow *w = PreferencesWindow::instance();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // For the fr_FR row: 1, U+202F, 234, ",", 567, U+202F, 89.
        const QString example = "1" + group + "234" + dec + "567" + group + "89";
        QCOMPARE(w->thousandsBox->currentText(), group);
        QCOMPARE(w->exampleNumber->text(), example);
        QCOMPARE(message(w), QString());
        QVERIFY(w->okButton->isEnabled());

        click(w->okButton);
        QCOMPARE(session.separators.group, group);
        // With nothing changed the first radio stays checked, so the decimals take the group
        // separator too.
        QCOMPARE(session.separators.groupDec, group);
        // Each string is stored as one byte holding its UTF-8 length, followed by those bytes, in
        // the order decimal, group, decimal group.
        const auto text = [](const QString &t) { return char(t.toUtf8().size()) + t.toUtf8(); };
        QCOMPARE(PrefsHome::fileBytes(), text(dec) + text(group) + text(group));
        // Closed so that instance() builds a new window, which must show the stored choice again.
        closeAny();

        // The next opening shows it again.
        PreferencesWindow *again = PreferencesWindow::instance();
        QCOMPARE(again->thousandsBox->currentText(), group);
        QCOMPARE(again->exampleNumber->text(), example);
    }

    void okAppliesAndStores_data()
    {
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDec");
        QTest::addColumn<int>("row");          // -1: no row chosen
        QTest::addColumn<QString>("typed");    // null: nothing typed
        QTest::addColumn<bool>("wholeOnly");   // click "whole numbers only" before OK
        QTest::addColumn<QString>("newGroup");
        QTest::addColumn<QString>("newGroupDec");
        QTest::addColumn<QByteArray>("bytes");

        // Each bytes value is the file after OK, in the layout shown in
        // desktopSeparatorMatchingNoRow: dec, then newGroup, then newGroupDec.
        QTest::newRow("none on both") << "." << "," << "," << 4 << QString() << false << "" << ""
                                      << QByteArray::fromHex("012e0000");
        // Opened on a clash with no decimal grouping, so the second radio is checked: (Space)
        // stores " " for whole numbers and nothing for decimals.
        QTest::newRow("space mends start-up clash") << "," << "," << "" << 2 << QString() << false << " " << ""
                                                    << QByteArray::fromHex("012c012000");
        // group and groupDec were both empty, so the first radio is checked and the typed
        // apostrophe goes to both parts.
        QTest::newRow("typed apostrophe") << "." << "" << "" << -1 << "'" << false << "'" << "'"
                                          << QByteArray::fromHex("012e01270127");
        // Clicking whole numbers only after choosing "," stores the comma for whole numbers and
        // nothing for decimals.
        QTest::newRow("comma, whole numbers only") << "." << "'" << "'" << 1 << QString() << true << "," << ""
                                                   << QByteArray::fromHex("012e012c00");
        QTest::newRow("emptied box") << "." << "," << "," << -1 << "" << false << "" << ""
                                     << QByteArray::fromHex("012e0000");
        QTest::newRow("untouched") << "," << "." << "." << -1 << QString() << false << "." << "."
                                   << QByteArray::fromHex("012c012e012e");
        // Left untouched, a no-break space is stored as it came, a two-byte UTF-8 character behind
        // each length.
        QTest::newRow("untouched, matching no row") << "." << kNbsp << kNbsp << -1 << QString() << false << kNbsp
                                                    << kNbsp << QByteArray::fromHex("012e02c2a002c2a0");
    }

    void okAppliesAndStores()
    {
        QFETCH(QString, dec);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(bool, wholeOnly);
        QFETCH(QString, newGroup);
        QFETCH(QString, newGroupDec);
        QFETCH(QByteArray, bytes);

        // A QPointer, so the test can see the window destroyed: existing() is null right after OK,
        // but the object goes only when deferred deletes run.
        QPointer<PreferencesWindow> w = open(dec, group, groupDec);
        if (row >= 0)
            chooseRow(w, row);
        if (!typed.isNull())
            enter(w, typed);
        if (wholeOnly)
            clickRadio(w->wholeNumbersOnlyRadio);
        // Every row ends on an accepted choice, so OK must be on before the click.
        QVERIFY(w->okButton->isEnabled());
        click(w->okButton);

        QCOMPARE(session.separators.dec, dec);
        QCOMPARE(session.separators.group, newGroup);
        QCOMPARE(session.separators.groupDec, newGroupDec);
        QCOMPARE(PrefsHome::fileBytes(), bytes);
        // Exactly one hook call for the one OK.
        QCOMPARE(separatorsChanged, 1);
        QCOMPARE(PreferencesWindow::existing(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());

        // The next opening starts from the new separators.
        PreferencesWindow *again = PreferencesWindow::instance();
        QVERIFY(again != nullptr);
        // The new window's working choice starts from what OK stored, with no refusal shown.
        QCOMPARE(again->choice.group, newGroup);
        QCOMPARE(message(again), QString());
    }

    // A save that fails is told, and the choice still holds for this run.
    void failedSaveIsTold()
    {
        // An earlier file whose bytes must survive the failed save untouched.
        const QByteArray old = QByteArray::fromHex("012e0127012700");
        {
            QFile f(separatorPrefsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        QStringList messages;
        Services::setMessageBox([&](QWidget *, const QString &text) { messages << text; });
        // The writer writes two bytes and then reports failure; the file still holding the old
        // bytes afterwards shows that a partial write never replaces it.
        setPrefsWriter([](QFileDevice &file, const QByteArray &data) {
            file.write(data.left(2));
            return false;
        });
        // The guard restores both hooks even when a check fails and returns early.
        auto restore = qScopeGuard([] {
            setPrefsWriter({});
            Services::setMessageBox({});
        });

        // Opened on "'" for whole numbers only, so the second radio is checked; row 1 then chooses
        // ",".
        PreferencesWindow *w = open(".", "'", "");
        chooseRow(w, 1);
        click(w->okButton);

        QCOMPARE(messages, QStringList{QStringLiteral("The preferences could not be saved.")});
        // The choice still takes effect in the session and the hook still runs, though nothing was
        // saved.
        QCOMPARE(session.separators.group, QStringLiteral(","));
        QCOMPARE(session.separators.groupDec, QString());
        QCOMPARE(PrefsHome::fileBytes(), old);
        QCOMPARE(separatorsChanged, 1);
        QCOMPARE(PreferencesWindow::existing(), nullptr);
    }

    // A new account has no config folder: OK makes it, for the student alone, and the next
    // start groups numbers with the choice.
    void okMakesTheMissingFolder()
    {
        QStringList messages;
        Services::setMessageBox([&](QWidget *, const QString &text) { messages << text; });
        auto restore = qScopeGuard([] { Services::setMessageBox({}); });
        // The folder above the preferences folder is removed as well, so OK must make more than
        // one level.
        const QString above = QFileInfo(preferencesFolder()).absolutePath();
        QVERIFY(QDir(above).removeRecursively());

        PreferencesWindow *w = open(".", "", "");
        chooseRow(w, 3);
        click(w->okButton);
        QCOMPARE(messages, QStringList());
        // Read, write and search are granted to the owner only; the User flags appear as well
        // because the test runs as that owner.
        QCOMPARE(QFileInfo(preferencesFolder()).permissions(), QFile::ReadOwner | QFile::WriteOwner
                                                                  | QFile::ExeOwner | QFile::ReadUser
                                                                  | QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(PrefsHome::fileBytes(), QByteArray::fromHex("012e01270127"));

        // A new Separators is read from the file as a start would read it: "1234567.891" becomes
        // "1'234'567.891", and the three decimals form a single group with no mark.
        NumberEntry::Separators nextStart;
        nextStart.dec = QStringLiteral(".");
        QVERIFY(readSeparatorPrefs(nextStart));
        QCOMPARE(groupDigits(QStringLiteral("1234567.891"), nextStart), QStringLiteral("1'234'567.891"));
    }

    // Where no folder can be made, the choice holds for this run only, and the student is
    // told so.
    void aFolderThatCannotBeMadeIsTold()
    {
        QStringList messages;
        Services::setMessageBox([&](QWidget *, const QString &text) { messages << text; });
        QVERIFY(QDir(preferencesFolder()).removeRecursively());
        {
            // A plain file where the folder should be keeps the folder from being made.
            QFile blocker(preferencesFolder());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        auto restore = qScopeGuard([] {
            // The blocking file is removed again, so that the next slot's init can make the
            // folder.
            Services::setMessageBox({});
            QFile::remove(preferencesFolder());
        });

        PreferencesWindow *w = open(".", "", "");
        chooseRow(w, 1);
        click(w->okButton);
        QCOMPARE(messages, QStringList{QStringLiteral("The preferences could not be saved.")});
        // The choice still holds for this run.
        QCOMPARE(session.separators.group, QStringLiteral(","));
        QCOMPARE(PreferencesWindow::existing(), nullptr);
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDec");
        QTest::addColumn<bool>("byWindowManager");
        QTest::addColumn<QString>("afterGroup");
        QTest::addColumn<QString>("afterGroupDec");

        // Only a clash between the decimal and group separators is cleared. "clash on decimals
        // only" keeps groupDec "." even though it equals dec, while "start-up clash, decimals
        // differ" clears group and keeps "'".
        QTest::newRow("no clash") << "." << "," << "," << false << "," << ",";
        QTest::newRow("clash on decimals only") << "." << "," << "." << false << "," << ".";
        QTest::newRow("start-up clash") << "," << "," << "," << false << "" << "";
        QTest::newRow("start-up clash, whole numbers only") << "," << "," << "" << false << "" << "";
        QTest::newRow("start-up clash, decimals differ") << "." << "." << "'" << false << "" << "'";
        QTest::newRow("window manager, no clash") << "." << "," << "," << true << "," << ",";
        QTest::newRow("window manager, start-up clash") << "," << "," << "," << true << "" << "";
    }

    // Cancel drops the choice and never writes the file; a clash left standing is cleared.
    void cancel()
    {
        QFETCH(QString, dec);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        QFETCH(bool, byWindowManager);
        QFETCH(QString, afterGroup);
        QFETCH(QString, afterGroupDec);

        // Written before opening and compared afterwards: whatever Cancel does, these bytes stay.
        const QByteArray stored = QByteArray::fromHex("012e0127");
        {
            QFile f(separatorPrefsPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(stored);
        }
        QPointer<PreferencesWindow> w = open(dec, group, groupDec);
        // Changes made before leaving, all of which must be dropped.
        chooseRow(w, 3);
        clickRadio(w->wholeNumbersOnlyRadio);
        if (byWindowManager)
            w->close();
        else
            click(w->cancelButton);

        QCOMPARE(PreferencesWindow::existing(), nullptr);
        QCOMPARE(session.separators.dec, dec);
        QCOMPARE(session.separators.group, afterGroup);
        QCOMPARE(session.separators.groupDec, afterGroupDec);
        // The hook runs only when clearing a clash changed the group.
        QCOMPARE(separatorsChanged, afterGroup == group ? 0 : 1);
        QCOMPARE(PrefsHome::fileBytes(), stored);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    // Neither button is the default or the cancel button: Return and Escape do nothing.
    void escapeAndReturnDoNothing_data()
    {
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("group");
        QTest::newRow("start-up clash") << "," << ",";
        QTest::newRow("accepted separator") << "." << ",";
    }

    void escapeAndReturnDoNothing()
    {
        QFETCH(QString, dec);
        QFETCH(QString, group);
        PreferencesWindow *w = open(dec, group, group);
        // ";" is accepted on both rows, so a Return that pressed OK would store it and close the
        // window.
        enter(w, ";");
        // Each key goes to the line edit, the window and both buttons, since focus could be on any
        // of them.
        for (QWidget *target : {static_cast<QWidget *>(w->thousandsBox->lineEdit()), static_cast<QWidget *>(w),
                                static_cast<QWidget *>(w->cancelButton), static_cast<QWidget *>(w->okButton)}) {
            QTest::keyClick(target, Qt::Key_Escape);
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
        }
        QCOMPARE(PreferencesWindow::existing(), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->thousandsBox->count(), 5);
        QCOMPARE(w->thousandsBox->currentText(), QStringLiteral(";"));
        // Unlike Cancel, nothing here clears the start-up clash: the session keeps its group.
        QCOMPARE(session.separators.group, group);
        // No preferences file was written.
        QCOMPARE(PrefsHome::fileBytes(), QByteArray("<no file>"));
        QCOMPARE(separatorsChanged, 0);
    }

    void typingGoesToTheSeparator()
    {
        PreferencesWindow *w = open(".", ",", ",");
        QApplication::setActiveWindow(w);
        // The window opens with focus on the separator, so keys reach it without a click.
        QTRY_COMPARE(QApplication::focusWidget(), w->thousandsBox);
        // Backspace removes the "," shown, which leaves the box empty for the apostrophe.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClick(QApplication::focusWidget(), '\'');
        QCOMPARE(w->exampleNumber->text(), QStringLiteral("1'234.567'89"));
    }
};

QTEST_MAIN(TestPreferencesWindow)
#include "tst_preferenceswindow.moc"
