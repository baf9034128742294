// Checks an installed Tallimo from inside its bin folder, where the install test puts a
// copy of this program beside the installed executable: the pictures come from the
// installed folder (named by INSTALLED_PICTURES) with nothing but the executable's own
// place leading there, the program started from there gives its windows the installed
// icon, and the installed program itself starts and paints its window with the pictures.

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "App.h"
#include "app/Pictures.h"
#include "exercise/ExerciseWindow.h"

namespace {

const struct {
    const char *file;
    QPixmap (*get)();
} kPictures[] = {
    {"Incol1", Pictures::emptyWell1},
    {"Incol2", Pictures::emptyWell2},
    {"Incol3", Pictures::emptyWell3},
    {"Incol4", Pictures::emptyWell4},
    {"Incol5", Pictures::emptyWell5},
    {"Incol6", Pictures::emptyWell6},
    {"Medal.pict", Pictures::medal},
    {"Star.pict", Pictures::star},
    {"Cup", Pictures::cup},
    {"Bomb", Pictures::bomb},
    {"Tallimo Icon.jpg", Pictures::iconPicture},
    {"Tallimo Back2", Pictures::exerciseBackdrop},
};

QImage premultiplied(const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

QImage installedPicture(const QString &folder, const char *name)
{
    QImageReader file(QDir(folder).filePath(QString::fromUtf8(name)));
    file.setDecideFormatFromContent(true);
    return premultiplied(file.read());
}

// The parts of the exercise window's content that show pictures and nothing else: a band
// of the backdrop along the top, and the row of empty award wells.
const QRect kPictureAreas[] = {{200, 0, 380, 40}, {205, 478, 325, 40}};
const int kWellLeft[] = {211, 268, 324, 381, 437, 494};
const int kWellTop = 481;

}  // namespace

class TestInstalledProgram : public QObject {
    Q_OBJECT

    QString installed;

private slots:
    void initTestCase()
    {
        installed = QFileInfo(qEnvironmentVariable("INSTALLED_PICTURES")).canonicalFilePath();
        QVERIFY2(!installed.isEmpty(), "INSTALLED_PICTURES names no folder");
    }

    void picturesFolderIsTheInstalledOne()
    {
        QVERIFY(!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/Resources"));
        QCOMPARE(QFileInfo(Pictures::resourcesFolder()).canonicalFilePath(), installed);
    }

    void findsEveryPicture_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kPictures)); ++i)
            QTest::newRow(kPictures[i].file) << i;
    }
    void findsEveryPicture()
    {
        QFETCH(int, row);
        const QPixmap p = kPictures[row].get();
        QVERIFY(!p.isNull());
        QCOMPARE(premultiplied(p.toImage()), installedPicture(installed, kPictures[row].file));
    }

    // The exercise window, started from here, shows the icon in the installed pictures
    // folder at its two sizes (as the icon theme has them too).
    void installedWindowShowsTheIcon()
    {
        App::start();
        ExerciseWindow *w = ExerciseWindow::existing();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->windowHandle());
        const QIcon icon = w->windowHandle()->icon();
        QList<QSize> sizes = icon.availableSizes();
        std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
        QCOMPARE(sizes, (QList<QSize>{{48, 48}, {96, 96}}));
        // Each at its own size in pixels, whatever ratio the copy's file gives.
        for (const auto &[size, name] : {std::pair{48, "Tallimo Icon.jpg"}, std::pair{96, "Tallimo Icon@2x.jpg"}}) {
            QImage expected = installedPicture(installed, name);
            expected.setDevicePixelRatio(1);
            QCOMPARE(premultiplied(icon.pixmap(QSize(size, size), 1.0).toImage()), expected);
        }
    }

    // The installed executable, started on the minimal platform, which can save each
    // frame it shows: its window must show the installed backdrop and award wells.
    void installedProgramPaintsItsPictures()
    {
        QImage expected = installedPicture(installed, "Tallimo Back2");
        QCOMPARE(expected.size(), QSize(733, 550));
        {
            QPainter p(&expected);
            const char *wells[] = {"Incol1", "Incol2", "Incol3", "Incol4", "Incol5", "Incol6"};
            for (int i = 0; i < 6; ++i)
                p.drawImage(kWellLeft[i], kWellTop, installedPicture(installed, wells[i]));
        }

        QTemporaryDir frames;
        QVERIFY(frames.isValid());
        QProcess tallimo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
        env.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
        tallimo.setProcessEnvironment(env);
        tallimo.setWorkingDirectory(frames.path());
        tallimo.start(QCoreApplication::applicationDirPath() + "/tallimo", {});
        QVERIFY2(tallimo.waitForStarted(), qPrintable(tallimo.errorString()));

        // Frames are saved as output0000.png, output0001.png, ... in the working folder.
        bool shown = false;
        QString last;
        QDeadlineTimer deadline(30000);
        while (!shown && tallimo.state() == QProcess::Running && !deadline.hasExpired()) {
            QTest::qWait(100);
            const QStringList saved = QDir(frames.path()).entryList({"output*.png"}, QDir::Files, QDir::Name);
            if (saved.isEmpty())
                continue;
            last = saved.last();
            const QImage frame = premultiplied(QImage(QDir(frames.path()).filePath(last)));
            if (frame.width() != 733 || frame.height() < 550)
                continue;  // not yet the whole window, or not yet written out
            // The menu bar lies above the content.
            const QImage theirs = frame.copy(0, frame.height() - 550, 733, 550);
            shown = true;
            for (const QRect &r : kPictureAreas)
                shown = shown && theirs.copy(r) == expected.copy(r);
        }
        const bool ran = tallimo.state() == QProcess::Running;
        tallimo.kill();
        tallimo.waitForFinished();
        QVERIFY2(ran, qPrintable("the installed program stopped:\n" + tallimo.readAllStandardError()));
        QVERIFY2(shown, qPrintable("no frame showed the pictures; last frame: " + last));
    }
};

QTEST_MAIN(TestInstalledProgram)
#include "installedprogram.moc"
