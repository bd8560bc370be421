#include "documents/activityreport.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/programimages.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "platform/clock.h"

#include <QFileInfo>

namespace {

// The thin blue line under the page header and above the page number.
const QColor SeparatorColour(0x1f, 0x4e, 0xa8);

} // namespace

TfrmActivityReport::TfrmActivityReport(const TActivityList &activities)
{
    for (const TActivityPtr &a : activities)
        if (a)
            activities_ << *a;

    BandReport &r = qrptActivityReport;
    r.reportTitle = TranslateText("Order Reminders Report");
    r.orientation = QPageLayout::Landscape;
    r.margins = QMarginsF(10, 10, 10, 10);
    r.footerOnLastPage = true;

    const ReportFont text = ReportFont::of(QStringLiteral("Tahoma"), 10);
    const ReportFont bold = text.withBold();

    ReportBand &header = r.use(r.pageHeaderBand, 123);
    header.addText(16, 8, 700, TranslateText("Order Reminders Report"), ReportFont::of(QStringLiteral("Arial Black"), 18));
    header.addText(16, 48, 115, TranslateText("Name:"), bold).sizedToText();
    userName_ = &header.addText(136, 48, 580, {}, text);
    header.addText(16, 72, 115, TranslateText("Company:"), bold).sizedToText();
    company_ = &header.addText(136, 72, 580, {}, text);
    header.addText(16, 96, 115, TranslateText("Report Created:"), bold).sizedToText();
    created_ = &header.addText(136, 96, 580, {}, text);
    logo_ = &header.addImage(QRectF(728, 5, 200, 100), QImage());
    separators_ << &header.addRectangle(QRectF(16, 114, 1015, 4), 0, SeparatorColour, SeparatorColour);

    ReportBand &title = r.use(r.titleBand, 32);
    const struct { double left; const char *text; } headings[] = {
        {16, "Completed:"}, {96, "Priority:"}, {160, "Supplier:"}, {280, "Subject:"},
        {528, "Due Date:"}, {672, "Reminder Date:"}, {816, "Completed Date:"}};
    for (const auto &h : headings)
        title.addText(h.left, 8, 140, TranslateText(h.text), bold);

    ReportBand &detail = r.use(r.detailBand, 16);
    completed_ = &detail.addText(16, 0, 73, {}, text).wrap();
    priority_ = &detail.addText(96, 0, 57, {}, text).wrap();
    supplier_ = &detail.addText(160, 0, 113, {}, text).wrap();
    subject_ = &detail.addText(280, 0, 241, {}, text).wrap();
    dueDate_ = &detail.addText(528, 0, 137, {}, text).wrap();
    reminderDate_ = &detail.addText(672, 0, 137, {}, text).wrap();
    completedDate_ = &detail.addText(816, 0, 137, {}, text).wrap();

    ReportBand &summary = r.use(r.summaryBand, 144);
    summary.addText(16, 24, 400, TranslateText("Order Reminders Summary:"), bold);
    const char *countLabels[] = {"Total Order Reminders:", "Completed Order Reminders:",
                                 "Incomplete Order Reminders:", "Overdue Order Reminders:"};
    ReportElement **countValues[] = {&totalCount_, &completedCount_, &incompleteCount_, &overdueCount_};
    for (int i = 0; i < 4; ++i) {
        summary.addText(16, 48 + 24 * i, 195, TranslateText(countLabels[i]), text);
        *countValues[i] = &summary.addText(216, 48 + 24 * i, 200, {}, text);
    }

    ReportBand &footer = r.use(r.pageFooterBand, 24);
    separators_ << &footer.addRectangle(QRectF(16, 2, 1015, 4), 0, SeparatorColour, SeparatorColour);
    pageNumber_ = &footer
                       .addPageNumber(858, 7, 173, TranslateText("Page") + QLatin1Char(' '),
                                      ReportFont::of(QStringLiteral("Tahoma"), 8))
                       .align(Qt::AlignRight);

    r.beforePrint = [this] { qrptActivityReportBeforePrint(); };
    r.onNeedData = [this] { return qrptActivityReportNeedData(); };
}

void TfrmActivityReport::qrptActivityReportBeforePrint()
{
    const TSettings &s = App().Settings;
    qrptActivityReport.paper = ReportFormsPaper();
    // The lines and the page number reach to the right margin of the paper
    // chosen: Letter's landscape page is narrower than A4's.
    const double width = qrptActivityReport.bandWidth();
    for (ReportElement *separator : separators_) {
        separator->show(s.DisplayBlueLineSeparator);
        separator->rect.setRight(width - 16);
    }
    pageNumber_->rect.moveRight(width - 16);
    // The user's logo when set and present (stretched only when asked),
    // else the program's.
    const bool custom = s.UseCustomCompanyLogo && QFileInfo::exists(s.CustomCompanyLogoPath);
    QImage logo;
    if (custom)
        logo.load(s.CustomCompanyLogoPath);
    if (logo.isNull()) {
        // The program's logo is larger than the box: fitted, not cut.
        logo = ProgramResourceImage(QStringLiteral("REPORT_LOGO"))
                   .toImage()
                   .scaled(QSize(200, 100), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    logo_->image = logo;
    logo_->fit = custom && s.StretchCompanyLogo ? ReportElement::Stretch : ReportElement::Unscaled;
    userName_->text = s.Name;
    company_->text = s.Company;
    now_ = Clock::now();
    created_->text = FormatDateTime(MediumDateFormatFor(s.MediumDateFormat), now_);
    next_ = 0;
    counts_ = ActivityCounts();
}

bool TfrmActivityReport::qrptActivityReportNeedData()
{
    if (next_ >= activities_.size()) {
        totalCount_->text = QString::number(counts_.total);
        completedCount_->text = QString::number(counts_.completed);
        incompleteCount_->text = QString::number(counts_.incomplete());
        overdueCount_->text = QString::number(counts_.overdue);
        return false;
    }
    const TActivity &a = activities_.at(next_++);
    completed_->text = a.Completed ? TranslateText("Yes") : TranslateText("No");
    priority_->text = a.Priority;
    supplier_->text = a.Supplier;
    subject_->text = a.Subject;
    dueDate_->text = ActivityDateText(a.DueDate);
    reminderDate_->text = ActivityDateText(a.AlarmDate, a.Alarm);
    completedDate_->text = ActivityDateText(a.CompletedDate, a.Completed);
    ++counts_.total;
    if (AlarmDue(a, now_))
        ++counts_.overdue;
    if (a.Completed)
        ++counts_.completed;
    return true;
}
