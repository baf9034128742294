// Every window beside the exercise window and the tutorial, from the keyboard: it opens
// with the focus on the student's next step, and one key on whatever has the focus
// (Space, Return, Escape) does only what that step or the window's own default and cancel
// buttons do. No key ends the session or changes the sum. Tab walks a page's blue "?"
// hints too.

#include <QtTest>

#include <QPointer>
#include <algorithm>
#include <QTabWidget>

#include "app/PreferencesWindow.h"
#include "exercise/ExerciseFixture.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"

namespace {

struct Opening {
    const char *window;
    int sums;  // session.sumNumber() when it opens: 0 before the first sum (teach time), 1 after it
    QWidget *(*open)();
};

template <class W>
QWidget *openWindow()
{
    return W::instance();
}

const Opening kOpenings[] = {
    {"Window2", 0, openWindow<PreferencesWindow>},
    {"InfoBox", 1, openWindow<InfoBox>},
    {"AboutBox", 1, openWindow<AboutBox>},
    {"MainHelp", 1, openWindow<ProgramHelpWindow>},
    {"HelpWindow101", 0, openWindow<ToStandardFormHelp>},
    {"HelpWindow105", 0, openWindow<SubtractingPositivePowersHelp>},
    {"HelpWindow110", 0, openWindow<DividingAdjustedHelp>},
    {"HelpWindow1", 1, openWindow<RoundingWholeNumbersHelp>},
    {"HelpWindow3", 1, openWindow<RoundingBelowOneHelp>},
    {"HelpWindow104", 1, openWindow<AddingNegativePowersHelp>},
    {"HelpWindow110 in help time", 1, openWindow<DividingAdjustedHelp>},
    {"RevHelp", 1, openWindow<WholeNumberAnswersNote>},
};

const Opening *openingOf(const QString &name)
{
    for (const Opening &o : kOpenings) {
        if (name == QLatin1String(o.window))
            return &o;
    }
    return nullptr;
}

QWidget *focused() { return QApplication::focusWidget(); }

// The shown top-level window of that name, if any.
QWidget *shownWindow(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestKeyboardWalk : public QObject {
    Q_OBJECT

    ExerciseFixture f;

    // A fresh session with the sums the window needs, and the window opened and active.
    void open(const Opening &o, QPointer<QWidget> &w)
    {
        f.open();
        session.sums.resize(std::size_t(o.sums));
        w = o.open();
        QVERIFY(w);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void cleanupTestCase() { f.closeAll(); }

    // What one key does: "stays" (the window stays open), "closes", or the name of the
    // window that takes its place.
    void singleKey_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        const struct {
            const char *window;
            const char *focus;
            const char *space, *enter, *escape;
        } rows[] = {
            // The separator is what the student works on; neither button is the default.
            {"Window2", "ComboBox2", "stays", "stays", "stays"},
            {"InfoBox", "PushButton1", "closes", "closes", "stays"},
            {"AboutBox", "PushButton1", "closes", "stays", "stays"},
            // The tabs are read next; Close is the cancel button.
            {"MainHelp", "TabPanel1", "stays", "stays", "closes"},
            // Before the first sum the chain reads on with Next; its last page closes.
            {"HelpWindow101", "NButton", "HelpWindow102", "stays", "stays"},
            {"HelpWindow105", "NButton", "HelpWindow106", "stays", "stays"},
            {"HelpWindow110", "CButton", "closes", "stays", "stays"},
            // Once a sum is posed a help page has Close alone, the default.
            {"HelpWindow1", "CButton", "closes", "closes", "stays"},
            {"HelpWindow3", "CButton", "closes", "closes", "stays"},
            {"HelpWindow104", "CButton", "closes", "closes", "stays"},
            {"HelpWindow110 in help time", "CButton", "closes", "closes", "stays"},
            // The note's "OK" leads back to the help page that opened it.
            {"RevHelp", "BackButton", "HelpWindow2", "HelpWindow2", "stays"},
        };
        for (const auto &r : rows) {
            QTest::addRow("%s, Space", r.window) << r.window << r.focus << int(Qt::Key_Space) << r.space;
            QTest::addRow("%s, Return", r.window) << r.window << r.focus << int(Qt::Key_Return) << r.enter;
            QTest::addRow("%s, Escape", r.window) << r.window << r.focus << int(Qt::Key_Escape) << r.escape;
        }
    }

    void singleKey()
    {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, result);
        const Opening *o = openingOf(window);
        QVERIFY(o);
        QPointer<QWidget> w;
        CHECKED(open(*o, w));

        QWidget *step = w->findChild<QWidget *>(focus);
        QVERIFY(step);
        if (QWidget *proxy = step->focusProxy())
            step = proxy;
        QCOMPARE(focused(), step);

        QTest::keyClick(focused(), Qt::Key(key));
        if (result == QLatin1String("stays")) {
            QVERIFY(w && w->isVisible());
        } else {
            QVERIFY(!w || !w->isVisible());
            if (result != QLatin1String("closes"))
                QVERIFY(shownWindow(result));
        }
        QCOMPARE(ExerciseWindow::existing(), f.w);
        QCOMPARE(session.sumNumber(), o->sums);
        QVERIFY(!session.quitting);
    }

    // Tab walks a page's blue "?" hints in reading order, between its step and its way
    // out, and Shift+Tab walks them back.
    void hintsInTheTabWalk_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("stops");  // from the focus the window gives, which comes last
        QTest::newRow("HelpWindow1") << "HelpWindow1" << QStringList{"StaticText54", "StaticText55", "CButton"};
        QTest::newRow("HelpWindow3") << "HelpWindow3" << QStringList{"StaticText54", "StaticText55", "CButton"};
        QTest::newRow("RevHelp") << "RevHelp"
                                 << QStringList{"StaticText25", "StaticText14", "StaticText15", "BackButton"};
    }

    void hintsInTheTabWalk()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, stops);
        const Opening *o = openingOf(window);
        QVERIFY(o);
        QPointer<QWidget> w;
        CHECKED(open(*o, w));
        QCOMPARE(focused()->objectName(), stops.last());

        const auto walk = [](Qt::Key key) {
            QStringList walked;
            const QWidget *start = focused();
            for (int k = 0; k < 8 && focused(); ++k) {
                QTest::keyClick(focused(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                walked << (focused() ? focused()->objectName() : QStringLiteral("(nowhere)"));
                if (focused() == start)
                    break;
            }
            return walked;
        };
        QCOMPARE(walk(Qt::Key_Tab), stops);
        QStringList back = stops;
        std::reverse(back.begin(), back.end() - 1);
        QCOMPARE(walk(Qt::Key_Backtab), back);
        QVERIFY(w && w->isVisible());
        QCOMPARE(session.sumNumber(), o->sums);
    }
};

QTEST_MAIN(TestKeyboardWalk)
#include "tst_keyboardwalk.moc"
