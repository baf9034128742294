// Printing the session report. A printed report closes the session: no sum is marked after
// it, the one being keyed in included, Continue stays hidden from then on and only the
// Print command prints again.

#include <QPainter>
#include <QPrinter>

#include "app/PageSetup.h"
#include "app/PrintDialogs.h"
#include "app/Services.h"
#include "exercise/ReportCanvas.h"
#include "exercise/SessionReport.h"
#include "exercise/ExerciseWindow.h"
#include "numbers/Report.h"

namespace {

// Draws the whole report on the printer the student picked. False when the printer could
// not take it; the session then stays open as after a cancel.
bool printReport(const ExerciseWindow &w, QPrinter &printer, const Report::Times &times)
{
    // The page size of the printer that prints, as the dialog left it.
    const QRect page = printer.pageLayout().paintRectPoints();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    Session &session = w.session;
    const bool printedBefore = session.reportPrinted;
    PainterCanvas g(painter, printer);
    SessionReport report(g, session, page.width(), page.height(), ReportFields::fromWindow(w), times);
    if (w.PopupMenu2->listIndex() == 1)
        report.measureColumns();
    session.reportPrinted = true;
    report.drawHeader();
    report.drawRows();
    report.drawSummary();
    // Ending the painter sends the job.
    const bool sent = painter.end() && g.ok() && printer.printerState() != QPrinter::Error;
    if (!sent)
        session.reportPrinted = printedBefore;
    return sent;
}

}  // namespace

void ExerciseWindow::PrintButton_Action()
{
    ContinueButton->setVisible(false);
    QuitButton->setVisible(false);
    PrintButton->setEnabled(false);

    const Report::Times times = Report::times(session.clock.totalSeconds, session.sumsMarked());

    QPrinter printer(QPrinter::HighResolution);
    if (!session.pageSetup.isEmpty())
        PageSetup::apply(printer, session.pageSetup);
    const bool accepted = PrintDialogs::run(printer);
    const bool printed = accepted && printReport(*this, printer, times);

    if (printed) {
        PrintButton->setEnabled(false);
        ContinueButton->setVisible(false);
        closeOpenSum();
    } else {
        // Back as before the run: a sum whose number is still being keyed in gets no
        // Continue, which would leave it unanswered.
        PrintButton->setEnabled(true);
        ContinueButton->setVisible(nextSumMayStart());
    }
    QuitButton->setVisible(true);
    RorWStaticText->setText(Report::scoreLine(session.scoring.outOf100, session.separators.dec));
    // A cancel is the student's own choice and stays silent.
    if (accepted && !printed)
        Services::messageBox(this, QStringLiteral("The report could not be printed."));
    focusNextStep();
}

void ExerciseWindow::closeOpenSum()
{
    // A number still being keyed in stays as it stands, and no answer can be given for it.
    NumberField->setReadOnly(true);
    PopupMenu1->setEnabled(false);
    AnswerField->setEnabled(false);
    OKButton->hide();
}

void ExerciseWindow::PrintButton_MouseEnter()
{
    if (!PrintButton->isEnabled())
        RorWStaticText->setText(QStringLiteral("Please print from the File Menu."));
}

void ExerciseWindow::PrintButton_MouseExit()
{
    if (!PrintButton->isEnabled())
        RorWStaticText->setText(Report::scoreLine(session.scoring.outOf100, session.separators.dec));
}
