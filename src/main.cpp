#include <QApplication>

#include "App.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    // Ties the windows to the installed menu entry, tallimo.desktop, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallimo"));
    App::start();
    return QApplication::exec();
}
