#pragma once
// The surface the session report is drawn on: text at a baseline with an optional wrap
// width, widths and heights of texts, pages, and a font state that carries from one
// drawing to the next. Positions are whole points from the page's top left.
//
// PainterCanvas paints on a printer; RecordingCanvas keeps every drawing with its font
// state so a test can compare the report piece by piece.

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;

struct ReportFontState {
    QString font;
    double size = 12;
    bool bold = false;
    bool italic = false;
    QColor color = QColor(0, 0, 0);
    bool operator==(const ReportFontState &o) const
    {
        return font == o.font && size == o.size && bold == o.bold && italic == o.italic && color == o.color;
    }
};

class ReportCanvas {
public:
    virtual ~ReportCanvas() = default;

    // wrapWidth 0 draws one line; above 0 the text is broken into lines no wider than that.
    virtual void drawText(const QString &text, int x, int y, int wrapWidth) = 0;
    // Width of the text on one line, in the current font state.
    virtual double textWidth(const QString &text) = 0;
    // Whole-number height of the text broken at wrapWidth.
    virtual int textHeight(const QString &text, int wrapWidth) = 0;
    virtual void nextPage() = 0;

    // Keeps the ink of the texts drawn from now on between two heights, from top down to
    // bottom; clearBand lets it go anywhere again.
    void setBand(int top, int bottom)
    {
        bandTop = top;
        bandBottom = bottom;
        banded = true;
    }
    void clearBand() { banded = false; }

    void setFamily(const QString &f) { current.font = f; }
    void setSize(double s) { current.size = s; }
    void setBold(bool b) { current.bold = b; }
    void setItalic(bool i) { current.italic = i; }
    void setColor(const QColor &c) { current.color = c; }
    const ReportFontState &state() const { return current; }

protected:
    ReportFontState current;
    bool banded = false;
    int bandTop = 0;
    int bandBottom = 0;
};

// Paints on an open QPainter whose device is a printer, in points.
class PainterCanvas : public ReportCanvas {
public:
    // The painter must be active on the printer; it is scaled here so one unit is a point.
    PainterCanvas(QPainter &painter, QPrinter &printer);

    void drawText(const QString &text, int x, int y, int wrapWidth) override;
    double textWidth(const QString &text) override;
    int textHeight(const QString &text, int wrapWidth) override;
    void nextPage() override;

    // False once the printer refused a new page.
    bool ok() const { return pagesOk; }

private:
    QFont currentFont() const;
    void drawOn(const QString &text, int x, int y, int wrapWidth, const QFont &font);
    QPainter &p;
    QPrinter &printer;
    bool pagesOk = true;
};

// Keeps the drawings. Widths come from a measuring function (by default the fonts' own
// metrics); a wrapped text takes one lineHeight per line, broken at blanks by those widths.
class RecordingCanvas : public ReportCanvas {
public:
    struct Drawing {
        QString text;
        int x = 0;
        int y = 0;
        int wrapWidth = 0;
        int page = 1;
        ReportFontState font;
        bool banded = false;  // kept between bandTop and bandBottom
        int bandTop = 0;
        int bandBottom = 0;
    };
    using WidthFn = std::function<double(const QString &text, const ReportFontState &font)>;

    explicit RecordingCanvas(WidthFn width = {}, int lineHeight = 14);

    void drawText(const QString &text, int x, int y, int wrapWidth) override;
    double textWidth(const QString &text) override;
    int textHeight(const QString &text, int wrapWidth) override;
    void nextPage() override { ++pageNo; }

    QList<Drawing> drawings;
    int pages() const { return pageNo; }

private:
    int lineCount(const QString &text, int wrapWidth);
    WidthFn widthFn;
    int lineHeight;
    int pageNo = 1;
};

// The report's font by name and size: pixel sizes, so that on a canvas scaled to points a
// size of 12 is 12 points.
QFont reportFont(const ReportFontState &state);
