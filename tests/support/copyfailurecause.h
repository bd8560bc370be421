#pragma once

#include "support/filesizelimit.h"
#include "support/othercomputer.h"

#include <QString>

#include <memory>

// A real cause for a copy of the database at path to fail, for as long as
// the object lives:
//   "locked" another computer holds the file in the middle of a write, for
//            longer than a copy waits for it;
//   "full"   no file may grow past two pages, as on a full disk.
// Any other cause changes nothing.
class CopyFailureCause
{
public:
    CopyFailureCause(const QString &cause, const QString &path, const QString &otherSettingsFile)
        : other_(path, otherSettingsFile, QStringLiteral("Sam Birch"))
        , ready_(other_.ready
                 && (cause != QLatin1String("locked") || OtherComputer::exec(QStringLiteral("begin exclusive"))))
    {
        if (cause == QLatin1String("full"))
            full_ = std::make_unique<FileSizeLimit>(8192);
    }

    bool isReady() const { return ready_ && (!full_ || full_->active()); }

private:
    OtherComputer other_;
    bool ready_ = false;
    std::unique_ptr<FileSizeLimit> full_;
};
