#include <QtTest>

#include "PageShown.h"
#include "numbers/Separators.h"

#include <QTimer>

#include "numbers/Session.h"
#include "tutorial/RoundingStudent.h"

#include "HintKeys.h"
#include "InkColumns.h"
#include "RoundingPagesDesign.h"
#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/LineControl.h"
#include "app/PushButton.h"
#include "app/RectangleControl.h"
#include "app/RuleControl.h"
#include "app/Label.h"
#include "app/TextField.h"

// The rounding pages RoundingWholeNumbersPage, RoundingDecimalsPage, RoundingBelowOnePage
// and the note WholeNumberAnswersNote: every control against the design, the texts
// written with the student's separators, the steps of "Continue" and the hover hints, on
// pages reached as a student reaches them.
namespace {

using namespace RoundingStudent;
using namespace RoundingPagesDesign;

PageWindow *build(const QString &page)
{
    if (page == QLatin1String("Revision3"))
        return RoundingWholeNumbersPage::instance();
    if (page == QLatin1String("Revision4"))
        return RoundingDecimalsPage::instance();
    if (page == QLatin1String("Revision5"))
        return RoundingBelowOnePage::instance();
    return WholeNumberAnswersNote::instance();
}

void closeAllPages()
{
    for (int n = 1; n <= 6; ++n) {
        if (PageWindow *p = existing(n))
            p->closePage();
    }
    if (WholeNumberAnswersNote::existing())
        WholeNumberAnswersNote::existing()->closePage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QColor rgb(int c) { return QColor::fromRgb(QRgb(c)); }

// Moves the pointer over the page, as the window system reports it to the page's window.
void pointTo(const PageWindow *page, QPoint at) { QTest::mouseMove(page->windowHandle(), at); }

// A spot of the page where nothing takes the pointer.
constexpr QPoint kAway(660, 250);

// The pointer comes onto the page at kAway. The test's window system reports no entering
// of the window itself, and drops a move to where the pointer already is.
void pointerOnto(const PageWindow *page)
{
    pointTo(page, kAway + QPoint(0, 1));
    pointTo(page, kAway);
}

Qt::Alignment horizontal(char a)
{
    return a == 'C' ? Qt::AlignHCenter : a == 'R' ? Qt::AlignRight : Qt::AlignLeft;
}

QString family(const char *face)
{
    return qstrcmp(face, "System") == 0 ? QApplication::font().family() : QString::fromLatin1(face);
}

void expectFont(const QWidget *w, const Design &d)
{
    QCOMPARE(w->font().family(), family(d.face));
    QCOMPARE(w->font().pixelSize(), d.size);
    QCOMPARE(w->font().bold(), d.bold);
    QVERIFY(!w->font().italic() && !w->font().underline());
}

// A press of "Continue" as the design lists it: "show A B; hide C; colour D=dc00dc;
// start Timer1 countLabel; push". "ST" abbreviates "StaticText". A name ending in "?set"
// or "?empty" counts only with the page's separator set or empty.
struct Press {
    QStringList shows, hides;
    QMap<QString, QColor> colours;
    QString timer;
    bool pushes = false;
};

Press parsePress(const QString &script, bool separatorSet)
{
    Press p;
    for (const QString &part : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QStringList words = part.simplified().split(QLatin1Char(' '));
        const QString verb = words.takeFirst();
        QStringList names;
        for (QString w : words) {
            if (w.endsWith(QLatin1String("?set"))) {
                if (!separatorSet)
                    continue;
                w.chop(4);
            } else if (w.endsWith(QLatin1String("?empty"))) {
                if (separatorSet)
                    continue;
                w.chop(6);
            }
            if (w.startsWith(QLatin1String("ST")))
                w = QLatin1String("StaticText") + w.mid(2);
            names << w;
        }
        if (verb == QLatin1String("show")) {
            p.shows << names;
        } else if (verb == QLatin1String("hide")) {
            p.hides << names;
        } else if (verb == QLatin1String("colour")) {
            for (const QString &n : names)
                p.colours.insert(n.section(QLatin1Char('='), 0, 0),
                                 rgb(n.section(QLatin1Char('='), 1).toInt(nullptr, 16)));
        } else if (verb == QLatin1String("start")) {
            p.timer = names.value(0);
            p.shows << names.value(1);
        } else if (verb == QLatin1String("push")) {
            p.pushes = true;
        }
    }
    return p;
}

// What a freshly opened rounding page shows: its frame, and the practice area's empty
// labels.
QStringList openingControls()
{
    QStringList names = {"CButton",    "NextButton",  "BackButton",   "StaticText5", "StaticText8", "StaticText6",
                         "Line9",      "PushButton3", "StaticText30", "NumberText",  "NField",      "Rtext"};
    names.sort();
    return names;
}

// The rows of the worked examples once every step is shown, read where their ink is
// drawn: "_" stands for the page's group separator and "." for the decimal point. The
// carry "+1" of a page stands under the kept digit it names.
struct DigitRow {
    int page;
    const char *what;
    std::vector<const char *> cells;
    const char *reads;
    char carriedTo;  // the digit of the row that the page's "+1" stands under, or 0
};

const DigitRow kDigitRows[] = {
    {3, "example 1", {"StaticText2", "StaticText34", "StaticText48", "StaticText35", "StaticText3", "StaticText4"},
     "42_359", '3'},
    {3, "example 1 answer", {"StaticText11", "StaticText13"}, "42_400", 0},
    {3, "example 2",
     {"StaticText17", "StaticText49", "StaticText37", "StaticText38", "StaticText39", "StaticText18", "StaticText19"},
     "2_365_383", 0},
    {3, "example 2 working", {"StaticText22", "StaticText33"}, "2_365_0", 0},
    {3, "example 2 answer", {"StaticText23", "StaticText47", "StaticText25"}, "2_365_000", 0},
    {4, "example 1", {"StaticText2", "StaticText22", "StaticText25", "StaticText3", "StaticText4"}, "32.168", '1'},
    {4, "example 1 answer", {"StaticText11"}, "32.2", 0},
    {4, "example 2", {"StaticText17", "StaticText34", "StaticText35", "StaticText36", "StaticText18", "StaticText19"},
     "18.192_86", 0},
    {4, "example 2 answer", {"StaticText23"}, "18.19", 0},
    {5, "example 1",
     {"StaticText34", "StaticText2", "StaticText22", "StaticText51", "StaticText35", "StaticText3", "StaticText4"},
     "0.012_679", '6'},
    {5, "example 1 answer", {"StaticText11", "StaticText47"}, "0.012_7", 0},
    {5, "example 2",
     {"StaticText13", "StaticText17", "StaticText36", "StaticText37", "StaticText38", "StaticText18", "StaticText19"},
     "0.008_063_469", 0},
    {5, "example 2 answer", {"StaticText23", "StaticText48"}, "0.008_063", 0},
};

}  // namespace

Q_DECLARE_METATYPE(RoundingPagesDesign::Seps)

class TestRoundingPages : public QObject {
    Q_OBJECT

    ExerciseFixture f;


    // A page built afresh with "." and blanks, for reading its design.
    static PageWindow *designPage(const char *name)
    {
        closeAllPages();
        Separators::use(".", " ", " ");
        return build(QString::fromLatin1(name));
    }

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void cleanup() { closeAllPages(); }
    void cleanupTestCase() { f.closeAll(); }

    // Each control as designed: kind, box, font, alignment, colour, wrapping, whether
    // shown and enabled, default button, and its text.
    void form_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kDesign)); ++i)
            QTest::addRow("%s.%s", kDesign[i].page, kDesign[i].name) << i;
    }

    void form()
    {
        QFETCH(int, row);
        const Design &d = kDesign[row];
        PageWindow *page = designPage(d.page);
        const QString flags = QString::fromLatin1(d.flags);
        const bool hidden = flags.contains(QLatin1String("hidden"));
        QObject *control = Form::findControl(page, d.name);
        QVERIFY(control);
        QCOMPARE(control->parent(), page);
        const QRect box(d.box[0], d.box[1], d.box[2], d.box[3]);
        const QString kind = QString::fromLatin1(d.kind);

        if (kind == QLatin1String("timer")) {
            auto *t = qobject_cast<QTimer *>(control);
            QVERIFY(t);
            QCOMPARE(t->interval(), 900);
            QVERIFY(!t->isSingleShot());
            QVERIFY(!t->isActive());
            return;
        }
        auto *w = qobject_cast<QWidget *>(control);
        QVERIFY(w);
        QCOMPARE(w->isHidden(), hidden);
        QCOMPARE(w->isEnabled(), !flags.contains(QLatin1String("disabled")));

        if (kind == QLatin1String("label") || kind == QLatin1String("hover")) {
            auto *l = qobject_cast<Label *>(w);
            QVERIFY(l);
            const bool hover = kind == QLatin1String("hover");
            QCOMPARE(qobject_cast<HoverLabel *>(w) != nullptr, hover);
            // Only a hint takes the pointer; every other label lets it through.
            QCOMPARE(l->testAttribute(Qt::WA_TransparentForMouseEvents), !hover);
            QCOMPARE(l->designGeometry(), box);
            expectFont(l, d);
            QCOMPARE(l->alignment() & Qt::AlignHorizontal_Mask, horizontal(d.align));
            QCOMPARE(l->textFormat(), Qt::PlainText);
            QCOMPARE(l->wordWrap(), !flags.contains(QLatin1String("oneLine")));
            QCOMPARE(Controls::textColor(l), rgb(d.colour));
            // WholeNumberAnswersNote's last answer line is rebuilt shorter than its
            // design text.
            const bool rebuiltShorter = qstrcmp(d.page, "RevHelp") == 0 && qstrcmp(d.name, "StaticText12") == 0;
            QCOMPARE(l->text(), rebuiltShorter ? QStringLiteral("Answer:   ") : QString::fromUtf8(d.text));
        } else if (kind == QLatin1String("button")) {
            auto *b = qobject_cast<PushButton *>(w);
            QVERIFY(b);
            QCOMPARE(b->geometry(), box);
            expectFont(b, d);
            QCOMPARE(b->text(), QString::fromUtf8(d.text));
            QCOMPARE(b->isDefault(), flags.contains(QLatin1String("default")));
            QVERIFY(!b->autoDefault());
        } else if (kind == QLatin1String("field")) {
            auto *t = qobject_cast<TextField *>(w);
            QVERIFY(t);
            QCOMPARE(t->geometry(), box);
            expectFont(t, d);
            QCOMPARE(t->alignment() & Qt::AlignHorizontal_Mask, horizontal(d.align));
            QCOMPARE(Controls::textColor(t), rgb(d.colour));
            QCOMPARE(t->palette().color(QPalette::Base), rgb(0xffffff));
            QCOMPARE(t->mostCharacters, 30);
            QVERIFY(!t->isReadOnly());
            QCOMPARE(t->echoMode(), QLineEdit::Normal);
            QVERIFY(t->hasFrame());
            QVERIFY(t->text().isEmpty());
        } else if (kind == QLatin1String("line")) {
            auto *l = qobject_cast<LineControl *>(w);
            QVERIFY(l);
            QCOMPARE(l->from(), QPoint(d.box[0], d.box[1]));
            QCOMPARE(l->to(), QPoint(d.box[2], d.box[3]));
            QCOMPARE(l->color(), rgb(0x000000));
        } else if (kind == QLatin1String("rect")) {
            auto *r = qobject_cast<RectangleControl *>(w);
            QVERIFY(r);
            QCOMPARE(r->geometry(), box);
            QCOMPARE(r->fillColor(), rgb(0xffffff));
            QCOMPARE(r->borderColor(), rgb(0x000000));
        } else if (kind == QLatin1String("rule")) {
            auto *r = qobject_cast<RuleControl *>(w);
            QVERIFY(r);
            QCOMPARE(r->geometry(), box);
            QCOMPARE(r->frameShape(), QFrame::HLine);
        } else {
            QFAIL(d.kind);
        }
    }

    // The controls are made in the design's order, which is also their stacking order,
    // and the page has no others.
    void creationOrder_data()
    {
        QTest::addColumn<QString>("page");
        for (const char *p : {"Revision3", "Revision4", "Revision5", "RevHelp"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }

    void creationOrder()
    {
        QFETCH(QString, page);
        QStringList design;
        for (const Design &d : kDesign) {
            if (page == QLatin1String(d.page))
                design << QString::fromLatin1(d.name);
        }
        PageWindow *w = designPage(page.toLatin1().constData());
        QStringList made;
        // The controls: widgets and timers (the page also owns its drill's controller).
        for (const QObject *o : w->children()) {
            const bool control = o->isWidgetType() || qobject_cast<const QTimer *>(o);
            if (control && !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")))
                made << o->objectName();
        }
        QCOMPARE(made, design);
    }

    // The window of every page; Escape leaves it as it is, and only the drill's "OK" or
    // the note's "OK" is a default button.
    void frame_data() { creationOrder_data(); }

    void frame()
    {
        QFETCH(QString, page);
        PageWindow *w = designPage(page.toLatin1().constData());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->objectName(), page);
        QCOMPARE(w->size(), QSize(680, 510));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tallimo"));
        QCOMPARE(w->windowModality(), Qt::ApplicationModal);
        QVERIFY(!(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(w->palette().color(QPalette::Window), rgb(0xffe3e3));
        // The title, grown to show its text whole, keeps to one line above the heading.
        const Label *title = w->label("StaticText8");
        QVERIFY(title->geometry().height() < 2 * title->fontMetrics().lineSpacing());
        QVERIFY(title->geometry().bottom() < w->label("StaticText6")->designGeometry().top() + 2);

        const QStringList before = shownControls(w);
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        QCOMPARE(shownControls(w), before);
        QVERIFY(w->isCurrent());
    }

    // The labels' texts with the student's separators, the empty ones included (a fresh
    // preferences folder leaves both group separators empty).
    void separatorLabels_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<Seps>("seps");
        for (const char *page : {"Revision3", "Revision4", "Revision5", "RevHelp"}) {
            for (const QString d : {".", ","}) {
                for (const QString t : {"", " ", ",", "'"}) {
                    if (t == d)
                        continue;
                    for (const QString &td : {t, QString()}) {
                        if (t.isEmpty() && !td.isEmpty())
                            continue;
                        QTest::addRow("%s dec '%s' group '%s' decimals '%s'", page, qPrintable(d), qPrintable(t),
                                      qPrintable(td))
                            << QString::fromLatin1(page) << Seps{d, t, td};
                        if (t.isEmpty())
                            break;
                    }
                }
            }
        }
    }

    void separatorLabels()
    {
        QFETCH(QString, page);
        QFETCH(Seps, seps);
        Separators::use(seps.d, seps.t, seps.td);
        PageWindow *w = build(page);
        const Texts texts = page == QLatin1String("Revision3")   ? revision3Texts(seps)
                            : page == QLatin1String("Revision4") ? revision4Texts(seps)
                            : page == QLatin1String("Revision5") ? revision5Texts(seps)
                                                                 : revHelpTexts(seps);
        for (const auto &[name, text] : texts) {
            Label *l = w->label(name);
            QVERIFY2(l, name);
            QVERIFY2(l->text() == text, qPrintable(QStringLiteral("%1: \"%2\", not \"%3\"")
                                                     .arg(QLatin1String(name), l->text(), text)));
        }
    }

    // Every worked number, with every step shown, reads as one number where its cells'
    // ink is drawn, grouped as the student groups digits, whatever the separators: the
    // blanks at the ends of the cells keep the digits in their columns, also where a
    // cell's text is wider than its box. Each "+1" stands under the digit it adds to.
    void digitColumns_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Seps>("seps");
        const Seps sets[] = {{".", " ", " "}, {".", "", ""},   {".", ",", ","}, {",", ".", "."},
                             {".", " ", ""},  {".", "", " "}, {",", "'", "'"}};
        for (int number = 3; number <= 5; ++number) {
            for (const Seps &s : sets)
                QTest::addRow("Revision%d, dec '%s' group '%s' decimals '%s'", number, qPrintable(s.d),
                              qPrintable(s.t), qPrintable(s.td))
                    << number << s;
        }
    }

    void digitColumns()
    {
        QFETCH(int, number);
        QFETCH(Seps, seps);
        f.open();
        Separators::use(seps.d, seps.t, seps.td);
        PageWindow *page = reach(f, number);
        QVERIFY(page);
        for (int k = 0; k < 20 && shown(page, "PushButton3"); ++k) {
            press(page);
            QVERIFY(endCount(page) >= 0);
        }
        QVERIFY(!shown(page, "PushButton3"));
        const QString group = number == 3 ? seps.t : seps.td;

        for (const DigitRow &row : kDigitRows) {
            if (row.page != number)
                continue;
            QList<const QLabel *> cells;
            for (const char *name : row.cells) {
                QVERIFY2(shown(page, name), name);
                cells << page->label(name);
            }
            QString fault;
            QList<InkColumns::Glyph> glyphs;
            const QString read = InkColumns::readRow(cells, &fault, &glyphs);
            QString expected = QString::fromLatin1(row.reads);
            expected.replace(QLatin1Char('.'), seps.d).replace(QLatin1Char('_'), group);
            QVERIFY2(fault.isEmpty(), qPrintable(QString::fromLatin1(row.what) + ": " + fault));
            QVERIFY2(read == expected,
                     qPrintable(QStringLiteral("%1 reads \"%2\", expected \"%3\"").arg(row.what, read, expected)));
            if (!row.carriedTo)
                continue;
            const QList<InkColumns::Glyph> mark = InkColumns::glyphs(page->label("StaticText10"), &fault);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QCOMPARE(mark.last().c, QLatin1Char('1'));
            const auto digit = std::find_if(glyphs.cbegin(), glyphs.cend(),
                                            [&](const InkColumns::Glyph &g) { return g.c == row.carriedTo; });
            QVERIFY(digit != glyphs.cend());
            QVERIFY2(qAbs(mark.last().centre - digit->centre) <= 2,
                     qPrintable(QStringLiteral("the 1 of +1 at x %1, the digit %2 at x %3")
                                    .arg(mark.last().centre)
                                    .arg(row.carriedTo)
                                    .arg(digit->centre)));
        }
    }

    // The texts follow the separators of the moment a page is built: a page closed and
    // reached again shows the new ones.
    void rebuiltPagesTakeNewSeparators()
    {
        f.open();
        Separators::use(".", " ", " ");
        PageWindow *page = reach(f, 3);
        QVERIFY(page);
        QCOMPARE(page->label("StaticText48")->text(), QStringLiteral(" "));
        Separators::use(".", "'", "'");
        QCOMPARE(page->label("StaticText48")->text(), QStringLiteral(" "));  // built already
        click(page->button("NextButton"));
        PageWindow *next = RoundingDecimalsPage::existing();
        QVERIFY(next);
        QCOMPARE(next->label("StaticText19")->text(), QStringLiteral("'86"));
        click(next->button("BackButton"));
        page = RoundingWholeNumbersPage::existing();
        QVERIFY(page);
        QCOMPARE(page->label("StaticText48")->text(), QStringLiteral("'"));
        QCOMPARE(page->label("StaticText1")->text(),
                 QStringLiteral("Example 1: Round off 42'359 correct to 3 significant figures."));
    }

    // Each press of "Continue" shows, hides and colours exactly what its step lists; a
    // count holds the button until it ends; the last step opens the practice area,
    // pushes the drill's start button while "Continue" is still there, then hides it.
    void reveal_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("groupDec");
        QTest::newRow("Revision3, blank") << 3 << " " << " ";
        QTest::newRow("Revision3, apostrophe") << 3 << "'" << "'";
        QTest::newRow("Revision3, no separator") << 3 << "" << "";
        QTest::newRow("Revision4, blank") << 4 << " " << " ";
        QTest::newRow("Revision4, no separator") << 4 << "" << "";
        QTest::newRow("Revision5, comma") << 5 << "," << ",";
        QTest::newRow("Revision5, decimals not grouped") << 5 << " " << "";
    }

    void reveal()
    {
        QFETCH(int, number);
        QFETCH(QString, group);
        QFETCH(QString, groupDec);
        f.open();
        Separators::use(".", group, groupDec);
        PageWindow *page = reach(f, number);
        QVERIFY(page);
        const char *const *presses = number == 3   ? kWholeNumbersPresses
                                     : number == 4 ? kDecimalsPresses
                                                   : kBelowOnePresses;
        const bool set = !(number == 3 ? group : groupDec).isEmpty();

        QCOMPARE(shownControls(page), openingControls());
        for (QTimer *t : page->findChildren<QTimer *>())
            QVERIFY(!t->isActive());

        PushButton *cont = page->button("PushButton3");
        PushButton *start = page->button("PushButton1");
        // What the page shows when the drill's button goes down, before its action runs.
        QStringList shownAtPush;
        bool continueShownAtPush = false;
        int pushes = 0;
        connect(start, &QAbstractButton::pressed, this, [&] {
            ++pushes;
            shownAtPush = shownControls(page);
            continueShownAtPush = shown(page, "PushButton3");
        });

        for (int k = 0; k < 16; ++k) {
            const Press p = parsePress(QString::fromLatin1(presses[k]), set);
            const QString step = QStringLiteral("press %1").arg(k + 1);
            const QStringList before = shownControls(page);
            const auto coloursBefore = labelColours(page);
            QVERIFY2(cont->isVisible() && cont->isEnabled(), qPrintable(step));
            press(page);
            QStringList after = p.pushes ? shownAtPush : shownControls(page);
            if (p.pushes)
                after.removeAll(QStringLiteral("PushButton3"));

            QStringList expected = before;
            for (const QString &n : p.shows) {
                if (!expected.contains(n))
                    expected << n;
            }
            for (const QString &n : p.hides)
                expected.removeAll(n);
            expected.sort();
            QVERIFY2(after == expected, qPrintable(step + ": shows " + after.join(' ') + "\nexpected " +
                                                   expected.join(' ')));

            const auto coloursAfter = labelColours(page);
            for (auto it = coloursAfter.cbegin(); it != coloursAfter.cend(); ++it) {
                const QColor want = p.colours.value(it.key(), coloursBefore.value(it.key()));
                QVERIFY2(it.value() == want, qPrintable(step + ": " + it.key() + " " + it.value().name()));
            }

            if (!p.timer.isEmpty()) {
                QCOMPARE(cont->text(), QStringLiteral("Wait"));
                QVERIFY(!cont->isEnabled());
                QCOMPARE(runningTimer(page), page->control<QTimer>(p.timer.toLatin1().constData()));
                QVERIFY(endCount(page) > 0);
                QCOMPARE(cont->text(), QStringLiteral("Continue"));
            } else {
                QCOMPARE(runningTimer(page), nullptr);
            }
            QCOMPARE(pushes, p.pushes ? 1 : 0);
        }
        QVERIFY(continueShownAtPush);
        QVERIFY(cont->isHidden());
        QVERIFY(cont->isEnabled());  // hidden, not disabled
    }

    // At the opening, "Continue" stands before the first step: no step repeats, and
    // pressing it with a count running does nothing.
    void continueWaitsForTheCount()
    {
        f.open();
        Separators::use(".", " ", " ");
        PageWindow *page = reach(f, 4);
        QVERIFY(page);
        pressThrough(page, 3);
        press(page);
        QVERIFY(runningTimer(page));
        const QStringList shown = shownControls(page);
        press(page);  // disabled: nothing happens
        QCOMPARE(shownControls(page), shown);
        QCOMPARE(endCount(page), 4);
        press(page);  // step 5, not the start again
        QVERIFY(::shown(page, "StaticText9"));
        QCOMPARE(runningTimer(page), nullptr);
    }

    // A hint colours its target alone while the pointer rests on it, then leaves it
    // black; one not yet revealed colours nothing.
    void hoverHints_data()
    {
        QTest::addColumn<int>("number");  // 0: the note
        QTest::addColumn<int>("presses");  // that reveal the hint
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("target");
        QTest::newRow("Revision3, 42 400") << 3 << 8 << "StaticText45" << "StaticText11";
        QTest::newRow("Revision3, 2 365 000") << 3 << 15 << "StaticText46" << "StaticText23";
        QTest::newRow("Revision5, 0.012 7") << 5 << 7 << "StaticText45" << "StaticText47";
        QTest::newRow("Revision5, 0.008 063") << 5 << 15 << "StaticText46" << "StaticText48";
        QTest::newRow("RevHelp, 4 280") << 0 << 0 << "StaticText25" << "StaticText16";
        QTest::newRow("RevHelp, 4 300") << 0 << 0 << "StaticText14" << "StaticText17";
        QTest::newRow("RevHelp, 4 000") << 0 << 0 << "StaticText15" << "StaticText18";
    }

    void hoverHints()
    {
        QFETCH(int, number);
        QFETCH(int, presses);
        QFETCH(QString, hint);
        QFETCH(QString, target);
        f.open();
        Separators::use(".", ",", ",");
        PageWindow *page = number ? reach(f, number) : WholeNumberAnswersNote::instance();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        auto *h = page->control<HoverLabel>(hint.toLatin1().constData());
        QVERIFY(h);
        const QPoint on = h->mapTo(page, h->rect().center());
        const QPoint away = kAway;
        pointerOnto(page);

        if (presses > 0) {
            pressThrough(page, presses - 1);
            QVERIFY(h->isHidden());
            const auto colours = labelColours(page);
            pointTo(page, on);
            QCOMPARE(labelColours(page), colours);
            pointTo(page, away);
            press(page);
            QVERIFY(!h->isHidden());
        }

        auto expected = labelColours(page);
        pointTo(page, on);
        expected[target] = rgb(0xff0000);
        QCOMPARE(labelColours(page), expected);
        pointTo(page, away);
        expected[target] = rgb(0x000000);
        QCOMPARE(labelColours(page), expected);
        pointTo(page, on);
        QCOMPARE(Controls::textColor(page->label(target.toLatin1().constData())), rgb(0xff0000));
        pointTo(page, away);
    }

    // Tab reaches a "?" once it is revealed, never before; its focus colours its target
    // alone red and frames it, and Tab on leaves the target black.
    void hintsByTab_data() { hoverHints_data(); }

    void hintsByTab()
    {
        QFETCH(int, number);
        QFETCH(int, presses);
        QFETCH(QString, hint);
        QFETCH(QString, target);
        f.open();
        Separators::use(".", ",", ",");
        PageWindow *page = number ? reach(f, number) : WholeNumberAnswersNote::instance();
        QVERIFY(page);
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        pointerOnto(page);
        auto *h = page->control<HoverLabel>(hint.toLatin1().constData());

        if (presses > 0) {
            pressThrough(page, presses - 1);
            QVERIFY(h->isHidden());
            // Tab round the page passes it by (a "?" shown before it may take its turn).
            const QColor hidden = labelColours(page).value(target);
            const QStringList round = HintKeys::tabRound();
            QVERIFY2(!round.contains(hint), qPrintable(round.join(' ')));
            QCOMPARE(labelColours(page).value(target), hidden);
            press(page);
            QVERIFY(!h->isHidden());
            endCount(page);
        }

        // The last Tab onto the "?": its target turns red, and the target of a "?" it
        // leaves, if any, black; nothing else changes.
        const QImage atRest = h->grab().toImage();
        QMap<QString, QColor> before;
        for (int k = 0; k < 24 && HintKeys::focused() != h; ++k) {
            before = labelColours(page);
            QTest::keyClick(HintKeys::focused(), Qt::Key_Tab);
        }
        QCOMPARE(HintKeys::focused(), h);
        auto expected = before;
        expected[target] = rgb(0xff0000);
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            if (it.key() != target && it.value() == rgb(0xff0000))
                it.value() = rgb(0x000000);
        }
        QCOMPARE(labelColours(page), expected);
        QVERIFY(HintKeys::framedAgainst(h->grab().toImage(), atRest));
        QTest::keyClick(h, Qt::Key_Tab);
        QVERIFY(HintKeys::focused() != h);
        QCOMPARE(Controls::textColor(page->label(target.toLatin1().constData())), rgb(0x000000));
        QCOMPARE(h->grab().toImage(), atRest);
    }

    // Straight from one "?" onto the next: the first target turns black, the second red.
    void movingFromHintToHint()
    {
        Separators::use(".", " ", " ");
        PageWindow *page = WholeNumberAnswersNote::instance();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        const auto centre = [page](const char *name) {
            QWidget *w = page->control(name);
            return w->mapTo(page, w->rect().center());
        };
        pointerOnto(page);
        pointTo(page, centre("StaticText25"));
        QCOMPARE(Controls::textColor(page->label("StaticText16")), rgb(0xff0000));
        pointTo(page, centre("StaticText14"));
        QCOMPARE(Controls::textColor(page->label("StaticText16")), rgb(0x000000));
        QCOMPARE(Controls::textColor(page->label("StaticText17")), rgb(0xff0000));
        QCOMPARE(Controls::textColor(page->label("StaticText20")), rgb(0x32323d));  // the zeros stay
        pointTo(page, kAway);
        QCOMPARE(Controls::textColor(page->label("StaticText17")), rgb(0x000000));
    }

    // The note shows all it has from the start, and Return presses its "OK".
    void noteShowsEverythingAtOnce()
    {
        Separators::use(".", " ", " ");
        PageWindow *page = WholeNumberAnswersNote::instance();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QStringList all = controlNames(page);
        all.sort();
        QCOMPARE(shownControls(page), all);
        QVERIFY(page->findChildren<QTimer *>().isEmpty());
        QTest::keyClick(page, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!WholeNumberAnswersNote::existing());
        QVERIFY(RoundingDecimalsPage::existing());  // no sum posed: back to the tutorial page
    }
};

QTEST_MAIN(TestRoundingPages)
#include "tst_roundingpages.moc"
