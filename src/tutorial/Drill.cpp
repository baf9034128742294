/*
 * Binds one page's practice drill to its controls and runs it. attach creates a PracticeDrill
 * parented to the page. It sends PushButton1 to startOrNextSum and PushButton2 to markAnswer, and
 * routes the answer field's key filter and text changes to refusesAnswerKey and answerEdited.
 * Drills draws the questions, marks the answers and supplies every message; this code keeps the
 * State and moves those results onto the controls. A question is posed by startOrNextSum and
 * marked by markAnswer until a marking settles, which brings back "Next Sum". The four Variants
 * differ only in the answer field, the optional labels and how OK becomes the default.
 */
#include "tutorial/Drill.h"

#include "app/ControlHelpers.h"
#include "app/PageWindow.h"
#include "app/Services.h"
#include "app/TextField.h"
#include "numbers/Grouping.h"
#include "numbers/NumberEntry.h"
#include "numbers/Session.h"
#include "numbers/TextHelpers.h"

#include <QStringList>

namespace Drill {

namespace {

using Drills::Kind;

// The session's separators, which the drills write and read numbers with.
const NumberEntry::Separators &separators() { return currentSession().separators; }

// Only the counting variant names a task and a caption and takes no prompt. Each rounding variant
// names the prompt StaticText31, which startOrNextSum writes without a null check for every
// non-counting kind.
constexpr Variant kCounting{Kind::Counting, "EditField1", "StaticText12", "StaticText21", nullptr, true};
constexpr Variant kWhole{Kind::Whole, "AField", nullptr, nullptr, "StaticText31", false};
constexpr Variant kDecimals{Kind::Decimals, "AField", nullptr, nullptr, "StaticText31", false};
constexpr Variant kBelowOne{Kind::BelowOne, "AField", nullptr, nullptr, "StaticText31", false};

// Turns a 0xRRGGBB integer into a QColor for the control's text.
void setColour(QWidget *w, int rgb) { Controls::setTextColor(w, QColor::fromRgb(QRgb(rgb))); }

}  // namespace

// Every control is looked up once, here. The three optional labels stay nullptr unless the variant
// names them, and each use of them is guarded.
PracticeDrill::PracticeDrill(PageWindow &p, const Variant &variant) : QObject(&p), page(p), v(variant)
{
    setObjectName(QStringLiteral("PracticeDrill"));
    start = page.button("PushButton1");
    ok = page.button("PushButton2");
    field = page.control<TextField>(v.answerField);
    number = page.label("NField");
    questionNo = page.label("NumberText");
    message = page.label("Rtext");
    count = page.label("StaticText30");
    countCaption = page.label("StaticText32");
    if (v.task)
        task = page.label(v.task);
    if (v.caption)
        caption = page.label(v.caption);
    if (v.prompt)
        prompt = page.label(v.prompt);
}

PracticeDrill *PracticeDrill::attach(PageWindow &page, const Variant &variant)
{
    auto *drill = new PracticeDrill(page, variant);
    page.onAction("PushButton1", [drill] { drill->startOrNextSum(); });
    page.onAction("PushButton2", [drill] { drill->markAnswer(); });
    // Returning true from the filter swallows the key before it reaches the field.
    drill->field->setKeyFilter([drill](const QString &key) { return drill->refusesAnswerKey(key); });
    drill->field->typedAs = [](const QString &typed, bool keypad) {
        return NumberEntry::keyTyped(typed, keypad, separators().dec);
    };
    drill->field->onTextChanged = [drill] { drill->answerEdited(); };
    // Once the lesson is over: the answer while a question is open, else "Next Sum",
    // which takes the focus from the answer as the question is settled.
    page.addStep(variant.answerField);
    page.addStep("PushButton1");
    return drill;
}

// asked is raised before the limit check, so the first press poses question 1.
void PracticeDrill::startOrNextSum()
{
    const bool counting = v.kind == Kind::Counting;
    ++s.asked;
    if (task)
        task->show();
    if (s.asked > Drills::kQuestions) {
        // The drill is over; the last settled question stays on show.
        s.asked = Drills::kQuestions + 1;
        Services::beep();
        message->setText(Drills::enough());
        start->hide();
        return;
    }

    const Drills::Question q = Drills::draw(v.kind, s.texts, s.asked, separators().dec);
    // The posed text is stored under its question number, and markRounding reads it back from
    // s.texts[s.asked].
    s.texts[s.asked] = q.text;
    s.figures = q.figures;
    s.value = q.value;
    number->setText(groupDigits(q.text, separators()));
    if (!counting)
        prompt->setText(Drills::figuresPrompt(q.figures));

    field->setEnabled(true);
    if (counting)
        field->setReadOnly(false);
    field->takeFocus();
    if (v.okDefaultOnChange)
        ok->setDefault(false);
    ok->show();
    // Emptying the field runs its text change at once; on CountingDecimalsPage that makes
    // OK the default again when the field held the last answer.
    if (counting)
        field->setText(QString());
    message->setText(Drills::pleaseAnswer());
    if (counting)
        number->setEnabled(true);
    questionNo->setText(CStr(s.asked));
    start->hide();
    if (!counting)
        field->setText(QString());
    if (caption)
        caption->show();
    // The tries are reset only after the new question is fully set up.
    s.tries = 0;
}

void PracticeDrill::markAnswer()
{
    // This returns before Start is pressed (asked 0) and after the drill has ended.
    if (s.asked < 1 || s.asked > Drills::kQuestions)
        return;  // nothing posed
    const Drills::Marking m =
        v.kind == Kind::Counting
            ? Drills::markCounting(field->text(), s.figures, s.tries)
            : Drills::markRounding(v.kind, field->text(), s.texts[s.asked], s.figures, s.tries, separators());

    setColour(message, m.colour);
    message->setText(m.message);
    s.tries = m.tries;
    // A Right verdict is counted when it is marked, before checking whether the marking settles.
    if (m.verdict == Drills::Verdict::Right)
        ++s.right;
    if (!m.settles()) {
        field->takeFocus();
        // Selecting the whole answer lets the next keystroke replace it.
        if (m.selectAnswer)
            field->setSelection(0, int(field->text().size()));
        return;
    }

    // Settled: the field keeps the answer (regrouped on the rounding pages), whole
    // however long; only typing is limited.
    if (v.kind != Kind::Counting)
        field->setText(m.fieldText);
    start->setText(Drills::nextSum());
    start->show();
    ok->hide();
    field->setEnabled(false);
    // The count's colour is derived from right and asked together, so it reflects the share
    // answered right.
    setColour(count, Drills::countColour(s.right, s.asked));
    count->setText(Drills::countText(s.right));
    countCaption->show();
}

bool PracticeDrill::refusesAnswerKey(const QString &key)
{
    if (Drills::keyPasses(v.kind, key, separators()))
        return false;
    // An empty hint swallows the key without touching the message.
    const QString hint = Drills::refusedKeyHint(v.kind, key, separators());
    if (!hint.isEmpty()) {
        setColour(message, Drills::kMessageColour);
        message->setText(hint);
    }
    return true;
}

void PracticeDrill::answerEdited()
{
    if (v.okDefaultOnChange) {
        ok->setDefault(true);
        return;
    }
    const Drills::Edit e = Drills::textChanged(v.kind, field->text(), separators());
    // A negative caret means the text needs no change, so the field is left as typed.
    if (e.caret < 0)
        return;
    field->setText(e.text);
    field->placeCaret(e.caret);
}

void attachCounting(PageWindow &page) { PracticeDrill::attach(page, kCounting); }

void attachRounding(PageWindow &page, Kind kind)
{
    switch (kind) {
    case Kind::Whole: PracticeDrill::attach(page, kWhole); break;
    case Kind::Decimals: PracticeDrill::attach(page, kDecimals); break;
    case Kind::BelowOne: PracticeDrill::attach(page, kBelowOne); break;
    // A Counting kind attaches nothing here; it only logs a warning.
    case Kind::Counting: qWarning("The counting drill is not a rounding drill"); break;
    }
}


}  // namespace Drill
