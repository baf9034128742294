#pragma once

#include "app/MouseHooks.h"

#include <QLineEdit>
#include <functional>

// A one-line text field. Whatever way text comes in (typing, a paste, a drop, an input
// method, Undo, code) it holds one line: a line break or a tab becomes a blank, and other
// control characters and the bidirectional formatting characters are dropped, since they
// would break or reorder the lines that print the field. A read-only or disabled field
// takes nothing from an input method either.
class TextField : public WithMouseHooks<QLineEdit> {
    Q_OBJECT
public:
    TextField(QWidget *parent, const QString &name);
    // Returns true to swallow the key. Once set, the field has no other way in: no
    // context menu, no drag and drop, no middle-click paste and no built-in undo; the
    // edit shortcuts go to the menu commands, and an input method's text is typed key by
    // key through the filter (typeKeys), with nothing shown while it is being composed.
    // Tab and Shift+Tab reach the filter too, but move the focus whatever it answers.
    void setKeyFilter(std::function<bool(const QString &key)> f);
    // What a typed key's text stands for, before the key filter sees it, keypad telling
    // whether the key is on the keypad; unset, the text as typed. A number field takes
    // every decimal digit as its digit 0 to 9, and the keypad's decimal key as the
    // decimal separator.
    std::function<QString(const QString &typed, bool keypad)> typedAs;
    // Types text as the keyboard would, one code point at a time, each through the key
    // filter and the limit; characters that are no typing (controls) are left out.
    void typeKeys(const QString &text);
    // The text as a one-line field holds it; caret, when given, moves with its character.
    static QString oneLine(const QString &text, int *caret = nullptr);
    // Runs whenever the field takes the focus: from a click, Tab or the window, or from
    // code (setFocus, takeFocus).
    std::function<void()> onFocusIn;
    // Runs on every change of the text, typed, pasted or set by code.
    std::function<void()> onTextChanged;
    // Focus from code: runs onFocusIn at once, whether or not the window is
    // active, and only once. A disabled or hidden field takes no focus.
    void takeFocus();
    // Runs when the caret moves or the selection changes.
    std::function<void()> onSelectionChange;
    // Runs on a mouse press, before the field places the caret.
    std::function<void(int x, int y)> onMousePress;
    // Most characters (UTF-16 units) that typing and pasting may bring in; 0 for no
    // limit. Text set by code (setText, through whatever pointer) is never cut. A field
    // without a key filter holds to it for every way text comes in: typing, a paste by
    // keys, context menu or middle click, a drop, an input method, Undo and Redo. The
    // limit never cuts inside a character as a reader sees it (a surrogate pair, a flag,
    // a letter and its combining marks): what does not fit whole stays out.
    int mostCharacters = 0;
    // How typed and pasted text is measured against mostCharacters; by its characters
    // when unset (a number field counts its digits, not the separators it puts in).
    std::function<int(const QString &text)> inputCount;
    // Whether typing this text now keeps within mostCharacters.
    bool admitsTyped(const QString &typed) const;
    // Pastes as the Edit menu does. A field with a key filter takes the text as typed keys
    // (typeKeys); any other is cut to the whole characters that fit in the room that
    // mostCharacters leaves. Does nothing when read-only.
    void paste(const QString &text);
    // Puts text in at the caret as one edit, cut to the whole characters that fit in the
    // room that mostCharacters leaves, and seen by the text change like a typed edit
    // (editUnderWay), past the key filter: for a caller that has judged the text by rules
    // of its own. Nothing when read-only.
    void insertEdit(const QString &text);
    // Puts the caret, with nothing selected: below 0 at 0, beyond the end at the end
    // (QLineEdit would leave it where it was).
    void placeCaret(int position);
    // The selection start, or the caret when nothing is selected.
    int caretOrSelectionStart() const;
    // From now on the field is no stop of the Tab walk while it is read-only (a field
    // whose focus handler only hands the focus on); a click still focuses it.
    void skipTabWhileReadOnly();

    // Qt reports a text change before the caret move, so while a key or a paste is being
    // applied the field keeps the text it held before and the caret just after the
    // typed or pasted text; nullptr at any other time (text set by code).
    struct Edit {
        QString textBefore;
        int caretAfter = 0;
    };
    const Edit *editUnderWay() const { return editing ? &edit : nullptr; }

    // A field with a key filter, or a read-only or disabled one, tells input methods it
    // takes no text.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    using QLineEdit::inputMethodQuery;

protected:
    bool event(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    friend class LimitValidator;
    std::function<bool(const QString &)> keyFilter;
    QString shown;  // the text as of the last change, before the edit under way
    bool tabSkipsReadOnly = false;
    bool focusFromCode = false;
    Edit edit;
    bool editing = false;
    int countInput(const QString &text) const;
};
