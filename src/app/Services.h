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
// Told once what became of an attempt to open a web address: true when it opened.
using OpenedFn = std::function<void(bool opened)>;
using OpenUrlFn = std::function<void(const QString &url, OpenedFn opened)>;

void setBeep(BeepFn f);                // empty restores the real one
void setMessageBox(MessageFn f);
void setClipboard(ClipboardGetFn get, ClipboardSetFn set);
void setOpenUrl(OpenUrlFn f);

void beep();
// A modal message box with an OK button; returns when the student has closed it. As it
// appears it takes no press for a moment (BoxPressGuard).
void messageBox(QWidget *parent, const QString &text);
// The clipboard's text as the program's Paste takes it: empty while it is set aside.
QString clipboardText();
// Copies into the clipboard (the student's Copy): the one time the program changes it.
void setClipboardText(const QString &text);
// Until the clipboard's content next changes, the program's Paste takes it as empty;
// the desktop's clipboard itself is left as it was, for the other programs.
void setClipboardAside();
// The clipboard's content has changed: the desktop's clipboard tells (QClipboard's
// dataChanged), and a test's stand-in clipboard calls it when its text is set. It ends the
// setting aside, and tells the watcher.
void clipboardChanged();
// Runs whenever the clipboard's content changes, from now on.
void watchClipboard(std::function<void()> changed);
// Whether text is a web address the program may hand to a browser: a whole https
// address, strictly parsed, with a host. Anything else is refused: a text without a
// scheme would be opened as a file, and every address the program opens is its maker's
// site, which is served over https, so plain http is refused too.
bool isWebAddress(const QString &text);
// Opens a web address in the browser and tells opened whether it could. A text that is
// not a web address (isWebAddress) is refused at once, before any opener is asked.
void openUrl(const QString &url, OpenedFn opened);
// What openUrl does unless a test has replaced it: the desktop's opener (xdg-open from
// the PATH) runs on its own and its exit status is the answer, told when it comes, so
// the window goes on meanwhile. It refuses what isWebAddress refuses.
void openWithDesktop(const QString &url, OpenedFn opened);

}  // namespace Services
