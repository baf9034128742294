#pragma once
// The preferences window: the student picks the thousands separator and whether it also
// groups decimals. OK makes the choice current and stores it in the preferences file;
// Cancel drops it.

#include "app/WindowInstance.h"
#include "numbers/SeparatorSet.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class Label;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PreferencesWindow : public QDialog, public WindowInstance<PreferencesWindow> {
    Q_OBJECT
public:
    PreferencesWindow();
    ~PreferencesWindow() override;

    // Fills the window from the session's separators: the example, the decimal separator,
    // then the choice (loadSeparators). instance() calls it once, after building.
    void finishBuilding();

    // Called after the window has changed the session's separators (OK, or Cancel on a
    // start-up clash), so that open windows can regroup the numbers they show.
    static inline std::function<void()> onSeparatorsChanged;

    // Controls, in creation order; the objectName of each in quotes.
    QPushButton *cancelButton = nullptr;            // "PushButton1"
    QPushButton *okButton = nullptr;                // "PushButton2"
    Label *decimalCaption = nullptr;           // "StaticText1": "Decimal Separator:"
    Label *thousandsCaption = nullptr;         // "StaticText2": "Thousands Separator:"
    Label *formattingHeading = nullptr;        // "StaticText3"
    Label *separatorsHeading = nullptr;        // "StaticText4"
    QFrame *headingRule = nullptr;                  // "Separator1", above "Formatting"
    QRadioButton *wholeAndDecimalsRadio = nullptr;  // "RadioButton1": decimals grouped too
    QRadioButton *wholeNumbersOnlyRadio = nullptr;  // "RadioButton2"
    Label *exampleNumber = nullptr;            // "StaticText5": a number as the choice writes it
    Label *exampleCaption = nullptr;           // "StaticText6": "Example:"
    QComboBox *thousandsBox = nullptr;              // "ComboBox2": the thousands separator, rows or typed
    Label *refusal = nullptr;                  // "StaticText7": why the separator is refused
    QLineEdit *decimalField = nullptr;              // "EditField1": the decimal separator, read-only

    // The separators as chosen so far; OK makes them the session's.
    NumberEntry::Separators choice;

    void cancel();
    void acceptChoice();
    void groupDecimalsToo();
    void groupWholeNumbersOnly();
    void showSessionExample();
    void thousandsSeparatorChosen();
    void thousandsSeparatorTyped();
    void showDecimalSeparator();
    void loadSeparators();

public slots:
    // Escape: the window has no cancel button, so it does nothing.
    void reject() override;

protected:
    // A close from the window manager is taken as Cancel.
    void closeEvent(QCloseEvent *e) override;

private:
    void setUpFrame();
    void createControls();
    void orderTabStops();
    // Chooses a row and runs thousandsSeparatorChosen, also when the row is already chosen.
    void chooseRow(int index);
    // Puts a separator that matches no row into the box as its text and runs
    // thousandsSeparatorTyped.
    void showTypedSeparator(const QString &separator);
    void applySeparatorRules();
    void refuse(const QString &message);
    void showExample();
    void cancelClash();
};
