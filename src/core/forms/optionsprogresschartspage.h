#pragma once

#include "core/forms/optionspage.h"

class QPushButton;

// Progress Charts: the way to the chart templates. The templates belong to
// the orders part, so the dialog enables and answers the button.
class OptionsProgressChartsPage : public OptionsPage
{
    Q_OBJECT
public:
    OptionsProgressChartsPage();

    QPushButton *elbtnModify = nullptr;
};
