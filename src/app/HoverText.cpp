/*
 * Sets up a static text that receives mouse events itself.
 */
#include "app/HoverText.h"

HoverText::HoverText(QWidget *parent, const QString &name) : WithMouseHooks(parent, name)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}
