#pragma once

#include "core/forms/kavelundshow.h"
#include "support/forms/shownwindows.h"

#include <QLabel>
#include <QStringList>

namespace TestSupport {

// The texts of the self-closing message windows shown while it lives, taken
// as each one shows. Those windows do not go through the message service:
// they close on their own.
class AutoCloseMessages : public WindowShowWatch
{
public:
    const QStringList &texts() const { return texts_; }

protected:
    void windowShown(QWidget *window) override
    {
        if (auto *form = qobject_cast<TfrmKavelundShow *>(window))
            texts_ << form->lblText->text();
    }

private:
    QStringList texts_;
};

} // namespace TestSupport
