/*
 * Builds the Options dialog and runs its load and save steps. addTab makes each of the three top
 * tabs: a tree beside a group box that holds a scroll area, and that scroll area holds a page
 * stack with its tab bar hidden. addPage puts each page into its stack and appends it to pages_,
 * and addNode links a tree item to its page's index through Qt::UserRole. On the first showing
 * every page loads from App().Settings. Save then takes the typed numbers, asks every page to
 * validate, and only after that runs each page's two save passes around the sample-order toggle.
 * tbiOptionsClick opens the dialog under the database lock and refreshes the host window
 * afterwards.
 */
#include "newoptions.h"

#include "core/appglobals.h"
#include "core/forms/dialoghelpers.h"
#include "core/forms/formparts.h"
#include "core/forms/numberinput.h"
#include "core/forms/translateform.h"
#include "core/forms/windowcommandhost.h"
#include "core/lock/actiontexts.h"
#include "core/lock/guardedcommand.h"
#include "core/lock/shareddatabase.h"
#include "core/messages.h"
#include "core/ponumbers.h"
#include "core/programimages.h"
#include "core/settings.h"
#include "core/translation.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <utility>

TfrmNewOptions::TfrmNewOptions(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("TfrmNewOptions"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlag(Qt::Tool);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("panHeader"));
    header->setAutoFillBackground(true);
    // The id selector matches only the frame itself, so the labels inside keep their default
    // style.
    header->setStyleSheet(QStringLiteral("#panHeader { background: white; }"));
    auto *imgLogo = new QLabel(header);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    auto *lblTitle = new QLabel(QStringLiteral("Options"), header);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    // For example, a 9 point font becomes 11.7 points.
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    lblTitle->setFont(bold);
    auto *lblSubtitle = new QLabel(QStringLiteral("Configure your Email and Reports and change advanced settings"), header);
    auto *titles = new QVBoxLayout;
    titles->addWidget(lblTitle);
    titles->addWidget(lblSubtitle);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->addLayout(titles, 1);
    headerLayout->addWidget(imgLogo);

    pgcOptions = new QTabWidget(this);
    pgcOptions->setObjectName(QStringLiteral("pgcOptions"));
    // The build order sets the tab indexes that StartPage uses: General 0, Email 1, Reports 2.
    buildGeneralTab();
    buildEmailTab();
    buildReportsTab();

    btnClose = FormParts::button(QStringLiteral("Save"), "btnClose", this);
    btnClose->setDefault(true);
    btnHelp = FormParts::button(QStringLiteral("&Help"), "btnHelp", this);
    btnCancel = FormParts::button(QStringLiteral("Cancel"), "btnCancel", this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnClose);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addWidget(pgcOptions, 1);
    layout->addLayout(buttons);

    // This connection must come after buildGeneralTab, because progressChartsPage is null until
    // then.
    connect(progressChartsPage->elbtnModify, &QPushButton::clicked, this, &TfrmNewOptions::elbtnModifyClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmNewOptions::btnCloseClick);
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { ShowHelpFile(objectName()); });

    // Built from the English texts; every caption now passes through the
    // dictionary once.
    TranslateForm(this);
    // Each page tree as wide as its longest title in the language shown,
    // so the pages beside it never squeeze a title.
    for (QTreeWidget *tree : {treeGeneral, treeEmail, treeReporting}) {
        tree->resizeColumnToContents(0);
        // Column width plus both frame edges plus a vertical scroll bar: for example 150 + 2×1 +
        // 16 = 168 pixels, so a scroll bar that appears later does not cover a title.
        tree->setMinimumWidth(tree->columnWidth(0) + 2 * tree->frameWidth()
                              + tree->verticalScrollBar()->sizeHint().width());
    }
    FormParts::openAtSize(this, QSize(960, 640));
}

void TfrmNewOptions::setHost(WindowCommandHost *host)
{
    host_ = host;
    // The Database Lock page gets the same host, which may be null.
    databaseLockPage->setHost(host);
    // The chart button is enabled only when a host exists and offers progress charts. A null host
    // leaves it disabled.
    progressChartsPage->elbtnModify->setEnabled(host_ && host_->optionsServices().offersProgressCharts());
}

QTabWidget *TfrmNewOptions::addTab(const char *name, const char *caption, const char *suffix, QTreeWidget *&tree,
                                   QGroupBox *&panel)
{
    // The tab is created without a parent; pgcOptions->addTab below takes it over.
    auto *tab = new QWidget;
    tab->setObjectName(QLatin1String(name));
    pgcOptions->addTab(tab, QLatin1String(caption));
    tree = new QTreeWidget(tab);
    // The suffix names the three frame widgets. For example, "General" gives treeGeneral,
    // panGeneral and pgcGeneral.
    tree->setObjectName(QLatin1String("tree") + QLatin1String(suffix));
    // Named after its tab, as a sighted user reads the tab above it.
    tree->setAccessibleName(QLatin1String(caption));
    tree->setHeaderHidden(true);
    FormParts::tabLeavesView(tree);
    panel = new QGroupBox(tab);
    panel->setObjectName(QLatin1String("pan") + QLatin1String(suffix));
    auto *pages = new QTabWidget(panel);
    pages->setObjectName(QLatin1String("pgc") + QLatin1String(suffix));
    // The tree is the only way between the pages; the hidden tabs must not
    // take the Tab key's turn (it would stop on the tree).
    pages->tabBar()->hide();
    pages->setFocusPolicy(Qt::NoFocus);
    pages->setDocumentMode(true);
    // A page taller than a small screen's room scrolls rather than pushing
    // the window's buttons off the screen.
    auto *scroll = new QScrollArea(panel);
    scroll->setFrameShape(QFrame::NoFrame);
    // The pages stretch to the viewport's width, and with the horizontal bar off, only vertical
    // scrolling is left.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(pages);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(scroll);
    auto *layout = new QHBoxLayout(tab);
    layout->addWidget(tree);
    layout->addWidget(panel, 1);
    // A null item, as when the tree loses its current item, leaves the shown page unchanged.
    connect(tree, &QTreeWidget::currentItemChanged, pages, [pages](QTreeWidgetItem *item) {
        if (item)
            pages->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
    });
    connect(pages, &QTabWidget::currentChanged, panel, [pages, panel](int index) {
        panel->setTitle(pages->tabText(index));
    });
    // A page brought forward by the program (to a refused number) is marked
    // in the tree as well.
    connect(pages, &QTabWidget::currentChanged, tree, [tree](int index) {
        // Several items can point to one page (General and General Settings both point to index
        // 0). If the current item already matches, it is kept rather than moved to the first
        // match.
        const QTreeWidgetItem *current = tree->currentItem();
        if (current && current->data(0, Qt::UserRole).toInt() == index)
            return;
        // Otherwise the first item in tree order that carries this index becomes current.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == index) {
                tree->setCurrentItem(*it);
                return;
            }
    });
    return pages;
}

template <class Page>
Page *TfrmNewOptions::addPage(QTabWidget *pages, Page *page)
{
    // A page's index in its stack is its position among the pages added to that stack, and pages_
    // keeps the overall order of adding.
    pages->addTab(page, page->caption());
    pages_.append(page);
    return page;
}

QTreeWidgetItem *TfrmNewOptions::addNode(QTreeWidget *tree, QTreeWidgetItem *parent, const char *text, QWidget *page)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, TranslateText(QLatin1String(text)));
    // After QTabWidget::addTab the page sits in the tab widget's inner stack, so its grandparent
    // is the QTabWidget. addPage must therefore come before addNode for the same page; if the cast
    // fails, the item points to index 0.
    auto *pages = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
    // For example, displayPage was added second to pgcGeneral, so its item stores 1.
    item->setData(0, Qt::UserRole, pages ? pages->indexOf(page) : 0);
    return item;
}

void TfrmNewOptions::buildGeneralTab()
{
    pgcGeneral = addTab("tabGeneral", "General", "General", treeGeneral, panGeneral);
    generalSettingsPage = addPage(pgcGeneral, new OptionsGeneralSettingsPage);
    displayPage = addPage(pgcGeneral, new OptionsDisplayPage);
    numbersPage = addPage(pgcGeneral, new OptionsNumbersPage);
    webUpdatePage = addPage(pgcGeneral, new OptionsWebUpdatePage);
    taxesPage = addPage(pgcGeneral, new OptionsTaxesPage);
    remindersPage = addPage(pgcGeneral, new OptionsRemindersPage);
    companyDetailsPage = addPage(pgcGeneral, new OptionsCompanyDetailsPage);
    companyLogoPage = addPage(pgcGeneral, new OptionsCompanyLogoPage);
    progressChartsPage = addPage(pgcGeneral, new OptionsProgressChartsPage);
    networkingPage = addPage(pgcGeneral, new OptionsNetworkingPage);
    databaseLockPage = addPage(pgcGeneral, new OptionsDatabaseLockPage);
    troubleshootingPage = addPage(pgcGeneral, new OptionsTroubleshootingPage);

    // The parent node opens the same page as its first child, which is the case the guard in
    // addTab handles.
    QTreeWidgetItem *general = addNode(treeGeneral, nullptr, "General", generalSettingsPage);
    addNode(treeGeneral, general, "General Settings", generalSettingsPage);
    addNode(treeGeneral, general, "Display Settings", displayPage);
    addNode(treeGeneral, general, "Order/Quote Request Numbers", numbersPage);
    addNode(treeGeneral, general, "Web Update", webUpdatePage);
    addNode(treeGeneral, nullptr, "Taxes", taxesPage);
    addNode(treeGeneral, nullptr, "Order Reminders", remindersPage);
    QTreeWidgetItem *company = addNode(treeGeneral, nullptr, "My Company Details", companyDetailsPage);
    addNode(treeGeneral, company, "My Company Logo", companyLogoPage);
    addNode(treeGeneral, nullptr, "Progress Charts", progressChartsPage);
    QTreeWidgetItem *network = addNode(treeGeneral, nullptr, "Networking and Sharing", networkingPage);
    addNode(treeGeneral, network, "Database Lock", databaseLockPage);
    addNode(treeGeneral, network, "Networking and Sharing Settings", networkingPage);
    addNode(treeGeneral, nullptr, "Troubleshooting", troubleshootingPage);
    treeGeneral->expandAll();
}

void TfrmNewOptions::buildEmailTab()
{
    pgcEmail = addTab("tabEmail", "Email", "Email", treeEmail, panEmail);
    // The accounts page fills the SMTP page with the account it selects.
    auto *smtp = new OptionsSmtpPage;
    emailAccountsPage = addPage(pgcEmail, new OptionsEmailAccountsPage(smtp));
    smtpPage = addPage(pgcEmail, smtp);
    emailOtherPage = addPage(pgcEmail, new OptionsEmailOtherPage);
    mainSubjectsPage = addPage(pgcEmail, new OptionsMainSubjectsPage);
    updateSubjectsPage = addPage(pgcEmail, new OptionsUpdateSubjectsPage);

    QTreeWidgetItem *settings = addNode(treeEmail, nullptr, "Email Settings", emailAccountsPage);
    addNode(treeEmail, settings, "Email Accounts", emailAccountsPage);
    addNode(treeEmail, settings, "SMTP Server Settings", smtpPage);
    addNode(treeEmail, settings, "Other Settings", emailOtherPage);
    addNode(treeEmail, nullptr, "Main Email Subjects", mainSubjectsPage);
    addNode(treeEmail, nullptr, "Update Email Subjects", updateSubjectsPage);
    treeEmail->expandAll();
}

void TfrmNewOptions::buildReportsTab()
{
    pgcReporting = addTab("tabReports", "Reports", "Reporting", treeReporting, panReporting);
    reportLayoutPage = addPage(pgcReporting, new OptionsReportLayoutPage);
    reportTitlesPage = addPage(pgcReporting, new OptionsReportTitlesPage);
    printoutPage = addPage(pgcReporting, new OptionsPrintoutPage);
    modernOrderPage = addPage(pgcReporting, new OptionsModernLayoutPage(OptionsModernLayoutPage::PurchaseOrder));
    modernQuotePage = addPage(pgcReporting, new OptionsModernLayoutPage(OptionsModernLayoutPage::QuoteRequest));
    textLabelsPage = addPage(pgcReporting, new OptionsTextLabelsPage);
    // The second text-labels page is built with the first one.
    textLabelsPage2 = addPage(pgcReporting, new OptionsTextLabelsPage(textLabelsPage));
    classicLayoutPage = addPage(pgcReporting, new OptionsClassicLayoutPage);

    addNode(treeReporting, nullptr, "Report Layout", reportLayoutPage);
    addNode(treeReporting, nullptr, "Report Titles", reportTitlesPage);
    addNode(treeReporting, nullptr, "Report Printout Settings", printoutPage);
    QTreeWidgetItem *modern = addNode(treeReporting, nullptr, "Modern Layout", modernOrderPage);
    addNode(treeReporting, modern, "Purchase Order", modernOrderPage);
    addNode(treeReporting, modern, "Quote Request", modernQuotePage);
    addNode(treeReporting, modern, "Text Labels", textLabelsPage);
    addNode(treeReporting, modern, "Text Labels 2", textLabelsPage2);
    addNode(treeReporting, nullptr, "Classic Layout", classicLayoutPage);
    treeReporting->expandAll();
}

void TfrmNewOptions::showEvent(QShowEvent *event)
{
    // Runs on every showing: the logo is set each time, and the rest only on the first showing.
    FormShow();
    QDialog::showEvent(event);
}

namespace {
// A line edit's own limit, with none set.
constexpr int QtLineEditLimit = 32767;
}

void TfrmNewOptions::FormShow()
{
    if (auto *logo = findChild<QLabel *>(QStringLiteral("imgLogo")))
        logo->setPixmap(ProgramResourceImage(QStringLiteral("LOGO_SMALL_SIZE")));
    // Later showings do not load the settings into the controls again.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    // Each tab opens on its first page, with the caption above it.
    for (QTreeWidget *tree : {treeGeneral, treeEmail, treeReporting})
        tree->setCurrentItem(tree->topLevelItem(0));
    // The title is set directly because the stack may already be at that index, in which case
    // currentChanged does not fire.
    for (auto [pages, panel] : {std::pair{pgcGeneral, panGeneral}, std::pair{pgcEmail, panEmail},
                                std::pair{pgcReporting, panReporting}})
        panel->setTitle(pages->tabText(pages->currentIndex()));
    // StartPage is clamped to the tabs that exist: 5 gives 2, and -1 gives 0.
    pgcOptions->setCurrentIndex(qBound(0, StartPage, pgcOptions->count() - 1));
    // A box's limit holds what the user types, never what the settings give
    // it: a longer text (a default in a longer language, a value written
    // elsewhere) is shown whole, and so saved as it was.
    const QList<QLineEdit *> boxes = findChildren<QLineEdit *>();
    QList<int> limits;
    for (QLineEdit *box : boxes) {
        // Each box's own limit is recorded and then lifted, because setting a text longer than a
        // box's maxLength would cut it during load.
        limits << box->maxLength();
        box->setMaxLength(QtLineEditLimit);
    }
    const TSettings &s = App().Settings;
    // Pages load in pages_ order, which is the order they were added.
    for (OptionsPage *page : std::as_const(pages_))
        page->load(s);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setMaxLength(qMax(limits[i], int(boxes[i]->text().size())));
}

void TfrmNewOptions::elbtnModifyClick()
{
    // The same condition that enables the button is checked again here; with no host, the click
    // does nothing.
    if (!host_ || !host_->optionsServices().offersProgressCharts())
        return;
    // The template manager shows modally over this dialog.
    ModalDialogScope modal;
    host_->optionsServices().manageProgressCharts(this);
}

void TfrmNewOptions::btnCloseClick()
{
    // Every value that can be refused is checked first, so that a refusal
    // leaves all settings as they were: the proxy port, then the port of
    // the account shown; before them every typed number (a tax rate, a
    // margin) outside its range.
    if (!TakeTypedNumbers(this))
        return;
    // The first page that refuses stops Save before any setting is written, and the dialog stays
    // open.
    for (OptionsPage *page : std::as_const(pages_))
        if (!page->validate())
            return;

    TSettings &s = App().Settings;
    // The first pass runs before the sample orders are toggled, and the second runs after.
    for (OptionsPage *page : std::as_const(pages_))
        page->saveBeforeSampleOrders(s);
    // The sample orders follow their box.
    const bool showSamples = generalSettingsPage->chkShowSampleOrders->isChecked();
    // Sample orders are toggled only when the box differs from s.DemoEntryAdded and a host exists;
    // without a host, a change to the box is not acted on here.
    if (showSamples != s.DemoEntryAdded && host_)
        host_->optionsServices().toggleSampleOrders(showSamples);
    for (OptionsPage *page : std::as_const(pages_))
        page->save(s);
    done(mrOk);
}

void tbiOptionsClick(WindowCommandHost &host)
{
    SharedDatabase &shared = host.sharedDatabase();
    // When this returns true, the command ends without opening the dialog.
    if (shared.ReloadIfChangedByOther())
        return;
    {
        // The dialog opens with or without the lock: the lock messages send
        // the user to its Database Lock page. The lock is released on every
        // way out, the window's refresh runs whichever button closed it.
        DatabaseLockScope lock(shared, QLatin1String(Actions::Options));
        // This runs before the dialog is made, and so before any page loads.
        LoadPONumberSettings();
        // The setup lambda sets the host and StartPage; FormShow reads StartPage at the first
        // showing.
        ShowFormModal<TfrmNewOptions>(host.hostWindow(), [&host](TfrmNewOptions &form) {
            form.setHost(&host);
            form.StartPage = host.OptionsStartPage;
        });
        // These refreshes run inside the lock scope, whatever the dialog's result.
        host.buildNumberMasks();
        host.fillFinancialsSummary();
        host.refreshSelectedOrderSummary();
        host.refreshEmailAccountItems();
        host.applyReportPaperSize();
        host.resetViewCaptions();
    }
    // From here on the lock has been released; the order tree, the update poll and the web-update
    // menus are brought up to date after it.
    host.fillOrderTree();
    shared.RestartUpdatePoll();
    host.updateWebUpdateMenus();
}
