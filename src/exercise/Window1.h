#pragma once
// The exercise window: the set-up panel, the sum on screen, the answer area, the
// scoreboard, the timer and the award wells. It stays open for the whole run.

#include <QMainWindow>
#include <QTimer>
#include <array>

#include "app/Canvas.h"
#include "app/ImageWell.h"
#include "app/PopupMenu.h"
#include "app/PushButton.h"
#include "app/RadioButton.h"
#include "app/RectangleControl.h"
#include "app/StaticText.h"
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

class Window1 : public QMainWindow, public WindowInstance<Window1> {
    Q_OBJECT
public:
    Window1();
    void openEvents();

    // Controls, in creation order.
    RectangleControl *Rectangle2;  // white frame of the answer field
    TextField *AnswerField;  // the student types the answer here
    Canvas *Canvas3;  // the student's standard-form answer, raised exponent and all, once marked
    TextField *NumberField;  // the number to round: the program's, or one the student keys in
    PopupMenu *PopupMenu1;  // chooser of the number of significant figures, for own numbers
    PushButton *OKButton;  // marks the answer
    PushButton *PushButton2;  // "Info": the information box
    StaticText *StaticText1;  // "SELECT MODE"
    StaticText *StaticText2;  // "Sums Provided By"
    RadioButton *RadioButton1;  // the program provides the numbers
    RadioButton *RadioButton2;  // the student keys in the numbers
    StaticText *StaticText3;  // "Tallimo", caption of RadioButton1
    StaticText *StaticText4;  // "You, the User", caption of RadioButton2
    TextField *NameField;  // the student's name
    TextField *ClassField;  // the class, optional
    TextField *DateField;  // today's date, which the student may correct
    PushButton *PrintButton;  // "Print  Report"
    PushButton *QuitButton;  // quits, through a quit dialog
    TextField *EquationNumber;  // the number of the sum on screen
    QTimer *Timer1;  // the sum clock, every second
    PushButton *HelpButton;  // "Teach Me" before the first sum, "Help Me" after
    StaticText *ScoreText;  // the score out of 100
    StaticText *TimerText;  // the seconds spent on the sum on screen
    StaticText *RorWStaticText;  // the message and feedback line
    StaticText *StaticText5;  // "Answer in ordinary form.", over the correct answer
    StaticText *StaticText7;  // "Answer in Standard Form.", over the correct answer
    StaticText *StaticText11;  // "Please type in your name."
    StaticText *StaticText12;  // "Date"
    StaticText *StaticText13;  // "Question Number:"
    StaticText *StaticText14;  // what the sum asks, e.g. "The number correct to 3 significant figures."
    StaticText *StaticText15;  // "Number", over the question
    StaticText *StaticText16;  // "Number of Significant Figures:", caption of PopupMenu1
    PushButton *StartButton;  // "Practise Now": starts the session and each sum
    std::array<ImageWell *, 7> ImageWell1{};  // the award wells 1..6; there is no member 0
    StaticText *StaticText17;  // "Awards:"
    StaticText *StaticText18;  // "Scoreboard"
    StaticText *StaticText19;  // "Timer"
    Canvas *Canvas1;  // the correct answer in standard form, once marked
    StaticText *StaticText9;  // "Your Answer:"
    StaticText *StaticText8;  // "Class (Optional)"
    StaticText *StaticText10;  // "Enter your answers in", over AnswerForm
    PopupMenu *AnswerForm;  // the answer form accepted: either, ordinary only, standard only
    PushButton *ContinueButton;  // the next sum
    PopupMenu *PopupMenu2;  // the topic: significant figures or standard form
    PopupMenu *PopupMenu3;  // the type of standard-form sum
    RectangleControl *Rectangle1;  // white frame of a standard-form question
    Canvas *Canvas2;  // the standard-form question, with raised exponents
    PopupMenu *PopupMenu5;  // the level: Average or Easy
    StaticText *StaticText20;  // "Level: ", caption of PopupMenu5
    StaticText *StaticText6;  // the correct answer in ordinary form, once marked

    // The session the window shows and records.
    Session &session = currentSession();

    // Instance properties.
    qint32 qq2 = 0;  // the answer field's selection start at its last selection change
    // The number field's editing state, from one of its events to the next.
    NumberEntry::EntryState entry;

    // Answer field.
    void AnswerField_MouseExit();
    void AnswerField_MouseMove(int x, int y);
    void AnswerField_SelChange();
    void AnswerField_TextChange();
    void AnswerField_GotFocus();
    bool AnswerField_KeyDown(const QString &key);
    void Canvas3_Paint(QPainter &g);
    // Number field and chooser of significant figures.
    bool NumberField_MouseDown(int x, int y);
    void NumberField_SelChange();
    void NumberField_GotFocus();
    void NumberField_MouseMove(int x, int y);
    void NumberField_MouseExit();
    void NumberField_TextChange();
    bool NumberField_KeyDown(const QString &key);
    void PopupMenu1_MouseMove(int x, int y);
    void PopupMenu1_MouseExit();
    void PopupMenu1_Change();
    bool PopupMenu1_MouseUp(int x, int y);
    // Buttons.
    void OKButton_MouseMove(int x, int y);
    void OKButton_Action();
    void PushButton2_Action();
    void PrintButton_MouseExit();
    void PrintButton_MouseEnter();
    void PrintButton_Action();
    void QuitButton_Action();
    void HelpButton_Action();
    void StartButton_Action();
    void ContinueButton_Action();
    // Set-up panel.
    void RadioButton1_MouseMove(int x, int y);
    void RadioButton1_MouseExit();
    void RadioButton1_MouseEnter();
    void RadioButton1_Open();
    void RadioButton1_Action();
    void RadioButton2_MouseMove(int x, int y);
    void RadioButton2_MouseExit();
    void RadioButton2_MouseEnter();
    void RadioButton2_Action();
    void NameField_Open();
    void NameField_TextChange();
    void ClassField_TextChange();
    void DateField_Open();
    void EquationNumber_GotFocus();
    void PopupMenu2_Change();
    void PopupMenu3_Change();
    // Canvases and clock.
    void Canvas1_Paint(QPainter &g);
    void Canvas2_Paint(QPainter &g);
    void Timer1_Action();
    // Window events.
    bool Event_CancelClose(bool appQuitting);
    void Event_Open();

    // Standard-form sums.
    void GetSums914();

    // Redraws the whole window at once, canvases included.
    void RefreshNow();

    MenuState menuState() const;
    // Edit > Undo on the number field: back to the text of the last click.
    void undoNumber();
    // Back to where the marking of the last sum left the window: Print and Quit, and
    // Continue while another sum may start.
    void resumeAfterMarking();
    // Whether Continue may show: the sum on screen is marked, the session has room for
    // another and no report has closed it.
    bool nextSumMayStart() const;
    // After a printed report: the sum whose number is still being keyed in is closed, so
    // that the window agrees with the paper.
    void closeOpenSum();
    // Puts the focus on the student's next step once the sum on screen is settled (marked,
    // printed, or back from a quit dialog): Continue while another sum may start, else
    // Print while the session's results wait to be printed, else Quit. While the sum waits
    // for its number or answer and the focus is in one of its fields, it stays there.
    void focusNextStep();
    // Edit > Paste into the number field: only text that leaves a number typing could
    // have made goes in; anything else changes nothing and is explained on the message
    // line.
    void pasteNumber(const QString &pasted);

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void CreateControls();
    void bindControls();
    void attachHandlers();
    void orderTabStops();
    void Layout();
    QWidget *content = nullptr;
};
