/*
 * Draws a sunken horizontal line that lets mouse events through to widgets beneath.
 */
#include "app/RuleControl.h"

RuleControl::RuleControl(QWidget *parent, const QString &name) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}
