// The set-up panel: topic, source, name, class, date, sum type and level, and the rule
// that decides when "Practise Now" may be pressed.

#include <QDate>
#include <QLocale>

#include "app/ControlHelpers.h"
#include "app/SourceCaptions.h"
#include "exercise/ExerciseWindow.h"

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}
}  // namespace

// Only the first character is checked, and it must be A–Z or a–z: "Ann" passes, while "3B", " Ann"
// or an accented initial fail.
static bool goodName(const ExerciseWindow *w)
{
    const QString name = w->nameField->text();
    return !name.isEmpty() && isAsciiLetter(name.at(0));
}

void ExerciseWindow::recordSetup()
{
    SessionSetup &setup = session.setup;
    // A negative row is clamped to 0, so each field then records its first value.
    setup.topic = Topic(qMax(0, topicChooser->chosenRow()));
    setup.sumType = SumType(qMax(0, sumTypeChooser->chosenRow()));
    setup.level = Level(qMax(0, levelChooser->chosenRow()));
    setup.answerForm = AnswerForm(qMax(0, answerFormChooser->chosenRow()));
}

static void highlightLabels(ExerciseWindow *w, bool programNumbers)
{
    using SourceCaptions::kChosen;
    using SourceCaptions::kNotChosen;
    Controls::setTextColor(w->programNumbersCaption, programNumbers ? kChosen : kNotChosen);
    Controls::setTextColor(w->ownNumbersCaption, programNumbers ? kNotChosen : kChosen);
}

void ExerciseWindow::startWithProgramNumbers() { session.setup.source = SumSource::Program; }

void ExerciseWindow::focusName() { nameField->setFocus(); }

void ExerciseWindow::fillInToday()
{
    dateField->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

void ExerciseWindow::programNumbersChosen()
{
    // Only the radio that is checked acts, so the one turning off does nothing.
    if (!programNumbersRadio->isChecked())
        return;
    session.setup.source = SumSource::Program;
    highlightLabels(this, true);
    nameField->setEnabled(true);
    // Program numbers also need a sum type before starting, while own numbers need only a name.
    if (!nameField->text().isEmpty() && !session.setup.lacksSumType())
        startButton->setEnabled(true);
    nameField->setFocus();
}

void ExerciseWindow::ownNumbersChosen()
{
    if (!ownNumbersRadio->isChecked())
        return;
    session.setup.source = SumSource::Student;
    highlightLabels(this, false);
    nameField->setEnabled(true);
    figuresChooser->hide();
    if (!nameField->text().isEmpty())
        startButton->setEnabled(true);
    nameField->setFocus();
}

void ExerciseWindow::previewProgramNumbers()
{
    if (programNumbersRadio->isEnabled())
        highlightLabels(this, true);
}

void ExerciseWindow::previewOwnNumbers()
{
    if (ownNumbersRadio->isEnabled())
        highlightLabels(this, false);
}

void ExerciseWindow::endProgramNumbersPreview()
{
    if (programNumbersRadio->isEnabled())
        highlightLabels(this, programNumbersRadio->isChecked());
}

void ExerciseWindow::endOwnNumbersPreview()
{
    // This restores the captions to the checked choice: with own numbers checked,
    // programNumbersRadio reads false and the own caption stays lit.
    if (ownNumbersRadio->isEnabled())
        highlightLabels(this, programNumbersRadio->isChecked());
    nameField->setFocus();
}

void ExerciseWindow::focusNameOnHover() { nameField->setFocus(); }

void ExerciseWindow::nameEdited()
{
    // Start is cleared first and enabled only for a good name. A bad name empties the field, so a
    // first keystroke that is not a letter is dropped, and a missing sum type overrides all of
    // this.
    startButton->setEnabled(false);
    if (goodName(this))
        startButton->setEnabled(true);
    else
        nameField->setText(QString());
    if (session.setup.lacksSumType())
        startButton->setEnabled(false);
}

void ExerciseWindow::classEdited()
{
    // A class of a single blank is treated as empty.
    if (classField->text() == QLatin1String(" "))
        classField->setText(QString());
}

void ExerciseWindow::topicChosen()
{
    // Recording first makes standardForm() reflect the topic just chosen.
    recordSetup();
    if (session.setup.standardForm()) {
        sumTypeChooser->show();
        answerFormChooser->hide();
        answerFormCaption->hide();
        programNumbersRadio->setEnabled(false);
        ownNumbersRadio->setEnabled(false);
        questionFrame->show();
        questionCanvas->show();
        markedAnswerCanvas->show();
        numberField->hide();
        if (session.setup.lacksSumType())
            startButton->setEnabled(false);
        // The selection handling also checks lacksSumType, so Start stays off without a sum type.
        programNumbersRadio->setChecked(true);  // runs its selection handling when it turns on
        answerFormChooser->choose(0);
        // This records again so the answer form picks up row 0 chosen just above.
        recordSetup();
    } else {
        sumTypeChooser->hide();
        answerFormChooser->show();
        answerFormCaption->show();
        programNumbersRadio->setEnabled(true);
        ownNumbersRadio->setEnabled(true);
        questionFrame->hide();
        questionCanvas->hide();
        markedAnswerCanvas->hide();
        numberField->show();
        levelChooser->hide();
        levelCaption->hide();
        // Outside Standard Form no sum type is needed; a good name is enough.
        if (goodName(this))
            startButton->setEnabled(true);
    }
}

void ExerciseWindow::sumTypeChosen()
{
    recordSetup();
    const SumType type = session.setup.sumType;
    levelChooser->setVisible(hasLevel(type));
    levelCaption->setVisible(hasLevel(type));
    // No sum type always disables Start; a good name then enables it.
    if (type == SumType::None)
        startButton->setEnabled(false);
    else if (goodName(this))
        startButton->setEnabled(true);
    standardAnswerHeading->setText(type == SumType::ToOrdinaryForm ? QStringLiteral("Answer in Ordinary Form")
                                                                   : QStringLiteral("Answer in Standard Form"));
}
