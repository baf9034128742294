#pragma once
// Opens the real exercise window offscreen with the platform seams fixed: a "." / ","
// locale, a counted beep, recorded message boxes, an in-memory clipboard and a clock
// that the test moves by hand; and does what the student does to start a sum. The
// helpers that check (startFirstSum, chooseFigures) are called through CHECKED.

#include <QApplication>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include "App.h"
#include "Checked.h"
#include "TestClock.h"
#include "app/Services.h"
#include "exercise/ExerciseWindow.h"
#include "numbers/Platform.h"

// The in-memory clipboard: setting its text is a change of its content, as a copy in
// another program is.
struct FakeClipboard {
    QString text;
    FakeClipboard &operator=(const QString &t)
    {
        text = t;
        Services::clipboardChanged();
        return *this;
    }
    operator QString() const { return text; }
    bool isEmpty() const { return text.isEmpty(); }
    void clear() { *this = QString(); }
};

struct ExerciseFixture {
    int beeps = 0;
    QStringList messages;
    FakeClipboard clipboard;
    qint64 &ticks = TestClock::ticks();  // sixtieths of a second
    QString decimal = QStringLiteral(".");
    ExerciseWindow *w = nullptr;

    void install()
    {
        QStandardPaths::setTestModeEnabled(true);
        Platform::setLocaleSource([this] { return Platform::LocaleSeparators{decimal, QStringLiteral(",")}; });
        TestClock::install();
        Services::setBeep([this] { ++beeps; });
        Services::setMessageBox([this](QWidget *, const QString &t) { messages << t; });
        Services::setClipboard([this] { return clipboard.text; }, [this](const QString &t) { clipboard.text = t; });
    }

    // Runs the start-up once per test program and returns the exercise window it opened;
    // later calls return the open window, or build one afresh.
    ExerciseWindow *startApp()
    {
        static bool started = false;
        if (!started) {
            App::start();
            started = true;
            w = ExerciseWindow::existing();
        } else {
            w = ExerciseWindow::instance();
        }
        return w;
    }

    // Closes every window and opens the exercise window afresh on a clean currentSession().
    ExerciseWindow *open()
    {
        currentSession().quitting = true;
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        currentSession() = Session{};
        beeps = 0;
        messages.clear();
        decimal = QStringLiteral(".");
        startApp();
        QApplication::setActiveWindow(w);
        (void)QTest::qWaitForWindowActive(w);
        return w;
    }

    void closeAll()
    {
        currentSession().quitting = true;
        QApplication::closeAllWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void typeName(const QString &name)
    {
        w->nameField->setFocus();
        QTest::keyClicks(w->nameField, name);
    }

    // Chooses a pop-up row as the student does, with the arrow keys. Fails, rather than
    // pressing on for ever, when the keys do not bring the choice to the row: a disabled
    // chooser, a row it lacks, a row the keys pass over.
    static void choose(Chooser *m, int row)
    {
        m->setFocus();
        for (int presses = 0; m->currentIndex() != row; ++presses) {
            QVERIFY2(presses < m->count(), qPrintable(QStringLiteral("the arrow keys leave %1 at row %2, not %3")
                                                          .arg(m->objectName())
                                                          .arg(m->currentIndex())
                                                          .arg(row)));
            QTest::keyClick(m, m->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
        }
    }

    enum Numbers { ProgramNumbers, OwnNumbers };

    // A fresh window on a clean session with these group separators for whole parts and
    // decimals, the name "Ann" typed and the first sum started.
    void startFirstSum(Numbers numbers, const QString &group, const QString &groupDec)
    {
        open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        currentSession().separators.group = group;
        currentSession().separators.groupDec = groupDec;
        if (numbers == OwnNumbers) {
            click(w->ownNumbersRadio);
            QCOMPARE(currentSession().setup.source, SumSource::Student);
        }
        typeName(QStringLiteral("Ann"));
        click(w->startButton);
        QCOMPARE(currentSession().sumNumber(), 1);
    }

    // Picks a row of the figures chooser with the keyboard: the arrow keys move the
    // choice and Return confirms it.
    void chooseFigures(int row)
    {
        Chooser *m = w->figuresChooser;
        QVERIFY(m->isEnabled() && row < m->count());
        CHECKED(choose(m, row));
        QTest::keyClick(m, Qt::Key_Return);
    }

    void click(QWidget *b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Continue clicked once the student has taken in the mark: a click the moment it
    // shows counts as the second half of a double click on OK, and is ignored.
    void clickContinue()
    {
        TestClock::look();
        click(w->continueButton);
    }

    // Moves the clock on and lets the sum clock tick once.
    void tick(int seconds)
    {
        ticks += qint64(seconds) * 60;
        w->tickSumClock();
    }
};
