/*
 * Turns a separator pattern into display text. join walks the pattern, copies each run of literal
 * text between markers as UTF-8, and puts the matching separator in each marker's place, so
 * "1{T}000" with a comma as group separator gives "1,000".
 */
#include "numbers/SeparatorText.h"

#include <cstring>

namespace SeparatorText {

namespace {

// The separator a marker at p stands for, and the marker's length; 0 when p holds none.
int marker(const char *p, const Separators &s, const QString **sep)
{
    static const QString none;
    if (std::strncmp(p, "{D}", 3) == 0) {
        *sep = &s.dec;
        return 3;
    }
    if (std::strncmp(p, "{T}", 3) == 0) {
        *sep = &s.group;
        return 3;
    }
    if (std::strncmp(p, "{TD}", 4) == 0) {
        *sep = &s.groupDec;
        return 4;
    }
    *sep = &none;
    return 0;
}

}  // namespace

QString join(const char *pattern, const Separators &s)
{
    QString out;
    const char *run = pattern;
    const char *p = pattern;
    while (*p) {
        const QString *sep = nullptr;
        // Only a '{' can begin a marker; one that begins no marker stays in the text as a literal.
        const int length = *p == '{' ? marker(p, s, &sep) : 0;
        if (length == 0) {
            ++p;
            continue;
        }
        out += QString::fromUtf8(run, p - run);
        out += *sep;
        p += length;
        run = p;
    }
    out += QString::fromUtf8(run, p - run);
    return out;
}

}  // namespace SeparatorText
