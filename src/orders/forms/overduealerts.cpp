/*
 * Raises desktop reminders for the overdue orders and quote requests found among the loaded
 * orders. ShowOverdueAlerts is the entry point. While a modal dialog is open it holds the raise
 * back, and a one-second timer calls it again until the dialog closes; with the reminder setting
 * off it stops that timer and shows nothing. raise shows either the single summary alert with the
 * count, when there are more than MaxOverdueAlerts, or one alert per overdue line, each owned by
 * alerts_ and tagged with its OrderID.
 */
#include "orders/forms/overduealerts.h"

#include "core/appglobals.h"
#include "core/translation.h"
#include "orders/overdue.h"

#include <QTimer>
#include <QWidget>

namespace {
// How often a held-back raise looks again whether the dialog has closed.
constexpr int RetryMs = 1000;
} // namespace

TOverdueAlerts::TOverdueAlerts(QWidget *owner, Seams seams) : QObject(owner), owner_(owner), seams_(std::move(seams))
{
    OverdueOrderAlert = new TDesktopAlert(stack_, owner_);
    OverdueOrderAlert->setObjectName(QStringLiteral("OverdueOrderAlert"));
    OverdueOrderAlert->setCloseText(TranslateText("Close"));
    // The summary alert names no order, so a click on its message only closes it, as its close
    // button does.
    connect(OverdueOrderAlert, &TDesktopAlert::messageClicked, OverdueOrderAlert, &TDesktopAlert::closeAlert);
    connect(OverdueOrderAlert, &TDesktopAlert::closeClicked, OverdueOrderAlert, &TDesktopAlert::closeAlert);
    retry_ = new QTimer(this);
    retry_->setInterval(RetryMs);
    connect(retry_, &QTimer::timeout, this, &TOverdueAlerts::ShowOverdueAlerts);
}

TOverdueAlerts::~TOverdueAlerts()
{
    // The alerts go before the stack they sit in.
    alerts_.clear();
    delete OverdueOrderAlert;
}

bool TOverdueAlerts::waiting() const
{
    return retry_->isActive();
}

void TOverdueAlerts::ShowOverdueAlerts()
{
    if (!App().Settings.EnableOverdueOrderReminderAlerts) {
        retry_->stop();
        return;
    }
    if (seams_.modalDialogOpen && seams_.modalDialogOpen()) {
        // The timer is started only when idle, so repeated calls while the dialog stays open do
        // not push back the next try.
        if (!retry_->isActive())
            retry_->start();
        return;
    }
    retry_->stop();
    raise();
}

void TOverdueAlerts::raise()
{
    const std::vector<TOverdueLine> lines = CollectOverdueOrders(seams_.loadedOrders(), seams_.now());
    const int count = int(lines.size());
    // Above the limit no per-line alert is made; the one summary alert is reused.
    if (count > MaxOverdueAlerts) {
        OverdueOrderAlert->setHeader(TranslateText(QStringLiteral("%1 Overdue Orders.")).arg(count));
        OverdueOrderAlert->setMessage(TranslateText(QStringLiteral("You have %1 Overdue Orders.")).arg(count));
        OverdueOrderAlert->showAlert();
        return;
    }
    for (const TOverdueLine &line : lines) {
        auto alert = std::make_unique<TDesktopAlert>(stack_, owner_);
        alert->setObjectName(QStringLiteral("OverdueAlert"));
        alert->setCloseText(TranslateText("Close"));
        const QString header = line.Quote ? TranslateText(QStringLiteral("Overdue Quote Request Reminder - %1"))
                                          : TranslateText(QStringLiteral("Overdue Order Reminder - %1"));
        alert->setHeader(header.arg(seams_.mediumDate(line.DueDate)));
        alert->setMessage(line.Text);
        alert->Tag = line.OrderID;
        TDesktopAlert *raw = alert.get();
        // raw stays valid as long as alerts_ holds the alert that sends these signals.
        connect(raw, &TDesktopAlert::messageClicked, this, [this, raw] { OverdueAlertClick(raw); });
        connect(raw, &TDesktopAlert::closeClicked, this, [this, raw] { OverdueAlertCloseClick(raw); });
        alerts_.push_back(std::move(alert));
        raw->showAlert();
    }
}

void TOverdueAlerts::OverdueAlertCloseClick(TDesktopAlert *alert)
{
    ClearOverdueAlertShown(seams_.loadedOrders(), alert->Tag);
    alert->closeAlert();
}

void TOverdueAlerts::OverdueAlertClick(TDesktopAlert *alert)
{
    OverdueAlertCloseClick(alert);
    // The order is selected only after its alert has been closed and cleared.
    seams_.selectOrder(alert->Tag);
}
