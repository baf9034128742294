#pragma once
// The preferences window: the student picks the thousands separator and whether it also
// groups decimals. OK makes the choice current and stores it in the preferences file;
// Cancel drops it.

#include "app/WindowInstance.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class StaticText;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Window2 : public QDialog, public WindowInstance<Window2> {
    Q_OBJECT
public:
    Window2();
    ~Window2() override;

    // Runs the controls' Open handlers, then Event_Open. instance() calls it once.
    void openEvents();

    // Called after the window has changed the session's separators (OK, or Cancel on a
    // start-up clash), so that open windows can regroup the numbers they show.
    static inline std::function<void()> onSeparatorsChanged;

    // Controls, in creation (and tab) order.
    QPushButton *PushButton1 = nullptr;  // Cancel
    QPushButton *PushButton2 = nullptr;  // OK
    StaticText *StaticText1 = nullptr;
    StaticText *StaticText2 = nullptr;
    StaticText *StaticText3 = nullptr;
    StaticText *StaticText4 = nullptr;
    QFrame *Separator1 = nullptr;
    QRadioButton *RadioButton1 = nullptr;  // whole numbers and decimals
    QRadioButton *RadioButton2 = nullptr;  // whole numbers only
    StaticText *StaticText5 = nullptr;         // the example number
    StaticText *StaticText6 = nullptr;
    QComboBox *ComboBox2 = nullptr;        // the thousands separator
    StaticText *StaticText7 = nullptr;         // refusal message
    QLineEdit *EditField1 = nullptr;       // the decimal separator, read-only

    // Working copies of the separators.
    QString PreDecPt;
    QString PreTSep;
    QString PreTSepDec;

    void PushButton1_Action();
    void PushButton2_Action();
    void RadioButton1_Action();
    void RadioButton2_Action();
    void StaticText5_Open();
    void ComboBox2_Change();
    void ComboBox2_TextChanged();
    void EditField1_Open();
    void Event_Open();

public slots:
    // Escape: the window has no cancel button, so it does nothing.
    void reject() override;

protected:
    // A close from the window manager is taken as Cancel.
    void closeEvent(QCloseEvent *e) override;

private:
    void Layout();
    void CreateControls();
    // Chooses a row and runs ComboBox2_Change, also when the row is already chosen.
    void setComboListIndex(int index);
    void applySeparatorRules();
    void refuse(const QString &message);
    void showExample();
    void cancelClash();
};
