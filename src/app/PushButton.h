#pragma once

#include "app/MouseHooks.h"
#include "app/PressGuard.h"

#include <QPushButton>
#include <functional>

// A push button: its action runs on every push, by the student or click() from code.
// Never auto-default, whatever window it is in.
class PushButton : public WithMouseHooks<QPushButton> {
    Q_OBJECT
public:
    PushButton(QWidget *parent, const QString &name);
    std::function<void()> onAction;
    // Once shown, the button holds off presses (holdOffPresses): it shows where another
    // button stood, so the second click of a double click there must not push it unseen.
    bool holdsOffAfterShowing = false;
    // The button has just appeared or been given the focus because of a press: for the
    // desktop's double-click interval it ignores every press, mouse or key, and the
    // repeats of a key held down from before (PressGuard). click() from code pushes it
    // at once.
    void holdOffPresses() { guard.arm(); }

protected:
    bool event(QEvent *e) override;
    // A default button looks default by its face, not by the ring that shows the focus:
    // the ring is for the focused control alone.
    void paintEvent(QPaintEvent *e) override;

private:
    PressGuard guard;
};
