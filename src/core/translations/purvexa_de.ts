<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Purvexa</name>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build-Nummer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Sprache auswählen</translation>
    </message>
    <message>
        <source>Select Language...</source>
        <translation>Sprache auswählen...</translation>
    </message>
    <message>
        <source>Please select your language:</source>
        <translation>Bitte wählen Sie Ihre Sprache:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>The PROGRAM_NAME language will be reset to English.</source>
        <translation>Die Sprache von PROGRAM_NAME wird auf Englisch zurückgesetzt.</translation>
    </message>
    <message>
        <source>Please note that languages other than English may be incomplete at present.</source>
        <translation>Bitte beachten Sie, dass andere Sprachen als Englisch derzeit noch unvollständig sein können.</translation>
    </message>
    <message>
        <source>We are working to include all Western European languages in PROGRAM_NAME in the future.</source>
        <translation>Wir arbeiten daran, künftig alle westeuropäischen Sprachen in PROGRAM_NAME anzubieten.</translation>
    </message>
    <message>
        <source>Please restart PROGRAM_NAME for your Language selection to fully take effect.</source>
        <translation>Bitte starten Sie PROGRAM_NAME neu, damit Ihre Sprachauswahl vollständig wirksam wird.</translation>
    </message>
    <message>
        <source>Enter Contact in Purvexa</source>
        <translation>Kontakt in Purvexa eintragen</translation>
    </message>
    <message>
        <source>Show Tips at Startup</source>
        <translation>Tipps beim Start anzeigen</translation>
    </message>
    <message>
        <source>Hide Completed</source>
        <translation>Abgeschlossene ausblenden</translation>
    </message>
    <message>
        <source>Hide Cancelled</source>
        <translation>Stornierte ausblenden</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate the Purchase Order INI File at </source>
        <translation>PROGRAM_NAME konnte die Bestellnummerndatei nicht finden unter </translation>
    </message>
    <message>
        <source>Another instance of PROGRAM_NAME is already running.</source>
        <translation>Eine andere Instanz von PROGRAM_NAME wird bereits ausgeführt.</translation>
    </message>
    <message>
        <source>This instance will now exit.</source>
        <translation>Diese Instanz wird jetzt beendet.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Quotes/Orders</source>
        <translation>Angebote/Bestellungen</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Lieferanten</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Order Reminders</source>
        <translation>Bestellerinnerungen</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message>
        <source>Quote Requests</source>
        <translation>Angebotsanfragen</translation>
    </message>
    <message>
        <source>Sort By...</source>
        <translation>Sortieren nach...</translation>
    </message>
    <message>
        <source>View Sample Orders</source>
        <translation>Beispielbestellungen anzeigen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Financials</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Sent Emails</source>
        <translation>Gesendete E-Mails</translation>
    </message>
    <message>
        <source>All Sent Emails</source>
        <translation>Alle gesendeten E-Mails</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Click for new Memo</source>
        <translation>Klicken für neue Notiz</translation>
    </message>
    <message>
        <source>Not Logged In</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Full Search</source>
        <translation>Volltextsuche</translation>
    </message>
    <message>
        <source>Search Now...</source>
        <translation>Jetzt suchen...</translation>
    </message>
    <message>
        <source>FindFast</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>The Database Lock was removed by another user while you were working. Nothing was stored.</source>
        <translation>Die Datenbanksperre wurde von einem anderen Benutzer aufgehoben, während Sie gearbeitet haben. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Another computer changed this order while you were working on it. Nothing was stored.</source>
        <translation>Ein anderer Computer hat diese Bestellung geändert, während Sie daran gearbeitet haben. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Another User</source>
        <translation>Ein anderer Benutzer</translation>
    </message>
    <message>
        <source>The Database Lock is held by %1.</source>
        <translation>Die Datenbanksperre wird von %1 gehalten.</translation>
    </message>
    <message>
        <source>The Database Lock is held by %1 for &quot;%2&quot;.</source>
        <translation>Die Datenbanksperre wird von %1 für „%2“ gehalten.</translation>
    </message>
    <message>
        <source>It was taken by this program itself.</source>
        <translation>Sie wurde von diesem Programm selbst gesetzt.</translation>
    </message>
    <message>
        <source>Its program is still running on this computer.</source>
        <translation>Das Programm, das sie gesetzt hat, läuft auf diesem Computer noch.</translation>
    </message>
    <message>
        <source>Its program is no longer running, so the lock was left behind.</source>
        <translation>Das Programm, das sie gesetzt hat, läuft nicht mehr; die Sperre ist zurückgeblieben.</translation>
    </message>
    <message>
        <source>It was taken on the computer &quot;%1&quot;: whether its program is still running cannot be told from here.</source>
        <translation>Sie wurde auf dem Computer „%1“ gesetzt: Ob das Programm dort noch läuft, lässt sich von hier aus nicht feststellen.</translation>
    </message>
    <message>
        <source>Whether its program is still running cannot be told.</source>
        <translation>Ob das Programm, das sie gesetzt hat, noch läuft, lässt sich nicht feststellen.</translation>
    </message>
</context>
</TS>
