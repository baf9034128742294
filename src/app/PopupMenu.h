#pragma once

#include "app/MouseHooks.h"

#include <QComboBox>
#include <functional>

// A pop-up menu. setListIndex runs the change handler on every assignment, also when the
// index does not change; the student's choices run it too.
class PopupMenu : public QComboBox, public Controls::MouseHooks {
    Q_OBJECT
public:
    PopupMenu(QWidget *parent, const QString &name);
    std::function<void()> onChange;
    void setListIndex(int index);
    int listIndex() const { return currentIndex(); }
    // Replaces the rows without running the change handler; no row is chosen afterwards.
    void setRows(const QStringList &rows);

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};
