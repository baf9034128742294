/*
 * Turns number texts and doubles into a Decimal, then rounds, trims and writes it out by working
 * on its digit string alone. parse reads significant digits and the power of ten of the first one,
 * and fromDouble writes out a double's exact value with base-10^9 whole-number arithmetic. Every
 * function takes and returns a Decimal by value. A zero is an empty digit string, and each path
 * that would leave no significant digit returns a default Decimal, so digits[0] is never '0'.
 */
#include "numbers/DecimalText.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace DecimalText {

namespace {

// Exponents beyond any double's range; keeps absurd inputs from building huge texts.
constexpr long long kExponentLimit = 100000;

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString zeros(qsizetype count) { return count > 0 ? QString(count, QLatin1Char('0')) : QString(); }

}  // namespace

QChar Decimal::digitAt(int p) const
{
    // digits[k] stands at the power exponent - k, so the index is exponent - p; with digits "123"
    // and exponent 2, p = 0 gives index 2 ('3') and p = 3 gives index -1, which reads as '0'.
    const qsizetype index = qsizetype(exponent) - p;
    if (index < 0 || index >= digits.size())
        return QLatin1Char('0');
    return digits.at(index);
}

Decimal parse(const QString &text, const QString &decPt)
{
    const QString dp = decPt.isEmpty() ? QStringLiteral(".") : decPt;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }

    QString all;
    // The count of digits read before the separator, -1 until one is seen; once it is set a second
    // separator no longer matches and ends the scan, so "1.2.3" reads as 1.2.
    qsizetype beforePoint = -1;
    while (i < n) {
        if (isAsciiDigit(text.at(i))) {
            all += text.at(i);
            ++i;
        } else if (beforePoint < 0 && QStringView(text).mid(i).startsWith(dp)) {
            beforePoint = all.size();
            i += dp.size();
        } else {
            break;
        }
    }
    // A text with no digit before any exponent part, such as "." or "e5", reads as zero without
    // its exponent being looked at.
    if (all.isEmpty())
        return {};
    if (beforePoint < 0)
        beforePoint = all.size();

    long long exp10 = 0;
    // The exponent part counts only straight after the digits; "3e" or "3e+" consumes the letter
    // but leaves the exponent at 0.
    if (i < n && (text.at(i) == QLatin1Char('e') || text.at(i) == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        bool expNegative = false;
        if (j < n && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-'))) {
            expNegative = text.at(j) == QLatin1Char('-');
            ++j;
        }
        long long e = 0;
        while (j < n && isAsciiDigit(text.at(j))) {
            // Further exponent digits are still consumed but no longer added once the limit is
            // reached, so e stays below 10^6 and cannot overflow.
            if (e < kExponentLimit)
                e = e * 10 + (text.at(j).unicode() - '0');
            ++j;
        }
        exp10 = expNegative ? -e : e;
    }

    // Leading zeros are not significant; each one skipped lowers the first digit's power by one.
    qsizetype lead = 0;
    while (lead < all.size() && all.at(lead) == QLatin1Char('0'))
        ++lead;
    if (lead == all.size())
        return {};

    Decimal d;
    d.negative = negative;
    d.digits = all.mid(lead);
    // Example: "0.0120" gives all "00120", beforePoint 1 and lead 2, so the exponent is 1 - 2 - 1
    // = -2 and the digits are "120", the written trailing zero kept.
    long long exponent = (long long)(beforePoint - lead - 1) + exp10;
    // Clamping keeps the int cast in range whatever the text's exponent part adds.
    exponent = qBound(-kExponentLimit, exponent, kExponentLimit);
    d.exponent = int(exponent);
    return d;
}

Decimal fromDouble(double v)
{
    Decimal d;
    if (!std::isfinite(v) || v == 0)
        return d;
    d.negative = v < 0;

    // |v| = m * 2^e2 with m a whole number of at most 53 bits.
    int e2 = 0;
    // frexp gives f in [0.5, 1), so f * 2^53 is a whole number below 2^53 and |v| = m * 2^(e2 -
    // 53).
    const double f = std::frexp(std::fabs(v), &e2);
    auto m = std::uint64_t(std::ldexp(f, 53));
    e2 -= 53;
    // Dropping trailing zero bits shortens the multiplications below; m is not zero here, so the
    // loop ends.
    while ((m & 1) == 0) {
        m >>= 1;
        ++e2;
    }

    // m * 2^e2, or m * 5^-e2 / 10^-e2, as a big whole number in base 10^9.
    constexpr std::uint32_t kBase = 1000000000u;
    // Little-endian limbs, each below 10^9.
    std::vector<std::uint32_t> limbs;
    for (std::uint64_t t = m; t != 0; t /= kBase)
        limbs.push_back(std::uint32_t(t % kBase));
    // limb * k + carry stays below 2^64 because k is at most 2^29 or 5^13, both below 2^32, and a
    // limb is below 10^9.
    auto multiply = [&limbs](std::uint32_t k) {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t t = std::uint64_t(limb) * k + carry;
            limb = std::uint32_t(t % kBase);
            carry = t / kBase;
        }
        for (; carry != 0; carry /= kBase)
            limbs.push_back(std::uint32_t(carry % kBase));
    };
    int scale = 0;
    // A positive e2 multiplies by 2 in steps of up to 2^29; a negative one multiplies m by 5^scale
    // instead, and the point then stands scale places from the right. Example: 0.5 leaves m = 1
    // and e2 = -1, giving "5" with scale 1.
    if (e2 >= 0) {
        for (int k = e2; k > 0; k -= 29)
            multiply(std::uint32_t(1) << std::min(k, 29));
    } else {
        scale = -e2;
        for (int k = scale; k > 0; k -= 13) {
            std::uint32_t p = 1;
            for (int j = 0; j < std::min(k, 13); ++j)
                p *= 5;
            multiply(p);
        }
    }

    // The top limb is written without padding, every lower limb as exactly nine digits.
    QString s = QString::number(limbs.back());
    for (auto it = limbs.rbegin() + 1; it != limbs.rend(); ++it)
        s += QStringLiteral("%1").arg(*it, 9, 10, QLatin1Char('0'));
    // The first digit of the whole number stands at the power s.size() - 1, lowered by scale.
    // Example: 10 gives m = 5 and e2 = 1, so s is "10" with exponent 1, which trimmed() leaves as
    // "1" at exponent 1.
    d.exponent = int(s.size()) - 1 - scale;
    d.digits = s;
    return trimmed(d);
}

double toDouble(const Decimal &d)
{
    if (d.isZero())
        return 0.0;
    const double sign = d.negative ? -1.0 : 1.0;
    // Exponents beyond 400 lie outside every double, zero or infinite, so no text is built for
    // them.
    if (d.exponent > 400)
        return sign * std::numeric_limits<double>::infinity();
    if (d.exponent < -400)
        return sign * 0.0;
    QByteArray text = d.digits.left(1).toLatin1();
    if (d.digits.size() > 1)
        text += '.' + d.digits.mid(1).toLatin1();
    text += 'e' + QByteArray::number(d.exponent);
    return sign * text.toDouble();
}

Decimal roundSignificant(const Decimal &d, int figures)
{
    figures = std::max(figures, 1);
    if (d.isZero())
        return d;
    Decimal r = d;
    // Too few digits are padded with zeros at the same exponent: "12" to 4 figures is "1200", that
    // is 12.00.
    if (d.digits.size() <= figures) {
        r.digits += zeros(figures - d.digits.size());
        return r;
    }
    r.digits = d.digits.left(figures);
    // Only the first dropped digit decides, on the digits as written: "1249" to 2 figures looks at
    // '4' and stays "12", while "1299" to 3 carries the nines into "130".
    if (d.digits.at(figures) >= QLatin1Char('5')) {
        qsizetype i = figures - 1;
        for (; i >= 0 && r.digits.at(i) == QLatin1Char('9'); --i)
            r.digits[i] = QLatin1Char('0');
        if (i >= 0) {
            r.digits[i] = QChar(r.digits.at(i).unicode() + 1);
        } else {
            // All nines: 999 becomes 100 one power of ten higher.
            r.digits = QLatin1Char('1') + zeros(figures - 1);
            ++r.exponent;
        }
    }
    return r;
}

Decimal roundSignificant(const QString &text, int figures, const QString &decPt)
{
    return roundSignificant(parse(text, decPt), figures);
}

Decimal roundDecimals(const Decimal &d, int decimals)
{
    if (d.isZero())
        return d;
    // The count of digits from digits[0] down to the power -decimals. Example: 3.14159 (exponent
    // 0) to 2 decimals keeps 3 digits, giving "314".
    const long long keep = (long long)d.exponent + 1 + decimals;
    if (keep > 0) {
        Decimal r = roundSignificant(d, int(keep));
        if (r.exponent > d.exponent)
            r.digits += QLatin1Char('0');  // 9.996 to 2 decimals: 10.00
        return r;
    }
    Decimal r;
    // When the place lies just above the first digit, the number rounds to one unit there or to
    // zero. Example: 0.006 to 2 decimals has keep = -3 + 1 + 2 = 0 and digit 6, so it becomes "1"
    // at -2, that is 0.01. A smaller keep is always zero.
    if (keep == 0 && d.digits.at(0) >= QLatin1Char('5')) {
        r.negative = d.negative;
        r.digits = QStringLiteral("1");
        r.exponent = -decimals;
    }
    return r;
}

Decimal trimmed(const Decimal &d)
{
    Decimal r = d;
    qsizetype end = r.digits.size();
    // Digits that are all zeros empty completely, and the default Decimal returned then also
    // resets the exponent to 0.
    while (end > 0 && r.digits.at(end - 1) == QLatin1Char('0'))
        --end;
    r.digits.truncate(end);
    if (r.digits.isEmpty())
        return {};
    return r;
}

QString ordinaryForm(const Decimal &d, const QString &decPt)
{
    if (d.isZero())
        return QStringLiteral("0");
    const qsizetype n = d.digits.size();
    const qsizetype e = d.exponent;
    // The first digit sits -e - 1 zeros after the separator: digits "12" at -1 give "0.12".
    if (e < 0)
        return QLatin1Char('0') + decPt + zeros(-e - 1) + d.digits;
    // The digits end at or above the units: "123" at exponent 5 gives "123000".
    if (n <= e + 1)
        return d.digits + zeros(e + 1 - n);
    // The units digit is digits[e], so the separator goes after e + 1 digits: "100" at 0 gives
    // "1.00".
    return d.digits.left(e + 1) + decPt + d.digits.mid(e + 1);
}

QString mantissa(const Decimal &d, const QString &decPt)
{
    if (d.isZero())
        return QStringLiteral("0");
    if (d.digits.size() == 1)
        return d.digits;
    return d.digits.left(1) + decPt + d.digits.mid(1);
}

}  // namespace DecimalText
