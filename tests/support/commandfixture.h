#pragma once

#include "support/fakecommandhost.h"
#include "support/recordingmessageservice.h"
#include "support/testdb.h"

#include <QDir>

// An empty database in a temporary folder, taken by a fake main window as
// its (shared) database, with the messages recorded. The folder also holds
// the settings file, and "docs/" is the data folder. Sharing is off until a
// test turns it on. Host is FakeCommandHost or one of the window fakes of
// support/forms/.
template <class Host>
struct CommandFixtureOf {
    TestDb::TempDatabase db{TestDb::TempDatabase::Empty};
    Host host;
    RecordingMessageService messages;

    CommandFixtureOf()
    {
        host.settings.DatabaseLocation = db.path();
        host.settings.UserName = QStringLiteral("Anna");
        host.settings.SettingsFile = file(QStringLiteral("KavelundPurvexa.ini"));
        host.settings.DocumentsFolder = file(QStringLiteral("docs/"));
    }

    QString file(const QString &name) const { return QDir(db.folder()).filePath(name); }
    QString lockPath() const { return file(QStringLiteral("KavelundPurvexa.lck")); }
    QString noticePath() const { return file(QStringLiteral("KavelundPurvexa.dbu")); }
};

using CommandFixture = CommandFixtureOf<FakeCommandHost>;
