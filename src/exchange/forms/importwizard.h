#pragma once

#include "exchange/delimitedreader.h"
#include "exchange/importmapping.h"
#include "platform/progresspace.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>

class QIODevice;

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The frame of an import wizard, its four pages in order: the source program
// and the file, the preview where the first row and the titles are chosen,
// the mapping of file columns to the table's columns, and the import with its
// progress. A wizard gives its texts, its source programs and targets, its
// checks and the import itself. It always ends with the result Cancel.
class TImportWizard : public QDialog
{
    Q_OBJECT

public:
    enum Page { Introduction, ImportStart, FieldMappings, ImportFields };

    QStackedWidget *pgcImport = nullptr;
    QWidget *tabIntroduction = nullptr;
    QWidget *tabImportStart = nullptr;
    QWidget *tabSelectFieldMappings = nullptr;
    QWidget *tabImportFields = nullptr;

    QList<QRadioButton *> sourceOptions;
    QLineEdit *edtImportFile = nullptr;
    QPushButton *btnChooseFile = nullptr;
    // How the file's fields and numbers are written, proposed from its first
    // lines when it is chosen, and the first records as they read so.
    QComboBox *cboDelimiter = nullptr;
    QComboBox *cboDecimalMark = nullptr;
    QTableWidget *grdFilePreview = nullptr;
    // Tells why a file chosen cannot be previewed.
    QLabel *lblFileProblem = nullptr;

    QTableWidget *grdPreview = nullptr;
    QCheckBox *cbFirstRowTitles = nullptr;

    QTreeWidget *tvFieldMappings = nullptr;
    QListWidget *lstSampleInformation = nullptr;
    // Tells that fields after the limit a row keeps cannot be linked, when
    // a row of the preview holds more.
    QLabel *lblFieldsCut = nullptr;

    QPushButton *btnImport = nullptr;
    QWidget *pnlProgress = nullptr;
    QProgressBar *prgImport = nullptr;
    QLabel *lblImportingRecordProgress = nullptr;
    QLabel *lblImportComplete = nullptr;

    QPushButton *btnHelp = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnBack = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnFinish = nullptr;

    Page page() const;
    // The file as the file dialog chose it: remembered when it exists.
    void chooseFile(const QString &path);
    QString fileName() const { return fileName_; }
    // The checked source option; -1 when none.
    int source() const;
    // The delimiter and decimal mark chosen on the Introduction page, or the
    // source's own delimiter when its files have one.
    QChar delimiter() const;
    QChar decimalMark() const;
    void setTextFormat(const DelimitedTextFormat &format);

    // The row where the data starts (1 for the first record) and the titles
    // flag, as the preview page was left.
    int startRow() const { return startRow_; }
    bool titlesInFirstRow() const { return titles_; }

    // Sets a column item's target unless the mapping then refuses it; true
    // when it was set.
    bool chooseTarget(QTreeWidgetItem *item, const QString &target);
    // The column items of the mapping tree as they stand.
    QList<ImportColumn> columns() const;
    QStringList targets() const { return targets_; }

    void nextClick();
    void backClick();
    void importClick();

    // Cancel, Esc and the close box do nothing while the import runs.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    struct Texts {
        QString windowTitle;
        QString introduction;
        QString importStart;
        QString fieldMappings;
        QString importFields;
        QString fileUnreadable;
        // The file dialog's filter, e.g. "CSV Files (*.csv)".
        QString fileFilter;
        // When given, a source alone enables "Next  >>" on the Introduction
        // page and this is told when the file is still missing.
        QString sourceOrFileMissing;
    };
    TImportWizard(QWidget *owner, const QString &objectName, const Texts &texts, const QStringList &sourceCaptions);

    // The reader's settings for the source option.
    virtual DelimitedReaderOptions readerOptions(int source) const = 0;
    // The delimiter of every file of the source option; none when its files
    // are parted in more than one way. Their decimal mark is the one of the
    // computer that wrote them, and is proposed and chosen as any file's.
    virtual std::optional<QChar> fixedDelimiter(int source) const
    {
        Q_UNUSED(source);
        return std::nullopt;
    }
    // The targets whose values are numbers, read with the decimal mark.
    virtual QStringList numberTargets() const = 0;
    // The targets, "(None)" among them; false when they cannot be read.
    virtual bool readTargets(QStringList &targets) = 0;
    // The mapping's checks; without requireMandatory only those a single
    // choice can break.
    virtual bool validateMappings(bool requireMandatory) = 0;
    // The import of the file's records from the start row on (the title row
    // left out), the width rule applied, read one at a time as they are
    // written; count is how many there are. The stream names the rows left
    // out as it goes. Called with the progress panel shown.
    virtual void importRecords(ImportRecordStream &records, int count) = 0;
    // The first mapping of the columns after the preview page; by default
    // each title finds the target of its name.
    virtual void autoMap(QList<ImportColumn> &columns);
    // Called when the preview has been loaded from the Introduction page.
    virtual void previewLoaded() {}
    // Called after the first mapping, before the mapping page shows.
    virtual void mappingPageShowing() {}

    // The file at path open for reading; nullptr when it cannot be opened.
    // Every read of the chosen file goes through it.
    virtual std::unique_ptr<QIODevice> openImportFile(const QString &path) const;

    // Puts a button beside a source option.
    void addSourceButton(int source, QPushButton *button);

    // The reader's records of the lines, as the file has them (no width rule
    // yet), "Line k of N" on the progress label; lineBytes as
    // SplitImportRecords takes them.
    QList<ImportRecord> splitLines(QStringList lines, const QList<qint64> &lineBytes,
                                   ImportParseReport *report = nullptr);
    void setProgressText(const QString &text);
    // The bar at k of count and the label's text (one of "Line %1 of %2" and
    // "Record %1 of %2") with k and count, shown a few times a second rather
    // than for every record: each change lays the label out again, repaints
    // and is announced to a screen reader. The last one (k == count) always
    // shows.
    void tellProgress(const char *caption, int k, int count);
    // Shows the import's end: "Finish" enabled; with done, the bar full and
    // the completion label shown.
    void importEnded(bool done);
    // Whether the records were read to the end of the file; if not, the user
    // is told that the file cannot be read.
    bool readToTheEnd(const ImportRecordStream &records);

private:
    // The source's reader settings with the delimiter chosen.
    DelimitedReaderOptions chosenReaderOptions() const;
    // The source's own delimiter, or the one proposed from the file's first
    // lines, and the decimal mark proposed from them, but for a box the user
    // has set by hand.
    void proposeTextFormat();
    // The delimiter box follows the source: fixed for a source of one
    // delimiter.
    void sourceChosen();
    // The message when most values of a number column do not read with the
    // chosen format; empty when they do.
    QString unreadableNumbers() const;
    void fillFilePreview();
    void showPage(Page page);
    void updateNext();
    bool loadImportPreview();
    // The mapping page's word on fields cut from the rows to be imported.
    void showFieldsCut();
    void buildMappingTree();
    void fillTargetFieldList();
    void autoMapFields();
    // The rows of the preview the import takes with the mapping as it
    // stands, as it takes those of the file.
    void takeRows();
    void fillSamples(QTreeWidgetItem *item);
    void setMappedIcon(QTreeWidgetItem *item);
    void browseFile();
    // The records the import of the open file will write, counted without
    // being kept; false when the file cannot be read.
    bool countRecords(QIODevice &file, int &count);
    // The first lines of the file, at most maxLines, up to a line too long
    // to read, whose number longLine receives (0 when none), and the bytes
    // each takes in the file; false when it cannot be read.
    bool readFirstLines(const QString &path, QStringList &lines, int maxLines, int *longLine,
                        QList<qint64> *lineBytes) const;
    // A path typed into the file field, taken (previewed and its format
    // proposed) when it names a file; false when it names none, the user told
    // so when tell is set.
    bool takeTypedFile(bool tell = true);

    Texts texts_;
    QString fileName_;
    int startRow_ = 1;
    bool titles_ = false;
    QStringList titleList_;
    QStringList targets_;
    QList<ImportRecord> records_;
    // Those the import takes: from the start row on, without the title row,
    // the width rule applied with the mapping.
    QList<ImportRecord> takenRows_;
    // The line each record of the preview begins on, and the records of the
    // preview cut at the field limit.
    QList<int> previewLines_;
    QList<ImportCutRecord> previewCut_;
    // The first lines of the chosen file, for the proposal and the file
    // page's preview, and the bytes each takes in the file.
    QStringList fileLines_;
    QList<qint64> fileLineBytes_;
    // The line of the chosen file too long to read, at which its first lines
    // end; 0 when none.
    int longLine_ = 0;
    // The delimiter and decimal mark the user chose in their boxes: no
    // proposal replaces them.
    std::optional<QChar> handDelimiter_;
    std::optional<QChar> handDecimalMark_;
    bool importing_ = false;
    ProgressPace progressPace_{200};
};

// The title a file column gets without a title row.
QString ImportFieldTitle(int fieldNumber);
// Fills the grid with the records, a column as wide as its texts.
void FillImportGrid(QTableWidget *grid, const QList<ImportRecord> &records);
