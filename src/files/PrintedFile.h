#pragma once
// The file a print goes into. Qt's PDF output does not report a failed write (a full disk
// leaves a cut file and QPainter::end() still succeeds), so the printer writes into a new
// file beside the one the student named, and that file takes the name only once it is
// known to be whole. Until then an earlier file of that name stays as it was, and a
// print that fails leaves nothing behind.

#include <QString>

class PrintedFile {
public:
    // target: the file the student named. A symbolic link is followed, so the link stays
    // and the file it points at is the one replaced.
    explicit PrintedFile(const QString &target);
    // Removes the new file unless it was put in place.
    ~PrintedFile();
    PrintedFile(const PrintedFile &) = delete;
    PrintedFile &operator=(const PrintedFile &) = delete;

    // Makes the new, empty file in the target's folder, with the permissions of the file
    // it will replace, or else those any new file gets there (0666 less the umask). False when it cannot be made: the folder is
    // missing or cannot be written, or the target is there but is no regular file or
    // cannot be written.
    bool create();
    // Where the printer writes: empty until create() succeeded.
    QString printPath() const { return newPath; }
    // Checks that the new file was written whole (it reaches the disk, begins as a PDF
    // does and ends with the PDF trailer, pointing at a cross-reference section inside
    // the file) and renames it over the target in one step. False when any of that fails;
    // the new file is then removed and the target is as it was.
    bool putInPlace();

private:
    void removeNewFile();

    QString targetPath;
    QString newPath;
};

// Whether the file at path ends as a whole PDF does: it begins with "%PDF-", and its end
// is "startxref", the offset of a cross-reference section ("xref") inside the file, and
// "%%EOF" with at most line ends after it.
bool isWholePdf(const QString &path);
