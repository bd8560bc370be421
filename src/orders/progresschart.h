#pragma once

#include "orders/chartpainting.h"

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QImage;
class QPainter;
class TOrder;
class TOrderItem;
class TGraphicalStateChart;
class ChartRulesHost;

// Titles of the stage that stands for an order's authorisation columns, shown
// in the language; the rules know that stage by its mark, not its title.
inline constexpr const char *OrderAuthorisedTitle = "Order Authorised";
inline constexpr const char *QuoteAuthorisedTitle = "Quote Authorised";

// A chart holds at most this many stored stages (one column group each).
inline constexpr int MaxStoredStages = 7;

// Name of the optional file of default stages in the settings folder.
inline constexpr const char *DefaultStagesFileName = "kavelund_states.ini";

// One stage box of a progress chart.
class TGraphicalState
{
public:
    explicit TGraphicalState(TGraphicalStateChart *owner)
        : OwnerChart(owner)
    {
    }

    TGraphicalStateChart *OwnerChart;
    QString StageTitle; // at most 255 characters
    QString EmailText;  // at most 255 characters
    bool Completed = false;
    QDateTime CompletedDate; // invalid: none
    // The next stage to complete.
    bool Current = false;
    // The order's due date had passed when the chart was loaded.
    bool Overdue = false;
    // Offer the stage e-mail when the stage is completed.
    bool EmailPrompt = false;
    bool Emailed = false;
    QDateTime EmailedDate;
    // The stage built from the order's authorisation columns, not stored in
    // the States row. Known by this mark, so a stored stage may carry the
    // same title.
    bool IsAuthorisation = false;

    // Layout and painting state, kept here for the painter.
    bool IsLast = false;
    bool IsHot = false;
    QStringList TitleLines;
    // Where the box and its e-mail icon were last painted; clicks and hovering
    // are tested against them (left <= x < right, top <= y < bottom).
    QRect BoxRect;
    QRect IconRect;
    int BoxHeight = 0;
    int WrapWidth = 0;
    // The title and width TitleLines were wrapped for; either changing wraps
    // the title again.
    QString WrappedTitle;

    // -- painting, on the owner chart's TargetBitmap ---------------------------

    // Lays the stage out for a layout width; returns its height with the gap
    // below it.
    int MeasureStage(int width);
    // Fills lines with the title wrapped for the width.
    void WrapTitle(const QString &title, QStringList &lines, int width);
    // Paint the stage box centred on centreX from top; return the next top.
    int DrawStage(int centreX, int top, int boxWidth);
    int DrawStageCompact(int centreX, int top, int boxWidth);
    // Paints the highlighted box at rect (the stage's BoxRect) and/or the
    // highlighted e-mail icon beside it.
    void DrawHot(const QRect &rect, bool drawBox, bool drawIcon);
    // The marks over the e-mail icon: sent, or completed without the e-mail.
    void DrawEmailedMark();
    void DrawUnsentMark();

private:
    int drawStage(int centreX, int top, int boxWidth, bool compact);
    void drawTitle(QPainter &painter, int centreX, int top, QRgb colour) const;
    void drawIcon(QPainter &painter, int picture);
};

// The progress of a chart with its order's authorisation and completion, to
// put back when a click's changes could not be saved: the chart then shows
// what is stored.
class ProgressSnapshot
{
public:
    explicit ProgressSnapshot(const TGraphicalStateChart &chart);
    void restore(TGraphicalStateChart &chart) const;

private:
    struct Stage {
        bool completed, current, emailed;
        QDateTime completedDate, emailedDate;
    };
    std::vector<Stage> stages_;
    bool authorised_ = false;
    int authorisedBy_ = 0;
    QDateTime authorisedDate_;
    bool completed_ = false;
    QDateTime completionDate_;
};

// A stage's title or e-mail text as the supplier reads it: one of the
// built-in stages' English texts, as charts made before the language was
// chosen hold them, speaks the dictionary's language; any other text is the
// user's own and stays as it is.
QString BuiltInStageText(const QString &text);

// The progress chart of an order, an order item, a template or an editor:
// an ordered list of stages, stored as one States row (or OrderTemplates row).
//
// A chart loaded from an order's States row starts with the authorisation
// stage, built from the order's authorisation columns; stored stage n is then
// entry n. Charts from templates, default stages or CopyFrom have no such
// stage: stored stage n is entry n-1.
//
// Database work takes the connection to use, so the same code serves the
// program's connection and the one of a running upgrade.
class TGraphicalStateChart
{
public:
    enum Kind { OrderChart = 0, ItemChart = 1 };

    explicit TGraphicalStateChart(TOrder *order = nullptr, int kind = OrderChart, TOrderItem *item = nullptr);
    ~TGraphicalStateChart();
    TGraphicalStateChart(const TGraphicalStateChart &) = delete;
    TGraphicalStateChart &operator=(const TGraphicalStateChart &) = delete;

    // -- model ---------------------------------------------------------------

    // Appends a stage; the title and the e-mail text are cut to 255 characters.
    TGraphicalState &AddState(const QString &title, bool completed, bool emailPrompt, bool emailed, bool overdue,
                              bool current, const QString &emailText, const QDateTime &emailedDate,
                              const QDateTime &completedDate);
    void ClearStages();
    int count() const { return int(Stages.size()); }
    TGraphicalState &stage(int i) { return *Stages.at(std::size_t(i)); }
    const TGraphicalState &stage(int i) const { return *Stages.at(std::size_t(i)); }

    // True when entry 0 is the authorisation stage (by its mark, not its title).
    bool HasAuthorisationStage() const;
    // The stored stage number (1-7) of an entry, or 0 for the authorisation stage.
    int StoredStageNumber(int index) const;

    // -- loading -------------------------------------------------------------

    // Replaces the stages by those of the States row (with the authorisation
    // stage first when the chart belongs to an order). A stage is overdue when
    // "now" is past dueDate; an invalid dueDate is never overdue. No row leaves
    // the authorisation stage alone. False only when the select failed.
    bool LoadFromStates(const QSqlDatabase &db, int stateID, const QDateTime &dueDate);
    // Replaces the stages by a template's; StateID becomes -1.
    bool LoadFromTemplate(const QSqlDatabase &db, int templateID);
    // Appends the default stages of the kind: from the file when it exists
    // (fileName may be empty), else the built-in ones. Does not clear first.
    int LoadDefaultStages(const QString &fileName, bool isQuote);
    // Replaces the stages by the source's definitions without progress; drops
    // the source's authorisation stage.
    void CopyFrom(const TGraphicalStateChart &source);

    // -- rules ---------------------------------------------------------------

    // Applies a double-click at a bitmap point in two steps. First the click
    // is worked out on the chart and its order: the log-in, the received-items
    // dialog and the stage e-mail run through host, and nothing is written
    // (but what the received-items dialog writes itself). Then, when the
    // click changed something, the stages' progress, the order's
    // authorisation and its completion (OrderCompleted follows
    // AllStagesComplete) are written in one transaction, after which the
    // order's PDF is saved again when the click authorised it. A failed write
    // puts the chart and the order back as they are stored and tells the
    // user. Returns 1 when the received-items dialog was shown during the
    // click, else 0; *saved tells whether the click's changes were written.
    int ClickStage(const QSqlDatabase &db, int x, int y, ChartRulesHost &host, bool *saved = nullptr);
    // -1 without stages; 2i+1 on entry i's box, 2i+2 on its e-mail icon; 0 elsewhere.
    int HitTest(int x, int y) const;
    // The order counts as completed: every titled stage is completed and, for
    // a purchase order, every item has been received.
    bool AllStagesComplete(const QSqlDatabase &db) const;
    // 0 every item received, 1 some, 2 none (also: no items, or a read error).
    int ReceivedStatus(const QSqlDatabase &db) const;

    // -- saving --------------------------------------------------------------

    // Writes the order's authorisation columns and every stored stage's
    // progress in one transaction. On failure nothing is written and the user
    // is told; returns false. An order or chart row that another computer
    // deleted meanwhile refuses the transaction (see RefuseTransaction).
    bool SaveProgress(const QSqlDatabase &db);
    // Writes stored stage n's progress columns of this chart's row.
    bool SaveStageProgress(const QSqlDatabase &db, const TGraphicalState &stage, int n);
    // Writes a chart's titles, e-mail texts and e-mail prompts into all seven
    // groups of a States row. The chart ends at its first empty title; every
    // group after its end is written empty with its progress cleared, so no
    // stage written earlier comes back when the chart grows again. The
    // progress of the stages written stays with its position, but for the
    // stored stage numbers in resetProgress (stages the user retitled and
    // chose to start afresh). One statement, so it is all or nothing; false
    // when it failed (the calling command reports and rolls back its own
    // transaction). A row deleted meanwhile refuses the transaction.
    static bool SaveStageDefinitions(const QSqlDatabase &db, const TGraphicalStateChart &chart, int stateID,
                                     const QList<int> &resetProgress = {});
    // Writes the chart as an OrderTemplates row (a new one when insert), all
    // seven groups, those after the chart's end (its first empty title) empty;
    // setDefault makes it the only default of its kind. The new row's key goes
    // to *newTemplateID.
    bool SaveAsTemplate(const QSqlDatabase &db, int templateID, bool setDefault, const QString &name, bool insert,
                        bool isQuote, int *newTemplateID = nullptr) const;

    // -- painting ------------------------------------------------------------

    // Lays out and paints the chart for a view of that size, making the
    // bitmap as high as the stages need (at least height). Without a target
    // bitmap only the size is kept.
    void LayoutAndDraw(int width, int height);
    // LayoutAndDraw at the last size.
    void Redraw();
    // LayoutAndDraw in the narrow form without e-mail icons.
    void DrawCompact(int width, int height);
    void SetMargins(int left, int top, int usableWidth);
    // Paints the chart's background, and the header panel when ShowHeader.
    void DrawBackground(const QRect &rect);
    // Paints the stages top to bottom from the margins.
    void DrawStates();
    // Highlights the stage box under a bitmap point and takes the highlight
    // off the others. Returns i + 1 when entry i's box just became
    // highlighted, -1 when a highlight was only taken off, else 0.
    int HotTrack(int x, int y);

    // -- fields --------------------------------------------------------------

    // (Pointers first, small fields last: every order line has a chart, and
    // a long history holds hundreds of thousands of them.)
    TOrder *OwnerOrder = nullptr; // none for templates and editors
    TOrderItem *OwnerItem = nullptr; // the line of an item chart
    int ChartKind = OrderChart;
    int StateID = -1;
    std::vector<std::unique_ptr<TGraphicalState>> Stages;

    QImage *TargetBitmap = nullptr; // not owned
    // The painter on TargetBitmap while a painting runs, so that the stages
    // paint with the chart's painter instead of opening their own.
    QPainter *ActivePainter = nullptr;
    // In English; drawn in the language shown.
    QString HeaderCaption = QStringLiteral("Progress:");
    int LastWidth = 0;
    int LastHeight = 0;
    int StageLeft = 0;
    int StageTop = 0;
    int UsableWidth = 0;
    int MaxStates = 0; // 0: paint every stage
    QRgb BackgroundColour = ChartColours::DefaultBackground;
    bool ShowHeader = false;
    bool CompactMode = false;

private:
    // What working out a click came to.
    struct ClickOutcome {
        int result = 0;          // ClickStage's result
        bool changed = false;    // the chart or its order changed in memory
        bool authorised = false; // the click authorised the order
    };
    ClickOutcome ApplyClick(const QSqlDatabase &db, int x, int y, ChartRulesHost &host);
    bool Authorise(int index, ChartRulesHost &host);
    void OfferStageEmail(int index, ChartRulesHost &host);
    // The order counts as completed when AllStagesComplete; it keeps the date
    // it first became so.
    void UpdateOrderCompletion(const QSqlDatabase &db);
    // The write of a click: progress, authorisation and order status.
    bool SaveClick(const QSqlDatabase &db);
    void AppendBuiltInStages(bool isQuote);
    void AppendStagesFromFile(const QString &fileName);
};
