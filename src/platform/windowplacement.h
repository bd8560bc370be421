#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

class IniFile;

// A window's placement as the settings file has always kept it in its own
// section: Flags, ShowCmd (1 normal, 2 minimised, 3 maximised),
// PixelsPerInch, MinMaxPos ("x,y,x,y": the minimised and maximised
// positions) and NormPos ("left,top,right,bottom" of the normal rectangle,
// right and bottom exclusive).
struct WindowPlacement {
    enum ShowCommand { ShowNormal = 1, ShowMinimised = 2, ShowMaximised = 3 };

    int Flags = 0;
    int ShowCmd = ShowNormal;
    int PixelsPerInch = 96;
    QPoint MinPosition{-1, -1};
    QPoint MaxPosition{-1, -1};
    QRect NormalRect;

    void write(IniFile &ini, const QString &section) const;
};

// What a section holds: no placement when it has no NormPos; Error set when
// a value is not the numbers it must be or the rectangle is empty.
struct StoredWindowPlacement {
    std::optional<WindowPlacement> placement;
    bool Error = false;
};
StoredWindowPlacement ReadWindowPlacement(const IniFile &ini, const QString &section);
