#pragma once

#include "app/StaticText.h"

#include <functional>

// A label that takes the mouse, for a hint that reacts to the pointer.
class HoverText : public StaticText {
    Q_OBJECT
public:
    HoverText(QWidget *parent, const QString &name);
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
};
