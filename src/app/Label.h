#pragma once

#include <QLabel>

class QPainter;

// A label: plain text, top-aligned, no background, and the mouse goes through it.
// A design box can be smaller than our faces need (a descender below a short box, a
// line longer than a narrow one, a glyph that reaches left of its origin): setText and
// fitInk let the box grow around the text until no ink is cut off, while contents
// margins keep the text exactly where the design box puts it. A label hidden on purpose
// is fitted when it is shown again: measuring ink takes a drawing, and a hidden label's
// text often changes more than once before anyone sees it.
class Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
public:
    Label(QWidget *parent, const QString &name);
    // Sets the text and fits the box to it at once. Text set through QLabel (a QLabel
    // pointer, QLabel::setText or clear()), which the label is not told of, is fitted
    // all the same before the label is next shown or painted.
    void setText(const QString &text);
    // Fits the box to the text's ink, from the design box (the geometry the label had
    // when first fitted): never smaller than it, and the text's area stays it.
    void fitInk();
    // The design box, in the parent's coordinates.
    QRect designGeometry() const;
    // Lines of the text this many pixels apart; 0 (the default) keeps the pitch of the
    // label's size. For a text whose empty lines make room for other controls.
    void setLineStep(int pixels);
    int lineStep() const { return step; }
    // A label lays its text out in lines of the pitch its design was made for, about
    // 1.04 times the pixel size, with the baseline at 0.77 times it from each line's
    // top: our faces' own line spacing is up to 40 % taller, and would push multi-line
    // texts into their neighbours and away from the rows they are written beside.
    static constexpr double kLinePitch = 1.04;
    static constexpr double kBaseline = 0.77;
    int linePitch() const;
    int baseline() const;
    // Draws the text into area (the contents rectangle) as the label draws it.
    void drawText(QPainter &p, const QRect &area) const;
    // On a screen scaled by a fraction, draws the text this many device pixels right of its
    // place. Glyphs there round to device pixels each their own way, by up to a pixel: a
    // raised exponent standing close after a proportional text can touch its last digit.
    void setFractionalShift(int devicePixels);

protected:
    // Draws with drawText, unclipped by the design box: a one-line text wider than it
    // shows whole in the box that fitInk grew for it. A label with the focus is framed.
    void paintEvent(QPaintEvent *e) override;
    bool event(QEvent *e) override;

private:
    QRect designBox;
    int step = 0;
    int fractionalShift = 0;
    bool inkStale = false;  // the text changed while the label was hidden
    QString fittedText;     // the text the box was last fitted to
    // Where in its window the design box lay when the label was last fitted: on a screen
    // scaled by a fraction its ink falls on other device pixels elsewhere.
    QPoint fittedAt;
    QPoint windowPlace() const;
};
