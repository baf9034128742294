#include "info/AboutBox.h"

AboutBox::AboutBox() : PageDialog(QStringLiteral("AboutBox"), QStringLiteral("Tallimo"), QSize(400, 300)) {}

void AboutBox::openEvents() { offerButtons(false, false, false, true); }
