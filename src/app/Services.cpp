#include "app/Services.h"

#include "app/BoxPressGuard.h"
#include "app/FocusFrame.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

namespace {
Services::BeepFn beepFn;
Services::MessageFn messageFn;
Services::ClipboardGetFn clipGet;
Services::ClipboardSetFn clipSet;
Services::OpenUrlFn openUrlFn;
bool clipboardSetAside = false;
std::function<void()> clipboardWatcher;

// The desktop's clipboard tells of every change of its content, the program's own copies
// included.
void followDesktopClipboard()
{
    static const bool following = [] {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, [] { Services::clipboardChanged(); });
        return true;
    }();
    Q_UNUSED(following);
}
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
    FocusFrame::showFromTheStart(&box);
    // Opened by a press, often a key that may come again at once or be held down.
    BoxPressGuard::install(&box);
    box.exec();
}

QString clipboardText()
{
    if (clipboardSetAside)
        return {};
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
    clipboardChanged();
}

void setClipboardAside()
{
    followDesktopClipboard();
    clipboardSetAside = true;
}

void clipboardChanged()
{
    clipboardSetAside = false;
    if (clipboardWatcher)
        clipboardWatcher();
}

void watchClipboard(std::function<void()> changed)
{
    followDesktopClipboard();
    clipboardWatcher = std::move(changed);
}

bool isWebAddress(const QString &text)
{
    const QUrl u(text, QUrl::StrictMode);
    return u.isValid() && u.scheme() == QLatin1String("https") && !u.host().isEmpty();
}

void openUrl(const QString &url, OpenedFn opened)
{
    if (!isWebAddress(url)) {
        opened(false);
        return;
    }
    if (openUrlFn)
        openUrlFn(url, std::move(opened));
    else
        openWithDesktop(url, std::move(opened));
}

void openWithDesktop(const QString &url, OpenedFn opened)
{
    if (!isWebAddress(url)) {
        opened(false);
        return;
    }
    const QUrl address(url, QUrl::StrictMode);
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        // No opener of our own to ask: the platform's says only whether it started one.
        opened(QDesktopServices::openUrl(address));
        return;
    }
    // The opener may last as long as the browser it started. It has no parent, so that
    // quitting Tallimo neither stops it nor takes its end for a failure to report.
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments({address.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // A program that cannot start reports an error and no end; one that crashes, both.
    auto told = std::make_shared<bool>(false);
    const auto tell = [process, opened = std::move(opened), told](bool ok) {
        if (*told)
            return;
        *told = true;
        process->deleteLater();
        opened(ok);
    };
    QObject::connect(process, &QProcess::finished, process, [tell](int code, QProcess::ExitStatus status) {
        tell(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [tell](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            tell(false);
    });
    process->start();
}
}  // namespace Services
