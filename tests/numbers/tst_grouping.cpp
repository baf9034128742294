/*
 * Runs digit grouping over a table of numbers, each under three separator settings, plus
 * hand-written rows for blanks, apostrophes, mixed settings and 30-digit numbers. Each data row
 * holds the decimal separator, the group separator for the whole part and the group separator for
 * the decimals, then the input and the expected text. The data-driven test compares the grouped
 * text and then strips the separators out again to show that only separators were added. Two more
 * tests set the session's separators themselves and call groupDigits with them.
 */
#include <QtTest>

#include "Separators.h"
#include "numbers/Grouping.h"
#include "numbers/Session.h"

namespace {

// One table entry: an input number written with a full stop as decimal separator, and its expected
// text with commas between groups in both parts.
struct Row {
    const char *input;
    const char *grouped;
};

// Full stop as decimal separator, comma between groups of the whole part and of decimals.
const Row kRows[] = {
    {"", ""},
    {"-", "-"},
    {"123", "123"},
    {"1234", "1,234"},
    {"123456", "123,456"},
    {"1234567", "1,234,567"},
    {"1234567890123", "1,234,567,890,123"},
    {"-123", "-123"},
    {"-1234", "-1,234"},
    {"-123456", "-123,456"},
    {"0.5", "0.5"},
    {"0.1234", "0.123,4"},
    {"0.123456", "0.123,456"},
    {"0.1234567", "0.123,456,7"},
    {"0.000012345", "0.000,012,345"},
    {"-0.123456", "-0.123,456"},
    {"1234.5678", "1,234.567,8"},
    {"123456.123456", "123,456.123,456"},
    {"-1234.56789", "-1,234.567,89"},
    {"12.", "12."},
    {"1234.", "1,234."},
    {".123456", ".123,456"},
    {"0.", "0."},
    {".", "."},
    {"-.1234", "-.123,4"},
};

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestGrouping : public QObject {
    Q_OBJECT
private slots:
    // Assigns a fresh Session into the object that currentSession returns, so the session
    // reference above stays bound to it. Each data row and each test then starts without
    // separators left over from the one before.
    void init() { currentSession() = Session{}; }

    // Separators::addColumns adds the three separator columns that the first three values of every
    // row fill: decimal separator, whole-part group separator, decimal group separator.
    void grouping_data()
    {
        Separators::addColumns();
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        for (const Row &row : kRows) {
            // The tag holds the input, so every table entry gets its own row name under each of
            // the three settings.
            QTest::addRow("stop/comma '%s'", row.input)
                << "." << "," << "," << QString::fromLatin1(row.input) << QString::fromLatin1(row.grouped);
            // The same entry with a decimal comma and full stops between groups, with both texts
            // passed through Separators::swapped.
            QTest::addRow("comma/stop '%s'", row.input)
                << "," << "." << "." << Separators::swapped(row.input) << Separators::swapped(row.grouped);
            // Without grouping separators the text comes back unchanged.
            QTest::addRow("none '%s'", row.input)
                << "." << "" << "" << QString::fromLatin1(row.input) << QString::fromLatin1(row.input);
        }

        // Blanks group both parts; in 0.123456 the last group of three decimals is full, so no
        // blank follows it.
        QTest::newRow("blanks, both parts") << "." << " " << " " << "1234567.1234567" << "1 234 567.123 456 7";
        QTest::newRow("blanks, negative") << "." << " " << " " << "-123456" << "-123 456";
        QTest::newRow("blanks, no trailing blank") << "." << " " << " " << "0.123456" << "0.123 456";
        QTest::newRow("comma decimals, stop groups") << "," << "." << "." << "1234,5678" << "1.234,567.8";
        // An empty decimal group separator leaves the decimals as typed while the whole part is
        // grouped.
        QTest::newRow("apostrophe, decimals ungrouped")
            << "." << "'" << "" << "-123456.123456" << "-123'456.123456";
        QTest::newRow("whole ungrouped, comma decimals") << "." << "" << "," << "1234567.1234" << "1234567.123,4";
        QTest::newRow("blank groups, comma decimal separator")
            << "," << " " << " " << "-9876543,21" << "-9 876 543,21";

        // A student's number of 30 digits: ten groups joined by nine separators.
        QTest::newRow("30 digits whole") << "." << "," << "," << "123456789012345678901234567890"
                                         << "123,456,789,012,345,678,901,234,567,890";
        // Thirty decimals also form ten groups, counted from the decimal separator.
        QTest::newRow("30 digits decimals") << "." << "," << "," << "0.123456789012345678901234567890"
                                            << "0.123,456,789,012,345,678,901,234,567,890";
        QTest::newRow("30 digits mixed") << "." << " " << " " << "-123456789012345.678901234567890"
                                         << "-123 456 789 012 345.678 901 234 567 890";
    }
    void grouping()
    {
        // Separators::useRow is called before groupDigits, and groupDigits reads
        // session.separators, not sep. The returned set is used only by the strip-back check
        // below.
        const Separators::Set sep = Separators::useRow();
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString grouped = groupDigits(input, session.separators);
        QCOMPARE(grouped, expected);

        // Only separators are added: removing them gives the input back.
        QString bare = grouped;
        // Deleting the whole-part separator, for example the commas in 1,234.567,8, leaves
        // 1234.567,8.
        if (!sep.tsep.isEmpty())
            bare.replace(sep.tsep, QString());
        // When the decimal group separator is the same text as the decimal separator, replacing it
        // would also delete the decimal separator, so it is skipped.
        if (!sep.tsepDec.isEmpty() && sep.decPt != sep.tsepDec)
            bare.replace(sep.tsepDec, QString());
        // The round trip is checked only when the decimal separator differs from both group
        // separators. In the comma/stop form, 1.234,567.8 loses its full stops and gives
        // 1234,5678, which equals the input.
        if (sep.decPt != sep.tsep && sep.decPt != sep.tsepDec)
            QCOMPARE(bare, input);
    }

    // Thirty nines grouped by commas give ten groups of three joined by nine commas: 30 + 9 = 39
    // characters.
    void thirtyDigitsMakeTenGroups()
    {
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(",");
        const QString grouped = groupDigits(QStringLiteral("999999999999999999999999999999"), session.separators);
        QCOMPARE(grouped.split(QLatin1Char(',')).size(), 10);
        QCOMPARE(grouped.size(), 39);
    }

    // The same session object is changed between calls, and each result follows the group
    // separator in place at that moment: comma, blank, then none.
    void readsSeparatorsAtEachCall()
    {
        session.separators.dec = QStringLiteral(".");
        session.separators.group = QStringLiteral(",");
        QCOMPARE(groupDigits(QStringLiteral("1234"), session.separators), QStringLiteral("1,234"));
        session.separators.group = QStringLiteral(" ");
        QCOMPARE(groupDigits(QStringLiteral("1234"), session.separators), QStringLiteral("1 234"));
        session.separators.group.clear();
        QCOMPARE(groupDigits(QStringLiteral("1234"), session.separators), QStringLiteral("1234"));
    }
};

// QTEST_APPLESS_MAIN builds a main that runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestGrouping)
#include "tst_grouping.moc"
