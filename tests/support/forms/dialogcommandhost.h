#pragma once

#include "core/forms/databaseinuse.h"
#include "core/forms/useradminlogin.h"
#include "core/forms/userlogin.h"
#include "support/fakecommandhost.h"
#include "support/forms/fakewindowhost.h"

// A fake main window whose windows of the guarded steps are the real ones,
// for tests that drive those windows. They have no owner: a test has no main
// window to put them over. Base is FakeCommandHost, or FakeWindowHost for
// commands that want the window's host; its counters still count showings.
template <class Base>
class DialogCommandHostOf : public Base
{
public:
    bool showLogIn(UserSession &s) override
    {
        ++this->logInsShown;
        return ShowUserLogIn(s, nullptr);
    }
    bool showAdministratorLogIn(UserList &u) override
    {
        ++this->administratorLogInsShown;
        return ShowAdministratorLogIn(*this, u, nullptr);
    }
    void showDatabaseInUse(const QString &userName, const QString &action) override
    {
        this->inUseShown << userName + QStringLiteral(": ") + action;
        ShowDatabaseInUse(userName, action, nullptr);
    }
};

using DialogCommandHost = DialogCommandHostOf<FakeCommandHost>;
using DialogWindowHost = DialogCommandHostOf<FakeWindowHost>;
