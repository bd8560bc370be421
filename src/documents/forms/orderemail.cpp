/*
 * Builds the order e-mail window, which previews an HTML mail made from a template for the order
 * and sends it, optionally with the order document as a PDF, a progress chart and extra files.
 * ComposeOrderEmail creates the window and calls PrepareOrderEmail to fill the fields, load the
 * template and save the chart pictures into the data folder. It then runs the window modally and
 * refreshes the main window afterwards. Sending is SendOrderEmail under sendAndClose: it checks
 * the account and addresses, makes the attachments in a temporary folder, sends with progress, and
 * logs the mail and memos. The saved chart pictures are removed when the window is destroyed, if
 * any save succeeded.
 */
#include "orderemail.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/returninfield.h"
#include "core/messages.h"
#include "documents/forms/mailcommands.h"
#include "documents/forms/mailwindowparts.h"
#include "documents/forms/orderdocumentcommands.h"
#include "documents/mail/mailsequence.h"
#include "documents/mail/ordermail.h"
#include "documents/mail/ordermailtemplate.h"
#include "documents/mail/sentmaillog.h"
#include "orders/forms/ordercommandhost.h"
#include "orders/forms/orderdocuments.h"
#include "orders/orderrecords.h"
#include "orders/progresschart.h"
#include "platform/apppaths.h"
#include "platform/clock.h"
#include "platform/wholefile.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLineEdit *edit(const char *name, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    // At most 255 characters; PrepareOrderEmail cuts its values to the same length.
    e->setMaxLength(255);
    return e;
}

QCheckBox *check(const char *name, const QString &text, QWidget *parent)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

TfrmEmailDisplay::TfrmEmailDisplay(TOrder &order, const TSettings &settings, const QSqlDatabase &db,
                                   OrderPdfWriter &pdfWriter, QWidget *parent)
    : MailSendingDialog(7, parent)
    , order_(order)
    , pdfWriter_(pdfWriter)
    , settings_(settings)
    , db_(db)
    , dataFolder_(App().DocumentsFolder)
{
    setObjectName(QStringLiteral("TfrmEmailDisplay"));
    setWindowTitle(TranslateText("Email Preview"));
    auto *layout = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    tbiPrintSelectedOrder = button("tbiPrintSelectedOrder", TranslateText("Print Preview Purchase Order"), this);
    accountBar = new MailAccountBar(this);
    // The bar's label, kept under the window's own name.
    lblAccountName = accountBar->lblAccountName;
    top->addWidget(tbiPrintSelectedOrder);
    top->addSpacing(24);
    top->addWidget(accountBar, 1);
    layout->addLayout(top);

    auto *form = new QFormLayout;
    txtEmailTo = edit("txtEmailTo", this);
    txtEmailCC = edit("txtEmailCC", this);
    txtEmailSubject = edit("txtEmailSubject", this);
    memAdditionalComments = edit("memAdditionalComments", this);
    form->addRow(TranslateText("To:"), txtEmailTo);
    form->addRow(TranslateText("CC:"), txtEmailCC);
    form->addRow(TranslateText("Subject:"), txtEmailSubject);
    auto *extra = new QHBoxLayout;
    btnUpdatePreview = button("btnUpdatePreview", TranslateText("Update Preview"), this);
    extra->addWidget(memAdditionalComments, 1);
    extra->addWidget(btnUpdatePreview);
    form->addRow(TranslateText("Additional Text:"), extra);
    // QFormLayout binds each label to its field.
    for (QLineEdit *e : {txtEmailTo, txtEmailCC, txtEmailSubject})
        if (auto *l = qobject_cast<QLabel *>(form->labelForField(e)))
            l->setBuddy(e);
    if (auto *l = qobject_cast<QLabel *>(form->labelForField(extra)))
        l->setBuddy(memAdditionalComments);
    layout->addLayout(form);

    WebBrowser1 = new QTextBrowser(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    WebBrowser1->setAccessibleName(TranslateText("Email Preview"));
    WebBrowser1->setMinimumSize(698, 210);
    WebBrowser1->setOpenLinks(false);
    layout->addWidget(WebBrowser1, 1);

    auto *boxes = new QHBoxLayout;
    chkRequestReadReceipt = check("chkRequestReadReceipt", TranslateText("Request Read Receipt"), this);
    chkRequestReadReceipt->setChecked(true);
    elcb_IncludeProcessChart = check("elcb_IncludeProcessChart", TranslateText("Include Process Chart"), this);
    chkIncludePurchaseOrderAsPDF =
        check("chkIncludePurchaseOrderAsPDF", TranslateText("Include Purchase Order as PDF Attachment"), this);
    chkZipPDFAttachment = check("chkZipPDFAttachment", TranslateText("Zip the PDF Attachment"), this);
    for (QCheckBox *c : {chkRequestReadReceipt, elcb_IncludeProcessChart, chkIncludePurchaseOrderAsPDF, chkZipPDFAttachment})
        boxes->addWidget(c);
    layout->addLayout(boxes);

    attachments = new MailAttachmentList(this);
    layout->addWidget(attachments);

    auto *bottom = new QHBoxLayout;
    makeEmailingProgress(this, lblEmailing, prgEmailing);
    elbtnSendEmail = button("elbtnSendEmail", TranslateText("Send Email"), this);
    elbtnCancelEmail = button("elbtnCancelEmail", TranslateText("Don't Send Email"), this);
    bottom->addWidget(lblEmailing);
    bottom->addWidget(prgEmailing, 1);
    bottom->addStretch();
    bottom->addWidget(elbtnSendEmail);
    bottom->addWidget(elbtnCancelEmail);
    layout->addLayout(bottom);

    tmrUpdatePreview = new QTimer(this);
    tmrUpdatePreview->setSingleShot(true);
    tmrUpdatePreview->setInterval(100);
    // The button stays off until the additional text is edited, and goes off again when clicked.
    btnUpdatePreview->setEnabled(false);

    connect(memAdditionalComments, &QLineEdit::textEdited, this, [this] { btnUpdatePreview->setEnabled(true); });
    connect(memAdditionalComments, &QLineEdit::returnPressed, btnUpdatePreview, &QPushButton::click);
    connect(btnUpdatePreview, &QPushButton::clicked, this, [this] {
        btnUpdatePreview->setEnabled(false);
        // The single-shot timer refreshes 100 ms later; refreshPreview also stops it, so a refresh
        // in between drops the pending one.
        tmrUpdatePreview->start();
    });
    connect(tmrUpdatePreview, &QTimer::timeout, this, [this] { refreshPreview(true); });
    connect(elcb_IncludeProcessChart, &QCheckBox::toggled, this, [this] { refreshPreview(false); });
    connect(chkRequestReadReceipt, &QCheckBox::toggled, this, [this] { refreshPreview(false); });
    // The zip option is usable only while the PDF is included.
    connect(chkIncludePurchaseOrderAsPDF, &QCheckBox::toggled, chkZipPDFAttachment, &QCheckBox::setEnabled);
    connect(elbtnSendEmail, &QPushButton::clicked, this, &TfrmEmailDisplay::elbtnSendEmailClick);
    connect(elbtnCancelEmail, &QPushButton::clicked, this, &MailSendingDialog::cancel);
    connect(tbiPrintSelectedOrder, &QPushButton::clicked, this, [this] {
        // previewOrder stays empty unless the creator sets it, and then the button does nothing.
        if (previewOrder)
            previewOrder();
    });
    // Return sends, the window's main action; in the one-line text it
    // refreshes the preview and must not send.
    elbtnSendEmail->setDefault(true);
    KeepReturnInField(memAdditionalComments);
    elbtnCancelEmail->setAutoDefault(false);
    btnUpdatePreview->setAutoDefault(false);
    tbiPrintSelectedOrder->setAutoDefault(false);
}

TfrmEmailDisplay::~TfrmEmailDisplay()
{
    // The chart files are removed only when a chart save succeeded in some preparation.
    if (chartSaved_)
        RemoveOrderMailChart(dataFolder_);
}

void TfrmEmailDisplay::PrepareOrderEmail(const QString &stageTitle, const TGraphicalState &stage, bool includePdf)
{
    memAdditionalComments->clear();
    // The account is copied now; the copy gives the CC field and the sent-mail log row, and it
    // must be configured for the mail to go.
    copy_ = TakeEmailAccountCopy(settings_, CurrentEmailAccounts().current());
    accountBar->SyncEmailAccountMenus();
    stageText_ = BuiltInStageText(stage.EmailText);
    // The stage's built-in text, filled with the order's values, becomes the body; the same stage
    // text also goes into the log row.
    bodyText_ = FillBodyText(stageText_, order_);

    const bool quote = order_.Quote;
    chkIncludePurchaseOrderAsPDF->setText(quote ? TranslateText("Include Quote Request as PDF Attachment")
                                                : TranslateText("Include Purchase Order as PDF Attachment"));
    tbiPrintSelectedOrder->setText(quote ? TranslateText("Print Preview Quote Request")
                                         : TranslateText("Print Preview Purchase Order"));
    txtEmailTo->setText(order_.EmailAddress.left(255));
    txtEmailCC->setText(copy_.UserCC.left(255));
    txtEmailSubject->setText(OrderMailSubject(order_, settings_, BuiltInStageText(stageTitle)).left(255));
    chkIncludePurchaseOrderAsPDF->setChecked(includePdf);
    chkZipPDFAttachment->setEnabled(includePdf);
    chkZipPDFAttachment->setChecked(false);
    attachments->clear();

    const QString templatePath = OrderMailTemplatePath(dataFolder_, quote);
    templateLines_.clear();
    // A missing or unreadable template leaves templateLines_ empty, which keeps the preview blank
    // and skips the chart save.
    if (!QFileInfo::exists(templatePath) || !LoadOrderMailTemplate(templatePath, templateLines_)) {
        templateLines_.clear();
        ShowInfoMessage(TranslateText("Error loading HTML Template - ") + templatePath);
        return;
    }
    plainText_ = ExtractPlainTextSection(templateLines_, order_);
    // The flag stays true once any save succeeded, so a later failed save, which removes the files
    // itself, still leaves the destructor's cleanup on.
    chartSaved_ = SaveOrderMailChart(order_, &stage, dataFolder_) || chartSaved_;
    refreshPreview(false);
}

void TfrmEmailDisplay::refreshPreview(bool readEdits)
{
    Q_UNUSED(readEdits) // the edits are read whenever the HTML is made
    tmrUpdatePreview->stop();
    if (templateLines_.isEmpty())
        return;
    // Filled the same way as the mail SendOrderEmail sends, but through FillPreviewTemplate.
    TOrderMailFill fill;
    fill.BodyText = bodyText_;
    fill.AdditionalText = memAdditionalComments->text();
    fill.IncludeProcessChart = elcb_IncludeProcessChart->isChecked();
    fill.DataFolder = dataFolder_;
    ShowHtmlPreview(FillPreviewTemplate(templateLines_, fill, order_, settings_));
}

void TfrmEmailDisplay::ShowHtmlPreview(const QString &html)
{
    WebBrowser1->clear();
    // Relative image names in the HTML resolve against the data folder.
    WebBrowser1->setSearchPaths({dataFolder_});
    WebBrowser1->setHtml(html);
}

void TfrmEmailDisplay::elbtnSendEmailClick()
{
    // Only a return of 6 closes the window; 0 keeps it open for another try.
    sendAndClose([this] { return SendOrderEmail() == 6; });
}

int TfrmEmailDisplay::SendOrderEmail()
{
    TMailFields fields;
    fields.To = txtEmailTo->text();
    fields.Subject = txtEmailSubject->text();
    fields.CC = txtEmailCC->text();
    fields.RequestReadReceipt = chkRequestReadReceipt->isChecked();
    // Every refusal returns 0 before any file is made or the server is asked.
    if (!IsAccountCopyConfigured(copy_)) {
        ShowInfoMessage(TranslateText("Your Email options have not been configured for this account.  Please choose "
                                      "another Account."));
        return 0;
    }
    if (fields.To.trimmed().isEmpty()) {
        ShowInfoMessage(TranslateText("You must enter a To: Email address before sending an Email."));
        return 0;
    }
    if (!CheckMailAddresses(fields))
        return 0;
    // The account may have been switched while the window was open.
    const TEmailAccountCopy current = TakeEmailAccountCopy(settings_, CurrentEmailAccounts().current());

    // The PDF and its zip live only as long as this send.
    QTemporaryDir work;
    TOrderMailFiles files;
    files.LogoPath = OrderMailLogoPath(settings_, dataFolder_);
    // The data folder is joined without a separator, so it must end with one.
    const QString chart = dataFolder_ + QString::fromLatin1(OrderMailTemplate::ChartPicture);
    // A chart is attached only when asked for and when its picture exists; a missing picture is
    // left out silently.
    if (elcb_IncludeProcessChart->isChecked() && QFileInfo::exists(chart))
        files.ChartPath = chart;
    if (chkIncludePurchaseOrderAsPDF->isChecked()) {
        // A temporary folder that could not be made stops the send only when the PDF is wanted.
        if (!work.isValid()) {
            ShowInfoMessage(TranslateText("An error occurred while saving an Acrobat PDF to:\r\n\r\n") + work.path());
            return 0;
        }
        files.DocumentPath = MakeOrderMailDocument(order_, pdfWriter_, work.path(), chkZipPDFAttachment->isChecked());
        // An empty path means the document was not made, and the send stops with 0.
        if (files.DocumentPath.isEmpty())
            return 0;
    }
    files.AttachedFiles = attachments->paths();
    AddOrderMailParts(fields, files);

    TOrderMailFill fill;
    fill.BodyText = bodyText_;
    fill.AdditionalText = memAdditionalComments->text();
    fill.IncludeProcessChart = elcb_IncludeProcessChart->isChecked();
    fill.DataFolder = dataFolder_;
    fields.Html = FillSendTemplate(templateLines_, fill, order_, settings_);
    fields.Text = plainText_;

    // The mail is prepared with the account current now, which may differ from the copy taken at
    // preparation.
    const TPreparedMail mail = PrepareMail(current, fields, Mailer::OrderEmail, MailCaFile());
    // sending_ makes cancel() and closing act on the send, and Send stays off until it returns.
    sending_ = true;
    elbtnSendEmail->setEnabled(false);
    const SmtpResult result = sendShowingProgress(mail, Mailer::OrderEmail, lblEmailing, prgEmailing);
    sending_ = false;
    elbtnSendEmail->setEnabled(true);
    // Any result that is not ok shows the SMTP message and keeps the window open; nothing is
    // logged.
    if (!result.ok()) {
        ShowInfoMessage(SmtpFailureMessage(Mailer::OrderEmail, result));
        return 0;
    }

    // Names for the log and memos: the order document first, then the attached files in list
    // order.
    QStringList names;
    if (!files.DocumentPath.isEmpty())
        names << QFileInfo(files.DocumentPath).fileName();
    for (const QString &p : files.AttachedFiles)
        names << QFileInfo(p).fileName();
    InsertSentEmailRow(db_, SentEmailRowFor(copy_, fields, stageText_, order_.OrderID, order_.SupplierID, names));
    InsertOrderMailMemos(db_, order_.OrderID, names, Clock::now(), settings_);   // a failed memo is not told
    ShowAutoCloseMessage(order_.Quote ? TranslateText("The Quotation Request Email has been sent.")
                                      : TranslateText("The Purchase Order Email has been sent."),
                         1000, this);
    return 6;
}



bool SaveOrderMailChart(TOrder &order, const TGraphicalState *stage, const QString &dataFolder)
{
    TGraphicalStateChart &chart = order.ProgressChart();
    // An empty chart saves nothing and returns false.
    if (chart.count() == 0)
        return false;
    QImage picture(225, 1, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The chart paints on the main window's picture again however this ends.
    struct Restore {
        // The members after chart read it during brace initialisation, so they hold the values
        // from before the chart is redirected below.
        TGraphicalStateChart &chart;
        QImage *target = chart.TargetBitmap;
        int width = chart.LastWidth;
        int height = chart.LastHeight;
        bool compact = chart.CompactMode;
        ~Restore()
        {
            chart.TargetBitmap = target;
            chart.CompactMode = compact;
            // Without a former target or width nothing is redrawn.
            if (target && width > 0)
                chart.LayoutAndDraw(width, height);
        }
    } restore{chart};
    chart.TargetBitmap = &picture;
    chart.DrawCompact(225, 1);
    // One past the stage box's bottom edge, or 0 without a stage.
    const int stageBottom = stage ? stage->BoxRect.bottom() + 1 : 0;
    const QImage cut = CutOrderMailChart(picture, order.OrderCompleted, stageBottom);
    const QString base = dataFolder + QStringLiteral("chart-saved");
    // BMP is written first, then JPG, as chart-saved.bmp and chart-saved.jpg in the data folder.
    for (const char *format : {"BMP", "JPG"}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        const QString path = base + QLatin1Char('.') + QString::fromLatin1(format).toLower();
        // Private like every file of the data folder, also over an older one.
        if (!cut.save(&buffer, format) || !WriteWholeFile(path, bytes, nullptr, AppPaths::PrivateFileMode)) {
            // A failure removes whatever was written, so no partial set stays behind.
            RemoveOrderMailChart(dataFolder);
            return false;
        }
    }
    return true;
}

void RemoveOrderMailChart(const QString &dataFolder)
{
    for (const char *name : {"chart-saved.bmp", OrderMailTemplate::ChartPicture})
        QFile::remove(dataFolder + QLatin1String(name));
}

int ComposeOrderEmail(OrderCommandHost &host, TOrder &order, const TGraphicalState &stage, bool includePdf,
                      const QString &stageTitle)
{
    // An account that is not configured returns 7 without opening the window.
    if (!CurrentEmailAccounts().EnsureEmailAccountConfigured())
        return 7;
    int result = 7;
    {
        TfrmEmailDisplay window(order, App().Settings, TdmOrders::dbKavelund(), host.orderDocuments(), host.hostWindow());
        window.previewOrder = [&host] { PreviewOrder(host, false); };
        window.PrepareOrderEmail(stageTitle, stage, includePdf);
        ModalDialogScope modal;
        // Any result but 6 becomes 7.
        result = window.exec() == 6 ? 6 : 7;
    }
    // Refreshed whether or not a mail was sent.
    RefreshAfterOrderMail(host);
    return result;
}
