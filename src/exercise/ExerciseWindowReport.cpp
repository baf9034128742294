// Printing the session report. A printed report closes the session: no sum is marked after
// it, the one being keyed in included, Continue stays hidden from then on and only the
// Print command prints again.

#include <QPainter>
#include <QPrinter>

#include "app/PageSetup.h"
#include "app/PrintDialogs.h"
#include "app/Services.h"
#include "exercise/ExerciseWindow.h"
#include "exercise/ReportCanvas.h"
#include "exercise/SessionReport.h"
#include "files/PrintedFile.h"
#include "numbers/Report.h"

namespace {

// Draws the whole report on the printer the student picked; with a file, the printer
// writes into its new file, which takes the name only once it is whole. False when the
// printer could not take it or the file was not written whole; the session then stays
// open as after a cancel.
bool drawReport(const ExerciseWindow &w, QPrinter &printer, const Report::Times &times, PrintedFile *file)
{
    // The page size of the printer that prints, as the dialog left it.
    const QRect page = printer.pageLayout().paintRectPoints();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Session &session = w.session;
    const bool printedBefore = session.reportPrinted;
    PainterCanvas canvas(painter, printer);
    SessionReport report(canvas, session, page.width(), page.height(), ReportFields::fromWindow(w), times);
    if (session.setup.standardForm())
        report.measureColumns();
    session.reportPrinted = true;
    report.drawHeader();
    report.drawRows();
    report.drawSummary();
    // Ending the painter sends the job.
    bool sent = painter.end() && canvas.ok() && printer.printerState() != QPrinter::Error;
    if (file)
        sent = sent && file->putInPlace();
    if (!sent)
        session.reportPrinted = printedBefore;
    return sent;
}

// Prints the report where the dialog left the printer: on paper as it stands, into a file
// by way of a new file beside it (see PrintedFile), so that a failed write keeps any
// earlier file of that name.
bool printInto(const ExerciseWindow &w, QPrinter &printer, const Report::Times &times)
{
    const QString target = printer.outputFileName();
    if (target.isEmpty())
        return drawReport(w, printer, times, nullptr);
    PrintedFile file(target);
    if (!file.create())
        return false;
    printer.setOutputFileName(file.printPath());
    return drawReport(w, printer, times, &file);
}

}  // namespace

void ExerciseWindow::printReport()
{
    offerNextSum(false);
    quitButton->setVisible(false);
    printButton->setEnabled(false);

    const Report::Times times = Report::times(session.clock.totalSeconds, session.sumsMarked());

    QPrinter printer(QPrinter::HighResolution);
    if (!session.pageSetup.isEmpty())
        PageSetup::apply(printer, session.pageSetup);
    const bool accepted = PrintDialogs::run(printer);
    const bool printed = accepted && printInto(*this, printer, times);

    if (printed) {
        printButton->setEnabled(false);
        offerNextSum(false);
        closeOpenSum();
    } else {
        // Back as before the run: a sum whose number is still being keyed in gets no
        // Continue, which would leave it unanswered.
        printButton->setEnabled(true);
        offerNextSum(nextSumMayStart());
    }
    quitButton->setVisible(true);
    feedbackLine->setText(Report::scoreLine(session.scoring.outOf100, session.separators.dec));
    // A cancel is the student's own choice and stays silent.
    if (accepted && !printed)
        Services::messageBox(this, QStringLiteral("The report could not be printed."));
    focusNextStep();
}

void ExerciseWindow::printFromMenu()
{
    printReport();
    // From then on the button stays disabled: the menu prints the next report, and the
    // pointer over the button says so.
    printButton->setEnabled(false);
}

void ExerciseWindow::closeOpenSum()
{
    // A number still being keyed in stays as it stands, and no answer can be given for it.
    numberField->setReadOnly(true);
    figuresChooser->setEnabled(false);
    answerField->setEnabled(false);
    awaitAnswer(false);
}

void ExerciseWindow::explainPrintFromMenu()
{
    if (!printButton->isEnabled())
        feedbackLine->setText(QStringLiteral("Please print from the File Menu."));
}

void ExerciseWindow::restoreScoreLine()
{
    if (!printButton->isEnabled())
        feedbackLine->setText(Report::scoreLine(session.scoring.outOf100, session.separators.dec));
}
