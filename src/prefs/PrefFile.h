#pragma once
// The separator preferences file "TallimoPref0" in the user's preferences folder: three
// length-prefixed texts (one length byte, then that many bytes of UTF-8): the decimal
// separator in use when it was written, the thousands separator and the separator
// between groups of three decimals.

#include <QString>
#include <functional>

#include "numbers/SeparatorSet.h"

class QFileDevice;

// The preferences folder (QStandardPaths::GenericConfigLocation; a relative
// XDG_CONFIG_HOME is ignored, as the XDG rules say: ~/.config then) and the file in it.
QString preferencesFolder();
QString separatorPrefsPath();

// Start-up reading into the group separators s.group and s.groupDec:
// - no preferences folder: both become the system's thousands separator;
// - no file, one that cannot be opened, or anything but a regular file (a named pipe, a
//   device, a folder): both are left as they are;
// - otherwise the file's second and third texts. A text cut short by the end of the
//   file reads as empty, and so do all after it; a stored grouping separator that
//   isAllowedGroupSeparator refuses reads as empty, and so does a decimal-group
//   separator equal to the decimal separator s.dec (set it first). The stored decimal
//   separator is never used.
// Returns true when a file was read.
bool readSeparatorPrefs(NumberEntry::Separators &s);

enum class PrefsWrite {
    Written,
    NoFolder,  // the preferences folder was missing and could not be made
    Failed,    // the old file, if any, is as it was
};

// Stores the three separators of s, replacing the whole file at once: a write that fails
// anywhere (a full disk included) keeps the old file. A missing preferences folder is made
// first (mode 0700, and so is any missing folder above it); when it cannot be, nothing is
// written. Never writes through anything but a regular file. A text is cut to the whole
// characters that fit in 255 bytes.
PrefsWrite writeSeparatorPrefs(const NumberEntry::Separators &s);

// Puts the new content into the file being written and says whether all of it reached
// the disk. Tests replace it to make a write fail part-way; an empty function restores
// the real one.
using PrefsWriter = std::function<bool(QFileDevice &file, const QByteArray &data)>;
void setPrefsWriter(PrefsWriter f);

// A grouping separator the program can work with: empty, or one character that is not a
// letter, a digit, "*" or "^", nor one that reads as a plus or minus sign (any form of
// "+" or "-", a dash, "±") or as a decimal separator other than "." and ",", nor U+FFFD
// (those would be read as part of a number), nor a control, formatting, line or
// paragraph separator character (a tab, a line break, a direction mark), nor one written
// right to left (it would reverse a number's groups), nor a combining mark.
bool isAllowedGroupSeparator(const QString &sep);
