/*
 * Builds the stage editor panel and the two dialogs that use it: step 3 of the order wizard and
 * the chart editor for orders and templates. The panel has one tab per possible stage, each with a
 * title, an e-mail flag, an e-mail text and merge-field buttons, and it edits a
 * TGraphicalStateChart held by the caller, given through setChart. Title and flag edits go into
 * the chart at once and redraw the preview; e-mail texts are written only by StoreStages, which
 * also ends the chart at the spin box's count. The loading_ flag, raised while controls are
 * filled, keeps those fills from writing back. Both dialogs call StoreStages on their finishing
 * button before closing with a result code.
 */
#include "orders/forms/stageeditor.h"

#include "core/appglobals.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "core/database/dbvalues.h"
#include "orders/forms/chartpreview.h"
#include "orders/forms/chartview.h"
#include "orders/stageediting.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using FormParts::labelFor;
using FormParts::text;

namespace {

// The preview is as wide as the charts of the order e-mails.
constexpr int PreviewWidth = 220;

// Each action of the menu inserts its field's placeholder at the caret of the current tab's e-mail
// text; the menu is a child of the panel and is freed with it.
template <std::size_t N>
QMenu *mergeMenu(const char *name, const std::array<TMergeField, N> &fields, TStageEditorPanel *panel)
{
    auto *menu = new QMenu(panel);
    menu->setObjectName(QLatin1String(name));
    for (const TMergeField &f : fields) {
        QAction *item = menu->addAction(text(f.caption));
        item->setObjectName(QLatin1String(f.name));
        const QString placeholder = QLatin1String(f.placeholder);
        // The placeholder is captured by value, so it outlives this loop's iteration.
        QObject::connect(item, &QAction::triggered, panel, [panel, placeholder] { panel->InsertMergeField(placeholder); });
    }
    return menu;
}

// The buttons along the bottom of a stage dialog, help on the left.
QHBoxLayout *buttonRow(QPushButton *help, std::initializer_list<QPushButton *> right)
{
    auto *row = new QHBoxLayout;
    row->addWidget(help);
    row->addStretch();
    for (QPushButton *b : right)
        row->addWidget(b);
    return row;
}

} // namespace

// -- the shared panel ----------------------------------------------------------------

TStageEditorPanel::TStageEditorPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlStageEditor"));
    popupmenu_CustomerFields = mergeMenu("popupmenu_CustomerFields", CustomerMergeFields(), this);
    popupmenu_OrderFields = mergeMenu("popupmenu_OrderFields", OrderMergeFields(), this);

    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // All MaxEditorStages tabs are built here; SetStageCount later enables only the first count of
    // them.
    for (int i = 0; i < MaxEditorStages; ++i) {
        const int n = i + 1;
        auto *tab = new QWidget(pcMain);
        tab->setObjectName(QStringLiteral("ts%1").arg(n));
        ts[i] = tab;
        ed[i] = new QLineEdit(tab);
        ed[i]->setObjectName(QStringLiteral("ed%1").arg(n));
        ed[i]->setMaxLength(StageTitleLength);
        cb[i] = new QCheckBox(text("E-mail the Supplier when this Stage is Complete"), tab);
        cb[i]->setObjectName(QStringLiteral("cb%1").arg(n));
        // A stage starts with e-mail on completion checked, the same default FillStageControls
        // resets to.
        cb[i]->setChecked(true);
        elmemo[i] = new QPlainTextEdit(tab);
        elmemo[i]->setObjectName(QStringLiteral("elmemo%1").arg(n));
        elmemo[i]->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        elmemo[i]->setTabChangesFocus(true);
        // The panel watches each memo's key presses to keep its text within the limit; see
        // eventFilter.
        elmemo[i]->installEventFilter(this);
        btnMMCF[i] = new QPushButton(text("Supplier..."), tab);
        btnMMCF[i]->setObjectName(QStringLiteral("btnMMCF%1").arg(n));
        btnMMCF[i]->setToolTip(text("Insert Customer Details"));
        btnMMCF[i]->setAccessibleName(text("Insert Customer Details"));
        // Without auto-default, giving this button focus does not make it the default button, so
        // Enter still reaches the dialog's Next or Finish.
        btnMMCF[i]->setAutoDefault(false);
        btnMMOF[i] = new QPushButton(text("Order..."), tab);
        btnMMOF[i]->setObjectName(QStringLiteral("btnMMOF%1").arg(n));
        btnMMOF[i]->setToolTip(text("Insert Order Details"));
        btnMMOF[i]->setAccessibleName(text("Insert Order Details"));
        btnMMOF[i]->setAutoDefault(false);

        auto *grid = new QGridLayout(tab);
        grid->addWidget(labelFor(text("Stage Name or Title:"), ed[i], tab), 0, 0);
        grid->addWidget(ed[i], 0, 1);
        auto *emailLabel = new QLabel(text("Email on Completion:"), tab);
        grid->addWidget(emailLabel, 1, 0);
        grid->addWidget(cb[i], 1, 1);
        grid->addWidget(labelFor(text("Email Text: (Max. 255 chars.)"), elmemo[i], tab), 2, 0, Qt::AlignTop);
        grid->addWidget(elmemo[i], 2, 1);
        auto *merge = new QHBoxLayout;
        merge->addWidget(new QLabel(text("Mail Merge:"), tab));
        merge->addWidget(btnMMCF[i]);
        merge->addWidget(btnMMOF[i]);
        merge->addStretch();
        grid->addLayout(merge, 3, 1);
        auto *note = new QLabel(text("Note: Your Company Details will be included at the bottom of the E-mail."), tab);
        note->setWordWrap(true);
        grid->addWidget(note, 4, 1);
        grid->setColumnStretch(1, 1);
        grid->setRowStretch(2, 1);
        pcMain->addTab(tab, text("Stage %1").arg(n));

        // i is captured by value, so each tab's handlers write to their own stage.
        connect(ed[i], &QLineEdit::textChanged, this, [this, i] { titleChanged(i); });
        connect(cb[i], &QCheckBox::toggled, this, [this, i] { emailPromptClicked(i); });
        connect(btnMMCF[i], &QPushButton::clicked, this,
                [this, i] { popupmenu_CustomerFields->popup(btnMMCF[i]->mapToGlobal(QPoint(0, btnMMCF[i]->height()))); });
        connect(btnMMOF[i], &QPushButton::clicked, this,
                [this, i] { popupmenu_OrderFields->popup(btnMMOF[i]->mapToGlobal(QPoint(0, btnMMOF[i]->height()))); });
    }

    grpSettings = new QGroupBox(text("Progress Chart Settings"), this);
    seNumStages = new QSpinBox(grpSettings);
    seNumStages->setObjectName(QStringLiteral("seNumStages"));
    // The value is set before valueChanged is connected at the end of the constructor, so this
    // produces no stage-count change.
    seNumStages->setRange(1, MaxEditorStages);
    seNumStages->setValue(1);
    auto *settings = new QHBoxLayout(grpSettings);
    settings->addWidget(labelFor(text("Number of Stages"), seNumStages, grpSettings));
    settings->addWidget(seNumStages);
    settings->addStretch();

    grpPreview = new QGroupBox(text("Preview"), this);
    imgPreview = new ChartView(grpPreview);
    imgPreview->setObjectName(QStringLiteral("imgProcessChart"));
    imgPreview->setFixedWidth(PreviewWidth + 20);
    imgPreview->setMinimumHeight(300);
    imgPreview->setSurround(PreviewSurround);
    auto *preview = new QVBoxLayout(grpPreview);
    preview->addWidget(imgPreview);
    connect(imgPreview, &ChartView::resized, this, [this] { RedrawPreview(); });

    auto *left = new QVBoxLayout;
    left->addWidget(pcMain, 1);
    left->addWidget(grpSettings);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 1);
    layout->addWidget(grpPreview);

    connect(seNumStages, &QSpinBox::valueChanged, this, &TStageEditorPanel::seNumStagesChange);
}

// The panel keeps only the pointer; a null chart is accepted and leaves every control at its
// default.
void TStageEditorPanel::setChart(TGraphicalStateChart *chart)
{
    chart_ = chart;
    FillStageControls();
    RedrawPreview();
}

void TStageEditorPanel::FillStageControls()
{
    // loading_ is true until this method returns, the early return included, so the textChanged
    // and toggled signals from clearing and filling change nothing in the chart.
    const QScopedValueRollback quiet(loading_, true);
    for (int i = 0; i < MaxEditorStages; ++i) {
        ed[i]->clear();
        elmemo[i]->clear();
        // Every tab is reset first, so tabs beyond the new chart's stages keep nothing from an
        // earlier chart.
        cb[i]->setChecked(true);
    }
    if (!chart_)
        return;
    // A chart with more stages than MaxEditorStages fills only the tabs there are.
    for (int i = 0; i < qMin(chart_->count(), MaxEditorStages); ++i) {
        const TGraphicalState &s = chart_->stage(i);
        ed[i]->setText(cut255(s.StageTitle));
        elmemo[i]->setPlainText(cut255(s.EmailText));
        cb[i]->setChecked(s.EmailPrompt);
    }
    // The chart's own count goes to the spin box, the tabs and MaxStates.
    SetStageCount(chart_->count());
}

void TStageEditorPanel::SetStageCount(int count)
{
    const QScopedValueRollback quiet(loading_, true);
    // A count outside 1..MaxEditorStages leaves the spin box and the tabs as they were, but is
    // still stored in MaxStates below: a count of 0 gives MaxStates 0.
    if (count >= 1 && count <= MaxEditorStages) {
        seNumStages->setValue(count);
        for (int i = 0; i < MaxEditorStages; ++i)
            pcMain->setTabEnabled(i, i < count);
    }
    if (chart_)
        chart_->MaxStates = count;
}

int TStageEditorPanel::stageCount() const
{
    return seNumStages->value();
}

void TStageEditorPanel::RedrawPreview()
{
    DrawChartPreview(*imgPreview, chart_);
}

void TStageEditorPanel::seNumStagesChange(int value)
{
    // SetStageCount's own setValue runs with loading_ raised, so it does not come back here.
    if (loading_ || !chart_)
        return;
    // Lowering the count removes nothing: raising it again before the
    // stages are written shows them with their texts.
    ::SetStageCount(*chart_, value);
    SetStageCount(value);
    RedrawPreview();
}

void TStageEditorPanel::titleChanged(int i)
{
    // A tab at or past the chart's count has no stage to write to.
    if (loading_ || !chart_ || i >= chart_->count())
        return;
    TGraphicalState &s = chart_->stage(i);
    s.StageTitle = ed[i]->text();
    s.TitleLines.clear();
    RedrawPreview();
}

void TStageEditorPanel::emailPromptClicked(int i)
{
    if (loading_ || !chart_ || i >= chart_->count())
        return;
    chart_->stage(i).EmailPrompt = cb[i]->isChecked();
    RedrawPreview();
}

// E-mail texts reach the chart only here, each cut to StageEmailLength; EndStagesAt then ends the
// chart at the spin box's count, which is where a lowered count finally takes effect.
void TStageEditorPanel::StoreStages()
{
    if (!chart_)
        return;
    for (int i = 0; i < qMin(chart_->count(), MaxEditorStages); ++i)
        chart_->stage(i).EmailText = elmemo[i]->toPlainText().left(StageEmailLength);
    EndStagesAt(*chart_, stageCount());
}

void TStageEditorPanel::InsertMergeField(const QString &placeholder)
{
    // qBound maps any tab index outside 0..MaxEditorStages-1, such as -1, into range.
    QPlainTextEdit *memo = elmemo[std::size_t(qBound(0, pcMain->currentIndex(), MaxEditorStages - 1))];
    QString textNow = memo->toPlainText();
    // The free function changes textNow in place and returns where the caret should go after the
    // insertion.
    const int caret = ::InsertMergeField(textNow, memo->textCursor().position(), placeholder);
    memo->setPlainText(textNow);
    QTextCursor cursor = memo->textCursor();
    // setPlainText moves the caret, so it is set again, never past the new text's end.
    cursor.setPosition(qMin(caret, int(textNow.size())));
    memo->setTextCursor(cursor);
    memo->setFocus();
}

bool TStageEditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // An e-mail text holds at most 255 characters: a key that would add one
    // more only beeps.
    if (event->type() == QEvent::KeyPress) {
        auto *memo = qobject_cast<QPlainTextEdit *>(watched);
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only a printable character is blocked, so Backspace, Delete and the arrow keys still
        // work at the limit; with a selection the typed character replaces it, so it is let
        // through. At 255 characters, typing "a" beeps, while typing "a" over a selected word does
        // not.
        if (memo && !key->text().isEmpty() && key->text().at(0).isPrint()
            && memo->toPlainText().size() >= StageEmailLength && !memo->textCursor().hasSelection()) {
            QApplication::beep();
            // Returning true consumes the key, so the memo never receives it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// -- step 3 of an edited or copied order ----------------------------------------------

TfrmSetupProcessChartStages::TfrmSetupProcessChartStages(QWidget *owner, TOrderWizard &wizard,
                                                         const WizardModes &modes)
    : QDialog(owner)
    , Modes(modes)
    , wizard_(wizard)
{
    setObjectName(QStringLiteral("TfrmSetupProcessChartStages"));
    setWindowTitle(text("New Order  Step 3 of 4"));
    FormParts::openAtSize(this, QSize(820, 560));
    QWidget *header = FormParts::headerPanel(this, QString());
    lblFormCaption = header->findChild<QLabel *>(QStringLiteral("lblTitle"));
    lblFormCaption->setObjectName(QStringLiteral("lblFormCaption"));
    auto *about = new QLabel(
        text("The Progress Chart depicts the lifecycle of your Quotation Requests and Purchase Orders.") + QLatin1Char(' ')
            + text("When tracking the progress of a Quotation Request or Purchase Order, double-click on a stage to "
                   "indicate that it is complete.")
            + QLatin1Char(' ')
            + text("If the stage has 'E-mail on Completion' checked then the e-mail preview form will appear, "
                   "pre-loaded with that stage's e-mail text and merged with any mail merge fields present."),
        this);
    about->setWordWrap(true);
    editor = new TStageEditorPanel(this);
    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(text("<< Back"), "btnCancel", this);
    btnNext = FormParts::button(text("Next >>"), "btnNext", this);
    btnNext->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(about);
    layout->addWidget(editor, 1);
    layout->addLayout(buttonRow(btnHelp, {btnCancel, btnNext}));
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(btnNext, &QPushButton::clicked, this, &TfrmSetupProcessChartStages::btnNextClick);
}

TfrmSetupProcessChartStages::~TfrmSetupProcessChartStages() = default;

void TfrmSetupProcessChartStages::setNextAvailable(bool available)
{
    btnNext->setEnabled(available);
}

void TfrmSetupProcessChartStages::reject()
{
    // Escape and closing the window give mrNo, the same result as Back.
    done(mrNo);
}

void TfrmSetupProcessChartStages::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, such as restoring a minimized window;
    // FormShow runs only for shows the program itself asks for.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmSetupProcessChartStages::FormShow()
{
    const TOrder &o = wizard_.order();
    const bool quote = Modes.QuoteMode;
    // The chart is bound once per dialog; a later show, as on coming back from step 4, only
    // redraws the preview.
    if (!Prepared) {
        TGraphicalStateChart &chart = wizard_.order().ProgressChart();
        // The editor background is set on the wizard order's own chart, not on a copy.
        chart.BackgroundColour = ChartColours::EditorBackground;
        editor->setChart(&chart);
        Prepared = true;
        if (quote) {
            lblFormCaption->setText(text("Edit an existing Quote Request: Setup Chart"));
            setWindowTitle(text("Edit an existing Quote Request: %1").arg(o.QuoteNumber));
        } else {
            lblFormCaption->setText(text("Edit an existing Order: Setup Chart"));
            setWindowTitle(text("Edit an existing Order: %1").arg(o.PurchaseOrderNo));
        }
    } else {
        editor->RedrawPreview();
    }
    // Copy mode replaces the captions set above, and does so on every show, not just the first.
    if (Modes.CopyMode) {
        if (quote) {
            lblFormCaption->setText(text("Edit a Copied Quote Request: Setup Chart"));
            setWindowTitle(text("Edit a Copied Quote Request: %1").arg(o.QuoteNumber));
        } else {
            lblFormCaption->setText(text("Edit a Copied Order: Setup Chart"));
            setWindowTitle(text("Edit a Copied Order: %1").arg(o.PurchaseOrderNo));
        }
    }
}

void TfrmSetupProcessChartStages::btnNextClick()
{
    // No checks: an empty title within the count ends the chart there.
    editor->StoreStages();
    // The chart has just been ended at the stage count, so the preview is redrawn to match before
    // the dialog closes.
    editor->RedrawPreview();
    done(mrYes);
}

// -- the chart editor of orders and templates ------------------------------------------

TfrmEditProcessChart::TfrmEditProcessChart(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmEditProcessChart"));
    setWindowTitle(text("Edit Progress Chart"));
    FormParts::openAtSize(this, QSize(820, 600));
    // Set before setChart at the end of the constructor, so the first preview already uses it.
    EditChart.BackgroundColour = ChartColours::EditorBackground;
    QWidget *header =
        FormParts::headerPanel(this, text("Edit Progress Chart"), text("Edit your Progress Chart Stages and Email Text"));
    lblFormTitle = header->findChild<QLabel *>(QStringLiteral("lblTitle"));
    lblFormTitle->setObjectName(QStringLiteral("lblFormTitle"));

    panTemplate = new QWidget(this);
    panTemplate->setObjectName(QStringLiteral("panTemplate"));
    txtTemplateName = new QLineEdit(panTemplate);
    txtTemplateName->setObjectName(QStringLiteral("txtTemplateName"));
    txtTemplateName->setMaxLength(StageTitleLength);
    lblTemplateName = labelFor(text("Template Name"), txtTemplateName, panTemplate);
    lblTemplateName->setObjectName(QStringLiteral("lblTemplateName"));
    lblTemplateType = new QLabel(text("Template Type"), panTemplate);
    lblTemplateType->setObjectName(QStringLiteral("lblTemplateType"));
    optPurchaseOrderTemplate = new QRadioButton(text("Purchase Order Template"), panTemplate);
    optPurchaseOrderTemplate->setObjectName(QStringLiteral("optPurchaseOrderTemplate"));
    optQuotationRequestTemplate = new QRadioButton(text("Quotation Request Template"), panTemplate);
    optQuotationRequestTemplate->setObjectName(QStringLiteral("optQuotationRequestTemplate"));
    // Neither is chosen until the user (or the caller) chooses.
    templateType_ = new QButtonGroup(this);
    // A non-exclusive group; the buttonToggled handler below unchecks the other kind in its place.
    templateType_->setExclusive(false);
    templateType_->addButton(optPurchaseOrderTemplate);
    templateType_->addButton(optQuotationRequestTemplate);
    // One kind at a time, however a button became checked (a click, a key, a
    // screen reader): the template is stored as the checked kind.
    connect(templateType_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *changed, bool on) {
        // An unchecked button needs nothing done; only a newly checked one clears the other.
        if (!on)
            return;
        for (QAbstractButton *b : templateType_->buttons())
            if (b != changed)
                b->setChecked(false);
    });
    // A click on the chosen kind keeps it chosen.
    connect(templateType_, &QButtonGroup::buttonClicked, this,
            [](QAbstractButton *clicked) { clicked->setChecked(true); });
    chkUseAsDefault = new QCheckBox(text("Set as Default"), panTemplate);
    chkUseAsDefault->setObjectName(QStringLiteral("chkUseAsDefault"));
    auto *templateLayout = new QGridLayout(panTemplate);
    templateLayout->setContentsMargins(0, 0, 0, 0);
    templateLayout->addWidget(lblTemplateName, 0, 0);
    templateLayout->addWidget(txtTemplateName, 0, 1, 1, 2);
    templateLayout->addWidget(lblTemplateType, 1, 0);
    templateLayout->addWidget(optPurchaseOrderTemplate, 1, 1);
    templateLayout->addWidget(optQuotationRequestTemplate, 1, 2);
    templateLayout->addWidget(chkUseAsDefault, 2, 1);
    panTemplate->hide();

    editor = new TStageEditorPanel(this);
    btnHelp = FormParts::button(text("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(text("Cancel"), "btnCancel", this);
    btnFinish = FormParts::button(text("Finish"), "btnFinish", this);
    btnFinish->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(panTemplate);
    layout->addWidget(editor, 1);
    layout->addLayout(buttonRow(btnHelp, {btnCancel, btnFinish}));
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnFinish, &QPushButton::clicked, this, &TfrmEditProcessChart::btnFinishClick);
    // The panel edits EditChart, the dialog's own chart; LoadChart copies into it, so a source
    // chart is not changed by the editing.
    editor->setChart(&EditChart);
}

TfrmEditProcessChart::~TfrmEditProcessChart() = default;

void TfrmEditProcessChart::LoadChart(const TGraphicalStateChart &source)
{
    EditChart.CopyFrom(source);
    // Setting the same pointer again refills every control and the preview from the copied chart.
    editor->setChart(&EditChart);
}

void TfrmEditProcessChart::showTemplateControls()
{
    panTemplate->show();
}

void TfrmEditProcessChart::btnFinishClick()
{
    // Checks the first tab's title field, not the chart; the checks run in order title, template
    // name, template type, and the first that fails stops the finish.
    if (editor->ed[0]->text().isEmpty()) {
        ShowInfoMessage(text("Please enter a Stage Name or Title for Stage 1 before continuing."));
        return;
    }
    // isVisibleTo tells whether the template panel was shown by showTemplateControls, whether or
    // not the dialog itself is on screen yet.
    if (panTemplate->isVisibleTo(this)) {
        if (txtTemplateName->text().isEmpty()) {
            ShowInfoMessage(text("Please enter a Template Name before continuing."));
            return;
        }
        if (!optPurchaseOrderTemplate->isChecked() && !optQuotationRequestTemplate->isChecked()) {
            ShowInfoMessage(text("Please select if this Template is a Purchase Order Template or Quotation Request "
                                 "Template before continuing."));
            return;
        }
    }
    // The stages are stored before done, so EditChart holds the e-mail texts and the count when
    // the caller reads it after the dialog closes.
    editor->StoreStages();
    done(mrOk);
}
