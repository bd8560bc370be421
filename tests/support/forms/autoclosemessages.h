#pragma once

#include "core/forms/kavelundshow.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace TestSupport {

// The texts of the self-closing message windows shown while it lives. Those
// windows do not go through the message service: they close on their own.
class AutoCloseMessages
{
public:
    AutoCloseMessages()
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *form = qobject_cast<TfrmKavelundShow *>(w);
                if (form && form->isVisible() && !seen_.contains(form)) {
                    seen_ << form;
                    texts_ << form->lblText->text();
                }
            }
        });
        timer_.start();
    }

    const QStringList &texts() const { return texts_; }

private:
    QTimer timer_;
    QList<QPointer<TfrmKavelundShow>> seen_;
    QStringList texts_;
};

} // namespace TestSupport
