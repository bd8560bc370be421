#pragma once

// Whether a report keeps inside the paper it is printed on: every item of
// its prepared pages within the side margins, and every word of its PDF, as
// pdftotext -bbox reads it, within the page less its margins.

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

} // namespace ReportFit
