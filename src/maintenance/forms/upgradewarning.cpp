/*
 * Builds the dialog shown after a failed database upgrade. It stacks wrapped labels explaining the
 * likely cause. For each row of a link table it adds an optional bold heading, a caption and a
 * link button, and ends with Help and OK buttons. Each link button opens its own address through
 * openLink and is kept in links_, in table order, for links() to return. OK accepts the dialog,
 * and Help opens the help page named by the dialog's object name.
 */
#include "upgradewarning.h"

#include "core/forms/formparts.h"
#include "core/messages.h"
#include "core/translation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

using FormParts::text;

namespace {

// Makes a word-wrapped label. Bold is set on a copy of the label's own font, so its family and
// size stay as the style gives them.
QLabel *wrapped(const QString &caption, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(caption, parent);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

TfrmDatabaseUpgradeWarning::TfrmDatabaseUpgradeWarning(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmDatabaseUpgradeWarning"));
    setWindowTitle(text("Database Upgrade Warning"));
    // With auto-fill on and the Base role, the whole dialog is painted in the palette's text-field
    // colour instead of the window colour.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormParts::headerPanel(this, text("Database Upgrade Warning")));
    layout->addWidget(wrapped(
        text("Sorry for the inconvenience, PROGRAM_NAME has encountered a problem during the Database Upgrade!"),
        this, true));
    layout->addWidget(wrapped(
        text("It is possible that this problem may have occurred due to an out-of-date SQLite database library on "
             "your PC.\n\nPlease update the library from the pages below; installing it may need administrator "
             "access.  On Debian the library comes with the package libsqlite3-0, which the system's package "
             "manager updates.\n\nEach link opens its page in your web browser."),
        this));
    layout->addWidget(wrapped(text("Users of other systems"), this, true));
    layout->addWidget(wrapped(text("Please contact Support for more information."), this));

    // One row of the link table. A row with an empty heading continues the group started by the
    // row before it.
    struct Link {
        QString heading; // starts a group when set
        QString line;
        const char *address;
    };
    const Link linkTable[] = {
        {text("SQLite v3.35 or later"), text("The SQLite download page, for every system:-"),
         "https://www.sqlite.org/download.html"},
        {QString(), text("The changes of each SQLite version:-"), "https://www.sqlite.org/changes.html"},
        {text("Debian packages of the SQLite library"), text("For Debian stable:-"),
         "https://packages.debian.org/stable/libsqlite3-0"},
        {QString(), text("For Debian testing:-"), "https://packages.debian.org/testing/libsqlite3-0"},
    };
    // The four rows give two bold headings, four captions and four buttons, laid out in table
    // order.
    for (const Link &link : linkTable) {
        if (!link.heading.isEmpty())
            layout->addWidget(wrapped(link.heading, this, true));
        auto *line = wrapped(link.line, this);
        auto *button = FormParts::linkButton(QLatin1String(link.address), this);
        // The caption is the button's buddy, which ties the text to the button it describes.
        line->setBuddy(button);
        layout->addWidget(line);
        layout->addWidget(button);
        // The lambda captures its own QString copy of the address, so each button opens the
        // address of its own row.
        const QString address = QLatin1String(link.address);
        connect(button, &QPushButton::clicked, this, [this, address] { openLink(address); });
        links_ << button;
    }
    layout->addWidget(wrapped(text("If the above links do not take you to the necessary downloads, please search the "
                                   "SQLite website for the database library to find them."),
                              this));

    btnHelp = new QPushButton(text("&Help"), this);
    btnHelp->setObjectName(QStringLiteral("btnHelp"));
    btnOK = new QPushButton(text("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });
}

void TfrmDatabaseUpgradeWarning::openLink(const QString &address)
{
    // When no browser can be started, the user gets a warning and the dialog stays open, so
    // another link can still be tried.
    if (!OpenWebOrMailUrl(QUrl(address)))
        ShowTaskMessage(text("Unable to start web browser. Please ensure it is correctly setup."), IconWarning,
                        ButtonOk);
}
