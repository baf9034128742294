/*
 * Gives a label that takes the mouse two focus hooks, each run after the base class has handled
 * the event.
 */
#include "app/HoverLabel.h"

HoverLabel::HoverLabel(QWidget *parent, const QString &name) : WithMouseHooks(parent, name)
{
    // Label's constructor lets the mouse through; this takes it back.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void HoverLabel::focusInEvent(QFocusEvent *e)
{
    WithMouseHooks::focusInEvent(e);
    if (onFocusIn)
        onFocusIn();
}

void HoverLabel::focusOutEvent(QFocusEvent *e)
{
    WithMouseHooks::focusOutEvent(e);
    if (onFocusOut)
        onFocusOut();
}
