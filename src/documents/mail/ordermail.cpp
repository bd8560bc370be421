/*
 * Builds the pieces of an order e-mail that need no window: the subject line, a cut and faded
 * strip of the process chart picture, the capped list of extra files, the mail parts in the order
 * the mail carries them, the PDF or zip of the order document, and the completed memos that the
 * sent mail leaves on the order. The window calls these in turn. AddAttachedFile guards the same
 * file cap that AddOrderMailParts applies again when it reads the files, and MakeOrderMailDocument
 * returns the path that goes into TOrderMailFiles::DocumentPath. InsertOrderMailMemos writes all
 * memos in one transaction.
 */
#include "ordermail.h"

#include "core/database/query.h"
#include "core/database/transactionscope.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "documents/mail/mailfiles.h"
#include "documents/mail/ordermailtemplate.h"
#include "orders/orderpdf.h"
#include "orders/orderrecords.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

QString OrderMailSubject(const TOrder &order, const TSettings &settings, const QString &stageTitle)
{
    // The label and number come from the quote fields or the purchase order fields. For example,
    // label "PO", number "1001" and stage "Confirmed" give "PO 1001 - Confirmed".
    if (order.Quote)
        return settings.EmailQuoteRequestLabel + QLatin1Char(' ') + order.QuoteNumber + QStringLiteral(" - ") + stageTitle;
    return settings.EmailPurchaseOrderLabel + QLatin1Char(' ') + order.PurchaseOrderNo + QStringLiteral(" - ") + stageTitle;
}

namespace {

// The amount added to each row, counted inward from a cut edge: the outermost row is lifted by 230
// and is almost white, and the eighth row only by 22.
constexpr int FadeSteps[8] = {230, 202, 172, 142, 112, 82, 52, 22};

void lightenRow(QImage &image, int row, int amount)
{
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, row);
        // Each colour channel is clamped at 255 and alpha is kept. For example, red 100 lifted by
        // 230 gives 255, and red 10 lifted by 22 gives 32.
        image.setPixel(x, row, qRgba(std::min(255, qRed(p) + amount), std::min(255, qGreen(p) + amount),
                                     std::min(255, qBlue(p) + amount), qAlpha(p)));
    }
}

void fadeTop(QImage &image)
{
    // The second test keeps pictures shorter than eight rows in range.
    for (int i = 0; i < 8 && i < image.height(); ++i)
        lightenRow(image, i, FadeSteps[i]);
}

void fadeBottom(QImage &image)
{
    // Row i from the bottom gets FadeSteps[i], so the last row is lightened most.
    for (int i = 0; i < 8 && image.height() - 1 - i >= 0; ++i)
        lightenRow(image, image.height() - 1 - i, FadeSteps[i]);
}

} // namespace

QImage CutOrderMailChart(const QImage &picture, bool orderCompleted, int stageBottom)
{
    const int h = picture.height();
    // With half = 125, the stage is centred when that fits, and otherwise the cut is pinned to the
    // top or bottom edge. For a 600-row picture: stageBottom 100 takes rows 0 to 249 and fades
    // only the bottom; stageBottom 520 (520 + 125 > 600) takes rows 350 to 599 and fades only the
    // top; stageBottom 300 takes rows 175 to 424 and fades both edges.
    if (h <= OrderMailChartRows)
        return picture.copy();
    const int rows = OrderMailChartRows;
    const int half = rows / 2;
    QImage cut;
    if (orderCompleted) {
        // The copies are converted to ARGB32 before the per-pixel lightening.
        cut = picture.copy(0, h - rows, picture.width(), rows).convertToFormat(QImage::Format_ARGB32);
        fadeTop(cut);
    } else if (stageBottom < half) {
        cut = picture.copy(0, 0, picture.width(), rows).convertToFormat(QImage::Format_ARGB32);
        fadeBottom(cut);
    } else if (stageBottom + half > h) {
        cut = picture.copy(0, h - rows, picture.width(), rows).convertToFormat(QImage::Format_ARGB32);
        fadeTop(cut);
    } else {
        cut = picture.copy(0, stageBottom - half, picture.width(), rows).convertToFormat(QImage::Format_ARGB32);
        fadeBottom(cut);
        fadeTop(cut);
    }
    return cut;
}

AttachFileResult AddAttachedFile(QStringList &paths, const QString &path)
{
    // The cap is checked before the name check, so a full list reports TooMany even for a
    // duplicate name.
    if (paths.size() >= MaxOrderMailFiles)
        return AttachFileResult::TooMany;
    const QString name = QFileInfo(path).fileName();
    // Only file names are compared, and case is ignored, so "Report.pdf" and "report.PDF" clash
    // even when they come from different folders.
    for (const QString &p : paths)
        if (QFileInfo(p).fileName().compare(name, Qt::CaseInsensitive) == 0)
            return AttachFileResult::SameName;
    paths << path;
    return AttachFileResult::Added;
}

QString AttachFileRefusal(AttachFileResult result)
{
    switch (result) {
    case AttachFileResult::TooMany:
        return TranslateText("You have already attached the maximum number of files.  Please remove an attached file first.");
    case AttachFileResult::SameName:
        return TranslateText("A file with the same name has already been attached.");
    case AttachFileResult::Added:
        break;
    }
    // Added has no message and yields an empty string.
    return QString();
}

void AddOrderMailParts(TMailFields &fields, const TOrderMailFiles &files)
{
    // One part object is reused for every read, and each successful read is appended as a copy.
    MailPart part;
    if (!files.LogoPath.isEmpty()
        && ReadMailPart(files.LogoPath, part, QStringLiteral("image/jpeg"), QString::fromLatin1(OrderMailTemplate::LogoContentId)))
        fields.InlineParts << part;
    if (!files.ChartPath.isEmpty()
        && ReadMailPart(files.ChartPath, part, QStringLiteral("image/jpeg"), QString::fromLatin1(OrderMailTemplate::ChartContentId)))
        fields.InlineParts << part;
    // The document is read with ReadMailPart's default type and id, unlike the pictures and files.
    if (!files.DocumentPath.isEmpty() && ReadMailPart(files.DocumentPath, part))
        fields.Attachments << part;
    // At most MaxOrderMailFiles are read even if the list is longer. They get the content ids
    // "file_attach_1" to "file_attach_3" in list order.
    for (int i = 0; i < files.AttachedFiles.size() && i < MaxOrderMailFiles; ++i)
        if (ReadMailPart(files.AttachedFiles.at(i), part, QStringLiteral("application/octet-stream"),
                         QStringLiteral("file_attach_%1").arg(i + 1)))
            fields.Attachments << part;
}

QString MakeOrderMailDocument(const TOrder &order, OrderPdfWriter &writer, const QString &folder, bool zip)
{
    const QString pdf = QDir(folder).filePath(OrderDocumentFileName(order));
    QString error;
    const bool written = writer.writeOrderPdf(order, pdf, &error);
    const QFileInfo info(pdf);
    // A PDF counts as written only if the writer succeeded, the file exists and it has at least
    // MinimumOrderPdfSize bytes. The message then gives the actual size, or says the file was not
    // found.
    if (!written || !info.exists() || info.size() < MinimumOrderPdfSize) {
        const QString state = info.exists()
                                  ? TranslateText("File Size = %1 bytes").arg(info.size())
                                  : TranslateText("File not Found");
        ShowInfoMessage(TranslateText("An error occurred while saving an Acrobat PDF to:\r\n\r\n") + pdf + QStringLiteral(" - ")
                        + state + QStringLiteral("\r\n\r\n")
                        + TranslateText("If your PDF Folder is on a shared network location, please ensure that your "
                                        "network is operating correctly.")
                        + QStringLiteral("\r\n\r\n")
                        + TranslateText("It is recommended that if you experience problems you ensure that your PDF "
                                        "Folder is located on your local PC."));
        return QString();
    }
    if (!zip)
        return pdf;
    // The last four characters are dropped, so "Order 12.pdf" becomes "Order 12.zip" in the same
    // folder.
    const QString zipPath = pdf.left(pdf.size() - 4) + QStringLiteral(".zip");
    if (!ZipSingleFile(pdf, zipPath)) {
        ShowInfoMessage(TranslateText("An error occurred while creating the Zip archive for the attached PDF.  The PDF "
                                      "will be sent uncompressed instead."));
        return pdf;
    }
    // Even when ZipSingleFile reports success, the archive must exist, or the PDF is sent instead.
    if (!QFileInfo::exists(zipPath)) {
        ShowInfoMessage(TranslateText("An error occurred while saving the Zip archive for the attached PDF.  The PDF will "
                                      "be sent uncompressed instead."));
        return pdf;
    }
    return zipPath;
}

QString OrderMailMemoText(const QDateTime &today, const QString &fileName, const TSettings &settings)
{
    return TranslateText("File Attachment - ") + FormatDateTime(MediumDateFormatFor(settings.MediumDateFormat), today)
           + QStringLiteral(" - ") + fileName;
}

bool InsertOrderMailMemos(const QSqlDatabase &db, int orderId, const QStringList &fileNames, const QDateTime &now,
                          const TSettings &settings)
{
    // With no names, nothing is written and no transaction is opened.
    if (fileNames.isEmpty())
        return true;
    TransactionScope tx(db);
    if (!tx.begun())
        return false;
    for (const QString &name : fileNames) {
        const QString text = OrderMailMemoText(now, name, settings);
        // Each memo is stored as already completed, with the same text as short and long task and
        // the same time as created and completed date.
        Query q(db, QStringLiteral("insert into Tasks (OrderID, TaskShort, TaskLong, Completed, CompletedDate, CreatedDate) "
                                   "values (:p_OrderID, :p_TaskShort, :p_TaskLong, 1, :p_CompletedDate, :p_CreatedDate)"));
        q.bind(QStringLiteral(":p_OrderID"), orderId)
            .bind(QStringLiteral(":p_TaskShort"), text)
            .bindLong(QStringLiteral(":p_TaskLong"), text)
            .bind(QStringLiteral(":p_CompletedDate"), now)
            .bind(QStringLiteral(":p_CreatedDate"), now);
        // The first failed insert returns at once, before the commit.
        if (!q.exec())
            return false;
    }
    return tx.commit();
}
