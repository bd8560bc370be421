/*
 * The Archive Database dialog: it chooses a cut-off date and an archive file, then hands both,
 * with the live connection and path, to DatabaseArchiveRun. On first show it proposes today minus
 * 30 days and the default archive path for that date, creating the archive folder if needed. The
 * proposed path follows later date changes until the user picks a file other than the proposed one
 * (namedForDate_). Archiving refuses a future date and a target that is the live file or its
 * safety copy, and asks before replacing an existing archive. While the run lasts the controls are
 * disabled and a paced callback repaints the bar. The dialog closes with mrOk on success, is
 * rejected when the live file showed damage, and otherwise stays open.
 */
#include "archivedatabase.h"

#include "core/appglobals.h"
#include "core/database/connection.h"
#include "core/database/dmorders.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/dateinput.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/translation.h"
#include "maintenance/archivedatabase.h"
#include "maintenance/backuplocations.h"
#include "platform/clock.h"
#include "platform/progresspace.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Canonical paths resolve links but exist only for files on disk. When either file is missing,
// absolute paths are compared instead, so a target not yet created can still be matched against
// the live path.
bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

} // namespace

// A tool window whose title bar lacks the usual system buttons, so it is left through Archive,
// Cancel or Escape.
TfrmArchiveDatabase::TfrmArchiveDatabase(QWidget *owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TfrmArchiveDatabase"));
    setWindowTitle(TranslateText(QStringLiteral("Archive Database")));

    dtpArchiveDate = new QDateEdit(this);
    dtpArchiveDate->setObjectName(QStringLiteral("dtpArchiveDate"));
    calendarDateInput(dtpArchiveDate);
    longDateInput(dtpArchiveDate);
    auto *dateLabel = new QLabel(
        TranslateText(QStringLiteral("Archive all completed/cancelled Purchase Orders and Quote Requests before:")), this);
    dateLabel->setWordWrap(true);
    dateLabel->setBuddy(dtpArchiveDate);

    txtArchiveDatabaseLocation = new QLineEdit(this);
    txtArchiveDatabaseLocation->setObjectName(QStringLiteral("txtArchiveDatabaseLocation"));
    txtArchiveDatabaseLocation->setReadOnly(true);
    auto *locationLabel = new QLabel(TranslateText(QStringLiteral("Archive Database Location:")), this);
    locationLabel->setBuddy(txtArchiveDatabaseLocation);
    sbtnArchiveDatabaseLocation = new QToolButton(this);
    sbtnArchiveDatabaseLocation->setObjectName(QStringLiteral("sbtnArchiveDatabaseLocation"));
    sbtnArchiveDatabaseLocation->setText(QStringLiteral("..."));
    sbtnArchiveDatabaseLocation->setAutoRaise(true);
    sbtnArchiveDatabaseLocation->setAccessibleName(TranslateText(QStringLiteral("Select Database to Archive to")));
    sbtnArchiveDatabaseLocation->setToolTip(sbtnArchiveDatabaseLocation->accessibleName());

    prgArchiveStatus = new QProgressBar(this);
    prgArchiveStatus->setObjectName(QStringLiteral("prgArchiveStatus"));
    // A range of 0 to 1 at 0 draws an empty bar until the first progress call sets the real range.
    prgArchiveStatus->setRange(0, 1);
    prgArchiveStatus->setValue(0);
    auto *progressLabel = new QLabel(TranslateText(QStringLiteral("Progress")), this);
    progressLabel->setBuddy(prgArchiveStatus);

    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnArchive = new QPushButton(TranslateText(QStringLiteral("Archive")), this);
    btnArchive->setObjectName(QStringLiteral("btnArchive"));
    btnArchive->setDefault(true);
    tbiCancel = new QPushButton(TranslateText(QStringLiteral("Cancel")), this);
    tbiCancel->setObjectName(QStringLiteral("tbiCancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dateLabel);
    layout->addWidget(dtpArchiveDate);
    layout->addWidget(locationLabel);
    auto *location = new QHBoxLayout;
    location->addWidget(txtArchiveDatabaseLocation, 1);
    location->addWidget(sbtnArchiveDatabaseLocation);
    layout->addLayout(location);
    layout->addWidget(progressLabel);
    layout->addWidget(prgArchiveStatus);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnArchive);
    buttons->addWidget(tbiCancel);
    layout->addLayout(buttons);
    // The width is fixed at 520; the height comes from the layout's size hint.
    FormParts::openAtSize(this, QSize(520, sizeHint().height()));

    connect(dtpArchiveDate, &QDateEdit::dateChanged, this, &TfrmArchiveDatabase::dtpArchiveDateChange);
    connect(sbtnArchiveDatabaseLocation, &QToolButton::clicked, this,
            &TfrmArchiveDatabase::sbtnArchiveDatabaseLocationClick);
    connect(btnArchive, &QPushButton::clicked, this, &TfrmArchiveDatabase::btnArchiveClick);
    // Cancel ends the dialog without touching archived_, so ShowArchiveDatabase reports false.
    connect(tbiCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
    // With no location, Archive starts disabled until FormShow proposes a file.
    setLocation(QString());
}

void TfrmArchiveDatabase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show, so showing the dialog again does not reset the date or
    // a file the user chose.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TfrmArchiveDatabase::setLocation(const QString &path)
{
    txtArchiveDatabaseLocation->setText(QDir::toNativeSeparators(path));
    // Nothing to archive to until a file is named.
    btnArchive->setEnabled(!path.isEmpty());
}

void TfrmArchiveDatabase::FormShow()
{
    const QDate date = Clock::today().addDays(-30);
    dtpArchiveDate->setDate(date);
    const QString folder = ArchiveDatabaseFolder();
    // mkpath also returns true when the folder already exists. On failure the location stays empty
    // and namedForDate_ stays false, so Archive remains disabled and date changes propose nothing.
    if (!QDir().mkpath(folder)) {
        ShowTaskMessage(TranslateText(QStringLiteral("PROGRAM_NAME was unable to create the default folder below for "
                                                     "the Database Archive:"))
                            + QStringLiteral("\n\n") + QDir::toNativeSeparators(folder),
                        IconError, ButtonOk);
        setLocation(QString());
        return;
    }
    setLocation(DefaultArchiveDatabasePath(date));
    // Set only once a proposed path is in place; from here on, each date change renames the
    // target.
    namedForDate_ = true;
}

void TfrmArchiveDatabase::dtpArchiveDateChange()
{
    // The proposed name tells the day archived up to; a name the user chose
    // stays.
    if (namedForDate_)
        setLocation(DefaultArchiveDatabasePath(dtpArchiveDate->date()));
}

void TfrmArchiveDatabase::sbtnArchiveDatabaseLocationClick()
{
    // The field shows native separators; they are turned back into Qt's form before the path is
    // used.
    const QString current = QDir::fromNativeSeparators(txtArchiveDatabaseLocation->text());
    QFileDialog dialog(this, TranslateText(QStringLiteral("Select Database to Archive to")));
    dialog.setObjectName(QStringLiteral("odlgArchiveDatabase"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A new name may be typed.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(TranslateText(QStringLiteral("Database (*.mdb)")));
    dialog.setDefaultSuffix(QStringLiteral("mdb"));
    // The dialog opens where the current target lives, with its name preselected; with no target
    // it opens in the archive folder.
    dialog.setDirectory(current.isEmpty() ? ArchiveDatabaseFolder() : QFileInfo(current).absolutePath());
    if (!current.isEmpty())
        dialog.selectFile(QFileInfo(current).fileName());
    QString path = ChosenFile(dialog);
    if (path.isEmpty())
        return;
    // A path returned without an extension gets ".mdb", so "Archive" becomes "Archive.mdb".
    // "Archive.old" keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".mdb");
    // Picking exactly the proposed file resumes following the date; any other file stops it.
    namedForDate_ = sameFile(path, DefaultArchiveDatabasePath(dtpArchiveDate->date()));
    setLocation(path);
}

void TfrmArchiveDatabase::btnArchiveClick()
{
    // A date later than today is refused; today itself is allowed.
    if (dtpArchiveDate->date() > Clock::today()) {
        ShowInfoMessage(TranslateText(QStringLiteral("Please select an Archive Date which is equal to or before the "
                                                     "Current Date.")));
        return;
    }
    const QString location = QDir::fromNativeSeparators(txtArchiveDatabaseLocation->text());
    const QString live = App().Settings.DatabaseLocation;
    // Kept as ".bak" and overwritten, the live file itself would be lost.
    if (sameFile(location, live) || sameFile(location, ArchiveSafetyCopyPath())) {
        ShowInfoMessage(TranslateText(QStringLiteral("The Archive Database cannot be the Current Database or its "
                                                     "backup.  Please select another file.")));
        return;
    }
    // An existing file is replaced only after a Yes in overwriteAgreed.
    if (QFileInfo::exists(location) && !overwriteAgreed(location))
        return;

    DatabaseArchiveRun run(TdmOrders::dbKavelund(), live, location, dtpArchiveDate->date());
    // Groups of orders move in a few milliseconds each: the bar is drawn
    // a few times a second, not after each.
    ProgressPace pace(100);
    // pace decides when a redraw is due. The range is set on each redraw because count is known
    // only inside the callback.
    run.progress = [this, &pace](int position, int count) {
        if (!pace.due(position, count))
            return;
        prgArchiveStatus->setRange(0, count);
        prgArchiveStatus->setValue(position);
        // The bar moves; clicks wait until the run is over.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // The inputs and buttons stay disabled for the whole run and are enabled again whatever the
    // result, so a failed run leaves the dialog ready for another try.
    for (QWidget *w : {static_cast<QWidget *>(btnArchive), static_cast<QWidget *>(tbiCancel),
                       static_cast<QWidget *>(sbtnArchiveDatabaseLocation), static_cast<QWidget *>(dtpArchiveDate)})
        w->setEnabled(false);
    archived_ = run.run();
    for (QWidget *w : {static_cast<QWidget *>(btnArchive), static_cast<QWidget *>(tbiCancel),
                       static_cast<QWidget *>(sbtnArchiveDatabaseLocation), static_cast<QWidget *>(dtpArchiveDate)})
        w->setEnabled(true);
    // A failed run without damage keeps the dialog open with archived_ false.
    if (archived_)
        done(mrOk);
    // Met damage in the live file: its command names it once this closes.
    else if (databaseDamageMet(TdmOrders::dbKavelund()))
        reject();
}

bool TfrmArchiveDatabase::overwriteAgreed(const QString &location)
{
    // The earlier archive is not lost: the user is told where it is kept.
    const QString kept = EarlierArchiveKeptAs(location);
    // An empty kept path picks the text saying the existing archive holds no orders and is simply
    // replaced. Otherwise the text names the file that keeps it.
    const QString question =
        kept.isEmpty()
            ? TranslateText(QStringLiteral("There is already an Archive Database at:\n\n%1\n\nIt holds no Purchase "
                                           "Orders or Quote Requests, and the new Archive Database will replace "
                                           "it.\n\nDo you wish to continue?"))
                  .arg(QDir::toNativeSeparators(location))
            : TranslateText(QStringLiteral("There is already an Archive Database at:\n\n%1\n\nThe new Archive "
                                           "Database will take its place, and the existing one will be kept, with "
                                           "its contents, as:\n\n%2\n\nDo you wish to continue?"))
                  .arg(QDir::toNativeSeparators(location), QDir::toNativeSeparators(kept));
    // Only Yes agrees; No or closing the box keeps the existing archive.
    return ShowTaskMessage(question, IconWarning, ButtonYes | ButtonNo) == mrYes;
}

bool ShowArchiveDatabase(QWidget *owner)
{
    TfrmArchiveDatabase dialog(owner);
    {
        // The modal scope ends as soon as exec returns, before the result is read.
        ModalDialogScope modal;
        dialog.exec();
    }
    return dialog.archived();
}
