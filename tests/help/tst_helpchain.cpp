// The standard-form help chain as the student meets it from the exercise window: which
// page Help opens, the buttons each page offers before and after the first sum, walking
// the chain with Next and Back, and the ways out of a page.

#include <QtTest>

#include <QPointer>
#include <QWindow>

#include "exercise/ExerciseFixture.h"
#include "help/HelpWindows.h"
#include "numbers/SeparatorText.h"

namespace {

struct ChainPage {
    int code;
    PageWindow *(*existing)();
    PageWindow *(*open)();
    bool hasBack;
    bool nextShows;  // before the first sum
    int shift;       // of the buttons, to the right
};

template <class P>
PageWindow *existingOf()
{
    return P::existing();
}

template <class P>
PageWindow *openOf()
{
    return P::instance();
}

template <class P>
constexpr ChainPage page(int code, bool hasBack = true, bool nextShows = true, int shift = 0)
{
    return {code, existingOf<P>, openOf<P>, hasBack, nextShows, shift};
}

const ChainPage kChain[] = {
    page<ToStandardFormHelp>(101, false),
    page<ToOrdinaryFormHelp>(102),
    page<AddingPositivePowersHelp>(103),
    page<AddingNegativePowersHelp>(104),
    page<SubtractingPositivePowersHelp>(105, true, true, 10),
    page<SubtractingNegativePowersHelp>(106),
    page<MultiplyingHelp>(107),
    page<DividingHelp>(108),
    page<MultiplyingAdjustedHelp>(109),
    page<DividingAdjustedHelp>(110, true, false),  // the end of the chain
};

const ChainPage &chainPage(int code) { return kChain[code - 101]; }

// The chain pages open now.
QList<PageWindow *> openPages()
{
    QList<PageWindow *> open;
    for (const ChainPage &p : kChain) {
        if (PageWindow *w = p.existing())
            open << w;
    }
    return open;
}

void letDeletionsRun() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// A key as the student types it: to the widget with the focus, or the page itself.
void type(PageWindow *page, Qt::Key key)
{
    QWidget *to = page->focusWidget() ? page->focusWidget() : page;
    QTest::keyClick(to, key);
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestHelpChain : public QObject {
    Q_OBJECT
    ExerciseFixture f;

    // Help in the Standard Form topic, as the student presses it: the one chain page then
    // open and shown, or nullptr.
    PageWindow *help()
    {
        ExerciseFixture::choose(f.w->topicChooser, 1);
        if (!f.w->helpButton->isEnabled())
            return nullptr;
        f.click(f.w->helpButton);
        const QList<PageWindow *> open = openPages();
        return open.size() == 1 && !open.first()->isHidden() ? open.first() : nullptr;
    }

    // Every SeparatorLabel of the page shows the text that the separators of this moment
    // give.
    void expectTextsOfNow(const PageWindow *page)
    {
        const SeparatorText::Separators now = session.separators;
        for (const Form::Row &row : page->def.form) {
            if (row.pattern)
                QCOMPARE(page->label(row.name)->text(), Form::openText(row, now));
        }
    }

private slots:
    void initTestCase() { f.install(); }
    void init() { f.open(); }
    void cleanup()
    {
        for (PageWindow *p : openPages())
            p->closePage();
        letDeletionsRun();
    }
    void cleanupTestCase() { f.closeAll(); }

    // Before the first sum Help opens page 101, whatever code the last sum left.
    void teachTimeOpensTheFirstPage_data()
    {
        QTest::addColumn<int>("w");
        for (int w : {0, 3, 101, 104, 107, 110})
            QTest::addRow("w %d", w) << w;
    }

    void teachTimeOpensTheFirstPage()
    {
        QFETCH(int, w);
        session.helpPage = HelpPage(w);
        PageWindow *page = help();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QStringLiteral("HelpWindow101"));
    }

    // Before the first sum: Close, Back where the page has one, and Next but on the last
    // page, in their places; no default button, so Return does nothing, nor does Escape.
    void buttonsBeforeTheFirstSum_data()
    {
        QTest::addColumn<int>("code");
        for (const ChainPage &p : kChain)
            QTest::addRow("%d", p.code) << p.code;
    }

    void buttonsBeforeTheFirstSum()
    {
        QFETCH(int, code);
        const ChainPage &p = chainPage(code);
        PageWindow *page = p.open();
        QVERIFY(QTest::qWaitForWindowExposed(page));

        struct Button {
            const char *name;
            const char *caption;
            int x;
            bool exists, shows;
        };
        const Button buttons[] = {{"CButton", "Close", 404, true, true},
                                  {"NButton", "Next", 463, true, p.nextShows},
                                  {"BButton", "Back", 345, p.hasBack, p.hasBack}};
        for (const Button &b : buttons) {
            auto *button = Form::find<PushButton>(page, b.name);
            QCOMPARE(button != nullptr, b.exists);
            if (!button)
                continue;
            QCOMPARE(button->text(), QString::fromLatin1(b.caption));
            QCOMPARE(button->geometry(), QRect(b.x + p.shift, 410, 52, 18));
            QCOMPARE(button->font().family(), QApplication::font().family());
            QCOMPARE(button->font().pixelSize(), 12);
            QVERIFY(!button->font().bold());
            QCOMPARE(!button->isHidden(), b.shows);
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }
        // The buttons come first, in the order Close, Next, Back.
        QStringList first;
        for (QObject *o : page->children()) {
            if (o->isWidgetType() && first.size() < (p.hasBack ? 3 : 2))
                first << o->objectName();
        }
        QCOMPARE(first, p.hasBack ? QStringList({"CButton", "NButton", "BButton"}) : QStringList({"CButton", "NButton"}));

        type(page, Qt::Key_Return);
        type(page, Qt::Key_Escape);
        QTest::keyClick(page, Qt::Key_Escape);
        QCOMPARE(p.existing(), page);
        QVERIFY(!page->isHidden());
    }

    // Once a sum is posed Help opens the page of its code with Close alone, the default
    // button: Escape leaves the page open, Return closes it and nothing else opens.
    void helpForThePosedSum_data()
    {
        QTest::addColumn<int>("code");
        for (const ChainPage &p : kChain)
            QTest::addRow("%d", p.code) << p.code;
    }

    void helpForThePosedSum()
    {
        QFETCH(int, code);
        const ChainPage &p = chainPage(code);
        session.sums.resize(1);
        session.helpPage = HelpPage(code);
        QPointer<PageWindow> page = help();
        QVERIFY(page);
        QCOMPARE(page.data(), p.existing());
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(!page->button("CButton")->isHidden());
        QVERIFY(page->button("CButton")->isDefault());
        QVERIFY(page->button("NButton")->isHidden());
        // The chain's first page has no Back; every other page keeps it hidden.
        if (p.hasBack)
            QVERIFY(page->button("BButton")->isHidden());
        else
            QVERIFY(!Form::find<PushButton>(page, "BButton"));

        type(page, Qt::Key_Escape);
        QCOMPARE(p.existing(), page.data());
        QVERIFY(!page->isHidden());

        type(page, Qt::Key_Return);
        QVERIFY(openPages().isEmpty());
        letDeletionsRun();
        QVERIFY(page.isNull());
    }

    // Next from page 101 to page 110 and Back to page 101: each step discards the page it
    // leaves and builds its neighbour afresh, with the decimal separator of that moment.
    void walkTheChain()
    {
        QPointer<PageWindow> page = help();
        QVERIFY(page);
        expectTextsOfNow(page);
        int step = 0;
        auto walk = [&](const char *button, int to) {
            // Each step under the other separator, so that a stale text would show.
            session.separators.dec = ++step % 2 ? QStringLiteral(",") : QStringLiteral(".");
            QPointer<PageWindow> before = page;
            QVERIFY(!page->button(button)->isHidden());
            f.click(page->button(button));
            const QList<PageWindow *> open = openPages();
            QCOMPARE(open.size(), 1);
            page = open.first();
            QCOMPARE(page.data(), chainPage(to).existing());
            QVERIFY(!page->isHidden());
            QVERIFY(!before.isNull());  // deleted only once the event loop is back
            letDeletionsRun();
            QVERIFY(before.isNull());
            expectTextsOfNow(page);
            QVERIFY(!page->button("CButton")->isDefault());
        };
        for (int to = 102; to <= 110; ++to) {
            walk("NButton", to);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(page->button("NButton")->isHidden());
        for (int to = 109; to >= 101; --to) {
            walk("BButton", to);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(!Form::find<PushButton>(page, "BButton"));
    }

    // A close request from the window manager does what Close does: the page goes, no
    // hidden instance stays behind, and the next Help builds it afresh.
    void closeRequestTakesTheWayOut_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("n");
        for (int code : {101, 103, 105, 106, 107, 110}) {
            QTest::addRow("%d before the first sum", code) << code << 0;
            QTest::addRow("%d for a sum", code) << code << 1;
        }
    }

    void closeRequestTakesTheWayOut()
    {
        QFETCH(int, code);
        QFETCH(int, n);
        const ChainPage &p = chainPage(code);
        session.sums.resize(std::size_t(n));
        session.helpPage = HelpPage(code);
        QPointer<PageWindow> page = n == 0 ? p.open() : help();
        QVERIFY(page);
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QVERIFY(page->windowHandle()->close());
        QVERIFY(openPages().isEmpty());
        letDeletionsRun();
        QVERIFY(page.isNull());

        session.separators.dec = QStringLiteral(",");
        PageWindow *again = n == 0 ? p.open() : help();
        QVERIFY(again);
        QCOMPARE(again, p.existing());
        QVERIFY(!again->isHidden());
        expectTextsOfNow(again);
    }

    // The accessor of an open page hands it back as it is: not rebuilt, its texts not
    // written again.
    void openPageIsReturnedUnchanged()
    {
        session.separators.dec = QStringLiteral(".");
        PageWindow *page = AddingPositivePowersHelp::instance();
        QVERIFY(!page->button("NButton")->isHidden());
        const QString text = page->label("StaticText2")->text();

        session.sums.resize(1);
        session.separators.dec = QStringLiteral(",");
        QCOMPARE(AddingPositivePowersHelp::instance(), page);
        QVERIFY(!page->button("NButton")->isHidden());
        QVERIFY(!page->button("BButton")->isHidden());
        QVERIFY(!page->button("CButton")->isDefault());
        QCOMPARE(page->label("StaticText2")->text(), text);
    }
};

QTEST_MAIN(TestHelpChain)
#include "tst_helpchain.moc"
