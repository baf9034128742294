// The chooser of significant figures for the student's own number, through real key and
// mouse events into the real exercise window: its rows and validity as the number is
// typed, the number it reads, choosing the figures with the mouse or the keys, and the
// answer area that a choice opens.

#include <QtTest>

#include <QScopeGuard>

#include "NumberFieldTest.h"
#include "app/ControlHelpers.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestFiguresChooser : public NumberFieldTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        f.install();
        QVERIFY(f.startApp());
    }

    void cleanupTestCase() { f.closeAll(); }

    // Each keystroke that changes the number runs the chooser's change once, on the
    // number as it then stands.
    void chooserChangesOncePerKeystroke()
    {
        CHECKED(start(QStringLiteral(",")));
        int runs = 0;
        QStringList seen;
        const auto original = w->figuresChooser->onChange;
        w->figuresChooser->onChange = [&] {
            ++runs;
            seen << field->text();
            original();
        };
        for (const char *typed : {"1", "2", "3", "4"}) {
            runs = 0;
            QTest::keyClicks(field, QString::fromLatin1(typed));
            QCOMPARE(runs, 1);
        }
        QCOMPARE(seen.last(), QStringLiteral("1,234"));
        runs = 0;
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(runs, 1);
        QCOMPARE(session.number.plain, QStringLiteral("123"));
        w->figuresChooser->onChange = original;
    }

    // The chooser of figures from the keyboard: the arrow keys, or a row's number typed,
    // move the choice, and Return, Enter or Tab confirms it. The change then runs once,
    // as for a choice with the mouse, and the focus goes on to the answer field, which no
    // key meant for the chooser reaches: a confirming key after a typed row is not an
    // empty answer marked. Escape puts an unconfirmed choice back and keeps the focus for
    // another; leaving the chooser otherwise (Shift+Tab) drops it too.
    void chooserByKeys_data()
    {
        QTest::addColumn<QString>("number");
        // D Down, U Up, E End, R Return, N Enter, T Tab, B Shift+Tab, X Escape; anything
        // else typed.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("row");         // the row shown at the end
        QTest::addColumn<bool>("confirmed");  // the change ran once and the answer has the focus
        const QString fifteen = QStringLiteral("123456789012345");
        QTest::newRow("Down, Down, Down, Return") << "12345" << "DDDR" << 3 << true;
        QTest::newRow("Down, Down, Down, Enter") << "12345" << "DDDN" << 3 << true;
        QTest::newRow("Down, Down, Down, Tab") << "12345" << "DDDT" << 3 << true;
        QTest::newRow("Down, Down, Up, Return") << "12345" << "DDUR" << 1 << true;
        QTest::newRow("Down beyond the last row") << "12" << "DDDDR" << 2 << true;
        QTest::newRow("End: the twelfth row") << fifteen << "ER" << 12 << true;
        QTest::newRow("3 typed waits") << "12345" << "3" << 3 << false;
        QTest::newRow("3 typed, then Return") << "12345" << "3R" << 3 << true;
        QTest::newRow("3 typed, then Tab") << "12345" << "3T" << 3 << true;
        QTest::newRow("3 typed, then Enter") << "12345" << "3N" << 3 << true;
        QTest::newRow("12 typed, then Return") << fifteen << "12R" << 12 << true;
        QTest::newRow("10 typed, then Tab") << fifteen << "10T" << 10 << true;
        QTest::newRow("1 typed among 1 to 12, then Return") << fifteen << "1R" << 1 << true;
        QTest::newRow("1 typed among 1 to 9, then Return") << "123456789" << "1R" << 1 << true;
        QTest::newRow("3 typed, then 4: row 4") << "12345" << "34R" << 4 << true;
        QTest::newRow("3 typed, Escape") << "12345" << "3X" << 0 << false;
        QTest::newRow("Down, Down, Escape") << "12345" << "DDX" << 0 << false;
        QTest::newRow("3 typed, Escape, Down, Return") << "12345" << "3XDR" << 1 << true;
        QTest::newRow("Down, Down, Shift+Tab: dropped") << "12345" << "DDB" << 0 << false;
    }

    void chooserByKeys()
    {
        QFETCH(QString, number);
        QFETCH(QString, keys);
        QFETCH(int, row);
        QFETCH(bool, confirmed);
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, number);
        QTest::keyClick(field, Qt::Key_Tab);
        Chooser *chooser = w->figuresChooser;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(chooser));
        QCOMPARE(chooser->chosenRow(), 0);
        int runs = 0;
        const auto original = chooser->onChange;
        chooser->onChange = [&] {
            ++runs;
            original();
        };
        const auto restore = qScopeGuard([&] { chooser->onChange = original; });

        for (const QChar k : keys) {
            QWidget *to = QApplication::focusWidget();
            QVERIFY(to);
            switch (k.toLatin1()) {
            case 'D': QTest::keyClick(to, Qt::Key_Down); break;
            case 'U': QTest::keyClick(to, Qt::Key_Up); break;
            case 'E': QTest::keyClick(to, Qt::Key_End); break;
            case 'R': QTest::keyClick(to, Qt::Key_Return); break;
            case 'N': QTest::keyClick(to, Qt::Key_Enter, Qt::KeypadModifier); break;
            case 'T': QTest::keyClick(to, Qt::Key_Tab); break;
            case 'B': QTest::keyClick(to, Qt::Key_Backtab, Qt::ShiftModifier); break;
            case 'X': QTest::keyClick(to, Qt::Key_Escape); break;
            default: QTest::keyClicks(to, QString(k)); break;
            }
        }
        QCOMPARE(chooser->chosenRow(), row);
        QVERIFY(w->answerField->text().isEmpty());
        QCOMPARE(session.sumNumber(), 1);
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.beeps, 0);
        QVERIFY(!w->feedbackLine->text().startsWith(QStringLiteral("No answer")));
        if (!confirmed) {
            QCOMPARE(runs, 0);
            QVERIFY(!w->answerField->isEnabled());
            QVERIFY(w->okButton->isHidden());
            // Only Shift+Tab takes the focus away.
            QCOMPARE(QApplication::focusWidget() == chooser, !keys.endsWith(QLatin1Char('B')));
            return;
        }
        QCOMPARE(runs, 1);
        QCOMPARE(session.figuresAsked, row);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->answerField));
        QCOMPARE(w->instructionLine->text(),
                 QStringLiteral("The number correct to %1 significant figure%2.").arg(row).arg(row == 1 ? "" : "s"));
    }

    void validityShownByTheChooser_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("1,000") << "1000" << true;
        QTest::newRow("-.5") << "-.5" << true;
        QTest::newRow("5.") << "5." << true;
        QTest::newRow("0.") << "0." << false;
        QTest::newRow("-0") << "-0" << false;
        QTest::newRow(".0") << ".0" << false;
        QTest::newRow("-") << "-" << false;
        QTest::newRow(".") << "." << false;
        QTest::newRow("-0.0") << "-0.0" << false;
    }

    void validityShownByTheChooser()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        CHECKED(start(QStringLiteral(",")));
        QVERIFY(!w->figuresChooser->isEnabled());
        QTest::keyClicks(field, typed);
        QCOMPARE(w->figuresChooser->isEnabled(), valid);
        QCOMPARE(Controls::textColor(w->figuresCaption), valid ? QColor(0, 0, 0) : QColor(145, 145, 145));
        QCOMPARE(w->figuresChooser->chosenRow(), valid ? 0 : -1);
        QVERIFY(w->yourAnswerCaption->isHidden());
        QVERIFY(!w->answerField->isEnabled());
        QVERIFY(w->okButton->isHidden());
    }

    // The current number and the chooser's rows, from what was typed.
    void currentNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("digits");
        QTest::addColumn<int>("figures");
        QTest::newRow("1,200") << "1200" << "1,200" << "1200" << 1 << 4 << 4;
        QTest::newRow("12.") << "12." << "12." << "12." << 1 << 2 << 2;
        QTest::newRow("12.0") << "12.0" << "12.0" << "12.0" << 2 << 3 << 3;
        QTest::newRow("0.00450") << "0.00450" << "0.00450" << "0.00450" << 3 << 3 << 3;
        QTest::newRow("-.5") << "-.5" << "-.5" << "0.5" << 3 << 1 << 1;
        QTest::newRow("0") << "0" << "0" << "0" << 3 << 1 << 1;
        const QString thirty = QStringLiteral("123456789012345678901234567890");
        QTest::newRow("30 digits") << thirty << "123,456,789,012,345,678,901,234,567,890" << thirty << 1 << 30 << 12;
        const QString nines = QStringLiteral("0.") + QString(29, QLatin1Char('9'));
        QTest::newRow("0.999... is below 1") << nines << nines << nines << 3 << 29 << 12;
    }

    void currentNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, plain);
        QFETCH(int, page);
        QFETCH(int, digits);
        QFETCH(int, figures);
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), shown);
        QCOMPARE(session.number.plain, plain);
        QCOMPARE(int(session.helpPage), page);
        QCOMPARE(int(NumberEntry::significantDigits(session.number.plain, session.separators.dec).size()), digits);
        QStringList expected{QStringLiteral("Select")};
        for (int i = 1; i <= figures; ++i)
            expected << QString::number(i);
        QCOMPARE(rows(), expected);
        QCOMPARE(w->figuresChooser->chosenRow(), 0);
        QCOMPARE(session.figuresAsked, 0);
        QVERIFY(!w->answerField->isEnabled());
        QVERIFY(w->yourAnswerCaption->isHidden());
    }

    void signedNumber()
    {
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, QStringLiteral("-.5"));
        QCOMPARE(session.number.value, -0.5);
        QCOMPARE(session.number.plain, QStringLiteral("0.5"));
        QCOMPARE(NumberEntry::significantDigits(session.number.plain, session.separators.dec), QStringLiteral("5"));
    }

    // Picking the figures opens the answer area; any edit of the number closes it again.
    void choosingTheFigures()
    {
        CHECKED(start(QStringLiteral(",")));
        QTest::keyClicks(field, QStringLiteral("1234"));
        CHECKED(f.chooseFigures(1));
        QCOMPARE(session.figuresAsked, 1);
        QCOMPARE(w->instructionLine->text(), QStringLiteral("The number correct to 1 significant figure."));
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Please type in your answer."));
        QCOMPARE(Controls::textColor(w->feedbackLine), QColor(23, 33, 204));
        QVERIFY(!w->yourAnswerCaption->isHidden());
        QVERIFY(w->answerField->isEnabled());
        QVERIFY(!w->okButton->isHidden());
        QVERIFY(w->helpButton->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->answerField));

        CHECKED(f.chooseFigures(3));
        QCOMPARE(w->instructionLine->text(), QStringLiteral("The number correct to 3 significant figures."));

        CHECKED(f.chooseFigures(0));
        QCOMPARE(session.figuresAsked, 0);
        QVERIFY(!w->answerField->isEnabled());
        QVERIFY(w->instructionLine->text().isEmpty());
        QVERIFY(w->feedbackLine->text().isEmpty());
        QVERIFY(w->okButton->isHidden());

        CHECKED(f.chooseFigures(2));
        f.ticks += 5 * 60;
        w->tickSumClock();
        QCOMPARE(w->clockText->text(), QStringLiteral("0:05"));
        field->setFocus();
        field->setCursorPosition(field->text().size());
        QTest::keyClick(field, '5');
        QCOMPARE(field->text(), QStringLiteral("12,345"));
        QCOMPARE(w->figuresChooser->chosenRow(), 0);
        QCOMPARE(w->figuresChooser->currentText(), QStringLiteral("Select"));
        QVERIFY(!w->answerField->isEnabled());
        QVERIFY(w->okButton->isHidden());
        QCOMPARE(w->clockText->text(), QStringLiteral("0 : 00"));
    }
};

QTEST_MAIN(TestFiguresChooser)
#include "tst_figureschooser.moc"
