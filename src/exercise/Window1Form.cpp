// The exercise window's form: design values and every control in creation order.

#include "exercise/Window1.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>

#include "app/Menu.h"
#include "app/Pictures.h"
#include "numbers/NumberEntry.h"

namespace {

using Controls::designFont;
using Controls::setTextColor;

// label() casts these to Qt::Alignment and adds Qt::AlignTop, so each label's text hangs from the
// top of its box, whichever side it is set to.
enum Align { L = Qt::AlignLeft, R = Qt::AlignRight, Ctr = Qt::AlignHCenter };

// The window's content: back colour and backdrop picture.
class Backdrop : public QWidget {
public:
    // The object name gives the content widget a fixed name of its own, apart from the window's
    // "Window1".
    explicit Backdrop(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Window1Content")); }

protected:
    // The pink fill is painted first and the backdrop picture over it from the top-left corner; if
    // the picture comes back null, only the colour shows.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xff, 0xea, 0xea));
        // The picture is fetched again on every paint rather than kept in a field.
        const QPixmap back = TallimoBack2();
        if (!back.isNull())
            p.drawPixmap(0, 0, back);
    }
};

// Builds one label from its design values; by default it does not wrap and is shown. The caller
// keeps the returned pointer in the matching Window1 member.
StaticText *label(QWidget *parent, const char *name, QRect box, const QString &text,
                  const char *family, int size, bool bold, QRgb color, Align align,
                  bool wraps = false, bool hidden = false)
{
    auto *t = new StaticText(parent, QString::fromLatin1(name));
    t->setGeometry(box);
    // Fonts go through designFont, the same helper Window1Marking uses when it measures text for
    // the canvases.
    t->setFont(designFont(QString::fromLatin1(family), size, bold));
    setTextColor(t, QColor(color));
    t->setAlignment(Qt::Alignment(align) | Qt::AlignTop);
    t->setWordWrap(wraps);
    t->setText(text);
    t->setHidden(hidden);
    return t;
}

// Builds one text field with a white background whatever the palette would give, and sets
// mostCharacters from most; NumberField replaces that limit straight after.
TextField *field(QWidget *parent, const char *name, QRect box, const char *family, int size,
                 bool bold, QRgb color, int most)
{
    auto *f = new TextField(parent, QString::fromLatin1(name));
    f->setGeometry(box);
    f->setFont(designFont(QString::fromLatin1(family), size, bold));
    setTextColor(f, QColor(color));
    QPalette p = f->palette();
    p.setColor(QPalette::Base, Qt::white);
    f->setPalette(p);
    f->mostCharacters = most;
    return f;
}

// isDefault only sets Qt's default flag; outside a dialog that flag does nothing for Return, which
// keyPressEvent below handles for OK and Start.
PushButton *button(QWidget *parent, const char *name, QRect box, const QString &caption,
                   bool isDefault = false, bool hidden = false, bool enabled = true)
{
    auto *b = new PushButton(parent, QString::fromLatin1(name));
    b->setGeometry(box);
    b->setText(caption);
    b->setDefault(isDefault);
    b->setHidden(hidden);
    b->setEnabled(enabled);
    return b;
}

// Fills the rows and, when there are any, chooses the first one with the popup's signals blocked,
// so building the form reports no change. With no rows, as for PopupMenu1, nothing is chosen here.
PopupMenu *popup(QWidget *parent, const char *name, QRect box, int textSize,
                 const QStringList &rows, bool hidden = false, bool enabled = true)
{
    auto *m = new PopupMenu(parent, QString::fromLatin1(name));
    m->setGeometry(box);
    m->setFont(designFont(QStringLiteral("System"), textSize));
    m->setRows(rows);
    if (!rows.isEmpty()) {
        const QSignalBlocker block(m);
        m->setCurrentIndex(0);
    }
    m->setHidden(hidden);
    m->setEnabled(enabled);
    return m;
}

}  // namespace

// CreateControls parents every control to the content widget that Layout makes, so Layout must run
// first.
Window1::Window1()
{
    setObjectName(QStringLiteral("Window1"));
    Layout();
    CreateControls();
}

// Title, frame hints, the shared menu bar and the fixed-size content that all controls sit on.
void Window1::Layout()
{
    setWindowTitle(QStringLiteral("Tallimo"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // The menu bar comes from Menu::instance() and is shared; closeEvent detaches it again before
    // the window goes.
    setMenuBar(Menu::instance());
    menuBar()->setVisible(true);
    content = new Backdrop(this);
    content->setFixedSize(733, 550);
    setCentralWidget(content);
    // Not resizable; the menu bar sits above the 733 x 550 content.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Creation order is also stacking order: in Qt a later sibling is drawn over an earlier one, so
// the canvases and rectangles made later cover the fields they overlap when shown.
void Window1::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
}

void Window1::_CreateControls0()
{
    // Every control below uses design coordinates within the 733 x 550 content, not the window
    // with its menu bar.
    QWidget *w = content;

    Rectangle2 = new RectangleControl(w, QStringLiteral("Rectangle2"));
    // The white frame for the answer field; the field is its child, so its position is given
    // relative to this box.
    Rectangle2->setGeometry(190, 346, 344, 26);

    // The answer field lies inside its white frame.
    AnswerField = field(Rectangle2, "AnswerField", QRect(192 - 190, 349 - 346, 340, 22),
                        "Helvetica", 15, true, 0x6c18b0, 42);
    // The answer field starts disabled; PopupMenu1_Change enables it once a figures row of 1 or
    // more is chosen.
    AnswerField->setEnabled(false);
    AnswerField->onMouseExit = [this] { AnswerField_MouseExit(); };
    AnswerField->onMouseMove = [this](int x, int y) { AnswerField_MouseMove(x, y); };
    AnswerField->onSelChange = [this] { AnswerField_SelChange(); };
    AnswerField->onTextChange = [this] { AnswerField_TextChange(); };
    AnswerField->onGotFocus = [this] { AnswerField_GotFocus(); };
    AnswerField->setKeyDown([this](const QString &k) { return AnswerField_KeyDown(k); });

    Canvas3 = new Canvas(w, QStringLiteral("Canvas3"));
    // Canvas3 covers the answer field's area. OKButton_Action shows it and hides the field after
    // marking, and PopupMenu1_Change hides it again for the next answer.
    Canvas3->setGeometry(196, 347, 338, 30);
    Canvas3->hide();
    Canvas3->onPaint = [this](QPainter &g) { Canvas3_Paint(g); };

    NumberField = field(w, "NumberField", QRect(233, 253, 295, 22), "Helvetica", 15, true, 0x000000, 39);
    // Thirty digits however they are grouped (39 characters with nine separators): a
    // character limit would refuse digits once separators fill it.
    NumberField->mostCharacters = NumberEntry::kMostDigits;
    // The digit count reads the decimal point and both separators from Module1 each time it runs,
    // so a change of separators needs no rebuild of the field.
    NumberField->inputCount = [](const QString &t) {
        return NumberEntry::digitCount(t, {Module1.DecPt, Module1.TSep, Module1.TSepDec});
    };
    NumberField->onMouseDown = [this](int x, int y) { return NumberField_MouseDown(x, y); };
    NumberField->onSelChange = [this] { NumberField_SelChange(); };
    NumberField->onGotFocus = [this] { NumberField_GotFocus(); };
    NumberField->onMouseMove = [this](int x, int y) { NumberField_MouseMove(x, y); };
    NumberField->onMouseExit = [this] { NumberField_MouseExit(); };
    // Every change of text runs NumberField_TextChange, including the field's own rewrites, which
    // that handler skips through entry.rewriting.
    NumberField->onTextChange = [this] { NumberField_TextChange(); };
    NumberField->setKeyDown([this](const QString &k) { return NumberField_KeyDown(k); });

    // Built empty, hidden and disabled. NumberField_TextChange fills it with "Select" and one row
    // per significant digit, at most 12, and enables it only for a valid number.
    PopupMenu1 = popup(w, "PopupMenu1", QRect(455, 282, 71, 20), 12, {}, true, false);
    PopupMenu1->onMouseMove = [this](int x, int y) { PopupMenu1_MouseMove(x, y); };
    PopupMenu1->onMouseExit = [this] { PopupMenu1_MouseExit(); };
    PopupMenu1->onChange = [this] { PopupMenu1_Change(); };
    PopupMenu1->onMouseUp = [this](int x, int y) { return PopupMenu1_MouseUp(x, y); };

    // Hidden at first; AnswerField_GotFocus shows it, and OKButton_Action hides it once a sum is
    // marked.
    OKButton = button(w, "OKButton", QRect(617, 349, 76, 20), QStringLiteral("OK"), true, true);
    OKButton->onMouseMove = [this](int x, int y) { OKButton_MouseMove(x, y); };
    OKButton->onAction = [this] { OKButton_Action(); };

    PushButton2 = button(w, "PushButton2", QRect(17, 43, 76, 20), QStringLiteral("Info"));
    PushButton2->onAction = [this] { PushButton2_Action(); };

    StaticText1 = label(w, "StaticText1", QRect(26, 100, 100, 20), QStringLiteral("SELECT MODE"),
                        "System", 12, false, 0x000000, L);
    StaticText2 = label(w, "StaticText2", QRect(26, 118, 119, 20), QStringLiteral("Sums Provided By"),
                        "System", 12, false, 0x5918bb, L);

    // The QButtonGroup makes the two source buttons exclusive; RadioButton1, the Tallimo source,
    // starts checked.
    auto *sources = new QButtonGroup(this);
    RadioButton1 = new RadioButton(w, QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(122, 138, 18, 18);
    RadioButton1->setChecked(true);
    sources->addButton(RadioButton1);
    RadioButton1->onMouseMove = [this](int x, int y) { RadioButton1_MouseMove(x, y); };
    RadioButton1->onMouseExit = [this] { RadioButton1_MouseExit(); };
    RadioButton1->onMouseEnter = [this] { RadioButton1_MouseEnter(); };
    RadioButton1->onAction = [this] { RadioButton1_Action(); };

    RadioButton2 = new RadioButton(w, QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(122, 163, 18, 18);
    sources->addButton(RadioButton2);
    RadioButton2->onMouseMove = [this](int x, int y) { RadioButton2_MouseMove(x, y); };
    RadioButton2->onMouseExit = [this] { RadioButton2_MouseExit(); };
    RadioButton2->onMouseEnter = [this] { RadioButton2_MouseEnter(); };
    RadioButton2->onAction = [this] { RadioButton2_Action(); };

    StaticText3 = label(w, "StaticText3", QRect(17, 137, 95, 20), QStringLiteral("Tallimo"),
                        "System", 12, false, 0x5918bb, R);
    StaticText4 = label(w, "StaticText4", QRect(15, 161, 98, 19), QStringLiteral("You, the User"),
                        "System", 12, false, 0xaaaaaa, R);

    NameField = field(w, "NameField", QRect(189, 142, 380, 22), "System", 12, false, 0x000000, 40);
    NameField->onTextChange = [this] { NameField_TextChange(); };
    ClassField = field(w, "ClassField", QRect(287, 193, 120, 22), "System", 12, false, 0x000000, 12);
    ClassField->onTextChange = [this] { ClassField_TextChange(); };
    DateField = field(w, "DateField", QRect(189, 193, 82, 22), "System", 12, false, 0x000000, 11);

    PrintButton = button(w, "PrintButton", QRect(600, 191, 100, 20), QStringLiteral("Print  Report"),
                         false, true);
    PrintButton->onMouseExit = [this] { PrintButton_MouseExit(); };
    PrintButton->onMouseEnter = [this] { PrintButton_MouseEnter(); };
    PrintButton->onAction = [this] { PrintButton_Action(); };

    QuitButton = button(w, "QuitButton", QRect(617, 43, 76, 20), QStringLiteral("Quit"), false, true);
    QuitButton->onAction = [this] { QuitButton_Action(); };

    // Read-only, and its focus handler is wired so the focus can be moved on from it.
    EquationNumber = field(w, "EquationNumber", QRect(189, 253, 36, 22), "Helvetica", 15, true, 0x000000, 0);
    EquationNumber->setReadOnly(true);
    EquationNumber->onGotFocus = [this] { EquationNumber_GotFocus(); };

    // A one-second tick that starts with the window, before it is shown, and runs until closeEvent
    // stops it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // The direct connection runs Timer1_Action at once on each timeout, in the thread that owns
    // the window.
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); }, Qt::DirectConnection);
    Timer1->start();

    HelpButton = button(w, "HelpButton", QRect(617, 485, 76, 20), QString());
    HelpButton->onAction = [this] { HelpButton_Action(); };

    // The score label wraps, and OKButton_Action colours it red or blue from the marking verdict.
    ScoreText = label(w, "ScoreText", QRect(629, 117, 51, 21), QString(), "System", 20, true, 0x000000, R, true);
    TimerText = label(w, "TimerText", QRect(625, 254, 60, 16), QString(), "System", 16, false, 0x000000, Ctr);
    RorWStaticText = label(w, "RorWStaticText", QRect(87, 386, 565, 23), QString(), "Helvetica", 15, true,
                           0x612ccc, Ctr, true);
    StaticText5 = label(w, "StaticText5", QRect(58, 421, 195, 18), QStringLiteral("Answer in ordinary form."),
                        "Helvetica", 14, true, 0x888888, L);
    StaticText7 = label(w, "StaticText7", QRect(474, 421, 205, 18), QStringLiteral("Answer in Standard Form."),
                        "Helvetica", 14, true, 0x888888, L);
    StaticText11 = label(w, "StaticText11", QRect(189, 121, 219, 20), QStringLiteral("Please type in your name."),
                         "Helvetica", 14, false, 0x1822cd, L);
    StaticText12 = label(w, "StaticText12", QRect(189, 174, 59, 20), QStringLiteral("Date"),
                         "Helvetica", 14, false, 0xaaaaaa, L);
    StaticText13 = label(w, "StaticText13", QRect(33, 252, 146, 22), QStringLiteral("Question Number:"),
                         "Helvetica", 14, false, 0x1822cd, R, false, true);
    StaticText14 = label(w, "StaticText14", QRect(193, 326, 340, 22), QString(), "System", 14, false, 0x777777, L);
    StaticText15 = label(w, "StaticText15", QRect(233, 229, 300, 22), QStringLiteral("Number"),
                         "Helvetica", 14, false, 0x1822cd, L, false, true);
    StaticText16 = label(w, "StaticText16", QRect(77, 280, 368, 24),
                         QStringLiteral("Number of Significant Figures:"), "Helvetica", 14, false, 0x888888, R,
                         false, true);

    // Also a default button, but disabled at first; keyPressEvent presses it on Return only once
    // it is enabled and shown.
    StartButton = button(w, "StartButton", QRect(604, 192, 98, 20), QStringLiteral("Practise Now"), true, false,
                         false);
    StartButton->onAction = [this] { StartButton_Action(); };

    // Slot 0 of both tables is unused so that index i is award well i. For example well 3 sits at
    // x = 324 with Incol3, and OKButton_Action replaces a well's picture only for a well number
    // from 1 to 6.
    const int wellLeft[] = {0, 211, 268, 324, 381, 437, 494};
    const QPixmap first[] = {QPixmap(), Incol1(), Incol2(), Incol3(), Incol4(), Incol5(), Incol6()};
    for (int i = 1; i <= 6; ++i) {
        // All six wells share one object name; the index given to each is what tells them apart.
        ImageWell1[i] = new ImageWell(w, QStringLiteral("ImageWell1"), i);
        ImageWell1[i]->setImage(first[i]);
        ImageWell1[i]->setGeometry(wellLeft[i], 481, 32, 32);
    }

    StaticText17 = label(w, "StaticText17", QRect(103, 485, 92, 22), QStringLiteral("Awards:"),
                         "Helvetica", 14, false, 0x5918bb, R);
    StaticText18 = label(w, "StaticText18", QRect(609, 87, 92, 22), QStringLiteral("Scoreboard"),
                         "Helvetica", 14, true, 0x5918bb, Ctr);
    StaticText19 = label(w, "StaticText19", QRect(608, 224, 92, 22), QStringLiteral("Timer"),
                         "Helvetica", 14, false, 0x8154d1, Ctr, false, true);

    Canvas1 = new Canvas(w, QStringLiteral("Canvas1"));
    Canvas1->setGeometry(474, 439, 193, 22);
    Canvas1->onPaint = [this](QPainter &g) { Canvas1_Paint(g); };

    StaticText9 = label(w, "StaticText9", QRect(60, 350, 121, 21), QStringLiteral("Your Answer:"),
                        "Helvetica", 14, true, 0x1821cc, R, false, true);
    StaticText8 = label(w, "StaticText8", QRect(290, 174, 121, 20), QStringLiteral("Class (Optional)"),
                        "Helvetica", 14, false, 0x1822cd, L);
    StaticText10 = label(w, "StaticText10", QRect(20, 203, 143, 13), QStringLiteral("Enter your answers in"),
                         "Helvetica", 12, false, 0x000000, L, true);

    // Row order fixes the indices that settingOf hands to Marking: 0 either form, 1 ordinary form
    // only, 2 standard form only. Canvas1 greys its answer at 1, and OKButton_Action greys
    // StaticText6 at 2.
    AnswerForm = popup(w, "AnswerForm", QRect(19, 220, 128, 15), 9,
                       {QStringLiteral("Ordinary or Std Form"), QStringLiteral("Ordinary Form Only"),
                        QStringLiteral("Standard Form Only")});

    ContinueButton = button(w, "ContinueButton", QRect(617, 350, 76, 20), QStringLiteral("Continue"), false,
                            true);
    ContinueButton->onAction = [this] { ContinueButton_Action(); };
}

void Window1::_CreateControls1()
{
    QWidget *w = content;

    // settingOf treats row 1, "Standard Form", as the standard-form topic, so these rows must keep
    // their order.
    PopupMenu2 = popup(w, "PopupMenu2", QRect(17, 73, 132, 20), 10,
                       {QStringLiteral("Significant Figures"), QStringLiteral("Standard Form")});
    PopupMenu2->onChange = [this] { PopupMenu2_Change(); };

    // One ampersand each: Qt shows combo rows as typed, with no mnemonic doubling.
    PopupMenu3 = popup(w, "PopupMenu3", QRect(17, 199, 148, 20), 9,
                       {QStringLiteral("SELECT TYPE OF SUM"), QStringLiteral("Convert To Standard Form"),
                        QStringLiteral("Convert To Ordinary Form"), QStringLiteral("Addition & Subtraction"),
                        QStringLiteral("Multiplication & Division"), QStringLiteral("Miscellaneous")},
                       true);
    PopupMenu3->onChange = [this] { PopupMenu3_Change(); };

    // Rectangle1 and Canvas2 are made after NumberField and overlap it, so when shown they lie
    // over the number. Canvas2 draws a standard-form question there, with its exponents raised.
    Rectangle1 = new RectangleControl(w, QStringLiteral("Rectangle1"));
    Rectangle1->setGeometry(233, 252, 298, 24);
    Rectangle1->hide();

    Canvas2 = new Canvas(w, QStringLiteral("Canvas2"));
    Canvas2->setGeometry(238, 252, 295, 30);
    Canvas2->hide();
    Canvas2->onPaint = [this](QPainter &g) { Canvas2_Paint(g); };

    PopupMenu5 = popup(w, "PopupMenu5", QRect(62, 225, 73, 20), 10,
                       {QStringLiteral("Average"), QStringLiteral("Easy")}, true);

    StaticText20 = label(w, "StaticText20", QRect(2, 224, 54, 21), QStringLiteral("Level: "),
                         "System", 10, false, 0x000000, R, false, true);
    StaticText6 = label(w, "StaticText6", QRect(58, 441, 331, 23), QStringLiteral("Answer:"),
                        "Helvetica", 16, true, 0x000000, L);
}

// The constructor does not call this; the open handlers run, in this order, only when it is called
// after the controls exist.
void Window1::openEvents()
{
    RadioButton1_Open();
    NameField_Open();
    DateField_Open();
    Event_Open();
}

// repaint() paints at once rather than on a later update, so each canvas's paint handler reads
// Module1 as it stands now. For example, Canvas1 shows the correct answer straight after marking.
void Window1::RefreshNow()
{
    repaint();
    Canvas1->repaint();
    Canvas2->repaint();
    Canvas3->repaint();
}

// A true result from Event_CancelClose keeps the window open and leaves the timer running.
// Otherwise the timer is stopped first, so no tick reaches a window that is being closed.
void Window1::closeEvent(QCloseEvent *e)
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

// Return and Enter press the first button that is both shown and enabled, OK before Start; when
// neither is, the key goes on to QMainWindow as usual.
void Window1::keyPressEvent(QKeyEvent *e)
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
