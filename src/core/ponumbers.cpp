#include "ponumbers.h"

#include "appglobals.h"
#include "core/messages.h"
#include "settings.h"
#include "translation.h"
#include "platform/apppaths.h"
#include "platform/inifile.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

const QLatin1String Section("Order Settings");

} // namespace

PONumberFileLocation LocatePONumberFile(TSettings &s, const QString &dataFolder)
{
    s.SharedPONumbersLocation = AppPaths::withSlash(s.SharedPONumbersLocation);
    const QLatin1String name(SettingsFiles::PONumberFileName);
    PONumberFileLocation where;
    if (s.UseSharedPONumbers && QFileInfo(s.SharedPONumbersLocation).isDir()) {
        where.shared = true;
        where.fileName = AppPaths::findFileNoCase(s.SharedPONumbersLocation, name);
        return where;
    }
    where.sharedFolderMissing = s.UseSharedPONumbers;
    where.fileName = AppPaths::findFileNoCase(dataFolder, name);
    return where;
}

void LoadPONumberSettings(TSettings &s, const QString &dataFolder)
{
    const PONumberFileLocation where = LocatePONumberFile(s, dataFolder);
    if (where.sharedFolderMissing)
        ShowInfoMessage(TranslateText(QStringLiteral("PROGRAM_NAME was unable to locate the Purchase Order INI File at "))
                            + s.SharedPONumbersLocation);
    const IniFile ini(where.fileName);
    s.GeneratePurchaseOrderNo = ini.readBool(Section, QStringLiteral("GeneratePurchaseOrderNo"), true);
    s.NextPurchaseOrderNo = ini.readInteger(Section, QStringLiteral("NextPurchaseOrderNo"), 1);
    s.PurchaseOrderPrefix = ini.readString(Section, QStringLiteral("PurchaseOrderPrefix"), QStringLiteral("P-"));
    s.GenerateQuoteNo = ini.readBool(Section, QStringLiteral("GenerateQuoteNo"), true);
    s.NextQuoteNo = ini.readInteger(Section, QStringLiteral("NextQuoteNo"), 1);
    s.QuotePrefix = ini.readString(Section, QStringLiteral("QuotePrefix"), QStringLiteral("QR-"));
}

bool SavePONumberSettings(TSettings &s, const QString &dataFolder, bool askOverwrite)
{
    const PONumberFileLocation where = LocatePONumberFile(s, dataFolder);
    if (where.shared && askOverwrite && QFileInfo::exists(where.fileName)) {
        const int answer = ShowTaskMessage(
            TranslateText(QStringLiteral("The folder you selected already contains Quote Request and Purchase Order Number "
                                         "settings.  Do you wish to overwrite those?"))
                + QStringLiteral("\r\n\r\n")
                + TranslateText(QStringLiteral("If you would like to use Quote Request and Purchase Order Number settings "
                                               "that have been previously shared to this location, select 'No'.")),
            IconQuestion, ButtonYes | ButtonNo);
        if (answer != mrYes) {
            LoadPONumberSettings(s, dataFolder);
            return true;
        }
    }
    IniFile ini(where.fileName);
    ini.writeBool(Section, QStringLiteral("GeneratePurchaseOrderNo"), s.GeneratePurchaseOrderNo);
    ini.writeInteger(Section, QStringLiteral("NextPurchaseOrderNo"), s.NextPurchaseOrderNo);
    ini.writeString(Section, QStringLiteral("PurchaseOrderPrefix"), s.PurchaseOrderPrefix);
    ini.writeBool(Section, QStringLiteral("GenerateQuoteNo"), s.GenerateQuoteNo);
    ini.writeInteger(Section, QStringLiteral("NextQuoteNo"), s.NextQuoteNo);
    ini.writeString(Section, QStringLiteral("QuotePrefix"), s.QuotePrefix);
    return ini.save();
}

void MoveLegacyNumbering(TSettings &s, const IniFile &settingsFile, const QString &dataFolder)
{
    const QString keys[] = {QStringLiteral("GeneratePurchaseOrderNo"), QStringLiteral("NextPurchaseOrderNo"),
                            QStringLiteral("PurchaseOrderPrefix"),     QStringLiteral("GenerateQuoteNo"),
                            QStringLiteral("NextQuoteNo"),             QStringLiteral("QuotePrefix")};
    if (std::none_of(std::begin(keys), std::end(keys),
                     [&](const QString &key) { return settingsFile.valueExists(Section, key); }))
        return;
    s.GeneratePurchaseOrderNo = settingsFile.readBool(Section, keys[0], true);
    s.NextPurchaseOrderNo = settingsFile.readInteger(Section, keys[1], 1);
    s.PurchaseOrderPrefix = settingsFile.readString(Section, keys[2], QStringLiteral("P-"));
    s.GenerateQuoteNo = settingsFile.readBool(Section, keys[3], true);
    s.NextQuoteNo = settingsFile.readInteger(Section, keys[4], 1);
    s.QuotePrefix = settingsFile.readString(Section, keys[5], QStringLiteral("QR-"));
    // A number file already in place (kept from before, or shared with other
    // computers) may have counted further: numbers are never handed out twice.
    const PONumberFileLocation where = LocatePONumberFile(s, dataFolder);
    if (QFileInfo::exists(where.fileName)) {
        const IniFile numbers(where.fileName);
        s.NextPurchaseOrderNo = std::max(s.NextPurchaseOrderNo, numbers.readInteger(Section, keys[1], 1));
        s.NextQuoteNo = std::max(s.NextQuoteNo, numbers.readInteger(Section, keys[4], 1));
    }
    SavePONumberSettings(s, dataFolder, false);
}

void LoadPONumberSettings()
{
    LoadPONumberSettings(App().Settings, App().DocumentsFolder);
}

bool SavePONumberSettings(bool askOverwrite)
{
    return SavePONumberSettings(App().Settings, App().DocumentsFolder, askOverwrite);
}

QString FormatOrderNumber(const QString &prefix, int counter)
{
    return prefix + QStringLiteral("%1").arg(counter, 5, 10, QLatin1Char('0'));
}
