#include "app/PreferencesWindow.h"

#include "app/Form.h"
#include "app/Label.h"
#include "prefs/PrefFile.h"
#include "app/Services.h"
#include "numbers/Graphemes.h"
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

// Neither button is the default: Return presses nothing.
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

// Characters as the student sees them: an accent typed after a mark belongs to it.
int characterCount(const QString &s) { return int(graphemes(s).size()); }

QString firstCharacter(const QString &s) { return graphemes(s).value(0); }

}  // namespace

PreferencesWindow::PreferencesWindow()
{
    setUpFrame();
    createControls();
}

PreferencesWindow::~PreferencesWindow()
{
    // Going away moves the focus out of the combo box, which may choose a row: no
    // handler may run on a window half taken down.
    for (QObject *control : children())
        control->disconnect(this);
}

void PreferencesWindow::setUpFrame()
{
    setObjectName(QStringLiteral("Window2"));
    setWindowTitle(QStringLiteral("Tallimo Preferences"));
    // No close box, no minimise or maximise control, not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(450, 337);
    setWindowModality(Qt::ApplicationModal);
    setFont(systemFont());
}

void PreferencesWindow::createControls()
{
    Form::build(this, kForm);
    Form::bind(this, cancelButton, "PushButton1");
    Form::bind(this, okButton, "PushButton2");
    Form::bind(this, decimalCaption, "StaticText1");
    Form::bind(this, thousandsCaption, "StaticText2");
    Form::bind(this, formattingHeading, "StaticText3");
    Form::bind(this, separatorsHeading, "StaticText4");
    Form::bind(this, headingRule, "Separator1");
    Form::bind(this, wholeAndDecimalsRadio, "RadioButton1");
    Form::bind(this, wholeNumbersOnlyRadio, "RadioButton2");
    Form::bind(this, exampleNumber, "StaticText5");
    Form::bind(this, exampleCaption, "StaticText6");
    Form::bind(this, thousandsBox, "ComboBox2");
    Form::bind(this, refusal, "StaticText7");
    Form::bind(this, decimalField, "EditField1");

    // The separator is what the student works on; the buttons are not where typing goes.
    thousandsBox->setFocus();
    orderTabStops();

    connect(cancelButton, &QPushButton::clicked, this, [this] { cancel(); }, Qt::DirectConnection);
    connect(okButton, &QPushButton::clicked, this, [this] { acceptChoice(); }, Qt::DirectConnection);
    connect(wholeAndDecimalsRadio, &QRadioButton::toggled, this, [this] { groupDecimalsToo(); },
            Qt::DirectConnection);
    connect(wholeNumbersOnlyRadio, &QRadioButton::toggled, this, [this] { groupWholeNumbersOnly(); },
            Qt::DirectConnection);
    connect(thousandsBox, &QComboBox::currentIndexChanged, this, [this] { thousandsSeparatorChosen(); },
            Qt::DirectConnection);
    connect(thousandsBox, &QComboBox::editTextChanged, this, [this] { thousandsSeparatorTyped(); },
            Qt::DirectConnection);
}

void PreferencesWindow::orderTabStops()
{
    // Tab follows the work: the separator, its choices, then Cancel and OK. The decimal
    // separator only shows the system's; a click may still select it.
    decimalField->setFocusPolicy(Qt::ClickFocus);
    QWidget::setTabOrder(thousandsBox, wholeAndDecimalsRadio);
    QWidget::setTabOrder(wholeAndDecimalsRadio, wholeNumbersOnlyRadio);
    QWidget::setTabOrder(wholeNumbersOnlyRadio, cancelButton);
    QWidget::setTabOrder(cancelButton, okButton);
}

void PreferencesWindow::finishBuilding()
{
    showSessionExample();
    showDecimalSeparator();
    loadSeparators();
}

void PreferencesWindow::showSessionExample()
{
    const NumberEntry::Separators &s = separators();
    exampleNumber->setText(QStringLiteral("1") + s.group + QStringLiteral("234") + s.dec + QStringLiteral("567")
                           + s.groupDec + QStringLiteral("89"));
}

void PreferencesWindow::showDecimalSeparator()
{
    decimalField->setText(separators().dec == QLatin1String(" ") ? kSpaceRow : separators().dec);
}

void PreferencesWindow::loadSeparators()
{
    choice = separators();

    // A separator that matches no row (the desktop's "٬" or narrow no-break space) is
    // shown as itself, as if typed: the box never shows one separator while OK keeps
    // another. The rules run on it as on a row, so a clash the rows cannot show (a
    // decimal separator such as "٫" stored as the thousands separator) is refused until
    // another is chosen, rather than written back by OK.
    const int row = int(kRowSeparators.indexOf(choice.group));
    if (row >= 0)
        chooseRow(row);
    else
        showTypedSeparator(choice.group);

    if (separators().group != separators().groupDec) {
        wholeNumbersOnlyRadio->setChecked(true);
        wholeAndDecimalsRadio->setChecked(false);
    } else {
        wholeAndDecimalsRadio->setChecked(true);
        wholeNumbersOnlyRadio->setChecked(false);
    }
}

void PreferencesWindow::chooseRow(int index)
{
    {
        const QSignalBlocker block(thousandsBox);
        thousandsBox->setCurrentIndex(index);
    }
    thousandsSeparatorChosen();
}

void PreferencesWindow::showTypedSeparator(const QString &separator)
{
    {
        const QSignalBlocker block(thousandsBox);
        thousandsBox->setEditText(separator);
    }
    thousandsSeparatorTyped();
}

void PreferencesWindow::thousandsSeparatorChosen()
{
    applySeparatorRules();
}

void PreferencesWindow::thousandsSeparatorTyped()
{
    applySeparatorRules();
}

void PreferencesWindow::applySeparatorRules()
{
    QString text = thousandsBox->currentText();
    // A second character typed after the first is dropped. Setting the text runs these
    // rules on the one character at once; this run then goes on with it as well.
    if (characterCount(text) == 2) {
        thousandsBox->setEditText(firstCharacter(text));
        text = thousandsBox->currentText();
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
    if (text == decimalField->text() || (!separator.isEmpty() && separator == choice.dec)) {
        refuse(kSameMessage);
        return;
    }
    if (QStringLiteral("1234567890").contains(text)) {
        refuse(kNumberMessage);
        return;
    }
    if (!isAllowedGroupSeparator(separator)) {
        refuse(kCharacterMessage);
        return;
    }

    refusal->hide();
    refusal->setText(kSameMessage);
    choice.group = separator;
    choice.groupDec = wholeAndDecimalsRadio->isChecked() ? choice.group : QString();
    showExample();
    okButton->setEnabled(true);
}

void PreferencesWindow::refuse(const QString &message)
{
    refusal->setText(message);
    refusal->show();
    okButton->setEnabled(false);
}

void PreferencesWindow::showExample()
{
    exampleNumber->setText(QStringLiteral("1") + choice.group + QStringLiteral("234") + choice.dec
                           + QStringLiteral("567") + choice.groupDec + QStringLiteral("89"));
}

void PreferencesWindow::groupDecimalsToo()
{
    if (!wholeAndDecimalsRadio->isChecked())
        return;
    choice.groupDec = choice.group;
    showExample();
}

void PreferencesWindow::groupWholeNumbersOnly()
{
    if (!wholeNumbersOnlyRadio->isChecked())
        return;
    choice.groupDec.clear();
    showExample();
}

void PreferencesWindow::acceptChoice()
{
    separators() = choice;
    // The choice holds for this run even when it cannot be kept for the next.
    if (writeSeparatorPrefs(separators()) != PrefsWrite::Written)
        Services::messageBox(this, QStringLiteral("The preferences could not be saved."));
    if (onSeparatorsChanged)
        onSeparatorsChanged();
    closeInstance(this);
}

void PreferencesWindow::cancel()
{
    cancelClash();
    closeInstance(this);
}

// Cancel leaves the separators alone, except that a thousands separator still equal to
// the decimal separator (a clash found at start-up) cannot stay: numbers could not be
// read back. The run goes on without it; the file keeps what it holds.
void PreferencesWindow::cancelClash()
{
    if (separators().dec.isEmpty() || separators().group != separators().dec)
        return;
    separators().group.clear();
    if (separators().groupDec == separators().dec)
        separators().groupDec.clear();
    if (onSeparatorsChanged)
        onSeparatorsChanged();
}

void PreferencesWindow::reject()
{
}

void PreferencesWindow::closeEvent(QCloseEvent *e)
{
    // closeInstance() has already forgotten this window; any other close is the window
    // manager's, which takes Cancel's way out.
    if (existing() == this) {
        cancelClash();
        forget(this);
    }
    e->accept();
}
