#pragma once

// The band-report engine: every document and listing of the program is a
// BandReport, prepared once into pages of drawing items (ReportPages) that
// the preview window, the printer and the PDF writer all replay, so what is
// previewed is what is printed and saved.
//
// Positions and sizes are in report units of 1/96 inch, the screen pixels the
// layouts were drawn in: A4 portrait less 10 mm margins is 718 units wide,
// landscape 1047. Element positions are relative to their band.
//
//   BandReport report;
//   report.reportTitle = "Supplier List";                 // the preview's caption
//   report.paper = ReportFormsPaper();                     // or A4, as the layout says
//   ReportBand &title = report.use(report.titleBand, 80);  // first page only
//   title.addText(16, 8, 400, "Supplier List", ReportFont::of("Arial Black", 18));
//   ReportBand &row = report.use(report.detailBand, 24);
//   ReportElement &name = row.addText(32, 4, 300, {}, ReportFont()).wrap();  // grows the band
//   int next = 0;
//   report.onNeedData = [&] {                               // one call per detail row
//       if (next == suppliers.size()) return false;
//       name.text = suppliers[next++].CompanyName;
//       return true;
//   };
//   report.use(report.pageFooterBand, 24).addPageNumber(400, 4, 305, "Page ", ReportFont::of("Tahoma", 8))
//       .align(Qt::AlignRight);
//   const ReportPages pages = report.prepare();
//
// Then ExportReportToPdf (reportexport.h) writes the pages, and the forms'
// PreviewReport and PrintReport (forms/reportpreview.h) show or print a report.
// A report can be prepared again and again: beforePrint is where a run starts
// its counters afresh. The texts of an element may be changed by any hook
// before its band prints (onNeedData, a band's beforePrint).
//
// Each preparation starts with beforePrint, then prints: the page header on
// every page, the title band on the first, the column header under it, one
// detail band per row that onNeedData supplies (each followed by its child
// bands and its sub-details), the summary band after the last row, and the
// page footer at the foot of every page. A band that does not fit above the
// page footer starts a new page; where rows go on over a new page, the
// column header comes first on it.
//
// Every text is fitted to its box the same way: it wraps at spaces and after
// hyphens between the letters of words (never inside a code such as
// "NF-203"), a word wider than its box makes the font smaller
// where the element allows it, and only then breaks with a hyphen; a text
// that does not wrap, or whose lines are more than its fixed box holds, ends
// with an ellipsis where it is cut.

#include "documents/reportfonts.h"
#include "documents/reportpages.h"

#include <QColor>
#include <QImage>
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>

#include <deque>
#include <functional>

// One thing drawn by a band: a text, a line, a rectangle or a picture.
class ReportElement
{
public:
    enum Kind { Text, Line, Rectangle, Image };
    enum ImageFit {
        Unscaled, // natural size (one image pixel a unit) from the top left, cut at the box
        Stretch,  // fills the box
    };

    Kind kind = Text;
    // The box in band units. A line runs from the top left to the bottom right
    // (a horizontal line has no height).
    QRectF rect;
    bool visible = true;

    // Texts.
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;  // broken at words within the width
    // With wordWrap: the box and the band grow for the lines, and whatever
    // stands below the box in the band moves down with it.
    bool grows = false;
    // Above 0: the font may be made smaller, down to this size in points, so
    // that no word has to be broken when it wraps (headings of narrow
    // columns), or, with keepWhole, so that each line of the text fits its
    // width whole.
    double smallestPointSize = 0;
    // The text is never broken at its spaces or hyphens while a font down to
    // smallestPointSize fits it on one line (amounts, telephone numbers).
    bool keepWhole = false;
    // Texts of a band with the same group above 0 share one size: the
    // smallest any of them needs (the headings of one row of columns).
    int sizeGroup = 0;
    bool autoSize = false;  // the box is as wide as the text (keeping its aligned edge)
    bool pageNumber = false; // the page number follows the text

    // Lines and rectangles.
    QColor penColour = Qt::black;
    double penWidth = 1;
    QColor fillColour; // invalid: not filled
    // The shape's bottom moves down as far as its band grows (rules between
    // the cells of a row whose texts wrap).
    bool followsBandHeight = false;

    // Pictures.
    QImage image;
    ImageFit fit = Stretch;

    // Builders for the common cases.
    ReportElement &wrap(bool growBand = true)
    {
        wordWrap = true;
        grows = growBand;
        return *this;
    }
    ReportElement &align(Qt::Alignment a)
    {
        alignment = a;
        return *this;
    }
    // Wraps and grows, with the font made smaller down to smallest points
    // first where that keeps the text on one line or its words whole.
    ReportElement &fitWidth(double smallestPoints)
    {
        smallestPointSize = smallestPoints;
        return wrap();
    }
    // One line, set smaller down to smallest points where it is wider than
    // its box; wraps only where even that does not fit.
    ReportElement &whole(double smallestPoints)
    {
        keepWhole = true;
        smallestPointSize = smallestPoints;
        return wrap();
    }
    ReportElement &sharesSizeWith(int group)
    {
        sizeGroup = group;
        return *this;
    }
    ReportElement &sizedToText()
    {
        autoSize = true;
        return *this;
    }
    ReportElement &show(bool on)
    {
        visible = on;
        return *this;
    }
};

// A horizontal strip of the page: its elements, its height (the least it
// takes; growing texts add to it) and what runs before it prints. When a
// growing text needs more lines than its box holds, every element whose top
// is at or below the box's bottom moves down by as much, and a shape that
// reaches below it (a box around an address) stretches, so texts under a
// wrapped one never run into it.
class ReportBand
{
public:
    // False: the band prints nothing and takes no room.
    bool enabled = false;
    double height = 0;
    // Runs before each printing of the band; setting print to false skips it.
    std::function<void(bool &print)> beforePrint;

    ReportElement &addText(double left, double top, double width, const QString &text, const ReportFont &font,
                           double height = 0);
    ReportElement &addPageNumber(double left, double top, double width, const QString &prefix, const ReportFont &font);
    ReportElement &addLine(double x1, double y1, double x2, double y2, double penWidth = 1,
                           const QColor &colour = Qt::black);
    ReportElement &addRectangle(const QRectF &box, double penWidth = 1, const QColor &colour = Qt::black,
                                const QColor &fill = QColor());
    ReportElement &addImage(const QRectF &box, const QImage &image, ReportElement::ImageFit fit = ReportElement::Stretch);

    // A band printed right after this one each time this one prints.
    ReportBand &addChild(double height);

    // Elements keep their addresses while more are added, so callers may hold
    // references to the ones they fill for each row.
    std::deque<ReportElement> elements;
    std::deque<ReportBand> children;
};

// Rows that follow each detail row (the item lines of an order): an optional
// header band, one detail band per row that onNeedData supplies, an optional
// footer band.
class ReportSubDetail
{
public:
    ReportBand headerBand;
    ReportBand detailBand;
    ReportBand footerBand;
    // The header and footer also for a detail row that has no rows here.
    bool printIfEmpty = false;
    // Asked once before the rows of each detail row.
    std::function<void()> beforeRows;
    std::function<bool()> onNeedData;
};

class BandReport
{
public:
    BandReport();
    // The hooks hold references to the report's elements: a copy would fill
    // the original's.
    BandReport(const BandReport &) = delete;
    BandReport &operator=(const BandReport &) = delete;

    // The preview window's caption; empty keeps "Report Preview".
    QString reportTitle;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Millimetres.
    QMarginsF margins{10, 10, 10, 10};
    // The preview opens maximised (the order documents) or as a normal window.
    bool previewMaximised = false;

    ReportBand pageHeaderBand;
    ReportBand titleBand;
    // The headings of the rows: under the title, and again at the top of
    // every later page on which rows go on, so that no page of rows begins
    // without them. It stays on the page of the row under it.
    ReportBand columnHeaderBand;
    ReportBand detailBand;
    ReportBand summaryBand;
    ReportBand pageFooterBand;
    // The page footer also on the last page (after the summary).
    bool footerOnLastPage = true;
    std::deque<ReportSubDetail> subDetails;

    // Runs once at the start of every preparation.
    std::function<void()> beforePrint;
    // Asked for each detail row: fills the row's elements and returns true, or
    // returns false when there are no more rows. Without it there are none.
    std::function<bool()> onNeedData;

    // Switches a band on with its height and returns it.
    ReportBand &use(ReportBand &band, double height)
    {
        band.enabled = true;
        band.height = height;
        return band;
    }
    ReportSubDetail &addSubDetail();

    // The paper in report units, turned for landscape.
    QSizeF pageSize() const;
    // The width of the bands: the paper less the side margins.
    double bandWidth() const;

    // Runs the report and lays out its pages (at least one).
    ReportPages prepare();
};

// The paper the paper-size setting stands for: 1 Letter, anything else A4.
QPageSize::PageSizeId ReportPaperForSetting(int size);

// The paper of the report forms that follow the setting (the order documents,
// the listings, the overview and the reminder report). Chosen in one place,
// DocumentServices::ApplyReportPaperSize; the forms read it when they run.
QPageSize::PageSizeId ReportFormsPaper();
void SetReportFormsPaper(QPageSize::PageSizeId paper);

// Report units per millimetre.
inline constexpr double ReportUnitsPerMm = 96.0 / 25.4;
