/*
 * Builds and copies the list of stages in a progress chart. AddState is the one place stages are
 * appended. Default stages come from a hand-written INI file of numbered "Stage n" sections, or
 * else from the built-in quote and order tables. BuiltInStageText uses the same tables to
 * recognise a stored English text and show it translated. Entry 0 may be the authorisation stage,
 * which shifts stored stage numbers by one, and CopyFrom drops it and resets all progress.
 */
#include "progresschart.h"

#include "core/database/dbvalues.h"
#include "core/translation.h"
#include "orderrecords.h"
#include "platform/inifile.h"

#include <QFileInfo>

TGraphicalStateChart::TGraphicalStateChart(TOrder *order, int kind, TOrderItem *item)
    : OwnerOrder(order)
    , OwnerItem(item)
    , ChartKind(kind)
{
}

TGraphicalStateChart::~TGraphicalStateChart() = default;

TGraphicalState &TGraphicalStateChart::AddState(const QString &title, bool completed, bool emailPrompt, bool emailed,
                                                bool overdue, bool current, const QString &emailText,
                                                const QDateTime &emailedDate, const QDateTime &completedDate)
{
    // Stages owns each stage, so ClearStages frees them all, together with any reference AddState
    // returned.
    auto s = std::make_unique<TGraphicalState>(this);
    s->StageTitle = cut255(title);
    s->Completed = completed;
    s->EmailPrompt = emailPrompt;
    s->Emailed = emailed;
    s->Overdue = overdue;
    s->Current = current;
    s->EmailText = cut255(emailText);
    s->EmailedDate = emailedDate;
    s->CompletedDate = completedDate;
    s->IsLast = false;
    Stages.push_back(std::move(s));
    return *Stages.back();
}

void TGraphicalStateChart::ClearStages()
{
    Stages.clear();
}

bool TGraphicalStateChart::HasAuthorisationStage() const
{
    return !Stages.empty() && Stages.front()->IsAuthorisation;
}

int TGraphicalStateChart::StoredStageNumber(int index) const
{
    // Example: with the authorisation stage, entry 0 gives 0 and entry 2 gives 2; without it,
    // entry 2 gives stored stage 3.
    return HasAuthorisationStage() ? index : index + 1;
}

// -- default stages ----------------------------------------------------------

namespace {

struct BuiltInStage {
    const char *title;
    bool emailPrompt;
    const char *emailText;
};

const BuiltInStage QuoteStages[] = {
    {"Quote Request", true,
     "Please see the attached Quotation Request [QUOTE_REQUEST_NO] and confirm price and delivery for the items."},
    {"Quote Received", true, "Thank you for sending your Quotation."},
    {"Order Placed", false, ""},
};

const BuiltInStage OrderStages[] = {
    {"Order Placed", true,
     "[SALES_CONTACT]\r\n\r\nPlease accept our order, [PURCHASE_ORDER_NO].  The order is attached.  Please "
     "acknowledge receipt of this order, also confirming the dispatch date.\r\n\r\nThanks."},
    {"Order Acknowledged", false, ""},
    {"Goods Received", true,
     "[SALES_CONTACT]\r\n\r\nI can confirm that our order, [PURCHASE_ORDER_NO], has been received.\r\n\r\n\r\nThanks."},
    {"Goods Checked", false, ""},
    {"OK to Pay", false, ""},
};

} // namespace

QString BuiltInStageText(const QString &text)
{
    // Returns the table's own pointer for a title or e-mail text equal to text; empty e-mail texts
    // are skipped, so they never match.
    auto english = [&text](const auto &stages) -> const char * {
        for (const BuiltInStage &s : stages)
            for (const char *source : {s.title, s.emailText})
                if (*source && text == QString::fromUtf8(source))
                    return source;
        return nullptr;
    };
    const char *source = english(QuoteStages);
    if (!source)
        source = english(OrderStages);
    // TranslateText gets the table's English source; unmatched text comes back unchanged.
    return source ? TranslateText(source) : text;
}

int TGraphicalStateChart::LoadDefaultStages(const QString &fileName, bool isQuote)
{
    // An empty name, a missing file or a path to a folder falls back to the built-in stages.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        AppendBuiltInStages(isQuote);
    else
        AppendStagesFromFile(fileName);
    return 0;
}

void TGraphicalStateChart::AppendBuiltInStages(bool isQuote)
{
    // Made in the language chosen by then; from there on they are the
    // user's own texts.
    auto append = [this](const auto &stages) {
        for (const BuiltInStage &s : stages)
            AddState(TranslateText(s.title), false, s.emailPrompt, false, false, true,
                     *s.emailText ? TranslateText(s.emailText) : QString(), QDateTime(), QDateTime());
    };
    if (isQuote)
        append(QuoteStages);
    else
        append(OrderStages);
}

void TGraphicalStateChart::AppendStagesFromFile(const QString &fileName)
{
    // The file is written by hand; IniFile keeps commas and quotes in the
    // texts exactly as typed. An unreadable file simply yields no stages.
    const IniFile ini(fileName);
    // At most MaxStoredStages sections are read, and the first without a StageText ends the list.
    // Example: with no Stage 3, the file's Stage 4 onwards is ignored.
    for (int n = 1; n <= MaxStoredStages; ++n) {
        const QString section = QStringLiteral("Stage %1").arg(n);
        const QString title = ini.readString(section, QStringLiteral("StageText"));
        if (title.isEmpty())
            break;
        // Only the first stage offers its e-mail unless the file says otherwise.
        const bool emailPrompt = ini.readBool(section, QStringLiteral("EmailPrompt"), n == 1);
        // Without an EmailText key, the text becomes "Stage n is complete"; a key that is present
        // is used exactly as written.
        QString emailText = ini.valueExists(section, QStringLiteral("EmailText"))
                                ? ini.readString(section, QStringLiteral("EmailText"))
                                : QStringLiteral("Stage %1 is complete").arg(n);
        // An INI value is one line: "<br>" stands for a line break.
        emailText.replace(QLatin1String("<br>"), QLatin1String("\r"));
        AddState(title, false, emailPrompt, false, false, true, emailText, QDateTime(), QDateTime());
    }
}

// -- copying -----------------------------------------------------------------

void TGraphicalStateChart::CopyFrom(const TGraphicalStateChart &source)
{
    // Copying onto itself returns at once; otherwise ClearStages would empty the source before it
    // is read.
    if (&source == this)
        return;
    ClearStages();
    // An empty source leaves this chart empty and keeps its own StateID.
    if (source.Stages.empty())
        return;
    // The authorisation stage comes from order columns rather than a stored definition. It is left
    // out, so the copy's stored stage n is entry n-1.
    const bool skipFirst = source.HasAuthorisationStage();
    for (std::size_t i = skipFirst ? 1 : 0; i < source.Stages.size(); ++i) {
        const TGraphicalState &s = *source.Stages[i];
        // A copy starts afresh: no progress, so no dates of it either.
        AddState(s.StageTitle, false, s.EmailPrompt, false, false, true, s.EmailText, QDateTime(), QDateTime());
    }
    // The copy takes over the source's StateID as well as its definitions.
    StateID = source.StateID;
}
