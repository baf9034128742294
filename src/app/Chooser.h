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

    // For a chooser whose change sends the focus on: from now on the keys only move the
    // choice (the arrow keys, or a row's text typed: "1" then "2" is row "12" where there
    // is one) and Return, Enter or Tab confirms it, running the change handler once, as a
    // choice with the mouse does. Escape puts the unconfirmed choice back and keeps the
    // focus; leaving the chooser any other way drops it too. Space, Alt+Down and F4 open
    // the list as before.
    void confirmChoiceByKeys() { keysConfirm = true; }

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool keysConfirm = false;
    bool moving = false;        // a key moves the choice: Qt's own choice runs no handler
    int confirmedRow = -2;      // the row before the keys moved the choice; -2: none moved
    QString typed;              // the text typed since the choice was last confirmed
    bool pending() const { return confirmedRow != -2; }
    void moveTo(int row);
    void confirm();
    void forgetMoves();
    void dropMoves();  // back to the confirmed row, unchanged
};
