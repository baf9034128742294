// Reading and writing the separator preferences file.
#include "prefs/PrefFile.h"

#include "numbers/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <array>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFileName = QStringLiteral("TallimoPref0");
constexpr int kMostTextBytes = 255;  // what one length byte can describe
constexpr int kTexts = 3;

// One length byte and the text's UTF-8, cut to whole characters within 255 bytes.
QByteArray lengthPrefixed(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > kMostTextBytes) {
        int keep = kMostTextBytes;
        // Back off while the first byte dropped continues a character that would be split.
        while (keep > 0 && (uchar(bytes.at(keep)) & 0xC0) == 0x80)
            --keep;
        bytes.truncate(keep);
    }
    return char(uchar(bytes.size())) + bytes;
}

// The three texts in file order. A text that the data ends inside of, and every text
// after it, is empty; a text that is not valid UTF-8 is empty.
std::array<QString, kTexts> readTexts(const QByteArray &data)
{
    std::array<QString, kTexts> texts;
    qsizetype pos = 0;
    for (QString &text : texts) {
        if (pos >= data.size())
            break;
        const int length = uchar(data.at(pos));
        if (pos + 1 + length > data.size())
            break;
        QStringDecoder decode(QStringDecoder::Utf8);
        text = decode(data.mid(pos + 1, length));
        if (decode.hasError())
            text.clear();
        pos += 1 + length;
    }
    return texts;
}

// Opens the file for reading only when it is a regular file. Opening a named pipe would
// wait for a writer for ever, and a device could hand out endless bytes, so the file is
// opened without waiting and checked before anything is read.
bool openRegularFile(QFile &file, const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

PrefsWriter s_writer;

bool writeAll(QFileDevice &file, const QByteArray &data)
{
    // The flush must be checked here: a commit can miss the error of the last buffered
    // write (a full disk), and would then replace the old file with an empty one.
    return file.write(data) == data.size() && file.flush();
}

// The system's thousands separator when it is one the program can group with; a locale
// that groups nothing, or with something longer, gives none.
QString systemThousandsSeparator()
{
    const QString group = Platform::systemSeparators().group;
    if (group.isEmpty() || !isAllowedGroupSeparator(group))
        return {};
    return group;
}

// Makes the folder and any missing folder above it, each readable by its owner alone, as
// the XDG base-directory rules ask of a program that writes into a missing config folder.
bool makeFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    qsizetype from = 1;
    while (from <= path.size()) {
        qsizetype end = path.indexOf(QLatin1Char('/'), from);
        if (end < 0)
            end = path.size();
        const QString part = path.left(end);
        if (!QFileInfo(part).isDir() && ::mkdir(QFile::encodeName(part).constData(), 0700) != 0 && errno != EEXIST)
            return false;
        from = end + 1;
    }
    return QFileInfo(path).isDir();
}

}  // namespace

QString preferencesFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt passes a relative XDG_CONFIG_HOME on as it stands, which would put the file in
    // whatever folder the program was started from. The XDG rules say to ignore it.
    if (!folder.isEmpty() && QDir::isRelativePath(folder))
        return QDir::homePath() + QStringLiteral("/.config");
    return folder;
}

QString separatorPrefsPath()
{
    return preferencesFolder() + QLatin1Char('/') + kFileName;
}

bool isAllowedGroupSeparator(const QString &sep)
{
    if (sep.isEmpty())
        return true;
    if (sep.size() != 1)
        return false;
    const QChar c = sep.at(0);
    if (c.isLetter() || c.isDigit() || QStringLiteral("-+*^").contains(c))
        return false;
    // Nor anything else that reads as a sign: "1−234−567" would read as a sum. The bidi
    // class of "+" and "-" (European separator) holds their other forms (U+2212, the
    // superscript, small and full-width ones), and every dash reads as a minus.
    if (c.direction() == QChar::DirES || c.category() == QChar::Punctuation_Dash)
        return false;
    switch (c.unicode()) {
    case 0x00B1:  // plus-minus sign
    case 0x02D6:  // modifier letter plus sign
    case 0x02D7:  // modifier letter minus sign
    case 0x2052:  // commercial minus sign
    case 0x2213:  // minus-or-plus sign
    case 0x2795:  // heavy plus sign
    case 0x2796:  // heavy minus sign
    // Nor a character that is only ever a decimal separator ("." and "," group digits in
    // many places, and stay): between digits it reads as a decimal point.
    case 0x066B:  // Arabic decimal separator
    case 0x2396:  // decimal separator key symbol
    // Nor the replacement character: it stands for something that could not be read.
    case 0xFFFD: return false;
    default: break;
    }
    // Nor a character written right to left (Hebrew or Arabic punctuation such as "׳"):
    // between digits it reverses the groups of the number, on screen and on paper. The
    // Arabic thousands separator and comma take the direction of the digits: they stay.
    if (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)
        return false;
    // Nor a control (a line break, a tab), a formatting character (a direction mark or
    // override) or a line or paragraph separator: grouped numbers would break or reorder
    // the lines they stand in. Nor a combining mark, which would join the digit before it.
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return false;
    default: return true;
    }
}

bool readSeparatorPrefs(NumberEntry::Separators &s)
{
    const QString folder = preferencesFolder();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        s.group = systemThousandsSeparator();
        s.groupDec = s.group;
        return false;
    }
    QFile file;
    // A file that is missing, cannot be opened or is no regular file leaves the
    // separators as they are.
    if (!openRegularFile(file, separatorPrefsPath()))
        return false;
    const QByteArray data = file.read(kTexts * (1 + kMostTextBytes));
    file.close();

    const auto texts = readTexts(data);  // texts[0], the stored decimal separator, is unused
    s.group = isAllowedGroupSeparator(texts[1]) ? texts[1] : QString();
    // A decimal-group separator equal to the decimal separator would swallow the decimal
    // point of every number the student types.
    s.groupDec = isAllowedGroupSeparator(texts[2]) && texts[2] != s.dec ? texts[2] : QString();
    return true;
}

PrefsWrite writeSeparatorPrefs(const NumberEntry::Separators &s)
{
    // A new account may have no config folder yet: it is made here, never when reading.
    const QString folder = preferencesFolder();
    if (folder.isEmpty() || !makeFolder(folder))
        return PrefsWrite::NoFolder;
    // Never write through a pipe, a device or a folder standing in the file's place.
    const QFileInfo existing(separatorPrefsPath());
    if (existing.exists() && !existing.isFile())
        return PrefsWrite::Failed;
    const QByteArray data = lengthPrefixed(s.dec) + lengthPrefixed(s.group) + lengthPrefixed(s.groupDec);
    QSaveFile file(separatorPrefsPath());
    if (!file.open(QIODevice::WriteOnly))
        return PrefsWrite::Failed;
    // Until commit() the old file stays as it was; cancelWriting() makes sure of it.
    const bool written = s_writer ? s_writer(file, data) : writeAll(file, data);
    if (!written) {
        file.cancelWriting();
        return PrefsWrite::Failed;
    }
    return file.commit() ? PrefsWrite::Written : PrefsWrite::Failed;
}

void setPrefsWriter(PrefsWriter f) { s_writer = std::move(f); }
