#include "app/Window2.h"

#include "app/Form.h"
#include "app/StaticText.h"
#include "prefs/PrefFile.h"
#include "app/Services.h"
#include "numbers/Session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

// The session's separators, which the window shows and changes.
NumberEntry::Separators &separators() { return currentSession().separators; }

const QString kSpaceRow = QStringLiteral("(Space)");
const QString kNoneRow = QStringLiteral("(None)");
const QString kSameMessage = QStringLiteral("The two separators cannot be the same.");
const QString kNumberMessage = QStringLiteral("The thousands separator cannot be a number.");
const QString kCharacterMessage = QStringLiteral("The thousands separator cannot be that character.");

// The separator of each combo box row, by row index.
const QStringList kRowSeparators = {QStringLiteral("."), QStringLiteral(","), QStringLiteral(" "),
                                    QStringLiteral("'"), QString()};

QFont systemFont() { return Form::fontOf(Form::system(12)); }

using namespace Form;

// Creation order is the tab order. Neither button is the default: Return presses nothing.
constexpr Row kForm[] = {
    button("PushButton1", {255, 298, 69, 20}, "Cancel"),
    button("PushButton2", {361, 298, 69, 20}, "OK"),
    label("StaticText1", {34, 50, 121, 20}, system(12), Align::Right, 0x000000, "Decimal Separator:").oneLine(),
    label("StaticText2", {17, 81, 138, 20}, system(12), Align::Right, 0x000000, "Thousands Separator:").oneLine(),
    label("StaticText3", {28, 147, 138, 20}, system(12, Bold), Align::Left, 0x000000, "Formatting").oneLine(),
    label("StaticText4", {28, 18, 100, 20}, system(12, Bold), Align::Left, 0x000000, "Separators").oneLine(),
    rule("Separator1", {28, 131, 400, 4}),
    radio("RadioButton1", {28, 179, 400, 20}, "Thousands separator for whole numbers and decimals.").checked(),
    radio("RadioButton2", {28, 208, 400, 20}, "Thousands separator for whole numbers only."),
    label("StaticText5", {128, 245, 165, 20}, system(12), Align::Left, 0x000000, "Label:").oneLine(),
    label("StaticText6", {53, 245, 67, 20}, system(12), Align::Right, 0x000000, "Example:").oneLine(),
    combo("ComboBox2", {164, 80, 80, 22}, system(12), ".\n,\n(Space)\n'\n(None)"),
    label("StaticText7", {259, 48, 171, 68}, system(12), Align::Left, 0xff0000,
          "The two separators cannot be the same.")
        .hidden(),
    field("EditField1", {164, 49, 80, 22}, system(12), Align::Left, Form::kNoColour, Form::kNoColour)
        .readOnly()
        .tooltip("To change the decimal separator, change the number format (region) setting of your desktop."),
};

int characterCount(const QString &s)
{
    return int(s.toUcs4().size());
}

QString firstCharacter(const QString &s)
{
    if (s.isEmpty())
        return {};
    return s.left(s.at(0).isHighSurrogate() ? 2 : 1);
}

}  // namespace

Window2::Window2()
{
    Layout();
    CreateControls();
}

Window2::~Window2()
{
    // Going away moves the focus out of the combo box, which may choose a row: no
    // handler may run on a window half taken down.
    for (QObject *control : children())
        control->disconnect(this);
}

void Window2::Layout()
{
    setObjectName(QStringLiteral("Window2"));
    setWindowTitle(QStringLiteral("Tallimo Preferences"));
    // No close box, no minimise or maximise control, not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(450, 337);
    setWindowModality(Qt::ApplicationModal);
    setFont(systemFont());
}

void Window2::CreateControls()
{
    Form::build(this, kForm);
    Form::bind(this, PushButton1, "PushButton1");
    Form::bind(this, PushButton2, "PushButton2");
    Form::bind(this, StaticText1, "StaticText1");
    Form::bind(this, StaticText2, "StaticText2");
    Form::bind(this, StaticText3, "StaticText3");
    Form::bind(this, StaticText4, "StaticText4");
    Form::bind(this, Separator1, "Separator1");
    Form::bind(this, RadioButton1, "RadioButton1");
    Form::bind(this, RadioButton2, "RadioButton2");
    Form::bind(this, StaticText5, "StaticText5");
    Form::bind(this, StaticText6, "StaticText6");
    Form::bind(this, ComboBox2, "ComboBox2");
    Form::bind(this, StaticText7, "StaticText7");
    Form::bind(this, EditField1, "EditField1");

    // The separator is what the student works on; the buttons are not where typing goes.
    ComboBox2->setFocus();

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); }, Qt::DirectConnection);
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); }, Qt::DirectConnection);
    connect(RadioButton1, &QRadioButton::toggled, this, [this] { RadioButton1_Action(); }, Qt::DirectConnection);
    connect(RadioButton2, &QRadioButton::toggled, this, [this] { RadioButton2_Action(); }, Qt::DirectConnection);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2_Change(); },
            Qt::DirectConnection);
    connect(ComboBox2, &QComboBox::editTextChanged, this, [this] { ComboBox2_TextChanged(); },
            Qt::DirectConnection);
}

void Window2::openEvents()
{
    StaticText5_Open();
    EditField1_Open();
    Event_Open();
}

void Window2::StaticText5_Open()
{
    const NumberEntry::Separators &s = separators();
    StaticText5->setText(QStringLiteral("1") + s.group + QStringLiteral("234") + s.dec + QStringLiteral("567")
                         + s.groupDec + QStringLiteral("89"));
}

void Window2::EditField1_Open()
{
    EditField1->setText(separators().dec == QLatin1String(" ") ? kSpaceRow : separators().dec);
}

void Window2::Event_Open()
{
    PreDecPt = separators().dec;
    PreTSep = separators().group;
    PreTSepDec = separators().groupDec;

    // A separator that matches no row leaves the row chosen at creation shown and PreTSep as it is.
    const int row = int(kRowSeparators.indexOf(PreTSep));
    if (row >= 0)
        setComboListIndex(row);
    else if (PreTSep == PreDecPt)
        // A clash the rows cannot show (a decimal separator such as "٫" stored as the
        // thousands separator): show it, so that the rules refuse it until another is
        // chosen, rather than let OK write it back.
        ComboBox2->setEditText(PreTSep);

    if (separators().group != separators().groupDec) {
        RadioButton2->setChecked(true);
        RadioButton1->setChecked(false);
    } else {
        RadioButton1->setChecked(true);
        RadioButton2->setChecked(false);
    }
}

void Window2::setComboListIndex(int index)
{
    {
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setCurrentIndex(index);
    }
    ComboBox2_Change();
}

void Window2::ComboBox2_Change()
{
    applySeparatorRules();
}

void Window2::ComboBox2_TextChanged()
{
    applySeparatorRules();
}

void Window2::applySeparatorRules()
{
    QString text = ComboBox2->currentText();
    // A second character typed after the first is dropped. Setting the text runs these
    // rules on the one character at once; this run then goes on with it as well.
    if (characterCount(text) == 2) {
        ComboBox2->setEditText(firstCharacter(text));
        text = ComboBox2->currentText();
    }
    if (text.isEmpty())
        text = kNoneRow;  // an emptied box means no separator

    QString separator = text;
    if (text == kSpaceRow)
        separator = QStringLiteral(" ");
    else if (text == kNoneRow)
        separator.clear();

    // Compared as shown, and as the separator itself, so that a typed blank clashes with
    // a blank decimal separator as the row "(Space)" does.
    if (text == EditField1->text() || (!separator.isEmpty() && separator == PreDecPt)) {
        refuse(kSameMessage);
        return;
    }
    if (QStringLiteral("1234567890").contains(text)) {
        refuse(kNumberMessage);
        return;
    }
    if (!IsAllowedGroupSeparator(separator)) {
        refuse(kCharacterMessage);
        return;
    }

    StaticText7->hide();
    StaticText7->setText(kSameMessage);
    PreTSep = separator;
    PreTSepDec = RadioButton1->isChecked() ? PreTSep : QString();
    showExample();
    PushButton2->setEnabled(true);
}

void Window2::refuse(const QString &message)
{
    StaticText7->setText(message);
    StaticText7->show();
    PushButton2->setEnabled(false);
}

void Window2::showExample()
{
    StaticText5->setText(QStringLiteral("1") + PreTSep + QStringLiteral("234") + PreDecPt
                         + QStringLiteral("567") + PreTSepDec + QStringLiteral("89"));
}

void Window2::RadioButton1_Action()
{
    if (!RadioButton1->isChecked())
        return;
    PreTSepDec = PreTSep;
    showExample();
}

void Window2::RadioButton2_Action()
{
    if (!RadioButton2->isChecked())
        return;
    PreTSepDec.clear();
    showExample();
}

void Window2::PushButton2_Action()
{
    separators().dec = PreDecPt;
    separators().group = PreTSep;
    separators().groupDec = PreTSepDec;
    // The choice holds for this run even when it cannot be kept for the next.
    if (WriteSeparatorPrefs(separators()) == PrefsWrite::Failed)
        Services::messageBox(this, QStringLiteral("The preferences could not be saved."));
    if (onSeparatorsChanged)
        onSeparatorsChanged();
    closeInstance(this);
}

void Window2::PushButton1_Action()
{
    cancelClash();
    closeInstance(this);
}

// Cancel leaves the separators alone, except that a thousands separator still equal to
// the decimal separator (a clash found at start-up) cannot stay: numbers could not be
// read back. The run goes on without it; the file keeps what it holds.
void Window2::cancelClash()
{
    if (separators().dec.isEmpty() || separators().group != separators().dec)
        return;
    separators().group.clear();
    if (separators().groupDec == separators().dec)
        separators().groupDec.clear();
    if (onSeparatorsChanged)
        onSeparatorsChanged();
}

void Window2::reject()
{
}

void Window2::closeEvent(QCloseEvent *e)
{
    // closeInstance() has already forgotten this window; any other close is the window
    // manager's, which takes Cancel's way out.
    if (existing() == this) {
        cancelClash();
        forget(this);
    }
    e->accept();
}
