// Printing the session report.

#include "exercise/Window1.h"

void Window1::PrintButton_Action() {}
void Window1::PrintButton_MouseEnter() {}
void Window1::PrintButton_MouseExit() {}
