#pragma once

#include "orders/forms/wizarddriver.h"
#include "orders/progresschart.h"

#include <QDialog>
#include <QWidget>

#include <array>

class ChartView;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

// The stage tabs, the number of stages and the preview that both stage
// dialogs share: up to seven stages, each with a title, whether the supplier
// is e-mailed when it is completed and the text of that e-mail with
// mail-merge placeholders. It edits a chart it is given (not owned) in place.
class TStageEditorPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TStageEditorPanel(QWidget *parent);

    // The chart edited from now on; the controls show it.
    void setChart(TGraphicalStateChart *chart);
    TGraphicalStateChart *chart() const { return chart_; }

    // The controls from the chart.
    void FillStageControls();
    // The count shown in the spin box and the tabs enabled up to it.
    void SetStageCount(int count);
    int stageCount() const;
    void RedrawPreview();
    // Next or Finish: the e-mail texts into the chart, and the stages beyond
    // the count emptied.
    void StoreStages();
    // Inserts a placeholder at the caret of the active tab's e-mail text.
    void InsertMergeField(const QString &placeholder);

    QTabWidget *pcMain;
    std::array<QWidget *, 7> ts{};
    std::array<QLineEdit *, 7> ed{};
    std::array<QCheckBox *, 7> cb{};
    std::array<QPlainTextEdit *, 7> elmemo{};
    std::array<QPushButton *, 7> btnMMCF{};
    std::array<QPushButton *, 7> btnMMOF{};
    QGroupBox *grpSettings;
    QSpinBox *seNumStages;
    QGroupBox *grpPreview;
    ChartView *imgPreview;
    QMenu *popupmenu_CustomerFields;
    QMenu *popupmenu_OrderFields;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void seNumStagesChange(int value);
    void titleChanged(int n);
    void emailPromptClicked(int n);

    TGraphicalStateChart *chart_ = nullptr;
    bool loading_ = false;
};

// Step 3 of the wizard for an edited or copied order
// ("TfrmSetupProcessChartStages"): the stages of the working order's own
// chart, edited in place. Next (6) goes on, Back or Esc (7) goes back.
class TfrmSetupProcessChartStages : public QDialog
{
    Q_OBJECT
public:
    TfrmSetupProcessChartStages(QWidget *owner, TOrderWizard &wizard, const WizardModes &modes);
    ~TfrmSetupProcessChartStages() override;

    WizardModes Modes;
    bool Prepared = false;

    void setNextAvailable(bool available);

    QLabel *lblFormCaption;
    TStageEditorPanel *editor;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    QPushButton *btnNext;

    void btnNextClick();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    TOrderWizard &wizard_;
};

// "Edit Progress Chart" ("TfrmEditProcessChart"): edits a copy of a chart
// (EditChart) and closes with Finish (1) after its checks or Cancel (2). The
// template dialog shows its template controls.
class TfrmEditProcessChart : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmEditProcessChart(QWidget *owner);
    ~TfrmEditProcessChart() override;

    // The stage definitions of source (no authorisation stage, no progress).
    void LoadChart(const TGraphicalStateChart &source);
    // The name, type and default controls of a template.
    void showTemplateControls();

    TGraphicalStateChart EditChart;

    QLabel *lblFormTitle;
    TStageEditorPanel *editor;
    QWidget *panTemplate;
    QLabel *lblTemplateName;
    QLineEdit *txtTemplateName;
    QLabel *lblTemplateType;
    QRadioButton *optPurchaseOrderTemplate;
    QRadioButton *optQuotationRequestTemplate;
    QCheckBox *chkUseAsDefault;
    QPushButton *btnHelp;
    QPushButton *btnCancel;
    QPushButton *btnFinish;

    void btnFinishClick();

private:
    QButtonGroup *templateType_;
};
