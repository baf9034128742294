// The print run on the real exercise window: printing into a PDF file through the print
// dialog seam, the end states of the buttons and the message line, where the focus stands
// afterwards, the hover hints, the stored page set-up, and a print that fails after the
// dialog.

#include <QtTest>

#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "ExerciseFixture.h"
#include "PdfFile.h"
#include "app/ControlHelpers.h"
#include "app/Menu.h"
#include "app/PageSetup.h"
#include "app/PrintDialogs.h"
#include "exercise/QuitDialog.h"
#include "files/PrintedFile.h"
#include "numbers/Report.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// The program's session, which the tests set up and read.
Session &session = currentSession();

// A disk with only so many bytes of room for each file, for as long as it stands: the
// process's file size limit, which holds for root too. A write beyond it fails as on a
// full disk, and the signal that would end the program is ignored meanwhile.
class FullDisk {
public:
    void fill(qint64 roomBytes)
    {
        if (filled)
            return;
        filled = getrlimit(RLIMIT_FSIZE, &saved) == 0;
        QVERIFY(filled);
        savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit room = saved;
        room.rlim_cur = rlim_t(roomBytes);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &room), 0);
    }
    void empty()
    {
        if (!filled)
            return;
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedSignal);
        filled = false;
    }
    ~FullDisk() { empty(); }

private:
    bool filled = false;
    rlimit saved {};
    void (*savedSignal)(int) = SIG_DFL;
};

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

class TestPrintPdf : public QObject {
    Q_OBJECT

    ExerciseFixture f;
    ExerciseWindow *w = nullptr;
    QTemporaryDir dir;
    int dialogs = 0;
    QPageLayout layoutSeen;
    // What the student does in the print dialog: accept into this file, or cancel.
    QString outputFile;
    bool accept = true;
    std::function<void(QPrinter &)> choose;

    QString pdfPath(const QString &name) const { return dir.filePath(name + QStringLiteral(".pdf")); }

    // A fresh exercise window and session state, with sums posed and marked.
    void newSession(int sums, int topic)
    {
        w = f.open();
        QVERIFY(w);
        w->nameField->setText(QStringLiteral("Ann Lee"));
        w->dateField->setText(QStringLiteral("3/4/2025"));
        w->classField->setText(QStringLiteral("10B"));
        if (topic == 1) {
            w->topicChooser->choose(1);
            w->sumTypeChooser->choose(4);
            session.setup.level = Level::Easy;
        }
        session.sums.resize(std::size_t(sums));
        session.mostSums = 300;
        for (int i = 1; i <= sums; ++i) {
            if (topic == 0) {
                session.sum(i).numberShown = QStringLiteral("4,567.%1").arg(i);
                session.sum(i).figuresText = QStringLiteral("2");
                session.sum(i).figuresWords = QStringLiteral(" significant figures.");
                session.sum(i).ordinaryAnswer = QStringLiteral("4,600");
                session.sum(i).mantissa = QStringLiteral("4.6");
                session.sum(i).exponent = QStringLiteral("3");
                session.sum(i).answerPowerX = 38;
                session.sum(i).typedHead = QStringLiteral("4,500");
            } else {
                session.sum(i).questionHead = QStringLiteral("(8.4 x 10");
                session.sum(i).headPower = QString::number(i);
                session.sum(i).questionTail = QStringLiteral(") ÷ (2.1 x 10");
                session.sum(i).tailPower = QStringLiteral("-2");
                session.sum(i).answerHead = QStringLiteral("4 x 10");
                session.sum(i).answerPower = QString::number(i + 2);
                session.sum(i).typedHead = QStringLiteral("4 x 10");
                session.sum(i).typedPower = QString::number(i + 2);
            }
            session.sum(i).mark = i % 4 == 0 ? session.cross : session.tick;
        }
        session.sum(2).helpMark = QStringLiteral("H");
        session.scoring.right = sums - sums / 4;
        session.scoring.helpMarks = 2;
        session.scoring.outOf100 = 71.7;
        session.clock.totalSeconds = 754;
        // As the start of the first sum and the marking leave the window.
        w->startButton->hide();
        w->printButton->show();
        w->quitButton->show();
        w->offerNextSum(true);
        dialogs = 0;
        f.messages.clear();
        accept = true;
        choose = nullptr;
    }

    // Prints as the student does: with the Print button, or with Print from the File menu,
    // which is brought up to date first as opening the menu does.
    void startPrint(bool byCommand)
    {
        if (byCommand) {
            App::instance()->refreshMenuItems();
            QVERIFY(Menu::printItem()->isEnabled());
            Menu::printItem()->trigger();
        } else {
            QTest::mouseClick(w->printButton, Qt::LeftButton);
        }
    }

    // The rows of the printed report, by their numbers; empty without pdftotext.
    static QList<int> rowsIn(const QString &path)
    {
        static const QRegularExpression row(QStringLiteral("^[ \\t]*(\\d+)\\. "),
                                            QRegularExpression::MultilineOption);
        QList<int> rows;
        for (auto it = row.globalMatch(PdfFile::text(path)); it.hasNext();)
            rows << it.next().captured(1).toInt();
        return rows;
    }

    static QList<int> oneTo(int sums)
    {
        QList<int> all;
        for (int i = 1; i <= sums; ++i)
            all << i;
        return all;
    }

    static bool canReadPdfText() { return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(); }

    // Moves the pointer through the window system, so widgets get their enter and leave.
    void pointerTo(QWidget *target, QPoint at = QPoint(-1, -1))
    {
        if (at == QPoint(-1, -1))
            at = target->rect().center();
        QTest::mouseMove(w->windowHandle(), target->mapTo(w, at));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        f.install();
        PrintDialogs::setDialog([this](QPrinter &printer) {
            ++dialogs;
            layoutSeen = printer.pageLayout();
            if (!accept)
                return false;
            if (choose)
                choose(printer);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(outputFile);
            return true;
        });
        QVERIFY(f.startApp());
    }

    void cleanupTestCase()
    {
        PrintDialogs::setDialog({});
        f.closeAll();
    }

    // One real print of each topic: the file has the report's pages.
    void printsIntoPdf_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("sums");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("significant figures")
            << 0 << 20
            << QStringList{"Name: Ann Lee",
                           "Tallimo Mode: Sums provided by Tallimo Date: 3/4/2025 Class: 10B",
                           "Express 4,567.1", "correct to 2 significant figures.", "Answer: 4,600",
                           "Std Form: 4.6 x 10", "Your ans: 4,500",
                           "RESULT: Sums done: 20; Sums correct: 15; Score: 71.7/100 Marks.",
                           "Total time: 0:12:34. Average time per sum: 37.7 s.",
                           "('H' at the end of a sum indicates that Help was used successfully for that sum.)"};
        QTest::newRow("standard form")
            << 1 << 40
            << QStringList{"Name: Ann Lee", "Evaluate, giving your answers in Standard Form", "= 4 x 10", "Your ans: 4 x 10",
                           "RESULT: Sums done: 40; Sums correct: 30; Score: 71.7/100 Marks.",
                           "Total time: 0:12:34. Average time per sum: 18.9 s."};
    }

    void printsIntoPdf()
    {
        QFETCH(int, topic);
        QFETCH(int, sums);
        QFETCH(QStringList, lines);
        CHECKED(newSession(sums, topic));
        outputFile = pdfPath(QStringLiteral("report%1").arg(topic));
        // A4 portrait with 10 mm margins: a printable height of 785 points.
        choose = [](QPrinter &p) {
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setPageOrientation(QPageLayout::Portrait);
            p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        };
        QTest::mouseClick(w->printButton, Qt::LeftButton);
        QCOMPARE(dialogs, 1);
        QVERIFY(f.messages.isEmpty());
        QVERIFY(session.reportPrinted);
        QFileInfo file(outputFile);
        QVERIFY(file.exists());
        QVERIFY(file.size() > 0);
        // A printable height of 785: Significant Figures rows at 75 ... 720, 16 a page, so
        // 20 rows take two pages; Standard Form rows from 95 (or 111) to 707, 35 on the
        // first page, so 40 take two; the summary fits under the last row.
        QCOMPARE(PdfFile::pages(outputFile), 2);

        if (!canReadPdfText())
            QSKIP("pdftotext (poppler-utils) is not installed: the report's text is not compared");
        QCOMPARE(rowsIn(outputFile), oneTo(sums));  // every sum a row, each once
        QString text = PdfFile::text(outputFile);
        text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        for (const QString &line : lines)
            QVERIFY2(text.contains(line), qPrintable(line));
        const QStringList pages = text.split(QLatin1Char('\f'));
        QVERIFY(pages.size() >= 2);
        // The continuation page repeats the name and mode lines, without the class.
        QVERIFY(pages[1].contains(QStringLiteral("Name: Ann Lee")));
        QVERIFY(!pages[1].contains(QStringLiteral("Class:")));
        QVERIFY(pages[0].contains(QStringLiteral("H")));
    }

    // The end states of a print run, by what started it and how the dialog ended.
    void endStates_data()
    {
        QTest::addColumn<bool>("byCommand");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<int>("sums");
        QTest::addColumn<bool>("printedBefore");
        QTest::addColumn<bool>("printEnabled");
        QTest::addColumn<bool>("continueShown");
        QTest::newRow("click, printed") << false << true << 5 << false << false << false;
        QTest::newRow("click, cancelled") << false << false << 5 << false << true << true;
        QTest::newRow("click, cancelled at the last sum") << false << false << 300 << false << true << false;
        QTest::newRow("click, cancelled after a printed report") << false << false << 5 << true << true << false;
        QTest::newRow("command, printed") << true << true << 5 << false << false << false;
        QTest::newRow("command, cancelled") << true << false << 5 << false << false << true;
        QTest::newRow("command, cancelled after a printed report") << true << false << 5 << true << false << false;
        QTest::newRow("command, reprint") << true << true << 5 << true << false << false;
    }

    void endStates()
    {
        QFETCH(bool, byCommand);
        QFETCH(bool, printed);
        QFETCH(int, sums);
        QFETCH(bool, printedBefore);
        QFETCH(bool, printEnabled);
        QFETCH(bool, continueShown);
        CHECKED(newSession(sums, 0));
        session.reportPrinted = printedBefore;
        session.scoring.outOf100 = 87.5;
        if (printedBefore)
            w->offerNextSum(false);
        const bool printShown = !byCommand;
        w->printButton->setVisible(printShown);
        const QColor colour(12, 140, 40);
        Controls::setTextColor(w->feedbackLine, colour);
        w->feedbackLine->setText(QStringLiteral("Right!"));
        outputFile = pdfPath(QStringLiteral("endstate"));
        QFile::remove(outputFile);
        accept = printed;

        CHECKED(startPrint(byCommand));
        QCOMPARE(dialogs, 1);
        QCOMPARE(session.reportPrinted, printed || printedBefore);
        QCOMPARE(w->printButton->isEnabled(), printEnabled);
        QCOMPARE(!w->printButton->isHidden(), printShown);
        QCOMPARE(!w->continueButton->isHidden(), continueShown);
        QVERIFY(!w->quitButton->isHidden());
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Your Score: 87.5/100 Marks."));
        QCOMPARE(Controls::textColor(w->feedbackLine), colour);
        QCOMPARE(QFileInfo::exists(outputFile), printed);
        QVERIFY(f.messages.isEmpty());

        // What the paper shows, printed now or on the next run after a cancel: every sum a
        // row, each once, and the times worked out on 754 s over the sums.
        if (!printed) {
            accept = true;
            outputFile = pdfPath(QStringLiteral("endstate-next"));
            CHECKED(startPrint(true));
            QCOMPARE(dialogs, 2);
        }
        if (!canReadPdfText())
            QSKIP("pdftotext (poppler-utils) is not installed: the report's text is not compared");
        QCOMPARE(rowsIn(outputFile), oneTo(sums));
        QString text = PdfFile::text(outputFile);
        text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        const QString timeLine = Report::timeLine(Report::times(754, sums), QStringLiteral("."));
        QVERIFY2(text.contains(timeLine), qPrintable(timeLine));
    }

    // A print run started by keys leaves the focus on the window's next step: Continue
    // while another sum may start, Print while the results still wait (a cancel at the
    // last sum), else Quit; a printed session has nothing left to lose. Space on Quit then
    // asks, and "Don't Quit" comes back to Quit.
    void focusAfterPrinting_data()
    {
        QTest::addColumn<bool>("byCommand");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<int>("sums");
        QTest::addColumn<bool>("printedBefore");
        QTest::addColumn<QString>("step");
        QTest::newRow("Print button, printed") << false << true << 5 << false << "QuitButton";
        QTest::newRow("Print button, cancelled") << false << false << 5 << false << "ContinueButton";
        QTest::newRow("Print button, cancelled at the last sum") << false << false << 300 << false << "PrintButton";
        QTest::newRow("Print command, printed") << true << true << 5 << false << "QuitButton";
        QTest::newRow("Print command, cancelled") << true << false << 5 << false << "ContinueButton";
        QTest::newRow("Print command, cancelled after a printed report") << true << false << 5 << true
                                                                          << "QuitButton";
        QTest::newRow("Print command, reprint") << true << true << 5 << true << "QuitButton";
    }

    void focusAfterPrinting()
    {
        QFETCH(bool, byCommand);
        QFETCH(bool, printed);
        QFETCH(int, sums);
        QFETCH(bool, printedBefore);
        QFETCH(QString, step);
        auto focused = [] { return QApplication::focusWidget(); };
        CHECKED(newSession(sums, 0));
        session.reportPrinted = printedBefore;
        w->offerNextSum(w->nextSumMayStart());
        outputFile = pdfPath(QStringLiteral("focus"));
        accept = printed;
        // Where marking (or Continue at the last sum) leaves the focus.
        (w->continueButton->isHidden() ? w->printButton : w->continueButton)->setFocus();
        QVERIFY(focused());

        if (byCommand) {
            App::instance()->refreshMenuItems();
            QTest::keyClick(focused(), Qt::Key_P, Qt::ControlModifier);
        } else {
            if (focused() == w->continueButton)
                QTest::keyClick(focused(), Qt::Key_Tab);
            QCOMPARE(focused(), static_cast<QWidget *>(w->printButton));
            QTest::keyClick(focused(), Qt::Key_Space);
        }
        QCOMPARE(dialogs, 1);
        QCOMPARE(session.reportPrinted, printed || printedBefore);
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), step);
        QCOMPARE(focused(), w->focusWidget());

        if (step != QLatin1String("QuitButton"))
            return;
        QTest::keyClick(focused(), Qt::Key_Space);
        QPointer<QuitAfterReportDialog> ask = QuitAfterReportDialog::existing();
        QVERIFY(ask);
        QApplication::setActiveWindow(ask);
        QVERIFY(QTest::qWaitForWindowActive(ask));
        TestClock::look();
        QTest::keyClick(focused(), Qt::Key_Space);  // "Don't Quit"
        QVERIFY(!QuitAfterReportDialog::existing());
        QVERIFY(!session.quitting);
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->quitButton));
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(focused(), static_cast<QWidget *>(w->quitButton));
    }

    // The hover hints speak only while the button is disabled.
    void hoverHints()
    {
        CHECKED(newSession(3, 0));
        session.scoring.outOf100 = 100;
        outputFile = pdfPath(QStringLiteral("hover"));
        w->feedbackLine->setText(QStringLiteral("before"));
        pointerTo(w->printButton);
        pointerTo(w->centralWidget(), QPoint(720, 540));
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("before"));

        pointerTo(w->printButton);
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("before"));
        QTest::mouseClick(w->printButton, Qt::LeftButton);
        QVERIFY(!w->printButton->isEnabled());
        // The pointer leaves the button it clicked, then comes back.
        w->feedbackLine->setText(QStringLiteral("something else"));
        pointerTo(w->centralWidget(), QPoint(720, 540));
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Your Score: 100/100 Marks."));
        w->feedbackLine->setText(QStringLiteral("something else"));
        pointerTo(w->printButton);
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Please print from the File Menu."));
        pointerTo(w->centralWidget(), QPoint(720, 540));
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Your Score: 100/100 Marks."));
    }

    // Accepted but not printed: a message, the session stays open as after a cancel.
    void failedPrint_data()
    {
        QTest::addColumn<bool>("byCommand");
        QTest::newRow("click") << false;
        QTest::newRow("command") << true;
    }

    void failedPrint()
    {
        QFETCH(bool, byCommand);
        CHECKED(newSession(4, 0));
        outputFile = dir.filePath(QStringLiteral("no such folder/report.pdf"));
        CHECKED(startPrint(byCommand));
        QCOMPARE(f.messages, QStringList{QStringLiteral("The report could not be printed.")});
        QVERIFY(!session.reportPrinted);
        QCOMPARE(w->printButton->isEnabled(), !byCommand);
        QVERIFY(!w->continueButton->isHidden());
        QVERIFY(!w->quitButton->isHidden());
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Your Score: 71.7/100 Marks."));
        // The next run prints the whole report: nothing of the failed one is left over.
        outputFile = pdfPath(QStringLiteral("after-failure"));
        CHECKED(startPrint(true));
        QVERIFY(session.reportPrinted);
        if (!canReadPdfText())
            QSKIP("pdftotext (poppler-utils) is not installed: the report's text is not compared");
        QCOMPARE(rowsIn(outputFile), oneTo(4));
    }

    // A print into a file that cannot be written whole (a full disk, or its folder gone
    // after the dialog) is a failure too: the student is told, the session stays open as
    // after a cancel, nothing of the print is left and an earlier file of that name is as
    // it was. The next print that can be written takes the name, as a new file would.
    void unwrittenPrint_data()
    {
        QTest::addColumn<bool>("byCommand");
        QTest::addColumn<qint64>("roomBytes");  // -1: the folder is gone, not full
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("full at 4 KB, over an earlier file") << false << qint64(4096) << true;
        QTest::newRow("full at 4 KB, new name") << true << qint64(4096) << false;
        QTest::newRow("full from the start, over an earlier file") << true << qint64(0) << true;
        QTest::newRow("full from the start, new name") << false << qint64(0) << false;
        QTest::newRow("folder gone after the dialog") << false << qint64(-1) << false;
    }

    void unwrittenPrint()
    {
        QFETCH(bool, byCommand);
        QFETCH(qint64, roomBytes);
        QFETCH(bool, earlierFile);
        CHECKED(newSession(12, 0));
        const QString folder = dir.filePath(QStringLiteral("unwritten"));
        QVERIFY(QDir(folder).removeRecursively());
        QVERIFY(QDir().mkpath(folder));
        outputFile = folder + QStringLiteral("/report.pdf");
        const QByteArray earlier = QByteArray("an earlier report\n").repeated(1000);
        if (earlierFile) {
            QFile file(outputFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
        }
        const QStringList namesBefore = namesIn(folder);
        FullDisk disk;
        choose = [&](QPrinter &) {
            if (roomBytes < 0)
                QVERIFY(QDir(folder).removeRecursively());
            else
                disk.fill(roomBytes);
        };

        CHECKED(startPrint(byCommand));
        disk.empty();
        QCOMPARE(dialogs, 1);
        QCOMPARE(f.messages, QStringList{QStringLiteral("The report could not be printed.")});
        QVERIFY(!session.reportPrinted);
        QCOMPARE(w->printButton->isEnabled(), !byCommand);
        QVERIFY(!w->continueButton->isHidden());
        QVERIFY(!w->quitButton->isHidden());
        QCOMPARE(w->feedbackLine->text(), QStringLiteral("Your Score: 71.7/100 Marks."));
        if (roomBytes < 0) {
            QVERIFY(!QFileInfo::exists(folder));
            QVERIFY(QDir().mkpath(folder));
        } else {
            QCOMPARE(namesIn(folder), namesBefore);
            if (earlierFile)
                QCOMPARE(contentOf(outputFile), earlier);
        }

        // With room again the same print takes the name, whole, with the permissions of
        // the earlier file or else of any new file, and closes the session.
        choose = nullptr;
        const mode_t umask = ::umask(027);
        CHECKED(startPrint(true));
        ::umask(umask);
        QCOMPARE(dialogs, 2);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY(session.reportPrinted);
        QVERIFY(!w->printButton->isEnabled());
        QVERIFY(w->continueButton->isHidden());
        QCOMPARE(namesIn(folder), QStringList{QStringLiteral("report.pdf")});
        QVERIFY(isWholePdf(outputFile));
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QCOMPARE(QFileInfo(outputFile).permissions(), earlierFile ? ownerOnly : ownerOnly | QFile::ReadGroup);
        QCOMPARE(PdfFile::pages(outputFile), 1);
        if (!canReadPdfText())
            QSKIP("pdftotext (poppler-utils) is not installed: the report's text is not compared");
        QCOMPARE(rowsIn(outputFile), oneTo(12));
    }

    // A stored page set-up reaches the dialog; the layout takes the page of the printer
    // that prints, whatever the student chose in the dialog.
    void storedPageSetup()
    {
        CHECKED(newSession(30, 0));
        QPageLayout stored(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(5, 5, 5, 5),
                           QPageLayout::Millimeter);
        session.pageSetup = PageSetup::toString(stored);
        outputFile = pdfPath(QStringLiteral("letter"));
        choose = [](QPrinter &p) {
            p.setPageSize(QPageSize(QPageSize::Letter));
            p.setPageOrientation(QPageLayout::Portrait);
            p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        };
        QTest::mouseClick(w->printButton, Qt::LeftButton);
        QCOMPARE(layoutSeen.pageSize().id(), QPageSize::A5);
        QCOMPARE(layoutSeen.orientation(), QPageLayout::Landscape);
        QVERIFY(session.reportPrinted);
        // Letter is 792 high: rows at 75 ... 720, 16 a page, so 30 rows and the summary
        // take two pages (the stored A5 landscape would have taken six).
        QCOMPARE(PdfFile::pages(outputFile), 2);
        QFile file(outputFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        static const QRegularExpression letter(QStringLiteral("/MediaBox \\[0 0 612(\\.0+)? 792(\\.0+)?\\]"));
        QVERIFY(QString::fromLatin1(file.readAll()).contains(letter));
    }

    // Without a stored set-up the dialog starts from a fresh printer.
    void noStoredPageSetup()
    {
        CHECKED(newSession(2, 0));
        outputFile = pdfPath(QStringLiteral("fresh"));
        QTest::mouseClick(w->printButton, Qt::LeftButton);
        QCOMPARE(layoutSeen.pageSize().id(), QPrinter(QPrinter::HighResolution).pageLayout().pageSize().id());
        QCOMPARE(PdfFile::pages(outputFile), 1);
    }
};

QTEST_MAIN(TestPrintPdf)
#include "tst_printpdf.moc"
