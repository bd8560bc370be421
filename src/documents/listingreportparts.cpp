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
    const bool custom = s.UseCustomCompanyLogo && QFileInfo::exists(s.CustomCompanyLogoPath);
    QImage image;
    if (custom)
        image.load(s.CustomCompanyLogoPath);
    else
        image = ProgramResourceImage(QStringLiteral("REPORT_LOGO")).toImage();
    logo.image = image;
    if (custom && s.StretchCompanyLogo) {
        logo.fit = ReportElement::Stretch;
        logo.rect = QRectF(topLeft, QSizeF(200, 100));
        return;
    }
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

QString DisplayDate(const QDate &date, const TSettings &settings)
{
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
