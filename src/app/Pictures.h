#pragma once
// The program's twelve pictures, each loaded from its file in the pictures folder (below)
// the first time it is asked for and kept for the rest of the run. A
// picture that fails to load gives a null pixmap and is tried again at the next call.
// On a screen of more than one device pixel to a pixel each is read from its copy painted
// at twice the size ("Star@2x.pict" beside "Star.pict"), with a device pixel ratio of 2,
// when that copy is there; the sizes below are the pictures' sizes in logical
// pixels (QPixmap::deviceIndependentSize).

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Pictures {

QPixmap emptyWell1();        // "Incol1" .. "Incol6": the award wells before anything is won
QPixmap emptyWell2();
QPixmap emptyWell3();
QPixmap emptyWell4();
QPixmap emptyWell5();
QPixmap emptyWell6();
QPixmap medal();             // "Medal.pict"
QPixmap star();              // "Star.pict"
QPixmap cup();               // "Cup"
QPixmap bomb();              // "Bomb"
QPixmap iconPicture();       // "Tallimo Icon.jpg", 48 x 48, as the about box shows it
QPixmap exerciseBackdrop();  // "Tallimo Back2", the exercise window's backdrop, 733 x 550

// The folder the pictures are read from unless overridden: the Resources folder beside the
// executable in a build, or else the installed one, share/tallimo/pictures beside the
// executable's bin folder. Another folder (an empty text restores the default) forgets
// the pictures read so far, so that the next calls read them from there.
QString resourcesFolder();
void setResourcesFolder(const QString &folder);

// The program's icon, which a desktop shows for every window (title bar, task bar, window
// switcher), read when a window first asks for it, at 48 x 48 and 96 x 96: the hicolor
// theme's tallimo.png of each size where one is installed, else "Tallimo Icon.jpg" and its
// copy at twice the size from the pictures folder. The theme's files are found by their
// paths: a lookup through QIcon::fromTheme reads the theme's index, which would cost
// start-up a fifth more instructions on X11.
QIcon programIcon();

}  // namespace Pictures
