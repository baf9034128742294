#pragma once
// Characters as a reader sees them (grapheme clusters): a letter with its combining
// marks, a surrogate pair, a flag, an emoji sequence each make one. A text cut anywhere
// else shows half a character.

#include <QString>
#include <QStringList>
#include <functional>

// The text's characters in order; joined, they give the text back.
QStringList graphemes(const QString &text);

// The longest head of the text, in whole characters, whose length (as counted, by
// default in UTF-16 units) is at most room.
QString wholeCharactersWithin(const QString &text, int room,
                              const std::function<int(const QString &)> &count = {});
