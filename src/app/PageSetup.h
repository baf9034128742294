#pragma once
// The page set-up as a text that the session can keep, and the page-setup dialog
// behind a seam so tests can answer it.

#include <QPageLayout>
#include <QString>
#include <functional>

class QPrinter;

namespace PageSetup {

QString toString(const QPageLayout &layout);
// Applies a stored set-up to a printer; an empty or unreadable text changes nothing.
void apply(QPrinter &printer, const QString &setup);

// Runs the page-setup dialog on a fresh printer set-up; true when confirmed, with the
// chosen set-up in setupOut.
bool runDialog(QString &setupOut);

using DialogFn = std::function<bool(QPrinter &)>;
void setDialog(DialogFn f);  // empty restores the real QPageSetupDialog

}  // namespace PageSetup
