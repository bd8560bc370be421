#include "exchange/forms/informationdialogs.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/messages.h"
#include "core/settings.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The tutorial's pictures live in this static library: their resource is
// registered by hand, as the linker drops an unreferenced initialiser.
static void initTutorialPictures()
{
    Q_INIT_RESOURCE(tutorial);
}

namespace {

using FormParts::text;

// A tool window with its close box, as the information dialogs are.
Qt::WindowFlags toolWindow()
{
    // CustomizeWindowHint turns off the default decorations, so only the title bar, system menu
    // and close box listed here appear, with no minimise or maximise button.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint;
}

QLabel *valueLabel(const char *name, const QString &value, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so a name or company from settings that contains '<' shows literally and is
    // never read as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton *link(const char *name, const QString &caption, QWidget *parent)
{
    QPushButton *b = FormParts::linkButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

void mailSupport()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // The support address from settings becomes the mailto path, giving a message with no subject
    // or body.
    url.setPath(App().Settings.SupportEmailAddress);
    // Only a false result from OpenWebOrMailUrl is reported to the user.
    if (!OpenWebOrMailUrl(url))
        ShowTaskMessage(TranslateText("Unable to start email client. Please ensure it is correctly setup."), IconWarning,
                        ButtonOk);
}

// Help on the left, the dialog's own buttons on the right.
QHBoxLayout *buttonRow(QPushButton *help, std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addWidget(help);
    // The stretch pushes the listed buttons to the right edge, where they keep the order in which
    // they were given.
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

QPushButton *helpButton(QDialog *dialog)
{
    QPushButton *help = FormParts::button(text("&Help"), "btnHelp", dialog);
    // The topic is the dialog's object name read at click time, so each constructor sets its
    // object name for Help to open the right page.
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog] { ShowHelpFile(dialog->objectName()); });
    return help;
}

} // namespace

void OpenProductWebSite()
{
    if (!OpenWebOrMailUrl(QUrl(App().Settings.WebSiteURL)))
        ShowTaskMessage(TranslateText("Unable to start web browser. Please ensure it is correctly setup."), IconWarning,
                        ButtonOk);
}

TAboutBox::TAboutBox(QWidget *owner)
    : QDialog(owner, toolWindow())
{
    setObjectName(QStringLiteral("TAboutBox"));
    const QString title = text("About PROGRAM_NAME");
    setWindowTitle(title);
    const TSettings &s = App().Settings;
    // Version and build come from the Product constants, while name and company are read from
    // settings when the box is built.
    lblVersion = valueLabel("lblVersion", text("Version %1").arg(QLatin1String(Product::Version)), this);
    lblBuild = valueLabel("lblBuild", text("Build %1").arg(QLatin1String(Product::Build)), this);
    lblName = valueLabel("lblName", s.Name, this);
    lblCompany = valueLabel("lblCompany", s.Company, this);
    btnCopyrightNotices = link("btnCopyrightNotices", text("Copyright Notices"), this);
    btnWebSite = link("btnWebSite", App().Settings.WebSiteURL, this);
    btnEmail = link("btnEmail", s.SupportEmailAddress, this);
    // btnEmail and btnSupport show the same support address, and both open mailSupport.
    btnSupport = link("btnSupport", s.SupportEmailAddress, this);
    // The captions of these buttons are addresses, so accessible names carry the row labels that
    // the form layout shows beside them.
    btnEmail->setAccessibleName(text("Email:"));
    btnSupport->setAccessibleName(text("Support:"));
    btnWebSite->setAccessibleName(text("Web site:"));
    btnHelp = helpButton(this);
    btnOK = FormParts::button(text("OK"), "btnOK", this);
    btnOK->setDefault(true);

    auto *details = new QFormLayout;
    details->addRow(text("Name:"), lblName);
    details->addRow(text("Company:"), lblCompany);
    details->addRow(text("Web site:"), btnWebSite);
    details->addRow(text("Email:"), btnEmail);
    details->addRow(text("Support:"), btnSupport);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormParts::headerPanel(this, title));
    layout->addWidget(lblVersion);
    layout->addWidget(lblBuild);
    layout->addLayout(details);
    layout->addWidget(btnCopyrightNotices, 0, Qt::AlignLeft);
    layout->addStretch();
    layout->addLayout(buttonRow(btnHelp, {btnOK}));

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    // The notices open modally over the About box, and the setup callback leaves the form as
    // built.
    connect(btnCopyrightNotices, &QPushButton::clicked, this,
            [this] { ShowFormModal<TfrmCopyright>(this, [](TfrmCopyright &) {}); });
    connect(btnWebSite, &QPushButton::clicked, this, [] { OpenProductWebSite(); });
    connect(btnEmail, &QPushButton::clicked, this, [] { mailSupport(); });
    connect(btnSupport, &QPushButton::clicked, this, [] { mailSupport(); });
}

TfrmCopyright::TfrmCopyright(QWidget *owner)
    : QDialog(owner, toolWindow())
{
    setObjectName(QStringLiteral("TfrmCopyright"));
    const QString title = text("Copyright Notices");
    setWindowTitle(title);
    memoCopyright = new QPlainTextEdit(this);
    memoCopyright->setObjectName(QStringLiteral("memoCopyright"));
    memoCopyright->setReadOnly(true);
    memoCopyright->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoCopyright->setAccessibleName(title);
    memoCopyright->setPlainText(CopyrightNoticesText());
    memoCopyright->setMinimumSize(520, 320);
    btnHelp = helpButton(this);
    btnOK = FormParts::button(text("OK"), "btnOK", this);
    btnOK->setDefault(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FormParts::headerPanel(this, title));
    layout->addWidget(memoCopyright, 1);
    layout->addLayout(buttonRow(btnHelp, {btnOK}));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmTutorial::TfrmTutorial(QWidget *owner)
    : QDialog(owner, toolWindow())
    , pages_(TutorialPages())
    , pager_(int(pages_.size()))
{
    // Registers the picture resource before any TutorialPicture lookup below.
    initTutorialPictures();
    setObjectName(QStringLiteral("TfrmTutorial"));
    setWindowTitle(text("Tutorial"));
    QWidget *header = FormParts::headerPanel(
        this, pages_.front().title, text("To start using PROGRAM_NAME, click on the 'Exit Tutorial' button."));
    // The header's title label is found by its object name so that page changes can retitle it.
    lblTitle = header->findChild<QLabel *>(QStringLiteral("lblTitle"));
    lblPageNo = valueLabel("lblPageNo", QString(), this);
    lblTutorial1 = valueLabel("lblTutorial1", QString(), this);
    lblTutorial1->setWordWrap(true);
    lblTutorial1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTutorial1->setMinimumWidth(300);
    auto *pictures = new QVBoxLayout;
    // One label for each of the seven imgTutorial slots, named and loaded from 1, stacked in one
    // column; ShowTutorialPage shows only the label for the current page.
    for (size_t i = 0; i < imgTutorial.size(); ++i) {
        auto *picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("imgTutorial%1").arg(i + 1));
        picture->setPixmap(QPixmap(TutorialPicture(int(i) + 1)));
        picture->setAlignment(Qt::AlignCenter);
        pictures->addWidget(picture);
        imgTutorial[i] = picture;
    }
    chkShowTutorial = new QCheckBox(text("Show this tutorial every time PROGRAM_NAME starts"), this);
    chkShowTutorial->setObjectName(QStringLiteral("chkShowTutorial"));
    chkShowTutorial->setChecked(App().Settings.ShowTutorial);
    btnBack = FormParts::button(text("Back"), "btnBack", this);
    btnNext = FormParts::button(text("Next"), "btnNext", this);
    btnExit = FormParts::button(text("Exit Tutorial"), "btnExit", this);
    btnExit->setDefault(true);
    btnHelp = helpButton(this);

    auto *body = new QHBoxLayout;
    body->addLayout(pictures);
    body->addWidget(lblTutorial1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(lblPageNo, 0, Qt::AlignRight);
    layout->addLayout(body, 1);
    layout->addWidget(chkShowTutorial);
    layout->addLayout(buttonRow(btnHelp, {btnBack, btnNext, btnExit}));

    connect(btnNext, &QPushButton::clicked, this, [this] {
        pager_.next();
        ShowTutorialPage(pager_.page());
    });
    connect(btnBack, &QPushButton::clicked, this, [this] {
        pager_.back();
        ShowTutorialPage(pager_.page());
    });
    connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
    // Fills the labels for page 1 and sets the Back and Next buttons from the pager.
    ShowTutorialPage(1);
}

void TfrmTutorial::ShowTutorialPage(int page)
{
    // The pager moves one step at a time toward the requested page and stops at either end, so a
    // page out of range is clamped: asking for page 9 stops at the last page the pager allows.
    while (pager_.page() < page && pager_.canGoNext())
        pager_.next();
    while (pager_.page() > page && pager_.canGoBack())
        pager_.back();
    // Pages are numbered from 1, so page 3 reads pages_[2].
    const InfoPage &shown = pages_.at(size_t(pager_.page() - 1));
    lblTitle->setText(shown.title);
    lblTutorial1->setText(shown.text);
    for (size_t i = 0; i < imgTutorial.size(); ++i)
        imgTutorial[i]->setVisible(int(i) + 1 == pager_.page());
    lblPageNo->setText(pager_.pageLabel());
    // The focus stays on a button that can still be pressed.
    const bool backHadFocus = btnBack->hasFocus();
    const bool nextHadFocus = btnNext->hasFocus();
    btnBack->setEnabled(pager_.canGoBack());
    btnNext->setEnabled(pager_.canGoNext());
    if ((backHadFocus && !btnBack->isEnabled()) || (nextHadFocus && !btnNext->isEnabled()))
        btnExit->setFocus();
}

void TfrmTutorial::done(int result)
{
    // Runs on every way of closing (Exit, close box, Escape), because each of them ends in done().
    App().Settings.ShowTutorial = chkShowTutorial->isChecked();
    QDialog::done(result);
}

TfrmTips::TfrmTips(QWidget *owner, RandomSource random)
    : QDialog(owner, toolWindow())
    , tips_(TipsOfTheDay())
    , picker_(int(tips_.size()), std::move(random))
{
    setObjectName(QStringLiteral("TfrmTips"));
    const QString title = text("Tip of the Day");
    setWindowTitle(title);
    QWidget *header =
        FormParts::headerPanel(this, title, text("To start using PROGRAM_NAME, click on the 'Exit' button."));
    lblTipTitle = valueLabel("lblTipTitle", QString(), this);
    QFont bold = lblTipTitle->font();
    bold.setBold(true);
    lblTipTitle->setFont(bold);
    lblTips = valueLabel("lblTips", QString(), this);
    lblTips->setWordWrap(true);
    lblTips->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTips->setMinimumSize(420, 80);
    lblTipNumber = valueLabel("lblTipNumber", QString(), this);
    chkShowTips = new QCheckBox(text("Show these tips every time PROGRAM_NAME starts"), this);
    chkShowTips->setObjectName(QStringLiteral("chkShowTips"));
    chkShowTips->setChecked(App().Settings.ShowTips);
    btnNewTip = FormParts::button(text("New Tip"), "btnNewTip", this);
    btnExit = FormParts::button(text("Exit"), "btnExit", this);
    btnExit->setDefault(true);
    btnHelp = helpButton(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(lblTipTitle);
    layout->addWidget(lblTips, 1);
    layout->addWidget(lblTipNumber, 0, Qt::AlignRight);
    layout->addWidget(chkShowTips);
    layout->addLayout(buttonRow(btnHelp, {btnNewTip, btnExit}));

    connect(btnNewTip, &QPushButton::clicked, this, [this] {
        picker_.next();
        ShowTip(picker_.index());
    });
    connect(btnExit, &QPushButton::clicked, this, &QDialog::accept);
    // pickFirst sets the picker's index, which the first ShowTip then reads.
    picker_.pickFirst();
    ShowTip(picker_.index());
}

void TfrmTips::ShowTip(int index)
{
    // The picker is set first and the shown tip is taken from its index afterwards, so whatever
    // range rule show() applies decides what appears.
    picker_.show(index);
    const InfoPage &tip = tips_.at(size_t(picker_.index()));
    lblTipTitle->setText(tip.title);
    lblTips->setText(tip.text);
    lblTipNumber->setText(picker_.tipLabel());
}

void TfrmTips::done(int result)
{
    // Like the tutorial, this saves the check box on every way of closing.
    App().Settings.ShowTips = chkShowTips->isChecked();
    QDialog::done(result);
}
