#pragma once

#include "app/MouseHooks.h"
#include "app/Label.h"

#include <functional>

// A label that takes the mouse, for a hint that reacts to the pointer. Where it is also a
// Tab stop, onFocusIn and onFocusOut run as it takes and loses the focus, each after the
// label itself has seen the event (it frames itself while it has the focus).
class HoverLabel : public WithMouseHooks<Label> {
    Q_OBJECT
public:
    HoverLabel(QWidget *parent, const QString &name);

    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
};
