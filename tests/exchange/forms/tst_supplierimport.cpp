// "Import Supplier Records" driven as the user does, on a real database file
// and a mail program's contacts export: the file and source, the preview with
// its start row and titles, the mapping tree and its drop-down, the samples,
// the import with a duplicate; a spreadsheet's file stored as it was written,
// and files that hold no field told on the file page; the preview and the
// mapping worked by keys; an Esc or the close box while the file is read;
// records too wide to keep whole, stray control characters and a file of two
// encodings; the "Duplicate Supplier Found" dialog and its four answers; and
// File > "Import Suppliers from .CSV..." with its administrator's log-in and
// lock.

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/translation.h"
#include "core/helpbook.h"
#include "core/lock/lockfiles.h"
#include "core/settings.h"
#include "exchange/forms/duplicatecontact.h"
#include "exchange/forms/importcommands.h"
#include "exchange/forms/supplierimport.h"
#include "exchange/delimitedreader.h"
#include "platform/messageservice.h"
#include "support/dbrows.h"
#include "support/forms/closerequests.h"
#include "support/forms/fakewindowhost.h"
#include "support/forms/modaldriver.h"
#include "support/importfiles.h"
#include "support/recordingmessageservice.h"
#include "support/systemnumbers.h"
#include "support/testdb.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCollator>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

#include <QScopeGuard>

namespace {

// Contacts as a mail program exports them, one of them a stored supplier.
const char *const ContactsExport = "\"Name\",\"E-mail Address\",\"Company\",\"Business Phone\"\r\n"
                                   "\"Ann Smith\",\"ann@oak.com\",\"Oak Ltd\",\"555-1\"\r\n"
                                   "\"Bob Jones\",\"bob@birch.com\",\"BIRCH OFFICE SUPPLY\",\"555-2\"\r\n"
                                   "\"Cara O'Neil\",\"cara@elm.com\",\"Elm & Co\",\"555-3\"\r\n";

// Collects the sample list's entries from top to bottom. The list follows the mapping tree's
// current column, so tests set the current item first and then compare what this returns.
QStringList samples(const TImportWizard &w)
{
    QStringList out;
    for (int i = 0; i < w.lstSampleInformation->count(); ++i)
        out << w.lstSampleInformation->item(i)->text();
    return out;
}

// The mapping tree holds one top-level item for the file, with one child per file column; this
// reads column 1 of that child, the target shown for it. The mapping page must already be built,
// and column must be below the child count.
QString targetOf(const TImportWizard &w, int column)
{
    return w.tvFieldMappings->topLevelItem(0)->child(column)->text(1);
}

// Chooses the target in the tree's own drop-down, as a double click opens it.
void chooseInPlace(TImportWizard &w, int column, const QString &target)
{
    // Uses the same file node and child layout that targetOf reads; column 1 is the target column,
    // the one the delegate edits.
    QTreeWidgetItem *item = w.tvFieldMappings->topLevelItem(0)->child(column);
    // editItem asks the tree's delegate for its editor on column 1, the editor a double click
    // opens, so the wizard's refusal rules run as they do for the user.
    w.tvFieldMappings->editItem(item, 1);
    // The editor is found by its object name; under any other name the QVERIFY below stops the
    // helper here.
    auto *box = w.tvFieldMappings->findChild<QComboBox *>(QStringLiteral("cbTargetField"));
    QVERIFY(box);
    // A non-editable combo box takes the text only if one of its entries carries it, so callers
    // pass the caption the drop-down shows.
    box->setCurrentText(target);
    QAbstractItemDelegate *delegate = w.tvFieldMappings->itemDelegate();
    // commitData makes the view call the delegate's setModelData, where the wizard takes or
    // refuses the target; closeEditor then ends the edit as leaving the cell would.
    emit delegate->commitData(box);
    emit delegate->closeEditor(box);
    // The editor goes, so the next double click finds its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A grid's first column, row by row.
QStringList firstColumn(const QTableWidget *grid)
{
    // A missing cell reads as an empty string, so a row with nothing in its first cell still
    // counts and the list stays as long as the grid.
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r)
        out << (grid->item(r, 0) ? grid->item(r, 0)->text() : QString());
    return out;
}

// Texts shown by their starts and lengths, for a message.
QString outline(const QStringList &texts)
{
    // Keeps texts of up to 16 characters whole and cuts longer ones to their first 16 characters
    // plus their length: a 20-character text becomes its start followed by "...(20)". The parts
    // are joined by '|', so a failed comparison of megabyte notes prints a short line.
    QStringList out;
    for (const QString &t : texts)
        out << (t.size() <= 16 ? t : t.left(16) + QStringLiteral("...(%1)").arg(t.size()));
    return out.join(QLatin1Char('|'));
}

QString contactOf(const QString &company)
{
    Query q(DbRows::db(), QStringLiteral("select SalesContact from Customers where CompanyName = :c"));
    q.bind(QStringLiteral(":c"), company);
    return q.first() ? q.text(QStringLiteral("SalesContact")) : QStringLiteral("<none>");
}

} // namespace

// Qt Test runs each private slot as a test function, calling init before and cleanup after each
// function and each data row, so every run gets its own database copy and message recorder. A slot
// ending in _data fills the rows its namesake then runs once apiece.
class TstSupplierImportForm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wizardImportsAContactsExport();
    void startRowAndNoTitles();
    void unreadableFileGoesBackToTheStart();
    void finalMessageNamesWhatWasLeftOut();
    void spreadsheetStoredAsWritten();
    void germanSpreadsheetSuppliers_data();
    void germanSpreadsheetSuppliers();
    void fileWithoutFieldsToldOnTheFilePage_data();
    void fileWithoutFieldsToldOnTheFilePage();
    void previewStartRowByArrowsTabLeaves();
    void mappingFitsAndOpensByKeys_data();
    void mappingFitsAndOpensByKeys();
    void targetListReadAndSortedInTheLanguage_data();
    void targetListReadAndSortedInTheLanguage();
    void discountsReadWithTheFilesMark_data();
    void discountsReadWithTheFilesMark();
    void notesWithDecimalCommasKeepTheSemicolon_data();
    void notesWithDecimalCommasKeepTheSemicolon();
    void widerRowNamedShorterPadded_data();
    void widerRowNamedShorterPadded();
    void rowsMeasuredByTheFirstRow_data();
    void rowsMeasuredByTheFirstRow();
    void closingRefusedWhileTheFileIsRead_data();
    void closingRefusedWhileTheFileIsRead();
    void wideRecordsBoundedAndNamed_data();
    void wideRecordsBoundedAndNamed();
    void longRecordNamedAndPassedOver_data();
    void longRecordNamedAndPassedOver();
    void strayBytesStoredRight_data();
    void strayBytesStoredRight();
    void duplicateDialogAnswers_data();
    void duplicateDialogAnswers();
    void duplicateDialogIgnoresEscAndClose();
    void menuCommandLocksAsAdministrator();

private:
    // Returns the path written, or an empty string when the file could not be opened.
    QString writeFile(const QByteArray &content, const QString &name = QStringLiteral("contacts.csv"));
    // startRow counts from 1, as the wizard's startRow() does.
    void toMappingPage(TImportWizard &w, int source, bool titles, int startRow = 1);

    // Replaced in init and released in cleanup; the wizard reaches this database through the
    // settings' DatabaseLocation.
    std::unique_ptr<TestDb::TempDatabase> db_;
    // Its texts() are the messages the tests compare as ordered lists against the expected ones.
    std::unique_ptr<RecordingMessageService> messages_;
    // One directory for the test object's lifetime, shared by all test functions; writeFile
    // truncates by name, so reusing a name replaces the earlier content.
    QTemporaryDir files_;
};

void TstSupplierImportForm::init()
{
    // A fresh copy of the sample database; its first TestDb::Sample::SupplierCount suppliers are
    // the sample's own, which is how tests pick out the rows an import added.
    db_ = std::make_unique<TestDb::TempDatabase>(TestDb::TempDatabase::Sample);
    // Stops the test function with the database's own error text when the copy could not be made.
    QVERIFY2(db_->isReady(), qPrintable(db_->error()));
    // Resets the settings, so a location or other setting from an earlier test function does not
    // carry over.
    App().Settings = TSettings();
    // Points the program at the temporary copy, so imports write there.
    App().Settings.DatabaseLocation = db_->path();
    // A new recorder per run, so texts() holds only this run's messages.
    messages_ = std::make_unique<RecordingMessageService>();
}

void TstSupplierImportForm::cleanup()
{
    // Both are released after each run; the next init builds new ones.
    messages_.reset();
    db_.reset();
}

QString TstSupplierImportForm::writeFile(const QByteArray &content, const QString &name)
{
    // Writes into the shared temporary directory under the given name.
    const QString path = files_.filePath(name);
    QFile file(path);
    // On an open failure the caller gets an empty path and passes it on to chooseFile.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    // The bytes go out unchanged, so a test fixes the exact encoding, line ends and stray bytes
    // the wizard reads; the QFile closes as it leaves scope, before the path is returned, so the
    // data is on disk when the wizard opens it.
    file.write(content);
    return path;
}

// Walks the wizard from the first page to the mapping page with ContactsExport, the given source
// option, start row and title choice.
void TstSupplierImportForm::toMappingPage(TImportWizard &w, int source, bool titles, int startRow)
{
    w.sourceOptions.at(source)->setChecked(true);
    w.chooseFile(writeFile(ContactsExport));
    QVERIFY(w.btnNext->isEnabled());
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    // startRow counts from 1 and grid rows from 0: startRow 3 selects grid row 2, the file's third
    // line.
    w.grdPreview->selectRow(startRow - 1);
    // Checked, the start row is read as the titles and left out of the samples.
    w.cbFirstRowTitles->setChecked(titles);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    // Every field of a narrow file can be linked.
    QVERIFY(w.lblFieldsCut->isHidden());
}

void TstSupplierImportForm::wizardImportsAContactsExport()
{
    // The wizard opens on the Introduction page, with Next disabled until a source and an existing
    // file are chosen.
    TfrmCustomerImport w;
    QCOMPARE(w.page(), TImportWizard::Introduction);
    // Six source options; this test uses index 4, most others index 5.
    QCOMPARE(w.sourceOptions.size(), 6);
    // Its help is the suppliers' page, where the import is explained.
    QCOMPARE(HelpPageFor(w.objectName()), QStringLiteral("suppliers.html"));
    QVERIFY(!w.btnNext->isEnabled());
    // A source alone is not enough, and a file that does not exist is not taken.
    w.sourceOptions.at(4)->setChecked(true);
    // The path names a file never written in the test directory.
    w.chooseFile(files_.filePath(QStringLiteral("missing.csv")));
    QVERIFY(!w.btnNext->isEnabled());

    w.chooseFile(writeFile(ContactsExport));
    QVERIFY(w.btnNext->isEnabled());
    w.btnNext->click();
    // Four preview rows, the title line and three contacts; every quoted CRLF line gives four
    // columns.
    QCOMPARE(w.grdPreview->rowCount(), 4);
    QCOMPARE(w.grdPreview->columnCount(), 4);
    // Before the titles box is checked the title line shows as data: row 0, column 2 holds the
    // title "Company".
    QCOMPARE(w.grdPreview->item(0, 2)->text(), QStringLiteral("Company"));
    QCOMPARE(w.grdPreview->item(3, 0)->text(), QStringLiteral("Cara O'Neil"));
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);

    QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
    // The tree's root is named after the file, and each of its four children is a file column
    // named by its title.
    QCOMPARE(root->text(0), QStringLiteral("contacts.csv"));
    QCOMPARE(root->childCount(), 4);
    QCOMPARE(root->child(1)->text(0), QStringLiteral("E-mail Address"));
    // The tree's third column shows each file column's index from 0: "Business Phone", the fourth
    // column, shows 3.
    QCOMPARE(root->child(3)->text(2), QStringLiteral("3"));
    // The first column is selected; its samples leave out the title row.
    QCOMPARE(samples(w), (QStringList{"Ann Smith", "Bob Jones", "Cara O'Neil"}));
    w.tvFieldMappings->setCurrentItem(root->child(2));
    QCOMPARE(samples(w), (QStringList{"Oak Ltd", "BIRCH OFFICE SUPPLY", "Elm & Co"}));

    // Next needs a mapping.
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    // Linking through the drop-down also sets the child's Qt::UserRole data in column 0, read next
    // as the linked flag.
    chooseInPlace(w, 2, QStringLiteral("CompanyName"));
    QCOMPARE(targetOf(w, 2), QStringLiteral("CompanyName"));
    QVERIFY(root->child(2)->data(0, Qt::UserRole).toBool());
    // A target taken already is refused and the column keeps its own.
    chooseInPlace(w, 3, QStringLiteral("CompanyName"));
    QCOMPARE(targetOf(w, 3), QStringLiteral("(None)"));
    QVERIFY(!root->child(3)->data(0, Qt::UserRole).toBool());
    // chooseTarget links without the editor and returns whether the target was taken.
    QVERIFY(w.chooseTarget(root->child(0), QStringLiteral("SalesContact")));
    QVERIFY(w.chooseTarget(root->child(1), QStringLiteral("EmailAddress")));
    w.btnNext->click();
    // On the import page Finish stays off, and the progress panel and completion label stay hidden
    // until Import runs.
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    QVERIFY(!w.btnFinish->isEnabled());
    QVERIFY(w.btnImport->isEnabled());
    QVERIFY(w.pnlProgress->isHidden());
    QVERIFY(w.lblImportComplete->isHidden());

    // Filled by the handler below from the duplicate dialog's six labels, the stored supplier's
    // three first, then the new record's.
    DuplicateSupplier shown;
    // Registered before the click, the handler runs when the duplicate dialog opens during the
    // import, here for the contact whose company matches a stored supplier, and answers Replace.
    TestSupport::onNextModal([&](QDialog *dialog) {
        auto *d = qobject_cast<TfrmDuplicateContactFound *>(dialog);
        QVERIFY(d);
        shown = {d->lblExistingCompany->text(), d->lblExistingSalesContact->text(),
                 d->lblExistingEmailAddress->text(), d->lblNewCompany->text(),
                 d->lblNewSalesContact->text(), d->lblNewEmailAddress->text()};
        d->btnReplace->click();
    });
    // Counts the suppliers before the import, so the rows it adds can be measured.
    const int before = int(DbRows::texts("Customers", "CompanyName", "SupplierID").size());
    w.btnImport->click();
    QCOMPARE(shown.existingCompany, QStringLiteral("BIRCH OFFICE SUPPLY"));
    QCOMPARE(shown.newContact, QStringLiteral("Bob Jones"));
    QCOMPARE(shown.newEmail, QStringLiteral("bob@birch.com"));
    // Three records read, one of them replacing the stored supplier: 3 - 1 = 2 new rows.
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").size(), before + 2);
    QCOMPARE(contactOf("Oak Ltd"), QStringLiteral("Ann Smith"));
    QCOMPARE(contactOf("Elm & Co"), QStringLiteral("Cara O'Neil"));
    // Replace overwrote the stored supplier's contact with the one in the file.
    QCOMPARE(contactOf("BIRCH OFFICE SUPPLY"), QStringLiteral("Bob Jones"));
    QVERIFY(w.wroteAny());
    // Three messages in all: the request for a mapping, the refused duplicate target and the
    // completion.
    QCOMPARE(messages_->texts().size(), 3);
    QCOMPARE(messages_->texts().at(0), QStringLiteral("Please select a Field Mapping to continue."));
    QVERIFY(messages_->texts().at(1).startsWith(
        "The Purvexa Field \"CompanyName\" has already been mapped to the \"Company\" Field."));
    QCOMPARE(messages_->texts().constLast(), QStringLiteral("Your information has now been Imported!"));
    QVERIFY(w.btnFinish->isEnabled());
    QVERIFY(!w.btnImport->isEnabled());
    QVERIFY(!w.lblImportComplete->isHidden());
    // After the import the bar is full and its label counts the three data rows, the title row not
    // among them.
    QCOMPARE(w.prgImport->value(), w.prgImport->maximum());
    QCOMPARE(w.lblImportingRecordProgress->text(), QStringLiteral("Record 3 of 3"));
}

void TstSupplierImportForm::startRowAndNoTitles()
{
    TfrmCustomerImport w;
    // Source option 5, no title row, import from the file's third line.
    toMappingPage(w, 5, false, 3);
    QCOMPARE(w.startRow(), 3);
    QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
    // Without titles the columns are named "Field #" with their index from 0.
    QCOMPARE(root->child(0)->text(0), QStringLiteral("Field #0"));
    QCOMPARE(root->child(3)->text(0), QStringLiteral("Field #3"));
    // Without titles no column is linked for the user.
    for (int i = 0; i < root->childCount(); ++i)
        QCOMPARE(targetOf(w, i), QStringLiteral("(None)"));
    w.tvFieldMappings->setCurrentItem(root->child(2));
    QCOMPARE(samples(w), (QStringList{"BIRCH OFFICE SUPPLY", "Elm & Co"}));
    // Back on the preview and on again with the same start row: the same rows.
    w.btnBack->click();
    // Going back shows the whole file again, four rows, with the start row kept for the next page.
    QCOMPARE(w.grdPreview->rowCount(), 4);
    w.btnNext->click();
    QCOMPARE(w.startRow(), 3);
    // Read again after the page is entered a second time rather than reusing the earlier pointer.
    root = w.tvFieldMappings->topLevelItem(0);
    w.tvFieldMappings->setCurrentItem(root->child(2));
    QCOMPARE(samples(w), (QStringList{"BIRCH OFFICE SUPPLY", "Elm & Co"}));
    QVERIFY(w.chooseTarget(root->child(2), QStringLiteral("CompanyName")));
    QVERIFY(w.chooseTarget(root->child(0), QStringLiteral("SalesContact")));
    w.btnNext->click();
    // The line-3 contact's company matches a stored supplier; Create New stores it as another one,
    // so each of the two rows from the start row on adds a supplier.
    TestSupport::onNextModal([](QDialog *dialog) {
        qobject_cast<TfrmDuplicateContactFound *>(dialog)->btnCreateNew->click();
    });
    w.btnImport->click();
    // Rows 1 and 2 are not imported.
    QCOMPARE(contactOf("Oak Ltd"), QStringLiteral("<none>"));
    QCOMPARE(contactOf("Elm & Co"), QStringLiteral("Cara O'Neil"));
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").size(), TestDb::Sample::SupplierCount + 2);
}

void TstSupplierImportForm::unreadableFileGoesBackToTheStart()
{
    TfrmCustomerImport w;
    // Source option 0 here; the file exists when chosen and is removed before Next reads it.
    w.sourceOptions.at(0)->setChecked(true);
    const QString path = writeFile(ContactsExport);
    w.chooseFile(path);
    QVERIFY(QFile::remove(path));
    w.btnNext->click();
    // A failed read sends the wizard back to the Introduction with a single message instead of
    // showing the preview.
    QCOMPARE(w.page(), TImportWizard::Introduction);
    QCOMPARE(messages_->texts(),
             QStringList{"An error occurred while importing the Supplier Information.\r\n\r\nPlease ensure that the "
                         "file you are importing is not already opened by another program, e.g. Microsoft Excel."});
}

void TstSupplierImportForm::finalMessageNamesWhatWasLeftOut()
{
    TfrmCustomerImport w;
    // Maximizer: records of another width are left out.
    w.sourceOptions.at(1)->setChecked(true);
    w.chooseFile(writeFile("\"CompanyName\",\"SalesContact\"\r\n"
                           "\"Ash Ltd\",\"Al\"\r\n"
                           "a line without quotes\r\n"
                           "\"Beech Ltd\",\"Bo\",\"extra\"\r\n"
                           "\"Cherry Ltd\",\"Cy\"\r\n"));
    w.btnNext->click();
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    // The titles equal the program's field names, so the columns are linked from them with no
    // choice made.
    QCOMPARE(targetOf(w, 0), QStringLiteral("CompanyName"));
    QCOMPARE(targetOf(w, 1), QStringLiteral("SalesContact"));
    w.btnNext->click();
    // The second and fifth lines are stored; the two odd lines are left out and named in the
    // completion message.
    w.btnImport->click();
    QCOMPARE(contactOf("Ash Ltd"), QStringLiteral("Al"));
    QCOMPARE(contactOf("Beech Ltd"), QStringLiteral("<none>"));
    QCOMPARE(contactOf("Cherry Ltd"), QStringLiteral("Cy"));
    QCOMPARE(messages_->texts(),
             QStringList{"Your information has now been Imported!\r\n\r\n"
                         "These lines of the file were not imported:\r\n"
                         "Line 3: no field in double quotes\r\n"
                         "Line 4: the number of fields (3) differs from the first record's (2)"});
}

void TstSupplierImportForm::spreadsheetStoredAsWritten()
{
    TfrmCustomerImport w;
    w.sourceOptions.at(5)->setChecked(true);
    // As a spreadsheet saves it: a title row above the titles, commas and a
    // line feed inside quoted cells, a doubled quote, an empty row and a
    // blank line at the end.
    w.chooseFile(writeFile("Supplier list,,,\r\n"
                           "Company,Contact,Address,Notes\r\n"
                           "\"Smith, Jones & Co\",Ann Smith,\"Unit 4, Mill Park\",\"Deliveries before noon\n"
                           "Use the side gate\"\r\n"
                           ",,,\r\n"
                           "\"The \"\"Best\"\" Parts\",Bo Best,2 Low St,\r\n"
                           "\r\n"));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    // Four preview rows, the first supplier's record third: its line feed stays inside one cell.
    QCOMPARE(w.grdPreview->rowCount(), 4);
    QCOMPARE(w.grdPreview->item(2, 0)->text(), QStringLiteral("Smith, Jones & Co"));
    // Grid row 1, the real titles, becomes the start row, so the list name above them is passed
    // over.
    w.grdPreview->selectRow(1);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
    QVERIFY(w.chooseTarget(root->child(0), QStringLiteral("CompanyName")));
    QVERIFY(w.chooseTarget(root->child(1), QStringLiteral("SalesContact")));
    QVERIFY(w.chooseTarget(root->child(2), QStringLiteral("Address1")));
    QVERIFY(w.chooseTarget(root->child(3), QStringLiteral("Notes")));
    w.btnNext->click();
    w.btnImport->click();
    // New suppliers are the rows past the sample's; each doubled double quote in the second
    // company is expected stored as two apostrophes.
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").mid(TestDb::Sample::SupplierCount),
             (QStringList{"Smith, Jones & Co", "The ''Best'' Parts"}));
    QCOMPARE(DbRows::texts("Customers", "Address1", "SupplierID").mid(TestDb::Sample::SupplierCount),
             (QStringList{"Unit 4, Mill Park", "2 Low St"}));
    // The line feed inside the quoted note is kept as "\n".
    QCOMPARE(DbRows::texts("Customers", "Notes", "SupplierID").mid(TestDb::Sample::SupplierCount).constFirst(),
             QStringLiteral("Deliveries before noon\nUse the side gate"));
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!\r\n\r\n"
                                             "These lines of the file were not imported:\r\n"
                                             "Line 5: every field is empty"});
}

void TstSupplierImportForm::germanSpreadsheetSuppliers_data()
{
    // The file's bytes, and whether the delimiter is switched to a comma and back before going on.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("switched");
    // As a German spreadsheet saves it: semicolons, decimal commas, umlauts
    // and a semicolon inside a quoted cell.
    const QString sheet = QStringLiteral("Firma;Ansprechpartner;Ort;Rabatt\r\n"
                                         "M\u00fcller & S\u00f6hne GmbH;J\u00fcrgen M\u00fcller;K\u00f6ln;2,5\r\n"
                                         "\"B\u00e4ckerei Wei\u00df; Filiale S\u00fcd\";Grete Wei\u00df;M\u00fcnchen;10\r\n"
                                         "Gro\u00dfhandel \u00d6z;\u00d6mer \u00d6z;D\u00fcsseldorf;0,75\r\n");
    // The same sheet as Latin-1 bytes and as UTF-8 with a byte-order mark; both must give the same
    // preview and stored rows.
    QTest::addRow("Windows-1252, as proposed") << sheet.toLatin1() << false;
    QTest::addRow("UTF-8 with BOM, comma chosen and semicolon again")
        << QByteArray("\xEF\xBB\xBF") + sheet.toUtf8() << true;
}

void TstSupplierImportForm::germanSpreadsheetSuppliers()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, switched);
    TfrmCustomerImport w;
    // The program's own locale writes decimal points: the file's mark counts.
    w.numberLocale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    // Each of the two combo boxes needs a name for a screen reader and a label whose buddy it is
    // and whose text holds a mnemonic, so a key combination reaches it.
    for (QComboBox *box : {w.cboDelimiter, w.cboDecimalMark}) {
        QVERIFY(!box->accessibleName().isEmpty());
        const QList<QLabel *> labels = w.findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [box](QLabel *l) { return l->buddy() == box && l->text().contains(QLatin1Char('&')); }));
    }
    w.sourceOptions.at(5)->setChecked(true);
    w.chooseFile(writeFile(file, QStringLiteral("Lieferanten.csv")));
    // Proposed from the first lines, as a spreadsheet's text import does.
    QCOMPARE(w.delimiter(), QLatin1Char(';'));
    QCOMPARE(w.decimalMark(), QLatin1Char(','));
    // The quoted cell with a semicolon inside stays one field, so the preview has four columns.
    QCOMPARE(w.grdFilePreview->columnCount(), 4);
    QCOMPARE(w.grdFilePreview->item(2, 0)->text(), QStringLiteral("B\u00e4ckerei Wei\u00df; Filiale S\u00fcd"));
    if (switched) {
        // The preview follows each choice at once.
        w.cboDelimiter->setCurrentIndex(w.cboDelimiter->findData(QStringLiteral(",")));
        QCOMPARE(w.grdFilePreview->columnCount(), 2);
        QCOMPARE(w.grdFilePreview->item(1, 1)->text(), QStringLiteral("5"));
        w.cboDelimiter->setCurrentIndex(w.cboDelimiter->findData(QStringLiteral(";")));
        QCOMPARE(w.grdFilePreview->columnCount(), 4);
    }
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    // The import preview shows the file as written, "2,5" included; the mark is applied when
    // storing.
    QCOMPARE(w.grdPreview->rowCount(), 4);
    QCOMPARE(w.grdPreview->columnCount(), 4);
    QCOMPARE(w.grdPreview->item(0, 3)->text(), QStringLiteral("Rabatt"));
    QCOMPARE(w.grdPreview->item(1, 3)->text(), QStringLiteral("2,5"));
    QCOMPARE(w.grdPreview->item(3, 1)->text(), QStringLiteral("\u00d6mer \u00d6z"));
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
    QVERIFY(w.chooseTarget(root->child(0), QStringLiteral("CompanyName")));
    QVERIFY(w.chooseTarget(root->child(1), QStringLiteral("SalesContact")));
    QVERIFY(w.chooseTarget(root->child(2), QStringLiteral("City")));
    QVERIFY(w.chooseTarget(root->child(3), QStringLiteral("Discount")));
    w.btnNext->click();
    w.btnImport->click();
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    // The fields of each new row joined by '|'; "2,5" and "0,75" are read with the comma and
    // stored as 2.5 and 0.75.
    QCOMPARE(DbRows::rowsAfter(QStringLiteral("Customers"), QStringLiteral("SupplierID"),
                               TestDb::Sample::SupplierCount, QStringLiteral("CompanyName, SalesContact, City, Discount")),
             (QStringList{QStringLiteral("M\u00fcller & S\u00f6hne GmbH|J\u00fcrgen M\u00fcller|K\u00f6ln|2.5"),
                          QStringLiteral("B\u00e4ckerei Wei\u00df; Filiale S\u00fcd|Grete Wei\u00df|M\u00fcnchen|10"),
                          QStringLiteral("Gro\u00dfhandel \u00d6z|\u00d6mer \u00d6z|D\u00fcsseldorf|0.75")}));
}

void TstSupplierImportForm::fileWithoutFieldsToldOnTheFilePage_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("told");
    // A small PNG written into the test directory and read back, so the bytes are what Qt's
    // encoder wrote.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString png = files_.filePath(QStringLiteral("logo.png"));
    QVERIFY(picture.save(png));
    QFile pictureFile(png);
    QVERIFY(pictureFile.open(QIODevice::ReadOnly));
    // %1 is the number of lines looked at and %2 the delimiter in use.
    const QString told = QStringLiteral("No field was found in the first %1 lines of this file, read with the "
                                        "delimiter \"%2\". Please choose the delimiter that parts the fields of "
                                        "this file, or another file.");
    QTest::addRow("a picture") << pictureFile.readAll() << told;
    // Three lines with no delimiter in any of them.
    QTest::addRow("one column") << QByteArray("Company\r\nOak Ltd\r\nElm Ltd\r\n") << told;
}

void TstSupplierImportForm::fileWithoutFieldsToldOnTheFilePage()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, told);
    TfrmCustomerImport w;
    // Shown, so the label's isVisible can be true.
    w.show();
    w.sourceOptions.at(5)->setChecked(true);
    // The expected line count comes from the same decoding and line split the import uses, so
    // nothing rests on how a picture's bytes break into lines.
    const QStringList lines = ImportTextLines(DecodeImportText(file));
    w.chooseFile(writeFile(file, QStringLiteral("chosen.csv")));
    w.btnNext->click();
    // With no field found the wizard stays on the Introduction and tells the problem on the page,
    // not in a message box.
    QCOMPARE(w.page(), TImportWizard::Introduction);
    QVERIFY(w.lblFileProblem->isVisible());
    // The count of lines looked at is capped at 60.
    QCOMPARE(w.lblFileProblem->text(), told.arg(std::min<qsizetype>(lines.size(), 60)).arg(w.delimiter()));
    QVERIFY(messages_->texts().isEmpty());
    // Another source or file starts afresh.
    w.sourceOptions.at(4)->setChecked(true);
    QVERIFY(w.lblFileProblem->isHidden());
}

void TstSupplierImportForm::previewStartRowByArrowsTabLeaves()
{
    TfrmCustomerImport w;
    // Focus checks and key clicks need the window shown and active.
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.sourceOptions.at(3)->setChecked(true);
    w.chooseFile(writeFile(ContactsExport));
    w.btnNext->click();
    w.grdPreview->setFocus();
    // Down moves the current row from 0 to 1; Right changes only the column.
    QTest::keyClick(w.grdPreview, Qt::Key_Down);
    QTest::keyClick(w.grdPreview, Qt::Key_Right);
    QCOMPARE(w.grdPreview->currentRow(), 1);
    // Tab goes on to the titles box; the row chosen stays.
    QTest::keyClick(w.grdPreview, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cbFirstRowTitles));
    QCOMPARE(w.grdPreview->currentRow(), 1);
    QTest::keyClick(w.cbFirstRowTitles, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.grdPreview));
    // Return in the grid acts as Next, and grid row 1 gives start row 2.
    QTest::keyClick(w.grdPreview, Qt::Key_Return);
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QCOMPARE(w.startRow(), 2);
}

void TstSupplierImportForm::mappingFitsAndOpensByKeys_data()
{
    // Each row opens the target editor with a different key.
    QTest::addColumn<int>("key");
    QTest::addRow("F2") << int(Qt::Key_F2);
    QTest::addRow("Space") << int(Qt::Key_Space);
    QTest::addRow("Return") << int(Qt::Key_Return);
}

void TstSupplierImportForm::mappingFitsAndOpensByKeys()
{
    QFETCH(int, key);
    TfrmCustomerImport w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    toMappingPage(w, 3, true);
    QTreeWidget *tree = w.tvFieldMappings;
    // At the wizard's size every column shows its whole texts.
    QCoreApplication::processEvents();
    // The option is built as the view builds its own, with the tree's icon size or else the
    // style's small icon size, so the delegate's size hints match the drawn cells.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    const int icon = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    option.decorationSize = tree->iconSize().isValid() ? tree->iconSize() : QSize(icon, icon);
    QTreeWidgetItem *root = tree->topLevelItem(0);
    int widths = 0;
    for (int c = 0; c < tree->columnCount(); ++c) {
        for (int r = 0; r < root->childCount(); ++r) {
            // Index of child r in column c under the root, which is row 0 of the model.
            const QModelIndex cell = tree->model()->index(r, c, tree->model()->index(0, 0));
            const int needed = tree->itemDelegate()->sizeHint(option, cell).width();
            // A visual rect narrower than the hint would cut the text; the message names the text
            // and both widths.
            QVERIFY2(tree->visualRect(cell).width() >= needed,
                     qPrintable(QStringLiteral("\"%1\" has %2 of %3").arg(cell.data().toString())
                                    .arg(tree->visualRect(cell).width()).arg(needed)));
        }
        // No column is narrower than its header needs.
        QVERIFY(tree->columnWidth(c) >= tree->header()->sectionSizeHint(c));
        widths += tree->columnWidth(c);
    }
    // All columns together fit in the viewport, so no horizontal scrolling hides one.
    QVERIFY2(widths <= tree->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(widths).arg(tree->viewport()->width())));

    // The second column's target opens by the key, and Return takes the
    // choice without leaving the page.
    tree->setFocus();
    tree->setCurrentItem(tree->topLevelItem(0)->child(1));
    QCOMPARE(targetOf(w, 1), QStringLiteral("(None)"));
    // The key goes to the tree with child 1 current; the editor must open on that child's target
    // column.
    QTest::keyClick(tree, Qt::Key(key));
    auto *box = tree->findChild<QComboBox *>(QStringLiteral("cbTargetField"));
    QVERIFY(box);
    // The editor takes focus through the event loop, so the comparison is retried until it
    // arrives.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    QCOMPARE(box->currentText(), QStringLiteral("(None)"));
    // Steps down until the shown entry is EmailAddress or the last entry is reached, so the loop
    // ends even when the entry is absent and the next check fails.
    while (box->currentText() != QLatin1String("EmailAddress") && box->currentIndex() + 1 < box->count())
        QTest::keyClick(box, Qt::Key_Down);
    // Return commits the choice and must not also press the wizard's Next.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(targetOf(w, 1), QStringLiteral("EmailAddress"));
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(tree));
    // The title is not edited by the key.
    QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), QStringLiteral("E-mail Address"));
    // Escape leaves the list as it was, and the wizard open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(tree, Qt::Key(key));
    box = tree->findChild<QComboBox *>(QStringLiteral("cbTargetField"));
    QVERIFY(box);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    // Down changes the shown entry, then Escape drops the change: the link stays EmailAddress.
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(targetOf(w, 1), QStringLiteral("EmailAddress"));
    QVERIFY(w.isVisible());
    QVERIFY(messages_->texts().isEmpty());
}

void TstSupplierImportForm::targetListReadAndSortedInTheLanguage_data()
{
    // The program's language, the text typed into the open list, and the program name of the
    // target that typing should reach.
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");
    // The typed texts differ per row because the entries are shown by their translated captions.
    QTest::addRow("en") << LanguageEnglish << "PostalC" << "PostalCode";
    QTest::addRow("de") << 8 << "Postl" << "PostalCode";
    QTest::addRow("fr") << 7 << "Code p" << "PostalCode";
}

// The drop-down of targets, opened by F2, is a list whose items a screen
// reader reads, in the order of the language, so that typing the start of a
// name finds it.
void TstSupplierImportForm::targetListReadAndSortedInTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    // The language must switch, or the captions and sort order checked below would not be the
    // row's.
    QVERIFY(SetDictionaryLanguage(language));
    // Sets English back when the function ends, also when a check returns early.
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    TfrmCustomerImport w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    toMappingPage(w, 3, true);
    QTreeWidget *tree = w.tvFieldMappings;
    tree->setFocus();
    // Child 3 is the unlinked "Business Phone" column.
    tree->setCurrentItem(tree->topLevelItem(0)->child(3));
    QTest::keyClick(tree, Qt::Key_F2);
    auto *box = tree->findChild<QComboBox *>(QStringLiteral("cbTargetField"));
    QVERIFY(box);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    // Alt+Down opens the drop-down's popup list.
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());

    QStringList read;
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(view);
    QVERIFY(list);
    // The open list is the drop-down's own, named as it is.
    QAccessibleInterface *dropDown = QAccessible::queryAccessibleInterface(box);
    QVERIFY(dropDown && dropDown->childCount() > 0);
    // The popup must be the combo box's first accessible child and carry the box's accessible
    // name, so a screen reader announces it as the same control.
    QCOMPARE(dropDown->child(0), list);
    QCOMPARE(list->text(QAccessible::Name), box->accessibleName());
    // Only list items and cells are taken as entries; other accessible children of the view are
    // not read.
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface *item = list->child(i);
        QVERIFY(item);
        if (item->role() == QAccessible::ListItem || item->role() == QAccessible::Cell)
            read << item->text(QAccessible::Name);
    }
    QStringList shown;
    for (int i = 0; i < box->count(); ++i)
        shown << box->itemText(i);
    // The box holds as many entries as SupplierImportTargets() returns, and the names a screen
    // reader reads equal the texts shown.
    QCOMPARE(shown.size(), SupplierImportTargets().size());
    QCOMPARE(read, shown);
    // "(None)" first, then the names as the language sorts them.
    QCOMPARE(shown.constFirst(), TranslateText("(None)"));
    // The entries after "(None)" must already be in the order a case-insensitive collator of the
    // display language gives.
    QStringList sorted = shown.mid(1);
    QCollator collator(DisplayLanguageLocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(sorted.begin(), sorted.end(), collator);
    QCOMPARE(shown.mid(1), sorted);

    // Keyboard search moves the selection to an entry beginning with the typed text.
    QTest::keyClicks(view, typed);
    // The entry the typing reached is the one a screen reader is on.
    const QString caption = TranslateText(picked);
    QAccessibleInterface *current = nullptr;
    // The selected child of the accessible list is the entry a screen reader is on; if several are
    // selected the last is kept.
    for (int i = 0; i < list->childCount(); ++i)
        if (list->child(i)->state().selected)
            current = list->child(i);
    QVERIFY(current);
    QCOMPARE(current->text(QAccessible::Name), caption);
    // Return closes the popup on the reached entry; the second Return commits it to the tree.
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
    // The mapping keeps the target's program name, not its translated caption.
    QCOMPARE(w.columns().at(3).target, picked);
    QVERIFY(messages_->texts().isEmpty());
}

void TstSupplierImportForm::discountsReadWithTheFilesMark_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("germanSystem");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QString>("proposedMark");
    // The mark chosen by hand with the keys; empty to keep the proposal.
    QTest::addColumn<QString>("handMark");
    // stored lists new rows as "company|discount"; told lists the exact messages expected.
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("told");
    // An address book's export: commas between quoted fields, the discounts
    // written with a decimal comma.
    const QByteArray addressBook = "\"Company\",\"Contact\",\"Discount\",\"Notes\"\r\n"
                                   "\"Oak Ltd\",\"Olive Oak\",\"2,5\",\"Net 30\"\r\n"
                                   "\"Elm Ltd\",\"Ed Elm\",\"10\",\"\"\r\n"
                                   "\"Ash Ltd\",\"Al\",\"0,75\",\"Pays, late\"\r\n";
    // "2,5" and "0,75" read with the comma become 2.5 and 0.75.
    const QStringList addressBookStored = {"Oak Ltd|2.5", "Elm Ltd|10", "Ash Ltd|0.75"};
    const QString done = QStringLiteral("Your information has now been Imported!");
    const int en = LanguageEnglish;
    // Commas part the fields, yet the comma is proposed as the mark, since the quoted discounts
    // show it between digits.
    QTest::addRow("address book, proposed") << addressBook << en << false << "," << "," << "" << addressBookStored
                                            << QStringList{done};
    // The system's number format must not change the proposal.
    QTest::addRow("address book, proposed on a German system")
        << addressBook << en << true << "," << "," << "" << addressBookStored << QStringList{done};
    // With the point chosen "2,5" cannot be read; the import is refused before anything is stored,
    // so stored is empty.
    QTest::addRow("address book, the point chosen by hand")
        << addressBook << en << false << "," << "," << "." << QStringList{}
        << QStringList{"Most values of the column \"Discount\" (Discount) cannot be read as numbers with the "
                       "delimiter \"Comma (,)\" and the decimal mark \"Point (.)\", for example \"2,5\". Nothing has "
                       "been imported. Please go back to the first page and choose how this file is written."};
    // The message gives the column's title from the file, then the target's caption in the
    // program's language.
    QTest::addRow("address book, the point chosen by hand, in German")
        << addressBook << 8 << true << "," << "," << "." << QStringList{}
        << QStringList{QStringLiteral(
               "Die meisten Werte der Spalte \u201eDiscount\u201c (Rabatt) lassen sich mit dem Trennzeichen "
               "\u201eKomma (,)\u201c und dem Dezimalzeichen \u201ePunkt (.)\u201c nicht als Zahlen lesen, zum "
               "Beispiel \u201e2,5\u201c. Es wurde nichts importiert. Bitte gehen Sie zur ersten Seite zur\u00fcck und "
               "w\u00e4hlen Sie, wie diese Datei geschrieben ist.")};
    // Most discounts written with a point, one with a comma: that one row is
    // named, never stored as 25.
    const QByteArray mixed = "\"Company\",\"Contact\",\"Discount\"\r\n"
                             "\"Oak Ltd\",\"Olive Oak\",\"1.5\"\r\n"
                             "\"Elm Ltd\",\"Ed Elm\",\"2,5\"\r\n"
                             "\"Ash Ltd\",\"Al\",\"0.75\"\r\n"
                             "\"Fir Ltd\",\"Flo\",\"12\"\r\n";
    const QStringList mixedStored = {"Oak Ltd|1.5", "Ash Ltd|0.75", "Fir Ltd|12"};
    QTest::addRow("one comma among points")
        << mixed << en << false << "," << "." << "" << mixedStored
        << QStringList{done + "\r\n\r\nThese lines of the file were not imported:\r\n"
                              "Line 3: the discount \"2,5\" cannot be read"};
    QTest::addRow("one comma among points, in French")
        << mixed << 7 << false << "," << "." << "" << mixedStored
        << QStringList{QStringLiteral("Vos informations ont \u00e9t\u00e9 import\u00e9es !\r\n\r\nCes lignes du "
                                      "fichier n'ont pas \u00e9t\u00e9 import\u00e9es :\r\nLigne 3 : la remise "
                                      "\u00ab 2,5 \u00bb est illisible")};
    // A German supplier list: semicolons, a decimal comma on every line, and
    // in two notes a semicolon of their own.
    const QString german = QStringLiteral("Firma;Ansprechpartner;Rabatt;Notizen\r\n"
                                          "M\u00fcller GmbH;J\u00fcrgen;2,5;Zahlung 30 Tage; netto\r\n"
                                          "Weber KG;Anna;3,0;Lieferung frei Haus\r\n"
                                          "Schulz AG;Paul;1,5;14 Tage; netto\r\n"
                                          "Braun OHG;Eva;0,5;Skonto 2 %\r\n"
                                          "Krause GmbH;Udo;1,0;Abholung\r\n");
    // Discounts no supplier can have: below 0, in accounting brackets, above
    // 100. Each row is named, as an unreadable discount is, and none stored.
    const QByteArray outOfRange = "\"Company\",\"Contact\",\"Discount\"\r\n"
                                  "\"Oak Ltd\",\"Olive Oak\",\"2.5\"\r\n"
                                  "\"Elm Ltd\",\"Ed Elm\",\"-10\"\r\n"
                                  "\"Fir Ltd\",\"Flo\",\"\xE2\x80\x93" "10\"\r\n"
                                  "\"Ash Ltd\",\"Al\",\"(5)\"\r\n"
                                  "\"Yew Ltd\",\"Yvo\",\"150\"\r\n"
                                  "\"Box Ltd\",\"Bo\",\"1,234.50\"\r\n"
                                  "\"Pine Ltd\",\"Pia\",\"100\"\r\n"
                                  "\"Bay Ltd\",\"Ben\",\"0\"\r\n"
                                  "\"Lime Ltd\",\"Lu\",\"(0)\"\r\n";
    // Only 2.5, 100 and 0 are stored: 0 and 100 are allowed as the bounds themselves.
    const QStringList inRange = {"Oak Ltd|2.5", "Pine Ltd|100", "Bay Ltd|0"};
    const QString negative = QStringLiteral("the discount \"%1\" is negative; a supplier's discount cannot be below 0");
    const QString above = QStringLiteral("the discount \"%1\" is more than 100; a supplier's discount cannot be above "
                                         "100 %");
    const QString outOfRangeTold = done + "\r\n\r\nThese lines of the file were not imported:\r\n"
        + "Line 3: " + negative.arg("-10") + "\r\nLine 4: " + negative.arg(QStringLiteral("\u201310"))
        + "\r\nLine 5: " + negative.arg("(5)") + "\r\nLine 6: " + above.arg("150") + "\r\nLine 7: "
        + above.arg("1,234.50") + "\r\nLine 10: " + negative.arg("(0)");
    QTest::addRow("discounts out of range") << outOfRange << en << false << "," << "." << "" << inRange
                                            << QStringList{outOfRangeTold};
    QTest::addRow("discounts out of range, on a German system")
        << outOfRange << en << true << "," << "." << "" << inRange << QStringList{outOfRangeTold};
    const QString negativeDe = QStringLiteral("der Rabatt \u201e%1\u201c ist negativ; ein Lieferantenrabatt kann nicht "
                                              "unter 0 liegen");
    const QString aboveDe = QStringLiteral("der Rabatt \u201e%1\u201c ist gr\u00f6\u00dfer als 100; ein "
                                           "Lieferantenrabatt kann nicht \u00fcber 100 % liegen");
    QTest::addRow("discounts out of range, in German on a German system")
        << outOfRange << 8 << true << "," << "." << "" << inRange
        << QStringList{QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\nDiese Zeilen der Datei wurden nicht "
                                      "importiert:\r\nZeile 3: ")
                       + negativeDe.arg("-10") + "\r\nZeile 4: " + negativeDe.arg(QStringLiteral("\u201310"))
                       + "\r\nZeile 5: " + negativeDe.arg("(5)") + "\r\nZeile 6: " + aboveDe.arg("150")
                       + "\r\nZeile 7: " + aboveDe.arg("1,234.50") + "\r\nZeile 10: " + negativeDe.arg("(0)")};
    // The titles give the width: the rows a "; netto" makes wider are named.
    QTest::addRow("German list with \"; netto\" in a note")
        << german.toUtf8() << 8 << true << ";" << "," << ""
        << QStringList{"Weber KG|3", "Braun OHG|0.5", "Krause GmbH|1"}
        << QStringList{QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\n"
                                      "Diese Zeilen der Datei wurden nicht importiert:\r\n"
                                      "Zeile 2: die Anzahl der Felder (5) weicht von der des ersten Datensatzes (4) ab\r\n"
                                      "Zeile 4: die Anzahl der Felder (5) weicht von der des ersten Datensatzes (4) ab")};
}

// The discounts are read with the decimal mark the file's numbers show,
// proposed also where the fields are parted by commas; a discount that does
// not read with the mark chosen is never stored as ten or a hundred times its
// value.
void TstSupplierImportForm::discountsReadWithTheFilesMark()
{
    QFETCH(QByteArray, file);
    QFETCH(int, language);
    QFETCH(bool, germanSystem);
    QFETCH(QString, delimiter);
    QFETCH(QString, proposedMark);
    QFETCH(QString, handMark);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, told);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    // Holds the system's number format, German or not, for the function's length; its locale goes
    // to the wizard.
    const PinnedSystemNumbers system(germanSystem);
    TfrmCustomerImport w;
    w.numberLocale = system.locale;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.sourceOptions.at(5)->setChecked(true);
    w.chooseFile(writeFile(file, QStringLiteral("Adressen.csv")));
    // The delimiter and mark proposed from the file as it is chosen.
    QCOMPARE(QString(w.delimiter()), delimiter);
    QCOMPARE(QString(w.decimalMark()), proposedMark);
    // Up steps through the marks until the hand choice shows; the choice must be reachable upward
    // for the loop to end.
    if (!handMark.isEmpty()) {
        w.cboDecimalMark->setFocus();
        while (QString(w.decimalMark()) != handMark)
            QTest::keyClick(w.cboDecimalMark, Qt::Key_Up);
    }
    // Maps the first three columns and goes on; Import is pressed only when the wizard reaches the
    // import page, since a refused mark keeps it on the mapping page.
    auto mapAndGoOn = [&] {
        w.btnNext->click();
        QCOMPARE(w.page(), TImportWizard::ImportStart);
        w.cbFirstRowTitles->setChecked(true);
        w.btnNext->click();
        QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
        QVERIFY(w.chooseTarget(root->child(0), QStringLiteral("CompanyName")));
        QVERIFY(w.chooseTarget(root->child(1), QStringLiteral("SalesContact")));
        QVERIFY(w.chooseTarget(root->child(2), QStringLiteral("Discount")));
        w.btnNext->click();
        if (w.page() == TImportWizard::ImportFields)
            w.btnImport->click();
    };
    mapAndGoOn();
    if (!told.isEmpty())
        QCOMPARE(messages_->texts(), told);
    else
        QCOMPARE(messages_->texts(), QStringList{TranslateText("Your information has now been Imported!")});
    auto storedNow = [] {
        return DbRows::rowsAfter(QStringLiteral("Customers"), QStringLiteral("SupplierID"),
                                 TestDb::Sample::SupplierCount, QStringLiteral("CompanyName, Discount"));
    };
    // Only rows past the sample's suppliers, as "company|discount".
    QCOMPARE(storedNow(), stored);
    if (stored.isEmpty()) {
        // Refused before anything was stored: the mark is changed on the
        // first page, and the file imports.
        QCOMPARE(w.page(), TImportWizard::FieldMappings);
        // Two Backs: from the mapping page to the preview, then to the Introduction, where the
        // mark is chosen.
        w.btnBack->click();
        w.btnBack->click();
        w.cboDecimalMark->setFocus();
        // One step down from the point gives the comma, as checked next.
        QTest::keyClick(w.cboDecimalMark, Qt::Key_Down);
        QCOMPARE(w.decimalMark(), QLatin1Char(','));
        mapAndGoOn();
        // With the comma the address book stores all three discounts.
        QCOMPARE(storedNow(), (QStringList{"Oak Ltd|2.5", "Elm Ltd|10", "Ash Ltd|0.75"}));
    }
}

void TstSupplierImportForm::notesWithDecimalCommasKeepTheSemicolon_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("germanSystem");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("told");
    // A German supplier list whose titles are the program's own names: the
    // notes hold decimal commas within their text, two of them a "; netto"
    // of their own after it, which makes their rows one field wider than
    // the others: those rows are not imported but named, so that no
    // "; netto" is lost without a word.
    const QString discounts =
        QStringLiteral("CompanyName;SalesContact;EmailAddress;City;Notes\r\n"
                       "M\u00fcller GmbH;J\u00fcrgen M\u00fcller;jm@mueller.example;K\u00f6ln;Rabatt 2,5 %\r\n"
                       "Weber KG;Anna Weber;aw@weber.example;Bonn;Rabatt 2,5 %; netto\r\n"
                       "Schulz AG;Paul Schulz;ps@schulz.example;Essen;Rabatt 2,5 %\r\n"
                       "Braun OHG;Eva Braun;eb@braun.example;Ulm;Rabatt 2,5 %; netto\r\n"
                       "Krause GmbH;Udo Krause;uk@krause.example;Kiel;Rabatt 2,5 %\r\n");
    const QStringList discountsStored = {
        QStringLiteral("M\u00fcller GmbH|J\u00fcrgen M\u00fcller|jm@mueller.example|K\u00f6ln|Rabatt 2,5 %"),
        "Schulz AG|Paul Schulz|ps@schulz.example|Essen|Rabatt 2,5 %",
        "Krause GmbH|Udo Krause|uk@krause.example|Kiel|Rabatt 2,5 %"};
    // %1 and %2 are the file lines of the two wider rows.
    const QString english = QStringLiteral("Your information has now been Imported!\r\n\r\n"
                                           "These lines of the file were not imported:\r\n"
                                           "Line %1: the number of fields (6) differs from the first record's (5)\r\n"
                                           "Line %2: the number of fields (6) differs from the first record's (5)");
    QTest::addRow("\"Rabatt 2,5 %%\" in every note, English system")
        << discounts.toUtf8() << false << true << LanguageEnglish << discountsStored << english.arg(3).arg(5);
    QTest::addRow("\"Rabatt 2,5 %%\" in every note, German system, de")
        << discounts.toUtf8() << true << true << 8 << discountsStored
        << QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\n"
                          "Diese Zeilen der Datei wurden nicht importiert:\r\n"
                          "Zeile 3: die Anzahl der Felder (6) weicht von der des ersten Datensatzes (5) ab\r\n"
                          "Zeile 5: die Anzahl der Felder (6) weicht von der des ersten Datensatzes (5) ab");
    // Without the titles, the notes' decimal commas tell.
    QTest::addRow("\"Rabatt 2,5 %%\" in every note, no titles, German system, fr")
        << discounts.section(QStringLiteral("\r\n"), 1).toUtf8() << true << false << 7 << discountsStored
        << QStringLiteral("Vos informations ont \u00e9t\u00e9 import\u00e9es !\r\n\r\n"
                          "Ces lignes du fichier n'ont pas \u00e9t\u00e9 import\u00e9es :\r\n"
                          "Ligne 2 : le nombre de champs (6) diff\u00e8re de celui du premier enregistrement (5)\r\n"
                          "Ligne 4 : le nombre de champs (6) diff\u00e8re de celui du premier enregistrement (5)");
    // Commas in every note, few of them between digits: the titles tell.
    const QString commas =
        QStringLiteral("CompanyName;SalesContact;EmailAddress;City;Notes\r\n"
                       "M\u00fcller GmbH;J\u00fcrgen M\u00fcller;jm@mueller.example;K\u00f6ln;frei Haus, netto\r\n"
                       "Weber KG;Anna Weber;aw@weber.example;Bonn;Rabatt 2,5 %; netto\r\n"
                       "Schulz AG;Paul Schulz;ps@schulz.example;Essen;Abholung, bar\r\n"
                       "Braun OHG;Eva Braun;eb@braun.example;Ulm;Rabatt 3,5 %; netto\r\n"
                       "Krause GmbH;Udo Krause;uk@krause.example;Kiel;Lager, Tor 3\r\n");
    // Latin-1 bytes; the title line, with semicolons and no comma, decides the delimiter.
    QTest::addRow("commas in every note, German system")
        << commas.toLatin1() << true << true << LanguageEnglish
        << QStringList{QStringLiteral("M\u00fcller GmbH|J\u00fcrgen M\u00fcller|jm@mueller.example|K\u00f6ln|frei Haus, "
                                      "netto"),
                       "Schulz AG|Paul Schulz|ps@schulz.example|Essen|Abholung, bar",
                       "Krause GmbH|Udo Krause|uk@krause.example|Kiel|Lager, Tor 3"}
        << english.arg(3).arg(5);
}

// A comma between digits in a note is a decimal comma, and titles parted by
// semicolons alone tell the delimiter: the file is proposed, previewed,
// mapped by its titles and stored with its semicolons, its notes whole; a
// row that a "; netto" in its note makes wider is named, not cut.
void TstSupplierImportForm::notesWithDecimalCommasKeepTheSemicolon()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, germanSystem);
    QFETCH(bool, titles);
    QFETCH(int, language);
    QFETCH(QStringList, stored);
    QFETCH(QString, told);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    const PinnedSystemNumbers system(germanSystem);
    TfrmCustomerImport w;
    w.numberLocale = system.locale;
    w.sourceOptions.at(5)->setChecked(true);
    w.chooseFile(writeFile(file, QStringLiteral("Lieferanten.csv")));
    // The semicolon is proposed although every note holds a comma.
    QCOMPARE(w.cboDelimiter->currentData().toString(), QStringLiteral(";"));
    QCOMPARE(w.decimalMark(), QLatin1Char(','));
    const int first = titles ? 1 : 0; // the first supplier's row
    if (titles)
        QCOMPARE(w.grdFilePreview->item(0, 4)->text(), QStringLiteral("Notes"));
    // Compares the notes cell with the fifth ';' field of the same line, cut straight from the
    // file's text.
    QCOMPARE(w.grdFilePreview->item(first, 4)->text(), QString::fromUtf8(file).section(QStringLiteral("\r\n"), first, first)
                                                           .section(QLatin1Char(';'), 4, 4));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    // Five suppliers, plus the title line when present.
    QCOMPARE(w.grdPreview->rowCount(), first + 5);
    QCOMPARE(w.grdPreview->item(first + 1, 4)->text(), QStringLiteral("Rabatt 2,5 %"));
    QCOMPARE(w.grdPreview->item(first + 1, 0)->text(), QStringLiteral("Weber KG"));
    // The wider rows show their field past the notes.
    QCOMPARE(w.grdPreview->columnCount(), 6);
    QCOMPARE(w.grdPreview->item(first + 1, 5)->text(), QStringLiteral(" netto"));
    w.cbFirstRowTitles->setChecked(titles);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    const QStringList targets{"CompanyName", "SalesContact", "EmailAddress", "City", "Notes"};
    // Without titles each column is linked by hand; with them the titles, equal to the program's
    // names, link them, checked by the same comparison.
    for (int c = 0; c < 5; ++c) {
        if (!titles)
            QVERIFY(w.chooseTarget(w.tvFieldMappings->topLevelItem(0)->child(c), targets.at(c)));
        QCOMPARE(w.columns().at(c).target, targets.at(c));
    }
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(messages_->texts(), QStringList{told});
    QCOMPARE(DbRows::rowsAfter(QStringLiteral("Customers"), QStringLiteral("SupplierID"), TestDb::Sample::SupplierCount,
                               QStringLiteral("CompanyName, SalesContact, EmailAddress, City, Notes")),
             stored);
}

void TstSupplierImportForm::widerRowNamedShorterPadded_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("told");
    // The two-field row is stored with an empty note.
    const QStringList padded{"Oak Ltd|Olive Oak|net 30", "Ash Ltd|Al|", "Fir Ltd|Fay Fir|net 60"};
    const QString wider = QStringLiteral("Your information has now been Imported!\r\n\r\n"
                                         "These lines of the file were not imported:\r\n"
                                         "Line 3: the number of fields (4) differs from the first record's (3)");
    // Every source but Maximizer pads a shorter row and names a wider one.
    const char *const sources[] = {"ACT!", "Maximizer", "Goldmine", "Microsoft Outlook", "Microsoft Outlook Express",
                                   "Microsoft Excel (or Custom)"};
    // Source option 1 gets its own row below, as it also leaves out the narrower row.
    for (int source = 0; source < 6; ++source) {
        if (source == 1)
            continue;
        QTest::addRow("%s, en", sources[source]) << source << LanguageEnglish << padded << wider;
    }
    QTest::addRow("Microsoft Excel (or Custom), de")
        << 5 << 8 << padded
        << QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\n"
                          "Diese Zeilen der Datei wurden nicht importiert:\r\n"
                          "Zeile 3: die Anzahl der Felder (4) weicht von der des ersten Datensatzes (3) ab");
    QTest::addRow("Microsoft Outlook, fr")
        << 3 << 7 << padded
        << QStringLiteral("Vos informations ont \u00e9t\u00e9 import\u00e9es !\r\n\r\n"
                          "Ces lignes du fichier n'ont pas \u00e9t\u00e9 import\u00e9es :\r\n"
                          "Ligne 3 : le nombre de champs (4) diff\u00e8re de celui du premier enregistrement (3)");
    // Maximizer leaves out the shorter row too, as before.
    QTest::addRow("Maximizer, de")
        << 1 << 8 << QStringList{"Oak Ltd|Olive Oak|net 30", "Fir Ltd|Fay Fir|net 60"}
        << QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\n"
                          "Diese Zeilen der Datei wurden nicht importiert:\r\n"
                          "Zeile 3: die Anzahl der Felder (4) weicht von der des ersten Datensatzes (3) ab\r\n"
                          "Zeile 4: die Anzahl der Felder (2) weicht von der des ersten Datensatzes (3) ab");
}

// A row with more fields than the first is not imported with its last
// fields cut off: it is left out and named, as the product import does; a
// row with fewer fields gets empty ones, and rows as wide as the first are
// stored whole.
void TstSupplierImportForm::widerRowNamedShorterPadded()
{
    QFETCH(int, source);
    QFETCH(int, language);
    QFETCH(QStringList, stored);
    QFETCH(QString, told);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    TfrmCustomerImport w;
    // The source option decides how rows narrower than the first are handled.
    w.sourceOptions.at(source)->setChecked(true);
    w.chooseFile(writeFile("\"CompanyName\",\"SalesContact\",\"Notes\"\r\n"
                           "\"Oak Ltd\",\"Olive Oak\",\"net 30\"\r\n"
                           "\"Elm Ltd\",\"Ed Elm\",\"net 30\",\"cash\"\r\n"
                           "\"Ash Ltd\",\"Al\"\r\n"
                           "\"Fir Ltd\",\"Fay Fir\",\"net 60\"\r\n"));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    // The title line and four data lines.
    QCOMPARE(w.grdPreview->rowCount(), 5);
    QCOMPARE(w.grdPreview->item(2, 3)->text(), QStringLiteral("cash"));
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::FieldMappings);
    // Linked from the title.
    QCOMPARE(w.columns().at(2).target, QStringLiteral("Notes"));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(messages_->texts(), QStringList{told});
    QCOMPARE(DbRows::rowsAfter(QStringLiteral("Customers"), QStringLiteral("SupplierID"), TestDb::Sample::SupplierCount,
                               QStringLiteral("CompanyName, SalesContact, Notes")),
             stored);
}

void TstSupplierImportForm::rowsMeasuredByTheFirstRow_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("titles");
    QTest::addColumn<int>("language");
    // A column linked on the mapping page beyond the titles' own (-1: none),
    // and its target, stored after the five.
    QTest::addColumn<int>("linkedColumn");
    QTest::addColumn<QString>("linkedTarget");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("told");
    const QString done = QStringLiteral("Your information has now been Imported!");
    // Some exporters leave a row's empty last field off.
    QTest::addRow("the first supplier without its empty notes")
        << QByteArray("CompanyName,SalesContact,EmailAddress,City,Notes\r\n"
                      "Narrow Ltd,N,n@x.example,York\r\n"
                      "Oak Ltd,Olive,o@x.example,Leeds,net 30\r\n"
                      "Elm Ltd,Ed,e@x.example,Hull,net 60\r\n"
                      "Ash Ltd,Al,a@x.example,Bath,cash\r\n")
        << true << LanguageEnglish << -1 << QString()
        << QStringList{"Narrow Ltd|N|n@x.example|York|", "Oak Ltd|Olive|o@x.example|Leeds|net 30",
                       "Elm Ltd|Ed|e@x.example|Hull|net 60", "Ash Ltd|Al|a@x.example|Bath|cash"}
        << done;
    // A spreadsheet ends its title row with a delimiter for a column without
    // a title, or every row for one left empty.
    QTest::addRow("a title row ending in a comma")
        << QByteArray("CompanyName,SalesContact,EmailAddress,City,Notes,\r\n"
                      "Oak Ltd,Olive,o@x.example,Leeds,net 30\r\n"
                      "Elm Ltd,Ed,e@x.example,Hull\r\n")
        << true << LanguageEnglish << -1 << QString()
        << QStringList{"Oak Ltd|Olive|o@x.example|Leeds|net 30", "Elm Ltd|Ed|e@x.example|Hull|"} << done;
    // A row wider by a field that holds text is still named, a comma after
    // it or not.
    QTest::addRow("rows ending in commas, de")
        << QByteArray("CompanyName,SalesContact,EmailAddress,City,Notes\r\n"
                      "Oak Ltd,Olive,o@x.example,Leeds,net 30,\r\n"
                      "Elm Ltd,Ed,e@x.example,Hull,,,\r\n"
                      "Fir Ltd,Fay,f@x.example,Bath,net 60,cash,\r\n"
                      "Ash Ltd,Al,a@x.example,York,cash,\r\n")
        << true << 8 << -1 << QString()
        << QStringList{"Oak Ltd|Olive|o@x.example|Leeds|net 30", "Elm Ltd|Ed|e@x.example|Hull|",
                       "Ash Ltd|Al|a@x.example|York|cash"}
        << QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\n"
                          "Diese Zeilen der Datei wurden nicht importiert:\r\n"
                          "Zeile 4: die Anzahl der Felder (6) weicht von der des ersten Datensatzes (5) ab");
    // Without titles the first record gives the width, as before.
    QTest::addRow("no title row, fr")
        << QByteArray("Oak Ltd,Olive,o@x.example,Leeds,net 30\r\n"
                      "Narrow Ltd,N,n@x.example,York\r\n"
                      "Fir Ltd,Fay,f@x.example,Bath,net 60,cash\r\n"
                      "Ash Ltd,Al,a@x.example,York,cash,\r\n")
        << false << 7 << -1 << QString()
        << QStringList{"Oak Ltd|Olive|o@x.example|Leeds|net 30", "Narrow Ltd|N|n@x.example|York|",
                       "Ash Ltd|Al|a@x.example|York|cash"}
        << QStringLiteral("Vos informations ont \u00e9t\u00e9 import\u00e9es !\r\n\r\n"
                          "Ces lignes du fichier n'ont pas \u00e9t\u00e9 import\u00e9es :\r\n"
                          "Ligne 3 : le nombre de champs (6) diff\u00e8re de celui du premier enregistrement (5)");
    // A title row ending in a delimiter: the column under its empty last
    // title takes no value unless it is linked, so a row one field wider is
    // named and left out, not stored with that field dropped.
    const QByteArray titleComma = "CompanyName,SalesContact,EmailAddress,City,Notes,\r\n"
                                  "Harrow Fasteners,Ann Reed,ann@harrow.example,Derby,\r\n"
                                  "Kestrel Tools,Bo Lind,bo@kestrel.example,Hull,net 30\r\n"
                                  "Fir Ltd,Fay Dunn,fay@fir.example,Bath,net 60,cash\r\n";
    const QStringList titleCommaStored{"Harrow Fasteners|Ann Reed|ann@harrow.example|Derby|",
                                       "Kestrel Tools|Bo Lind|bo@kestrel.example|Hull|net 30"};
    QTest::addRow("a value under the empty last title")
        << titleComma << true << LanguageEnglish << -1 << QString() << titleCommaStored
        << done + "\r\n\r\nThese lines of the file were not imported:\r\n"
                  "Line 4: the number of fields (6) differs from the first record's (5)";
    QTest::addRow("a value under the empty last title, de")
        << titleComma << true << 8 << -1 << QString() << titleCommaStored
        << QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\n"
                          "Diese Zeilen der Datei wurden nicht importiert:\r\n"
                          "Zeile 4: die Anzahl der Felder (6) weicht von der des ersten Datensatzes (5) ab");
    // Linked, that column is data.
    QTest::addRow("the column under the empty last title linked")
        << titleComma << true << LanguageEnglish << 5 << "Address1"
        << QStringList{"Harrow Fasteners|Ann Reed|ann@harrow.example|Derby||",
                       "Kestrel Tools|Bo Lind|bo@kestrel.example|Hull|net 30|",
                       "Fir Ltd|Fay Dunn|fay@fir.example|Bath|net 60|cash"}
        << done;
    // Two empty last titles, the second linked: a value under the first is
    // past the titles.
    QTest::addRow("two empty last titles, the second linked")
        << QByteArray("CompanyName,SalesContact,EmailAddress,City,Notes,,\r\n"
                      "Oak Ltd,Olive,o@x.example,Leeds,net 30,,Mill Lane\r\n"
                      "Elm Ltd,Ed,e@x.example,Hull,net 60,cash,\r\n"
                      "Ash Ltd,Al,a@x.example,Bath,,,\r\n"
                      "Fir Ltd,Fay,f@x.example,York,net 90,cash,Mill Lane\r\n")
        << true << LanguageEnglish << 6 << "Address1"
        << QStringList{"Oak Ltd|Olive|o@x.example|Leeds|net 30|Mill Lane", "Ash Ltd|Al|a@x.example|Bath||"}
        << done + "\r\n\r\nThese lines of the file were not imported:\r\n"
                  "Line 3: the number of fields (6) differs from the first record's (5)\r\n"
                  "Line 5: the number of fields (7) differs from the first record's (5)";
    // Rows of more than 256 fields whose fields past the titles are empty are
    // stored, and not named as cut: they lost nothing. One with a value past
    // the limit is named.
    const QByteArray empties(300, ',');
    QTest::addRow("rows of more than 256 fields")
        << "CompanyName,SalesContact,EmailAddress,City,Notes\r\n"
           "Oak Ltd,Olive,o@x.example,Leeds,net 30" + empties.left(252) + "\r\n"
           "Elm Ltd,Ed,e@x.example,Hull," + empties + "\r\n"
           "Fir Ltd,Fay,f@x.example,Bath,net 60" + empties + "cash\r\n"
           "Ash Ltd,Al,a@x.example,York,cash\r\n"
        << true << LanguageEnglish << -1 << QString()
        << QStringList{"Oak Ltd|Olive|o@x.example|Leeds|net 30", "Elm Ltd|Ed|e@x.example|Hull|",
                       "Ash Ltd|Al|a@x.example|York|cash"}
        << done + "\r\n\r\nThese lines of the file were not imported:\r\n"
                  "Line 4: the number of fields (305) differs from the first record's (5)";
}

// The first row gives the width, the title row when it holds the titles:
// a row that leaves off its empty last fields gets them back, and empty
// fields at the end of a row, or of the title row, never make a row be left
// out. The mapping page's samples are the rows stored, also after going
// back to the preview and on again.
void TstSupplierImportForm::rowsMeasuredByTheFirstRow()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, titles);
    QFETCH(int, language);
    QFETCH(int, linkedColumn);
    QFETCH(QString, linkedTarget);
    QFETCH(QStringList, stored);
    QFETCH(QString, told);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    // The companies of the stored rows, in order, are the samples expected for column 0.
    QStringList companies;
    for (const QString &row : std::as_const(stored))
        companies << row.section(QLatin1Char('|'), 0, 0);
    TfrmCustomerImport w;
    w.sourceOptions.at(5)->setChecked(true);
    w.chooseFile(writeFile(file));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    // Each line here is one record, so the preview has one row per CRLF.
    QCOMPARE(w.grdPreview->rowCount(), file.count("\r\n"));
    w.cbFirstRowTitles->setChecked(titles);
    // The second pass checks that going back to the preview and on again rebuilds the same
    // samples.
    for (int pass = 0; pass < 2; ++pass) {
        w.btnNext->click();
        QCOMPARE(w.page(), TImportWizard::FieldMappings);
        QTreeWidgetItem *root = w.tvFieldMappings->topLevelItem(0);
        const QStringList targets{"CompanyName", "SalesContact", "EmailAddress", "City", "Notes"};
        for (int i = 0; i < targets.size(); ++i)
            if (!titles)
                QVERIFY(w.chooseTarget(root->child(i), targets.at(i)));
        w.tvFieldMappings->setCurrentItem(root->child(0));
        // The samples follow the link as the user makes it.
        if (linkedColumn >= 0)
            chooseInPlace(w, linkedColumn, ImportTargetCaption(linkedTarget));
        // Rows the import will leave out are left out of the samples too.
        QCOMPARE(samples(w), companies);
        if (pass == 0)
            w.btnBack->click();
    }
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(messages_->texts(), QStringList{told});
    QString columns = QStringLiteral("CompanyName, SalesContact, EmailAddress, City, Notes");
    // The linked target joins the compared columns after the five.
    if (linkedColumn >= 0)
        columns += QStringLiteral(", ") + linkedTarget;
    QCOMPARE(DbRows::rowsAfter(QStringLiteral("Customers"), QStringLiteral("SupplierID"), TestDb::Sample::SupplierCount,
                               columns),
             stored);
}

void TstSupplierImportForm::closingRefusedWhileTheFileIsRead_data()
{
    // One row per kind of close request, from the shared test support.
    TestSupport::addCloseRequestRows();
}

void TstSupplierImportForm::closingRefusedWhileTheFileIsRead()
{
    QFETCH(TestSupport::CloseRequest, request);
    TfrmCustomerImport w;
    w.show();
    // Close requests need a window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.sourceOptions.at(5)->setChecked(true);
    w.chooseFile(writeFile("CompanyName,SalesContact\r\nOak Ltd,Olive Oak\r\nElm Ltd,Ed Elm\r\n"));
    w.btnNext->click();
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    // Three Nexts reach the import page; the titles link both columns.
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    // Queued now, it arrives while the file is read under "Please wait".
    TestSupport::queueCloseRequest(&w, request);
    // The queued request is delivered while the import reads the file.
    w.btnImport->click();
    // The window is still open afterwards, with both suppliers stored and the completion told.
    QVERIFY(w.isVisible());
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").mid(TestDb::Sample::SupplierCount),
             (QStringList{"Oak Ltd", "Elm Ltd"}));
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
    QVERIFY(w.btnFinish->isEnabled());
    // Once the import has ended the wizard closes as ever.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
}

void TstSupplierImportForm::wideRecordsBoundedAndNamed_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("contactColumn");
    QTest::addColumn<QString>("onMappingPage");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QStringList>("companies");
    // Told when rows were cut to 256 fields, followed by one line per cut row.
    const QString cut = QStringLiteral("Your information has now been Imported!\r\n\r\nThese lines of the file held "
                                       "more than 256 fields; only their first 256 fields were imported:");
    // Shown on the mapping page: %1 is the first line with more than 256 fields, %2 its field
    // count.
    const QString notLinked = QStringLiteral("Some rows of this file hold more than 256 fields (line %1 holds %2). Only "
                                             "the first 256 fields of a row are read: the fields after them cannot be "
                                             "linked here and are not imported.");
    // A row wider than the first is named, not stored cut; but empty fields
    // at its end, however many, are no reason to leave it out, nor to name it
    // as cut.
    const QByteArray delimiters = "CompanyName,SalesContact\r\nOak Ltd,Olive Oak\r\nElm Ltd,Ed Elm"
        + QByteArray(1000000, ',');
    // Every field past the second is empty, so that row is stored and not named as cut.
    QTest::addRow("a line of a million delimiters")
        << delimiters + "\r\nAsh Ltd,Al\r\n" << 1 << notLinked.arg(3).arg(1000002)
        << "Your information has now been Imported!" << QStringList{"Oak Ltd", "Elm Ltd", "Ash Ltd"};
    // With "net 30" at its end the line holds a value past the first record's two fields, so it is
    // named and left out.
    QTest::addRow("a line of a million delimiters and a text")
        << delimiters + "net 30\r\nAsh Ltd,Al\r\n" << 1 << notLinked.arg(3).arg(1000002)
        << "Your information has now been Imported!\r\n\r\nThese lines of the file were not imported:\r\n"
           "Line 3: the number of fields (1000002) differs from the first record's (2)"
        << QStringList{"Oak Ltd", "Ash Ltd"};
    // The widest sheet a spreadsheet saves: its first columns are imported.
    QByteArray sheet;
    const QStringList rows[] = {{"CompanyName", "SalesContact"}, {"Oak Ltd", "Olive Oak"}, {"Elm Ltd", "Ed Elm"},
                                {"Ash Ltd", "Al"}};
    // Four rows of 16,384 cells: the company in column 0, the contact in column 200, within the
    // first 256, and filler text elsewhere.
    for (int row = 0; row < 4; ++row) {
        QStringList cells;
        for (int column = 0; column < 16384; ++column)
            cells << (column == 0 ? rows[row].at(0)
                      : column == 200 ? rows[row].at(1)
                                      : QStringLiteral("R%1C%2").arg(row).arg(column));
        sheet += cells.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    QTest::addRow("16,384 columns") << sheet << 200 << notLinked.arg(1).arg(16384)
                                    << cut + "\r\nLine 2: 16384 fields\r\nLine 3: 16384 fields\r\nLine 4: 16384 fields"
                                    << QStringList{"Oak Ltd", "Elm Ltd", "Ash Ltd"};
}

void TstSupplierImportForm::wideRecordsBoundedAndNamed()
{
    QFETCH(QByteArray, file);
    QFETCH(int, contactColumn);
    QFETCH(QString, onMappingPage);
    QFETCH(QString, told);
    QFETCH(QStringList, companies);
    TfrmCustomerImport w;
    // Shown, so the cut label's visibility can be checked.
    w.show();
    w.sourceOptions.at(5)->setChecked(true);
    w.chooseFile(writeFile(file, QStringLiteral("wide.csv")));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(w.grdPreview->rowCount(), 4);
    // The preview and the tree stop at MaxImportFields columns, however wide the file.
    QCOMPARE(w.grdPreview->columnCount(), MaxImportFields);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.tvFieldMappings->topLevelItem(0)->childCount(), MaxImportFields);
    QCOMPARE(targetOf(w, 0), QStringLiteral("CompanyName"));
    // Linked by its title, in column 1 or column 200.
    QCOMPARE(targetOf(w, contactColumn), QStringLiteral("SalesContact"));
    QVERIFY(w.lblFieldsCut->isVisible());
    QCOMPARE(w.lblFieldsCut->text(), onMappingPage);
    w.btnNext->click();
    w.btnImport->click();
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").mid(TestDb::Sample::SupplierCount), companies);
    // The contact is checked only where its row was stored.
    QCOMPARE(contactOf("Elm Ltd"), companies.contains("Elm Ltd") ? QStringLiteral("Ed Elm") : QStringLiteral("<none>"));
    QCOMPARE(messages_->texts(), QStringList{told});
}

void TstSupplierImportForm::longRecordNamedAndPassedOver_data()
{
    // Notes in quotes over many lines are held up to the bound a line has:
    // a record longer is named on the file page, left out of the preview
    // and the import, and named when the import ends; the records after it
    // are stored. A quote that never closes ends its field on its own
    // line, and the lines after it are stored as the suppliers they are.
    using ImportFiles::Encoding;
    QTest::addColumn<int>("language");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("filePage");
    QTest::addColumn<QStringList>("preview"); // the preview's first column
    QTest::addColumn<QStringList>("companies");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("told");
    const QString done = QStringLiteral("Your information has now been Imported!");
    // The completion message naming the record that starts on the given line as over 4 MB.
    auto named = [&done](int line) {
        return done
            + QStringLiteral("\r\n\r\nThese lines of the file were not imported:\r\nLine %1: the record that begins on "
                             "this line is longer than 4 MB and was not read")
                  .arg(line);
    };
    // The file page's notice for the record that starts on the given line.
    auto onFilePage = [](int line) {
        return QStringLiteral("The record that begins on line %1 of this file is longer than 4 MB, more than any row "
                              "of this import holds. The preview leaves it out, and so does the import.")
            .arg(line);
    };
    const QString titles = QStringLiteral("CompanyName,SalesContact,Notes\r\n");
    const QString oak = QStringLiteral("Oak Ltd,Olive Oak,short\r\n");
    const QString ash = QStringLiteral("Ash Ltd,Al Ash,done\r\n");
    const QString crlf = QStringLiteral("\r\n");
    // Suppliers of notes long, each within the bound a line has.
    auto firms = [](int count, qsizetype length, QStringList &companies, QStringList &notes) {
        QString lines;
        for (int i = 1; i <= count; ++i) {
            const QString firm = QStringLiteral("Firm %1").arg(i);
            const QString text(length, QLatin1Char('x'));
            lines += firm + QStringLiteral(",Contact %1,").arg(i) + text + QStringLiteral("\r\n");
            companies << firm;
            notes << text;
        }
        return lines;
    };
    const struct {
        const char *name;
        Encoding encoding;
    } encodings[] = {{"UTF-8", Encoding::Utf8}, {"Windows-1252", Encoding::Windows1252}, {"UTF-16", Encoding::Utf16LE}};
    for (const auto &e : encodings) {
        // UTF-16 spends two bytes per character here, so character lengths are halved to keep the
        // byte sizes equal.
        const int perCharacter = e.encoding == Encoding::Utf16LE ? 2 : 1;
        // Lines of half a megabyte: the preview's first lines hold all of it.
        const qsizetype lineLength = 512 * 1024 / perCharacter;
        const ImportFiles::QuotedOverLines over =
            ImportFiles::quotedOverLines(QStringLiteral("Elm Ltd,Ed Elm,"), 5 * 1024 * 1024, lineLength, e.encoding);
        QTest::addRow("%s, notes over lines past 4 MB", e.name)
            << LanguageEnglish << ImportFiles::encoded(titles + oak + over.lines.join(crlf) + crlf + ash, e.encoding) << onFilePage(3)
            << QStringList{"CompanyName", "Oak Ltd", "Ash Ltd"} << QStringList{"Oak Ltd", "Ash Ltd"}
            << QStringList{"short", "done"} << named(3);
        // The same record at exactly MaxImportLineBytes is within the bound and stored, its line
        // breaks kept as "\n".
        const ImportFiles::QuotedOverLines within =
            ImportFiles::quotedOverLines(QStringLiteral("Elm Ltd,Ed Elm,"), MaxImportLineBytes, lineLength, e.encoding);
        QTest::addRow("%s, notes over lines of 4 MB in all", e.name)
            << LanguageEnglish << ImportFiles::encoded(titles + oak + within.lines.join(crlf) + crlf + ash, e.encoding) << QString()
            << QStringList{"CompanyName", "Oak Ltd", "Elm Ltd", "Ash Ltd"}
            << QStringList{"Oak Ltd", "Elm Ltd", "Ash Ltd"}
            << QStringList{"short", QString(within.field).replace(ImportFieldLineBreak, QStringLiteral("\n")), "done"}
            << done;
        QStringList companies{"Oak Ltd"};
        // The unclosed quote is expected stored as two apostrophes before the text, its field
        // ending on its own line.
        QStringList notes{"''never closed"};
        // Notes of 3,900,000 bytes each, under the bound, so the three firms after the open quote
        // are stored.
        const QString lines = firms(3, 3900 * 1000 / perCharacter, companies, notes);
        QTest::addRow("%s, a quote never closed, then lines of 3.9 MB", e.name)
            << LanguageEnglish << ImportFiles::encoded(titles + "Oak Ltd,Olive Oak,\"never closed\r\n" + lines + ash, e.encoding)
            << QString() << QStringList{"CompanyName", "Oak Ltd", "Firm 1", "Firm 2", "Firm 3", "Ash Ltd"}
            << companies + QStringList{"Ash Ltd"} << notes + QStringList{"done"} << done;
    }
    // Past a record passed over, a quote open to the end of the file.
    const ImportFiles::QuotedOverLines elm =
        ImportFiles::quotedOverLines(QStringLiteral("Elm Ltd,Ed Elm,"), 5 * 1024 * 1024, 512 * 1024, Encoding::Utf8);
    QStringList companies{"Oak Ltd"};
    QStringList notes{"''open"};
    const QString lines = firms(2, 2500 * 1000, companies, notes);
    QTest::addRow("a record passed over, then a quote open to the end")
        << LanguageEnglish << (titles + elm.lines.join(crlf) + "\r\nOak Ltd,Olive Oak,\"open\r\n" + lines).toUtf8() << onFilePage(2)
        << QStringList{"CompanyName", "Oak Ltd", "Firm 1", "Firm 2"} << companies << notes << named(2);
    // Told in the program's language.
    const QByteArray german = (titles + oak + elm.lines.join(crlf) + crlf + ash).toUtf8();
    QTest::addRow("notes over lines past 4 MB, in German")
        << 8 << german
        << QStringLiteral("Der Datensatz, der in Zeile 3 dieser Datei beginnt, ist l\u00e4nger als 4 MB, mehr als eine "
                          "Zeile dieses Imports je enth\u00e4lt. Die Vorschau l\u00e4sst ihn aus, und der Import ebenso.")
        << QStringList{"CompanyName", "Oak Ltd", "Ash Ltd"} << QStringList{"Oak Ltd", "Ash Ltd"}
        << QStringList{"short", "done"}
        << QStringLiteral("Ihre Daten wurden jetzt importiert!\r\n\r\nDiese Zeilen der Datei wurden nicht importiert:\r\n"
                          "Zeile 3: der Datensatz, der in dieser Zeile beginnt, ist l\u00e4nger als 4 MB und wurde nicht "
                          "gelesen");
    QTest::addRow("notes over lines past 4 MB, in French")
        << 7 << german
        << QStringLiteral("L'enregistrement qui commence \u00e0 la ligne 3 de ce fichier d\u00e9passe 4 Mo, plus que ne "
                          "contient jamais une ligne de cette importation. L'aper\u00e7u l'ignore, et l'importation aussi.")
        << QStringList{"CompanyName", "Oak Ltd", "Ash Ltd"} << QStringList{"Oak Ltd", "Ash Ltd"}
        << QStringList{"short", "done"}
        << QStringLiteral("Vos informations ont \u00e9t\u00e9 import\u00e9es !\r\n\r\nCes lignes du fichier n'ont pas "
                          "\u00e9t\u00e9 import\u00e9es :\r\nLigne 3 : l'enregistrement qui commence \u00e0 cette ligne "
                          "d\u00e9passe 4 Mo et n'a pas \u00e9t\u00e9 lu");
}

void TstSupplierImportForm::longRecordNamedAndPassedOver()
{
    QFETCH(int, language);
    QFETCH(QByteArray, file);
    QFETCH(QString, filePage);
    QFETCH(QStringList, preview);
    QFETCH(QStringList, companies);
    QFETCH(QStringList, notes);
    QFETCH(QString, told);
    QVERIFY(SetDictionaryLanguage(language));
    const auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
    TfrmCustomerImport w;
    w.show();
    w.sourceOptions.at(5)->setChecked(true);
    w.chooseFile(writeFile(file, QStringLiteral("notes.csv")));
    // An empty string stands for the notice being hidden.
    QCOMPARE(w.lblFileProblem->isVisible() ? w.lblFileProblem->text() : QString(), filePage);
    // The file page's preview and the import preview both leave the long record out.
    QCOMPARE(firstColumn(w.grdFilePreview), preview);
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    QCOMPARE(firstColumn(w.grdPreview), preview);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    QCOMPARE(w.columns().at(2).target, QStringLiteral("Notes"));
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").mid(TestDb::Sample::SupplierCount), companies);
    const QStringList stored = DbRows::texts("Customers", "Notes", "SupplierID").mid(TestDb::Sample::SupplierCount);
    // outline keeps the failure message short when megabyte notes differ.
    QVERIFY2(stored == notes, qPrintable(outline(stored)));
    QCOMPARE(messages_->texts(), QStringList{told});
    // Counted before as the import then read them.
    QCOMPARE(w.lblImportingRecordProgress->text(),
             TranslateText(QStringLiteral("Record %1 of %2")).arg(companies.size()).arg(companies.size()));
}

void TstSupplierImportForm::strayBytesStoredRight_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("companies");
    // A one-byte array holding zero; a string literal would end at it.
    const QByteArray nul(1, '\0');
    const QByteArray titles = "CompanyName,SalesContact\r\n";
    // chopped(2) takes off the titles' CRLF so the Ctrl-Z goes before it; the company split by a
    // zero byte is expected stored without it.
    QTest::addRow("a NUL and a Ctrl-Z in the first lines")
        << titles.chopped(2) + "\x1A\r\nOak" + nul + " Ltd,Olive Oak\r\nElm Ltd\x1A,Ed Elm\r\n"
        << QStringList{"Oak Ltd", "Elm Ltd"};
    // Beyond the lines the preview reads.
    QByteArray many = titles;
    QStringList firms;
    // Eighty firms; firm 70 ends in a zero byte and firm 71 in a Ctrl-Z.
    for (int i = 1; i <= 80; ++i) {
        const QByteArray firm = "Firm " + QByteArray::number(i);
        many += (i == 70 ? firm + nul : i == 71 ? firm + "\x1A" : firm) + ",Contact\r\n";
        firms << QString::fromLatin1(firm);
    }
    QTest::addRow("a NUL and a Ctrl-Z in the middle") << many << firms;
    // A UTF-8 file with one row a Windows program added.
    QTest::addRow("UTF-8 rows and one Windows-1252 row")
        << titles + "Caf\xC3\xA9 M\xC3\xBCller,Zo\xC3\xAB\r\nFa\xE7" "ade Sch\xF6n,J\xFCrgen\r\n"
                    "Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9" "e,Ana\xC3\xAFs\r\n"
        << QStringList{QStringLiteral("Café Müller"), QStringLiteral("Façade Schön"), QStringLiteral("Crème Brûlée")};
    // "Unicode text" saved without a byte-order mark.
    const QString unicode = QStringLiteral("CompanyName,SalesContact\r\nCaf\u00e9 M\u00fcller,Zo\u00eb\r\n"
                                           "\u041E\u041E\u041E \u0412\u0435\u0441\u043D\u0430,\u0418\u0440\u0430\r\n");
    const QStringList unicodeFirms{QStringLiteral("Caf\u00e9 M\u00fcller"),
                                   QStringLiteral("\u041E\u041E\u041E \u0412\u0435\u0441\u043D\u0430")};
    // Builds UTF-16 by hand, two bytes per character, low byte first for little-endian, with no
    // byte-order mark.
    for (const bool little : {true, false}) {
        QByteArray bytes;
        for (const QChar c : unicode) {
            const char low = char(c.unicode() & 0xFF);
            const char high = char(c.unicode() >> 8);
            bytes += little ? QByteArray(1, low) + high : QByteArray(1, high) + low;
        }
        QTest::addRow("UTF-16 %s without a mark", little ? "little-endian" : "big-endian") << bytes << unicodeFirms;
    }
    // Fields of a fixed width padded with zero bytes: read as the preview
    // shows them, the zeros dropped.
    QTest::addRow("Windows-1252 padded with zero bytes")
        << ImportFiles::zeroPaddedSuppliers()
        << QStringList{QStringLiteral("M\u00fcller GmbH"), QStringLiteral("Caf\u00e9 Lumi\u00e8re"), "Oak Ltd",
                       QStringLiteral("\u00c6gir \u00c5s AB")};
    // Scripts of few characters of one byte: the zero bytes of the line ends
    // and delimiters tell UTF-16 without a mark.
    using ImportFiles::Encoding;
    // The first field of each line after the title line: the companies expected stored.
    auto companiesOf = [](const QString &text) {
        QStringList out;
        for (const QString &line : ImportTextLines(text).mid(1))
            out << line.section(QLatin1Char(','), 0, 0);
        return out;
    };
    const QString chinese = ImportFiles::chineseSuppliers();
    const QString japanese = ImportFiles::japaneseSuppliers();
    QTest::addRow("Chinese UTF-16 little-endian without a mark")
        << ImportFiles::encoded(chinese, Encoding::Utf16LE, false) << companiesOf(chinese);
    QTest::addRow("Chinese UTF-16 big-endian without a mark")
        << ImportFiles::encoded(chinese, Encoding::Utf16BE, false) << companiesOf(chinese);
    QTest::addRow("Japanese UTF-16 little-endian without a mark")
        << ImportFiles::encoded(japanese, Encoding::Utf16LE, false) << companiesOf(japanese);
    const QString european = QStringLiteral(u"CompanyName,SalesContact\r\n"
                                            u"Zakłady Mięsne Łódź,Grażyna Żółtowska\r\n"
                                            u"Ελληνικά Χαρτικά ΑΕ,Γιώργος Παπαδόπουλος\r\n"
                                            u"Großhandel Müller & Söhne,Jürgen Weiß\r\n");
    QTest::addRow("Polish, Greek and German UTF-16 big-endian without a mark")
        << ImportFiles::encoded(european, Encoding::Utf16BE, false) << companiesOf(european);
    // Zero bytes in a file of one byte a character are no UTF-16.
    QByteArray strays = chinese.toUtf8();
    // Four zero bytes inserted into UTF-8 text; so few must not make the file read as UTF-16.
    for (const qsizetype at : {3, 9, 15, 21})
        strays.insert(at, '\0');
    QTest::addRow("UTF-8 with a few zero bytes") << strays << companiesOf(chinese);
    // mid(0, 26) is the title line: 11 + 1 + 12 characters and the CRLF. The explicit length 3
    // keeps the trailing zero in the replacement.
    QTest::addRow("Windows-1252 with a zero byte after each line end")
        << ImportFiles::encoded(european.mid(0, 26) + "Caf\u00e9 M\u00fcller,Zo\u00eb\r\nOak Ltd,Olive\r\n",
                                Encoding::Windows1252)
               .replace("\r\n", QByteArray("\r\n\0", 3))
        << QStringList{QStringLiteral("Caf\u00e9 M\u00fcller"), "Oak Ltd"};
}

void TstSupplierImportForm::strayBytesStoredRight()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, companies);
    TfrmCustomerImport w;
    w.show();
    w.sourceOptions.at(5)->setChecked(true);
    w.chooseFile(writeFile(file));
    // The file page's preview shows the suppliers, and its verdict agrees.
    const QStringList previewed = firstColumn(w.grdFilePreview);
    // The file page may preview fewer lines than the file holds, so only as many companies as
    // shown rows after the titles are compared.
    QCOMPARE(previewed, QStringList{"CompanyName"} + companies.mid(0, previewed.size() - 1));
    // The comma is proposed despite the stray bytes.
    QCOMPARE(w.cboDelimiter->currentData().toString(), QStringLiteral(","));
    w.btnNext->click();
    // No file problem is told.
    QCOMPARE(w.lblFileProblem->isVisible() ? w.lblFileProblem->text() : QString(), QString());
    QCOMPARE(w.page(), TImportWizard::ImportStart);
    w.cbFirstRowTitles->setChecked(true);
    w.btnNext->click();
    w.btnNext->click();
    QCOMPARE(w.page(), TImportWizard::ImportFields);
    w.btnImport->click();
    QCOMPARE(DbRows::texts("Customers", "CompanyName", "SupplierID").mid(TestDb::Sample::SupplierCount), companies);
    // The stray bytes leave no line named in the completion message.
    QCOMPARE(messages_->texts(), QStringList{"Your information has now been Imported!"});
}

void TstSupplierImportForm::duplicateDialogAnswers_data()
{
    // The object name of the button to press and the DuplicateResult value it gives.
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addRow("replace") << "btnReplace" << int(DuplicateReplace);
    QTest::addRow("create new") << "btnCreateNew" << int(DuplicateCreateNew);
    QTest::addRow("always replace") << "btnAlwaysReplace" << int(DuplicateAlwaysReplace);
    QTest::addRow("always create new") << "btnAlwaysCreateNew" << int(DuplicateAlwaysCreateNew);
}

void TstSupplierImportForm::duplicateDialogAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    TfrmDuplicateContactFound d;
    TestSupport::onNextModal([&](QDialog *dialog) { dialog->findChild<QPushButton *>(button)->click(); });
    // ask shows the dialog with the stored supplier's company, contact and e-mail, then the new
    // record's, and returns the answer, which is also kept in DuplicateResult.
    QCOMPARE(d.ask({"<b>Acme</b>", "Ann", "ann@acme.com", "ACME", "Bob", "bob@acme.com"}), result);
    QCOMPARE(d.DuplicateResult, result);
    QCOMPARE(d.lblExistingCompany->text(), QStringLiteral("<b>Acme</b>"));
    // Plain text: the markup in the stored company shows as typed.
    QCOMPARE(d.lblExistingCompany->textFormat(), Qt::PlainText);
    // The next question starts without an answer.
    TestSupport::onNextModal([](QDialog *) {});
    // The handler presses nothing, and the expected answer is DuplicateSkip, not the one given
    // before.
    QCOMPARE(d.ask({}), int(DuplicateSkip));
}

void TstSupplierImportForm::duplicateDialogIgnoresEscAndClose()
{
    TfrmDuplicateContactFound d;
    // No close box in the title bar.
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
    bool stayedOpen = false;
    TestSupport::onNextModal([&](QDialog *dialog) {
        // Escape and close() must leave the dialog showing; stayedOpen records that before a
        // button ends it.
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        stayedOpen = dialog->isVisible();
        // Create New ends the question with the result checked below.
        qobject_cast<TfrmDuplicateContactFound *>(dialog)->btnCreateNew->click();
    });
    QCOMPARE(d.ask({}), int(DuplicateCreateNew));
    QVERIFY(stayedOpen);
}

void TstSupplierImportForm::menuCommandLocksAsAdministrator()
{
    // Records the commands, handlers and administrator log-ins the import commands use.
    FakeWindowHost host;
    // The database is shared here, the case in which the command is expected to lock it.
    host.shareDatabase(db_->path(), db_->folder() + QStringLiteral("/KavelundPurvexa.ini"));
    // The administrator log-in is answered as given.
    host.administratorPasswordGiven = true;
    // Binds the import commands, "tbiImport" among them.
    InstallImportCommands(host);
    QVERIFY(host.boundCommands.contains(QStringLiteral("tbiImport")));

    // The lock file's name for this database.
    const QString lock = GetLockFileName(db_->path());
    QString action, user, shown;
    // While the wizard is open the handler reads the lock's action and user, then cancels.
    TestSupport::onNextModal([&](QDialog *dialog) {
        shown = dialog->objectName();
        ReadLockInfo(lock, action, user);
        dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    });
    // Runs the command as the menu would.
    host.handlers.value(QStringLiteral("tbiImport"))();
    QCOMPARE(shown, QStringLiteral("TfrmCustomerImport"));
    // The log-in is asked once.
    QCOMPARE(host.administratorLogInsShown, 1);
    QCOMPARE(action, QStringLiteral("Import Suppliers from CSV"));
    // The lock records the administrator's user name.
    QCOMPARE(user, QStringLiteral("Anna"));
    // After the wizard is cancelled the lock no longer counts as valid.
    QVERIFY(!IsLockFileValid(lock));
    // Nothing was imported: the others are not told to reload.
    QVERIFY(!QFileInfo::exists(GetUpdateFileName(lock)));
}

// Builds the QApplication that widgets and key clicks need, then runs each test slot.
QTEST_MAIN(TstSupplierImportForm)
#include "tst_supplierimport.moc"
