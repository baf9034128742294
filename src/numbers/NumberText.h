#pragma once
// Rounding a number text to significant figures, as the tutorial's drills mark answers.

#include <QString>

#include "numbers/SeparatorSet.h"

// Rounds a number text (an optional "-", digits, at most one decimal separator s.dec, no
// group separators) half up to `figures` significant figures, at least one, and writes it
// in ordinary form grouped with s. Zero shows as many figures as were asked ("0.00" for
// three); a text that is no number reads as zero.
QString roundToFigures(const QString &text, int figures, const NumberEntry::Separators &s);
