#pragma once

#include "core/forms/windowcommandhost.h"
#include "support/fakecommandhost.h"

#include <QHash>
#include <QStringList>

#include <functional>

class QAction;
class QWidget;

// FakeCommandHost for code that wants the window's host (WindowCommandHost
// or a host derived from it): the same recorded reloads, poll timer and
// log-in label, the same scripted windows of the guarded steps (instead of
// WindowCommandHost's real dialogs), no window to own dialogs and no command
// table (bound commands are kept by name, so a test can run one).
template <class Host>
class FakeWindowHostOf : public FakeCommandHostOf<Host>
{
public:
    QWidget *hostWindow() override { return nullptr; }
    void bindCommand(const QString &name, std::function<void()> handler) override
    {
        boundCommands << name;
        handlers.insert(name, std::move(handler));
    }
    // Only the commands a test put in `commands`.
    QAction *command(const QString &name) const override { return commands.value(name); }
    void showDatabaseConnection(const QString &caption, const QString &hint) override
    {
        databaseCaptions << caption + QStringLiteral(" | ") + hint;
    }
    void setArchiveMode(bool on) override { this->archive = on; }

    QStringList boundCommands;
    // "caption | hint" of each showing of the database label.
    QStringList databaseCaptions;
    QHash<QString, std::function<void()>> handlers;
    QHash<QString, QAction *> commands;
};

using FakeWindowHost = FakeWindowHostOf<WindowCommandHost>;
