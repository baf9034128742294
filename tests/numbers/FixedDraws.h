#pragma once
// Fixed random draws for the sum generators, handed out in order. A draw that the test
// did not plan for (one too many, one outside the bounds asked for, or one from the other
// source) throws; run the generator inside DRAW(...) to turn that into a test failure.

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <stdexcept>

#include "numbers/Platform.h"

// Fixed Rnd() values; Random::InRange() is not expected.
class RndQueue {
public:
    explicit RndQueue(QList<double> values) : m_values(std::move(values))
    {
        Platform::setRndSource([this] {
            if (m_values.isEmpty())
                throw std::runtime_error("Rnd() called more often than the test expects");
            return m_values.takeFirst();
        });
        Platform::setRangeSource([](int, int) -> int {
            throw std::runtime_error("Random::InRange() is not used by this generator");
        });
    }
    ~RndQueue()
    {
        Platform::setRndSource({});
        Platform::setRangeSource({});
    }
    RndQueue(const RndQueue &) = delete;
    RndQueue &operator=(const RndQueue &) = delete;

    int left() const { return int(m_values.size()); }

private:
    QList<double> m_values;
};

// Fixed Random::InRange() results; Rnd() is not expected. Each must lie within the bounds
// asked for; the bounds are logged as "lo-hi lo-hi ..." so a test can check the order of
// the draws.
class RangeQueue {
public:
    explicit RangeQueue(QList<int> values) : m_values(std::move(values))
    {
        Platform::setRangeSource([this](int lo, int hi) {
            m_bounds << QStringLiteral("%1-%2").arg(lo).arg(hi);
            if (m_values.isEmpty())
                throw std::runtime_error(qPrintable(QStringLiteral("InRange(%1, %2) called after the last fixed draw; "
                                                                   "draws so far: %3")
                                                        .arg(lo)
                                                        .arg(hi)
                                                        .arg(bounds())));
            const int v = m_values.takeFirst();
            if (v < lo || v > hi)
                throw std::runtime_error(qPrintable(QStringLiteral("fixed draw %1 outside InRange(%2, %3); draws: %4")
                                                        .arg(v)
                                                        .arg(lo)
                                                        .arg(hi)
                                                        .arg(bounds())));
            return v;
        });
        Platform::setRndSource([]() -> double { throw std::runtime_error("Rnd() is not used by these sums"); });
    }
    ~RangeQueue()
    {
        Platform::setRangeSource({});
        Platform::setRndSource({});
    }
    RangeQueue(const RangeQueue &) = delete;
    RangeQueue &operator=(const RangeQueue &) = delete;

    int left() const { return int(m_values.size()); }
    QString bounds() const { return m_bounds.join(QLatin1Char(' ')); }

private:
    QList<int> m_values;
    QStringList m_bounds;
};

// Runs a generator call, turning an unplanned draw into a test failure.
#define DRAW(call)                                                                                                     \
    do {                                                                                                               \
        try {                                                                                                          \
            call;                                                                                                      \
        } catch (const std::exception &ex) {                                                                           \
            QFAIL(ex.what());                                                                                          \
        }                                                                                                              \
    } while (0)
