#pragma once
// Opens the real exercise window offscreen with the platform seams fixed: a "." / ","
// locale, a counted beep, recorded message boxes, an in-memory clipboard and a clock
// that the test moves by hand.

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include "app/App.h"
#include "app/Services.h"
#include "exercise/Window1.h"
#include "numbers/Platform.h"

struct ExerciseFixture {
    int beeps = 0;
    QStringList messages;
    QString clipboard;
    qint64 ticks = 60 * 1000;  // sixtieths of a second
    QString decimal = QStringLiteral(".");
    Window1 *w = nullptr;

    void install()
    {
        QStandardPaths::setTestModeEnabled(true);
        Platform::setLocaleSource([this] { return Platform::LocaleSeparators{decimal, QStringLiteral(",")}; });
        Platform::setTickSource([this] { return ticks; });
        Services::setBeep([this] { ++beeps; });
        Services::setMessageBox([this](QWidget *, const QString &t) { messages << t; });
        Services::setClipboard([this] { return clipboard; }, [this](const QString &t) { clipboard = t; });
    }

    // Closes every window and opens the exercise window afresh on a clean session.
    Window1 *open()
    {
        Module1.switch_ = 1;
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Module1 = Module1State{};
        beeps = 0;
        messages.clear();
        decimal = QStringLiteral(".");
        static bool started = false;
        if (!started) {
            App::_Startup();
            started = true;
        } else {
            Window1::instance();
        }
        w = Window1::existing();
        QApplication::setActiveWindow(w);
        (void)QTest::qWaitForWindowActive(w);
        return w;
    }

    void closeAll()
    {
        Module1.switch_ = 1;
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void typeName(const QString &name)
    {
        w->NameField->setFocus();
        QTest::keyClicks(w->NameField, name);
    }

    // Chooses a pop-up row as the student does, with the arrow keys.
    static void choose(PopupMenu *m, int row)
    {
        m->setFocus();
        while (m->currentIndex() < row)
            QTest::keyClick(m, Qt::Key_Down);
        while (m->currentIndex() > row)
            QTest::keyClick(m, Qt::Key_Up);
    }

    void click(QWidget *b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Moves the clock on and lets the sum clock tick once.
    void tick(int seconds)
    {
        ticks += qint64(seconds) * 60;
        w->Timer1_Action();
    }
};
