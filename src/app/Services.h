#pragma once
// Seams over the desktop services that windows use (beep, message boxes, clipboard,
// web addresses). Each defaults to the real Qt service; tests replace them.

#include <QString>
#include <functional>

class QWidget;

namespace Services {

using BeepFn = std::function<void()>;
using MessageFn = std::function<void(QWidget *parent, const QString &text)>;
using ClipboardGetFn = std::function<QString()>;
using ClipboardSetFn = std::function<void(const QString &)>;
using OpenUrlFn = std::function<bool(const QString &)>;  // true: opened

void setBeep(BeepFn f);                // empty restores the real one
void setMessageBox(MessageFn f);
void setClipboard(ClipboardGetFn get, ClipboardSetFn set);
void setOpenUrl(OpenUrlFn f);

void beep();
// A modal message box with an OK button; returns when the student has closed it.
void messageBox(QWidget *parent, const QString &text);
QString clipboardText();
void setClipboardText(const QString &text);
// Opens a web address in the browser; false when it could not. A text that is not a
// whole http(s) address is refused rather than handed to the desktop as a file.
bool openUrl(const QString &url);

}  // namespace Services
