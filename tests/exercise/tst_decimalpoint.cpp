// The decimal point on desktops whose decimal separator is not ".": the keypad's decimal
// key enters the separator in use, and a "." or "," that is no separator here is refused
// with a word on which character is, typed into the number or answer field or pasted.

#include <QtTest>

#include "ExerciseFixture.h"
#include "app/Menu.h"

namespace {
// The program's session, whose separators each test row sets directly after the sum has started.
Session &session = currentSession();

// Separator strings for the rows; arabicDecimal also appears in the expected refusal message.
const QString arabicDecimal = QString(QChar(0x066B));
const QString arabicGroup = QString(QChar(0x066C));
const QString narrowBlank = QString(QChar(0x202F));
}  // namespace

// Each data row starts a fresh first sum through the fixture, sets the decimal separator, types
// keys into one field, then checks the field's text, the feedback line and that nothing beeped.
class TestDecimalPoint : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    // Set by start to the fixture's window; null until the first start.
    ExerciseWindow *w = nullptr;

    // "K" is the keypad's decimal key as the layout has it (sending "."), "k" one sending ",";
    // every other character is typed as it stands.
    static void type(TextField *field, const QString &keys)
    {
        for (QChar c : keys) {
            if (c == QLatin1Char('K'))
                QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
            else if (c == QLatin1Char('k'))
                QTest::keyClick(field, Qt::Key_Comma, Qt::KeypadModifier);
            else
                QTest::keyClicks(field, QString(c));
        }
    }

    // The group separator goes to the fixture's start, but dec is written only after the sum has
    // started, so it replaces whatever decimal separator the start left in the session.
    void start(bool own, const QString &dec, const QString &group)
    {
        CHECKED(f.startFirstSum(own ? ExerciseFixture::OwnNumbers : ExerciseFixture::ProgramNumbers, group, QString()));
        w = f.w;
        session.separators.dec = dec;
    }

private slots:
    void initTestCase()
    {
        f.install();
        QVERIFY(f.startApp());
    }

    void cleanupTestCase() { f.closeAll(); }

    // Seven cases, each run once for the number field and once for the answer field, so fourteen
    // rows whose names begin with the field. An empty message means no word about the separator is
    // expected.
    void typed_data()
    {
        QTest::addColumn<bool>("numberField");
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        const QString tellArabic = QString::fromUtf8("The decimal separator here is \"\u066B\".");
        const QString tellComma = QStringLiteral("The decimal separator here is \",\".");
        for (bool number : {true, false}) {
            const char *field = number ? "number: " : "answer: ";
            // Captures field and number by reference, so each row takes the values of the current
            // pass of the loop.
            auto row = [&](const char *name, const QString &dec, const QString &group, const char *keys,
                           const QString &shown, const QString &message) {
                QTest::newRow(qPrintable(QString::fromLatin1(field) + QString::fromLatin1(name)))
                    << number << dec << group << QString::fromLatin1(keys) << shown << message;
            };
            row("keypad . in Arabic", arabicDecimal, arabicGroup, "12K5", "12" + arabicDecimal + "5", QString());
            row("keypad , in Arabic", arabicDecimal, arabicGroup, "12k5", "12" + arabicDecimal + "5", QString());
            // Trace: "1", "2" accepted, "." refused because arabicDecimal is the separator, "5"
            // accepted, so the field holds "125" and the feedback names arabicDecimal.
            row(". in Arabic", arabicDecimal, arabicGroup, "12.5", "125", tellArabic);
            row(", in Arabic", arabicDecimal, arabicGroup, "12,5", "125", tellArabic);
            row("keypad . in French", ",", narrowBlank, "12K5", "12,5", QString());
            row(". in French", ",", narrowBlank, "12.5", "125", tellComma);
            // Where "." is itself the separator, the keypad key enters it unchanged.
            row("keypad . where the point is the separator", ".", ",", "12K5", "12.5", QString());
        }
    }

    void typed()
    {
        QFETCH(bool, numberField);
        QFETCH(QString, dec);
        QFETCH(QString, group);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        CHECKED(start(numberField, dec, group));
        TextField *field = numberField ? w->numberField : w->answerField;
        field->setFocus();
        // The focus is checked before typing, because the key clicks go to the field and must be
        // handled as the focused control would handle them.
        QVERIFY(field->hasFocus());
        CHECKED(type(field, keys));
        QCOMPARE(field->text(), shown);
        // With no message expected, only a mention of "decimal separator" fails; other feedback
        // text is allowed.
        if (message.isEmpty())
            QVERIFY2(!w->feedbackLine->text().contains(QLatin1String("decimal separator")),
                     qPrintable(w->feedbackLine->text()));
        else
            QCOMPARE(w->feedbackLine->text(), message);
        // A refusal gives a word on the feedback line, never a beep.
        QCOMPARE(f.beeps, 0);
    }

    // A number pasted with another desktop's decimal point is refused, saying why.
    void pastedPoint()
    {
        CHECKED(start(true, arabicDecimal, arabicGroup));
        f.clipboard = QStringLiteral("12.5");
        // Menu items are refreshed after the clipboard changes, so Paste's enabled state reflects
        // "12.5" before it is checked.
        App::instance()->refreshMenuItems();
        QVERIFY(Menu::pasteItem()->isEnabled());
        Menu::pasteItem()->trigger();
        // The whole paste is refused: the field stays empty rather than keeping "125" as typing
        // does.
        QVERIFY(w->numberField->text().isEmpty());
        QCOMPARE(w->feedbackLine->text(), QString::fromUtf8("The decimal separator here is \"\u066B\"."));
    }
};

QTEST_MAIN(TestDecimalPoint)
#include "tst_decimalpoint.moc"
