#include <QtTest>

#include <QProcess>
#include <QTimer>
#include <functional>

#include "app/PreferencesWindow.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/QuitDialog.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "info/ProgramHelpTabs.h"
#include "numbers/Session.h"
#include "tutorial/Lesson.h"
#include "tutorial/TutorialPages.h"

// Every control that the code names is in its window's form. Each window and page opens
// as the program opens it, once before the first sum with the separators set and once
// during the session without them: building a page looks up every name of its lesson
// (steps, hints, counts), its handlers and its separator-dependent choices, and a name
// that is not there stops the program. The form tables are checked too: each name is
// built once, as the kind of control its row says. A child run of this test shows that a
// name missing from a form stops the program with a message that names it, in this
// build as in every other.
namespace {

// ---- Every window -----------------------------------------------------------------------

struct Window {
    const char *name;
    std::function<QWidget *()> open;
    const PageDef *def = nullptr;  // a page's definition; nullptr for the other windows
};

template <const PageDef &S>
Window page()
{
    return {S.name, [] { return static_cast<QWidget *>(Page<S>::instance()); }, &S};
}

template <class W>
Window window(const char *name)
{
    return {name, [] { return static_cast<QWidget *>(W::instance()); }};
}

QList<Window> everyWindow()
{
    return {
        {"Window1", [] { return static_cast<QWidget *>(ExerciseWindow::existing()); }},
        window<PreferencesWindow>("Window2"),
        window<QuitBeforeReportDialog>("QuitDialogBox"),
        window<QuitAfterReportDialog>("QuitDialogBox2"),
        page<kCountingWholeNumbersPage>(),
        page<kCountingDecimalsPage>(),
        page<kRoundingWholeNumbersPage>(),
        page<kRoundingDecimalsPage>(),
        page<kRoundingBelowOnePage>(),
        page<kTutorialSummaryPage>(),
        page<kWholeNumberAnswersNote>(),
        page<kRoundingWholeNumbersHelp>(),
        page<kRoundingDecimalsHelp>(),
        page<kRoundingBelowOneHelp>(),
        page<kToStandardFormHelp>(),
        page<kToOrdinaryFormHelp>(),
        page<kAddingPositivePowersHelp>(),
        page<kAddingNegativePowersHelp>(),
        page<kSubtractingPositivePowersHelp>(),
        page<kSubtractingNegativePowersHelp>(),
        page<kMultiplyingHelp>(),
        page<kDividingHelp>(),
        page<kMultiplyingAdjustedHelp>(),
        page<kDividingAdjustedHelp>(),
        page<kInfoBox>(),
        page<kProgramHelpWindow>(),
        page<kAboutBox>(),
    };
}

// The class a row of this kind builds.
const char *classOf(Form::Kind kind)
{
    switch (kind) {
    case Form::Kind::Label: return "Label";
    case Form::Kind::Hover: return "HoverLabel";
    case Form::Kind::Button: return "PushButton";
    case Form::Kind::Field: return "TextField";
    case Form::Kind::Rectangle: return "RectangleControl";
    case Form::Kind::Line: return "LineControl";
    case Form::Kind::Rule: return "RuleControl";
    case Form::Kind::Picture: return "ImageWell";
    case Form::Kind::Timer: return "QTimer";
    case Form::Kind::Canvas: return "Canvas";
    case Form::Kind::Radio: return "RadioButton";
    case Form::Kind::Chooser: return "Chooser";
    case Form::Kind::Combo: return "QComboBox";
    }
    return "";
}

// The form tables a page is built from: its own, and the program help window's tabs.
QList<Form::Table> tablesOf(const PageDef &def)
{
    QList<Form::Table> tables{def.form};
    if (&def == &kProgramHelpWindow) {
        for (const ProgramHelpTabs::Tab &tab : ProgramHelpTabs::kTabs)
            tables << tab.controls;
    }
    return tables;
}

// ---- A page with a fault, for the child run -------------------------------------------

using namespace Form;
using namespace Tutorial;

constexpr Row kFaultForm[] = {
    label("Label1", {10, 10, 100, 20}, helv(12), Align::Left, 0x000000, "4"),
    hover("Hint1", {120, 10, 16, 16}, helv(14), 0x4618c6, "?"),
    label("Count", {10, 40, 300, 20}, helv(12), Align::Left, 0x000000, "Count to 1 significant figure.").hidden(),
    line("EndLine", 10, 30, 110, 30).hidden(),
    timer("Timer1", 900),
    button("PushButton3", {590, 470, 69, 20}, "Continue"),
};

constexpr Act kShows[] = {show("Label1")};
constexpr Act kShowsMissing[] = {show("NoSuchLabel")};
constexpr Act kPushesLabel[] = {push("Label1")};
constexpr Act kStartsNoCount[] = {animate("Timer9")};
constexpr Step kFine[] = {kShows};
constexpr Step kStepNamesMissing[] = {kShows, kShowsMissing};
constexpr Step kStepPushesLabel[] = {kPushesLabel};
constexpr Step kStepStartsNoCount[] = {kStartsNoCount};
constexpr Hint kHints[] = {{"Hint1", "Label1"}};
constexpr Hint kHintOfMissing[] = {{"NoSuchHint", "Label1"}};
constexpr Animation kCountOfMissing[] = {
    {"Timer1", "Count", Sep::Group, {{"Label1"}, {"1 significant figure."}, {"Label1"}, "EndLine"},
     {{"NoSuchCell"}, {"1 significant figure."}, {"NoSuchCell"}, "EndLine"}}};

constexpr Lesson kFaults[] = {
    {"PushButton3", kFine, kHints, 0xff0000, {}},
    {"PushButton3", kStepNamesMissing, {}, 0xff0000, {}},
    {"PushButton3", kStepPushesLabel, {}, 0xff0000, {}},
    {"PushButton3", kStepStartsNoCount, {}, 0xff0000, {}},
    {"PushButton3", kFine, kHintOfMissing, 0xff0000, {}},
    {"PushButton3", kFine, {}, 0xff0000, kCountOfMissing},
    {"NoSuchButton", kFine, {}, 0xff0000, {}},
};

// What the child run builds: a lesson of kFaults, or one of these faults in a handler.
enum Fault { LessonFault = 0, HandlerFault = 100, BoundFault, KindFault };
int s_fault = 0;

void wireFault(PageWindow &page)
{
    switch (s_fault) {
    case HandlerFault: page.onAction("NoSuchButton", [] {}); break;
    case BoundFault: {
        Label *member = nullptr;
        Form::bind(&page, member, "NoSuchMember");
        break;
    }
    case KindFault: page.control<QTimer>("Label1"); break;
    default: attach(page, kFaults[s_fault]); break;
    }
}

const char *const kFaultVariable = "CONTROLNAMES_FAULT";

}  // namespace

const PageDef kFaultPage{"FaultPage", kFrame, kFaultForm, nullptr, nullptr, wireFault};
using FaultPage = Page<kFaultPage>;

namespace {
// The program's session, which the tests set up.
Session &session = currentSession();
}  // namespace

class TestControlNames : public QObject {
    Q_OBJECT

    ExerciseFixture f;

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }

    void cleanupTestCase() { f.closeAll(); }

    void everyWindowFindsItsNames_data()
    {
        QTest::addColumn<int>("window");
        QTest::addColumn<bool>("teachTime");
        const QList<Window> windows = everyWindow();
        for (int i = 0; i < windows.size(); ++i) {
            QTest::addRow("%s, separators set, before the first sum", windows[i].name) << i << true;
            QTest::addRow("%s, no separators, during the session", windows[i].name) << i << false;
        }
    }

    void everyWindowFindsItsNames()
    {
        QFETCH(int, window);
        QFETCH(bool, teachTime);
        const Window w = everyWindow().at(window);
        f.open();
        const QString sep = teachTime ? QStringLiteral(" ") : QString();
        session.separators.group = sep;
        session.separators.groupDec = sep;
        if (!teachTime)
            session.sums.resize(1);

        QWidget *opened = w.open();  // a name not in the form stops the program here
        QVERIFY(opened);
        QCOMPARE(opened->objectName(), QString::fromLatin1(w.name));
        if (!w.def)
            return;
        for (const Form::Table &table : tablesOf(*w.def)) {
            for (const Form::Row &row : table) {
                const QList<QObject *> found = opened->findChildren<QObject *>(QString::fromLatin1(row.name));
                QVERIFY2(found.size() == 1, row.name);
                QVERIFY2(qstrcmp(found.first()->metaObject()->className(), classOf(row.kind)) == 0, row.name);
            }
        }
        for (const char *button : {w.def->wayOut, w.def->cancel}) {
            if (button)
                QVERIFY2(Form::find<PushButton>(opened, button), button);
        }
    }

    // A name missing from the form stops the program, whichever way the code names it,
    // with a message that names it and the window.
    void aMissingNameStopsTheProgram_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("a lesson's step") << 1 << "FaultPage: no control named \"NoSuchLabel\"";
        QTest::newRow("a button pushed by a step that is a label")
            << 2 << "FaultPage: the control \"Label1\" is a Label, not a PushButton";
        QTest::newRow("a step that starts no count") << 3 << "FaultPage: no counting animation runs on \"Timer9\"";
        QTest::newRow("a hint") << 4 << "FaultPage: no control named \"NoSuchHint\"";
        QTest::newRow("a cell that only an empty separator counts") << 5 << "FaultPage: no control named \"NoSuchCell\"";
        QTest::newRow("a lesson's Continue") << 6 << "FaultPage: no control named \"NoSuchButton\"";
        QTest::newRow("a handler's button") << int(HandlerFault) << "FaultPage: no control named \"NoSuchButton\"";
        QTest::newRow("a window's member") << int(BoundFault) << "FaultPage: no control named \"NoSuchMember\"";
        QTest::newRow("a control of another kind")
            << int(KindFault) << "FaultPage: the control \"Label1\" is a Label, not a QTimer";
    }

    void aMissingNameStopsTheProgram()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFaultVariable), QString::number(fault));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        const QString told = QString::fromUtf8(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(told.contains(message), qPrintable(told));
    }

    // The child run itself: the same page without a fault opens and closes quietly.
    void theFaultlessPageOpens()
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kFaultVariable), QStringLiteral("0"));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (qEnvironmentVariableIsSet(kFaultVariable)) {
        // The child run: builds the page with its fault; only a faultless page gets past.
        s_fault = qEnvironmentVariableIntValue(kFaultVariable);
        FaultPage::instance()->closePage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return 0;
    }
    TestControlNames test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_controlnames.moc"
