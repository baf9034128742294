#pragma once
// The print dialog behind a seam, so tests can print into a PDF file without a dialog.

#include <functional>

class QPrinter;

namespace PrintDialogs {

// Shows the print dialog on the printer (no parent window); true when the student
// accepted it, with the printer set up as chosen.
bool run(QPrinter &printer);

using DialogFn = std::function<bool(QPrinter &)>;
void setDialog(DialogFn f);  // empty restores the real QPrintDialog

}  // namespace PrintDialogs
