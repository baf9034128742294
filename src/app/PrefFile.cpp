// Reading and writing the separator preferences file.
#include "app/PrefFile.h"

#include "numbers/Module1.h"
#include "numbers/Platform.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

#include <array>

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

// The system's thousands separator when it is one character other than a digit; a locale
// that groups nothing, or groups with something longer, gives none.
QString systemThousandsSeparator()
{
    const QString group = Platform::systemSeparators().group;
    if (group.size() != 1 || group.at(0).isDigit())
        return {};
    return group;
}

}  // namespace

QString PreferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SeparatorPrefsPath()
{
    return PreferencesFolder() + QLatin1Char('/') + kFileName;
}

bool IsAllowedGroupSeparator(const QString &sep)
{
    if (sep.isEmpty())
        return true;
    if (sep.size() != 1)
        return false;
    const QChar c = sep.at(0);
    return !c.isLetter() && !c.isDigit() && !QStringLiteral("-+*^").contains(c);
}

bool ReadSeparatorPrefs()
{
    const QString folder = PreferencesFolder();
    if (folder.isEmpty() || !QDir(folder).exists()) {
        Module1.TSep = systemThousandsSeparator();
        Module1.TSepDec = Module1.TSep;
        return false;
    }
    QFile file(SeparatorPrefsPath());
    // A file that is missing or cannot be opened leaves the separators empty.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = file.read(kTexts * (1 + kMostTextBytes));
    file.close();

    const auto texts = readTexts(data);  // texts[0], the stored decimal separator, is unused
    Module1.TSep = IsAllowedGroupSeparator(texts[1]) ? texts[1] : QString();
    Module1.TSepDec = IsAllowedGroupSeparator(texts[2]) ? texts[2] : QString();
    return true;
}

bool WriteSeparatorPrefs()
{
    const QString folder = PreferencesFolder();
    if (folder.isEmpty() || !QDir(folder).exists())
        return false;
    const QByteArray data = lengthPrefixed(Module1.DecPt) + lengthPrefixed(Module1.TSep)
                            + lengthPrefixed(Module1.TSepDec);
    QSaveFile file(SeparatorPrefsPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // An uncommitted QSaveFile discards its temporary file and leaves the old one.
    if (file.write(data) != data.size())
        return false;
    return file.commit();
}
