// The report layout drawn on a recording canvas: header, rows and page breaks, the two
// kinds of rows, and the summary block, against worked positions.
//
// Widths are fixed by the fixture: a text listed in `widths` measures as listed, any other
// measures 0.55 x size per character (6.6 at 12, 5.5 at 10), so fractions are dropped.

#include <QtTest>

#include <QHash>
#include <QRegularExpression>

#include "exercise/ReportCanvas.h"
#include "exercise/SessionReport.h"
#include "numbers/Report.h"
#include "numbers/Session.h"

using Drawing = RecordingCanvas::Drawing;

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Drives SessionReport through its stages on a RecordingCanvas and checks the recorded drawings'
// text, position, page, wrap width and font. Text widths are set by width(). init() resets the
// shared session and the report fields before each test. Each test then builds its sums with
// fillSession() and changes single fields. A test may fill the widths table before it measures.
class TestReport : public QObject {
    Q_OBJECT

    QHash<QString, double> widths;
    // Name, date and class passed to every SessionReport. init() sets them to Ann Lee, 3/4/2025
    // and 10B, and the expected header strings spell these out.
    ReportFields fields;
    // Set only by fillSession() from its topic. Continuation headers and the summary's own page
    // are checked against it.
    QString modeLabel;  // what the header names as the mode

    // Fallback measure. "Express 12,345.678" has 18 characters, so at size 12 it measures 18 × 12
    // × 0.55 = 118.8.
    static double charWidth(const QString &t, double size) { return t.size() * size * 0.55; }
    double width(const QString &t, double size) const
    {
        // A listed text takes its listed width at any size, so one entry covers both the size-12
        // and the size-10 drawings of the same text.
        return widths.contains(t) ? widths.value(t) : charWidth(t, size);
    }
    // Truncates as the report does before adding widths. For example, w12 of a text listed at
    // 100.7 is 100.
    int w12(const QString &t) const { return int(width(t, 12)); }
    int w10(const QString &t) const { return int(width(t, 10)); }

    RecordingCanvas canvas()
    {
        // The lambda reads widths each time it is called, through this. So entries added after the
        // canvas is made still count. The font state's size picks the fallback measure.
        return RecordingCanvas([this](const QString &t, const ReportFontState &f) { return width(t, f.size); }, 14);
    }

    // Runs the stages as the print run does.
    static void print(SessionReport &r)
    {
        // Columns are measured only for set-ups that report standardForm(), and before the header
        // and rows, so rows can use answerColumn() and typedColumn().
        if (currentSession().setup.standardForm())
            r.measureColumns();
        r.drawHeader();
        r.drawRows();
        r.drawSummary();
    }

    static QList<Drawing> rowNumbers(const RecordingCanvas &g)
    {
        // Built once and shared by every call. It matches a whole text of digits followed by a
        // full stop, such as "12.".
        static const QRegularExpression number(QStringLiteral("^\\d+\\.$"));
        QList<Drawing> out;
        for (const Drawing &d : g.drawings) {
            // The name line and mode line also start at x 32, but they never match the pattern, so
            // only row numbers are kept.
            if (d.x == 32 && number.match(d.text).hasMatch())
                out.append(d);
        }
        return out;
    }

    static const Drawing *find(const RecordingCanvas &g, const QString &text, int from = 0)
    {
        // Returns the first exact match at index from or later, or nullptr. The pointer points
        // into g.drawings, so it stays good only while the canvas records nothing more.
        for (int i = from; i < g.drawings.size(); ++i) {
            if (g.drawings[i].text == text)
                return &g.drawings[i];
        }
        return nullptr;
    }

    static QList<Drawing> onPage(const RecordingCanvas &g, int page)
    {
        QList<Drawing> out;
        for (const Drawing &d : g.drawings) {
            // Empty texts are skipped, so d[0], d[1] and d[2] in the tests are the first visible
            // texts on that page.
            if (d.page == page && !d.text.isEmpty())
                out.append(d);
        }
        return out;
    }

    void sigFigSum(int i)
    {
        // A significant-figures sum marked with the tick. It asks for 12,345.678 to 3 figures,
        // with answer 12,300 or 1.23 x 10 raised to 4, and 12,300 typed.
        session.sum(i).numberShown = QStringLiteral("12,345.678");
        session.sum(i).figuresText = QStringLiteral("3");
        session.sum(i).figuresWords = QStringLiteral(" significant figures.");
        session.sum(i).ordinaryAnswer = QStringLiteral("12,300");
        session.sum(i).mantissa = QStringLiteral("1.23");
        session.sum(i).exponent = QStringLiteral("4");
        // Offset of the exponent "4" from the standard answer's x. sigFigRow expects it at 380 +
        // 40 or 165 + 40.
        session.sum(i).answerPowerX = 40;
        session.sum(i).typedHead = QStringLiteral("12,300");
        session.sum(i).mark = session.tick;
    }

    void stdFormSum(int i)
    {
        // A Standard Form sum marked with the cross: 3.5 x 10 raised to 4, with the answer and the
        // typed answer both 35,000.
        session.sum(i).questionHead = QStringLiteral("3.5 x 10");
        session.sum(i).headPower = QStringLiteral("4");
        session.sum(i).answerHead = QStringLiteral("35,000");
        session.sum(i).typedHead = QStringLiteral("35,000");
        session.sum(i).mark = session.cross;
    }

    void fillSession(int sums, int topic)
    {
        // Sums are numbered from 1 through session.sum(i), so the loop runs from 1 to sums
        // inclusive.
        session.sums.resize(std::size_t(sums));
        session.mostSums = 300;
        // Topic 0 means significant figures with no sum type. Any other value means Standard Form
        // converted to ordinary form. The label and set-up below follow the same choice.
        modeLabel =
            topic == 0 ? QStringLiteral("Sums provided by Tallimo") : QStringLiteral("Standard Form - Conversion");
        for (int i = 1; i <= sums; ++i) {
            if (topic == 0)
                sigFigSum(i);
            else
                stdFormSum(i);
        }
        session.setup.topic = topic == 0 ? Topic::SignificantFigures : Topic::StandardForm;
        session.setup.sumType = topic == 0 ? SumType::None : SumType::ToOrdinaryForm;
    }

private slots:
    void init()
    {
        // Assigns a default Session to the object that the namespace-level reference also names,
        // so nothing carries over between tests.
        currentSession() = Session{};
        session.separators.dec = QStringLiteral(".");
        session.markFont = QStringLiteral("Geneva");
        // The tick and the cross are the mark texts. The summary's note line draws both in the
        // mark font set above.
        session.tick = QStringLiteral("√");
        session.cross = QStringLiteral("X");
        widths.clear();
        fields = ReportFields{};
        fields.name = QStringLiteral("Ann Lee");
        fields.date = QStringLiteral("3/4/2025");
        fields.className = QStringLiteral("10B");
    }

    void firstPageHeader_data()
    {
        // topic and sumType are ints cast to the enums. firstRow is 75 without a topic line, 95
        // with one, and 111 when the mode line also wraps.
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("sumType");
        QTest::addColumn<QString>("topicLine");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<QString>("modeName");  // as the mode line names the set-up
        QTest::newRow("significant figures") << 0 << 0 << QString() << 75 << "Sums provided by Tallimo";
        QTest::newRow("to standard form") << 1 << 1 << "Convert To Standard Form" << 95
                                          << "Standard Form - Conversion";
        QTest::newRow("to ordinary form") << 1 << 2 << "Convert To Ordinary Form" << 95
                                          << "Standard Form - Conversion";
        // Its long mode line takes two lines here: the topic line and the rows go 16 lower.
        QTest::newRow("arithmetic") << 1 << 4 << "Evaluate, giving your answers in Standard Form" << 111
                                    << "Std Form - Multipliction/Division (Average)";
    }

    void firstPageHeader()
    {
        QFETCH(int, topic);
        QFETCH(int, sumType);
        QFETCH(QString, topicLine);
        QFETCH(int, firstRow);
        QFETCH(QString, modeName);
        fillSession(1, topic);
        // Replaces the sum type chosen by fillSession(), so both the mode name and the topic line
        // follow the data row.
        session.setup.sumType = SumType(sumType);
        const QString modeText =
            QStringLiteral("Tallimo   Mode: ") + modeName + QStringLiteral("    Date: 3/4/2025   Class: 10B");
        RecordingCanvas g = canvas();
        // The page is 612 wide and 720 high. Report::times(0, 1) means zero seconds over one sum.
        SessionReport r(g, session, 612, 720, fields, Report::times(0, 1));
        print(r);

        const Drawing &name = g.drawings[0];
        QCOMPARE(name.text, QStringLiteral("Name: Ann Lee"));
        QCOMPARE(QPoint(name.x, name.y), QPoint(32, 36));
        // The first page's name line wraps at width - 20. Continuation pages and the summary's own
        // page use width - 52.
        QCOMPARE(name.wrapWidth, 612 - 20);
        QCOMPARE(name.font, (ReportFontState{QStringLiteral("Times"), 12, true, false, Qt::black}));
        const Drawing &mode = g.drawings[1];
        QCOMPARE(mode.text, modeText);
        QCOMPARE(QPoint(mode.x, mode.y), QPoint(32, 50));
        QCOMPARE(mode.wrapWidth, 612 - 52);
        QVERIFY(mode.font.bold);
        // Only set-ups with a sum type draw a topic line, as drawing 2, 20 above the first row.
        // That puts it at 75 normally and at 91 when the mode line wraps.
        if (!topicLine.isEmpty()) {
            const Drawing &t = g.drawings[2];
            QCOMPARE(t.text, topicLine);
            QCOMPARE(QPoint(t.x, t.y), QPoint(32, firstRow - 20));
            QCOMPARE(t.wrapWidth, 0);
            QVERIFY(!t.font.bold);
        }
        const QList<Drawing> rows = rowNumbers(g);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].text, QStringLiteral("1."));
        QCOMPARE(rows[0].y, firstRow);
        QCOMPARE(rows[0].font, (ReportFontState{QStringLiteral("Times"), 12, false, false, Qt::black}));
        QCOMPARE(g.pages(), 1);
    }

    // Page height 720: Significant Figures rows at 75, 118, ..., 634 (14 a page); Standard
    // Form rows at 95, ..., 653 on the first page (32) and 75, ..., 651 after (33).
    void rowsAndPageBreaks_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("sums");
        QTest::addColumn<QList<int>>("perPage");
        QTest::addColumn<int>("firstY");
        QTest::addColumn<int>("nextY");
        QTest::addColumn<int>("pitch");
        // 30 rows split 14 + 14 + 2. 70 rows split 32 + 33 + 5.
        QTest::newRow("significant figures") << 0 << 30 << QList<int>{14, 14, 2} << 75 << 75 << 43;
        QTest::newRow("standard form") << 1 << 70 << QList<int>{32, 33, 5} << 95 << 75 << 18;
    }

    void rowsAndPageBreaks()
    {
        QFETCH(int, topic);
        QFETCH(int, sums);
        QFETCH(QList<int>, perPage);
        QFETCH(int, firstY);
        QFETCH(int, nextY);
        QFETCH(int, pitch);
        fillSession(sums, topic);
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, 720, fields, Report::times(0, sums));
        print(r);

        QCOMPARE(r.rowsDrawn(), sums);
        const QList<Drawing> rows = rowNumbers(g);
        QCOMPARE(rows.size(), sums);
        int n = 0;
        for (int page = 1; page <= perPage.size(); ++page) {
            // A continuation page draws the name line, then a mode line without the class, then
            // straight away the next row number. There is no topic line.
            if (page > 1) {
                // Continuation header: name wrapped at width - 52, no class, no topic line.
                const QList<Drawing> d = onPage(g, page);
                QCOMPARE(d[0].text, QStringLiteral("Name: Ann Lee"));
                QCOMPARE(QPoint(d[0].x, d[0].y), QPoint(32, 36));
                QCOMPARE(d[0].wrapWidth, 612 - 52);
                QVERIFY(d[0].font.bold);
                QCOMPARE(d[1].text,
                         QStringLiteral("Tallimo   Mode: ") + modeLabel + QStringLiteral("    Date: 3/4/2025"));
                QCOMPARE(QPoint(d[1].x, d[1].y), QPoint(32, 50));
                QCOMPARE(d[2].text, QString::number(n + 1) + QLatin1Char('.'));
            }
            for (int k = 0; k < perPage[page - 1]; ++k, ++n) {
                QCOMPARE(rows[n].text, QString::number(n + 1) + QLatin1Char('.'));
                QCOMPARE(rows[n].page, page);
                // The row's place on its page, counted with k from that page's first row.
                QCOMPARE(rows[n].y, (page == 1 ? firstY : nextY) + k * pitch);
            }
        }
        // The summary follows the last row on its page.
        QCOMPARE(g.pages(), perPage.size());
    }

    // A row is begun while the line position is at most page height - 61.
    void pageBreakBoundary_data()
    {
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<int>("onFirstPage");
        // Rows fall at 95, 113, 131 and 149. Height 210 gives a limit of 149, so row 4 stays on
        // page 1. Height 209 gives 148, so row 4 starts page 2 at 75.
        QTest::newRow("row at height - 61 stays") << 95 + 3 * 18 + 61 << 4;
        QTest::newRow("row at height - 60 moves") << 95 + 3 * 18 + 60 << 3;
    }

    void pageBreakBoundary()
    {
        QFETCH(int, pageHeight);
        QFETCH(int, onFirstPage);
        fillSession(6, 1);
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, pageHeight, fields, Report::times(0, 6));
        print(r);
        const QList<Drawing> rows = rowNumbers(g);
        QCOMPARE(rows.size(), 6);
        // The last row that fits and the first one moved together pin the boundary.
        QCOMPARE(rows[onFirstPage - 1].page, 1);
        QCOMPARE(rows[onFirstPage].page, 2);
        QCOMPARE(rows[onFirstPage].y, 75);
    }

    // A page too short for its header and a row still takes one row, so printing ends.
    void pageTooShortStillEnds()
    {
        // Height 100 gives a limit of 39, below even the first row's 75. Without the one-row rule,
        // no page would ever take a row.
        fillSession(3, 0);
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, 100, fields, Report::times(0, 3));
        print(r);
        const QList<Drawing> rows = rowNumbers(g);
        QCOMPARE(rows.size(), 3);
        // The first page has no room for a row; each later page takes one.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i].page, i + 2);
            QCOMPARE(rows[i].y, 75);
        }
        QCOMPARE(r.rowsDrawn(), 3);
        // One header-only page, three pages of one row each, then the summary. 75 + 109 exceeds
        // 100 - 36.
        QCOMPARE(g.pages(), 5);  // and the summary on a page of its own
    }

    // The mode line is measured in Times 12 bold at width - 52: wrapped, the rows start 16
    // lower; continuation pages measure their own, class-less, mode line.
    void wrappedModeLine_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("firstY");
        // 91 is 75 + 16 and 111 is 95 + 16.
        QTest::newRow("significant figures") << 0 << 91;
        QTest::newRow("standard form") << 1 << 111;
    }

    void wrappedModeLine()
    {
        QFETCH(int, topic);
        QFETCH(int, firstY);
        fillSession(40, topic);
        // This long class makes the first page's mode line, which includes the class, too wide.
        // The continuation line leaves the class out.
        fields.className = QStringLiteral("Year 10 Blue");
        const QString shortLine = Report::modeLine(modeLabel, fields.date);
        // Truncating and adding 1 makes width - 52 exceed the class-less line's width. So that
        // line fits by less than a point, while the line with the class wraps.
        const int pageWidth = 52 + int(charWidth(shortLine, 12)) + 1;
        RecordingCanvas g = canvas();
        SessionReport r(g, session, pageWidth, 720, fields, Report::times(0, 40));
        print(r);
        const QList<Drawing> rows = rowNumbers(g);
        QCOMPARE(rows.first().y, firstY);
        if (topic == 1)
            QCOMPARE(find(g, Report::topicLine(SumType::ToOrdinaryForm))->y, 91);
        const Drawing *second = nullptr;
        for (const Drawing &d : rows) {
            if (d.page == 2) {
                second = &d;
                break;
            }
        }
        QVERIFY(second);
        // The continuation page measures its own class-less mode line, which fits, so its rows
        // start at the usual 75.
        QCOMPARE(second->y, 75);
    }

    // Rows of significant-figure sums, by answer form and layout of the student's answer.
    void sigFigRow_data()
    {
        QTest::addColumn<AnswerForm>("answerForm");
        QTest::addColumn<int>("timesSigns");
        QTest::addColumn<int>("carets");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("column");
        // markBase is the mark's x before the typed answer's width is added. markDy is the mark's
        // drop below the row's line position L.
        QTest::addColumn<int>("markBase");
        QTest::addColumn<int>("markDy");
        QTest::addColumn<bool>("raised");
        const AnswerForm either = AnswerForm::Either;
        const AnswerForm ordinary = AnswerForm::OrdinaryOnly;
        const AnswerForm standard = AnswerForm::StandardOnly;
        // With either form, a typed caret gives the raised layout under the standard answer at
        // 380. Without one, or with two times signs, the plain layout at 109 is used.
        QTest::newRow("either form, x and ^") << either << 1 << 1 << "Your answer: " << 380 << 378 << 26 << true;
        QTest::newRow("either form, ^ alone") << either << 0 << 1 << "Your answer: " << 380 << 378 << 26 << true;
        QTest::newRow("either form, ordinary") << either << 0 << 0 << "Your ans: " << 109 << 120 << 26 << false;
        QTest::newRow("either form, two x") << either << 2 << 2 << "Your ans: " << 109 << 120 << 26 << false;
        QTest::newRow("ordinary only, x alone") << ordinary << 1 << 0 << "Your answer: " << 185 << 186 << 26 << true;
        QTest::newRow("ordinary only, ordinary") << ordinary << 0 << 0 << "Your answer: " << 185 << 196 << 26 << false;
        QTest::newRow("standard form only, raised") << standard << 1 << 1 << "Your answer: " << 165 << 166 << 25
                                                    << true;
        QTest::newRow("standard form only, plain") << standard << 0 << 0 << "Your answer: " << 165 << 174 << 26
                                                   << false;
    }

    void sigFigRow()
    {
        QFETCH(AnswerForm, answerForm);
        QFETCH(int, timesSigns);
        QFETCH(int, carets);
        QFETCH(QString, label);
        QFETCH(int, column);
        QFETCH(int, markBase);
        QFETCH(int, markDy);
        QFETCH(bool, raised);
        fillSession(2, 0);
        session.setup.answerForm = answerForm;
        // The row under test is the second, so L is 118.
        const int L = 118;
        // These counts, together with the answer form, pick the typed answer's label and column,
        // as the data rows list.
        session.sum(2).typedTimesSigns = timesSigns;
        session.sum(2).typedCarets = carets;
        session.sum(2).typedHead = raised ? QStringLiteral("1.23 x 10") : QStringLiteral("12,300");
        session.sum(2).typedPower = raised ? QStringLiteral("-3") : QString();
        // The typed exponent is drawn 51 to the right of the typed answer's column, on L + 23.
        session.sum(2).typedPowerX = 51;
        // The help mark is drawn at page width - 30 on the correct-answer line: 582 on L + 13.
        session.sum(2).helpMark = QStringLiteral("H");
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, 720, fields, Report::times(0, 2));
        print(r);

        const Drawing *row = find(g, QStringLiteral("2."));
        QVERIFY(row);
        // The index of row 2's number. Every search below starts there, because row 1 draws the
        // same texts.
        const int at = int(row - g.drawings.constData());
        auto next = [&](const QString &text) { return find(g, text, at); };
        const ReportFontState times12{QStringLiteral("Times"), 12, false, false, Qt::black};
        const ReportFontState times10{QStringLiteral("Times"), 10, false, false, Qt::black};

        const QString question = QStringLiteral("Express 12,345.678");
        const Drawing *q = next(question);
        QCOMPARE(QPoint(q->x, q->y), QPoint(60, L));
        QCOMPARE(q->font, times12);
        const Drawing *to = next(QStringLiteral("correct to 3 significant figures."));
        // 118.8 + 63 = 181.8, which truncates to 181.
        QCOMPARE(QPoint(to->x, to->y), QPoint(int(charWidth(question, 12) + 63), L));

        const QString stdAnswer = QStringLiteral("1.23 x 10");
        const AnswerForm option = answerForm;
        const Drawing *answerLabel = next(Report::correctAnswerLabel(option));
        QCOMPARE(QPoint(answerLabel->x, answerLabel->y), QPoint(60, L + 13));
        if (option == AnswerForm::Either) {
            // With either form the ordinary answer sits at 109, "Std Form: " at 328, and the
            // standard answer at 380.
            QCOMPARE(QPoint(next(QStringLiteral("12,300"))->x, next(QStringLiteral("12,300"))->y), QPoint(109, L + 13));
            QCOMPARE(next(QStringLiteral("Std Form: "))->x, 328);
            QCOMPARE(next(stdAnswer)->x, 380);
        } else if (option == AnswerForm::OrdinaryOnly) {
            QCOMPARE(next(QStringLiteral("12,300"))->x, 185);
            // With ordinary only, the standard answer is absent from the answer line and no
            // exponent "4" is drawn.
            QVERIFY(!next(stdAnswer) || next(stdAnswer)->y != L + 13);
            QVERIFY(!next(QStringLiteral("4")));
        } else {
            QCOMPARE(next(stdAnswer)->x, 165);
            QCOMPARE(next(stdAnswer)->y, L + 13);
        }
        if (option != AnswerForm::OrdinaryOnly) {
            const Drawing *e = next(QStringLiteral("4"));
            // The exponent sits answerPowerX (40) to the right, at L + 10, which is 3 above the
            // answer line, in size 10.
            QCOMPARE(QPoint(e->x, e->y), QPoint((option == AnswerForm::Either ? 380 : 165) + 40, L + 10));
            QCOMPARE(e->font, times10);
        }

        const Drawing *yourLabel = next(label);
        QCOMPARE(QPoint(yourLabel->x, yourLabel->y), QPoint(60, L + 26));
        const Drawing *yours = nullptr;
        // "12,300" can also be the correct answer on L + 13. So the search starts at the label and
        // also requires the typed line's L + 26.
        for (int k = int(yourLabel - g.drawings.constData()); k < g.drawings.size(); ++k) {
            if (g.drawings[k].text == session.sum(2).typedHead && g.drawings[k].y == L + 26) {
                yours = &g.drawings[k];
                break;
            }
        }
        QVERIFY(yours);
        QCOMPARE(yours->x, column);
        QCOMPARE(yours->font, times12);
        int markX = markBase;
        // Raised layout: add the typed head's width + 8, then the exponent's size-10 width,
        // truncating each. For either form that is 378 + int(59.4 + 8) + int(11) = 378 + 67 + 11 =
        // 456.
        if (raised) {
            const Drawing *e = next(QStringLiteral("-3"));
            QCOMPARE(QPoint(e->x, e->y), QPoint(column + 51, L + 23));
            QCOMPARE(e->font, times10);
            markX += int(charWidth(session.sum(2).typedHead, 12) + 8) + int(charWidth(QStringLiteral("-3"), 10));
        } else {
            markX += int(charWidth(session.sum(2).typedHead, 12));
        }
        const Drawing *mark = next(session.tick);
        QCOMPARE(QPoint(mark->x, mark->y), QPoint(markX, L + markDy));
        // The mark font comes from session.markFont, at size 12 and in red.
        QCOMPARE(mark->font, (ReportFontState{QStringLiteral("Geneva"), 12, false, false, QColor(220, 0, 0)}));
        const Drawing *help = next(QStringLiteral("H"));
        QCOMPARE(QPoint(help->x, help->y), QPoint(612 - 30, L + 13));
        QCOMPARE(help->font, times12);
    }

    // A report printed while the number of the latest sum is still being keyed in holds
    // the marked sums only: the unfinished one is no row, no sum done and takes no share
    // of the time, so it never reads as a wrong answer.
    void unmarkedLastSumIsLeftOut()
    {
        fillSession(3, 0);
        // Sum 3 has a number part-way through being typed and no mark.
        session.sum(3).numberShown = QStringLiteral("98,7");
        session.sum(3).mark.clear();
        session.scoring.right = 2;
        session.scoring.outOf100 = 100;
        session.clock.totalSeconds = 90;
        RecordingCanvas g = canvas();
        // Times are shared over sumsMarked(), which is 2 here. 90 seconds give 0:1:30 and 45 s
        // each.
        SessionReport r(g, session, 612, 720, fields, Report::times(session.clock.totalSeconds, session.sumsMarked()));
        print(r);
        QCOMPARE(r.rowsDrawn(), 2);
        QCOMPARE(rowNumbers(g).size(), 2);
        QVERIFY(!find(g, QStringLiteral("3.")));
        QVERIFY(!find(g, QStringLiteral("Express 98,7")));
        QVERIFY(find(g, QStringLiteral("RESULT: Sums done: 2; Sums correct: 2; Score: 100/100 Marks.")));
        QVERIFY(find(g, QStringLiteral("Total time: 0:1:30. Average time per sum: 45 s.")));
    }

    // Nothing marked yet: a header and a summary of no sums.
    void noSumMarkedYet()
    {
        fillSession(1, 0);
        session.sum(1).mark.clear();
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, 720, fields, Report::times(0, session.sumsMarked()));
        print(r);
        // Nothing is marked, and the expected mode line carries an empty mode name. Compare
        // firstPageHeader, where the same set-up with a marked sum names "Sums provided by
        // Tallimo".
        QCOMPARE(g.drawings[1].text, QStringLiteral("Tallimo   Mode:     Date: 3/4/2025   Class: 10B"));
        QVERIFY(rowNumbers(g).isEmpty());
        // With no sums the score is 0/100 and the average 0 s.
        QVERIFY(find(g, QStringLiteral("RESULT: Sums done: 0; Sums correct: 0; Score: 0/100 Marks.")));
        QVERIFY(find(g, QStringLiteral("Total time: 0:0:0. Average time per sum: 0 s.")));
    }

    // The widest question fixes the correct-answer column, the widest answer the typed one;
    // each width drops its fraction before widths are added.
    void standardFormColumns()
    {
        fillSession(2, 1);
        // Question widths: qa 100 + pa 50 = 150 and qb 182 with no power. So 182 + 70 = 252.
        session.sum(1).questionHead = QStringLiteral("qa");
        session.sum(1).headPower = QStringLiteral("pa");
        session.sum(2).questionHead = QStringLiteral("qb");
        session.sum(2).headPower.clear();
        session.sum(1).answerHead = QStringLiteral("aa");
        session.sum(2).answerHead = QStringLiteral("ab");
        // Answer widths: aa 61 with no power, and ab 70 + pb 5 = 75. So 252 + 75 + 15 = 342.
        // Adding before truncating would give int(76.8) = 76.
        session.sum(2).answerPower = QStringLiteral("pb");
        widths = {{"qa", 100.7}, {"pa", 50.6}, {"qb", 182.9}, {"aa", 61.5}, {"ab", 70.9}, {"pb", 5.9}};
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, 720, fields, Report::times(0, 2));
        r.measureColumns();
        QCOMPARE(r.answerColumn(), 252);
        QCOMPARE(r.typedColumn(), 342);
        // Measuring leaves the canvas in Times 10 and records no drawing.
        QCOMPARE(g.state().font, QStringLiteral("Times"));
        QCOMPARE(g.state().size, 10.0);
        QVERIFY(g.drawings.isEmpty());
    }

    // The four shapes of a Standard Form row; "fits" is column + width <= page width - 52.
    void standardFormRowShapes_data()
    {
        QTest::addColumn<double>("answerWidth");
        QTest::addColumn<double>("typedWidth");
        QTest::addColumn<QPoint>("answerAt");
        QTest::addColumn<QPoint>("typedAt");
        // Page width 400: limit 348. Correct-answer column 170, typed-answer column 245.
        QTest::newRow("both fit, ending exactly at the limit") << 168.0 << 93.0 << QPoint(170, 0) << QPoint(245, 0);
        // A typed answer that does not fit starts a new line at x 70, 16 lower.
        QTest::newRow("student's answer one point over") << 168.0 << 94.0 << QPoint(170, 0) << QPoint(70, 16);
        // A moved correct answer goes to 70 on the next line. The typed answer keeps its distance
        // of 75 after it, at 145 on the same line.
        QTest::newRow("correct answer one point over") << 169.0 << 93.0 << QPoint(70, 16) << QPoint(145, 16);
        QTest::newRow("neither fits") << 169.0 << 94.0 << QPoint(70, 16) << QPoint(70, 32);
    }

    void standardFormRowShapes()
    {
        QFETCH(double, answerWidth);
        QFETCH(double, typedWidth);
        QFETCH(QPoint, answerAt);
        QFETCH(QPoint, typedAt);
        fillSession(2, 1);
        // A header that fits on the narrow page: a set-up of no mode names none.
        session.setup.sumType = SumType::None;
        fields.className.clear();
        for (int i = 1; i <= 2; ++i) {
            session.sum(i).questionHead = QStringLiteral("Q");
            session.sum(i).headPower.clear();
            session.sum(i).answerHead = QStringLiteral("A");
            session.sum(i).answerPower = QStringLiteral("p");
            session.sum(i).typedHead = QStringLiteral("Y");
            session.sum(i).typedPower = QStringLiteral("e");
            session.sum(i).helpMark = QStringLiteral("H");
        }
        // Only the drawn texts "= A" and "Your ans: Y" take the widths under test. Q, A and the
        // powers stay fixed, so both columns stay at 170 and 245.
        widths = {{"Q", 100}, {"A", 50}, {"p", 10}, {"e", 10}, {"= A", answerWidth}, {"Your ans: Y", typedWidth}};
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 400, 720, fields, Report::times(0, 2));
        print(r);
        QCOMPARE(r.answerColumn(), 170);
        QCOMPARE(r.typedColumn(), 245);

        const QList<Drawing> rows = rowNumbers(g);
        QCOMPARE(rows[0].y, 95);
        // The row's depth is its lowest line. For example, when neither fits, the next row is at
        // 95 + 32 + 18 = 145.
        const int lines = qMax(answerAt.y(), typedAt.y());
        QCOMPARE(rows[1].y, 95 + lines + 18);
        const int y0 = rows[1].y;
        const int at = int(find(g, QStringLiteral("2.")) - g.drawings.constData());
        const Drawing *answer = find(g, QStringLiteral("= A"), at);
        QCOMPARE(QPoint(answer->x, answer->y - y0), answerAt);
        const Drawing *pow = find(g, QStringLiteral("p"), at);
        // A power sits at its text's x plus the truncated width, 3 above that text's line.
        QCOMPARE(QPoint(pow->x, pow->y), QPoint(answerAt.x() + int(answerWidth), y0 + answerAt.y() - 3));
        QCOMPARE(pow->font.size, 10.0);
        const Drawing *yours = find(g, QStringLiteral("Your ans: Y"), at);
        QCOMPARE(QPoint(yours->x, yours->y - y0), typedAt);
        const Drawing *e = find(g, QStringLiteral("e"), at);
        QCOMPARE(QPoint(e->x, e->y), QPoint(typedAt.x() + int(typedWidth), y0 + typedAt.y() - 3));
        const Drawing *mark = find(g, session.cross, at);
        // The mark comes after the typed answer and its 10-wide power, with a further 10, on the
        // typed answer's line.
        QCOMPARE(QPoint(mark->x, mark->y), QPoint(typedAt.x() + int(typedWidth) + 10 + 10, y0 + typedAt.y()));
        QCOMPARE(mark->font, (ReportFontState{QStringLiteral("Geneva"), 12, false, false, QColor(220, 0, 0)}));
        const Drawing *help = find(g, QStringLiteral("H"), at);
        // The help mark goes on the row's last line.
        QCOMPARE(QPoint(help->x, help->y), QPoint(400 - 30, y0 + lines));
        QCOMPARE(help->font.color, QColor(Qt::black));
    }

    // The question's pieces: raised exponents at size 10, 3 above, and a division's ")".
    void standardFormQuestion_data()
    {
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("pow1");
        QTest::addColumn<QString>("q1");
        QTest::addColumn<QString>("pow2");
        QTest::addColumn<bool>("closes");
        QTest::newRow("division") << "(2.4 x 10" << "3" << ") ÷ (1.2 x 10" << "-2" << true;
        QTest::newRow("division, second exponent 1") << "(2.4 x 10" << "3" << ") ÷ (1.2 x 10" << "" << true;
        QTest::newRow("addition") << "2.4 x 10" << "3" << " + 1.2 x 10" << "3" << false;
        QTest::newRow("conversion") << "0.00045" << "" << "" << "" << false;
    }

    void standardFormQuestion()
    {
        QFETCH(QString, q);
        QFETCH(QString, pow1);
        QFETCH(QString, q1);
        QFETCH(QString, pow2);
        QFETCH(bool, closes);
        fillSession(1, 1);
        session.sum(1).questionHead = q;
        session.sum(1).headPower = pow1;
        session.sum(1).questionTail = q1;
        session.sum(1).tailPower = pow2;
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, 720, fields, Report::times(0, 1));
        print(r);
        const int y0 = 95;
        QList<Drawing> pieces;
        for (const Drawing &d : g.drawings) {
            // This keeps only drawings on the question line or 3 above it, between x 60 and the
            // answer column.
            if (d.y <= y0 && d.y >= y0 - 3 && d.x >= 60 && d.x < r.answerColumn())
                pieces << d;
        }
        QList<Drawing> expected;
        const ReportFontState s12{QStringLiteral("Times"), 12, false, false, Qt::black};
        const ReportFontState s10{QStringLiteral("Times"), 10, false, false, Qt::black};
        // The expected order is both size-12 pieces, then the two exponents, then ")". Each x adds
        // the truncated widths before it. Empty pieces are listed too, so the counts match only if
        // these are recorded as drawings.
        expected << Drawing{q, 60, y0, 0, 1, s12} << Drawing{q1, 60 + w12(q) + w10(pow1), y0, 0, 1, s12}
                 << Drawing{pow1, 60 + w12(q), y0 - 3, 0, 1, s10}
                 << Drawing{pow2, 60 + w12(q) + w10(pow1) + w12(q1), y0 - 3, 0, 1, s10};
        if (closes)
            expected << Drawing{QStringLiteral(")"), 60 + w12(q) + w10(pow1) + w12(q1) + w10(pow2), y0, 0, 1, s12};
        QCOMPARE(pieces.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(pieces[i].text, expected[i].text);
            QCOMPARE(QPoint(pieces[i].x, pieces[i].y), QPoint(expected[i].x, expected[i].y));
            QCOMPARE(pieces[i].font, expected[i].font);
        }
        // The answer column is the question's truncated piece widths + 70.
        QCOMPARE(r.answerColumn(), w12(q) + w12(q1) + w10(pow1) + w10(pow2) + 70);
    }

    // The worked summary: 12 sums, 9 right, two after help, 754 seconds.
    void summaryTexts()
    {
        fillSession(12, 0);
        session.scoring.right = 9;
        session.scoring.helpMarks = 4;
        session.scoring.outOf100 = 71.7;
        session.clock.totalSeconds = 754;
        RecordingCanvas g = canvas();
        // A height of 2000 keeps all 12 rows on page 1. 754 s read 0:12:34, and 754 / 12 = 62.83 s
        // gives "1 min. 2.8 s.".
        SessionReport r(g, session, 612, 2000, fields, Report::times(session.clock.totalSeconds, session.sumNumber()));
        print(r);
        // The 12th row at 75 + 11 × 43 = 548. The summary lines follow at +47, +61, +85 and +109.
        const int last = 75 + 11 * 43;
        QCOMPARE(r.linePosition(), last);

        const ReportFontState plain{QStringLiteral("Times"), 12, false, false, Qt::black};
        const ReportFontState bold{QStringLiteral("Times"), 12, true, false, Qt::black};
        const ReportFontState mark{QStringLiteral("Geneva"), 12, false, false, QColor(220, 0, 0)};
        const ReportFontState note{QStringLiteral("Times"), 10, false, true, Qt::black};
        // The wrap width is 560 = 612 - 52. The two marks are recorded after "Note: " and before
        // their two texts.
        const QList<Drawing> expected{
            {"Note: ", 32, last + 47, 560, 1, plain},
            {"√", 62, last + 47, 560, 1, mark},
            {"X", 134, last + 47, 560, 1, mark},
            {"= correct; ", 77, last + 47, 560, 1, plain},
            {"= wrong.", 148, last + 47, 560, 1, plain},
            {"RESULT: Sums done: 12; Sums correct: 9; Score: 71.7/100 Marks.", 32, last + 61, 560, 1, bold},
            {"Total time: 0:12:34. Average time per sum: 1 min. 2.8 s.", 32, last + 85, 560, 1, bold},
            {"('H' at the end of a sum indicates that Help was used successfully for that sum.)", 32, last + 109, 560,
             1, note},
        };
        const QList<Drawing> tail = g.drawings.mid(g.drawings.size() - expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(tail[i].text, expected[i].text);
            QCOMPARE(QPoint(tail[i].x, tail[i].y), QPoint(expected[i].x, expected[i].y));
            QCOMPARE(tail[i].wrapWidth, expected[i].wrapWidth);
            QCOMPARE(tail[i].font, expected[i].font);
        }
        // The summary leaves the font state as it found it.
        QCOMPARE(g.state(), plain);
    }

    void noHelpNoNote()
    {
        fillSession(2, 0);
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, 720, fields, Report::times(100, 2));
        print(r);
        QVERIFY(!find(g, Report::helpNote()));
        QCOMPARE(g.drawings.last().text, QStringLiteral("Total time: 0:1:40. Average time per sum: 50 s."));
        // With two rows the last sits at 118. With no help marks, the time line is the last
        // drawing, at 118 + 85 = 203.
        QCOMPARE(g.drawings.last().y, 75 + 43 + 85);
    }

    // The block stays when page height - 36 is at least line position + 109 (room for the
    // note is kept even without one); otherwise it goes on a page of its own.
    void summaryPlacement_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("pageHeight");
        QTest::addColumn<QList<int>>("baselines");
        QTest::addColumn<int>("pages");
        // One sum: the last row's line position is 75 (95 in Standard Form).
        QTest::newRow("significant figures, fits exactly") << 0 << 75 + 109 + 36 << QList<int>{122, 136, 160, 184} << 1;
        // On its own page the block starts at 81, under the name line and mode line.
        QTest::newRow("significant figures, a point short") << 0 << 75 + 109 + 35 << QList<int>{81, 95, 121, 147} << 2;
        // In Standard Form the block's first baseline is 95 + 19 = 114, not 95 + 47.
        QTest::newRow("standard form, fits exactly: 28 higher") << 1 << 95 + 109 + 36 << QList<int>{114, 128, 152, 176}
                                                                << 1;
        QTest::newRow("standard form, a point short") << 1 << 95 + 109 + 35 << QList<int>{81, 95, 121, 147} << 2;
    }

    void summaryPlacement()
    {
        QFETCH(int, topic);
        QFETCH(int, pageHeight);
        QFETCH(QList<int>, baselines);
        QFETCH(int, pages);
        fillSession(1, topic);
        // With help marks present the note is drawn, so its baseline can be checked.
        session.scoring.helpMarks = 2;
        RecordingCanvas g = canvas();
        SessionReport r(g, session, 612, pageHeight, fields, Report::times(10, 1));
        print(r);
        QCOMPARE(g.pages(), pages);
        QCOMPARE(find(g, QStringLiteral("Note: "))->y, baselines[0]);
        QCOMPARE(find(g, QStringLiteral("= wrong."))->y, baselines[0]);
        QCOMPARE(find(g, Report::resultLine(1, 0, 0, session.separators.dec))->y, baselines[1]);
        QCOMPARE(find(g, QStringLiteral("Total time: 0:0:10. Average time per sum: 10 s."))->y, baselines[2]);
        QCOMPARE(find(g, Report::helpNote())->y, baselines[3]);
        if (pages == 2) {
            // Name line and class-less mode line head the summary's own page.
            const QList<Drawing> d = onPage(g, 2);
            // The summary's page repeats the name line and the mode line without the class, then
            // goes straight to the note line.
            QCOMPARE(d[0].text, QStringLiteral("Name: Ann Lee"));
            QCOMPARE(QPoint(d[0].x, d[0].y), QPoint(32, 36));
            QVERIFY(d[0].font.bold);
            QCOMPARE(d[1].text, Report::modeLine(modeLabel, fields.date));
            QCOMPARE(QPoint(d[1].x, d[1].y), QPoint(32, 50));
            QCOMPARE(d[2].text, QStringLiteral("Note: "));
            QVERIFY(!d[2].font.bold);
        }
    }

    // A second run on the same sums starts afresh: row counter, line position, columns.
    void reprintStartsAfresh()
    {
        fillSession(20, 1);
        RecordingCanvas first = canvas();
        SessionReport a(first, session, 612, 720, fields, Report::times(0, 20));
        print(a);
        QCOMPARE(a.rowsDrawn(), 20);
        RecordingCanvas second = canvas();
        // A second report on the same session must record the same drawings. So neither printing
        // nor the first report may leave state that changes a later run.
        SessionReport b(second, session, 612, 720, fields, Report::times(0, 20));
        print(b);
        QCOMPARE(second.drawings.size(), first.drawings.size());
        for (int i = 0; i < first.drawings.size(); ++i) {
            QCOMPARE(second.drawings[i].text, first.drawings[i].text);
            QCOMPARE(QPoint(second.drawings[i].x, second.drawings[i].y), QPoint(first.drawings[i].x, first.drawings[i].y));
        }
    }
};

// Builds a main() that runs each private slot of TestReport, once for each row of its _data slot.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
