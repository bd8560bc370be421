// Every text the program hands to the dictionary has a German and a French
// entry, and no entry drops or adds a placeholder or a term of its source.
// The texts are read from the program's sources: the literal arguments of
// TranslateText and of the helpers that pass their text on to it, and the
// tables whose texts reach it through a variable.

#include "cppsourcetokens.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <optional>
#include <utility>

using namespace CppSourceTokens;

namespace {

// A function whose argument at `argument` reaches the dictionary. With a
// file, only calls in sources whose path holds it count: the name is too
// common to be taken everywhere. With a field, the argument is a list of
// records and the text is that field of each.
struct TextHelper {
    // Matched exactly against an identifier token that is directly followed by "(". Qualified
    // calls such as FormParts::text count as well, because the token before the name is "::".
    const char *name;
    // Zero-based index into the call's arguments as split at top-level commas. takeArgument skips
    // a call with fewer arguments.
    int argument;
    // Compared with QString::contains against the path relative to src. A folder prefix such as
    // "core/forms/options" therefore covers every file whose path holds it.
    const char *file = "";
    // Below zero, the argument itself holds the text. Otherwise the argument is a braced list, and
    // takeFields reads this position of each inner {...} record.
    int field = -1;
};

// Add a helper here when a new one passes a literal on to TranslateText (or
// to a form that TranslateForm translates).
const TextHelper Helpers[] = {
    {"TranslateText", 0},
    // Forms and their parts.
    {"text", 0},
    {"textLabel", 0, "core/forms/databaseinuse.cpp"},
    {"headerItem", 0, "core/forms/usermanager.cpp"},
    {"checkLogIn", 1},
    {"addNode", 2, "core/forms/newoptions.cpp"},
    {"button", 2, "orders/forms/followupdialogs.cpp"},
    {"button", 0, "reference/forms/activityreminders.cpp"},
    {"action", 0, "reference/forms/manageactivities.cpp"},
    {"hideRefused", 0},
    {"commandKeys", 3},
    {"tellProgress", 0, "exchange/forms/"},
    {"userForRightsCheck", 0, "core/users/usersession.cpp"},
    {"withHint", 0, "documents/mail/mailaccounts.cpp"},
    // The main window's command table.
    {"item", 1, "mainwindow/maincommands.cpp"},
    {"check", 1, "mainwindow/maincommands.cpp"},
    {"sub", 1, "mainwindow/maincommands.cpp"},
    // Engines: messages, placeholders and captions.
    {"orElse", 1, "orders/orderwizard.cpp"},
    {"orElse", 1, "orders/orderitemsstep.cpp"},
    {"figureLine", 2, "orders/financials.cpp"},
    {"makeFolderOrTell", 1, "orders/orderpdf.cpp"},
    {"makeFolderOrTell", 3, "orders/orderpdf.cpp"},
    {"report", 1, "orders/chartstorage.cpp"},
    {"tell", 0, "orders/chartrules.cpp"},
    {"tell", 1, "reference/supplierrows.cpp"},
    {"tell", 1, "reference/lookuptables.cpp"},
    {"tell", 0, "core/users/usermanagement.cpp"},
    {"changedRow", 0, "orders/ordercommit.cpp"},
    {"make", 0, "orders/ordercommit.cpp"},
    {"make", 1, "orders/ordercommit.cpp"},
    {"translated", 0, "reference/products.cpp"},
    {"translated", 0, "documents/forms/reportpreview.cpp"},
    {"valueOr", 1, "reference/suppliers.cpp"},
    {"programText", 0, "documents/mail/supportreport.cpp"},
    {"RunOrderStatement", 3, "orders/orderloader.cpp"},
    {"ReadSortedOrders", 2, "orders/orderloader.cpp"},
    {"DeleteIfUnused", 4},
    {"DeleteIfUnused", 5},
    {"deleteRow", 3, "reference/referencerows.cpp"},
    {"action", 1, "documents/forms/reportpreview.cpp"},
    {"link", 1, "reference/forms/manageproducts.cpp"},
    {"pageButton", 1, "exchange/forms/webupdate.cpp"},
    {"item", 1, "orders/forms/ordertreecontroller.cpp"},
    {"newLabel", 2, "orders/forms/ordersummarypanel.cpp"},
    {"newLink", 2, "orders/forms/ordersummarypanel.cpp"},
    // A toolbar's entries made by a helper of the window.
    {"action", 1, "reference/forms/managesuppliers.cpp"},
    {"askForCompanyDetails", 1, "orders/forms/ordercreationcommands.cpp"},
    {"fillNamedList", 2, "orders/forms/financialspanels.cpp"},
    {"fillNamedList", 3, "orders/forms/financialspanels.cpp"},
    {"addList", 2, "orders/forms/financialspanels.cpp"},
    {"TProductDialog", 1, "reference/forms/productdialogs.cpp"},
    {"TProductDialog", 2, "reference/forms/productdialogs.cpp"},
    // The settings whose English defaults follow the language.
    {"addText", 3, "core/settings.cpp"},
    // The options dialog's pages, which TranslateForm translates.
    {"OptionsPage", 1, "core/forms/options"},
    {"checkBox", 1, "core/forms/options"},
    {"pushButton", 1, "core/forms/options"},
    {"addRow", 1, "core/forms/options"},
    {"note", 0, "core/forms/options"},
    {"buttonPage", 2, "core/forms/options"},
    {"editGroup", 0, "core/forms/options"},
    {"editGroup", 1, "core/forms/options", 2},
    {"addTab", 1, "core/forms/newoptions.cpp"},
};

// The forms TranslateForm translates whole (the panels a window builds into
// itself with them), and the calls that put a text on one of their widgets.
const char *const TranslatedForms[] = {"core/forms/options", "core/forms/newoptions.cpp",
                                       "core/forms/selectlanguage.cpp", "mainwindow/main",
                                       "orders/forms/followupcommands.cpp", "orders/forms/ordersummarypanel.cpp"};
// Allowed as member calls too, unlike Helpers. helpersFor adds all of them only for sources whose
// path holds one of TranslatedForms, so label.setText("x") elsewhere is not read.
const TextHelper WidgetTexts[] = {
    {"QLabel", 0},  {"QCheckBox", 0}, {"QRadioButton", 0}, {"QPushButton", 0},   {"QGroupBox", 0},
    {"QAction", 0}, {"QMenu", 0},     {"setText", 0},      {"setTitle", 0},      {"setWindowTitle", 0},
    {"setToolTip", 0}, {"addTab", 1}, {"addAction", 0},    {"addMenu", 0},       {"setTabText", 1},
    {"setAccessibleName", 0}, {"button", 0}, {"addItem", 0},
};

// A variable whose literals all reach the dictionary (field < 0), or, for a
// table of records, the literal at one position of each record. Every
// declaration or assignment of the name in the file counts.
struct TextTable {
    // Compared with endsWith, unlike TextHelper::file, so the entry names one file exactly by its
    // tail.
    const char *file;
    // Every identifier token with this exact text is tried. Only those followed by "=" or "{"
    // (after brackets and qualifiers) are read.
    const char *name;
    // Below zero, every string token of the value is taken one by one. Otherwise takeFields reads
    // this position of each record.
    int field = -1;
};

// findsTheProgramsTexts fails for any entry that scanTables never sees. The same file and name may
// appear twice to read two positions of the same records.
const TextTable Tables[] = {
    {"orders/forms/followupdialogs.cpp", "columns", 0},
    {"orders/forms/followupdialogs.cpp", "statusText"},
    {"orders/forms/orderpdfcommands.cpp", "OrderTexts"},
    {"orders/forms/orderpdfcommands.cpp", "QuoteTexts"},
    {"documents/mail/mailaccounts.cpp", "builtIn"},
    {"documents/activityreport.cpp", "countLabels"},
    {"documents/reportinvoicingsummary.cpp", "labels"},
    {"documents/reportinvoicingsummary.cpp", "rowLabels"},
    {"documents/classicorderreport.cpp", "headings"},
    {"documents/supplierlistreport.cpp", "labels"},
    {"core/translation.cpp", "languages", 1},
    {"orders/orderloader.h", "MissingSupplierText"},
    {"orders/orderloader.h", "MissingProductText"},
    {"orders/orderloader.cpp", "failed"},
    {"orders/orderitemsstep.cpp", "CurrencyMismatchEnd"},
    {"orders/orderpdf.cpp", "Aborted"},
    {"reference/orderreminders.h", "NotStarted"},
    {"reference/orderreminders.h", "InProgress"},
    {"reference/orderreminders.h", "Completed"},
    {"reference/orderreminders.h", "Statuses"},
    {"reference/orderreminders.h", "Types"},
    {"reference/orderreminders.h", "Priorities"},
    {"core/lock/lockfiles.h", "ClockErrorText"},
    {"exchange/teamworking.cpp", "StatusTexts"},
    {"exchange/teamworking.cpp", "DatabaseCaptions"},
    {"exchange/teamworking.cpp", "PdfCaptions"},
    {"core/lock/audittrail.h", "InsertErrorText"},
    {"documents/mail/mailaccounts.cpp", "FirewallHint"},
    {"documents/mail/sentmaillog.cpp", "OrderSentEmailHeaders"},
    {"documents/mail/sentmaillog.cpp", "AllSentEmailHeaders"},
    {"documents/activityreport.cpp", "headings", 1},
    {"documents/reportexport.cpp", "filters", 0},
    {"documents/reportcriteria.cpp", "commands", 1},
    {"reference/lookuptables.cpp", "storages", 5},
    {"reference/supplierrows.cpp", "CheckingSupplierFailed"},
    {"reference/forms/editlookup.cpp", "missing"},
    {"orders/orderpdf.cpp", "cannotCreate"},
    {"core/settings.cpp", "orderMails"},
    {"core/settings.cpp", "quoteMails"},
    {"core/settings.h", "ReportFooterPlaceholder"},
    {"core/settings.h", "QuoteFooterPlaceholder"},
    {"core/optionsrules.cpp", "table", 5},
    {"orders/progresschart.cpp", "QuoteStages", 0},
    {"orders/progresschart.cpp", "QuoteStages", 2},
    {"orders/progresschart.cpp", "OrderStages", 0},
    {"orders/progresschart.cpp", "OrderStages", 2},
    // Values shown in the language: a placeholder and the default rows.
    {"exchange/importmapping.h", "NoImportTarget"},
    {"orders/progresschart.h", "HeaderCaption"},
    {"reference/defaultrows.cpp", "CarrierNames"},
    {"reference/defaultrows.cpp", "DeliveryCharges", 1},
    {"reference/defaultrows.cpp", "PaymentMethods"},
    {"orders/orderpdf.h", "NoOrderPdfFound"},
    {"documents/forms/sentemaillog.cpp", "headers"},
    {"orders/sampleorders.cpp", "Memos", 1},
    {"orders/progresschart.h", "OrderAuthorisedTitle"},
    {"orders/progresschart.h", "QuoteAuthorisedTitle"},
    {"reference/defaultrows.cpp", "DepartmentNames"},
    {"reference/forms/productdialogs.cpp", "prices", 0},
    // The import targets, shown by their names in the language.
    {"exchange/supplierimport.cpp", "columns"},
    {"exchange/productimport.cpp", "targets"},
    {"exchange/productimport.cpp", "OrderCodeTarget"},
    {"exchange/productimport.cpp", "DescriptionTarget"},
    {"exchange/productimport.cpp", "PriceTarget"},
    {"exchange/productimport.h", "ProductSupplierTarget"},
    {"exchange/productimport.h", "ProductOrderUnitsTarget"},
    // Captions of the options pages kept in tables.
    {"core/optionsrules.cpp", "table", 1},
    {"core/forms/optionscompanydetailspage.cpp", "Rows", 2},
    {"core/forms/optionsmodernlayoutpage.cpp", "AlignmentSides"},
};

// A source whose designated initializers (.caption = "...") hold texts, but
// for the fields named here (object names, lock notices).
struct DesignatedTexts {
    // Matched with endsWith against the relative path.
    const char *file;
    // Field names after "." whose values are never read as texts.
    QStringList except;
};

// Read by scanDesignated for every ". name =" sequence in the listed files.
const DesignatedTexts Designated[] = {
    {"reference/lookuptables.cpp", {"listClass", "editClass", "commandName", "lockAction"}},
    {"core/forms/optionsmodernlayoutpage.cpp",
     {"pageName", "checkName", "editName", "footerCheckName", "footerName", "extraAlignmentPrefix",
      "footerAlignmentPrefix"}},
};

// One finding. where is built from the path relative to src and the line of the token that starts
// the call, table name or designator.
struct Found {
    // The decoded literal for texts and untranslated. For built, it is the first token of the
    // argument. For glued, it is left empty.
    QString text;
    QString where; // file:line
};

// scanSource fills one Scan per file, and scanProgram appends the lists of every file into one.
struct Scan {
    // Each of these must have a finished entry in every dictionary.
    QList<Found> texts;
    QList<Found> built;         // a helper's argument made of literals and more
    QList<Found> glued;         // a translated text joined to English or to another translation
    QList<Found> untranslated;  // a message box's text that never meets the dictionary
    // Filled even when the table holds no literal, so a found but empty table still counts as
    // seen.
    QSet<QString> tablesSeen;   // "file name" of each table found
};

// Whether a range holds a literal that is not already handed to the
// dictionary inside it.
bool hasOwnString(const QList<Token> &t, Range r)
{
    // Turns true at the first string token but can still be overturned by a later "=" or
    // translating name. `QStringLiteral("Order ") + number` ends true, which makes the call a
    // built text. `const char *caption = ""` ends false.
    bool found = false;
    for (qsizetype i = r.begin; i < r.end; ++i) {
        if (isPunct(t[i], "=")) // a parameter's default in a declaration
            return false;
        // Only the two translating names are checked here. Any other helper inside the range is
        // handled by findUntranslated itself.
        const bool translating = t[i].text == QLatin1String("TranslateText") || t[i].text == QLatin1String("text");
        if (t[i].kind == Token::Identifier && translating)
            return false;
        // Any string kind counts, including wrapped, raw and prefixed literals as the tokenizer
        // reports them.
        found = found || t[i].kind == Token::String;
    }
    return found;
}

// Declared ahead because scanHelpers calls it and it is defined after takeFields.
void takeArgument(const QList<Token> &t, qsizetype call, const TextHelper &h, const QString &path, Scan &scan);

// The helpers that count in a source, each with whether it may be called as
// a member (a widget's setter) or only as a free function (a query row's
// text("Name") is not the form helper text("Name")).
QList<std::pair<TextHelper, bool>> helpersFor(const QString &path)
{
    // The bool is false for Helpers, so they match only free or qualified calls. It is true for
    // WidgetTexts, which are usually member setters.
    QList<std::pair<TextHelper, bool>> helpers;
    for (const TextHelper &h : Helpers)
        if (path.contains(QLatin1String(h.file)))
            helpers.append({h, false});
    // For a path under mainwindow/main, every WidgetTexts call counts, including free calls such
    // as a local button(...).
    for (const char *form : TranslatedForms)
        if (path.contains(QLatin1String(form)))
            for (const TextHelper &h : WidgetTexts)
                helpers.append({h, true});
    return helpers;
}

// The index of the bracket opening the one at close, or -1.
qsizetype opening(const QList<Token> &t, qsizetype close)
{
    // Brackets of all kinds share one depth and are not paired by type. The token at close itself
    // raises depth to one, and the first opener that brings it back to zero is returned.
    int depth = 0;
    for (qsizetype i = close; i >= 0; --i) {
        if (isPunct(t[i], ")") || isPunct(t[i], "]") || isPunct(t[i], "}"))
            ++depth;
        else if (isPunct(t[i], "(") || isPunct(t[i], "[") || isPunct(t[i], "{"))
            if (--depth == 0)
                return i;
    }
    // Reached when the openers run out before the count balances.
    return -1;
}

// Whether [begin, end) is a literal holding words or digits once its markup
// is left out: English joined to a translated text. Punctuation, line breaks
// and markup between a caption and its value are not words.
bool isWords(const QList<Token> &t, qsizetype begin, qsizetype end)
{
    // literalTexts yields nothing when the range is not made only of literals. A variable, a call
    // such as QString::number(n) or a TranslateText(...) therefore never counts as words here.
    const auto texts = literalTexts(t, begin, end);
    if (!texts)
        return false;
    // Tags are stripped first, so "</b>" leaves nothing. " - " and "\n\n" have no letter or digit.
    // "#1\n\n" keeps the digit 1 and counts as words.
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9]"));
    // s is a copy, so remove() does not touch the list.
    for (QString s : *texts)
        if (s.remove(markup).contains(word))
            return true;
    return false;
}

bool inOperand(const Token &x)
{
    // Identifiers, literals and numbers continue an operand, and so do member and scope operators.
    // Any other punctuation, such as "+", "," or "?", ends it.
    return x.kind != Token::Punct || x.text == QLatin1String(".") || x.text == QLatin1String("->")
           || x.text == QLatin1String("::");
}

// Where the operand ending before end begins, and where the one beginning at
// begin ends: names, literals, member calls and bracketed groups.
qsizetype operandStart(const QList<Token> &t, qsizetype end)
{
    // Walks left from end. On a ")" or "]" it jumps to the matching opener, so
    // `QString::number(n)` is taken whole. A "}" stops the walk.
    qsizetype i = end;
    while (i > 0) {
        if (isPunct(t[i - 1], ")") || isPunct(t[i - 1], "]")) {
            const qsizetype open = opening(t, i - 1);
            // An unbalanced bracket leaves the operand starting just after it.
            if (open < 0)
                break;
            i = open;
        } else if (inOperand(t[i - 1])) {
            --i;
        } else {
            break;
        }
    }
    return i;
}

qsizetype operandEnd(const QList<Token> &t, qsizetype begin)
{
    // Walks right. Over `TranslateText("Size = %1").arg(n)` it passes the name, jumps the group,
    // takes ".", "arg" and the next group, and stops at the "+" that follows.
    qsizetype i = begin;
    while (i < t.size()) {
        if (isPunct(t[i], "(") || isPunct(t[i], "[")) {
            const qsizetype close = closing(t, i);
            // An unclosed bracket ends the operand at the bracket itself.
            if (close < 0)
                break;
            i = close + 1;
        } else if (inOperand(t[i])) {
            ++i;
        } else {
            break;
        }
    }
    return i;
}

bool isTranslation(const QList<Token> &t, qsizetype at)
{
    // Bounds-checked, because findGlue asks about the token after a "+" that may be the last one.
    return at < t.size() && t[at].kind == Token::Identifier && t[at].text == QLatin1String("TranslateText");
}

// A translated text is glued when the sum it stands in holds English words
// of its own, or when another translation follows or precedes it directly.
void findGlue(const QList<Token> &t, qsizetype call, const QString &path, Scan &scan)
{
    // next is true only for the first operand after the call; the loop's step clears it. Only a
    // translation directly after this one counts, so a later `+ TranslateText("Outstanding:")`
    // behind `u' ' + paid + u", "` does not glue.
    bool glued = false;
    bool next = true;
    // The loop stops at the first non-"+" or once glued is set. Each pass jumps to the end of the
    // operand it has just checked.
    for (qsizetype k = operandEnd(t, call); k < t.size() && isPunct(t[k], "+") && !glued; next = false) {
        const qsizetype end = operandEnd(t, k + 1);
        // With `TranslateText("New") + TranslateText("Supplier")`, the first pass sees the second
        // call and sets glued. With `.arg(n) + u" bytes"`, the words in the literal set it.
        glued = (next && isTranslation(t, k + 1)) || isWords(t, k + 1, end);
        k = end;
    }
    // Only literals with words are checked going left. A translation standing before this one
    // found this call in its own forward pass.
    for (qsizetype k = call - 1; k > 0 && isPunct(t[k], "+") && !glued;) {
        const qsizetype begin = operandStart(t, k);
        glued = isWords(t, begin, k); // a translation before was seen from its side
        k = begin - 1;
    }
    if (glued)
        scan.glued.append({QString(), path + QLatin1Char(':') + QString::number(t[call].line)});
}

// A message whose text holds English words but no translation at all.
void findUntranslated(const QList<Token> &t, qsizetype call, const QString &path, Scan &scan)
{
    // scanHelpers calls this only where the token after the name is "(", so the argument list
    // starts two tokens after the name.
    const qsizetype close = closing(t, call + 1);
    if (close < 0)
        return;
    const QList<Range> args = splitAtCommas(t, call + 2, close);
    // A first argument with no literal of its own is passed over. This covers a variable, or one
    // that holds TranslateText or text.
    if (args.isEmpty() || !hasOwnString(t, args.first()))
        return;
    // A helper of this source (translated("...")) hands its text on.
    const QList<std::pair<TextHelper, bool>> helpers = helpersFor(path);
    // Any identifier naming a helper of this path counts, member or not. For a path whose Helpers
    // include translated, `ShowInfoMessage(translated("..."))` is left alone.
    for (qsizetype i = args.first().begin; i < args.first().end; ++i)
        for (const auto &h : helpers)
            if (t[i].kind == Token::Identifier && t[i].text == QLatin1String(h.first.name))
                return;
    // Only the first literal with words is reported, once per call. With `u"Checkpoint - #" +
    // QString::number(n)`, that literal is the one kept.
    for (qsizetype i = args.first().begin; i < args.first().end; ++i)
        if (t[i].kind == Token::String && isWords(t, i, i + 1)) {
            scan.untranslated.append({t[i].text, path + QLatin1Char(':') + QString::number(t[call].line)});
            return;
        }
}

void scanHelpers(const QList<Token> &t, const QString &path, Scan &scan)
{
    // The helper list depends only on the path, so it is built once per source.
    const QList<std::pair<TextHelper, bool>> helpers = helpersFor(path);
    // Each identifier directly followed by "(" is a candidate call; all other tokens are passed
    // over.
    for (qsizetype i = 0; i + 1 < t.size(); ++i) {
        if (t[i].kind != Token::Identifier || !isPunct(t[i + 1], "("))
            continue;
        const QString &name = t[i].text; // FormParts::text is text
        // Member calls are recognised only through "." or "->". A call through "::" stays a free
        // call.
        const bool member = i > 0 && (isPunct(t[i - 1], ".") || isPunct(t[i - 1], "->"));
        // QFont text("Sans") declares a variable.
        static const QStringList keywords = {"return", "else", "case", "co_return"};
        // An identifier before the name makes it a declaration, such as `QFont text("Sans")`. The
        // listed keywords are exempt, so `return text("Yes")` is still read.
        if (i > 0 && t[i - 1].kind == Token::Identifier && !keywords.contains(t[i - 1].text))
            continue;
        // A name may match several entries, such as editGroup at arguments 0 and 1. Each entry
        // reads its own argument of the same call.
        for (const auto &[h, memberToo] : helpers)
            if (name == QLatin1String(h.name) && (memberToo || !member))
                takeArgument(t, i, h, path, scan);
        // Glue is looked for only around free calls. `x.TranslateText("A") + ...` is left alone.
        if (name == QLatin1String("TranslateText") && !member)
            findGlue(t, i, path, scan);
        if ((name == QLatin1String("ShowInfoMessage") || name == QLatin1String("ShowTaskMessage")) && !member)
            findUntranslated(t, i, path, scan);
    }
}

void takeFields(const QList<Token> &t, Range list, int field, const QString &where, Scan &scan)
{
    // Needs at least a brace pair starting with "{". The caller's range must end just past the
    // matching "}", which is why one token is dropped at each end.
    if (list.end - list.begin < 2 || !isPunct(t[list.begin], "{"))
        return;
    for (const Range &record : splitAtCommas(t, list.begin + 1, list.end - 1)) {
        // Elements that are not braced records, such as a plain literal or a name, are passed
        // over.
        if (!isPunct(t[record.begin], "{"))
            continue;
        const QList<Range> fields = splitAtCommas(t, record.begin + 1, record.end - 1);
        // A record too short to have the field is passed over. So is a field that is not purely
        // literal, such as 40 or a variable.
        if (field < fields.size())
            if (const auto texts = literalTexts(t, fields[field].begin, fields[field].end))
                for (const QString &s : *texts)
                    scan.texts.append({s, where});
    }
}

void takeArgument(const QList<Token> &t, qsizetype call, const TextHelper &h, const QString &path, Scan &scan)
{
    // The argument list starts two tokens after the name, as in findUntranslated.
    const qsizetype close = closing(t, call + 1);
    if (close < 0)
        return;
    const QList<Range> args = splitAtCommas(t, call + 2, close);
    // A call with too few arguments, such as a declaration with fewer parameters, yields nothing.
    if (h.argument >= args.size())
        return;
    const Range a = args[h.argument];
    const QString where = path + QLatin1Char(':') + QString::number(t[call].line);
    // The order matters. A field entry never reaches the literal or built checks, and an argument
    // that is wholly literal is never reported as built.
    if (h.field >= 0)
        takeFields(t, a, h.field, where, scan);
    else if (const auto texts = literalTexts(t, a.begin, a.end))
        for (const QString &s : *texts)
            scan.texts.append({s, where});
    else if (hasOwnString(t, a))
        scan.built.append({t[a.begin].text, where});
}

void scanTables(const QList<Token> &t, const QString &path, Scan &scan)
{
    // Every table entry is tried against every file. An entry matches only when the path ends with
    // its file.
    for (const TextTable &table : Tables) {
        if (!path.endsWith(QLatin1String(table.file)))
            continue;
        bool seen = false;
        for (qsizetype i = 0; i < t.size(); ++i) {
            if (t[i].kind != Token::Identifier || t[i].text != QLatin1String(table.name))
                continue;
            // name[..](..) = {..} / = "..." / {..}, or a function's body.
            qsizetype j = i + 1;
            // Skips array sizes and a parameter list, so `columns[2] = {...}` and `statusText(int
            // s) {...}` both reach the value or body.
            while (j < t.size() && (isPunct(t[j], "[") || isPunct(t[j], "(")))
                j = closing(t, j) + 1;
            // Skips words such as const or noexcept between a function's parameters and its body.
            while (j < t.size() && t[j].kind == Token::Identifier) // const, noexcept
                ++j;
            // Only an "=" or "{" after the name counts. A use such as `columns[i].header` or a
            // call `statusText(s);` is not read. An "=" directly after that token also rules it
            // out.
            if (j + 1 >= t.size() || !(isPunct(t[j], "=") || isPunct(t[j], "{")) || isPunct(t[j + 1], "="))
                continue;
            // Set at the first declaration or assignment found, even if its value holds no
            // literal.
            seen = true;
            if (isPunct(t[j], "="))
                ++j;
            qsizetype end = j;
            // A braced value or function body runs to its matching "}". Otherwise the value runs
            // to the next ";".
            if (isPunct(t[j], "{"))
                end = closing(t, j) + 1;
            else
                while (end < t.size() && !isPunct(t[end], ";"))
                    ++end;
            const QString where = path + QLatin1Char(':') + QString::number(t[i].line);
            // With no field, each string token in the value is its own text. `s ? "Fully received"
            // : "Nothing received"` yields both.
            if (table.field < 0) {
                for (qsizetype k = j; k < end; ++k)
                    if (t[k].kind == Token::String)
                        scan.texts.append({t[k].text, where});
                continue;
            }
            // takeFields needs t[j] to be "{", so a field entry reads only braced initializers.
            takeFields(t, {j, end}, table.field, where, scan);
        }
        if (seen)
            scan.tablesSeen.insert(QLatin1String(table.file) + QLatin1Char(' ') + QLatin1String(table.name));
    }
}

void scanDesignated(const QList<Token> &t, const QString &path, Scan &scan)
{
    for (const DesignatedTexts &d : Designated) {
        if (!path.endsWith(QLatin1String(d.file)))
            continue;
        // Looks for ". name =", so a member assignment like `x.caption = "..."` in these files
        // counts too.
        for (qsizetype i = 0; i + 3 < t.size(); ++i) {
            if (!isPunct(t[i], ".") || t[i + 1].kind != Token::Identifier || !isPunct(t[i + 2], "=")
                || d.except.contains(t[i + 1].text))
                continue;
            // The value runs to the comma or brace that ends it.
            qsizetype end = i + 3;
            while (end < t.size() && !isPunct(t[end], ",") && !isPunct(t[end], "}")) {
                // Groups are jumped whole, so the commas inside `f(a, b)` or `{1, 2}` do not end
                // the value.
                if (isPunct(t[end], "(") || isPunct(t[end], "{") || isPunct(t[end], "["))
                    end = closing(t, end);
                // An unclosed group stops the scan of the whole file.
                if (end < 0)
                    return;
                ++end;
            }
            // `.inUse = n ? "In use" : "Used"` yields both literals, while `.count = 3` yields
            // none.
            if (const auto texts = literalTexts(t, i + 3, end))
                for (const QString &s : *texts)
                    scan.texts.append({s, path + QLatin1Char(':') + QString::number(t[i].line)});
        }
    }
}

Scan scanSource(const QString &path, const QString &code)
{
    // path is relative to src, as in "core/forms/formparts.cpp". It decides which Helpers,
    // WidgetTexts, Tables and Designated entries apply, which is how the tests choose them.
    Scan scan;
    const QList<Token> tokens = tokenize(code);
    scanHelpers(tokens, path, scan);
    scanTables(tokens, path, scan);
    scanDesignated(tokens, path, scan);
    return scan;
}

QString sourceFolder()
{
    // PURVEXA_SOURCE_DIR must be a string literal macro defined by the build, because it is joined
    // to "/src" at compile time.
    return QStringLiteral(PURVEXA_SOURCE_DIR "/src");
}

Scan scanProgram()
{
    Scan all;
    // Recurses into every folder under src and reads both sources and headers, since several
    // tables live in headers.
    QDirIterator it(sourceFolder(), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is passed over without failing the test.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // Drops the folder and the slash after it, giving the relative form the tables use. Files
        // are read as UTF-8.
        const Scan s = scanSource(path.mid(sourceFolder().size() + 1), QString::fromUtf8(f.readAll()));
        all.texts += s.texts;
        all.built += s.built;
        all.glued += s.glued;
        all.untranslated += s.untranslated;
        all.tablesSeen += s.tablesSeen;
    }
    return all;
}

// ---------------------------------------------------------------------------
// The dictionary files.

struct Entry {
    // The text exactly as in the source element, used as the dictionary key.
    QString source;
    QString translation;
    // True when the translation element has no type attribute. A translation marked with a type,
    // such as unfinished, gives false.
    bool finished;
};

QList<Entry> readDictionary(const QString &path)
{
    QList<Entry> entries;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return entries;
    // Only message, source and translation elements are looked at; contexts and locations are
    // passed over.
    QXmlStreamReader xml(&f);
    Entry e;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            // Each message starts from an empty entry, so a message without a translation keeps an
            // empty, unfinished one.
            e = Entry{};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            e.source = xml.readElementText();
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            e.finished = type.isEmpty();
            e.translation = xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Appended only at the end of a message, so a message cut off by a read error is not
            // kept.
            entries.append(e);
        }
    }
    if (xml.hasError())
        entries.append({QStringLiteral("<unreadable: %1>").arg(xml.errorString()), QString(), false});
    return entries;
}

QString dictionaryFile(const QString &code)
{
    // code is the language code from everyTextHasAnEntry_data, such as "de". The dictionaries are
    // read from the source tree, not from a built copy.
    return sourceFolder() + QStringLiteral("/core/translations/purvexa_%1.ts").arg(code);
}

// The placeholders (%1) and terms (PROGRAM_NAME) a text holds, sorted.
QStringList markers(const QString &text)
{
    // Matches %n placeholders and upper-case words with at least one underscore between parts. A
    // single upper-case word without an underscore is not a term.
    static const QRegularExpression marker(QStringLiteral("%\\d+|\\b[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+\\b"));
    QStringList found;
    for (const auto &m : marker.globalMatch(text))
        found << m.captured();
    // Sorting lets a translation reorder its placeholders. Duplicates stay, so a text using %1
    // twice must keep it twice.
    found.sort();
    return found;
}

// The texts a scan found, in the order found.
QStringList textsOf(const Scan &scan)
{
    // Only scan.texts is read here; built, glued and untranslated findings have their own reports.
    QStringList texts;
    for (const Found &f : scan.texts)
        texts << f.text;
    return texts;
}

QString shown(const QString &text)
{
    // Line breaks become visible escapes, so each warning stays on one line.
    QString s = text;
    return s.replace(QLatin1Char('\n'), QLatin1String("\\n")).replace(QLatin1Char('\r'), QLatin1String("\\r"));
}

} // namespace

// QTest runs these slots in declaration order. Each slot with a _data partner runs once per row of
// its table.
class TstTranslationCoverage : public QObject
{
    Q_OBJECT
private slots:
    // Scans small snippets under a path that brings only the helpers with no file.
    void readsLiterals_data();
    void readsLiterals();
    void readsTables();
    // Runs the scanner over the real sources and checks that known texts and every table are
    // found.
    void findsTheProgramsTexts();
    void findsGluedTexts_data();
    void findsGluedTexts();
    void findsUntranslatedMessages_data();
    void findsUntranslatedMessages();
    // Fails on any built, glued or untranslated finding in the program.
    void everyTextIsWhole();
    // Runs once per language, requiring a finished entry for every found text.
    void everyTextHasAnEntry_data();
    void everyTextHasAnEntry();
    void entriesKeepPlaceholdersAndTerms_data();
    void entriesKeepPlaceholdersAndTerms();
};

// Column built counts the arguments that mix a literal with other code.
void TstTranslationCoverage::readsLiterals_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("built");
    QTest::addRow("plain") << R"(TranslateText("Save"))" << QStringList{"Save"} << 0;
    QTest::addRow("wrapped") << R"(TranslateText(QStringLiteral("A")); TranslateText(QLatin1String("B"));)"
                             << QStringList{"A", "B"} << 0;
    QTest::addRow("qualified wrapper") << R"(TranslateText(QString::fromUtf8("Größe")))" << QStringList{"Größe"}
                                       << 0;
    // Adjacent literals on several lines, and with mixed prefixes, are expected to be joined into
    // one text.
    QTest::addRow("adjacent, over lines") << "TranslateText(QStringLiteral(\"One \"\n  \"two \" u8\"three\"))"
                                          << QStringList{"One two three"} << 0;
    QTest::addRow("escapes") << R"(TranslateText("a\n\"b\"\t\\ \x41\101 \u00e9"))"
                             << QStringList{"a\n\"b\"\t\\ AA é"} << 0;
    QTest::addRow("raw") << "TranslateText(R\"x(a \"b\" \\n)x\")" << QStringList{"a \"b\" \\n"} << 0;
    QTest::addRow("utf-16") << R"(TranslateText(u"Z"))" << QStringList{"Z"} << 0;
    QTest::addRow("choice") << R"(TranslateText(n == 1 ? "one" : QStringLiteral("many")))"
                            << QStringList{"one", "many"} << 0;
    QTest::addRow("comments skipped") << "// TranslateText(\"no\")\n/* TranslateText(\"no\") */ TranslateText(\"yes\")"
                                      << QStringList{"yes"} << 0;
    QTest::addRow("argument of a helper") << R"(FormParts::text("Edit"); text("Add");)" << QStringList{"Edit", "Add"}
                                          << 0;
    // The literal is joined to a variable, so it is counted as built rather than taken as a text.
    QTest::addRow("glued at run time") << R"(TranslateText(QStringLiteral("Order ") + number))" << QStringList{} << 1;
    QTest::addRow("filled in first") << R"(TranslateText(QStringLiteral("Order %1").arg(n)))" << QStringList{} << 1;
    QTest::addRow("variable") << "TranslateText(caption)" << QStringList{} << 0;
    // text is a free-only helper, so neither member call is read.
    QTest::addRow("member of the same name") << R"(q.text("Name"); row->text("Name");)" << QStringList{} << 0;
    // The "=" in the argument stops hasOwnString, so a declaration's default is neither a text nor
    // a built argument.
    QTest::addRow("default of a parameter") << R"(QLabel *text(const char *caption = ""))"
                                            << QStringList{} << 0;
    // The declaration is passed over because an identifier precedes the name. The call after
    // return is read.
    QTest::addRow("variable of the same name") << R"(QFont text("Sans"); return text("Yes");)" << QStringList{"Yes"}
                                               << 0;
}

void TstTranslationCoverage::readsLiterals()
{
    QFETCH(QString, code);
    QFETCH(QStringList, texts);
    QFETCH(int, built);
    // This path matches no file-bound Helpers entry and no TranslatedForms entry, so only the
    // helpers with no file apply.
    const Scan s = scanSource(QStringLiteral("core/forms/formparts.cpp"), code);
    QCOMPARE(textsOf(s), texts);
    QCOMPARE(s.built.size(), built);
}

void TstTranslationCoverage::readsTables()
{
    // The function body and the table of records are both declared entries for
    // followupdialogs.cpp.
    const QString code = QStringLiteral(R"(
        const char *statusText(int s) { return s ? "Fully received" : "Nothing received"; }
        const struct { const char *header; int width; } columns[2] = {{"Qty", 40}, {QStringLiteral("Part"), 80}};
    )");
    QStringList found = textsOf(scanSource(QStringLiteral("orders/forms/followupdialogs.cpp"), code));
    // Sorted, because texts come out table by table, in Tables order, not in source order.
    found.sort();
    QCOMPARE(found, (QStringList{"Fully received", "Nothing received", "Part", "Qty"}));

    // listClass is excepted for this file, and .count holds no literal.
    const Scan designated = scanSource(QStringLiteral("reference/lookuptables.cpp"),
                                       QStringLiteral(R"({.listClass = "TfrmList", .caption = "Manage Units",
                                                          .inUse = n ? "In use" : "Used", .count = 3})"));
    QCOMPARE(textsOf(designated), (QStringList{"Manage Units", "In use", "Used"}));
}

void TstTranslationCoverage::findsTheProgramsTexts()
{
    // Scans the real program, so this test depends on the source tree being present under
    // PURVEXA_SOURCE_DIR.
    const Scan s = scanProgram();
    const QStringList found = textsOf(s);
    const QSet<QString> texts(found.begin(), found.end());
    // One of each way in: a plain call, the command table, an options page, a
    // table of records, a function's texts, a constant, a setting's default
    // (one of a table too), a footer placeholder and a built-in stage.
    for (const char *known : {"OK", "Hide Completed", "Automatically generate Purchase Order Numbers", "German",
                              "Fully received", "Product not found", "For the attention of:",
                              "Please cancel the above Purchase Order.",
                              "Please enter your Report Footer in Options on the Tools menu.", "Order Placed"})
        QVERIFY2(texts.contains(QLatin1String(known)), known);
    // A lower bound that catches a scanner that finds almost nothing, for example after a
    // tokenizer change.
    QVERIFY(texts.size() > 500);
    // A table renamed or moved would drop its texts from the check unseen.
    for (const TextTable &table : Tables) {
        const QString name = QLatin1String(table.file) + QLatin1Char(' ') + QLatin1String(table.name);
        QVERIFY2(s.tablesSeen.contains(name), qPrintable(name));
    }
}

// Column glued counts the TranslateText calls that findGlue reports.
void TstTranslationCoverage::findsGluedTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("glued");
    QTest::addRow("two translations") << R"(TranslateText("New") + TranslateText("Supplier"))" << 1;
    // The value v sits between them, so the words are found on a later pass of the forward loop.
    QTest::addRow("words after a value") << R"(TranslateText("Version (") + v + QStringLiteral(" instead of ") + w)"
                                         << 1;
    QTest::addRow("filled in, then words") << R"(TranslateText("Size = %1").arg(n) + u" bytes")" << 1;
    // Captions followed by values with only spacing and a comma between them are not glue. The
    // second translation is not directly after the first.
    QTest::addRow("two captions and values")
        << R"(TranslateText("Paid:") + u' ' + paid + u", " + TranslateText("Outstanding:") + u' ' + due)" << 0;
    // The digit in "#1" counts as a word.
    QTest::addRow("words right after") << R"(TranslateText("Error in data.") + QStringLiteral("#1\n\n"))" << 1;
    QTest::addRow("words before") << R"(u"Purvexa " + TranslateText("Debug"))" << 1;
    QTest::addRow("caption and value") << R"(TranslateText("Memos for: ") + number)" << 0;
    QTest::addRow("separator") << R"(TranslateText("Order Reminder") + QStringLiteral(" - ") + date)" << 0;
    // The second translation follows a literal, not the first call directly, and "\n\n" has no
    // words.
    QTest::addRow("paragraphs") << R"(TranslateText("One.") + QStringLiteral("\n\n") + TranslateText("Two."))" << 0;
    // The tags on both sides are stripped before looking for words.
    QTest::addRow("markup") << R"(QStringLiteral("<html><b>") + TranslateText("Total") + QStringLiteral("</b>"))"
                            << 0;
    // findGlue runs only for free calls.
    QTest::addRow("member of the same name") << R"(x.TranslateText("A") + QStringLiteral("b"))" << 0;
}

void TstTranslationCoverage::findsUntranslatedMessages_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("untranslated");
    QTest::addRow("literal") << R"(ShowInfoMessage(QStringLiteral("Please enter a Search Term.")))" << 1;
    QTest::addRow("literal and number") << R"(ShowInfoMessage(u"Checkpoint - #" + QString::number(n)))" << 1;
    QTest::addRow("with buttons") << R"(ShowTaskMessage("Corrupted.", IconError, ButtonOk))" << 1;
    QTest::addRow("translated") << R"(ShowInfoMessage(TranslateText("Please enter a Search Term.")))" << 0;
    // hasOwnString stops at TranslateText, so this first argument is not checked.
    QTest::addRow("translated and a value") << R"(ShowInfoMessage(TranslateText("Failed:") + u"\n\n" + path))"
                                            << 0;
    // A variable alone has no literal of its own.
    QTest::addRow("a value") << "ShowInfoMessage(message)" << 0;
}

void TstTranslationCoverage::findsUntranslatedMessages()
{
    QFETCH(QString, code);
    QFETCH(int, untranslated);
    // The path brings only the helpers with no file, so no file-bound helper can excuse a message
    // here.
    QCOMPARE(scanSource(QStringLiteral("core/forms/formparts.cpp"), code).untranslated.size(), untranslated);
}

void TstTranslationCoverage::findsGluedTexts()
{
    QFETCH(QString, code);
    QFETCH(int, glued);
    // Counts one finding per glued TranslateText call, not per joined piece.
    QCOMPARE(scanSource(QStringLiteral("core/forms/formparts.cpp"), code).glued.size(), glued);
}

void TstTranslationCoverage::everyTextIsWhole()
{
    // A sentence built at run time from pieces cannot be translated whole:
    // the dictionary gets one text with placeholders instead.
    const Scan s = scanProgram();
    // All three kinds are gathered first, so one run lists every finding before failing.
    QStringList pieces;
    for (const Found &f : s.built)
        pieces << QStringLiteral("%1: built at run time from \"%2\"").arg(f.where, shown(f.text));
    for (const Found &f : s.glued)
        pieces << QStringLiteral("%1: joined to words or another translation").arg(f.where);
    for (const Found &f : s.untranslated)
        pieces << QStringLiteral("%1: shown without the dictionary: \"%2\"").arg(f.where, shown(f.text));
    // Each finding is printed on its own, because the failure message gives only the count.
    for (const QString &p : pieces)
        qWarning().noquote() << p;
    QVERIFY2(pieces.isEmpty(), qPrintable(QStringLiteral("%1 texts in pieces").arg(pieces.size())));
}

void TstTranslationCoverage::everyTextHasAnEntry_data()
{
    QTest::addColumn<QString>("code");
    // The code picks the dictionary file through dictionaryFile.
    QTest::addRow("German") << "de";
    QTest::addRow("French") << "fr";
}

void TstTranslationCoverage::everyTextHasAnEntry()
{
    QFETCH(QString, code);
    QHash<QString, QString> dictionary;
    // Only finished, non-empty translations count. A text whose entry is unfinished is reported as
    // missing. A source listed twice keeps its last translation.
    for (const Entry &e : readDictionary(dictionaryFile(code)))
        if (e.finished && !e.translation.isEmpty())
            dictionary.insert(e.source, e.translation);
    // Fails when the file is missing or unreadable, since readDictionary then yields no usable
    // entry.
    QVERIFY(!dictionary.isEmpty());
    QStringList missing;
    QSet<QString> reported;
    // A text found in several places is reported once, at its first place. Empty texts are passed
    // over.
    for (const Found &f : scanProgram().texts)
        if (!dictionary.contains(f.text) && !f.text.isEmpty() && !reported.contains(f.text)) {
            reported.insert(f.text);
            missing << QStringLiteral("%1: \"%2\"").arg(f.where, shown(f.text));
        }
    for (const QString &m : missing)
        qWarning().noquote() << "no entry:" << m;
    // The second arg fills %2 after the first has filled %1.
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 texts without an entry in purvexa_%2.ts")
                                               .arg(missing.size())
                                               .arg(code)));
}

void TstTranslationCoverage::entriesKeepPlaceholdersAndTerms_data()
{
    // Reuses the language rows, so each dictionary is checked the same way.
    everyTextHasAnEntry_data();
}

void TstTranslationCoverage::entriesKeepPlaceholdersAndTerms()
{
    QFETCH(QString, code);
    QStringList wrong;
    // Every entry with a translation is checked, finished or not, in both directions. A dropped or
    // an added placeholder or term both fail.
    for (const Entry &e : readDictionary(dictionaryFile(code)))
        if (!e.translation.isEmpty() && markers(e.source) != markers(e.translation))
            wrong << QStringLiteral("\"%1\" -> \"%2\"").arg(shown(e.source), shown(e.translation));
    for (const QString &w : wrong)
        qWarning().noquote() << "placeholders or terms differ:" << w;
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 entries").arg(wrong.size())));
}

// Builds a main without a GUI application object, since the test only reads files.
QTEST_GUILESS_MAIN(TstTranslationCoverage)
#include "tst_translationcoverage.moc"
