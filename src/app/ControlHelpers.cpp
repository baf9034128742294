/*
 * Font, palette-colour and key-translation helpers that the control classes call while they build
 * and handle input; each function works alone and keeps no state.
 */
#include "app/ControlHelpers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

namespace Controls {

QFont designFont(const QString &family, int pixelSize, bool bold)
{
    // The design name "System" maps to the application's own font; any other name is looked up as
    // a family, and the pixel size and weight are then set on whichever font was chosen.
    QFont f = family == QLatin1String("System") ? QApplication::font() : QFont(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void setTextColor(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

QColor textColor(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

QString keyText(const QKeyEvent *e)
{
    // Select All is matched through the platform's key sequence before the key code is looked at,
    // so whatever chord the platform binds to it comes out as character 1.
    if (e->matches(QKeySequence::SelectAll))
        return QString(QChar(1));
    switch (e->key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    // Home and End move the caret as the arrows do, only to the end of the line.
    case Qt::Key_Left:
    case Qt::Key_Home: return QString(QChar(28));
    case Qt::Key_Right:
    case Qt::Key_End: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Delete: return QString(QChar(127));
    default: return e->text();
    }
}

}  // namespace Controls
