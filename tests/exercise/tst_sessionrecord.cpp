// The session's record stays true to what the window marked: a marked sum is closed until
// Continue, a cancelled print leaves a number being keyed in as it was, and a report
// printed mid-number holds only the marked sums.

#include <QtTest>

#include <QClipboard>
#include <QInputMethodEvent>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>

#include "ExerciseFixture.h"
#include "PdfFile.h"
#include "app/Menu.h"
#include "app/PrintDialogs.h"
#include "exercise/QuitDialog.h"
#include "numbers/Report.h"

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();
}  // namespace

class TestSessionRecord : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    ExerciseWindow *w = nullptr;
    QTemporaryDir dir;
    bool acceptPrint = true;
    QString outputFile;

    // One sum on a number of the student's own: keyed in, its figures chosen, answered.
    void ownSum(const QString &number, int figures, const QString &answer)
    {
        QTest::keyClicks(w->numberField, number);
        CHECKED(f.chooseFigures(figures));
        QTest::keyClicks(w->answerField, answer);
        QTest::keyClick(w->answerField, Qt::Key_Return);
        QVERIFY(w->okButton->isHidden());
    }

    // Prints through File > Print, brought up to date as opening the menu does; returns
    // the report's text, or an empty text when the dialog was cancelled.
    QString printFromMenu(bool accept, const QString &name)
    {
        acceptPrint = accept;
        outputFile = dir.filePath(name + QStringLiteral(".pdf"));
        App::instance()->refreshMenuItems();
        if (!Menu::printItem()->isEnabled())
            return QStringLiteral("(Print disabled)");
        Menu::printItem()->trigger();
        if (!accept)
            return QString();
        QString text = PdfFile::text(outputFile);
        text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        return text;
    }

    // Rasterises the first page of a printed report at two pixels to the point.
    QImage firstPageOf(const QString &pdf)
    {
        const QString prefix = pdf + QStringLiteral("-page");
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("144"), QStringLiteral("-f"),
                                                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                                  QStringLiteral("-png"), pdf, prefix});
        if (!render.waitForFinished(20000))
            return QImage();
        return QImage(prefix + QStringLiteral("-1.png"));
    }

    // A fresh window on the student's own numbers, the name and class pasted in.
    void openWithPasted(const QString &name, const QString &className)
    {
        w = f.open();
        session.separators.group = QStringLiteral(",");
        f.click(w->ownNumbersRadio);
        for (auto [field, text] : {std::pair{w->nameField, name}, {w->classField, className}}) {
            field->setFocus();
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
    }

    // A fresh session whose name and class are pasted in, one sum marked, and its report
    // printed; returns the report's first page as pixels.
    QImage printedWith(const QString &name, const QString &className, const QString &tag)
    {
        openWithPasted(name, className);
        if (w->nameField->text() != name || w->classField->text() != className)
            return QImage();
        f.click(w->startButton);
        ownSum(QStringLiteral("25"), 1, QStringLiteral("30"));
        if (printFromMenu(true, tag).isEmpty())
            return QImage();
        return firstPageOf(dir.filePath(tag + QStringLiteral(".pdf")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        f.install();
        PrintDialogs::setDialog([this](QPrinter &printer) {
            if (!acceptPrint)
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(outputFile);
            return true;
        });
    }

    void init()
    {
        CHECKED(f.startFirstSum(ExerciseFixture::OwnNumbers, QStringLiteral(","), QString()));
        w = f.w;
    }

    void cleanupTestCase()
    {
        PrintDialogs::setDialog({});
        f.closeAll();
    }

    // Once marked, nothing the student does reopens the sum: the number takes no key, the
    // chooser stays shut, Undo and Paste do nothing, and OK cannot mark it a second time.
    void markedSumIsNotMarkedAgain()
    {
        CHECKED(ownSum(QStringLiteral("25"), 1, QStringLiteral("30")));
        QCOMPARE(w->scoreText->text(), QStringLiteral("10"));

        // Type 6 after the 5: the number takes no key, so the chooser stays shut.
        QTest::mouseClick(w->numberField, Qt::LeftButton, {}, QPoint(w->numberField->width() - 3, 10));
        QTest::keyClick(w->numberField, '6');
        QVERIFY(!w->figuresChooser->isEnabled());
        f.clipboard = QStringLiteral("9");
        App::instance()->refreshMenuItems();
        QVERIFY(!Menu::pasteItem()->isEnabled() && !Menu::undoItem()->isEnabled() && !Menu::copyItem()->isEnabled());
        w->pasteNumber(f.clipboard);
        w->undoNumber();
        QTest::keyClick(w, Qt::Key_Return);
        w->markAnswer();

        QCOMPARE(w->scoreText->text(), QStringLiteral("10"));
        QCOMPARE(session.scoring.right, 1);
        QCOMPARE(session.scoring.outOf100, 100.0);
        QCOMPARE(session.sumNumber(), 1);
        QCOMPARE(w->numberField->text(), QStringLiteral("25"));
        QVERIFY(!w->figuresChooser->isEnabled());
        QVERIFY(w->okButton->isHidden());
        const QString report = printFromMenu(true, QStringLiteral("remark"));
        QVERIFY2(report.contains(QStringLiteral("RESULT: Sums done: 1; Sums correct: 1; Score: 100/100 Marks.")),
                 qPrintable(report));
    }

    // The report shows the number that was marked, not one edited after the marking.
    void reportHoldsTheMarkedNumber()
    {
        CHECKED(ownSum(QStringLiteral("25"), 1, QStringLiteral("30")));
        QTest::mouseClick(w->numberField, Qt::LeftButton, {}, QPoint(w->numberField->width() - 3, 10));
        QTest::keyClick(w->numberField, '6');
        QCOMPARE(w->numberField->text(), QStringLiteral("25"));
        QCOMPARE(session.sum(1).numberShown, QStringLiteral("25"));
        const QString report = printFromMenu(true, QStringLiteral("marked"));
        QVERIFY2(report.contains(QStringLiteral("Express 25 correct to 1 significant figure.")), qPrintable(report));
        QVERIFY(!report.contains(QStringLiteral("256")));
        QVERIFY(report.contains(QStringLiteral("Answer: 30")));
    }

    // A print cancelled while the student keys in a number leaves the window as it was:
    // no Continue, by button, menu or the first quit dialog's way back, and the number
    // goes on being keyed in. No sum is skipped.
    void cancelledPrintWhileKeyingInSkipsNoSum()
    {
        CHECKED(ownSum(QStringLiteral("25"), 1, QStringLiteral("30")));
        f.clickContinue();
        QCOMPARE(session.sumNumber(), 2);
        QTest::keyClicks(w->numberField, QStringLiteral("98765"));
        QCOMPARE(printFromMenu(false, QStringLiteral("cancelled")), QString());
        QVERIFY(w->continueButton->isHidden());
        App::instance()->refreshMenuItems();
        QVERIFY(!Menu::continueItem()->isEnabled());
        App::instance()->continueToNextSum();
        QCOMPARE(session.sumNumber(), 2);
        // The cancelled print leaves Quit shown; its first dialog's way back brings no
        // Continue either.
        QVERIFY(!w->quitButton->isHidden());
        f.click(w->quitButton);
        QVERIFY(QuitBeforeReportDialog::existing());
        TestClock::look();
        f.click(QuitBeforeReportDialog::existing()->dontQuitButton);
        QVERIFY(!QuitBeforeReportDialog::existing());
        QVERIFY(w->continueButton->isHidden());

        QVERIFY(!w->numberField->isReadOnly());
        QTest::keyClick(w->numberField, '4');
        QCOMPARE(w->numberField->text(), QStringLiteral("987,654"));
        CHECKED(ownSum(QString(), 2, QStringLiteral("990000")));
        QCOMPARE(session.scoring.right, 2);
        f.clickContinue();
        QCOMPARE(session.sumNumber(), 3);
        QCOMPARE(w->sumNumberField->text(), QStringLiteral("3"));
    }

    // A printed report closes the session: the sum whose number was being keyed in can
    // no longer be chosen, answered or marked by any way, and a second report says what
    // the first said.
    void printedReportIsFinal()
    {
        CHECKED(ownSum(QStringLiteral("25"), 1, QStringLiteral("30")));
        f.clickContinue();
        CHECKED(ownSum(QStringLiteral("47"), 1, QStringLiteral("50")));
        f.clickContinue();
        QTest::keyClicks(w->numberField, QStringLiteral("98"));
        const QString first = printFromMenu(true, QStringLiteral("first"));
        QVERIFY2(first.contains(QStringLiteral("RESULT: Sums done: 2; Sums correct: 2")), qPrintable(first));
        QCOMPARE(w->scoreText->text(), QStringLiteral("20"));

        // Every way the student might still finish the third sum.
        QTest::mouseClick(w->numberField, Qt::LeftButton, {}, QPoint(w->numberField->width() - 3, 10));
        QTest::keyClick(w->numberField, '7');
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("6"));
        QApplication::sendEvent(w->numberField, &composed);
        f.clipboard = QStringLiteral("5");
        App::instance()->refreshMenuItems();
        QVERIFY(!Menu::pasteItem()->isEnabled() && !Menu::undoItem()->isEnabled());
        w->pasteNumber(f.clipboard);
        w->undoNumber();
        QCOMPARE(w->numberField->text(), QStringLiteral("98"));
        QVERIFY(!w->figuresChooser->isEnabled());
        QVERIFY(!w->answerField->isEnabled());
        QTest::keyClicks(w->answerField, QStringLiteral("100"));
        QTest::keyClick(w->answerField, Qt::Key_Return);
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(!w->figuresChooser->isEnabled());
        QVERIFY(!w->answerField->isEnabled());
        QVERIFY(w->okButton->isHidden());
        QVERIFY(w->continueButton->isHidden());
        QVERIFY(session.sum(3).mark.isEmpty());
        QCOMPARE(w->scoreText->text(), QStringLiteral("20"));

        QCOMPARE(printFromMenu(true, QStringLiteral("second")), first);
        // The rest of the run's end states stand.
        QVERIFY(!w->printButton->isEnabled());
        QVERIFY(!w->quitButton->isHidden());
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Your Score: 100/100 Marks."));
    }

    // The report's header holds what the set-up fields show. A name and a class pasted
    // with line breaks, or with a right-to-left override, are one line in their fields
    // and print in their own places: no line of the paper is forged.
    void headerHoldsTheFieldsAsShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownClass");
        const QChar rlo(0x202E);
        QTest::newRow("line breaks") << "Ann\nRESULT: Sums done: 9; Sums correct: 9" << "7B\r\nSCORE:100"
                                     << "Ann RESULT: Sums done: 9; Sums correct: " << "7B SCORE:100";
        QTest::newRow("direction override") << QStringLiteral("Ann") + rlo + QStringLiteral("001/001 :erocS ")
                                            << QStringLiteral("7B") + rlo + QStringLiteral("001:EROCS")
                                            << "Ann001/001 :erocS " << "7B001:EROCS";
        // At their limits, half a character would print as a replacement sign.
        const QString letters39 = QStringLiteral("Abcdefghij").repeated(3) + QStringLiteral("abcdefghi");
        QTest::newRow("characters that do not fit whole")
            << letters39 + QStringLiteral("\U0001F600") << QStringLiteral("7Bcdefghijk\U0001F1EC\U0001F1E7")
            << letters39 << "7Bcdefghijk";
    }

    void headerHoldsTheFieldsAsShown()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, shownName);
        QFETCH(QString, shownClass);
        openWithPasted(name, className);
        QCOMPARE(w->nameField->text(), shownName);
        QCOMPARE(w->classField->text(), shownClass);
        f.click(w->startButton);
        CHECKED(ownSum(QStringLiteral("25"), 1, QStringLiteral("30")));

        const QStringList lines = printFromMenu(true, QStringLiteral("header")).split(QLatin1Char('\n'));
        QStringList header;
        for (const QString &line : lines) {
            if (!line.trimmed().isEmpty() && header.size() < 2)
                header << line.trimmed();
        }
        QCOMPARE(header.value(0), (QStringLiteral("Name: ") + shownName).simplified());
        QCOMPARE(header.value(1),
                 Report::modeLine(QStringLiteral("Sums provided by user"), w->dateField->text(), shownClass)
                     .simplified());
        int results = 0;
        for (const QString &line : lines) {
            QVERIFY2(!line.trimmed().startsWith(QLatin1String("SCORE")), qPrintable(line));
            results += line.trimmed().startsWith(QLatin1String("RESULT:")) ? 1 : 0;
        }
        QCOMPARE(results, 1);
    }

    // Combining marks reach far below their letter. The window's fields clip them; on
    // paper, each header line keeps them above the top of the line that follows it.
    void headerMarksStayOnTheirLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("nextLine");  // the line after the marked one: 1 the mode line, 2 the first row
        QString below;
        for (int i = 0; i < 37; ++i)
            below += QChar(char16_t(i % 2 ? 0x0323 + i % 4 : 0x0316 + i % 4));
        QTest::newRow("under the name, over the mode line") << "Ann" + below << "7B" << 1;
        QTest::newRow("under the class, over the first row") << "Ann" << "7B" + below.left(10) << 2;
    }

    void headerMarksStayOnTheirLine()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(int, nextLine);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed: the printed page is not looked at");
        const QImage plain = printedWith(QStringLiteral("Ann"), QStringLiteral("7B"), QStringLiteral("plain"));
        const QImage marked = printedWith(name, className, QStringLiteral("marked"));
        QVERIFY(!plain.isNull() && !marked.isNull());
        QCOMPARE(marked.size(), plain.size());
        const auto rowHasInk = [&](int y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (qGray(plain.pixel(x, y)) < 128)
                    return true;
            }
            return false;
        };
        // Where the line after the marked one starts on the plain page: past that many
        // runs of rows with ink.
        int boundary = 0;
        for (int run = 0; run <= nextLine; ++run) {
            while (boundary < plain.height() && !rowHasInk(boundary))
                ++boundary;
            if (run < nextLine) {
                while (boundary < plain.height() && rowHasInk(boundary))
                    ++boundary;
            }
        }
        QVERIFY(boundary < plain.height());
        const auto rowsDiffer = [&](int y) {
            return std::memcmp(plain.constScanLine(y), marked.constScanLine(y), size_t(plain.bytesPerLine())) != 0;
        };
        bool marksDrawn = false;
        for (int y = 0; y < boundary; ++y)
            marksDrawn = marksDrawn || rowsDiffer(y);
        QVERIFY(marksDrawn);
        for (int y = boundary; y < plain.height(); ++y)
            QVERIFY2(!rowsDiffer(y), qPrintable(QStringLiteral("the marks reach row %1 of the page").arg(y)));
    }

    // A report printed while the number of the latest sum is being keyed in holds the
    // marked sums: the unfinished one is not scored as a wrong answer.
    void reportPrintedMidNumberHoldsTheMarkedSums()
    {
        f.tick(0);
        CHECKED(ownSum(QStringLiteral("25"), 1, QStringLiteral("30")));
        f.clickContinue();
        QTest::keyClicks(w->numberField, QStringLiteral("98765"));
        f.tick(40);
        const QString report = printFromMenu(true, QStringLiteral("midnumber"));
        QVERIFY2(report.contains(QStringLiteral("RESULT: Sums done: 1; Sums correct: 1; Score: 100/100 Marks.")),
                 qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("Express 25 ")));
        QVERIFY(!report.contains(QStringLiteral("98,765")));
        QVERIFY(!report.contains(QStringLiteral("\n2.")));
        static const QRegularExpression row(QStringLiteral("^[ \\t]*\\d+\\. "), QRegularExpression::MultilineOption);
        QCOMPARE(report.count(row), 1);
        QVERIFY(w->continueButton->isHidden());
    }
};

QTEST_MAIN(TestSessionRecord)
#include "tst_sessionrecord.moc"
