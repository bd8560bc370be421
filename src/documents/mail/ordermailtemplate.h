#pragma once

#include <QString>
#include <QStringList>

class TOrder;
struct TSettings;

// The order e-mail's HTML templates (user-editable files of the data folder)
// and the text operations that turn one into the previewed and the sent HTML
// and the plain-text alternative.
//
// Values from the order and the supplier are escaped where they go into HTML;
// the template's markup, the stage text and the label settings are the user's
// own HTML and go in as they stand.
namespace OrderMailTemplate {
inline constexpr const char *PurchaseOrderTemplate = "Templates/PODefault.html";
inline constexpr const char *QuoteRequestTemplate = "Templates/QRDefault.html";
inline constexpr const char *BlankLogo = "Templates/images/BlankLogo.jpg";
inline constexpr const char *ChartPicture = "chart-saved.jpg";
// Content ids of the pictures the sent HTML refers to.
inline constexpr const char *LogoContentId = "companylogo";
inline constexpr const char *ChartContentId = "kpchart";
}

// The template file of an order in the data folder (ends with "/"): the
// user's own. While that is still the English template as shipped (its copy
// in "Templates/en" shows it), the one shipped in the folder of the
// dictionary's language ("Templates/de") where there is one.
QString OrderMailTemplatePath(const QString &dataFolder, bool quote);
// Reads a template as lines (CR, LF or CR LF end a line). False when it cannot
// be read.
bool LoadOrderMailTemplate(const QString &path, QStringList &lines);
// The lines joined with CR LF.
QString JoinTemplateLines(const QStringList &lines);

// The text without the first start marker, the first end marker and all
// between; unchanged when either is missing.
QString RemoveTemplateSection(const QString &text, const QString &startMarker, const QString &endMarker);

// The stage's e-mail text with the order's values put in (escaped) and every
// CR made "<br>" (so CR LF becomes "<br>" LF).
QString FillBodyText(const QString &text, const TOrder &order);

// The plain-text section, filled with the order's values as they stand and
// with its own line ends (it is the mail's text/plain part, not HTML); empty
// when the template has no complete section.
QString ExtractPlainTextSection(const QStringList &lines, const TOrder &order);

// What the window adds to the template.
struct TOrderMailFill {
    QString BodyText;         // the stage's text after FillBodyText
    QString AdditionalText;   // "Additional Text" of the window (plain text)
    bool IncludeProcessChart = false;
    QString DataFolder;       // ends with "/"
};

// The HTML of the preview (pictures as local file addresses) and of the sent
// mail (pictures as "cid:" references).
QString FillPreviewTemplate(const QStringList &lines, const TOrderMailFill &fill, const TOrder &order,
                            const TSettings &settings);
QString FillSendTemplate(const QStringList &lines, const TOrderMailFill &fill, const TOrder &order,
                         const TSettings &settings);

// The logo the preview shows and the mail carries: the custom logo when it is
// chosen and exists, else the blank logo of the data folder.
QString OrderMailLogoPath(const TSettings &settings, const QString &dataFolder);
