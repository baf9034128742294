#pragma once
// The separators a number text is written with.

#include <QString>

namespace NumberEntry {

struct Separators {
    QString dec;       // the decimal separator
    QString group;     // between groups of three whole digits; empty: not grouped
    QString groupDec;  // between groups of three decimals; empty: not grouped
};

}  // namespace NumberEntry
