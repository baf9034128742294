/*
 * Shows the print dialog unless setDialog installed a function, which then runs instead and gives
 * the result.
 */
#include "app/PrintDialogs.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialogs::DialogFn dialogFn;
}

namespace PrintDialogs {

bool run(QPrinter &printer)
{
    if (dialogFn)
        return dialogFn(printer);
    QPrintDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

void setDialog(DialogFn f) { dialogFn = std::move(f); }

}  // namespace PrintDialogs
