/*
 * Builds the plain-text support report and the problem report from separate parts: a heading, a
 * date line, the version, the settings file with its secret values replaced, and system, locale
 * and environment facts. Each part returns its own lines, SupportReport joins them with CR LF, and
 * ProblemReport puts an error block in front. Secret keys come from the settings table's own
 * secret kinds plus fixed prefixes and words, and withoutSecret checks every settings line against
 * them. Texts that name PROGRAM_NAME go through programText, so the caller chooses translated or
 * only substituted wording.
 */
#include "supportreport.h"

#include "core/appglobals.h"
#include "core/displayformat.h"
#include "core/settings.h"
#include "core/translation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSet>
#include <QStringDecoder>
#include <QSysInfo>
#include <QThread>
#include <QTimeZone>

namespace {

// One shared empty string; it becomes a blank line once the list is joined.
const QString Empty;

// Translated runs the text through TranslateText; any other choice only substitutes the terms.
QString programText(const char *text, SupportReportTexts texts)
{
    return texts == SupportReportTexts::Translated ? TranslateText(text) : SubstituteTerms(QLatin1String(text));
}

// The keys the settings table keeps enciphered or writes empty, and the key
// they are enciphered with, in lower case.
const QSet<QString> &tableSecrets()
{
    // Built once, on the first call, from a function-local static. Every key is lower-cased so
    // that IsSecretSettingsKey, which lower-cases its argument too, matches in any case.
    static const QSet<QString> keys = [] {
        QSet<QString> out{QStringLiteral("credentialkey")};
        for (const SettingsTable::Entry &e : SettingsTable::entries()) {
            if (e.kind == SettingsTable::Kind::Secret || e.kind == SettingsTable::Kind::WrittenEmpty)
                out.insert(e.key.toLower());
            // A fallback key joins the set whatever its entry's kind, so its value is left out as
            // well.
            if (!e.fallbackKey.isEmpty())
                out.insert(e.fallbackKey.toLower());
        }
        return out;
    }();
    return keys;
}

// A settings line with its value left out when its key holds a secret.
QString withoutSecret(const QString &line)
{
    // Section headers and comment lines are tested on a trimmed copy, so leading blanks cannot
    // hide them, and they are returned unchanged.
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) || t.startsWith(QLatin1Char(';')))
        return line;
    // The key ends at the first '=', so an '=' inside a value does not matter. A line without one
    // is not a setting and is kept.
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return line;
    const QString key = line.left(eq).trimmed();
    // An empty secret value is kept as it stands, e.g. "ProxyPass=". A filled one, e.g.
    // "SmtpPassword1 = abc", becomes "SmtpPassword1 =(left out)".
    if (!IsSecretSettingsKey(key) || line.mid(eq + 1).trimmed().isEmpty())
        return line;
    return line.left(eq + 1) + QStringLiteral("(left out)");
}

// Reads the file as UTF-8 first. If any byte sequence is invalid, the whole file is decoded as
// Latin-1 instead, which maps every byte to a character and cannot fail.
QString decoded(const QByteArray &raw)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(raw);
    return utf8.hasError() ? QString::fromLatin1(raw) : text;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString measurementSystem(QLocale::MeasurementSystem system)
{
    switch (system) {
    case QLocale::MetricSystem:
        return QStringLiteral("Metric");
    case QLocale::ImperialUSSystem:
        return QStringLiteral("U.S.");
    case QLocale::ImperialUKSystem:
        return QStringLiteral("U.K.");
    }
    // Reached only for a value that no case above handles; the line then shows an empty value.
    return QString();
}

// Environment variables that say how the program runs and never carry a
// credential; the rest of the environment stays out of the report.
// Language and locale, the desktop session, and Qt's own switches.
const char *const ListedEnvironment[] = {
    "LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LC_COLLATE", "LC_NUMERIC", "LC_TIME", "LC_MONETARY",
    "LC_PAPER", "LC_MEASUREMENT", "TZ", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP",
    "DESKTOP_SESSION", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI",
    "QT_IM_MODULE", "QT_ACCESSIBILITY"};

} // namespace

bool IsSecretSettingsKey(const QString &key)
{
    // The key is tested three ways, in order: an exact match against the table's set, then the
    // login prefixes, then the words. For example, "SMTPAuthenticateUser2" matches the prefix
    // "smtpauthenticate", while "ProxyPort" matches none of the three and stays visible.
    const QString k = key.trimmed().toLower();
    if (tableSecrets().contains(k))
        return true;
    // Every log-in of an account (flag, name, password; plain or enciphered)
    // and of the proxy, numbered or not.
    for (const char *prefix : {"smtpauthenticate", "smtpencryptedauthenticate", "proxyuser", "proxypass"})
        if (k.startsWith(QLatin1String(prefix)))
            return true;
    // Keys of newer or older versions the table does not know.
    for (const char *word : {"password", "passwd", "secret", "credential"})
        if (k.contains(QLatin1String(word)))
            return true;
    return false;
}

QStringList SupportInformationHeading(SupportReportTexts texts)
{
    return {programText("PROGRAM_NAME Information:", texts), Empty};
}

QString SupportDateTimeLine(const QDateTime &now)
{
    // The date uses the program's own formatter in the system's display locale, and the time the
    // system locale's long format.
    return QStringLiteral("Error Date/Time - ") + FormatDateTime(QStringLiteral("dd mmm yyyy"), now, DisplayLocale::of(QLocale::system()))
           + QLatin1Char(' ')
           + QLocale::system().toString(now.time(), QLocale::LongFormat);
}

QStringList SupportVersionLines(SupportReportTexts texts)
{
    return {programText("PROGRAM_NAME Version - ", texts) + QLatin1String(Product::Version) + QStringLiteral(" Build ")
                + QLatin1String(Product::Build),
            Empty};
}

QStringList SupportConfigurationFile(const QString &path)
{
    // Both failure messages below are also followed by an empty line, so the next section keeps
    // its spacing.
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        return {QStringLiteral("Unable to find configuration file - ") + shown, Empty};
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("An Error occurred while opening ") + shown, Empty};
    QString text = decoded(f.readAll());
    // CR LF is replaced first so that it becomes one break, not two. A lone CR is replaced after
    // that.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break would leave an empty last element, which is dropped. An empty file
    // therefore prints nothing between its start and end markers.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    QStringList out{QStringLiteral("<Start of ") + shown + QLatin1Char('>')};
    for (const QString &line : std::as_const(lines))
        out << withoutSecret(line);
    out << QStringLiteral("<End of ") + shown + QLatin1Char('>') << Empty;
    return out;
}

QStringList SupportSystemInformation()
{
    QStringList out{QStringLiteral("System Information:"), Empty};
    auto add = [&out](const char *label, const QString &value) { out << QLatin1String(label) + value; };

    // Fonts and screens exist only where a GUI was started.
    const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    if (gui) {
        out << QStringLiteral("<Start of Fonts>");
        out << QFontDatabase::families();
        out << QStringLiteral("<End of Fonts>");
    }

    add("Build - ", QSysInfo::kernelVersion());
    add("Language - ", QLocale::languageToString(QLocale::system().language()));
    // Taken from the environment; the value is empty when USER is not set.
    add("User - ", qEnvironmentVariable("USER"));
    add("Computer Name - ", QSysInfo::machineHostName());
    // Null without a GUI or a primary screen; the colour depth and screen size lines are then
    // omitted.
    const QScreen *screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    if (screen)
        add("Color Depth - ", QString::number(screen->depth()) + QStringLiteral(" bit"));
    add("Platform - ", QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::productType());
    add("Processor Number - ", QString::number(QThread::idealThreadCount()));
    add("Processor Type - ", QSysInfo::currentCpuArchitecture());
    if (screen) {
        add("Screen Height - ", QString::number(screen->size().height()) + QStringLiteral(" Pixel(s)"));
        add("Screen Width - ", QString::number(screen->size().width()) + QStringLiteral(" Pixel(s)"));
    }
    add("Temporary Path - ", QDir::toNativeSeparators(QDir::tempPath()));
    const QDateTime now = QDateTime::currentDateTime();
    add("Time Zone - ", QString::fromUtf8(QTimeZone::systemTimeZoneId()));
    // The offset is in seconds and is divided into whole minutes, e.g. UTC+5:30 gives 19800 / 60 =
    // 330 min(s).
    add("Time Difference - ", QString::number(now.offsetFromUtc() / 60) + QStringLiteral(" min(s)"));
    add("Version - ", QSysInfo::prettyProductName());
    add("Qt Version - ", QLatin1String(qVersion()));
    add("Platform Plugin - ", gui ? QGuiApplication::platformName() : QStringLiteral("none"));

    const QLocale l = QLocale::system();
    add("Local Locale Name - ", l.name());
    add("Local Currency - ", l.currencySymbol(QLocale::CurrencyIsoCode));
    // Passes the day as its number in Qt::DayOfWeek, where 1 is Monday and 7 is Sunday.
    add("Local First Day of Week - ", QLocale::system().dayName(int(l.firstDayOfWeek())));
    add("Local Zero - ", l.zeroDigit());
    add("Local Measurement System - ", measurementSystem(l.measurementSystem()));
    add("Local Time - ", l.toString(now.time(), QLocale::LongFormat));
    add("Local Morning Symbol - ", l.amText());
    add("Local Afternoon Symbol - ", l.pmText());
    add("Local Currency Symbol - ", l.currencySymbol());
    add("Local Decimal Separator - ", l.decimalPoint());
    add("Local Long Date Format - ", l.dateFormat(QLocale::LongFormat));
    add("Local Thousand Separator - ", l.groupSeparator());
    add("Local Negative Sign - ", l.negativeSign());
    add("Local Positive Sign - ", l.positiveSign());
    add("Local Short Date Format - ", l.dateFormat(QLocale::ShortFormat));
    add("Local ShortTimeFormat - ", l.timeFormat(QLocale::ShortFormat));
    add("Local Right To Left - ", yesNo(l.textDirection() == Qt::RightToLeft));

    out << Empty << QStringLiteral("<Start of Environment>");
    // Only listed variables that are set appear. A variable that is set but empty still gives a
    // "NAME=" line.
    for (const char *name : ListedEnvironment)
        if (qEnvironmentVariableIsSet(name))
            out << QLatin1String(name) + QLatin1Char('=') + qEnvironmentVariable(name);
    out << QStringLiteral("<End of Environment>");
    return out;
}

QString SupportReport(const QString &settingsFile, const QDateTime &now, SupportReportTexts texts)
{
    // The sections in their fixed order; the configuration heading and its empty line stand before
    // the file's own lines.
    QStringList lines = SupportInformationHeading(texts);
    lines << SupportDateTimeLine(now);
    lines << SupportVersionLines(texts);
    lines << programText("PROGRAM_NAME Configuration Files:", texts) << Empty;
    lines << SupportConfigurationFile(settingsFile);
    lines << SupportSystemInformation();
    // CR LF is placed between lines, so the text ends with the environment's end marker and no
    // line break after it.
    return lines.join(QLatin1String("\r\n"));
}

QString ProblemReport(const std::optional<QString> &errorMessage, const QString &settingsFile, const QDateTime &now)
{
    QStringList lines;
    if (errorMessage)
        lines << QStringLiteral("Error Information:") << Empty << *errorMessage << Empty;
    // An error block gets one more CR LF after its own trailing empty line, so the heading starts
    // on a new line. Without a message the text starts with the heading. Either way the report's
    // texts are substituted, not translated.
    return lines.join(QLatin1String("\r\n")) + (lines.isEmpty() ? QString() : QStringLiteral("\r\n"))
           + SupportReport(settingsFile, now, SupportReportTexts::Substituted);
}
