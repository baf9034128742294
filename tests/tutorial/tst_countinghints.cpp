// Mouse moves go to the page's own window: the offscreen platform would send them to
// whichever window lies under the cursor, often the exercise window the page blocks.
#define QTEST_QPA_MOUSE_HANDLING
#include <QtTest>

// The "?" hints of the counting pages and the summary, by the pointer and by Tab: each
// colours its one target while the pointer or the focus is on it, once the lesson has
// shown it.

#include "HintKeys.h"
#include "TutorialPagesTest.h"
#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/Label.h"

namespace {

// The text colour of every label of the page.
QMap<QString, QColor> labelColours(const PageWindow *page)
{
    QMap<QString, QColor> colours;
    for (const ::Label *l : page->findChildren<::Label *>())
        colours[l->objectName()] = Controls::textColor(l);
    return colours;
}

// The labels whose colour differs between two snapshots, with the later colour.
QStringList changed(const QMap<QString, QColor> &before, const QMap<QString, QColor> &after)
{
    QStringList c;
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.value(it.key()) != it.value())
            c << it.key() + ' ' + it.value().name();
    }
    return c;
}

}  // namespace

class TestCountingHints : public TutorialPagesTest {
    Q_OBJECT

    static void enter(QWidget *w)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QEnterEvent e(at, w->mapTo(w->window(), at), w->mapToGlobal(at));
        QCoreApplication::sendEvent(w, &e);
    }

    static void leave(QWidget *w)
    {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void init() { freshSession(); }

    void cleanupTestCase() { f.closeAll(); }

    // A "?" colours its one target while the pointer is on it, and black when it leaves;
    // before the step that shows it, the pointer over its place colours nothing.
    void hoverHints_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("shownBy");  // the press that shows the "?"
        QTest::addColumn<QColor>("red");
        const QColor red1(0xfa, 0, 0), red6(0xff, 0, 0);
        const char *r1[][2] = {{"StaticText11", "StaticText27"}, {"StaticText12", "StaticText18"},
                               {"StaticText13", "StaticText24"}, {"StaticText14", "StaticText25"},
                               {"StaticText15", "StaticText28"}, {"StaticText16", "StaticText26"}};
        for (const auto &h : r1)
            QTest::addRow("Revision1 %s", h[0]) << 1 << h[0] << h[1] << 6 << red1;
        const char *r2[][2] = {{"StaticText13", "StaticText27"},
                               {"StaticText14", "StaticText15"},
                               {"StaticText16", "StaticText22"},
                               {"StaticText17", "StaticText23"},
                               {"StaticText18", "StaticText24"}};
        for (const auto &h : r2)
            QTest::addRow("Revision2 %s", h[0]) << 2 << h[0] << h[1] << 5 << red1;
        QTest::newRow("Revision6 StaticText30") << 6 << "StaticText30" << "StaticText29" << 2 << red6;
        QTest::newRow("Revision6 StaticText32") << 6 << "StaticText32" << "StaticText31" << 8 << red6;
        QTest::newRow("Revision6 StaticText25") << 6 << "StaticText25" << "StaticText21" << 11 << red6;
        QTest::newRow("Revision6 StaticText26") << 6 << "StaticText26" << "StaticText22" << 11 << red6;
        QTest::newRow("Revision6 StaticText27") << 6 << "StaticText27" << "StaticText23" << 11 << red6;
    }

    void hoverHints()
    {
        QFETCH(int, page);
        QFETCH(QString, hint);
        QFETCH(QString, target);
        QFETCH(int, shownBy);
        QFETCH(QColor, red);
        PageWindow *p = reach(page);
        QVERIFY(p);
        auto *h = p->control<HoverLabel>(hint.toLatin1().constData());
        QVERIFY(h);

        press(p, shownBy - 1);
        QVERIFY(h->isHidden());
        const auto before = labelColours(p);
        QTest::mouseMove(p, h->geometry().center());
        QTest::mouseMove(p, QPoint(5, 5));
        QCOMPARE(changed(before, labelColours(p)), QStringList());

        press(p, 1);
        QVERIFY(!h->isHidden());
        const auto black = labelColours(p);
        QCOMPARE(black.value(target), QColor(0, 0, 0));
        QTest::mouseMove(p, h->geometry().center());
        QCOMPARE(changed(black, labelColours(p)), QStringList{target + ' ' + red.name()});
        QCOMPARE(labelColours(p).value(target), red);  // exactly this red
        QTest::mouseMove(p, QPoint(5, 5));
        QCOMPARE(changed(black, labelColours(p)), QStringList());
        // Leaving gives black, whatever the colour was before.
        Controls::setTextColor(p->label(target.toLatin1().constData()), QColor(0x12, 0x34, 0x56));
        enter(h);
        leave(h);
        QCOMPARE(labelColours(p).value(target), QColor(0, 0, 0));
    }

    // From one "?" straight onto the next: the first target black, the second red.
    void passingFromHintToHint()
    {
        PageWindow *p = reach(1);
        QVERIFY(p);
        press(p, 6);
        auto *first = p->control<HoverLabel>("StaticText15");
        auto *second = p->control<HoverLabel>("StaticText16");
        enter(first);
        QCOMPARE(Controls::textColor(p->control("StaticText28")), QColor(0xfa, 0, 0));
        leave(first);
        enter(second);
        QCOMPARE(Controls::textColor(p->control("StaticText28")), QColor(0, 0, 0));
        QCOMPARE(Controls::textColor(p->control("StaticText26")), QColor(0xfa, 0, 0));
        QCOMPARE(Controls::textColor(p->control("StaticText39")), QColor(0, 0, 0));  // the zeros stay black
    }

    // The keyboard sees what the pointer sees: a "?" is a Tab stop once the lesson has
    // shown it, and never before. With the focus on it, its target alone is red, in the
    // page's hint red, and the "?" is framed; Tab on leaves the target black and the "?"
    // as it was.
    void hintsByTab_data() { hoverHints_data(); }

    void hintsByTab()
    {
        QFETCH(int, page);
        QFETCH(QString, hint);
        QFETCH(QString, target);
        QFETCH(int, shownBy);
        QFETCH(QColor, red);
        PageWindow *p = reach(page);
        QVERIFY(p);
        QApplication::setActiveWindow(p);
        QVERIFY(QTest::qWaitForWindowActive(p));
        auto *h = p->control<HoverLabel>(hint.toLatin1().constData());

        press(p, shownBy - 1);
        QVERIFY(h->isHidden());
        const auto hidden = labelColours(p);
        const QStringList round = HintKeys::tabRound();
        QVERIFY2(!round.contains(hint), qPrintable(round.join(' ')));
        QCOMPARE(changed(hidden, labelColours(p)), QStringList());

        press(p, 1);
        QVERIFY(!h->isHidden());
        const auto rest = labelColours(p);
        QCOMPARE(rest.value(target), QColor(0, 0, 0));
        const QImage atRest = h->grab().toImage();
        QVERIFY(HintKeys::tabOnto(h));
        QCOMPARE(changed(rest, labelColours(p)), QStringList{target + ' ' + red.name()});
        QVERIFY(HintKeys::framedAgainst(h->grab().toImage(), atRest));

        QTest::keyClick(h, Qt::Key_Tab);
        QVERIFY(HintKeys::focused() != h);
        QCOMPARE(labelColours(p).value(target), QColor(0, 0, 0));
        QCOMPARE(h->grab().toImage(), atRest);
        QVERIFY(p->isVisible());
    }
};

QTEST_MAIN(TestCountingHints)
#include "tst_countinghints.moc"
