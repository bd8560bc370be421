/*
 * Builds the fixed test page: an A4 portrait report with a centred title, a 275 x 51 picture and
 * an empty page footer band.
 */
#include "documents/testreport.h"

#include "core/programimages.h"
#include "core/translation.h"

#include <QPainter>

TfrmTestReport::TfrmTestReport()
{
    BandReport &r = qrptTestReport;
    r.reportTitle = TranslateText("PROGRAM_NAME Test Report");
    r.paper = QPageSize::A4;
    r.orientation = QPageLayout::Portrait;
    r.margins = QMarginsF(10, 10, 10, 10);
    r.previewMaximised = false;

    ReportBand &title = r.use(r.titleBand, 275);
    title.addText(116, 24, 482, r.reportTitle, ReportFont::of(QStringLiteral("Tahoma"), 24))
        .align(Qt::AlignHCenter);
    // Unscaled fits because TestPicture already returns an image exactly the size of this box.
    title.addImage(QRectF(221, 112, 275, 51), TestPicture(), ReportElement::Unscaled);
    r.use(r.pageFooterBand, 40);
}

QImage TfrmTestReport::TestPicture()
{
    // The report logo, fitted into the picture's box and centred.
    QImage picture(275, 51, QImage::Format_ARGB32_Premultiplied);
    // The white fill shows around a logo whose shape differs from the box, and stays alone when no
    // logo is found.
    picture.fill(Qt::white);
    const QImage logo = ProgramResourceImage(QStringLiteral("REPORT_LOGO")).toImage();
    if (!logo.isNull()) {
        const QImage fitted = logo.scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&picture);
        // For example, a logo scaled to 204 x 51 is drawn at x = (275 - 204) / 2 = 35, y = 0.
        p.drawImage((picture.width() - fitted.width()) / 2, (picture.height() - fitted.height()) / 2, fitted);
    }
    return picture;
}
