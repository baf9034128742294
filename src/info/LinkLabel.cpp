#include "info/LinkLabel.h"

#include "app/ControlHelpers.h"
#include "app/HoverLabel.h"
#include "app/Services.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

LinkLabel::LinkLabel(HoverLabel *l, const QString &address) : QObject(l), label(l), url(address)
{
    Controls::setTextColor(label, kAtRest);
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(this);
}

LinkLabel *LinkLabel::attach(HoverLabel *label, const char *address)
{
    return new LinkLabel(label, QString::fromUtf8(address));
}

LinkLabel *LinkLabel::of(const QObject *label)
{
    return label ? label->findChild<LinkLabel *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool LinkLabel::eventFilter(QObject *, QEvent *e)
{
    switch (e->type()) {
    case QEvent::Enter:
        Controls::setTextColor(label, kUnderPointer);
        break;
    case QEvent::Leave:
        Controls::setTextColor(label, kAtRest);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton)
            break;
        // Claim the press, so that the release comes here too.
        pressed = true;
        m->accept();
        return true;
    }
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // One opening per press: a held key's repeats open nothing more.
            if (!k->isAutoRepeat())
                open();
            k->accept();
            return true;
        default: break;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto *m = static_cast<QMouseEvent *>(e);
        if (m->button() != Qt::LeftButton || !pressed)
            break;
        pressed = false;
        m->accept();
        if (label->rect().contains(m->position().toPoint()))
            open();
        return true;
    }
    default:
        break;
    }
    return false;
}

void LinkLabel::open()
{
    // The browser's answer may come after the window has closed; the message is told
    // all the same.
    const QPointer<QWidget> window = label->window();
    const auto tell = [window, address = url] {
        Services::messageBox(window,
                             QStringLiteral("Tallimo could not open this web address in a browser:\n%1").arg(address));
    };
    // A text that is not a web address is refused at once, and told like any failure.
    Services::openUrl(url, [tell](bool opened) {
        if (!opened)
            tell();
    });
}
