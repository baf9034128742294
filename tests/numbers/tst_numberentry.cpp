// Keying in the student's own number and the answer field's key filter, as pure
// functions: the key filter's rows, the decimal-separator repair, validity, regrouping,
// the caret repair, the current number, and random typing that must always leave a
// well-formed grouped number.

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include "numbers/NumberEntry.h"

using namespace NumberEntry;

namespace {

// The editing keys come from NumberEntry, so the tables below compare against exactly the strings
// that the filter and typeKey look for.
const QString BS = backspaceKey();
const QString LEFT = leftKey();
const QString RIGHT = rightKey();
const QString RET = returnKey();
const QString DEL = deleteKey();

// Keys in the tables: "BS", "LEFT", "RIGHT", "RET", "DEL", "UP", "TAB" or the typed text.
QString key(const QString &name)
{
    // Turns a table's key name into the key string. UP and TAB are built here from character codes
    // 30 and 9, ALL comes from selectAllKey, and any other name, such as "5" or ",", is returned
    // as the typed text itself.
    if (name == QLatin1String("BS"))
        return BS;
    if (name == QLatin1String("LEFT"))
        return LEFT;
    if (name == QLatin1String("RIGHT"))
        return RIGHT;
    if (name == QLatin1String("RET"))
        return RET;
    if (name == QLatin1String("DEL"))
        return DEL;
    if (name == QLatin1String("UP"))
        return QString(QChar(30));
    if (name == QLatin1String("ALL"))
        return NumberEntry::selectAllKey();
    if (name == QLatin1String("TAB"))
        return QString(QChar(9));
    return name;
}

// Takes the group separator first, but Separators is built as {dec, group, groupDec}. By default
// the decimals are not grouped and the decimal separator is a full stop.
Separators seps(const QString &group, const QString &groupDec = QString(), const QString &dec = QStringLiteral("."))
{
    return Separators{dec, group, groupDec};
}

// Keeps only characters that QChar::isDigit accepts, so minus, separators and decimal point drop
// out: "-1,234.5" gives "12345".
QString digitsOf(const QString &t)
{
    QString d;
    for (QChar c : t) {
        if (c.isDigit())
            d += c;
    }
    return d;
}

// Counts the digits left of the caret: in "1,234" with the caret at 3 it reads "1,2" and returns
// 2.
int digitsBefore(const QString &t, int caret) { return int(digitsOf(t.left(caret)).size()); }

// A field at the 30-digit limit used by digitLimit: ten comma-separated groups, 39 characters.
const QString kFull = QStringLiteral("123,456,789,012,345,678,901,234,567,890");

}  // namespace

// Registers Separators with the meta-type system so it can be a test column type through addColumn
// and QFETCH.
Q_DECLARE_METATYPE(NumberEntry::Separators)

class TestNumberEntry : public QObject {
    Q_OBJECT

private slots:
    // The worked examples and edge cases of the number field's key filter, with a full
    // stop as decimal separator (the filter never reads the group separators).
    void keyFilter_data()
    {
        // Each row gives the field text, the caret, the selection length, the key, whether the
        // filter accepts it, the row value the verdict must report, and at most one expected flag.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("row");
        // "backspace", "backspaceOverSelection", "decimalByGeneralRule" or ""
        QTest::addColumn<QString>("flag");

        // Builds a whole row in one call and translates key names through key(). With no flag
        // argument, all three flags must come back clear.
        auto row = [](const char *name, const char *t, int c, int s, const char *k, bool ok, int r,
                      const char *flag = "") {
            QTest::newRow(name) << QString::fromUtf8(t) << c << s << key(QString::fromUtf8(k)) << ok << r
                                << QString::fromLatin1(flag);
        };
        // Worked examples.
        row("empty 0", "", 0, 0, "0", true, 3);
        // After a lone 0 another digit is refused, while a point after it is accepted with the
        // decimalByGeneralRule flag.
        row("0 then 7", "0", 1, 0, "7", false, 6);
        row("0 then point", "0", 1, 0, ".", true, 11, "decimalByGeneralRule");
        row("0.5 zero after point", "0.5", 2, 0, "0", true, 6);
        // A 0 in front of 5 is refused, but in front of .5 it is accepted, since 0.5 has no
        // leading zero before a digit.
        row("0 before 5", "5", 0, 0, "0", false, 3);
        row("0 before .5", ".5", 0, 0, "0", true, 3);
        row("0 after minus", "-", 1, 0, "0", true, 4);
        row("digit after -0", "-0", 2, 0, "3", false, 6);
        // A minus is accepted only at the very start and only once: a second minus and a minus
        // after a digit are both refused.
        row("minus before 12 345", "12 345", 0, 0, "-", true, 14);
        row("second minus", "-12", 3, 0, "-", false, 12);
        row("minus after 5", "5", 1, 0, "-", false, 19);
        // A point is refused where it would stand right next to the existing point, but accepted
        // at the end of 1.5 and over a selection that covers "0.".
        row("point before point", "1.5", 1, 0, ".", false, 7);
        row("second point at end", "1.5", 3, 0, ".", true, 11, "decimalByGeneralRule");
        row("point at end of 0.5", "0.5", 3, 0, ".", false, 9);
        row("point over 0.", "0.5", 0, 2, ".", true, 8);
        // Backspace is refused whenever the deletion would leave a zero leading a digit: 102 at 1
        // gives 02, 1 024 at 1 leaves 024 behind the blank, and 0.5 at 2 removes the point to give
        // 05.
        row("backspace 10 at 1", "10", 1, 0, "BS", true, 16, "backspace");
        row("backspace would leave 02", "102", 1, 0, "BS", false, 17);
        row("backspace before blank zero", "1 024", 1, 0, "BS", false, 17);
        row("backspace would leave 05", "0.5", 2, 0, "BS", false, 17);
        row("backspace 3.5 at 2", "3.5", 2, 0, "BS", true, 18, "backspace");
        row("backspace all selected", "1 234", 0, 5, "BS", true, 16, "backspaceOverSelection");
        // With nothing selected and the caret at 0 there is nothing to delete, so backspace is
        // refused, yet in an empty field it is accepted with the backspace flag.
        row("backspace at start", "1 234", 0, 0, "BS", false, 17);
        // Edge cases.
        row("empty 5", "", 0, 0, "5", true, 6);
        row("empty minus", "", 0, 0, "-", true, 14);
        row("empty point", "", 0, 0, ".", true, 11, "decimalByGeneralRule");
        row("empty backspace", "", 0, 0, "BS", true, 16, "backspace");
        row("lone 0 backspace", "0", 1, 0, "BS", true, 16, "backspace");
        row("minus before lone 0", "0", 0, 0, "-", true, 15);
        row("anything before -0", "-0", 0, 0, "5", false, 5);
        row("point after -0", "-0", 2, 0, ".", true, 11, "decimalByGeneralRule");
        // A 0 typed over a selection of the whole text replaces it and is accepted.
        row("0 over whole text", "35", 0, 2, "0", true, 3);
        row("minus inside", "123", 2, 0, "-", false, 19);
        row("point at 0 of 0.5", "0.5", 0, 0, ".", true, 11, "decimalByGeneralRule");
        row("point at 1 of 0.5", "0.5", 1, 0, ".", false, 7);
        row("comma group: backspace 1,024 at 1", "1,024", 1, 0, "BS", true, 18, "backspace");
        // LEFT at the start and RIGHT at the end are refused, while inside the text both are
        // accepted with their own row values.
        row("left at 0 in -5", "-5", 0, 0, "LEFT", false, 5);
        row("left", "12", 1, 0, "LEFT", true, 1);
        row("right", "12", 1, 0, "RIGHT", true, 2);
        row("right at end of 0", "0", 1, 0, "RIGHT", false, 6);
        row("return", "12", 2, 0, "RET", true, 6);
        // Up arrow, tab, forward delete, letters, a comma (not the decimal separator here) and a
        // blank are all refused with the same row value, 19.
        row("up arrow", "12", 1, 0, "UP", false, 19);
        row("tab", "12", 1, 0, "TAB", false, 19);
        row("forward delete", "12", 1, 0, "DEL", false, 19);
        row("letter", "12", 1, 0, "a", false, 19);
        row("comma is not the point", "12", 1, 0, ",", false, 19);
        row("blank", "12", 1, 0, " ", false, 19);
        // A minus over the 5 of 50 leaves -0, the same outcome and row value as a minus in front
        // of a lone 0.
        row("minus over all but last", "50", 0, 1, "-", true, 15);
        // Select All changes no text: it passes wherever the caret stands.
        row("select all at 0 in -5", "-5", 0, 0, "ALL", true, 0);
        row("select all at end of 0", "0", 1, 0, "ALL", true, 0);
        row("select all in the empty field", "", 0, 0, "ALL", true, 0);
    }

    void keyFilter()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(int, row);
        QFETCH(QString, flag);
        // The filter gets only the decimal separator, so group separators in the text play no part
        // in its verdict.
        const KeyVerdict v = filterNumberKey(text, caret, selection, typed, QStringLiteral("."));
        // A verdict reports refusal, so it is negated to compare with the accepted column. Each
        // flag must match: the named one set, the other two clear.
        QCOMPARE(!v.refused, accepted);
        QCOMPARE(v.row, row);
        QCOMPARE(v.backspace, flag == QLatin1String("backspace"));
        QCOMPARE(v.backspaceOverSelection, flag == QLatin1String("backspaceOverSelection"));
        QCOMPARE(v.decimalByGeneralRule, flag == QLatin1String("decimalByGeneralRule"));
    }

    // Keys that the filter accepts but that change nothing must leave no flag behind:
    // typed after a backspace in the empty field, 5 and 6 read 56, not 65.
    void acceptedKeyThatChangesNothingLeavesNoFlag()
    {
        // keyChangesText is false for backspace in an empty field and for a caret move. It is true
        // for backspace over a selection and for backspace at the end.
        QVERIFY(!keyChangesText(QString(), 0, 0, BS));
        QVERIFY(!keyChangesText(QStringLiteral("12"), 1, 0, LEFT));
        QVERIFY(keyChangesText(QStringLiteral("12"), 0, 2, BS));
        QVERIFY(keyChangesText(QStringLiteral("12"), 2, 0, BS));

        // Field{} is the empty field with the caret at 0. Backspace there is accepted but changes
        // nothing; the 5 and 6 that follow must then land in typing order, caret after the 6.
        Field f;
        Keystroke k = typeKey(f, BS, seps(QStringLiteral(",")));
        QVERIFY(!k.verdict.refused);
        QVERIFY(!k.textChanged);
        for (const char *typed : {"5", "6"}) {
            k = typeKey(k.after, QString::fromLatin1(typed), seps(QStringLiteral(",")));
            QVERIFY(k.textChanged);
        }
        QCOMPARE(k.after.text, QStringLiteral("56"));
        QCOMPARE(k.after.caret, 2);
    }

    void separatorCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("groupDec");
        QTest::addColumn<int>("count");
        // A separator at index 0 never counts, a caret past the end counts the whole text, and a
        // caret below 2 counts nothing.
        QTest::newRow("first character never counts") << ",1" << 2 << "" << 0;
        QTest::newRow("up to the caret") << "1,234,567" << 5 << "" << 1;
        QTest::newRow("caret past the end") << "1,234" << 9 << "" << 1;
        QTest::newRow("caret below 2") << "1,234" << 1 << "" << 0;
        // With decimals grouped by the same comma, the two commas before caret 11 in 1,234.567,8
        // give a count of 4.
        QTest::newRow("decimals grouped too: twice each") << "1,234.567,8" << 11 << "," << 4;
    }

    void separatorCount()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, groupDec);
        QFETCH(int, count);
        // The whole-part separator is always a comma; the row chooses only the decimal grouping.
        QCOMPARE(separatorsBefore(text, caret, seps(QStringLiteral(","), groupDec)), count);
    }

    // What a paste may leave: only what typing could have left, grouped as typing groups it.
    void typeable_data()
    {
        // A pasted text passes only if typing could produce it: 1234 fails because typing groups
        // it as 1,234, 1 234 fails because blank is not the separator here, and 00, 05 and -05
        // fail on the leading zero.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("could");
        for (const char *t : {"", "0", "-", ".", "-.", "0.", "-0", "-0.5", ".5", "1,234.5", "12.", "987,654,321"})
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        for (const char *t : {"00", "05", "-05", "1-", "--1", "1.2.3", "1..2", "1,23", "1234", "12a", "1 234"})
            QTest::newRow(t) << QString::fromLatin1(t) << false;
    }

    void typeable()
    {
        QFETCH(QString, text);
        QFETCH(bool, could);
        QCOMPARE(NumberEntry::typeable(text, seps(QStringLiteral(","))), could);
    }

    // The second decimal separator, typed or pasted; caret is the one the repair set.
    void decimalRepair_data()
    {
        // Each row has the text after the edit with two decimal separators, the caret after the
        // edit, the text before it, the repaired text, and the caret that the repair sets, where
        // -1 means no repair was made.
        QTest::addColumn<QString>("edited");
        QTest::addColumn<int>("caretAfter");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("repaired");
        QTest::addColumn<int>("caret");
        // The separator just typed is kept and the older one removed: typed after the 1 of 12.34
        // gives 1.234, typed at the end gives 1234. with the caret at 5.
        QTest::newRow("a: typed in front") << "1.2.34" << 2 << "12.34" << "1.234" << 2;
        QTest::newRow("b: typed at the end") << "12.34." << 6 << "12.34" << "1234." << 5;
        QTest::newRow("a: later one cut") << "1,2.34.5" << 4 << "1,234.5" << "1,2.345" << 4;
        // Removing the old point of .0. would leave 0., so the result keeps a zero in front of the
        // point, caret 2; .0.5 likewise becomes 0.5.
        QTest::newRow("c: after .0 at the end") << ".0." << 3 << ".0" << "0." << 2;
        QTest::newRow("c: after .0 inside") << ".0.5" << 3 << ".05" << "0.5" << 2;
        QTest::newRow("d: after -.0") << "-.0." << 4 << "-.0" << "-0." << 3;
        // Here the new point at the end of 0.5. is the one dropped, giving back 0.5 with the caret
        // at 3.
        QTest::newRow("e: pasted onto 0.5") << "0.5." << 4 << "0.5" << "0.5" << 3;
        QTest::newRow("pasted 1.2.3.4 keeps its digits") << "1.2.3.4" << 7 << "" << "123.4" << 4;
        QTest::newRow("one separator: nothing to do") << "12.5" << 2 << "125" << "12.5" << -1;
    }

    void decimalRepair()
    {
        QFETCH(QString, edited);
        QFETCH(int, caretAfter);
        QFETCH(QString, before);
        QFETCH(QString, repaired);
        QFETCH(int, caret);
        // The repair takes only the decimal separator; group separators in the edited text stay
        // where they are.
        const DecimalRepair r = repairDecimalSeparators(edited, caretAfter, before, QStringLiteral("."));
        QCOMPARE(r.text, repaired);
        QCOMPARE(r.caret, caret);
    }

    // Typed through the whole keystroke: what the field shows after the repair and the
    // regrouping with a comma as thousands separator.
    void typedRegrouped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // Runs the whole keystroke: filter, edit, decimal repair and regrouping with comma groups.
        // A fourth whole digit adds a comma, while 12 + 5 = 125 needs none.
        QTest::newRow("123 + 4") << "123" << 3 << "4" << "1,234";
        QTest::newRow("12 + 5") << "12" << 2 << "5" << "125";
        QTest::newRow("12.34 point after 1") << "12.34" << 1 << "." << "1.234";
        // The point typed at the end of 12.34 removes the old one, leaving 1234., which regrouping
        // turns into 1,234.
        QTest::newRow("12.34 point at end") << "12.34" << 5 << "." << "1,234.";
        QTest::newRow("1,234.5 point after 1,2") << "1,234.5" << 3 << "." << "12.345";
        QTest::newRow(".0 point at end") << ".0" << 2 << "." << "0.";
        QTest::newRow(".05 point after .0") << ".05" << 2 << "." << "0.5";
        QTest::newRow("-.0 point at end") << "-.0" << 3 << "." << "-0.";
    }

    void typedRegrouped()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        // Field is built as text, caret, selection length, and every row here must be accepted by
        // the filter.
        const Keystroke k = typeKey(Field{text, caret, 0}, typed, seps(QStringLiteral(",")));
        QVERIFY(!k.verdict.refused);
        QCOMPARE(k.after.text, after);
    }

    // With no group separator the regrouping step inserts nothing, so four digits stay 1234.
    void ungroupedStaysUngrouped()
    {
        const Keystroke k = typeKey(Field{QStringLiteral("123"), 3, 0}, QStringLiteral("4"), seps(QString()));
        QCOMPARE(k.after.text, QStringLiteral("1234"));
    }

    void validity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Rejected texts include empty, the leading zero 00, zero values such as -0, 0., .0, 0.0
        // and -0.0, and a lone minus or point.
        for (const char *t : {"", "00", "-0", "0.", ".0", "0.0", "-0.0", "-", "."})
            QTest::newRow(t[0] ? t : "empty") << QString::fromLatin1(t) << false;
        // Unlike typeable, validity takes ungrouped 1000 as well as 1,000, and also 5. with a
        // trailing point.
        for (const char *t : {"0", "5", ".5", "5.", "-.5", "0.05", "1000", "1,000", "-1,234.5"})
            QTest::newRow(t) << QString::fromLatin1(t) << true;
        // Pasted texts: only a minus, digits and one separator make a number.
        for (const char *t : {"12a", "1-2", "1.2.3", "--5", "1e5", "5 ", "+5", "abc"})
            QTest::newRow(t) << QString::fromLatin1(t) << false;
    }

    void validity()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(isValidNumber(text, seps(QStringLiteral(","))), valid);
    }

    void regrouping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDec");
        QTest::addColumn<QString>("grouped");
        // Regrouping ignores where the old separators stood: 12,34,5 has digits 12345 and becomes
        // 12,345.
        QTest::newRow("misplaced") << "12,34,5" << "," << "" << "12,345";
        QTest::newRow("decimals grouped") << "1234.56789" << " " << " " << "1 234.567 89";
        QTest::newRow("minus stays in front") << "-1234" << "," << "" << "-1,234";
        // With no group separator set, regroup leaves 1,234 exactly as it is.
        QTest::newRow("no grouping") << "1,234" << "" << "" << "1,234";
        QTest::newRow("trailing point") << "1234." << "," << "" << "1,234.";
    }

    void regrouping()
    {
        QFETCH(QString, text);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        QFETCH(QString, grouped);
        QCOMPARE(regroup(text, seps(group, groupDec)), grouped);
    }

    // The caret repair's worked examples, each one key through the whole keystroke.
    void caretRepair_data()
    {
        // Each row runs one key through typeKey and checks the intermediate texts, the counts, the
        // repair row and the final caret.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("groupDec");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<QString>("regrouped");
        // Separators before the caret as edited and regrouped, lengths at the key and regrouped.
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("caretAfter");

        auto row = [](const char *name, const char *t, int c, int s, const char *k, const char *gd,
                      const char *edited, const char *grouped, QList<int> counts, const char *r, int after) {
            QTest::newRow(name) << QString::fromUtf8(t) << c << s << key(QString::fromLatin1(k))
                                << QString::fromLatin1(gd) << QString::fromUtf8(edited) << QString::fromUtf8(grouped)
                                << counts << QString::fromLatin1(r) << after;
        };
        // 5 at the end of 1,234: edited 1,2345 has one separator before the caret, regrouped
        // 12,345 also has one, and the length grows from 5 to 6, so the caret ends at 6.
        row("5 at end", "1,234", 5, 0, "5", "", "1,2345", "12,345", {1, 1, 5, 6}, "6", 6);
        // 9 after the comma: edited 1,9234 has one separator before the caret, regrouped 19,234
        // has none there, and the caret ends at 2, just after the 9.
        row("9 after comma", "1,234", 2, 0, "9", "", "1,9234", "19,234", {1, 0, 5, 6}, "6", 2);
        row("9 at 1", "1,234", 1, 0, "9", "", "19,234", "19,234", {0, 0, 5, 6}, "6", 2);
        row("9 into 123", "123", 1, 0, "9", "", "1923", "1,923", {0, 0, 3, 5}, "6", 3);
        row("6 after comma", "12,345", 3, 0, "6", "", "12,6345", "126,345", {1, 0, 6, 7}, "6", 3);
        // Backspace at the end of 1,234 leaves 1,23, regrouped to 123 with the separator gone, and
        // the caret ends at 3, the new end.
        row("backspace at end", "1,234", 5, 0, "BS", "", "1,23", "123", {1, 0, 5, 3}, "7c", 3);
        row("backspace deletes 2", "1,234", 3, 0, "BS", "", "1,34", "134", {1, 0, 5, 3}, "7c", 1);
        row("backspace deletes 6", "12,345,678", 8, 0, "BS", "", "12,345,78", "1,234,578", {2, 2, 10, 9}, "7a", 7);
        // Backspace over the only comma leaves 1234, and regrouping puts the comma back. The caret
        // ends at 1 with row 8d, but at 2 with row 7e when the decimals are grouped by blanks.
        row("backspace deletes comma", "1,234", 2, 0, "BS", "", "1234", "1,234", {0, 1, 5, 5}, "8d", 1);
        row("same, decimals by blanks", "1,234", 2, 0, "BS", " ", "1234", "1,234", {0, 1, 5, 5}, "7e", 2);
        row("point inside", "1,234", 3, 0, ".", "", "1,2.34", "12.34", {1, 0, 5, 5}, "3", 3);
        row("point at end", "1,234", 5, 0, ".", "", "1,234.", "1,234.", {1, 1, 5, 6}, "3", 6);
        // Typing over a selection: 9 replacing 12 of 12,345 leaves 9,345 with the caret at 1,
        // after the 9.
        row("9 over 12", "12,345", 0, 2, "9", "", "9,345", "9,345", {0, 0, 6, 5}, "10", 1);
        row("backspace over ,34", "12,345", 2, 3, "BS", "", "125", "125", {0, 0, 6, 3}, "4", 2);
        row("9 over 2,3", "12,345", 1, 3, "9", "", "1945", "1,945", {0, 0, 6, 5}, "11", 3);
        // 9 over 345 leaves 12,9, regrouped to 129, and the caret ends at 3, after the 9.
        row("9 over 345", "12,345", 3, 3, "9", "", "12,9", "129", {1, 0, 6, 3}, "13", 3);
        // A full field: lengths 39 before and after leave the caret at caretAtKey.
        row("full: digit over digit", "123,456,789,012,345,678,901,234,567,890", 5, 1, "9", "",
            "123,496,789,012,345,678,901,234,567,890", "123,496,789,012,345,678,901,234,567,890",
            {1, 1, 39, 39}, "2", 5);
        row("full: backspace deletes first comma", "123,456,789,012,345,678,901,234,567,890", 4, 0, "BS", "",
            "123456,789,012,345,678,901,234,567,890", "123,456,789,012,345,678,901,234,567,890",
            {0, 1, 39, 39}, "2", 4);
    }

    // The key must be accepted and change the text before the change record is checked.
    void caretRepair()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(QString, typed);
        QFETCH(QString, groupDec);
        QFETCH(QString, edited);
        QFETCH(QString, regrouped);
        QFETCH(QList<int>, counts);
        QFETCH(QString, row);
        QFETCH(int, caretAfter);
        const Keystroke k = typeKey(Field{text, caret, selection}, typed, seps(QStringLiteral(","), groupDec));
        QVERIFY(!k.verdict.refused);
        QVERIFY(k.textChanged);
        QCOMPARE(k.change.repaired, edited);
        QCOMPARE(k.change.text, regrouped);
        // The counts list holds separators before the caret as edited and as regrouped, then the
        // text length at the key and the regrouped length.
        QCOMPARE((QList<int>{k.change.separatorsEdited, k.change.separatorsRegrouped, int(text.size()),
                              k.change.regroupedLength}),
                 counts);
        QCOMPARE(k.change.caret.row, row);
        QCOMPARE(k.after.caret, caretAfter);
    }

    void caretRepairWithoutGrouping_data()
    {
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("caretAfter");
        // 9 at caret 2 gives 12934 with the caret at 3; backspace at 2 removes the 2, giving 134
        // with the caret at 1.
        QTest::newRow("9 at 2") << 2 << "9" << "12934" << "6" << 3;
        QTest::newRow("backspace at end") << 4 << BS << "123" << "8a" << 3;
        QTest::newRow("backspace at 2") << 2 << BS << "134" << "8a" << 1;
    }

    void caretRepairWithoutGrouping()
    {
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, row);
        QFETCH(int, caretAfter);
        const Keystroke k = typeKey(Field{QStringLiteral("1234"), caret, 0}, typed, seps(QString()));
        QCOMPARE(k.after.text, after);
        QCOMPARE(k.change.caret.row, row);
        QCOMPARE(k.after.caret, caretAfter);
    }

    // Undo: row 1 puts the caret at undoCaret whatever else holds; an undoCaret from an
    // earlier, longer number, and every other position outside the text, is brought inside it.
    void caretOutsideTheTextIsClamped()
    {
        // When undoing, row 1 uses undoCaret whatever caretAtKey and lengthAtKey hold. An
        // undoCaret of 11 on an empty text ends at 0, while 5 on 1,234 stays at 5, its end.
        EditFacts e;
        e.undoing = true;
        e.undoCaret = 11;
        e.caretAtKey = 3;
        e.lengthAtKey = 5;
        TextChange c = numberTextChanged(QString(), e, seps(QStringLiteral(",")));
        QCOMPARE(c.caret.row, QStringLiteral("1"));
        QCOMPARE(c.caret.caret, 0);
        e.undoCaret = 5;
        c = numberTextChanged(QStringLiteral("1,234"), e, seps(QStringLiteral(",")));
        QCOMPARE(c.caret.caret, 5);

        // Row 3 without a decimal separator puts the caret past the end: at the end.
        CaretFacts f;
        f.text = QStringLiteral("1,234");
        f.decimalByGeneralRule = true;
        f.regroupedLength = 5;
        // repairCaret by itself returns 6 for a text of length 5; clampCaret is the step that
        // brings any position into 0 to length, turning 6 into 5 and -1 into 0.
        QCOMPARE(repairCaret(f, seps(QStringLiteral(","))).caret, 6);
        QCOMPARE(clampCaret(6, 5), 5);
        QCOMPARE(clampCaret(-1, 5), 0);
    }

    void currentNumber_data()
    {
        // Each row gives the field text, the plain number read from it, its significant digits,
        // and the help page chosen for it.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("n0");
        QTest::addColumn<QString>("na");
        QTest::addColumn<int>("page");
        QTest::newRow("1,200") << "1,200" << "1200" << "1200" << 1;
        // The plain number drops the minus and writes a zero before a bare point, so -.5 reads
        // 0.5. The significant digits drop leading zeros and the point, giving 5.
        QTest::newRow("-.5") << "-.5" << "0.5" << "5" << 3;
        // Trailing zeros count as significant: 0.00450 gives 450, and 100.0 gives 1000.
        QTest::newRow("0.00450") << "0.00450" << "0.00450" << "450" << 3;
        // The traced pages are: 1 for 1200 and 12., 2 for 100.0 and 12.0, and 3 for numbers below
        // 1, for 0 and for the empty field.
        QTest::newRow("100.0") << "100.0" << "100.0" << "1000" << 2;
        QTest::newRow("0") << "0" << "0" << "0" << 3;
        QTest::newRow("12.") << "12." << "12." << "12" << 1;
        QTest::newRow("12.0") << "12.0" << "12.0" << "120" << 2;
        QTest::newRow("empty") << "" << "" << "" << 3;
        // Thirty digits: a double would read 1.0 and call it whole or 1 or more.
        const QString nines = QStringLiteral("0.") + QString(29, QLatin1Char('9'));
        // Thirty digits are kept as text throughout: 0.999... with 29 nines stays below 1, and
        // 0.000...1 stays above zero.
        QTest::newRow("0.999... below 1") << nines << nines << QString(29, QLatin1Char('9')) << 3;
        const QString tiny = QStringLiteral("0.") + QString(28, QLatin1Char('0')) + QStringLiteral("1");
        QTest::newRow("0.000...1 is not zero") << tiny << tiny << "1" << 3;
        const QString big = QStringLiteral("999,999,999,999,999,999,999,999,999,999.");
        QTest::newRow("30 nines whole") << big << QString(30, QLatin1Char('9')) + QStringLiteral(".")
                                        << QString(30, QLatin1Char('9')) << 1;
    }

    void currentNumber()
    {
        QFETCH(QString, field);
        QFETCH(QString, n0);
        QFETCH(QString, na);
        QFETCH(int, page);
        // plainNumber strips the comma groups, and the two later calls take only the decimal
        // separator.
        const QString plain = plainNumber(field, seps(QStringLiteral(",")));
        QCOMPARE(plain, n0);
        QCOMPARE(significantDigits(plain, QStringLiteral(".")), na);
        QCOMPARE(int(helpPageFor(plain, QStringLiteral("."))), page);
    }

    // The answer field's key filter, with a full stop as decimal separator and a blank as
    // group separator unless said.
    void answerKeys_data()
    {
        // Each row gives the answer text, the caret, the key, the group separator in use and
        // whether the key passes. The same separator groups both parts.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("passes");
        auto row = [](const char *name, const char *t, int c, const char *k, bool ok, const char *g = " ") {
            QTest::newRow(name) << QString::fromUtf8(t) << c << key(QString::fromLatin1(k)) << QString::fromLatin1(g) << ok;
        };
        // Unlike the number field, the answer field takes a 0 after -0, a 0 in front of a leading
        // 0, and a 0 after 0.
        row("0 first", "", 0, "0", true);
        row("point after 0", "0", 1, ".", true);
        row("second 0 after leading 0", "0", 1, "0", false);
        row("0 in front of leading 0", "0", 0, "0", true);
        row("-00", "-0", 2, "0", true);
        row("0 after 0.", "0.", 2, "0", true);
        // A point after 1.5x10^ is refused, since the text already holds one, while 1x10^ still
        // takes its first point.
        row("second point after x10^", "1.5x10^", 7, ".", false);
        row("point in 1x10^", "1x10^", 5, ".", true);
        // A blank passes only between characters, never at the start or next to another blank, and
        // never when no group separator is set.
        row("blank inside", "12", 2, " ", true);
        row("blank at start", "12", 0, " ", false);
        row("blank after blank", "12 ", 3, " ", false);
        row("blank before blank", "12 345", 2, " ", false);
        row("blank without grouping", "12", 2, " ", false, "");
        // The power-of-ten keys X, x, * and ^, the minus, digits and the editing keys pass after a
        // 1; e, E, +, (, /, UP, TAB and the comma do not.
        for (const char *k : {"X", "x", "*", "^", "-", "7", "BS", "RET", "LEFT", "RIGHT", "DEL", "ALL"})
            row(k, "1", 1, k, true);
        for (const char *k : {"e", "E", "+", "(", "/", "UP", "TAB", ","})
            row(k, "1", 1, k, false);
    }

    void answerKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QString, typed);
        QFETCH(QString, group);
        QFETCH(bool, passes);
        // The row's group separator is passed for both the whole part and the decimals.
        QCOMPARE(answerKeyPasses(text, caret, typed, seps(group, group)), passes);
    }

    // The decimal point of other desktops: the keypad's decimal key enters the separator in
    // use; a "." or "," that is no separator in use is refused, typed or pasted, with a word
    // on which character is.
    void decimalPointOfOtherDesktops_data()
    {
        // Each row gives the separators, the key, whether it came from the keypad, the text
        // entered, the hint expected, and the verdict for pasting 12, the key and 5 into an empty
        // field.
        QTest::addColumn<Separators>("s");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("pasteVerdict");
        const QString arabicDec = QString(QChar(0x066B));
        const Separators arabic = seps(QString(QChar(0x066C)), QString(), arabicDec);
        const Separators german = seps(QStringLiteral("."), QString(), QStringLiteral(","));
        const Separators french = seps(QString(QChar(0x202F)), QString(), QStringLiteral(","));
        const Separators english = seps(QStringLiteral(","));
        const QString tellArabic = QString::fromUtf8("The decimal separator here is \"\u066B\".");
        const QString tellComma = QStringLiteral("The decimal separator here is \",\".");
        const int accepted = int(PasteVerdict::Accepted), other = int(PasteVerdict::OtherDecimalPoint);
        // From the keypad both . and , enter the decimal separator in use; typed from the main
        // keyboard they are left as they are, and the hint names the separator in use.
        QTest::newRow("keypad . in Arabic") << arabic << "." << true << arabicDec << tellArabic << other;
        QTest::newRow("keypad , in Arabic") << arabic << "," << true << arabicDec << tellArabic << other;
        QTest::newRow("typed . in Arabic") << arabic << "." << false << "." << tellArabic << other;
        QTest::newRow("keypad . in French") << french << "." << true << "," << tellComma << other;
        QTest::newRow("typed . in French") << french << "." << false << "." << tellComma << other;
        QTest::newRow("typed , in French") << french << "," << false << "," << QString() << accepted;
        QTest::newRow("keypad . in German") << german << "." << true << "," << QString() << accepted;
        // A key that is the group separator in use gets no hint, and a paste holding it is
        // accepted.
        QTest::newRow("typed . in German: its group separator") << german << "." << false << "." << QString() << accepted;
        QTest::newRow("keypad , in English") << english << "," << true << "." << QString() << accepted;
        QTest::newRow("typed , in English: its group separator") << english << "," << false << "," << QString() << accepted;
        QTest::newRow("keypad digit") << arabic << "7" << true << "7" << QString() << accepted;
        // A digit from another script is entered as its ASCII digit, while an unrelated refused
        // key gets no hint and its paste is not a number.
        QTest::newRow("Arabic-Indic digit") << english << QString(QChar(0x0667)) << false << "7" << QString() << accepted;
        QTest::newRow("other refused key") << arabic << "e" << false << "e" << QString() << int(PasteVerdict::NotANumber);
    }

    void decimalPointOfOtherDesktops()
    {
        QFETCH(Separators, s);
        QFETCH(QString, typed);
        QFETCH(bool, keypad);
        QFETCH(QString, entered);
        QFETCH(QString, hint);
        QFETCH(int, pasteVerdict);
        // keyTyped receives only the decimal separator, while the hint and the paste receive the
        // whole separator set.
        QCOMPARE(keyTyped(typed, keypad, s.dec), entered);
        QCOMPARE(decimalSeparatorHint(typed, s), hint);
        const Paste p = paste(QString(), 0, 0, QStringLiteral("12") + typed + QStringLiteral("5"), s);
        QCOMPARE(int(p.verdict), pasteVerdict);
        // When a hint is expected, the paste's refusal message must be exactly that hint.
        if (!hint.isEmpty())
            QCOMPARE(pasteRefusal(p.verdict, s), hint);
    }

    void digitLimit()
    {
        const Separators s = seps(QStringLiteral(","));
        // digitCount counts only digits, so the minus, comma and point of -1,234.5 leave 5.
        QCOMPARE(digitCount(QStringLiteral("-1,234.5"), s), 5);
        QCOMPARE(digitCount(kFull, s), 30);
        // A paste with a letter comes back untouched. A paste into 27 digits is cut to the 3
        // digits that fit, -12.34 becoming -12.3, and into 30 digits nothing is left.
        QCOMPARE(pastable(QStringLiteral("1,2a3"), QStringLiteral("1,234"), s), QStringLiteral("1,2a3"));
        QCOMPARE(pastable(QStringLiteral("-12.34"), QString(27, QLatin1Char('1')), s), QStringLiteral("-12.3"));
        QCOMPARE(pastable(QStringLiteral("5"), QString(30, QLatin1Char('1')), s), QString());

        // A 30-digit field refuses one more digit but takes the minus in front.
        Keystroke k = typeKey(Field{kFull, 39, 0}, QStringLiteral("1"), s);
        QVERIFY(!k.textChanged);
        QCOMPARE(k.after.text, kFull);
        k = typeKey(Field{kFull, 0, 0}, QStringLiteral("-"), s);
        QCOMPARE(k.after.text, QStringLiteral("-") + kFull);
        QCOMPARE(k.after.caret, 1);
    }

    // Random keystrokes and selections, on every kind of separator: the field always
    // holds a well-formed grouped number of at most 30 digits, each edit keeps exactly
    // the digits it should, and a typed digit ends just before the caret.
    void randomTyping_data()
    {
        // The sets cover comma, blank and apostrophe groups, the same separator for both parts, no
        // grouping, and a decimal comma with full-stop groups.
        QTest::addColumn<Separators>("s");
        QTest::newRow("comma") << seps(QStringLiteral(","));
        QTest::newRow("comma both") << seps(QStringLiteral(","), QStringLiteral(","));
        QTest::newRow("blank") << seps(QStringLiteral(" "));
        QTest::newRow("blank both") << seps(QStringLiteral(" "), QStringLiteral(" "));
        QTest::newRow("none") << seps(QString());
        QTest::newRow("decimal comma, point groups") << seps(QStringLiteral("."), QStringLiteral("."), QStringLiteral(","));
        QTest::newRow("apostrophe") << seps(QStringLiteral("'"));
    }

    void randomTyping()
    {
        QFETCH(Separators, s);
        // Escaping is needed because a full stop would otherwise match any character in the
        // pattern.
        const QString d = QRegularExpression::escape(s.dec);
        // After the separators are removed, a result must read as an optional minus, digits, and
        // at most one decimal separator followed by digits.
        const QRegularExpression shape(QStringLiteral("^-?[0-9]*(%1[0-9]*)?$").arg(d));
        // 0 and backspace appear twice in the list, so they are drawn twice as often as the other
        // keys.
        const QStringList keys{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"),
                               QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("-"), s.dec,
                               BS, BS, LEFT, RIGHT, RET};
        // A fixed seed replays the same keystrokes on every run, so the run and step in a failure
        // message find it again.
        QRandomGenerator rng(20240611);
        // 400 runs of 80 keystrokes each give 32,000 keystrokes per separator set, each run from
        // an empty field.
        for (int run = 0; run < 400; ++run) {
            Field f;
            for (int step = 0; step < 80; ++step) {
                // About one step in six moves the caret to a random place in 0..n and selects a
                // random length that stays inside the text.
                if (rng.bounded(6) == 0) {
                    const int n = int(f.text.size());
                    f.caret = rng.bounded(n + 1);
                    f.selection = rng.bounded(n - f.caret + 1);
                }
                // Long runs of digits fill the field now and then.
                const QString typed = rng.bounded(4) == 0 ? QStringLiteral("8") : keys.at(rng.bounded(keys.size()));
                const Field before = f;
                const Keystroke k = typeKey(f, typed, s);
                f = k.after;
                // The key is printed by its character code, so control keys such as backspace show
                // up in the message.
                const QString where = QStringLiteral("run %1 step %2: %3 [%4+%5] key %6 -> %7 [%8]")
                                          .arg(run).arg(step).arg(before.text).arg(before.caret)
                                          .arg(before.selection).arg(typed.at(0).unicode()).arg(f.text).arg(f.caret);
                // The field must already be grouped: regrouping it again changes nothing.
                QVERIFY2(regroup(f.text, s) == f.text, qPrintable(where));
                QVERIFY2(shape.match(withoutSeparators(f.text, s)).hasMatch(), qPrintable(where));
                QVERIFY2(digitCount(f.text, s) <= kMostDigits, qPrintable(where));
                QVERIFY2(f.caret >= 0 && f.caret <= f.text.size(), qPrintable(where));
                if (!k.textChanged)
                    continue;
                // Rebuilds the plain edit before repair and regrouping. Backspace removes the
                // selection, or else the character before the caret; caret 0 without a selection
                // changes no text, so the continue above skips it.
                QString edited = before.text;
                if (typed == BS)
                    edited = before.selection ? edited.remove(before.caret, before.selection)
                                              : edited.remove(before.caret - 1, 1);
                else
                    edited = edited.left(before.caret) + typed + edited.mid(before.caret + before.selection);
                // A keystroke whose text changed but then ended equal to the old text counts as
                // reverted, and only then may the digits differ from the plain edit.
                const bool reverted = f.text == before.text;
                QVERIFY2(digitsOf(f.text) == digitsOf(edited) || reverted, qPrintable(where));
                // A backspace leaves the caret where the deleted character was.
                if (typed == BS && before.selection == 0) {
                    // Backspace without a selection must leave as many digits before the caret as
                    // before, minus the digits it removed, whether one or none.
                    const int lost = int(digitsOf(before.text).size() - digitsOf(f.text).size());
                    QVERIFY2(digitsBefore(f.text, f.caret) == digitsBefore(before.text, before.caret) - lost,
                             qPrintable(where));
                }
                // A digit typed over a selection ends beside the caret too, in front of it in
                // a full field. Not so when decimals are grouped with the same separator,
                // where every separator counts twice and the replacement rows can stop short.
                if (typed.at(0).isDigit() && before.selection > 0 && (s.groupDec.isEmpty() || s.groupDec != s.group)) {
                    // Over a selection the digits before the caret may grow by one, or by none in
                    // a full field where the new digit cannot be added.
                    const int d = digitsBefore(f.text, f.caret) - digitsBefore(before.text, before.caret);
                    QVERIFY2(d == 0 || d == 1, qPrintable(where + " row " + k.change.caret.row));
                }
                // A digit typed without a selection ends with exactly one more digit before the
                // caret than before.
                if (typed.at(0).isDigit() && before.selection == 0) {
                    QVERIFY2(digitsBefore(f.text, f.caret) == digitsBefore(before.text, before.caret) + 1,
                             qPrintable(where));
                }
                // A minus is only accepted at the front, so afterwards the caret always stands at
                // 1, just after it.
                if (typed == QLatin1String("-"))
                    QVERIFY2(f.caret == 1, qPrintable(where));
                // A decimal separator accepted by the general rule stands just before the caret,
                // unless the change was reverted or took caret row 2.
                if (k.verdict.decimalByGeneralRule && !reverted && k.change.caret.row != QLatin1String("2"))
                    QVERIFY2(f.text.mid(f.caret - 1, 1) == s.dec, qPrintable(where));
            }
        }
    }
};

// Runs these tests without creating an application object.
QTEST_APPLESS_MAIN(TestNumberEntry)
#include "tst_numberentry.moc"
