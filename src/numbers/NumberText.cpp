#include "numbers/NumberText.h"

#include "numbers/DecimalText.h"
#include "numbers/Grouping.h"

#include <algorithm>

QString roundToFigures(const QString &text, int figures, const NumberEntry::Separators &s)
{
    // Rounded once, half up, on the digits as written: a double would turn 2.675 into
    // 2.67499... and a long number would lose its last digits before the rounding.
    const QString dp = numberDecimal(s.dec);
    figures = std::max(figures, 1);
    const DecimalText::Decimal rounded = DecimalText::roundSignificant(text, figures, dp);

    if (rounded.isZero()) {
        // Zero shows as many figures as were asked, like 1 to 3 figures is 1.00.
        const QString zero = figures > 1 ? QStringLiteral("0") + dp + QString(figures - 1, QLatin1Char('0'))
                                         : QStringLiteral("0");
        return groupDigits(zero, s);
    }
    QString answer = DecimalText::ordinaryForm(rounded, dp);
    if (rounded.negative)
        answer.prepend(QLatin1Char('-'));
    return groupDigits(answer, s);
}
