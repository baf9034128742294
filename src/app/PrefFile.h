#pragma once
// The separator preferences file "TallimoPref0" in the user's preferences folder: three
// length-prefixed texts (one length byte, then that many bytes of UTF-8): the decimal
// separator in use when it was written, the thousands separator and the separator
// between groups of three decimals.

#include <QString>

// The preferences folder (QStandardPaths::GenericConfigLocation) and the file in it.
QString PreferencesFolder();
QString SeparatorPrefsPath();

// Start-up reading into Module1.TSep and Module1.TSepDec:
// - no preferences folder: both become the system's thousands separator;
// - no file, or one that cannot be opened: both are left as they are;
// - otherwise the file's second and third texts. A text cut short by the end of the
//   file reads as empty, and so do all after it; a stored grouping separator that
//   IsAllowedGroupSeparator refuses reads as empty. The stored decimal separator is
//   never used.
// Returns true when a file was read.
bool ReadSeparatorPrefs();

// Stores Module1.DecPt, Module1.TSep and Module1.TSepDec, replacing the whole file at
// once (a failed write keeps the old file). Writes nothing when the preferences folder
// does not exist. A text is cut to the whole characters that fit in 255 bytes.
// Returns true when the file was written.
bool WriteSeparatorPrefs();

// A grouping separator the program can work with: empty, or one character that is not a
// letter, a digit, "-", "+", "*" or "^" (those would be read as part of a number).
bool IsAllowedGroupSeparator(const QString &sep);
