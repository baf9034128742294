#include "app/ImageWell.h"
#include "app/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Entry {
    const char *file;
    const char *twice;  // the copy painted at twice the size, under Qt's name for it
    QPixmap (*get)();
    QSize size;
    const char *format = "PNG";  // what the files hold, whatever their names say
};

const Entry kPictures[] = {
    {"Incol1", "Incol1@2x", Pictures::emptyWell1, {32, 32}},
    {"Incol2", "Incol2@2x", Pictures::emptyWell2, {32, 32}},
    {"Incol3", "Incol3@2x", Pictures::emptyWell3, {32, 32}},
    {"Incol4", "Incol4@2x", Pictures::emptyWell4, {32, 32}},
    {"Incol5", "Incol5@2x", Pictures::emptyWell5, {32, 32}},
    {"Incol6", "Incol6@2x", Pictures::emptyWell6, {32, 32}},
    {"Medal.pict", "Medal@2x.pict", Pictures::medal, {32, 32}},
    {"Star.pict", "Star@2x.pict", Pictures::star, {32, 32}},
    {"Cup", "Cup@2x", Pictures::cup, {32, 32}},
    {"Bomb", "Bomb@2x", Pictures::bomb, {32, 32}},
    {"Tallimo Icon.jpg", "Tallimo Icon@2x.jpg", Pictures::iconPicture, {48, 48}},
    // Painted at every start: raw, so that it decodes fast.
    {"Tallimo Back2", "Tallimo Back2@2x", Pictures::exerciseBackdrop, {733, 550}, "PPM"},
};

QString realFolder() { return QCoreApplication::applicationDirPath() + "/Resources"; }

// The suite runs this program at ratio 1 and again at 1.5 and 2 (QT_SCALE_FACTOR): above
// 1 the pictures come from their copies painted at twice the size.
bool sharp() { return qApp->devicePixelRatio() > 1; }

// Compared premultiplied: a pixmap may keep its pixels so, and turning those back into
// straight alpha rounds the half-transparent edges.
QImage pixels(const QImage &image)
{
    QImage p = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    p.setDevicePixelRatio(1);
    return p;
}

QImage fileImage(const QString &folder, const char *file, const char *format)
{
    return QImage(QDir(folder).filePath(QString::fromUtf8(file)), format);
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private:
    // A copy of the real Resources folder in folder, minus the files named.
    bool copyResources(const QString &folder, const QStringList &leaveOut = {})
    {
        const QDir real(realFolder());
        if (!QDir().mkpath(folder))
            return false;
        for (const Entry &e : kPictures) {
            for (const char *file : {e.file, e.twice}) {
                const QString name = QString::fromUtf8(file);
                if (!leaveOut.contains(name) && !QFile::copy(real.filePath(name), QDir(folder).filePath(name)))
                    return false;
            }
        }
        return true;
    }
    bool copyResources(const QTemporaryDir &tmp, const QStringList &leaveOut = {})
    {
        return copyResources(tmp.path(), leaveOut);
    }

    void allRows()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kPictures)); ++i)
            QTest::newRow(kPictures[i].file) << i;
    }

private slots:
    void init()
    {
        Pictures::setResourcesFolder(QString());
    }
    void cleanupTestCase()
    {
        Pictures::setResourcesFolder(QString());
    }

    void defaultFolderBesideExecutable()
    {
        QCOMPARE(Pictures::resourcesFolder(), realFolder());
    }

    void loadsFromResources_data() { allRows(); }
    void loadsFromResources()
    {
        QFETCH(int, row);
        const Entry &e = kPictures[row];
        // The files lie under their exact names, whatever their extensions say about them,
        // and the copy is the picture at twice the size.
        const QStringList files = QDir(realFolder()).entryList(QDir::Files);
        QVERIFY(files.contains(QString::fromUtf8(e.file)));
        QVERIFY(files.contains(QString::fromUtf8(e.twice)));
        const QImage file = fileImage(realFolder(), e.file, e.format);
        const QImage twice = fileImage(realFolder(), e.twice, e.format);
        QCOMPARE(file.size(), e.size);
        QCOMPARE(twice.size(), e.size * 2);

        const QPixmap p = e.get();
        QVERIFY(!p.isNull());
        QCOMPARE(p.deviceIndependentSize(), QSizeF(e.size));
        QCOMPARE(p.devicePixelRatio(), sharp() ? 2.0 : 1.0);
        QCOMPARE(p.size(), sharp() ? e.size * 2 : e.size);
        // ... and it is that file's picture, not another one's.
        QCOMPARE(pixels(p.toImage()), pixels(sharp() ? twice : file));
    }

    // A well shows its picture device pixel for device pixel, at 1 and at 2.
    void wellShowsEveryPixel()
    {
        const double ratio = qApp->devicePixelRatio();
        if (ratio != 1 && ratio != 2)
            QSKIP("a picture drawn at a fractional ratio is scaled");
        ImageWell well(nullptr, QStringLiteral("ImageWell1"));
        well.resize(32, 32);
        well.setImage(Pictures::cup());
        QImage expected(QSize(32, 32) * int(ratio), QImage::Format_ARGB32_Premultiplied);
        expected.fill(well.palette().color(QPalette::Window));
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, pixels(fileImage(realFolder(), sharp() ? "Cup@2x" : "Cup", "PNG")));
        }
        QCOMPARE(pixels(well.grab().toImage()), expected);
    }

    // Only a screen that wants them reads the copies: at ratio 1 start-up never reads the
    // large backdrop. Under a copy's name here lies another picture, to tell them apart.
    void copyReadOnlyAboveRatioOne()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QVERIFY(copyResources(tmp, {"Cup@2x"}));
        QVERIFY(QFile::copy(QDir(realFolder()).filePath("Bomb@2x"), tmp.filePath("Cup@2x")));
        Pictures::setResourcesFolder(tmp.path());
        const QPixmap cup = Pictures::cup();
        QCOMPARE(pixels(cup.toImage()), pixels(fileImage(realFolder(), sharp() ? "Bomb@2x" : "Cup", "PNG")));
        QCOMPARE(cup.deviceIndependentSize(), QSizeF(32, 32));
    }

    // Without a readable copy the picture itself is read, at ratio 1.
    void missingOrBadCopyGivesThePicture_data()
    {
        QTest::addColumn<bool>("junk");
        QTest::newRow("missing") << false;
        QTest::newRow("unreadable") << true;
    }
    void missingOrBadCopyGivesThePicture()
    {
        QFETCH(bool, junk);
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QVERIFY(copyResources(tmp, {"Star@2x.pict", "Tallimo Back2@2x"}));
        if (junk) {
            for (const char *name : {"Star@2x.pict", "Tallimo Back2@2x"}) {
                QFile f(tmp.filePath(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("not a picture");
            }
        }
        Pictures::setResourcesFolder(tmp.path());
        QCOMPARE(Pictures::star().size(), QSize(32, 32));
        QCOMPARE(Pictures::star().devicePixelRatio(), 1.0);
        QCOMPARE(Pictures::exerciseBackdrop().size(), QSize(733, 550));
        // The others still come from their copies.
        QCOMPARE(Pictures::medal().size(), sharp() ? QSize(64, 64) : QSize(32, 32));
    }

    // Qt's own search for "@2x" files (QIcon) looks for the last dot of the whole path,
    // and misses the copy of a picture whose name has none under such a folder, as an
    // installed program's share/tallimo under ~/.local may be.
    void copyFoundUnderFolderWithDot()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString folder = tmp.filePath(QStringLiteral(".local/share.d/Resources"));
        QVERIFY(copyResources(folder));
        Pictures::setResourcesFolder(folder);
        QCOMPARE(Pictures::cup().size(), sharp() ? QSize(64, 64) : QSize(32, 32));
        QCOMPARE(Pictures::exerciseBackdrop().size(), sharp() ? QSize(1466, 1100) : QSize(733, 550));
        QCOMPARE(Pictures::star().size(), sharp() ? QSize(64, 64) : QSize(32, 32));
    }

    void secondCallUsesCache_data() { allRows(); }
    void secondCallUsesCache()
    {
        QFETCH(int, row);
        const Entry &e = kPictures[row];
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QVERIFY(copyResources(tmp));
        Pictures::setResourcesFolder(tmp.path());

        const QPixmap first = e.get();
        QVERIFY(!first.isNull());
        QVERIFY(QFile::remove(tmp.filePath(QString::fromUtf8(e.file))));
        QVERIFY(QFile::remove(tmp.filePath(QString::fromUtf8(e.twice))));
        const QPixmap second = e.get();
        QVERIFY(!second.isNull());
        QCOMPARE(second.cacheKey(), first.cacheKey());

        // Each picture has its own slot: the others are still read from their files.
        for (const Entry &other : kPictures) {
            if (&other != &e)
                QVERIFY2(!other.get().isNull(), other.file);
        }
    }

    void missingCupIsRetried()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QVERIFY(copyResources(tmp, {"Cup", "Cup@2x"}));
        Pictures::setResourcesFolder(tmp.path());

        QVERIFY(Pictures::cup().isNull());
        QVERIFY(Pictures::cup().isNull());
        QVERIFY(!Pictures::star().isNull());

        QVERIFY(QFile::copy(QDir(realFolder()).filePath("Cup"), tmp.filePath("Cup")));
        const QPixmap cup = Pictures::cup();
        QVERIFY(!cup.isNull());
        QCOMPARE(cup.size(), QSize(32, 32));

        // Loaded once, it stays even when the file goes away again.
        QVERIFY(QFile::remove(tmp.filePath("Cup")));
        QCOMPARE(Pictures::cup().cacheKey(), cup.cacheKey());
    }

    void unreadableFileIsRetried()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        QFile junk(tmp.filePath("Bomb"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        junk.close();
        Pictures::setResourcesFolder(tmp.path());

        QVERIFY(Pictures::bomb().isNull());
        QVERIFY(QFile::remove(tmp.filePath("Bomb")));
        QVERIFY(QFile::copy(QDir(realFolder()).filePath("Bomb"), tmp.filePath("Bomb")));
        QVERIFY(!Pictures::bomb().isNull());
    }

    void missingFolderGivesNothing()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString folder = tmp.filePath("Resources");
        Pictures::setResourcesFolder(folder);
        for (const Entry &e : kPictures)
            QVERIFY2(e.get().isNull(), e.file);

        // Nothing was cached: once the folder is there, the pictures load.
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::copy(QDir(realFolder()).filePath("Tallimo Back2"),
                            QDir(folder).filePath("Tallimo Back2")));
        QCOMPARE(Pictures::exerciseBackdrop().size(), QSize(733, 550));
    }

    void starFoundCaseExactly()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString source = QDir(realFolder()).filePath("Star.pict");
        // Under any other spelling the star is not found.
        QVERIFY(QFile::copy(source, tmp.filePath("star.pict")));
        QVERIFY(QFile::copy(source, tmp.filePath("STAR.PICT")));
        Pictures::setResourcesFolder(tmp.path());
        QVERIFY(Pictures::star().isNull());

        QVERIFY(QFile::copy(source, tmp.filePath("Star.pict")));
        QCOMPARE(Pictures::star().size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
