// Marking a well-formed answer: completion and comparison, the verdict and feedback line,
// and the score with its awards and bombs over sequences of answers.

#include <QtTest>

#include <QRegularExpression>
#include <memory>

#include "numbers/Marking.h"
#include "numbers/Platform.h"
#include "numbers/Session.h"

namespace {

// Turns a well's picture into the one letter the `wells` string records; None, or any value no
// case matches, gives '?'.
char letterOf(Marking::Picture p)
{
    switch (p) {
    case Marking::Picture::Star: return 'S';
    case Marking::Picture::Medal: return 'M';
    case Marking::Picture::Cup: return 'C';
    case Marking::Picture::Bomb: return 'B';
    case Marking::Picture::None: break;
    }
    return '?';
}

}  // namespace

// Plays sequences of answers through Marking's step functions on a Session built fresh in init,
// copying each well change into `wells` so a test can compare all six award wells as text.
class TestScoring : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> m;
    QString wells;  // what the six award wells show; "." is a well never touched

    // One marked sum: R right, W wrong, H right after help, h wrong after help.
    Marking::ScoreBoard answer(QChar kind)
    {
        // Every answer opens a new sum first, so sum numbers and per-sum marks follow the order of
        // the sequence.
        m->startSum();
        // Help is flagged before the step functions run, and helped right answers score 8 rather
        // than 10.
        m->scoring.helpUsed = kind == QLatin1Char('H') || kind == QLatin1Char('h');
        Marking::WellChange change;
        if (kind == QLatin1Char('R') || kind == QLatin1Char('H')) {
            // helpMark is only reached for right answers; helpMarksTheSum expects it to leave sum
            // 1 (R) unmarked and mark sum 2 (H) with "H".
            Marking::helpMark(*m);
            change = Marking::rightAnswerStep(m->scoring);
        } else {
            change = Marking::wrongAnswerStep(m->scoring);
        }
        // Well 0 means the answer changed no picture; numbers 1 to 6 name a well, written at index
        // well - 1, and anything else stops the run.
        if (change.well != 0) {
            if (change.well < 1 || change.well > 6)
                qFatal("well %d", change.well);
            wells[change.well - 1] = QLatin1Char(letterOf(change.picture));
        }
        return Marking::scoreboard(m->scoring, m->sumNumber());
    }

    // "19R 5W 1H": counts and kinds of answers, in order.
    Marking::ScoreBoard play(const QString &sequence)
    {
        Marking::ScoreBoard board;
        // A token is an optional count and one kind letter, so "19R 5W 1H" plays 19 R, 5 W and 1
        // H; blanks and other text between tokens are skipped by globalMatch. A missing count
        // means one answer.
        static const QRegularExpression token(QStringLiteral("(\\d*)([RWHh])"));
        auto it = token.globalMatch(sequence);
        while (it.hasNext()) {
            const auto match = it.next();
            const int count = match.captured(1).isEmpty() ? 1 : match.captured(1).toInt();
            for (int i = 0; i < count; ++i)
                board = answer(match.captured(2).at(0));
        }
        return board;
    }

private slots:
    // A new Session per test, with the decimal separator and the tick and cross marks that marking
    // writes into sums, and all six wells untouched.
    void init()
    {
        m = std::make_unique<Session>();
        m->separators.dec = QStringLiteral(".");
        m->tick = QStringLiteral("√");
        m->cross = QStringLiteral("X");
        wells = QStringLiteral("......");
    }

    // Clears any fixed random draw a test installed, so later tests do not inherit it.
    void cleanup() { Platform::setRndSource({}); }

    // Scoring as these rows show: right is 10 points, right after help 8, wrong 0; percent is
    // points over 10 per sum, e.g. 14H 1R is 122 of 150, 81.3; the board is red only below half.
    // Each nq right answers, helped ones included and wrong ones between them ignored, bring an
    // award, and in these rows nq wrong answers bring a bomb.
    void sequences_data()
    {
        QTest::addColumn<int>("nq");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("score");
        QTest::addColumn<bool>("red");
        QTest::addColumn<double>("percent");
        QTest::addColumn<int>("awards");
        QTest::addColumn<int>("bombs");
        QTest::addColumn<QString>("wellsShown");
        auto row = [](const char *name, int nq, const char *seq, const char *score, bool red, double percent,
                      int awards, int bombs, const char *shown) {
            QTest::newRow(name) << nq << QString::fromLatin1(seq) << QString::fromLatin1(score) << red << percent
                                << awards << bombs << QString::fromLatin1(shown);
        };
        row("first wrong", 20, "W", "0", true, 0, 0, 0, "......");
        row("first right", 20, "R", "10", false, 100, 0, 0, "......");
        row("exactly half is blue", 20, "RW", "10", false, 50, 0, 0, "......");
        row("below half is red", 20, "R2W", "10", true, 33.3, 0, 0, "......");
        row("one right in eight", 20, "R7W", "10", true, 12.5, 0, 0, "......");
        row("right after help", 20, "H", "8", false, 80, 0, 0, "......");
        row("wrong after help costs nothing", 20, "h", "0", true, 0, 0, 0, "......");
        row("19 right, no award yet", 20, "19R", "190", false, 100, 0, 0, "......");
        row("20th right gives a star", 20, "19R 10W 1R", "200", false, 66.7, 1, 0, "S.....");
        row("15th right in other modes", 15, "14R 14W 1R", "150", false, 51.7, 1, 0, "S.....");
        row("helped answers count for awards", 15, "14H 1R", "122", false, 81.3, 1, 0, "S.....");
        // The first two awards are stars, the next ones medals and the sixth the cup; further
        // awards add nothing, so 175R still shows six.
        row("second star after another 20", 20, "40R", "400", false, 100, 2, 0, "SS....");
        row("medal after 30 more", 20, "69R", "690", false, 100, 2, 0, "SS....");
        row("third award a medal", 20, "70R", "700", false, 100, 3, 0, "SSM...");
        row("six awards: the cup", 15, "140R", "1400", false, 100, 6, 0, "SSMMMC");
        row("seventh award: cup again", 15, "175R", "1750", false, 100, 6, 0, "SSMMMC");
        // A bomb takes away the latest award and covers its well; the next award puts the picture
        // back and cancels the bomb, so 30R 15W 15R ends with two awards and no bomb.
        row("bomb covers the last award", 15, "30R 15W", "300", false, 66.7, 1, 1, "SB....");
        row("award puts its picture back", 15, "30R 15W 15R", "450", false, 75, 2, 0, "SS....");
        row("award over the first bomb", 15, "15W 15R", "150", false, 50, 1, 0, "S.....");
        // With no awards held, bombs fill wells from the first, and they stop at six like awards.
        row("two bombs", 15, "30W", "0", true, 0, 0, 2, "BB....");
        row("seven bombs without awards", 15, "175W", "0", true, 0, 0, 6, "BBBBBB");
        // Two awards held and 25 right answers towards the next: the bomb lowers the step to
        // 20, so the award comes at 40 of them, not at 30.
        row("bomb lowers the award step, not yet", 20, "40R 25R 20W 14R", "790", false, 79.8, 1, 1, "SB....");
        row("bomb lowers the award step", 20, "40R 25R 20W 15R", "800", false, 80, 2, 0, "SS....");
    }

    void sequences()
    {
        QFETCH(int, nq);
        QFETCH(QString, sequence);
        m->scoring.answersPerAward = nq;
        const Marking::ScoreBoard board = play(sequence);
        QTEST(board.text, "score");
        QTEST(board.red, "red");
        QTEST(m->scoring.outOf100, "percent");
        QTEST(m->scoring.awards, "awards");
        QTEST(m->scoring.bombs, "bombs");
        QTEST(wells, "wellsShown");
        // Awards and bombs share the six wells, so together they never exceed six in any row.
        QVERIFY(m->scoring.awards + m->scoring.bombs <= 6);
    }

    // For R H h R, the score 28 is 10 + 8 + 0 + 10, right is 3 because the helped right answer
    // counts, only sum 2 bears the help mark, and helpMarks still counts both helped sums.
    void helpMarksTheSum()
    {
        m->scoring.answersPerAward = 15;
        const Marking::ScoreBoard board = play(QStringLiteral("R H h R"));
        QCOMPARE(m->sum(1).helpMark, QString());
        QCOMPARE(m->sum(2).helpMark, QStringLiteral("H"));
        QCOMPARE(m->sum(3).helpMark, QString());
        QCOMPARE(m->scoring.helpMarks, 2);
        QCOMPARE(board.text, QStringLiteral("28"));
        QCOMPARE(m->scoring.right, 3);
    }

    // As the rows expect, a trailing point is cut, a bare x10 gains ^1, and a mantissa's trailing
    // zeros are dropped only for the Standard Form topic.
    void completion_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<bool>("standardForm");  // the Standard Form topic, not Convert To Ordinary Form
        QTest::addColumn<QString>("completed");
        QTest::newRow("trailing point") << "120." << false << "120";
        QTest::newRow("x10 alone") << "3x10" << false << "3x10^1";
        QTest::newRow("mantissa trailing zero kept") << "1.50x10^3" << false << "1.50x10^3";
        QTest::newRow("mantissa trailing zero dropped") << "1.50x10^3" << true << "1.5x10^3";
        QTest::newRow("mantissa 2.0") << "2.0x10^-4" << true << "2x10^-4";
        QTest::newRow("negative mantissa") << "-7.250x10" << true << "-7.25x10^1";
        QTest::newRow("point cut, then x10") << "6.x10" << true << "6x10^1";
    }

    void completion()
    {
        QFETCH(QString, checked);
        QFETCH(bool, standardForm);
        SessionSetup setup;
        // Topic and sum type are set together, so the Standard Form rows have sum type
        // ToStandardForm and the rest None.
        setup.topic = standardForm ? Topic::StandardForm : Topic::SignificantFigures;
        setup.sumType = standardForm ? SumType::ToStandardForm : SumType::None;
        QTEST(Marking::completedAnswer(checked, QStringLiteral("."), setup), "completed");
    }

    // The expected answer is 1200 in ordinary form and 1.2x10^3 in standard form; the form column
    // limits which may match, a capital X is accepted, and 1.20x10^3 fails by showing three
    // figures.
    void comparison_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<AnswerForm>("form");
        QTest::addColumn<bool>("right");
        QTest::newRow("ordinary, either form") << "1200" << AnswerForm::Either << true;
        QTest::newRow("standard, either form") << "1.2x10^3" << AnswerForm::Either << true;
        QTest::newRow("ordinary, ordinary only") << "1200" << AnswerForm::OrdinaryOnly << true;
        QTest::newRow("standard, ordinary only") << "1.2x10^3" << AnswerForm::OrdinaryOnly << false;
        QTest::newRow("standard, standard only") << "1.2x10^3" << AnswerForm::StandardOnly << true;
        QTest::newRow("ordinary, standard only") << "1200" << AnswerForm::StandardOnly << false;
        QTest::newRow("capital X") << "1.2X10^3" << AnswerForm::Either << true;
        QTest::newRow("one figure short") << "1.20x10^3" << AnswerForm::Either << false;
    }

    void comparison()
    {
        QFETCH(QString, answer);
        QFETCH(AnswerForm, form);
        QTEST(Marking::answerIsRight(answer, QStringLiteral("1200"), QStringLiteral("1.2x10^3"), form), "right");
    }

    void markAnswerVerdictAndFeedback_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<double>("draw");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("feedback");
        QTest::newRow("right, first line") << "120." << 0.0 << true << "Congratulations! That's it!";
        QTest::newRow("right, last line") << "1.20x10^2" << 0.999 << true << "Good. Your answer is correct!";
        QTest::newRow("wrong, first line") << "12" << 0.1 << false << "Uh-oh. Your answer is wrong. ";
        QTest::newRow("wrong, last line") << "1.2x10^2" << 0.84 << false << "Check carefully!  That's wrong.";
        QTest::newRow("wrong, third") << "130" << 0.4 << false << "No, that's not the answer.";
    }

    void markAnswerVerdictAndFeedback()
    {
        QFETCH(QString, checked);
        QFETCH(double, draw);
        QFETCH(bool, right);
        // Every random draw during this test returns the row's fixed value.
        Platform::setRndSource([draw] { return draw; });
        m->startSum();
        m->scoring.answersPerAward = 20;
        // With sums from the program, the mode label names that source; it stays empty until
        // markAnswer runs.
        m->setup.source = SumSource::Program;
        Marking::ExpectedAnswer expected;
        expected.ordinaryPlain = QStringLiteral("120");
        expected.standardPlain = QStringLiteral("1.20x10^2");
        QCOMPARE(Marking::markedModeLabel(*m), QString());
        const Marking::Verdict v = Marking::markAnswer(*m, checked, expected);
        QCOMPARE(v.right, right);
        QCOMPARE(m->scoring.right, right ? 1 : 0);
        // A wrong answer adds one towards the next bomb; a right one leaves the count at 0.
        QCOMPARE(m->scoring.wrongTowardsBomb, right ? 0 : 1);
        QCOMPARE(m->sum(1).mark, right ? m->tick : m->cross);
        QTEST(v.feedback, "feedback");
        QCOMPARE(Marking::markedModeLabel(*m), QStringLiteral("Sums provided by Tallimo"));
        QCOMPARE(v.board.text, right ? QStringLiteral("10") : QStringLiteral("0"));
    }

    void feedbackLinesEquallyLikely()
    {
        for (int r = 0; r < 6; ++r) {
            const double lo = r / 6.0;
            const double hi = (r + 1) / 6.0 - 1e-9;
            for (double draw : {lo, hi}) {
                Platform::setRndSource([draw] { return draw; });
                // Only the first draw opens a sum; later draws mark that same sum again.
                if (m->sums.empty())
                    m->startSum();
                m->scoring.answersPerAward = 15;
                Marking::ExpectedAnswer expected;
                expected.ordinaryPlain = QStringLiteral("1");
                const Marking::Verdict v = Marking::markAnswer(*m, QStringLiteral("1"), expected);
                QCOMPARE(v.feedback, Marking::feedbackLine(true, r + 1));
            }
        }
    }

    // Levels 0 to 10 map to labels in order; level 0 gives an empty label, and levels 3 and 4
    // share one.
    void modeLabels()
    {
        const char *labels[] = {"",
                                "Sums provided by Tallimo",
                                "Sums provided by user",
                                "Standard Form - Conversion",
                                "Standard Form - Conversion",
                                "Std Form - Addition/Subtraction (Easy)",
                                "Std Form - Addition/Subtraction (Average)",
                                "Std Form - Multipliction/Division (Easy)",
                                "Std Form - Multipliction/Division (Average)",
                                "Std Form - Miscellaneous (Easy)",
                                "Std Form - Miscellaneous (Average)"};
        for (int level = 0; level <= 10; ++level)
            QCOMPARE(Marking::modeLabel(SessionMode(level)), QString::fromLatin1(labels[level]));
    }

    // The answer is split at the ^: head gets blanks around the x and grouped mantissa digits,
    // power gets the exponent, and the field joins them; hasSigns is set whenever an x or ^
    // appears, as "10^4" shows.
    void displayForm_data()
    {
        QTest::addColumn<QString>("normalised");
        QTest::addColumn<QString>("head");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("signs");
        QTest::newRow("standard form") << "1.23x10^5" << "1.23 x 10" << "5" << "1.23 x 10^5" << true;
        QTest::newRow("negative exponent") << "-4.5x10^-3" << "-4.5 x 10" << "-3" << "-4.5 x 10^-3" << true;
        QTest::newRow("no ^") << "2.5x10" << "2.5 x 10" << "" << "2.5 x 10" << true;
        QTest::newRow("no x") << "10^4" << "10" << "4" << "10^4" << true;
        QTest::newRow("grouped mantissa") << "12345x10^2" << "12,345 x 10" << "2" << "12,345 x 10^2" << true;
        QTest::newRow("ordinary") << "12345" << "12,345" << "" << "12,345" << false;
        QTest::newRow("trailing point cut") << "120." << "120" << "" << "120" << false;
    }

    void displayForm()
    {
        QFETCH(QString, normalised);
        m->separators.group = QStringLiteral(",");
        // The counts of ^ and x go in beside the text, counted here from the same string so they
        // agree with it.
        const int carets = int(normalised.count(QLatin1Char('^')));
        const int timesSigns = int(normalised.count(QLatin1Char('x')));
        const Marking::AnswerDisplay d = Marking::displayForm(m->separators, normalised, carets, timesSigns);
        QTEST(d.head, "head");
        QTEST(d.power, "power");
        QTEST(d.fieldText, "field");
        QTEST(d.hasSigns, "signs");
    }

    void displayWithoutGrouping()
    {
        // init sets no group separator, and the head comes back ungrouped.
        const Marking::AnswerDisplay d = Marking::displayForm(m->separators, QStringLiteral("12345"), 0, 0);
        QCOMPARE(d.head, QStringLiteral("12345"));
    }

    // The time of a sum is read from the clock at marking, not left from the sum before.
    void timeTakenAfreshAtMarking()
    {
        // The tick source gives 60 ticks a second: second 600 is 36000 ticks, and 30 ticks is half
        // a second.
        qint64 ticks = 600 * 60;
        Platform::setTickSource([&ticks] { return ticks; });
        m->sums.resize(2);
        m->clock.lastSeconds = 75;  // what the timer last showed for sum 1
        m->clock.startSecond = 600;  // sum 2 started at second 600
        ticks += 30;  // half a second later, before the timer's first tick
        m->figuresAsked = 1;
        Marking::recordMarkedSum(*m, Marking::displayForm(m->separators, QStringLiteral("5"), 0, 0), {});
        // Half a second after sum 2 started, the reading is 0 whole seconds, replacing the 75 left
        // from sum 1 and adding nothing to the total.
        QCOMPARE(m->clock.lastSeconds, 0);
        QCOMPARE(m->clock.totalSeconds, 0.0);
        QCOMPARE(m->sum(2).figuresWords, QStringLiteral(" significant figure."));
        QCOMPARE(m->sum(2).figuresText, QStringLiteral("1"));

        m->startSum();
        m->clock.startSecond = 700;
        // 12*60 + 59 ticks after second 700 is 12.98 s, recorded as 12 whole seconds and added to
        // the total of 0.
        ticks = 700 * 60 + 12 * 60 + 59;  // 12.98 seconds in
        m->figuresAsked = 3;
        Marking::recordMarkedSum(*m, Marking::displayForm(m->separators, QStringLiteral("5x10^2"), 1, 1), {});
        QCOMPARE(m->clock.lastSeconds, 12);
        QCOMPARE(m->clock.totalSeconds, 12.0);
        QCOMPARE(m->sum(3).figuresWords, QStringLiteral(" significant figures."));
        QCOMPARE(m->sum(3).typedHead, QStringLiteral("5 x 10"));
        QCOMPARE(m->sum(3).typedPower, QStringLiteral("2"));
        // Restores the default tick source; cleanup resets only the random source.
        Platform::setTickSource({});
    }
};

QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
