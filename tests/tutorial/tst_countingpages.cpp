// Mouse moves go to the page's own window: the offscreen platform would send them to
// whichever window lies under the cursor, often the exercise window the page blocks.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

#include "PageShown.h"
#include "numbers/Separators.h"

#include <QPainter>
#include <QPointer>

#include "TutorialPagesTest.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

#include "CountingPagesDesign.h"
#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/LineControl.h"
#include "app/PushButton.h"
#include "app/RectangleControl.h"
#include "app/RuleControl.h"
#include "app/Label.h"
#include "app/TextField.h"

// The tutorial's counting pages, CountingWholeNumbersPage, CountingDecimalsPage and
// TutorialSummaryPage, reached as a student reaches them: Teach Me on the exercise
// window, then Next and Back.
namespace {

using namespace CountingPagesDesign;

// Gives the sorted names that should show after the given number of Continue presses: the step
// table's start list, plus each step's list up to that press. The caller must keep presses between
// 0 and the number of steps, because shows is indexed directly. For example, 0 presses gives only
// atStart, sorted.
QStringList shownAfter(int page, int presses)
{
    const Steps &s = stepsOf(page);
    QStringList shown = s.atStart;
    for (int k = 0; k < presses; ++k)
        shown += s.shows[k];
    // The last press hides Continue, which revealSteps checks, so Continue leaves the expected
    // list only when every step has been pressed.
    if (presses == s.shows.size())
        shown.removeAll(continueOf(page));
    // A step may list a name that is already showing, so duplicates are dropped. Sorting makes the
    // list comparable with shownControls, which also sorts.
    shown.removeDuplicates();
    shown.sort();
    return shown;
}

// The page's controls that are shown, by name.
QStringList shownControls(const PageWindow *page)
{
    // Only direct children of the page count. Children with no object name are skipped, because
    // the design has no entry for them.
    QStringList shown;
    // isHidden reads each widget's own hidden flag, so the result is the same whether or not the
    // page window itself is on screen.
    for (const QWidget *w : page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().isEmpty() && !w->isHidden())
            shown << w->objectName();
    }
    // Sorted so that a comparison ignores creation order; controlsInDesignOrder checks order
    // separately.
    shown.sort();
    return shown;
}

// Which character columns of a Courier 16 line hold ink, as the named cells draw it:
// '#' for ink in the middle of the column, ' ' for none. Columns are 9.6 pixels wide
// from x0; the strip runs down from y0.
QString inkColumns(const PageWindow *page, const QStringList &cells, double x0, int y0, int columns)
{
    // Starts from a transparent image the size of the page, so only the ink of the named cells
    // ends up in it.
    QImage image(page->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        for (const QString &name : cells) {
            QWidget *cell = page->control(name.toLatin1().constData());
            // Each cell is drawn at its own offset within the page. Only DrawChildren is passed,
            // so no window background is painted and the transparent pixels stay transparent.
            cell->render(&p, cell->mapTo(page, QPoint(0, 0)), QRegion(), QWidget::DrawChildren);
        }
    }
    QString columnsInk;
    for (int c = 0; c < columns; ++c) {
        // Each column is trimmed by 2.5 pixels on both sides, so antialiased edges of neighbouring
        // glyphs are not counted. For x0 = 34 and c = 0, the pixels checked are 37 to 41.
        const int left = qCeil(x0 + c * 9.6 + 2.5);
        const int right = qFloor(x0 + (c + 1) * 9.6 - 2.5);
        bool ink = false;
        // The strip is 24 rows tall. A pixel counts as ink when its alpha is above 96, and the
        // search of a column stops at its first inked pixel.
        for (int y = y0; y < y0 + 24 && !ink; ++y) {
            for (int x = left; x <= right && !ink; ++x)
                ink = qAlpha(image.pixel(x, y)) > 96;
        }
        columnsInk += ink ? '#' : ' ';
    }
    return columnsInk;
}

// Turns an expected reading into the pattern inkColumns returns: a blank stays blank and every
// other character, separators included, becomes '#'. For example, "12,300" gives "######" and "12
// 300" gives "## ###".
QString inkOf(const QString &reading)
{
    QString ink;
    for (const QChar c : reading)
        ink += c == QLatin1Char(' ') ? ' ' : '#';
    return ink;
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

// Each test reaches pages 1, 2 and 6 through the helpers of TutorialPagesTest. It then checks them
// against the design tables and step tables of CountingPagesDesign and against the separators set
// for the session.
class TestCountingPages : public TutorialPagesTest {
    Q_OBJECT

private slots:
    // Installs the fixture and then starts the app, once for the whole class. cleanupTestCase
    // closes everything after the last test.
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    // Runs before every test function and before each of its data rows, so every row starts from
    // freshSession().
    void init() { freshSession(); }

    void cleanupTestCase() { f.closeAll(); }

    // Every control against the design: kind, box, font, colour, alignment, wrapping,
    // whether it shows at the start, and its text.
    void designTable_data()
    {
        // The row stores an index into the page's design list, not the entry itself. The test
        // fetches the entry again with designOf.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        for (int page : {1, 2, 6}) {
            const QList<Design> &design = designOf(page);
            for (int i = 0; i < design.size(); ++i)
                QTest::addRow("Revision%d.%s", page, design[i].name) << page << i;
        }
    }

    void designTable()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        // The design entry for this row. Its kind decides which group of checks below applies.
        const Design &d = designOf(page)[row];
        PageWindow *p = reach(page);
        QVERIFY(p);
        QWidget *w = p->control(d.name);
        QVERIFY2(w, d.name);
        // Every designed control must be a direct child of the page, not nested inside another
        // widget.
        QCOMPARE(w->parentWidget(), static_cast<QWidget *>(p));
        QCOMPARE(!w->isHidden(), d.shown);
        QCOMPARE(w->isEnabled(), d.enabled);
        // A design face of "System" means the application's default font family. Any other face is
        // compared by name.
        const QString face = QString::fromLatin1(d.face) == QLatin1String("System") ? QApplication::font().family()
                                                                                     : QString::fromLatin1(d.face);
        switch (d.kind) {
        case CountingPagesDesign::Label:
        // Plain labels and hints share the label checks. Only a hint has to be a HoverLabel.
        case Hint: {
            auto *label = qobject_cast<::Label *>(w);
            QVERIFY(label);
            QCOMPARE(qobject_cast<HoverLabel *>(w) != nullptr, d.kind == Hint);
            // Labels are compared by designGeometry rather than geometry, because a label may be
            // drawn wider than its design box. The decimals page title is such a case.
            QCOMPARE(label->designGeometry(), d.box);
            QCOMPARE(label->font().family(), face);
            QCOMPARE(label->font().pixelSize(), d.size);
            QCOMPARE(label->font().bold(), d.bold);
            QCOMPARE(Controls::textColor(label), QColor::fromRgb(QRgb(d.colour)));
            // Every label is top-aligned on top of the alignment its design gives.
            QCOMPARE(label->alignment(), d.align | Qt::AlignTop);
            QCOMPARE(label->wordWrap(), d.wraps);
            QCOMPARE(label->text(), QString::fromUtf8(d.text));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            // Plain labels let mouse events pass through them, while hints must receive them so
            // that hovering can colour their targets.
            QCOMPARE(label->testAttribute(Qt::WA_TransparentForMouseEvents), d.kind == CountingPagesDesign::Label);
            break;
        }
        case Button: {
            auto *b = qobject_cast<PushButton *>(w);
            QVERIFY(b);
            QCOMPARE(b->geometry(), d.box);
            QCOMPARE(b->text(), QString::fromUtf8(d.text));
            QCOMPARE(b->font().family(), face);
            QCOMPARE(b->font().pixelSize(), d.size);
            QVERIFY(!b->font().bold());
            // Neither flag may be set on any button of the page.
            QVERIFY(!b->isDefault());
            QVERIFY(!b->autoDefault());
            break;
        }
        case Rect: {
            auto *r = qobject_cast<RectangleControl *>(w);
            QVERIFY(r);
            QCOMPARE(r->geometry(), d.box);
            QCOMPARE(r->fillColor(), QColor::fromRgb(QRgb(d.fill)));
            QCOMPARE(r->borderColor(), QColor::fromRgb(QRgb(d.colour)));
            break;
        }
        case Line: {
            auto *l = qobject_cast<LineControl *>(w);
            QVERIFY(l);
            QCOMPARE(l->from(), d.box.topLeft());
            // For a Line, the design box holds the start point in its top-left corner and the end
            // point in its width and height, not a size. For example, the box (10, 20, 300, 20)
            // means a line from (10, 20) to (300, 20).
            QCOMPARE(l->to(), QPoint(d.box.width(), d.box.height()));
            QCOMPARE(l->color(), QColor::fromRgb(QRgb(d.colour)));
            break;
        }
        case Rule:
            QVERIFY(qobject_cast<RuleControl *>(w));
            QCOMPARE(w->geometry(), d.box);
            break;
        case Field: {
            auto *field = qobject_cast<TextField *>(w);
            QVERIFY(field);
            QCOMPARE(field->geometry(), d.box);
            QCOMPARE(field->font().family(), face);
            QCOMPARE(field->font().pixelSize(), d.size);
            QCOMPARE(field->font().bold(), d.bold);
            QCOMPARE(Controls::textColor(field), QColor::fromRgb(QRgb(d.colour)));
            QCOMPARE(field->palette().color(QPalette::Base), QColor::fromRgb(QRgb(d.fill)));
            QVERIFY(field->text().isEmpty());
            QVERIFY(!field->isReadOnly());
            QCOMPARE(field->mostCharacters, 0);
            break;
        }
        }
    }

    // The controls, in creation order (the later above the earlier), and nothing else.
    void controlsInDesignOrder_data()
    {
        // One row for each page under test.
        QTest::addColumn<int>("page");
        QTest::newRow("Revision1") << 1;
        QTest::newRow("Revision2") << 2;
        QTest::newRow("Revision6") << 6;
    }

    void controlsInDesignOrder()
    {
        QFETCH(int, page);
        PageWindow *p = reach(page);
        QVERIFY(p);
        QStringList built, designed;
        // findChildren returns direct children in creation order. Unnamed children are left out,
        // as in shownControls.
        for (const QWidget *w : p->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!w->objectName().isEmpty())
                built << w->objectName();
        }
        for (const Design &d : designOf(page))
            designed << QString::fromLatin1(d.name);
        // The two lists are compared in order, so a control created out of design order fails
        // here, and so does one that is not in the design.
        QCOMPARE(built, designed);
        QCOMPARE(p->windowTitle(), QStringLiteral("Tallimo"));
        // Every counting page has the same title, a fixed size, a pink window colour and
        // application modality.
        QCOMPARE(p->size(), QSize(680, 510));
        QCOMPARE(p->palette().color(QPalette::Window), QColor(0xff, 0xe3, 0xe3));
        QCOMPARE(p->windowModality(), Qt::ApplicationModal);
    }

    // Press by press, exactly the listed controls show; the last press leaves Continue
    // hidden but enabled. At the start no example shows.
    void revealSteps_data()
    {
        // One row for every press count from 0 to the number of steps, inclusive. The last row is
        // the page with every step pressed.
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("presses");
        for (int page : {1, 2, 6}) {
            for (int k = 0; k <= stepsOf(page).shows.size(); ++k)
                QTest::addRow("Revision%d, %d presses", page, k) << page << k;
        }
    }

    void revealSteps()
    {
        QFETCH(int, page);
        QFETCH(int, presses);
        PageWindow *p = reach(page);
        QVERIFY(p);
        // The page's Continue button, whose name comes from continueOf.
        PushButton *cont = p->button(continueOf(page));
        // On page 2, the last step pushes the drill's Start (PushButton1). The lambda records what
        // shows at that moment, before Start acts, and the design list is checked against that
        // snapshot.
        QStringList atStart;  // CountingDecimalsPage's practice area as its last step leaves it
        if (page == 2) {
            connect(p->button("PushButton1"), &QAbstractButton::pressed, p,
                    [p, &atStart] { atStart = shownControls(p); });
        }
        for (int k = 0; k < presses; ++k)
            click(cont);
        // True only for the row that has pressed every step.
        const bool last = presses == stepsOf(page).shows.size();
        // After Start has run, page 2 is checked only for the names of its last step, not for an
        // exact list of shown controls.
        if (page == 2 && last) {
            QCOMPARE(atStart, shownAfter(page, presses));
            for (const QString &name : stepsOf(page).shows.last())
                QVERIFY2(shown(p, name.toLatin1().constData()), qPrintable(name));
        } else {
            QCOMPARE(shownControls(p), shownAfter(page, presses));
        }
        // Continue is hidden only after the last press, and it stays enabled throughout.
        QCOMPARE(cont->isHidden(), last);
        QVERIFY(cont->isEnabled());
        QCOMPARE(cont->text(), QStringLiteral("Continue"));
    }

    // The last step of CountingDecimalsPage opens the practice area and hides Continue
    // before it pushes the drill's Start, once.
    void decimalsPagePushesStartAfterHidingContinue()
    {
        PageWindow *p = reach(2);
        QVERIFY(p);
        // Each start value is the opposite of what the checks expect, so a Start that is never
        // pushed fails every check below.
        int pushes = 0;
        QStringList practiceAreaShown;
        bool continueHidden = false;
        bool answerFieldEnabled = true;
        // The snapshot is taken while Start is being pressed, so it shows the page as the last
        // step leaves it, before the drill reacts.
        connect(p->button("PushButton1"), &QAbstractButton::pressed, p, [&] {
            ++pushes;
            continueHidden = p->button("PushButton3")->isHidden();
            answerFieldEnabled = p->control("EditField1")->isEnabled();
            for (const char *n : {"StaticText11", "StaticText43", "Rectangle1", "NField", "Rectangle2", "EditField1"})
                if (shown(p, n))
                    practiceAreaShown << n;
        });
        // Five presses must not push Start. The sixth press pushes it exactly once.
        press(p, 5);
        QCOMPARE(pushes, 0);
        press(p, 1);
        QCOMPARE(pushes, 1);
        QVERIFY(continueHidden);
        QVERIFY(!answerFieldEnabled);  // the drill's Start enables it
        // All six practice-area controls in the list must already show when Start is pushed.
        QCOMPARE(practiceAreaShown.size(), 6);
        QVERIFY(p->button("PushButton3")->isHidden());
        QVERIFY(p->button("PushButton3")->isEnabled());
    }

    // The texts each SeparatorLabel sets when its page is built, over the separators a
    // student may have.
    void separatorLabels_data()
    {
        // The rows combine each decimal point ('.' or ',') with each group separator, skipping any
        // separator that equals the decimal point. A non-empty separator adds a second row with no
        // decimal grouping. That makes 7 rows for each decimal point, 14 for each page, and 42 in
        // all.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QString>("tsepDec");
        for (int page : {1, 2, 6}) {
            for (const char *dec : {".", ","}) {
                for (const char *sep : {"", " ", ",", "'", "."}) {
                    if (qstrcmp(sep, dec) == 0 || (qstrcmp(sep, ".") == 0 && qstrcmp(dec, ".") == 0))
                        continue;
                    QTest::addRow("Revision%d, \"%s\" \"%s\" \"%s\"", page, dec, sep, sep) << page << dec << sep << sep;
                    if (*sep)
                        QTest::addRow("Revision%d, \"%s\" \"%s\" \"\"", page, dec, sep) << page << dec << sep << "";
                }
            }
        }
    }

    void separatorLabels()
    {
        QFETCH(int, page);
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(QString, tsepDec);
        // The separators are set before the page is reached, because the page reads them when it
        // is built (see separatorsAreReadWhenThePageIsBuilt).
        Separators::use(decPt, tsep, tsepDec);
        PageWindow *p = reach(page);
        QVERIFY(p);
        const QString D = decPt, T = tsep, TD = tsepDec;
        // With no decimal grouping, some labels also drop a leading blank. For example,
        // StaticText27 reads "5204", but with TD = "'" it reads " 520'4".
        const bool noTD = TD.isEmpty();
        QList<QPair<const char *, QString>> expected;
        if (page == 1) {
            expected = {
                {"StaticText27", "12" + T + "300"},
                {"StaticText18", "12" + T + "30"},
                {"StaticText24", "12" + T + "3"},
                {"StaticText25", "12" + T + "3"},
                {"StaticText28", "4" + T + "001"},
                {"StaticText26", "9" + T},
                {"StaticText3", "For example:\nIf a school has exactly 1" + T
                                    + "900 students, then the zeros are significant. (No. of sig. fig. = 4.)\nIf a "
                                      "newspaper reports that the school has about 2"
                                    + T
                                    + "000 students, then the 3 zeros only indicate place values and are not "
                                      "significant.  (Number of significant figures = 1.)"},
            };
        } else if (page == 2) {
            expected = {
                {"StaticText37", "542" + D + "5"},
                {"StaticText38", "1" + D + "006"},
                {"StaticText39", "10" + D + "9"},
                {"StaticText40", "30" + D + "0"},
                {"StaticText41", "3" + D + "000"},
                {"StaticText4", "0" + D + "000" + TD},
                {"StaticText27", noTD ? QStringLiteral("5204") : " 520" + TD + "4"},
                {"StaticText25", "0" + D + "00"},
                {"StaticText15", "6" + TD + "99"},
                {"StaticText28", "0" + D + "0"},
                {"StaticText22", "91" + TD + "0"},
                {"StaticText31", "0" + D + "00"},
                {"StaticText23", "5" + TD + "00"},
                {"StaticText34", "0" + D},
                {"StaticText24", "12"},
            };
        } else {
            expected = {
                {"StaticText3", "For example:    " + T + "000  (3 significant figures)"},
                {"StaticText4", "For example: 6" + D + "780  (4 significant figures)"},
                {"StaticText11", "For example: 0" + D + "000" + TD + "      (4 significant figures)"},
                {"StaticText31", noTD ? QStringLiteral("3450") : " 345" + TD + "0"},
                {"StaticText21", "2" + D + "486"},
                {"StaticText22", "6" + D + "80"},
            };
        }
        // The name is prefixed on both sides so that a failure message says which label differs.
        for (const auto &[name, text] : expected)
            QCOMPARE(QString(name) + '=' + p->label(name)->text(), QString(name) + '=' + text);
    }

    // The DigitCells of an example read as one number in Courier columns, however the
    // separators go: CountingWholeNumbersPage's numbers share one right edge,
    // CountingDecimalsPage's significant cells start where the zeros end, and
    // TutorialSummaryPage's cells lie over their line's blanks.
    void digitCells_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("decPt");
        QTest::addColumn<QString>("tsep");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<double>("x");  // left edge of the first column
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("reads");
        // CountingWholeNumbersPage: every number ends at x = 101.
        const struct {
            const char *cells;
            int y;
            const char *reads;  // with a blank separator "_"
        } whole[] = {
            {"StaticText27", 339, "12_300"},
            {"StaticText18 StaticText36", 356, "12_300"},
            {"StaticText24 StaticText37", 373, "12_300"},
            {"StaticText25 StaticText38", 391, "12_300"},
            {"StaticText28", 407, "4_001"},
            {"StaticText26 StaticText39", 425, "9_000"},
        };
        for (const char *sep : {" ", "", ",", "'"}) {
            for (const auto &r : whole) {
                // With an empty separator the reading is one character shorter, so its first
                // column moves right.
                const QString reads = QString::fromLatin1(r.reads).replace('_', sep);
                QTest::addRow("Revision1 %s \"%s\"", r.cells, sep)
                    << 1 << "." << sep << QString::fromLatin1(r.cells).split(' ') << 101 - 9.6 * reads.size()
                    << r.y << reads;
            }
        }
        // CountingDecimalsPage's second table, from x = 34.
        const struct {
            const char *dec, *sep, *row1, *row2, *row3, *row4;
        } small[] = {
            {".", " ", "0.000 520 4", "0.006 99", "0.091 0", "0.005 00"},
            {".", "", "0.0005204", "0.00699", "0.0910", "0.00500"},
            {",", ".", "0,000.520.4", "0,006.99", "0,091.0", "0,005.00"},
            {".", "'", "0.000'520'4", "0.006'99", "0.091'0", "0.005'00"},
        };
        for (const auto &s : small) {
            // %3 is left open and filled in with the row number for each of the five rows below.
            const QString tag = QStringLiteral("Revision2 \"%1\" \"%2\" row %3").arg(s.dec, s.sep);
            QTest::newRow(qPrintable(tag.arg(1))) << 2 << s.dec << s.sep << QStringList{"StaticText4", "StaticText27"}
                                                  << 34.0 << 299 << s.row1;
            QTest::newRow(qPrintable(tag.arg(2))) << 2 << s.dec << s.sep << QStringList{"StaticText25", "StaticText15"}
                                                  << 34.0 << 318 << s.row2;
            QTest::newRow(qPrintable(tag.arg(3))) << 2 << s.dec << s.sep << QStringList{"StaticText28", "StaticText22"}
                                                  << 34.0 << 337 << s.row3;
            QTest::newRow(qPrintable(tag.arg(4))) << 2 << s.dec << s.sep << QStringList{"StaticText31", "StaticText23"}
                                                  << 34.0 << 356 << s.row4;
            // The fifth row reads "0", the decimal point and "12", for example "0.12" or "0,12".
            QTest::newRow(qPrintable(tag.arg(5))) << 2 << s.dec << s.sep << QStringList{"StaticText34", "StaticText24"}
                                                  << 34.0 << 375 << QString(s.dec).prepend('0') + "12";
        }
        // TutorialSummaryPage's rule 1 and rule 3 examples.
        QTest::newRow("Revision6 rule 1, blank") << 6 << "." << " " << QStringList{"StaticText3", "StaticText29"}
                                                 << 32.0 << 110 << "For example: 125 000  (3 significant figures)";
        QTest::newRow("Revision6 rule 1, none") << 6 << "." << "" << QStringList{"StaticText3", "StaticText29"}
                                                << 32.0 << 110 << "For example: 125000  (3 significant figures)";
        QTest::newRow("Revision6 rule 1, comma") << 6 << "." << "," << QStringList{"StaticText3", "StaticText29"}
                                                 << 32.0 << 110 << "For example: 125,000  (3 significant figures)";
        QTest::newRow("Revision6 rule 3, blank") << 6 << "." << " " << QStringList{"StaticText11", "StaticText31"}
                                                 << 34.0 << 281 << "For example: 0.000 345 0 (4 significant figures)";
        QTest::newRow("Revision6 rule 3, none") << 6 << "." << "" << QStringList{"StaticText11", "StaticText31"}
                                                << 34.0 << 281 << "For example: 0.0003450  (4 significant figures)";
        QTest::newRow("Revision6 rule 3, apostrophe")
            << 6 << "," << "'" << QStringList{"StaticText11", "StaticText31"} << 34.0 << 281
            << "For example: 0,000'345'0 (4 significant figures)";
    }

    void digitCells()
    {
        QFETCH(int, page);
        QFETCH(QString, decPt);
        QFETCH(QString, tsep);
        QFETCH(QStringList, cells);
        QFETCH(double, x);
        QFETCH(int, y);
        QFETCH(QString, reads);
        // The same separator is used for whole and decimal groups, to match the single separator
        // in each row's reading.
        Separators::use(decPt, tsep, tsep);
        PageWindow *p = reach(page);
        QVERIFY(p);
        // Presses every step, except that page 2 stops one short: its last step pushes the drill's
        // Start.
        press(p, stepsOf(page).shows.size() - (page == 2 ? 1 : 0));
        // The bracketed cell texts are used only in the failure message.
        QString text;
        for (const QString &cell : cells)
            text += '[' + p->label(cell.toLatin1().constData())->text() + ']';
        // One column more on each side: nothing of the number stands outside it.
        const QString ink = inkColumns(p, cells, x - 9.6, y, reads.size() + 2);
        QVERIFY2(ink == ' ' + inkOf(reads) + ' ', qPrintable(text + " draws |" + ink + "|"));
    }

    // Every way off a page discards it; the page reached is built afresh, and coming
    // back gives this page at its first step again, with black examples.
    void leaving_data()
    {
        // An empty way means closing the window itself. A reached value of 0 means no page shows
        // afterwards.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("reached");  // the page shown afterwards; 0: none
        QTest::newRow("Revision1 Next") << 1 << "NextButton" << 2;
        QTest::newRow("Revision1 Close") << 1 << "CButton" << 0;
        QTest::newRow("Revision1 window close") << 1 << "" << 0;
        QTest::newRow("Revision2 Back") << 2 << "BackButton" << 1;
        QTest::newRow("Revision2 Next") << 2 << "NextButton" << 3;
        QTest::newRow("Revision2 Close") << 2 << "CButton" << 0;
        QTest::newRow("Revision2 window close") << 2 << "" << 0;
        QTest::newRow("Revision6 Back") << 6 << "BackButton" << 5;
        QTest::newRow("Revision6 Close") << 6 << "CButton" << 0;
        QTest::newRow("Revision6 window close") << 6 << "" << 0;
    }

    void leaving()
    {
        QFETCH(int, page);
        QFETCH(QString, way);
        QFETCH(int, reached);
        PageWindow *p = reach(page);
        QVERIFY(p);
        // Three presses move the page away from its first step, so coming back can show whether
        // the page was reset.
        press(p, 3);
        // A coloured example, which the next visit must not keep.
        const char *targetName = page == 6 ? "StaticText29" : "StaticText27";
        // The target is recoloured red, standing in for a hover that a new page must not keep.
        Controls::setTextColor(p->label(targetName), QColor(0xfa, 0, 0));

        // The QPointer goes null when the page object is destroyed, which separates a page that
        // was deleted from one that was only hidden.
        QPointer<PageWindow> old = p;
        // The window close must be accepted.
        if (way.isEmpty())
            QVERIFY(p->close());
        else
            click(p->button(way.toLatin1().constData()));
        // Straight after leaving, the page is no longer registered as existing.
        QVERIFY(!existing(page));
        // Pending deferred deletions are flushed, so the old page must be gone by now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());

        // Among the visible top-level windows whose names start with "Revision", only the reached
        // page may show. When reached is 0, none may show.
        PageWindow *next = reached ? existing(reached) : nullptr;
        if (reached) {
            QVERIFY(next);
            QVERIFY(!next->isHidden());
        }
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (t->objectName().startsWith(QLatin1String("Revision")) && !t->isHidden())
                QCOMPARE(t, static_cast<QWidget *>(next));
        }

        // Back again by the way a student takes.
        if (next) {
            // The student returns with the opposite button: Back from a later page, Next from an
            // earlier one.
            click(next->button(page < reached ? "BackButton" : "NextButton"));
            p = existing(page);
        } else {
            if (PageWindow *other = existing(reached))
                other->closePage();
            // When no page followed, this page is reached again from the exercise window.
            p = reach(page);
        }
        QVERIFY(p);
        QVERIFY(QTest::qWaitForWindowExposed(p));
        // The returned page shows its first step again, and the recoloured example is black.
        QCOMPARE(shownControls(p), shownAfter(page, 0));
        QCOMPARE(Controls::textColor(p->control(targetName)), QColor(0, 0, 0));
    }

    // No tutorial page has a cancel button: Escape leaves the page as it is.
    void escapeDoesNothing_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("Revision1") << 1;
        QTest::newRow("Revision2") << 2;
        QTest::newRow("Revision6") << 6;
    }

    void escapeDoesNothing()
    {
        QFETCH(int, page);
        PageWindow *p = reach(page);
        QVERIFY(p);
        // Two presses, so the check below can show that Escape did not reset the steps.
        press(p, 2);
        QTest::keyClick(p, Qt::Key_Escape);
        // Escape must leave the same page object registered, still visible and still at its second
        // step.
        QCOMPARE(existing(page), p);
        QVERIFY(p->isVisible());
        QCOMPARE(shownControls(p), shownAfter(page, 2));
    }

    // TutorialSummaryPage ends the chain: no Next; Back and Close only.
    void summaryHasNoNext()
    {
        PageWindow *p = reach(6);
        QVERIFY(p);
        // The summary has no NextButton child. Reaching it also leaves no RoundingBelowOnePage in
        // existence.
        QVERIFY(!Form::find<QWidget>(p, "NextButton"));
        QVERIFY(!RoundingBelowOnePage::existing());
    }

    // Separators changed while no page is open show in the next page built.
    void separatorsAreReadWhenThePageIsBuilt()
    {
        PageWindow *p = reach(1);
        QVERIFY(p);
        // Under a fresh session, the group separator gives "12 300".
        QCOMPARE(p->label("StaticText27")->text(), QStringLiteral("12 300"));
        // Changing the session's separator while the page is open leaves its text as it was built.
        session.separators.group = QStringLiteral("'");  // an open page keeps its texts
        QCOMPARE(p->label("StaticText27")->text(), QStringLiteral("12 300"));
        // Closing and reaching the page again builds a new page, which reads the new separator.
        click(p->button("CButton"));
        p = reach(1);
        QVERIFY(p);
        QCOMPARE(p->label("StaticText27")->text(), QStringLiteral("12'300"));
    }

    // CountingDecimalsPage's title is one line wider than its design box: it shows whole.
    void decimalsPageTitleShowsWhole()
    {
        PageWindow *p = reach(2);
        QVERIFY(p);
        ::Label *title = p->label("StaticText8");
        // The ink's right edge is the rightmost pixel with alpha above 96 in the title's
        // rendering. It stays −1 if nothing is drawn.
        const QImage image = title->grab().toImage();
        int right = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 96)
                    right = qMax(right, x);
        const int advance = QFontMetrics(title->font()).horizontalAdvance(title->text());
        // The ink must reach within 3 pixels of the text's full advance, so the title is not
        // clipped.
        QVERIFY2(right >= advance - 3, qPrintable(QStringLiteral("ink ends at %1 of %2").arg(right).arg(advance)));
        // The text is wider than the design box, so a label sized to its design box could not show
        // it whole.
        QVERIFY(advance > title->designGeometry().width());
    }
};

// Creates the application and runs every private slot of the class, with data rows, in declaration
// order.
QTEST_MAIN(TestCountingPages)
#include "tst_countingpages.moc"
