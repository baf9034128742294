#pragma once
// The "?" hints from the keyboard: Tab from wherever the focus stands, and whether a
// control draws the focus frame.

#include <QApplication>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace HintKeys {

inline QWidget *focused() { return QApplication::focusWidget(); }

// Presses Tab until `to` has the focus, at most `most` times; whether it got there.
inline bool tabOnto(const QWidget *to, int most = 24)
{
    for (int k = 0; k < most && focused() != to; ++k) {
        if (!focused())
            return false;
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    return focused() == to;
}

// Tab once round the window from the focus, at most `most` presses: the names of the
// controls it stopped on, the focus it started from last.
inline QStringList tabRound(int most = 24)
{
    QStringList walked;
    const QWidget *start = focused();
    for (int k = 0; k < most && focused(); ++k) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        walked << (focused() ? focused()->objectName() : QStringLiteral("(nowhere)"));
        if (focused() == start)
            break;
    }
    return walked;
}

// Whether a picture of a control shows a frame round it that its picture at rest lacks:
// the middle of each of its four edges has changed.
inline bool framedAgainst(const QImage &picture, const QImage &atRest)
{
    if (picture.size() != atRest.size() || picture.width() < 3 || picture.height() < 3)
        return false;
    const int w = picture.width(), h = picture.height();
    const auto changed = [&](int x, int y) { return picture.pixel(x, y) != atRest.pixel(x, y); };
    return changed(w / 2, 0) && changed(w / 2, h - 1) && changed(0, h / 2) && changed(w - 1, h / 2);
}

}  // namespace HintKeys
