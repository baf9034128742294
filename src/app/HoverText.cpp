#include "app/HoverText.h"

HoverText::HoverText(QWidget *parent, const QString &name) : StaticText(parent, name)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void HoverText::enterEvent(QEnterEvent *e)
{
    StaticText::enterEvent(e);
    if (onMouseEnter)
        onMouseEnter();
}

void HoverText::leaveEvent(QEvent *e)
{
    StaticText::leaveEvent(e);
    if (onMouseExit)
        onMouseExit();
}
