// The mail composer's encodings and layouts, and the files that go with a mail.

#include "documents/mail/mailfiles.h"
#include "documents/mail/mailmessage.h"
#include "support/testsupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <zip.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Reverses quoted-printable encoding for the round-trip check. Each "=" followed by CR LF is a
// soft line break and is dropped. Any other "=" takes the next two characters as a hex byte: "=3D"
// gives "=" and "=E9" gives byte 0xE9. Every other byte is copied as it is.
QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    for (qsizetype i = 0; i < in.size(); ++i) {
        // The soft-break test must come first. Otherwise the CR LF after "=" would go to toInt,
        // fail as hex, and put a zero byte in the output.
        if (in.at(i) == '=' && i + 2 < in.size() && in.at(i + 1) == '\r' && in.at(i + 2) == '\n') {
            i += 2;
        } else if (in.at(i) == '=' && i + 2 < in.size()) {
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += in.at(i);
        }
    }
    return out;
}

// Returns the named entry's bytes only when the archive holds exactly one entry. It returns "(no
// zip)" when the file will not open. It returns an empty array when the archive has another entry
// count or lacks the name, so any of these fails a comparison with real content.
QByteArray zipEntry(const QString &zipPath, const QString &name)
{
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error);
    if (!z)
        return "(no zip)";
    QByteArray data;
    // An archive holding any extra entry gives empty data here, so leftover entries cannot pass.
    if (zip_get_num_entries(z, 0) == 1) {
        zip_stat_t st;
        if (zip_stat(z, name.toUtf8().constData(), 0, &st) == 0) {
            zip_file_t *f = zip_fopen(z, name.toUtf8().constData(), 0);
            // The buffer is sized from the entry's uncompressed size before it is read.
            data.resize(qsizetype(st.size));
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return data;
}

} // namespace

// Qt Test runs each private slot in turn. A slot ending in "_data" runs first and fills the rows
// that its namesake fetches with QFETCH.
class TstMailMessage : public QObject
{
    Q_OBJECT

private slots:
    void encodedWords_data();
    void encodedWords();
    void base64AndQuotedPrintableLines();
    void addressLists_data();
    void addressLists();
    void layouts_data();
    void layouts();
    void zipForMail();
    void zipOfAFileLargerThanTheMemoryAllowed();
};

// Each row is a header text and whether it must leave as encoded words. The last row is plain
// ASCII already shaped like an encoded word, yet it is still expected to be encoded.
void TstMailMessage::encodedWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encoded");
    QTest::addRow("ascii") << "Purchase Order: PO-1001 - Order Placed" << false;
    QTest::addRow("accents") << "Bestellung für Müller – Größe" << true;
    QTest::addRow("long mixed") << QString("Ångström ").repeated(30) + "注文書" << true;
    QTest::addRow("looks encoded") << "=?UTF-8?B?eA==?=" << true;
}

void TstMailMessage::encodedWords()
{
    QFETCH(QString, text);
    QFETCH(bool, encoded);
    const QByteArray out = MailEncoding::encodeWords(text, 9);
    if (!encoded) {
        // A text that needs no encoding passes through as its Latin-1 bytes, unchanged.
        QCOMPARE(out, text.toLatin1());
        return;
    }
    QByteArray decoded;
    // Words are joined by folded lines. Splitting at LF and trimming removes the CR and the
    // folding space.
    for (const QByteArray &word : out.split('\n')) {
        const QByteArray w = word.trimmed();
        QVERIFY2(w.size() <= 75, w.constData());
        QVERIFY(w.startsWith("=?UTF-8?B?") && w.endsWith("?="));
        // Strips the 10-character prefix "=?UTF-8?B?" and the 2-character suffix "?=". A
        // 16-character word therefore keeps 4 Base64 characters, starting at index 10.
        decoded += QByteArray::fromBase64(w.mid(10, w.size() - 12));
    }
    // Words split on whole characters, so each decodes alone.
    QCOMPARE(QString::fromUtf8(decoded), text);
}

void TstMailMessage::base64AndQuotedPrintableLines()
{
    QByteArray binary;
    // 1000 bytes cycling through all 256 byte values, so every value must survive the encoding.
    for (int i = 0; i < 1000; ++i)
        binary += char(i % 256);
    const QByteArray b64 = MailEncoding::base64Lines(binary);
    // Splitting at LF leaves the CR on each line, so 76 characters plus the CR gives 77.
    for (const QByteArray &line : b64.split('\n'))
        QVERIFY(line.size() <= 77);   // 76 and the CR
    // The CR LF breaks are removed before decoding, and the bytes must then match exactly.
    QCOMPARE(QByteArray::fromBase64(QByteArray(b64).replace("\r\n", "")), binary);

    // The input holds an "=" that needs escaping, a blank before a line end, a 200-character run
    // that forces soft breaks, two Latin-1 high bytes and a final line starting with a dot.
    const QByteArray text = "a = b, trailing blank \r\n" + QByteArray(200, 'x') + "\r\nLatin-1 \xE9\xE8\r\n.dot";
    const QByteArray qp = MailEncoding::quotedPrintable(text);
    for (const QByteArray &line : qp.split('\n')) {
        QVERIFY2(line.size() <= 77, line.constData());
        // No encoded line may end in a bare space. The blank before the line end must come out as
        // "=20", as the check below shows.
        QVERIFY(!line.endsWith(" \r"));
    }
    QVERIFY(qp.contains("a =3D b"));
    QVERIFY(qp.contains("blank=20\r\n"));
    QCOMPARE(decodeQuotedPrintable(qp), text);

    QByteArray bytes;
    // Text that fits Latin-1 is reported as iso-8859-1, with its bytes written to the out
    // parameter. The euro sign lies outside Latin-1, so that text falls back to utf-8.
    QCOMPARE(MailEncoding::textCharset(QStringLiteral("été"), &bytes), QByteArray("iso-8859-1"));
    QCOMPARE(bytes, QByteArray("\xE9t\xE9"));
    QCOMPARE(MailEncoding::textCharset(QStringLiteral("12 €"), &bytes), QByteArray("utf-8"));
}

void TstMailMessage::addressLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("lineBreakIn");   // the entry refused for its line break; empty: none
    // Surrounding spaces are trimmed. An address without a display name gets an empty name.
    QTest::addRow("one") << " a@b.test " << QStringList{""} << QStringList{"a@b.test"} << QString();
    QTest::addRow("semicolons and commas") << "a@b.test; c@d.test,e@f.test;" << QStringList{"", "", ""}
                                           << QStringList{"a@b.test", "c@d.test", "e@f.test"} << QString();
    QTest::addRow("names") << "\"Smith, Jo\" <jo@b.test>; Ann <ann@b.test>" << QStringList{"Smith, Jo", "Ann"}
                           << QStringList{"jo@b.test", "ann@b.test"} << QString();
    // A line break separates nothing: the sequence refuses such an entry;
    // parsed anyway it stays one harmless address.
    QTest::addRow("line break within an entry") << "x@y.test; a@b.test\r\nBcc: c@d.test" << QStringList{"", ""}
                                                << QStringList{"x@y.test", "a@b.testBcc:c@d.test"}
                                                << "a@b.test\r\nBcc: c@d.test";
    // Inside quotes, the semicolon does not split the entry and the line break becomes a space in
    // the name. The entry is still reported for its break.
    QTest::addRow("line break within a quoted name") << "\"Jo\nSmith; Ltd\" <jo@b.test>" << QStringList{"Jo Smith; Ltd"}
                                                     << QStringList{"jo@b.test"} << "\"Jo\nSmith; Ltd\" <jo@b.test>";
    // Line ends between entries are allowed, so nothing is reported for this row.
    QTest::addRow("line ends around entries") << "\r\na@b.test\r\n;\nc@d.test\n" << QStringList{"", ""}
                                              << QStringList{"a@b.test", "c@d.test"} << QString();
    // Separators and spaces alone give no entries at all.
    QTest::addRow("empty") << " ; , " << QStringList{} << QStringList{} << QString();
}

void TstMailMessage::addressLists()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QFETCH(QStringList, addresses);
    QFETCH(QString, lineBreakIn);
    QStringList gotNames, gotAddresses;
    for (const MailAddress &a : ParseAddressList(text)) {
        gotNames << a.name;
        gotAddresses << a.address;
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotAddresses, addresses);
    // Returns the text of the entry refused for its line break, or an empty string when no entry
    // has one.
    QCOMPARE(AddressWithLineBreak(text), lineBreakIn);
    // The envelope takes nothing that could end its command.
    QCOMPARE(EnvelopeAddress("a@b.test\r\nRCPT TO:<x@y.test>"), QStringLiteral("a@b.testRCPTTO:x@y.test"));
}

// Each row lists the Content-Type values in the order they appear in the mail, which is the part
// tree read depth first. The "everything" row is mixed, then alternative with plain text and a
// related part holding the HTML and picture, then the attachment.
void TstMailMessage::layouts_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("attachment");
    QTest::addColumn<QStringList>("types");
    QTest::addRow("text only") << true << false << false << false << QStringList{"text/plain"};
    QTest::addRow("text and a file") << true << false << false << true
                                     << QStringList{"multipart/mixed", "text/plain", "application/pdf"};
    QTest::addRow("html only") << false << true << false << false << QStringList{"text/html"};
    QTest::addRow("html and text") << true << true << false << false
                                   << QStringList{"multipart/alternative", "text/plain", "text/html"};
    QTest::addRow("everything") << true << true << true << true
                                << QStringList{"multipart/mixed", "multipart/alternative", "text/plain",
                                               "multipart/related", "text/html", "image/jpeg", "application/pdf"};
}

void TstMailMessage::layouts()
{
    QFETCH(bool, plain);
    QFETCH(bool, html);
    QFETCH(bool, picture);
    QFETCH(bool, attachment);
    QFETCH(QStringList, types);
    MailMessage m;
    m.from = {"Jo", "jo@b.test"};
    m.to = {{QString(), "s@s.test"}};
    m.subject = "Layout";
    if (plain)
        m.plainText = "text";
    if (html)
        m.html = "<p>html</p>";
    if (picture)
        m.inlineParts << MailPart{"logo.jpg", "image/jpeg", "companylogo", "jpg"};
    if (attachment)
        m.attachments << MailPart{"order.pdf", "application/pdf", QString(), "%PDF"};
    MailComposeOptions options;
    // An offset of 3600 seconds prints as "+0100". The fixed date, message ID and boundary seed
    // make the output repeatable.
    options.date = QDateTime(QDate(2026, 3, 1), QTime(9, 30), Qt::OffsetFromUTC, 3600);
    options.messageId = "fixed@b.test";
    options.boundarySeed = "seed";
    const QByteArray mail = ComposeMail(m, options);
    QCOMPARE(mail, ComposeMail(m, options));   // the same input gives the same bytes
    QVERIFY(mail.contains("\r\nDate: Sun, 01 Mar 2026 09:30:00 +0100\r\n"));
    QVERIFY(mail.contains("\r\nMessage-ID: <fixed@b.test>\r\n"));
    QStringList seen;
    // The pattern captures only lowercase type/subtype pairs, one per Content-Type header.
    static const QRegularExpression type("Content-Type: ([a-z]+/[a-z]+)");
    for (auto it = type.globalMatch(QString::fromLatin1(mail)); it.hasNext();)
        seen << it.next().captured(1);
    QCOMPARE(seen, types);
}

void TstMailMessage::zipForMail()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("PO-1001-Mar-01-2026-Müller-1.pdf");
    QByteArray content;
    // 5000 bytes cycling through 251 values, with a non-ASCII file name.
    for (int i = 0; i < 5000; ++i)
        content += char(i % 251);
    TestSupport::writeFile(pdf, content);
    const QString zip = dir.filePath("PO-1001-Mar-01-2026-Müller-1.zip");
    // A non-zip file already sits at the zip path. ZipSingleFile must replace it, or zipEntry
    // could not read back the single entry.
    TestSupport::writeFile(zip, "an older file of that name");
    QString error;
    QVERIFY2(ZipSingleFile(pdf, zip, &error), qPrintable(error));
    // The single entry is named after the source file's own name, not its path.
    QCOMPARE(zipEntry(zip, "PO-1001-Mar-01-2026-Müller-1.pdf"), content);

    QVERIFY(!ZipSingleFile(dir.filePath("missing.pdf"), zip, &error));
    // A failed zip leaves no file, not even the one made just before.
    QVERIFY(!QFile::exists(zip));

    MailPart part;
    // With no type given, the content type is application/pdf for this file. Passing a type and
    // content ID as the extra arguments sets them on the part.
    QVERIFY(ReadMailPart(pdf, part));
    QCOMPARE(part.fileName, QStringLiteral("PO-1001-Mar-01-2026-Müller-1.pdf"));
    QCOMPARE(part.contentType, QStringLiteral("application/pdf"));
    QCOMPARE(part.data, content);
    QVERIFY(ReadMailPart(pdf, part, "image/jpeg", "kpchart"));
    QCOMPARE(part.contentId, QStringLiteral("kpchart"));
    QVERIFY(!ReadMailPart(dir.filePath("missing.pdf"), part));
}

void TstMailMessage::zipOfAFileLargerThanTheMemoryAllowed()
{
    // A database larger than the memory the program may still take: the zip
    // is made in a child process whose data may grow by less than the file.
    constexpr qint64 fileSize = 256LL << 20;
    // 64 MiB of growth is a quarter of the 256 MiB file, so the zip cannot hold the whole file in
    // memory.
    constexpr rlim_t headroom = 64 << 20;
    QTemporaryDir dir;
    const QString database = dir.filePath("KavelundPurvexa.mdb");
    {
        QFile f(database);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Resizing leaves a hole, and the four bytes written next put data at the very end.
        QVERIFY(f.resize(fileSize)); // sparse: the disk holds next to nothing
        QVERIFY(f.seek(fileSize - 4));
        QCOMPARE(f.write("last"), qint64(4));
    }
    const QString zip = dir.filePath("PurvexaDatabase.zip");
    // Only the forked child gets the lower limit, so the test process keeps its memory.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Running out of memory ends the child, not the test's own handlers.
        for (int sig : {SIGABRT, SIGSEGV, SIGBUS})
            signal(sig, SIG_DFL);
        rlimit limit{};
        // Reading the current limits keeps rlim_max as it is; only rlim_cur is lowered.
        getrlimit(RLIMIT_DATA, &limit);
        QFile status(QStringLiteral("/proc/self/status"));
        rlim_t used = 0;
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmData:"))
                    used = rlim_t(line.mid(7).trimmed().split(' ').first().toLongLong()) << 10;
        limit.rlim_cur = used + headroom;
        // Exit codes are 0 for success, 1 when the zip fails, 2 when the limit cannot be set up
        // and 3 for any exception. All except 0 fail the checks after waitpid.
        if (used == 0 || setrlimit(RLIMIT_DATA, &limit) != 0)
            _exit(2);
        try {
            // _exit leaves the forked copy without running the test framework's or Qt's cleanup.
            _exit(ZipSingleFile(database, zip) ? 0 : 1);
        } catch (...) {
            _exit(3);
        }
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // A child killed by a signal fails WIFEXITED, and exit code 3 means an exception was thrown.
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) != 3, "the zip ran out of memory");
    QCOMPARE(WEXITSTATUS(status), 0);

    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_RDONLY, &error);
    QVERIFY(z);
    zip_stat_t st;
    const bool found = zip_stat(z, "KavelundPurvexa.mdb", 0, &st) == 0;
    zip_close(z);
    QVERIFY(found);
    QCOMPARE(qint64(st.size), fileSize);
    // The mostly empty file must compress below 1 %: 268435456 / 100 is about 2.68 MB.
    QVERIFY(qint64(st.comp_size) < fileSize / 100);
}

QTEST_GUILESS_MAIN(TstMailMessage)
#include "tst_mailmessage.moc"
