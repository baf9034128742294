/*
 * Wires the practice tab's copy of the set-up panel. attach looks up the copy's controls by name
 * into one Copy value, and each handler is a lambda holding its own copy of that value. The radio
 * buttons recolour the mode labels and show or hide the figures chooser. The topic and sum-type
 * choosers show, hide and enable the controls that depend on them and the start button. Every
 * handler ends with a repaint of the canvas, whose paint reads the live selections through
 * Copy::setup and draws the note from them.
 */
#include "info/PracticeCopy.h"

#include "app/Canvas.h"
#include "app/ControlHelpers.h"
#include "app/PageWindow.h"
#include "app/Chooser.h"
#include "app/RadioButton.h"
#include "app/SourceCaptions.h"
#include "info/PracticeNote.h"
#include "numbers/Session.h"

#include <QPainter>

namespace PracticeCopy {

namespace {

using SourceCaptions::kChosen;
using SourceCaptions::kNotChosen;

// A plain bundle of pointers into the page. Copying it copies only the pointers, so every lambda's
// copy reaches the same controls.
struct Copy {
    Chooser *topic, *figures, *answerForm, *type, *level;
    RadioButton *program, *own;
    Label *programLabel, *ownLabel, *figuresLabel, *levelLabel;
    PushButton *start;
    Canvas *note;

    void colour(Label *label, const QColor &c) const { Controls::setTextColor(label, c); }
    void repaint() const { note->update(); }

    // The copy's choices as the session would take them.
    SessionSetup setup() const
    {
        SessionSetup s;
        // A chosenRow below zero is clamped to row 0. Rows become enum values by position; for
        // example, PopupMenu3's row 0, the "SELECT TYPE OF SUM" heading, gives SumType(0).
        s.topic = Topic(qMax(0, topic->chosenRow()));
        s.source = own->isChecked() ? SumSource::Student : SumSource::Program;
        s.sumType = SumType(qMax(0, type->chosenRow()));
        s.level = Level(qMax(0, level->chosenRow()));
        return s;
    }

    PracticeNote::State state() const
    {
        const SessionSetup s = setup();
        return {s.topic, s.source, s.sumType, s.level};
    }

    void programNumbersChosen() const
    {
        // Colours and visibility change only when this button is the checked one, but the note is
        // repainted in every case.
        if (program->isChecked()) {
            colour(programLabel, kChosen);
            colour(ownLabel, kNotChosen);
            figures->hide();
            figuresLabel->hide();
        }
        repaint();
    }

    void ownNumbersChosen() const
    {
        if (own->isChecked()) {
            colour(ownLabel, kChosen);
            colour(programLabel, kNotChosen);
            figures->show();
            figuresLabel->show();
        }
        repaint();
    }

    // Hovering previews the hovered mode's label as chosen; leaving restores the colours
    // of the mode that is on. A disabled button previews nothing.
    void previewMode(RadioButton *button, Label *mine, Label *other) const
    {
        if (!button->isEnabled())
            return;
        colour(mine, kChosen);
        colour(other, kNotChosen);
    }

    void restoreModeColours(RadioButton *button, Label *mine, RadioButton *otherButton, Label *other) const
    {
        if (!button->isEnabled())
            return;
        // Preview recoloured both labels, so this restores them from the real state. If this mode
        // is on, its label is chosen. If the other mode is on, that label is chosen and this one
        // is not. If neither is on, only this label is reset.
        if (button->isChecked()) {
            colour(mine, kChosen);
        } else if (otherButton->isChecked()) {
            colour(other, kChosen);
            colour(mine, kNotChosen);
        } else {
            colour(mine, kNotChosen);
        }
    }

    // Unlike the exercise window's panel, the copy keeps its answer form, its label and
    // every selection: it only shows what each topic offers.
    void topicChanged() const
    {
        const SessionSetup chosen = setup();
        // Standard form forces program-supplied numbers. Both radios are disabled and RadioButton1
        // is set on, which hides the figures chooser through programNumbersChosen.
        if (chosen.standardForm()) {
            type->show();
            answerForm->hide();
            program->setEnabled(false);
            own->setEnabled(false);
            start->setEnabled(!chosen.lacksSumType());
            program->setValue(true);  // runs programNumbersChosen, also when it was on
            own->setValue(false);
        } else {
            type->hide();
            answerForm->show();
            program->setEnabled(true);
            own->setEnabled(true);
            // Leaving standard form hides the level pair but keeps PopupMenu3's row. Coming back
            // to standard form therefore enables the start button from that kept row.
            level->hide();
            levelLabel->hide();
            start->setEnabled(!chosen.lacksSumType());
        }
        repaint();
    }

    void sumTypeChanged() const
    {
        const SumType chosen = setup().sumType;
        // hasLevel decides whether the level pair applies to this type. The start button stays
        // disabled until a row other than SumType::None is chosen.
        level->setVisible(hasLevel(chosen));
        levelLabel->setVisible(hasLevel(chosen));
        start->setEnabled(chosen != SumType::None);
        repaint();
    }
};

}  // namespace

void attach(PageWindow &page)
{
    // The brace order must match Copy's member order. The five choosers come first (topic,
    // figures, answerForm, type, level), then the two radios, the four labels, the start button
    // and the canvas. For example, PopupMenu2 is topic and PopupMenu1 is figures.
    const Copy c{page.control<Chooser>("PopupMenu2"),  page.control<Chooser>("PopupMenu1"),
                 page.control<Chooser>("AnswerForm"),  page.control<Chooser>("PopupMenu3"),
                 page.control<Chooser>("PopupMenu5"),  page.control<RadioButton>("RadioButton1"),
                 page.control<RadioButton>("RadioButton2"), page.label("StaticText3"),
                 page.label("StaticText4"),              page.label("StaticText16"),
                 page.label("StaticText9"),              page.button("StartButton"),
                 page.control<Canvas>("Canvas1")};

    // Each lambda captures c by value, because c is a local that ends when attach returns.
    c.program->onAction = [c] { c.programNumbersChosen(); };
    c.own->onAction = [c] { c.ownNumbersChosen(); };
    c.program->onMouseEnter = [c] { c.previewMode(c.program, c.programLabel, c.ownLabel); };
    c.own->onMouseEnter = [c] { c.previewMode(c.own, c.ownLabel, c.programLabel); };
    c.program->onMouseLeave = [c] { c.restoreModeColours(c.program, c.programLabel, c.own, c.ownLabel); };
    c.own->onMouseLeave = [c] { c.restoreModeColours(c.own, c.ownLabel, c.program, c.programLabel); };
    c.topic->onChange = [c] { c.topicChanged(); };
    c.type->onChange = [c] { c.sumTypeChanged(); };
    c.level->onChange = [c] { c.repaint(); };
    c.figures->onChange = [c] { c.repaint(); };
    c.answerForm->onChange = [c] { c.repaint(); };

    // The note is drawn whole at every paint, from the copy's state and the decimal
    // separator of that moment.
    c.note->onPaint = [c](QPainter &g) {
        // The metrics are taken for the painter's device, so the wrap widths and exponent offsets
        // match what is actually drawn.
        const QFontMetricsF fm(PracticeNote::font(), g.device());
        PracticeNote::paint(g, PracticeNote::items(c.state(), currentSession().separators.dec, fm, c.note->width()));
    };
}

}  // namespace PracticeCopy
