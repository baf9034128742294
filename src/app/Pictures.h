#pragma once
// The program's twelve pictures, each loaded from its file in the pictures folder (below)
// the first time it is asked for and kept for the rest of the run. A
// picture that fails to load gives a null pixmap and is tried again at the next call.
// On a screen of more than one device pixel to a pixel each is read from its copy painted
// at twice the size ("Star@2x.pict" beside "Star.pict"), with a device pixel ratio of 2,
// when that copy is there; the sizes below are the pictures' sizes in pixels of the
// design (QPixmap::deviceIndependentSize).

#include <QIcon>
#include <QPixmap>
#include <QString>

QPixmap Incol1();        // "Incol1" .. "Incol6": the empty award wells
QPixmap Incol2();
QPixmap Incol3();
QPixmap Incol4();
QPixmap Incol5();
QPixmap Incol6();
QPixmap Medal();         // "Medal.pict"
QPixmap star();          // "Star.pict"
QPixmap Cup();           // "Cup"
QPixmap Bomb();          // "Bomb"
QPixmap TallimoIcon();   // "Tallimo Icon.jpg", 48 x 48
QPixmap TallimoBack2();  // "Tallimo Back2", the exercise window's backdrop, 733 x 550

namespace Pictures {

// The folder the pictures are read from unless overridden: the Resources folder beside the
// executable in a build, or else the installed one, share/tallimo/pictures beside the
// executable's bin folder. An empty text restores the default.
QString resourcesFolder();
void setResourcesFolder(const QString &folder);

// The program's icon, which a desktop shows for every window (title bar, task bar, window
// switcher), read when a window first asks for it, at 48 x 48 and 96 x 96: the hicolor
// theme's tallimo.png of each size where one is installed, else "Tallimo Icon.jpg" and its
// copy at twice the size from the pictures folder. The theme's files are found by their
// paths: a lookup through QIcon::fromTheme reads the theme's index, which would cost
// start-up a fifth more instructions on X11.
QIcon programIcon();

// Forgets every loaded picture, so the next calls read the files again (for tests).
void clearCaches();

}  // namespace Pictures
