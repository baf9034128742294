// The exercise window from the keyboard: every key goes to whatever has the focus. Once a
// sum is marked the focus stands on Continue, and a single key there only goes on to the
// next sum, whose answer (or number) field then has the focus; at the last sum it stands
// on Print; after a message box about the answer it is back in the answer field.

#include <QtTest>

#include "ExerciseFixture.h"
#include "numbers/Platform.h"

namespace {

enum Mode { ProgramNumbers, OwnNumbers, StandardForm };

QWidget *focused() { return QApplication::focusWidget(); }

}  // namespace

class TestExerciseFocus : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    QList<double> draws;  // the next Rnd() values; 0.5 once used up

    // The first sum of a fresh session, started from the keyboard, answers accepted in
    // this form (0: either); returns an answer that is marked.
    QString startFirstSum(Mode mode, int answerForm = 0)
    {
        f.open();
        Module1.TSep = QStringLiteral(",");
        Module1.TSepDec = QString();
        f.w->AnswerForm->setListIndex(answerForm);
        if (mode == OwnNumbers)
            f.click(f.w->RadioButton2);
        f.typeName(QStringLiteral("Ann"));
        if (mode == StandardForm) {
            ExerciseFixture::choose(f.w->PopupMenu2, 1);
            ExerciseFixture::choose(f.w->PopupMenu3, 1);
        }
        draws = {0.9, 0.2345, 0.1, 0.5};  // the program's 234,501, to 3 figures
        QTest::keyClick(focused(), Qt::Key_Return);
        if (Module1.N != 1)
            return QString();
        switch (mode) {
        case ProgramNumbers: return QStringLiteral("235000");
        case StandardForm: return Module1.An1;
        case OwnNumbers: break;
        }
        if (focused() != f.w->NumberField)
            return QString();
        QTest::keyClicks(focused(), QStringLiteral("12345"));
        f.chooseFigures(2);
        return QStringLiteral("12000");
    }

    QWidget *answerOrNumberField(Mode mode) const
    {
        return mode == OwnNumbers ? static_cast<QWidget *>(f.w->NumberField) : f.w->AnswerField;
    }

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
    // Return and Escape there do nothing; Space goes on to the next sum, and the focus is
    // in its field.
    void next()
    {
        QFETCH(int, mode);
        const QString answer = startFirstSum(Mode(mode));
        QVERIFY(!answer.isEmpty());
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->AnswerField));
        QTest::keyClicks(focused(), answer);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(f.w->OKButton->isHidden());  // marked
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->ContinueButton));

        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(focused(), key);
            QCOMPARE(Module1.N, 1);
            QVERIFY(!f.w->ContinueButton->isHidden());
            QCOMPARE(focused(), static_cast<QWidget *>(f.w->ContinueButton));
        }
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(Module1.N, 2);
        QCOMPARE(focused(), answerOrNumberField(Mode(mode)));
        QCOMPARE(Window1::existing(), f.w);
        QCOMPARE(Module1.switch_, 0);
    }

    // A report printed while the student keyed in the number: the sum is marked with no
    // Continue to go to, and no key may change the marked sum.
    void markedAfterPrinting()
    {
        const QString answer = startFirstSum(OwnNumbers);
        QVERIFY(!answer.isEmpty());
        Module1.flag2 = 1;  // printed
        QTest::keyClicks(focused(), answer);
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(f.w->OKButton->isHidden());
        QVERIFY(f.w->ContinueButton->isHidden());
        const QString number = f.w->NumberField->text();
        QWidget *target = focused() ? focused() : f.w;
        QTest::keyClicks(target, QStringLiteral("7"));
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClick(target, Qt::Key_Space);
        QCOMPARE(f.w->NumberField->text(), number);
        QCOMPARE(Module1.N, 1);
        QVERIFY(f.w->OKButton->isHidden());
    }

    // At the last sum Continue only says so: the focus goes to Print, the step that is left.
    void lastSum()
    {
        const QString answer = startFirstSum(ProgramNumbers);
        QVERIFY(!answer.isEmpty());
        QTest::keyClicks(focused(), answer);
        QTest::keyClick(focused(), Qt::Key_Return);
        Module1.MaxNo = Module1.N;
        QTest::keyClick(focused(), Qt::Key_Space);
        QCOMPARE(f.w->RorWStaticText->text(), QStringLiteral("Maximum number of sums reached. Please print report."));
        QVERIFY(f.w->ContinueButton->isHidden());
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->PrintButton));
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
        QTest::mouseClick(f.w->OKButton, Qt::LeftButton);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(!f.w->OKButton->isHidden());  // refused
        QCOMPARE(focused(), static_cast<QWidget *>(f.w->AnswerField));
        QCOMPARE(f.w->AnswerField->cursorPosition(), int(typed.size()));
    }
};

QTEST_MAIN(TestExerciseFocus)
#include "tst_exercisefocus.moc"
