/*
 * A four-page import dialog on a stacked widget: source, file and text format with a preview; the
 * start row and titles; links from fields to targets; and the import. The first page reads up to
 * 60 lines to propose a delimiter and decimal mark. Next then reads them again and splits them
 * into records_, from which the start row and titles are taken. The link tree is built from the
 * titles and mapped automatically, and takenRows_ is worked out again whenever a link changes; it
 * feeds the samples and the number check. The import reads the file twice, and importing_ keeps
 * the dialog open meanwhile.
 */
#include "importwizard.h"

#include "importmappingdelegate.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "core/translation.h"
#include "platform/heapreturns.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString text(const char *source)
{
    // The source is a UTF-8 literal, translated as a whole before any arguments are filled in.
    return TranslateText(QString::fromUtf8(source));
}

using namespace ImportMappingTree;

// Reads the stored target, not the shown caption, so comparisons use the column name whatever the
// display language.
QString targetOf(const QTreeWidgetItem *item)
{
    return item->data(TargetColumn, TargetRole).toString();
}

void setTarget(QTreeWidgetItem *item, const QString &target)
{
    // Caption and stored target are always set together, so what is shown and what is compared
    // cannot drift apart.
    item->setText(TargetColumn, ImportTargetCaption(target));
    item->setData(TargetColumn, TargetRole, target);
}

// A field as a preview shows it: its start, where a field of megabytes would
// take seconds to lay out and paint.
QString shownField(const QString &field)
{
    constexpr qsizetype Shown = 500;
    // Only what is displayed is cut; records_ and takenRows_ keep the full text. For example, a
    // 1200-character field shows its first 500 characters and an ellipsis, 501 in all.
    return field.size() <= Shown ? field : field.left(Shown) + QChar(0x2026);
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString ImportFieldTitle(int fieldNumber)
{
    // Callers pass the zero-based column index, so the first column reads "Field #0" both in the
    // previews and in the link tree.
    return TranslateText("Field #%1").arg(fieldNumber);
}

// Every page and button is built here, and then the first page is shown. The pages go into the
// stack in the order of the Page values, because page() and showPage use those values as stack
// indexes.
TImportWizard::TImportWizard(QWidget *owner, const QString &objectName, const Texts &texts,
                             const QStringList &sourceCaptions)
    : QDialog(owner), texts_(texts)
{
    setObjectName(objectName);
    setWindowTitle(texts.windowTitle);
    pgcImport = new QStackedWidget(this);
    pgcImport->setObjectName(QStringLiteral("pgcImport"));

    tabIntroduction = new QWidget(pgcImport);
    tabIntroduction->setObjectName(QStringLiteral("tabIntroduction"));
    auto *intro = new QVBoxLayout(tabIntroduction);
    intro->addWidget(caption(texts.introduction, tabIntroduction));
    auto *sources = new QGroupBox(text("Which program created the file?"), tabIntroduction);
    sources->setObjectName(QStringLiteral("grpSource"));
    auto *sourceLayout = new QVBoxLayout(sources);
    // One exclusive group; the arrow keys move the choice (eventFilter).
    auto *sourceGroup = new QButtonGroup(sources);
    // A button's index in sourceCaptions is its source number: source() returns it, and the button
    // group uses it as the id.
    for (int i = 0; i < sourceCaptions.size(); ++i) {
        auto *option = new QRadioButton(sourceCaptions.at(i), sources);
        option->setObjectName(QStringLiteral("rbSource%1").arg(i));
        sourceLayout->addWidget(option);
        sourceGroup->addButton(option, i);
        option->installEventFilter(this);
        sourceOptions << option;
        // toggled fires for the button being unchecked as well as for the one being checked. Only
        // the checked one calls sourceChosen, but both update Next.
        connect(option, &QRadioButton::toggled, this, [this](bool checked) {
            lblFileProblem->hide();
            if (checked)
                sourceChosen();
            updateNext();
        });
    }
    intro->addWidget(sources);
    auto *fileRow = new QHBoxLayout;
    auto *fileLabel = new QLabel(text("File to import:"), tabIntroduction);
    edtImportFile = new QLineEdit(tabIntroduction);
    edtImportFile->setObjectName(QStringLiteral("edtImportFile"));
    // A path may be typed or pasted: it is previewed once complete, on
    // Return (eventFilter) or when the field is left, as a file chosen with
    // "..." is.
    fileLabel->setBuddy(edtImportFile);
    edtImportFile->installEventFilter(this);
    // textEdited fires on the user's typing only, not on the setText in chooseFile. Typing drops
    // the file already taken, so the new path has to be taken before Next can go on.
    connect(edtImportFile, &QLineEdit::textEdited, this, [this] {
        fileName_.clear();
        longLine_ = 0;
        lblFileProblem->hide();
        updateNext();
    });
    // Leaving the field takes a complete path without a message: a missing file is simply not
    // taken yet.
    connect(edtImportFile, &QLineEdit::editingFinished, this, [this] { takeTypedFile(false); });
    btnChooseFile = new QPushButton(QStringLiteral("..."), tabIntroduction);
    btnChooseFile->setObjectName(QStringLiteral("btnChooseFile"));
    btnChooseFile->setAccessibleName(text("File to import:"));
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(edtImportFile, 1);
    fileRow->addWidget(btnChooseFile);
    intro->addLayout(fileRow);
    // A spreadsheet saves its text with the delimiter and decimal mark of the
    // system's language: semicolons and decimal commas in much of Europe.
    auto *formatRow = new QHBoxLayout;
    auto *delimiterLabel = new QLabel(text("&Delimiter:"), tabIntroduction);
    cboDelimiter = new QComboBox(tabIntroduction);
    cboDelimiter->setObjectName(QStringLiteral("cboDelimiter"));
    cboDelimiter->setAccessibleName(text("Delimiter"));
    // Each entry's data is the one-character string that delimiter() reads back.
    cboDelimiter->addItem(text("Comma (,)"), QString(QLatin1Char(',')));
    cboDelimiter->addItem(text("Semicolon (;)"), QString(QLatin1Char(';')));
    cboDelimiter->addItem(text("Tab"), QString(QLatin1Char('\t')));
    delimiterLabel->setBuddy(cboDelimiter);
    auto *decimalLabel = new QLabel(text("Decimal &mark:"), tabIntroduction);
    cboDecimalMark = new QComboBox(tabIntroduction);
    cboDecimalMark->setObjectName(QStringLiteral("cboDecimalMark"));
    cboDecimalMark->setAccessibleName(text("Decimal mark"));
    cboDecimalMark->addItem(text("Point (.)"), QString(QLatin1Char('.')));
    cboDecimalMark->addItem(text("Comma (,)"), QString(QLatin1Char(',')));
    decimalLabel->setBuddy(cboDecimalMark);
    formatRow->addWidget(delimiterLabel);
    formatRow->addWidget(cboDelimiter);
    formatRow->addSpacing(12);
    formatRow->addWidget(decimalLabel);
    formatRow->addWidget(cboDecimalMark);
    formatRow->addStretch();
    intro->addLayout(formatRow);
    auto *filePreviewLabel = new QLabel(text("Pre&view:"), tabIntroduction);
    grdFilePreview = new QTableWidget(tabIntroduction);
    grdFilePreview->setObjectName(QStringLiteral("grdFilePreview"));
    grdFilePreview->setAccessibleName(text("Preview"));
    grdFilePreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFilePreview->setSelectionMode(QAbstractItemView::NoSelection);
    FormParts::tabLeavesView(grdFilePreview);
    filePreviewLabel->setBuddy(grdFilePreview);
    intro->addWidget(filePreviewLabel);
    intro->addWidget(grdFilePreview, 1);
    // currentIndexChanged also fires when setTextFormat changes the box, so the preview follows
    // proposals too. activated fires only on the user's own choice, and that is kept as a hand
    // choice which later proposals do not override.
    connect(cboDelimiter, &QComboBox::currentIndexChanged, this, [this] {
        lblFileProblem->hide();
        fillFilePreview();
    });
    connect(cboDelimiter, &QComboBox::activated, this, [this] { handDelimiter_ = delimiter(); });
    connect(cboDecimalMark, &QComboBox::activated, this, [this] { handDecimalMark_ = decimalMark(); });
    lblFileProblem = new QLabel(tabIntroduction);
    lblFileProblem->setObjectName(QStringLiteral("lblFileProblem"));
    lblFileProblem->setWordWrap(true);
    lblFileProblem->setTextFormat(Qt::PlainText);
    lblFileProblem->hide();
    intro->addWidget(lblFileProblem);

    tabImportStart = new QWidget(pgcImport);
    tabImportStart->setObjectName(QStringLiteral("tabImportStart"));
    auto *start = new QVBoxLayout(tabImportStart);
    start->addWidget(caption(texts.importStart, tabImportStart));
    grdPreview = new QTableWidget(tabImportStart);
    grdPreview->setObjectName(QStringLiteral("grdPreview"));
    grdPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPreview->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPreview->setSelectionMode(QAbstractItemView::SingleSelection);
    grdPreview->setAccessibleName(text("Beginning of Information to Import"));
    // The arrow keys choose the start row; Tab goes on to the titles box.
    FormParts::tabLeavesView(grdPreview);
    start->addWidget(grdPreview, 1);
    cbFirstRowTitles = new QCheckBox(text("First Row contains Titles"), tabImportStart);
    cbFirstRowTitles->setObjectName(QStringLiteral("cbFirstRowTitles"));
    start->addWidget(cbFirstRowTitles);

    tabSelectFieldMappings = new QWidget(pgcImport);
    tabSelectFieldMappings->setObjectName(QStringLiteral("tabSelectFieldMappings"));
    auto *mappings = new QVBoxLayout(tabSelectFieldMappings);
    mappings->addWidget(caption(texts.fieldMappings, tabSelectFieldMappings));
    auto *mappingRow = new QHBoxLayout;
    tvFieldMappings = new QTreeWidget(tabSelectFieldMappings);
    tvFieldMappings->setObjectName(QStringLiteral("tvFieldMappings"));
    tvFieldMappings->setAccessibleName(text("Select Information Links"));
    tvFieldMappings->setHeaderLabels({text("Imported Field"), text("PROGRAM_NAME Field"), text("Field Number")});
    // F2, Space and Return open a row's target (eventFilter); a double click
    // opens the cell it hits.
    tvFieldMappings->setEditTriggers(QAbstractItemView::DoubleClicked);
    // Owned by the wizard, and it reads the wizard's tree and targets.
    tvFieldMappings->setItemDelegate(new ImportMappingDelegate(this));
    FormParts::tabLeavesView(tvFieldMappings);
    tvFieldMappings->installEventFilter(this);
    // The titles and targets are read whole, not cut to a few letters.
    tvFieldMappings->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tvFieldMappings->header()->setStretchLastSection(false);
    mappingRow->addWidget(tvFieldMappings, 2);
    auto *samples = new QVBoxLayout;
    auto *samplesLabel = new QLabel(text("Sample Information"), tabSelectFieldMappings);
    lstSampleInformation = new QListWidget(tabSelectFieldMappings);
    lstSampleInformation->setObjectName(QStringLiteral("lstSampleInformation"));
    lstSampleInformation->setAccessibleName(text("Sample Information"));
    samplesLabel->setBuddy(lstSampleInformation);
    samples->addWidget(samplesLabel);
    samples->addWidget(lstSampleInformation, 1);
    mappingRow->addLayout(samples, 1);
    mappings->addLayout(mappingRow, 1);
    lblFieldsCut = new QLabel(tabSelectFieldMappings);
    lblFieldsCut->setObjectName(QStringLiteral("lblFieldsCut"));
    lblFieldsCut->setWordWrap(true);
    lblFieldsCut->setTextFormat(Qt::PlainText);
    lblFieldsCut->hide();
    mappings->addWidget(lblFieldsCut);
    // Moving to another row lists that field's values from the rows the import will take.
    connect(tvFieldMappings, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *item) { fillSamples(item); });

    tabImportFields = new QWidget(pgcImport);
    tabImportFields->setObjectName(QStringLiteral("tabImportFields"));
    auto *importPage = new QVBoxLayout(tabImportFields);
    importPage->addWidget(caption(texts.importFields, tabImportFields));
    btnImport = new QPushButton(text("Import"), tabImportFields);
    btnImport->setObjectName(QStringLiteral("btnImport"));
    importPage->addWidget(btnImport, 0, Qt::AlignLeft);
    pnlProgress = new QWidget(tabImportFields);
    pnlProgress->setObjectName(QStringLiteral("pnlProgress"));
    auto *progress = new QVBoxLayout(pnlProgress);
    prgImport = new QProgressBar(pnlProgress);
    prgImport->setObjectName(QStringLiteral("prgImport"));
    prgImport->setAccessibleName(texts.windowTitle);
    lblImportingRecordProgress = new QLabel(pnlProgress);
    lblImportingRecordProgress->setObjectName(QStringLiteral("lblImportingRecordProgress"));
    progress->addWidget(prgImport);
    progress->addWidget(lblImportingRecordProgress);
    importPage->addWidget(pnlProgress);
    lblImportComplete = new QLabel(text("Your information has now been Imported!"), tabImportFields);
    lblImportComplete->setObjectName(QStringLiteral("lblImportComplete"));
    importPage->addWidget(lblImportComplete);
    importPage->addStretch();

    // This order must match the Page values.
    for (QWidget *page : {tabIntroduction, tabImportStart, tabSelectFieldMappings, tabImportFields})
        pgcImport->addWidget(page);

    // No button presses itself on Return; showPage makes Next or Finish the only default.
    auto button = [this](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    btnHelp = button("btnHelp", text("&Help"));
    btnCancel = button("btnCancel", text("Cancel"));
    btnBack = button("btnBack", text("<<  Back"));
    btnNext = button("btnNext", text("Next  >>"));
    btnFinish = button("btnFinish", text("Finish"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    for (QPushButton *b : {btnCancel, btnBack, btnNext, btnFinish})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pgcImport, 1);
    layout->addLayout(buttons);

    connect(btnChooseFile, &QPushButton::clicked, this, &TImportWizard::browseFile);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(this->objectName()); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Finish closes through reject, as Cancel does, so reject's guard on importing_ covers both
    // buttons.
    connect(btnFinish, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBack, &QPushButton::clicked, this, &TImportWizard::backClick);
    connect(btnNext, &QPushButton::clicked, this, &TImportWizard::nextClick);
    connect(btnImport, &QPushButton::clicked, this, &TImportWizard::importClick);
    FormParts::openAtSize(this, QSize(640, 480));
    showPage(Introduction);
}

TImportWizard::Page TImportWizard::page() const
{
    return Page(pgcImport->currentIndex());
}

int TImportWizard::source() const
{
    // Gives -1 when no source has been chosen, as happens when the dialog opens.
    for (int i = 0; i < sourceOptions.size(); ++i)
        if (sourceOptions.at(i)->isChecked())
            return i;
    return -1;
}

QChar TImportWizard::delimiter() const
{
    // A source with a fixed delimiter overrides the box. An empty item value falls back to a
    // comma.
    if (const std::optional<QChar> fixed = fixedDelimiter(source()))
        return *fixed;
    const QString d = cboDelimiter->currentData().toString();
    return d.isEmpty() ? QLatin1Char(',') : d.at(0);
}

QChar TImportWizard::decimalMark() const
{
    const QString d = cboDecimalMark->currentData().toString();
    return d.isEmpty() ? QLatin1Char('.') : d.at(0);
}

void TImportWizard::setTextFormat(const DelimitedTextFormat &format)
{
    // Values the boxes do not offer give -1 and leave that box as it is. The delimiter is set
    // last: its change signal refills the preview, which then sees both new values.
    const int d = cboDelimiter->findData(QString(format.delimiter));
    const int m = cboDecimalMark->findData(QString(format.decimalMark));
    if (m >= 0)
        cboDecimalMark->setCurrentIndex(m);
    if (d >= 0)
        cboDelimiter->setCurrentIndex(d);
}

DelimitedReaderOptions TImportWizard::chosenReaderOptions() const
{
    // With no source chosen, the options of source 0 are used, with the delimiter replaced by the
    // one delimiter() settles on.
    DelimitedReaderOptions options = readerOptions(std::max(source(), 0));
    options.delimiter = delimiter();
    return options;
}

// Proposes a format from fileLines_ while keeping any hand choices. If there are no lines, the
// fallback is used as it is.
void TImportWizard::proposeTextFormat()
{
    if (const std::optional<QChar> fixed = fixedDelimiter(source())) {
        // A distributor's catalogue is exported with the decimal mark of the
        // computer that wrote it: its numbers tell which, else the system's.
        const QChar system = App().SystemDecimalSeparator;
        const QChar proposed = fileLines_.isEmpty() ? system : ProposedDecimalMark(fileLines_, *fixed, system);
        setTextFormat({*fixed, handDecimalMark_.value_or(proposed)});
        // Refilled here because setTextFormat fires no signal when the boxes already show the
        // proposal.
        fillFilePreview();
        return;
    }
    // Without a clear answer from the lines, the source's own format.
    DelimitedTextFormat fallback;
    fallback.delimiter = readerOptions(std::max(source(), 0)).delimiter;
    // A semicolon implies decimal commas and any other delimiter a point, as in the spreadsheet
    // exports described in the constructor.
    fallback.decimalMark = fallback.delimiter == QLatin1Char(';') ? QLatin1Char(',') : QLatin1Char('.');
    DelimitedTextFormat format = fileLines_.isEmpty() ? fallback : ProposedTextFormat(fileLines_, fallback);
    format.delimiter = handDelimiter_.value_or(format.delimiter);
    format.decimalMark = handDecimalMark_.value_or(format.decimalMark);
    setTextFormat(format);
    fillFilePreview();
}

void TImportWizard::sourceChosen()
{
    // A distributor's catalogue is always parted one way: its delimiter box
    // shows that way and cannot be changed.
    const bool fixed = fixedDelimiter(source()).has_value();
    cboDelimiter->setEnabled(!fixed);
    // Without a fixed delimiter and without a file read, there is nothing to base a proposal on.
    if (fixed || !fileName_.isEmpty())
        proposeTextFormat();
}

void TImportWizard::fillFilePreview()
{
    ImportParseReport report;
    // The preview is split with the options now chosen, and the report collects the rows left out.
    FillImportGrid(grdFilePreview,
                   TDelimitedReader(chosenReaderOptions()).SplitImportRecords(fileLines_, &report, fileLineBytes_));
    // A record too long as the delimiter parts the lines, and a line too long
    // whatever delimiter it is read with.
    QStringList problems;
    const QString tooLong = LongRecordReason();
    // Only the first record left out for length is named.
    const auto longRecord = std::find_if(report.leftOut.cbegin(), report.leftOut.cend(),
                                         [&tooLong](const ImportLeftOut &row) { return row.reason == tooLong; });
    if (longRecord != report.leftOut.cend())
        problems << LongImportRecordMessage(longRecord->line);
    if (longLine_ > 0)
        problems << LongImportLineMessage(longLine_);
    // This only ever shows the label; the callers hide it before the preview is refilled.
    if (!problems.isEmpty()) {
        lblFileProblem->setText(problems.join(QLatin1Char('\n')));
        lblFileProblem->show();
    }
}

void FillImportGrid(QTableWidget *grid, const QList<ImportRecord> &records)
{
    // The grid is as wide as the widest record. For example, records of 3, 5 and 4 fields give 5
    // columns, and the cells past a shorter record stay without an item.
    qsizetype width = 0;
    for (const ImportRecord &record : records)
        width = std::max(width, record.size());
    // clear() also removes the old header items before the new size is set.
    grid->clear();
    grid->setRowCount(int(records.size()));
    grid->setColumnCount(int(width));
    // Columns read by the titles the links page gives them, not as numbers.
    for (int c = 0; c < int(width); ++c)
        grid->setHorizontalHeaderItem(c, new QTableWidgetItem(ImportFieldTitle(c)));
    for (int r = 0; r < records.size(); ++r)
        for (int c = 0; c < records.at(r).size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(shownField(records.at(r).at(c))));
    grid->resizeColumnsToContents();
}

void TImportWizard::showPage(Page page)
{
    // Back is hidden on the first page, Next on the last page, and Finish everywhere but the last.
    pgcImport->setCurrentIndex(page);
    btnBack->setVisible(page != Introduction);
    btnNext->setVisible(page != ImportFields);
    btnFinish->setVisible(page == ImportFields);
    // Return goes on, and on the last page ends the wizard.
    btnNext->setDefault(page != ImportFields);
    btnFinish->setDefault(page == ImportFields);
    // Re-enabled on every page change, since an import disables it.
    btnBack->setEnabled(true);
    // On the first page, Next depends on the source and the file; on the others it is always
    // enabled.
    if (page == Introduction)
        updateNext();
    else
        btnNext->setEnabled(true);
}

void TImportWizard::updateNext()
{
    if (page() != Introduction)
        return;
    // An empty message means Next stays disabled until a path is typed. With a message, Next needs
    // only a source, and nextClick explains what is missing.
    const bool fileNeeded = texts_.sourceOrFileMissing.isEmpty();
    btnNext->setEnabled(source() >= 0 && (!fileNeeded || !edtImportFile->text().trimmed().isEmpty()));
}

// Puts the given button beside a source's radio button, in a row at the radio's old place in its
// box layout. An unknown source index, or a layout that is not a box layout, leaves the page as it
// is.
void TImportWizard::addSourceButton(int source, QPushButton *button)
{
    QRadioButton *option = sourceOptions.value(source);
    auto *layout = option ? qobject_cast<QBoxLayout *>(option->parentWidget()->layout()) : nullptr;
    if (!layout)
        return;
    const int at = layout->indexOf(option);
    layout->removeWidget(option);
    auto *row = new QHBoxLayout;
    row->addWidget(option);
    row->addWidget(button);
    row->addStretch();
    layout->insertLayout(at, row);
}

void TImportWizard::browseFile()
{
    QFileDialog dialog(this, text("Select the file to import"), QString(), texts_.fileFilter);
    dialog.setObjectName(QStringLiteral("dlgImportFile"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An empty path means the dialog was cancelled, and the file already chosen stays.
    const QString path = ChosenFile(dialog);
    if (!path.isEmpty())
        chooseFile(path);
}

void TImportWizard::chooseFile(const QString &path)
{
    // A path that is not an existing file is ignored, and the earlier state is kept.
    if (!QFileInfo(path).isFile())
        return;
    fileName_ = path;
    edtImportFile->setText(QDir::toNativeSeparators(path));
    lblFileProblem->hide();
    constexpr int ProposalLines = 60;
    // Failing to read leaves no lines, so the proposal falls back to the source's format and the
    // preview is empty. longLine_ is still set by the read.
    if (!readFirstLines(path, fileLines_, ProposalLines, &longLine_, &fileLineBytes_)) {
        fileLines_.clear();
        fileLineBytes_.clear();
    }
    proposeTextFormat();
    updateNext();
}

bool TImportWizard::takeTypedFile(bool tell)
{
    const QString typed = edtImportFile->text().trimmed();
    // true when a file is already taken or nothing is typed. nextClick then checks fileName_
    // itself.
    if (!fileName_.isEmpty() || typed.isEmpty())
        return true;
    const QString path = QDir::fromNativeSeparators(typed);
    if (!QFileInfo(path).isFile()) {
        // Without tell, a missing file is neither reported nor taken, and focus is left where it
        // is.
        if (!tell)
            return false;
        ShowInfoMessage(text("The file to import cannot be found:\n%1").arg(typed));
        edtImportFile->setFocus();
        return false;
    }
    chooseFile(path);
    return true;
}

void TImportWizard::nextClick()
{
    switch (page()) {
    case Introduction:
        // A path typed but not yet taken is taken first, so Next works without leaving the field.
        if (!takeTypedFile())
            return;
        if (source() < 0 || fileName_.isEmpty()) {
            if (!texts_.sourceOrFileMissing.isEmpty())
                ShowInfoMessage(texts_.sourceOrFileMissing);
            return;
        }
        // The file is read again here; a failure keeps the first page showing.
        if (!loadImportPreview())
            return;
        showPage(ImportStart);
        previewLoaded();
        return;
    case ImportStart: {
        const QList<QTableWidgetSelectionRange> ranges = grdPreview->selectedRanges();
        // startRow_ counts from 1: the top selected row plus one, else the current row, or row 0,
        // plus one. Selecting the third grid row gives 3. The titles are that row's cells, and
        // columns past a shorter row give empty titles.
        startRow_ = ranges.isEmpty() ? std::max(grdPreview->currentRow(), 0) + 1 : ranges.constFirst().topRow() + 1;
        titleList_.clear();
        for (int c = 0; c < grdPreview->columnCount(); ++c) {
            const QTableWidgetItem *cell = grdPreview->item(startRow_ - 1, c);
            titleList_ << (cell ? cell->text() : QString());
        }
        titles_ = cbFirstRowTitles->isChecked();
        // The order matters. The cut notice and the tree need startRow_ and the titles, automatic
        // mapping needs the targets just read, and takeRows reads the links that mapping set.
        showFieldsCut();
        buildMappingTree();
        fillTargetFieldList();
        autoMapFields();
        takeRows();
        // Making the first field current fills the samples through currentItemChanged; with no
        // fields the root becomes current.
        if (QTreeWidgetItem *root = tvFieldMappings->topLevelItem(0))
            tvFieldMappings->setCurrentItem(root->childCount() > 0 ? root->child(0) : root);
        mappingPageShowing();
        showPage(FieldMappings);
        return;
    }
    case FieldMappings: {
        // The links are checked in full before numbers are read or the import page is shown.
        if (!validateMappings(true))
            return;
        // Said before anything is stored, while the format can still be
        // changed on the first page.
        if (const QString unreadable = unreadableNumbers(); !unreadable.isEmpty()) {
            ShowInfoMessage(unreadable);
            return;
        }
        showPage(ImportFields);
        // The import page opens fresh: no progress and no completion notice, Import enabled and
        // Finish disabled until importEnded.
        pnlProgress->hide();
        lblImportComplete->hide();
        btnFinish->setEnabled(false);
        btnImport->setEnabled(true);
        return;
    }
    case ImportFields:
        return;
    }
}

QString TImportWizard::unreadableNumbers() const
{
    const QStringList numbers = numberTargets();
    // Only columns linked to a number target are checked, over takenRows_ with blank fields
    // skipped. The first column where most values fail gives the message, naming its first
    // unreadable value. With 10 filled fields, 6 failures give 12 > 10 and a message, while 5 give
    // 10 > 10 and none. A column with no filled fields gives 0 > 0 and passes.
    for (const ImportColumn &column : columns()) {
        if (!numbers.contains(column.target))
            continue;
        qsizetype filled = 0;
        qsizetype unreadable = 0;
        QString example;
        for (const ImportRecord &row : takenRows_) {
            const QString field = row.value(column.fieldNumber).trimmed();
            if (field.isEmpty())
                continue;
            ++filled;
            double value = 0;
            if (!ImportedNumber(field, value, decimalMark())) {
                ++unreadable;
                if (example.isEmpty())
                    example = field;
            }
        }
        if (unreadable * 2 > filled && fixedDelimiter(source()))
            // The delimiter is the source's own: only the mark can be chosen.
            return text("Most values of the column \"%1\" (%2) cannot be read as numbers with the decimal mark "
                        "\"%3\", for example \"%4\". Nothing has been imported. Please go back to the first page "
                        "and choose the decimal mark of this file.")
                .arg(column.title, ImportTargetCaption(column.target), cboDecimalMark->currentText(), example);
        if (unreadable * 2 > filled)
            return text("Most values of the column \"%1\" (%2) cannot be read as numbers with the delimiter "
                        "\"%3\" and the decimal mark \"%4\", for example \"%5\". Nothing has been imported. "
                        "Please go back to the first page and choose how this file is written.")
                .arg(column.title, ImportTargetCaption(column.target), cboDelimiter->currentText(),
                     cboDecimalMark->currentText(), example);
    }
    return {};
}

void TImportWizard::backClick()
{
    // Steps back one stack index; on the first page it does nothing.
    if (page() != Introduction)
        showPage(Page(page() - 1));
}

bool TImportWizard::loadImportPreview()
{
    // Local lists are read, so fileLines_ from the format proposal is left unchanged.
    constexpr int PreviewLines = 60;
    QStringList lines;
    QList<qint64> lineBytes;
    if (!readFirstLines(fileName_, lines, PreviewLines, &longLine_, &lineBytes)) {
        ShowInfoMessage(texts_.fileUnreadable);
        showPage(Introduction);
        return false;
    }
    ImportParseReport report;
    // Split with the options now chosen, and progress is shown on the import page's bar.
    QList<ImportRecord> records = splitLines(lines, lineBytes, &report);
    if (!HoldsDelimitedFields(lines, records)) {
        // A picture, or a file parted by another delimiter: said here, on the
        // page where the file and its delimiter are chosen.
        lblFileProblem->setText(longLine_ > 0 ? LongImportLineMessage(longLine_)
                                              : NoImportFieldsMessage(int(lines.size()), delimiter()));
        lblFileProblem->show();
        return false;
    }
    grdPreview->hide();
    // Only a file that holds fields replaces the records, their line numbers and the cut rows kept
    // from an earlier preview.
    records_ = std::move(records);
    previewLines_ = std::move(report.recordLines);
    previewCut_ = std::move(report.cut);
    FillImportGrid(grdPreview, records_);
    // The first row is selected, so the start row is 1 unless another row is picked.
    if (!records_.isEmpty())
        grdPreview->selectRow(0);
    grdPreview->show();
    return true;
}

void TImportWizard::showFieldsCut()
{
    // The rows from the start row on, the title row among them: a title after
    // the limit names a column that cannot be linked.
    const int firstLine = previewLines_.value(startRow_ - 1, 0);
    const auto cut = std::find_if(previewCut_.cbegin(), previewCut_.cend(),
                                  [firstLine](const ImportCutRecord &c) { return c.line >= firstLine; });
    lblFieldsCut->setVisible(cut != previewCut_.cend());
    if (cut != previewCut_.cend())
        lblFieldsCut->setText(text("Some rows of this file hold more than %1 fields (line %2 holds %3). Only the "
                                   "first %1 fields of a row are read: the fields after them cannot be linked here "
                                   "and are not imported.")
                                  .arg(MaxImportFields)
                                  .arg(cut->line)
                                  .arg(cut->fields));
}

void TImportWizard::buildMappingTree()
{
    tvFieldMappings->hide();
    tvFieldMappings->clear();
    // The root shows the file's name. Each child is one column of the start row, and its number
    // goes into the field column as text, which columns() and fillSamples read back.
    auto *root = new QTreeWidgetItem(tvFieldMappings, {QFileInfo(fileName_).fileName()});
    for (int n = 0; n < titleList_.size(); ++n) {
        auto *item = new QTreeWidgetItem(
            root, {titles_ ? titleList_.at(n) : ImportFieldTitle(n), QString(), QString::number(n)});
        // Every field starts unlinked; autoMapFields then sets what it can.
        setTarget(item, NoImportTarget);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        setMappedIcon(item);
    }
    root->setExpanded(true);
    tvFieldMappings->show();
}

void TImportWizard::fillTargetFieldList()
{
    QStringList targets;
    // If reading fails, the earlier targets stay.
    if (readTargets(targets))
        targets_ = targets;
}

void TImportWizard::autoMap(QList<ImportColumn> &columns)
{
    QStringList titles;
    for (const ImportColumn &c : std::as_const(columns))
        titles << c.title;
    // AutoMapFields gets the titles in tree order, and its i-th answer becomes column i's target.
    const QStringList mapped = AutoMapFields(titles, targets_);
    for (qsizetype i = 0; i < columns.size(); ++i)
        columns[i].target = mapped.at(i);
}

void TImportWizard::autoMapFields()
{
    QTreeWidgetItem *root = tvFieldMappings->topLevelItem(0);
    if (!root)
        return;
    QList<ImportColumn> mapped = columns();
    autoMap(mapped);
    // Bounded by both counts, so a tree and a mapping of different lengths do not overrun each
    // other.
    for (int i = 0; i < root->childCount() && i < mapped.size(); ++i) {
        setTarget(root->child(i), mapped.at(i).target);
        setMappedIcon(root->child(i));
    }
}

void TImportWizard::setMappedIcon(QTreeWidgetItem *item)
{
    const bool mapped = targetOf(item) != NoImportTarget;
    // The title cell also keeps a mapped flag under Qt::UserRole next to the icon.
    item->setData(TitleColumn, Qt::UserRole, mapped);
    item->setIcon(TitleColumn, style()->standardIcon(mapped ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogNoButton));
}

bool TImportWizard::chooseTarget(QTreeWidgetItem *item, const QString &target)
{
    // The root, a missing item and a target not among targets_ are refused without any change.
    if (!item || !item->parent() || !targets_.contains(target))
        return false;
    const QString previous = targetOf(item);
    setTarget(item, target);
    // The new target is set first, so the check sees the links as they would be. If it is refused,
    // the previous target comes back.
    const bool accepted = validateMappings(false);
    if (!accepted)
        setTarget(item, previous);
    setMappedIcon(item);
    if (accepted && target != previous) {
        // A column under an empty last title takes values once it is linked:
        // the rows the import takes may change.
        takeRows();
        fillSamples(tvFieldMappings->currentItem());
    }
    return accepted;
}

QList<ImportColumn> TImportWizard::columns() const
{
    QList<ImportColumn> out;
    const QTreeWidgetItem *root = tvFieldMappings->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) {
        const QTreeWidgetItem *item = root->child(i);
        // One column per child in tree order, with the field number parsed back from the field
        // column's text.
        out.append({item->text(TitleColumn), targetOf(item), item->text(FieldColumn).toInt()});
    }
    return out;
}

void TImportWizard::takeRows()
{
    // Starts from all records of the preview each time, so links that changed earlier leave
    // nothing behind. The report is rebuilt from the kept line numbers and cuts.
    takenRows_ = records_;
    ImportParseReport report;
    report.recordLines = previewLines_;
    report.cut = previewCut_;
    TakeImportRows(takenRows_, report, startRow_, titles_, TDelimitedReader(chosenReaderOptions()), columns());
}

void TImportWizard::fillSamples(QTreeWidgetItem *item)
{
    lstSampleInformation->clear();
    // Nothing is listed for the root, or when the start row lies past the records.
    if (!item || !item->parent() || startRow_ > records_.size())
        return;
    const int field = item->text(FieldColumn).toInt();
    // A field the start row does not reach has no samples.
    if (field >= records_.at(startRow_ - 1).size())
        return;
    for (const ImportRecord &row : std::as_const(takenRows_))
        if (field < row.size())
            lstSampleInformation->addItem(shownField(row.at(field)));
}

void TImportWizard::reject()
{
    // While an import runs, Esc, the close box, Cancel and Finish all do nothing.
    if (!importing_)
        QDialog::reject();
}

void TImportWizard::importClick()
{
    // From the press on the wizard stays open: an Esc or a click on the close
    // box while the file is read would leave the run going on unseen.
    QScopedValueRollback<bool> running(importing_, true);
    btnImport->setEnabled(false);
    btnBack->setEnabled(false);
    btnCancel->setEnabled(false);
    pnlProgress->show();
    // The bar is empty until the count sets its own range.
    prgImport->setRange(0, 1);
    prgImport->setValue(0);
    setProgressText(text("Please wait - this may take a while!"));
    // The file is read twice rather than held: first to count the records,
    // for the question about a large import and the progress, then as they
    // are written. The rows above the start row are records of the file, as
    // the preview showed them: a field over several lines is one row.
    const std::unique_ptr<QIODevice> file = openImportFile(fileName_);
    int count = 0;
    // Opening, counting and rewinding must all succeed. importing_ is cleared first so that reject
    // really closes the dialog.
    if (!file || !countRecords(*file, count) || !file->seek(0)) {
        ShowInfoMessage(texts_.fileUnreadable);
        importing_ = false;
        reject();
        return;
    }
    {
        // The stream takes the same options, start row, titles and columns as the count, so both
        // passes see the same records.
        ImportRecordStream records(file.get(), chosenReaderOptions(), startRow_, titles_, columns());
        // The records are read and split while the ones before them are
        // written.
        records.readAhead();
        // The count from the first pass is passed on as the total.
        importRecords(records, count);
    }
    // The run's buffers and what its threads read are freed: their pages go
    // back to the system now, rather than with the window's next read of
    // its orders, which "Finish" begins.
    returnFreeHeapPages();
    // Only Cancel comes back; Back stays disabled until the page changes, and importEnded settles
    // Import and Finish.
    btnCancel->setEnabled(true);
    // A damaged file is named by the command, once the wizard has closed.
    ClosedForDamage(this);
}

bool TImportWizard::countRecords(QIODevice &file, int &count)
{
    ImportRecordStream records(&file, chosenReaderOptions(), startRow_, titles_, columns());
    records.countOnly();
    // The bar goes by the bytes read: the records are not known yet.
    constexpr int Steps = 1000;
    // The size is at least 1 so the division below cannot be by zero.
    const qint64 size = std::max<qint64>(file.size(), 1);
    prgImport->setRange(0, Steps);
    prgImport->setValue(0);
    progressPace_.reset();
    QApplication::processEvents();
    count = 0;
    ImportRecord record;
    int line = 0;
    while (records.next(record, line)) {
        ++count;
        if (progressPace_.due(records.bytesRead(), size)) {
            // Bytes read are capped at the size, so the bar never passes its end. For example, 250
            // of 1000 bytes gives 250 of 1000 steps. processEvents keeps the window drawn while
            // the count runs.
            prgImport->setValue(int(std::min(records.bytesRead(), size) * Steps / size));
            QApplication::processEvents();
        }
    }
    // A stream that failed partway makes the count unusable, whatever was counted.
    return !records.failed();
}

std::unique_ptr<QIODevice> TImportWizard::openImportFile(const QString &path) const
{
    auto file = std::make_unique<QFile>(path);
    // A file that cannot be opened gives null, and each caller treats that as unreadable.
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

bool TImportWizard::readFirstLines(const QString &path, QStringList &lines, int maxLines, int *longLine,
                                   QList<qint64> *lineBytes) const
{
    // The outputs are cleared first, so a failure leaves them empty. longLine and lineBytes must
    // not be null.
    lines.clear();
    lineBytes->clear();
    *longLine = 0;
    const std::unique_ptr<QIODevice> file = openImportFile(path);
    return file && ReadImportFileLines(*file, lines, maxLines, longLine, lineBytes);
}

bool TImportWizard::readToTheEnd(const ImportRecordStream &records)
{
    // Reports the failure once and tells the caller to stop.
    if (!records.failed())
        return true;
    ShowInfoMessage(texts_.fileUnreadable);
    return false;
}

QList<ImportRecord> TImportWizard::splitLines(QStringList lines, const QList<qint64> &lineBytes,
                                              ImportParseReport *report)
{
    TDelimitedReader reader(chosenReaderOptions());
    // One step per line, with at least 1 so an empty file still has a range.
    prgImport->setRange(0, std::max<int>(lines.size(), 1));
    prgImport->setValue(0);
    progressPace_.reset();
    QApplication::processEvents();
    // The reader reports each line, and tellProgress decides how often the bar is redrawn.
    reader.progress = [this](int k, int lineCount) { tellProgress("Line %1 of %2", k, lineCount); };
    return reader.SplitImportRecords(std::move(lines), report, lineBytes);
}

bool TImportWizard::eventFilter(QObject *watched, QEvent *event)
{
    auto *option = qobject_cast<QRadioButton *>(watched);
    // The arrow keys wrap around: with 3 sources, Down on the last gives (2 + 1 + 3) % 3 = 0, and
    // Up on the first gives (0 − 1 + 3) % 3 = 2. A single source gets no arrow handling.
    if (option && event->type() == QEvent::KeyPress && sourceOptions.size() > 1) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const int step = (key == Qt::Key_Down || key == Qt::Key_Right) ? 1
                         : (key == Qt::Key_Up || key == Qt::Key_Left) ? -1
                                                                        : 0;
        if (step != 0) {
            const qsizetype count = sourceOptions.size();
            QRadioButton *next = sourceOptions.at((sourceOptions.indexOf(option) + step + count) % count);
            next->setChecked(true);
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (watched == edtImportFile && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return takes the path typed and shows its preview on this page,
        // rather than pressing "Next  >>".
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && fileName_.isEmpty()
            && !edtImportFile->text().trimmed().isEmpty()) {
            takeTypedFile();
            return true;
        }
    }
    if (watched == tvFieldMappings && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens = key->key() == Qt::Key_F2 || key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
            || key->key() == Qt::Key_Enter;
        QTreeWidgetItem *item = tvFieldMappings->currentItem();
        // Only plain keys on a child row open the target drop-down; the root is never edited.
        const bool plain = !(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
        if (opens && plain && item && item->parent()) {
            tvFieldMappings->editItem(item, TargetColumn);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TImportWizard::setProgressText(const QString &text)
{
    lblImportingRecordProgress->setText(text);
}

void TImportWizard::tellProgress(const char *caption, int k, int count)
{
    // progressPace_ limits how often the bar and text are redrawn.
    if (!progressPace_.due(k, count))
        return;
    const int maximum = std::max(count, 1);
    // The range is reset only when the total changes, so each new total starts a new bar.
    if (prgImport->maximum() != maximum)
        prgImport->setRange(0, maximum);
    prgImport->setValue(std::min(k, maximum));
    setProgressText(TranslateText(QString::fromUtf8(caption)).arg(k).arg(count));
    QApplication::processEvents();
}

void TImportWizard::importEnded(bool done)
{
    // On success the bar is filled, the notice shown and Import kept disabled. Finish is enabled
    // either way.
    if (done) {
        prgImport->setValue(prgImport->maximum());
        lblImportComplete->show();
        btnImport->setEnabled(false);
    }
    btnFinish->setEnabled(true);
}

