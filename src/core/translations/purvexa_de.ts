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
        <source>Add a new Order: Summary</source>
        <translation>Neue Bestellung: Zusammenfassung</translation>
    </message>
    <message>
        <source>Add a new Order: %1 - Step 4 of 4</source>
        <translation>Neue Bestellung: %1 – Schritt 4 von 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: Summary</source>
        <translation>Neue Angebotsanfrage: Zusammenfassung</translation>
    </message>
    <message>
        <source>Add a new Quote Request: %1 - Step 4 of 4</source>
        <translation>Neue Angebotsanfrage: %1 – Schritt 4 von 4</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests: Summary</source>
        <translation>Mehrere Angebotsanfragen: Zusammenfassung</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests - Step 4 of 4</source>
        <translation>Mehrere Angebotsanfragen – Schritt 4 von 4</translation>
    </message>
    <message>
        <source>Edit an existing Order: Summary</source>
        <translation>Bestehende Bestellung bearbeiten: Zusammenfassung</translation>
    </message>
    <message>
        <source>Edit an existing Order: %1 - Step 4 of 4</source>
        <translation>Bestellung %1 bearbeiten – Schritt 4 von 4</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Summary</source>
        <translation>Bestehende Angebotsanfrage bearbeiten: Zusammenfassung</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: %1 - Step 4 of 4</source>
        <translation>Angebotsanfrage %1 bearbeiten – Schritt 4 von 4</translation>
    </message>
    <message>
        <source>Edit a Copied Order: Summary</source>
        <translation>Kopierte Bestellung bearbeiten: Zusammenfassung</translation>
    </message>
    <message>
        <source>Edit a Copied Order: %1 - Step 4 of 4</source>
        <translation>Kopierte Bestellung %1 bearbeiten – Schritt 4 von 4</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: Summary</source>
        <translation>Kopierte Angebotsanfrage bearbeiten: Zusammenfassung</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: %1 - Step 4 of 4</source>
        <translation>Kopierte Angebotsanfrage %1 bearbeiten – Schritt 4 von 4</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: Summary</source>
        <translation>Angebotsanfrage in Bestellung umwandeln: Zusammenfassung</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: %1 - Step 4 of 4</source>
        <translation>Angebotsanfrage in Bestellung %1 umwandeln – Schritt 4 von 4</translation>
    </message>
    <message>
        <source>Add a new Order: %1 - Step 2 of 4</source>
        <translation>Neue Bestellung: %1 – Schritt 2 von 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: %1 - Step 2 of 4</source>
        <translation>Neue Angebotsanfrage: %1 – Schritt 2 von 4</translation>
    </message>
    <message>
        <source>Edit an existing Order: %1 - Step 1 of 1</source>
        <translation>Bestellung %1 bearbeiten – Schritt 1 von 1</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: %1 - Step 1 of 1</source>
        <translation>Angebotsanfrage %1 bearbeiten – Schritt 1 von 1</translation>
    </message>
    <message>
        <source>Edit a Copied Order: %1 - Step 2 of 4</source>
        <translation>Kopierte Bestellung %1 bearbeiten – Schritt 2 von 4</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: %1 - Step 2 of 4</source>
        <translation>Kopierte Angebotsanfrage %1 bearbeiten – Schritt 2 von 4</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: %1 - Step 2 of 4</source>
        <translation>Angebotsanfrage in Bestellung %1 umwandeln – Schritt 2 von 4</translation>
    </message>
    <message>
        <source>Add a new Order: %1 - Step 3 of 4</source>
        <translation>Neue Bestellung: %1 – Schritt 3 von 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: %1 - Step 3 of 4</source>
        <translation>Neue Angebotsanfrage: %1 – Schritt 3 von 4</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: %1 - Step 3 of 4</source>
        <translation>Angebotsanfrage in Bestellung %1 umwandeln – Schritt 3 von 4</translation>
    </message>
    <message>
        <source>Edit an existing Order: %1</source>
        <translation>Bestellung %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: %1</source>
        <translation>Angebotsanfrage %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit a Copied Order: %1</source>
        <translation>Kopierte Bestellung %1 bearbeiten</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: %1</source>
        <translation>Kopierte Angebotsanfrage %1 bearbeiten</translation>
    </message>
    <message>
        <source>Enter %1 Rate</source>
        <translation>Satz für %1 eingeben</translation>
    </message>
    <message>
        <source>%1 Rate:</source>
        <translation>Satz für %1:</translation>
    </message>
    <message>
        <source>Enter %1 Rate for %2</source>
        <translation>Satz für %1 auf %2 eingeben</translation>
    </message>
    <message>
        <source>%1 Rate for %2</source>
        <translation>Satz für %1 auf %2</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Satz für %1</translation>
    </message>
    <message>
        <source>%1
Rate</source>
        <translation>Satz für
%1</translation>
    </message>
    <message>
        <source>%1
amount</source>
        <translation>Betrag
%1</translation>
    </message>
    <message>
        <source>%1 Subtotal</source>
        <translation>Zwischensumme %1</translation>
    </message>
    <message>
        <source>The Product Quantity must be a number (e.g. %1).</source>
        <translation>Die Produktmenge muss eine Zahl sein (z. B. %1).</translation>
    </message>
    <message>
        <source>(Discount of %1)</source>
        <translation>(Rabatt von %1)</translation>
    </message>
    <message>
        <source>The Advance Payment must be a valid number (format %1).</source>
        <translation>Die Anzahlung muss eine gültige Zahl sein (Format %1).</translation>
    </message>
    <message>
        <source>The Advance Payment of %1 is more than the Order Total of %2.  Do you want to keep it?</source>
        <translation>Die Anzahlung von %1 ist höher als die Bestellsumme von %2.  Möchten Sie sie beibehalten?</translation>
    </message>
    <message>
        <source>Selecting a new item will cancel your changes which have not &#xd;
yet been applied.  Do you want to cancel the pending changes?</source>
        <translation>Wenn Sie eine andere Position auswählen, werden Ihre noch nicht &#xd;
übernommenen Änderungen verworfen.  Möchten Sie die ausstehenden Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Would you like to automatically complete the %1 Stage of your order?</source>
        <translation>Möchten Sie die Phase „%1“ Ihrer Bestellung automatisch abschließen?</translation>
    </message>
    <message>
        <source>Would you like to automatically complete the %1 Stage of your quote request?</source>
        <translation>Möchten Sie die Phase „%1“ Ihrer Angebotsanfrage automatisch abschließen?</translation>
    </message>
    <message>
        <source>Would you like to automatically complete the %1 Stage?</source>
        <translation>Möchten Sie die Phase „%1“ automatisch abschließen?</translation>
    </message>
    <message>
        <source>This Quote Request has already been converted to Purchase Order %1.  Would you like to make another Purchase Order from it?</source>
        <translation>Diese Angebotsanfrage wurde bereits in die Bestellung %1 umgewandelt.  Möchten Sie daraus eine weitere Bestellung erstellen?</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that the Quote Request Number you have entered has been used for another Quote Request.  Please enter a different Quote Request Number, or if &quot;Automatically generate Quote Request Numbers&quot; is enabled you should select a different starting number in Tools in the Options menu.</source>
        <translation>PROGRAM_NAME hat festgestellt, dass die eingegebene Angebotsanfragenummer bereits für eine andere Angebotsanfrage verwendet wird.  Bitte geben Sie eine andere Angebotsanfragenummer ein, oder wählen Sie, wenn „Angebotsanfragenummern automatisch erzeugen“ aktiviert ist, unter Extras im Menü Optionen eine andere Startnummer.</translation>
    </message>
    <message>
        <source>Please enter a valid Quote Request No. for Supplier: %1</source>
        <translation>Bitte geben Sie eine gültige Angebotsanfragenummer für den Lieferanten ein: %1</translation>
    </message>
    <message>
        <source>The Quote Request No. %1 is given to more than one Supplier.  Please enter a different Quote Request No. for Supplier: %2</source>
        <translation>Die Angebotsanfragenummer %1 ist mehr als einem Lieferanten zugeordnet.  Bitte geben Sie eine andere Angebotsanfragenummer für den Lieferanten ein: %2</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that the Quote Request No. you have entered for Supplier: %1 has been used for another Quote Request.  Please enter a different Quote Request Number, or if &quot;Automatically generate Quote Request Numbers&quot; is enabled you should select a different starting number in Tools in the Options menu.</source>
        <translation>PROGRAM_NAME hat festgestellt, dass die für den Lieferanten %1 eingegebene Angebotsanfragenummer bereits für eine andere Angebotsanfrage verwendet wird.  Bitte geben Sie eine andere Angebotsanfragenummer ein, oder wählen Sie, wenn „Angebotsanfragenummern automatisch erzeugen“ aktiviert ist, unter Extras im Menü Optionen eine andere Startnummer.</translation>
    </message>
    <message>
        <source>Order Due in %1 Days</source>
        <translation>Bestellung fällig in %1 Tagen</translation>
    </message>
    <message>
        <source>Quotation Due in %1 Days</source>
        <translation>Angebot fällig in %1 Tagen</translation>
    </message>
    <message>
        <source>Are you sure you want to place the Order with %1 On-Hold?</source>
        <translation>Möchten Sie die Bestellung bei %1 wirklich zurückstellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the On-Hold status for the Order from %1?</source>
        <translation>Möchten Sie die Zurückstellung der Bestellung bei %1 wirklich aufheben?</translation>
    </message>
    <message>
        <source>Are you sure you want to Cancel the Quote Request with %1?</source>
        <translation>Möchten Sie die Angebotsanfrage an %1 wirklich stornieren?</translation>
    </message>
    <message>
        <source>Are you sure you want to Cancel the Complete Order with %1?</source>
        <translation>Möchten Sie die gesamte Bestellung bei %1 wirklich stornieren?</translation>
    </message>
    <message>
        <source>Are you sure you want to Restore the Quote Request from %1?</source>
        <translation>Möchten Sie die Angebotsanfrage an %1 wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to Restore the Complete Order from %1?</source>
        <translation>Möchten Sie die gesamte Bestellung bei %1 wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Quote Request with %1?</source>
        <translation>Möchten Sie die Angebotsanfrage an %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Complete Order with %1?</source>
        <translation>Möchten Sie die gesamte Bestellung bei %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 days time</source>
        <translation>in %1 Tagen</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>vor %1 Tagen</translation>
    </message>
    <message>
        <source>%1 days into the future</source>
        <translation>%1 Tage in der Zukunft</translation>
    </message>
    <message>
        <source>%1 Total Suppliers</source>
        <translation>%1 Lieferanten insgesamt</translation>
    </message>
    <message>
        <source>Do you wish to delete the %1 selected Suppliers?</source>
        <translation>Möchten Sie die %1 ausgewählten Lieferanten löschen?</translation>
    </message>
    <message>
        <source>The Supplier &quot;%1&quot; is being used for one or more Order(s) or Product(s) and cannot be deleted.</source>
        <translation>Der Lieferant „%1“ wird in einer oder mehreren Bestellungen oder Produkten verwendet und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The new User %1 has been added.</source>
        <translation>Der neue Benutzer %1 wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Please enter a valid Price 1 (format %1) for your Product.</source>
        <translation>Bitte geben Sie für Ihr Produkt einen gültigen Preis 1 ein (Format %1).</translation>
    </message>
    <message>
        <source>Please enter a valid Price (format %1) for your Product.</source>
        <translation>Bitte geben Sie für Ihr Produkt einen gültigen Preis ein (Format %1).</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Notes for %1</source>
        <translation>Notizen zu %1</translation>
    </message>
    <message>
        <source>%1 Overdue Orders.</source>
        <translation>%1 überfällige Bestellungen.</translation>
    </message>
    <message>
        <source>You have %1 Overdue Orders.</source>
        <translation>Sie haben %1 überfällige Bestellungen.</translation>
    </message>
    <message>
        <source>Copying file %1 to %2</source>
        <translation>Kopieren der Datei %1 nach %2</translation>
    </message>
    <message>
        <source>Database on %1</source>
        <translation>Datenbank auf %1</translation>
    </message>
    <message>
        <source>An error occurred while trying to convert the Number &quot;%1&quot;</source>
        <translation>Beim Umwandeln der Zahl „%1“ ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>%1% Discount</source>
        <translation>%1 % Rabatt</translation>
    </message>
    <message>
        <source>Monthly PO Total(%1)</source>
        <translation>Monatliche Bestellsumme (%1)</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Support Orders Database from %1 on %2</source>
        <translation>PROGRAM_NAME-Support: Bestelldatenbank von %1 am %2</translation>
    </message>
    <message>
        <source>%1 Email - %2</source>
        <translation>%1-E-Mail – %2</translation>
        <source>Cannot find PROGRAM_NAME Help File</source>
        <translation>Die Hilfedatei von PROGRAM_NAME wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to start web browser. Please ensure it is correctly setup.</source>
        <translation>Der Webbrowser konnte nicht gestartet werden. Bitte prüfen Sie, ob er richtig eingerichtet ist.</translation>
        <source>The Email address &quot;%1&quot; contains a line break.  Please correct the address and try again.</source>
        <translation>Die E-Mail-Adresse „%1“ enthält einen Zeilenumbruch.  Bitte korrigieren Sie die Adresse und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The server's certificate is not trusted.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message>
        <source>The server offers no encryption, so the password was not sent.</source>
        <translation>Der Server bietet keine Verschlüsselung an, daher wurde das Kennwort nicht gesendet.</translation>
    </message>
    <message>
        <source>The server offers no log-in, so the email was not sent.</source>
        <translation>Der Server bietet keine Anmeldung an, daher wurde die E-Mail nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail library refused a setting of this account, so nothing was sent.</source>
        <translation>Die Mail-Bibliothek hat eine Einstellung dieses Kontos abgelehnt, daher wurde nichts gesendet.</translation>
        <source>PROGRAM_NAME has found that tables or columns of its Database are missing or of the wrong type:</source>
        <translation>PROGRAM_NAME hat festgestellt, dass Tabellen oder Spalten seiner Datenbank fehlen oder einen falschen Typ haben:</translation>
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
