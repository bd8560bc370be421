#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QFontMetricsF;

// A font as the layouts name it: a Windows face and a size in points.
struct ReportFont {
    QString face = QStringLiteral("Tahoma");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour = Qt::black;

    static ReportFont of(const QString &face, double pointSize, bool bold = false)
    {
        ReportFont f;
        f.face = face;
        f.pointSize = pointSize;
        f.bold = bold;
        return f;
    }
    ReportFont withBold(bool on = true) const
    {
        ReportFont f = *this;
        f.bold = on;
        return f;
    }
    ReportFont withItalic(bool on = true) const
    {
        ReportFont f = *this;
        f.italic = on;
        return f;
    }
    bool operator==(const ReportFont &) const = default;
};

// The installed font that stands for a face: Tahoma is "DejaVu Sans", Arial
// "Liberation Sans" (metric-compatible), Arial Black "Liberation Sans" at its
// heaviest weight. Its size is in report units (pixels at 96 per inch),
// rounded to whole pixels as the layouts' fonts were, so a painter that maps
// report units onto a device draws it at its size there. Latin letters are
// never joined into ligatures, so a PDF's text reads as typed.
QFont ReportQFont(const ReportFont &font);

// Measures with fixed 96-per-inch metrics without hinting, so a layout comes
// out the same on every machine and screen.
class ReportTextMeasure
{
public:
    explicit ReportTextMeasure(const ReportFont &font);
    ~ReportTextMeasure();
    ReportTextMeasure(const ReportTextMeasure &) = delete;
    ReportTextMeasure &operator=(const ReportTextMeasure &) = delete;

    const QFont &font() const { return font_; }
    // The height of one line, whole units.
    double lineHeight() const { return lineHeight_; }
    double width(const QString &text) const;
    // The lines of text broken within width at spaces and after the hyphens
    // between the letters of words ("M\u00fcller-" / "L\u00fcdenscheidt"), never
    // inside a code ("NF-203", "KTO-2026-0004711", "DIN-ISO": a word with a
    // digit, or with capitals and no small letter); a word wider than the
    // whole width, as a last resort, after a hyphen of its own that fits,
    // else where it overflows, with a hyphen added. Line breaks in the text
    // are kept.
    QStringList wrap(const QString &text, double width) const;
    // The words of a line, each with the punctuation that follows it after a
    // space (French "Article :").
    static QStringList words(const QString &line);
    // The pieces of a line that wrap never breaks but as a last resort: its
    // words, split after the hyphens where they may break.
    static QStringList pieces(const QString &line);
    // As much of text from its start as fits width.
    QString cut(const QString &text, double width) const;
    // The text whole when it fits width, else as much of it as fits with an
    // ellipsis, so that a reader sees something was left out.
    QString elided(const QString &text, double width) const;
    // A line that had more after it: as much as fits width with an ellipsis.
    QString endedWithEllipsis(const QString &line, double width) const;

private:
    double measured(const QString &text) const;

    QFont font_;
    std::unique_ptr<QFontMetricsF> metrics_;
    double lineHeight_;
    // The widths of whole texts measured so far: a listing repeats most of
    // its cells (suppliers, dates, units, amounts) on thousands of rows.
    mutable QHash<QString, double> widths_;
};
