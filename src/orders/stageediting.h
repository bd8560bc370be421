#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <array>

class TGraphicalStateChart;

// The rules of the stage editor: the stage definitions of a chart (titles,
// e-mail prompts and texts of up to seven stages) as the user edits them.
// The editor's chart has no authorisation stage: entry n is stored stage n+1.

// The editor shows at most this many stages (the stored groups).
inline constexpr int MaxEditorStages = 7;
// Longest title and e-mail text the editor takes.
inline constexpr int StageTitleLength = 35;
inline constexpr int StageEmailLength = 255;

// The number of stages shown: stages are appended (empty title, e-mail
// prompt on) until the chart has count of them; those beyond count stay in
// the chart but are hidden (MaxStates), so raising the count again before
// they are written shows them with their texts.
void SetStageCount(TGraphicalStateChart &chart, int count);

// Leaving the editor: every stage at position count or later gets an empty
// title and e-mail text, so that the written chart ends after count stages.
void EndStagesAt(TGraphicalStateChart &chart, int count);

// A placeholder of the stage e-mails, replaced when the e-mail is composed.
struct TMergeField {
    const char *name;    // the menu item's name ("miTitle")
    const char *caption; // its caption
    const char *placeholder;
};
// The supplier's and the order's fields.
const std::array<TMergeField, 5> &CustomerMergeFields();
const std::array<TMergeField, 3> &OrderMergeFields();

// Inserts the placeholder at the caret of the text; returns the caret after
// it.
int InsertMergeField(QString &text, int caret, const QString &placeholder);

// A stored stage whose title the editor changed while the order has
// progress at its position (completed or e-mailed).
struct TRetitledStage {
    int Number = 0; // stored stage number, 1 to 7
    QString OldTitle;
    QString NewTitle;
};

// What writing the chart's definitions does to the progress stored in the
// States row.
struct TStageProgressReview {
    // Stages of the stored chart that have progress and that the chart gives
    // another title: the user decides whether they lose it.
    QList<TRetitledStage> Retitled;
    // Stored stage numbers that the chart now titles while the progress
    // stored there belongs to no stage (the stored chart had ended before
    // them): it goes without asking.
    QList<int> Stale;
};

// Compares the chart with the States row. Positions the chart leaves empty
// need no review: the writer empties them with their progress. False when
// the row could not be read.
bool ReviewStageProgress(const QSqlDatabase &db, int stateID, const TGraphicalStateChart &chart,
                         TStageProgressReview &review);
