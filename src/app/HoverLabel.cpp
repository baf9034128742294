#include "app/HoverLabel.h"

HoverLabel::HoverLabel(QWidget *parent, const QString &name) : WithMouseHooks(parent, name)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}
