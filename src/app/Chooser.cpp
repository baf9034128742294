#include "app/Chooser.h"

#include <QMouseEvent>

Chooser::Chooser(QWidget *parent, const QString &name) : WithMouseHooks(parent)
{
    setObjectName(name);
    setMouseTracking(true);
    // Only the student's choices arrive here; setListIndex runs the handler itself.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        if (onChange)
            onChange();
    }, Qt::DirectConnection);
}

void Chooser::setListIndex(int index)
{
    {
        const QSignalBlocker block(this);
        setCurrentIndex(index);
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
    if (onMouseUp)
        onMouseUp(int(e->position().x()), int(e->position().y()));
}
