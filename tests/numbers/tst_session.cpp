#include <QtTest>

#include <stdexcept>

#include "numbers/Session.h"

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        const Session &s = currentSession();
        QCOMPARE(s.sumNumber(), 0);
        QCOMPARE(s.mode, ModeNone);
        QVERIFY(s.sums.empty());
        QVERIFY(!s.currentSum());
        QVERIFY(!s.sumMarked());
        QCOMPARE(s.sumsMarked(), 0);
        QVERIFY(s.separators.group.isEmpty());
    }

    // Room for the most sums a session poses, each record empty when its sum starts; a
    // sum never posed has no record.
    void holdsTheMostSums()
    {
        Session s;
        for (int n = 1; n <= kMostSums; ++n) {
            SumRecord &sum = s.startSum();
            QCOMPARE(s.sumNumber(), n);
            QCOMPARE(s.currentSum(), &sum);
        }
        QCOMPARE(kMostSums, 300);
        QVERIFY(s.sum(300).questionHead.isEmpty());
        QVERIFY(s.sum(300).mark.isEmpty());
        QCOMPARE(&s.sum(300), s.currentSum());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.sum(301));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, s.sum(0));
    }

    // The sums marked: all posed but one still waiting for its number or answer.
    void sumsMarked()
    {
        Session s;
        s.startSum();
        QVERIFY(!s.sumMarked());
        QCOMPARE(s.sumsMarked(), 0);
        s.currentSum()->mark = QStringLiteral("X");
        QVERIFY(s.sumMarked());
        QCOMPARE(s.sumsMarked(), 1);
        s.startSum();
        QVERIFY(!s.sumMarked());
        QCOMPARE(s.sumsMarked(), 1);
        s.currentSum()->mark = QStringLiteral("√");
        QCOMPARE(s.sumsMarked(), 2);
    }

    // Tests start afresh on the one session of the run.
    void startsAfreshInPlace()
    {
        Session &s = currentSession();
        s.mode = ModeOwnNumbers;
        s.startSum().mark = QStringLiteral("√");
        s.scoring.right = 1;
        s.separators.group = QStringLiteral(",");
        currentSession() = Session{};
        QCOMPARE(&currentSession(), &s);
        QCOMPARE(s.mode, ModeNone);
        QCOMPARE(s.sumNumber(), 0);
        QCOMPARE(s.scoring.right, 0);
        QVERIFY(s.separators.group.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
