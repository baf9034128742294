// The checks of a typed answer: normalising, then 36 checks in a fixed order, the first
// failing one refusing the answer with its message.

#include <QtTest>

#include <memory>

#include "numbers/Marking.h"
#include "numbers/Session.h"

namespace {

// The message of each check, as the student reads it.
QString messageOf(int check)
{
    // Check 0 means the answer passed, so its message is empty. Several checks share one message
    // (5 and 14, 12 and 31, 18 and 20, 21 and 22, 23 and 26, 24 and 25), so the test compares the
    // check number as well as the message.
    switch (check) {
    case 0: return QString();
    case 1: return QStringLiteral("No answer? Please key in your answer.");
    case 2: return QStringLiteral("The option you have chosen only accepts correct answers in Standard Form.");
    case 3:
        return QStringLiteral("Your answer is again not in Standard Form. Click the Info button to see how to "
                              "key in answers in Standard Form.");
    case 4: return QStringLiteral("Error in answer - Answer not in Standard Form.");
    case 5:
    case 14: return QStringLiteral("Error in answer - Missing '^' sign.");
    case 6: return QStringLiteral("Error in answer - Missing 'x' sign.");
    case 7: return QStringLiteral("The option you have chosen only accepts correct answers in Ordinary Form.");
    case 8:
        return QStringLiteral(
            "Your answer is again not in Ordinary Form. Ordinary form must not contain 'x' or '^' signs.");
    case 9: return QStringLiteral("Error in answer - No 'x' or '^' sign is allowed.");
    case 10: return QStringLiteral("Error in answer - No 'x' sign is allowed.");
    case 11: return QStringLiteral("Error in answer - No '^' sign is allowed.");
    case 12:
    case 31: return QStringLiteral("Error in answer - No numbers or zeros after 'x' sign.");
    case 13: return QStringLiteral("Error in answer - '-' sign after 'x' sign.");
    case 15: return QStringLiteral("Error in answer - Too many '^' signs.");
    case 16: return QStringLiteral("Error in answer - Too many 'x' signs.");
    case 17: return QStringLiteral("Error in answer - '^' should be after 'x' sign.");
    case 18:
    case 20: return QStringLiteral("Error in answer - Zero in front of number.");
    case 19: return QStringLiteral("Error in answer - Zero after '^' sign.");
    case 21:
    case 22: return QStringLiteral("Error in answer - No numbers after decimal point.");
    case 23:
    case 26: return QStringLiteral("Error in answer - Too many '-' signs.");
    case 24:
    case 25: return QStringLiteral("Error in answer - '-' sign in wrong position.");
    case 27: return QStringLiteral("Error in answer - Too many decimal points.");
    case 28: return QStringLiteral("Error in answer - Too many numbers.");
    case 29: return QStringLiteral("Error in answer - No numbers or zeros before '^' sign.");
    case 30: return QStringLiteral("Error in answer - No numbers or zeros before 'x' sign.");
    case 32: return QStringLiteral("Error in answer - Zero in front of number after 'x' sign.");
    case 33: return QStringLiteral("Error in answer - No numbers after '^' sign.");
    case 34: return QStringLiteral("Error in answer - no numbers after '-' sign.");
    case 35: return QStringLiteral("Answer not in Standard Form - missing 'x' sign.");
    case 36: return QStringLiteral("Error in answer - no number after 'x' sign.");
    }
    // A check number with no case gets "?", which matches none of the messages the rows expect.
    return QStringLiteral("?");
}

}  // namespace

class TestAnswerChecks : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> m;

private slots:
    // Qt Test runs init before every test function and every data row, so warning counts and
    // recorded sign counts never carry over. The separators are set before startSum is called, and
    // the separator test overrides them later.
    void init()
    {
        m = std::make_unique<Session>();
        m->separators.dec = QStringLiteral(".");
        m->separators.group = QStringLiteral(",");
        m->startSum();
    }

    // answerForm: 0 either, 1 ordinary only, 2 standard only. topic: 0 Significant Figures,
    // or the sum type of the Standard Form topic (1 to 5). warn: answer-form boxes shown so far.
    void firstFailingCheck_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answerForm");
        QTest::addColumn<int>("warn");
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("check");
        // The helper takes the expected check second, though the table stores it last. Form, warn
        // and topic default to 0: either form, no warnings shown, Significant Figures. The row
        // name carries all four inputs, which keeps rows with the same text apart, such as "5
        // form2 warn0 topic0" and "5 form2 warn1 topic0".
        auto row = [](const char *typed, int check, int form = 0, int warn = 0, int topic = 0) {
            QTest::addRow("%s form%d warn%d topic%d", typed, form, warn, topic)
                << QString::fromUtf8(typed) << form << warn << topic << check;
        };
        // Empty answer and the answer forms.
        row("", 1);
        row(",,", 1);  // only group separators left
        // Standard-only form still gives check 1 for an empty answer, so emptiness is tested
        // before the answer form.
        row("", 1, 2, 0);
        // The same "5" under standard-only form climbs from check 2 to 3 to 4 as the warnings
        // already shown go from 0 to 1 to 2: two boxes, then a line message.
        row("5", 2, 2, 0);
        row("5", 3, 2, 1);
        row("5", 4, 2, 2);
        row("-", 4, 2, 2);
        row("5x10", 0, 2, 2);
        row("5x103", 5, 2, 2);
        // Under standard-only form "3x" is refused for its missing caret; with either form allowed
        // it reaches check 36 instead.
        row("3x", 5, 2, 2);
        row("5^3", 6, 2, 2);
        // Ordinary-only form mirrors the standard-only rows: 7, 8, then 9 as warnings rise. After
        // two warnings, an "x" alone gives 10 and a "^" alone gives 11.
        row("5x10^3", 7, 1, 0);
        row("5x10^3", 8, 1, 1);
        row("5x10^3", 9, 1, 2);
        row("5x10", 10, 1, 2);
        row("3x", 10, 1, 2);
        row("5^3", 11, 1, 2);
        row("5", 0, 1, 0);
        // Places of "x" and "^".
        row("x", 12);
        row("5x0", 12);
        row("5x-", 13);
        row("5x-0", 13);
        row("5x-3", 14);
        row("5x10^3^2", 15);
        row("5x10x2", 16);
        row("5^3x10", 17);
        // Leading zeros.
        row("0", 0);
        row("-0", 0);
        row("0.5", 0);
        row("-0.5", 0);
        row("05", 18);
        row("00", 18);
        row("0-5", 18);
        // After a minus the same fault is check 20, not 18; "0-5" is still 18 because the zero
        // comes first.
        row("-05", 20);
        row("00^3", 18);
        // A single zero before "^" counts as no number (29), while "00^3" is caught earlier as a
        // leading zero (18).
        row("0^3", 29);
        row("^3", 29);
        row("0x10^3", 30);
        row("-0x10^3", 30);
        row("x10^3", 30);
        // Check 19 refuses a zero that starts a longer exponent, with or without its minus. A zero
        // exponent alone, or "0.5" as exponent, passes.
        row("2x10^03", 19);
        row("2x10^-03", 19);
        row("5x10^05", 19);
        row("2x10^0", 0);
        row("2x10^-0", 0);
        row("2x10^0.5", 0);
        // A decimal separator with nothing after it.
        row("0.", 21);
        row(".", 21);
        row("-0.", 22);
        row("-.", 22);
        row("5.", 0);
        // Minus signs.
        row("5-", 24);
        row("2-3", 24);
        row("2x-10^3", 24);
        row("--5", 23);
        row("--5x10^3", 25);
        row("--5x10^-3", 26);
        row("-5x10^3-", 25);
        row("5x10^--3", 25);
        row("-5x10^-3", 0);
        row("5x10^-3", 0);
        // Decimal separators and length.
        row("1.2.3", 27);
        // The decimal separators of mantissa and exponent are counted together, so one in each
        // already gives 27.
        row("1.2x10^1.5", 27);
        // The length limit falls between 23 and 24 characters, counted after group separators are
        // removed. The 30-digit row with no "x" passes.
        row("1.23456789012345678x10^2", 28);  // 24 characters
        row("1.2345678901234567x10^2", 0);    // 23 characters
        row("12,345,678,901,234,567x10^2", 0);  // 22 once the separators are gone
        row("123456789012345678901234567890", 0);
        // Digits around "x" and "^".
        row("2x^3", 31);
        row("2x0^3", 31);
        row("2x00^3", 31);
        row("2x0.0^3", 31);
        row("2x010^3", 32);
        row("2x01^3", 32);
        row("2x0.5^3", 32);
        row("2x10.0^3", 0);
        // Endings and form.
        row("2x10^", 33);
        row("2x10^-", 33);
        row("-", 34);
        // In the Standard Form topic, sum types 1, 3, 4 and 5 refuse an answer without "x" with
        // 35, even "1.2^3". "3x" reaches 36, and sum type 2 accepts a plain "250".
        for (int sumType : {1, 3, 4, 5}) {
            row("250", 35, 0, 0, sumType);
            row("1.2^3", 35, 0, 0, sumType);
            row("3x", 36, 0, 0, sumType);
        }
        row("250", 0, 0, 0, 2);
        // "3x" also gives 36 in the Significant Figures topic. "*" and a capital "X" are read as
        // the times sign.
        row("3x", 36);
        row("3.x", 36);
        row("5x", 36);
        row("2x10", 0);
        row("2*10^3", 0);
        row("5X10^3", 0);
    }

    void firstFailingCheck()
    {
        QFETCH(QString, typed);
        QFETCH(int, answerForm);
        QFETCH(int, warn);
        QFETCH(int, topic);
        QFETCH(int, check);
        m->answerFormWarnings = warn;
        m->setup.answerForm = AnswerForm(answerForm);
        // A topic column of 0 selects Significant Figures; any other value selects Standard Form
        // and also serves as its sum type. The Significant Figures rows therefore set SumType(0).
        m->setup.topic = topic != 0 ? Topic::StandardForm : Topic::SignificantFigures;
        m->setup.sumType = SumType(topic);
        const Marking::AnswerCheck c = Marking::examineAnswer(*m, typed);
        QCOMPARE(c.check, check);
        QCOMPARE(c.message, messageOf(check));
        // The refusal kind follows from the check alone, so every check other than 0, 1, 2, 3, 7
        // and 8 is a line refusal, 4 and 9 included.
        const Marking::Refusal kind = check == 0                  ? Marking::Refusal::None
                                      : check == 1                ? Marking::Refusal::EmptyAnswer
                                      : check == 2 || check == 3  ? Marking::Refusal::StandardFormBox
                                      : check == 7 || check == 8  ? Marking::Refusal::OrdinaryFormBox
                                                                  : Marking::Refusal::Line;
        QCOMPARE(c.refusal, kind);
    }

    void normalising_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");  // what the answer field shows afterwards
        QTest::addColumn<QString>("normalised");
        // The field keeps the typed text except that "*" becomes "x". The normalised text also
        // lowers a capital X, puts a zero before a leading separator, drops a separator just
        // before "x" and removes group separators, leaving an empty string for ",,".
        QTest::newRow("star") << "2*10^3" << "2x10^3" << "2x10^3";
        QTest::newRow("capital X stays in the field") << "2X10^3" << "2X10^3" << "2x10^3";
        QTest::newRow("leading point") << ".5" << ".5" << "0.5";
        QTest::newRow("minus point") << "-.5" << "-.5" << "-0.5";
        QTest::newRow("point before x") << "5.x10^3" << "5.x10^3" << "5x10^3";
        QTest::newRow("groups") << "1,234" << "1,234" << "1234";
        QTest::newRow("only groups") << ",," << ",," << "";
    }

    void normalising()
    {
        QFETCH(QString, typed);
        const Marking::AnswerCheck c = Marking::examineAnswer(*m, typed);
        QTEST(c.fieldText, "field");
        QTEST(c.normalised, "normalised");
        QCOMPARE(c.checked, c.normalised);
    }

    void counts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caretCount");
        QTest::addColumn<int>("timesSignCount");
        QTest::addColumn<int>("minus");
        QTest::addColumn<bool>("powMinus");
        QTest::addColumn<bool>("powZero");
        // Both counts include "*" and a capital "X", and the minus count covers every minus.
        // powZero marks an exponent whose first digit is a zero followed by another digit: "^05"
        // and "^-07" set it, while "^0", "^-0" and "^0.5" do not.
        QTest::newRow("^05") << "5x10^05" << 1 << 1 << 0 << false << true;
        QTest::newRow("^-07") << "5x10^-07" << 1 << 1 << 1 << true << true;
        QTest::newRow("^0") << "5x10^0" << 1 << 1 << 0 << false << false;
        QTest::newRow("^-0") << "-5x10^-0" << 1 << 1 << 2 << true << false;
        QTest::newRow("^0.5") << "5x10^0.5" << 1 << 1 << 0 << false << false;
        QTest::newRow("two of each") << "5X10*2^3^4" << 2 << 2 << 0 << false << false;
    }

    void counts()
    {
        QFETCH(QString, typed);
        const Marking::AnswerCheck c = Marking::examineAnswer(*m, typed);
        QTEST(c.caretCount, "caretCount");
        QTEST(c.timesSignCount, "timesSignCount");
        QTEST(c.minusCount, "minus");
        QTEST(c.powMinus, "powMinus");
        QTEST(c.powZero, "powZero");
    }

    // The two warning boxes come once each for the run; other refusals do not count.
    void warningsCountedOverTheRun()
    {
        m->setup.answerForm = AnswerForm::StandardOnly;
        QList<int> seen;
        // In order: "5x103" fails on its missing caret; "5" shows the first box (2); the empty
        // answer gives 1; "7" shows the second box (3); then "8" and "9" both get line message 4.
        for (const char *typed : {"5x103", "5", "", "7", "8", "9"}) {
            const Marking::AnswerCheck c = Marking::examineAnswer(*m, QString::fromUtf8(typed));
            // The next examination reads the warning count left after this result is recorded.
            // That is how the same kind of plain answer moves from a box to a line message.
            Marking::recordExamination(*m, c);
            seen << c.check;
        }
        QCOMPARE(seen, (QList<int>{5, 2, 1, 3, 4, 4}));
        QCOMPARE(m->answerFormWarnings, 2);
    }

    void recordsSignCountsOfTheSum()
    {
        // The counts land on sum 7 and leave sum 6 at zero. The answer fails check 15, so signs
        // are recorded even for a refused answer, and a line refusal adds no form warning.
        m->sums.resize(7);
        const Marking::AnswerCheck c = Marking::examineAnswer(*m, QStringLiteral("5x10^3^2"));
        Marking::recordExamination(*m, c);
        QCOMPARE(m->sum(7).typedCarets, 2);
        QCOMPARE(m->sum(7).typedTimesSigns, 1);
        QCOMPARE(m->sum(6).typedCarets, 0);
        QCOMPARE(c.normalised, QStringLiteral("5x10^3^2"));
        QCOMPARE(c.checked, c.normalised);
        QCOMPARE(m->answerFormWarnings, 0);
    }

    // A comma as decimal separator and a full stop between groups.
    void otherSeparators_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<int>("check");
        QTest::newRow("leading comma") << ",5" << "0,5" << 0;
        QTest::newRow("grouped") << "1.234,5" << "1234,5" << 0;
        QTest::newRow("two commas") << "1,2,3" << "1,2,3" << 27;
        QTest::newRow("comma alone") << "," << "0," << 21;
        QTest::newRow("comma before x") << "5,x10^3" << "5x10^3" << 0;
        QTest::newRow("exponent with comma") << "2x10^0,5" << "2x10^0,5" << 0;
        QTest::newRow("zero exponent") << "2x10^05" << "2x10^05" << 19;
    }

    // The separators are swapped after init: a leading comma gains a zero, full stops vanish as
    // group separators, two commas give 27, a comma alone gives 21, and a zero-led exponent still
    // gives 19.
    void otherSeparators()
    {
        QFETCH(QString, typed);
        QFETCH(int, check);
        m->separators.dec = QStringLiteral(",");
        m->separators.group = QStringLiteral(".");
        const Marking::AnswerCheck c = Marking::examineAnswer(*m, typed);
        QTEST(c.normalised, "normalised");
        QCOMPARE(c.check, check);
    }
};

// The tests run without any application object.
QTEST_APPLESS_MAIN(TestAnswerChecks)
#include "tst_answerchecks.moc"
