/*
 * Checks Module1's starting state: N and Level at zero, Q and QNr with 301 entries each and an
 * empty or zero last entry, and no group separator.
 */
#include <QtTest>

#include "numbers/Module1.h"

class TestModule1 : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        QCOMPARE(Module1.N, 0);
        QCOMPARE(Module1.Level, 0);
        QCOMPARE(int(Module1.Q.size()), 301);
        QCOMPARE(int(Module1.QNr.size()), 301);
        QVERIFY(Module1.Q[300].isEmpty());
        QCOMPARE(Module1.QNr[300], 0);
        QVERIFY(Module1.separators.group.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestModule1)
#include "tst_module1.moc"
