/*
 * Checks the program's significant-figures number generator by feeding drawProgramNumber a fixed
 * list of values in place of random draws and comparing the number's value, its plain and grouped
 * texts, the figures asked, the instruction and the help page. init resets the single shared
 * session before every test, sets "." as the decimal point and starts sum 1, so each draw lands in
 * the record of sum 1 unless a test resizes the sums itself. recordProgramNumber is checked on its
 * own, because the number shown and the figures asked are stored only after the window shows the
 * number. Further tests cover redrawing a number that repeats an earlier sum, the limit on endless
 * repeats, a session with no sum yet and a session grown past kMostSums.
 */
#include <QtTest>

#include "FixedDraws.h"
#include "Separators.h"
#include "numbers/Platform.h"
#include "numbers/Session.h"
#include "numbers/SumGenerators.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestSigFigGenerator : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test slot. Assigning Session{} resets the session object in place, so the
    // namespace reference above still points at it.
    void init()
    {
        currentSession() = Session{};
        // "." is the default here; draws() sets each row's own decimal point after this.
        Separators::useGrouped(QStringLiteral("."));
        session.setup.source = SumSource::Program;
        // Makes sum 1 the current sum, the record every draw below writes into.
        session.startSum();
    }

    void draws_data()
    {
        QTest::addColumn<QString>("decPt");
        // In these rows a coin of 0.1 or 0.19 draws no power of ten and the number stays whole, so
        // the row has four values; coins of 0.5 and 0.7 take a fifth.
        QTest::addColumn<QList<double>>("rnd");  // range, value, coin[, power of ten], figures
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("numberPlain");
        QTest::addColumn<QString>("shown");
        // In the rows, 1 goes with whole numbers, 2 with numbers of 1 or more that have decimals,
        // and 3 with numbers below 1.
        QTest::addColumn<int>("helpPage");
        QTest::addColumn<int>("figures");
        QTest::addColumn<QString>("instruction");

        // The instruction says "figures" in the plural except when only 1 figure is asked.
        const QString five = QStringLiteral("The number correct to 5 significant figures.");
        const QString three = QStringLiteral("The number correct to 3 significant figures.");
        const QString one = QStringLiteral("The number correct to 1 significant figure.");

        // k = 7, m = 12345, coin 0.7, e = 3, p drawn 5 = d stays 5.
        QTest::newRow("12.345 to its own 5 figures")
            << "." << QList<double>{6.0 / 9, 0.012344, 0.7, 1.0 / 11, 0.9} << 12.345 << "12.345" << "12.345" << 2 << 5
            << five;
        // k = 10, m = 1200, coin 0.1: whole; p drawn 4 > d = 2 becomes 1.
        QTest::newRow("1200, 4 figures cut to 1")
            << "." << QList<double>{0.99, 0.001199, 0.1, 0.75} << 1200.0 << "1200" << "1,200" << 1 << 1 << one;
        // k = 4, m = 123456, coin 0.5, e = 9.
        QTest::newRow("0.000123456")
            << "." << QList<double>{1.0 / 3, 0.0123455, 0.5, 7.0 / 11, 0.5} << 0.000123456 << "0.000123456"
            << "0.000,123,456" << 3 << 3 << three;
        QTest::newRow("one digit 5 asks 1 figure")
            << "." << QList<double>{0.99, 0.000004, 0.1, 0.6} << 5.0 << "5" << "5" << 1 << 1 << one;
        // Even the highest figures draw, 0.99, asks only 1 figure of a number with one significant
        // digit.
        QTest::newRow("one digit 0.07 asks 1 figure")
            << "." << QList<double>{0.99, 0.000006, 0.5, 0.0, 0.99} << 0.07 << "0.07" << "0.07" << 3 << 1 << one;
        // 30000 / 100 is whole: no decimal separator, help for whole numbers.
        QTest::newRow("divided yet whole 300")
            << "." << QList<double>{0.99, 0.029999, 0.5, 0.0, 0.3} << 300.0 << "300" << "300" << 1 << 1 << one;
        // k = 1: m = 123456789 / 10^8 shows six decimals; d = 9 lets p = 5 stand.
        QTest::newRow("eight decimals shown as six")
            << "." << QList<double>{0.0, 1.23456788, 0.5, 6.0 / 11, 0.9} << 1.23456789 << "1.234568" << "1.234,568"
            << 2 << 5 << five;
        // 100000001 / 10^8: all six decimals round away, the separator stays.
        QTest::newRow("six decimals rounded away")
            << "." << QList<double>{0.0, 0.999999996, 0.5, 6.0 / 11, 0.0} << 1.00000001 << "1." << "1." << 2 << 1
            << one;
        // Only four values are drawn here, so there is no power of ten, and the grouped text takes
        // two group separators.
        QTest::newRow("largest range whole")
            << "." << QList<double>{0.1, 0.8765432, 0.19, 0.6} << 87654321.0 << "87654321" << "87,654,321" << 1 << 3
            << three;
        // m = 1, e = 13: the smallest number the generator can pose.
        QTest::newRow("1e-13")
            << "." << QList<double>{0.99, 0.0, 0.5, 0.99999, 0.0} << 1e-13 << "0.0000000000001"
            << "0.000,000,000,000,1" << 3 << 1 << one;

        // The draws are those of the first row, so only the decimal point and the grouping change.
        QTest::newRow("comma: 12,345")
            << "," << QList<double>{6.0 / 9, 0.012344, 0.7, 1.0 / 11, 0.9} << 12.345 << "12,345" << "12,345" << 2 << 5
            << five;
        // With a comma as decimal point, the shown text groups its digits with spaces.
        QTest::newRow("comma: 0,000123456")
            << "," << QList<double>{1.0 / 3, 0.0123455, 0.5, 7.0 / 11, 0.5} << 0.000123456 << "0,000123456"
            << "0,000 123 456" << 3 << 3 << three;
        QTest::newRow("comma: 123456,75")
            << "," << QList<double>{0.1, 0.12345674, 0.5, 0.0, 0.5} << 123456.75 << "123456,75" << "123 456,75" << 2
            << 3 << three;
    }

    void draws()
    {
        QFETCH(QString, decPt);
        QFETCH(QList<double>, rnd);
        QFETCH(double, value);
        QFETCH(QString, numberPlain);
        QFETCH(QString, shown);
        QFETCH(int, helpPage);
        QFETCH(int, figures);
        QFETCH(QString, instruction);
        // Overrides the "." that init set, before anything is drawn.
        Separators::useGrouped(decPt);

        // The queue hands the row's values to the generator in order.
        RndQueue queue(rnd);
        ProgramNumber drawn;
        DRAW(drawn = drawProgramNumber(session));
        // Checks that every queued value was consumed, so a generator drawing one value too few or
        // too many fails here.
        QCOMPARE(queue.left(), 0);

        QCOMPARE(drawn.value, value);
        // The plain text is stored in the sum's record while drawing, unlike the shown text
        // checked below.
        QCOMPARE(session.sum(1).numberPlain, numberPlain);
        QCOMPARE(int(session.helpPage), helpPage);
        QCOMPARE(drawn.shown, shown);
        QCOMPARE(drawn.figures, figures);
        QCOMPARE(drawn.instruction, instruction);
        // What the window records only after showing the number.
        QVERIFY(session.sum(1).numberShown.isEmpty());
        QCOMPARE(session.figuresAsked, 0);
    }

    // The number field's change handler zeroes the figures asked; recording afterwards puts
    // the drawn figures back.
    void recordAfterShowing()
    {
        // The same draws as the 12.345 row of draws().
        RndQueue queue({6.0 / 9, 0.012344, 0.7, 1.0 / 11, 0.9});
        ProgramNumber drawn;
        DRAW(drawn = drawProgramNumber(session));
        session.figuresAsked = 0;
        // Recording copies the text passed as third argument into numberShown and the drawn
        // figures into figuresAsked.
        recordProgramNumber(session, drawn, drawn.shown);
        QCOMPARE(session.sum(1).numberShown, QStringLiteral("12.345"));
        QCOMPARE(session.figuresAsked, 5);
    }

    void repeatIsDrawnAgain_data()
    {
        QTest::addColumn<QStringList>("earlier");
        QTest::addColumn<QList<double>>("rnd");
        QTest::addColumn<QString>("numberPlain");

        // Each list draws the number its name gives, as in the rows of draws().
        const QList<double> d12345{6.0 / 9, 0.012344, 0.7, 1.0 / 11, 0.9};
        const QList<double> d1200{0.99, 0.001199, 0.1, 0.75};
        const QList<double> d007{0.99, 0.000006, 0.5, 0.0, 0.99};
        // 12.345 repeats sum 2 and 1200 repeats sum 1, so all three lists are used before 0.07 is
        // kept.
        QTest::newRow("twice over") << QStringList{"1200", "12.345"} << (d12345 + d1200 + d007) << "0.07";
        // 1200 matches only the last earlier sum, which shows the search reaches it; 12.345 is
        // then kept, and no third list is queued.
        QTest::newRow("last earlier sum") << QStringList{"5", "0.07", "1200"} << (d1200 + d12345) << "12.345";
        // 1.23456791 shows as 1.234568, the text of an earlier 1.23456789.
        QTest::newRow("same beyond the sixth decimal")
            << QStringList{"1.234568"} << (QList<double>{0.0, 1.2345679, 0.5, 6.0 / 11, 0.9} + d1200) << "1200";
        // Each earlier text equals a drawn number in value but not in text, so the 0.07 drawn
        // first is kept: repeats are found by text.
        QTest::newRow("no earlier match") << QStringList{"12.3450", "1200.", "0.070"} << d007 << "0.07";
    }

    void repeatIsDrawnAgain()
    {
        QFETCH(QStringList, earlier);
        QFETCH(QList<double>, rnd);
        QFETCH(QString, numberPlain);
        // The record after the earlier ones becomes the current sum that the draw fills.
        session.sums.resize(std::size_t(earlier.size()) + 1);
        for (int i = 0; i < earlier.size(); ++i)
            session.sum(i + 1).numberPlain = earlier.at(i);

        RndQueue queue(rnd);
        DRAW(drawProgramNumber(session));
        QCOMPARE(queue.left(), 0);
        QCOMPARE(session.currentSum()->numberPlain, numberPlain);
        // The earlier records must come through the redraws unchanged.
        for (int i = 0; i < earlier.size(); ++i)
            QCOMPARE(session.sum(i + 1).numberPlain, earlier.at(i));
    }

    // Every draw repeating an earlier sum must not hang the window.
    void endlessRepeatsAreBounded()
    {
        // Sum 1 holds 1200 and sum 2 is the current sum.
        session.sums.resize(2);
        session.sum(1).numberPlain = QStringLiteral("1200");
        const QList<double> d1200{0.99, 0.001199, 0.1, 0.75};
        int calls = 0;
        // The source cycles through the four values of d1200 without end, so every attempt draws
        // 1200 again.
        Platform::setRndSource([&] { return d1200.at(calls++ % d1200.size()); });
        const ProgramNumber drawn = drawProgramNumber(session);
        // Restores the default source before d1200 and calls go out of scope, since the lambda
        // holds references to them.
        Platform::setRndSource({});
        // Each attempt takes four values, so this count means exactly kMaxRedraws attempts; the
        // last draw, 1200, is then kept.
        QCOMPARE(calls, kMaxRedraws * 4);
        QCOMPARE(session.sum(2).numberPlain, QStringLiteral("1200"));
        QCOMPARE(drawn.figures, 1);
    }

    void nothingBeforeTheFirstSum()
    {
        // Removes the sum that init started, leaving no current sum.
        session.sums.clear();
        RndQueue queue({});
        ProgramNumber drawn;
        DRAW(drawn = drawProgramNumber(session));
        // Recording without a current sum leaves figuresAsked at 0, as checked below.
        recordProgramNumber(session, drawn, QStringLiteral("5"));
        QVERIFY(drawn.shown.isEmpty());
        QCOMPARE(session.figuresAsked, 0);
        // The help page keeps the value of a fresh session.
        QCOMPARE(session.helpPage, HelpPage::Tutorial);
        QCOMPARE(session.sumNumber(), 0);
    }

    // A session grown past the sums it poses still draws into the record of the sum on
    // screen and leaves every other alone.
    void sumPastTheMostWritesOnlyItsOwnRecord()
    {
        // 301 records, one past kMostSums; the last is the current sum.
        session.sums.resize(kMostSums + 1);
        RndQueue queue({6.0 / 9, 0.012344, 0.7, 1.0 / 11, 0.9});
        ProgramNumber drawn;
        DRAW(drawn = drawProgramNumber(session));
        recordProgramNumber(session, drawn, drawn.shown);
        QCOMPARE(session.sum(kMostSums + 1).numberPlain, QStringLiteral("12.345"));
        QCOMPARE(session.sum(kMostSums + 1).numberShown, QStringLiteral("12.345"));
        QCOMPARE(session.figuresAsked, 5);
        // Record 300, the one before the current sum, stays empty.
        QVERIFY(session.sum(kMostSums).numberPlain.isEmpty());
        QVERIFY(session.sum(kMostSums).numberShown.isEmpty());
    }
};

// Builds a main that runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestSigFigGenerator)
#include "tst_sigfiggenerator.moc"
