#include "info/InfoBox.h"

#include <QPushButton>

InfoBox::InfoBox() : PageDialog(QStringLiteral("InfoBox"), QStringLiteral("Tallimo - Info"), QSize(500, 360))
{
    CloseButton->setText(QStringLiteral("OK"));
}

void InfoBox::openEvents() { offerButtons(false, false, false, true); }
