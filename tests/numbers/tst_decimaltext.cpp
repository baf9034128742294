/*
 * Checks DecimalText's Decimal, made of a sign, a string of significant digits and the power of
 * ten of its first digit, with zero as an empty digit string at exponent 0. The tests parse text
 * into a Decimal, expand a double into its exact digits and back, round to significant figures or
 * to decimal places, and print the ordinary form and the mantissa. One test checks
 * significant-figure rounding on 5000 seeded 30-digit numbers against the same rounding done in
 * 128-bit whole numbers, using the two helpers below.
 */
#include <QRandomGenerator>
#include <QtTest>

#include <cfloat>

#include "numbers/DecimalText.h"

using DecimalText::Decimal;

namespace {

using Wide = unsigned __int128;

// Computes 10 to the power n in 128 bits, exact up to 10^38, which is enough for the 30-digit
// numbers here; n of zero or less gives 1.
Wide pow10(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Builds the decimal text of a 128-bit value by prepending the remainders by 10, so 120 gives
// "120". Zero needs its own case because the loop would produce nothing.
QString wideText(Wide v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s;
    for (; v != 0; v /= 10)
        s.prepend(QChar(char('0' + int(v % 10))));
    return s;
}

}  // namespace

class TestDecimalText : public QObject {
    Q_OBJECT
private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("exponent");
        // Trailing zeros stay in the digits, and the exponent belongs to the first significant
        // digit: "5200" is 5.200 x 10^3 and "0.00520" is 5.20 x 10^-3. Zero has no sign, even when
        // written "-0".
        QTest::newRow("whole") << "5200" << "." << false << "5200" << 3;
        QTest::newRow("below 1") << "0.00520" << "." << false << "520" << -3;
        QTest::newRow("leading separator") << ".5" << "." << false << "5" << -1;
        QTest::newRow("leading zeros") << "007.5" << "." << false << "75" << 0;
        QTest::newRow("trailing separator") << "12." << "." << false << "12" << 1;
        QTest::newRow("negative") << "-1.5" << "." << true << "15" << 0;
        QTest::newRow("comma") << "1234,5" << "," << false << "12345" << 3;
        // Parsing reads an "e" exponent, and stops at a second separator or a caret, keeping only
        // what came before.
        QTest::newRow("exponent") << "2.e+5" << "." << false << "2" << 5;
        QTest::newRow("negative exponent") << "3.32e-5" << "." << false << "332" << -5;
        QTest::newRow("stops at a second separator") << "1.2.3" << "." << false << "12" << 0;
        QTest::newRow("stops at caret") << "45^2" << "." << false << "45" << 1;
        QTest::newRow("zero") << "0.000" << "." << false << "" << 0;
        QTest::newRow("minus zero") << "-0" << "." << false << "" << 0;
        QTest::newRow("empty") << "" << "." << false << "" << 0;
        QTest::newRow("no digits") << "-." << "." << false << "" << 0;
        QTest::newRow("thirty digits") << "123456789012345678901234567890" << "." << false
                                       << "123456789012345678901234567890" << 29;
        QTest::newRow("empty separator means full stop") << "2.5" << "" << false << "25" << 0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(QString, decPt);
        QFETCH(bool, negative);
        QFETCH(QString, digits);
        QFETCH(int, exponent);
        const Decimal d = DecimalText::parse(text, decPt);
        QCOMPARE(d.negative, negative);
        QCOMPARE(d.digits, digits);
        QCOMPARE(d.exponent, exponent);
    }

    // Every double is a finite decimal; these are its exact digits.
    void fromDouble_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("exponent");
        // The digits are the full expansion of the binary value, so 2.675 is stored slightly below
        // 2.675 and 1e23 slightly below 10^23.
        QTest::newRow("2.675") << 2.675 << "267499999999999982236431605997495353221893310546875" << 0;
        QTest::newRow("0.1") << 0.1 << "1000000000000000055511151231257827021181583404541015625" << -1;
        QTest::newRow("0.045") << 0.045 << "4499999999999999833466546306226518936455249786376953125" << -2;
        QTest::newRow("1e23") << 1e23 << "99999999999999991611392" << 22;
        QTest::newRow("whole") << 200000.0 << "2" << 5;
        QTest::newRow("half") << -0.5 << "5" << -1;
    }
    void fromDouble()
    {
        QFETCH(double, value);
        QFETCH(QString, digits);
        QFETCH(int, exponent);
        const Decimal d = DecimalText::fromDouble(value);
        QCOMPARE(d.digits, digits);
        QCOMPARE(d.exponent, exponent);
        QCOMPARE(d.negative, value < 0);
        // The round trip returns the same double, so the digit string loses nothing.
        QCOMPARE(DecimalText::toDouble(d), value);
    }

    void fromDoubleExtremes()
    {
        // The smallest subnormal takes 751 digits. NaN comes out as zero, just like 0.0.
        const Decimal tiny = DecimalText::fromDouble(5e-324);
        QCOMPARE(tiny.exponent, -324);
        QVERIFY(tiny.digits.startsWith(QStringLiteral("4940656458412465441765687928682213723650")));
        QCOMPARE(tiny.digits.size(), 751);
        const Decimal huge = DecimalText::fromDouble(DBL_MAX);
        QCOMPARE(huge.exponent, 308);
        QVERIFY(huge.digits.startsWith(QStringLiteral("17976931348623157")));
        QCOMPARE(DecimalText::toDouble(huge), DBL_MAX);
        QVERIFY(DecimalText::fromDouble(0.0).isZero());
        QVERIFY(DecimalText::fromDouble(qQNaN()).isZero());
    }

    void roundSignificant_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("exponent");
        // Rounding works on the text's decimal digits, so "2.675" rounds up to 268 even though its
        // double lies below. A carry that adds a digit drops the last one and raises the exponent:
        // "9.96" to 2 figures is 1.0 x 10^1. Zero figures are treated as one.
        QTest::newRow("half up") << "2.675" << 3 << "268" << 0;
        QTest::newRow("below half") << "2.6749" << 3 << "267" << 0;
        QTest::newRow("carry into exponent") << "9.96" << 2 << "10" << 1;
        QTest::newRow("carry below 1") << "0.0999" << 2 << "10" << -1;
        QTest::newRow("all nines, thirty digits") << "999999999999999999999999999999" << 12 << "100000000000" << 30;
        QTest::newRow("carry through nines") << "1.2999996" << 6 << "130000" << 0;
        QTest::newRow("padded with zeros") << "95" << 3 << "950" << 1;
        QTest::newRow("no digit dropped") << "557000" << 5 << "55700" << 5;
        QTest::newRow("figures below 1") << "4567" << 0 << "5" << 3;
        QTest::newRow("zero stays zero") << "0.00" << 3 << "" << 0;
        QTest::newRow("half at the 30th digit") << "0.999999999999999999999999999995" << 29
                                                 << "10000000000000000000000000000" << 0;
    }
    void roundSignificant()
    {
        QFETCH(QString, text);
        QFETCH(int, figures);
        QFETCH(QString, digits);
        QFETCH(int, exponent);
        const Decimal r = DecimalText::roundSignificant(text, figures, QStringLiteral("."));
        QCOMPARE(r.digits, digits);
        QCOMPARE(r.exponent, exponent);
    }

    // Thirty-digit numbers rounded to 1..12 figures against whole-number arithmetic.
    void roundSignificantAgainstWholeArithmetic()
    {
        // Seed 30 makes the cases the same on every run. The first digit is never zero, so all 30
        // digits are significant.
        QRandomGenerator random(30);
        for (int i = 0; i < 5000; ++i) {
            QString digits;
            digits += QChar(char('1' + random.bounded(9)));
            for (int j = 1; j < 30; ++j) {
                // Runs of nines and fives make carries and ties common.
                const int pick = int(random.bounded(4));
                digits += pick == 0 ? QChar('9') : pick == 1 ? QChar('5') : QChar(char('0' + random.bounded(10)));
            }
            const int wholeDigits = int(random.bounded(31));  // where the decimal point stands
            const int figures = int(random.bounded(12)) + 1;
            QString text = digits;
            // wholeDigits runs from 0 to 30, so the comma may stand first, where a zero is put
            // before it, or last as a trailing separator.
            text.insert(wholeDigits, QLatin1Char(','));
            if (wholeDigits == 0)
                text.prepend(QLatin1Char('0'));

            Wide n = 0;
            for (QChar c : digits)
                n = n * 10 + Wide(c.unicode() - '0');
            // Half-up rounding in whole numbers: kept holds the leading figures, and a remainder
            // of at least half a unit adds one. unit is at least 10^18, so unit / 2 is exact. With
            // 2 figures and digits starting 996, kept becomes 100, and the next step makes it 10
            // with the exponent one higher.
            const Wide unit = pow10(30 - figures);
            Wide kept = n / unit;
            if (n % unit >= unit / 2)
                ++kept;
            // The first digit stands wholeDigits - 1 places above the units.
            int exponent = wholeDigits - 1;
            if (kept == pow10(figures)) {
                kept /= 10;
                ++exponent;
            }

            const Decimal r = DecimalText::roundSignificant(text, figures, QStringLiteral(","));
            QCOMPARE(r.digits, wideText(kept));
            QCOMPARE(r.exponent, exponent);
        }
    }

    void roundDecimals_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("exponent");
        // Rounding to decimal places works from the exact double, half up. 0.25 is exact and
        // rounds to 0.3, but 0.15 is stored just below and rounds to 0.1. A zero result is the
        // empty digit string, and zeros up to the place are kept, so 12.0 becomes 12.00.
        QTest::newRow("a half to whole") << 0.5 << 0 << "1" << 0;
        QTest::newRow("below a half") << 0.4 << 0 << "" << 0;
        QTest::newRow("far below") << 0.004 << 1 << "" << 0;
        QTest::newRow("tie up") << 0.25 << 1 << "3" << -1;
        QTest::newRow("binary below tie") << 0.15 << 1 << "1" << -1;
        QTest::newRow("carry") << 9.996 << 2 << "1000" << 1;
        QTest::newRow("keeps zeros to the place") << 12.0 << 2 << "1200" << 1;
    }
    void roundDecimals()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, digits);
        QFETCH(int, exponent);
        const Decimal r = DecimalText::roundDecimals(DecimalText::fromDouble(value), decimals);
        QCOMPARE(r.digits, digits);
        QCOMPARE(r.exponent, exponent);
    }

    void forms_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("mantissa");
        // The ordinary form places the digits by the exponent, adding zeros after the point below
        // 1 or before the units in a whole number. The mantissa puts the separator after the first
        // digit, and a single digit gets no separator.
        QTest::newRow("below 1") << "120" << -4 << "0.000120" << "1.20";
        QTest::newRow("whole, zeros appended") << "123" << 5 << "123000" << "1.23";
        QTest::newRow("ends at units") << "10" << 1 << "10" << "1.0";
        QTest::newRow("decimals") << "100" << 0 << "1.00" << "1.00";
        QTest::newRow("one figure") << "5" << 1 << "50" << "5";
        QTest::newRow("95.0") << "950" << 1 << "95.0" << "9.50";
        QTest::newRow("zero") << "" << 0 << "0" << "0";
    }
    void forms()
    {
        QFETCH(QString, digits);
        QFETCH(int, exponent);
        QFETCH(QString, ordinary);
        QFETCH(QString, mantissa);
        Decimal d;
        d.digits = digits;
        d.exponent = exponent;
        QCOMPARE(DecimalText::ordinaryForm(d, QStringLiteral(".")), ordinary);
        QCOMPARE(DecimalText::mantissa(d, QStringLiteral(".")), mantissa);
        // With a comma as separator, only the separator character changes.
        QCOMPARE(DecimalText::ordinaryForm(d, QStringLiteral(",")), QString(ordinary).replace('.', ','));
    }
};

// The tests run without any application object.
QTEST_APPLESS_MAIN(TestDecimalText)
#include "tst_decimaltext.moc"
