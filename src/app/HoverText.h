#pragma once

#include "app/MouseHooks.h"
#include "app/StaticText.h"

// A label that takes the mouse, for a hint that reacts to the pointer.
class HoverText : public WithMouseHooks<StaticText> {
    Q_OBJECT
public:
    HoverText(QWidget *parent, const QString &name);
};
