#include <QApplication>

#include "App.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    App::_Startup();
    return QApplication::exec();
}
