// Marking an answer and drawing standard-form numbers on the canvases.

#include "app/App.h"
#include "exercise/Window1.h"

void Window1::OKButton_Action()
{
    OKButton->hide();
    PrintButton->show();
    QuitButton->show();
    ContinueButton->show();
    EnableMenuItems();
}

void Window1::OKButton_MouseMove(int, int) {}
void Window1::Canvas1_Paint(QPainter &) {}
void Window1::Canvas2_Paint(QPainter &) {}
void Window1::Canvas3_Paint(QPainter &) {}
