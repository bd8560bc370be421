#pragma once

#include "orders/orderpdf.h"

#include <QFile>
#include <QStringList>

#include <functional>

// An order PDF writer for tests: runs write when it is set, fails without
// one (as a program whose documents could not draw the order).
template <class Base = OrderPdfWriter>
class FakePdfWriterOf : public Base
{
public:
    std::function<bool(const TOrder &order, const QString &path, QString *error)> write;
    // The paths asked for, in order.
    QStringList paths;

    bool writeOrderPdf(const TOrder &order, const QString &path, QString *error) override
    {
        paths << path;
        if (write)
            return write(order, path, error);
        if (error)
            *error = QStringLiteral("no order document writer");
        return false;
    }

    // A stand-in document: a whole file of about 4 KiB that begins as a PDF.
    void writeStandIns()
    {
        write = [](const TOrder &, const QString &path, QString *) {
            QFile f(path);
            if (!f.open(QIODevice::WriteOnly))
                return false;
            f.write("%PDF-1.4\n" + QByteArray(4096, 'x'));
            return true;
        };
    }
};

using FakePdfWriter = FakePdfWriterOf<>;
