#include "info/MainHelp.h"

#include <QCloseEvent>

MainHelp::MainHelp()
{
    setObjectName(QStringLiteral("MainHelp"));
    setWindowTitle(QStringLiteral("Tallimo"));
}

void MainHelp::closeEvent(QCloseEvent *e)
{
    forget(this);
    QDialog::closeEvent(e);
}
