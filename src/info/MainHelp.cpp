#include "info/MainHelp.h"

MainHelp::MainHelp() : PageDialog(QStringLiteral("MainHelp"), QStringLiteral("Tallimo Help"), QSize(640, 480))
{
    // A document window with a close box, not a modal page.
    setWindowModality(Qt::NonModal);
}

void MainHelp::openEvents() { offerButtons(false, false, false, true); }
