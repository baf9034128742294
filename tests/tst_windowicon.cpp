// Every window shows the program's icon, which desktops that read a window's own icon
// (XFCE, MATE, LXDE, Openbox) put in its title bar, the task bar and the window switcher:
// the icon theme's files where installed, else the pictures of it in the pictures folder,
// at 48 x 48 and 96 x 96, read only when a window asks for them.

#include <QtTest>

#include <QTemporaryDir>
#include <QWindow>

#include "app/Pictures.h"
#include "app/PreferencesWindow.h"
#include "exercise/ExerciseFixture.h"
#include "help/HelpWindows.h"
#include "info/InfoWindows.h"
#include "tutorial/TutorialPages.h"

namespace {

template <class W>
QWidget *openWindow()
{
    return W::instance();
}

const struct {
    const char *window;
    QWidget *(*open)();
} kWindows[] = {
    {"Window1", openWindow<ExerciseWindow>},       {"Window2", openWindow<PreferencesWindow>},
    {"InfoBox", openWindow<InfoBox>},       {"AboutBox", openWindow<AboutBox>},
    {"MainHelp", openWindow<ProgramHelpWindow>},
    {"HelpWindow1", openWindow<RoundingWholeNumbersHelp>},
    {"HelpWindow101", openWindow<ToStandardFormHelp>},
    {"Revision1", openWindow<CountingWholeNumbersPage>},
    {"RevHelp", openWindow<WholeNumberAnswersNote>},
};

QString realFolder() { return QCoreApplication::applicationDirPath() + "/Resources"; }

QImage pixels(const QImage &image)
{
    QImage p = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    p.setDevicePixelRatio(1);
    return p;
}

QImage picture(const QString &folder, const char *name)
{
    return pixels(QImage(QDir(folder).filePath(QString::fromUtf8(name)), "PNG"));
}

// The icon holds the two pictures of it in folder, each at its own size.
void expectPictures(const QIcon &icon, const QString &folder)
{
    QVERIFY(!icon.isNull());
    QList<QSize> sizes = icon.availableSizes();
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(sizes, (QList<QSize>{{48, 48}, {96, 96}}));
    QCOMPARE(pixels(icon.pixmap(QSize(48, 48), 1.0).toImage()), picture(folder, "Tallimo Icon.jpg"));
    QCOMPARE(pixels(icon.pixmap(QSize(96, 96), 1.0).toImage()), picture(folder, "Tallimo Icon@2x.jpg"));
}

}  // namespace

class TestWindowIcon : public QObject {
    Q_OBJECT

    ExerciseFixture f;

private slots:
    void initTestCase()
    {
        f.install();
        f.startApp();
    }
    void cleanup()
    {
        Pictures::setResourcesFolder(QString());
        f.closeAll();
    }

    void everyWindowShowsTheIcon_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kWindows)); ++i)
            QTest::newRow(kWindows[i].window) << i;
    }
    void everyWindowShowsTheIcon()
    {
        QFETCH(int, row);
        f.open();
        QWidget *w = kWindows[row].open();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->objectName(), QString::fromLatin1(kWindows[row].window));
        // What the window hands the window system.
        QVERIFY(w->windowHandle());
        expectPictures(w->windowHandle()->icon(), realFolder());
    }

    // The pictures are read when a window first asks for the icon, not when start-up
    // makes it: offscreen, nothing ever asks.
    void picturesReadWhenAsked()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        Pictures::setResourcesFolder(tmp.path());
        const QIcon icon = Pictures::programIcon();
        for (const char *name : {"Tallimo Icon.jpg", "Tallimo Icon@2x.jpg"})
            QVERIFY(QFile::copy(QDir(realFolder()).filePath(name), tmp.filePath(name)));
        expectPictures(icon, tmp.path());
    }

    // Installed, the icon theme's files stand first; the pictures fill in a size the
    // theme lacks.
    void themeFilesFirst()
    {
        const QString share = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString apps = share + "/icons/hicolor/48x48/apps";
        QVERIFY(QDir().mkpath(apps));
        const auto removeTheme = qScopeGuard([share] { QDir(share + "/icons").removeRecursively(); });
        QImage marked(48, 48, QImage::Format_ARGB32_Premultiplied);
        marked.fill(QColor(200, 30, 40));
        QVERIFY(marked.save(apps + "/tallimo.png", "PNG"));

        const QIcon icon = Pictures::programIcon();
        QCOMPARE(pixels(icon.pixmap(QSize(48, 48), 1.0).toImage()), pixels(marked));
        QCOMPARE(pixels(icon.pixmap(QSize(96, 96), 1.0).toImage()), picture(realFolder(), "Tallimo Icon@2x.jpg"));
    }

    void noPicturesNoIcon()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        Pictures::setResourcesFolder(tmp.path());
        const QIcon icon = Pictures::programIcon();
        QVERIFY(icon.isNull());
        QVERIFY(icon.availableSizes().isEmpty());
        QVERIFY(icon.pixmap(QSize(48, 48)).isNull());
    }
};

QTEST_MAIN(TestWindowIcon)
#include "tst_windowicon.moc"
