#include "numbers/Module1.h"

QString Module1State::GapsBetweenDigits(const QString &text) const { return text; }
QString Module1State::FindAnswer(const QString &text) { return text; }
