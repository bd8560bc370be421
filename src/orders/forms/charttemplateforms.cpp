/*
 * Two dialogs around progress chart templates. TfrmManageOrderTemplates lists the stored
 * templates, filtered by description after a pause in typing, and previews the selected one. It
 * opens the chart editor to add or edit a template, saving when the editor is accepted, and
 * deletes a template unless it is the only one of its kind. TfrmSelectOrderTemplate is the
 * wizard's third step: it lists the templates of the quote or order kind, preselects the default
 * and previews the current one. On Next it loads the chosen template into the wizard order's
 * chart. Each dialog keeps its rows or ids by list position and a private chart used only for
 * previews.
 */
#include "orders/forms/charttemplateforms.h"

#include "core/appglobals.h"
#include "core/database/dmorders.h"
#include "core/forms/returninfield.h"
#include "core/forms/commandrunner.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/htmldelegate.h"
#include "core/forms/waitcursor.h"
#include "core/messages.h"
#include "orders/forms/chartpreview.h"
#include "orders/forms/chartview.h"
#include "orders/forms/stageeditor.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QShowEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <stdexcept>

using FormParts::text;

namespace {

// Every template read and write in this file uses the orders database connection.
QSqlDatabase db()
{
    return TdmOrders::dbKavelund();
}

void templateLoadFailed()
{
    ShowInfoMessage(text("An error occurred while loading the Progress Chart Template from the Orders Database."));
}

// Both dialogs use the same preview size: fixed 240 pixels wide and at least 300 high.
ChartView *previewView(const char *name, QWidget *parent)
{
    auto *view = new ChartView(parent);
    view->setObjectName(QLatin1String(name));
    view->setFixedWidth(240);
    view->setMinimumHeight(300);
    view->setSurround(PreviewSurround);
    return view;
}

} // namespace

// -- managing the templates -------------------------------------------------------------

TfrmManageOrderTemplates::TfrmManageOrderTemplates(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmManageOrderTemplates"));
    setWindowTitle(text("Manage Progress Chart Templates"));
    setWindowFlag(Qt::Tool);
    FormParts::openAtSize(this, QSize(980, 520));
    // DrawChartPreview fills the bitmap with the chart's background colour, so the preview chart
    // starts on the editor's background.
    preview_.BackgroundColour = ChartColours::EditorBackground;

    auto *grpList = new QGroupBox(text("Progress Chart Templates"), this);
    treeCarriers = new QTreeWidget(grpList);
    treeCarriers->setObjectName(QStringLiteral("treeCarriers"));
    treeCarriers->setAccessibleName(text("Progress Chart Templates"));
    treeCarriers->setColumnCount(2);
    treeCarriers->setHeaderHidden(true);
    // Read by screen readers, which read a hidden header too.
    treeCarriers->setHeaderLabels({text("Template Type"), text("Template Name")});
    treeCarriers->setRootIsDecorated(false);
    treeCarriers->setSelectionMode(QAbstractItemView::SingleSelection);
    treeCarriers->setSelectionBehavior(QAbstractItemView::SelectRows);
    treeCarriers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeCarriers->setAllColumnsShowFocus(true);
    treeCarriers->setColumnWidth(0, 220);
    // Cells are filled through SetCellText and drawn by this delegate, so their text may carry
    // markup.
    treeCarriers->setItemDelegate(new HtmlItemDelegate(treeCarriers));
    treeCarriers->header()->setStretchLastSection(true);
    treeCarriers->setStyleSheet(QStringLiteral(
        "QTreeWidget { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(216, 228, 248), "
        "stop:1 rgb(157, 185, 235)); }"));
    auto *listLayout = new QVBoxLayout(grpList);
    listLayout->addWidget(treeCarriers);

    auto *grpInformation = new QGroupBox(text("Information"), this);
    edCompanyFilter = new QLineEdit(grpInformation);
    edCompanyFilter->setObjectName(QStringLiteral("edCompanyFilter"));
    // The filter is cut to this length both on refresh and in the timer, so typed text and the
    // stored filter_ compare equal.
    edCompanyFilter->setMaxLength(254);
    auto *filterLabel = FormParts::labelFor(text("Find Template matching Description:"), edCompanyFilter, grpInformation);
    filterLabel->setWordWrap(true);
    lblTotal = new QLabel(QStringLiteral("0"), grpInformation);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblVisible = new QLabel(QStringLiteral("0"), grpInformation);
    lblVisible->setObjectName(QStringLiteral("lblVisible"));
    auto *counters = new QFormLayout;
    counters->addRow(text("Total:"), lblTotal);
    counters->addRow(text("Visible:"), lblVisible);
    auto *infoLayout = new QVBoxLayout(grpInformation);
    infoLayout->addWidget(filterLabel);
    infoLayout->addWidget(edCompanyFilter);
    infoLayout->addLayout(counters);

    auto *grpManage = new QGroupBox(text("Manage"), this);
    ElURLLabel1 = FormParts::linkButton(text("Add a Template"), grpManage);
    ElURLLabel1->setObjectName(QStringLiteral("ElURLLabel1"));
    ElURLLabel2 = FormParts::linkButton(text("Edit this Template's Details"), grpManage);
    ElURLLabel2->setObjectName(QStringLiteral("ElURLLabel2"));
    ElURLLabel3 = FormParts::linkButton(text("Remove this Template"), grpManage);
    ElURLLabel3->setObjectName(QStringLiteral("ElURLLabel3"));
    auto *manageLayout = new QVBoxLayout(grpManage);
    manageLayout->addWidget(ElURLLabel1);
    manageLayout->addWidget(ElURLLabel2);
    manageLayout->addWidget(ElURLLabel3);

    auto *grpPreview = new QGroupBox(text("Preview"), this);
    imgChart = previewView("imgChart", grpPreview);
    auto *previewLayout = new QVBoxLayout(grpPreview);
    previewLayout->addWidget(imgChart);

    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnClose = FormParts::button(text("Close"), "btnClose", this);
    btnClose->setDefault(true);
    // Restarted on every keystroke, so the list is read again only after typing pauses for
    // FilterDelayMs.
    tmrCompleteLookup = FormParts::filterTimer(this, FilterDelayMs);

    QVBoxLayout *layout = FormParts::listWindowLayout(this, grpList, grpInformation, grpManage, btnHelp, btnClose);
    // The cast relies on the first item of the layout built by listWindowLayout being a horizontal
    // layout; the preview group is added to its end.
    static_cast<QHBoxLayout *>(layout->itemAt(0)->layout())->addWidget(grpPreview);
    layout->insertWidget(0, FormParts::headerPanel(this, text("Manage Progress Chart Templates")));
    // The header's title label is renamed lblFormTitle.
    if (auto *title = findChild<QLabel *>(QStringLiteral("lblTitle")))
        title->setObjectName(QStringLiteral("lblFormTitle"));

    connect(edCompanyFilter, &QLineEdit::textChanged, tmrCompleteLookup, qOverload<>(&QTimer::start));
    ReturnGoesToList(edCompanyFilter, treeCarriers);
    connect(tmrCompleteLookup, &QTimer::timeout, this, &TfrmManageOrderTemplates::tmrCompleteLookupTimer);
    connect(treeCarriers, &QTreeWidget::itemSelectionChanged, this, &TfrmManageOrderTemplates::selectionChanged);
    connect(ElURLLabel1, &QPushButton::clicked, this, &TfrmManageOrderTemplates::ElURLLabel1Click);
    connect(ElURLLabel2, &QPushButton::clicked, this, &TfrmManageOrderTemplates::ElURLLabel2Click);
    connect(ElURLLabel3, &QPushButton::clicked, this, &TfrmManageOrderTemplates::ElURLLabel3Click);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnClose, &QPushButton::clicked, this, [this] { done(mrOk); });
    // A resize redraws the template already previewed at the new size, without reading the list
    // again.
    connect(imgChart, &ChartView::resized, this, [this] { PreviewTemplate(previewed_); });
}

void TfrmManageOrderTemplates::showEvent(QShowEvent *event)
{
    // Only a show made by the program re-reads the list; a spontaneous show from the window
    // system, such as restoring from minimised, keeps it. The last filter is reused.
    if (!event->spontaneous())
        RefreshTemplateList(filter_);
    QDialog::showEvent(event);
}

void TfrmManageOrderTemplates::RefreshTemplateList(const QString &filter)
{
    WaitCursor wait;
    filter_ = filter.left(edCompanyFilter->maxLength());
    QList<TOrderTemplateRow> rows;
    // A failed read goes to the application's error handler, and the tree is still filled from
    // whatever rows holds, possibly nothing.
    const bool read = ReadOrderTemplates(filter_, rows, db());
    if (!read) {
        const std::runtime_error error("The templates could not be read from the database.");
        HandleApplicationException(&error);
    }
    FillTemplateTree(rows);
    // Total is set only by an unfiltered read; a filtered read leaves it unchanged, while Visible
    // always shows the rows read.
    if (filter_.isEmpty())
        lblTotal->setText(QString::number(rows.size()));
}

void TfrmManageOrderTemplates::FillTemplateTree(const QList<TOrderTemplateRow> &rows)
{
    // rows_ is kept in tree order, so a top-level item's index is its index into rows_.
    rows_ = rows;
    treeCarriers->setUpdatesEnabled(false);
    {
        // Signals are blocked so clearing and refilling fire no selection change per item;
        // selectionChanged is called once below instead.
        const QSignalBlocker block(treeCarriers);
        treeCarriers->clear();
        for (const TOrderTemplateRow &row : rows_) {
            auto *item = new QTreeWidgetItem(treeCarriers);
            SetCellText(item, 0, TemplateKindCell(row));
            SetCellText(item, 1, TemplateNameCell(row));
            item->setData(0, Qt::UserRole, row.OrderTemplatesID);
        }
    }
    treeCarriers->setUpdatesEnabled(true);
    // Reset so that selectionChanged below always redraws, even when the first row is selected
    // again.
    previewed_ = -1;
    if (treeCarriers->topLevelItemCount() > 0) {
        QTreeWidgetItem *first = treeCarriers->topLevelItem(0);
        treeCarriers->setCurrentItem(first);
        first->setSelected(true);
        treeCarriers->setFocus();
    }
    selectionChanged();
    ShowVisibleCount(int(rows_.size()));
}

void TfrmManageOrderTemplates::ShowVisibleCount(int count)
{
    lblVisible->setText(QString::number(count));
}

int TfrmManageOrderTemplates::selectedIndex() const
{
    const QList<QTreeWidgetItem *> items = treeCarriers->selectedItems();
    // The index of the selected top-level item, or -1 when none is selected.
    return items.isEmpty() ? -1 : treeCarriers->indexOfTopLevelItem(items.first());
}

void TfrmManageOrderTemplates::selectionChanged()
{
    const int index = selectedIndex();
    // The template is loaded again only when the selection moved to another row.
    if (index != previewed_)
        PreviewTemplate(index);
}

void TfrmManageOrderTemplates::PreviewTemplate(int index)
{
    // An index outside rows_ becomes -1, which draws only the background.
    previewed_ = index >= 0 && index < rows_.size() ? index : -1;
    if (previewed_ < 0) {
        DrawChartPreview(*imgChart, nullptr);
        return;
    }
    // On a failed load previewed_ keeps the new index while the view still shows the old drawing,
    // and the user is told.
    if (!preview_.LoadFromTemplate(db(), rows_.at(previewed_).OrderTemplatesID)) {
        templateLoadFailed();
        return;
    }
    DrawChartPreview(*imgChart, &preview_);
}

void TfrmManageOrderTemplates::tmrCompleteLookupTimer()
{
    // Stopped here so each pause in typing gives a single read.
    tmrCompleteLookup->stop();
    const QString typed = edCompanyFilter->text().left(edCompanyFilter->maxLength());
    // An unchanged filter skips the database; the preview below is still redrawn.
    if (typed != filter_) {
        filter_ = typed;
        QList<TOrderTemplateRow> rows;
        // A filter that matches nothing leaves the list as it was.
        if (ReadOrderTemplates(filter_, rows, db()) && !rows.isEmpty())
            FillTemplateTree(rows);
    }
    // Runs whether or not the list was replaced, so the preview always follows the current
    // selection.
    PreviewTemplate(selectedIndex());
}

void TfrmManageOrderTemplates::ElURLLabel1Click()
{
    // A new template starts as a chart with a single stage with an empty title.
    TGraphicalStateChart chart;
    chart.AddState(QString(), false, true, false, false, false, QString(), QDateTime(), QDateTime());
    ShowFormModal<TfrmEditProcessChart>(this, [&](TfrmEditProcessChart &form) {
        form.showTemplateControls();
        form.lblFormTitle->setText(text("Add a Template"));
        form.setWindowTitle(text("PROGRAM_NAME: Add a Template"));
        form.LoadChart(chart);
        // Written as the dialog closes, while its controls are still there;
        // SaveAsTemplate tells the user when it fails.
        connect(&form, &QDialog::accepted, &form, [&form] {
            // Id -1 is passed for a new template; the edit handler passes the template's own id.
            form.EditChart.SaveAsTemplate(db(), -1, form.chkUseAsDefault->isChecked(), form.txtTemplateName->text(),
                                          true, form.optQuotationRequestTemplate->isChecked());
        });
    });
    // Read again whether the editor was accepted or cancelled.
    RefreshTemplateList(filter_);
}

void TfrmManageOrderTemplates::ElURLLabel2Click()
{
    const int index = selectedIndex();
    if (index < 0 || index >= rows_.size()) {
        ShowInfoMessage(text("Please select a Template first."));
        return;
    }
    // A copy, taken before the editor opens, which the accepted handler uses by reference while
    // the modal editor runs.
    const TOrderTemplateRow row = rows_.at(index);
    TGraphicalStateChart stages;
    // The editor gets its own chart; the preview chart is left as it was.
    if (!stages.LoadFromTemplate(db(), row.OrderTemplatesID)) {
        templateLoadFailed();
        return;
    }
    ShowFormModal<TfrmEditProcessChart>(this, [&](TfrmEditProcessChart &form) {
        form.showTemplateControls();
        form.optQuotationRequestTemplate->setChecked(row.QuoteTemplate);
        form.optPurchaseOrderTemplate->setChecked(!row.QuoteTemplate);
        // The editor's controls start from the stored kind, default flag and name.
        form.chkUseAsDefault->setChecked(row.isDefault());
        form.txtTemplateName->setText(row.Name);
        form.lblFormTitle->setText(text("Edit Template"));
        form.setWindowTitle(text("PROGRAM_NAME: Edit Template"));
        form.LoadChart(stages);
        // Written as the dialog closes, while its controls are still there;
        // SaveAsTemplate tells the user when it fails.
        connect(&form, &QDialog::accepted, &form, [&form, &row] {
            form.EditChart.SaveAsTemplate(db(), row.OrderTemplatesID, form.chkUseAsDefault->isChecked(),
                                          form.txtTemplateName->text(), false,
                                          form.optQuotationRequestTemplate->isChecked());
        });
    });
    // The list is read again so a changed name, kind or default shows; the selection goes back to
    // the first row.
    RefreshTemplateList(filter_);
}

void TfrmManageOrderTemplates::ElURLLabel3Click()
{
    const int index = selectedIndex();
    if (index < 0 || index >= rows_.size()) {
        ShowInfoMessage(text("Please select an Template first."));
        return;
    }
    const int id = rows_.at(index).OrderTemplatesID;
    // Counted over every template of the kind, not the filtered list.
    bool failed = false;
    // A template that is the only one of its kind is refused before asking the user.
    if (OnlyTemplateOfItsKind(id, db(), &failed)) {
        ShowInfoMessage(text("There must be at least one Template available.  Please add another Template before "
                             "attempting to delete this one."));
        return;
    }
    if (ShowTaskMessage(text("Do you wish to delete the currently selected Template?"), IconQuestion,
                        ButtonYes | ButtonNo)
        != mrYes)
        return;
    // DeleteOrderTemplate makes its own last-of-kind check, whose result gives the same message; a
    // failure shows nothing here.
    switch (DeleteOrderTemplate(id, db())) {
    case TemplateDeletion::Deleted:
        // The list is read again before the message, so it no longer holds the deleted template
        // when the user sees it.
        RefreshTemplateList(filter_);
        ShowInfoMessage(text("The currently selected Template has been deleted."));
        break;
    case TemplateDeletion::LastOfKind:
        ShowInfoMessage(text("There must be at least one Template available.  Please add another Template before "
                             "attempting to delete this one."));
        break;
    case TemplateDeletion::Failed:
        break;
    }
}

// -- choosing a template in the wizard ---------------------------------------------------

TfrmSelectOrderTemplate::TfrmSelectOrderTemplate(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes)
    : QDialog(owner)
    , Modes(modes)
    , wizard_(wizard)
{
    setObjectName(QStringLiteral("TfrmSelectOrderTemplate"));
    // A placeholder; FormShow sets the title that depends on the mode.
    setWindowTitle(text("New Order  Step 3 of 4"));
    FormParts::openAtSize(this, QSize(760, 540));
    preview_.BackgroundColour = ChartColours::EditorBackground;
    QWidget *header = FormParts::headerPanel(this, QString(), text("Select your Progress Chart"));
    // The header's title label is kept as the caption that FormShow rewrites per mode.
    lblFormCaption = header->findChild<QLabel *>(QStringLiteral("lblTitle"));
    lblFormCaption->setObjectName(QStringLiteral("lblFormCaption"));
    auto *about = new QLabel(
        text("The Progress Chart depicts the lifecycle of your Quotation Requests and Purchase Orders.  Please select "
             "your Progress Chart from one of the Templates listed below.")
            + QLatin1Char(' ')
            + text("If you would like to add or edit the Templates click the 'Manage Progress Chart Templates' button "
                   "below.")
            + QStringLiteral("\n")
            + text("When tracking the progress of an Quotation Request or Purchase Order, double-click on a stage to "
                   "indicate that it is complete.")
            + QLatin1Char(' ')
            + text("If an e-mail icon appears beside the stage this means that when completed the e-mail preview form "
                   "will appear, pre-loaded with that stage's e-mail text, and merged with any mail merge fields "
                   "present."),
        this);
    about->setWordWrap(true);

    auto *grpSelect = new QGroupBox(text("Select Progress Chart"), this);
    lstOrderTemplates = new QListWidget(grpSelect);
    lstOrderTemplates->setObjectName(QStringLiteral("lstOrderTemplates"));
    lstOrderTemplates->setAccessibleName(text("Progress Chart Templates"));
    ElGraphicButton1 = FormParts::button(text("Manage Progress Chart Templates"), "ElGraphicButton1", grpSelect);
    auto *selectLayout = new QVBoxLayout(grpSelect);
    selectLayout->addWidget(lstOrderTemplates, 1);
    selectLayout->addWidget(ElGraphicButton1);

    auto *grpPreview = new QGroupBox(text("Preview"), this);
    imgProcessChart = previewView("imgProcessChart", grpPreview);
    auto *previewLayout = new QVBoxLayout(grpPreview);
    previewLayout->addWidget(imgProcessChart);

    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(text("<< Back"), "btnCancel", this);
    btnNext = FormParts::button(text("Next >>"), "btnNext", this);
    btnNext->setDefault(true);
    auto *middle = new QHBoxLayout;
    middle->addWidget(grpSelect, 1);
    middle->addWidget(grpPreview);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnNext);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(about);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);

    connect(lstOrderTemplates, &QListWidget::currentRowChanged, this, [this] { PreviewSelectedTemplate(); });
    connect(ElGraphicButton1, &QPushButton::clicked, this, &TfrmSelectOrderTemplate::ElGraphicButton1Click);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    // Back closes with mrNo, which reject also gives for Esc.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(btnNext, &QPushButton::clicked, this, &TfrmSelectOrderTemplate::btnNextClick);
    connect(imgProcessChart, &ChartView::resized, this, [this] { PreviewSelectedTemplate(); });
}

void TfrmSelectOrderTemplate::setNextAvailable(bool available)
{
    btnNext->setEnabled(available);
}

void TfrmSelectOrderTemplate::reject()
{
    done(mrNo);
}

void TfrmSelectOrderTemplate::LoadTemplateList()
{
    // Signals are blocked so the rows set while filling start no preview; callers preview once
    // after.
    const QSignalBlocker block(lstOrderTemplates);
    lstOrderTemplates->clear();
    ids_.clear();
    QList<TOrderTemplateRow> rows;
    // A list that cannot be read stays empty; Next then asks for a template.
    ReadOrderTemplatesOfKind(Modes.QuoteMode, rows, db());
    int selected = -1;
    for (const TOrderTemplateRow &row : rows) {
        lstOrderTemplates->addItem(TemplateChoiceText(row));
        // ids_ runs parallel to the list's rows: row i holds template ids_[i].
        ids_ << row.OrderTemplatesID;
        // The last default of the kind wins.
        if (row.isDefault())
            selected = lstOrderTemplates->count() - 1;
    }
    // With no default, -1 leaves no row current, so the preview is empty and Next asks for a
    // template.
    lstOrderTemplates->setCurrentRow(selected);
}

void TfrmSelectOrderTemplate::PreviewSelectedTemplate()
{
    const int row = lstOrderTemplates->currentRow();
    // No current row, or one past ids_, draws only the background.
    if (row < 0 || row >= ids_.size()) {
        DrawChartPreview(*imgProcessChart, nullptr);
        return;
    }
    if (!preview_.LoadFromTemplate(db(), ids_.at(row))) {
        templateLoadFailed();
        return;
    }
    DrawChartPreview(*imgProcessChart, &preview_);
}

void TfrmSelectOrderTemplate::showEvent(QShowEvent *event)
{
    // Only a show made by the program runs FormShow.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmSelectOrderTemplate::FormShow()
{
    const TOrder &o = wizard_.order();
    // The list and titles are set up once per dialog, so going back and forward keeps the user's
    // choice.
    if (!Prepared) {
        LoadTemplateList();
        PreviewSelectedTemplate();
        if (Modes.MultiQuoteMode) {
            lblFormCaption->setText(text("Add Multiple Quote Requests: Select Template"));
            setWindowTitle(text("Add Multiple Quote Requests - Step 3 of 4"));
        } else if (Modes.QuoteMode) {
            lblFormCaption->setText(text("Add a new Quote Request: Select Template"));
            setWindowTitle(text("Add a new Quote Request: %1 - Step 3 of 4").arg(o.QuoteNumber));
        } else {
            lblFormCaption->setText(text("Add a new Order: Select Template"));
            setWindowTitle(text("Add a new Order: %1 - Step 3 of 4").arg(o.PurchaseOrderNo));
        }
        Prepared = true;
    }
    // Convert mode rewrites caption and title on every show, over whatever the branches above set.
    if (Modes.ConvertMode) {
        lblFormCaption->setText(text("Convert Quotation Request to Purchase Order: Select Template"));
        setWindowTitle(text("Convert Quotation Request to Purchase Order: %1 - Step 3 of 4").arg(o.PurchaseOrderNo));
    }
}

void TfrmSelectOrderTemplate::btnNextClick()
{
    const int row = lstOrderTemplates->currentRow();
    if (row < 0 || row >= ids_.size()) {
        ShowInfoMessage(text("Please an Progress Chart Template before proceeding."));
        return;
    }
    // The template goes into the wizard order's own chart, not the preview; on failure the step
    // stays open.
    if (!wizard_.order().ProgressChart().LoadFromTemplate(db(), ids_.at(row))) {
        templateLoadFailed();
        return;
    }
    // mrYes lets the wizard go on to the next step.
    done(mrYes);
}

void TfrmSelectOrderTemplate::ElGraphicButton1Click()
{
    // Under the wizard's lock: no log-in and no lock of its own.
    ShowFormModal<TfrmManageOrderTemplates>(this, [](TfrmManageOrderTemplates &) {});
    // Read again because templates may have been added, removed or made default; the current row
    // goes back to the default.
    LoadTemplateList();
    PreviewSelectedTemplate();
}
