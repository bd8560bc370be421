// The modes of what the program makes: folders and files of its own in the
// user's settings and data folders are the user's alone; in a shared folder
// the user chose they take the system's defaults, and a file written over
// keeps the mode it had.

#include "platform/apppaths.h"
#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include "support/testsupport.h"

#include <sys/stat.h>

namespace {

QString settingsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Purvexa/";
}

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Purvexa/";
}

} // namespace

class TstUserFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void productFoldersAreTheUsersAlone();
    void foldersMadeByTheProgram_data();
    void foldersMadeByTheProgram();
    void filesWrittenByTheProgram_data();
    void filesWrittenByTheProgram();
    void replacementTakesTheTargetsMode();

private:
    QString place(const QString &where) const;

    std::unique_ptr<QTemporaryDir> shared_;
};

void TstUserFiles::init()
{
    // A user who never ran the program, and a folder shared with others.
    QDir(settingsFolder()).removeRecursively();
    QDir(dataFolder()).removeRecursively();
    shared_ = std::make_unique<QTemporaryDir>();
    QVERIFY(shared_->isValid());
    QVERIFY(QFile::setPermissions(shared_->path(), QFileDevice::Permissions(0x7775)));
}

void TstUserFiles::cleanup()
{
    shared_.reset();
}

QString TstUserFiles::place(const QString &where) const
{
    if (where == QLatin1String("data"))
        return dataFolder();
    if (where == QLatin1String("settings"))
        return settingsFolder();
    return shared_->path() + QLatin1Char('/');
}

void TstUserFiles::productFoldersAreTheUsersAlone()
{
    QCOMPARE(AppPaths::GetAppDataFolder(), settingsFolder());
    QCOMPARE(AppPaths::GetDocumentsFolder(), dataFolder());
    QCOMPARE(TestSupport::fileMode(settingsFolder()), 0700);
    QCOMPARE(TestSupport::fileMode(dataFolder()), 0700);
    // The folders above are the user's general ones: not the program's to close.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(TestSupport::fileMode(documents), 0777 & ~TestSupport::creationMask());
    QVERIFY(AppPaths::isInUserFolders(dataFolder() + "PurchaseOrders/x.pdf"));
    QVERIFY(AppPaths::isInUserFolders(settingsFolder()));
    QVERIFY(!AppPaths::isInUserFolders(documents + "/Purvexa2/x.pdf"));
    QVERIFY(!AppPaths::isInUserFolders(shared_->path()));
}

void TstUserFiles::foldersMadeByTheProgram_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("mode");
    QTest::addRow("data folder") << "data" << 0700;
    QTest::addRow("settings folder") << "settings" << 0700;
    QTest::addRow("shared folder") << "shared" << (0777 & ~TestSupport::creationMask());
}

void TstUserFiles::foldersMadeByTheProgram()
{
    QFETCH(QString, where);
    QFETCH(int, mode);
    const QString top = place(where) + "PurchaseOrders";
    QVERIFY(AppPaths::makeFolder(top + "/Archive/"));
    QCOMPARE(TestSupport::fileMode(top), mode);
    QCOMPARE(TestSupport::fileMode(top + "/Archive"), mode);
    // Made again: there already, nothing changes.
    QVERIFY(QFile::setPermissions(top, QFileDevice::Permissions(0x7755)));
    QVERIFY(AppPaths::makeFolder(top));
    QCOMPARE(TestSupport::fileMode(top), 0755);
    // The shared folder keeps the mode its user gave it.
    QCOMPARE(TestSupport::fileMode(shared_->path()), 0775);
    // A file where the folder should be.
    TestSupport::writeFile(place(where) + "taken", "a file");
    QVERIFY(!AppPaths::makeFolder(place(where) + "taken/sub"));
}

void TstUserFiles::filesWrittenByTheProgram_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("before"); // -1: no file yet
    QTest::addColumn<int>("after");
    const int shared = 0666 & ~TestSupport::creationMask();
    QTest::addRow("new in the data folder") << "data" << -1 << 0600;
    QTest::addRow("new in the settings folder") << "settings" << -1 << 0600;
    QTest::addRow("new in a shared folder") << "shared" << -1 << shared;
    QTest::addRow("written over in the data folder") << "data" << 0644 << 0644;
    QTest::addRow("written over in a shared folder") << "shared" << 0664 << 0664;
}

void TstUserFiles::filesWrittenByTheProgram()
{
    QFETCH(QString, where);
    QFETCH(int, before);
    QFETCH(int, after);
    QVERIFY(AppPaths::makeFolder(place(where)));
    const QString file = place(where) + "ActivitiesList.tal";
    if (before >= 0) {
        TestSupport::writeFile(file, "old");
        QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(before)) == 0);
    }
    QString error;
    QVERIFY2(WriteWholeFile(file, "new", &error), qPrintable(error));
    QCOMPARE(TestSupport::readFile(file), QByteArray("new"));
    QCOMPARE(TestSupport::fileMode(file), after);
}

void TstUserFiles::replacementTakesTheTargetsMode()
{
    // A copy made elsewhere (readable by all) about to take a file's place.
    QVERIFY(AppPaths::makeFolder(dataFolder()));
    const QString copy = shared_->filePath("copy");
    auto freshCopy = [&] {
        TestSupport::writeFile(copy, "copy");
        QVERIFY(QFile::setPermissions(copy, QFileDevice::Permissions(0x6644)));
    };
    freshCopy();
    AppPaths::setReplacementMode(copy, dataFolder() + "KavelundPurvexa.mdb");
    QCOMPARE(TestSupport::fileMode(copy), 0600);
    freshCopy();
    AppPaths::setReplacementMode(copy, shared_->filePath("KavelundPurvexa.mdb"));
    QCOMPARE(TestSupport::fileMode(copy), 0644);
    const QString existing = shared_->filePath("existing.mdb");
    TestSupport::writeFile(existing, "old");
    QVERIFY(::chmod(QFile::encodeName(existing).constData(), 0660) == 0);
    freshCopy();
    AppPaths::setReplacementMode(copy, existing);
    QCOMPARE(TestSupport::fileMode(copy), 0660);
}

QTEST_GUILESS_MAIN(TstUserFiles)
#include "tst_userfiles.moc"
