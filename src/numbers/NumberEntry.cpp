#include "numbers/NumberEntry.h"

#include "numbers/DecimalText.h"
#include "numbers/Graphemes.h"
#include "numbers/Grouping.h"

#include <QList>

namespace NumberEntry {

namespace {

const QString kMinus = QStringLiteral("-");
const QString kZero = QStringLiteral("0");

// The character at 1-based position i; empty outside the text.
QString at(const QString &t, int i)
{
    return i >= 1 && i <= t.size() ? QString(t.at(i - 1)) : QString();
}

bool isDigitKey(const QString &key)
{
    return key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9');
}

bool isSeparatorAt(const QString &t, int k, const Separators &s)
{
    const QString c = at(t, k);
    if (c.isEmpty())
        return false;
    return (!s.group.isEmpty() && c == s.group) || (!s.groupDec.isEmpty() && c == s.groupDec);
}

// Not the opposite of isSeparatorAt: with two different separators set every position
// passes, with none set no position does.
bool differsFromSetSeparator(const QString &t, int k, const Separators &s)
{
    const QString c = at(t, k);
    return (!s.group.isEmpty() && c != s.group) || (!s.groupDec.isEmpty() && c != s.groupDec);
}

int back(const QString &t, int x, const Separators &s) { return isSeparatorAt(t, x, s) ? x - 1 : x; }
int on(const QString &t, int x, const Separators &s) { return isSeparatorAt(t, x, s) ? x + 1 : x; }

// 1-based position of the first decimal separator, 0 when none.
int firstDecimal(const QString &t, const QString &dec)
{
    return dec.isEmpty() ? 0 : int(t.indexOf(dec)) + 1;
}

QString removedAt(const QString &t, int i) { return t.left(i - 1) + t.mid(i); }

}  // namespace

QString latinDigits(const QString &text)
{
    bool other = false;
    for (const QChar c : text)
        other = other || (c.isDigit() && (c < u'0' || c > u'9')) || c.isSurrogate();
    if (!other)
        return text;
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Number_DecimalDigit && QChar::digitValue(c) >= 0)
            out += QChar(u'0' + QChar::digitValue(c));
        else
            out += QString::fromUcs4(&c, 1);
    }
    return out;
}

QString decimalSeparatorHere(const QString &dec)
{
    return QStringLiteral("The decimal separator here is \"%1\".").arg(dec);
}

QString keyTyped(const QString &typed, bool keypad, const QString &dec)
{
    if (keypad && !dec.isEmpty() && (typed == QLatin1String(".") || typed == QLatin1String(",")))
        return dec;
    return latinDigits(typed);
}

QString decimalSeparatorHint(const QString &key, const Separators &s)
{
    if (key != QLatin1String(".") && key != QLatin1String(","))
        return QString();
    if (key == s.dec || key == s.group || key == s.groupDec || s.dec.isEmpty())
        return QString();
    return decimalSeparatorHere(s.dec);
}

KeyVerdict filterNumberKey(const QString &t, int c, int s, const QString &key, const QString &d)
{
    const int n = t.size();
    // What follows the caret and the selection.
    const QString rest = t.mid(qBound(0, c + s, n));
    auto restAt = [&](int i) { return at(rest, i); };
    const bool restZero = restAt(1) == kZero && restAt(2) != d;
    const bool restBlankZero = restAt(1) == QLatin1String(" ") && restAt(2) == kZero && restAt(3) != d;
    auto begins = [&](const QString &x) { return t.startsWith(x); };
    const QString bsKey = backspaceKey();

    KeyVerdict v;
    auto decide = [&](int row, bool accept) {
        v.row = row;
        v.refused = !accept;
        return v;
    };

    // The rules are tried in order; the first whose key and condition hold decides.
    if (key == selectAllKey())
        return decide(0, true);  // Select All: changes no text, always passes
    if (key == leftKey() && c != 0)
        return decide(1, true);  // left arrow with room on the left
    if (key == rightKey() && c != n)
        return decide(2, true);  // right arrow with room on the right
    if (key == kZero && c == 0)
        return decide(3, restAt(1) == d || s == n);  // "0" in front: only before the decimal separator, or over all
    if (key == kZero && c == 1)  // "0" after the first character: not after a leading "0", nor between "-" and a digit
        return decide(4, begins(kMinus + d) || t == kMinus || (at(t, 1) != kZero && at(t, 1) != kMinus));
    if (c == 0 && s == 0 && begins(kMinus))
        return decide(5, false);  // nothing goes in front of a leading "-"
    if (isDigitKey(key) || key == returnKey() || key == leftKey() || key == rightKey()) {
        // A digit, Return or an arrow that rules 1 and 2 left: never straight after a
        // leading "0" or "-0", nor anywhere in "0" or "-0" but in front of that zero.
        const bool bad = (c == 2 && begins(QStringLiteral("-0"))) || (c == 1 && begins(kZero))
                         || (t == kZero && c != 0) || (t == QLatin1String("-0") && c != 1);
        return decide(6, !bad);
    }
    if (key == d) {
        if (s == 0 && (at(t, c + 1) == d || at(t, c) == d))
            return decide(7, false);  // a decimal separator beside another one
        if (s != 0
            && (((c == 0 || c == 2) && begins(QStringLiteral("-0") + d))
                || ((c == 0 || c == 1) && begins(kMinus + d + kZero))
                || ((c == 0 || c == 1) && begins(kZero + d))))
            return decide(8, true);  // over a selection at the front of "-0.", "-.0" or "0."; no caret flag
        if ((c != 0 && begins(kZero + d)) || (c != 1 && begins(QStringLiteral("-0") + d)))
            return decide(9, false);  // "0." and "-0." take another one only in front of their 0
        if ((c != 2 && begins(d + kZero)) || (c != 3 && begins(kMinus + d + kZero)))
            return decide(10, false);  // ".0" and "-.0" take another one only after their 0
        v.decimalByGeneralRule = true;
        return decide(11, true);  // anywhere else, flagged for the caret; the text change resolves a second one
    }
    if (key == kMinus) {
        if (s == 0 && begins(kMinus))
            return decide(12, false);  // a second "-"
        if (c == 0 && (restAt(1) == d || rest.startsWith(kZero + d)))
            return decide(13, true);  // "-" in front of the decimal separator or of "0."
        if (c == 0 && restAt(1) != kZero && !rest.startsWith(QLatin1String(" 0")))
            return decide(14, true);  // "-" in front, but not before a zero, nor a blank and a zero
        if (c == 0 && s == n - 1)
            return decide(15, true);  // "-" in front over all but the last character
        return decide(19, false);  // a "-" anywhere else
    }
    if (key == bsKey) {
        // Deleting to the end, the first of two characters, or the second of "-" and two:
        // 10 may become 0, and -10 become -0.
        const bool first = c + s == n || (n == 2 && ((c == 1 && s == 0) || (c == 0 && s == 1)))
                           || (n == 3 && begins(kMinus) && ((c == 2 && s == 0) || (c == 1 && s == 1)));
        // Deleting nothing, cutting into a leading "0" or "-0" short of the end, or
        // bringing a zero (not followed by the decimal separator) to the front.
        const bool refuse =
            !first
            && ((c == 0 && s == 0)
                || (begins(kZero) && ((c == 2 && s == 0) || (c == 1 && s != 0 && s != n - 1)))
                || (begins(QStringLiteral("-0")) && ((c == 3 && s == 0) || (c == 2 && s != 0 && s != n - 2)))
                || (at(t, 1) != kMinus && (restZero || restBlankZero) && (c == 0 || (c == 1 && s == 0)))
                || (at(t, 1) == kMinus && (restZero || restBlankZero) && (c == 1 || (c == 2 && s == 0))));
        if (refuse)
            return decide(17, false);  // a backspace that would leave the number badly formed
        v.backspace = s == 0;
        v.backspaceOverSelection = s != 0;
        return decide(first ? 16 : 18, true);  // 16: the exceptions above; 18: any other backspace
    }
    return decide(19, false);  // any other key: letters, Tab, Delete, other separators
}

bool keyChangesText(const QString &text, int caret, int selection, const QString &key)
{
    if (key == backspaceKey() || key == deleteKey()) {
        if (selection > 0)
            return true;
        return key == backspaceKey() ? caret > 0 : caret < text.size();
    }
    if (key == returnKey() || key == leftKey() || key == rightKey() || key == selectAllKey())
        return false;
    return !key.isEmpty() || selection > 0;
}

int digitCount(const QString &text, const Separators &s)
{
    int count = 0;
    for (QChar ch : text) {
        const QString c(ch);
        if (c == kMinus || c == s.dec || (!s.group.isEmpty() && c == s.group)
            || (!s.groupDec.isEmpty() && c == s.groupDec))
            continue;
        ++count;
    }
    return count;
}

QString pastable(const QString &pasted, const QString &kept, const Separators &s)
{
    return wholeCharactersWithin(pasted, kMostDigits - digitCount(kept, s),
                                 [&s](const QString &t) { return digitCount(t, s); });
}

bool typeable(const QString &text, const Separators &s)
{
    Field f;
    for (const QChar c : withoutSeparators(text, s)) {
        const Keystroke k = typeKey(f, QString(c), s);
        if (k.verdict.refused || !k.textChanged)
            return false;
        f = Field{k.after.text, int(k.after.text.size()), 0};
    }
    return f.text == text;
}

namespace {

bool isNumberCharacter(QChar c, const Separators &s)
{
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-'))
        return true;
    return s.dec.contains(c) || s.group.contains(c) || s.groupDec.contains(c);
}

// Where a caret in `from` lands in `to`, a copy of it with characters taken out.
int caretInSubsequence(const QString &from, int caret, const QString &to)
{
    int j = 0;
    for (int i = 0; i < caret && i < from.size() && j < to.size(); ++i) {
        if (from.at(i) == to.at(j))
            ++j;
    }
    return j;
}

// The caret after the first `count` characters of text that are not group separators.
int caretAfterCharacters(const QString &text, int count, const Separators &s)
{
    int caret = 0;
    for (; caret < text.size() && count > 0; ++caret) {
        if (!isSeparatorAt(text, caret + 1, s))
            --count;
    }
    return caret;
}

}  // namespace

Paste paste(const QString &text, int selectionStart, int selection, const QString &pasted, const Separators &s)
{
    Paste p;
    const QString clean = latinDigits(pasted).trimmed();
    if (clean.isEmpty())
        return p;
    bool otherPoint = false;
    for (const QChar c : clean) {
        if (isNumberCharacter(c, s))
            continue;
        if (decimalSeparatorHint(QString(c), s).isEmpty())
            return p;
        otherPoint = true;
    }
    if (otherPoint) {
        // A number but for its decimal point, written as another desktop writes it.
        p.verdict = PasteVerdict::OtherDecimalPoint;
        return p;
    }
    const QString kept = text.left(selectionStart) + text.mid(selectionStart + selection);
    p.inserted = pastable(clean, kept, s);
    if (p.inserted.isEmpty()) {
        p.verdict = PasteVerdict::Full;
        return p;
    }
    if (withoutSeparators(p.inserted, s).isEmpty())
        return p;  // group separators alone: nothing to paste

    // As the text change will take it: the decimal-separator repair, then regrouping.
    const QString edited = text.left(selectionStart) + p.inserted + text.mid(selectionStart + selection);
    const int caretAfter = selectionStart + int(p.inserted.size());
    const DecimalRepair repair = repairDecimalSeparators(edited, caretAfter, text, s.dec);
    p.text = regroup(repair.text, s);
    const bool putBack = repair.text == text && edited != text;  // the repair refused it
    if (putBack || !typeable(p.text, s)) {
        p.verdict = PasteVerdict::Misplaced;
        return p;
    }
    const int inRepaired = caretInSubsequence(edited, caretAfter, repair.text);
    const int before = int(withoutSeparators(repair.text.left(inRepaired), s).size());
    p.caret = caretAfterCharacters(p.text, before, s);
    p.verdict = PasteVerdict::Accepted;
    return p;
}

QString pasteRefusal(PasteVerdict v, const Separators &s)
{
    switch (v) {
    case PasteVerdict::NotANumber: return QStringLiteral("Only a number can be pasted here.");
    case PasteVerdict::OtherDecimalPoint: return decimalSeparatorHere(s.dec);
    case PasteVerdict::Misplaced:
        return QStringLiteral("That cannot be pasted there: the number would not be well formed.");
    case PasteVerdict::Full: return QStringLiteral("A number can have at most %1 digits.").arg(kMostDigits);
    case PasteVerdict::Accepted: break;
    }
    return QString();
}

int separatorsBefore(const QString &text, int caret, const Separators &s)
{
    int count = 0;
    for (int k = 2; k <= caret; ++k) {
        const QString c = at(text, k);
        if (!s.group.isEmpty() && c == s.group)
            ++count;
        if (!s.groupDec.isEmpty() && c == s.groupDec)
            ++count;
    }
    return count;
}

DecimalRepair repairDecimalSeparators(const QString &text, int caretAfter, const QString &before, const QString &d)
{
    DecimalRepair r{text, -1};
    if (d.isEmpty())
        return r;
    QString &t = r.text;
    int p = firstDecimal(t, d);
    if (p == 0)
        return r;
    for (int i = p + 1; i <= t.size(); ++i) {
        if (at(t, i) != d)
            continue;
        const bool zeroStart = t.startsWith(kZero) || t.startsWith(d + kZero) || t.startsWith(QStringLiteral("-0"))
                               || t.startsWith(kMinus + d + kZero);
        int caret;
        if (caretAfter < i - 1) {
            t = removedAt(t, i);
            caret = p;
        } else if (!zeroStart) {
            t = removedAt(t, p);
            caret = i - 1;
        } else if (t.startsWith(d + kZero) && caretAfter == 3) {
            t = t.mid(1);
            caret = 2;
        } else if (t.startsWith(kMinus + d + kZero) && caretAfter == 4) {
            t = kMinus + t.mid(2);
            caret = 3;
        } else {
            t = before;
            caret = i - 1;
        }
        r.caret = clampCaret(caret, t.size());
        // Found again after every write: a pasted 1.2.3.4 must keep all its digits.
        p = firstDecimal(t, d);
    }
    return r;
}

QString withoutSeparators(const QString &text, const Separators &s)
{
    QString b = text;
    if (!s.group.isEmpty())
        b.remove(s.group);
    if (!s.groupDec.isEmpty())
        b.remove(s.groupDec);
    return b;
}

bool isValidNumber(const QString &text, const Separators &s)
{
    const QString b = withoutSeparators(text, s);
    if (b.isEmpty() || b == s.dec || b == kMinus)
        return false;
    // Only an optional minus, digits and one decimal separator make a number; a paste
    // can bring in anything else.
    bool point = false;
    for (int i = 0; i < b.size(); ++i) {
        const QChar c = b.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (i == 0 && c == QLatin1Char('-'))
            continue;
        if (!point && QStringView(b).mid(i).startsWith(s.dec) && !s.dec.isEmpty()) {
            point = true;
            i += int(s.dec.size()) - 1;
            continue;
        }
        return false;
    }
    if (b.size() >= 2 && DecimalText::parse(b, s.dec).isZero())
        return false;
    return true;
}

QString regroup(const QString &text, const Separators &s)
{
    return groupDigits(withoutSeparators(text, s), s);
}

CaretRepair repairCaret(const CaretFacts &f, const Separators &s)
{
    const QString &t = f.text;
    const int n = t.size();
    const int atKey = f.caretAtKey;
    // The text's length when the key came and once regrouped; the group separators
    // before atKey as the edit left the text and once regrouped.
    const int lengthAtKey = f.lengthAtKey;
    const int lengthRegrouped = f.regroupedLength;
    const int sepsEdited = f.separatorsEdited;
    const int sepsRegrouped = f.separatorsRegrouped;
    auto place = [](int caret, const char *row) { return CaretRepair{caret, QString::fromLatin1(row)}; };

    // The rules are tried in order; the first whose condition holds places the caret.
    // back() and on() step off a separator that the caret would land on.
    if (f.undoing)
        return place(f.undoCaret, "1");  // Undo: where the caret was at the first key after the last click
    if ((lengthAtKey == 39 && lengthRegrouped == 39) || (lengthAtKey == 40 && lengthRegrouped == 40))
        return place(atKey, "2");  // a full field (30 digits grouped) that stays full: where the key found it
    if (f.decimalByGeneralRule) {
        const int p = firstDecimal(t, s.dec);
        return place(p == 0 ? n + 1 : p, "3");  // a decimal separator typed: just after the first one
    }
    if (lengthAtKey >= lengthRegrouped && atKey <= lengthRegrouped && f.backspaceOverSelection) {
        // A selection deleted, the text no longer: where the selection began, moved by
        // the separators gained or lost in front of it.
        if (sepsEdited == sepsRegrouped)
            return place(back(t, atKey, s), "4");
        return place(sepsEdited < sepsRegrouped ? back(t, atKey + 1, s) : back(t, atKey - 1, s), "4");
    }
    if (f.backspaceOverSelection)  // any other selection deleted: one before where it began, two across a separator
        return place(isSeparatorAt(t, atKey, s) ? atKey - 2 : atKey - 1, "5");
    if (lengthAtKey <= lengthRegrouped && atKey < lengthRegrouped && !f.backspace) {
        // A character typed, the text no shorter, not at its end: just after it, moved by
        // the separators gained or lost in front of it.
        if (sepsRegrouped < sepsEdited)
            return place(on(t, atKey, s), "6");
        return place(sepsRegrouped == sepsEdited ? on(t, atKey + 1, s) : on(t, atKey + 2, s), "6");
    }
    if (lengthAtKey >= lengthRegrouped && differsFromSetSeparator(t, atKey, s) && f.backspace) {
        // A backspace, the text no longer, the caret not on the separator that is set:
        // one back, less the separators lost in front of it.
        if (sepsEdited == sepsRegrouped)
            return place(back(t, atKey - 1, s), "7a");  // none lost: one back
        if (sepsEdited - sepsRegrouped == 1 && lengthAtKey - lengthRegrouped == 1)
            return place(back(t, atKey - 1, s), "7b");  // one lost, the text one shorter: one back
        if (sepsEdited - sepsRegrouped == 1)
            return place(back(t, atKey - 2, s), "7c");  // one lost with the deleted character: two back
        if (sepsEdited - sepsRegrouped == 2) {
            // Two lost: two back up to just past the decimal separator, one back beyond it.
            const int p = firstDecimal(t, s.dec);
            return place(atKey <= (p == 0 ? n + 1 : p) + 1 ? atKey - 2 : atKey - 1, "7d");
        }
        return place(atKey, "7e");  // separators gained (a deleted one put back), or more lost: stays
    }
    if (f.backspace) {
        // Any other backspace: on the one separator set, with no grouping, or the text
        // grown (a deleted decimal separator regroups the whole part).
        const bool ungrouped = s.group.isEmpty() && s.groupDec.isEmpty();
        // One character gone: one back from a separator, or with no grouping; else stays.
        if (sepsEdited == sepsRegrouped && lengthAtKey - lengthRegrouped == 1)
            return place(isSeparatorAt(t, atKey, s) || ungrouped ? atKey - 1 : atKey, "8a");
        if (sepsEdited == sepsRegrouped && lengthAtKey - lengthRegrouped == 2)
            return place(back(t, atKey - 2, s), "8b");  // two characters gone: two back
        if (sepsEdited == sepsRegrouped)
            return place(back(t, atKey - 1, s), "8c");  // the same separators: one back
        // The separators changed: one back in front of the decimal separator; elsewhere one
        // back only from a thousands separator, else stays.
        const int p = firstDecimal(t, s.dec);
        if (atKey <= p)
            return place(atKey - 1, "8d");
        return place(!s.group.isEmpty() && at(t, atKey) == s.group ? atKey - 1 : atKey, "8d");
    }
    // Typing over a selection that shortens the text, and what rule 6 left.
    if (lengthAtKey == atKey)
        return place(n, "9");  // the key came at the end: the end
    if (atKey == 0)
        return place(1, "10");  // the key came at the front: after the first character
    if (sepsEdited == sepsRegrouped) {
        // The same separators: just after the typed character; with no grouping, where the key found it.
        if (s.group.isEmpty() && s.groupDec.isEmpty())
            return place(atKey, "11");
        return place(isSeparatorAt(t, atKey + 1, s) ? back(t, atKey + 2, s) : back(t, atKey + 1, s), "11");
    }
    if (sepsRegrouped - sepsEdited == 1)
        return place(back(t, atKey + 2, s), "12");  // one separator gained: two on
    return place(back(t, atKey, s), "13");  // otherwise: where the key found it
}

TextChange numberTextChanged(const QString &edited, const EditFacts &e, const Separators &s)
{
    TextChange out;
    out.separatorsEdited = separatorsBefore(edited, e.caretAtKey, s);
    const DecimalRepair repair = repairDecimalSeparators(edited, e.caretAfter, e.before, s.dec);
    out.repaired = repair.text;
    out.repairCaret = repair.caret;
    out.valid = isValidNumber(out.repaired, s);
    out.text = regroup(out.repaired, s);
    out.separatorsRegrouped = separatorsBefore(out.text, e.caretAtKey, s);
    out.regroupedLength = out.text.size();

    const CaretFacts f{out.text,
                       e.caretAtKey,
                       e.undoCaret,
                       e.lengthAtKey,
                       out.regroupedLength,
                       out.separatorsEdited,
                       out.separatorsRegrouped,
                       e.undoing,
                       e.backspace,
                       e.backspaceOverSelection,
                       e.decimalByGeneralRule};
    out.caret = repairCaret(f, s);
    out.caret.caret = clampCaret(out.caret.caret, out.regroupedLength);
    return out;
}

QString plainNumber(const QString &fieldText, const Separators &s)
{
    QString plain = withoutSeparators(fieldText, s);
    if (plain.startsWith(kMinus))
        plain = plain.mid(1);
    if (!s.dec.isEmpty() && plain.startsWith(s.dec))
        plain = kZero + plain;
    return plain;
}

QString significantDigits(const QString &plain, const QString &dec)
{
    QString digits = plain;
    if (!dec.isEmpty())
        digits.remove(dec);
    if (!DecimalText::parse(plain, dec).isZero()) {
        int lead = 0;
        while (lead < digits.size() && digits.at(lead) == QLatin1Char('0'))
            ++lead;
        digits = digits.mid(lead);
    }
    return digits;
}

HelpPage helpPageFor(const QString &plain, const QString &dec)
{
    const DecimalText::Decimal v = DecimalText::parse(plain, dec);
    // Below 1 exactly: zero, or the first significant digit stands after the point.
    const bool belowOne = v.isZero() || v.exponent < 0;
    if (belowOne)
        return HelpPage::RoundingBelowOne;
    bool integral = true;
    for (int i = 0; i < v.digits.size(); ++i) {
        if (v.exponent - i < 0 && v.digits.at(i) != QLatin1Char('0'))
            integral = false;
    }
    // A point before the last character makes the number a decimal, "12.0" included.
    const QString inner = plain.left(plain.size() - 1);
    const bool pointInside = !dec.isEmpty() && inner.contains(dec);
    return integral && !pointInside ? HelpPage::RoundingWholeNumbers : HelpPage::RoundingDecimals;
}

bool answerKeyPasses(const QString &text, int caret, const QString &key, const Separators &s)
{
    static const QString passing[] = {
        QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
        QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
        QStringLiteral("9"), QStringLiteral("-"), QStringLiteral("^"), QStringLiteral("x"),
        QStringLiteral("*"), backspaceKey(),      returnKey(),        leftKey(),
        rightKey(),          deleteKey(),         selectAllKey()};
    for (const QString &p : passing) {
        if (key.compare(p, Qt::CaseInsensitive) == 0)
            return true;
    }
    if (!s.dec.isEmpty() && key == s.dec)
        return !text.contains(s.dec);
    if (key == kZero)
        return !(text.startsWith(kZero) && caret == 1);
    auto groupKey = [&](const QString &sep) {
        return !(caret == 0 || at(text, caret) == sep || at(text, caret + 1) == sep);
    };
    if (!s.group.isEmpty() && key == s.group)
        return groupKey(s.group);
    if (!s.groupDec.isEmpty() && key == s.groupDec)
        return groupKey(s.groupDec);
    return false;
}

KeyVerdict keyPressed(EntryState &st, const QString &text, int selectionStart, int selection, const QString &key,
                      const QString &dec, bool admitsTyped)
{
    st.caretAtKey = selectionStart;
    if (st.clickedSinceKey) {
        st.undoCaret = selectionStart + st.selectionLength;
        st.clickedSinceKey = false;
    }
    st.lengthAtKey = text.size();
    const KeyVerdict v = filterNumberKey(text, st.selectionStart, st.selectionLength, key, dec);
    if (v.refused)
        return v;
    // A flag is consumed by the text change that its key brings; a key that changes no
    // text must not leave one behind for the next edit.
    if ((v.backspace || v.backspaceOverSelection) && keyChangesText(text, selectionStart, selection, key)) {
        st.backspace = st.backspace || v.backspace;
        st.backspaceOverSelection = st.backspaceOverSelection || v.backspaceOverSelection;
    }
    if (v.decimalByGeneralRule && admitsTyped)
        st.decimalByGeneralRule = true;
    return v;
}

void selectionChanged(EntryState &st, int selectionStart, int selection, const QString &text)
{
    st.selectionStart = selectionStart;
    st.selectionLength = selection;
    st.textAtPreviousSelection = st.textAtSelection;
    st.textAtSelection = text;
}

void clicked(EntryState &st, const QString &text)
{
    st.undoText = text;
    st.clickedSinceKey = true;
}

TextChange textChanged(EntryState &st, const QString &edited, const Edit *edit, const Separators &s)
{
    const EditFacts e{st.caretAtKey,
                      st.undoCaret,
                      st.lengthAtKey,
                      edit ? edit->caretAfter : st.selectionStart,
                      edit ? edit->textBefore : st.textAtPreviousSelection,
                      st.undoing,
                      st.backspace,
                      st.backspaceOverSelection,
                      st.decimalByGeneralRule};
    const TextChange change = numberTextChanged(edited, e, s);
    st.regroupedLength = change.regroupedLength;
    st.undoing = st.backspace = st.backspaceOverSelection = st.decimalByGeneralRule = false;
    st.separatorsEdited = st.separatorsRegrouped = 0;
    return change;
}

bool startUndo(EntryState &st, const QString &text)
{
    if (text == st.undoText)
        return false;
    st.undoing = true;
    return true;
}

Keystroke typeKey(const Field &field, const QString &key, const Separators &s)
{
    Keystroke k;
    k.after = field;
    const QString &t = field.text;
    const int c = field.caret;
    const int sel = field.selection;
    EntryState st;
    st.selectionStart = c;
    st.selectionLength = sel;
    st.textAtSelection = t;
    const QString kept = t.left(c) + t.mid(c + sel);
    const bool admitted = !pastable(key, kept, s).isEmpty();
    k.verdict = keyPressed(st, t, c, sel, key, s.dec, admitted);
    if (k.verdict.refused)
        return k;

    QString edited = t;
    int caretAfter = c;
    Field moved = field;
    if (key == selectAllKey()) {
        moved = Field{t, 0, int(t.size())};
    } else if (key == leftKey()) {
        moved = Field{t, sel > 0 ? c : qMax(0, c - 1), 0};
    } else if (key == rightKey()) {
        moved = Field{t, sel > 0 ? c + sel : qMin(int(t.size()), c + 1), 0};
    } else if (key == backspaceKey()) {
        if (sel > 0) {
            edited = t.left(c) + t.mid(c + sel);
        } else if (c > 0) {
            edited = t.left(c - 1) + t.mid(c);
            caretAfter = c - 1;
        }
    } else if (key != returnKey() && admitted) {
        edited = t.left(c) + key + t.mid(c + sel);
        caretAfter = c + 1;
        // A digit typed over the same digit changes no text but moves the caret.
        moved = Field{edited, caretAfter, 0};
    }
    if (edited == t) {
        k.after = moved;
        return k;
    }
    const Edit edit{t, caretAfter};
    k.textChanged = true;
    k.change = textChanged(st, edited, &edit, s);
    k.after = Field{k.change.text, k.change.caret.caret, 0};
    return k;
}

}  // namespace NumberEntry
