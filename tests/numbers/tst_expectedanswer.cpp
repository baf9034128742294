// The expected answer of a significant-figure sum: a number rounded half up on its digits
// to the figures asked, in ordinary and in standard form, with the user's separators.

#include <QtTest>

#include <QRandomGenerator>
#include <memory>

#include "numbers/Marking.h"
#include "numbers/Session.h"

namespace {

// An independent exact computation on whole numbers: 30 digits fit in 128 bits.
using Wide = __int128;

// Builds the decimal text by taking the remainder of each division by 10 and prepending it.
// Callers here pass only values of zero or more.
QString wideText(Wide v)
{
    // Zero needs its own case because the loop below would not run and would leave the text empty.
    if (v == 0)
        return QStringLiteral("0");
    QString s;
    for (; v > 0; v /= 10)
        s.prepend(QChar(char('0' + int(v % 10))));
    return s;
}

// A power of ten built by repeated multiplication; k of zero or less gives 1. The largest value
// built here stays below 10^31, which fits in 128 bits.
Wide tenTo(int k)
{
    Wide p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

// The reference result compared with Marking's answer: ordinary form with no group separators,
// mantissa with "." after its first digit, and the exponent as decimal text.
struct Exact {
    QString ordinary;
    QString mantissa;
    QString exponent;
};

// number: digits with at most one "." ; rounded half up to `figures` figures.
Exact exactRounding(const QString &number, int figures)
{
    // A number with no point has no fraction. A trailing point, as in "12.", gives an empty
    // fraction and so no decimal places.
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? number : number.left(point);
    const QString fraction = point < 0 ? QString() : number.mid(point + 1);
    // The point is dropped, so digits equals the number times 10^places, and leading zeros vanish.
    // For example, "2.675" gives 2675 with 3 places.
    Wide digits = 0;
    for (QChar c : whole + fraction)
        digits = digits * 10 + (c.unicode() - '0');
    // An all-zero input gives "0" in all three parts whatever the figures asked, as the rows for
    // "0.000" and "-0" expect.
    if (digits == 0)
        return {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    const int places = int(fraction.size());
    // Because leading zeros are gone, length counts only significant digits.
    const int length = int(wideText(digits).size());
    // drop is the number of trailing digits to remove. When it is negative, the result is padded
    // with zeros instead.
    int drop = length - figures;
    Wide kept;
    if (drop > 0) {
        const Wide p = tenTo(drop);
        kept = digits / p;
        // Half up is tested without fractions: twice the remainder is compared with p. For 2675 to
        // 3 figures, p is 10, kept is 267 and the remainder is 5; since 10 >= 10, kept becomes
        // 268.
        if (2 * (digits % p) >= p)
            kept += 1;
    } else {
        // Padding example: "0.5" to 3 figures has length 1 and drop -2, so kept is 500.
        kept = digits * tenTo(-drop);
    }
    // Example: "9.96" to 2 figures gives 99 plus 1 = 100, which has 3 digits. kept becomes 10 and
    // drop becomes 2, so kept again has exactly `figures` digits.
    if (int(wideText(kept).size()) > figures) {  // 999.. carried into one more digit
        kept /= 10;
        drop += 1;
    }
    const QString s = wideText(kept);
    // Worked examples: for "9.96", shift is 2 - 2 = 0, giving "10". For "0.0000125" to 2 figures,
    // kept is 13 and shift is 1 - 7 = -6.
    const int shift = drop - places;  // value = kept x 10^shift
    Exact e;
    if (shift >= 0) {
        e.ordinary = s + QString(shift, QLatin1Char('0'));
    } else if (-shift >= s.size()) {
        e.ordinary = QStringLiteral("0.") + QString(-shift - s.size(), QLatin1Char('0')) + s;
    } else {
        e.ordinary = s.left(s.size() + shift) + QLatin1Char('.') + s.mid(s.size() + shift);
    }
    e.mantissa = s.size() > 1 ? s.left(1) + QLatin1Char('.') + s.mid(1) : s;
    // s always holds exactly `figures` digits here, so this is the power of its leading digit. For
    // 13 with shift -6, it is 2 - 1 - 6 = -5.
    e.exponent = QString::number(figures - 1 + shift);
    return e;
}

}  // namespace

// QtTest calls init before each test function, so every slot starts with a fresh Session and the
// default separators.
class TestExpectedAnswer : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> m;

    // Sets the decimal mark, the separator between groups of the whole part, and the separator
    // between groups of decimals. The rows below show each of these in use.
    void separators(const char *dec, const char *thousands, const char *decimals)
    {
        m->separators.dec = QString::fromUtf8(dec);
        m->separators.group = QString::fromUtf8(thousands);
        m->separators.groupDec = QString::fromUtf8(decimals);
    }

private slots:
    void init()
    {
        m = std::make_unique<Session>();
        separators(".", ",", "");
    }

    // Full stop as decimal separator, comma between groups of the whole part.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("mantissa");
        QTest::addColumn<QString>("exponent");
        QTest::addColumn<QString>("ordinaryPlain");
        QTest::addColumn<QString>("standardPlain");
        // Turns UTF-8 literals into one data row, in the column order declared above.
        auto row = [](const char *name, const char *n, int f, const char *o, const char *ma, const char *e,
                      const char *a1, const char *a2) {
            QTest::newRow(name) << QString::fromUtf8(n) << f << QString::fromUtf8(o) << QString::fromUtf8(ma)
                                << QString::fromUtf8(e) << QString::fromUtf8(a1) << QString::fromUtf8(a2);
        };
        row("fewer digits than asked", "200000", 3, "200,000", "2.00", "5", "200000", "2.00x10^5");
        row("150000 to 4", "150000", 4, "150,000", "1.500", "5", "150000", "1.500x10^5");
        row("100000 to 3", "100000", 3, "100,000", "1.00", "5", "100000", "1.00x10^5");
        row("2.675 rounds up", "2.675", 3, "2.68", "2.68", "0", "2.68", "2.68x10^0");
        row("0.0000125", "0.0000125", 2, "0.000013", "1.3", "-5", "0.000013", "1.3x10^-5");
        row("0.000123456", "0.000123456", 2, "0.00012", "1.2", "-4", "0.00012", "1.2x10^-4");
        // The sign stays in the ordinary form and the mantissa. Group separators appear only in
        // the ordinary form, never in the plain forms.
        row("negative", "-1234.5", 2, "-1,200", "-1.2", "3", "-1200", "-1.2x10^3");
        row("123.4 to 4", "123.4", 4, "123.4", "1.234", "2", "123.4", "1.234x10^2");
        row("9.96 carries", "9.96", 2, "10", "1.0", "1", "10", "1.0x10^1");
        row("0.9996 carries to 1", "0.9996", 3, "1.00", "1.00", "0", "1.00", "1.00x10^0");
        row("95 to 3", "95", 3, "95.0", "9.50", "1", "95.0", "9.50x10^1");
        // Half up takes 45 to 50, not 40.
        row("45 to 1", "45", 1, "50", "5", "1", "50", "5x10^1");
        row("13th digit 4, whole part of 13", "1234567890124.6", 12, "1,234,567,890,120", "1.23456789012", "12",
            "1234567890120", "1.23456789012x10^12");
        row("13th digit 4, whole part of 12", "123456789012.46", 12, "123,456,789,012", "1.23456789012", "11",
            "123456789012", "1.23456789012x10^11");
        row("exponent above 12", "123456789012345678", 4, "123,500,000,000,000,000", "1.235", "17",
            "123500000000000000", "1.235x10^17");
        row("lone zero", "0", 1, "0", "0", "0", "0", "0x10^0");
        row("zero with decimals", "0.000", 3, "0", "0", "0", "0", "0x10^0");
        row("negative zero", "-0", 1, "0", "0", "0", "0", "0x10^0");
        // A long number written first with 13 digits would have carried into the 2.
        row("no carry from 13 digits", "1.49999999999999", 1, "1", "1", "0", "1", "1x10^0");
        // Rounding once from all the digits gives 2. Rounding step by step would carry the 9s up
        // to 3.
        row("no carry below 1", "0.0000249999999999999", 1, "0.00002", "2", "-5", "0.00002", "2x10^-5");
        row("no carry, 30 digits", "144999999999999999999999999999", 2, "140,000,000,000,000,000,000,000,000,000",
            "1.4", "29", "140000000000000000000000000000", "1.4x10^29");
        // Leading zeros are not significant, so the single figure is the 5 and the exponent is -1.
        row("half of 30 digits", "0.50000000000000000000000000000", 1, "0.5", "5", "-1", "0.5", "5x10^-1");
        // All nines to 12 figures carry into a 31st digit, which raises the exponent to 30.
        row("30 nines", "999999999999999999999999999999", 12, "1,000,000,000,000,000,000,000,000,000,000",
            "1.00000000000", "30", "1000000000000000000000000000000", "1.00000000000x10^30");
        row("nines below 1", "0.00999999999999999999999999999", 3, "0.0100", "1.00", "-2", "0.0100",
            "1.00x10^-2");
        row("trailing decimal point", "12.", 2, "12", "1.2", "1", "12", "1.2x10^1");
        row("decimals kept", "1234567.891", 12, "1,234,567.89100", "1.23456789100", "6", "1234567.89100",
            "1.23456789100x10^6");
        row("whole, more figures", "1234", 6, "1,234.00", "1.23400", "3", "1234.00", "1.23400x10^3");
        row("below 1, more figures", "0.5", 3, "0.500", "5.00", "-1", "0.500", "5.00x10^-1");
        row("1 with many zeros", "1.0000000000000", 5, "1.0000", "1.0000", "0", "1.0000", "1.0000x10^0");
    }

    void workedExamples()
    {
        QFETCH(QString, number);
        QFETCH(int, figures);
        // As the chooser prepares it: no sign in the plain number, the sign in its value.
        const bool negative = number.startsWith(QLatin1Char('-'));
        // Fills the Session the way the existing comment describes: the plain text is unsigned and
        // the double keeps the sign.
        m->setup.source = SumSource::Student;
        m->number.plain = negative ? number.mid(1) : number;
        m->number.value = number.toDouble();
        m->figuresAsked = figures;
        const Marking::ExpectedAnswer e = Marking::expectedAnswerOfSum(*m);
        QTEST(e.ordinary, "ordinary");
        QTEST(e.mantissa, "mantissa");
        QTEST(e.exponent, "exponent");
        QTEST(e.ordinaryPlain, "ordinaryPlain");
        QTEST(e.standardPlain, "standardPlain");
    }

    // The plain forms never contain group separators. The ordinary form and the mantissa group
    // both the whole part and the decimals.
    void userSeparators_data()
    {
        QTest::addColumn<QString>("dec");
        QTest::addColumn<QString>("thousands");
        QTest::addColumn<QString>("decimals");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("mantissa");
        QTest::addColumn<QString>("ordinaryPlain");
        QTest::addColumn<QString>("standardPlain");
        // 0.000123456 to 5 figures is 0.00012346. The decimals are grouped in threes from the
        // point, and so are the mantissa's decimals.
        QTest::newRow("space between decimals") << "." << " " << " " << "0.000123456" << 5 << "0.000 123 46"
                                                << "1.234 6" << "0.00012346" << "1.2346x10^-4";
        QTest::newRow("comma as decimal separator") << "," << "." << "" << "1234,5" << 5 << "1.234,5" << "1,2345"
                                                    << "1234,5" << "1,2345x10^3";
        QTest::newRow("no grouping") << "." << "" << "" << "1234567" << 3 << "1230000" << "1.23" << "1230000"
                                     << "1.23x10^6";
        QTest::newRow("apostrophe, long whole") << "." << "'" << "'" << "98765432109876543210" << 7
                                                << "98'765'430'000'000'000'000" << "9.876'543"
                                                << "98765430000000000000" << "9.876543x10^19";
    }

    // Calls expectedAnswer directly with the number text, not through a Session's sum.
    void userSeparators()
    {
        QFETCH(QString, dec);
        QFETCH(QString, thousands);
        QFETCH(QString, decimals);
        QFETCH(QString, number);
        QFETCH(int, figures);
        m->separators.dec = dec;
        m->separators.group = thousands;
        m->separators.groupDec = decimals;
        const Marking::ExpectedAnswer e = Marking::expectedAnswer(m->separators, number, false, figures);
        QTEST(e.ordinary, "ordinary");
        QTEST(e.mantissa, "mantissa");
        QTEST(e.ordinaryPlain, "ordinaryPlain");
        QTEST(e.standardPlain, "standardPlain");
    }

    // Every shape of number a student can key in: up to 30 digits, the point anywhere,
    // leading zeros below 1, runs of nines and a 5 right at the dropped digit.
    void longNumbersAgainstExactComputation()
    {
        // No group separators, so the ordinary form can be compared character for character with
        // exactRounding's text.
        separators(".", "", "");
        // A fixed seed makes every run produce the same 20000 numbers, so a failure can be
        // repeated.
        QRandomGenerator rng(20240611);
        const QString shapes[] = {QStringLiteral("random"), QStringLiteral("nines"), QStringLiteral("half")};
        for (int i = 0; i < 20000; ++i) {
            // The upper bound is exclusive, so length is 1 to 30 and figures is 1 to 12.
            const int length = rng.bounded(1, 31);
            const int figures = rng.bounded(1, 13);
            const QString &shape = shapes[rng.bounded(3)];
            QString digits;
            for (int k = 0; k < length; ++k) {
                char c = char('0' + rng.bounded(10));
                // Outside the first digit, about five digits in six are 9, which drives long
                // carries.
                if (shape == QLatin1String("nines") && k > 0)
                    c = rng.bounded(6) == 0 ? char('0' + rng.bounded(10)) : '9';
                // A 5 is placed at index `figures` and followed by 0s or 9s, so the first dropped
                // digit is a tie or just above one. Whole numbers and point-inside numbers start
                // with a nonzero digit, so this index is the first dropped digit.
                if (shape == QLatin1String("half") && k >= figures)
                    c = k == figures ? '5' : (rng.bounded(2) ? '0' : '9');
                digits += QLatin1Char(c);
            }
            // Gives a nonzero leading digit so that all `length` digits are significant. A single
            // "0" is kept, to cover zero.
            if (digits.at(0) == QLatin1Char('0') && length > 1)
                digits[0] = QLatin1Char('1');
            QString number;
            switch (rng.bounded(3)) {
            case 0:  // whole
                number = digits;
                break;
            case 1: {  // point inside
                // Leaves at least one digit before the point. When at equals length, the number
                // ends with a trailing point.
                const int at = rng.bounded(1, length + 1);
                number = digits.left(at) + QLatin1Char('.') + digits.mid(at);
                break;
            }
            default: {  // below 1, within 30 digits
                // zeros plus length stays at or under 30, so all the digits fit below 10^30 in
                // Wide.
                const int zeros = rng.bounded(0, 31 - length);
                number = QStringLiteral("0.") + QString(zeros, QLatin1Char('0')) + digits.left(30 - zeros);
                break;
            }
            }
            const Exact want = exactRounding(number, figures);
            const Marking::ExpectedAnswer got = Marking::expectedAnswer(m->separators, number, false, figures);
            if (got.ordinary != want.ordinary || got.mantissa != want.mantissa || got.exponent != want.exponent)
                QFAIL(qPrintable(QStringLiteral("%1 to %2 figures: got %3 / %4 x10^%5, want %6 / %7 x10^%8")
                                     .arg(number)
                                     .arg(figures)
                                     .arg(got.ordinary, got.mantissa, got.exponent, want.ordinary,
                                          want.mantissa, want.exponent)));
            // With no group separators, the standard plain form must be the mantissa, then "x10^",
            // then the exponent.
            QCOMPARE(got.standardPlain, want.mantissa + QStringLiteral("x10^") + want.exponent);
        }
    }

    // The answer always has exactly the figures asked, in both forms.
    void figuresKeptAfterCarry()
    {
        // 9.99999999999999 rounds up at every count from 1 to 12 and carries to 10, so the
        // exponent is always 1. For 1 or 2 figures the ordinary form is "10"; from 3 figures on,
        // zeros follow the point.
        for (int figures = 1; figures <= 12; ++figures) {
            const Marking::ExpectedAnswer e =
                Marking::expectedAnswer(m->separators, QStringLiteral("9.99999999999999"), false, figures);
            QCOMPARE(e.exponent, QStringLiteral("1"));
            QCOMPARE(QString(e.mantissa).remove(QLatin1Char('.')).size(), figures);
            const QString expectedOrdinary =
                figures <= 2 ? QStringLiteral("10")
                             : QStringLiteral("10.") + QString(figures - 2, QLatin1Char('0'));
            QCOMPARE(e.ordinary, expectedOrdinary);
        }
    }
};

// Creates a main that runs the tests without a QApplication. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestExpectedAnswer)
#include "tst_expectedanswer.moc"
