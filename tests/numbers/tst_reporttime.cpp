// The report's time arithmetic and its number lines: average per sum split into minutes
// and tenths of seconds, the h:m:s total, and the score written as CStr writes it.

#include <QtTest>

#include "numbers/Report.h"
#include "numbers/Session.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Tests of Report's time and number lines; each test writes a decimal separator into the shared
// session and builds its line from it, so the session is reset after every test.
class TestReportTime : public QObject {
    Q_OBJECT

private slots:
    // Assigning a default Session through currentSession() clears the separator for the next test;
    // the `session` reference still names the same object, since assignment replaces its contents
    // without rebinding.
    void cleanup() { currentSession() = Session{}; }

    // Worked through the first row: 754 s over 12 sums is 62.83 s a sum, so 1 minute and 2.83 s,
    // shown as 2.8; the total 754 s is 12 min 34 s, printed 0:12:34 without zero padding.
    void times_data()
    {
        QTest::addColumn<double>("totalSeconds");
        QTest::addColumn<int>("sums");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<int>("averageMinutes");
        QTest::addColumn<double>("averageSeconds");
        QTest::addColumn<QString>("line");
        const QString pt = QStringLiteral(".");
        QTest::newRow("worked example") << 754.0 << 12 << pt << 1 << 2.8
                                        << "Total time: 0:12:34. Average time per sum: 1 min. 2.8 s.";
        QTest::newRow("hours, minutes, seconds") << 3725.0 << 1 << pt << 62 << 5.0
                                                 << "Total time: 1:2:5. Average time per sum: 62 min. 5 s.";
        // 41.7 s is under a minute, so the line leaves out the minutes part rather than printing 0
        // min.
        QTest::newRow("under a minute: no minutes part") << 417.0 << 10 << pt << 0 << 41.7
                                                         << "Total time: 0:6:57. Average time per sum: 41.7 s.";
        QTest::newRow("59 seconds") << 59.0 << 1 << pt << 0 << 59.0
                                    << "Total time: 0:0:59. Average time per sum: 59 s.";
        // 75.3 - 60 is 15.299999999999997 in double precision.
        QTest::newRow("remainder a rounding error off") << 753.0 << 10 << pt << 1 << 15.3
                                                        << "Total time: 0:12:33. Average time per sum: 1 min. 15.3 s.";
        QTest::newRow("exactly a minute") << 60.0 << 1 << pt << 1 << 0.0
                                          << "Total time: 0:1:0. Average time per sum: 1 min. 0 s.";
        // 1499 / 25 is 59.96 s; rounding to tenths gives 60.0, which carries into a whole minute
        // and leaves 0 s.
        QTest::newRow("59.96 rounds up to a minute") << 1499.0 << 25 << pt << 1 << 0.0
                                                     << "Total time: 0:24:59. Average time per sum: 1 min. 0 s.";
        QTest::newRow("whole seconds print no decimal") << 30.0 << 1 << pt << 0 << 30.0
                                                        << "Total time: 0:0:30. Average time per sum: 30 s.";
        QTest::newRow("nothing timed") << 0.0 << 3 << pt << 0 << 0.0
                                       << "Total time: 0:0:0. Average time per sum: 0 s.";
        // Minutes are neither capped at 59 nor turned into hours: 36000 s over one sum reads 600
        // min.
        QTest::newRow("ten hours, no upper limit") << 36000.0 << 1 << pt << 600 << 0.0
                                                   << "Total time: 10:0:0. Average time per sum: 600 min. 0 s.";
        QTest::newRow("rounded to tenths") << 100.0 << 3 << pt << 0 << 33.3
                                           << "Total time: 0:1:40. Average time per sum: 33.3 s.";
        QTest::newRow("comma separator") << 754.0 << 12 << QStringLiteral(",") << 1 << 2.8
                                         << "Total time: 0:12:34. Average time per sum: 1 min. 2,8 s.";
    }

    // times gets only the seconds and the sum count, while timeLine is handed the separator, and
    // the comma row expects that separator inside the average seconds.
    void times()
    {
        QFETCH(double, totalSeconds);
        QFETCH(int, sums);
        QFETCH(QString, decPt);
        QFETCH(int, averageMinutes);
        QFETCH(double, averageSeconds);
        QFETCH(QString, line);
        session.separators.dec = decPt;
        const Report::Times t = Report::times(totalSeconds, sums);
        QCOMPARE(t.averageMinutes, averageMinutes);
        QCOMPARE(t.averageSeconds, averageSeconds);
        // The total text ends with its own ". ", as in "0:12:34. ", and the line shows the average
        // part straight after it.
        QVERIFY(t.total.endsWith(QStringLiteral(". ")));
        QCOMPARE(Report::timeLine(t, session.separators.dec), line);
    }

    // Whole scores print with no decimal part (100, 0), others with one decimal in the row's
    // separator.
    void numberLines_data()
    {
        QTest::addColumn<double>("outOf100");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("scoreLine");
        QTest::addColumn<QString>("resultLine");
        QTest::newRow("one decimal") << 71.7 << "." << "Your Score: 71.7/100 Marks."
                                     << "RESULT: Sums done: 12; Sums correct: 9; Score: 71.7/100 Marks.";
        QTest::newRow("half") << 87.5 << "." << "Your Score: 87.5/100 Marks."
                              << "RESULT: Sums done: 12; Sums correct: 9; Score: 87.5/100 Marks.";
        QTest::newRow("whole 100") << 100.0 << "." << "Your Score: 100/100 Marks."
                                   << "RESULT: Sums done: 12; Sums correct: 9; Score: 100/100 Marks.";
        QTest::newRow("zero") << 0.0 << "." << "Your Score: 0/100 Marks."
                              << "RESULT: Sums done: 12; Sums correct: 9; Score: 0/100 Marks.";
        QTest::newRow("comma") << 71.7 << "," << "Your Score: 71,7/100 Marks."
                               << "RESULT: Sums done: 12; Sums correct: 9; Score: 71,7/100 Marks.";
    }

    void numberLines()
    {
        QFETCH(double, outOf100);
        QFETCH(QString, decPt);
        QFETCH(QString, scoreLine);
        QFETCH(QString, resultLine);
        session.separators.dec = decPt;
        QCOMPARE(Report::scoreLine(outOf100, session.separators.dec), scoreLine);
        // The percent is passed beside the counts, not worked out from them: 9 of 12 would be 75,
        // yet each row expects its own given percent, such as 71.7.
        QCOMPARE(Report::resultLine(12, 9, outOf100, session.separators.dec), resultLine);
    }

    void headerLines()
    {
        // The mode line joins the program's name, the mode label and the date with fixed runs of
        // blanks; a third argument adds a Class field after the date.
        QCOMPARE(Report::modeLine(QStringLiteral("Sums provided by Tallimo"), QStringLiteral("3/4/25")),
                 QStringLiteral("Tallimo   Mode: Sums provided by Tallimo    Date: 3/4/25"));
        // Blanks are a class; before the first marking the label is still empty.
        QCOMPARE(Report::modeLine(QString(), QStringLiteral("3/4/25"), QStringLiteral("  ")),
                 QStringLiteral("Tallimo   Mode:     Date: 3/4/25   Class:   "));
        // Only the two conversion types get their own topic line; every other type, None included,
        // gets the evaluate line.
        QCOMPARE(Report::topicLine(SumType::ToStandardForm), QStringLiteral("Convert To Standard Form"));
        QCOMPARE(Report::topicLine(SumType::ToOrdinaryForm), QStringLiteral("Convert To Ordinary Form"));
        for (SumType t : {SumType::AddSubtract, SumType::MultiplyDivide, SumType::Miscellaneous, SumType::None})
            QCOMPARE(Report::topicLine(t), QStringLiteral("Evaluate, giving your answers in Standard Form"));
    }
};

// Builds main without a QApplication, so nothing here may need GUI objects.
QTEST_APPLESS_MAIN(TestReportTime)
#include "tst_reporttime.moc"
