/*
 * Tests the drills' logic through the program's shared session: drawing questions, filtering keys
 * and tidying the answer field's text, and marking answers with their tries, messages and colours.
 * The drawing and marking tests queue the exact random numbers they expect in a RndQueue and then
 * require none to be left, so each row lists, in order, what one draw or one praise consumes. init
 * resets the session and separators before every test. cleanup clears the random and range
 * sources, which some tests replace with lambdas over their own locals. figuresOf and digitsOf
 * count digits on a text to check the seeded draws.
 */
#include <QtTest>

#include <QRandomGenerator>
#include <QSet>

#include "FixedDraws.h"
#include "Separators.h"
#include "numbers/Drills.h"
#include "numbers/NumberEntry.h"
#include "numbers/NumberText.h"
#include "numbers/Platform.h"
#include "numbers/Session.h"
#include "numbers/SumGenerators.h"

using Drills::Kind;
using Drills::Verdict;

// Registering Kind and Verdict lets them serve as QTest data columns and be read with QFETCH.
Q_DECLARE_METATYPE(Drills::Kind)
Q_DECLARE_METATYPE(Drills::Verdict)

namespace {

// Single-character key texts, named after their keys, used as inputs to the key filter.
const QString kBack = QString(QChar(8));
const QString kReturn = QString(QChar(13));
const QString kLeft = QString(QChar(28));
const QString kRight = QString(QChar(29));
const QString kUp = QString(QChar(30));
const QString kDown = QString(QChar(31));
const QString kTab = QString(QChar(9));
const QString kDelete = QString(QChar(127));

// The arguments run decimal, group, decimal group; the rows pass the same text for both groupings.
NumberEntry::Separators seps(const QString &dec, const QString &group, const QString &groupDec)
{
    return {dec, group, groupDec};
}

// The significant figures of a number text, worked out on its characters: leading zeros
// never count; a whole number's trailing zeros do not count, a decimal's do.
int figuresOf(const QString &text, const QString &dec)
{
    const bool point = text.contains(dec);
    QString digits = text;
    digits.remove(dec);
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (!point) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
    }
    return int(digits.size());
}

// Every digit of the number from its first non-zero one, zeros at the end included.
int digitsOf(const QString &text, const QString &dec)
{
    QString digits = text;
    digits.remove(dec);
    while (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    return int(digits.size());
}

}  // namespace

// The drills' logic: draws with fixed random numbers, the answer field's key filter and
// text change, and the marking of answers.
namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestDrills : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Assigning a new Session resets the object that session refers to, so the reference sees
        // fresh state in every test.
        currentSession() = Session{};
        // Full stop as decimal and blanks for both groupings; tests that need other separators set
        // them afterwards.
        Separators::use(QStringLiteral("."), QStringLiteral(" "), QStringLiteral(" "));
    }

    void cleanup()
    {
        // Some tests install random sources whose lambdas capture their own locals by reference.
        // Clearing them here keeps a later test from calling into a test that has finished.
        Platform::setRndSource({});
        Platform::setRangeSource({});
    }

    // ---- Drawing ----------------------------------------------------------------------

    void countingDraws_data()
    {
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QList<double>>("rnd");  // range, value, kind[, power], zeros
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("figures");

        // Range 1000 (W 9), Y 520, divided by 10^2, then one zero appended.
        QTest::newRow("5.20") << "." << QList<double>{0.9, 0.519, 0.5, 0.0, 0.1} << "5.20" << 3;
        // The decimal comma changes only the separator; the same draws give the same digits.
        QTest::newRow("5,20 with a decimal comma") << "," << QList<double>{0.9, 0.519, 0.5, 0.0, 0.1} << "5,20" << 3;
        // With 0.9 instead of 0.1 as the last number, no zero is appended, so the figures fall to
        // 2.
        QTest::newRow("5.2") << "." << QList<double>{0.9, 0.519, 0.5, 0.0, 0.9} << "5.2" << 2;
        // Y 52 over 10^4.
        QTest::newRow("0.00520") << "." << QList<double>{0.9, 0.051, 0.5, 0.4, 0.1} << "0.00520" << 3;
        // Y 52 taken whole, two zeros appended: still 2 figures.
        QTest::newRow("5200") << "." << QList<double>{0.9, 0.051, 0.1, 0.3} << "5200" << 2;
        // Range 100000 (W 1), Y 52000 taken whole.
        QTest::newRow("52000") << "." << QList<double>{0.0, 0.51999, 0.1, 0.9} << "52000" << 2;
        // Y 100001 over 10^5.
        QTest::newRow("1.00001") << "." << QList<double>{0.0, 0.999996, 0.5, 0.6, 0.9} << "1.00001" << 6;
        // With 0.6 as the last number, three zeros are appended; 9 figures is the most the seeded
        // test allows for a counting question.
        QTest::newRow("1.00001000, the most figures")
            << "." << QList<double>{0.0, 0.999996, 0.5, 0.6, 0.6} << "1.00001000" << 9;
        // Y 3 over 10^7.
        QTest::newRow("0.0000003") << "." << QList<double>{0.9, 0.002, 0.5, 0.99, 0.9} << "0.0000003" << 1;
        // Range 10000 (W 4), Y 5000 over 10^3 is whole: a zero appended makes 50.
        QTest::newRow("division left whole") << "." << QList<double>{0.3, 0.4999, 0.5, 0.2, 0.1} << "50" << 1;
        // Y 1234 over 10^2: a zero after the decimals counts.
        QTest::newRow("12.340") << "." << QList<double>{0.3, 0.1233, 0.5, 0.0, 0.1} << "12.340" << 5;
    }

    void countingDraws()
    {
        QFETCH(QString, decPt);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, text);
        QFETCH(int, figures);
        session.separators.dec = decPt;
        RndQueue draws(rnd);
        Drills::Question q;
        // The decimal separator comes from the session, set just above.
        DRAW(q = Drills::drawOnce(Kind::Counting, session.separators.dec));
        QCOMPARE(q.text, text);
        QCOMPARE(q.figures, figures);
        // The queue must be empty afterwards, so a row listing too many or too few numbers fails.
        QCOMPARE(draws.left(), 0);
    }

    void roundingDraws_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("expected");  // roundToFigures, blanks between groups

        // Whole numbers: range (0.9: up to a million), value, figures.
        QTest::newRow("58 asked 3 is asked 1") << Kind::Whole << "." << QList<double>{0.9, 57e-6, 0.5} << "58" << 1
                                               << "60";
        QTest::newRow("58 asked 2") << Kind::Whole << "." << QList<double>{0.9, 57e-6, 0.3} << "58" << 2 << "58";
        QTest::newRow("358 asked 5 is asked 2")
            << Kind::Whole << "." << QList<double>{0.9, 357e-6, 0.9} << "358" << 2 << "360";
        QTest::newRow("7 asked 2 is asked 1") << Kind::Whole << "." << QList<double>{0.9, 6e-6, 0.3} << "7" << 1
                                              << "7";
        // Five figures fit six digits, so nothing is reduced, and rounding keeps 557 000 with its
        // group blank.
        QTest::newRow("557000 asked 5 keeps 5")
            << Kind::Whole << "." << QList<double>{0.9, 0.556999, 0.9} << "557000" << 5 << "557 000";
        QTest::newRow("42359 asked 3") << Kind::Whole << "." << QList<double>{0.5, 0.042358, 0.5} << "42359" << 3
                                       << "42 400";
        QTest::newRow("range up to 10^8") << Kind::Whole << "." << QList<double>{0.0, 0.5, 0.0} << "50000001" << 1
                                          << "50 000 000";
        // The fraction of the value decides the nearest whole number.
        QTest::newRow("value rounded to the nearest whole")
            << Kind::Whole << "." << QList<double>{0.9, 0.0000566, 0.5} << "58" << 1 << "60";

        // With decimals: numerator, power of ten, figures.
        QTest::newRow("12.5 asked 4 is asked 2")
            << Kind::Decimals << "." << QList<double>{0.00025, 0.0, 0.75} << "12.5" << 2 << "13";
        QTest::newRow("10.5 asked 2") << Kind::Decimals << "." << QList<double>{0.00005, 0.0, 0.25} << "10.5" << 2
                                      << "11";
        // The question text keeps a trailing separator: "25." to 1 figure rounds to 30.
        QTest::newRow("25. asked 3 is asked 1")
            << Kind::Decimals << "." << QList<double>{0.0015, 0.0, 0.5} << "25." << 1 << "30";
        QTest::newRow("25, with a decimal comma")
            << Kind::Decimals << "," << QList<double>{0.0015, 0.0, 0.5} << "25," << 1 << "30";
        QTest::newRow("25. asked 2") << Kind::Decimals << "." << QList<double>{0.0015, 0.0, 0.25} << "25." << 2
                                     << "25";
        QTest::newRow("32.168 asked 2") << Kind::Decimals << "." << QList<double>{0.0022168, 0.0, 0.25} << "32.168"
                                        << 2 << "32";
        // 2.996 to 3 figures carries to 3.00 and keeps the zeros that count.
        QTest::newRow("2.996 asked 3") << Kind::Decimals << "." << QList<double>{0.001996, 0.3333, 0.5} << "2.996" << 3
                                       << "3.00";
        // 123456 / 10^7 is below 1: multiplied by 10 once.
        QTest::newRow("below 1 multiplied once")
            << Kind::Decimals << "." << QList<double>{0.00023456, 0.9, 0.5} << "0.123456" << 3 << "0.123";
        // 100000 / 10^7 = 0.01 stays below 1 after the one multiplication.
        QTest::newRow("still below 1") << Kind::Decimals << "." << QList<double>{0.0, 0.9, 0.9} << "0.1" << 1
                                       << "0.1";

        // Below 1: numerator, power of ten, figures.
        QTest::newRow("0.05 asked 3 is asked 1")
            << Kind::BelowOne << "." << QList<double>{0.0499999, 0.0, 0.5} << "0.05" << 1 << "0.05";
        QTest::newRow("0.0127 asked 3") << Kind::BelowOne << "." << QList<double>{0.0126999, 0.0, 0.5} << "0.0127"
                                        << 3 << "0.012 7";
        // 10000001 / 10^7 is 1 or more: divided by 1000 once.
        QTest::newRow("1 or more divided by 1000")
            << Kind::BelowOne << "." << QList<double>{0.99999996, 0.0, 0.9} << "0.0010000001" << 5 << "0.001 000 0";
        QTest::newRow("the smallest") << Kind::BelowOne << "." << QList<double>{0.0, 0.99, 0.9} << "0.00000000001"
                                      << 1 << "0.000 000 000 01";
        QTest::newRow("0,0127 with a decimal comma")
            << Kind::BelowOne << "," << QList<double>{0.0126999, 0.0, 0.5} << "0,0127" << 3 << "0,012 7";
    }

    void roundingDraws()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, decPt);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, text);
        QFETCH(int, figures);
        QFETCH(QString, expected);
        session.separators.dec = decPt;
        RndQueue draws(rnd);
        Drills::Question q;
        DRAW(q = Drills::drawOnce(kind, session.separators.dec));
        QCOMPARE(q.text, text);
        QCOMPARE(q.figures, figures);
        QCOMPARE(draws.left(), 0);
        // Gives the rounded answer with blanks between groups, as init set them: 42359 to 3
        // figures is "42 400".
        QCOMPARE(roundToFigures(q.text, q.figures, session.separators), expected);
    }

    // A text posed before on the visit is drawn again; the first new one stands.
    void drawsAgainOnARepeat()
    {
        // posed is indexed by question number from 1, and drawing question 3 compares against
        // posed[1] and posed[2]. The nine numbers make three whole-number draws: 358 and 58 repeat
        // earlier texts and are drawn again, and 7 stands.
        Drills::Posed posed{};
        posed[1] = QStringLiteral("358");
        posed[2] = QStringLiteral("58");
        RndQueue draws({0.9, 357e-6, 0.5, 0.9, 57e-6, 0.5, 0.9, 6e-6, 0.3});
        Drills::Question q;
        DRAW(q = Drills::draw(Kind::Whole, posed, 3, session.separators.dec));
        QCOMPARE(q.text, QStringLiteral("7"));
        QCOMPARE(draws.left(), 0);

        // Only the questions before this one count: "5.2" and "5.20" differ.
        posed[1] = QStringLiteral("5.2");
        // One counting draw gives "5.20", which differs from "5.2" as text though equal in value,
        // so it stands.
        RndQueue counting({0.9, 0.519, 0.5, 0.0, 0.1});
        DRAW(q = Drills::draw(Kind::Counting, posed, 2, session.separators.dec));
        QCOMPARE(q.text, QStringLiteral("5.20"));
    }

    // A random source stuck on one value cannot hang the page: the draw gives up and
    // keeps its last text.
    void redrawsAreBounded_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("drawsPerQuestion");
        QTest::newRow("counting") << Kind::Counting << 5;
        QTest::newRow("whole") << Kind::Whole << 3;
        QTest::newRow("decimals") << Kind::Decimals << 3;
        QTest::newRow("below one") << Kind::BelowOne << 3;
    }

    void redrawsAreBounded()
    {
        QFETCH(Kind, kind);
        QFETCH(int, drawsPerQuestion);
        int calls = 0;
        // Every random number is 0.5, so each draw repeats the same text; calls counts the numbers
        // taken.
        Platform::setRndSource([&calls] {
            ++calls;
            return 0.5;
        });
        Drills::Posed posed{};
        // The first draw with the stuck source is stored as question 1, so every later draw
        // repeats it.
        posed[1] = Drills::drawOnce(kind, session.separators.dec).text;
        // Reset so that only question 2's numbers are counted.
        calls = 0;
        const Drills::Question q = Drills::draw(kind, posed, 2, session.separators.dec);
        QCOMPARE(q.text, posed[1]);
        // The count equals kMaxRedraws times the numbers one draw takes. Counting takes five,
        // because 0.5 as its third number leads to the divided form, as in the five-number rows;
        // the other drills take three.
        QCOMPARE(calls, kMaxRedraws * drawsPerQuestion);
    }

    // A visit of 100 questions on seeded random numbers: all texts differ, the counting
    // drill's figures are those of its text, and no rounding question asks for more figures
    // than its number has digits.
    void hundredDistinctTexts_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("decPt");
        QTest::newRow("counting") << Kind::Counting << ".";
        QTest::newRow("counting, decimal comma") << Kind::Counting << ",";
        QTest::newRow("whole") << Kind::Whole << ".";
        QTest::newRow("decimals") << Kind::Decimals << ".";
        QTest::newRow("decimals, decimal comma") << Kind::Decimals << ",";
        QTest::newRow("below one") << Kind::BelowOne << ".";
    }

    void hundredDistinctTexts()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, decPt);
        session.separators.dec = decPt;
        // Ten seeds give ten repeatable full visits. Each generator lives only for its own seed,
        // and its source is replaced on the next pass and cleared in cleanup.
        for (quint32 seed = 1; seed <= 10; ++seed) {
            QRandomGenerator random(seed);
            Platform::setRndSource([&random] { return random.generateDouble(); });
            Drills::Posed posed{};
            QSet<QString> seen;
            for (int i = 1; i <= Drills::kQuestions; ++i) {
                const Drills::Question q = Drills::draw(kind, posed, i, session.separators.dec);
                // Each text is stored before the next question is drawn, so later draws are
                // compared against it.
                posed[i] = q.text;
                seen.insert(q.text);
                const QString where = QStringLiteral("seed %1, question %2: %3").arg(seed).arg(i).arg(q.text);
                QVERIFY2(!q.text.isEmpty(), qPrintable(where));
                if (kind == Kind::Counting) {
                    // The counting figures must equal the count worked out on the text and lie
                    // between 1 and 9.
                    QVERIFY2(q.figures == figuresOf(q.text, decPt), qPrintable(where));
                    QVERIFY2(q.figures >= 1 && q.figures <= 9, qPrintable(where));
                } else {
                    // Rounding questions ask for 1 to 5 figures, never more than the digits from
                    // the first non-zero one. Whole numbers carry no separator, and numbers below
                    // one start with "0" and the separator.
                    QVERIFY2(q.figures >= 1 && q.figures <= 5, qPrintable(where));
                    QVERIFY2(q.figures <= digitsOf(q.text, decPt), qPrintable(where));
                    if (kind == Kind::Whole)
                        QVERIFY2(!q.text.contains(decPt), qPrintable(where));
                    else if (kind == Kind::BelowOne)
                        QVERIFY2(q.text.startsWith(QStringLiteral("0") + decPt), qPrintable(where));
                }
            }
            // A set holding kQuestions texts means no text repeated during the visit.
            QCOMPARE(seen.size(), Drills::kQuestions);
        }
    }

    // ---- Answer field -----------------------------------------------------------------

    void keyFilter_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("passes");

        // An empty text stands for keys that carry none.
        const QString noText;  // Page Up, F1 ... (Home and End come as the arrows)
        const QString selectAll = NumberEntry::selectAllKey();
        // The counting drill passes digits, Backspace, Return, the arrows shown and select-all;
        // each row is named by the key's character code.
        for (const QString &k : {QStringLiteral("0"), QStringLiteral("9"), kBack, kReturn, kLeft, kRight, selectAll})
            QTest::addRow("counting lets in %s", qPrintable(QString::number(k.at(0).unicode())))
                << Kind::Counting << " " << "." << k << true;
        // The counting drill swallows separators, signs, letters and the other keys. The empty key
        // has no first character, so its row is named 0.
        for (const QString &k : {QStringLiteral(" "), QStringLiteral("."), QStringLiteral("-"), QStringLiteral("+"),
                                 QStringLiteral("a"), kDelete, kUp, kDown, kTab, noText})
            QTest::addRow("counting swallows %d", k.isEmpty() ? 0 : int(k.at(0).unicode()))
                << Kind::Counting << " " << "." << k << false;

        QTest::newRow("whole: digit") << Kind::Whole << " " << "." << "5" << true;
        // A whole number admits a minus and the group separator but not the decimal one.
        QTest::newRow("whole: minus") << Kind::Whole << " " << "." << "-" << true;
        QTest::newRow("whole: the grouping blank") << Kind::Whole << " " << "." << " " << true;
        QTest::newRow("whole: no decimal separator") << Kind::Whole << " " << "." << "." << false;
        QTest::newRow("whole: delete") << Kind::Whole << " " << "." << kDelete << false;
        QTest::newRow("whole: return") << Kind::Whole << " " << "." << kReturn << true;
        QTest::newRow("whole: a key without text") << Kind::Whole << " " << "." << noText << false;
        QTest::newRow("whole: select all") << Kind::Whole << " " << "." << selectAll << true;
        // With a full stop for groups and a comma for decimals, the full stop passes as the group
        // separator.
        QTest::newRow("whole: full stop grouping") << Kind::Whole << "." << "," << "." << true;
        QTest::newRow("whole, no grouping: a key without text") << Kind::Whole << "" << "." << noText << false;
        // Without grouping the blank is swallowed, while digits still pass.
        QTest::newRow("whole, no grouping: blank") << Kind::Whole << "" << "." << " " << false;
        QTest::newRow("whole, no grouping: digit") << Kind::Whole << "" << "." << "3" << true;

        QTest::newRow("decimals: decimal separator") << Kind::Decimals << " " << "." << "." << true;
        QTest::newRow("decimals: blank") << Kind::Decimals << " " << "." << " " << true;
        // Decimals admit the decimal separator and the group one, but not a comma that is neither.
        QTest::newRow("decimals: comma is neither") << Kind::Decimals << " " << "." << "," << false;
        QTest::newRow("decimals, no grouping: a key without text") << Kind::Decimals << "" << "." << noText << false;
        QTest::newRow("decimals, no grouping: blank") << Kind::Decimals << "" << "." << " " << false;
        QTest::newRow("decimals, comma and full stop: comma") << Kind::Decimals << "." << "," << "," << true;
        QTest::newRow("decimals, comma and full stop: full stop") << Kind::Decimals << "." << "," << "." << true;
        QTest::newRow("below one: decimal separator") << Kind::BelowOne << " " << "." << "." << true;
        QTest::newRow("below one, no grouping: a key without text") << Kind::BelowOne << "" << "." << noText << false;
        // Tab is swallowed below one, as in counting.
        QTest::newRow("below one: tab") << Kind::BelowOne << " " << "." << kTab << false;
    }

    void keyFilter()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, tsep);
        QFETCH(QString, decPt);
        QFETCH(QString, key);
        QFETCH(bool, passes);
        QCOMPARE(Drills::keyPasses(kind, key, seps(decPt, tsep, tsep)), passes);
    }

    // A separator typed twice at the end loses the second; elsewhere a double stays.
    void textChange_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caret");  // -1: left alone

        // A doubled separator at the end loses its second copy, and the caret moves to the new
        // end: "42  " becomes "42 " with caret 3. A caret of -1 means it is left alone.
        QTest::newRow("whole: blank twice at the end") << Kind::Whole << " " << "." << "42  " << "42 " << 3;
        QTest::newRow("whole: blank twice in the middle") << Kind::Whole << " " << "." << "42  4" << "42  4" << -1;
        QTest::newRow("whole: one blank") << Kind::Whole << " " << "." << "42 " << "42 " << -1;
        QTest::newRow("whole: full stop grouping") << Kind::Whole << "." << "," << "42.." << "42." << 3;
        // Whole numbers look only at the group separator, so a doubled decimal separator stays.
        QTest::newRow("whole: decimal separator not looked at") << Kind::Whole << " " << "." << "42.." << "42.."
                                                                 << -1;
        QTest::newRow("whole, no grouping") << Kind::Whole << "" << "." << "42" << "42" << -1;
        // Decimal drills treat both separators this way.
        QTest::newRow("decimals: point twice") << Kind::Decimals << " " << "." << "3.." << "3." << 2;
        QTest::newRow("decimals: point twice in the middle") << Kind::Decimals << " " << "." << "3..5" << "3..5"
                                                             << -1;
        QTest::newRow("decimals: blank twice after a point") << Kind::Decimals << " " << "." << "3.  " << "3. " << 3;
        // The end is looked at again after each removal, and only the end.
        QTest::newRow("decimals: blanks then points") << Kind::Decimals << " " << "." << "12  .." << "12  ." << 5;
        // "1   " loses one blank, then another, ending as "1 " with caret 2.
        QTest::newRow("decimals: three blanks") << Kind::Decimals << " " << "." << "1   " << "1 " << 2;
        QTest::newRow("below one: comma twice") << Kind::BelowOne << "." << "," << "0,," << "0," << 2;
        // The counting drill leaves its text untouched.
        QTest::newRow("counting keeps its text") << Kind::Counting << " " << "." << "1  " << "1  " << -1;
    }

    void textChange()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, tsep);
        QFETCH(QString, decPt);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, caret);
        const Drills::Edit e = Drills::textChanged(kind, text, seps(decPt, tsep, tsep));
        QCOMPARE(e.text, after);
        QCOMPARE(e.caret, caret);
    }

    // ---- Marking ----------------------------------------------------------------------

    void markCounting_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("triesBefore");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<int>("tries");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("colour");
        QTest::addColumn<bool>("selected");

        const int blue = Drills::kMessageColour;
        const int red = Drills::kRed;
        const QString again = QStringLiteral("Wrong. Please try again.");
        // An empty or blank-only answer costs no try, so tries stay as they were.
        QTest::newRow("empty") << "" << 3 << 1 << Verdict::Empty << 1 << "No answer? Key it in!" << blue << false;
        QTest::newRow("blanks only") << "  " << 3 << 0 << Verdict::Empty << 0 << "No answer? Key it in!" << blue
                                     << false;
        QTest::newRow("right") << "3" << 3 << 0 << Verdict::Right << 1 << "Correct!" << blue << false;
        // Blanks are removed before marking, though the field still shows them.
        QTest::newRow("right, blanks removed") << " 3 " << 3 << 0 << Verdict::Right << 1 << "Correct!" << blue
                                               << false;
        QTest::newRow("right on the third try") << "9" << 9 << 2 << Verdict::Right << 3 << "Correct!" << blue << false;
        // "03" is wrong although its value is right. A wrong try before the third asks again and
        // selects the answer, in red on the second try.
        QTest::newRow("a leading zero is wrong") << "03" << 3 << 0 << Verdict::Retry << 1 << again << blue << true;
        QTest::newRow("second wrong try is red") << "4" << 3 << 1 << Verdict::Retry << 2 << again << red << true;
        // On the third wrong try the verdict settles and the message gives the figure count, with
        // a singular form for 1.
        QTest::newRow("third wrong try, 4 figures")
            << "3" << 4 << 2 << Verdict::Settled << 3 << "Wrong. There are 4 significant figures." << blue << false;
        QTest::newRow("third wrong try, 1 figure")
            << "2" << 1 << 2 << Verdict::Settled << 3 << "Wrong. There is only 1 significant figure." << blue << false;
    }

    void markCounting()
    {
        QFETCH(QString, answer);
        QFETCH(int, figures);
        QFETCH(int, triesBefore);
        QFETCH(Verdict, verdict);
        QFETCH(int, tries);
        QFETCH(QString, message);
        QFETCH(int, colour);
        QFETCH(bool, selected);
        // Only a right answer draws a praise number. 0.1 lies in the "Correct!" band, and the
        // empty queue afterwards shows that no other verdict draws one.
        RndQueue praise(verdict == Verdict::Right ? QList<double>{0.1} : QList<double>{});
        Drills::Marking m;
        DRAW(m = Drills::markCounting(answer, figures, triesBefore));
        QCOMPARE(m.verdict, verdict);
        QCOMPARE(m.tries, tries);
        QCOMPARE(m.message, message);
        QCOMPARE(m.colour, colour);
        QCOMPARE(m.selectAnswer, selected);
        // The counting field always keeps the text as typed, blanks included.
        QCOMPARE(m.fieldText, answer);
        QCOMPARE(praise.left(), 0);
    }

    void markRounding_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("tsepDec");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("triesBefore");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("fieldText");

        const QString right = QStringLiteral("Correct!");
        const QString again = QStringLiteral("Wrong. Please try again.");
        const QString none = QStringLiteral("No answer? Key it in!");
        const Kind W = Kind::Whole, D = Kind::Decimals, B = Kind::BelowOne;

        // 42 359 to 3 figures is 42 400 however the student groups it.
        QTest::newRow("42400 ungrouped") << W << "." << " " << " " << "42359" << 3 << "42400" << 0 << Verdict::Right
                                         << right << "42 400";
        QTest::newRow("42 400") << W << "." << " " << " " << "42359" << 3 << "42 400" << 0 << Verdict::Right << right
                                << "42 400";
        QTest::newRow("4 2 4 0 0") << W << "." << " " << " " << "42359" << 3 << "4 2 4 0 0" << 0 << Verdict::Right
                                   << right << "42 400";
        // Retry and Empty leave the field as typed, while Right and Settled rewrite it in the
        // drill's grouping: "42 3 00" becomes "42 300".
        QTest::newRow("leading zero") << W << "." << " " << " " << "42359" << 3 << "042400" << 0 << Verdict::Retry
                                      << again << "042400";
        QTest::newRow("leading minus") << W << "." << " " << " " << "42359" << 3 << "-42400" << 0 << Verdict::Retry
                                       << again << "-42400";
        QTest::newRow("third wrong try") << W << "." << " " << " " << "42359" << 3 << "42 3 00" << 2
                                         << Verdict::Settled << "Wrong. It's 42 400." << "42 300";
        // Without grouping, neither the field nor the settled answer carries blanks.
        QTest::newRow("no grouping") << W << "." << "" << "" << "42359" << 3 << "42400" << 0 << Verdict::Right << right
                                     << "42400";
        QTest::newRow("no grouping, third try") << W << "." << "" << "" << "42359" << 3 << "42300" << 2
                                                << Verdict::Settled << "Wrong. It's 42400." << "42300";
        // With a full stop for groups and a comma for decimals, "557.000" reads as 557000.
        QTest::newRow("full stop grouping") << W << "," << "." << "." << "557000" << 5 << "557.000" << 0
                                            << Verdict::Right << right << "557.000";
        QTest::newRow("557000 to 5") << W << "." << " " << " " << "557000" << 5 << "557000" << 0 << Verdict::Right
                                     << right << "557 000";
        // Blanks only cost no try, even after a try has been used.
        QTest::newRow("blanks only cost no try") << W << "." << " " << " " << "42359" << 3 << "   " << 1
                                                 << Verdict::Empty << none << "   ";
        // A distinct decimal grouping is not taken out of a whole number's answer.
        QTest::newRow("whole: decimal grouping stays") << W << "." << " " << "'" << "42359" << 3 << "42'400" << 0
                                                       << Verdict::Retry << again << "42'400";

        QTest::newRow("32 for 32.168") << D << "." << " " << " " << "32.168" << 2 << "32" << 0 << Verdict::Right
                                       << right << "32";
        // A trailing separator is accepted in the decimals drill and dropped from the field.
        QTest::newRow("32. for 32.168") << D << "." << " " << " " << "32.168" << 2 << "32." << 0 << Verdict::Right
                                        << right << "32";
        QTest::newRow("32, with a decimal comma") << D << "," << "." << "." << "32,168" << 2 << "32," << 0
                                                  << Verdict::Right << right << "32";
        QTest::newRow("12.5 to 2") << D << "." << " " << " " << "12.5" << 2 << "13" << 0 << Verdict::Right << right
                                   << "13";
        QTest::newRow("10.5 to 2") << D << "." << " " << " " << "10.5" << 2 << "11" << 0 << Verdict::Right << right
                                   << "11";
        QTest::newRow("25. to 1") << D << "." << " " << " " << "25." << 1 << "30" << 0 << Verdict::Right << right
                                  << "30";
        QTest::newRow("25. to 2") << D << "." << " " << " " << "25." << 2 << "25" << 0 << Verdict::Right << right
                                  << "25";
        // For 2.996 to 3 figures, "3" is wrong: the zeros of 3.00 are figures and must be typed.
        QTest::newRow("trailing zeros must be typed") << D << "." << " " << " " << "2.996" << 3 << "3" << 0
                                                      << Verdict::Retry << again << "3";
        QTest::newRow("3.00 for 2.996") << D << "." << " " << " " << "2.996" << 3 << "3.00" << 0 << Verdict::Right
                                        << right << "3.00";
        // ".5" is read as 0.5 and shown that way in the field.
        QTest::newRow(".5 reads as 0.5") << D << "." << " " << " " << "0.5" << 1 << ".5" << 0 << Verdict::Right << right
                                         << "0.5";
        // The separator alone is a wrong try, not an empty answer; on the third try it settles and
        // the field shows "0.".
        QTest::newRow("the point alone costs a try") << D << "." << " " << " " << "12.5" << 2 << "." << 0
                                                     << Verdict::Retry << again << ".";
        QTest::newRow("the point alone, third try") << D << "." << " " << " " << "12.5" << 2 << "." << 2
                                                    << Verdict::Settled << "Wrong. It's 13." << "0.";
        QTest::newRow("decimals grouped") << D << "." << " " << " " << "1234.5678" << 5 << "1 234.6" << 0
                                          << Verdict::Right << right << "1 234.6";

        QTest::newRow("0.0127") << B << "." << " " << " " << "0.0127" << 3 << "0.0127" << 0 << Verdict::Right << right
                                << "0.012 7";
        QTest::newRow("0.012 7 grouped") << B << "." << " " << " " << "0.0127" << 3 << "0.012 7" << 0
                                         << Verdict::Right << right << "0.012 7";
        QTest::newRow(".0127") << B << "." << " " << " " << "0.0127" << 3 << ".0127" << 0 << Verdict::Right << right
                               << "0.012 7";
        // Below one, a trailing separator is refused, unlike in the decimals drill.
        QTest::newRow("0.0127. is wrong below 1") << B << "." << " " << " " << "0.0127" << 3 << "0.0127." << 0
                                                  << Verdict::Retry << again << "0.0127.";
        QTest::newRow("the point alone below 1") << B << "." << " " << " " << "0.05" << 1 << "." << 0
                                                 << Verdict::Retry << again << ".";
        // On the third try, 0,5 for 0,05 settles, and the message uses the decimal comma.
        QTest::newRow("0.05 third try") << B << "," << "." << "." << "0,05" << 1 << "0,5" << 2 << Verdict::Settled
                                        << "Wrong. It's 0,05." << "0,5";
        QTest::newRow("below 1, decimal grouping") << B << "." << " " << " " << "0.0010000001" << 5 << "0.001 000 0"
                                                   << 0 << Verdict::Right << right << "0.001 000 0";
        // A distinct decimal grouping after the separator is accepted and kept in the field.
        QTest::newRow("below 1, distinct decimal grouping") << B << "." << " " << "'" << "0.0010000001" << 5
                                                            << "0.001'000'0" << 0 << Verdict::Right << right
                                                            << "0.001'000'0";
    }

    void markRounding()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(QString, tsepDec);
        QFETCH(QString, question);
        QFETCH(int, figures);
        QFETCH(QString, answer);
        QFETCH(int, triesBefore);
        QFETCH(Verdict, verdict);
        QFETCH(QString, message);
        QFETCH(QString, fieldText);
        // The row's three separators are set through Separators::use before marking.
        Separators::use(decPt, tsep, tsepDec);
        RndQueue praise(verdict == Verdict::Right ? QList<double>{0.0} : QList<double>{});
        Drills::Marking m;
        DRAW(m = Drills::markRounding(kind, answer, question, figures, triesBefore, session.separators));
        QCOMPARE(m.verdict, verdict);
        // Each marked answer costs one try, except an empty one.
        QCOMPARE(m.tries, verdict == Verdict::Empty ? triesBefore : triesBefore + 1);
        QCOMPARE(m.message, message);
        QCOMPARE(m.fieldText, fieldText);
        // Rounding answers are never selected, unlike a counting retry.
        QVERIFY(!m.selectAnswer);
        QCOMPARE(praise.left(), 0);
    }

    // The tries' colours: blue, red on the second wrong try, blue on the third.
    void retryColours()
    {
        const int colours[] = {Drills::kMessageColour, Drills::kRed, Drills::kMessageColour};
        for (int before = 0; before < 3; ++before) {
            // "1" is always wrong for 42359 to 3 figures, so no praise number is drawn and no
            // queue is needed.
            const Drills::Marking m =
                Drills::markRounding(Kind::Whole, QStringLiteral("1"), QStringLiteral("42359"), 3, before,
                                     session.separators);
            QCOMPARE(m.colour, colours[before]);
        }
    }

    // The question is marked against the figures it was posed with, whatever another drill
    // asked last: 32 is 32.168 to 2 figures, not to 3 or 5, as the third wrong try shows.
    void marksAgainstItsOwnFigures()
    {
        // Only the first, right answer draws a praise number.
        RndQueue praise({0.0});
        Drills::Marking m;
        DRAW(m = Drills::markRounding(Kind::Decimals, QStringLiteral("32"), QStringLiteral("32.168"), 2, 0,
                                      session.separators));
        QCOMPARE(m.verdict, Verdict::Right);
        // With two tries before, the wrong answer settles, and the message shows 32.168 rounded to
        // the figures passed in.
        for (const auto &[figures, expected] : {std::pair{3, "32.2"}, std::pair{5, "32.168"}}) {
            m = Drills::markRounding(Kind::Decimals, QStringLiteral("32"), QStringLiteral("32.168"), figures, 2,
                                     session.separators);
            QCOMPARE(m.verdict, Verdict::Settled);
            QCOMPARE(m.message, QStringLiteral("Wrong. It's %1.").arg(QLatin1String(expected)));
        }
    }

    // A 30-digit answer is regrouped to 39 characters and kept whole.
    void longAnswerRegroupedWhole()
    {
        const QString typed = QStringLiteral("123456789012345678901234567890");
        // A settled whole answer is regrouped in threes even when it is far longer than the
        // question: 30 digits and 9 blanks.
        const Drills::Marking m =
            Drills::markRounding(Kind::Whole, typed, QStringLiteral("42359"), 3, 2, session.separators);
        QCOMPARE(m.verdict, Verdict::Settled);
        QCOMPARE(m.fieldText, QStringLiteral("123 456 789 012 345 678 901 234 567 890"));
        QCOMPARE(m.fieldText.size(), 39);
    }

    void praise_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("praise");
        // The rows pin each band from both sides: below 0.3, below 0.6, below 0.8, and up to 1.
        QTest::newRow("0") << 0.0 << "Correct!";
        QTest::newRow("0.29") << 0.29 << "Correct!";
        QTest::newRow("0.3") << 0.3 << "Good! You're right.";
        QTest::newRow("0.59") << 0.59 << "Good! You're right.";
        QTest::newRow("0.6") << 0.6 << "Yes! You've got it!";
        QTest::newRow("0.79") << 0.79 << "Yes! You've got it!";
        QTest::newRow("0.8") << 0.8 << "Excellent!";
        QTest::newRow("0.99") << 0.99 << "Excellent!";
    }

    void praise()
    {
        QFETCH(double, r);
        QFETCH(QString, praise);
        QCOMPARE(Drills::praise(r), praise);
    }

    void count_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colour");
        // countText puts a blank after the number. The colour is blue once right answers reach
        // half of those asked, so 1 of 2 and 50 of 100 are blue while 49 of 100 is red.
        QTest::newRow("0 of 1") << 0 << 1 << "0 " << Drills::kRed;
        QTest::newRow("1 of 2, exactly half") << 1 << 2 << "1 " << Drills::kCountBlue;
        QTest::newRow("1 of 3") << 1 << 3 << "1 " << Drills::kRed;
        QTest::newRow("49 of 100") << 49 << 100 << "49 " << Drills::kRed;
        QTest::newRow("50 of 100") << 50 << 100 << "50 " << Drills::kCountBlue;
    }

    void count()
    {
        QFETCH(int, right);
        QFETCH(int, asked);
        QFETCH(QString, text);
        QFETCH(int, colour);
        QCOMPARE(Drills::countText(right), text);
        QCOMPARE(Drills::countColour(right, asked), colour);
    }

    void figuresPrompt()
    {
        // One figure takes the singular form.
        QCOMPARE(Drills::figuresPrompt(1), QStringLiteral("Correct to 1 sig. figure:"));
        QCOMPARE(Drills::figuresPrompt(3), QStringLiteral("Correct to 3 sig. figures:"));
    }
};

// Creates a non-GUI application object before the tests run.
QTEST_GUILESS_MAIN(TestDrills)
#include "tst_drills.moc"
