#pragma once
// A failed QVERIFY or QCOMPARE in a test helper only returns from the helper: the calling
// test would go on from a state the helper never reached. CHECKED runs a helper and ends
// the calling test at once when a check in it failed; a helper that calls such a helper
// wraps the call too.
//
//   CHECKED(start(QStringLiteral(",")));
//   CHECKED(f.chooseFigures(3));

#include <QTest>

#define CHECKED(...)                        \
    do {                                    \
        __VA_ARGS__;                        \
        if (QTest::currentTestFailed())     \
            return;                         \
    } while (false)
