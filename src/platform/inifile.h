#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A classic Windows INI file. Sections and keys are found without regard to
// case, values are kept raw (commas, backslashes and quotes stay as written),
// and everything the program does not touch -- unknown sections and keys,
// comments, blank lines, order -- is written back as it was read.
class IniFile
{
public:
    IniFile() = default;
    // Reads the file when it exists; a missing file is an empty one.
    explicit IniFile(const QString &fileName);

    QString fileName() const { return fileName_; }
    bool fileExisted() const { return existed_; }
    // The file exists but could not be read (no permission, a folder in its
    // place): this object is then empty, and saving it would replace the
    // file's values with only those written since.
    bool readFailed() const { return readFailed_; }

    // Test seam: a file this returns true for fails to open for reading, as
    // one without read permission does (tests run as root, who reads every
    // file). An empty function removes the fault.
    static void setReadFaultForTesting(std::function<bool(const QString &fileName)> fault);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;

    QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
    int readInteger(const QString &section, const QString &key, int def) const;
    // "1"/"0" as written by writeBool; any other whole number counts as true when non-zero.
    bool readBool(const QString &section, const QString &key, bool def) const;
    // Accepts "." and "," (and the locale's own) as the decimal separator, so
    // a locale change loses nothing; a value with more than one separator or
    // with a group separator is no number and gives def.
    double readFloat(const QString &section, const QString &key, double def) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);
    // Always written with "." as the decimal separator.
    void writeFloat(const QString &section, const QString &key, double value);

    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);

    // Writes the whole file atomically: either the new text is complete on disk
    // or the old file is left as it was. Permissions apply to a new file and are
    // re-applied to an existing one (the settings file holds log-ins).
    bool save(QFileDevice::Permissions permissions = {});
    bool saveAs(const QString &fileName, QFileDevice::Permissions permissions = {});
    QString errorString() const { return error_; }

    // Text of a file that may come from Windows: UTF-8, else the ANSI code
    // page (Latin-1); a byte-order mark is dropped.
    static QString decodeText(const QByteArray &raw);

    // Parses a number as readFloat reads it.
    static bool parseFloat(const QString &text, double &value);

private:
    struct Line {
        QString text;      // as read, without line ending
        QString section;   // the section header's name when isSection
        QString key;       // trimmed key when this is a key line
        bool isSection = false;
    };

    int findSection(const QString &section) const;
    int findKey(int sectionLine, const QString &key) const;
    int sectionEnd(int sectionLine) const;
    const Line *findValue(const QString &section, const QString &key) const;
    void parse(const QString &text);

    QString fileName_;
    std::vector<Line> lines_;
    QString eol_ = QStringLiteral("\r\n");
    QString error_;
    bool existed_ = false;
    bool readFailed_ = false;
};
