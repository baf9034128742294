#pragma once
// Text and number helpers with the semantics the program relies on: positions are
// 1-based, a count of zero or less gives "", a position past the end gives "".

#include <QString>

QString Mid(const QString &s, int start);             // from start to the end
QString Mid(const QString &s, int start, int count);
QString Left(const QString &s, int count);
QString Right(const QString &s, int count);
int Len(const QString &s);
int InStr(const QString &s, const QString &find);      // 0 when absent
int InStr(int start, const QString &s, const QString &find);
QString NthField(const QString &s, const QString &sep, int n);
int CountFields(const QString &s, const QString &sep);
QString ReplaceAll(const QString &s, const QString &find, const QString &with);

// The decimal separator dec is the session's. Reading, an empty one is "."; writing, it
// is the system's.

// Reads a number (sign, decimal separator, exponent part) from the start of a text;
// 0 when none.
double CDbl(const QString &s, const QString &dec);
// A whole number as decimal text.
QString CStr(qint64 v);
inline QString CStr(int v) { return CStr(qint64(v)); }
// A real rounded to 15 significant digits, plain decimal, no trailing zeros or bare
// decimal separator.
QString CStr(double v, const QString &dec);
// Rounds half away from zero.
double Round(double v);
// Writes v by a mask of "#", "0", ".", "," and an exponent part "e" / "e+"; the mask's
// "." stands for dec, its "," for the system's grouping separator.
QString Format(double v, const QString &mask, const QString &dec);
