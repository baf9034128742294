#include <QtTest>

#include <stdexcept>

#include "numbers/Session.h"

Q_DECLARE_METATYPE(SessionSetup)

namespace {
SessionSetup setup(Topic topic, SumSource source, SumType type = SumType::None, Level level = Level::Average,
                   AnswerForm form = AnswerForm::Either)
{
    return {topic, source, type, level, form};
}
}  // namespace

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        const Session &s = currentSession();
        QCOMPARE(s.sumNumber(), 0);
        QCOMPARE(sessionMode(s.setup), ModeProgramNumbers);  // the panel's first choice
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

    // Every set-up and the mode it practises, which names it in the report and sets the
    // first step of the awards: choices the topic hides count for nothing.
    void modeOfSetup_data()
    {
        QTest::addColumn<SessionSetup>("setup");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("answersPerAward");
        auto row = [](const char *name, const SessionSetup &s, int mode, int perAward) {
            QTest::newRow(name) << s << mode << perAward;
        };

        const Topic sig = Topic::SignificantFigures;
        const Topic std = Topic::StandardForm;
        const SumSource program = SumSource::Program;
        const SumSource student = SumSource::Student;
        row("program's numbers", setup(sig, program), 1, 20);
        row("program's numbers, sum type and level left chosen",
            setup(sig, program, SumType::AddSubtract, Level::Easy), 1, 20);
        row("program's numbers, standard form answers",
            setup(sig, program, SumType::None, Level::Average, AnswerForm::StandardOnly), 1, 20);
        row("own numbers", setup(sig, student), 2, 15);
        row("own numbers, sum type left chosen", setup(sig, student, SumType::ToOrdinaryForm), 2, 15);
        row("own numbers, ordinary answers",
            setup(sig, student, SumType::None, Level::Average, AnswerForm::OrdinaryOnly), 2, 15);
        // The conversions have no level.
        row("to standard form, Average", setup(std, program, SumType::ToStandardForm, Level::Average), 3, 15);
        row("to standard form, Easy", setup(std, program, SumType::ToStandardForm, Level::Easy), 3, 15);
        row("to ordinary form, Average", setup(std, program, SumType::ToOrdinaryForm, Level::Average), 4, 15);
        row("to ordinary form, Easy", setup(std, program, SumType::ToOrdinaryForm, Level::Easy), 4, 15);
        row("addition and subtraction, Easy", setup(std, program, SumType::AddSubtract, Level::Easy), 5, 15);
        row("addition and subtraction, Average", setup(std, program, SumType::AddSubtract, Level::Average), 6, 15);
        row("multiplication and division, Easy", setup(std, program, SumType::MultiplyDivide, Level::Easy), 7, 15);
        row("multiplication and division, Average", setup(std, program, SumType::MultiplyDivide, Level::Average), 8,
            15);
        row("miscellaneous, Easy", setup(std, program, SumType::Miscellaneous, Level::Easy), 9, 15);
        row("miscellaneous, Average", setup(std, program, SumType::Miscellaneous, Level::Average), 10, 15);
        // Standard-form sums are the program's, whatever the source was.
        row("standard form from own numbers", setup(std, student, SumType::Miscellaneous, Level::Easy), 9, 15);
        // Standard Form cannot start before its sum type is chosen: no mode.
        row("standard form, no sum type", setup(std, program), 0, 15);
        row("standard form, no sum type, Easy", setup(std, program, SumType::None, Level::Easy), 0, 15);
    }

    void modeOfSetup()
    {
        QFETCH(SessionSetup, setup);
        QFETCH(int, mode);
        QFETCH(int, answersPerAward);
        QCOMPARE(int(sessionMode(setup)), mode);
        QCOMPARE(::answersPerAward(sessionMode(setup)), answersPerAward);
    }

    // Tests start afresh on the one session of the run.
    void startsAfreshInPlace()
    {
        Session &s = currentSession();
        s.setup.source = SumSource::Student;
        s.startSum().mark = QStringLiteral("√");
        s.scoring.right = 1;
        s.separators.group = QStringLiteral(",");
        currentSession() = Session{};
        QCOMPARE(&currentSession(), &s);
        QCOMPARE(s.setup.source, SumSource::Program);
        QCOMPARE(s.sumNumber(), 0);
        QCOMPARE(s.scoring.right, 0);
        QVERIFY(s.separators.group.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
