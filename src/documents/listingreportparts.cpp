/*
 * Helpers that the listing and overview reports share, all driven by the settings. LoadCompanyLogo
 * fills the logo element. RoomForLogo then reads that element's rect and image to size the texts
 * and the separator around the logo. The remaining helpers format dates and amounts and tell
 * whether an order is past due.
 */
#include "documents/listingreportparts.h"

#include "core/displayformat.h"
#include "core/programimages.h"
#include "core/settings.h"
#include "core/startdefaults.h"
#include "orders/orderrecords.h"

#include <QFileInfo>

namespace ListingReportParts {

void LoadCompanyLogo(ReportElement &logo, const TSettings &s, const QPointF &topLeft)
{
    // The custom picture is used only when the setting is on and the file exists; otherwise the
    // built-in logo resource is loaded.
    const bool custom = s.UseCustomCompanyLogo && QFileInfo::exists(s.CustomCompanyLogoPath);
    QImage image;
    if (custom)
        image.load(s.CustomCompanyLogoPath);
    else
        image = ProgramResourceImage(QStringLiteral("REPORT_LOGO")).toImage();
    logo.image = image;
    // Stretching applies only to the custom picture; the built-in logo never goes through this
    // branch, whatever StretchCompanyLogo says.
    if (custom && s.StretchCompanyLogo) {
        logo.fit = ReportElement::Stretch;
        logo.rect = QRectF(topLeft, QSizeF(200, 100));
        return;
    }
    // Example: a 250 x 120 picture stays 250 x 120 here, while a 400 x 100 one is scaled below to
    // 200 x 50.
    if (!image.isNull() && image.width() <= 299 && image.height() <= 299) {
        logo.fit = ReportElement::Unscaled;
        logo.rect = QRectF(topLeft, QSizeF(image.size()));
        return;
    }
    // Too large for the header: made smaller to fit the box, whole rather
    // than cut at its edges.
    logo.fit = ReportElement::Stretch;
    logo.rect = QRectF(topLeft, QSizeF(image.size()).scaled(QSizeF(200, 100), Qt::KeepAspectRatio));
}

LogoRoom RoomForLogo(const ReportElement &logo, double bandWidth, double separatorTop)
{
    // Room between the logo and the texts beside and under it.
    constexpr double Gap = 8;
    // With no image, the texts may use the whole band width and the separator does not move.
    if (logo.image.isNull())
        return {bandWidth, 0};
    // As the engine keeps a picture within the band: moved left where it
    // fits so, else cut at the edge.
    const double over = logo.rect.right() - bandWidth;
    // Example: band 500, logo from 350 to 560 gives over 60, so the left is taken as 290; with a
    // left of 40, moving by 60 would go below zero, so 40 stays.
    const double left = over > 0 && logo.rect.left() - over >= 0 ? logo.rect.left() - over : logo.rect.left();
    return {left - Gap, qMax(0.0, logo.rect.bottom() + Gap / 2 - separatorTop)};
}

OrderDocumentText::LabelledValue AddLabelledValue(ReportBand &band, double top, double labelLeft, double valueLeft,
                                                  double valueRight, const QString &label, const ReportFont &labelFont,
                                                  const ReportFont &valueFont)
{
    // The label's width stops 4 units short of valueLeft; the value starts empty, and its rect is
    // returned with both elements.
    ReportElement &l = band.addText(labelLeft, top, valueLeft - labelLeft - 4, label, labelFont);
    ReportElement &value = band.addText(valueLeft, top, valueRight - valueLeft, {}, valueFont);
    return {&l, &value, value.rect};
}

QString DisplayDate(const QDate &date, const TSettings &settings)
{
    // A date becomes midnight of that day, so both overloads share the one date format.
    return date.isValid() ? DisplayDate(QDateTime(date, QTime(0, 0)), settings) : QString();
}

QString DisplayDate(const QDateTime &date, const TSettings &settings)
{
    if (!date.isValid())
        return {};
    return FormatDateTime(MediumDateFormatFor(settings.MediumDateFormat), date);
}

QString Amount(const QString &currency, double amount, const TSettings &settings)
{
    return currency + FormatFloat(NumberMaskFor(settings.TotalsDP), amount);
}

bool PastDue(const TOrder &order, const QDateTime &now)
{
    return order.OrderDueDate.isValid() && now > order.OrderDueDate;
}

} // namespace ListingReportParts
