#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The support report: what support needs to know about this installation,
// as plain text. The database mail sends it below the user's text; the
// problem report shows and sends the same report with its error block in
// front. Every line ends with CR LF.
//
// No credential ever goes into it: the settings file is copied with every
// log-in, password and the cipher key left out, and of the environment only
// a few harmless variables are listed.

// How the "PROGRAM_NAME" texts are made: translated and substituted (the
// database mail), or only substituted (the problem report).
enum class SupportReportTexts { Translated, Substituted };

// "PROGRAM_NAME Information:", then an empty line.
QStringList SupportInformationHeading(SupportReportTexts texts = SupportReportTexts::Translated);
// "Error Date/Time - " + the date as "dd mmm yyyy" + " " + the long time.
QString SupportDateTimeLine(const QDateTime &now);
// "PROGRAM_NAME Version - 4.0.0 Build 0197", then an empty line.
QStringList SupportVersionLines(SupportReportTexts texts = SupportReportTexts::Translated);
// "<Start of path>", the file's lines with secrets left out, "<End of path>"
// and an empty line; a line saying so when the file is missing or unreadable.
QStringList SupportConfigurationFile(const QString &path);
// "System Information:", an empty line, then what Qt can tell about the
// system, the screen and the locale (fonts and screens only in a program
// with a GUI).
QStringList SupportSystemInformation();

// Whether a key of the settings file holds a secret (log-ins, passwords, the
// cipher key), whatever its section.
bool IsSecretSettingsKey(const QString &key);

// The whole report without an error block: heading, date and time, version,
// "PROGRAM_NAME Configuration Files:" with the settings file, system
// information. Lines joined by CR LF.
QString SupportReport(const QString &settingsFile, const QDateTime &now,
                      SupportReportTexts texts = SupportReportTexts::Translated);

// The problem report's text. With an error message (an error no command
// handled): "Error Information:", an empty line, the message and an empty
// line first. Then the support report above, its "PROGRAM_NAME" texts
// substituted but not translated (support reads them), with the same
// secrets left out. Lines joined by CR LF.
QString ProblemReport(const std::optional<QString> &errorMessage, const QString &settingsFile, const QDateTime &now);
