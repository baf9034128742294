// The exercise window's form: every control in creation order, with its place, font and text.

#include "exercise/ExerciseWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

#include "app/Form.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "exercise/Shell.h"
#include "numbers/NumberEntry.h"

namespace {

// The window's content: back colour and backdrop picture.
class Backdrop : public QWidget {
public:
    // The object name is set on the content widget. Form::build places the kForm controls under
    // it, and the lookups in bindControls search from it.
    explicit Backdrop(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Window1Content")); }

protected:
    // The whole rect is filled with the pink back colour first. The backdrop is then drawn from
    // the top-left corner at its own size, so any part it leaves uncovered keeps the colour.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xff, 0xea, 0xea));
        const QPixmap back = Pictures::exerciseBackdrop();
        // When the backdrop picture is null, only the plain colour is painted.
        if (!back.isNull()) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);  // the sharp copy on a screen scaled by a fraction
            p.drawPixmap(0, 0, back);
        }
    }
};

using namespace Form;

// The exercise window's controls in creation order (a later one lies above an earlier
// one; the tab order is set apart, see orderTabStops). Places are the content's, 733 x 550.
constexpr Row kForm[] = {
    rect("Rectangle2", {190, 346, 344, 26}, 0xffffff, 0x000000),
    field("AnswerField", {192, 349, 340, 22}, helv(15, Bold), Align::Left, 0x6c18b0).in("Rectangle2").most(42)
        .disabled(),
    canvas("Canvas3", {196, 347, 338, 30}).hidden(),
    // Thirty digits however they are grouped: the window sets the limit by digits.
    field("NumberField", {233, 253, 295, 22}, helv(15, Bold), Align::Left, 0x000000),
    chooser("PopupMenu1", {455, 282, 71, 20}, system(12), "").hidden().disabled(),
    button("OKButton", {617, 349, 76, 20}, "OK").isDefault().hidden(),
    button("PushButton2", {17, 43, 76, 20}, "Info"),
    label("StaticText1", {26, 100, 100, 20}, system(12), Align::Left, 0x000000, "SELECT MODE").oneLine(),
    label("StaticText2", {26, 118, 119, 20}, system(12), Align::Left, 0x5918bb, "Sums Provided By").oneLine(),
    radio("RadioButton1", {122, 138, 18, 18}, "").checked(),
    radio("RadioButton2", {122, 163, 18, 18}, ""),
    label("StaticText3", {17, 137, 95, 20}, system(12), Align::Right, 0x5918bb, "Tallimo").oneLine(),
    label("StaticText4", {15, 161, 98, 19}, system(12), Align::Right, 0xaaaaaa, "You, the User").oneLine(),
    field("NameField", {189, 142, 380, 22}, system(12), Align::Left, 0x000000).most(40),
    field("ClassField", {287, 193, 120, 22}, system(12), Align::Left, 0x000000).most(12),
    field("DateField", {189, 193, 82, 22}, system(12), Align::Left, 0x000000).most(11),
    button("PrintButton", {600, 191, 100, 20}, "Print  Report").hidden(),
    button("QuitButton", {617, 43, 76, 20}, "Quit").hidden(),
    field("EquationNumber", {189, 253, 36, 22}, helv(15, Bold), Align::Left, 0x000000).readOnly(),
    timer("Timer1", 1000),
    button("HelpButton", {617, 485, 76, 20}, ""),
    label("ScoreText", {629, 117, 51, 21}, system(20, Bold), Align::Right, 0x000000, ""),
    label("TimerText", {625, 254, 60, 16}, system(16), Align::Centre, 0x000000, "").oneLine(),
    label("RorWStaticText", {87, 386, 565, 23}, helv(15, Bold), Align::Centre, 0x612ccc, ""),
    label("StaticText5", {58, 421, 195, 18}, helv(14, Bold), Align::Left, 0x888888, "Answer in ordinary form.")
        .oneLine(),
    label("StaticText7", {474, 421, 205, 18}, helv(14, Bold), Align::Left, 0x888888, "Answer in Standard Form.")
        .oneLine(),
    label("StaticText11", {189, 121, 219, 20}, helv(14), Align::Left, 0x1822cd, "Please type in your name.")
        .oneLine(),
    label("StaticText12", {189, 174, 59, 20}, helv(14), Align::Left, 0xaaaaaa, "Date").oneLine(),
    label("StaticText13", {33, 252, 146, 22}, helv(14), Align::Right, 0x1822cd, "Question Number:").oneLine()
        .hidden(),
    label("StaticText14", {193, 326, 340, 22}, system(14), Align::Left, 0x777777, "").oneLine(),
    label("StaticText15", {233, 229, 300, 22}, helv(14), Align::Left, 0x1822cd, "Number").oneLine().hidden(),
    label("StaticText16", {77, 280, 368, 24}, helv(14), Align::Right, 0x888888, "Number of Significant Figures:")
        .oneLine()
        .hidden(),
    button("StartButton", {604, 192, 98, 20}, "Practise Now").isDefault().disabled(),
    picture("ImageWell1", {211, 481, 32, 32}).index(1),
    picture("ImageWell1", {268, 481, 32, 32}).index(2),
    picture("ImageWell1", {324, 481, 32, 32}).index(3),
    picture("ImageWell1", {381, 481, 32, 32}).index(4),
    picture("ImageWell1", {437, 481, 32, 32}).index(5),
    picture("ImageWell1", {494, 481, 32, 32}).index(6),
    label("StaticText17", {103, 485, 92, 22}, helv(14), Align::Right, 0x5918bb, "Awards:").oneLine(),
    label("StaticText18", {609, 87, 92, 22}, helv(14, Bold), Align::Centre, 0x5918bb, "Scoreboard").oneLine(),
    label("StaticText19", {608, 224, 92, 22}, helv(14), Align::Centre, 0x8154d1, "Timer").oneLine().hidden(),
    canvas("Canvas1", {474, 439, 193, 22}),
    label("StaticText9", {60, 350, 121, 21}, helv(14, Bold), Align::Right, 0x1821cc, "Your Answer:").oneLine()
        .hidden(),
    label("StaticText8", {290, 174, 121, 20}, helv(14), Align::Left, 0x1822cd, "Class (Optional)").oneLine(),
    label("StaticText10", {20, 203, 143, 13}, helv(12), Align::Left, 0x000000, "Enter your answers in"),
    chooser("AnswerForm", {19, 220, 128, 15}, system(9), "Ordinary or Std Form\nOrdinary Form Only\nStandard Form Only"),
    button("ContinueButton", {617, 350, 76, 20}, "Continue").hidden(),
    chooser("PopupMenu2", {17, 73, 132, 20}, system(10), "Significant Figures\nStandard Form"),
    // One ampersand each: Qt shows combo rows as typed, with no mnemonic doubling.
    chooser("PopupMenu3", {17, 199, 148, 20}, system(9),
          "SELECT TYPE OF SUM\nConvert To Standard Form\nConvert To Ordinary Form\nAddition & Subtraction\n"
          "Multiplication & Division\nMiscellaneous")
        .hidden(),
    rect("Rectangle1", {233, 252, 298, 24}, 0xffffff, 0x000000).hidden(),
    canvas("Canvas2", {238, 252, 295, 30}).hidden(),
    chooser("PopupMenu5", {62, 225, 73, 20}, system(10), "Average\nEasy").hidden(),
    label("StaticText20", {2, 224, 54, 21}, system(10), Align::Right, 0x000000, "Level: ").oneLine().hidden(),
    label("StaticText6", {58, 441, 331, 23}, helv(16, Bold), Align::Left, 0x000000, "Answer:").oneLine(),
};

}  // namespace

// Construction runs in two steps: setUpWindow creates the content widget, then createControls
// fills it. The opening state in finishBuilding is not called from here.
ExerciseWindow::ExerciseWindow()
{
    setObjectName(QStringLiteral("Window1"));
    setUpWindow();
    createControls();
}

void ExerciseWindow::setUpWindow()
{
    setWindowTitle(QStringLiteral("Tallimo"));
    // CustomizeWindowHint, given only the title and close hints, keeps the title bar and close
    // button but leaves out the minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // QMainWindow takes ownership of the bar it is given as its menu bar. closeEvent gives that
    // ownership back by reparenting the bar before the window goes.
    setMenuBar(Menu::instance());
    menuBar()->setVisible(true);
    content = new Backdrop(this);
    // The fixed size matches the 733 x 550 space in which every place in kForm is given.
    content->setFixedSize(733, 550);
    setCentralWidget(content);
    // Not resizable; the menu bar sits above the 733 x 550 content.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// The order matters. bind can only find controls that build has already made. attachHandlers and
// orderTabStops dereference the pointers that bindControls fills, and attachHandlers also uses the
// award wells. The timer starts last, once its timeout is connected to tickSumClock.
void ExerciseWindow::createControls()
{
    Form::build(content, kForm);
    bindControls();
    attachHandlers();
    orderTabStops();
    // Timer1 is built with the value 1000 from kForm. It is started only after attachHandlers has
    // connected its timeout.
    clockTimer->start();
}

// Tab follows the student's work: the set-up panel, then the sum (number, figures, answer,
// OK, Continue), then the session's buttons. Qt skips what is hidden or disabled. Fields
// that only show a number (the sum's number, a number that takes no typing) are no stops:
// their focus handlers would only hand the focus on.
void ExerciseWindow::orderTabStops()
{
    // The list is the whole tab chain. sumNumberField is left out of it, and the list order
    // decides Tab movement whatever each control's place on screen.
    const QList<QWidget *> order{
        topicChooser, programNumbersRadio, ownNumbersRadio, sumTypeChooser, levelChooser, answerFormChooser,
        nameField, dateField, classField, startButton, numberField, figuresChooser, answerField, okButton,
        continueButton, printButton, quitButton, helpButton, infoButton};
    // Each call puts order[i] straight after order[i - 1]. With 19 widgets this makes 18 calls,
    // from topicChooser to programNumbersRadio through to helpButton to infoButton.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // EquationNumber is built read-only in kForm, so this field stays out of the Tab path.
    sumNumberField->skipTabWhileReadOnly();
    // numberField is editable at first, but markAnswer makes it read-only once a sum is marked.
    // From then on Tab passes over it.
    numberField->skipTabWhileReadOnly();
}

// Each bind looks up a kForm control by its name under content and stores it in the member, so
// "PopupMenu2" becomes topicChooser and "Timer1" becomes clockTimer. A renamed row in kForm has to
// be renamed here too.
void ExerciseWindow::bindControls()
{
    Form::bind(content, answerFrame, "Rectangle2");
    Form::bind(content, answerField, "AnswerField");
    Form::bind(content, markedAnswerCanvas, "Canvas3");
    Form::bind(content, numberField, "NumberField");
    Form::bind(content, figuresChooser, "PopupMenu1");
    Form::bind(content, okButton, "OKButton");
    Form::bind(content, infoButton, "PushButton2");
    Form::bind(content, modeHeading, "StaticText1");
    Form::bind(content, sourceHeading, "StaticText2");
    Form::bind(content, programNumbersRadio, "RadioButton1");
    Form::bind(content, ownNumbersRadio, "RadioButton2");
    Form::bind(content, programNumbersCaption, "StaticText3");
    Form::bind(content, ownNumbersCaption, "StaticText4");
    Form::bind(content, nameField, "NameField");
    Form::bind(content, classField, "ClassField");
    Form::bind(content, dateField, "DateField");
    Form::bind(content, printButton, "PrintButton");
    Form::bind(content, quitButton, "QuitButton");
    Form::bind(content, sumNumberField, "EquationNumber");
    Form::bind(content, clockTimer, "Timer1");
    Form::bind(content, helpButton, "HelpButton");
    Form::bind(content, scoreText, "ScoreText");
    Form::bind(content, clockText, "TimerText");
    Form::bind(content, feedbackLine, "RorWStaticText");
    Form::bind(content, ordinaryAnswerHeading, "StaticText5");
    Form::bind(content, standardAnswerHeading, "StaticText7");
    Form::bind(content, namePrompt, "StaticText11");
    Form::bind(content, dateCaption, "StaticText12");
    Form::bind(content, sumNumberCaption, "StaticText13");
    Form::bind(content, instructionLine, "StaticText14");
    Form::bind(content, numberHeading, "StaticText15");
    Form::bind(content, figuresCaption, "StaticText16");
    Form::bind(content, startButton, "StartButton");
    Form::bind(content, awardsCaption, "StaticText17");
    Form::bind(content, scoreboardHeading, "StaticText18");
    Form::bind(content, clockHeading, "StaticText19");
    Form::bind(content, standardAnswerCanvas, "Canvas1");
    Form::bind(content, yourAnswerCaption, "StaticText9");
    Form::bind(content, classCaption, "StaticText8");
    Form::bind(content, answerFormCaption, "StaticText10");
    Form::bind(content, answerFormChooser, "AnswerForm");
    Form::bind(content, continueButton, "ContinueButton");
    Form::bind(content, topicChooser, "PopupMenu2");
    Form::bind(content, sumTypeChooser, "PopupMenu3");
    Form::bind(content, questionFrame, "Rectangle1");
    Form::bind(content, questionCanvas, "Canvas2");
    Form::bind(content, levelChooser, "PopupMenu5");
    Form::bind(content, levelCaption, "StaticText20");
    Form::bind(content, ordinaryAnswerText, "StaticText6");
    // All six award wells share the name ImageWell1 and differ only by index, 1 to 6. awardWells
    // is therefore filled by index, and its slot 0 is never set by this loop.
    for (ImageWell *well : content->findChildren<ImageWell *>(QStringLiteral("ImageWell1")))
        awardWells[well->index()] = well;
}

// Each lambda captures this and reads the session when it runs, not when it is attached. A later
// change to the separators or setup therefore reaches the handlers.
void ExerciseWindow::attachHandlers()
{
    answerField->onSelectionChange = [this] { rememberAnswerCaret(); };
    // The menus are rebuilt after every edit of the answer text.
    answerField->onTextChanged = [] { Shell::current().refreshMenus(); };
    answerField->onFocusIn = [this] { beginAnswer(); };
    // Each key passes through refuseAnswerKey, with the key text as its argument, before the field
    // accepts it.
    answerField->setKeyFilter([this](const QString &k) { return refuseAnswerKey(k); });
    answerField->typedAs = [this](const QString &typed, bool keypad) {
        // The decimal separator is read from the session at each key. A change of separators
        // mid-session applies to the very next key.
        return NumberEntry::keyTyped(typed, keypad, session.separators.dec);
    };
    markedAnswerCanvas->onPaint = [this](QPainter &g) { paintMarkedAnswer(g); };

    // Thirty digits however they are grouped (39 characters with nine separators): a
    // character limit would refuse digits once separators fill it.
    numberField->mostCharacters = NumberEntry::kMostDigits;
    // The limit is checked against this count, not the raw length. Separators counted out by
    // digitCount take none of the kMostDigits allowance.
    numberField->inputCount = [this](const QString &t) { return NumberEntry::digitCount(t, session.separators); };
    // A mouse press in the number field sets an undo point, whatever the position passed.
    numberField->onMousePress = [this](int, int) { setUndoPoint(); };
    numberField->onSelectionChange = [this] { trackNumberSelection(); };
    numberField->onFocusIn = [this] { routeNumberFocus(); };
    numberField->onTextChanged = [this] { numberEdited(); };
    numberField->setKeyFilter([this](const QString &k) { return refuseNumberKey(k); });
    // The number field converts typed keys in the same way as the answer field, using the same
    // session decimal separator.
    numberField->typedAs = answerField->typedAs;

    figuresChooser->onChange = [this] { figuresChosen(); };
    // Its change sends the focus to the answer: each arrow key would choose a row and
    // send the next key there.
    figuresChooser->confirmChoiceByKeys();
    // Releasing the mouse on the figures chooser puts the number heading back. The handler then
    // returns false.
    figuresChooser->onMouseRelease = [this](int, int) {
        restoreNumberHeading();
        return false;
    };

    // Only moving the mouse over OK is enough to put the focus back in the answer field, with no
    // click needed.
    okButton->onMouseMove = [this](int, int) { focusAnswerOnHover(); };
    okButton->onAction = [this] { markAnswer(); };
    infoButton->onAction = [this] { showInfoBox(); };

    // Moving the mouse over either source button sends the focus to the name field. Entering and
    // leaving each button starts and ends that button's preview.
    programNumbersRadio->onMouseMove = [this](int, int) { focusNameOnHover(); };
    programNumbersRadio->onMouseLeave = [this] { endProgramNumbersPreview(); };
    programNumbersRadio->onMouseEnter = [this] { previewProgramNumbers(); };
    programNumbersRadio->onAction = [this] { programNumbersChosen(); };
    ownNumbersRadio->onMouseMove = [this](int, int) { focusNameOnHover(); };
    ownNumbersRadio->onMouseLeave = [this] { endOwnNumbersPreview(); };
    ownNumbersRadio->onMouseEnter = [this] { previewOwnNumbers(); };
    ownNumbersRadio->onAction = [this] { ownNumbersChosen(); };

    nameField->onTextChanged = [this] { nameEdited(); };
    classField->onTextChanged = [this] { classEdited(); };
    // Hovering Print replaces the score line with the print-from-menu explanation, and leaving
    // Print restores it.
    printButton->onMouseLeave = [this] { restoreScoreLine(); };
    printButton->onMouseEnter = [this] { explainPrintFromMenu(); };
    printButton->onAction = [this] { printReport(); };
    quitButton->onAction = [this] { askToQuit(); };
    sumNumberField->onFocusIn = [this] { passSumNumberFocus(); };
    // With a direct connection, tickSumClock runs inside the timeout emission rather than being
    // queued.
    connect(clockTimer, &QTimer::timeout, this, [this] { tickSumClock(); }, Qt::DirectConnection);
    helpButton->onAction = [this] { openHelpPage(); };
    startButton->onAction = [this] { startSum(); };
    // first[0] is a null picture that only lines up each picture with its well index. The loop
    // fills wells 1 to 6 with their empty pictures, and markAnswer later swaps one well for an
    // award picture.
    const QPixmap first[] = {QPixmap(),
                             Pictures::emptyWell1(), Pictures::emptyWell2(), Pictures::emptyWell3(),
                             Pictures::emptyWell4(), Pictures::emptyWell5(), Pictures::emptyWell6()};
    for (int i = 1; i <= 6; ++i)
        awardWells[i]->setImage(first[i]);
    standardAnswerCanvas->onPaint = [this](QPainter &g) { paintStandardAnswer(g); };
    continueButton->onAction = [this] { continueToNextSum(); };
    // Continue shows where OK stood, with the focus: the second click of a double click
    // on OK, or a second tap of the key that marked, must not pose the next sum before
    // the student has seen the mark.
    continueButton->holdsOffAfterShowing = true;
    // Choosing a topic and choosing a sum type each go to their own handler.
    topicChooser->onChange = [this] { topicChosen(); };
    sumTypeChooser->onChange = [this] { sumTypeChosen(); };
    questionCanvas->onPaint = [this](QPainter &g) { paintQuestion(g); };
}

// Builds the opening state: program-provided numbers first, then the focus on the name field, then
// today's date filled in, then the remaining opening preparation.
void ExerciseWindow::finishBuilding()
{
    startWithProgramNumbers();
    focusName();
    fillInToday();
    prepareOpening();
}

// markAnswer calls this after every outcome. Each canvas then redraws from the current sum's
// record before control returns.
void ExerciseWindow::refreshNow()
{
    // One synchronous paint of the window paints every shown control, canvases included.
    repaint();
}

// A close that refuseCloseUnlessQuitting turns down is ignored and leaves the window and its timer
// untouched.
void ExerciseWindow::closeEvent(QCloseEvent *e)
{
    if (refuseCloseUnlessQuitting()) {
        e->ignore();
        return;
    }
    // The clock is stopped first, so no tick reaches a window that is closing.
    clockTimer->stop();
    forget(this);
    // The menu bar lives for the whole run, not with the window that shows it.
    if (QMenuBar *bar = menuBar())
        bar->setParent(nullptr);
    e->accept();
}

// Both OK and Practise Now are marked default in kForm.
void ExerciseWindow::keyPressEvent(QKeyEvent *e)
{
    // Outside a dialog Qt has no default button: Return presses the visible one.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // OK is tried before Start, so when both are shown and enabled, Return marks the answer. A
        // hidden or disabled button is passed over.
        for (PushButton *b : {okButton, startButton}) {
            if (!b->isHidden() && b->isEnabled()) {
                b->click();
                e->accept();
                return;
            }
        }
    }
    // Other keys, and Return when neither button can act, go to the usual QMainWindow handling.
    QMainWindow::keyPressEvent(e);
}
