#pragma once

#include "orders/charttemplates.h"
#include "orders/forms/wizarddriver.h"
#include "orders/progresschart.h"

#include <QDialog>
#include <QList>

class ChartView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QTreeWidget;

// "Manage Progress Chart Templates" ("TfrmManageOrderTemplates"): the chart
// templates with a filter on their names, a preview of the selected one,
// and the links that add, edit and remove a template. Each change is
// written at once.
class TfrmManageOrderTemplates : public QDialog
{
    Q_OBJECT
public:
    // The filter is applied this long after the last keystroke.
    static constexpr int FilterDelayMs = 650;

    explicit TfrmManageOrderTemplates(QWidget *owner);

    QTreeWidget *treeCarriers;
    QLineEdit *edCompanyFilter;
    QLabel *lblTotal;
    QLabel *lblVisible;
    QPushButton *ElURLLabel1; // Add a Template
    QPushButton *ElURLLabel2; // Edit this Template's Details
    QPushButton *ElURLLabel3; // Remove this Template
    ChartView *imgChart;
    QPushButton *btnHelp;
    QPushButton *btnClose;
    QTimer *tmrCompleteLookup;

    // Lists the templates whose names begin with filter (an empty list when
    // none does); an empty filter also sets Total.
    void RefreshTemplateList(const QString &filter);

    void ElURLLabel1Click();
    void ElURLLabel2Click();
    void ElURLLabel3Click();

    // The templates listed, in list order, and the previewed one (-1: none).
    const QList<TOrderTemplateRow> &rows() const { return rows_; }
    int previewedIndex() const { return previewed_; }
    // The filter in use.
    QString filterText() const { return filter_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillTemplateTree(const QList<TOrderTemplateRow> &rows);
    void PreviewTemplate(int index);
    void ShowVisibleCount(int count);
    void tmrCompleteLookupTimer();
    void selectionChanged();
    int selectedIndex() const;

    QString filter_;
    QList<TOrderTemplateRow> rows_;
    int previewed_ = -1;
    TGraphicalStateChart preview_;
};

// Step 3 of the wizard for a new order or quote request, a multiple quote
// request or a conversion ("TfrmSelectOrderTemplate"): a chart template of
// the order's kind. Next (6) loads the chosen template's stages into the
// working order's chart; Back or Esc (7) goes back.
class TfrmSelectOrderTemplate : public QDialog
{
    Q_OBJECT
public:
    TfrmSelectOrderTemplate(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes);

    WizardModes Modes;
    bool Prepared = false;

    void setNextAvailable(bool available);
    void LoadTemplateList();
    void PreviewSelectedTemplate();
    // The template ids parallel to the list's entries.
    const QList<int> &templateIDs() const { return ids_; }

    QLabel *lblFormCaption;
    QListWidget *lstOrderTemplates;
    QPushButton *ElGraphicButton1; // Manage Progress Chart Templates
    ChartView *imgProcessChart;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    QPushButton *btnNext;

    void btnNextClick();
    void ElGraphicButton1Click();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    TOrderWizard &wizard_;
    QList<int> ids_;
    TGraphicalStateChart preview_;
};
