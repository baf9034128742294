#pragma once
// Digit grouping, the one way the program puts separators into a number text.

#include <QString>

#include "numbers/SeparatorSet.h"

// The decimal separator number texts are read and rounded with: "." while none is set.
QString numberDecimal(const QString &dec);

// Takes a number written as plain text (an optional "-", digits, at most one decimal
// separator) and puts s.group between groups of three digits of the whole part, counted
// leftwards from the decimal separator or the end, and s.groupDec between groups of three
// decimals, counted rightwards from it. An empty separator leaves its part ungrouped;
// everything else, trailing zeros and a trailing decimal separator included, stays.
QString groupDigits(const QString &text, const NumberEntry::Separators &s);
