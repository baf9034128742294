// The exercise window's form: design values and every control in creation order.

#include "exercise/ExerciseWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

#include "app/Form.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "numbers/NumberEntry.h"

namespace {

// The window's content: back colour and backdrop picture.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Window1Content")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xff, 0xea, 0xea));
        const QPixmap back = TallimoBack2();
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
    popup("PopupMenu1", {455, 282, 71, 20}, system(12), "").hidden().disabled(),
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
    popup("AnswerForm", {19, 220, 128, 15}, system(9), "Ordinary or Std Form\nOrdinary Form Only\nStandard Form Only"),
    button("ContinueButton", {617, 350, 76, 20}, "Continue").hidden(),
    popup("PopupMenu2", {17, 73, 132, 20}, system(10), "Significant Figures\nStandard Form"),
    // One ampersand each: Qt shows combo rows as typed, with no mnemonic doubling.
    popup("PopupMenu3", {17, 199, 148, 20}, system(9),
          "SELECT TYPE OF SUM\nConvert To Standard Form\nConvert To Ordinary Form\nAddition & Subtraction\n"
          "Multiplication & Division\nMiscellaneous")
        .hidden(),
    rect("Rectangle1", {233, 252, 298, 24}, 0xffffff, 0x000000).hidden(),
    canvas("Canvas2", {238, 252, 295, 30}).hidden(),
    popup("PopupMenu5", {62, 225, 73, 20}, system(10), "Average\nEasy").hidden(),
    label("StaticText20", {2, 224, 54, 21}, system(10), Align::Right, 0x000000, "Level: ").oneLine().hidden(),
    label("StaticText6", {58, 441, 331, 23}, helv(16, Bold), Align::Left, 0x000000, "Answer:").oneLine(),
};

}  // namespace

ExerciseWindow::ExerciseWindow()
{
    setObjectName(QStringLiteral("Window1"));
    Layout();
    CreateControls();
}

void ExerciseWindow::Layout()
{
    setWindowTitle(QStringLiteral("Tallimo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setMenuBar(Menu::instance());
    menuBar()->setVisible(true);
    content = new Backdrop(this);
    content->setFixedSize(733, 550);
    setCentralWidget(content);
    // Not resizable; the menu bar sits above the 733 x 550 content.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ExerciseWindow::CreateControls()
{
    Form::build(content, kForm);
    bindControls();
    attachHandlers();
    orderTabStops();
    Timer1->start();
}

// Tab follows the student's work: the set-up panel, then the sum (number, figures, answer,
// OK, Continue), then the session's buttons. Qt skips what is hidden or disabled. Fields
// that only show a number (the sum's number, a number that takes no typing) are no stops:
// their focus handlers would only hand the focus on.
void ExerciseWindow::orderTabStops()
{
    const QList<QWidget *> order{
        PopupMenu2, RadioButton1, RadioButton2, PopupMenu3, PopupMenu5, AnswerForm, NameField, DateField, ClassField,
        StartButton, NumberField, PopupMenu1, AnswerField, OKButton, ContinueButton, PrintButton, QuitButton,
        HelpButton, PushButton2};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    EquationNumber->skipTabWhileReadOnly();
    NumberField->skipTabWhileReadOnly();
}

void ExerciseWindow::bindControls()
{
    Form::bind(content, Rectangle2, "Rectangle2");
    Form::bind(content, AnswerField, "AnswerField");
    Form::bind(content, Canvas3, "Canvas3");
    Form::bind(content, NumberField, "NumberField");
    Form::bind(content, PopupMenu1, "PopupMenu1");
    Form::bind(content, OKButton, "OKButton");
    Form::bind(content, PushButton2, "PushButton2");
    Form::bind(content, StaticText1, "StaticText1");
    Form::bind(content, StaticText2, "StaticText2");
    Form::bind(content, RadioButton1, "RadioButton1");
    Form::bind(content, RadioButton2, "RadioButton2");
    Form::bind(content, StaticText3, "StaticText3");
    Form::bind(content, StaticText4, "StaticText4");
    Form::bind(content, NameField, "NameField");
    Form::bind(content, ClassField, "ClassField");
    Form::bind(content, DateField, "DateField");
    Form::bind(content, PrintButton, "PrintButton");
    Form::bind(content, QuitButton, "QuitButton");
    Form::bind(content, EquationNumber, "EquationNumber");
    Form::bind(content, Timer1, "Timer1");
    Form::bind(content, HelpButton, "HelpButton");
    Form::bind(content, ScoreText, "ScoreText");
    Form::bind(content, TimerText, "TimerText");
    Form::bind(content, RorWStaticText, "RorWStaticText");
    Form::bind(content, StaticText5, "StaticText5");
    Form::bind(content, StaticText7, "StaticText7");
    Form::bind(content, StaticText11, "StaticText11");
    Form::bind(content, StaticText12, "StaticText12");
    Form::bind(content, StaticText13, "StaticText13");
    Form::bind(content, StaticText14, "StaticText14");
    Form::bind(content, StaticText15, "StaticText15");
    Form::bind(content, StaticText16, "StaticText16");
    Form::bind(content, StartButton, "StartButton");
    Form::bind(content, StaticText17, "StaticText17");
    Form::bind(content, StaticText18, "StaticText18");
    Form::bind(content, StaticText19, "StaticText19");
    Form::bind(content, Canvas1, "Canvas1");
    Form::bind(content, StaticText9, "StaticText9");
    Form::bind(content, StaticText8, "StaticText8");
    Form::bind(content, StaticText10, "StaticText10");
    Form::bind(content, AnswerForm, "AnswerForm");
    Form::bind(content, ContinueButton, "ContinueButton");
    Form::bind(content, PopupMenu2, "PopupMenu2");
    Form::bind(content, PopupMenu3, "PopupMenu3");
    Form::bind(content, Rectangle1, "Rectangle1");
    Form::bind(content, Canvas2, "Canvas2");
    Form::bind(content, PopupMenu5, "PopupMenu5");
    Form::bind(content, StaticText20, "StaticText20");
    Form::bind(content, StaticText6, "StaticText6");
    for (ImageWell *well : content->findChildren<ImageWell *>(QStringLiteral("ImageWell1")))
        ImageWell1[well->index()] = well;
}

void ExerciseWindow::attachHandlers()
{
    AnswerField->onMouseExit = [this] { AnswerField_MouseExit(); };
    AnswerField->onMouseMove = [this](int x, int y) { AnswerField_MouseMove(x, y); };
    AnswerField->onSelChange = [this] { AnswerField_SelChange(); };
    AnswerField->onTextChange = [this] { AnswerField_TextChange(); };
    AnswerField->onGotFocus = [this] { AnswerField_GotFocus(); };
    AnswerField->setKeyDown([this](const QString &k) { return AnswerField_KeyDown(k); });
    AnswerField->typedAs = NumberEntry::latinDigits;
    Canvas3->onPaint = [this](QPainter &g) { Canvas3_Paint(g); };

    // Thirty digits however they are grouped (39 characters with nine separators): a
    // character limit would refuse digits once separators fill it.
    NumberField->mostCharacters = NumberEntry::kMostDigits;
    NumberField->inputCount = [this](const QString &t) { return NumberEntry::digitCount(t, session.separators); };
    NumberField->onMouseDown = [this](int x, int y) { return NumberField_MouseDown(x, y); };
    NumberField->onSelChange = [this] { NumberField_SelChange(); };
    NumberField->onGotFocus = [this] { NumberField_GotFocus(); };
    NumberField->onMouseMove = [this](int x, int y) { NumberField_MouseMove(x, y); };
    NumberField->onMouseExit = [this] { NumberField_MouseExit(); };
    NumberField->onTextChange = [this] { NumberField_TextChange(); };
    NumberField->setKeyDown([this](const QString &k) { return NumberField_KeyDown(k); });
    NumberField->typedAs = NumberEntry::latinDigits;

    PopupMenu1->onMouseMove = [this](int x, int y) { PopupMenu1_MouseMove(x, y); };
    PopupMenu1->onMouseExit = [this] { PopupMenu1_MouseExit(); };
    PopupMenu1->onChange = [this] { PopupMenu1_Change(); };
    PopupMenu1->onMouseUp = [this](int x, int y) { return PopupMenu1_MouseUp(x, y); };

    OKButton->onMouseMove = [this](int x, int y) { OKButton_MouseMove(x, y); };
    OKButton->onAction = [this] { OKButton_Action(); };
    PushButton2->onAction = [this] { PushButton2_Action(); };

    RadioButton1->onMouseMove = [this](int x, int y) { RadioButton1_MouseMove(x, y); };
    RadioButton1->onMouseExit = [this] { RadioButton1_MouseExit(); };
    RadioButton1->onMouseEnter = [this] { RadioButton1_MouseEnter(); };
    RadioButton1->onAction = [this] { RadioButton1_Action(); };
    RadioButton2->onMouseMove = [this](int x, int y) { RadioButton2_MouseMove(x, y); };
    RadioButton2->onMouseExit = [this] { RadioButton2_MouseExit(); };
    RadioButton2->onMouseEnter = [this] { RadioButton2_MouseEnter(); };
    RadioButton2->onAction = [this] { RadioButton2_Action(); };

    NameField->onTextChange = [this] { NameField_TextChange(); };
    ClassField->onTextChange = [this] { ClassField_TextChange(); };
    PrintButton->onMouseExit = [this] { PrintButton_MouseExit(); };
    PrintButton->onMouseEnter = [this] { PrintButton_MouseEnter(); };
    PrintButton->onAction = [this] { PrintButton_Action(); };
    QuitButton->onAction = [this] { QuitButton_Action(); };
    EquationNumber->onGotFocus = [this] { EquationNumber_GotFocus(); };
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); }, Qt::DirectConnection);
    HelpButton->onAction = [this] { HelpButton_Action(); };
    StartButton->onAction = [this] { StartButton_Action(); };
    const QPixmap first[] = {QPixmap(), Incol1(), Incol2(), Incol3(), Incol4(), Incol5(), Incol6()};
    for (int i = 1; i <= 6; ++i)
        ImageWell1[i]->setImage(first[i]);
    Canvas1->onPaint = [this](QPainter &g) { Canvas1_Paint(g); };
    ContinueButton->onAction = [this] { ContinueButton_Action(); };
    // Continue shows where OK stood: the second click of a double click on OK must not
    // pose the next sum before the student has seen the mark.
    ContinueButton->holdsOffAfterShowing = true;
    PopupMenu2->onChange = [this] { PopupMenu2_Change(); };
    PopupMenu3->onChange = [this] { PopupMenu3_Change(); };
    Canvas2->onPaint = [this](QPainter &g) { Canvas2_Paint(g); };
}

void ExerciseWindow::openEvents()
{
    RadioButton1_Open();
    NameField_Open();
    DateField_Open();
    Event_Open();
}

void ExerciseWindow::RefreshNow()
{
    // One synchronous paint of the window paints every shown control, canvases included.
    repaint();
}

void ExerciseWindow::closeEvent(QCloseEvent *e)
{
    if (Event_CancelClose(false)) {
        e->ignore();
        return;
    }
    Timer1->stop();
    forget(this);
    // The menu bar lives for the whole run, not with the window that shows it.
    if (QMenuBar *bar = menuBar())
        bar->setParent(nullptr);
    e->accept();
}

void ExerciseWindow::keyPressEvent(QKeyEvent *e)
{
    // Outside a dialog Qt has no default button: Return presses the visible one.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        for (PushButton *b : {OKButton, StartButton}) {
            if (!b->isHidden() && b->isEnabled()) {
                b->click();
                e->accept();
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(e);
}
