#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <memory>

class QSaveFile;

// Writes data as the whole new content of a file, or leaves the file as it
// was: the bytes go to a temporary file beside it, which replaces the file
// only once every byte has been written. QSaveFile alone is not enough: a
// short write (a full disk, a quota) while its buffer goes out is no error to
// its commit, which would put the cut-off text in place of the old file.
// error, when given, receives the reason of a failure. Without permissions a
// file written over keeps its mode, and a new one gets the mode of a new file
// there (private in the user's own folders, AppPaths::newFileMode).
bool WriteWholeFile(const QString &path, const QByteArray &data, QString *error = nullptr,
                    QFileDevice::Permissions permissions = {});

// The same for a file written piece by piece (an export too large to hold
// whole): every piece goes to the temporary file at once, and the file takes
// its place only at commit(). A failed piece, a cancel() or a writer that
// goes out of scope uncommitted leaves a file already there as it was and
// no temporary file.
class WholeFileWriter
{
public:
    explicit WholeFileWriter(const QString &path, QFileDevice::Permissions permissions = {});
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter &) = delete;
    WholeFileWriter &operator=(const WholeFileWriter &) = delete;

    bool open();
    // False once a piece could not be written whole; later pieces are dropped.
    bool write(const QByteArray &piece);
    bool commit();
    void cancel();
    // The reason of the first failure.
    QString errorString() const { return error_; }

private:
    bool fail(const QString &reason);

    QString path_;
    QFileDevice::Permissions permissions_;
    std::unique_ptr<QSaveFile> file_;
    QString error_;
};

// Puts the file at source in target's place in one rename (same folder or
// file system), so there is never a moment without a file at target and a
// failure leaves it as it was. For plain files: nothing beside either name
// is looked at (a database has its own, which first settles the journal
// beside it). False, with the reason, on failure.
bool ReplacePlainFileInOneStep(const QString &source, const QString &target, QString *error = nullptr);

// Gives the file at source the name target only while nothing at all lies
// at target (no file, folder, pipe, nor a link, even one to nothing): what
// lies there is neither replaced nor written through. In one step where the
// file system can (a rename that replaces nothing, else a second name made
// and the first removed), else by looking first and then renaming. False,
// with the reason, on failure; source then keeps its name.
bool PlacePlainFileUnderFreeName(const QString &source, const QString &target, QString *error = nullptr);

// Reads the whole of an existing file. False, with the reason in error, when
// it could not be opened or read to its end.
bool ReadWholeFile(const QString &path, QByteArray &data, QString *error = nullptr);

// Test seams: tests run as root, who may read and write every file, so a file
// without read or write permission (or a full disk) is made here. A fault
// that gives a reason for a path makes reading or writing that path fail with
// it; an empty function (or an empty reason) removes the fault.
using FileFault = std::function<QString(const QString &path)>;
void SetReadFaultForTesting(FileFault fault);
void SetWriteFaultForTesting(FileFault fault);
// The reason the read fault gives for path (empty: none), for the files
// read a piece at a time rather than through ReadWholeFile.
QString ReadFaultFor(const QString &path);
// The reason the write fault gives for path (empty: none), for the writes
// that do not go through WriteWholeFile (folders made, files copied).
QString WriteFaultFor(const QString &path);
