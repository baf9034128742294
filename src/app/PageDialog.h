#pragma once
// A movable-modal page with Close and optional Next, Back and More... buttons along its
// foot. Pages are reached through their own single instances (WindowInstance).

#include <QDialog>
#include <functional>

class QPushButton;

class PageDialog : public QDialog {
    Q_OBJECT
public:
    PageDialog(const QString &name, const QString &title, QSize size);

    QPushButton *CloseButton = nullptr;
    QPushButton *NextButton = nullptr;
    QPushButton *BackButton = nullptr;
    QPushButton *MoreButton = nullptr;

    // What Next, Back and More... open after this page has closed.
    std::function<void()> onNext;
    std::function<void()> onBack;
    std::function<void()> onMore;

    // Lays out the buttons that this opening offers; Close becomes the default when
    // closeIsDefault.
    void offerButtons(bool next, bool back, bool more, bool closeIsDefault);

protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    virtual void forgetInstance() = 0;
};
