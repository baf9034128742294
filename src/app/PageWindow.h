#pragma once
// The windows that are mostly data: tutorial, help and information pages. A page is its
// definition, a PageDef (its frame, its form table and a few handlers), and one class,
// Page<definition>, which keeps a single instance (WindowInstance):
//
//   extern const PageDef kCountingWholeNumbersPage;
//   using CountingWholeNumbersPage = Page<kCountingWholeNumbersPage>;
//   CountingWholeNumbersPage::instance();  // builds the page afresh when none is open
//
// Building: the frame, the form's controls in table order, the page's handlers (wire),
// then the texts written with the separators of the moment, then the page's own last
// step (whenBuilt).
//
// Leaving: a page's buttons are its ways out. Escape pushes the cancel button where the
// page names one and does nothing elsewhere; a close request from the window manager
// runs the page's way out (its Close button, or what leaves a page without one). Timers
// stop first, the instance is forgotten and the window deleted, so no stale page stays
// behind; only a page that hides itself on purpose (hide()) is kept.
//
// Focus: Space pushes the focused button, so the focus stands on the control of the
// student's next step, never on a way out that would lose the lesson (see addStep).

#include "app/Form.h"
#include "app/PushButton.h"
#include "app/Label.h"
#include "app/WindowInstance.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <functional>
#include <initializer_list>

class PageWindow;

struct PageFrame {
    int width = 0;
    int height = 0;
    int background = Form::kNoColour;  // 0xRRGGBB; none: the platform's
    const char *title = "";
    bool modal = true;      // movable modal: the other windows take no input meanwhile
    bool closeBox = false;
};

struct PageDef {
    const char *name;  // the window's objectName, which scripts and tests address it by
    PageFrame frame;
    Form::Table form;
    const char *wayOut = nullptr;  // the button whose action a close request runs
    const char *cancel = nullptr;  // the button Escape pushes; none: Escape does nothing
    void (*wire)(PageWindow &) = nullptr;       // attaches the page's handlers
    void (*whenBuilt)(PageWindow &) = nullptr;  // runs last, after the separators' texts
};

class PageWindow : public QDialog {
    Q_OBJECT
public:
    const PageDef &def;  // what the page is: its frame, form and handlers

    // The control of that name. Every name the page's code uses is in its form: one that
    // is not stops the program with a message naming it (Form::get). A control that a
    // page may lack is looked for with Form::find.
    template <class T = QWidget>
    T *control(const char *name) const
    {
        return Form::get<T>(this, name);
    }
    Label *label(const char *name) const { return control<Label>(name); }
    PushButton *button(const char *name) const { return control<PushButton>(name); }
    void setShown(const char *name, bool shown);

    // Runs f when the named button is pushed (clicked, or click() from code).
    void onAction(const char *buttonName, std::function<void()> f);

    // Close: stops the timers, forgets the instance and lets the window go. The next
    // access builds the page afresh.
    virtual void closePage() = 0;
    // Whether this window is the one its accessor hands out.
    virtual bool isCurrent() const = 0;

    // Every timer of the page stops; a page that goes away takes no further tick.
    void stopTimers();

    // A hover hint: while the pointer rests on the hint (a hover label), the target's
    // text is red; leaving it always gives black, whatever the colour was before. The hint
    // is a Tab stop, and its focus shows the same as the pointer: the target is red while
    // either the pointer or the focus is on the hint, and black once neither is, so a
    // pointer passing over a focused hint leaves it as the focus shows it.
    void hoverHint(const char *hint, const char *target, int red);

    // Tab walks the page's work, then its hints in reading order, then its ways out: of
    // the named controls, those the page has, in the order given. A hint or control that
    // is hidden is passed over until it shows.
    void orderTabStops(std::initializer_list<const char *> work, std::initializer_list<const char *> waysOut);

    // Showing a page that is already open brings it to the front, unchanged. Showing it
    // otherwise puts the focus on its next step.
    void setVisible(bool visible) override;

    // The controls of the student's next step, in the order they are added: the first
    // that is shown and enabled takes the focus when the page is shown, and whenever the
    // focused control is disabled or hidden (Qt would hand the focus on along the tab
    // chain, often to Close or Next). A step that waits (a lesson's Continue) keeps that
    // place while it is shown: while it is disabled, during a count, the focus waits on
    // the page itself, where no key leaves the page, and it comes back to the step as
    // soon as the step is enabled again, also from wherever Tab took it meanwhile. With
    // no steps, Qt places the focus. A button that the focus moves to while the page is
    // shown, the step before having ended, holds off presses for a moment
    // (PushButton::holdOffPresses); one that keeps the focus from step to step does not.
    void addStep(const char *name, bool waits = false);
    // The control that takes the focus now; nullptr while the focus waits on the page.
    QWidget *nextStep() const;
    // Puts the focus on the next step, or on the page while there is none.
    void focusNextStep();

public slots:
    void reject() override;

protected:
    explicit PageWindow(const PageDef &def);
    // The end of building: the texts written with the separators, then whenBuilt.
    void finishBuilding();
    void closeEvent(QCloseEvent *e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    // True while a close request runs the page's way out: the request itself then takes
    // the window away, so closePage() only forgets it.
    bool answeringCloseRequest = false;

private:
    struct Step {
        QPointer<QWidget> control;
        bool waits = false;
    };
    QList<Step> steps;
    QList<Label *> hintLabels;  // in the order they were wired; children of the page
    // The page's hints, in reading order: by their tops, then from the left.
    QList<Label *> hints() const;
    // Whether the focus waits on the page (or is nowhere yet) rather than on a control.
    bool focusWaiting() const;
    // Whether w is a step that waits while it is disabled.
    bool waited(const QWidget *w) const;
    // focusNextStep; afterPress: the page moves the focus because the step before has
    // ended (a press, or the end of a count), not because it opens.
    void moveFocusToNextStep(bool afterPress);
};

template <const PageDef &S>
class Page final : public PageWindow, public WindowInstance<Page<S>> {
    using Instance = WindowInstance<Page<S>>;

public:
    Page() : PageWindow(S) {}
    ~Page() override { stopTimers(); }
    using PageWindow::finishBuilding;  // WindowInstance::instance() runs it
    void closePage() override
    {
        stopTimers();
        if (answeringCloseRequest)
            Instance::forget(this);
        else
            Instance::closeInstance(this);
    }
    bool isCurrent() const override { return Instance::existing() == this; }
};
