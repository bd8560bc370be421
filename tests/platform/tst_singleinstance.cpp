// The single-instance channel belongs to one desktop session: two sessions of
// one user (a remote desktop beside the local one) each run their own
// instance, while a second start on the same display finds the first.

#include "platform/singleinstance.h"

#include <QFileInfo>
#include <QTest>

#include <thread>

namespace {

// Sets the display variables for one test and puts the old ones back.
class DisplayEnvironment
{
public:
    DisplayEnvironment()
        : wayland_(qgetenv("WAYLAND_DISPLAY"))
        , x11_(qgetenv("DISPLAY"))
        , hadWayland_(qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        , hadX11_(qEnvironmentVariableIsSet("DISPLAY"))
    {
    }
    ~DisplayEnvironment()
    {
        restore("WAYLAND_DISPLAY", hadWayland_, wayland_);
        restore("DISPLAY", hadX11_, x11_);
    }
    static void set(const char *name, const QByteArray &value)
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

private:
    static void restore(const char *name, bool had, const QByteArray &value)
    {
        set(name, had ? value : QByteArray());
    }
    QByteArray wayland_, x11_;
    bool hadWayland_, hadX11_;
};

} // namespace

class TstSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void namePerDisplay_data();
    void namePerDisplay();
    void displayOfTheSession_data();
    void displayOfTheSession();
    void instancesOnOtherDisplaysDoNotMeet();
};

void TstSingleInstance::namePerDisplay_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::addRow("local and remote X display") << ":0" << ":10" << false;
    QTest::addRow("same X display") << ":10" << ":10" << true;
    QTest::addRow("screen number of one display") << ":0" << ":0.0" << true;
    QTest::addRow("display of another host") << ":10" << "localhost:10" << false;
    QTest::addRow("two Wayland sessions") << "wayland-0" << "wayland-1" << false;
    QTest::addRow("Wayland and X") << "wayland-0" << ":0" << false;
    QTest::addRow("no display and a display") << "" << ":0" << false;
    QTest::addRow("no display twice") << "" << "" << true;
    QTest::addRow("signs kept apart") << "a:1" << "a_1" << false;
    QTest::addRow("long socket paths") << "/run/user/1000/" + QString(80, u'x') + "/wayland-0"
                                       << "/run/user/1000/" + QString(80, u'x') + "/wayland-1" << false;
}

void TstSingleInstance::namePerDisplay()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    const QString a = SingleInstance::serverNameFor(first);
    const QString b = SingleInstance::serverNameFor(second);
    QCOMPARE(a == b, same);
    QCOMPARE(SingleInstance::serverNameFor(first), a);
    for (const QString &name : {a, b}) {
        // One file in the runtime folder, within a socket path's length.
        const QString file = QFileInfo(name).fileName();
        QVERIFY2(file.startsWith("TfrmMainKavelundPurvexa-"), qPrintable(name));
        QVERIFY2(!file.contains(u'/') && !file.contains(u':') && !file.contains(u'.'), qPrintable(file));
        QVERIFY2(name.toUtf8().size() < 104, qPrintable(name));
    }
}

void TstSingleInstance::displayOfTheSession_data()
{
    QTest::addColumn<QByteArray>("wayland");   // null: not set
    QTest::addColumn<QByteArray>("x11");
    QTest::addColumn<QString>("display");
    QTest::addRow("X session") << QByteArray() << QByteArray(":10") << ":10";
    QTest::addRow("Wayland session with XWayland") << QByteArray("wayland-0") << QByteArray(":0") << "wayland-0";
    QTest::addRow("none") << QByteArray() << QByteArray() << "";
}

void TstSingleInstance::displayOfTheSession()
{
    QFETCH(QByteArray, wayland);
    QFETCH(QByteArray, x11);
    QFETCH(QString, display);
    DisplayEnvironment environment;
    DisplayEnvironment::set("WAYLAND_DISPLAY", wayland);
    DisplayEnvironment::set("DISPLAY", x11);
    QCOMPARE(SingleInstance::sessionDisplay(), display);
    QCOMPARE(SingleInstance::serverName(), SingleInstance::serverNameFor(display));
}

void TstSingleInstance::instancesOnOtherDisplaysDoNotMeet()
{
    DisplayEnvironment environment;
    DisplayEnvironment::set("WAYLAND_DISPLAY", QByteArray());
    DisplayEnvironment::set("DISPLAY", ":71");
    SingleInstance local;
    QVERIFY(local.listen());
    QStringList localWords;
    local.setHandler([&](const QString &word) {
        localWords << word;
        return 1;
    });

    // The same user's remote session finds nobody and runs its own instance.
    DisplayEnvironment::set("DISPLAY", ":72");
    QVERIFY(!SingleInstance::otherInstanceRunning());
    SingleInstance remote;
    QVERIFY(remote.listen());

    // A second start on the local display still finds the local one.
    DisplayEnvironment::set("DISPLAY", ":71.0");
    QVERIFY(SingleInstance::otherInstanceRunning());
    SingleInstance rival;
    QVERIFY(!rival.listen());
    int reply = 0;
    bool answered = false;
    // The receiver answers from this thread's event loop while the sender waits.
    std::thread sender([&] { answered = SingleInstance::sendToRunning(QStringLiteral("showkavelund"), &reply); });
    QTRY_VERIFY_WITH_TIMEOUT(!localWords.isEmpty(), 10000);
    sender.join();
    QVERIFY(answered);
    QCOMPARE(reply, 1);
    QCOMPARE(localWords, QStringList{"showkavelund"});
}

QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_singleinstance.moc"
