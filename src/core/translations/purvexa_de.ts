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
        <source>The Order Reminders List was created with a newer version of PROGRAM_NAME, so this version cannot change it.  Please upgrade to a newer version to change the Order Reminders List.</source>
        <translation>Die Liste der Bestellerinnerungen wurde mit einer neueren Version von PROGRAM_NAME erstellt, daher kann diese Version sie nicht ändern.  Bitte aktualisieren Sie auf eine neuere Version, um die Liste der Bestellerinnerungen zu ändern.</translation>
    </message>
    <message>
        <source>The Order Reminders List could not be read in full, so it cannot be changed: saving it would lose the reminders that could not be read.  Please make sure that the file below can be read, then start PROGRAM_NAME again.</source>
        <translation>Die Liste der Bestellerinnerungen konnte nicht vollständig gelesen werden und kann daher nicht geändert werden: Beim Speichern gingen die Erinnerungen verloren, die nicht gelesen werden konnten.  Bitte stellen Sie sicher, dass die unten genannte Datei gelesen werden kann, und starten Sie PROGRAM_NAME dann erneut.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not save its settings:</source>
        <translation>PROGRAM_NAME konnte seine Einstellungen nicht speichern:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME will try again at the next save, but until a save works, changes to the settings will be lost when PROGRAM_NAME closes.  Please make sure that there is space on the disk and that you may change the file.</source>
        <translation>PROGRAM_NAME versucht es beim nächsten Speichern erneut, doch bis ein Speichern gelingt, gehen Änderungen an den Einstellungen beim Beenden von PROGRAM_NAME verloren.  Bitte stellen Sie sicher, dass auf dem Datenträger Platz ist und dass Sie die Datei ändern dürfen.</translation>
    </message>
</context>
</TS>
