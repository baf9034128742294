#include <QtTest>

#include <QPointer>
#include <map>
#include <memory>

#include "InkColumns.h"
#include "RoundingHelpDesign.h"
#include "RoundingHelpPages.h"
#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/LineControl.h"
#include "app/PushButton.h"
#include "app/RectangleControl.h"
#include "app/RuleControl.h"
#include "app/Label.h"
#include "exercise/ExerciseFixture.h"
#include "help/HelpWindows.h"
#include "numbers/Platform.h"
#include "numbers/Session.h"
#include "tutorial/TutorialPages.h"

// The three help pages on rounding off against their design: frame, controls, stacking,
// the separators their texts are written with and the worked examples as they draw;
// Return, Escape, and "More..." to the note and back. The "?" hints have tests of their own.
namespace {

using namespace RoundingHelpDesign;
using namespace RoundingHelpPages;

// The separator a page groups its digits with: thousands on the whole-number page,
// decimal groups on the other two.
QString groupOf(int page, const SeparatorSet &s) { return page == 1 ? s.tsep : s.tsepDec; }

// A design text written with other separators: a "." between two digits is the decimal
// point and a blank between two digits the page's group separator.
QString withSeparators(const QString &design, const QString &dec, const QString &group)
{
    QString out;
    for (int i = 0; i < design.size(); ++i) {
        const QChar c = design.at(i);
        const bool between = i > 0 && i + 1 < design.size() && design.at(i - 1).isDigit() && design.at(i + 1).isDigit();
        if (between && c == QLatin1Char('.'))
            out += dec;
        else if (between && c == QLatin1Char(' '))
            out += group;
        else
            out += c;
    }
    return out;
}

// The cells whose blanks are no plain group separators: what they show with a group
// separator ("_" stands for it, "." for the decimal point) and without one.
struct Special {
    int page;
    const char *name;
    const char *grouped;
    const char *ungrouped;
};

const Special kSpecials[] = {
    {1, "StaticText18", "_3", "3 "},
    {1, "StaticText19", " 83", "83 "},
    {1, "StaticText33", "_0", "0 "},
    {1, "StaticText52", "_0", "0 "},
    {1, "StaticText25", " 00", "00"},
    {2, "StaticText19", "_86", "86"},
    {3, "StaticText3", " 7", "7"},
    {3, "StaticText4", " 9", "9"},
    {3, "StaticText10", "+1", "+1 "},
    {3, "StaticText13", "0.00 ", "0.00"},
    {3, "StaticText23", "0.00 ", "0.00"},
    {3, "StaticText18", "_4", "4"},
    {3, "StaticText19", " 69", "69"},
};

QString expectedText(int page, const Control &c, const SeparatorSet &s)
{
    const QString group = groupOf(page, s);
    for (const Special &x : kSpecials) {
        if (x.page == page && qstrcmp(x.name, c.name) == 0) {
            QString t = QString::fromLatin1(group.isEmpty() ? x.ungrouped : x.grouped);
            t.replace(QLatin1Char('.'), s.dec);
            t.replace(QLatin1Char('_'), group);
            return t;
        }
    }
    return withSeparators(c.text, s.dec, group);
}

// The rows of the worked examples, read as they stand on the 7-pixel character grid of
// the design: "_" for the group separator, "." for the decimal point.
struct DigitRow {
    int page;
    const char *what;
    std::vector<const char *> cells;
    const char *reads;
};

const DigitRow kDigitRows[] = {
    {1, "example 1", {"StaticText2", "StaticText3", "StaticText4"}, "42_359"},
    {1, "example 1 answer", {"StaticText11", "StaticText13"}, "42_400"},
    {1, "example 2", {"StaticText17", "StaticText18", "StaticText19"}, "2_365_383"},
    {1, "example 2 working", {"StaticText22", "StaticText33"}, "2_365_0"},
    {1, "example 2 answer", {"StaticText23", "StaticText52", "StaticText25"}, "2_365_000"},
    {2, "example 1", {"StaticText2", "StaticText3", "StaticText4"}, "32.168"},
    {2, "example 1 answer", {"StaticText11"}, "32.2"},
    {2, "example 2", {"StaticText17", "StaticText18", "StaticText19"}, "18.192_86"},
    {2, "example 2 answer", {"StaticText23"}, "18.19"},
    {3, "example 1", {"StaticText34", "StaticText2", "StaticText3", "StaticText4"}, "0.012_679"},
    {3, "example 1 answer", {"StaticText11", "StaticText52"}, "0.012_7"},
    {3, "example 2", {"StaticText13", "StaticText17", "StaticText18", "StaticText19"}, "0.008_063_469"},
    {3, "example 2 answer", {"StaticText23", "StaticText56"}, "0.008_063"},
};

// Pointer lines: the lines drawn for one pointer (one for each layout where an empty
// separator moves its digit) and the cell whose last digit it starts on.
struct Pointer {
    int page;
    std::vector<const char *> lines;
    const char *cell;
};

const Pointer kPointers[] = {
    {1, {"Line3"}, "StaticText2"},
    {1, {"Line4"}, "StaticText3"},
    {1, {"Line7"}, "StaticText17"},
    {1, {"Line8", "Line9"}, "StaticText18"},
    {2, {"Line3"}, "StaticText2"},
    {2, {"Line4"}, "StaticText3"},
    {2, {"Line7"}, "StaticText17"},
    {2, {"Line8"}, "StaticText18"},
    {3, {"Line3", "Line9"}, "StaticText2"},
    {3, {"Line4", "Line10"}, "StaticText3"},
    {3, {"Line7"}, "StaticText17"},
    {3, {"Line8", "Line11"}, "StaticText18"},
};

// Where each character of a cell stands: the ink the label draws.
using InkColumns::Glyph;

QList<Glyph> inkOf(const Label *cell, QString *fault) { return InkColumns::glyphs(cell, fault); }

QString readCells(const PageWindow *page, const std::vector<const char *> &cells, QString *fault)
{
    QList<const QLabel *> labels;
    for (const char *name : cells)
        labels << page->label(name);
    return InkColumns::readRow(labels, fault);
}

QStringList shownLines(const PageWindow *page)
{
    QStringList names;
    for (const LineControl *l : page->findChildren<LineControl *>()) {
        if (!l->isHidden())
            names << l->objectName();
    }
    names.sort();
    return names;
}

QStringList lines(std::initializer_list<const char *> names)
{
    QStringList l;
    for (const char *n : names)
        l << QString::fromLatin1(n);
    l.sort();
    return l;
}

// A pointer line that has a second version for the other layout.
bool isAlternative(int page, const char *line)
{
    for (const Pointer &p : kPointers) {
        if (p.page != page || p.lines.size() < 2)
            continue;
        for (const char *l : p.lines) {
            if (qstrcmp(l, line) == 0)
                return true;
        }
    }
    return false;
}

const PageDef &def(int page)
{
    return page == 1 ? kRoundingWholeNumbersHelp : page == 2 ? kRoundingDecimalsHelp : kRoundingBelowOneHelp;
}

int indexOf(const PageWindow *page, const char *name)
{
    const QObjectList children = page->children();
    for (int i = 0; i < children.size(); ++i) {
        if (children[i]->objectName() == QLatin1String(name))
            return i;
    }
    return -1;
}

}  // namespace

class TestRoundingHelp : public RoundingHelpTest {
    Q_OBJECT

    void pageAndSetColumns()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("set");
        for (int page = 1; page <= 3; ++page) {
            for (const SeparatorSet &s : kSets)
                QTest::addRow("page %d, %s", page, s.tag) << page << QString::fromLatin1(s.tag);
        }
    }

private slots:
    void initTestCase() { startProgram(); }

    void cleanupTestCase() { f.closeAll(); }

    // Help Me opens the page for the kind of number: a movable-modal sheet with no close
    // box, one instance, and exactly the controls of its design.
    void frame_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("whole number") << 1;
        QTest::newRow("number with decimals") << 2;
        QTest::newRow("number below 1") << 3;
    }

    void frame()
    {
        QFETCH(int, page);
        PageWindow *p = open(page, kSets[0]);
        QVERIFY(p);
        QCOMPARE(p->objectName(), QStringLiteral("HelpWindow%1").arg(page));
        QCOMPARE(p->size(), QSize(536, 436));
        QCOMPARE(p->minimumSize(), p->maximumSize());
        QCOMPARE(p->windowTitle(), QStringLiteral("Tallimo"));
        QCOMPARE(p->palette().color(QPalette::Window), QColor(0xff, 0xe3, 0xe3));
        QCOMPARE(p->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(p->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(QApplication::activeModalWidget(), p);
        for (int other = 1; other <= 3; ++other)
            QCOMPARE(existing(other) != nullptr, other == page);

        QStringList built, designed;
        for (const QObject *c : p->children()) {
            if (c->isWidgetType())
                built << c->objectName();
        }
        for (const Control &c : RoundingHelpDesign::page(page))
            designed << QString::fromLatin1(c.name);
        QCOMPARE(built.size(), designed.size());
        QCOMPARE(built.size(), page == 1 ? 104 : page == 2 ? 91 : 107);
        built.sort();
        designed.sort();
        QCOMPARE(built, designed);
    }

    // Every control as the design gives it, with the separators of the design texts.
    void control_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        for (int page = 1; page <= 3; ++page) {
            const std::vector<Control> &design = RoundingHelpDesign::page(page);
            for (int i = 0; i < int(design.size()); ++i)
                QTest::addRow("page %d %s", page, design[i].name) << page << i;
        }
    }

    void control()
    {
        QFETCH(int, page);
        QFETCH(int, index);
        const Control &c = RoundingHelpDesign::page(page)[index];
        PageWindow *p = open(page, kSets[0]);
        QVERIFY(p);
        QWidget *w = p->control(c.name);
        QVERIFY2(w, c.name);
        // As created, before the page, once built, has chosen its pointer lines.
        static std::map<int, std::unique_ptr<QWidget>> created;
        if (!created[page]) {
            created[page] = std::make_unique<QWidget>();
            Form::build(created[page].get(), def(page).form);
        }
        QCOMPARE(!Form::find<QWidget>(created[page].get(), c.name)->isHidden(), c.shown);
        if (!isAlternative(page, c.name))
            QCOMPARE(!w->isHidden(), c.shown);
        QVERIFY(w->isEnabled());
        switch (c.kind) {
        case Kind::Label:
        case Kind::Hint: {
            auto *l = qobject_cast<Label *>(w);
            QVERIFY(l);
            QCOMPARE(qobject_cast<HoverLabel *>(w) != nullptr, c.kind == Kind::Hint);
            QCOMPARE(l->designGeometry(), QRect(c.x, c.y, c.w, c.h));
            QCOMPARE(l->font().family(), QString::fromLatin1(c.font.family));
            QCOMPARE(l->font().pixelSize(), c.font.pixels);
            QCOMPARE(l->font().bold(), c.font.bold);
            QCOMPARE(l->font().underline(), c.font.underline);
            QCOMPARE(Controls::textColor(l), QColor::fromRgb(QRgb(c.colour)));
            QCOMPARE(l->alignment(), (c.align == R ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
            QVERIFY(l->wordWrap());
            QCOMPARE(l->textFormat(), Qt::PlainText);
            QCOMPARE(l->text(), c.text);
            break;
        }
        case Kind::Line: {
            auto *l = qobject_cast<LineControl *>(w);
            QVERIFY(l);
            QCOMPARE(l->from(), QPoint(c.x, c.y));
            QCOMPARE(l->to(), QPoint(c.w, c.h));
            QCOMPARE(l->color(), QColor(Qt::black));
            break;
        }
        case Kind::Band: {
            auto *r = qobject_cast<RectangleControl *>(w);
            QVERIFY(r);
            QCOMPARE(r->geometry(), QRect(c.x, c.y, c.w, c.h));
            QCOMPARE(r->fillColor(), QColor(0xff, 0xed, 0xf3));
            QCOMPARE(r->borderColor(), QColor(0xff, 0xed, 0xf3));
            break;
        }
        case Kind::Rule:
            QVERIFY(qobject_cast<RuleControl *>(w));
            QCOMPARE(w->geometry(), QRect(c.x, c.y, c.w, c.h));
            break;
        case Kind::Button: {
            auto *b = qobject_cast<PushButton *>(w);
            QVERIFY(b);
            QCOMPARE(b->geometry(), QRect(c.x, c.y, c.w, c.h));
            QCOMPARE(b->text(), c.text);
            QCOMPARE(b->font().family(), QApplication::font().family());
            QCOMPARE(b->font().pixelSize(), 12);
            QVERIFY(!b->font().bold());
            QCOMPARE(b->isDefault(), c.isDefault);
            QVERIFY(!b->autoDefault());
            break;
        }
        }
    }

    // The order the page creates its controls in is the order they lie in: the bands
    // under every label on them, each pointer line over the cell it starts on, and the
    // alternative pointer lines last.
    void stacking_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("last");
        QTest::addColumn<QStringList>("below");  // pairs: lower, upper
        QTest::newRow("page 1") << 1 << QStringList{"Line9"} << QStringList{};
        QTest::newRow("page 2") << 2 << QStringList{"StaticText74"}
                                << QStringList{"StaticText13", "PushButton4", "StaticText54", "StaticText25",
                                               "StaticText64", "StaticText57"};
        QTest::newRow("page 3") << 3 << QStringList{"Line9", "Line10", "Line11"} << QStringList{};
    }

    void stacking()
    {
        QFETCH(int, page);
        QFETCH(QStringList, last);
        QFETCH(QStringList, below);
        PageWindow *p = open(page, kSets[0]);
        QVERIFY(p);
        const QObjectList children = p->children();
        QStringList tail;
        for (qsizetype i = children.size() - last.size(); i < children.size(); ++i)
            tail << children[i]->objectName();
        QCOMPARE(tail, last);
        if (page == 2)
            QCOMPARE(children.first()->objectName(), QStringLiteral("Rectangle3"));
        for (qsizetype i = 0; i + 1 < below.size(); i += 2)
            QVERIFY2(indexOf(p, qPrintable(below[i])) < indexOf(p, qPrintable(below[i + 1])),
                     qPrintable(below[i] + " over " + below[i + 1]));

        for (const RectangleControl *band : p->findChildren<RectangleControl *>()) {
            for (const Label *l : p->findChildren<Label *>()) {
                if (l->designGeometry().intersects(band->geometry()))
                    QVERIFY2(indexOf(p, qPrintable(band->objectName())) < indexOf(p, qPrintable(l->objectName())),
                             qPrintable(band->objectName() + " over " + l->objectName()));
            }
        }
        for (const Pointer &ptr : kPointers) {
            if (ptr.page != page)
                continue;
            for (const char *line : ptr.lines)
                QVERIFY2(indexOf(p, ptr.cell) < indexOf(p, line), line);
        }
    }

    // Every label's text with the student's separators: digits grouped with the page's
    // separator and the student's decimal point; the cells around a gap close the
    // number up when the separator is empty.
    void separatorTexts_data() { pageAndSetColumns(); }

    void separatorTexts()
    {
        QFETCH(int, page);
        QFETCH(QString, set);
        const SeparatorSet &s = separatorSet(set);
        PageWindow *p = open(page, s);
        QVERIFY(p);
        for (const Control &c : RoundingHelpDesign::page(page)) {
            if (c.kind != Kind::Label && c.kind != Kind::Hint)
                continue;
            const QString shown = p->label(c.name)->text();
            const QString expected = expectedText(page, c, s);
            QVERIFY2(shown == expected,
                     qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(c.name, shown, expected)));
        }
    }

    // The cells of each worked-example row, read where their ink is drawn, make one
    // number grouped as the student groups digits; the "+1" stands under the last counted
    // digit; one pointer line of each pair shows, and it starts on its digit.
    void workedExamples_data() { pageAndSetColumns(); }

    void workedExamples()
    {
        QFETCH(int, page);
        QFETCH(QString, set);
        const SeparatorSet &s = separatorSet(set);
        const QString group = groupOf(page, s);
        PageWindow *p = open(page, s);
        QVERIFY(p);

        for (const DigitRow &row : kDigitRows) {
            if (row.page != page)
                continue;
            QString fault;
            const QString read = readCells(p, row.cells, &fault);
            QString expected = QString::fromLatin1(row.reads);
            expected.replace(QLatin1Char('.'), s.dec).replace(QLatin1Char('_'), group);
            QVERIFY2(fault.isEmpty(), qPrintable(QString::fromLatin1(row.what) + ": " + fault));
            QVERIFY2(read == expected, qPrintable(QStringLiteral("%1 reads \"%2\", expected \"%3\"")
                                                      .arg(row.what, read, expected)));
        }

        // The "1" of the change mark stands under the last counted digit, where their ink
        // is drawn.
        QString fault;
        const QList<Glyph> mark = inkOf(p->label("StaticText10"), &fault);
        const QList<Glyph> counted = inkOf(p->label("StaticText2"), &fault);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(mark.last().c, QLatin1Char('1'));
        QVERIFY2(qAbs(mark.last().centre - counted.last().centre) <= 2,
                 qPrintable(QStringLiteral("the 1 of +1 at x %1, the last counted digit '%2' at x %3")
                                .arg(mark.last().centre)
                                .arg(counted.last().c)
                                .arg(counted.last().centre)));

        // The rules above and below the answers always show; so do the pointers, one of
        // each pair.
        QStringList expectedLines = lines({"Line1", "Line2", "Line5", "Line6", "Line7"});
        if (page == 1)
            expectedLines += lines({"Line3", "Line4", group.isEmpty() ? "Line9" : "Line8"});
        else if (page == 2 || !group.isEmpty())
            expectedLines += lines({"Line3", "Line4", "Line8"});
        else
            expectedLines += lines({"Line9", "Line10", "Line11"});
        expectedLines.sort();
        QCOMPARE(shownLines(p), expectedLines);

        for (const Pointer &ptr : kPointers) {
            if (ptr.page != page)
                continue;
            const LineControl *shown = nullptr;
            for (const char *name : ptr.lines) {
                const auto *l = p->control<LineControl>(name);
                if (!l->isHidden()) {
                    QVERIFY2(!shown, name);
                    shown = l;
                }
            }
            QVERIFY2(shown, ptr.lines.front());
            const QList<Glyph> cell = inkOf(p->label(ptr.cell), &fault);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            const Glyph digit = cell.last();
            const QRect box = p->label(ptr.cell)->designGeometry();
            QVERIFY2(shown->from().x() >= digit.left - 2 && shown->from().x() <= digit.right + 2,
                     qPrintable(QStringLiteral("%1 starts at x %2, its digit '%3' is drawn from x %4 to %5")
                                    .arg(shown->objectName())
                                    .arg(shown->from().x())
                                    .arg(digit.c)
                                    .arg(digit.left)
                                    .arg(digit.right)));
            QVERIFY2(shown->from().y() >= box.y() - 3 && shown->from().y() <= box.y() + 12,
                     qPrintable(shown->objectName()));
        }
    }

    // The worked examples rest on Courier 12 being monospaced: the design grid is 7 px
    // and our face advances 7.2 px, which keeps the cells joined.
    void courierIsMonospaced_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        QTest::newRow("digit cell, Courier 12 bold") << "StaticText2" << 7.0 << 7.5;
        QTest::newRow("table number, Courier 12") << "StaticText31" << 7.0 << 7.5;
        QTest::newRow("exponent, Courier 10") << "StaticText62" << 5.5 << 6.5;
    }

    void courierIsMonospaced()
    {
        QFETCH(QString, cell);
        QFETCH(double, least);
        QFETCH(double, most);
        PageWindow *p = open(1, kSets[0]);
        QVERIFY(p);
        const QFontMetricsF fm(p->label(qPrintable(cell))->font());
        const qreal advance = fm.horizontalAdvance(QLatin1Char('0'));
        QVERIFY2(advance >= least && advance <= most, qPrintable(QString::number(advance)));
        for (const QChar c : QStringLiteral("0123456789 .,'+-x"))
            QCOMPARE(fm.horizontalAdvance(c), advance);
    }


    // Return pushes Close, the default button; Escape does nothing. The sum stays.
    void returnCloses_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("page 1") << 1;
        QTest::newRow("page 2") << 2;
        QTest::newRow("page 3") << 3;
    }

    void returnCloses()
    {
        QFETCH(int, page);
        kept.clear();
        PageWindow *p = open(page, kSets[0]);
        QVERIFY(p);
        kept.clear();
        const int sums = session.sumNumber();
        QPointer<PageWindow> was = p;
        pressKey(p, Qt::Key_Escape);
        QCOMPARE(existing(page), p);
        QVERIFY(!p->isHidden());
        pressKey(p, Qt::Key_Return);
        QVERIFY(!existing(page));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!was);
        QCOMPARE(session.sumNumber(), sums);
        QCOMPARE(int(session.helpPage), page);
        QVERIFY(f.w->isVisible());
    }

    // "More..." closes the page, then shows the whole-number note; its "OK" builds the
    // page afresh, as it was at first.
    void moreLeadsToTheNoteAndBack_data()
    {
        QTest::addColumn<QString>("set");
        QTest::newRow("blanks") << "blanks";
        QTest::newRow("decimal comma") << "decimal comma";
    }

    void moreLeadsToTheNoteAndBack()
    {
        QFETCH(QString, set);
        kept.clear();
        PageWindow *p = open(2, separatorSet(set));
        QVERIFY(p);
        kept.clear();
        const QStringList first = snapshot(p);
        for (int round = 0; round < 2; ++round) {
            QPointer<PageWindow> was = p;
            f.click(p->button("PushButton4"));
            QVERIFY(!RoundingDecimalsHelp::existing());
            QVERIFY(!was || was->isHidden());
            WholeNumberAnswersNote *note = WholeNumberAnswersNote::existing();
            QVERIFY(note);
            QVERIFY(!note->isHidden());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!was);
            QVERIFY(QTest::qWaitForWindowExposed(note));

            f.click(note->button("BackButton"));
            QVERIFY(!WholeNumberAnswersNote::existing());
            p = RoundingDecimalsHelp::existing();
            QVERIFY(p);
            QVERIFY(QTest::qWaitForWindowExposed(p));
            QCOMPARE(snapshot(p), first);
        }
        pressKey(p, Qt::Key_Return);
        QVERIFY(!RoundingDecimalsHelp::existing());
    }
};

QTEST_MAIN(TestRoundingHelp)
#include "tst_roundinghelp.moc"
