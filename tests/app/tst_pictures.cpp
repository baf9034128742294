#include "app/Pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Entry {
    const char *file;
    QPixmap (*get)();
    QSize size;
    const char *format = "PNG";  // what the file holds, whatever its name says
};

const Entry kPictures[] = {
    {"Incol1", Incol1, {32, 32}},
    {"Incol2", Incol2, {32, 32}},
    {"Incol3", Incol3, {32, 32}},
    {"Incol4", Incol4, {32, 32}},
    {"Incol5", Incol5, {32, 32}},
    {"Incol6", Incol6, {32, 32}},
    {"Medal.pict", Medal, {32, 32}},
    {"Star.pict", star, {32, 32}},
    {"Cup", Cup, {32, 32}},
    {"Bomb", Bomb, {32, 32}},
    {"Tallimo Icon.jpg", TallimoIcon, {48, 48}},
    // Painted at every start: raw, so that it decodes fast.
    {"Tallimo Back2", TallimoBack2, {733, 550}, "PPM"},
};

QString realFolder() { return QCoreApplication::applicationDirPath() + "/Resources"; }

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

private:
    // A temporary copy of the real Resources folder, minus the files named.
    bool copyResources(const QTemporaryDir &tmp, const QStringList &leaveOut = {})
    {
        const QDir real(realFolder());
        for (const Entry &e : kPictures) {
            const QString name = QString::fromUtf8(e.file);
            if (leaveOut.contains(name))
                continue;
            if (!QFile::copy(real.filePath(name), tmp.filePath(name)))
                return false;
        }
        return true;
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
        Pictures::clearCaches();
    }
    void cleanupTestCase()
    {
        Pictures::setResourcesFolder(QString());
        Pictures::clearCaches();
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
        // The file lies under its exact name, whatever its extension says about it.
        QVERIFY(QDir(realFolder()).entryList(QDir::Files).contains(QString::fromUtf8(e.file)));
        const QPixmap p = e.get();
        QVERIFY(!p.isNull());
        QCOMPARE(p.size(), e.size);
        // ... and it is that file's picture, not another one's.
        const QImage file(QDir(realFolder()).filePath(QString::fromUtf8(e.file)), e.format);
        QVERIFY(!file.isNull());
        // Compared premultiplied: a pixmap may keep its pixels so, and turning those
        // back into straight alpha rounds the half-transparent edges.
        QCOMPARE(p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 file.convertToFormat(QImage::Format_ARGB32_Premultiplied));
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
        QVERIFY(copyResources(tmp, {"Cup"}));
        Pictures::setResourcesFolder(tmp.path());

        QVERIFY(Cup().isNull());
        QVERIFY(Cup().isNull());
        QVERIFY(!star().isNull());

        QVERIFY(QFile::copy(QDir(realFolder()).filePath("Cup"), tmp.filePath("Cup")));
        const QPixmap cup = Cup();
        QVERIFY(!cup.isNull());
        QCOMPARE(cup.size(), QSize(32, 32));

        // Loaded once, it stays even when the file goes away again.
        QVERIFY(QFile::remove(tmp.filePath("Cup")));
        QCOMPARE(Cup().cacheKey(), cup.cacheKey());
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

        QVERIFY(Bomb().isNull());
        QVERIFY(QFile::remove(tmp.filePath("Bomb")));
        QVERIFY(QFile::copy(QDir(realFolder()).filePath("Bomb"), tmp.filePath("Bomb")));
        QVERIFY(!Bomb().isNull());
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
        QCOMPARE(TallimoBack2().size(), QSize(733, 550));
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
        QVERIFY(star().isNull());

        QVERIFY(QFile::copy(source, tmp.filePath("Star.pict")));
        QCOMPARE(star().size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
