#pragma once

#include "orders/orderrecords.h"
#include "platform/forms/desktopalert.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QWidget;

// The desktop alerts that tell the user, once a run after the first load,
// which orders are overdue: one alert per order up to ten, else one summary.
// Clicking an order's alert selects the order in the tree when it is listed.
// Alerts keep the order's key; the records they came from are freed by every
// reload.
class TOverdueAlerts : public QObject
{
    Q_OBJECT
public:
    struct Seams {
        // The loaded order list as it is now.
        std::function<const TOrderList &()> loadedOrders;
        // Selects the listed order with that key; nothing when it is not listed.
        std::function<void(int orderID)> selectOrder;
        // A due date as the window shows medium dates.
        std::function<QString(const QDateTime &)> mediumDate;
        // A command's dialog is open: the alerts wait until it closes.
        std::function<bool()> modalDialogOpen;
        std::function<QDateTime()> now;
    };

    TOverdueAlerts(QWidget *owner, Seams seams);
    ~TOverdueAlerts() override;

    // Raises the alerts now, or as soon as no command's dialog is open; not
    // at all while the setting is off.
    void ShowOverdueAlerts();

    TDesktopAlert *OverdueOrderAlert = nullptr;
    // The order alerts raised, kept until the window goes.
    const std::vector<std::unique_ptr<TDesktopAlert>> &alerts() const { return alerts_; }
    bool waiting() const;

private:
    void raise();
    void OverdueAlertClick(TDesktopAlert *alert);
    void OverdueAlertCloseClick(TDesktopAlert *alert);

    QWidget *owner_;
    Seams seams_;
    TDesktopAlertStack stack_;
    std::vector<std::unique_ptr<TDesktopAlert>> alerts_;
    QTimer *retry_ = nullptr;
};
