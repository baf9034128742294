#include "app/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {
Services::BeepFn beepFn;
Services::MessageFn messageFn;
Services::ClipboardGetFn clipGet;
Services::ClipboardSetFn clipSet;
Services::OpenUrlFn openUrlFn;
}  // namespace

namespace Services {
void setBeep(BeepFn f) { beepFn = std::move(f); }
void setMessageBox(MessageFn f) { messageFn = std::move(f); }
void setClipboard(ClipboardGetFn get, ClipboardSetFn set)
{
    clipGet = std::move(get);
    clipSet = std::move(set);
}
void setOpenUrl(OpenUrlFn f) { openUrlFn = std::move(f); }

void beep()
{
    if (beepFn)
        beepFn();
    else
        QApplication::beep();
}

void messageBox(QWidget *parent, const QString &text)
{
    if (messageFn) {
        messageFn(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tallimo"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString clipboardText()
{
    if (clipGet)
        return clipGet();
    return QGuiApplication::clipboard()->text();
}

void setClipboardText(const QString &text)
{
    if (clipSet)
        clipSet(text);
    else
        QGuiApplication::clipboard()->setText(text);
}

bool openUrl(const QString &url)
{
    if (openUrlFn)
        return openUrlFn(url);
    const QUrl address(url, QUrl::StrictMode);
    const bool web = address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http");
    if (!address.isValid() || !web || address.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(address);
}
}  // namespace Services
