#include "info/InfoBox.h"

#include <QCloseEvent>

InfoBox::InfoBox()
{
    setObjectName(QStringLiteral("InfoBox"));
    setWindowTitle(QStringLiteral("Tallimo"));
}

void InfoBox::closeEvent(QCloseEvent *e)
{
    forget(this);
    QDialog::closeEvent(e);
}
