#include "numbers/TextHelpers.h"

#include "numbers/DecimalText.h"
#include "numbers/Grouping.h"

#include <QStringList>
#include "numbers/Platform.h"

#include <cmath>

// Searches ignore letter case, as the program's text comparisons do: "X" and "x" are the
// same letter to InStr, NthField, CountFields and ReplaceAll.

namespace {

constexpr Qt::CaseSensitivity kCase = Qt::CaseInsensitive;

// The separator CStr and Format write: the one given, or while none is set the system's.
QString outputDecimalSeparator(const QString &dec)
{
    if (!dec.isEmpty())
        return dec;
    const QString system = Platform::systemSeparators().decimal;
    return system.isEmpty() ? QStringLiteral(".") : system;
}

QString zeros(qsizetype count) { return count > 0 ? QString(count, QLatin1Char('0')) : QString(); }

// Drops trailing zeros of a run of decimals, keeping at least `keep` characters.
QString trimDecimals(QString decimals, qsizetype keep)
{
    while (decimals.size() > keep && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return decimals;
}

// A Format mask taken apart.
struct Mask {
    QString prefix;
    QString suffix;
    int wholeZeros = 0;       // "0" placeholders before the decimal point
    bool grouped = false;     // a "," among the whole placeholders
    bool point = false;
    int decimals = 0;         // placeholders after the decimal point
    int forcedDecimals = 0;   // decimals up to the last "0" placeholder are always written
    bool plus = false;        // a "+" before the number: positive values get a sign too
    bool exponent = false;
    QChar expLetter;
    int expDigits = 1;        // least digits of the exponent ("0" placeholders after "e")
};

Mask parseMask(const QString &mask)
{
    enum State { Prefix, Whole, Fraction, Exponent, Suffix };
    Mask m;
    State state = Prefix;
    int expZeros = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        const bool placeholder = c == QLatin1Char('#') || c == QLatin1Char('0');
        if (state == Suffix) {
            m.suffix += c;
        } else if (state == Exponent) {
            if (placeholder) {
                if (c == QLatin1Char('0'))
                    ++expZeros;
            } else {
                m.suffix += c;
                state = Suffix;
            }
        } else if (placeholder) {
            if (state == Fraction) {
                ++m.decimals;
                if (c == QLatin1Char('0'))
                    m.forcedDecimals = m.decimals;
            } else {
                state = Whole;
                if (c == QLatin1Char('0'))
                    ++m.wholeZeros;
            }
        } else if (c == QLatin1Char(',') && state != Fraction) {
            m.grouped = true;
            state = Whole;
        } else if (c == QLatin1Char('.') && state != Fraction) {
            m.point = true;
            state = Fraction;
        } else if ((c == QLatin1Char('e') || c == QLatin1Char('E')) && state != Prefix) {
            m.exponent = true;
            m.expLetter = c;
            state = Exponent;
            // The exponent's sign is always written; "+" or "-" in the mask only marks it.
            if (i + 1 < mask.size()
                && (mask.at(i + 1) == QLatin1Char('+') || mask.at(i + 1) == QLatin1Char('-')))
                ++i;
        } else if (state == Prefix && c == QLatin1Char('-')) {
            // Where the minus sign of a negative value goes; written in front anyway.
        } else if (state == Prefix && c == QLatin1Char('+')) {
            m.plus = true;
        } else if (state == Prefix) {
            m.prefix += c;
        } else {
            m.suffix += c;
            state = Suffix;
        }
    }
    if (expZeros > 0)
        m.expDigits = expZeros;
    return m;
}

}  // namespace

QString Mid(const QString &s, int start)
{
    start = std::max(start, 1);
    if (start > s.size())
        return {};
    return s.mid(start - 1);
}

QString Mid(const QString &s, int start, int count)
{
    if (count <= 0)
        return {};
    start = std::max(start, 1);
    if (start > s.size())
        return {};
    return s.mid(start - 1, count);
}

QString Left(const QString &s, int count)
{
    if (count <= 0)
        return {};
    return s.left(count);
}

QString Right(const QString &s, int count)
{
    if (count <= 0)
        return {};
    return s.right(count);
}

int Len(const QString &s) { return int(s.size()); }

int InStr(const QString &s, const QString &find) { return InStr(1, s, find); }

int InStr(int start, const QString &s, const QString &find)
{
    // An empty search text is found nowhere, so "no decimal separator yet" tests hold.
    if (find.isEmpty())
        return 0;
    start = std::max(start, 1);
    if (start > s.size())
        return 0;
    return int(s.indexOf(find, start - 1, kCase)) + 1;
}

QString NthField(const QString &s, const QString &sep, int n)
{
    if (n < 1)
        return {};
    if (sep.isEmpty())
        return n == 1 ? s : QString();
    const QStringList fields = s.split(sep, Qt::KeepEmptyParts, kCase);
    return n <= fields.size() ? fields.at(n - 1) : QString();
}

int CountFields(const QString &s, const QString &sep)
{
    if (sep.isEmpty())
        return 1;
    return int(s.count(sep, kCase)) + 1;
}

QString ReplaceAll(const QString &s, const QString &find, const QString &with)
{
    if (find.isEmpty())
        return s;
    QString out = s;
    out.replace(find, with, kCase);
    return out;
}

double CDbl(const QString &s, const QString &dec)
{
    return DecimalText::toDouble(DecimalText::parse(s, numberDecimal(dec)));
}

QString CStr(qint64 v) { return QString::number(v); }

QString CStr(double v, const QString &dec)
{
    if (!std::isfinite(v))
        return QString::number(v);
    const DecimalText::Decimal r =
        DecimalText::trimmed(DecimalText::roundSignificant(DecimalText::fromDouble(v), 15));
    const QString text = DecimalText::ordinaryForm(r, outputDecimalSeparator(dec));
    return r.negative && !r.isZero() ? QLatin1Char('-') + text : text;
}

double Round(double v) { return std::round(v); }

QString Format(double v, const QString &mask, const QString &dec)
{
    if (!std::isfinite(v))
        return QString::number(v);
    const Mask m = parseMask(mask);
    const QString dp = outputDecimalSeparator(dec);
    const DecimalText::Decimal exact = DecimalText::fromDouble(v);

    DecimalText::Decimal r;
    QString number;
    if (m.exponent) {
        // One digit before the decimal point, the placeholders after it, rounded on the
        // exact value of v; a carry to 10 moves into the exponent.
        r = DecimalText::roundSignificant(exact, 1 + m.decimals);
        const QString digits = r.isZero() ? zeros(1 + m.decimals) : r.digits;
        number = digits.left(1);
        if (m.point)
            number += dp + trimDecimals(digits.mid(1), m.forcedDecimals);
        const int e = r.isZero() ? 0 : r.exponent;
        QString expText = QString::number(std::abs(e));
        if (expText.size() < m.expDigits)
            expText = zeros(m.expDigits - expText.size()) + expText;
        number += m.expLetter + QLatin1Char(e < 0 ? '-' : '+') + expText;
    } else {
        r = DecimalText::roundDecimals(exact, m.decimals);
        QString whole;
        for (int p = r.exponent; !r.isZero() && p >= 0; --p)
            whole += r.digitAt(p);
        if (whole.size() < m.wholeZeros)
            whole = zeros(m.wholeZeros - whole.size()) + whole;
        if (whole.isEmpty())
            whole = QStringLiteral("0");  // a value below 1 is written "0" + separator + decimals
        if (m.grouped)
            whole = groupDigits(whole, {dp, Platform::systemSeparators().group, QString()});
        number = whole;
        if (m.point) {
            QString decimals;
            for (int p = -1; p >= -m.decimals; --p)
                decimals += r.isZero() ? QLatin1Char('0') : r.digitAt(p);
            number += dp + trimDecimals(decimals, m.forcedDecimals);
        }
    }

    QString sign;
    if (r.negative && !r.isZero())
        sign = QStringLiteral("-");
    else if (m.plus)
        sign = QStringLiteral("+");
    return m.prefix + sign + number + m.suffix;
}
