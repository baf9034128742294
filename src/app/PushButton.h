#pragma once

#include "app/MouseHooks.h"

#include <QPushButton>
#include <functional>

// A push button: its action runs on every push, by the student or click() from code.
// Never auto-default, whatever window it is in.
class PushButton : public WithMouseHooks<QPushButton> {
    Q_OBJECT
public:
    PushButton(QWidget *parent, const QString &name);
    std::function<void()> onAction;
    // Once shown, the button ignores a mouse press that comes within the desktop's
    // double-click interval, and the repeats of a key held down since before it showed:
    // the second click of a double click on a button that stood in its place, or a key
    // held there, must not push it unseen. A key pressed afresh, and click() from code,
    // push it at once.
    bool holdsOffAfterShowing = false;

protected:
    bool event(QEvent *e) override;

private:
    qint64 shownAt = 0;     // Ticks when last shown
    bool freshKey = false;  // it took a key press since then
    bool tooSoon(const QEvent *e);
};
