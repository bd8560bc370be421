#pragma once

#include "core/forms/optionsclassiclayoutpage.h"
#include "core/forms/optionscompanydetailspage.h"
#include "core/forms/optionscompanylogopage.h"
#include "core/forms/optionsdatabaselockpage.h"
#include "core/forms/optionsdisplaypage.h"
#include "core/forms/optionsemailaccountspage.h"
#include "core/forms/optionsemailotherpage.h"
#include "core/forms/optionsgeneralsettingspage.h"
#include "core/forms/optionsmainsubjectspage.h"
#include "core/forms/optionsmodernlayoutpage.h"
#include "core/forms/optionsnetworkingpage.h"
#include "core/forms/optionsnumberspage.h"
#include "core/forms/optionsprintoutpage.h"
#include "core/forms/optionsprogresschartspage.h"
#include "core/forms/optionsreminderspage.h"
#include "core/forms/optionsreportlayoutpage.h"
#include "core/forms/optionsreporttitlespage.h"
#include "core/forms/optionssmtppage.h"
#include "core/forms/optionstaxespage.h"
#include "core/forms/optionstextlabelspage.h"
#include "core/forms/optionstroubleshootingpage.h"
#include "core/forms/optionsupdatesubjectspage.h"
#include "core/forms/optionswebupdatepage.h"

#include <QDialog>
#include <QList>

class QGroupBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class WindowCommandHost;

// The Options dialog: edits the per-user settings in App().Settings and the
// numbering of the number file. The controls are filled from the settings
// on the first showing and written back on Save; the settings file itself
// is written at the main window's next save point. Only the number file is
// written here, and only when a numbering control changed.
//
// The dialog is the frame: three tabs, each a tree of pages (optionspage.h)
// beside the page chosen in it, and the buttons. It runs the pages' steps
// and does the two things that belong to the main window's parts: the chart
// templates and the sample orders.
class TfrmNewOptions : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNewOptions(QWidget *owner);

    // The window whose lock, seams and start page the dialog uses; without
    // one the lock and chart buttons stay disabled.
    void setHost(WindowCommandHost *host);
    // The tab of pgcOptions shown first (0 General, 1 Email, 2 Reports).
    int StartPage = 0;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTabWidget *addTab(const char *name, const char *caption, const char *suffix, QTreeWidget *&tree,
                       QGroupBox *&panel);
    template <class Page>
    Page *addPage(QTabWidget *pages, Page *page);
    QTreeWidgetItem *addNode(QTreeWidget *tree, QTreeWidgetItem *parent, const char *text, QWidget *page);
    void buildGeneralTab();
    void buildEmailTab();
    void buildReportsTab();

    void FormShow();
    void btnCloseClick();
    void elbtnModifyClick();

    WindowCommandHost *host_ = nullptr;
    QList<OptionsPage *> pages_;   // in the order of the trees
    bool shownOnce_ = false;

public:
    // The frame's controls, by the names the program and its tests find them.
    QTabWidget *pgcOptions = nullptr;
    QTreeWidget *treeGeneral = nullptr, *treeEmail = nullptr, *treeReporting = nullptr;
    QGroupBox *panGeneral = nullptr, *panEmail = nullptr, *panReporting = nullptr;
    QTabWidget *pgcGeneral = nullptr, *pgcEmail = nullptr, *pgcReporting = nullptr;
    QPushButton *btnClose = nullptr, *btnHelp = nullptr, *btnCancel = nullptr;

    // The pages. General:
    OptionsGeneralSettingsPage *generalSettingsPage = nullptr;
    OptionsDisplayPage *displayPage = nullptr;
    OptionsNumbersPage *numbersPage = nullptr;
    OptionsWebUpdatePage *webUpdatePage = nullptr;
    OptionsTaxesPage *taxesPage = nullptr;
    OptionsRemindersPage *remindersPage = nullptr;
    OptionsCompanyDetailsPage *companyDetailsPage = nullptr;
    OptionsCompanyLogoPage *companyLogoPage = nullptr;
    OptionsProgressChartsPage *progressChartsPage = nullptr;
    OptionsNetworkingPage *networkingPage = nullptr;
    OptionsDatabaseLockPage *databaseLockPage = nullptr;
    OptionsTroubleshootingPage *troubleshootingPage = nullptr;
    // Email:
    OptionsEmailAccountsPage *emailAccountsPage = nullptr;
    OptionsSmtpPage *smtpPage = nullptr;
    OptionsEmailOtherPage *emailOtherPage = nullptr;
    OptionsMainSubjectsPage *mainSubjectsPage = nullptr;
    OptionsUpdateSubjectsPage *updateSubjectsPage = nullptr;
    // Reports:
    OptionsReportLayoutPage *reportLayoutPage = nullptr;
    OptionsReportTitlesPage *reportTitlesPage = nullptr;
    OptionsPrintoutPage *printoutPage = nullptr;
    OptionsModernLayoutPage *modernOrderPage = nullptr, *modernQuotePage = nullptr;
    OptionsTextLabelsPage *textLabelsPage = nullptr, *textLabelsPage2 = nullptr;
    OptionsClassicLayoutPage *classicLayoutPage = nullptr;
};

// The Options command: opens the dialog under the shared-database lock and
// brings the main window up to date afterwards, whichever button closed it.
void tbiOptionsClick(WindowCommandHost &host);
