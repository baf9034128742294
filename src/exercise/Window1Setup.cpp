// The set-up panel: topic, source, name, class, date, sum type and level, and the rule
// that decides when "Practise Now" may be pressed.

#include <QDate>
#include <QLocale>

#include "app/ControlHelpers.h"
#include "exercise/Window1.h"

namespace {
const QColor kHighlight(89, 23, 186);
const QColor kDim(180, 180, 180);

// Only unaccented A–Z and a–z count, so a name starting with "É" or a digit fails.
bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}
}  // namespace

// A name is good when it is non-empty and its first character is an ASCII letter: "Ann" passes,
// "1Ann" and "" fail.
static bool goodName(const Window1 *w)
{
    const QString name = w->NameField->text();
    return !name.isEmpty() && isAsciiLetter(name.at(0));
}

// True for row 1 of PopupMenu2 while PopupMenu3 is still on row 0. Every handler that enables
// StartButton checks this state, or goodName, first.
static bool standardFormWithoutType(const Window1 *w)
{
    return w->PopupMenu2->listIndex() == 1 && w->PopupMenu3->listIndex() == 0;
}

// With first true, StaticText3 is highlighted and StaticText4 dimmed; with first false, the
// reverse.
static void highlightLabels(Window1 *w, bool first)
{
    Controls::setTextColor(w->StaticText3, first ? kHighlight : kDim);
    Controls::setTextColor(w->StaticText4, first ? kDim : kHighlight);
}

void Window1::RadioButton1_Open() { session.mode = ModeProgramNumbers; }

void Window1::NameField_Open() { NameField->setFocus(); }

void Window1::DateField_Open()
{
    DateField->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void Window1::RadioButton1_Action()
{
    // The action also fires when the button turns off, so only the newly checked button acts.
    if (!RadioButton1->isChecked())
        return;
    session.mode = ModeProgramNumbers;
    highlightLabels(this, true);
    NameField->setEnabled(true);
    // StartButton is only ever enabled here, never disabled. A non-empty name is enough, without
    // the letter test of goodName.
    if (!NameField->text().isEmpty() && !standardFormWithoutType(this))
        StartButton->setEnabled(true);
    NameField->setFocus();
}

void Window1::RadioButton2_Action()
{
    if (!RadioButton2->isChecked())
        return;
    session.mode = ModeOwnNumbers;
    highlightLabels(this, false);
    NameField->setEnabled(true);
    PopupMenu1->hide();
    // Unlike RadioButton1, this does not test standardFormWithoutType.
    if (!NameField->text().isEmpty())
        StartButton->setEnabled(true);
    NameField->setFocus();
}

void Window1::RadioButton1_MouseEnter()
{
    if (RadioButton1->isEnabled())
        highlightLabels(this, true);
}

void Window1::RadioButton2_MouseEnter()
{
    if (RadioButton2->isEnabled())
        highlightLabels(this, false);
}

void Window1::RadioButton1_MouseExit()
{
    if (RadioButton1->isEnabled())
        highlightLabels(this, RadioButton1->isChecked());
}

void Window1::RadioButton2_MouseExit()
{
    // Labels go back to whichever button is checked: with RadioButton1 checked, StaticText3 stays
    // highlighted.
    if (RadioButton2->isEnabled())
        highlightLabels(this, RadioButton1->isChecked());
    NameField->setFocus();
}

void Window1::RadioButton1_MouseMove(int, int) { NameField->setFocus(); }

void Window1::RadioButton2_MouseMove(int, int) { NameField->setFocus(); }

void Window1::NameField_TextChange()
{
    // StartButton is disabled first, so it ends enabled only when the name passes and the check
    // below does not apply.
    StartButton->setEnabled(false);
    if (goodName(this))
        StartButton->setEnabled(true);
    else
        NameField->setText(QString());
    // Tested last, so it overrides the enable above.
    if (standardFormWithoutType(this))
        StartButton->setEnabled(false);
}

void Window1::ClassField_TextChange()
{
    // Only a field holding exactly one space is cleared; two spaces stay.
    if (ClassField->text() == QLatin1String(" "))
        ClassField->setText(QString());
}

void Window1::PopupMenu2_Change()
{
    if (PopupMenu2->listIndex() == 1) {
        PopupMenu3->show();
        AnswerForm->hide();
        StaticText10->hide();
        RadioButton1->setEnabled(false);
        RadioButton2->setEnabled(false);
        Rectangle1->show();
        Canvas2->show();
        Canvas3->show();
        NumberField->hide();
        // StartButton stays disabled until a row other than 0 is picked in PopupMenu3.
        if (PopupMenu3->listIndex() == 0)
            StartButton->setEnabled(false);
        RadioButton1->setChecked(true);  // runs its selection handling when it turns on
        AnswerForm->setListIndex(0);
    } else {
        PopupMenu3->hide();
        AnswerForm->show();
        StaticText10->show();
        RadioButton1->setEnabled(true);
        RadioButton2->setEnabled(true);
        Rectangle1->hide();
        Canvas2->hide();
        Canvas3->hide();
        NumberField->show();
        PopupMenu5->hide();
        StaticText20->hide();
        // This branch only enables StartButton; a bad name leaves it as it was.
        if (goodName(this))
            StartButton->setEnabled(true);
    }
}

void Window1::PopupMenu3_Change()
{
    const int row = PopupMenu3->listIndex();
    // Rows 3 and up show PopupMenu5 and StaticText20: row 2 hides them, row 4 shows them.
    const bool withLevel = row >= 3;
    PopupMenu5->setVisible(withLevel);
    StaticText20->setVisible(withLevel);
    // Row 0 disables StartButton whatever the name. Other rows enable it only for a good name and
    // never disable it.
    if (row == 0)
        StartButton->setEnabled(false);
    else if (goodName(this))
        StartButton->setEnabled(true);
    // Only row 2 gets "Ordinary Form"; every other row, row 0 included, gets "Standard Form".
    StaticText7->setText(row == 2 ? QStringLiteral("Answer in Ordinary Form")
                                  : QStringLiteral("Answer in Standard Form"));
}
