/*
 * Checks roundToFigures, which rounds a number written as text to a count of significant figures
 * and writes it back with the session's separators. One table of cases, written with a full stop
 * and commas, is expanded into four separator styles per case, and each result must come out the
 * same on a second call. Further tests read results back as doubles, treat figure counts below
 * one, and feed zero, empty and non-numeric text. init resets the shared session before each test
 * so separators set for one row do not reach the next.
 */
#include <QtTest>

#include "Separators.h"
#include "numbers/NumberText.h"
#include "numbers/Session.h"

namespace {

// One rounding case, written once and turned into four rows by rounding_data.
struct Row {
    const char *input;
    int sig;
    const char *answer;  // full stop as decimal separator, comma between groups
};

// Rounding follows the digits of the text: "2.675" to 3 gives 2.68 while "2.67499999999999999999",
// which reads as the same double, gives 2.67. Trailing zeros stay to show the count ("1" to 3 is
// 1.00), whole places past the count fill with zeros ("123456" to 3 is 123,000), a carry may add a
// digit ("9.996" to 3 is 10.0), and decimals are grouped in threes from the point (0.000,120).
const Row kRows[] = {
    {"9.99", 2, "10"},
    {"99.96", 3, "100"},
    {"99999", 3, "100,000"},
    {"0.9996", 3, "1.00"},
    {"0.9996", 1, "1"},
    {"0.95", 1, "1"},
    {"1", 3, "1.00"},
    {"7", 2, "7.0"},
    {"95", 3, "95.0"},
    {"5", 3, "5.00"},
    {"100000", 3, "100,000"},
    {"200000", 3, "200,000"},
    {"500000", 3, "500,000"},
    {"123456", 3, "123,000"},
    {"450000", 1, "500,000"},
    {"987654321", 1, "1,000,000,000"},
    {"987654321", 5, "987,650,000"},
    {"1234567890123", 5, "1,234,600,000,000"},
    {"4284.68", 1, "4,000"},
    {"4284.68", 3, "4,280"},
    {"1234.5", 4, "1,235"},
    {"123.456", 5, "123.46"},
    {"2.675", 3, "2.68"},
    {"1.05", 2, "1.1"},
    {"12.5", 2, "13"},
    {"12.5", 1, "10"},
    {"125", 2, "130"},
    {"0.5", 1, "0.5"},
    {"0.35", 1, "0.4"},
    {"0.045", 1, "0.05"},
    {"0.095", 1, "0.1"},
    {"0.0451", 2, "0.045"},
    {"0.00012", 3, "0.000,120"},
    {"0.000123456", 3, "0.000,123"},
    {"0.00005500", 4, "0.000,055,00"},
    {"0.0000332", 5, "0.000,033,200"},
    {"1234567.891", 12, "1,234,567.891,00"},
    // What the rounding drills rely on.
    {"557000", 5, "557,000"},
    {"0.0049996", 3, "0.005,00"},
    {"0.0999", 2, "0.10"},
    {"358", 2, "360"},
    {"99.7", 2, "100"},
    {"32.168", 2, "32"},
    {"2.996", 3, "3.00"},
    {"9.996", 3, "10.0"},
    {"0.99996", 3, "1.00"},
    {"100.", 2, "100"},
    {"45", 1, "50"},
    // Digits beyond the 13th take part in the one rounding.
    {"1234567890124.6", 12, "1,234,567,890,120"},
    {"123456789012.46", 12, "123,456,789,012"},
    {"123456789012345678", 4, "123,500,000,000,000,000"},
    {"1.49999999999999", 1, "1"},
    {"1.44999999999999999", 2, "1.4"},
    {"2.67499999999999999999", 3, "2.67"},
    {"0.999999999999999999999999999995", 12, "1.000,000,000,00"},
    {"0.999999999999499999999999999999", 12, "0.999,999,999,999"},
    {"0.123456789012345678901234567895", 12, "0.123,456,789,012"},
    {"123456789012345678901234567895", 12, "123,456,789,012,000,000,000,000,000,000"},
    {"999999999999999999999999999999", 5, "1,000,000,000,000,000,000,000,000,000,000"},
    {"0.000000000000000000000000000015", 1, "0.000,000,000,000,000,000,000,000,000,02"},
    // A leading decimal separator.
    {".5", 1, "0.5"},
    {".045", 1, "0.05"},
};

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestRoundToFigures : public QObject {
    Q_OBJECT
private slots:
    void init() { currentSession() = Session{}; }

    // The three leading values of each row are the decimal separator, the whole-number group
    // separator and the decimal-part group separator. The comma/blank answer is built by hand:
    // "1,234,567.891,00" loses its commas and takes a comma point, giving "1234567,89100".
    void rounding_data()
    {
        Separators::addColumns();
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("sig");
        QTest::addColumn<QString>("expected");
        for (const Row &row : kRows) {
            const QString input = QString::fromLatin1(row.input);
            const QString answer = QString::fromLatin1(row.answer);
            QTest::addRow("stop/comma %s to %d", row.input, row.sig)
                << "." << "," << "," << input << row.sig << answer;
            QTest::addRow("ungrouped %s to %d", row.input, row.sig)
                << "." << "" << "" << input << row.sig << QString(answer).remove(QLatin1Char(','));
            QTest::addRow("comma/stop %s to %d", row.input, row.sig)
                << "," << "." << "." << Separators::swapped(row.input) << row.sig
                << Separators::swapped(row.answer);
            QTest::addRow("comma/blank %s to %d", row.input, row.sig)
                << "," << " " << "" << Separators::swapped(row.input) << row.sig
                << QString(answer).remove(QLatin1Char(',')).replace(QLatin1Char('.'), QLatin1Char(','));
        }
    }
    void rounding()
    {
        // The returned set only chooses the comparison below; the rounding itself takes
        // session.separators.
        const Separators::Set sep = Separators::useRow();
        QFETCH(QString, input);
        QFETCH(int, sig);
        QFETCH(QString, expected);
        const QString answer = roundToFigures(input, sig, session.separators);
        // The expected text for blank whole groups has no grouping at all, so blanks are removed
        // from the answer first: "4,280" is expected as "4280".
        if (sep.tsep == QLatin1String(" ") && sep.tsepDec.isEmpty()) {
            // Blanks between whole groups only: compare with them taken out.
            QCOMPARE(QString(answer).remove(QLatin1Char(' ')), expected);
        } else {
            QCOMPARE(answer, expected);
        }
        // Nothing is left behind for the next rounding.
        QCOMPARE(roundToFigures(input, sig, session.separators), answer);
    }

    // Reads a rounded result back as a double to check it stands for the rounded value: "99999" to
    // 3 gives "100000". QCOMPARE compares doubles fuzzily.
    void roundedValue_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("sig");
        QTest::addColumn<double>("value");
        QTest::newRow("2.675 to 3") << "2.675" << 3 << 2.68;
        QTest::newRow("0.045 to 1") << "0.045" << 1 << 0.05;
        QTest::newRow("99999 to 3") << "99999" << 3 << 100000.0;
        QTest::newRow("30 digits") << "123456789012345678901234567895" << 12 << 1.23456789012e29;
    }
    void roundedValue()
    {
        QFETCH(QString, input);
        QFETCH(int, sig);
        QFETCH(double, value);
        const QString rounded = roundToFigures(input, sig, {QStringLiteral("."), QString(), QString()});
        QCOMPARE(rounded.toDouble(), value);
    }

    // A count of zero or below is treated as one figure: 4567 becomes 5,000 and 0.0451 becomes
    // 0.05.
    void figuresBelowOneCountAsOne_data()
    {
        QTest::addColumn<int>("sig");
        QTest::newRow("0") << 0;
        QTest::newRow("-3") << -3;
    }
    void figuresBelowOneCountAsOne()
    {
        QFETCH(int, sig);
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(",");
        QCOMPARE(roundToFigures(QStringLiteral("4567"), sig, session.separators), QStringLiteral("5,000"));
        QCOMPARE(roundToFigures(QStringLiteral("0.0451"), sig, session.separators), QStringLiteral("0.05"));
    }

    // Nothing passes these, but they must not crash or show nonsense.
    void zeroAndOddInput_data()
    {
        // Zero keeps the asked figure count after the point ("0" to 3 is 0.00), while empty text,
        // a lone separator and non-digits all come out as zero to the given figures ("abc" to 2 is
        // 0.0).
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("sig");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero to 1") << "0" << 1 << "0";
        QTest::newRow("zero to 3") << "0" << 3 << "0.00";
        QTest::newRow("zero with decimals") << "0.000" << 2 << "0.0";
        QTest::newRow("empty") << "" << 1 << "0";
        QTest::newRow("separator alone") << "." << 1 << "0";
        QTest::newRow("not a number") << "abc" << 2 << "0.0";
        QTest::newRow("negative keeps its sign") << "-1234.5" << 2 << "-1,200";
        QTest::newRow("small number") << "0.0004" << 1 << "0.000,4";
    }
    void zeroAndOddInput()
    {
        QFETCH(QString, input);
        QFETCH(int, sig);
        QFETCH(QString, expected);
        // Sets the three separators directly, stop then comma then comma, since these rows carry
        // no separator columns.
        Separators::use(QStringLiteral("."), QStringLiteral(","), QStringLiteral(","));
        QCOMPARE(roundToFigures(input, sig, session.separators), expected);
    }
};

QTEST_APPLESS_MAIN(TestRoundToFigures)
#include "tst_roundtofigures.moc"
