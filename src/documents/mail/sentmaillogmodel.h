#pragma once

#include "documents/mail/sentmaillog.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <memory>

struct TSettings;

// The rows of a sent-mail list for a view with the HTML cell delegate: the
// mails of one order (To, Subject, Sent, File Attachments) or of all orders
// (the order's number first). Cells are escaped HTML, made when a view asks
// for them (a long history logs a mail per order); every row carries its
// EMailID in Qt::UserRole and its order number in NumberRole.
class SentEmailLogModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Kind { OneOrder, AllOrders };
    static constexpr int EmailIdRole = Qt::UserRole;
    static constexpr int NumberRole = Qt::UserRole + 1;

    explicit SentEmailLogModel(Kind kind, QObject *parent = nullptr);
    ~SentEmailLogModel() override;

    // Replaces the rows (dates shown in the settings' medium format).
    void setRows(const SentEmailLogRows &rows, const TSettings &settings);
    const SentEmailLogRows &rows() const { return rows_; }
    // Other captions for the columns (the windows name the number column
    // "Purchase Order/Quote Request"); empty keeps the grids' ones.
    void setHeaders(const QStringList &headers) { headers_ = headers; }
    // Column widths in pixels, as the main window's grids lay them out.
    QList<int> columnWidths() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    Kind kind_;
    SentEmailLogRows rows_;
    // The settings the cells were asked for with (their date format).
    std::unique_ptr<const TSettings> settings_;
    QStringList headers_;
};
