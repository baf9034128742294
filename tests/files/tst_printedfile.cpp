// The file a print goes into: written beside its target, taken for whole only with the
// PDF trailer, put in place in one step, and on any failure gone without a trace while an
// earlier file of the name stays as it was.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/PrintedFile.h"

#include <sys/stat.h>

namespace {

// A small PDF as a printer ends one: objects, a cross-reference section, the trailer.
QByteArray pdfAsPrinted(const QByteArray &body = "1 0 obj\n<< /Type /Catalog >>\nendobj\n")
{
    QByteArray pdf = "%PDF-1.4\n" + body;
    const qsizetype xrefAt = pdf.size();
    pdf += "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \ntrailer\n<< /Size 2 /Root 1 0 R >>\n";
    pdf += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return pdf;
}

// What an earlier print left under the name.
const QByteArray earlierContent = QByteArray("earlier report\n").repeated(700);

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

bool writeInto(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(data) == data.size() && file.flush();
}

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

mode_t permissionsOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(0);
}

// Sets the umask for a test and puts the old one back.
struct Umask {
    explicit Umask(mode_t mask) : saved(::umask(mask)) {}
    ~Umask() { ::umask(saved); }
    mode_t saved;
};

}  // namespace

class TestPrintedFile : public QObject {
    Q_OBJECT

private slots:
    void wholePdf_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("whole");
        const QByteArray pdf = pdfAsPrinted();
        QTest::newRow("as printed") << pdf << true;
        QTest::newRow("no line end after %%EOF") << pdf.chopped(1) << true;
        QTest::newRow("CR LF after %%EOF") << QByteArray(pdf.chopped(1) + "\r\n") << true;
        QTest::newRow("a long body") << pdfAsPrinted(QByteArray("% filler\n").repeated(2000)) << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("cut in %%EOF") << pdf.chopped(3) << false;
        QTest::newRow("cut before the trailer") << pdf.left(pdf.indexOf("trailer")) << false;
        QTest::newRow("cut at 4 KB") << pdfAsPrinted(QByteArray("% filler\n").repeated(2000)).left(4096) << false;
        QTest::newRow("no startxref") << QByteArray(pdf).replace("startxref", "startxrex") << false;
        QTest::newRow("no offset") << QByteArray(pdf).replace(QByteArray::number(pdf.indexOf("xref\n0")), "")
                                   << false;
        QTest::newRow("something after %%EOF") << QByteArray(pdf + "1 0 obj\n") << false;
        QTest::newRow("not a PDF") << QByteArray(pdf).replace("%PDF-", "%PDX-") << false;
        // A write that failed in the middle and went on: the trailer is there, but the
        // section is not where it says.
        QByteArray gap = pdf;
        gap.remove(20, 8);
        QTest::newRow("bytes missing in the middle") << gap << false;
        QByteArray beyond = pdf;
        beyond.replace("startxref\n" + QByteArray::number(pdf.indexOf("xref\n0")), "startxref\n99999");
        QTest::newRow("offset beyond the end") << beyond << false;
    }

    void wholePdf()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, whole);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(writeInto(path, content));
        QCOMPARE(isWholePdf(path), whole);
    }

    // A whole print takes the name, with the permissions of any new file under the umask,
    // or those of the earlier file it replaces, and the folder holds nothing else.
    void putsWholeFileInPlace_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("new name, umask 022") << 022 << false;
        QTest::newRow("over an earlier file, umask 022") << 022 << true;
        QTest::newRow("over an earlier file, umask 077") << 077 << true;
        QTest::newRow("new name, umask 002") << 002 << false;
    }

    void putsWholeFileInPlace()
    {
        QFETCH(int, umask);
        QFETCH(bool, earlierFile);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("report.pdf"));
        if (earlierFile) {
            QVERIFY(writeInto(target, earlierContent));
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        }
        const Umask mask{mode_t(umask)};
        PrintedFile file(target);
        QVERIFY(file.create());
        const QString written = file.printPath();
        QCOMPARE(QFileInfo(written).absolutePath(), QFileInfo(target).absolutePath());
        QVERIFY(written != target);
        // Until then an earlier file is untouched.
        QCOMPARE(contentOf(target), earlierFile ? earlierContent : QByteArray("(unreadable)"));
        QVERIFY(writeInto(written, pdfAsPrinted()));
        QVERIFY(file.putInPlace());
        QCOMPARE(contentOf(target), pdfAsPrinted());
        QCOMPARE(permissionsOf(target), earlierFile ? mode_t(0600) : mode_t(0666 & ~umask));
        QCOMPARE(namesIn(dir.path()), QStringList{QStringLiteral("report.pdf")});
    }

    // Whatever fails, the student's folder is as it was before the print.
    void failureLeavesFolderAsItWas_data()
    {
        QTest::addColumn<QByteArray>("written");  // what the printer got into the file
        QTest::addColumn<bool>("earlierFile");
        QTest::addColumn<bool>("folderVanishes");  // after the new file was made
        QTest::addColumn<bool>("putInPlace");      // false: the print stopped before the end
        const QByteArray cut = pdfAsPrinted(QByteArray("% filler\n").repeated(2000)).left(4096);
        QTest::newRow("cut at 4 KB, earlier file") << cut << true << false << true;
        QTest::newRow("cut at 4 KB, new name") << cut << false << false << true;
        QTest::newRow("nothing written, earlier file") << QByteArray() << true << false << true;
        QTest::newRow("nothing written, new name") << QByteArray() << false << false << true;
        QTest::newRow("folder gone while printing") << pdfAsPrinted() << false << true << true;
        QTest::newRow("print stopped, earlier file") << cut << true << false << false;
    }

    void failureLeavesFolderAsItWas()
    {
        QFETCH(QByteArray, written);
        QFETCH(bool, earlierFile);
        QFETCH(bool, folderVanishes);
        QFETCH(bool, putInPlace);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("reports"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QStringLiteral("/report.pdf");
        if (earlierFile)
            QVERIFY(writeInto(target, earlierContent));
        const QStringList before = namesIn(folder);
        {
            PrintedFile file(target);
            QVERIFY(file.create());
            QVERIFY(writeInto(file.printPath(), written));
            if (folderVanishes)
                QVERIFY(QDir(folder).removeRecursively());
            if (putInPlace)
                QVERIFY(!file.putInPlace());
        }
        if (folderVanishes) {
            QVERIFY(!QFileInfo::exists(folder));
            return;
        }
        QCOMPARE(namesIn(folder), before);
        if (earlierFile)
            QCOMPARE(contentOf(target), earlierContent);
    }

    // No new file can be made: nothing is printed and nothing changes.
    void cannotCreate_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder missing") << "missing";
        QTest::newRow("name taken by a folder") << "folder";
        QTest::newRow("name taken by a pipe") << "pipe";
    }

    void cannotCreate()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString target = dir.filePath(QStringLiteral("report.pdf"));
        if (kind == QLatin1String("missing"))
            target = dir.filePath(QStringLiteral("gone/report.pdf"));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(target));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        const QStringList before = namesIn(dir.path());
        PrintedFile file(target);
        QVERIFY(!file.create());
        QVERIFY(file.printPath().isEmpty());
        QVERIFY(!file.putInPlace());
        QCOMPARE(namesIn(dir.path()), before);
    }

    // A name that is a link keeps the link: the file it points at is the one replaced,
    // from a new file beside it.
    void followsLink()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("kept")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("named")));
        const QString real = dir.filePath(QStringLiteral("kept/report.pdf"));
        const QString link = dir.filePath(QStringLiteral("named/report.pdf"));
        QVERIFY(writeInto(real, earlierContent));
        QVERIFY(QFile::link(real, link));
        PrintedFile file(link);
        QVERIFY(file.create());
        QCOMPARE(QFileInfo(file.printPath()).absolutePath(), dir.filePath(QStringLiteral("kept")));
        QVERIFY(writeInto(file.printPath(), pdfAsPrinted()));
        QVERIFY(file.putInPlace());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(contentOf(real), pdfAsPrinted());
        QCOMPARE(namesIn(dir.filePath(QStringLiteral("kept"))), QStringList{QStringLiteral("report.pdf")});
    }
};

QTEST_APPLESS_MAIN(TestPrintedFile)
#include "tst_printedfile.moc"
