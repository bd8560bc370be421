#pragma once

#include "documents/forms/mailwindowparts.h"

#include "documents/mail/mailaccounts.h"

#include <QSqlDatabase>
#include <QStringList>

#include <functional>

class MailAccountBar;
class MailAttachmentList;
class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTimer;
class TGraphicalState;
class OrderPdfWriter;
class TOrder;
class OrderCommandHost;
struct TSettings;

// "Email Preview": the order's HTML mail with the chart picture, the order
// document as a PDF (or zipped) and up to three files, sent through the
// current account. Closes with 6 when sent, 7 when not; a failed attempt
// leaves it open. While a mail is on its way the window keeps painting, and
// "Don't Send Email" or Escape cancels the send (the window stays open).
class TfrmEmailDisplay : public MailSendingDialog
{
    Q_OBJECT
public:
    // The order's document is written through pdfWriter.
    TfrmEmailDisplay(TOrder &order, const TSettings &settings, const QSqlDatabase &db, OrderPdfWriter &pdfWriter,
                     QWidget *parent = nullptr);
    ~TfrmEmailDisplay() override;

    QLineEdit *txtEmailTo;
    QLineEdit *txtEmailCC;
    QLineEdit *txtEmailSubject;
    QLineEdit *memAdditionalComments;
    QPushButton *btnUpdatePreview;
    QTextBrowser *WebBrowser1;
    QCheckBox *chkRequestReadReceipt;
    QCheckBox *elcb_IncludeProcessChart;
    QCheckBox *chkIncludePurchaseOrderAsPDF;
    QCheckBox *chkZipPDFAttachment;
    MailAttachmentList *attachments;
    QPushButton *elbtnSendEmail;
    QPushButton *elbtnCancelEmail;
    QPushButton *tbiPrintSelectedOrder;
    QLabel *lblEmailing;
    QProgressBar *prgEmailing;
    MailAccountBar *accountBar;
    QLabel *lblAccountName;
    QTimer *tmrUpdatePreview;

    // Fills the window for the stage (its e-mail text and title).
    void PrepareOrderEmail(const QString &stageTitle, const TGraphicalState &stage, bool includePdf);
    // The "Send Email" action: 6 sent (the window closes), 0 not.
    int SendOrderEmail();
    void ShowHtmlPreview(const QString &html);
    // The preview of the order's document (the print item).
    std::function<void()> previewOrder;

private:
    void elbtnSendEmailClick();
    void refreshPreview(bool readEdits);

    TOrder &order_;
    OrderPdfWriter &pdfWriter_;
    const TSettings &settings_;
    QSqlDatabase db_;
    TEmailAccountCopy copy_;
    QStringList templateLines_;
    QString stageText_;      // unfilled, in the mail's language: logged
    QString bodyText_;       // after FillBodyText
    QString plainText_;
    QString dataFolder_;
    bool chartSaved_ = false; // the chart pictures are this window's to remove
};

// The stage e-mail of the selected order: the account guard, the window,
// its modal run. 6 when the mail was sent, else 7. The caller refreshes the
// order's memos and the sent-mail grids.
int ComposeOrderEmail(OrderCommandHost &host, TOrder &order, const TGraphicalState &stage, bool includePdf,
                      const QString &stageTitle);

// The chart picture the mail carries, saved as "chart-saved.bmp" and
// "chart-saved.jpg" in the data folder, readable by the user alone; the chart
// goes back to its own picture afterwards. False, with neither file left,
// when it could not be saved. The window that saved them removes them when
// it closes (RemoveOrderMailChart): they show an order's progress.
bool SaveOrderMailChart(TOrder &order, const TGraphicalState *stage, const QString &dataFolder);
void RemoveOrderMailChart(const QString &dataFolder);
