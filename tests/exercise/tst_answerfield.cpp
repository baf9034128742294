// The answer field, through real key and mouse events into the real exercise window: its
// key filter, OK shown on focus, and the refusal of a repeated sum of the student's own,
// whose real message box takes no press at once.

#include <QtTest>

#include <QInputMethodEvent>
#include <QMessageBox>

#include "ExerciseFixture.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestAnswerField : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    ExerciseWindow *w = nullptr;

    // The first sum started with these group separators (a blank unless said); the
    // student's own numbers when `own`, else the program's.
    void start(bool own, const QString &group = QStringLiteral(" "))
    {
        CHECKED(f.startFirstSum(own ? ExerciseFixture::OwnNumbers : ExerciseFixture::ProgramNumbers, group, group));
        w = f.w;
    }

    // Keys in a number of the student's own and picks the figures.
    void pose(const QString &number, int figures)
    {
        w->numberField->setFocus();
        w->numberField->setCursorPosition(w->numberField->text().size());
        for (int k = 0; k < 2 * NumberEntry::kMostDigits && !w->numberField->text().isEmpty(); ++k)
            QTest::keyClick(w->numberField, Qt::Key_Backspace);
        QVERIFY2(w->numberField->text().isEmpty(), "Backspace does not empty the number");
        QTest::keyClicks(w->numberField, number);
        CHECKED(f.chooseFigures(figures));
    }

    // Types the keys one by one; "<" and ">" stand for the left and right arrows, "#" for
    // forward delete, "[" and "]" for Home and End, "{" and "}" for Shift+Home and
    // Shift+End, "@" for Ctrl+A.
    void type(const QString &keys)
    {
        for (QChar c : keys) {
            TextField *a = w->answerField;
            switch (c.toLatin1()) {
            case '<': QTest::keyClick(a, Qt::Key_Left); break;
            case '>': QTest::keyClick(a, Qt::Key_Right); break;
            case '#': QTest::keyClick(a, Qt::Key_Delete); break;
            case '[': QTest::keyClick(a, Qt::Key_Home); break;
            case ']': QTest::keyClick(a, Qt::Key_End); break;
            case '{': QTest::keyClick(a, Qt::Key_Home, Qt::ShiftModifier); break;
            case '}': QTest::keyClick(a, Qt::Key_End, Qt::ShiftModifier); break;
            case '@': QTest::keyClick(a, Qt::Key_A, Qt::ControlModifier); break;
            default: QTest::keyClicks(a, QString(c)); break;
            }
        }
    }

private slots:
    void initTestCase()
    {
        f.install();
        QVERIFY(f.startApp());
    }

    void cleanupTestCase() { f.closeAll(); }

    // What typing leaves in the field, a blank being the group separator unless said.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0.5") << "0.5" << " " << "0.5";
        QTest::newRow("no second 0 after a leading 0") << "00" << " " << "0";
        QTest::newRow("0 in front of a leading 0") << "0<0" << " " << "00";
        QTest::newRow("-00") << "-00" << " " << "-00";
        QTest::newRow("one point only") << "1.5x10^.2" << " " << "1.5x10^2";
        QTest::newRow("grouped") << "12 345" << " " << "12 345";
        QTest::newRow("blank at the start") << " 12" << " " << "12";
        QTest::newRow("blank after a blank") << "12  3" << " " << "12 3";
        QTest::newRow("blank before a blank") << "12 345<<<< " << " " << "12 345";
        QTest::newRow("blank without grouping") << "1 2" << "" << "12";
        QTest::newRow("comma as group separator") << "1,234,,5" << "," << "1,234,5";
        QTest::newRow("standard form keys") << "2X10^-3*x" << " " << "2X10^-3*x";
        QTest::newRow("other keys") << "1e+(/E=a)" << " " << "1";
        QTest::newRow("forward delete") << "123<<#" << " " << "13";
    }

    void keyFilter()
    {
        QFETCH(QString, keys);
        QFETCH(QString, group);
        QFETCH(QString, shown);
        CHECKED(start(false, group));
        QVERIFY(w->answerField->isEnabled());
        QVERIFY(w->answerField->hasFocus());
        type(keys);
        QCOMPARE(w->answerField->text(), shown);
        QCOMPARE(w->answerCaret, w->answerField->cursorPosition());
    }

    void arrowsUpAndDownAreSwallowed()
    {
        CHECKED(start(false));
        type(QStringLiteral("123<"));
        QCOMPARE(w->answerField->cursorPosition(), 2);
        QTest::keyClick(w->answerField, Qt::Key_Up);
        QTest::keyClick(w->answerField, Qt::Key_Down);
        QCOMPARE(w->answerField->cursorPosition(), 2);
        // The caret the filter reads is the selection's start.
        w->answerField->setSelection(1, 2);
        QCOMPARE(w->answerCaret, 1);
    }

    // Home, End, Shift+Home, Shift+End and Ctrl+A move the caret and select as in any text
    // field, and the key filter judges the next key by the caret they leave: a blank
    // (the group separator) is refused in front of the number.
    void homeEndAndSelectAll_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::newRow("Home") << "123[9" << "9123" << 1;
        QTest::newRow("End") << "123<<]4" << "1234" << 4;
        QTest::newRow("Shift+Home") << "123<<{9" << "923" << 1;
        QTest::newRow("Shift+End") << "123[>}9" << "19" << 2;
        QTest::newRow("Ctrl+A") << "1.23 x 10^5@4" << "4" << 1;
        QTest::newRow("Home, then a blank") << "123[ " << "123" << 0;
    }

    void homeEndAndSelectAll()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(int, caret);
        CHECKED(start(false));
        type(keys);
        QCOMPARE(w->answerField->text(), text);
        QCOMPARE(w->answerField->cursorPosition(), caret);
        QVERIFY(!w->answerField->hasSelectedText());
    }

    void atMost42Characters()
    {
        CHECKED(start(false));
        type(QString(50, QLatin1Char('7')));
        QCOMPARE(w->answerField->text(), QString(42, QLatin1Char('7')));
    }

    // An input method's text goes through the key filter as typed keys would, decimal
    // digits of any script as 0 to 9; nothing of it shows while it is being composed.
    void inputMethod_data()
    {
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full-width digits") << "\uFF11\uFF12\uFF10\uFF10" << "1200";
        QTest::newRow("an exponent letter") << "1e5" << "15";
        QTest::newRow("letters") << "abc" << "";
        QTest::newRow("two points") << "1.5.2x10^3" << "1.52x10^3";
        QTest::newRow("no second 0 after a leading 0") << "007" << "07";
        QTest::newRow("a line break") << "4\n5" << "45";
    }

    void inputMethod()
    {
        QFETCH(QString, committed);
        QFETCH(QString, shown);
        CHECKED(start(false));
        QCOMPARE(w->answerField->inputMethodQuery(Qt::ImEnabled), QVariant(false));
        QInputMethodEvent composing(QStringLiteral("xyz"), {});
        QApplication::sendEvent(w->answerField, &composing);
        QInputMethodEvent composed;
        composed.setCommitString(committed);
        QApplication::sendEvent(w->answerField, &composed);
        QCOMPARE(w->answerField->text(), shown);
        QCOMPARE(w->answerCaret, w->answerField->cursorPosition());

        // The same characters typed.
        CHECKED(start(false));
        for (const QChar c : committed)
            QTest::sendKeyEvent(QTest::Click, w->answerField, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(w->answerField->text(), shown);
    }

    // The program's numbers: the number field hands the focus on to the answer field while
    // it is open, and keeps nobody's focus once it is closed.
    void focusInProgramNumbers()
    {
        CHECKED(start(false));
        QVERIFY(!w->okButton->isHidden());
        w->topicChooser->setFocus();
        w->awaitAnswer(false);
        QTest::mouseClick(w->numberField, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->answerField));
        QVERIFY(!w->okButton->isHidden());  // shown again on focus
        QVERIFY(f.messages.isEmpty());

        w->answerField->setEnabled(false);
        QTest::mouseClick(w->numberField, Qt::LeftButton);
        QVERIFY(!w->numberField->hasFocus());
        QVERIFY(!w->answerField->hasFocus());
    }

    // A sum of the student's own that repeats an earlier one (sign aside, spelling
    // exact) is refused; changing the figures or the number lets it through.
    void repeatedSumIsRefused()
    {
        CHECKED(start(true));
        CHECKED(pose(QStringLiteral("7"), 1));
        QVERIFY(f.messages.isEmpty());  // the first sum is compared with nothing
        QVERIFY(w->answerField->isEnabled());
        QCOMPARE(session.sum(1).numberPlain, QStringLiteral("7"));
        QCOMPARE(session.sum(1).figuresAsked, 1);

        w->continueButton->click();
        CHECKED(pose(QStringLiteral("2.5"), 2));
        w->continueButton->click();
        CHECKED(pose(QStringLiteral("3"), 1));
        w->continueButton->click();
        QCOMPARE(session.sumNumber(), 4);
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.beeps, 0);

        f.ticks += 90 * 60;
        CHECKED(pose(QStringLiteral("-2.5"), 2));
        QCOMPARE(f.messages, QStringList{QStringLiteral("This sum is the same as Question Number 2.\n"
                                                        "Please change it before you proceed.")});
        QCOMPARE(f.beeps, 1);
        QCOMPARE(session.sumNumber(), 4);
        QCOMPARE(session.sum(4).numberPlain, QStringLiteral("2.5"));
        QCOMPARE(session.sum(4).figuresAsked, 2);
        QVERIFY(!w->answerField->isEnabled());
        QVERIFY(w->answerField->text().isEmpty());
        QVERIFY(w->okButton->isHidden());
        QVERIFY(w->instructionLine->text().isEmpty());
        QVERIFY(w->feedbackLine->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->numberField));
        QCOMPARE(w->numberField->cursorPosition(), 4);
        QCOMPARE(w->clockText->text(), QStringLiteral("0 : 00"));
        QCOMPARE(session.clock.startSecond, qint32(f.ticks / 60));

        // Another number of figures of the same number makes another sum.
        CHECKED(f.chooseFigures(1));
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(w->answerField->isEnabled());
        QVERIFY(!w->okButton->isHidden());
        QCOMPARE(w->instructionLine->text(), QStringLiteral("The number correct to 1 significant figure."));
        QCOMPARE(session.sum(4).figuresAsked, 1);

        // 2.50 is not 2.5.
        CHECKED(pose(QStringLiteral("2.50"), 2));
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(w->answerField->isEnabled());
        QCOMPARE(session.sum(4).numberPlain, QStringLiteral("2.50"));
    }

    // The box that refuses a repeated sum, the real one, opens at the Return that confirms
    // the figures. A second press on its heels (Return or Space tapped again, a click on
    // OK) or the repeats of the Return held down leave it open to be read; a fresh press
    // after the desktop's double-click interval answers it, and the student is back in
    // the number field.
    void repeatedSumBoxTakesNoPressAtOnce_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("after");  // milliseconds after the box appeared
        QTest::newRow("Return 100 ms later") << "Return" << 100;
        QTest::newRow("Return just inside the interval") << "Return" << 380;
        QTest::newRow("Space 100 ms later") << "Space" << 100;
        QTest::newRow("a click on OK 100 ms later") << "click" << 100;
        QTest::newRow("the Return held down, 1 s later") << "held Return" << 1000;
    }

    void repeatedSumBoxTakesNoPressAtOnce()
    {
        QFETCH(QString, press);
        QFETCH(int, after);
        const int interval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(400);
        Services::setMessageBox({});
        const auto restore = qScopeGuard([this, interval] {
            QApplication::setDoubleClickInterval(interval);
            Services::setMessageBox([this](QWidget *, const QString &t) { f.messages << t; });
        });
        CHECKED(start(true));
        CHECKED(pose(QStringLiteral("7"), 1));
        w->continueButton->click();
        w->numberField->setFocus();
        QTest::keyClicks(w->numberField, QStringLiteral("7"));
        Chooser *figures = w->figuresChooser;
        CHECKED(ExerciseFixture::choose(figures, 1));

        // The box runs its own loop: what the student does there, and what it did, is
        // done and kept from inside it.
        struct {
            QString text;
            bool okFocused = false;
            bool openAfterPress = false;
            bool answered = false;
        } seen;
        const qint64 opened = f.ticks;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen.text = box->text();
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            // The desktop gives the box the focus as it opens.
            QApplication::setActiveWindow(box);
            seen.okFocused = ok && QTest::qWaitForWindowActive(box) && QApplication::focusWidget() == ok;
            if (!seen.okFocused) {
                box->done(QMessageBox::Ok);
                return;
            }
            f.ticks = opened + after * 60 / 1000;
            if (press == QLatin1String("Return")) {
                QTest::keyClick(ok, Qt::Key_Return);
            } else if (press == QLatin1String("Space")) {
                QTest::keyClick(ok, Qt::Key_Space);
            } else if (press == QLatin1String("click")) {
                QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                for (int k = 0; k < 3; ++k) {
                    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                    QApplication::sendEvent(ok, &repeat);
                    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
                    QApplication::sendEvent(ok, &release);
                }
            }
            seen.openAfterPress = box->isVisible();

            f.ticks = opened + std::max(after, 400) * 60 / 1000;
            QTest::keyClick(ok, Qt::Key_Return);
            seen.answered = !box->isVisible();
            if (box->isVisible())
                box->done(QMessageBox::Ok);  // the test goes on either way
        });
        QTest::keyClick(figures, Qt::Key_Return);

        QCOMPARE(seen.text, QStringLiteral("This sum is the same as Question Number 1.\n"
                                           "Please change it before you proceed."));
        QVERIFY(seen.okFocused);
        QVERIFY(seen.openAfterPress);
        QVERIFY(seen.answered);
        QCOMPARE(f.beeps, 1);
        QVERIFY(!w->answerField->isEnabled());
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->numberField));
    }
};

QTEST_MAIN(TestAnswerField)
#include "tst_answerfield.moc"
