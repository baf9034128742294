#pragma once
// A link: a label that takes the mouse, blue at rest and red while the pointer is over
// it, and that opens its web address when a click on it ends over it. Dragging off the
// link before releasing cancels the click. It is a stop of the Tab walk, framed while it
// has the focus, and Return, Enter or Space opens it as a click does. Only a web address
// (Services::isWebAddress) is ever passed on, and an address that cannot be opened is
// told in a message.

#include <QColor>
#include <QObject>
#include <QString>

class HoverLabel;

class LinkLabel : public QObject {
    Q_OBJECT
public:
    static inline const QColor kAtRest{0, 0, 255};
    static inline const QColor kUnderPointer{255, 0, 0};

    // Makes label a link to address; the link lives as long as the label.
    static LinkLabel *attach(HoverLabel *label, const char *address);
    // The link that label was made into, or nullptr.
    static LinkLabel *of(const QObject *label);

    const QString &address() const { return url; }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    LinkLabel(HoverLabel *label, const QString &address);
    void open();

    HoverLabel *label;
    QString url;
    bool pressed = false;
};
