#include "numbers/DecimalText.h"
#include "numbers/Grouping.h"
#include "numbers/Module1.h"

#include <algorithm>

QString Module1State::GapsBetweenDigits(const QString &text) const { return groupDigits(text, separators()); }

NumberEntry::Separators Module1State::separators() const { return {DecPt, TSep, TSepDec}; }

QString Module1State::FindAnswer(const QString &text)
{
    // Rounded once, half up, on the digits as written: a double would turn 2.675 into
    // 2.67499... and a long number would lose its last digits before the rounding.
    const QString dp = numberDecimal(DecPt);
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
