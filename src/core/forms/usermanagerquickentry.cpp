/*
 * Adds many users at once from lines typed or pasted into a text box. FormShow empties the text
 * and the progress display each time the window opens. btnOKClick splits the text into lines, sets
 * the progress range to their count and hands the lines to ImportUserLines, which reports its
 * progress through a callback. A successful import closes the window with mrOk. On a failure the
 * window stops when the file was found damaged, closes with mrCancel when a write was refused, and
 * otherwise keeps the lines for another try.
 */
#include "usermanagerquickentry.h"

#include "core/database/transactionscope.h"
#include "core/forms/dialoghelpers.h"
#include "core/users/usermanagement.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUserManagerQuickEntry::TfrmUserManagerQuickEntry(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmUserManagerQuickEntry"));
    setWindowTitle(TranslateText(QStringLiteral("User Manager Quick Entry")));
    auto *heading = new QLabel(TranslateText(QStringLiteral("Enter a number of new Users quickly.")), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);

    auto *listBox = new QGroupBox(TranslateText(QStringLiteral("User List")), this);
    memUsers = new QPlainTextEdit(listBox);
    memUsers->setObjectName(QStringLiteral("memUsers"));
    // One user a line: Tab goes on to the buttons instead of into a name.
    memUsers->setTabChangesFocus(true);
    auto *explain = new QLabel(TranslateText(QStringLiteral("Please copy and paste or type in the Users that you would like to add above."))
                                   + QStringLiteral("\n\n")
                                   + TranslateText(QStringLiteral("Any duplicate Users that have already been entered will be automatically ignored.")),
                               listBox);
    explain->setWordWrap(true);
    auto *listLayout = new QVBoxLayout(listBox);
    listLayout->addWidget(memUsers);
    listLayout->addWidget(explain);

    auto *progressBox = new QGroupBox(TranslateText(QStringLiteral("Import Progress")), this);
    lblImportProgress = new QLabel(progressBox);
    lblImportProgress->setObjectName(QStringLiteral("lblImportProgress"));
    prgImport = new QProgressBar(progressBox);
    prgImport->setObjectName(QStringLiteral("prgImport"));
    auto *progressLayout = new QVBoxLayout(progressBox);
    progressLayout->addWidget(lblImportProgress);
    progressLayout->addWidget(prgImport);

    btnOK = new QPushButton(TranslateText(QStringLiteral("OK")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnHelp = new QPushButton(TranslateText(QStringLiteral("&Help")), this);
    btrnCancel = new QPushButton(TranslateText(QStringLiteral("Cancel")), this);
    btrnCancel->setObjectName(QStringLiteral("btrnCancel"));
    // With autoDefault off, a focused Help or Cancel does not become the default button, so Enter
    // outside the text box still presses OK.
    for (QPushButton *b : {btnOK, btnHelp, btrnCancel})
        b->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btrnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(listBox);
    layout->addWidget(progressBox);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &TfrmUserManagerQuickEntry::btnOKClick);
    connect(btrnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void TfrmUserManagerQuickEntry::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TfrmUserManagerQuickEntry::FormShow()
{
    memUsers->clear();
    lblImportProgress->clear();
    // A range of 0 to 1 at value 0 shows an empty bar until an import sets the real range.
    prgImport->setRange(0, 1);
    prgImport->setValue(0);
}

void TfrmUserManagerQuickEntry::btnOKClick()
{
    const QString text = memUsers->toPlainText();
    // Text made only of spaces or blank lines counts as empty.
    if (text.trimmed().isEmpty()) {
        ShowInfoMessage(TranslateText(QStringLiteral("Please enter Users to Import first.")));
        return;
    }
    // With no list the click does nothing, but only after the empty-text check has run.
    if (!Users)
        return;
    // Every line counts toward the bar, blank ones too: the text "Ann", a blank line, then "Bob"
    // gives three lines and a range of 0 to 3.
    const QStringList lines = text.split(QLatin1Char('\n'));
    lblImportProgress->setText(TranslateText(QStringLiteral("Importing Users...")));
    prgImport->setRange(0, int(lines.size()));
    prgImport->setValue(0);
    const RefusedWrites refused(Users->database());
    // The callback moves the bar to the number of lines handled so far.
    if (!ImportUserLines(*Users, lines, [this](int done) { prgImport->setValue(done); })) {
        // The lock was taken away, and the user has been told: another try
        // would meet the same. A damaged file is named by the command.
        if (ClosedForDamage(this))
            return;
        if (refused.any()) {
            done(mrCancel);
            return;
        }
        // Nothing was stored: the lines stay for another try.
        prgImport->setValue(0);
        lblImportProgress->clear();
        return;
    }
    // The bar is filled to its maximum here, even if the callback stopped short of the last line.
    prgImport->setValue(prgImport->maximum());
    lblImportProgress->setText(TranslateText(QStringLiteral("Import Complete.")));
    ShowInfoMessage(TranslateText(QStringLiteral("Your Users have been Imported.")));
    done(mrOk);
}
