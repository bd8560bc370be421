#pragma once

#include "core/appglobals.h"

#include <QLocale>

// The system's way of writing numbers, German (a decimal comma) or English,
// as a test pins it while this lives: the default locale, and the system's
// decimal separator as the program takes it at start-up.
class PinnedSystemNumbers
{
public:
    explicit PinnedSystemNumbers(bool german)
        : locale(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::English, QLocale::UnitedStates))
    {
        QLocale::setDefault(locale);
        App().SystemDecimalSeparator = locale.decimalPoint().at(0);
    }
    ~PinnedSystemNumbers()
    {
        QLocale::setDefault(before_);
        App().SystemDecimalSeparator = separator_;
    }
    PinnedSystemNumbers(const PinnedSystemNumbers &) = delete;
    PinnedSystemNumbers &operator=(const PinnedSystemNumbers &) = delete;

    const QLocale locale;

private:
    const QLocale before_;
    const QChar separator_ = App().SystemDecimalSeparator;
};
