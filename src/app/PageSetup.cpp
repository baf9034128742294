/*
 * Turns a page layout into a six-field text and applies such a text back to a printer. The text is
 * checked in full before the printer is changed. runDialog asks either the function that setDialog
 * installed or a real QPageSetupDialog, and writes the result in the same text form.
 */
#include "app/PageSetup.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QStringList>

namespace {
PageSetup::DialogFn dialogFn;
}

namespace PageSetup {

// "pageSizeId;orientation;left;top;right;bottom" with margins in millimetres.
QString toString(const QPageLayout &layout)
{
    const QMarginsF m = layout.margins(QPageLayout::Millimeter);
    return QStringList{QString::number(int(layout.pageSize().id())),
                       QString::number(int(layout.orientation())), QString::number(m.left()),
                       QString::number(m.top()), QString::number(m.right()), QString::number(m.bottom())}
        .join(QLatin1Char(';'));
}

void apply(QPrinter &printer, const QString &setup)
{
    const QStringList f = setup.split(QLatin1Char(';'));
    // A text with the wrong number of fields, including an empty one, which splits into a single
    // field, leaves the printer as it is.
    if (f.size() != 6)
        return;
    bool ok[6];
    const int id = f[0].toInt(&ok[0]);
    const int orientation = f[1].toInt(&ok[1]);
    const QMarginsF margins(f[2].toDouble(&ok[2]), f[3].toDouble(&ok[3]), f[4].toDouble(&ok[4]),
                            f[5].toDouble(&ok[5]));
    // Every field must parse; one bad number changes nothing.
    for (bool b : ok) {
        if (!b)
            return;
    }
    // "0;1;20;15;20;15" passes: page size id 0, landscape, margins 20, 15, 20 and 15 mm;
    // orientation 2 or a negative id is refused.
    if (id < 0 || id > int(QPageSize::LastPageSize) || (orientation != 0 && orientation != 1))
        return;
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(id)));
    printer.setPageOrientation(QPageLayout::Orientation(orientation));
    printer.setPageMargins(margins, QPageLayout::Millimeter);
}

bool runDialog(QString &setupOut)
{
    // The dialog starts from a default printer, not from any stored set-up.
    QPrinter printer;
    bool accepted;
    if (dialogFn) {
        accepted = dialogFn(printer);
    } else {
        QPageSetupDialog dialog(&printer, nullptr);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted)
        setupOut = toString(printer.pageLayout());
    return accepted;
}

void setDialog(DialogFn f) { dialogFn = std::move(f); }

}  // namespace PageSetup
