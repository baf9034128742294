#pragma once
// What the control classes share: fonts by design name in pixels, text colours through
// the palette, and keys as the key handlers see them.

#include <QColor>
#include <QFont>
#include <QString>

class QKeyEvent;
class QWidget;

namespace Controls {

// Font by design name and pixel size. "System" is the application font; "Helvetica",
// "Courier" and "Times" come from the URW fonts.
QFont designFont(const QString &family, int pixelSize, bool bold = false);
void setTextColor(QWidget *w, const QColor &c);
QColor textColor(const QWidget *w);
// The key as the key handlers see it: Backspace as character 8, Tab 9, Return 13, the
// arrows 28 to 31 (left, right, up, down), Home as the left arrow and End as the right
// one, Delete 127, Select All (Ctrl+A) 1, otherwise the typed text.
QString keyText(const QKeyEvent *e);

}  // namespace Controls
