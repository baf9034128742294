#pragma once

#include "app/MouseHooks.h"

#include <QComboBox>
#include <functional>

// A pop-up menu. choose() runs the change handler on every call, also when the chosen
// row does not change; the student's choices run it too.
class Chooser : public WithMouseHooks<QComboBox> {
    Q_OBJECT
public:
    Chooser(QWidget *parent, const QString &name);
    std::function<void()> onChange;
    // Runs when a mouse button is released over the chooser, whatever the press did.
    std::function<bool(int x, int y)> onMouseRelease;
    // Chooses a row (-1: none) and runs the change handler.
    void choose(int row);
    // The row chosen, counted from 0; -1 when none is.
    int chosenRow() const { return currentIndex(); }
    // Replaces the rows without running the change handler; no row is chosen afterwards.
    void setRows(const QStringList &rows);

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;
};
