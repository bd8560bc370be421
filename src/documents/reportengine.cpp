#include "documents/reportengine.h"

#include <QHash>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

ReportElement &ReportBand::addText(double left, double top, double width, const QString &text, const ReportFont &font,
                                   double height)
{
    ReportElement &e = elements.emplace_back();
    e.kind = ReportElement::Text;
    e.rect = QRectF(left, top, width, height);
    e.text = text;
    e.font = font;
    return e;
}

ReportElement &ReportBand::addPageNumber(double left, double top, double width, const QString &prefix,
                                         const ReportFont &font)
{
    ReportElement &e = addText(left, top, width, prefix, font);
    e.pageNumber = true;
    return e;
}

ReportElement &ReportBand::addLine(double x1, double y1, double x2, double y2, double penWidth, const QColor &colour)
{
    ReportElement &e = elements.emplace_back();
    e.kind = ReportElement::Line;
    e.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    e.penWidth = penWidth;
    e.penColour = colour;
    return e;
}

ReportElement &ReportBand::addRectangle(const QRectF &box, double penWidth, const QColor &colour, const QColor &fill)
{
    ReportElement &e = elements.emplace_back();
    e.kind = ReportElement::Rectangle;
    e.rect = box;
    e.penWidth = penWidth;
    e.penColour = colour;
    e.fillColour = fill;
    return e;
}

ReportElement &ReportBand::addImage(const QRectF &box, const QImage &image, ReportElement::ImageFit fit)
{
    ReportElement &e = elements.emplace_back();
    e.kind = ReportElement::Image;
    e.rect = box;
    e.image = image;
    e.fit = fit;
    return e;
}

ReportBand &ReportBand::addChild(double height)
{
    ReportBand &child = children.emplace_back();
    child.enabled = true;
    child.height = height;
    return child;
}

BandReport::BandReport() = default;

ReportSubDetail &BandReport::addSubDetail()
{
    return subDetails.emplace_back();
}

QSizeF BandReport::pageSize() const
{
    const QSizeF mm = QPageSize(paper).size(QPageSize::Millimeter);
    const QSizeF units(mm.width() * ReportUnitsPerMm, mm.height() * ReportUnitsPerMm);
    return orientation == QPageLayout::Landscape ? units.transposed() : units;
}

double BandReport::bandWidth() const
{
    return pageSize().width() - (margins.left() + margins.right()) * ReportUnitsPerMm;
}

namespace {

QPageSize::PageSizeId formsPaper = QPageSize::A4;

// One run of a report: the bands placed down the pages.
class PageLayouter
{
public:
    explicit PageLayouter(BandReport &report)
        : report_(report)
    {
    }

    ReportPages run()
    {
        // The hook may still set the title, paper, margins and bands: the
        // page is measured after it.
        if (report_.beforePrint)
            report_.beforePrint();
        takePageSetup();
        startPage();
        place(report_.titleBand);
        headingDue_ = report_.columnHeaderBand.enabled;
        if (report_.onNeedData) {
            inRows_ = true;
            while (report_.onNeedData()) {
                place(report_.detailBand);
                for (ReportSubDetail &sub : report_.subDetails)
                    placeSubDetail(sub);
            }
            inRows_ = false;
        }
        // Without rows the headings still stand under the title.
        if (headingDue_)
            place(report_.columnHeaderBand);
        place(report_.summaryBand);
        finishPage(true);
        pages_.append(page_);
        return std::move(pages_);
    }

private:
    void takePageSetup()
    {
        pages_.reportTitle = report_.reportTitle;
        pages_.paper = report_.paper;
        pages_.orientation = report_.orientation;
        pages_.previewMaximised = report_.previewMaximised;
        pages_.pageSize = report_.pageSize();
        left_ = report_.margins.left() * ReportUnitsPerMm;
        width_ = report_.bandWidth();
        top_ = report_.margins.top() * ReportUnitsPerMm;
        bottom_ = pages_.pageSize.height() - report_.margins.bottom() * ReportUnitsPerMm;
        const ReportBand &footer = report_.pageFooterBand;
        footerTop_ = bottom_ - (footer.enabled ? footer.height : 0);
    }

    struct LaidBand {
        double height = 0;
        QList<PageItem> items; // band coordinates
    };

    const ReportTextMeasure &measure(const ReportFont &font)
    {
        for (const auto &m : measures_)
            if (m.first == font)
                return *m.second;
        measures_.emplace_back(font, std::make_unique<ReportTextMeasure>(font));
        return *measures_.back().second;
    }

    // Runs the band's hook: whether it prints this time.
    static bool printsNow(ReportBand &band)
    {
        bool print = true;
        if (band.beforePrint)
            band.beforePrint(print);
        return print;
    }

    // The page being filled is packed once the next one starts.
    int pageNumber() const { return pages_.count() + 1; }

    void startPage()
    {
        // The page's list keeps its room for the next: a listing's page holds
        // hundreds of items, and growing a list for each page costs more than
        // laying them out.
        if (started_) {
            pages_.append(page_);
            page_.items.clear();
        }
        started_ = true;
        y_ = top_;
        pageHasBands_ = false;
        placeUnbroken(report_.pageHeaderBand);
    }

    void finishPage(bool last)
    {
        ReportBand &footer = report_.pageFooterBand;
        if (!footer.enabled || (last && !report_.footerOnLastPage))
            return;
        if (printsNow(footer)) {
            LaidBand laid = layout(footer);
            put(laid, footerTop_);
        }
    }

    void placeSubDetail(ReportSubDetail &sub)
    {
        if (sub.beforeRows)
            sub.beforeRows();
        bool headed = false;
        if (sub.printIfEmpty) {
            place(sub.headerBand);
            headed = true;
        }
        while (sub.onNeedData && sub.onNeedData()) {
            if (!headed)
                place(sub.headerBand);
            headed = true;
            place(sub.detailBand);
        }
        if (headed)
            place(sub.footerBand);
    }

    // A band where the page header goes: never moved to another page.
    void placeUnbroken(ReportBand &band)
    {
        if (!band.enabled || !printsNow(band))
            return;
        LaidBand laid = layout(band);
        put(laid, y_);
        y_ += laid.height;
    }

    // A band below the last one, or at the top of a new page when it does not
    // fit above the page footer; then its children.
    void place(ReportBand &band)
    {
        if (!band.enabled || !printsNow(band))
            return;
        LaidBand laid = layout(band);
        // A row goes with the column header it waits for: the headings never
        // end a page.
        ReportBand &header = report_.columnHeaderBand;
        const bool headed = inRows_ && header.enabled;
        bool headingDue = headed && headingDue_;
        bool headingPrints = headingDue && printsNow(header);
        LaidBand heading = headingPrints ? layout(header) : LaidBand{};
        // A band taller than a whole page goes on a page of its own and runs
        // over the footer rather than breaking pages for ever.
        if (pageHasBands_ && y_ + heading.height + laid.height > footerTop_ + 0.01) {
            finishPage(false);
            startPage();
            // Rows that go on over a new page come under their headings.
            if (headed && !headingDue)
                headingPrints = printsNow(header);
            headingDue = headed;
            // The page number may have changed their texts.
            laid = layout(band);
            heading = headingPrints ? layout(header) : LaidBand{};
        }
        if (headingDue) {
            headingDue_ = false;
            put(heading, y_);
            y_ += heading.height;
        }
        put(laid, y_);
        y_ += laid.height;
        pageHasBands_ = true;
        for (ReportBand &child : band.children)
            place(child);
    }

    // Moves the band's items onto the page.
    void put(LaidBand &laid, double bandTop)
    {
        QList<PageItem> &items = page_.items;
        for (PageItem &item : laid.items) {
            item.rect.translate(left_, bandTop);
            items.append(std::move(item));
        }
        laid.items.clear();
    }

    struct TextLines {
        const ReportElement *element;
        QRectF box;
        const ReportTextMeasure *measure;
        QStringList lines;
    };

    // The element's box within the band's width: a layout drawn for wider
    // paper (A4 landscape on Letter) keeps inside the page. What is aligned
    // to the right edge, and pictures, move left; other texts are narrowed
    // (they wrap or end with an ellipsis); lines and rectangles end at the
    // edge.
    QRectF boxOf(const ReportElement &e) const
    {
        const QRectF box = e.rect;
        const double over = box.right() - width_;
        if (over <= 0.01)
            return box;
        const bool keepsWidth = e.kind == ReportElement::Image
            || (e.kind == ReportElement::Text && (e.alignment & (Qt::AlignRight | Qt::AlignHCenter)));
        if (keepsWidth && box.left() - over >= 0)
            return box.translated(-over, 0);
        QRectF cut = box;
        cut.setLeft(qMin(box.left(), width_));
        cut.setRight(width_);
        return cut;
    }

    // A growing text that needs more room than its box: the box's top and
    // bottom as laid out in the band, how far it grew, and how far below its
    // box's bottom the band's content now ends because of it.
    struct Growth {
        double top = 0;
        double bottom = 0;
        double by = 0;
        double end = 0;
    };

    // How far a point of the band moves down: as far as the lowest end of
    // the grown texts whose boxes end above it.
    static double shiftAt(const std::vector<Growth> &growths, std::size_t count, double y)
    {
        double shift = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (growths[i].bottom <= y + 0.01)
                shift = qMax(shift, growths[i].end);
        return shift;
    }

    // The size a text is drawn at: its own, or, where it may shrink and a
    // piece of it is wider than its box, the largest size down to its
    // smallest at which every piece fits. The pieces are the parts it never
    // breaks: its lines with keepWhole, else its words split after hyphens.
    double fittedPointSize(const ReportElement &e, const QString &text)
    {
        const double boxWidth = boxOf(e).width();
        if (e.smallestPointSize <= 0 || e.smallestPointSize >= e.font.pointSize)
            return e.font.pointSize;
        const QStringList lines = QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'));
        QStringList pieces;
        for (const QString &line : lines)
            pieces << (e.keepWhole ? QStringList{line} : ReportTextMeasure::pieces(line));
        const double fits = boxWidth + 0.01;
        ReportFont font = e.font;
        for (double points = e.font.pointSize; points >= e.smallestPointSize - 0.001; points -= 0.5) {
            font.pointSize = points;
            const ReportTextMeasure &m = measure(font);
            if (std::all_of(pieces.cbegin(), pieces.cend(), [&](const QString &w) { return m.width(w) <= fits; }))
                return points;
        }
        return e.smallestPointSize;
    }

    LaidBand layout(const ReportBand &band)
    {
        LaidBand laid;
        laid.items.reserve(qsizetype(band.elements.size()));
        // Texts first: their lines decide how far the band grows and what
        // moves down.
        std::vector<TextLines> texts;
        std::vector<Growth> growths;
        // The sizes first: the texts of a size group take the smallest.
        std::vector<std::pair<const ReportElement *, QString>> shown;
        std::vector<double> points;
        QHash<int, double> groupPoints;
        for (const ReportElement &e : band.elements) {
            if (!e.visible || e.kind != ReportElement::Text)
                continue;
            QString text = e.text;
            if (e.pageNumber)
                text += QString::number(pageNumber());
            points.push_back(fittedPointSize(e, text));
            if (e.sizeGroup > 0 && !text.isEmpty()) {
                const auto known = groupPoints.constFind(e.sizeGroup);
                groupPoints.insert(e.sizeGroup, known == groupPoints.cend() ? points.back() : qMin(*known, points.back()));
            }
            shown.emplace_back(&e, std::move(text));
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const ReportElement &e = *shown[i].first;
            const QString &text = shown[i].second;
            const QRectF box = boxOf(e);
            ReportFont font = e.font;
            font.pointSize = e.sizeGroup > 0 ? qMin(points[i], groupPoints.value(e.sizeGroup, points[i])) : points[i];
            const ReportTextMeasure &m = measure(font);
            const double boxHeight = e.rect.height() > 0 ? e.rect.height() : m.lineHeight();
            QStringList lines;
            if (e.wordWrap) {
                lines = m.wrap(text, box.width());
                if (e.grows) {
                    const double extra = lines.size() * m.lineHeight() - boxHeight;
                    if (extra > 0)
                        growths.push_back({e.rect.top(), e.rect.top() + boxHeight, extra});
                } else {
                    const int room = qMax(1, int(qFloor(boxHeight / m.lineHeight() + 0.01)));
                    if (lines.size() > room) {
                        lines = lines.mid(0, room);
                        lines.last() = m.endedWithEllipsis(lines.last(), box.width());
                    }
                }
            } else {
                lines << (e.autoSize ? text : m.elided(text, box.width()));
            }
            texts.push_back({&e, box, &m, lines});
        }
        // In the order of their bottoms, each grown text first moves down
        // with those that end above it.
        std::sort(growths.begin(), growths.end(),
                  [](const Growth &a, const Growth &b) { return a.bottom < b.bottom; });
        double growth = 0;
        for (std::size_t i = 0; i < growths.size(); ++i) {
            growths[i].end = shiftAt(growths, i, growths[i].top) + growths[i].by;
            growth = qMax(growth, growths[i].end);
        }
        const auto shift = [&growths](double y) { return shiftAt(growths, growths.size(), y); };
        laid.height = band.height + growth;

        std::size_t nextText = 0;
        for (const ReportElement &e : band.elements) {
            if (!e.visible)
                continue;
            switch (e.kind) {
            case ReportElement::Text:
                addTextItems(laid.items, texts[nextText++], shift(e.rect.top()));
                break;
            case ReportElement::Line:
            case ReportElement::Rectangle: {
                PageItem item;
                item.kind = e.kind == ReportElement::Line ? PageItem::Line : PageItem::Rectangle;
                // Each end moves with what stands above it: a rule under a
                // wrapped text moves down, a box around it stretches.
                const QRectF box = boxOf(e);
                const QPointF from = box.topLeft();
                const QPointF to = box.bottomRight();
                const double toShift = e.followsBandHeight ? qMax(growth, shift(to.y())) : shift(to.y());
                item.rect = QRectF(QPointF(from.x(), from.y() + shift(from.y())), QPointF(to.x(), to.y() + toShift));
                item.colour = e.penColour;
                item.penWidth = e.penWidth;
                item.fillColour = e.fillColour;
                laid.items.append(item);
                break;
            }
            case ReportElement::Image: {
                if (e.image.isNull())
                    break;
                PageItem item;
                item.kind = PageItem::Image;
                item.image = e.image;
                const QRectF box = boxOf(e).translated(0, shift(e.rect.top()));
                if (e.fit == ReportElement::Stretch) {
                    item.rect = box;
                    item.source = QRectF(e.image.rect());
                } else {
                    const QSizeF shown(qMin(box.width(), double(e.image.width())),
                                       qMin(box.height(), double(e.image.height())));
                    item.rect = QRectF(box.topLeft(), shown);
                    item.source = QRectF(QPointF(0, 0), shown);
                }
                laid.items.append(item);
                break;
            }
            }
        }
        return laid;
    }

    static void addTextItems(QList<PageItem> &items, const TextLines &t, double down)
    {
        const ReportElement &e = *t.element;
        const QRectF &box = t.box;
        const double lineHeight = t.measure->lineHeight();
        const Qt::Alignment horizontal = e.alignment & Qt::AlignHorizontal_Mask;
        for (int i = 0; i < t.lines.size(); ++i) {
            const QString &line = t.lines[i];
            if (line.isEmpty())
                continue;
            double x = box.left();
            double width = box.width();
            if (e.autoSize) {
                width = t.measure->width(line);
                if (horizontal & Qt::AlignRight)
                    x = box.right() - width;
                else if (horizontal & Qt::AlignHCenter)
                    x = box.center().x() - width / 2;
            }
            PageItem item;
            item.kind = PageItem::Text;
            item.rect = QRectF(x, e.rect.top() + down + i * lineHeight, width, lineHeight);
            item.text = line;
            item.font = t.measure->font();
            item.alignment = horizontal ? horizontal : Qt::AlignLeft;
            item.colour = e.font.colour;
            items.append(item);
        }
    }

    BandReport &report_;
    ReportPages pages_;
    ReportPage page_;
    bool started_ = false;
    std::vector<std::pair<ReportFont, std::unique_ptr<ReportTextMeasure>>> measures_;
    double left_ = 0;
    double width_ = 0;
    double top_ = 0;
    double bottom_ = 0;
    double footerTop_ = 0;
    double y_ = 0;
    bool pageHasBands_ = false;
    // The rows are being placed, and the column header is still to come on
    // this page before the next of them.
    bool inRows_ = false;
    bool headingDue_ = false;
};

} // namespace

ReportPages BandReport::prepare()
{
    return PageLayouter(*this).run();
}

QPageSize::PageSizeId ReportPaperForSetting(int size)
{
    return size == 1 ? QPageSize::Letter : QPageSize::A4;
}

QPageSize::PageSizeId ReportFormsPaper()
{
    return formsPaper;
}

void SetReportFormsPaper(QPageSize::PageSizeId paper)
{
    formsPaper = paper;
}
