#include "numbers/DecimalText.h"
#include "numbers/Module1.h"

#include <algorithm>

namespace {

// The decimal separator of number texts; "." until start-up has taken the system's.
QString decimalSeparator(const Module1State &m)
{
    return m.DecPt.isEmpty() ? QStringLiteral(".") : m.DecPt;
}

// Joins groups of three cut from the right end (whole parts) or from the left end
// (decimals, counted from the decimal separator).
QString groupFromRight(const QString &digits, const QString &sep)
{
    if (digits.size() <= 3)
        return digits;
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

QString Module1State::GapsBetweenDigits(const QString &text) const
{
    const QString dp = decimalSeparator(*this);
    const qsizetype point = text.indexOf(dp);
    QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + dp.size());

    if (!TSep.isEmpty()) {
        const bool minus = whole.startsWith(QLatin1Char('-'));
        whole = groupFromRight(whole.mid(minus ? 1 : 0), TSep);
        if (minus)
            whole.prepend(QLatin1Char('-'));
    }
    if (!TSepDec.isEmpty())
        fraction = groupFromLeft(fraction, TSepDec);

    return point < 0 ? whole : whole + dp + fraction;
}

QString Module1State::FindAnswer(const QString &text)
{
    // Rounded once, half up, on the digits as written: a double would turn 2.675 into
    // 2.67499... and a long number would lose its last digits before the rounding.
    const QString dp = decimalSeparator(*this);
    const int figures = std::max(Sig, 1);
    const DecimalText::Decimal rounded = DecimalText::roundSignificant(text, figures, dp);
    Nn1 = DecimalText::toDouble(rounded);

    if (rounded.isZero()) {
        // Zero shows as many figures as were asked, like 1 to 3 figures is 1.00.
        const QString zero = figures > 1 ? QStringLiteral("0") + dp + QString(figures - 1, QLatin1Char('0'))
                                         : QStringLiteral("0");
        return GapsBetweenDigits(zero);
    }
    QString answer = DecimalText::ordinaryForm(rounded, dp);
    if (rounded.negative)
        answer.prepend(QLatin1Char('-'));
    return GapsBetweenDigits(answer);
}
