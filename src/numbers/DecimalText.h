#pragma once
// Exact decimal arithmetic on number texts. A student's number can have 30 digits and
// every rounding is half up on the digits as written, so nothing here goes through a
// double except toDouble() and fromDouble().

#include <QString>

namespace DecimalText {

// A number as its significant digits: value = 0.d1d2d3... x 10^(exponent + 1), that is,
// digits[0] stands at the power of ten `exponent`.
struct Decimal {
    bool negative = false;
    QString digits;    // '0'..'9' only, first one non-zero; empty for zero
    int exponent = 0;  // power of ten of digits[0]; 0 for zero

    bool isZero() const { return digits.isEmpty(); }
    // The digit standing at the power of ten p, '0' outside the digits.
    QChar digitAt(int p) const;
};

// Reads the number at the start of a text: blanks, an optional sign, digits with at most
// one decimal separator (it may come first), then an optional exponent part "e", sign,
// digits. Characters after the number are ignored; a text without a number reads as zero.
// An empty decPt means ".".
Decimal parse(const QString &text, const QString &decPt);

// The exact value of a double (every finite double is a finite decimal).
Decimal fromDouble(double v);

// The nearest double to the number.
double toDouble(const Decimal &d);

// Rounds half up (away from zero) to `figures` significant digits, carrying nines into the
// exponent (9.96 to 2 figures is 1.0 x 10^1). The result has exactly `figures` digits,
// trailing zeros included; zero stays zero. A figure count below 1 counts as 1.
Decimal roundSignificant(const Decimal &d, int figures);
Decimal roundSignificant(const QString &text, int figures, const QString &decPt);

// Rounds half up (away from zero) at the power of ten -decimals. The digits keep their
// trailing zeros up to that place; the result may be zero.
Decimal roundDecimals(const Decimal &d, int decimals);

// Drops trailing zero digits (the value is unchanged).
Decimal trimmed(const Decimal &d);

// Ordinary form of the magnitude showing every digit of d, trailing zeros included, and
// no sign or grouping: below 1 "0", decPt, zeros, digits (0.000120); a whole number when
// the digits end at or before the units, zeros appended up to them (123000, 10); else
// the digits with decPt after the units (1.00, 95.0). Zero is "0".
QString ordinaryForm(const Decimal &d, const QString &decPt);

// Standard-form mantissa of the magnitude: the first digit, then decPt and the further
// digits when there are any (1.00, 5, 2.68). Zero is "0".
QString mantissa(const Decimal &d, const QString &decPt);

}  // namespace DecimalText
