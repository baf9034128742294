#pragma once
// The exercise window: the set-up panel, the sum on screen, the answer area, the
// scoreboard, the timer and the award wells. It stays open for the whole run.

#include <QMainWindow>
#include <QTimer>
#include <array>

#include "app/Canvas.h"
#include "app/ImageWell.h"
#include "app/Chooser.h"
#include "app/PushButton.h"
#include "app/RadioButton.h"
#include "app/RectangleControl.h"
#include "app/Label.h"
#include "app/TextField.h"
#include "app/WindowInstance.h"
#include "numbers/NumberEntry.h"
#include "numbers/Session.h"

class QPainter;

// What the menu rules read of the exercise window.
struct MenuState {
    bool canPrint = false;        // a sum has been posed and is not waiting for its answer
    bool canCopy = false;         // the student is keying in a number, with a selection
    bool canPaste = false;        // ... and the clipboard holds text
    bool canUndo = false;         // ... and the number differs from the one to go back to
    bool canHelp = false;         // "Help Me" can be pressed
    bool canContinue = false;     // the Continue button shows
    bool canPreferences = false;  // no sum has been posed yet
};

class ExerciseWindow : public QMainWindow, public WindowInstance<ExerciseWindow> {
    Q_OBJECT
public:
    ExerciseWindow();
    // Once built, before it shows: the program's numbers chosen, the name field focused,
    // today's date filled in, then the window's own preparation.
    void finishBuilding();

    // Controls that the program's other parts and the tests reach, in creation order;
    // bindControls gives the objectName of each.
    TextField *answerField;  // the student types the answer here
    Canvas *markedAnswerCanvas;  // the student's standard-form answer, raised exponent and all, once marked
    TextField *numberField;  // the number to round: the program's, or one the student keys in
    Chooser *figuresChooser;  // chooser of the number of significant figures, for own numbers
    PushButton *okButton;  // marks the answer
    PushButton *infoButton;  // "Info": the information box
    Label *modeHeading;  // "SELECT MODE"
    RadioButton *programNumbersRadio;  // the program provides the numbers
    RadioButton *ownNumbersRadio;  // the student keys in the numbers
    Label *programNumbersCaption;  // "Tallimo", caption of programNumbersRadio
    Label *ownNumbersCaption;  // "You, the User", caption of ownNumbersRadio
    TextField *nameField;  // the student's name
    TextField *classField;  // the class, optional
    TextField *dateField;  // today's date, which the student may correct
    PushButton *printButton;  // "Print  Report"
    PushButton *quitButton;  // quits, through a quit dialog
    TextField *sumNumberField;  // the number of the sum on screen
    QTimer *clockTimer;  // the sum clock, every second
    PushButton *helpButton;  // "Teach Me" before the first sum, "Help Me" after
    Label *scoreText;  // the score out of 100
    Label *clockText;  // the seconds spent on the sum on screen
    Label *feedbackLine;  // the message and feedback line
    Label *ordinaryAnswerHeading;  // "Answer in ordinary form.", over the correct answer
    Label *standardAnswerHeading;  // "Answer in Standard Form.", over the correct answer
    Label *namePrompt;  // "Please type in your name."
    Label *sumNumberCaption;  // "Question Number:"
    Label *instructionLine;  // what the sum asks, e.g. "The number correct to 3 significant figures."
    Label *numberHeading;  // "Number", over the question
    Label *figuresCaption;  // "Number of Significant Figures:", caption of figuresChooser
    PushButton *startButton;  // "Practise Now": starts the session and each sum
    std::array<ImageWell *, 7> awardWells{};  // the award wells 1..6; there is no member 0
    Label *clockHeading;  // "Timer"
    Canvas *standardAnswerCanvas;  // the correct answer in standard form, once marked
    Label *yourAnswerCaption;  // "Your Answer:"
    Label *classCaption;  // "Class (Optional)"
    Label *answerFormCaption;  // "Enter your answers in", over answerFormChooser
    Chooser *answerFormChooser;  // the answer form accepted: either, ordinary only, standard only
    PushButton *continueButton;  // the next sum
    Chooser *topicChooser;  // the topic: significant figures or standard form
    Chooser *sumTypeChooser;  // the type of standard-form sum
    RectangleControl *questionFrame;  // white frame of a standard-form question
    Canvas *questionCanvas;  // the standard-form question, with raised exponents
    Chooser *levelChooser;  // the level: Average or Easy
    Label *levelCaption;  // "Level: ", caption of levelChooser
    Label *ordinaryAnswerText;  // the correct answer in ordinary form, once marked

    // The session the window shows and records.
    Session &session = currentSession();

    qint32 answerCaret = 0;  // the answer field's selection start at its last selection change
    // The number field's editing state, from one of its events to the next.
    NumberEntry::EntryState numberEntry;

    // What the menus read of the window.
    MenuState menuState() const;
    // Edit > Undo on the number field: back to the text of the last click.
    void undoNumber();
    // Edit > Paste into the number field: only text that leaves a number typing could
    // have made goes in; anything else changes nothing and is explained on the message
    // line.
    void pasteNumber(const QString &pasted);
    // File > Print: the report, as the Print button prints it, also while the button is
    // disabled.
    void printFromMenu();

    // OK, and the pointer over it.
    void markAnswer();
    void focusAnswerOnHover();
    // The sum clock's tick: the seconds on the sum on screen.
    void tickSumClock();

    // What the window offers the student, kept here and shown by the control that stands
    // for it: the answer of the sum on screen is awaited (OK shows, the sum clock runs);
    // the next sum is offered (Continue shows); the answer area is open ("Your Answer:"
    // shows), from the moment the sum asks for its answer until the next sum.
    void awaitAnswer(bool awaited);
    void offerNextSum(bool offered);
    void openAnswerArea(bool open);
    bool nextSumIsOffered() const { return nextSumOffered; }
    // Whether Continue may show: the sum on screen is marked, the session has room for
    // another and no report has closed it.
    bool nextSumMayStart() const;
    // Back to where the marking of the last sum left the window: Print and Quit, and
    // Continue while another sum may start.
    void resumeAfterMarking();
    // Puts the focus on the student's next step once the sum on screen is settled (marked,
    // printed, or back from a quit dialog): Continue while another sum may start, else
    // Print while the session's results wait to be printed, else Quit. While the sum waits
    // for its number or answer and the focus is in one of its fields, it stays there.
    void focusNextStep();

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void createControls();
    void bindControls();
    void attachHandlers();
    void orderTabStops();
    void setUpWindow();

    // Controls that only the window itself works with.
    RectangleControl *answerFrame;  // white frame of the answer field
    Label *sourceHeading;  // "Sums Provided By"
    Label *dateCaption;  // "Date"
    Label *awardsCaption;  // "Awards:"
    Label *scoreboardHeading;  // "Scoreboard"

    // Handlers of the controls' events, named for what they do.
    // The window opens: separators, marks and the first prompt.
    void prepareOpening();
    // Answer field.
    void rememberAnswerCaret();
    // The answer field took the focus: OK shows; a sum of the student's own that was
    // posed before in the session must be changed first.
    void beginAnswer();
    // Key filters: true refuses the key.
    bool refuseAnswerKey(const QString &key);
    void paintMarkedAnswer(QPainter &g);
    // The message line asks for the answer.
    void promptForAnswer();
    // Number field and chooser of significant figures.
    // A click in the number field: Undo goes back to the text as it stands.
    void setUndoPoint();
    void trackNumberSelection();
    // The number field took the focus: on to where typing goes.
    void routeNumberFocus();
    void numberEdited();
    bool refuseNumberKey(const QString &key);
    // A refused "." or "," that is no separator here: the message line says which the
    // decimal separator is.
    void tellDecimalSeparator(const QString &key);
    void clearFeedbackWhileTyping();
    void figuresChosen();
    void restoreNumberHeading();
    // Buttons.
    void showInfoBox();
    void explainPrintFromMenu();
    void restoreScoreLine();
    void printReport();
    void askToQuit();
    void openHelpPage();
    void startSum();
    void continueToNextSum();
    // After a printed report: the sum whose number is still being keyed in is closed, so
    // that the window agrees with the paper.
    void closeOpenSum();
    // Set-up panel.
    // The session's set-up from the panel's choosers: the one place that reads them for
    // the rest of the program.
    void recordSetup();
    void startWithProgramNumbers();
    void programNumbersChosen();
    void ownNumbersChosen();
    // The pointer over a source's radio button highlights its caption, and back.
    void previewProgramNumbers();
    void previewOwnNumbers();
    void endProgramNumbersPreview();
    void endOwnNumbersPreview();
    void focusNameOnHover();
    void focusName();
    void nameEdited();
    void classEdited();
    void fillInToday();
    // The sum's number field took the focus: on to the number or the answer.
    void passSumNumberFocus();
    void topicChosen();
    void sumTypeChosen();
    // Canvases.
    void paintStandardAnswer(QPainter &g);
    void paintQuestion(QPainter &g);
    // A close of the window asks the second quit dialog instead, unless the program is
    // quitting; true: the close is cancelled.
    bool refuseCloseUnlessQuitting();
    // Redraws the whole window at once, canvases included.
    void refreshNow();

    QWidget *content = nullptr;
    bool answerAwaited = false;
    bool nextSumOffered = false;
    bool answerAreaOpen = false;
};
