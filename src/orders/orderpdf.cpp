#include "orders/orderpdf.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/numbertext.h"
#include "core/startdefaults.h"
#include "orders/orderloader.h"
#include "platform/apppaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextBoundaryFinder>


namespace {

const QString Aborted = QStringLiteral("Saving an Acrobat PDF has been aborted.");

// The message of a part missing from the name, or empty when none is.
QString missingPartMessage(const TOrder &order, const OrderPdfNameParts &parts)
{
    if (order.Quote) {
        if (parts.number.isEmpty())
            return TranslateText("The Quote Request does not contain a Quote Number.");
        if (!parts.date.isValid())
            return TranslateText("The Quote Request does not contain a Quote Creation Date.");
        if (parts.company.isEmpty())
            return TranslateText("The Quote Request does not contain a Company Name.");
        return {};
    }
    if (parts.number.isEmpty())
        return TranslateText("The Purchase Order does not contain a Purchase Order Number.");
    if (!parts.date.isValid())
        return TranslateText("The Purchase Order does not contain an Order Creation Date.");
    if (parts.company.isEmpty())
        return TranslateText("The Purchase Order does not contain a Company Name.");
    return {};
}

bool makeFolderOrTell(const QString &folder, const char *firstLine, const QString &named, const QString &lastLine)
{
    if (QFileInfo(folder).isDir() || AppPaths::makeFolder(folder))
        return true;
    ShowTaskMessage(TranslateText(firstLine) + QStringLiteral("\n\n") + named + QStringLiteral("\n\n") + TranslateText(lastLine),
                    IconError, ButtonOk);
    return false;
}

QString savingErrorText(const QString &where)
{
    return TranslateText("An error occurred while saving an Acrobat PDF to:") + QStringLiteral("\n\n") + where
        + QStringLiteral("\n\n");
}

QString exportErrorMessage(const QString &target, const QString &reason, QChar code)
{
    return savingErrorText(target) + (reason.isEmpty() ? QString() : reason + QStringLiteral("\n\n"))
        + TranslateText("Please check that your Purchase Order PDF Folder has been set correctly in Options in the Tools menu.")
        + QStringLiteral("\n\n") + TranslateText("Error Code:") + QLatin1Char(' ') + code;
}

// The files (not folders) of a folder, by their stored names.
QStringList filesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

bool SaveOrderPdf(const TOrder &order, OrderPdfWriter &writer)
{
    const TSettings &settings = App().Settings;
    if (!settings.AutoSaveOrderPDF)
        return true;
    const OrderPdfNameParts parts = OrderPdfNamePartsOf(order, OrderPdfKindOf(order));
    const QString missing = missingPartMessage(order, parts);
    if (!missing.isEmpty()) {
        ShowInfoMessage(missing + QStringLiteral("\n\n") + TranslateText(Aborted));
        return false;
    }
    const QString base = OrderPdfBaseName(parts, OrderPdfDateFormat());
    const QString folder = OrderPdfFolder();
    const QString archive = OrderPdfArchiveFolder();
    const char *cannotCreate = "PROGRAM_NAME was unable to create the folder below while saving an Acrobat PDF:";
    if (!makeFolderOrTell(folder, cannotCreate, folder, Aborted)
        || !makeFolderOrTell(archive, cannotCreate, folder + QStringLiteral("Archive/"), Aborted))
        return false;

    // The new copy is written before the older ones move: a copy that cannot
    // be written leaves them where they are. Its number follows the archive
    // as it will be once they have moved.
    const PdfFileListing current(folder, base);
    QStringList older;
    for (int copy = 1; copy <= 1000; ++copy) {
        const QString stored = current.storedName(OrderPdfFileName(base, copy));
        if (!stored.isEmpty())
            older << stored;
    }
    const int copy = NextOrderPdfCopy(PdfFileListing(archive, base).with(older), base);
    const QString target = folder + OrderPdfFileName(base, copy);
    // A path the system cannot open is told as that, not as a folder that
    // may be missing or unwritable.
    if (QFile::encodeName(target).size() >= PathMaxBytes) {
        ShowInfoMessage(savingErrorText(target)
                        + TranslateText("The path of the folder and the name of the file together are longer than the "
                                        "file system allows.")
                        + QStringLiteral("\n\n")
                        + TranslateText("Please choose a PDF Folder with a shorter path in Options in the Tools menu."));
        return false;
    }

    const QChar layoutCode = settings.OrderPrintoutTemplate != 0 ? QLatin1Char('F') : QLatin1Char('E');
    QString error;
    if (!writer.writeOrderPdf(order, target, &error)) {
        ShowInfoMessage(exportErrorMessage(target, error, layoutCode));
        return false;
    }
    // The writer puts the file in place whole, so it is either there in full
    // now or not at all: no waiting for it to appear.
    const QFileInfo written(target);
    if (written.exists() && written.size() >= MinimumOrderPdfSize) {
        // The folder keeps only the copy just written.
        for (const QString &name : std::as_const(older))
            MoveFileIfDifferentFolder(folder + name, archive);
        return true;
    }
    ShowInfoMessage(savingErrorText(written.fileName())
                    + TranslateText("If your PDF Folder is on a shared network location, please ensure that your network is "
                         "operating correctly.")
                    + QStringLiteral("\n\n")
                    + TranslateText("It is recommended that if you experience problems you ensure that your PDF Folder is "
                         "located on your local PC.")
                    + QStringLiteral("\n\n") + TranslateText("Error Code:") + QLatin1Char(' ')
                    + (written.exists() ? QLatin1Char('B') : QLatin1Char('A')));
    return false;
}

QString OrderPdfFolder()
{
    const QString set = App().Settings.PurchaseOrderFileDirectory;
    return AppPaths::withSlash(set.isEmpty() ? App().DocumentsFolder + QStringLiteral("PurchaseOrders") : set);
}

QString OrderPdfArchiveFolder()
{
    return OrderPdfFolder() + QStringLiteral("Archive/");
}

QString OrderPdfDateFormat()
{
    return DashedDateFormatFor(App().Settings.MediumDateFormat);
}

OrderPdfNameParts OrderPdfNamePartsOf(const TOrder &order, OrderPdfKind kind)
{
    OrderPdfNameParts parts;
    parts.company = order.CompanyName;
    if (kind == OrderPdfKind::QuoteRequest) {
        parts.number = order.QuoteNumber;
        parts.date = order.QuoteDate;
    } else {
        parts.number = order.PurchaseOrderNo;
        parts.date = order.Quote ? order.PurchaseOrderDate : order.OrderCreationDate;
    }
    return parts;
}

QString OrderPdfBaseName(const OrderPdfNameParts &parts, const QString &dateFormat)
{
    const QString date = parts.date.isValid() ? FormatDateTime(dateFormat, parts.date, DisplayLocale::forFileNames()) : QString();
    const QString head = SanitiseFileName(parts.number) + QLatin1Char('-') + date + QLatin1Char('-');
    // Only the company gives way: the number and the date say which order
    // the file is.
    const qsizetype room = OrderPdfBaseMaxBytes - head.toUtf8().size();
    return head + LeadingTextWithin(SanitiseFileName(parts.company), room);
}

QString LeadingTextWithin(const QString &text, qsizetype maxUtf8Bytes)
{
    if (text.toUtf8().size() <= maxUtf8Bytes)
        return text;
    if (maxUtf8Bytes <= 0)
        return {};
    // Cut between characters as the reader sees them: never inside a
    // surrogate pair nor between a letter and its accent.
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    for (qsizetype at = boundaries.toNextBoundary(); at > 0; at = boundaries.toNextBoundary()) {
        if (QStringView(text).left(at).toUtf8().size() > maxUtf8Bytes)
            break;
        fits = at;
    }
    return text.left(fits);
}

QString OrderPdfBaseName(const TOrder &order, OrderPdfKind kind, const QString &dateFormat)
{
    return OrderPdfBaseName(OrderPdfNamePartsOf(order, kind), dateFormat);
}

QString OrderPdfFileName(const QString &base, int copy)
{
    return base + QLatin1Char('-') + QString::number(copy) + QStringLiteral(".pdf");
}

PdfFileListing::PdfFileListing(const QString &folder, const QString &prefix)
{
    // The name filter is case-blind: "*.PDF" is listed too. Neither sorted
    // nor looked at further than its name.
    QDirIterator it(folder, {QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) && name.startsWith(prefix, Qt::CaseInsensitive))
            stored_.insert(name.toLower(), name);
    }
}

PdfFileListing PdfFileListing::ofNames(const QStringList &fileNames)
{
    return PdfFileListing().with(fileNames);
}

PdfFileListing PdfFileListing::with(const QStringList &fileNames) const
{
    PdfFileListing listing = *this;
    for (const QString &name : fileNames)
        if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            listing.stored_.insert(name.toLower(), name);
    return listing;
}

int NextOrderPdfCopy(const PdfFileListing &archive, const QString &base)
{
    if (!archive.contains(OrderPdfFileName(base, 1)))
        return 1;
    int copy = 2;
    while (archive.contains(OrderPdfFileName(base, copy)))
        ++copy;
    return copy;
}

int LatestOrderPdfCopy(const PdfFileListing &listing, const QString &base)
{
    // The names of the listing, not every number: base-N.pdf for N from 1 to
    // 999 written without leading zeros.
    const QString prefix = base.toLower() + QLatin1Char('-');
    const QLatin1String suffix(".pdf");
    int latest = 0;
    for (const QString &name : listing.names()) {
        if (!name.startsWith(prefix) || !name.endsWith(suffix))
            continue;
        const QStringView digits = QStringView(name).mid(prefix.size(), name.size() - prefix.size() - suffix.size());
        if (digits.isEmpty() || digits.size() > 3 || digits.front() == QLatin1Char('0'))
            continue;
        int copy = 0;
        for (QChar c : digits)
            copy = c >= QLatin1Char('0') && c <= QLatin1Char('9') ? copy * 10 + (c.unicode() - '0') : -1000;
        if (copy > latest)
            latest = copy;
    }
    return latest;
}

QString FindLatestOrderPdf(const TOrder &order, OrderPdfKind kind)
{
    const QString folder = OrderPdfFolder();
    const QString base = OrderPdfBaseName(order, kind);
    const PdfFileListing listing(folder, base);
    const int copy = LatestOrderPdfCopy(listing, base);
    if (copy == 0)
        return QLatin1String(NoOrderPdfFound);
    return folder + listing.storedName(OrderPdfFileName(base, copy));
}

QString OrderDocumentFileName(const TOrder &order)
{
    const QString base = OrderPdfBaseName(order, OrderPdfKindOf(order));
    const PdfFileListing listing(OrderPdfFolder());
    int copy = 1;
    while (listing.contains(OrderPdfFileName(base, copy + 1)) && listing.contains(OrderPdfFileName(base, copy)))
        ++copy;
    return OrderPdfFileName(base, copy);
}

QString MoveFileIfDifferentFolder(const QString &source, const QString &targetFolder)
{
    const QFileInfo from(source);
    if (!from.exists())
        return {};
    const QString folder = AppPaths::withSlash(targetFolder);
    if (QDir(from.absolutePath()) == QDir(folder))
        return {};
    // Another file of the name is neither replaced nor lost; case does not
    // tell names apart on the file systems the folders may sit on.
    QSet<QString> taken;
    for (const QString &name : filesOf(folder))
        taken.insert(name.toLower());
    QString name = from.fileName();
    if (taken.contains(name.toLower())) {
        const QString stem = from.completeBaseName();
        const QString suffix = from.suffix().isEmpty() ? QString() : QLatin1Char('.') + from.suffix();
        int n = 2;
        do
            name = stem + QStringLiteral(" (") + QString::number(n++) + QLatin1Char(')') + suffix;
        while (taken.contains(name.toLower()));
    }
    const QString target = folder + name;
    // QFile::rename never replaces a file; across file systems it copies and
    // removes the source only once the copy is complete.
    if (!QFile::rename(from.absoluteFilePath(), target))
        return {};
    return target;
}

bool LooksLikeOrderPdfName(const QString &fileName)
{
    // Day first ("05-Mar-2009") or month first ("Mar-05-2009"), whichever the
    // date order was when the file was saved; month names of any language.
    static const QRegularExpression shape(
        QStringLiteral("^.+-(\\d{1,2}-[^-\\d]+-\\d{4}|[^-\\d]+-\\d{1,2}-\\d{4})-.+-\\d+\\.pdf$"),
        QRegularExpression::CaseInsensitiveOption);
    return shape.match(fileName).hasMatch();
}

QStringList OrderPdfsToArchive(const QStringList &bases, const QStringList &folderFileNames)
{
    // The folder's copies by base name (lower case) and copy number: one pass
    // over the folder instead of a thousand look-ups for every order. A copy
    // number is written without leading zeros, as OrderPdfFileName writes it.
    static const QRegularExpression copyName(QStringLiteral("^(.*)-([1-9]\\d{0,3})\\.pdf$"),
                                             QRegularExpression::CaseInsensitiveOption);
    QHash<QString, QList<std::pair<int, QString>>> copies;
    for (const QString &name : folderFileNames) {
        const QRegularExpressionMatch m = copyName.match(name);
        const int copy = m.hasMatch() ? m.captured(2).toInt() : 0;
        if (copy >= 1 && copy <= 1000)
            copies[m.captured(1).toLower()] << std::pair{copy, name.toLower()};
    }
    QSet<QString> kept;
    QSet<QString> marked;
    for (const QString &base : bases) {
        const auto found = copies.constFind(base.toLower());
        if (found == copies.constEnd())
            continue;
        // The newest copy stays, the others go.
        int newest = 0;
        QString newestName;
        for (const auto &[copy, name] : *found) {
            if (copy > newest) {
                newest = copy;
                newestName = name;
            }
        }
        for (const auto &[copy, name] : *found)
            (name == newestName ? kept : marked).insert(name);
    }
    QStringList out;
    for (const QString &name : folderFileNames) {
        const QString lower = name.toLower();
        if (kept.contains(lower))
            continue;
        if (marked.contains(lower) || LooksLikeOrderPdfName(name))
            out << name;
    }
    return out;
}

bool OrderPdfFolderHoldsPdfs()
{
    // Name filters match regardless of case, so "X.PDF" counts too.
    const QStringList pdfs = QDir(OrderPdfFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files | QDir::Hidden);
    return !pdfs.isEmpty();
}

OrderPdfArchiveStop ArchiveOrderPdfFiles(const QSqlDatabase &db, OrderPdfNames names, QString *folderText)
{
    const QString folder = OrderPdfFolder();
    const QString archive = OrderPdfArchiveFolder();
    for (const auto &[path, named] : {std::pair{folder, folder}, std::pair{archive, folder + QStringLiteral("Archive/")}}) {
        if (QFileInfo(path).isDir() || AppPaths::makeFolder(path))
            continue;
        if (folderText)
            *folderText = TranslateText("PROGRAM_NAME was unable to create the folder below while archiving:")
                + QStringLiteral("\n\n") + named + QStringLiteral("\n\n") + TranslateText("Archiving has been aborted.");
        return OrderPdfArchiveStop::FolderNotMade;
    }

    // Every order of the database, not just the ones listed: a hidden or
    // filtered order's newest copy stays too.
    TOrderList orders;
    if (!TOrderLoader(db).LoadAllOrders(orders))
        return OrderPdfArchiveStop::OrdersUnread;
    QStringList bases;
    const QString dateFormat = OrderPdfDateFormat();
    for (const auto &order : orders) {
        const QList<OrderPdfKind> kinds = names == OrderPdfNames::Both
            ? QList<OrderPdfKind>{OrderPdfKind::PurchaseOrder, OrderPdfKind::QuoteRequest}
            : QList<OrderPdfKind>{OrderPdfKindOf(*order)};
        for (OrderPdfKind kind : kinds) {
            const OrderPdfNameParts parts = OrderPdfNamePartsOf(*order, kind);
            if (parts.complete())
                bases << OrderPdfBaseName(parts, dateFormat);
        }
    }
    for (const QString &name : OrderPdfsToArchive(bases, filesOf(folder)))
        MoveFileIfDifferentFolder(folder + name, archive);
    return OrderPdfArchiveStop::None;
}

bool ArchiveOrderPdfs(const QSqlDatabase &db)
{
    QString folderText;
    switch (ArchiveOrderPdfFiles(db, OrderPdfNames::Both, &folderText)) {
    case OrderPdfArchiveStop::None:
        return true;
    case OrderPdfArchiveStop::FolderNotMade:
        ShowTaskMessage(folderText, IconError, ButtonOk);
        return false;
    case OrderPdfArchiveStop::OrdersUnread:
        // Damage in the file is named once, by itself.
        if (!databaseDamageMet(db))
            ShowInfoMessage(
                TranslateText("An error occurred while archiving the old Quote Request and Purchase Order PDF's."));
        return false;
    }
    return false;
}
