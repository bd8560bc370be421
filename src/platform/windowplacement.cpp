/*
 * Reads and writes a window placement kept as text values in an IniFile section.
 * ReadWindowPlacement parses NormPos and MinMaxPos with fourNumbers and rejects malformed numbers
 * or an empty rectangle. write turns the placement back into the same text with fourNumbersText,
 * so a section it wrote reads back to equal values.
 */
#include "windowplacement.h"

#include "inifile.h"

#include <QStringList>

#include <array>

namespace {

// "a,b,c,d" as four whole numbers, blanks allowed around them.
std::optional<std::array<int, 4>> fourNumbers(const QString &text)
{
    // Any count other than four fails, so "1,2,3" or "1,2,3,4,5" gives nothing. An empty part
    // fails toInt.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<int, 4> out{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        out[std::size_t(i)] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return out;
}

QString fourNumbersText(int a, int b, int c, int d)
{
    return QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d);
}

} // namespace

StoredWindowPlacement ReadWindowPlacement(const IniFile &ini, const QString &section)
{
    StoredWindowPlacement result;
    if (!ini.valueExists(section, QStringLiteral("NormPos")))
        return result;
    const auto norm = fourNumbers(ini.readString(section, QStringLiteral("NormPos")));
    // A missing MinMaxPos reads as -1 in every slot, the struct's own default. A MinMaxPos that is
    // present but malformed is an error.
    const auto minMax = ini.valueExists(section, QStringLiteral("MinMaxPos"))
                            ? fourNumbers(ini.readString(section, QStringLiteral("MinMaxPos")))
                            : std::optional<std::array<int, 4>>(std::array<int, 4>{-1, -1, -1, -1});
    // Right must exceed left and bottom must exceed top: "10,20,10,50" has no width and is an
    // error.
    if (!norm || !minMax || (*norm)[2] <= (*norm)[0] || (*norm)[3] <= (*norm)[1]) {
        result.Error = true;
        return result;
    }
    WindowPlacement p;
    p.Flags = ini.readInteger(section, QStringLiteral("Flags"), 0);
    p.ShowCmd = ini.readInteger(section, QStringLiteral("ShowCmd"), WindowPlacement::ShowNormal);
    p.PixelsPerInch = ini.readInteger(section, QStringLiteral("PixelsPerInch"), 96);
    p.MinPosition = QPoint((*minMax)[0], (*minMax)[1]);
    p.MaxPosition = QPoint((*minMax)[2], (*minMax)[3]);
    // NormPos is exclusive and QRect's corners are inclusive, so "10,20,110,70" becomes (10,20) to
    // (109,69), 100 by 50.
    p.NormalRect = QRect(QPoint((*norm)[0], (*norm)[1]), QPoint((*norm)[2] - 1, (*norm)[3] - 1));
    result.placement = p;
    return result;
}

void WindowPlacement::write(IniFile &ini, const QString &section) const
{
    ini.writeInteger(section, QStringLiteral("Flags"), Flags);
    ini.writeInteger(section, QStringLiteral("ShowCmd"), ShowCmd);
    ini.writeInteger(section, QStringLiteral("PixelsPerInch"), PixelsPerInch);
    ini.writeString(section, QStringLiteral("MinMaxPos"),
                    fourNumbersText(MinPosition.x(), MinPosition.y(), MaxPosition.x(), MaxPosition.y()));
    // left + width restores the exclusive edge: that 100-wide rectangle at 10 writes 110, as it
    // was read.
    ini.writeString(section, QStringLiteral("NormPos"),
                    fourNumbersText(NormalRect.left(), NormalRect.top(), NormalRect.left() + NormalRect.width(),
                                    NormalRect.top() + NormalRect.height()));
}
