/*
 * Qt Test cases that pin down the text helpers (substrings, searching, fields, replacing, number
 * reading and writing, rounding and mask formatting) through row tables and two seeded random
 * sweeps. For each test, QtTest first runs the slot ending in _data to build named columns and
 * rows, then runs the test slot once per row, and QFETCH reads that row's cells by column name.
 * init and cleanup run around every row, resetting the shared session and the locale source so no
 * row depends on an earlier one. Separator-dependent rows write their separator into
 * session.separators.dec and then pass that same string to the helper.
 */
#include <QRandomGenerator>
#include <QtTest>

#include "numbers/Platform.h"
#include "numbers/Session.h"
#include "numbers/TextHelpers.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Each private slot is a test case, and a slot named X_data supplies the rows for slot X.
class TestTextHelpers : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Assigning a fresh Session replaces the object's contents in place, so the namespace
        // reference bound once at start-up still names the live session.
        currentSession() = Session{};
        session.separators.dec = QStringLiteral(".");
        // The pair is decimal then thousands separator, as formatUsesSystemSeparatorsBeforeStartUp
        // shows: {",", "."} makes "-#.#" end in "," and puts "." into "1,000".
        Platform::setLocaleSource([] { return Platform::LocaleSeparators{".", ","}; });
    }
    // Installs a default-constructed source, so the override from init or from a test does not
    // outlive the row.
    void cleanup() { Platform::setLocaleSource({}); }

    // Positions are 1-based, so Mid("12345", 3) gives "345". A start past the end, or a count of 0
    // or less, gives "". A count that runs past the end is clipped, so Mid("12345", 4, 10) gives
    // "45". Column b is read only by the "mid3" rows.
    void substrings_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("expected");
        // call: "mid" = Mid(text, a), "mid3" = Mid(text, a, b), "left"/"right" with count a.
        QTest::newRow("mid from 1") << "mid" << "12345" << 1 << 0 << "12345";
        QTest::newRow("mid from 3") << "mid" << "12345" << 3 << 0 << "345";
        QTest::newRow("mid from last") << "mid" << "12345" << 5 << 0 << "5";
        QTest::newRow("mid past end") << "mid" << "12345" << 6 << 0 << "";
        QTest::newRow("mid of empty") << "mid" << "" << 1 << 0 << "";
        QTest::newRow("mid3 one char") << "mid3" << "2.e+5" << 3 << 1 << "e";
        QTest::newRow("mid3 runs short") << "mid3" << "12345" << 4 << 10 << "45";
        QTest::newRow("mid3 past end") << "mid3" << "12345" << 6 << 1 << "";
        QTest::newRow("mid3 count 0") << "mid3" << "12345" << 2 << 0 << "";
        QTest::newRow("mid3 count negative") << "mid3" << "12345" << 2 << -1 << "";
        QTest::newRow("left") << "left" << "12345" << 2 << 0 << "12";
        QTest::newRow("left beyond length") << "left" << "12345" << 9 << 0 << "12345";
        QTest::newRow("left 0") << "left" << "12345" << 0 << 0 << "";
        QTest::newRow("left negative") << "left" << "12345" << -1 << 0 << "";
        QTest::newRow("right") << "right" << "12345" << 2 << 0 << "45";
        QTest::newRow("right beyond length") << "right" << "12345" << 9 << 0 << "12345";
        QTest::newRow("right 0") << "right" << "12345" << 0 << 0 << "";
        QTest::newRow("right negative") << "right" << "12345" << -3 << 0 << "";
    }
    void substrings()
    {
        QFETCH(QString, call);
        QFETCH(QString, text);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, expected);
        QString result;
        // Any call name other than the first three falls through to Right.
        if (call == "mid")
            result = Mid(text, a);
        else if (call == "mid3")
            result = Mid(text, a, b);
        else if (call == "left")
            result = Left(text, a);
        else
            result = Right(text, a);
        QCOMPARE(result, expected);
        // Also checks on every row, including the empty text, that Len matches the QString's own
        // size.
        QCOMPARE(Len(text), int(text.size()));
    }

    // The result is a 1-based position, or 0 when the text is not found. A start below 1 searches
    // from the first character, an empty search string finds nothing, and letter case is ignored,
    // so "x" is found at 4 in "1.5X10".
    void inStr_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << 1 << "1.5x10^3" << "x" << 4;
        QTest::newRow("absent") << 1 << "1.5x10^3" << "," << 0;
        QTest::newRow("longer find") << 1 << "1.5x10^3" << "10^" << 5;
        QTest::newRow("from start") << 3 << "a^b^c" << "^" << 4;
        QTest::newRow("from start, none left") << 5 << "a^b^c" << "^" << 0;
        QTest::newRow("start past end") << 9 << "abc" << "c" << 0;
        QTest::newRow("start below 1") << 0 << "abc" << "a" << 1;
        QTest::newRow("empty find") << 1 << "abc" << "" << 0;
        QTest::newRow("empty text") << 1 << "" << "." << 0;
        QTest::newRow("letter case ignored") << 1 << "1.5X10" << "x" << 4;
    }
    void inStr()
    {
        QFETCH(int, start);
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(int, expected);
        QCOMPARE(InStr(start, text, find), expected);
        // The two-argument form is compared only where it means the same thing, a search from
        // position 1.
        if (start == 1)
            QCOMPARE(InStr(text, find), expected);
    }

    // Fields are numbered from 1, and field 0 or one past the last gives "". The count is one more
    // than the number of separators, so "a,,b" has 3 fields and an empty text still has 1. An
    // empty separator leaves the whole text as a single field. Matching the separator ignores
    // letter case.
    void fields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sep");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("count");
        QTest::newRow("mantissa") << "2.675e+0" << "e" << 1 << "2.675" << 2;
        QTest::newRow("exponent") << "2.675e+0" << "e" << 2 << "+0" << 2;
        QTest::newRow("past last field") << "2.675e+0" << "e" << 3 << "" << 2;
        QTest::newRow("no separator") << "1234" << "." << 1 << "1234" << 1;
        QTest::newRow("field 0") << "a,b" << "," << 0 << "" << 2;
        QTest::newRow("empty fields kept") << "a,,b" << "," << 3 << "b" << 3;
        QTest::newRow("separator of two") << "1 x 10^5" << " x " << 2 << "10^5" << 2;
        QTest::newRow("letter case ignored") << "1.5X10^2" << "x" << 2 << "10^2" << 2;
        QTest::newRow("empty text") << "" << "x" << 1 << "" << 1;
        QTest::newRow("empty separator") << "abc" << "" << 1 << "abc" << 1;
    }
    void fields()
    {
        QFETCH(QString, text);
        QFETCH(QString, sep);
        QFETCH(int, n);
        QFETCH(QString, expected);
        QFETCH(int, count);
        QCOMPARE(NthField(text, sep, n), expected);
        QCOMPARE(CountFields(text, sep), count);
    }

    // The rows expect an empty search string to leave the text unchanged and case to be ignored.
    // Matches are replaced left to right without overlapping, so "a--b--c" becomes "a-b-c".
    void replaceAll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("with");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every separator") << "1,234,567" << "," << "" << "1234567";
        QTest::newRow("empty search") << "1,234" << "" << "x" << "1,234";
        QTest::newRow("absent") << "1234" << " " << "" << "1234";
        QTest::newRow("letter case ignored") << "2X10^3x" << "x" << "*" << "2*10^3*";
        QTest::newRow("longer") << "a--b--c" << "--" << "-" << "a-b-c";
    }
    void replaceAll()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, with);
        QFETCH(QString, expected);
        QCOMPARE(ReplaceAll(text, find, with), expected);
    }

    // The rows expect only a leading number to be read, with reading stopping at the first
    // character that cannot continue it. Text with no usable number gives 0. Examples: "1.2.3"
    // stops at the second separator and gives 1.2, "5e+" drops the exponent that has no digits and
    // gives 5, and "1,5" under "." stops at the comma and gives 1.
    void cdbl_data()
    {
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("empty") << "." << "" << 0.0;
        QTest::newRow("minus alone") << "." << "-" << 0.0;
        QTest::newRow("separator alone") << "." << "." << 0.0;
        QTest::newRow("not a number") << "." << "abc" << 0.0;
        QTest::newRow("caret first") << "." << "^5" << 0.0;
        QTest::newRow("whole") << "." << "17" << 17.0;
        QTest::newRow("negative") << "." << "-5" << -5.0;
        QTest::newRow("minus ten") << "." << "-10" << -10.0;
        QTest::newRow("plus sign") << "." << "+5" << 5.0;
        QTest::newRow("leading separator") << "." << ".5" << 0.5;
        QTest::newRow("minus leading separator") << "." << "-.25" << -0.25;
        QTest::newRow("trailing separator") << "." << "12." << 12.0;
        QTest::newRow("followed by caret") << "." << "3.5^2" << 3.5;
        QTest::newRow("second separator stops") << "." << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "." << "1.25e-5" << 1.25e-5;
        QTest::newRow("bare mantissa exponent") << "." << "2.e+5" << 200000.0;
        QTest::newRow("exponent without digits") << "." << "5e+" << 5.0;
        QTest::newRow("capital exponent") << "." << "3E2" << 300.0;
        QTest::newRow("comma with full stop set") << "." << "1,5" << 1.0;
        QTest::newRow("decimal comma") << "," << "1,5" << 1.5;
        QTest::newRow("decimal comma exponent") << "," << "2,675e+0" << 2.675;
        QTest::newRow("full stop with comma set") << "," << "1.5" << 1.0;
        // With an empty separator string, the row expects "." to be read as the decimal point.
        QTest::newRow("unset separator reads full stop") << "" << "2.5" << 2.5;
        // QCOMPARE on doubles is a fuzzy comparison, so these rows check that a thirty-digit input
        // reaches the nearest double without needing a bit-exact match.
        QTest::newRow("thirty digits") << "." << "123456789012345678901234567890" << 1.2345678901234568e29;
        QTest::newRow("thirty digits below 1") << "." << "0.000000000000000000000000000012" << 1.2e-29;
    }
    void cdbl()
    {
        QFETCH(QString, decPt);
        QFETCH(QString, text);
        QFETCH(double, expected);
        // The separator goes into the session first and is then passed from there, the same way
        // the program's callers supply it.
        session.separators.dec = decPt;
        QCOMPARE(CDbl(text, session.separators.dec), expected);
    }

    // The rows expect at most 15 significant digits, no exponent, no trailing zeros, and "0" for
    // minus zero. For example, 0.1 + 0.2 is 0.30000000000000004, which gives "0.3" at 15 digits.
    // 123456789012345678 keeps 15 digits and shows the rest as zeros, giving "123456789012346000".
    void cstr_data()
    {
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("107 / 10 / 10") << "." << 107.0 / 10 / 10 << "1.07";
        QTest::newRow("one") << "." << 1.0 << "1";
        QTest::newRow("zero") << "." << 0.0 << "0";
        QTest::newRow("minus zero") << "." << -0.0 << "0";
        QTest::newRow("score") << "." << 87.5 << "87.5";
        QTest::newRow("score with comma") << "," << 87.5 << "87,5";
        QTest::newRow("hundred") << "." << 100.0 << "100";
        QTest::newRow("negative") << "." << -2.5 << "-2.5";
        QTest::newRow("0.1 + 0.2") << "." << 0.1 + 0.2 << "0.3";
        QTest::newRow("a third") << "." << 1.0 / 3 << "0.333333333333333";
        QTest::newRow("two thirds") << "." << 2.0 / 3 << "0.666666666666667";
        QTest::newRow("15 digits carried") << "." << 0.9999999999999999 << "1";
        QTest::newRow("large, no exponent") << "." << 1e20 << "100000000000000000000";
        QTest::newRow("beyond 15 digits") << "." << 123456789012345678.0 << "123456789012346000";
        QTest::newRow("small, no exponent") << "." << 1.5e-7 << "0.00000015";
        QTest::newRow("mantissa 1.2") << "." << 120.0 / 10 / 10 << "1.2";
        QTest::newRow("tenths of seconds") << "." << 0.1 * 3 << "0.3";
    }
    void cstr()
    {
        QFETCH(QString, decPt);
        QFETCH(double, value);
        QFETCH(QString, expected);
        session.separators.dec = decPt;
        QCOMPARE(CStr(value, session.separators.dec), expected);
    }

    // Covers the qint64 overload, which is called without a separator.
    void cstrWhole()
    {
        QCOMPARE(CStr(qint64(0)), QStringLiteral("0"));
        QCOMPARE(CStr(qint64(-12)), QStringLiteral("-12"));
        QCOMPARE(CStr(qint64(300)), QStringLiteral("300"));
    }

    // The rows expect halves to round away from zero. 0.49999999999999994 is the largest double
    // below 0.5 and must give 0. In double arithmetic, adding 0.5 to it gives exactly 1.0, so this
    // row rejects a floor(x + 0.5) approach.
    void round_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("half up") << 2.5 << 3.0;
        QTest::newRow("half away below zero") << -2.5 << -3.0;
        QTest::newRow("a half") << 0.5 << 1.0;
        QTest::newRow("one and a half") << 1.5 << 2.0;
        QTest::newRow("just below a half") << 0.49999999999999994 << 0.0;
        QTest::newRow("below") << 9.4 << 9.0;
        QTest::newRow("large") << 1e8 + 0.5 << 1e8 + 1;
    }
    void round()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(Round(value), expected);
    }

    // Every mask the program uses, with the shapes its callers cut by position.
    void format_data()
    {
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expected");

        // This mask gives up to 13 significant digits with trailing zeros dropped, but the
        // separator stays. The exponent always carries a sign and is not padded, so 200000 gives
        // "2.e+5" and 1.5e-10 gives "1.5e-10".
        const QString sci13 = QStringLiteral("#.############e+");
        QTest::newRow("13 digits 2.675") << "." << 2.675 << sci13 << "2.675e+0";
        QTest::newRow("13 digits 200000") << "." << 200000.0 << sci13 << "2.e+5";
        QTest::newRow("13 digits 0.0000332") << "." << 0.0000332 << sci13 << "3.32e-5";
        QTest::newRow("13 digits 0.0000125") << "." << 0.0000125 << sci13 << "1.25e-5";
        // The value is rounded at the 13th digit: 1234567890124.6 becomes 1.234567890125e+12.
        QTest::newRow("13 digits rounds the 13th") << "." << 1234567890124.6 << sci13 << "1.234567890125e+12";
        QTest::newRow("13 digits one digit") << "." << 5.0 << sci13 << "5.e+0";
        QTest::newRow("13 digits below 1e-9") << "." << 1.5e-10 << sci13 << "1.5e-10";
        QTest::newRow("13 digits comma") << "," << 2.675 << sci13 << "2,675e+0";
        // The quotient is not exactly 1.2345678 in binary, but 13 digits hide the error.
        QTest::newRow("13 digits drawn quotient") << "." << 12345678.0 / 1e7 << sci13 << "1.2345678e+0";
        QTest::newRow("14 digits 52000") << "." << 52000.0 << "#.#############e+" << "5.2e+4";
        QTest::newRow("14 digits 5") << "." << 5.0 << "#.#############e+" << "5.e+0";

        // A mask of "#." followed by k zeros and "e" keeps k+1 figures, trailing zeros included. A
        // carry raises the exponent, so 99.96 becomes "1.00e+2".
        QTest::newRow("3 figures 2.676") << "." << 2.676 << "#.00e" << "2.68e+0";
        QTest::newRow("3 figures carry") << "." << 99.96 << "#.00e" << "1.00e+2";
        QTest::newRow("3 figures keeps zeros") << "." << 200000.0 << "#.00e" << "2.00e+5";
        // The double nearest 2.675 lies slightly below it, so the value rounds down to 2.67, while
        // 2.676 rounds up to 2.68.
        QTest::newRow("3 figures binary 2.675") << "." << 2.675 << "#.00e" << "2.67e+0";
        QTest::newRow("3 figures adjusted 2.676") << "." << 2.676 << "#.00e" << "2.68e+0";
        QTest::newRow("1 figure 0.046") << "." << 0.046 << "#.e" << "5.e-2";
        QTest::newRow("1 figure 2.6") << "." << 2.6 << "#.e" << "3.e+0";
        QTest::newRow("1 figure carry") << "." << 9.6 << "#.e" << "1.e+1";
        QTest::newRow("2 figures 0.000123456") << "." << 0.000123456 << "#.0e" << "1.2e-4";
        QTest::newRow("2 figures comma") << "," << 0.000123456 << "#.0e" << "1,2e-4";
        QTest::newRow("12 figures") << "." << 1234567890124.6 << "#.00000000000e" << "1.23456789012e+12";
        QTest::newRow("4 figures 0.9996 carry") << "." << 0.99996 << "#.000e" << "1.000e+0";

        // Without a "+" after "e", the exponent sign is still written. "#####" after the separator
        // allows 6 figures in total, with trailing zeros dropped, so 1000 gives "1.e+3".
        QTest::newRow("6 figures") << "." << 1234567.0 << "#.#####e" << "1.23457e+6";
        QTest::newRow("6 figures power of ten") << "." << 1000.0 << "#.#####e" << "1.e+3";
        QTest::newRow("6 figures small") << "." << 0.00025 << "#.#####e" << "2.5e-4";
        QTest::newRow("6 figures product") << "." << 2.5 * 4e-3 << "#.#####e" << "1.e-2";

        // Masks without "e" give fixed notation. Trailing zeros are dropped, but the separator
        // stays, as in "307000." and "3." for 3.0000001 rounded to six decimals.
        QTest::newRow("3 decimals whole") << "." << 307000.0 << "#.###" << "307000.";
        QTest::newRow("3 decimals") << "." << 12.345 << "#.###" << "12.345";
        QTest::newRow("3 decimals negative") << "." << -1.5 << "#.###" << "-1.5";
        QTest::newRow("12 decimals small") << "." << 0.00452 << "#.############" << "0.00452";
        QTest::newRow("12 decimals smallest") << "." << 9.9999 * 1e-8 << "#.############" << "0.000000099999";
        QTest::newRow("14 decimals") << "." << 0.0052 << "#.##############" << "0.0052";
        QTest::newRow("14 decimals 13 digits") << "." << 1234567.0 / 1e13 << "#.##############"
                                               << "0.0000001234567";
        QTest::newRow("10 decimals whole") << "." << 100.0 << "#.##########" << "100.";
        QTest::newRow("10 decimals") << "." << 12.3456 << "#.##########" << "12.3456";
        // A mask of only "#" rounds to a whole number, half away from zero, so 1234.5 gives 1235.
        // A value wider than the mask still prints all its digits.
        QTest::newRow("whole digits") << "." << 123456789.0 << "###############" << "123456789";
        QTest::newRow("whole digits rounded") << "." << 1234.5 << "###############" << "1235";
        QTest::newRow("whole digits nearest") << "." << 8765432.4 << "###############" << "8765432";
        QTest::newRow("6 decimals") << "." << 12.5 << "#########.######" << "12.5";
        QTest::newRow("6 decimals rounded") << "." << 1.23456789 << "#########.######" << "1.234568";
        QTest::newRow("6 decimals all round away") << "." << 3.0000001 << "#########.######" << "3.";
        QTest::newRow("6 decimals comma") << "," << 12.5 << "#########.######" << "12,5";
        QTest::newRow("run of # for a whole") << "." << 200000.0 << "###" << "200000";

        // The "-" in the mask is printed only for negative values. These masks are what start-up
        // reads the separators from.
        QTest::newRow("decimal separator probe") << "." << 8.0 << "-#.#" << "8.";
        QTest::newRow("decimal separator probe comma") << "," << 8.0 << "-#.#" << "8,";
        QTest::newRow("minus sign") << "." << -8.0 << "-#.#" << "-8.";
        // "#,###" groups every three digits and adds no separator below 1000.
        QTest::newRow("thousands probe") << "." << 1000.0 << "#,###" << "1,000";
        QTest::newRow("thousands millions") << "." << 1234567.0 << "#,###" << "1,234,567";
        QTest::newRow("thousands small") << "." << 12.0 << "#,###" << "12";
        // Zeros in the mask force digits to be shown, padding 5 to "05" and keeping 2.5 as "2.50".
        QTest::newRow("two-digit seconds") << "." << 5.0 << "00" << "05";
        QTest::newRow("two-digit seconds 59") << "." << 59.0 << "00" << "59";
        QTest::newRow("two-digit seconds 0") << "." << 0.0 << "00" << "00";
        QTest::newRow("fixed decimals") << "." << 2.5 << "0.00" << "2.50";
        QTest::newRow("zero exponent form") << "." << 0.0 << "#.00e" << "0.00e+0";
    }
    void format()
    {
        QFETCH(QString, decPt);
        QFETCH(double, value);
        QFETCH(QString, mask);
        QFETCH(QString, expected);
        session.separators.dec = decPt;
        QCOMPARE(Format(value, mask, session.separators.dec), expected);
    }

    // Start-up learns the system's separators from Format before session.separators.dec is set.
    void formatUsesSystemSeparatorsBeforeStartUp()
    {
        // With the session separator cleared, Format and CStr take both separators from the locale
        // source instead.
        session.separators.dec.clear();
        Platform::setLocaleSource([] { return Platform::LocaleSeparators{",", "."}; });
        // Right(..., 1) takes the last character of "8,", and Mid(..., 2, 1) takes the character
        // after the first digit of "1.000".
        QCOMPARE(Right(Format(8, QStringLiteral("-#.#"), session.separators.dec), 1), QStringLiteral(","));
        QCOMPARE(Mid(Format(1000, QStringLiteral("#,###"), session.separators.dec), 2, 1), QStringLiteral("."));
        QCOMPARE(CStr(2.5, session.separators.dec), QStringLiteral("2,5"));
        // An empty thousands separator from the locale leaves "#,###" with no grouping at all.
        Platform::setLocaleSource([] { return Platform::LocaleSeparators{".", ""}; });
        QCOMPARE(Format(1000, QStringLiteral("#,###"), session.separators.dec), QStringLiteral("1000"));
    }

    // The rounding masks "#." + (k zeros) + "e" against Qt's exact conversion on values
    // that are never ties: the digits stand at positions 1 and 3..k+2, "e" at k+3, the
    // sign at k+4, and the text reads back as the rounded value.
    void formatFixedFiguresAgainstExactConversion()
    {
        // A fixed seed makes every run draw the same values, so a failure can be repeated.
        QRandomGenerator random(20240517);
        for (int i = 0; i < 3000; ++i) {
            // k runs from 0 to 11, so the masks cover 1 to 12 figures. The values span 10^-15 up
            // to just below 10^15.
            const int k = int(random.bounded(12));
            const double v = random.generateDouble() * std::pow(10.0, int(random.bounded(30)) - 15);
            // generateDouble can return 0, which this comparison of exponents does not cover.
            if (v == 0)
                continue;
            const QString mask = QStringLiteral("#.") + QString(k, QLatin1Char('0')) + QStringLiteral("e");
            const QString text = Format(v, mask, session.separators.dec);
            // Qt writes k digits after the point and pads the exponent to two digits, so the
            // exponent is compared as a number rather than as text.
            const QString exact = QString::number(v, 'e', k);  // like 1.23e-05
            const QString exactMantissa = exact.section(QLatin1Char('e'), 0, 0);
            const int exactExponent = exact.section(QLatin1Char('e'), 1).toInt();
            // For k = 0, Qt prints "5" with no point while Format gives "5.". Example with k = 2
            // and v = 0.000123456: the text is "1.23e-4", so Left(text, 4) is "1.23", Mid(text, 5,
            // 1) is "e", Mid(text, 6, 1) is "-" and Mid(text, 7) is "4".
            QCOMPARE(Left(text, k + 2), k == 0 ? exactMantissa + "." : exactMantissa);
            QCOMPARE(Mid(text, k + 3, 1), QStringLiteral("e"));
            QCOMPARE(Mid(text, k + 4, 1), exactExponent < 0 ? QStringLiteral("-") : QStringLiteral("+"));
            QCOMPARE(Mid(text, k + 5), QString::number(std::abs(exactExponent)));
            // The printed text must read back as the same double that Qt's rounded text reads back
            // as.
            QCOMPARE(CDbl(text, session.separators.dec), QString::number(v, 'e', k).toDouble());
        }
    }

    // "#.############e+" gives 13 significant digits without trailing zeros, so the count of
    // significant digits of a drawn number is Len(mantissa) - 1.
    void formatThirteenDigitsCountsFigures()
    {
        QRandomGenerator random(7);
        for (int i = 0; i < 2000; ++i) {
            // m has at most 9 digits, well within the 13 the mask keeps, and dividing by 10^2
            // through 10^13 moves the exponent without adding digits.
            const qint64 m = qint64(random.bounded(100000000)) + 1;
            const int e = int(random.bounded(12)) + 2;
            const double v = double(m) / std::pow(10.0, e);
            // Dropping trailing zeros leaves the significant digits, so m = 1200 gives "12".
            QString digits = QString::number(m);
            while (digits.endsWith(QLatin1Char('0')))
                digits.chop(1);
            const QString mantissa =
                NthField(Format(v, QStringLiteral("#.############e+"), session.separators.dec), "e", 1);
            // Subtracting 1 removes the separator. The kept separator makes this work for one
            // digit too: "5." has length 2, which counts 1 digit.
            QCOMPARE(Len(mantissa) - 1, int(digits.size()));
            // Removing "." works here because init set the decimal separator to ".".
            QCOMPARE(ReplaceAll(mantissa, ".", ""), digits);
        }
    }
};

// Builds a main that runs the test slots without creating an application object. The .moc include
// provides the meta-object code that Q_OBJECT needs for a class defined in a .cpp file.
QTEST_APPLESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
