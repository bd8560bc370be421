/*
 * Reads an INI file into a list of lines, each keeping its raw text and, once parsed, the section
 * or key it holds, and writes that list back line by line. Every lookup walks the list:
 * findSection finds a header, sectionEnd finds the next one, and findKey finds a key between them,
 * so reads and writes go through the same three searches. Writes change or insert single lines and
 * leave all others untouched. Saving joins the lines with the line ending the file was read with.
 */
#include "inifile.h"

#include "platform/wholefile.h"

#include <QFile>
#include <QLocale>
#include <QStringDecoder>

namespace {

// Everything after the first '=' is the value, trimmed: "a = b=c" gives "b=c", and a line without
// '=' gives an empty string.
QString valueOf(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : line.mid(eq + 1).trimmed();
}

// A function-local static, so the test fault is shared by every IniFile and outlives any one of
// them.
std::function<bool(const QString &)> &readFault()
{
    static std::function<bool(const QString &)> fault;
    return fault;
}

} // namespace

void IniFile::setReadFaultForTesting(std::function<bool(const QString &fileName)> fault)
{
    readFault() = std::move(fault);
}

IniFile::IniFile(const QString &fileName)
    : fileName_(fileName)
{
    QFile f(fileName);
    if (!f.exists())
        return;
    // A faulted read leaves the object as an unreadable file does: empty, with readFailed set and
    // existed false.
    if (readFault() && readFault()(fileName)) {
        error_ = QStringLiteral("Permission denied");
        readFailed_ = true;
        return;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = f.errorString();
        readFailed_ = true;
        return;
    }
    existed_ = true;
    const QString text = decodeText(f.readAll());
    // Only a file with LF endings and no CRLF keeps "\n"; an empty or single-line file keeps the
    // default CRLF.
    if (!text.contains(QLatin1String("\r\n")) && text.contains(QLatin1Char('\n')))
        eol_ = QStringLiteral("\n");
    parse(text);
}

QString IniFile::decodeText(const QByteArray &raw)
{
    // Files copied from Windows are often in the ANSI code page, not UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(raw);
    // Any byte sequence that is invalid as UTF-8 sends the whole file to Latin-1, which maps each
    // byte to one character and cannot fail.
    if (utf8.hasError())
        text = QString::fromLatin1(raw);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

void IniFile::parse(const QString &text)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList rows = normalised.split(QLatin1Char('\n'));
    // A file ending in a line break would otherwise gain an empty last line. Saving adds a line
    // ending after each line, so dropping it keeps the file's length on a round trip.
    if (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    for (const QString &row : rows) {
        Line line;
        line.text = row;
        const QString t = row.trimmed();
        if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'))) {
            line.isSection = true;
            // The name is what lies between '[' and the first ']', trimmed; text after ']' stays
            // in text but is ignored.
            line.section = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
        } else if (!t.startsWith(QLatin1Char(';')) && t.contains(QLatin1Char('='))) {
            line.key = t.left(t.indexOf(QLatin1Char('='))).trimmed();
        }
        lines_.push_back(line);
    }
}

int IniFile::findSection(const QString &section) const
{
    // The first header with the name wins; a later section of the same name is never found.
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].isSection && lines_[i].section.compare(section, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int IniFile::sectionEnd(int sectionLine) const
{
    int i = sectionLine + 1;
    // The result is the index of the next header, or the line count when the section is the last
    // one.
    while (i < int(lines_.size()) && !lines_[size_t(i)].isSection)
        ++i;
    return i;
}

int IniFile::findKey(int sectionLine, const QString &key) const
{
    const int end = sectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i)
        if (!lines_[size_t(i)].key.isEmpty() && lines_[size_t(i)].key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const IniFile::Line *IniFile::findValue(const QString &section, const QString &key) const
{
    const int s = findSection(section);
    if (s < 0)
        return nullptr;
    const int k = findKey(s, key);
    return k < 0 ? nullptr : &lines_[size_t(k)];
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) >= 0;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return findValue(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const Line &l : lines_)
        if (l.isSection)
            out << l.section;
    return out;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    const int s = findSection(section);
    if (s < 0)
        return out;
    const int end = sectionEnd(s);
    for (int i = s + 1; i < end; ++i)
        if (!lines_[size_t(i)].key.isEmpty())
            out << lines_[size_t(i)].key;
    return out;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &def) const
{
    const Line *l = findValue(section, key);
    return l ? valueOf(l->text) : def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const
{
    // A missing key reads as an empty string, which fails every conversion below and gives def.
    QString s = readString(section, key).trimmed();
    bool ok = false;
    int v = 0;
    // Delphi's reader also took hexadecimal written as $FF or 0xFF.
    if (s.startsWith(QLatin1Char('$')))
        v = s.mid(1).toInt(&ok, 16);
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = s.mid(2).toInt(&ok, 16);
    else
        v = s.toInt(&ok, 10);
    // For "$FF" or "0xff" v is 255; for "12abc" ok is false and def comes back.
    return ok ? v : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const
{
    // The default goes in as 1 or 0, so a missing or unparsable value gives def back.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

bool IniFile::parseFloat(const QString &text, double &value)
{
    // Written with "."; a file from a comma locale (or an older version) has
    // ",". Either is the decimal separator, whatever the locale: a group
    // separator is never accepted, so "1,234" is one and a bit, never a
    // thousand, and "1,234.5" is no number at all.
    QString s = text.trimmed();
    const QString localeSep = QLocale().decimalPoint();
    // Any other locale separator is turned into "." first, so it passes the character check below.
    if (!localeSep.isEmpty() && localeSep != QLatin1String(".") && localeSep != QLatin1String(","))
        s.replace(localeSep, QLatin1String("."));
    int separators = 0;
    for (QChar &c : s) {
        if (c == QLatin1Char(',') || c == QLatin1Char('.')) {
            c = QLatin1Char('.');
            ++separators;
        } else if (!c.isDigit() && c != QLatin1Char('-') && c != QLatin1Char('+') && c != QLatin1Char('e')
                   && c != QLatin1Char('E')) {
            return false;
        }
    }
    // "3,5" becomes "3.5" and gives 3.5; "1,234.5" has two separators and fails; an empty or blank
    // text fails.
    if (s.isEmpty() || separators > 1)
        return false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(s, &ok);
    // On failure value is left as it was, which readFloat relies on to hand back def.
    if (ok)
        value = v;
    return ok;
}

double IniFile::readFloat(const QString &section, const QString &key, double def) const
{
    double v = def;
    return parseFloat(readString(section, key), v) ? v : def;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // One-line values only: a line break would start a new key on reading.
    QString v = value;
    v.replace(QLatin1String("\r"), QString()).replace(QLatin1String("\n"), QString());
    int s = findSection(section);
    if (s < 0) {
        // A new section is set off from the text before it by one blank line, unless the file is
        // empty or already ends with a blank line.
        if (!lines_.empty() && !lines_.back().text.trimmed().isEmpty())
            lines_.push_back(Line{});
        Line header;
        header.text = QLatin1Char('[') + section + QLatin1Char(']');
        header.section = section;
        header.isSection = true;
        lines_.push_back(header);
        s = int(lines_.size()) - 1;
    }
    const int k = findKey(s, key);
    if (k >= 0) {
        Line &l = lines_[size_t(k)];
        // The stored key keeps its first spelling and case; any spacing around '=' is rewritten.
        l.text = l.key + QLatin1Char('=') + v;
        return;
    }
    // Append after the section's last non-blank line.
    int insertAt = sectionEnd(s);
    // Stepping back over trailing blank lines keeps the blank line that separates this section
    // from the next one after the new key.
    while (insertAt - 1 > s && lines_[size_t(insertAt - 1)].text.trimmed().isEmpty())
        --insertAt;
    Line line;
    line.key = key;
    line.text = key + QLatin1Char('=') + v;
    lines_.insert(lines_.begin() + insertAt, line);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString &section, const QString &key, double value)
{
    // The C locale always writes '.', and 15 significant digits keep 0.1 from printing as
    // 0.10000000000000001.
    writeString(section, key, QLocale::c().toString(value, 'g', 15));
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    const int s = findSection(section);
    if (s < 0)
        return;
    const int k = findKey(s, key);
    // Only the first line with the key, in the first section of that name, is removed.
    if (k >= 0)
        lines_.erase(lines_.begin() + k);
}

void IniFile::eraseSection(const QString &section)
{
    const int s = findSection(section);
    if (s < 0)
        return;
    // Removes the header and every line up to the next header, comments and blank lines included.
    lines_.erase(lines_.begin() + s, lines_.begin() + sectionEnd(s));
}

bool IniFile::save(QFileDevice::Permissions permissions)
{
    return saveAs(fileName_, permissions);
}

bool IniFile::saveAs(const QString &fileName, QFileDevice::Permissions permissions)
{
    error_.clear();
    QString text;
    // The file is always written as UTF-8, even one read as Latin-1, with the line ending chosen
    // on reading.
    for (const Line &l : lines_)
        text += l.text + eol_;
    // On failure error_ holds the reason, and the file name and flags stay as before.
    if (!WriteWholeFile(fileName, text.toUtf8(), &error_, permissions))
        return false;
    fileName_ = fileName;
    existed_ = true;
    readFailed_ = false;
    return true;
}
