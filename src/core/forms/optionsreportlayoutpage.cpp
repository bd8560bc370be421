#include "core/forms/optionsreportlayoutpage.h"

#include "core/settings.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A small drawn picture of an order layout.
QPixmap layoutPicture(bool classic)
{
    QPixmap pm(120, 160);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawRect(0, 0, 119, 159);
    p.fillRect(classic ? QRect(10, 10, 100, 24) : QRect(10, 10, 44, 24), QColor(0x1b, 0x46, 0x86));
    for (int y = 44; y < 150; y += 10)
        p.drawLine(10, y, classic ? 110 : (y < 80 ? 60 : 110), y);
    return pm;
}

} // namespace

OptionsReportLayoutPage::OptionsReportLayoutPage()
    : OptionsPage("tabReporting_ReportLayout", "Report Layout")
{
    optReportLayoutModern = new QRadioButton(QStringLiteral("Modern Layout"), this);
    optReportLayoutModern->setObjectName(QStringLiteral("optReportLayoutModern"));
    optReportLayoutClassic = new QRadioButton(QStringLiteral("Classic Layout"), this);
    optReportLayoutClassic->setObjectName(QStringLiteral("optReportLayoutClassic"));
    JvImage3 = new QLabel(this);
    JvImage3->setObjectName(QStringLiteral("JvImage3"));
    JvImage3->setPixmap(layoutPicture(false));
    JvImage3->installEventFilter(this);
    JvImage2 = new QLabel(this);
    JvImage2->setObjectName(QStringLiteral("JvImage2"));
    JvImage2->setPixmap(layoutPicture(true));
    JvImage2->installEventFilter(this);
    auto *grid = new QGridLayout;
    grid->addWidget(optReportLayoutModern, 0, 0);
    grid->addWidget(JvImage3, 1, 0);
    grid->addWidget(optReportLayoutClassic, 0, 1);
    grid->addWidget(JvImage2, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
}

void OptionsReportLayoutPage::load(const TSettings &s)
{
    (s.OrderPrintoutTemplate != 0 ? optReportLayoutClassic : optReportLayoutModern)->setChecked(true);
}

void OptionsReportLayoutPage::save(TSettings &s)
{
    s.OrderPrintoutTemplate = optReportLayoutModern->isChecked() ? 0 : 1;
}

bool OptionsReportLayoutPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == JvImage3)
            optReportLayoutModern->setChecked(true);
        else if (watched == JvImage2)
            optReportLayoutClassic->setChecked(true);
    }
    return OptionsPage::eventFilter(watched, event);
}
