#pragma once

#include "app/MouseHooks.h"
#include "app/Label.h"

// A label that takes the mouse, for a hint that reacts to the pointer.
class HoverLabel : public WithMouseHooks<Label> {
    Q_OBJECT
public:
    HoverLabel(QWidget *parent, const QString &name);
};
