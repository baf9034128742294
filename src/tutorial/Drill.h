#pragma once
// The practice drills at the foot of tutorial pages 2 to 5: a controller that the page
// owns, bound to the page's practice controls by name. The drill logic itself lives in
// numbers/Drills.h; the controller runs the Start and OK buttons' steps on the controls.

#include "numbers/Drills.h"

#include <QObject>

class PageWindow;
class PushButton;
class Label;
class TextField;

namespace Drill {

// The counting drill of CountingDecimalsPage.
void attachCounting(PageWindow &page);

// A rounding drill: of whole numbers (RoundingWholeNumbersPage), of numbers with
// decimals (RoundingDecimalsPage) or of numbers below 1 (RoundingBelowOnePage).
void attachRounding(PageWindow &page, Drills::Kind kind);

// How one page's drill differs from the others.
struct Variant {
    Drills::Kind kind;
    const char *answerField;  // "EditField1" on CountingDecimalsPage, "AField" on the rounding pages
    const char *task;         // the task that Start shows; nullptr: none
    const char *caption;      // the answer field's caption that Start shows; nullptr: none
    const char *prompt;       // the label that names the figures asked; nullptr: none
    bool okDefaultOnChange;   // Start makes OK not the default, a text change makes it the default
};

// The drill of one page. Its state is the page's: it goes when the page closes, and a
// page that is only hidden keeps it.
class PracticeDrill : public QObject {
    Q_OBJECT
public:
    struct State {
        qint32 asked = 0;       // the current question's number; 101 once the drill has ended
        Drills::Posed texts{};  // the texts posed on this visit
        qint32 figures = 0;     // counting: the figures to count; rounding: the figures asked
        double value = 0;       // the number drawn for a rounding question
        qint32 right = 0;       // questions answered right
        qint32 tries = 0;       // tries on the current question
    };

    // The page's practice controls are found by name as the drill is made (PageWindow::control).
    static PracticeDrill *attach(PageWindow &page, const Variant &variant);

    const Variant &variant() const { return v; }
    const State &state() const { return s; }

    // Start, later "Next Sum" (PushButton1): poses the next question, or ends the drill.
    void startOrNextSum();
    // OK (PushButton2): marks the answer.
    void markAnswer();
    // The answer field's key filter: true swallows the key.
    bool refusesAnswerKey(const QString &key);
    // The answer field's text changed: makes OK the default on the counting page, and
    // drops a doubled separator at the end on the rounding pages.
    void answerEdited();

private:
    PracticeDrill(PageWindow &page, const Variant &variant);

    PageWindow &page;
    const Variant v;
    State s;

    PushButton *start = nullptr;       // PushButton1
    PushButton *ok = nullptr;          // PushButton2
    TextField *field = nullptr;        // EditField1, AField
    Label *number = nullptr;      // NField
    Label *questionNo = nullptr;  // NumberText
    Label *message = nullptr;     // Rtext
    Label *count = nullptr;       // StaticText30
    Label *countCaption = nullptr;  // StaticText32 "correct"
    Label *task = nullptr;
    Label *caption = nullptr;
    Label *prompt = nullptr;
};

}  // namespace Drill
