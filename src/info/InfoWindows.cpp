/*
 * Centres a box on the available area of the screen showing the active window, or of the primary
 * screen when no other window is active.
 */
#include "info/InfoWindows.h"

#include <QApplication>
#include <QScreen>

namespace InfoWindows {

void centreOnFrontScreen(QWidget &box)
{
    const QWidget *front = QApplication::activeWindow();
    QScreen *screen = front && front != &box ? front->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect place(QPoint(0, 0), box.frameGeometry().size());
    place.moveCenter(screen->availableGeometry().center());
    box.move(place.topLeft());
}

}  // namespace InfoWindows
