/*
 * Builds the supplier import wizard on top of the shared import wizard. It passes the base the
 * page texts and the list of source labels, picks reader options by the chosen source's index, and
 * at import time hands the mapped columns to ImportSupplierRecords, with hooks for progress and
 * for duplicate questions. Each import run ORs its result into wroteAny_ and updatedAny_, which
 * RunSupplierImport reads once the modal run has ended.
 */
#include "supplierimport.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "core/translation.h"
#include "exchange/forms/duplicatecontact.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace {

// Every caption below goes through here, so each literal is translated from UTF-8 before it is
// shown.
QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

// An empty actMenu falls back to the translated command caption, so the first source's label still
// names a command for the user to try.
QString actMenuOrCaption(const QString &actMenu)
{
    return actMenu.isEmpty() ? text("Import Suppliers from ACT!...") : actMenu;
}

} // namespace

// This order must match the source labels given to the base in the constructor, because
// readerOptions maps a label's index back through this list.
QList<SupplierImportSource> TfrmCustomerImport::Sources()
{
    return {SupplierImportSource::Act,     SupplierImportSource::Maximizer,      SupplierImportSource::Goldmine,
            SupplierImportSource::Outlook, SupplierImportSource::OutlookExpress, SupplierImportSource::ExcelOrCustom};
}

TfrmCustomerImport::TfrmCustomerImport(QWidget *owner, const QString &actMenu)
    : TImportWizard(
          owner, QStringLiteral("TfrmCustomerImport"),
          {
              text("Import Supplier Records"),
              text("This wizard imports Suppliers from a CSV file that another program has exported.  Select the "
                   "program that created the file and the file itself, then press Next."),
              text("Please select below the first row where your Supplier information can be found.  If the first "
                   "row also has Titles for your information, please check the box below."),
              text("To map import data fields to PROGRAM_NAME data fields, double-click on the PROGRAM_NAME field name "
                   "below, which may possibly say '(None)' and you will be presented with a drop-down list of "
                   "alternative fields to which you can map."),
              text("Importing your Supplier Information"),
              ImportFileUnreadableMessage(),
              text("CSV Files (*.csv)"),
              {},
          },
          {text("ACT! (Note: use the '%1' menu option to import your ACT! .dbf files)").arg(actMenuOrCaption(actMenu)),
           text("Maximizer"), text("Goldmine"), text("Microsoft Outlook"), text("Microsoft Outlook Express"),
           text("Microsoft Excel (or Custom)")})
{
    // Created once per wizard and reused for every duplicate question that importRecords asks.
    duplicate_ = new TfrmDuplicateContactFound(this);
}

TfrmCustomerImport::~TfrmCustomerImport() = default;

DelimitedReaderOptions TfrmCustomerImport::readerOptions(int source) const
{
    const QList<SupplierImportSource> sources = Sources();
    // QList::value returns the default for an index outside the list, so -1 (nothing chosen) or an
    // index that is too large reads with the first source's options.
    return SupplierImportReaderOptions(sources.value(source, SupplierImportSource::Act));
}

QStringList TfrmCustomerImport::numberTargets() const
{
    // The only target listed as numeric.
    return {QStringLiteral("Discount")};
}

bool TfrmCustomerImport::readTargets(QStringList &targets)
{
    return ReadSupplierImportTargets(targets);
}

bool TfrmCustomerImport::validateMappings(bool requireMandatory)
{
    return ValidateFieldMappings(columns(), requireMandatory);
}

void TfrmCustomerImport::importRecords(ImportRecordStream &records, int count)
{
    MappedFields mapped;
    // Called only to fill mapped; its return value is ignored here.
    ValidateFieldMappings(columns(), false, &mapped);
    // max keeps the range non-empty: with count 0 the bar gets 0..1 instead of 0..0, which
    // QProgressBar would show as a busy indicator.
    prgImport->setRange(0, std::max(count, 1));
    prgImport->setValue(0);
    SupplierImportHooks hooks;
    hooks.progress = [this](int i, int count) { tellProgress("Record %1 of %2", i, count); };
    hooks.askDuplicate = [this](const DuplicateSupplier &duplicate) { return duplicate_->ask(duplicate); };
    SupplierImportOptions options;
    options.locale = numberLocale;
    options.decimalMark = decimalMark();
    const SupplierImportResult result = ImportSupplierRecords(records.source(), count, mapped, hooks, options);
    // The flags accumulate over the runs of one wizard, so a later run that stores nothing does
    // not clear an earlier one's result.
    wroteAny_ = wroteAny_ || result.wroteAny();
    updatedAny_ = updatedAny_ || result.updated > 0;
    // readToTheEnd is only reached when the outcome is Imported, because && short-circuits; a
    // stopped import does not drain the rest of the stream.
    const bool done = result.outcome == SupplierImportOutcome::Imported && readToTheEnd(records);
    importEnded(done);
    // Rows the reader left out and rows the import left out go into one report, and their counts
    // add up: 2 dropped by the reader and 3 rejected by the import give 5.
    if (done)
        ShowInfoMessage(ImportFinishedMessage(MergedLeftOut(records.leftOut(), result.leftOut), records.cut(),
                                              records.leftOutCount() + result.leftOut.size(), records.cutCount()));
}

bool RunSupplierImport(QWidget *owner, const QString &actMenu, bool *onlyAdded)
{
    TfrmCustomerImport wizard(owner, actMenu);
    // Held for the whole exec, so its effect covers the modal run.
    ModalDialogScope modal;
    wizard.exec();
    // onlyAdded is optional; a null pointer means the caller does not want it.
    if (onlyAdded)
        *onlyAdded = wizard.onlyAdded();
    return wizard.wroteAny();
}
