#pragma once
// Texts of the worked examples, written with the student's separators. A text is kept as
// a pattern: literal text with a marker at each separator place, "{D}" for the decimal
// separator, "{T}" for the thousands separator and "{TD}" for the separator between
// groups of decimals. A separator goes in exactly as stored, a blank included; an empty
// one joins its neighbours.

#include "numbers/SeparatorSet.h"

#include <QString>

namespace SeparatorText {

using Separators = NumberEntry::Separators;

// The pattern (UTF-8) with every marker replaced.
QString join(const char *pattern, const Separators &s);

}  // namespace SeparatorText
