#pragma once
// The exercise window: the set-up panel, the sum on screen, the answer area, the
// scoreboard, the timer and the award wells. It stays open for the whole run.

#include <QMainWindow>
#include <QTimer>
#include <array>

#include "app/Controls.h"
#include "app/WindowInstance.h"
#include "numbers/Module1.h"

class QPainter;

class Window1 : public QMainWindow, public WindowInstance<Window1> {
    Q_OBJECT
public:
    Window1();
    void openEvents();

    // Controls, in creation order.
    RectangleControl *Rectangle2;
    TextField *AnswerField;
    Canvas *Canvas3;
    TextField *NumberField;
    PopupMenu *PopupMenu1;
    PushButton *OKButton;
    PushButton *PushButton2;
    StaticText *StaticText1;
    StaticText *StaticText2;
    RadioButton *RadioButton1;
    RadioButton *RadioButton2;
    StaticText *StaticText3;
    StaticText *StaticText4;
    TextField *NameField;
    TextField *ClassField;
    TextField *DateField;
    PushButton *PrintButton;
    PushButton *QuitButton;
    TextField *EquationNumber;
    QTimer *Timer1;
    PushButton *HelpButton;
    StaticText *ScoreText;
    StaticText *TimerText;
    StaticText *RorWStaticText;
    StaticText *StaticText5;
    StaticText *StaticText7;
    StaticText *StaticText11;
    StaticText *StaticText12;
    StaticText *StaticText13;
    StaticText *StaticText14;
    StaticText *StaticText15;
    StaticText *StaticText16;
    PushButton *StartButton;
    std::array<ImageWell *, 7> ImageWell1{};  // members 1..6; there is no member 0
    StaticText *StaticText17;
    StaticText *StaticText18;
    StaticText *StaticText19;
    Canvas *Canvas1;
    StaticText *StaticText9;
    StaticText *StaticText8;
    StaticText *StaticText10;
    PopupMenu *AnswerForm;
    PushButton *ContinueButton;
    PopupMenu *PopupMenu2;
    PopupMenu *PopupMenu3;
    RectangleControl *Rectangle1;
    Canvas *Canvas2;
    PopupMenu *PopupMenu5;
    StaticText *StaticText20;
    StaticText *StaticText6;

    // Instance properties.
    qint32 qq2 = 0;
    QString Tu1;
    QString Tu2;
    std::array<QString, kSumSlots> AnsIndex{};
    qint32 Sb1 = 0;
    qint32 Sb2 = 0;
    qint32 lt1 = 0;
    qint32 lt2 = 0;
    qint32 bs = 0;
    qint32 bs2 = 0;
    qint32 dcp = 0;
    qint32 qq = 0;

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

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void Layout();
    QWidget *content = nullptr;
};
