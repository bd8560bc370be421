#pragma once

#include "documents/reportpages.h"

#include <QList>
#include <QString>

#include <functional>

class BandReport;

// Saving prepared pages to files. Every writer builds the whole file in
// memory, checks it and only then puts it in place (WriteWholeFile), so a
// failed export leaves no cut-off file under the name asked for: a file of
// that name that was there before stays as it was.

// Writes the pages as a PDF document (compressed, fonts embedded). False with
// the reason in error when it could not be written.
bool ExportReportToPdf(const QString &path, const ReportPages &pages, QString *error = nullptr);
// Prepares the report, then writes it as above.
bool ExportReportToPdf(const QString &path, BandReport &report, QString *error = nullptr);

// The pages as a web page: each page a box of its paper's size, each text
// where it is printed.
bool ExportReportToHtml(const QString &path, const ReportPages &pages, QString *error = nullptr);
// The texts of each printed line as one row: comma-separated (quoted where
// needed) or as plain text spaced out roughly as printed, pages separated by
// a form feed.
bool ExportReportToCsv(const QString &path, const ReportPages &pages, QString *error = nullptr);
bool ExportReportToText(const QString &path, const ReportPages &pages, QString *error = nullptr);
// One PNG picture a page at 150 dots per inch: the path itself for a single
// page, otherwise the path's base name + "-1.png", "-2.png", ...
bool ExportReportToPng(const QString &path, const ReportPages &pages, QString *error = nullptr);
// The files ExportReportToPng writes for pages.
QStringList PngPageFiles(const QString &path, int pageCount);

// A way of saving a prepared report, as the preview's Save As lists them.
struct ReportExportFilter {
    QString description; // English; shown translated
    QString extension;   // without the dot
    std::function<bool(const QString &path, const ReportPages &pages, QString *error)> write;
};

// The export filters in the order the save dialog lists them.
const QList<ReportExportFilter> &ReportExportFilters();
