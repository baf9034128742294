#include "app/Chooser.h"

#include <QMouseEvent>

Chooser::Chooser(QWidget *parent, const QString &name) : WithMouseHooks(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    // Only the student's choices arrive here; choose() runs the handler itself.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (onChange)
            onChange();
    }, Qt::DirectConnection);
}

void Chooser::choose(int row)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(row);
    }
    if (onChange)
        onChange();
}

void Chooser::setRows(const QStringList &rows)
{
    const QSignalBlocker block(this);
    clear();
    addItems(rows);
    setCurrentIndex(-1);
}

void Chooser::mouseReleaseEvent(QMouseEvent *e)
{
    QComboBox::mouseReleaseEvent(e);
    if (onMouseRelease)
        onMouseRelease(int(e->position().x()), int(e->position().y()));
}
