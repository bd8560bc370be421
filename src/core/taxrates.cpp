/*
 * Gives the translated text shown when a tax rate lies outside 0 to 100.
 */
#include "taxrates.h"

#include "translation.h"

QString TaxRateRangeMessage()
{
    return TranslateText("Please enter a Tax Rate that is between 0 and 100.");
}
