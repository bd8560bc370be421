#pragma once

#include "reference/suppliers.h"

#include <QWidget>

#include <functional>
#include <memory>

class CommandHost;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QMenu;
class QPushButton;
class SupplierNameModel;
class SupplierNamesReadAhead;

// The main window's Suppliers tab: the selected supplier's details
// ("Selected Supplier") over the list of every supplier ("Suppliers List")
// with its search. The window places it in the tab, fills it after every fill
// of the order tree and tells it which order was selected; the list's pop-up
// menu is the window's (setContextMenu), its commands bound by
// InstallSupplierPaneCommands (suppliercommands.h).
class TSupplierPane : public QWidget
{
    Q_OBJECT
public:
    TSupplierPane(CommandHost &host, QWidget *parent);
    ~TSupplierPane() override;

    QGroupBox *panSupplierInfo;
    QLabel *txtListCompany;
    QLabel *txtListSalesContact;
    QLabel *memListAddress;
    QPushButton *txtListEmailAddress;
    QPushButton *txtListWebsite;
    QLabel *txtListAccountNumber;
    QLabel *lblListTelLabel;
    QLabel *txtWorkPhoneNumber;
    QLabel *lblListFaxLabel;
    QLabel *txtWorkFaxNumber;
    QGroupBox *panSupplierList;
    // One row per supplier: the company name (or a placeholder), with the
    // SupplierID in Qt::UserRole (see SupplierNameModel, its model).
    QListView *treeContactList;
    QLabel *lblSupplierSearch;
    QLineEdit *txtSupplierSearch;
    QPushButton *btnSupplierSearch;

    // Rebuilds the list from the database, empties the search and shows the
    // details of the first supplier (without selecting it). The names come
    // from the read begun by ReadSupplierListAhead, when one was.
    void FillSupplierList();
    // Empties the list and begins reading the names on another thread, for
    // the FillSupplierList that follows: the window reads them beside its
    // orders.
    void ReadSupplierListAhead();
    // Empties every detail field.
    void ClearSupplierDetails();
    // Brings the tab caption and the list's column up to date after a resize.
    void LayoutSupplierPane();
    // "Suppliers (n)", or "Suppliers" for an empty list; n counts the
    // suppliers hidden by a search as well.
    QString tabCaption() const;

    // Selects the supplier of the order the user selected and shows its
    // details; nothing when it is not listed (or a search hides it).
    void selectSupplier(int supplierID);
    // The SupplierID of the selected row; 0 when none is selected.
    int selectedSupplierID() const;
    // The list's rows.
    SupplierNameModel *supplierList() const { return list_; }

    // Hides the suppliers whose company name does not contain the search
    // edit's text (trimmed, without regard to case).
    void btnSupplierSearchClick();
    // The jump to the first company that begins with a typed character.
    void jumpToLetter(QChar letter);
    void txtListEmailAddressClick();
    void txtListWebsiteClick();

    // The window's pop-up menu of the list.
    void setContextMenu(QMenu *menu);

    // Sounds when a typed letter begins no company name (tests count it).
    std::function<void()> beep;

signals:
    // The tab's caption changed (see tabCaption).
    void captionChanged(const QString &caption);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void UpdateSuppliersTabCaption();
    // The user changed the selection: the details follow, after the reload
    // check that every user action starts with.
    void treeContactListSelectionChanged();
    // Shows the details of the supplier of that key; false when it could not
    // be read (the user has been told and the details emptied).
    bool showSupplierDetails(int supplierID);
    // Makes the row current and selected, and shows it, without the
    // selection's own handling.
    void selectRowQuietly(int row);
    // Lays the pane out for the details shown and scrolls the selected row
    // back into sight if they took its place.
    void keepSelectedRowInSight();

    CommandHost &host_;
    SupplierNameModel *list_ = nullptr;
    std::unique_ptr<SupplierNamesReadAhead> namesAhead_;
    QMenu *contextMenu_ = nullptr;
    bool loading_ = false;
    bool selectingQuietly_ = false;
    // The addresses shown on the two link buttons (whose captions double "&").
    QString emailAddress_;
    QString webSite_;
};
