#pragma once
// Seams over the platform services that the number logic uses, so tests can fix them.

#include <QString>
#include <functional>

namespace Platform {

// Time in sixtieths of a second from a monotonic clock; never 0 while the program runs.
using TickSource = std::function<qint64()>;
// A uniform real in [0, 1).
using RndSource = std::function<double()>;
// A uniform whole number in [lo, hi].
using RangeSource = std::function<int(int lo, int hi)>;

struct LocaleSeparators {
    QString decimal;
    QString group;  // "" when the locale does not group digits
};
using LocaleSource = std::function<LocaleSeparators()>;

void setTickSource(TickSource f);     // an empty function restores the real clock
void setRndSource(RndSource f);       // an empty function restores QRandomGenerator
void setRangeSource(RangeSource f);
void setLocaleSource(LocaleSource f); // an empty function restores QLocale::system()

LocaleSeparators systemSeparators();

}  // namespace Platform

qint64 Ticks();
double Rnd();
namespace Random {
int InRange(int lo, int hi);
}
