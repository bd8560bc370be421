/*
 * The "Import Products" wizard, built on TImportWizard. The constructor passes the captions and
 * the three source names to the base. It puts a "Tell me more!" button beside each distributor
 * source and a supplier row on the field-mapping page. The protected overrides are the base
 * wizard's hooks: reader options and a fixed delimiter per source, number and target fields,
 * auto-mapping, skipping the preview for distributor exports, filling the supplier list, checking
 * the mappings and running the import. A source index becomes a ProductImportSource through
 * Sources(). wroteAny_ gathers over every run whether rows were stored, and RunProductImport
 * returns it.
 */
#include "productimport.h"

#include "core/appglobals.h"
#include "core/messages.h"
#include "core/translation.h"
#include "reference/suppliernamemodel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Every caption in this file goes through here, so each string is translated from its UTF-8
// source.
QString text(const char *source)
{
    return TranslateText(QString::fromUtf8(source));
}

QString farnellSteps()
{
    // A heading, then two CR LF pairs giving a blank line, then the steps. The Farnell "Tell me
    // more!" button shows this.
    return text("To Export your products from the FarnellInOne CD-Rom Catalogue, follow these steps:")
        + QStringLiteral("\r\n\r\n")
        + text("When viewing the Order Form, select Order Archive on the left and select the appropriate order to "
               "export.  Click on 'Export..' on the right-hand side.  Enter a suitable filename, e.g. Export1.txt, "
               "and click on 'Start Wizard'.  Choose the 'Delimited Text' check-box and click on 'Next'.  Use the "
               "following settings for the exported file :-Export all columns by clicking on the '>>>' button.  "
               "Retain Comma as the 'delimiter that seperates your fields'.  Retain '\"' as the 'Text Qualifier'.  "
               "Click on export to complete the process.");
}

QString rsSteps()
{
    // Laid out the same way as the Farnell steps; the RS "Tell me more!" button shows this.
    return text("To Export your products from the RS CD-Rom Catalogue, follow these steps:")
        + QStringLiteral("\r\n\r\n")
        + text("With an Order Form, click on 'Archive...'.  In the proceeding dialog box click on 'Export...'.  "
               "Select 'Delimited Entry List' for the type of Export and proceed with this choice.");
}

} // namespace

QList<ProductImportSource> TfrmProductsImport::Sources()
{
    // This order matches the three source names and the three file filters given to the base in
    // the constructor. The addSourceButton calls rely on index 1 being Farnell and index 2 being
    // RS.
    return {ProductImportSource::ExcelOrOther, ProductImportSource::Farnell, ProductImportSource::RsComponents};
}

TfrmProductsImport::TfrmProductsImport(QWidget *owner)
    : TImportWizard(
          owner, QStringLiteral("TfrmProductsImport"),
          {
              text("Import Products"),
              text("This wizard imports Products from a spreadsheet's CSV file or from a distributor's catalogue "
                   "export.  Select the program that created the file and the file itself, then press Next."),
              text("Please select below the first row where your Product information can be found.  If the first "
                   "row also has Titles for your information, please check the box below."),
              text("To map import data fields to PROGRAM_NAME data fields, double-click on the PROGRAM_NAME field name "
                   "below, which may possibly say '(None)' and you will be presented with a drop-down list of "
                   "alternative fields to which you can map."),
              text("Importing your Product Information"),
              ProductImportFileError(),
              QStringList{text("CSV Files (*.csv)"), text("Farnell InOne Export (*.txt)"),
                          text("RS Components Export (*.txt)")}
                  .join(QStringLiteral(";;")),
              text("Please select your Import File and Import Type before proceeding."),
          },
          {text("Microsoft Excel (or Other)"), text("Farnell InOne CD-ROM Catalogue"),
           text("RS Components Electronic Catalogue")})
{
    // Makes one help button. The steps text is captured by value, so the message still exists when
    // the button is clicked after the constructor has returned.
    auto tellMeMore = [this](const char *name, const QString &accessible, const QString &steps) {
        auto *button = new QPushButton(text("Tell me more!"), this);
        button->setObjectName(QLatin1String(name));
        // With autoDefault off, the button does not become the dialog's default when it takes
        // focus, so Enter keeps going to the wizard's own default button.
        button->setAutoDefault(false);
        button->setAccessibleName(accessible);
        connect(button, &QPushButton::clicked, this, [steps] { ShowTaskMessage(steps, IconInformation, ButtonOk); });
        return button;
    };
    btnTellMeMoreFarnell = tellMeMore("btnTellMeMoreFarnell", text("How to export from the Farnell InOne catalogue"),
                                      farnellSteps());
    btnTellMeMoreRS = tellMeMore("btnTellMeMoreRS", text("How to export from the RS Components catalogue"), rsSteps());
    // Indices 1 and 2 are the Farnell and RS entries of Sources().
    addSourceButton(1, btnTellMeMoreFarnell);
    addSourceButton(2, btnTellMeMoreRS);

    cbAssociateSupplier = new QCheckBox(text("Associate all Imported Products with one Supplier"),
                                        tabSelectFieldMappings);
    cbAssociateSupplier->setObjectName(QStringLiteral("cbAssociateSupplier"));
    cboSupplierName = new QComboBox(tabSelectFieldMappings);
    cboSupplierName->setObjectName(QStringLiteral("cboSupplierName"));
    // Every supplier is offered, and a contacts import may have brought
    // hundreds of thousands: the names stay in one list, sized by one row.
    suppliers_ = new SupplierNameModel(this);
    cboSupplierName->setModel(suppliers_);
    // The uniform row height is set only when the combo's popup is a QListView; otherwise this
    // step is skipped.
    if (auto *rows = qobject_cast<QListView *>(cboSupplierName->view()))
        rows->setUniformItemSizes(true);
    auto *supplierLabel = new QLabel(text("Supplier:"), tabSelectFieldMappings);
    supplierLabel->setBuddy(cboSupplierName);
    auto *supplierRow = new QHBoxLayout;
    supplierRow->addWidget(cbAssociateSupplier);
    supplierRow->addSpacing(12);
    supplierRow->addWidget(supplierLabel);
    supplierRow->addWidget(cboSupplierName, 1);
    // The supplier row is placed only when the mapping page's layout is a QVBoxLayout. Otherwise
    // its widgets stay children of the page but are not laid out.
    if (auto *page = qobject_cast<QVBoxLayout *>(tabSelectFieldMappings->layout()))
        page->addLayout(supplierRow);
}

ProductImportSource TfrmProductsImport::chosenSource() const
{
    // QList::value with a default: an index outside the list, such as -1 when nothing is chosen,
    // counts as ExcelOrOther.
    return Sources().value(source(), ProductImportSource::ExcelOrOther);
}

DelimitedReaderOptions TfrmProductsImport::readerOptions(int source) const
{
    // The index comes from the base wizard and falls back to ExcelOrOther in the same way.
    return ProductImportReaderOptions(Sources().value(source, ProductImportSource::ExcelOrOther));
}

std::optional<QChar> TfrmProductsImport::fixedDelimiter(int source) const
{
    // The distributors' catalogues are parted one way only.
    const ProductImportSource chosen = Sources().value(source, ProductImportSource::ExcelOrOther);
    // A spreadsheet file gets no fixed delimiter. A distributor source forces the delimiter from
    // its own reader options.
    if (chosen == ProductImportSource::ExcelOrOther)
        return std::nullopt;
    return ProductImportReaderOptions(chosen).delimiter;
}

QStringList TfrmProductsImport::numberTargets() const
{
    // Only the three price fields are handed to the base as number targets.
    return {QStringLiteral("Price"), QStringLiteral("Price2"), QStringLiteral("Price3")};
}

bool TfrmProductsImport::readTargets(QStringList &targets)
{
    // Never fails: the list of targets is always ProductImportTargets().
    targets = ProductImportTargets();
    return true;
}

void TfrmProductsImport::autoMap(QList<ImportColumn> &columns)
{
    AutoMapProductFields(chosenSource(), columns);
}

void TfrmProductsImport::previewLoaded()
{
    // A distributor's export has one layout: the preview is passed at once
    // with the first record as the start (Farnell's holding the titles).
    switch (chosenSource()) {
    // Farnell: the first row is marked as titles before the page is passed.
    case ProductImportSource::Farnell:
        cbFirstRowTitles->setChecked(true);
        nextClick();
        break;
    case ProductImportSource::RsComponents:
        nextClick();
        break;
    case ProductImportSource::ExcelOrOther:
        break;
    }
}

void TfrmProductsImport::mappingPageShowing()
{
    fillSupplierList();
}

void TfrmProductsImport::fillSupplierList()
{
    // The list is reloaded each time the mapping page is shown, so suppliers stored in the
    // meantime appear.
    suppliers_->load();
    // The distributor is offered before it is stored: the import adds it with
    // its first product, so that a file whose rows all name their own
    // supplier leaves no empty one behind (SupplierID 0 until then).
    const QString distributor = DistributorSupplierName(chosenSource());
    // known ends as the index of the first entry whose name equals the distributor's, or -1 when
    // none does. The loop stops at the first match.
    int known = -1;
    for (int i = 0; i < suppliers_->supplierCount() && known < 0; ++i)
        if (suppliers_->companyName(i) == distributor)
            known = i;
    // A distributor name that is not in the list is added as an unstored entry, and known takes
    // that entry's index.
    if (!distributor.isEmpty() && known < 0)
        known = suppliers_->insertUnstored(distributor);
    // With no distributor name, the first supplier is preselected, or nothing when the list is
    // empty. With a distributor name, the next line selects its entry instead. Example: the
    // distributor is found at index 2, so index 0 is set first and then 2.
    cboSupplierName->setCurrentIndex(suppliers_->supplierCount() == 0 ? -1 : 0);
    if (!distributor.isEmpty())
        cboSupplierName->setCurrentIndex(known);
}

bool TfrmProductsImport::validateMappings(bool requireMandatory)
{
    // An empty result means the mappings pass. Any other string is the reason, shown to the user.
    const QString refusal =
        ValidateProductFieldMappings(columns(), requireMandatory, cbAssociateSupplier->isChecked());
    if (refusal.isEmpty())
        return true;
    ShowInfoMessage(refusal);
    return false;
}

void TfrmProductsImport::importRecords(ImportRecordStream &records, int count)
{
    // A declined size confirmation ends the import as not done, before the progress bar or the
    // supplier list is touched.
    if (!ConfirmProductImportSize(count)) {
        importEnded(false);
        return;
    }
    // The upper bound is at least 1, because a QProgressBar with range 0 to 0 shows a busy
    // indicator. With a count of 0 the range becomes 0 to 1.
    prgImport->setRange(0, std::max(count, 1));
    prgImport->setValue(0);
    TProductImportRun run;
    run.columns = columns();
    run.oneSupplierForAll = cbAssociateSupplier->isChecked();
    const int chosen = cboSupplierName->currentIndex();
    // listed excludes -1 and any index past the list. An unlisted choice gives supplier ID 0.
    const bool listed = chosen >= 0 && chosen < suppliers_->supplierCount();
    run.supplierID = listed ? suppliers_->supplierID(chosen) : 0;
    // The distributor not stored yet is the entry chosen for all, or the
    // supplier of the rows that name none.
    const QString distributor = DistributorSupplierName(chosenSource());
    // With an entry chosen, the distributor counts as chosen when that entry has the distributor's
    // name. With nothing chosen, it counts only when there is no distributor name.
    const bool distributorChosen = listed ? suppliers_->companyName(chosen) == distributor : distributor.isEmpty();
    // The distributor name goes to the run when each row names its own supplier, or when the one
    // supplier for all is the distributor that has no stored ID yet.
    if (!run.oneSupplierForAll || (run.supplierID <= 0 && distributorChosen))
        run.distributorName = distributor;
    run.decimalSeparator = decimalMark();
    // The wizard never goes back to the list after the import: its names go
    // before the run reads every supplier again.
    suppliers_->clear();
    run.progress = [this](int i, int count) { tellProgress("Record %1 of %2", i, count); };
    const TProductImportResult result = ImportProducts(records.source(), count, run);
    // Accumulates across runs: a later run that writes nothing does not reset the result.
    wroteAny_ = wroteAny_ || result.written > 0;
    // The && short-circuits, so the rest of the stream is read only when the run completed.
    const bool done = result.completed && readToTheEnd(records);
    importEnded(done);
    if (done)
        ShowInfoMessage(ImportFinishedMessage(MergedLeftOut(records.leftOut(), result.leftOut), records.cut(),
                                              records.leftOutCount() + result.leftOut.size(), records.cutCount()));
}

bool RunProductImport(QWidget *owner, bool *onlyAdded)
{
    TfrmProductsImport wizard(owner);
    ModalDialogScope modal;
    wizard.exec();
    // A product import only adds rows, so onlyAdded is set to true whenever it is given, whether
    // or not anything was written.
    if (onlyAdded)
        *onlyAdded = true;
    return wizard.wroteAny();
}
