/*
 * Checks the standard-form sum generators by feeding them fixed integers in place of ranged random
 * draws. Each RangeQueue row lists the integers to return, and the queue also records the bounds
 * each draw asked for, so a row proves both the order of the draws and the ranges they use. check
 * runs one generator on sum 1 and compares every text of the record and the help page.
 * poseStandardFormSum is then tested for which generator each mode and sum number reaches, for
 * redrawing a question that repeats an earlier sum, for the limit on endless repeats, and for
 * doing nothing outside the standard-form modes or before the first sum. init resets the one
 * shared session and starts sum 1 before each test.
 */
#include <QtTest>

#include "FixedDraws.h"
#include "Separators.h"
#include "numbers/Platform.h"
#include "numbers/Session.h"
#include "numbers/SumGenerators.h"

namespace {

// The minus sign starting a subtraction tail, an en dash with a space on each side.
const QString kMinus = QStringLiteral(" \u2013 ");
// Starts a division tail: it closes the bracket around the dividend and opens one around the
// divisor.
const QString kDivide = QStringLiteral(") \u00f7 (");

// The first set-up, in the panel's order, that practises this mode.
SessionSetup setupOf(int mode)
{
    // Tries topics, then sources, then the SumType values 0 to 5, then levels, in that nesting,
    // and returns the first set-up whose mode matches; a program source is tried before a student
    // one and Average before Easy.
    for (Topic topic : {Topic::SignificantFigures, Topic::StandardForm})
        for (SumSource source : {SumSource::Program, SumSource::Student})
            for (int type = 0; type <= 5; ++type)
                for (Level level : {Level::Average, Level::Easy}) {
                    const SessionSetup s{topic, source, SumType(type), level};
                    if (sessionMode(s) == mode)
                        return s;
                }
    // qFatal ends the run, so a mode that no set-up reaches stops here instead of returning.
    qFatal("no set-up practises mode %d", mode);
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestStdFormSums : public QObject {
    Q_OBJECT

    // Columns shared by the generator tables: the draws, the order of their bounds, and the
    // texts of sum 1.
    static void columns()
    {
        // Every row gives the decimal point, the integers to draw, the expected bounds as
        // space-separated "low-high" pairs in draw order, and the record's texts; a text the sum
        // does not use is an empty string.
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<QString>("questionHead");
        QTest::addColumn<QString>("headPower");
        QTest::addColumn<QString>("questionTail");
        QTest::addColumn<QString>("tailPower");
        QTest::addColumn<QString>("answerHead");
        QTest::addColumn<QString>("answerPower");
        QTest::addColumn<QString>("answerAsTyped");
        QTest::addColumn<int>("helpPage");
    }

    // Must run inside a test slot, since QFETCH and QTEST read the current row of that slot's
    // table.
    static void check(void (*generator)(Session &))
    {
        QFETCH(QString, decPt);
        QFETCH(QList<int>, draws);
        QFETCH(QString, bounds);
        // Overrides init's "." before the generator runs.
        Separators::useGrouped(decPt);

        RangeQueue queue(draws);
        DRAW(generator(session));
        // Compares the bounds of every draw, in order, with the row.
        QCOMPARE(queue.bounds(), bounds);
        // Every queued integer must be consumed.
        QCOMPARE(queue.left(), 0);

        // QTEST compares each text with the column of the same name.
        QTEST(session.sum(1).questionHead, "questionHead");
        QTEST(session.sum(1).headPower, "headPower");
        QTEST(session.sum(1).questionTail, "questionTail");
        QTEST(session.sum(1).tailPower, "tailPower");
        QTEST(session.sum(1).answerHead, "answerHead");
        QTEST(session.sum(1).answerPower, "answerPower");
        QTEST(session.sum(1).answerAsTyped, "answerAsTyped");
        QTEST(int(session.helpPage), "helpPage");
    }

    // Whether the sum on screen has the question head and tail of an earlier sum.
    static bool repeatsAnEarlierSum()
    {
        // Compares the current sum with records 1 to sumNumber() − 1; only a match of both head
        // and tail counts, so a conversion with an empty tail matches on its head alone.
        const SumRecord &sum = *session.currentSum();
        for (int i = 1; i < session.sumNumber(); ++i) {
            if (session.sum(i).questionHead == sum.questionHead && session.sum(i).questionTail == sum.questionTail)
                return true;
        }
        return false;
    }

private slots:
    void init()
    {
        // Resets the session in place, so the namespace reference still refers to it.
        currentSession() = Session{};
        Separators::useGrouped(QStringLiteral("."));
        // Sum 1 becomes the current sum that check reads.
        session.startSum();
    }

    void ordinaryToStdForm_data()
    {
        columns();
        // In these rows the first draw picks the range of the integer: 1 draws from 10-999, 2 from
        // 1000-99999. The size of the exponent then comes from 1-8, and its sign from 1-2, where 1
        // gives minus and 2 plus.
        const QString small = QStringLiteral("1-2 10-999 1-8 1-2");
        const QString large = QStringLiteral("1-2 1000-99999 1-8 1-2");
        // 4520 becomes the mantissa 4.52, and 3 with sign 1 gives 10^-3: 0.00452, grouped as
        // "0.004,52".
        QTest::newRow("4520, -3") << "." << QList<int>{2, 4520, 3, 1} << large << "0.004,52" << "" << "" << ""
                                  << "4.52 x 10" << "-3" << "4.52x10^-3" << 101;
        QTest::newRow("99999, -8") << "." << QList<int>{2, 99999, 8, 1} << large << "0.000,000,099,999" << "" << ""
                                   << "" << "9.9999 x 10" << "-8" << "9.9999x10^-8" << 101;
        QTest::newRow("307, 5") << "." << QList<int>{1, 307, 5, 2} << small << "307,000" << "" << "" << ""
                                << "3.07 x 10" << "5" << "3.07x10^5" << 101;
        // A power of 1 leaves answerPower empty, while the typed answer still writes "^1".
        QTest::newRow("12345, 1") << "." << QList<int>{2, 12345, 1, 2} << large << "12.345" << "" << "" << ""
                                  << "1.2345 x 10" << "" << "1.2345x10^1" << 101;
        QTest::newRow("12345, 3") << "." << QList<int>{2, 12345, 3, 2} << large << "1,234.5" << "" << "" << ""
                                  << "1.2345 x 10" << "3" << "1.2345x10^3" << 101;
        // 100 gives the mantissa 1, written without a decimal point.
        QTest::newRow("100, 2") << "." << QList<int>{1, 100, 2, 2} << small << "100" << "" << "" << ""
                                << "1 x 10" << "2" << "1x10^2" << 101;
        QTest::newRow("10, 1") << "." << QList<int>{1, 10, 1, 2} << small << "10" << "" << "" << "" << "1 x 10" << ""
                               << "1x10^1" << 101;
        // 1000 also gives the mantissa 1, so 1 x 10^-1 is 0.1.
        QTest::newRow("1000, -1") << "." << QList<int>{2, 1000, 1, 1} << large << "0.1" << "" << "" << ""
                                  << "1 x 10" << "-1" << "1x10^-1" << 101;
        // The largest integer and exponent: 9.9999 x 10^8 is 999,990,000.
        QTest::newRow("99999, 8") << "." << QList<int>{2, 99999, 8, 2} << large << "999,990,000" << "" << "" << ""
                                  << "9.9999 x 10" << "8" << "9.9999x10^8" << 101;
        // With a comma as decimal point the question groups with spaces, and both answer texts use
        // the comma.
        QTest::newRow("comma: 4520, -3") << "," << QList<int>{2, 4520, 3, 1} << large << "0,004 52" << "" << ""
                                         << "" << "4,52 x 10" << "-3" << "4,52x10^-3" << 101;
        QTest::newRow("comma: 12345, 3") << "," << QList<int>{2, 12345, 3, 2} << large << "1 234,5" << "" << ""
                                         << "" << "1,2345 x 10" << "3" << "1,2345x10^3" << 101;
    }

    void ordinaryToStdForm() { check(poseToStandardForm); }

    void stdFormToOrdinary_data()
    {
        columns();
        const QString small = QStringLiteral("1-2 10-999 1-8 1-2");
        const QString large = QStringLiteral("1-2 1000-99999 1-8 1-2");
        // The same draws as the conversion to standard form, with question and answer swapped; the
        // typed answer carries no group separators, "0.00452" against the shown "0.004,52".
        QTest::newRow("4520, -3") << "." << QList<int>{2, 4520, 3, 1} << large << "4.52 x 10" << "-3" << "" << ""
                                  << "0.004,52" << "" << "0.00452" << 102;
        QTest::newRow("99999, -8") << "." << QList<int>{2, 99999, 8, 1} << large << "9.9999 x 10" << "-8" << ""
                                   << "" << "0.000,000,099,999" << "" << "0.000000099999" << 102;
        QTest::newRow("307, 5") << "." << QList<int>{1, 307, 5, 2} << small << "3.07 x 10" << "5" << "" << ""
                                << "307,000" << "" << "307000" << 102;
        // Here the power 1 leaves headPower empty in the question.
        QTest::newRow("10, 1") << "." << QList<int>{1, 10, 1, 2} << small << "1 x 10" << "" << "" << "" << "10" << ""
                               << "10" << 102;
        QTest::newRow("12345, 3") << "." << QList<int>{2, 12345, 3, 2} << large << "1.2345 x 10" << "3" << "" << ""
                                  << "1,234.5" << "" << "1234.5" << 102;
        QTest::newRow("comma: 4520, -3") << "," << QList<int>{2, 4520, 3, 1} << large << "4,52 x 10" << "-3" << ""
                                         << "" << "0,004 52" << "" << "0,00452" << 102;
    }

    void stdFormToOrdinary() { check(poseToOrdinaryForm); }

    void addSubtractEasy_data()
    {
        columns();
        // The first draw 1 gives an addition and the 1-4 draw is the c of the comments below; 245
        // and 31 give 2.45 and 3.1, and exponent 3 with sign 1 gives 10^-3 for both, so 2.45 + 3.1
        // = 5.55.
        QTest::newRow("2.45 + 3.1, -3")
            << "." << QList<int>{1, 2, 245, 31, 3, 1} << "1-2 1-4 10-3333 10-999 1-9 1-2" << "2.45 x 10" << "-3"
            << " + 3.1 x 10" << "-3" << "5.55 x 10" << "-3" << "5.55x10^-3" << 104;
        // c = 1 keeps a sum of 10 or more: 13.75 moves the exponent up.
        QTest::newRow("6.5 + 7.25, c 1") << "." << QList<int>{1, 1, 65, 725, 4, 2} << "1-2 1-4 10-3333 10-999 1-9 1-2"
                                         << "6.5 x 10" << "4" << " + 7.25 x 10" << "4" << "1.375 x 10" << "5"
                                         << "1.375x10^5" << 103;
        // 1.12 + 8.88 is exactly 10 (in floating point it falls just short).
        QTest::newRow("sum of exactly 10 drawn again")
            << "." << QList<int>{1, 3, 112, 888, 3333, 666, 1, 2} << "1-2 1-4 10-3333 10-999 10-3333 10-999 1-9 1-2"
            << "3.333 x 10" << "" << " + 6.66 x 10" << "" << "9.993 x 10" << "" << "9.993x10^1" << 103;
        // 6.5 + 3.5 is 10 and is drawn again; the redraw repeats only the two mantissa draws, not
        // the operation or c, as the bounds show.
        QTest::newRow("6.5 + 3.5 drawn again")
            << "." << QList<int>{1, 4, 65, 35, 125, 31, 1, 2} << "1-2 1-4 10-3333 10-999 10-3333 10-999 1-9 1-2"
            << "1.25 x 10" << "" << " + 3.1 x 10" << "" << "4.35 x 10" << "" << "4.35x10^1" << 103;
        // A second pair of mantissas is drawn, and the larger, 7.2, heads the question although 45
        // was drawn before 720.
        QTest::newRow("subtraction, larger first")
            << "." << QList<int>{2, 310, 245, 45, 720, 2, 2} << "1-2 10-999 10-999 10-999 10-999 1-9 1-2"
            << "7.2 x 10" << "2" << kMinus + "4.5 x 10" << "2" << "2.7 x 10" << "2" << "2.7x10^2" << 105;
        // 2.2 - 1.2 is exactly 1 and 5 - 5 is 0: both drawn again.
        QTest::newRow("subtraction, differences of 1 and 0 drawn again")
            << "." << QList<int>{2, 22, 12, 50, 500, 999, 11, 1, 1}
            << "1-2 10-999 10-999 10-999 10-999 10-999 10-999 1-9 1-2" << "9.99 x 10" << "-1" << kMinus + "1.1 x 10"
            << "-1" << "8.89 x 10" << "-1" << "8.89x10^-1" << 106;
        QTest::newRow("comma: 6.5 + 7.25") << "," << QList<int>{1, 1, 65, 725, 4, 2}
                                           << "1-2 1-4 10-3333 10-999 1-9 1-2" << "6,5 x 10" << "4" << " + 7,25 x 10"
                                           << "4" << "1,375 x 10" << "5" << "1,375x10^5" << 103;
        // 5.5 + 4.5 with c = 1 is exactly 10: the mantissa 1 loses its separator.
        QTest::newRow("comma: sum of one power of ten")
            << "," << QList<int>{1, 1, 55, 45, 3, 2} << "1-2 1-4 10-3333 10-999 1-9 1-2" << "5,5 x 10" << "3"
            << " + 4,5 x 10" << "3" << "1 x 10" << "4" << "1x10^4" << 103;
    }

    void addSubtractEasy() { check(poseAddSubtractEasy); }

    void addSubtractAverage_data()
    {
        columns();
        // e2 = -5 lies 6 from e1 = 1 and is drawn again; 10002.34 keeps six figures.
        QTest::newRow("1.234 x 10 + 9.99 x 10^3")
            << "." << QList<int>{1, 1234, 999, 1, 2, 1, 5, 1, 3, 2} << "1-2 10-3333 10-999 1-9 1-2 1-5 1-9 1-2 1-9 1-2"
            << "1.234 x 10" << "" << " + 9.99 x 10" << "3" << "1.00023 x 10" << "4" << "1.00023x10^4" << 103;
        // 10002.35: a seventh figure of exactly 5 rounds up.
        QTest::newRow("seventh figure 5") << "." << QList<int>{1, 1235, 999, 1, 2, 1, 3, 2}
                                          << "1-2 10-3333 10-999 1-9 1-2 1-5 1-9 1-2" << "1.235 x 10" << ""
                                          << " + 9.99 x 10" << "3" << "1.00024 x 10" << "4" << "1.00024x10^4" << 103;
        // The 1-5 draw of 4 leaves the second exponent undrawn, so both are −2: 0.03333 + 0.0999 =
        // 0.13323.
        QTest::newRow("equal exponents") << "." << QList<int>{1, 3333, 999, 2, 1, 4} << "1-2 10-3333 10-999 1-9 1-2 1-5"
                                         << "3.333 x 10" << "-2" << " + 9.99 x 10" << "-2" << "1.3323 x 10" << "-1"
                                         << "1.3323x10^-1" << 104;
        // 5 x 10^-1 + 2 x 10^1 = 0.5 + 20 = 20.5, which is 2.05 x 10^1.
        QTest::newRow("one exponent negative") << "." << QList<int>{1, 50, 20, 1, 1, 1, 1, 2}
                                               << "1-2 10-3333 10-999 1-9 1-2 1-5 1-9 1-2" << "5 x 10" << "-1"
                                               << " + 2 x 10" << "" << "2.05 x 10" << "" << "2.05x10^1" << 104;
        // e = -1 raised by 1 gives the exponent 0, written as 0.
        QTest::newRow("subtraction, smaller first, exponent 0")
            << "." << QList<int>{2, 250, 310, 1, 1, 1, 1, 1} << "1-2 10-999 10-999 1-5 1-9 1-2 1-2 1-2" << "2.5 x 10"
            << "0" << kMinus + "3.1 x 10" << "-1" << "2.19 x 10" << "0" << "2.19x10^0" << 106;
        // 1.2 x 10^4 − 9.5 x 10^2 = 12000 − 950 = 11050, which is 1.105 x 10^4.
        QTest::newRow("subtraction, smaller first, two apart")
            << "." << QList<int>{2, 12, 95, 1, 4, 2, 2, 2} << "1-2 10-999 10-999 1-5 1-9 1-2 1-2 1-2" << "1.2 x 10"
            << "4" << kMinus + "9.5 x 10" << "2" << "1.105 x 10" << "4" << "1.105x10^4" << 105;
        // 0.095 − 0.0012 = 0.0938, which is 9.38 x 10^-2.
        QTest::newRow("subtraction, larger first, raised")
            << "." << QList<int>{2, 95, 12, 1, 3, 1, 1} << "1-2 10-999 10-999 1-5 1-9 1-2 1-2" << "9.5 x 10" << "-2"
            << kMinus + "1.2 x 10" << "-3" << "9.38 x 10" << "-2" << "9.38x10^-2" << 106;
        QTest::newRow("subtraction, larger first, lowered")
            << "." << QList<int>{2, 95, 12, 1, 3, 2, 2} << "1-2 10-999 10-999 1-5 1-9 1-2 1-2" << "9.5 x 10" << "3"
            << kMinus + "1.2 x 10" << "2" << "9.38 x 10" << "3" << "9.38x10^3" << 105;
        // 12 is drawn first, yet 9.5 heads the question, so the difference stays positive: 9.5 −
        // 1.2 = 8.3.
        QTest::newRow("subtraction, equal exponents swapped")
            << "." << QList<int>{2, 12, 95, 3, 5, 2} << "1-2 10-999 10-999 1-5 1-9 1-2" << "9.5 x 10" << "5"
            << kMinus + "1.2 x 10" << "5" << "8.3 x 10" << "5" << "8.3x10^5" << 105;
        // 12 and 120 both give the mantissa 1.2, so the pair is drawn again.
        QTest::newRow("subtraction, equal mantissas drawn again")
            << "." << QList<int>{2, 12, 120, 95, 12, 2, 1, 1} << "1-2 10-999 10-999 10-999 10-999 1-5 1-9 1-2"
            << "9.5 x 10" << "-1" << kMinus + "1.2 x 10" << "-1" << "8.3 x 10" << "-1" << "8.3x10^-1" << 106;
        QTest::newRow("comma: exponent 0") << "," << QList<int>{2, 250, 310, 1, 1, 1, 1, 1}
                                           << "1-2 10-999 10-999 1-5 1-9 1-2 1-2 1-2" << "2,5 x 10" << "0"
                                           << kMinus + "3,1 x 10" << "-1" << "2,19 x 10" << "0" << "2,19x10^0" << 106;
    }

    void addSubtractAverage()
    {
        // One record, so the current sum is sum 1, the record check reads.
        session.sums.resize(1);
        check(poseAddSubtractAverage);
    }

    void multiplyDivideEasy_data()
    {
        columns();
        // 1.25 x 8 is exactly 10 and is drawn again, c included.
        QTest::newRow("product of 10 drawn again")
            << "." << QList<int>{1, 2, 125, 8, 1, 25, 3, 2, 2, 3, 1, 1}
            << "1-2 1-4 10-3333 2-9 1-4 10-999 2-9 1-9 1-2 1-9 1-2 1-2" << "2.5 x 10" << "2" << " x 3 x 10" << "-3"
            << "7.5 x 10" << "-1" << "7.5x10^-1" << 107;
        // 2 x 10^-1 x 3.333 x 10^1 gives the exponent −1 + 1 = 0, written as "0".
        QTest::newRow("digit first") << "." << QList<int>{1, 3, 3333, 2, 1, 1, 1, 2, 2}
                                     << "1-2 1-4 10-3333 2-9 1-9 1-2 1-9 1-2 1-2" << "2 x 10" << "-1"
                                     << " x 3.333 x 10" << "" << "6.666 x 10" << "0" << "6.666x10^0" << 107;
        // 1.35 / 9 is below 1 and is drawn again; 70 / 7 gives exactly 1.
        QTest::newRow("quotient of 1") << "." << QList<int>{2, 2, 15, 9, 1, 10, 7, 4, 2, 1, 2}
                                       << "1-2 1-3 10-555 2-9 1-3 10-99 2-9 1-9 1-2 1-9 1-2" << "(7 x 10" << "4"
                                       << kDivide + "7 x 10" << "" << "1 x 10" << "3" << "1x10^3" << 108;
        // 4.5 x 2 = 9 is the dividend; 9 x 10^-3 ÷ 2 x 10^8 = 4.5 x 10^(−3 − 8).
        QTest::newRow("quotient 4.5") << "." << QList<int>{2, 2, 45, 2, 3, 1, 8, 2}
                                      << "1-2 1-3 10-555 2-9 1-9 1-2 1-9 1-2" << "(9 x 10" << "-3"
                                      << kDivide + "2 x 10" << "8" << "4.5 x 10" << "-11" << "4.5x10^-11" << 108;
        QTest::newRow("comma: quotient 4.5") << "," << QList<int>{2, 2, 45, 2, 3, 1, 8, 2}
                                             << "1-2 1-3 10-555 2-9 1-9 1-2 1-9 1-2" << "(9 x 10" << "-3"
                                             << kDivide + "2 x 10" << "8" << "4,5 x 10" << "-11" << "4,5x10^-11" << 108;
    }

    void multiplyDivideEasy() { check(poseMultiplyDivideEasy); }

    void multiplyDivideAverage_data()
    {
        columns();
        const QString multiply = QStringLiteral("1-2 10-999 2-29 1-9 1-2 1-9 1-2 1-2");
        const QString divide = QStringLiteral("1-2 10-99 2-12 1-9 1-2 1-9 1-2");
        // Unlike the easy level, the product 10 is kept: 2.5 x 4 with exponents 2 + 3 gives 10 x
        // 10^5, written 1 x 10^6.
        QTest::newRow("2.5 x 4 is 10") << "." << QList<int>{1, 250, 4, 2, 2, 3, 2, 1} << multiply << "2.5 x 10" << "2"
                                       << " x 4 x 10" << "3" << "1 x 10" << "6" << "1x10^6" << 109;
        // The mantissa from f = 20 stands first, under e1.
        QTest::newRow("f 20 first") << "." << QList<int>{1, 123, 20, 4, 1, 7, 2, 2} << multiply << "2 x 10" << "-4"
                                    << " x 1.23 x 10" << "7" << "2.46 x 10" << "3" << "2.46x10^3" << 107;
        // f = 10 gives the mantissa 1, and 9.99 x 10^1 x 1 x 10^-1 has exponent 0.
        QTest::newRow("f 10") << "." << QList<int>{1, 999, 10, 1, 2, 1, 1, 1} << multiply << "9.99 x 10" << ""
                              << " x 1 x 10" << "-1" << "9.99 x 10" << "0" << "9.99x10^0" << 107;
        // 9.99 x 2.9 = 28.971, so the exponent 5 + 5 rises by 1 to 11.
        QTest::newRow("f 29") << "." << QList<int>{1, 999, 29, 5, 2, 5, 2, 1} << multiply << "9.99 x 10" << "5"
                              << " x 2.9 x 10" << "5" << "2.8971 x 10" << "11" << "2.8971x10^11" << 109;
        // 1.5 x 7 = 10.5 makes the dividend 1.05 x 10^5; dividing by 7 x 10^-2 gives 0.15 x 10^7,
        // which is 1.5 x 10^6.
        QTest::newRow("15 x 7 / 7") << "." << QList<int>{2, 15, 7, 5, 2, 2, 1} << divide << "(1.05 x 10" << "5"
                                    << kDivide + "7 x 10" << "-2" << "1.5 x 10" << "6" << "1.5x10^6" << 110;
        QTest::newRow("45 x 1.1 / 1.1") << "." << QList<int>{2, 45, 11, 3, 2, 1, 2} << divide << "(4.95 x 10" << "3"
                                        << kDivide + "1.1 x 10" << "" << "4.5 x 10" << "2" << "4.5x10^2" << 108;
        QTest::newRow("f 10 divides by 1") << "." << QList<int>{2, 37, 10, 1, 1, 1, 1} << divide << "(3.7 x 10"
                                           << "-1" << kDivide + "1 x 10" << "-1" << "3.7 x 10" << "0" << "3.7x10^0"
                                           << 108;
        // 9.9 x 1.2 = 11.88 makes the dividend 1.188; 1.188 ÷ 1.2 = 0.99, which is 9.9 x 10^-1.
        QTest::newRow("99 x 1.2 / 1.2") << "." << QList<int>{2, 99, 12, 9, 2, 9, 2} << divide << "(1.188 x 10" << "9"
                                        << kDivide + "1.2 x 10" << "9" << "9.9 x 10" << "-1" << "9.9x10^-1" << 110;
        QTest::newRow("comma: 45 x 1.1 / 1.1") << "," << QList<int>{2, 45, 11, 3, 2, 1, 2} << divide << "(4,95 x 10"
                                               << "3" << kDivide + "1,1 x 10" << "" << "4,5 x 10" << "2" << "4,5x10^2"
                                               << 108;
    }

    void multiplyDivideAverage() { check(poseMultiplyDivideAverage); }

    // Which generator each mode and sum number takes, told apart by their draws.
    void dispatch_data()
    {
        // Despite its name this column holds the mode, which setupOf turns into a set-up.
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("n");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("bounds");
        QTest::addColumn<int>("helpPage");

        const QList<int> convert{1, 307, 5, 2};
        const QString convertBounds = QStringLiteral("1-2 10-999 1-8 1-2");
        const QList<int> addEasy{1, 2, 245, 31, 3, 1};
        const QString addEasyBounds = QStringLiteral("1-2 1-4 10-3333 10-999 1-9 1-2");
        const QList<int> addAverage{1, 3333, 999, 2, 1, 4};
        const QString addAverageBounds = QStringLiteral("1-2 10-3333 10-999 1-9 1-2 1-5");
        const QList<int> mulEasy{1, 3, 3333, 2, 1, 1, 1, 2, 2};
        const QString mulEasyBounds = QStringLiteral("1-2 1-4 10-3333 2-9 1-9 1-2 1-9 1-2 1-2");
        const QList<int> mulAverage{1, 250, 4, 2, 2, 3, 2, 1};
        const QString mulAverageBounds = QStringLiteral("1-2 10-999 2-29 1-9 1-2 1-9 1-2 1-2");

        // Modes 3 and 4 run the two conversions, as their bounds and help pages show.
        QTest::newRow("3") << 3 << 1 << convert << convertBounds << 101;
        QTest::newRow("4") << 4 << 1 << convert << convertBounds << 102;
        QTest::newRow("5, sum 7") << 5 << 7 << addEasy << addEasyBounds << 104;
        // In modes 6 and 8 sum 3 still takes the easy generator and sum 4 the average one.
        QTest::newRow("6, sum 3 easy") << 6 << 3 << addEasy << addEasyBounds << 104;
        QTest::newRow("6, sum 4 average") << 6 << 4 << addAverage << addAverageBounds << 104;
        QTest::newRow("7, sum 9") << 7 << 9 << mulEasy << mulEasyBounds << 107;
        QTest::newRow("8, sum 3 easy") << 8 << 3 << mulEasy << mulEasyBounds << 107;
        QTest::newRow("8, sum 4 average") << 8 << 4 << mulAverage << mulAverageBounds << 109;
        // Modes 9 and 10 draw a 1-2 toss first: 1 gives addition and subtraction, 2 multiplication
        // and division; mode 9 then takes the easy generators and mode 10 the average ones.
        QTest::newRow("9, toss 1") << 9 << 1 << (QList<int>{1} + addEasy) << "1-2 " + addEasyBounds << 104;
        QTest::newRow("9, toss 2") << 9 << 1 << (QList<int>{2} + mulEasy) << "1-2 " + mulEasyBounds << 107;
        QTest::newRow("10, toss 1") << 10 << 2 << (QList<int>{1} + addAverage) << "1-2 " + addAverageBounds << 104;
        QTest::newRow("10, toss 2") << 10 << 2 << (QList<int>{2} + mulAverage) << "1-2 " + mulAverageBounds << 109;
    }

    void dispatch()
    {
        QFETCH(int, level);
        QFETCH(int, n);
        QFETCH(QList<int>, draws);
        QFETCH(QString, bounds);
        QFETCH(int, helpPage);
        session.setup = setupOf(level);
        // n records make sum n the current sum; the earlier ones stay empty, so nothing can count
        // as a repeat.
        session.sums.resize(std::size_t(n));

        RangeQueue queue(draws);
        DRAW(poseStandardFormSum(session));
        QCOMPARE(queue.bounds(), bounds);
        QCOMPARE(queue.left(), 0);
        QCOMPARE(int(session.helpPage), helpPage);
        QVERIFY(!repeatsAnEarlierSum());
        QVERIFY(!session.sum(n).questionHead.isEmpty());
        QVERIFY(!session.sum(n).answerAsTyped.isEmpty());
    }

    void repeatIsDrawnAgain_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("earlierHeads");
        QTest::addColumn<QStringList>("earlierTails");
        QTest::addColumn<QList<int>>("draws");
        QTest::addColumn<QString>("questionHead");
        QTest::addColumn<QString>("questionTail");
        QTest::addColumn<QString>("answerAsTyped");

        // 2.45 x 10^-3 + 3.1 x 10^-3, then 1.25 x 10 + 3.1 x 10.
        const QList<int> first{1, 2, 245, 31, 3, 1};
        // 125 and 31 with exponent 1 and sign 2 give 1.25 x 10 + 3.1 x 10, whose typed answer is
        // 4.35x10^1.
        const QList<int> second{1, 2, 125, 31, 1, 2};
        // Only the exponents differ from the earlier sum: still a repeat.
        QTest::newRow("same mantissas, other exponents")
            << 5 << QStringList{"2.45 x 10"} << QStringList{" + 3.1 x 10"} << (first + second) << "1.25 x 10"
            << " + 3.1 x 10" << "4.35x10^1";
        // The first draw repeats sum 2, which shows the search reaches the last earlier sum.
        QTest::newRow("repeat of the last earlier sum")
            << 5 << QStringList{"7.2 x 10", "2.45 x 10"} << QStringList{kMinus + "4.5 x 10", " + 3.1 x 10"}
            << (first + second) << "1.25 x 10" << " + 3.1 x 10" << "4.35x10^1";
        // The first draw repeats sum 1, the second sum 2, and the subtraction drawn third is kept.
        QTest::newRow("repeated twice") << 5 << QStringList{"2.45 x 10", "1.25 x 10"}
                                        << QStringList{" + 3.1 x 10", " + 3.1 x 10"}
                                        << (first + second + QList<int>{2, 310, 245, 45, 720, 2, 2}) << "7.2 x 10"
                                        << kMinus + "4.5 x 10" << "2.7x10^2";
        // The head alone or the tail alone equal to an earlier sum's is no repeat.
        QTest::newRow("same head, other tail") << 5 << QStringList{"2.45 x 10", "9 x 10"}
                                          << QStringList{" + 3.2 x 10", " + 3.1 x 10"} << first << "2.45 x 10"
                                          << " + 3.1 x 10" << "5.55x10^-3";
        // The conversion to ordinary form compares the mantissa text alone.
        QTest::newRow("conversion, other exponent") << 4 << QStringList{"4.52 x 10"} << QStringList{""}
                                                    << QList<int>{2, 4520, 3, 1, 1, 307, 5, 2} << "3.07 x 10" << ""
                                                    << "307000";
        // Mode 9 tosses again for every attempt.
        QTest::newRow("miscellaneous tosses again")
            << 9 << QStringList{"2.45 x 10"} << QStringList{" + 3.1 x 10"}
            << (QList<int>{1} + first + QList<int>{2, 1, 3, 3333, 2, 1, 1, 1, 2, 2}) << "2 x 10" << " x 3.333 x 10"
            << "6.666x10^0";
    }

    void repeatIsDrawnAgain()
    {
        QFETCH(int, level);
        QFETCH(QStringList, earlierHeads);
        QFETCH(QStringList, earlierTails);
        QFETCH(QList<int>, draws);
        session.setup = setupOf(level);
        // The earlier sums fill records 1 to n − 1, and record n is the current sum.
        const int n = int(earlierHeads.size()) + 1;
        session.sums.resize(std::size_t(n));
        for (int i = 0; i < earlierHeads.size(); ++i) {
            session.sum(i + 1).questionHead = earlierHeads.at(i);
            session.sum(i + 1).questionTail = earlierTails.at(i);
        }

        RangeQueue queue(draws);
        DRAW(poseStandardFormSum(session));
        QCOMPARE(queue.left(), 0);
        QTEST(session.sum(n).questionHead, "questionHead");
        QTEST(session.sum(n).questionTail, "questionTail");
        QTEST(session.sum(n).answerAsTyped, "answerAsTyped");
        // The kept sum must repeat none of the earlier ones, and the loop below checks they are
        // unchanged.
        QVERIFY(!repeatsAnEarlierSum());
        for (int i = 0; i < earlierHeads.size(); ++i) {
            QCOMPARE(session.sum(i + 1).questionHead, earlierHeads.at(i));
            QCOMPARE(session.sum(i + 1).questionTail, earlierTails.at(i));
        }
    }

    // A source whose every draw repeats an earlier sum must not hang the window: the
    // last draw is kept.
    void endlessRepeatsAreBounded()
    {
        session.setup = setupOf(ModeToOrdinaryForm);
        session.sums.resize(2);
        // The tail stays empty, which is all this conversion's question has.
        session.sum(1).questionHead = QStringLiteral("4.52 x 10");
        const QList<int> cycle{2, 4520, 3, 1};
        int calls = 0;
        // The source ignores the bounds asked and cycles through four integers, so every attempt
        // poses 4.52 x 10^-3 again.
        Platform::setRangeSource([&](int, int) { return cycle.at(calls++ % cycle.size()); });
        poseStandardFormSum(session);
        // Restores the default source before cycle and calls go out of scope, since the lambda
        // holds references to them.
        Platform::setRangeSource({});
        // Four draws an attempt, so this count means exactly kMaxRedraws attempts.
        QCOMPARE(calls, kMaxRedraws * 4);
        QCOMPARE(session.sum(2).questionHead, QStringLiteral("4.52 x 10"));
        QCOMPARE(session.sum(2).headPower, QStringLiteral("-3"));
        QCOMPARE(session.sum(2).answerAsTyped, QStringLiteral("0.00452"));
        QVERIFY(repeatsAnEarlierSum());  // kept all the same
    }

    void nothingOutsideTheModesOrBeforeTheFirstSum_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("n");
        // Modes 1 and 2 belong to significant figures, mode 0 is standard form with no sum type,
        // and the last row has a standard-form mode but no sum.
        QTest::newRow("level 1") << 1 << 1;
        QTest::newRow("level 2") << 2 << 1;
        QTest::newRow("standard form, no sum type") << 0 << 1;
        QTest::newRow("no sum yet") << 3 << 0;
    }

    void nothingOutsideTheModesOrBeforeTheFirstSum()
    {
        QFETCH(int, level);
        QFETCH(int, n);
        session.setup = setupOf(level);
        // With n = 0 the session has no records, so there is no current sum.
        session.sums.resize(std::size_t(n));
        // Nothing is queued, and the bounds check below shows that no draw was asked.
        RangeQueue queue({});
        DRAW(poseStandardFormSum(session));
        // Without a sum, a generator called directly must do nothing too.
        if (n < 1)
            DRAW(poseMultiplyDivideAverage(session));
        QVERIFY(queue.bounds().isEmpty());
        QCOMPARE(session.helpPage, HelpPage::Tutorial);
        // No sum is started or removed.
        QCOMPARE(session.sumNumber(), n);
        if (n >= 1) {
            QVERIFY(session.sum(1).answerAsTyped.isEmpty());
            QVERIFY(session.sum(1).questionHead.isEmpty());
        }
    }

    // A session grown past the sums it poses still draws into the record of the sum on
    // screen and leaves every other alone.
    void sumPastTheMostWritesOnlyItsOwnRecord()
    {
        session.setup = setupOf(ModeToOrdinaryForm);
        // 301 records, one past kMostSums; the last is the current sum.
        session.sums.resize(kMostSums + 1);
        RangeQueue queue({2, 4520, 3, 1});
        DRAW(poseStandardFormSum(session));
        QCOMPARE(queue.left(), 0);
        QCOMPARE(session.sum(kMostSums + 1).questionHead, QStringLiteral("4.52 x 10"));
        QCOMPARE(session.sum(kMostSums + 1).answerAsTyped, QStringLiteral("0.00452"));
        // Record 300 and record 1 stay empty, so only the current sum is written.
        QVERIFY(session.sum(kMostSums).questionHead.isEmpty());
        QVERIFY(session.sum(1).questionHead.isEmpty());
    }
};

// Builds a main that runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestStdFormSums)
#include "tst_stdformsums.moc"
