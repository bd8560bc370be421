#pragma once

#include "documents/mail/mailsequence.h"

#include <QDateTime>
#include <QImage>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class OrderPdfWriter;
class TOrder;
struct TSettings;

// The rules of the order e-mail that need no window: the subject, the chart
// picture's cut, the attached-file list, the parts in their order, the PDF or
// zip made for one mail, and the memos a sent mail leaves on its order.

// "Purchase Order: <number> - <stage>" or, for a quote request, with the
// quote label and number (labels from the settings).
QString OrderMailSubject(const TOrder &order, const TSettings &settings, const QString &stageTitle);

// The chart picture for the mail: at most 250 rows around the stage that is
// e-mailed (stageBottom: the lower edge of its box), the last rows of a
// completed order; a cut edge is faded towards white. Pictures of 250 rows
// or fewer come back as they are.
inline constexpr int OrderMailChartRows = 250;
QImage CutOrderMailChart(const QImage &picture, bool orderCompleted, int stageBottom);

// At most three files go with an order e-mail, no two of the same name.
inline constexpr int MaxOrderMailFiles = 3;
enum class AttachFileResult { Added, TooMany, SameName };
AttachFileResult AddAttachedFile(QStringList &paths, const QString &path);
// The message for a refused file.
QString AttachFileRefusal(AttachFileResult result);

// Where the files of one order e-mail are; empty paths are left out.
struct TOrderMailFiles {
    QString LogoPath;
    QString ChartPath;     // empty: the chart is not included
    QString DocumentPath;  // the PDF or its zip; empty: none
    QStringList AttachedFiles;
};
// Adds the logo and chart (inline, by content id) and the document and files
// (attachments) to the fields in the order the mail carries them. Files that
// no longer exist are skipped.
void AddOrderMailParts(TMailFields &fields, const TOrderMailFiles &files);

// Writes the order's document as a PDF through writer into folder under the
// name its footer shows, zipped when asked (a failed zip falls back to the
// PDF with a message). The path to attach, or empty after telling the user
// why not.
QString MakeOrderMailDocument(const TOrder &order, OrderPdfWriter &writer, const QString &folder, bool zip);

// "File Attachment - <today> - <name>".
QString OrderMailMemoText(const QDateTime &today, const QString &fileName, const TSettings &settings);
// One completed memo per attached file on the order; false when a write
// failed (the mail went out either way).
bool InsertOrderMailMemos(const QSqlDatabase &db, int orderId, const QStringList &fileNames, const QDateTime &now,
                          const TSettings &settings);
