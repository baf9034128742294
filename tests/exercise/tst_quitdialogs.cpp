// The quit confirmations on the real exercise window: which dialog each way of quitting
// opens, with or without the hint line; "Don't Quit", Escape and Return; single keys on
// the focus; "Quit" ending the application through the exercise window's close check.

#include <QtTest>

#include "ExerciseFixture.h"
#include "app/ControlHelpers.h"
#include "app/Menu.h"
#include "exercise/QuitDialog.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestQuitDialogs : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    ExerciseWindow *w = nullptr;

    // As a marked sum leaves the window; the Print button enabled or not.
    void afterMarking(int sums, int printed, bool printEnabled = true)
    {
        session.sums.resize(std::size_t(sums));
        session.mostSums = sums > 0 ? 300 : 0;
        session.reportPrinted = printed == 1;
        if (sums > 0)
            session.sum(sums).mark = session.tick;
        w->startButton->hide();
        w->printButton->show();
        w->printButton->setEnabled(printEnabled);
        w->quitButton->show();
        w->offerNextSum(printed == 0);
    }

    static QuitDialog *openDialog()
    {
        if (QuitBeforeReportDialog::existing())
            return QuitBeforeReportDialog::existing();
        return QuitAfterReportDialog::existing();
    }

    struct Buttons {
        bool printShown, printEnabled, quitShown, continueShown;
        bool operator==(const Buttons &o) const
        {
            return printShown == o.printShown && printEnabled == o.printEnabled && quitShown == o.quitShown
                && continueShown == o.continueShown;
        }
    };
    Buttons buttons() const
    {
        return {!w->printButton->isHidden(), w->printButton->isEnabled(), !w->quitButton->isHidden(),
                !w->continueButton->isHidden()};
    }

    // The three ways of asking to quit; the student then reads the dialog before
    // answering it (a press the moment it appears is ignored).
    enum Request { QuitButtonRequest, CloseBoxRequest, QuitCommandRequest };
    void ask(int request)
    {
        switch (request) {
        case QuitButtonRequest: QTest::mouseClick(w->quitButton, Qt::LeftButton); break;
        case CloseBoxRequest: QVERIFY(!w->close()); break;
        case QuitCommandRequest: Menu::quitItem()->trigger(); break;
        }
        TestClock::look();
    }

private slots:
    void initTestCase()
    {
        f.install();
        QVERIFY(f.startApp());
    }

    void init() { w = f.open(); }

    void cleanup()
    {
        if (QuitBeforeReportDialog *d = QuitBeforeReportDialog::existing())
            d->close();
        if (QuitAfterReportDialog *d = QuitAfterReportDialog::existing())
            d->close();
    }

    void cleanupTestCase() { f.closeAll(); }

    void design_data()
    {
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("textTop");
        QTest::newRow("before printing") << 0 << "QuitDialogBox" << 5;
        QTest::newRow("after printing") << 1 << "QuitDialogBox2" << 4;
    }

    void design()
    {
        QFETCH(int, printed);
        QFETCH(QString, name);
        QFETCH(int, textTop);
        afterMarking(3, printed);
        CHECKED(ask(QuitButtonRequest));
        QuitDialog *d = openDialog();
        QVERIFY(d);
        QCOMPARE(d->objectName(), name);
        QCOMPARE(d->windowTitle(), QStringLiteral("Tallimo"));
        QCOMPARE(d->size(), QSize(300, 84));
        QVERIFY(d->isVisible());
        // Movable modal: shown, not run in a loop of its own; no close box.
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QVERIFY(d->windowFlags() & Qt::CustomizeWindowHint);
        QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));

        QCOMPARE(d->quitButton->geometry(), QRect(200, 54, 78, 20));
        QCOMPARE(d->quitButton->text(), QStringLiteral("Quit"));
        QCOMPARE(d->dontQuitButton->geometry(), QRect(41, 54, 88, 20));
        QCOMPARE(d->dontQuitButton->text(), QStringLiteral("Don't Quit"));
        for (QPushButton *b :
             {static_cast<QPushButton *>(d->quitButton), static_cast<QPushButton *>(d->dontQuitButton)}) {
            QVERIFY(!b->isDefault());
            QVERIFY(!b->autoDefault());
            QCOMPARE(b->font().pixelSize(), 12);
        }
        QCOMPARE(d->quitButton->nextInFocusChain(), static_cast<QWidget *>(d->dontQuitButton));
        QCOMPARE(d->question->designGeometry(), QRect(46, textTop, 209, 37));
        QCOMPARE(d->question->text(), QStringLiteral("Are you sure you want to Quit?\n"));
        QCOMPARE(d->question->font().pixelSize(), 12);
        QCOMPARE(d->hintLine->designGeometry(), QRect(46, 32, 255, 24));
        QCOMPARE(d->hintLine->text(), QStringLiteral("Don't quit if you want your results printed.\n"));
        QCOMPARE(d->hintLine->font().pixelSize(), 10);
        QVERIFY(d->hintLine->wordWrap());
        QCOMPARE(Controls::textColor(d->hintLine), QColor(Qt::black));

        // The caution icon left of the texts.
        const QImage shot = d->grab().toImage();
        const QColor back = shot.pixelColor(5, 5);
        bool inked = false;
        for (int y = 10; y < 42 && !inked; ++y) {
            for (int x = 10; x < 42 && !inked; ++x)
                inked = shot.pixelColor(x, y) != back;
        }
        QVERIFY(inked);
    }

    void whichDialog_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("sums");
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("hint");
        QTest::newRow("quit button, unprinted") << int(QuitButtonRequest) << 3 << 0 << "QuitDialogBox" << true;
        QTest::newRow("quit button, printed") << int(QuitButtonRequest) << 3 << 1 << "QuitDialogBox2" << false;
        QTest::newRow("close box, no sum yet") << int(CloseBoxRequest) << 0 << 0 << "QuitDialogBox2" << false;
        QTest::newRow("close box, unprinted") << int(CloseBoxRequest) << 3 << 0 << "QuitDialogBox2" << true;
        QTest::newRow("close box, printed") << int(CloseBoxRequest) << 3 << 1 << "QuitDialogBox2" << false;
        QTest::newRow("quit command, no sum yet") << int(QuitCommandRequest) << 0 << 0 << "QuitDialogBox2" << false;
        QTest::newRow("quit command, unprinted") << int(QuitCommandRequest) << 3 << 0 << "QuitDialogBox2" << true;
        QTest::newRow("quit command, printed") << int(QuitCommandRequest) << 3 << 1 << "QuitDialogBox2" << false;
    }

    void whichDialog()
    {
        QFETCH(int, request);
        QFETCH(int, sums);
        QFETCH(int, printed);
        QFETCH(QString, dialog);
        QFETCH(bool, hint);
        afterMarking(sums, printed);
        CHECKED(ask(request));
        QCOMPARE(f.beeps, 1);
        QuitDialog *d = openDialog();
        QVERIFY(d);
        QCOMPARE(d->objectName(), dialog);
        QVERIFY(!(QuitBeforeReportDialog::existing() && QuitAfterReportDialog::existing()));
        QCOMPARE(!d->hintLine->isHidden(), hint);
        // The request was refused: the exercise window stays open.
        QCOMPARE(ExerciseWindow::existing(), w);
        QVERIFY(w->isVisible());
        QVERIFY(!session.quitting);
    }

    // The first dialog's way back: Print and Quit shown again, Continue while a sum may follow;
    // the Print button's enabled state is left alone.
    void dontQuitBeforePrinting_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("sums");
        QTest::addColumn<bool>("printEnabled");
        QTest::addColumn<bool>("continueShown");
        QTest::newRow("click") << false << 3 << true << true;
        QTest::newRow("Escape") << true << 3 << true << true;
        QTest::newRow("at the last sum") << false << 300 << true << false;
        QTest::newRow("print button disabled stays so") << true << 3 << false << true;
    }

    void dontQuitBeforePrinting()
    {
        QFETCH(bool, escape);
        QFETCH(int, sums);
        QFETCH(bool, printEnabled);
        QFETCH(bool, continueShown);
        afterMarking(sums, 0, printEnabled);
        CHECKED(ask(QuitButtonRequest));
        QuitBeforeReportDialog *d = QuitBeforeReportDialog::existing();
        QVERIFY(d);
        w->printButton->hide();
        w->offerNextSum(false);
        if (escape)
            QTest::keyClick(d->quitButton, Qt::Key_Escape);
        else
            QTest::mouseClick(d->dontQuitButton, Qt::LeftButton);
        QVERIFY(!QuitBeforeReportDialog::existing());
        QVERIFY(!d->isVisible());
        QCOMPARE(buttons(), (Buttons{true, printEnabled, true, continueShown}));
        QVERIFY(!session.quitting);
        QCOMPARE(ExerciseWindow::existing(), w);
    }

    // The second dialog's way back only closes it: a printed session, or a sum in progress,
    // stays exactly as it was.
    void dontQuitLeavesWindowAlone_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("printed");
        QTest::addColumn<bool>("escape");
        QTest::newRow("quit button after printing") << int(QuitButtonRequest) << 1 << false;
        QTest::newRow("close box mid-sum") << int(CloseBoxRequest) << 0 << false;
        QTest::newRow("quit command mid-sum, Escape") << int(QuitCommandRequest) << 0 << true;
    }

    void dontQuitLeavesWindowAlone()
    {
        QFETCH(int, request);
        QFETCH(int, printed);
        QFETCH(bool, escape);
        afterMarking(3, printed, printed == 0);
        if (request != QuitButtonRequest) {
            // A sum waiting for its answer: the marking's buttons are hidden.
            w->printButton->hide();
            w->quitButton->hide();
            w->offerNextSum(false);
        }
        const Buttons before = buttons();
        CHECKED(ask(request));
        QuitAfterReportDialog *d = QuitAfterReportDialog::existing();
        QVERIFY(d);
        if (escape)
            QTest::keyClick(d->quitButton, Qt::Key_Escape);
        else
            QTest::mouseClick(d->dontQuitButton, Qt::LeftButton);
        QVERIFY(!QuitAfterReportDialog::existing());
        QCOMPARE(buttons(), before);
        QCOMPARE(ExerciseWindow::existing(), w);
        QVERIFY(!session.quitting);
    }

    // Neither button is the default: Return answers nothing.
    void returnDoesNothing()
    {
        afterMarking(3, 0);
        CHECKED(ask(QuitButtonRequest));
        QuitBeforeReportDialog *d = QuitBeforeReportDialog::existing();
        QVERIFY(d);
        QTest::keyClick(d->quitButton, Qt::Key_Return);
        QTest::keyClick(d, Qt::Key_Enter);
        QCOMPARE(QuitBeforeReportDialog::existing(), d);
        QVERIFY(d->isVisible());
        QVERIFY(!session.quitting);
        QCOMPARE(ExerciseWindow::existing(), w);
    }

    // A dialog opens with the focus on "Don't Quit": one key on whatever has the focus never
    // ends the session. Space and Escape answer "Don't Quit", Return answers nothing; back
    // from the first dialog the focus stands on Continue, the session's next step.
    void singleKeyKeepsTheSession_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("printed");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("answered");  // the dialog has gone
        const struct {
            const char *name;
            Request request;
            int printed;
        } dialogs[] = {
            {"QuitDialogBox", QuitButtonRequest, 0},
            {"QuitDialogBox2 after printing", QuitButtonRequest, 1},
            {"QuitDialogBox2 from the close box", CloseBoxRequest, 0},
            {"QuitDialogBox2 from the quit command", QuitCommandRequest, 0},
        };
        for (const auto &d : dialogs) {
            QTest::addRow("%s, Space", d.name) << int(d.request) << d.printed << int(Qt::Key_Space) << true;
            QTest::addRow("%s, Return", d.name) << int(d.request) << d.printed << int(Qt::Key_Return) << false;
            QTest::addRow("%s, Escape", d.name) << int(d.request) << d.printed << int(Qt::Key_Escape) << true;
        }
    }

    void singleKeyKeepsTheSession()
    {
        QFETCH(int, request);
        QFETCH(int, printed);
        QFETCH(int, key);
        QFETCH(bool, answered);
        afterMarking(3, printed);
        CHECKED(ask(request));
        QPointer<QuitDialog> d = openDialog();
        QVERIFY(d);
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d->dontQuitButton));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(!openDialog(), answered);
        QVERIFY(!session.quitting);
        QCOMPARE(ExerciseWindow::existing(), w);
        QVERIFY(w->isVisible());
        if (answered && request == QuitButtonRequest && printed == 0)  // the first dialog
            QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->continueButton));
    }

    // A dialog opens with "Don't Quit" framed as the focus, as it is after Tab: the dialog
    // looks the same before and after Tab, Shift+Tab.
    void focusShowsAtOnce_data()
    {
        QTest::addColumn<int>("printed");
        QTest::newRow("QuitDialogBox") << 0;
        QTest::newRow("QuitDialogBox2") << 1;
    }

    void focusShowsAtOnce()
    {
        QFETCH(int, printed);
        afterMarking(3, printed);
        CHECKED(ask(QuitButtonRequest));
        QuitDialog *d = openDialog();
        QVERIFY(d);
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d->dontQuitButton));
        const QImage opened = d->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d->quitButton));
        QVERIFY(d->grab().toImage() != opened);  // the frame has moved
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d->dontQuitButton));
        QCOMPARE(d->grab().toImage(), opened);
        QVERIFY(!session.quitting);
    }

    // Back from "Don't Quit" the exercise window's focus stands on its next step, also
    // when it stood nowhere before: Continue while another sum may start; at the last sum
    // Print, the results still waiting; in a printed session Quit.
    void focusAfterDontQuit_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("sums");
        QTest::addColumn<int>("printed");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("step");
        QTest::newRow("QuitDialogBox, Space") << int(QuitButtonRequest) << 3 << 0 << int(Qt::Key_Space)
                                              << "ContinueButton";
        QTest::newRow("QuitDialogBox at the last sum, Escape")
            << int(QuitButtonRequest) << 300 << 0 << int(Qt::Key_Escape) << "PrintButton";
        QTest::newRow("QuitDialogBox2 after printing, Space")
            << int(QuitButtonRequest) << 3 << 1 << int(Qt::Key_Space) << "QuitButton";
        QTest::newRow("QuitDialogBox2 after printing, quit command, Escape")
            << int(QuitCommandRequest) << 3 << 1 << int(Qt::Key_Escape) << "QuitButton";
        QTest::newRow("QuitDialogBox2 after printing, close box, Space")
            << int(CloseBoxRequest) << 3 << 1 << int(Qt::Key_Space) << "QuitButton";
    }

    void focusAfterDontQuit()
    {
        QFETCH(int, request);
        QFETCH(int, sums);
        QFETCH(int, printed);
        QFETCH(int, key);
        QFETCH(QString, step);
        afterMarking(sums, printed, printed == 0);
        if (printed == 0 && sums == 300)
            w->offerNextSum(false);
        if (QWidget *f = w->focusWidget())
            f->clearFocus();
        QVERIFY(!w->focusWidget());
        CHECKED(ask(request));
        QPointer<QuitDialog> d = openDialog();
        QVERIFY(d);
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(!openDialog());
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), step);
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->focusWidget());
        QVERIFY(!session.quitting);
    }

    // Space on Quit opens the first dialog with the focus on "Don't Quit". A second press on
    // the heels of the first (a double tap of Space, a click on either button) answers
    // nothing: the dialog stays open to be read. A fresh press after the desktop's
    // double-click interval answers it.
    void quickSecondPressAnswersNothing_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("after");  // milliseconds after the dialog appeared
        QTest::newRow("Space 100 ms later") << "Space" << 100;
        QTest::newRow("Space just inside the interval") << "Space" << 380;
        QTest::newRow("a click on Don't Quit 100 ms later") << "DonQuitButton" << 100;
        QTest::newRow("a click on Quit 100 ms later") << "Quit1" << 100;
    }

    void quickSecondPressAnswersNothing()
    {
        QFETCH(QString, press);
        QFETCH(int, after);
        const int interval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(400);
        const auto restore = qScopeGuard([interval] { QApplication::setDoubleClickInterval(interval); });
        afterMarking(3, 0);
        w->quitButton->setFocus(Qt::TabFocusReason);
        TestClock::look();
        QTest::keyClick(w->quitButton, Qt::Key_Space);
        QPointer<QuitBeforeReportDialog> d = QuitBeforeReportDialog::existing();
        QVERIFY(d);
        QCOMPARE(d->focusWidget(), static_cast<QWidget *>(d->dontQuitButton));
        const qint64 opened = f.ticks;

        f.ticks = opened + after * 60 / 1000;
        if (press == QLatin1String("Space")) {
            QTest::keyClick(d->dontQuitButton, Qt::Key_Space);
        } else {
            QWidget *button = d->findChild<QWidget *>(press);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(QuitBeforeReportDialog::existing(), d.data());
        QVERIFY(d->isVisible());
        QVERIFY(!session.quitting);
        QCOMPARE(ExerciseWindow::existing(), w);

        f.ticks = opened + 24;  // 400 ms: the interval is over
        QTest::keyClick(d->dontQuitButton, Qt::Key_Space);
        QVERIFY(!QuitBeforeReportDialog::existing());
        QVERIFY(!session.quitting);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->continueButton));
    }

    // Each opening builds the dialog afresh and looks at the session again.
    void reopenedDialogLooksAgain()
    {
        afterMarking(0, 0);
        QVERIFY(!w->close());
        QVERIFY(QuitAfterReportDialog::existing()->hintLine->isHidden());
        TestClock::look();
        QTest::mouseClick(QuitAfterReportDialog::existing()->dontQuitButton, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session.sums.resize(1);
        QVERIFY(!w->close());
        QVERIFY(!QuitAfterReportDialog::existing()->hintLine->isHidden());
    }

    // "Quit" ends the application: the exercise window's close check now lets it close.
    void quitEnds_data()
    {
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("printed");
        QTest::newRow("QuitDialogBox") << int(QuitButtonRequest) << 0;
        QTest::newRow("QuitDialogBox2 from the quit button") << int(QuitButtonRequest) << 1;
        QTest::newRow("QuitDialogBox2 from the close box") << int(CloseBoxRequest) << 0;
    }

    void quitEnds()
    {
        QFETCH(int, request);
        QFETCH(int, printed);
        afterMarking(3, printed);
        CHECKED(ask(request));
        QuitDialog *d = openDialog();
        QVERIFY(d);
        QPointer<QuitDialog> dialog(d);
        QPointer<ExerciseWindow> window(w);
        f.beeps = 0;
        QTest::mouseClick(d->quitButton, Qt::LeftButton);
        QVERIFY(session.quitting);
        QCOMPARE(f.beeps, 0);  // no further question
        QVERIFY(!ExerciseWindow::existing());
        QVERIFY(!QuitBeforeReportDialog::existing());
        QVERIFY(!QuitAfterReportDialog::existing());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!dialog);
    }

    // Once a quit has been confirmed no dialog asks again.
    void confirmedQuitClosesAtOnce()
    {
        afterMarking(3, 0);
        session.quitting = true;
        QVERIFY(w->close());
        QCOMPARE(f.beeps, 0);
        QVERIFY(!openDialog());
        QVERIFY(!ExerciseWindow::existing());
    }
};

QTEST_MAIN(TestQuitDialogs)
#include "tst_quitdialogs.moc"
