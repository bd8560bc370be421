/*
 * Checks four rules of the options: the proxy port typed as text, a working copy of the three
 * e-mail accounts that keeps a single default, storing an account's shown fields behind an SMTP
 * port check, and the table that ties text-label controls to settings fields. Questions are
 * answered in advance by queuing replies on a RecordingMessageService, and the recorded messages
 * are compared with the exact texts, icons and buttons. Data rows carry several expected values,
 * read inside comparisons with the FETCHED macro rather than with one QFETCH each.
 */
#include "core/optionsrules.h"
#include "core/translation.h"
#include "support/recordingmessageservice.h"

#include <QScopeGuard>
#include <QSet>
#include <QTest>

// A value of the current data row, inside an expression.
#define FETCHED(Type, name) (*static_cast<Type *>(QTest::qData(#name, ::qMetaTypeId<Type>())))

class TstOptionsRules : public QObject
{
    Q_OBJECT
private slots:
    void proxyPort_data();
    void proxyPort();
    void defaultAccountIsKeptOnceAndMoved();
    void storeAccountPortRule_data();
    void storeAccountPortRule();
    void textLabelTable();
};

void TstOptionsRules::proxyPort_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("questions");
    // Empty text is accepted without a question and leaves the text empty, and reading a port from
    // it gives the default 3128.
    QTest::addRow("empty: no question, default port") << "" << int(mrYes) << true << "" << 3128 << 0;
    QTest::addRow("number") << "8080" << int(mrYes) << true << "8080" << 8080 << 0;
    // Spaces around the digits still give the number, and the text itself is left exactly as
    // typed.
    QTest::addRow("number with spaces") << " 81 " << int(mrYes) << true << " 81 " << 81 << 0;
    // Text that is no number asks one question: Yes accepts and puts 3128 into the text, No
    // rejects and empties the text, and in both cases reading the text gives 3128.
    QTest::addRow("text, Yes") << "80a" << int(mrYes) << true << "3128" << 3128 << 1;
    QTest::addRow("text, No") << "80a" << int(mrNo) << false << "" << 3128 << 1;
}

void TstOptionsRules::proxyPort()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    RecordingMessageService messages;
    // The queued answer is the reply the next question receives; with no question asked it stays
    // unused.
    messages.answers << answer;
    // ConfirmProxyPortText takes the text by reference and may rewrite it, so a copy is passed and
    // compared afterwards with the row's after column.
    QString text = typed;
    QCOMPARE(ConfirmProxyPortText(text), FETCHED(bool, accepted));
    QCOMPARE(text, FETCHED(QString, after));
    // The port is read from the text as the confirmation left it, not from what was typed.
    QCOMPARE(ProxyPortFromText(text), FETCHED(int, stored));
    QCOMPARE(messages.messages.size(), FETCHED(int, questions));
    if (!messages.messages.isEmpty()) {
        QCOMPARE(messages.texts().first(), QStringLiteral("You have entered an invalid Server Port.\r\n\r\n"
                                                          "Do you wish to accept the default Port of 3128?"));
        QCOMPARE(messages.messages.first().icon, int(IconWarning));
        QCOMPARE(messages.messages.first().buttons, int(ButtonYes | ButtonNo));
    }
}

void TstOptionsRules::defaultAccountIsKeptOnceAndMoved()
{
    // Two accounts claim the default here and one claims nothing, so the working copy has to
    // choose.
    std::array<TEmailAccountSettings, 3> accounts;
    accounts[0].AccountName = QStringLiteral("Office");
    accounts[1].AccountName = QStringLiteral("Home");
    accounts[1].AccountAsDefault = true;
    accounts[2].AccountAsDefault = true;
    TEmailAccountsWorkingCopy copy(accounts);
    // DefaultAccount counts from 1: account 2, the first to claim, keeps the default, and the flag
    // of account 3 is cleared in the copy.
    QCOMPARE(copy.DefaultAccount(), 2);
    QVERIFY(!copy.account(3).AccountAsDefault);
    // Each item reads "Account n - name", with " (Default)" after the default one; an empty name
    // leaves the text ending in "- ".
    QCOMPARE(copy.ItemTexts(), (QStringList{QStringLiteral("Account 1 - Office"), QStringLiteral("Account 2 - Home (Default)"),
                                            QStringLiteral("Account 3 - ")}));
    // MakeDefault(1) moves the mark to account 1 and takes it from account 2, so there is still
    // exactly one default.
    copy.MakeDefault(1);
    QCOMPARE(copy.ItemTexts().at(0), QStringLiteral("Account 1 - Office (Default)"));
    QCOMPARE(copy.ItemTexts().at(1), QStringLiteral("Account 2 - Home"));

    // Each item is one text to translate; a name is never read as a placeholder.
    {
        // Language 8 gives the German item texts expected below; the scope guard switches back to
        // English when the block is left, also when a check fails and returns early.
        QVERIFY(SetDictionaryLanguage(8));
        auto english = qScopeGuard([] { SetDictionaryLanguage(LanguageEnglish); });
        TEmailAccountsWorkingCopy german(accounts);
        // A name holding "%1" would be replaced if it were passed to the translated pattern as an
        // argument, so seeing it intact shows the name is added outside the pattern.
        german.account(2).AccountName = QStringLiteral("Home %1");
        QCOMPARE(german.ItemTexts(), (QStringList{QStringLiteral("Konto 1 - Office"),
                                                  QStringLiteral("Konto 2 - Home %1 (Standard)"),
                                                  QStringLiteral("Konto 3 - ")}));
    }

    // Without any default none is made up.
    TEmailAccountsWorkingCopy none(std::array<TEmailAccountSettings, 3>{});
    // With no account flagged, DefaultAccount gives 0 and no item carries the default mark.
    QCOMPARE(none.DefaultAccount(), 0);
    QVERIFY(!none.ItemTexts().join(QString()).contains(QStringLiteral("(Default)")));
}

void TstOptionsRules::storeAccountPortRule_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("storedPort");
    QTest::addColumn<QString>("sender");
    QTest::addRow("valid") << "587" << int(mrYes) << true << 587 << "new@example.com";
    // An invalid port answered Yes stores 25 and goes on to take the sender shown after the port.
    QTest::addRow("invalid, Yes takes 25") << "abc" << int(mrYes) << true << 25 << "new@example.com";
    // No: the earlier port stays and the fields after the port are not taken.
    QTest::addRow("invalid, No") << "abc" << int(mrNo) << false << 465 << "old@example.com";
}

void TstOptionsRules::storeAccountPortRule()
{
    RecordingMessageService messages;
    messages.answers << FETCHED(int, answer);
    TEmailAccountSettings account;
    // Port 465 and an old sender in the account let a row that rejects the port be told apart from
    // one that stores it.
    account.SMTPPort = 465;
    account.YourEmail = QStringLiteral("old@example.com");
    TEmailAccountSettings shown;
    shown.AccountName = QStringLiteral("Office");
    shown.SMTPServer = QStringLiteral("mail.example.com");
    shown.YourEmail = QStringLiteral("new@example.com");
    shown.SMTPAuthenticatePassword = QStringLiteral("s3cret");
    // The result tells whether the port was taken; name and server are checked in every row
    // because they are copied before the port check, while the sender after the port is taken only
    // when the port is accepted.
    QCOMPARE(StoreEmailAccountFields(account, shown, FETCHED(QString, port)), FETCHED(bool, stored));
    QCOMPARE(account.AccountName, QStringLiteral("Office"));
    QCOMPARE(account.SMTPServer, QStringLiteral("mail.example.com"));
    QCOMPARE(account.SMTPPort, FETCHED(int, storedPort));
    QCOMPARE(account.YourEmail, FETCHED(QString, sender));
    // Any question shown must be the SMTP port question offering 25, and it must never contain the
    // account's password.
    for (const QString &text : messages.texts()) {
        QCOMPARE(text, QStringLiteral("You have entered an invalid SMTP Port.\r\n\r\nDo you wish to accept the default Port of 25?"));
        QVERIFY(!text.contains(QStringLiteral("s3cret")));
    }
}

void TstOptionsRules::textLabelTable()
{
    const auto &table = OptionsTextLabels();
    QSet<QString> controls;
    // A set of pointers to QString members of TSettings catches two entries that would write the
    // same setting field.
    QSet<QString TSettings::*> fields;
    int firstPage = 0, resetByFirst = 0, resetBySecond = 0;
    for (const TTextLabelEntry &e : table) {
        controls.insert(QLatin1String(e.control));
        fields.insert(e.field);
        firstPage += e.page == 1;
        resetByFirst += e.resetBy == 1;
        resetBySecond += e.resetBy == 2;
    }
    // The sets being as large as the table proves that every control name and every field occurs
    // only once.
    QCOMPARE(controls.size(), int(table.size()));
    QCOMPARE(fields.size(), int(table.size()));
    // 26 entries on page 1 and 6 on other pages make 32; resetBy 1 and 2 split the same 32 as 27
    // and 5, so every entry is reset by one of the two.
    QCOMPARE(firstPage, 26);
    QCOMPARE(int(table.size()) - firstPage, 6);
    QCOMPARE(resetByFirst, 27);
    QCOMPARE(resetBySecond, 5);

    // The reset texts differ from the setting defaults in two places only.
    const TSettings defaults;
    QStringList differing;
    for (const TTextLabelEntry &e : table)
        if (defaults.*(e.field) != QLatin1String(e.resetText))
            differing << QLatin1String(e.control);
    // The list follows table order, so these two controls must also keep their order in the table.
    QCOMPARE(differing, (QStringList{QStringLiteral("txtTotalValueLabel"), QStringLiteral("txtQuoteDetailLabel")}));
}

QTEST_GUILESS_MAIN(TstOptionsRules)
#include "tst_optionsrules.moc"
