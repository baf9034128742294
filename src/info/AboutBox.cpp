#include "info/AboutBox.h"

#include <QCloseEvent>

AboutBox::AboutBox()
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Tallimo"));
}

void AboutBox::closeEvent(QCloseEvent *e)
{
    forget(this);
    QDialog::closeEvent(e);
}
