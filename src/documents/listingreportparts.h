#pragma once

#include "documents/orderdocument.h"
#include "documents/reportengine.h"

#include <QDate>
#include <QDateTime>
#include <QString>

class TOrder;
struct TSettings;

// What the order listing and the order overview share: the logo in their
// headers, the blue separators, and how they write dates and amounts; and
// what every report shares: its labels with their values.
namespace ListingReportParts {

// The thin blue separator of the headers and footers.
inline const QColor SeparatorColour(0x1f, 0x4e, 0xa8);

// Fills the logo element from the settings: the user's picture when one is
// set and present (stretched into the 200 x 100 box when asked), else the
// program's. A picture up to 299 units either way keeps its size; a larger
// one is made smaller to fit the 200 x 100 box. A picture that does not
// load leaves the report without a logo: the report still prints.
void LoadCompanyLogo(ReportElement &logo, const TSettings &settings, const QPointF &topLeft);

// What the logo, as LoadCompanyLogo placed it, takes of its band: the texts
// beside it reach at most to right, a little before it (a logo wider than
// the room right of its place is drawn further left, within the band's
// width), and the separator under it, with the band's foot, moves down by
// down where the logo reaches below separatorTop.
struct LogoRoom {
    double right;
    double down;
};
LogoRoom RoomForLogo(const ReportElement &logo, double bandWidth, double separatorTop);

// A label and its value on one line of a band, the value from valueLeft to
// valueRight, for OrderDocumentText::FitLabelColumn to fit to the labels of
// their column.
OrderDocumentText::LabelledValue AddLabelledValue(ReportBand &band, double top, double labelLeft, double valueLeft,
                                                  double valueRight, const QString &label, const ReportFont &labelFont,
                                                  const ReportFont &valueFont);

// A day in the display date format; empty for no date.
QString DisplayDate(const QDate &date, const TSettings &settings);
QString DisplayDate(const QDateTime &date, const TSettings &settings);

// The currency symbol directly followed by the amount in the totals mask.
QString Amount(const QString &currency, double amount, const TSettings &settings);

// An order is past due once now is later than its due date; an order
// without one never is.
bool PastDue(const TOrder &order, const QDateTime &now);

} // namespace ListingReportParts
