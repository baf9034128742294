// The exercise window from the keyboard: every key goes to whatever has the focus. Once a
// sum is marked the focus stands on Continue (on Quit in a printed session), and a single
// key there only goes on to the next sum, whose answer (or number) field then has the
// focus; at the last sum it stands on Print; after a message box about the answer it is
// back in the answer field. Tab walks the window's shown, enabled controls, and the focus
// the program places shows at once.

#include <QtTest>

#include <QScopeGuard>

#include "ExerciseFixture.h"
#include "exercise/QuitDialog.h"
#include "numbers/Platform.h"

#include <algorithm>

namespace {

enum Mode { ProgramNumbers, OwnNumbers, StandardForm };

QWidget *focused() { return QApplication::focusWidget(); }

}  // namespace

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestExerciseFocus : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    QList<double> draws;  // the next Rnd() values; 0.5 once used up

    // The first sum of a fresh session, started from the keyboard, answers accepted in
    // this form (0: either); returns an answer that is marked, or nothing when a step failed.
    QString startFirstSum(Mode mode, int answerForm = 0)
    {
        f.open();
        session.separators.group = QStringLiteral(",");
        session.separators.groupDec = QString();
        f.w->answerFormChooser->choose(answerForm);
        if (mode == OwnNumbers)
            f.click(f.w->ownNumbersRadio);
        f.typeName(QStringLiteral("Ann"));
        if (mode == StandardForm) {
            ExerciseFixture::choose(f.w->topicChooser, 1);
            ExerciseFixture::choose(f.w->sumTypeChooser, 1);
        }
        draws = {0.9, 0.2345, 0.1, 0.5};  // the program's 234,501, to 3 figures
        QTest::keyClick(focused(), Qt::Key_Return);
        if (session.sumNumber() != 1)
            return QString();
        switch (mode) {
        case ProgramNumbers: return QStringLiteral("235000");
        case StandardForm: return session.sum(1).answerAsTyped;
        case OwnNumbers: break;
        }
        if (focused() != f.w->numberField)
            return QString();
        QTest::keyClicks(focused(), QStringLiteral("12345"));
        f.chooseFigures(2);
        if (QTest::currentTestFailed())
            return QString();
        return QStringLiteral("12000");
    }

    QWidget *answerOrNumberField(Mode mode) const
    {
        return mode == OwnNumbers ? static_cast<QWidget *>(f.w->numberField) : f.w->answerField;
    }

    // Presses the key until the focus is back where it started (or has been lost, or 40
    // presses have passed); returns the names of the stops, the start last.
    static QStringList walk(Qt::Key key)
    {
        QWidget *start = focused();
        QStringList stops;
        for (int k = 0; k < 40; ++k) {
            QTest::keyClick(focused(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            if (!focused()) {
                stops << QStringLiteral("(nowhere)");
                break;
            }
            stops << focused()->objectName();
            if (focused() == start)
                break;
        }
        return stops;
    }

    // The controls of the window that Tab may stop at now: shown, enabled and taking the
    // focus by Tab.
    QStringList tabStops() const
    {
        QStringList stops;
        for (QWidget *c : f.w->findChildren<QWidget *>()) {
            if ((c->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && c->isVisibleTo(f.w) && c->isEnabled()
                && !c->objectName().isEmpty())
                stops << c->objectName();
        }
        stops.sort();
        return stops;
    }

    static QImage shot(QWidget *w) { return w->grab().toImage(); }

private slots:
    void initTestCase()
    {
        f.install();
        Platform::setRndSource([this] { return draws.isEmpty() ? 0.5 : draws.takeFirst(); });
        f.startApp();
    }

    void cleanupTestCase() { f.closeAll(); }

    void next_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("program's numbers") << int(ProgramNumbers);
        QTest::newRow("own numbers") << int(OwnNumbers);
        QTest::newRow("standard form") << int(StandardForm);
    }

    // The answer typed and Return pressed: the sum is marked and Continue has the focus.
    // Return and Escape there do nothing; Space, once the student has taken in the mark,
    // goes on to the next sum, and the focus is in its field.
    void next()
    {
        QFETCH(int, mode);
        const QString answer = startFirstSum(Mode(mode));
        QVERIFY(!answer.isEmpty());
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->answerField));
        QTest::keyClicks(focused(), answer);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(f.w->okButton->isHidden());  // marked
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->continueButton));

        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(focused(), key);
            QCOMPARE(session.sumNumber(), 1);
            QVERIFY(!f.w->continueButton->isHidden());
            QCOMPARE(focused(), static_cast<QWidget *>(f.w->continueButton));
        }
        TestClock::look();
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(session.sumNumber(), 2);
        QCOMPARE(focused(), answerOrNumberField(Mode(mode)));
        QCOMPARE(ExerciseWindow::existing(), f.w);
        QVERIFY(!session.quitting);
    }

    // A second press on the heels of the one that marked the sum (a double tap, or a held
    // key whose repeats the desktop reports as fresh presses) finds Continue just come
    // with the focus, and leaves the verdict in view; a press after the desktop's
    // double-click interval goes on to the next sum.
    void quickSecondPressKeepsTheVerdict_data()
    {
        QTest::addColumn<int>("after");  // milliseconds after the marking
        QTest::addColumn<bool>("mouse");
        QTest::newRow("Space 100 ms later") << 100 << false;
        QTest::newRow("Space just inside the interval") << 380 << false;
        QTest::newRow("a click 100 ms later") << 100 << true;
    }

    void quickSecondPressKeepsTheVerdict()
    {
        QFETCH(int, after);
        QFETCH(bool, mouse);
        const int interval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(400);
        const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
        const QString answer = startFirstSum(ProgramNumbers);
        QVERIFY(!answer.isEmpty());
        QTest::keyClicks(focused(), answer);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->continueButton));
        const QString verdict = f.w->feedbackLine->text();
        const QString correct = f.w->ordinaryAnswerText->text();
        const qint64 marked = f.ticks;

        f.ticks = marked + after * 60 / 1000;
        if (mouse)
            f.click(f.w->continueButton);
        else
            QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(session.sumNumber(), 1);
        QVERIFY(!f.w->continueButton->isHidden());
        QCOMPARE(f.w->feedbackLine->text(), verdict);
        QCOMPARE(f.w->ordinaryAnswerText->text(), correct);
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->continueButton));

        f.ticks = marked + 24;  // 400 ms: the interval is over
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(session.sumNumber(), 2);
    }

    // A report printed while the student keyed in the number: the sum is marked with no
    // Continue to go to, and no key may change the marked sum.
    void markedAfterPrinting()
    {
        const QString answer = startFirstSum(OwnNumbers);
        QVERIFY(!answer.isEmpty());
        session.reportPrinted = true;  // printed
        QTest::keyClicks(focused(), answer);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(f.w->okButton->isHidden());
        QVERIFY(f.w->continueButton->isHidden());
        // A printed session has nothing left to lose: its next step is Quit, which asks.
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->quitButton));
        const QString number = f.w->numberField->text();
        QWidget *target = focused();
        QTest::keyClicks(target, QStringLiteral("7"));
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(f.w->numberField->text(), number);
        QCOMPARE(session.sumNumber(), 1);
        QVERIFY(f.w->okButton->isHidden());
        QVERIFY(QuitAfterReportDialog::existing());
        QVERIFY(!session.quitting);
        QuitAfterReportDialog::existing()->dontQuitButton->click();
    }

    // Tab walks every shown, enabled control of the window once, in the order of the
    // student's work, and Shift+Tab walks back; no field takes the focus only to drop it.
    // While a sum waits for its answer, and once it is marked, in both topics.
    void tabWalk_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QStringList>("stops");  // from the focus the window gives
        const QStringList marked{"PrintButton", "QuitButton", "HelpButton", "PushButton2", "ContinueButton"};
        QTest::newRow("program's numbers, answering")
            << int(ProgramNumbers) << false << QStringList{"OKButton", "HelpButton", "PushButton2", "AnswerField"};
        QTest::newRow("own numbers, answering")
            << int(OwnNumbers) << false
            << QStringList{"OKButton", "HelpButton", "PushButton2", "NumberField", "PopupMenu1", "AnswerField"};
        QTest::newRow("standard form, answering")
            << int(StandardForm) << false << QStringList{"OKButton", "HelpButton", "PushButton2", "AnswerField"};
        QTest::newRow("program's numbers, marked") << int(ProgramNumbers) << true << marked;
        QTest::newRow("own numbers, marked") << int(OwnNumbers) << true << marked;
        QTest::newRow("standard form, marked") << int(StandardForm) << true << marked;
    }

    void tabWalk()
    {
        QFETCH(int, mode);
        QFETCH(bool, marked);
        QFETCH(QStringList, stops);
        const QString answer = startFirstSum(Mode(mode));
        QVERIFY(!answer.isEmpty());
        if (marked) {
            QTest::keyClicks(focused(), answer);
            QTest::keyClick(focused(), Qt::Key_Return);
            QVERIFY(f.w->okButton->isHidden());
        }
        QVERIFY(focused());
        QCOMPARE(walk(Qt::Key_Tab), stops);
        QStringList sorted = stops;
        sorted.sort();
        QCOMPARE(sorted, tabStops());

        QStringList back = stops;
        back.removeLast();
        std::reverse(back.begin(), back.end());
        back << stops.last();
        QCOMPARE(walk(Qt::Key_Backtab), back);
        QCOMPARE(session.sumNumber(), 1);
        QCOMPARE(f.w->okButton->isHidden(), marked);
    }

    // Where the program puts the focus (Continue, once a sum is marked) the window draws it
    // at once, as it does after Tab: the same pixels before and after Tab, Shift+Tab.
    void focusShowsAtOnce()
    {
        const QString answer = startFirstSum(ProgramNumbers);
        QVERIFY(!answer.isEmpty());
        QTest::keyClicks(focused(), answer);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->continueButton));
        const QImage placed = shot(f.w);
        QTest::keyClick(focused(), Qt::Key_Tab);
        QVERIFY(focused() != f.w->continueButton);
        QVERIFY(shot(f.w) != placed);  // the frame has moved on
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->continueButton));
        QCOMPARE(shot(f.w), placed);
    }

    // A default button shows the focus as any button does, and only while it has it: OK
    // looks different once it has the focus, and while the answer field has the focus
    // OK's frame is that of a button without the focus (Info); so with "Practise Now"
    // and the name field.
    void defaultButtonShowsTheFocusAlone_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("OK") << "OKButton";
        QTest::newRow("Practise Now") << "StartButton";
    }

    void defaultButtonShowsTheFocusAlone()
    {
        QFETCH(QString, button);
        // The colours of a button's frame, its corners left out.
        const auto frame = [](QWidget *b) {
            const QImage shot = b->grab().toImage();
            QSet<QRgb> colours;
            for (int x = 4; x < shot.width() - 4; ++x)
                colours << shot.pixel(x, 0) << shot.pixel(x, shot.height() - 1);
            for (int y = 4; y < shot.height() - 4; ++y)
                colours << shot.pixel(0, y) << shot.pixel(shot.width() - 1, y);
            return colours;
        };
        PushButton *b = nullptr;
        if (button == QLatin1String("OKButton")) {
            QVERIFY(!startFirstSum(ProgramNumbers).isEmpty());
            b = f.w->okButton;
            QCOMPARE(focused(), static_cast<QWidget *>(f.w->answerField));
        } else {
            f.open();
            f.typeName(QStringLiteral("Ann"));
            b = f.w->startButton;
            QCOMPARE(focused(), static_cast<QWidget *>(f.w->nameField));
        }
        QVERIFY(b->isDefault() && b->isEnabled() && !b->isHidden());
        QTest::keyClick(focused(), Qt::Key_Tab);  // the window now draws the focus
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(focused() != b);
        const QImage unfocused = b->grab().toImage();
        QCOMPARE(frame(b), frame(f.w->infoButton));

        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(focused(), static_cast<QWidget *>(b));
        QVERIFY(b->grab().toImage() != unfocused);
        QVERIFY(frame(b) != frame(f.w->infoButton));
    }

    // At the last sum Continue only says so: the focus goes to Print, the step that is left.
    void lastSum()
    {
        const QString answer = startFirstSum(ProgramNumbers);
        QVERIFY(!answer.isEmpty());
        QTest::keyClicks(focused(), answer);
        QTest::keyClick(focused(), Qt::Key_Return);
        session.mostSums = session.sumNumber();
        TestClock::look();
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(f.w->feedbackLine->text(), QStringLiteral("Maximum number of sums reached. Please print report."));
        QVERIFY(f.w->continueButton->isHidden());
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->printButton));
    }

    // An answer in a form the chosen option refuses, OK pressed with the mouse: after the
    // message box the focus is back in the answer field, with the caret at the end.
    void afterMessageBox_data()
    {
        QTest::addColumn<int>("answerForm");
        QTest::addColumn<QString>("typed");
        QTest::newRow("standard form only") << 2 << "235000";
        QTest::newRow("ordinary form only") << 1 << "2.35x10^5";
    }

    void afterMessageBox()
    {
        QFETCH(int, answerForm);
        QFETCH(QString, typed);
        QVERIFY(!startFirstSum(ProgramNumbers, answerForm).isEmpty());
        QTest::keyClicks(focused(), typed);
        QTest::mouseClick(f.w->okButton, Qt::LeftButton);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(!f.w->okButton->isHidden());  // refused
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->answerField));
        QCOMPARE(f.w->answerField->cursorPosition(), int(typed.size()));
    }
};

QTEST_MAIN(TestExerciseFocus)
#include "tst_exercisefocus.moc"
