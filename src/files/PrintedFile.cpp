// Printing into a new file beside the target and putting it in place once it is whole.
#include "files/PrintedFile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A PDF's trailer, "startxref", the offset and "%%EOF", fits well within this many bytes
// at the end of the file.
constexpr qint64 kTailBytes = 1024;
// Links followed before a name is taken as it stands (the system's own limit is 40).
constexpr int kMostLinks = 40;

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

// Reads up to size bytes at offset; fewer at the end of the file, none on an error.
QByteArray readAt(int fd, qint64 offset, qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size_t(size - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {};
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

bool isPdfWhitespace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }

bool wholePdfAt(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const qint64 size = st.st_size;
    if (!readAt(fd, 0, 5).startsWith("%PDF-"))
        return false;

    const qint64 tailFrom = qMax<qint64>(0, size - kTailBytes);
    QByteArray tail = readAt(fd, tailFrom, size - tailFrom);
    if (tail.size() != size - tailFrom)
        return false;
    // "%%EOF", then nothing but the line ends some writers add.
    while (!tail.isEmpty() && (tail.endsWith('\n') || tail.endsWith('\r')))
        tail.chop(1);
    static const QByteArray eof("%%EOF");
    if (!tail.endsWith(eof))
        return false;
    tail.chop(eof.size());
    // Before it the offset of the cross-reference section, after "startxref".
    qsizetype end = tail.size();
    while (end > 0 && isPdfWhitespace(tail.at(end - 1)))
        --end;
    qsizetype start = end;
    while (start > 0 && tail.at(start - 1) >= '0' && tail.at(start - 1) <= '9')
        --start;
    if (start == end || end - start > 18)
        return false;
    bool ok = false;
    const qint64 xrefAt = tail.mid(start, end - start).toLongLong(&ok);
    qsizetype keyword = start;
    while (keyword > 0 && isPdfWhitespace(tail.at(keyword - 1)))
        --keyword;
    static const QByteArray startxref("startxref");
    if (!ok || keyword == start || !tail.left(keyword).endsWith(startxref))
        return false;
    // A write that failed part-way and went on leaves the section elsewhere than the
    // trailer says.
    return xrefAt < size && readAt(fd, xrefAt, 4) == "xref";
}

}  // namespace

bool isWholePdf(const QString &path)
{
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool whole = wholePdfAt(fd);
    ::close(fd);
    return whole;
}

PrintedFile::PrintedFile(const QString &target)
{
    QFileInfo info(QFileInfo(target).absoluteFilePath());
    for (int links = 0; links < kMostLinks && info.isSymLink(); ++links)
        info.setFile(info.symLinkTarget());
    targetPath = info.absoluteFilePath();
}

PrintedFile::~PrintedFile() { removeNewFile(); }

bool PrintedFile::create()
{
    removeNewFile();
    const QFileInfo target(targetPath);
    // A printer writes into a regular file it may write; it never replaced a folder, a
    // device or a pipe, nor a file it could not open.
    if (target.exists() && (!target.isFile() || !target.isWritable()))
        return false;
    if (target.isSymLink())  // a link that goes round in circles
        return false;
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = targetPath + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            candidate += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
        // Made by the system as any new file is, so it takes the umask (and the folder's
        // default access list) as a file the printer made itself would.
        const int fd = ::open(encoded(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return false;
        newPath = candidate;
        // A file printed over keeps its permissions, as it did when printed into in place.
        struct stat earlier;
        if (target.exists() && ::stat(encoded(targetPath).constData(), &earlier) == 0
            && ::fchmod(fd, earlier.st_mode & 07777) != 0) {
            ::close(fd);
            removeNewFile();
            return false;
        }
        if (::close(fd) != 0) {
            removeNewFile();
            return false;
        }
        return true;
    }
    return false;
}

bool PrintedFile::putInPlace()
{
    if (newPath.isEmpty())
        return false;
    const int fd = ::open(encoded(newPath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    bool whole = fd >= 0 && wholePdfAt(fd);
    // Only what reached the disk counts: a delayed write that fails shows here.
    whole = whole && ::fsync(fd) == 0;
    if (fd >= 0 && ::close(fd) != 0)
        whole = false;
    if (!whole || ::rename(encoded(newPath).constData(), encoded(targetPath).constData()) != 0) {
        removeNewFile();
        return false;
    }
    newPath.clear();
    return true;
}

void PrintedFile::removeNewFile()
{
    if (newPath.isEmpty())
        return;
    ::unlink(encoded(newPath).constData());
    newPath.clear();
}
