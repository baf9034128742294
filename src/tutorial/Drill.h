#pragma once
// The practice drills at the foot of tutorial pages 2 to 5: a controller that the page
// owns, bound to the page's practice controls by name. The drill logic itself lives in
// numbers/Drills.h; the controller runs the Start and OK buttons' steps on the controls.

#include "numbers/Drills.h"

#include <QObject>

class PageWindow;
class PushButton;
class StaticText;
class TextField;

namespace Drill {

// The counting drill of Revision2.
void attachCounting(PageWindow &page);

// The rounding drill of Revision3, Revision4 or Revision5 (pageNumber 3, 4 or 5).
void attachRounding(PageWindow &page, int pageNumber);

// How one page's drill differs from the others.
struct Variant {
    Drills::Kind kind;
    const char *answerField;  // "EditField1" on Revision2, "AField" on the rounding pages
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
        qint32 asked = 0;       // Nz, En: the current question's number; 101 once the drill has ended
        Drills::Posed texts{};  // Q3, Qa: the texts posed on this visit
        qint32 figures = 0;     // An: the figures to count; rounding: n, the figures asked
        double value = 0;       // Qx: the number drawn for a rounding question
        qint32 right = 0;       // Cor, cor: questions answered right
        qint32 tries = 0;       // Tr1; Tr2, Tr3, Tr4: tries on the current question
    };

    // nullptr when the page lacks one of the controls the drill needs.
    static PracticeDrill *attach(PageWindow &page, const Variant &variant);

    const Variant &variant() const { return v; }
    const State &state() const { return s; }

    // Start, later "Next Sum".
    void PushButton1_Action();
    // OK: marks the answer.
    void PushButton2_Action();
    // The answer field's key filter: true swallows the key.
    bool AnswerField_KeyDown(const QString &key);
    void AnswerField_TextChange();

private:
    PracticeDrill(PageWindow &page, const Variant &variant);
    bool bound() const;

    PageWindow &page;
    const Variant v;
    State s;

    PushButton *start = nullptr;       // PushButton1
    PushButton *ok = nullptr;          // PushButton2
    TextField *field = nullptr;        // EditField1, AField
    StaticText *number = nullptr;      // NField
    StaticText *questionNo = nullptr;  // NumberText
    StaticText *message = nullptr;     // Rtext
    StaticText *count = nullptr;       // StaticText30
    StaticText *countCaption = nullptr;  // StaticText32 "correct"
    StaticText *task = nullptr;
    StaticText *caption = nullptr;
    StaticText *prompt = nullptr;
};

// The drill of a page; nullptr when it has none.
PracticeDrill *drillOf(const PageWindow &page);

}  // namespace Drill
