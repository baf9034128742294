#pragma once
// Separator set-ups shared by the number tests: session's decimal and group separators,
// set directly or from a data row, and texts written the other way round.

#include <QString>
#include <QTest>

#include "numbers/Session.h"

namespace Separators {

inline void use(const QString &decPt, const QString &tsep, const QString &tsepDec)
{
    currentSession().separators.dec = decPt;
    currentSession().separators.group = tsep;
    currentSession().separators.groupDec = tsepDec;
}

// A full stop with commas between the groups of both parts, or a decimal comma with
// blanks between them.
inline void useGrouped(const QString &decPt)
{
    const QString group = decPt == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(" ");
    use(decPt, group, group);
}

struct Set {
    QString decPt, tsep, tsepDec;
};

// The data columns "decPt", "tsep" and "tsepDec"...
inline void addColumns()
{
    QTest::addColumn<QString>("decPt");
    QTest::addColumn<QString>("tsep");
    QTest::addColumn<QString>("tsepDec");
}

// ...and the current row's separators, put in currentSession().
inline Set useRow()
{
    QFETCH(QString, decPt);
    QFETCH(QString, tsep);
    QFETCH(QString, tsepDec);
    use(decPt, tsep, tsepDec);
    return {decPt, tsep, tsepDec};
}

// The same text written the other way round: decimal comma, full stops between groups.
inline QString swapped(const char *text)
{
    QString s = QString::fromLatin1(text);
    for (QChar &c : s) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return s;
}

}  // namespace Separators
