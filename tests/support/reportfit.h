#pragma once

// Whether a report keeps inside the paper it is printed on: every item of
// its prepared pages within the side margins, and every word of its PDF, as
// pdftotext -bbox reads it, within the page less its margins. And whether
// its captions are read whole and apart: none cut, none over or against
// another.

#include "documents/reportengine.h"
#include "documents/reportexport.h"
#include "support/orderdocumentpdf.h"

#include <QTemporaryDir>

namespace ReportFit {

// Every item of the pages that reaches past the right margin or before the
// left one, as "page: what".
inline QStringList itemsOutsideTheMargins(const BandReport &report, const ReportPages &pages)
{
    const double left = report.margins.left() * ReportUnitsPerMm;
    const double right = pages.pageSize.width() - report.margins.right() * ReportUnitsPerMm;
    QStringList found;
    for (int page = 0; page < pages.count(); ++page) {
        for (const PageItem &item : pages.page(page).items) {
            const QRectF box = item.kind == PageItem::Text ? OrderDocumentPdf::inkBox(item) : item.rect.normalized();
            if (box.left() < left - 0.5 || box.right() > right + 0.5)
                found << QStringLiteral("%1: %2 from %3 to %4 of %5")
                             .arg(page + 1)
                             .arg(item.kind == PageItem::Text ? item.text : QStringLiteral("a drawing"))
                             .arg(box.left())
                             .arg(box.right())
                             .arg(right);
        }
    }
    return found;
}

// Every word of the report's PDF that leaves the page less its side margins
// (pdftotext reads points, 72 an inch); *words gets all of them.
inline QStringList wordsOutsideTheMargins(BandReport &report, QStringList *words = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    if (!ExportReportToPdf(path, report, &error))
        return {QStringLiteral("not written: ") + error};
    const OrderDocumentPdf::PdfWords pdf = OrderDocumentPdf::pdfWords(path);
    const double pointsPerMm = 72.0 / 25.4;
    const double left = report.margins.left() * pointsPerMm;
    const double right = pdf.pageSize.width() - report.margins.right() * pointsPerMm;
    QStringList found;
    for (const OrderDocumentPdf::PdfWord &w : pdf.words) {
        if (words)
            *words << w.text;
        if (w.box.left() < left - 1 || w.box.right() > right + 1)
            found << QStringLiteral("%1: %2 from %3 to %4 of %5")
                         .arg(w.page + 1)
                         .arg(w.text)
                         .arg(w.box.left())
                         .arg(w.box.right())
                         .arg(right);
    }
    return found;
}

// The least room between two texts of one line: about a space of the
// reports' 10-point text, so that a reader (and pdftotext) sees two words.
inline constexpr double LeastGap = 4;

// Every text of the pages that ends cut with an ellipsis, every two texts
// of one line less than gap apart, over each other included, and every text
// over a picture (the logo), as "page: text / other". The lines of one text
// stand one under another and count as apart.
inline QStringList textsCutOrCrowded(const ReportPages &pages, double gap = LeastGap)
{
    QStringList found;
    for (int page = 0; page < pages.count(); ++page) {
        QList<PageItem> texts;
        QList<QRectF> pictures;
        for (const PageItem &item : pages.page(page).items) {
            if (item.kind == PageItem::Text)
                texts << item;
            else if (item.kind == PageItem::Image)
                pictures << item.rect;
        }
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (texts[i].text.contains(QChar(0x2026)))
                found << QStringLiteral("%1: %2 / cut").arg(page + 1).arg(texts[i].text);
            const QRectF a = OrderDocumentPdf::inkBox(texts[i]);
            for (const QRectF &picture : std::as_const(pictures))
                if (a.adjusted(0.5, 0.5, -0.5, -0.5).intersects(picture))
                    found << QStringLiteral("%1: %2 / a picture").arg(page + 1).arg(texts[i].text);
            for (qsizetype j = i + 1; j < texts.size(); ++j) {
                const QRectF b = OrderDocumentPdf::inkBox(texts[j]);
                const double sharedHeight = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
                const double apart = qMax(a.left(), b.left()) - qMin(a.right(), b.right());
                if (sharedHeight > 1 && apart < gap)
                    found << QStringLiteral("%1: %2 / %3 (%4 apart)")
                                 .arg(page + 1)
                                 .arg(texts[i].text, texts[j].text)
                                 .arg(apart, 0, 'f', 1);
            }
        }
    }
    return found;
}

// Text read from a page or a PDF with its lines joined: a word that wrapped
// after its own hyphen reads as one again.
inline QString joinedLines(const QString &text)
{
    return text.simplified().replace(QLatin1String("- "), QLatin1String("-"));
}

// The captions that the pages do not show whole: each must be one text, or
// the lines of one wrapped text read one after another.
inline QStringList captionsNotWhole(const ReportPages &pages, const QStringList &captions)
{
    QString shown;
    for (int page = 0; page < pages.count(); ++page)
        shown += pages.texts(page).join(QLatin1Char(' ')) + QLatin1Char(' ');
    shown = joinedLines(shown);
    QStringList missing;
    for (const QString &caption : captions)
        if (!shown.contains(caption.simplified()))
            missing << caption;
    return missing;
}

// What keeps a reader from reading the report's captions whole, as "what:
// text": a caption not shown whole on the prepared pages or not found in
// the text pdftotext reads from its PDF, a text cut or crowding another, an
// item outside the side margins. *pdf gets that text, its lines joined.
inline QStringList captionFaults(const BandReport &report, const ReportPages &pages, const QStringList &captions,
                                 QString *pdf = nullptr)
{
    QStringList faults;
    for (const QString &caption : captionsNotWhole(pages, captions))
        faults << QStringLiteral("not whole: ") + caption;
    faults << textsCutOrCrowded(pages) << itemsOutsideTheMargins(report, pages);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    if (!ExportReportToPdf(path, pages, &error))
        return faults << QStringLiteral("not written: ") + error;
    const QString text = joinedLines(OrderDocumentPdf::pdfText(path, QStringLiteral("-raw")));
    for (const QString &caption : captions)
        if (!text.contains(caption.simplified()))
            faults << QStringLiteral("not in the PDF: ") + caption;
    if (pdf)
        *pdf = text;
    return faults;
}

} // namespace ReportFit
