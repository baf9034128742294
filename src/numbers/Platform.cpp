/*
 * Routes clock, random and locale-separator queries through test functions that the setters
 * install in file-static slots, falling back to a monotonic timer, QRandomGenerator and the system
 * locale when a slot holds no function. Passing an empty function to a setter makes that query use
 * the real source again.
 */
#include "numbers/Platform.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>

namespace {
Platform::TickSource tickSource;
Platform::RndSource rndSource;
Platform::RangeSource rangeSource;
Platform::LocaleSource localeSource;

qint64 realTicks()
{
    // The timer starts on the first call, so ticks count from then: elapsed milliseconds times 60
    // / 1000 give sixtieths, e.g. 2500 ms is 150 ticks, plus the 216000 of the hour.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Offset by an hour so that no sum clock ever starts at second 0.
    return timer.elapsed() * 60 / 1000 + 60 * 3600;
}

Platform::LocaleSeparators realSeparators()
{
    const QLocale locale = QLocale::system();
    Platform::LocaleSeparators seps;
    seps.decimal = locale.decimalPoint();
    // A locale that omits group separators leaves group empty.
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator))
        seps.group = locale.groupSeparator();
    return seps;
}
}  // namespace

namespace Platform {
void setTickSource(TickSource f) { tickSource = std::move(f); }
void setRndSource(RndSource f) { rndSource = std::move(f); }
void setRangeSource(RangeSource f) { rangeSource = std::move(f); }
void setLocaleSource(LocaleSource f) { localeSource = std::move(f); }
LocaleSeparators systemSeparators() { return localeSource ? localeSource() : realSeparators(); }
}  // namespace Platform

qint64 Ticks() { return tickSource ? tickSource() : realTicks(); }

double Rnd() { return rndSource ? rndSource() : QRandomGenerator::global()->generateDouble(); }

int Random::InRange(int lo, int hi)
{
    if (rangeSource)
        return rangeSource(lo, hi);
    // Reversed bounds are swapped; bounded excludes its upper end, so hi + 1 is taken in qint64,
    // where it cannot overflow even for the largest int.
    if (hi < lo)
        std::swap(lo, hi);
    return int(QRandomGenerator::global()->bounded(qint64(lo), qint64(hi) + 1));
}
