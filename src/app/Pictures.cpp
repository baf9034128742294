#include "app/Pictures.h"

#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QStandardPaths>

// Where an installed program's pictures lie, relative to its executable's folder.
#ifndef TALLIMO_INSTALLED_PICTURES
#define TALLIMO_INSTALLED_PICTURES "../share/tallimo/pictures"
#endif

namespace {

enum Slot {
    SlotEmptyWell1, SlotEmptyWell2, SlotEmptyWell3, SlotEmptyWell4, SlotEmptyWell5, SlotEmptyWell6,
    SlotMedal, SlotStar, SlotCup, SlotBomb, SlotIcon, SlotBackdrop,
    SlotCount
};

QString s_folderOverride;

// Built on first use: a QPixmap cannot exist before the application object.
QPixmap *cache()
{
    static QPixmap pictures[SlotCount];
    return pictures;
}

// Qt's name for a picture at two device pixels to a pixel: "@2x" before the extension,
// or at the end of a name without one ("Star@2x.pict", "Cup@2x", "Tallimo Back2@2x").
QString twiceName(const QString &fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName + QStringLiteral("@2x")
                   : fileName.left(dot) + QStringLiteral("@2x") + fileName.mid(dot);
}

// Whether the screens want the pictures painted at twice the size: as Qt decides for its
// own "@2x" pictures, at any ratio above 1, unless QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING
// turns them off. At ratio 1 the larger files are never read: the backdrop is read at
// every start.
bool wantTwice()
{
    static const bool disabled = !qEnvironmentVariableIsEmpty("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING");
    return !disabled && qGuiApp->devicePixelRatio() > 1.0;
}

QImage readPicture(const QString &path)
{
    // The extensions do not say what the files hold: go by content.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QPixmap load(Slot slot, const QString &fileName)
{
    QPixmap &cached = cache()[slot];
    if (!cached.isNull())
        return cached;
    const QDir folder(Pictures::resourcesFolder());
    if (!folder.exists())
        return QPixmap();
    // Qt finds "@2x" pictures by itself only for icons, and not under a folder whose path
    // has a dot in it: the sharp picture is read here, and told its ratio.
    QImage image;
    if (wantTwice()) {
        image = readPicture(folder.filePath(twiceName(fileName)));
        image.setDevicePixelRatio(2);
    }
    if (image.isNull())
        image = readPicture(folder.filePath(fileName));
    cached = QPixmap::fromImage(image);
    return cached;
}

// The icon's pictures in a folder, read when something first asks for them: the window
// system as it shows the first window, and offscreen nothing, so that start-up there does
// not pay for decoding them (1.8 million instructions).
class FolderIconEngine final : public QIconEngine {
public:
    explicit FolderIconEngine(const QString &folder) : folder(folder) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("tallimo.pictures"); }
    QIconEngine *clone() const override { return new FolderIconEngine(*this); }

private:
    FolderIconEngine(const FolderIconEngine &other) = default;

    // Tried again while there is nothing, as the pictures are.
    const QIcon &icon()
    {
        if (pictures.isNull()) {
            const QDir dir(folder);
            const QString file = QStringLiteral("Tallimo Icon.jpg");
            const struct {
                QString themeFile;
                QString picture;
            } sizes[] = {
                {QStringLiteral("icons/hicolor/48x48/apps/tallimo.png"), file},
                {QStringLiteral("icons/hicolor/96x96/apps/tallimo.png"), twiceName(file)},
            };
            for (const auto &size : sizes) {
                // The icon theme's file where the program is installed; found by its path,
                // since reading the theme's index costs more than the rest of start-up.
                QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, size.themeFile);
                if (path.isEmpty())
                    path = dir.filePath(size.picture);
                QImage image = readPicture(path);
                // Each is an icon of its own size in pixels: the copy's file says
                // ratio 2, which would make it a second 48 x 48.
                image.setDevicePixelRatio(1);
                if (!image.isNull())
                    pictures.addPixmap(QPixmap::fromImage(image));
            }
        }
        return pictures;
    }

    QString folder;
    QIcon pictures;
};

}  // namespace

namespace Pictures {

QString resourcesFolder()
{
    if (!s_folderOverride.isEmpty())
        return s_folderOverride;
    // A build keeps them beside the executable; an installed program under share/.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString beside = dir + QStringLiteral("/Resources");
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(dir + QStringLiteral("/" TALLIMO_INSTALLED_PICTURES));
}

void setResourcesFolder(const QString &folder)
{
    s_folderOverride = folder;
    for (int i = 0; i < SlotCount; ++i)
        cache()[i] = QPixmap();
}

QIcon programIcon()
{
    return QIcon(new FolderIconEngine(resourcesFolder()));
}

}  // namespace Pictures

namespace Pictures {

QPixmap emptyWell1() { return load(SlotEmptyWell1, QStringLiteral("Incol1")); }
QPixmap emptyWell2() { return load(SlotEmptyWell2, QStringLiteral("Incol2")); }
QPixmap emptyWell3() { return load(SlotEmptyWell3, QStringLiteral("Incol3")); }
QPixmap emptyWell4() { return load(SlotEmptyWell4, QStringLiteral("Incol4")); }
QPixmap emptyWell5() { return load(SlotEmptyWell5, QStringLiteral("Incol5")); }
QPixmap emptyWell6() { return load(SlotEmptyWell6, QStringLiteral("Incol6")); }
QPixmap medal() { return load(SlotMedal, QStringLiteral("Medal.pict")); }
QPixmap star() { return load(SlotStar, QStringLiteral("Star.pict")); }
QPixmap cup() { return load(SlotCup, QStringLiteral("Cup")); }
QPixmap bomb() { return load(SlotBomb, QStringLiteral("Bomb")); }
QPixmap iconPicture() { return load(SlotIcon, QStringLiteral("Tallimo Icon.jpg")); }
QPixmap exerciseBackdrop() { return load(SlotBackdrop, QStringLiteral("Tallimo Back2")); }

}  // namespace Pictures
