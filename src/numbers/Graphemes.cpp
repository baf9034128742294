/*
 * Splits text into grapheme clusters with Qt's boundary finder, then keeps the longest head of
 * whole clusters that fits a size budget.
 */
#include "numbers/Graphemes.h"

#include <QTextBoundaryFinder>

QStringList graphemes(const QString &text)
{
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // toNextBoundary gives -1 past the end, which ends the loop, so empty text yields an empty
    // list.
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        out << text.mid(start, end - start);
        start = end;
    }
    return out;
}

QString wholeCharactersWithin(const QString &text, int room, const std::function<int(const QString &)> &count)
{
    QString kept;
    for (const QString &character : graphemes(text)) {
        const int size = count ? count(character) : int(character.size());
        if (size > room)
            break;
        room -= size;
        kept += character;
    }
    return kept;
}
