#include "reference/forms/supplierpane.h"

#include "core/forms/waitcursor.h"
#include "core/lock/shareddatabase.h"
#include "core/messages.h"
#include "core/textcontrast.h"
#include "core/commandhost.h"
#include "reference/forms/lookupformparts.h"
#include "reference/suppliernamemodel.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using LookupFormParts::text;

namespace {

QLabel *detail(QLabel *l, const char *name)
{
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A long name must not widen the pane: the panes keep their share of
    // the window, and what does not fit is cut off (the hint shows it whole).
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return l;
}

QLabel *detail(const char *name, QWidget *parent)
{
    return detail(new QLabel(parent), name);
}

// A value of one line: cut, it ends in "..." and its tool tip holds it whole.
QLabel *value(const char *name, QWidget *parent)
{
    return detail(new ElidedLabel(parent), name);
}

QPushButton *linkDetail(const char *name, const char *accessibleName, QWidget *parent)
{
    // A long address ends in "..." (its tool tip holds it whole).
    QPushButton *b = new ElidedLinkButton(parent);
    b->setObjectName(QLatin1String(name));
    // The caption is the address, which may be empty.
    b->setAccessibleName(text(accessibleName));
    b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
    return b;
}

// A button's caption reads "&" as a shortcut mark: the address keeps its own.
void setLinkText(QPushButton *link, QString &shown, const QString &address)
{
    shown = address;
    link->setText(FormParts::typedCaption(address));
    link->setToolTip(address);
}

} // namespace

TSupplierPane::TSupplierPane(CommandHost &host, QWidget *parent)
    : QWidget(parent)
    , beep([] { QApplication::beep(); })
    , host_(host)
{
    setObjectName(QStringLiteral("SupplierPane"));

    panSupplierInfo = new QGroupBox(text("Selected Supplier"), this);
    panSupplierInfo->setObjectName(QStringLiteral("panSupplierInfo"));
    txtListCompany = detail("txtListCompany", panSupplierInfo);
    QFont bold = txtListCompany->font();
    bold.setBold(true);
    txtListCompany->setFont(bold);
    // A long name reads in lines within the pane's width.
    txtListCompany->setWordWrap(true);
    txtListSalesContact = value("txtListSalesContact", panSupplierInfo);
    memListAddress = detail("memListAddress", panSupplierInfo);
    memListAddress->setWordWrap(true);
    txtListEmailAddress = linkDetail("txtListEmailAddress", "Email Address", panSupplierInfo);
    txtListWebsite = linkDetail("txtListWebsite", "Web Site", panSupplierInfo);
    txtListAccountNumber = value("txtListAccountNumber", panSupplierInfo);
    lblListTelLabel = detail("lblListTelLabel", panSupplierInfo);
    lblListFaxLabel = detail("lblListFaxLabel", panSupplierInfo);
    for (QLabel *grey : {lblListTelLabel, lblListFaxLabel})
        grey->setStyleSheet(QStringLiteral("color: %1;").arg(MarkupColour(QuietTextColour)));
    txtWorkPhoneNumber = value("txtWorkPhoneNumber", panSupplierInfo);
    txtWorkFaxNumber = value("txtWorkFaxNumber", panSupplierInfo);
    auto *info = new QGridLayout(panSupplierInfo);
    info->addWidget(txtListCompany, 0, 0, 1, 4);
    info->addWidget(txtListSalesContact, 1, 0, 1, 4);
    info->addWidget(memListAddress, 2, 0, 1, 4);
    info->addWidget(txtListEmailAddress, 3, 0, 1, 4);
    info->addWidget(txtListWebsite, 4, 0, 1, 4);
    info->addWidget(txtListAccountNumber, 5, 0, 1, 4);
    info->addWidget(lblListTelLabel, 6, 0);
    info->addWidget(txtWorkPhoneNumber, 6, 1);
    info->addWidget(lblListFaxLabel, 6, 2);
    info->addWidget(txtWorkFaxNumber, 6, 3);
    info->setColumnStretch(1, 1);
    info->setColumnStretch(3, 1);

    panSupplierList = new QGroupBox(text("Suppliers List"), this);
    panSupplierList->setObjectName(QStringLiteral("panSupplierList"));
    // A list view over the names rather than an item per supplier: a large
    // contacts import brings hundreds of thousands of them.
    list_ = new SupplierNameModel(this);
    list_->setNoNameText(text("(No Company Name Entered)"));
    treeContactList = new QListView(panSupplierList);
    treeContactList->setObjectName(QStringLiteral("treeContactList"));
    // A list is known to a screen reader by its own name, not its frame's.
    treeContactList->setAccessibleName(panSupplierList->title());
    // The record key rides in the row's data, where a screen reader does not
    // read it out as a column of numbers.
    treeContactList->setModel(list_);
    treeContactList->setUniformItemSizes(true);
    treeContactList->setSelectionMode(QAbstractItemView::SingleSelection);
    treeContactList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeContactList->installEventFilter(this);
    txtSupplierSearch = new QLineEdit(panSupplierList);
    txtSupplierSearch->setObjectName(QStringLiteral("txtSupplierSearch"));
    lblSupplierSearch = LookupFormParts::labelFor(text("Find:"), txtSupplierSearch, panSupplierList);
    btnSupplierSearch = LookupFormParts::button(text("Search"), "btnSupplierSearch", panSupplierList);
    auto *search = new QHBoxLayout;
    search->addWidget(lblSupplierSearch);
    search->addWidget(txtSupplierSearch, 1);
    search->addWidget(btnSupplierSearch);
    auto *list = new QVBoxLayout(panSupplierList);
    list->addWidget(treeContactList, 1);
    list->addLayout(search);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panSupplierInfo);
    layout->addWidget(panSupplierList, 1);
    // Both panels appear with the first fill.
    panSupplierInfo->hide();
    panSupplierList->hide();

    // The details follow the user's selection once the event is over: the
    // reload check may rebuild this very list.
    connect(treeContactList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selectingQuietly_)
            QMetaObject::invokeMethod(this, &TSupplierPane::treeContactListSelectionChanged, Qt::QueuedConnection);
    });
    connect(txtSupplierSearch, &QLineEdit::textChanged, this, &TSupplierPane::btnSupplierSearchClick);
    connect(btnSupplierSearch, &QPushButton::clicked, this, &TSupplierPane::btnSupplierSearchClick);
    connect(txtListEmailAddress, &QPushButton::clicked, this, &TSupplierPane::txtListEmailAddressClick);
    connect(txtListWebsite, &QPushButton::clicked, this, &TSupplierPane::txtListWebsiteClick);
    treeContactList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(treeContactList, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        if (!contextMenu_)
            return;
        if (const QModelIndex row = treeContactList->indexAt(p); row.isValid())
            treeContactList->setCurrentIndex(row);
        contextMenu_->popup(treeContactList->viewport()->mapToGlobal(p));
    });
}

TSupplierPane::~TSupplierPane() = default;

void TSupplierPane::setContextMenu(QMenu *menu)
{
    contextMenu_ = menu;
}

void TSupplierPane::FillSupplierList()
{
    loading_ = true;
    setUpdatesEnabled(false);
    ClearSupplierDetails();
    {
        const QSignalBlocker blockSearch(txtSupplierSearch);
        txtSupplierSearch->clear();
    }
    bool ok = false;
    if (const std::unique_ptr<SupplierNamesReadAhead> ahead = std::move(namesAhead_)) {
        SupplierNames names = ahead->take(TdmOrders::dbKavelund(), &ok);
        list_->load(std::move(names));
    } else {
        ok = list_->load();
    }
    if (!ok) {
        loading_ = false;
        setUpdatesEnabled(true);
        ShowInfoMessage(text("An Error occurred while loading the Suppliers List."));
        return;
    }
    UpdateSuppliersTabCaption();
    loading_ = false;
    // The first supplier's details show, although it is not selected.
    if (list_->supplierCount() > 0)
        showSupplierDetails(list_->supplierID(0));
    panSupplierInfo->show();
    panSupplierList->show();
    setUpdatesEnabled(true);
}

void TSupplierPane::ReadSupplierListAhead()
{
    namesAhead_.reset();
    // The names shown go first: a shop's hundreds of thousands are not held
    // twice. The window shows its orders loading meanwhile.
    loading_ = true;
    ClearSupplierDetails();
    list_->clear();
    loading_ = false;
    namesAhead_ = std::make_unique<SupplierNamesReadAhead>(TdmOrders::dbKavelund());
}

void TSupplierPane::ClearSupplierDetails()
{
    for (QLabel *l : {txtListCompany, txtListSalesContact, memListAddress, txtListAccountNumber, lblListTelLabel,
                      txtWorkPhoneNumber, lblListFaxLabel, txtWorkFaxNumber})
        l->clear();
    memListAddress->setToolTip(QString());
    txtListCompany->setToolTip(QString());
    setLinkText(txtListEmailAddress, emailAddress_, QString());
    setLinkText(txtListWebsite, webSite_, QString());
}

bool TSupplierPane::showSupplierDetails(int supplierID)
{
    TSupplier s;
    bool found = false;
    if (!ReadSupplier(supplierID, s, found) || !found) {
        ShowInfoMessage(text("An error occurred while retrieving the Supplier Information."));
        ClearSupplierDetails();
        return false;
    }
    txtListCompany->setText(s.CompanyName);
    txtListCompany->setToolTip(s.CompanyName);
    txtListSalesContact->setText(s.SalesContact);
    const QString address = SupplierAddress(s);
    memListAddress->setText(address);
    memListAddress->setToolTip(address);
    setLinkText(txtListEmailAddress, emailAddress_, s.EmailAddress);
    txtListAccountNumber->setText(s.AccountNumber);
    txtWorkPhoneNumber->setText(s.WorkPhone);
    txtWorkFaxNumber->setText(s.FaxNumber);
    setLinkText(txtListWebsite, webSite_, s.WebSite);
    lblListTelLabel->setText(text("Tel"));
    lblListFaxLabel->setText(text("Fax"));
    return true;
}

void TSupplierPane::LayoutSupplierPane()
{
    UpdateSuppliersTabCaption();
}

QString TSupplierPane::tabCaption() const
{
    const int count = list_->supplierCount();
    if (count == 0)
        return text("Suppliers");
    return text("Suppliers") + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

void TSupplierPane::UpdateSuppliersTabCaption()
{
    Q_EMIT captionChanged(tabCaption());
}

void TSupplierPane::treeContactListSelectionChanged()
{
    if (loading_)
        return;
    const int id = selectedSupplierID();
    if (id == 0 && treeContactList->selectionModel()->selectedRows().isEmpty()) {
        ClearSupplierDetails();
        return;
    }
    SharedDatabase &shared = host_.sharedDatabase();
    if (shared.ReloadIfChangedByOther())
        return;
    // The check stopped the poll; no command runs to start it again.
    shared.RestartUpdatePoll();
    showSupplierDetails(id);
    keepSelectedRowInSight();
}

void TSupplierPane::selectRowQuietly(int row)
{
    const QModelIndex index = list_->index(row);
    selectingQuietly_ = true;
    treeContactList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    selectingQuietly_ = false;
    treeContactList->scrollTo(index);
}

void TSupplierPane::selectSupplier(int supplierID)
{
    const int row = list_->rowOf(supplierID);
    if (row < 0)
        return;
    selectRowQuietly(row);
    showSupplierDetails(supplierID);
    keepSelectedRowInSight();
}

void TSupplierPane::keepSelectedRowInSight()
{
    // The details take their new lines' height from the list now, not in a
    // later turn of the event loop: else a longer name or address than the
    // one shown before pushes the row just brought into sight out of it.
    if (QLayout *details = panSupplierInfo->layout())
        details->activate();
    layout()->activate();
    if (const QModelIndex current = treeContactList->currentIndex(); current.isValid())
        treeContactList->scrollTo(current);
}

int TSupplierPane::selectedSupplierID() const
{
    const QModelIndexList selected = treeContactList->selectionModel()->selectedRows();
    return selected.isEmpty() ? 0 : selected.first().data(SupplierNameModel::SupplierIDRole).toInt();
}

void TSupplierPane::btnSupplierSearchClick()
{
    const QString term = txtSupplierSearch->text().trimmed();
    WaitCursor wait;
    const QModelIndexList selected = treeContactList->selectionModel()->selectedRows();
    const int selectedID = selected.isEmpty() ? 0 : selected.first().data(SupplierNameModel::SupplierIDRole).toInt();
    list_->setFilter(term);
    // The selected supplier stays selected while the search shows it; the
    // details go with it when the search hides it.
    if (selected.isEmpty())
        return;
    if (const int row = list_->rowOf(selectedID); row >= 0)
        selectRowQuietly(row);
    else
        ClearSupplierDetails();
}

void TSupplierPane::jumpToLetter(QChar letter)
{
    // A supplier the search hides cannot be chosen.
    const int row = list_->firstRowStartingWith(letter);
    if (row >= 0) {
        const QModelIndex index = list_->index(row);
        treeContactList->setCurrentIndex(index);
        treeContactList->scrollTo(index);
        return;
    }
    if (beep)
        beep();
}

bool TSupplierPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == treeContactList && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!command && typed.size() == 1 && typed.at(0).isPrint() && !typed.at(0).isSpace()) {
            jumpToLetter(typed.at(0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSupplierPane::txtListEmailAddressClick()
{
    const QString address = emailAddress_;
    if (address.isEmpty()) {
        ShowInfoMessage(text("No Email address has been entered for this Supplier."));
        return;
    }
    if (!OpenWebOrMailUrl(SupplierMailUrl(address)))
        ShowTaskMessage(text("Unable to start email client. Please ensure it is correctly setup."), IconWarning,
                        ButtonOk);
}

void TSupplierPane::txtListWebsiteClick()
{
    const QString site = webSite_;
    if (site.isEmpty()) {
        ShowInfoMessage(text("No Website has been entered for this Supplier."));
        return;
    }
    // Only web addresses open: a web-site field must never start a program.
    const QUrl url = SupplierWebSiteUrl(site);
    if (!url.isValid() || !OpenWebOrMailUrl(url))
        ShowTaskMessage(text("Unable to start web browser. Please ensure it is correctly setup."), IconWarning,
                        ButtonOk);
}
