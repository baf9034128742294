/*
 * Inserts digit-group separators into plain number text. The text is split at the first decimal
 * separator. The whole part is grouped in threes from the right, with a leading minus set aside.
 * The fraction is grouped in threes from the left.
 */
#include "numbers/Grouping.h"

namespace {

// Joins groups of three cut from the right end (whole parts) or from the left end
// (decimals, counted from the decimal separator).
QString groupFromRight(const QString &digits, const QString &sep)
{
    if (digits.size() <= 3)
        return digits;
    // The head takes 1 to 3 digits so that later groups are full: with sep ",", "1234567" has 7 %
    // 3 = 1 and becomes "1,234,567".
    const qsizetype head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    QString out = digits.left(head);
    for (qsizetype i = head; i < digits.size(); i += 3)
        out += sep + digits.mid(i, 3);
    return out;
}

QString groupFromLeft(const QString &digits, const QString &sep)
{
    QString out = digits.left(3);
    for (qsizetype i = 3; i < digits.size(); i += 3)
        out += sep + digits.mid(i, 3);
    return out;
}

}  // namespace

QString numberDecimal(const QString &dec) { return dec.isEmpty() ? QStringLiteral(".") : dec; }

QString groupDigits(const QString &text, const NumberEntry::Separators &s)
{
    const QString decimal = numberDecimal(s.dec);
    // Text without a decimal separator is grouped whole and returned without one appended.
    const qsizetype point = text.indexOf(decimal);
    QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + decimal.size());

    if (!s.group.isEmpty()) {
        const bool minus = whole.startsWith(QLatin1Char('-'));
        whole = groupFromRight(whole.mid(minus ? 1 : 0), s.group);
        if (minus)
            whole.prepend(QLatin1Char('-'));
    }
    if (!s.groupDec.isEmpty())
        fraction = groupFromLeft(fraction, s.groupDec);

    return point < 0 ? whole : whole + decimal + fraction;
}
