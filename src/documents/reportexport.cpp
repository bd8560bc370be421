/*
 * Turns prepared report pages into the bytes of a PDF, web page, CSV, plain text or PNG files, and
 * hands each file to WriteWholeFile in one piece. PDF and PNG paint every page with
 * PaintReportPage. HTML places one absolutely positioned box per page item, in page units. CSV and
 * text first regroup a page's text items into printed rows through textRows. ReportExportFilters
 * ties each writer to a description and an extension, and failures come back through the optional
 * error string that fail sets.
 */
#include "documents/reportexport.h"

#include "core/appglobals.h"
#include "documents/reportengine.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QtMath>

#include <algorithm>

namespace {

// Sets error only when the caller passed one, and returns false so that callers can write return
// fail(...).
bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// --- PDF

bool pdfData(const ReportPages &pages, QByteArray &data, QString *error)
{
    // The whole PDF is collected in data, so nothing reaches the disk before the checks below
    // pass.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    {
        // Writer and painter live only in this block, so the size check below sees the buffer
        // after both are finished with it.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(pages.pageLayout());
        writer.setTitle(pages.reportTitle);
        writer.setCreator(QLatin1String(Product::Name));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(error, QStringLiteral("The PDF document could not be started."));
        // Runs at least once: with no pages, one blank page is still written, because index 0 is
        // not below a count of 0 and painting is skipped.
        for (int i = 0; i < qMax(1, pages.count()); ++i) {
            if (i > 0 && !writer.newPage())
                return fail(error, QStringLiteral("A page could not be added to the PDF document."));
            if (i < pages.count()) {
                // save and restore keep the unit mapping set up for one page from carrying over to
                // the next.
                painter.save();
                UseReportUnits(painter, writer);
                PaintReportPage(painter, pages.page(i));
                painter.restore();
            }
        }
        if (!painter.end())
            return fail(error, QStringLiteral("The PDF document could not be finished."));
    }
    // Fewer than 64 bytes or no "%PDF" header counts as a failure, even when painting reported
    // none.
    if (data.size() < 64 || !data.startsWith("%PDF"))
        return fail(error, QStringLiteral("The PDF document came out empty."));
    return true;
}

// --- rows of text (CSV and plain text)

struct Cell {
    // Left edge of the text as printed, in page units. For right or centred text it is derived
    // from the measured width.
    double x;
    QString text;
};

// The texts of a page as printed lines, top to bottom, each left to right.
QList<QList<Cell>> textRows(const ReportPage &page)
{
    struct Placed {
        double top;
        double height;
        Cell cell;
    };
    QList<Placed> placed;
    for (const PageItem &item : page.items) {
        if (item.kind != PageItem::Text)
            continue;
        double x = item.rect.left();
        if (item.alignment & (Qt::AlignRight | Qt::AlignHCenter)) {
            const double width = QFontMetricsF(item.font).horizontalAdvance(item.text);
            // Example: right-aligned text 40 wide in a rect whose right is 300 gives x 260;
            // centred in a rect whose centre is 200 gives 180.
            x = item.alignment & Qt::AlignRight ? item.rect.right() - width : item.rect.center().x() - width / 2;
        }
        placed.append({item.rect.top(), item.rect.height(), {x, item.text}});
    }
    // The stable sort keeps texts with equal tops in their page order.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) { return a.top < b.top; });
    QList<QList<Cell>> rows;
    double rowTop = 0;
    double rowHeight = 0;
    for (const Placed &p : placed) {
        // Texts whose tops lie within half a line of the row's first belong to it.
        if (rows.isEmpty() || p.top > rowTop + rowHeight / 2) {
            rows.append(QList<Cell>());
            // The row's top and height come from its first text only. Example: a first text at top
            // 100 with height 14 opens a row; one at 106 joins it (not above 107), and one at 108
            // opens the next.
            rowTop = p.top;
            rowHeight = p.height;
        }
        rows.last().append(p.cell);
    }
    // Equal x values keep their order within a row.
    for (QList<Cell> &row : rows)
        std::stable_sort(row.begin(), row.end(), [](const Cell &a, const Cell &b) { return a.x < b.x; });
    return rows;
}

QString csvField(const QString &text)
{
    // Only a comma, a quote or a newline triggers quoting. Example: He said "hi" becomes "He said
    // ""hi""".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// --- HTML

QString px(double v)
{
    // Two decimals, e.g. 12.5 becomes "12.50px".
    return QString::number(v, 'f', 2) + QLatin1String("px");
}

QString cssColour(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

QString cssFont(const QFont &f)
{
    QString css = QStringLiteral("font-family:'%1';font-size:%2px;font-weight:%3;")
                      .arg(f.family())
                      .arg(f.pixelSize())
                      .arg(int(f.weight()));
    if (f.italic())
        css += QLatin1String("font-style:italic;");
    if (f.underline())
        css += QLatin1String("text-decoration:underline;");
    return css;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // If encoding fails, the array stays empty; ExportReportToPng treats that as a failure.
    image.save(&buffer, "PNG");
    return bytes;
}

QString htmlDocument(const ReportPages &pages)
{
    const QSizeF size = pages.pageSize;
    QString body;
    // Each picture once, as a class; pages refer to it.
    QHash<qint64, QString> pictureClasses;
    QString pictureStyles;
    for (int p = 0; p < pages.count(); ++p) {
        const ReportPage page = pages.page(p);
        body += QStringLiteral("<div class=\"page\" style=\"width:%1;height:%2\">\n").arg(px(size.width()), px(size.height()));
        for (const PageItem &item : page.items) {
            const QRectF r = item.rect;
            switch (item.kind) {
            case PageItem::Text: {
                const char *align = item.alignment & Qt::AlignRight     ? "right"
                                    : item.alignment & Qt::AlignHCenter ? "center"
                                                                        : "left";
                body += QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:%4;%5color:%6;text-align:%7\">%8</div>\n")
                            .arg(px(r.left()), px(r.top()), px(r.width()), px(r.height()), cssFont(item.font),
                                 cssColour(item.colour), QLatin1String(align), item.text.toHtmlEscaped());
                break;
            }
            case PageItem::Line: {
                // The line runs from the rect's top-left to its bottom-right. It is drawn as a box
                // of its length and pen-width height, raised by half the pen and rotated about its
                // left middle. QLineF::angle counts counter-clockwise, which is why the angle is
                // negated: a line going down-right at 45° has angle 315 and becomes
                // rotate(-315deg).
                const QLineF line(r.topLeft(), r.bottomRight());
                body += QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:%4;background:%5;"
                                       "transform-origin:0 50%;transform:rotate(%6deg)\"></div>\n")
                            .arg(px(line.x1()), px(line.y1() - item.penWidth / 2), px(line.length()), px(item.penWidth),
                                 cssColour(item.colour), QString::number(-line.angle(), 'f', 3));
                break;
            }
            case PageItem::Rectangle:
                // The box is grown by half the pen on each side, with box-sizing border-box, so
                // the border straddles the outline as a painted pen would. Example: rect 0,0
                // 100x50 with pen 2 gives a box at -1,-1 sized 102x52.
                body += QStringLiteral("<div style=\"left:%1;top:%2;width:%3;height:%4;border:%5 solid %6;"
                                       "box-sizing:border-box;background:%7\"></div>\n")
                            .arg(px(r.left() - item.penWidth / 2), px(r.top() - item.penWidth / 2),
                                 px(r.width() + item.penWidth), px(r.height() + item.penWidth), px(item.penWidth),
                                 cssColour(item.colour),
                                 item.fillColour.isValid() ? cssColour(item.fillColour) : QStringLiteral("transparent"));
                break;
            case PageItem::Image: {
                const QImage shown = item.source == QRectF(item.image.rect()) ? item.image
                                                                             : item.image.copy(item.source.toRect());
                // Keyed by the shown image's cacheKey: an uncropped picture repeated across pages
                // shares one class, while each crop is a fresh copy with its own key.
                QString &cls = pictureClasses[shown.cacheKey()];
                if (cls.isEmpty()) {
                    // operator[] has already inserted this entry, so size counts it: the first
                    // picture is "picture1".
                    cls = QStringLiteral("picture%1").arg(pictureClasses.size());
                    pictureStyles += QStringLiteral(".%1{background-image:url(data:image/png;base64,%2)}\n")
                                         .arg(cls, QString::fromLatin1(pngBytes(shown).toBase64()));
                }
                body += QStringLiteral("<div class=\"%1\" style=\"left:%2;top:%3;width:%4;height:%5;"
                                       "background-size:100% 100%\"></div>\n")
                            .arg(cls, px(r.left()), px(r.top()), px(r.width()), px(r.height()));
                break;
            }
            }
        }
        body += QLatin1String("</div>\n");
    }
    // The page divs are relative and every item div inside is absolute, so items land at their
    // page coordinates; white-space:pre keeps runs of spaces.
    return QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n<style>\n"
                          "body{background:#808080;margin:0;padding:16px}\n"
                          ".page{position:relative;overflow:hidden;background:#fff;margin:0 auto 16px auto}\n"
                          ".page div{position:absolute;white-space:pre;margin:0;padding:0}\n"
                          "%2</style>\n</head>\n<body>\n%3</body>\n</html>\n")
        .arg(pages.reportTitle.toHtmlEscaped(), pictureStyles, body);
}

QImage pageImage(const ReportPages &pages, int index, double dpi)
{
    // Report units are 96 per inch. Example: at 150 dpi, a page of 794x1123 gives ceil(1240.6) by
    // ceil(1754.7), that is 1241x1755 pixels.
    const QSize size(qCeil(pages.pageSize.width() * dpi / 96.0), qCeil(pages.pageSize.height() * dpi / 96.0));
    QImage image(size, QImage::Format_RGB32);
    // 150 dpi divided by 0.0254 m per inch gives 5906 dots per metre.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(dpi / 96.0, dpi / 96.0);
    PaintReportPage(painter, pages.page(index));
    return image;
}

} // namespace

bool ExportReportToPdf(const QString &path, const ReportPages &pages, QString *error)
{
    QByteArray data;
    if (!pdfData(pages, data, error))
        return false;
    return WriteWholeFile(path, data, error);
}

bool ExportReportToPdf(const QString &path, BandReport &report, QString *error)
{
    // Lays out the report with prepare before writing it.
    return ExportReportToPdf(path, report.prepare(), error);
}

bool ExportReportToHtml(const QString &path, const ReportPages &pages, QString *error)
{
    return WriteWholeFile(path, htmlDocument(pages).toUtf8(), error);
}

bool ExportReportToCsv(const QString &path, const ReportPages &pages, QString *error)
{
    QString out;
    for (int p = 0; p < pages.count(); ++p) {
        for (const QList<Cell> &row : textRows(pages.page(p))) {
            QStringList fields;
            for (const Cell &cell : row)
                fields << csvField(cell.text);
            // Each printed row becomes one CRLF-ended record, and rows may differ in field count.
            // Pages follow each other with no separator.
            out += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
        }
    }
    return WriteWholeFile(path, out.toUtf8(), error);
}

bool ExportReportToText(const QString &path, const ReportPages &pages, QString *error)
{
    // About the width of a character of the layouts' 10 point text.
    const double unitsPerColumn = 7.0;
    QString out;
    for (int p = 0; p < pages.count(); ++p) {
        // A form feed separates pages, with none before the first.
        if (p > 0)
            out += QLatin1Char('\f');
        for (const QList<Cell> &row : textRows(pages.page(p))) {
            QString line;
            for (const Cell &cell : row) {
                // Column is x divided by 7, rounded, minus 5, and never below 0. Example: x 70
                // gives column 5; x 20 gives 3 minus 5, clamped to 0. Text already past its column
                // gets a single space instead.
                const int column = qMax(0, qRound(cell.x / unitsPerColumn) - 5);
                if (line.size() < column)
                    line += QString(column - line.size(), QLatin1Char(' '));
                else if (!line.isEmpty())
                    line += QLatin1Char(' ');
                line += cell.text;
            }
            out += line + QLatin1Char('\n');
        }
    }
    return WriteWholeFile(path, out.toUtf8(), error);
}

QStringList PngPageFiles(const QString &path, int pageCount)
{
    // Zero or one page gives the path itself.
    if (pageCount <= 1)
        return {path};
    const QFileInfo info(path);
    // The path's extension is replaced. Example: "/tmp/sales.report.png" with 3 pages gives
    // "/tmp/sales.report-1.png" to "-3.png".
    QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    QStringList files;
    for (int i = 1; i <= pageCount; ++i)
        files << base + QLatin1Char('-') + QString::number(i) + QLatin1String(".png");
    return files;
}

bool ExportReportToPng(const QString &path, const ReportPages &pages, QString *error)
{
    const QStringList files = PngPageFiles(path, pages.count());
    for (int i = 0; i < pages.count(); ++i) {
        // An empty result from pngBytes signals that encoding failed.
        const QByteArray bytes = pngBytes(pageImage(pages, i, 150));
        if (bytes.isEmpty())
            return fail(error, QStringLiteral("The picture of page %1 could not be made.").arg(i + 1));
        // Pages already written stay on disk when a later one fails.
        if (!WriteWholeFile(files[i], bytes, error))
            return false;
    }
    return true;
}

const QList<ReportExportFilter> &ReportExportFilters()
{
    // Built once, on the first call. The PDF entry is wrapped in a lambda because
    // ExportReportToPdf is overloaded, so its bare name does not pick one for the std::function.
    static const QList<ReportExportFilter> filters = {
        {QStringLiteral("Adobe Acrobat Document"), QStringLiteral("pdf"),
         [](const QString &path, const ReportPages &pages, QString *error) { return ExportReportToPdf(path, pages, error); }},
        {QStringLiteral("Web Page"), QStringLiteral("html"), ExportReportToHtml},
        {QStringLiteral("Comma Separated Values"), QStringLiteral("csv"), ExportReportToCsv},
        {QStringLiteral("Text File"), QStringLiteral("txt"), ExportReportToText},
        {QStringLiteral("PNG Pictures (one a page)"), QStringLiteral("png"), ExportReportToPng},
    };
    return filters;
}
