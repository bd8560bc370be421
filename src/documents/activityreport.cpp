/*
 * Builds the layout of the landscape Order Reminders report once, keeping pointers to every
 * element whose text or size changes per run. The report engine calls beforePrint first, which
 * sets the paper and the widths that depend on it, the logo and the header facts, and resets the
 * row cursor and counts. It then calls onNeedData once per detail row, each call filling the row
 * cells from the next copied reminder and adding to the counts. The call that finds no reminder
 * left writes the four summary counts and returns false, ending the rows.
 */
#include "documents/activityreport.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/messages.h"
#include "core/programimages.h"
#include "core/startdefaults.h"
#include "core/translation.h"
#include "documents/listingreportparts.h"
#include "platform/clock.h"

#include <QFileInfo>

#include <tuple>

using namespace OrderDocumentText;
using ListingReportParts::AddLabelledValue;

namespace {

// The thin blue line under the page header and above the page number.
const QColor SeparatorColour(0x1f, 0x4e, 0xa8);

} // namespace

TfrmActivityReport::TfrmActivityReport(const TActivityList &activities)
{
    // Null entries are skipped; the rest are copied so later changes to the list do not alter a
    // report being printed.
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

    // The captions of every language stand whole: the values start after
    // the widest label, the columns are as wide as their headings' words
    // (the subject yields the room), and a heading wraps within its column.
    ReportBand &header = r.use(r.pageHeaderBand, 123);
    header
        .addText(16, 8, 700, TranslateText("Order Reminders Report"), ReportFont::of(QStringLiteral("Arial Black"), 18))
        .fitWidth(14);
    QList<LabelledValue> facts;
    // Each entry gives the row top, the untranslated label and where to store the value element;
    // rows stand 24 apart, at 48, 72 and 96.
    for (const auto &[top, label, value] : {std::tuple{48, "Name:", &userName_}, {72, "Company:", &company_},
                                            {96, "Report Created:", &created_}}) {
        facts << AddLabelledValue(header, top, 16, 136, 716, TranslateText(label), bold, text);
        *value = facts.last().value;
    }
    FitLabelColumn(facts);
    // The image stays empty until beforePrint picks the user's or the program's logo.
    logo_ = &header.addImage(QRectF(728, 5, 200, 100), QImage());
    // Kept so beforePrint can show or hide the line and stretch it to the paper's width.
    separators_ << &header.addRectangle(QRectF(16, 114, 1015, 4), 0, SeparatorColour, SeparatorColour);

    ReportBand &title = r.use(r.titleBand, 32);
    ReportBand &detail = r.use(r.detailBand, 16);
    const struct {
        double left;
        const char *text;
        double width;
        ReportElement **cell;
    } headings[] = {{16, "Completed:", 73, &completed_},     {96, "Priority:", 57, &priority_},
                    {160, "Supplier:", 113, &supplier_},     {280, "Subject:", 241, &subject_},
                    {528, "Due Date:", 137, &dueDate_},      {672, "Reminder Date:", 137, &reminderDate_},
                    {816, "Completed Date:", 137, &completedDate_}};
    QList<TableColumn> fitted;
    // Each column starts at its designed place and width and needs room for the widest word of its
    // translated bold heading.
    for (const auto &h : headings)
        fitted << TableColumn{h.left, h.width, WidestText({TranslateText(h.text)}, bold, true), h.width};
    constexpr int SubjectColumn = 3;
    // The subject, 241 wide as drawn, may give up room down to 120 so other headings keep their
    // words whole.
    fitted[SubjectColumn].least = 120;
    FitTableColumns(fitted, {SubjectColumn});
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        // The heading and the detail cell share the fitted left and width, so values stay under
        // their headings.
        title.addText(fitted[i].left, 8, fitted[i].width, TranslateText(headings[i].text), bold).wrap();
        *headings[i].cell = &detail.addText(fitted[i].left, 0, fitted[i].width, {}, text).wrap();
    }

    ReportBand &summary = r.use(r.summaryBand, 144);
    summary.addText(16, 24, 400, TranslateText("Order Reminders Summary:"), bold).wrap();
    const char *countLabels[] = {"Total Order Reminders:", "Completed Order Reminders:",
                                 "Incomplete Order Reminders:", "Overdue Order Reminders:"};
    ReportElement **countValues[] = {&totalCount_, &completedCount_, &incompleteCount_, &overdueCount_};
    QList<LabelledValue> counts;
    // The four counts stand 24 apart, at 48, 72, 96 and 120.
    for (int i = 0; i < 4; ++i) {
        counts << AddLabelledValue(summary, 48 + 24 * i, 16, 216, 416, TranslateText(countLabels[i]), text, text);
        *countValues[i] = counts.last().value;
    }
    FitLabelColumn(counts);

    ReportBand &footer = r.use(r.pageFooterBand, 24);
    separators_ << &footer.addRectangle(QRectF(16, 2, 1015, 4), 0, SeparatorColour, SeparatorColour);
    pageNumber_ = &footer
                       .addPageNumber(858, 7, 173, TranslateText("Page") + QLatin1Char(' '),
                                      ReportFont::of(QStringLiteral("Tahoma"), 8))
                       .align(Qt::AlignRight);

    // Copying is deleted, so the captured this and the stored element pointers stay with this one
    // object.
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
    // The right end is kept 16 from the band's edge, matching the 16 on the left: a band 1047 wide
    // gives 1031, the edge the layout was drawn with.
    for (ReportElement *separator : separators_) {
        separator->show(s.DisplayBlueLineSeparator);
        separator->rect.setRight(width - 16);
    }
    pageNumber_->rect.moveRight(width - 16);
    // The user's logo when set and present (stretched only when asked),
    // else the program's.
    const bool custom = s.UseCustomCompanyLogo && QFileInfo::exists(s.CustomCompanyLogoPath);
    QImage logo;
    // A file that fails to load leaves the image null and falls through to the program's logo.
    if (custom)
        logo.load(s.CustomCompanyLogoPath);
    if (logo.isNull()) {
        // The program's logo is larger than the box: fitted, not cut.
        logo = ProgramResourceImage(QStringLiteral("REPORT_LOGO"))
                   .toImage()
                   .scaled(QSize(200, 100), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    logo_->image = logo;
    // Only a custom logo is ever stretched; the program's is already scaled to the box.
    logo_->fit = custom && s.StretchCompanyLogo ? ReportElement::Stretch : ReportElement::Unscaled;
    userName_->text = s.Name;
    company_->text = s.Company;
    // One instant serves both the "Report Created" text and every overdue check, so all rows are
    // judged against the same time.
    now_ = Clock::now();
    created_->text = FormatDateTime(MediumDateFormatFor(s.MediumDateFormat), now_);
    // Resetting the cursor and counts lets the same report run again from the first reminder.
    next_ = 0;
    counts_ = ActivityCounts();
}

bool TfrmActivityReport::qrptActivityReportNeedData()
{
    // Only the call past the last reminder fills the summary, so its counts cover every row
    // printed.
    if (next_ >= activities_.size()) {
        totalCount_->text = QString::number(counts_.total);
        completedCount_->text = QString::number(counts_.completed);
        incompleteCount_->text = QString::number(counts_.incomplete());
        overdueCount_->text = QString::number(counts_.overdue);
        return false;
    }
    // The cursor moves on before the cells are filled, so each reminder is printed once.
    const TActivity &a = activities_.at(next_++);
    completed_->text = a.Completed ? TranslateText("Yes") : TranslateText("No");
    priority_->text = a.Priority;
    supplier_->text = a.Supplier;
    subject_->text = a.Subject;
    dueDate_->text = ActivityDateText(a.DueDate);
    // The reminder date goes with whether the reminder is set, the completed date with whether it
    // is done.
    reminderDate_->text = ActivityDateText(a.AlarmDate, a.Alarm);
    completedDate_->text = ActivityDateText(a.CompletedDate, a.Completed);
    ++counts_.total;
    if (AlarmDue(a, now_))
        ++counts_.overdue;
    if (a.Completed)
        ++counts_.completed;
    return true;
}
