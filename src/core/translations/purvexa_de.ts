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
        <source>dBASE contact table</source>
        <translation>dBASE-Kontakttabelle</translation>
    </message>
    <message>
        <source>The contact manager shows no contact.</source>
        <translation>Der Kontaktmanager zeigt keinen Kontakt an.</translation>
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
        <source>&amp;Quotes/Orders</source>
        <translation>Angebote/&amp;Bestellungen</translation>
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
        <translation>Alle E-Mails</translation>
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
    </message>
    <message>
        <source>Cannot find PROGRAM_NAME Help File</source>
        <translation>Die Hilfedatei von PROGRAM_NAME wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to start web browser. Please ensure it is correctly setup.</source>
        <translation>Der Webbrowser konnte nicht gestartet werden. Bitte prüfen Sie, ob er richtig eingerichtet ist.</translation>
    </message>
    <message>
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
    </message>
    <message>
        <source>Sending was cancelled before the SMTP Server confirmed that it took the email.  It is not known whether the whole email reached the server, so it may or may not have been delivered: please check with the recipient before you send it again.</source>
        <translation>Das Senden wurde abgebrochen, bevor der SMTP-Server bestätigt hat, dass er die E-Mail angenommen hat.  Ob die ganze E-Mail den Server erreicht hat, ist nicht bekannt; sie wurde also vielleicht zugestellt, vielleicht auch nicht: Bitte fragen Sie beim Empfänger nach, bevor Sie sie erneut senden.</translation>
    </message>
    <message>
        <source>Sending was cancelled before the email was handed to the SMTP Server, so it was not sent.</source>
        <translation>Das Senden wurde abgebrochen, bevor die E-Mail dem SMTP-Server übergeben war, daher wurde sie nicht gesendet.</translation>
    </message>
    <message>
        <source>The SMTP Server did not confirm that it took the email.  It is not known whether the whole email reached the server, so it may or may not have been delivered: please check with the recipient before you send it again.</source>
        <translation>Der SMTP-Server hat nicht bestätigt, dass er die E-Mail angenommen hat.  Ob die ganze E-Mail den Server erreicht hat, ist nicht bekannt; sie wurde also vielleicht zugestellt, vielleicht auch nicht: Bitte fragen Sie beim Empfänger nach, bevor Sie sie erneut senden.</translation>
    </message>
    <message>
        <source>The SMTP Server refused the email, so it was not sent.  The server's answer was: %1</source>
        <translation>Der SMTP-Server hat die E-Mail abgelehnt, daher wurde sie nicht gesendet.  Die Antwort des Servers war: %1</translation>
    </message>
    <message>
        <source>The SMTP Server did not answer in time, so the email was not sent.</source>
        <translation>Der SMTP-Server hat nicht rechtzeitig geantwortet, daher wurde die E-Mail nicht gesendet.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has found that tables or columns of its Database are missing or of the wrong type:</source>
        <translation>PROGRAM_NAME hat festgestellt, dass Tabellen oder Spalten seiner Datenbank fehlen oder einen falschen Typ haben:</translation>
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
    <message>
        <source>An error occurred while updating the ADO Database Connection.</source>
        <translation>Beim Aktualisieren der ADO-Datenbankverbindung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Database not Connected</source>
        <translation>Datenbank nicht verbunden</translation>
    </message>
    <message>
        <source>An error occurred while checking the PROGRAM_NAME Database Version.</source>
        <translation>Beim Prüfen der PROGRAM_NAME-Datenbankversion ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>An unexpected error occurred in PROGRAM_NAME:</source>
        <translation>In PROGRAM_NAME ist ein unerwarteter Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Orders Database currently in use</source>
        <translation>Bestelldatenbank wird gerade verwendet</translation>
    </message>
    <message>
        <source>Sorry, the PROGRAM_NAME Orders Database is currently being accessed by another PROGRAM_NAME user!</source>
        <translation>Die PROGRAM_NAME-Bestelldatenbank wird leider gerade von einem anderen PROGRAM_NAME-Benutzer verwendet!</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>You will not be able to make changes to the PROGRAM_NAME database until that user has finished their task.</source>
        <translation>Sie können erst dann Änderungen an der PROGRAM_NAME-Datenbank vornehmen, wenn dieser Benutzer seine Aufgabe beendet hat.</translation>
    </message>
    <message>
        <source>If you are sure that nobody else is using PROGRAM_NAME, you can use the 'Remove Database Lock' function in the Networking and Sharing section of the Tools-&gt;Options window to remove the Lock on the PROGRAM_NAME Database. </source>
        <translation>Wenn Sie sicher sind, dass niemand sonst PROGRAM_NAME verwendet, können Sie die Sperre der PROGRAM_NAME-Datenbank mit der Funktion „Datenbanksperre aufheben“ im Bereich „Netzwerk und Freigabe“ des Fensters Extras-&gt;Optionen aufheben. </translation>
    </message>
    <message>
        <source>An error occurred while displaying the Form.</source>
        <translation>Beim Anzeigen des Formulars ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Configure your Email and Reports and change advanced settings</source>
        <translation>E-Mail und Berichte einrichten und erweiterte Einstellungen ändern</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Anzeigeeinstellungen</translation>
    </message>
    <message>
        <source>Order/Quote Request Numbers</source>
        <translation>Bestell-/Angebotsanfragenummern</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>My Company Details</source>
        <translation>Meine Firmendaten</translation>
    </message>
    <message>
        <source>My Company Logo</source>
        <translation>Mein Firmenlogo</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Fortschrittsdiagramme</translation>
    </message>
    <message>
        <source>Networking and Sharing</source>
        <translation>Netzwerk und Freigabe</translation>
    </message>
    <message>
        <source>Database Lock</source>
        <translation>Datenbanksperre</translation>
    </message>
    <message>
        <source>Networking and Sharing Settings</source>
        <translation>Netzwerk- und Freigabeeinstellungen</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Fehlerbehebung</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>E-Mail-Einstellungen</translation>
    </message>
    <message>
        <source>Email Accounts</source>
        <translation>E-Mail-Konten</translation>
    </message>
    <message>
        <source>SMTP Server Settings</source>
        <translation>SMTP-Servereinstellungen</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Update Email Subjects</source>
        <translation>E-Mail-Betreffs für Aktualisierungen</translation>
    </message>
    <message>
        <source>Report Layout</source>
        <translation>Berichtslayout</translation>
    </message>
    <message>
        <source>Report Titles</source>
        <translation>Berichtstitel</translation>
    </message>
    <message>
        <source>Report Printout Settings</source>
        <translation>Druckeinstellungen für Berichte</translation>
    </message>
    <message>
        <source>Modern Layout</source>
        <translation>Modernes Layout</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Quote Request</source>
        <translation>Angebotsanfrage</translation>
    </message>
    <message>
        <source>Text Labels</source>
        <translation>Textbeschriftungen</translation>
    </message>
    <message>
        <source>Text Labels 2</source>
        <translation>Textbeschriftungen 2</translation>
    </message>
    <message>
        <source>Classic Layout</source>
        <translation>Klassisches Layout</translation>
    </message>
    <message>
        <source>Left-hand side Header (5 lines only):</source>
        <translation>Kopfzeile links (nur 5 Zeilen):</translation>
    </message>
    <message>
        <source>Middle Header (3 lines only):</source>
        <translation>Kopfzeile Mitte (nur 3 Zeilen):</translation>
    </message>
    <message>
        <source>Right-hand side Header (5 lines only):</source>
        <translation>Kopfzeile rechts (nur 5 Zeilen):</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Your Tax Numbers can be entered in the Taxes section.</source>
        <translation>Ihre Steuernummern können Sie im Bereich „Steuern“ eingeben.</translation>
    </message>
    <message>
        <source>Use Custom Company Logo</source>
        <translation>Eigenes Firmenlogo verwenden</translation>
    </message>
    <message>
        <source>Logo File:</source>
        <translation>Logodatei:</translation>
    </message>
    <message>
        <source>Stretch Company Logo to Fit</source>
        <translation>Firmenlogo passend strecken</translation>
    </message>
    <message>
        <source>No Company Logo Selected</source>
        <translation>Kein Firmenlogo ausgewählt</translation>
    </message>
    <message>
        <source>Cannot find image file - </source>
        <translation>Bilddatei nicht gefunden - </translation>
    </message>
    <message>
        <source>Resetting to default.</source>
        <translation>Es wird auf den Standard zurückgesetzt.</translation>
    </message>
    <message>
        <source>The Company Logo you have selected is larger than 200 pixels wide or 100 pixels high.  This may cause problems when viewing PROGRAM_NAME Reports and Orders and with saving Order PDFs.</source>
        <translation>Das ausgewählte Firmenlogo ist breiter als 200 Pixel oder höher als 100 Pixel.  Dies kann Probleme beim Anzeigen von PROGRAM_NAME-Berichten und -Bestellungen sowie beim Speichern von Bestell-PDFs verursachen.</translation>
    </message>
    <message>
        <source>Please resize your Company Logo with a graphics editing program.</source>
        <translation>Bitte passen Sie die Größe Ihres Firmenlogos mit einem Bildbearbeitungsprogramm an.</translation>
    </message>
    <message>
        <source>Select Company Logo</source>
        <translation>Firmenlogo auswählen</translation>
    </message>
    <message>
        <source>Remove Database Lock</source>
        <translation>Datenbanksperre aufheben</translation>
    </message>
    <message>
        <source>Do you wish to remove the Database Lock?</source>
        <translation>Möchten Sie die Datenbanksperre aufheben?</translation>
    </message>
    <message>
        <source>Please note that you may encounter errors if you remove the Database Lock while another user is using PROGRAM_NAME.</source>
        <translation>Bitte beachten Sie, dass Fehler auftreten können, wenn Sie die Datenbanksperre aufheben, während ein anderer Benutzer PROGRAM_NAME verwendet.</translation>
    </message>
    <message>
        <source>Database Lock released successfully.</source>
        <translation>Die Datenbanksperre wurde erfolgreich aufgehoben.</translation>
    </message>
    <message>
        <source>The Database Lock could not be found.</source>
        <translation>Die Datenbanksperre wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Database Lock could not be released.  Please restart PROGRAM_NAME and try again.  If the problem continues please contact Support.</source>
        <translation>Die Datenbanksperre konnte nicht aufgehoben werden.  Bitte starten Sie PROGRAM_NAME neu und versuchen Sie es erneut.  Wenn das Problem weiterhin besteht, wenden Sie sich bitte an den Support.</translation>
    </message>
    <message>
        <source>No. of Decimal Places for Product Prices</source>
        <translation>Anzahl Dezimalstellen für Produktpreise</translation>
    </message>
    <message>
        <source>No. of Decimal Places for Total Prices</source>
        <translation>Anzahl Dezimalstellen für Gesamtpreise</translation>
    </message>
    <message>
        <source>No. of Decimal Places for Tax Item Subtotals</source>
        <translation>Anzahl Dezimalstellen für Steuer-Zwischensummen</translation>
    </message>
    <message>
        <source>Selected Mail Account:</source>
        <translation>Ausgewähltes E-Mail-Konto:</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Kontoname:</translation>
    </message>
    <message>
        <source>Use this as Default Account</source>
        <translation>Als Standardkonto verwenden</translation>
    </message>
    <message>
        <source>My E-mail Address:</source>
        <translation>Meine E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>My Name:</source>
        <translation>Mein Name:</translation>
    </message>
    <message>
        <source>CC E-mail Addresses:</source>
        <translation>CC-E-Mail-Adressen:</translation>
    </message>
    <message>
        <source>Separate multiple e-mail addresses with the ; symbol.</source>
        <translation>Trennen Sie mehrere E-Mail-Adressen mit dem Zeichen ;.</translation>
    </message>
    <message>
        <source>Automatically save an Acrobat PDF after creating or editing a Purchase Order or Quote Request</source>
        <translation>Nach dem Erstellen oder Bearbeiten einer Bestellung oder Angebotsanfrage automatisch ein Acrobat-PDF speichern</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Default Delivery Label:</source>
        <translation>Standard-Lieferbezeichnung:</translation>
    </message>
    <message>
        <source>Automatically preview the Order Printout after creating or editing a Purchase Order or Quote Request</source>
        <translation>Nach dem Erstellen oder Bearbeiten einer Bestellung oder Angebotsanfrage automatisch die Druckvorschau anzeigen</translation>
    </message>
    <message>
        <source>View Sample Orders and Quote Requests</source>
        <translation>Beispielbestellungen und -angebotsanfragen anzeigen</translation>
    </message>
    <message>
        <source>Delivery Date Lead Time:</source>
        <translation>Vorlaufzeit für Liefertermin:</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Select Purchase Order PDF Folder</source>
        <translation>Ordner für Bestell-PDFs auswählen</translation>
    </message>
    <message>
        <source>Main Email Subjects</source>
        <translation>Haupt-E-Mail-Betreffs</translation>
    </message>
    <message>
        <source>Purchase Order - Default Email Subject Text</source>
        <translation>Bestellung – Standardtext für den E-Mail-Betreff</translation>
    </message>
    <message>
        <source>Purchase Order:</source>
        <translation>Bestellung:</translation>
    </message>
    <message>
        <source>Quote Request - Default Email Subject Text</source>
        <translation>Angebotsanfrage – Standardtext für den E-Mail-Betreff</translation>
    </message>
    <message>
        <source>Quote Request:</source>
        <translation>Angebotsanfrage:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Footer Text:</source>
        <translation>Fußzeilentext:</translation>
    </message>
    <message>
        <source>Automatically Refresh the Orders View after another user has accessed the Database</source>
        <translation>Bestellansicht automatisch aktualisieren, nachdem ein anderer Benutzer auf die Datenbank zugegriffen hat</translation>
    </message>
    <message>
        <source>Check for a Database Update every</source>
        <translation>Auf Datenbankänderungen prüfen alle</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>Database Location:</source>
        <translation>Speicherort der Datenbank:</translation>
    </message>
    <message>
        <source>PDF Folder:</source>
        <translation>PDF-Ordner:</translation>
    </message>
    <message>
        <source>PO/Quote Number Folder:</source>
        <translation>Ordner für Bestell-/Angebotsnummern:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Database Backup Location:</source>
        <translation>Speicherort der Datenbanksicherung:</translation>
    </message>
    <message>
        <source>Not Shared</source>
        <translation>Nicht freigegeben</translation>
    </message>
    <message>
        <source>Select Database Backup Folder</source>
        <translation>Ordner für Datenbanksicherung auswählen</translation>
    </message>
    <message>
        <source>Automatically generate Purchase Order Numbers</source>
        <translation>Bestellnummern automatisch erzeugen</translation>
    </message>
    <message>
        <source>Purchase Order Number Prefix:</source>
        <translation>Präfix der Bestellnummer:</translation>
    </message>
    <message>
        <source>Next Purchase Order Number:</source>
        <translation>Nächste Bestellnummer:</translation>
    </message>
    <message>
        <source>Purchase Order Number Preview:</source>
        <translation>Vorschau der Bestellnummer:</translation>
    </message>
    <message>
        <source>Automatically generate Quote Request Numbers</source>
        <translation>Angebotsanfragenummern automatisch erzeugen</translation>
    </message>
    <message>
        <source>Quote Request Number Prefix:</source>
        <translation>Präfix der Angebotsanfragenummer:</translation>
    </message>
    <message>
        <source>Next Quote Request Number:</source>
        <translation>Nächste Angebotsanfragenummer:</translation>
    </message>
    <message>
        <source>Quote Request Number Preview:</source>
        <translation>Vorschau der Angebotsanfragenummer:</translation>
    </message>
    <message>
        <source>Printout Company Name:</source>
        <translation>Firmenname auf Ausdrucken:</translation>
    </message>
    <message>
        <source>Top Printout Margin:</source>
        <translation>Oberer Druckrand:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bottom Printout Margin:</source>
        <translation>Unterer Druckrand:</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Seitenformat:</translation>
    </message>
    <message>
        <source>Print my Company Details on the Quote Request/Purchase Order Printouts</source>
        <translation>Meine Firmendaten auf den Ausdrucken von Angebotsanfragen/Bestellungen drucken</translation>
    </message>
    <message>
        <source>Display 'Blue Line' separator on Reports and Printouts.</source>
        <translation>Blaue Trennlinie auf Berichten und Ausdrucken anzeigen.</translation>
    </message>
    <message>
        <source>Manage Progress Charts</source>
        <translation>Fortschrittsdiagramme verwalten</translation>
    </message>
    <message>
        <source>Default Activity Duration</source>
        <translation>Standarddauer von Aktivitäten</translation>
    </message>
    <message>
        <source>Enable Activity Desktop Alerts</source>
        <translation>Desktop-Benachrichtigungen für Aktivitäten aktivieren</translation>
    </message>
    <message>
        <source>Enable Quotation/Order Reminder Desktop Alerts</source>
        <translation>Desktop-Benachrichtigungen für Angebots-/Bestellerinnerungen aktivieren</translation>
    </message>
    <message>
        <source>Purchase Order Printout Title:</source>
        <translation>Titel des Bestellausdrucks:</translation>
    </message>
    <message>
        <source>Quote Request Title:</source>
        <translation>Titel der Angebotsanfrage:</translation>
    </message>
    <message>
        <source>Print Order Prices and Totals</source>
        <translation>Bestellpreise und Summen drucken</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>SMTP-Server:</translation>
    </message>
    <message>
        <source>My Server requires authentication</source>
        <translation>Mein Server erfordert eine Authentifizierung</translation>
    </message>
    <message>
        <source>Use Tax Rate 1</source>
        <translation>Steuersatz 1 verwenden</translation>
    </message>
    <message>
        <source>Tax Rate 1 Name:</source>
        <translation>Name des Steuersatzes 1:</translation>
    </message>
    <message>
        <source>Tax Rate 1 (%):</source>
        <translation>Steuersatz 1 (%):</translation>
    </message>
    <message>
        <source>Use Tax Rate 2</source>
        <translation>Steuersatz 2 verwenden</translation>
    </message>
    <message>
        <source>Tax Rate 2 Name:</source>
        <translation>Name des Steuersatzes 2:</translation>
    </message>
    <message>
        <source>Tax Rate 2 (%):</source>
        <translation>Steuersatz 2 (%):</translation>
    </message>
    <message>
        <source>Use Compound Tax (Tax 2 will be applied to the sum of the Order Value and Tax 1)</source>
        <translation>Kumulierte Steuer verwenden (Steuer 2 wird auf die Summe aus Bestellwert und Steuer 1 angewendet)</translation>
    </message>
    <message>
        <source>VAT/Tax Number 1:</source>
        <translation>USt-/Steuernummer 1:</translation>
    </message>
    <message>
        <source>VAT/Tax Number 2:</source>
        <translation>USt-/Steuernummer 2:</translation>
    </message>
    <message>
        <source>Modern Layout - Text Labels</source>
        <translation>Modernes Layout – Textbeschriftungen</translation>
    </message>
    <message>
        <source>Modern Layout - Text Labels 2</source>
        <translation>Modernes Layout – Textbeschriftungen 2</translation>
    </message>
    <message>
        <source>Reset Labels to Default</source>
        <translation>Beschriftungen auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Please check the Modern Template Printout to ensure that custom text fits within the available area.</source>
        <translation>Bitte prüfen Sie im Ausdruck der modernen Vorlage, ob eigene Texte in den verfügbaren Bereich passen.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the labels to the Default text?</source>
        <translation>Möchten Sie die Beschriftungen wirklich auf den Standardtext zurücksetzen?</translation>
    </message>
    <message>
        <source>Disable Default Printer check before Print, Email and Export PDF's and Report Generation</source>
        <translation>Prüfung des Standarddruckers vor Drucken, E-Mail, PDF-Export und Berichtserstellung deaktivieren</translation>
    </message>
    <message>
        <source>Please note that these options should not be changed unless asked to by Support.</source>
        <translation>Bitte beachten Sie, dass diese Optionen nur auf Anweisung des Supports geändert werden sollten.</translation>
    </message>
    <message>
        <source>Purchase Order - Default Email Text</source>
        <translation>Bestellung – Standard-E-Mail-Text</translation>
    </message>
    <message>
        <source>Cancel your Order:</source>
        <translation>Bestellung stornieren:</translation>
    </message>
    <message>
        <source>Order Update Request:</source>
        <translation>Anfrage zum Bestellstatus:</translation>
    </message>
    <message>
        <source>Restore your Order:</source>
        <translation>Bestellung wiederherstellen:</translation>
    </message>
    <message>
        <source>Quote Requests - Default Email Text</source>
        <translation>Angebotsanfragen – Standard-E-Mail-Text</translation>
    </message>
    <message>
        <source>Cancel your Quote Request:</source>
        <translation>Angebotsanfrage stornieren:</translation>
    </message>
    <message>
        <source>Quote Request Update:</source>
        <translation>Aktualisierung der Angebotsanfrage:</translation>
    </message>
    <message>
        <source>Restore the Quote Request:</source>
        <translation>Angebotsanfrage wiederherstellen:</translation>
    </message>
    <message>
        <source>Web Update</source>
        <translation>Web-Update</translation>
    </message>
    <message>
        <source>Check for an Update once every week</source>
        <translation>Einmal pro Woche nach einem Update suchen</translation>
    </message>
    <message>
        <source>Use a Proxy Server to download Web Updates</source>
        <translation>Proxyserver zum Herunterladen von Web-Updates verwenden</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Account name:</source>
        <translation>Kontoname:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Please note that only Basic Authentication HTTP Proxy Servers are supported.</source>
        <translation>Bitte beachten Sie, dass nur HTTP-Proxyserver mit Basic-Authentifizierung unterstützt werden.</translation>
    </message>
    <message>
        <source>Disable Web Update</source>
        <translation>Web-Update deaktivieren</translation>
    </message>
    <message>
        <source>User Administrator Login</source>
        <translation>Anmeldung als Benutzeradministrator</translation>
    </message>
    <message>
        <source>To continue, please log in as an Administrator.</source>
        <translation>Bitte melden Sie sich als Administrator an, um fortzufahren.</translation>
    </message>
    <message>
        <source>Please select a User Administrator and enter their Password to continue.</source>
        <translation>Bitte wählen Sie einen Benutzeradministrator aus und geben Sie dessen Kennwort ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Administrator:</source>
        <translation>Administrator:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate a User Administrator.  Please contact Support for further information.</source>
        <translation>PROGRAM_NAME konnte keinen Benutzeradministrator finden.  Bitte wenden Sie sich für weitere Informationen an den Support.</translation>
    </message>
    <message>
        <source>Please select an Administrator User's Password or Cancel to continue.</source>
        <translation>Bitte geben Sie das Kennwort eines Administrators ein oder wählen Sie „Abbrechen“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Please select a User Administrator before continuing.</source>
        <translation>Bitte wählen Sie zuerst einen Benutzeradministrator aus.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate your User Administrator Information.  Please contact Support for more information.</source>
        <translation>PROGRAM_NAME konnte Ihre Benutzeradministrator-Informationen nicht finden.  Bitte wenden Sie sich für weitere Informationen an den Support.</translation>
    </message>
    <message>
        <source>If you have not set a Password, leave it blank and press OK.</source>
        <translation>Wenn Sie kein Kennwort festgelegt haben, lassen Sie das Feld leer und klicken Sie auf OK.</translation>
    </message>
    <message>
        <source>An error occurred while validating your Password.  Please try again.</source>
        <translation>Beim Überprüfen Ihres Kennworts ist ein Fehler aufgetreten.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>To continue, please log in.</source>
        <translation>Bitte melden Sie sich an, um fortzufahren.</translation>
    </message>
    <message>
        <source>Please select your Name and enter your Password to continue.</source>
        <translation>Bitte wählen Sie Ihren Namen aus und geben Sie Ihr Kennwort ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Please select a User before continuing.</source>
        <translation>Bitte wählen Sie zuerst einen Benutzer aus.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate your User Information.  Please contact Support for more information.</source>
        <translation>PROGRAM_NAME konnte Ihre Benutzerinformationen nicht finden.  Bitte wenden Sie sich für weitere Informationen an den Support.</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Manage your Users and Settings</source>
        <translation>Benutzer und Einstellungen verwalten</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>Neuen Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Delete Selected User</source>
        <translation>Ausgewählten Benutzer löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>User Access</source>
        <translation>Benutzerzugriff</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Set/Change Password</source>
        <translation>Kennwort festlegen/ändern</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Kennwort zurücksetzen</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Nur ansehen</translation>
    </message>
    <message>
        <source>Add Only</source>
        <translation>Nur hinzufügen</translation>
    </message>
    <message>
        <source>Restricted Spend Level</source>
        <translation>Eingeschränktes Ausgabelimit</translation>
    </message>
    <message>
        <source>Unrestricted</source>
        <translation>Unbeschränkt</translation>
    </message>
    <message>
        <source>Set/Change Password...</source>
        <translation>Kennwort festlegen/ändern...</translation>
    </message>
    <message>
        <source>Reset Password...</source>
        <translation>Kennwort zurücksetzen...</translation>
    </message>
    <message>
        <source>Please enter your new User name:</source>
        <translation>Bitte geben Sie den neuen Benutzernamen ein:</translation>
    </message>
    <message>
        <source>Change User Password</source>
        <translation>Benutzerkennwort ändern</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Kennwort ändern</translation>
    </message>
    <message>
        <source>Current Password:</source>
        <translation>Aktuelles Kennwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Kennwort:</translation>
    </message>
    <message>
        <source>Confirm New Password:</source>
        <translation>Neues Kennwort bestätigen:</translation>
    </message>
    <message>
        <source>If you have not set a Password before, leave this blank.</source>
        <translation>Wenn Sie noch kein Kennwort festgelegt haben, lassen Sie dieses Feld leer.</translation>
    </message>
    <message>
        <source>Unable to access User information.</source>
        <translation>Auf die Benutzerinformationen kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>User Manager Quick Entry</source>
        <translation>Schnelleingabe der Benutzerverwaltung</translation>
    </message>
    <message>
        <source>Enter a number of new Users quickly.</source>
        <translation>Mehrere neue Benutzer schnell eingeben.</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Benutzerliste</translation>
    </message>
    <message>
        <source>Please copy and paste or type in the Users that you would like to add above.</source>
        <translation>Bitte fügen Sie oben die Benutzer ein, die Sie hinzufügen möchten, oder geben Sie sie ein.</translation>
    </message>
    <message>
        <source>Any duplicate Users that have already been entered will be automatically ignored.</source>
        <translation>Bereits vorhandene Benutzer werden automatisch übersprungen.</translation>
    </message>
    <message>
        <source>Import Progress</source>
        <translation>Importfortschritt</translation>
    </message>
    <message>
        <source>Please enter Users to Import first.</source>
        <translation>Bitte geben Sie zuerst die zu importierenden Benutzer ein.</translation>
    </message>
    <message>
        <source>Importing Users...</source>
        <translation>Benutzer werden importiert...</translation>
    </message>
    <message>
        <source>Import Complete.</source>
        <translation>Import abgeschlossen.</translation>
    </message>
    <message>
        <source>Your Users have been Imported.</source>
        <translation>Ihre Benutzer wurden importiert.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below for the Audit Log Archive:</source>
        <translation>PROGRAM_NAME konnte den folgenden Ordner für das Archiv des Prüfprotokolls nicht anlegen:</translation>
    </message>
    <message>
        <source>The Audit Log Archive has been aborted.</source>
        <translation>Die Archivierung des Prüfprotokolls wurde abgebrochen.</translation>
    </message>
    <message>
        <source>An error occurred while adding an entry to the Audit Log.</source>
        <translation>Beim Hinzufügen eines Eintrags zum Prüfprotokoll ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Database Update File Error has occurred.  Please ensure that all PC's that are using PROGRAM_NAME to access the Shared Database have their Date and Time set correctly and that they are the same as each other.</source>
        <translation>Fehler in der Datenbank-Aktualisierungsdatei.  Bitte stellen Sie sicher, dass auf allen PCs, die mit PROGRAM_NAME auf die gemeinsame Datenbank zugreifen, Datum und Uhrzeit richtig und übereinstimmend eingestellt sind.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that your Database has been updated by another User.  It will now automatically update its database and you will then be able to try your action again.</source>
        <translation>PROGRAM_NAME hat festgestellt, dass Ihre Datenbank von einem anderen Benutzer geändert wurde.  Die Datenbank wird jetzt automatisch aktualisiert; danach können Sie Ihre Aktion erneut versuchen.</translation>
    </message>
    <message>
        <source>You have entered an invalid Server Port.</source>
        <translation>Sie haben einen ungültigen Serverport eingegeben.</translation>
    </message>
    <message>
        <source>Do you wish to accept the default Port of 3128?</source>
        <translation>Möchten Sie den Standardport 3128 übernehmen?</translation>
    </message>
    <message>
        <source>The folder you selected already contains Quote Request and Purchase Order Number settings.  Do you wish to overwrite those?</source>
        <translation>Der ausgewählte Ordner enthält bereits Einstellungen für Angebotsanfrage- und Bestellnummern.  Möchten Sie diese überschreiben?</translation>
    </message>
    <message>
        <source>If you would like to use Quote Request and Purchase Order Number settings that have been previously shared to this location, select 'No'.</source>
        <translation>Wenn Sie die Einstellungen für Angebotsanfrage- und Bestellnummern verwenden möchten, die bereits an diesem Ort freigegeben wurden, wählen Sie „Nein“.</translation>
    </message>
    <message>
        <source>Email Account:</source>
        <translation>E-Mail-Konto:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not read its settings file:</source>
        <translation>PROGRAM_NAME konnte seine Einstellungsdatei nicht lesen:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME will use its default settings until it is started again and will not save any settings meanwhile, so that the settings in the file are kept.  Please make sure that you may read and change the file.</source>
        <translation>PROGRAM_NAME verwendet bis zum nächsten Start die Standardeinstellungen und speichert in der Zwischenzeit keine Einstellungen, damit die Einstellungen in der Datei erhalten bleiben.  Bitte stellen Sie sicher, dass Sie die Datei lesen und ändern dürfen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected it may not be able to run correctly due to being unable to save information to your User Profile at the location below.</source>
        <translation>PROGRAM_NAME funktioniert möglicherweise nicht richtig, da keine Daten in Ihrem Benutzerprofil am folgenden Ort gespeichert werden können.</translation>
    </message>
    <message>
        <source>Please contact Technical Support for more information on this issue.</source>
        <translation>Bitte wenden Sie sich für weitere Informationen zu diesem Problem an den technischen Support.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME will now automatically shut down.  Please ensure that your User Profile is accessible and attempt to run PROGRAM_NAME again.</source>
        <translation>PROGRAM_NAME wird jetzt automatisch beendet.  Bitte stellen Sie sicher, dass Ihr Benutzerprofil zugänglich ist, und starten Sie PROGRAM_NAME erneut.</translation>
    </message>
    <message>
        <source>An error occurred while preparing PROGRAM_NAME for a new user:</source>
        <translation>Beim Vorbereiten von PROGRAM_NAME für einen neuen Benutzer ist ein Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME may encounter errors when initialising.  If errors occur please contact Support for further information.</source>
        <translation>Beim Initialisieren von PROGRAM_NAME können Fehler auftreten.  Wenden Sie sich in diesem Fall bitte an den Support.</translation>
    </message>
    <message>
        <source>The file below is not a PROGRAM_NAME Database.  It may be empty or damaged, or belong to another program.</source>
        <translation>Die folgende Datei ist keine PROGRAM_NAME-Datenbank.  Sie ist möglicherweise leer, beschädigt oder gehört zu einem anderen Programm.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was initialising the Database Link.  This may have occurred due to a problem with the Installation, an Upgrade or with your computer.</source>
        <translation>Beim Initialisieren der Datenbankverbindung durch PROGRAM_NAME ist ein Fehler aufgetreten.  Die Ursache kann ein Problem mit der Installation, einem Upgrade oder Ihrem Computer sein.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that it is being used with an incompatible Database version (%1 instead of %2).  This may have occurred due to a problem with an Upgrade or with your computer.</source>
        <translation>PROGRAM_NAME hat festgestellt, dass es mit einer inkompatiblen Datenbankversion verwendet wird (%1 statt %2).  Die Ursache kann ein Problem bei einem Upgrade oder mit Ihrem Computer sein.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate or could not access its Database.  Would you like PROGRAM_NAME to attempt to use the Default Database in its Program Folder to correct this problem?</source>
        <translation>PROGRAM_NAME konnte seine Datenbank nicht finden oder nicht darauf zugreifen.  Soll PROGRAM_NAME versuchen, zur Behebung des Problems die Standarddatenbank im Programmordner zu verwenden?</translation>
    </message>
    <message>
        <source>PROGRAM_NAME is unable to locate or could not access its Database.  This error may have occurred due to a problem with the Installation, an Upgrade or with your computer or network.</source>
        <translation>PROGRAM_NAME kann seine Datenbank nicht finden oder nicht darauf zugreifen.  Die Ursache kann ein Problem mit der Installation, einem Upgrade, Ihrem Computer oder dem Netzwerk sein.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME can only read its Database:</source>
        <translation>PROGRAM_NAME kann seine Datenbank nur lesen:</translation>
    </message>
    <message>
        <source>The file or its folder is read-only, so your Orders are shown but cannot be changed.  To change them, make sure that you may write to the file and its folder, then start PROGRAM_NAME again.</source>
        <translation>Die Datei oder ihr Ordner ist schreibgeschützt; Ihre Bestellungen werden daher angezeigt, können aber nicht geändert werden.  Um sie zu ändern, stellen Sie sicher, dass Sie in die Datei und ihren Ordner schreiben dürfen, und starten Sie PROGRAM_NAME erneut.</translation>
    </message>
    <message>
        <source>To prevent problems occurring, your Order Information will not be loaded.  Please note that PROGRAM_NAME may encounter other errors if you continue to use it.</source>
        <translation>Um Probleme zu vermeiden, werden Ihre Bestelldaten nicht geladen.  Bitte beachten Sie, dass bei weiterer Verwendung von PROGRAM_NAME andere Fehler auftreten können.</translation>
    </message>
    <message>
        <source>To repair your Database, please see the PROGRAM_NAME Help File for information on contacting our Support team.</source>
        <translation>Informationen zur Reparatur Ihrer Datenbank und zur Kontaktaufnahme mit unserem Support finden Sie in der PROGRAM_NAME-Hilfe.</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norwegisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Serbo-Croatian (Latin)</source>
        <translation>Serbokroatisch (lateinisch)</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Error occurred while adding a User to the User List.</source>
        <translation>Beim Hinzufügen eines Benutzers zur Benutzerliste ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while saving the User.</source>
        <translation>Beim Speichern des Benutzers ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>There must always be at least one user with Administrator rights.  To remove them from this User, please assign another user as an Administrator first.</source>
        <translation>Es muss immer mindestens ein Benutzer mit Administratorrechten vorhanden sein.  Um diesem Benutzer die Rechte zu entziehen, ernennen Sie bitte zuerst einen anderen Benutzer zum Administrator.</translation>
    </message>
    <message>
        <source>Please enter a User name.</source>
        <translation>Bitte geben Sie einen Benutzernamen ein.</translation>
    </message>
    <message>
        <source>There is already another User with this name.</source>
        <translation>Es gibt bereits einen anderen Benutzer mit diesem Namen.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the current user's password to blank?</source>
        <translation>Möchten Sie das Kennwort des aktuellen Benutzers wirklich auf leer zurücksetzen?</translation>
    </message>
    <message>
        <source>The User's Password has been reset to blank.</source>
        <translation>Das Kennwort des Benutzers wurde auf leer zurückgesetzt.</translation>
    </message>
    <message>
        <source>A User already exists with the same Name.  Please enter a different Name when adding a new User.</source>
        <translation>Es gibt bereits einen Benutzer mit diesem Namen.  Bitte geben Sie beim Hinzufügen eines neuen Benutzers einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>A previously deleted User has the same Name as the one you have entered.  Would you like to reinstate the User?</source>
        <translation>Ein früher gelöschter Benutzer hat denselben Namen wie der eingegebene.  Möchten Sie diesen Benutzer wiederherstellen?</translation>
    </message>
    <message>
        <source>Please select a User to delete.</source>
        <translation>Bitte wählen Sie den zu löschenden Benutzer aus.</translation>
    </message>
    <message>
        <source>There must always be at least 1 User.  Please enter additional Users before attempting to delete this one.</source>
        <translation>Es muss immer mindestens 1 Benutzer vorhanden sein.  Bitte legen Sie weitere Benutzer an, bevor Sie diesen löschen.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the currently selected User?</source>
        <translation>Möchten Sie den ausgewählten Benutzer wirklich löschen?</translation>
    </message>
    <message>
        <source>Please note that deleting a User does not remove their Orders or Quotes.</source>
        <translation>Bitte beachten Sie, dass beim Löschen eines Benutzers seine Bestellungen und Angebote nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The currently selected User is an Administrator and cannot be deleted.  Please remove Administrator status, before attempting to delete this User.</source>
        <translation>Der ausgewählte Benutzer ist Administrator und kann nicht gelöscht werden.  Bitte entziehen Sie ihm zuerst die Administratorrechte, bevor Sie ihn löschen.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the User.</source>
        <translation>Beim Löschen des Benutzers ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while validating your Current Password.  Please try again.</source>
        <translation>Beim Überprüfen Ihres aktuellen Kennworts ist ein Fehler aufgetreten.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Your New Passwords do not match.  Please try entering the New Passwords again.</source>
        <translation>Die neuen Kennwörter stimmen nicht überein.  Bitte geben Sie die neuen Kennwörter erneut ein.</translation>
    </message>
    <message>
        <source>Please enter a New Password that is between 0 and 20 characters long.</source>
        <translation>Bitte geben Sie ein neues Kennwort mit 0 bis 20 Zeichen ein.</translation>
    </message>
    <message>
        <source>As an Administrator you must set a Password before continuing.</source>
        <translation>Als Administrator müssen Sie ein Kennwort festlegen, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Your New Password has been accepted.</source>
        <translation>Ihr neues Kennwort wurde übernommen.</translation>
    </message>
    <message>
        <source>Order Reminders Report</source>
        <translation>Bericht Bestellerinnerungen</translation>
    </message>
    <message>
        <source>Completed:</source>
        <translation>Erledigt:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Completed Date:</source>
        <translation>Erledigt am:</translation>
    </message>
    <message>
        <source>Order Reminders Summary:</source>
        <translation>Übersicht Bestellerinnerungen:</translation>
    </message>
    <message>
        <source>Total Order Reminders:</source>
        <translation>Bestellerinnerungen insgesamt:</translation>
    </message>
    <message>
        <source>Completed Order Reminders:</source>
        <translation>Erledigte Bestellerinnerungen:</translation>
    </message>
    <message>
        <source>Incomplete Order Reminders:</source>
        <translation>Offene Bestellerinnerungen:</translation>
    </message>
    <message>
        <source>Overdue Order Reminders:</source>
        <translation>Überfällige Bestellerinnerungen:</translation>
    </message>
    <message>
        <source>Vendor Number:</source>
        <translation>Lieferantennummer:</translation>
    </message>
    <message>
        <source>Dept./Proj. Code:</source>
        <translation>Abt./Projekt:</translation>
    </message>
    <message>
        <source>Quote Request No:</source>
        <translation>Angebotsanfrage-Nr.:</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Lieferant:</translation>
    </message>
    <message>
        <source>Delivery Address:</source>
        <translation>Lieferadresse:</translation>
    </message>
    <message>
        <source>Please ship the following as specified:</source>
        <translation>Bitte liefern Sie Folgendes wie angegeben:</translation>
    </message>
    <message>
        <source>Quantity Ordered</source>
        <translation>Bestellte Menge</translation>
    </message>
    <message>
        <source>Quantity Received</source>
        <translation>Erhaltene Menge</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Explanation for use:</source>
        <translation>Verwendungszweck:</translation>
    </message>
    <message>
        <source>Order by:</source>
        <translation>Bestellung bis:</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Salesman</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Ordered by:</source>
        <translation>Bestellt von:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Authorised By:</source>
        <translation>Genehmigt von:</translation>
    </message>
    <message>
        <source>Received By:</source>
        <translation>Erhalten von:</translation>
    </message>
    <message>
        <source>Invoice correspondence, Shipping Papers and all Packages must reference Purchase Order No.</source>
        <translation>Rechnungsschriftverkehr, Versandpapiere und alle Pakete müssen die Bestellnummer angeben.</translation>
    </message>
    <message>
        <source>FAO: </source>
        <translation>z. Hd.: </translation>
    </message>
    <message>
        <source>Net Item(s) Subtotal:</source>
        <translation>Netto-Zwischensumme der Positionen:</translation>
    </message>
    <message>
        <source>Order Total:</source>
        <translation>Bestellsumme:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has been unable to detect a Default Printer on your PC.</source>
        <translation>PROGRAM_NAME konnte auf Ihrem PC keinen Standarddrucker finden.</translation>
    </message>
    <message>
        <source>Please select a Default Printer before trying to Print or Email PDF's, or generate Purchase Orders and Reports.</source>
        <translation>Bitte wählen Sie einen Standarddrucker aus, bevor Sie PDFs drucken oder per E-Mail senden oder Bestellungen und Berichte erstellen.</translation>
    </message>
    <message>
        <source>To disable the Default Printer Check, please go to the Troubleshooting Tab in the Tools-&gt;Options menu.</source>
        <translation>Um die Prüfung des Standarddruckers abzuschalten, öffnen Sie die Registerkarte „Fehlerbehebung“ im Menü Extras-&gt;Optionen.</translation>
    </message>
    <message>
        <source>Select your Email Account</source>
        <translation>E-Mail-Konto auswählen</translation>
    </message>
    <message>
        <source>Send Database to Support</source>
        <translation>Datenbank an den Support senden</translation>
    </message>
    <message>
        <source>This allows you to email your Orders Database to our Support Department.  Please only email your Database if you have been requested to by our Support Department.  All information will be treated as strictly confidential.&#xd;
&#xd;
You can use the Support Information option in the Help menu to email Support about any issues you may be encountering, without having to email your Orders Database.  Please note that your Database may be very large, so it may take a while to complete sending the email.  Please ensure that all other copies that might use the Orders Database are shut down before sending.</source>
        <translation>Hiermit können Sie Ihre Bestelldatenbank per E-Mail an unseren Support senden.  Bitte senden Sie Ihre Datenbank nur, wenn unser Support Sie darum gebeten hat.  Alle Informationen werden streng vertraulich behandelt.&#xd;
&#xd;
Mit der Option „Support-Informationen“ im Menü „Hilfe“ können Sie dem Support Probleme per E-Mail melden, ohne Ihre Bestelldatenbank zu senden.  Bitte beachten Sie, dass Ihre Datenbank sehr groß sein kann und das Senden der E-Mail daher eine Weile dauern kann.  Bitte stellen Sie sicher, dass alle anderen Programmkopien, die die Bestelldatenbank verwenden könnten, vor dem Senden beendet sind.</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
    <message>
        <source>CC to myself</source>
        <translation>Kopie an mich</translation>
    </message>
    <message>
        <source>Send a copy of this Feature Request E-mail to myself</source>
        <translation>Eine Kopie dieser E-Mail mit dem Funktionswunsch an mich senden</translation>
    </message>
    <message>
        <source>Support Information</source>
        <translation>Support-Informationen</translation>
    </message>
    <message>
        <source>Zipping the Orders Database</source>
        <translation>Bestelldatenbank wird gepackt</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>The Orders Database has been sent.</source>
        <translation>Die Bestelldatenbank wurde gesendet.</translation>
    </message>
    <message>
        <source>Email Supplier</source>
        <translation>E-Mail an Lieferanten</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>Angehängte Dateien</translation>
    </message>
    <message>
        <source>Attach a File</source>
        <translation>Datei anhängen</translation>
    </message>
    <message>
        <source>Remove an Attached File</source>
        <translation>Angehängte Datei entfernen</translation>
    </message>
    <message>
        <source>Attach a File to E-mail</source>
        <translation>Datei an E-Mail anhängen</translation>
    </message>
    <message>
        <source>There are no attached files to remove.</source>
        <translation>Es gibt keine angehängten Dateien, die entfernt werden können.</translation>
    </message>
    <message>
        <source>Please select an attached file to remove.</source>
        <translation>Bitte wählen Sie die angehängte Datei aus, die entfernt werden soll.</translation>
    </message>
    <message>
        <source>E-mail Account</source>
        <translation>E-Mail-Konto</translation>
    </message>
    <message>
        <source>You cannot Print Purchase Orders/Quote Requests that have been Cancelled.  Please restore this Purchase Orders/Quote Requests first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Stornierte Bestellungen/Angebotsanfragen können nicht gedruckt werden.  Bitte stellen Sie diese Bestellung/Angebotsanfrage zuerst über den Menüpunkt „%1“ wieder her.</translation>
    </message>
    <message>
        <source>Email Preview</source>
        <translation>E-Mail-Vorschau</translation>
    </message>
    <message>
        <source>Print Preview Purchase Order</source>
        <translation>Druckvorschau Bestellung</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>CC:</source>
        <translation>CC:</translation>
    </message>
    <message>
        <source>Update Preview</source>
        <translation>Vorschau aktualisieren</translation>
    </message>
    <message>
        <source>Additional Text:</source>
        <translation>Zusätzlicher Text:</translation>
    </message>
    <message>
        <source>Request Read Receipt</source>
        <translation>Lesebestätigung anfordern</translation>
    </message>
    <message>
        <source>Include Process Chart</source>
        <translation>Fortschrittsdiagramm einfügen</translation>
    </message>
    <message>
        <source>Include Purchase Order as PDF Attachment</source>
        <translation>Bestellung als PDF-Anhang beifügen</translation>
    </message>
    <message>
        <source>Zip the PDF Attachment</source>
        <translation>PDF-Anhang zippen</translation>
    </message>
    <message>
        <source>Emailing...</source>
        <translation>E-Mail wird gesendet...</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <source>Don't Send Email</source>
        <translation>E-Mail nicht senden</translation>
    </message>
    <message>
        <source>Include Quote Request as PDF Attachment</source>
        <translation>Angebotsanfrage als PDF-Anhang beifügen</translation>
    </message>
    <message>
        <source>Print Preview Quote Request</source>
        <translation>Druckvorschau Angebotsanfrage</translation>
    </message>
    <message>
        <source>Error loading HTML Template - </source>
        <translation>Fehler beim Laden der HTML-Vorlage - </translation>
    </message>
    <message>
        <source>Your Email options have not been configured for this account.  Please choose another Account.</source>
        <translation>Ihre E-Mail-Optionen für dieses Konto sind nicht eingerichtet.  Bitte wählen Sie ein anderes Konto.</translation>
    </message>
    <message>
        <source>You must enter a To: Email address before sending an Email.</source>
        <translation>Sie müssen eine E-Mail-Adresse unter „An:“ eingeben, bevor Sie eine E-Mail senden.</translation>
    </message>
    <message>
        <source>The Quotation Request Email has been sent.</source>
        <translation>Die E-Mail mit der Angebotsanfrage wurde gesendet.</translation>
    </message>
    <message>
        <source>The Purchase Order Email has been sent.</source>
        <translation>Die E-Mail mit der Bestellung wurde gesendet.</translation>
    </message>
    <message>
        <source>An error occurred while printing your Report.</source>
        <translation>Beim Drucken Ihres Berichts ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Report page</source>
        <translation>Berichtsseite</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Select a page from 1 to %d</source>
        <translation>Wählen Sie eine Seite von 1 bis %d</translation>
    </message>
    <message>
        <source>Go to page &gt;&gt;</source>
        <translation>Gehe zu Seite &gt;&gt;</translation>
    </message>
    <message>
        <source>An error occurred while saving your Report to:</source>
        <translation>Beim Speichern Ihres Berichts ist ein Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Your Report has been saved.</source>
        <translation>Ihr Bericht wurde gespeichert.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate the PDF Export Filter.</source>
        <translation>PROGRAM_NAME konnte den PDF-Exportfilter nicht finden.</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>Your Report has been saved to PDF.</source>
        <translation>Ihr Bericht wurde als PDF gespeichert.</translation>
    </message>
    <message>
        <source>The Report is now being Printed.</source>
        <translation>Der Bericht wird jetzt gedruckt.</translation>
    </message>
    <message>
        <source>Email Text</source>
        <translation>E-Mail-Text</translation>
    </message>
    <message>
        <source>The Email has been sent.</source>
        <translation>Die E-Mail wurde gesendet.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to retrieve the Supplier information from the Database.</source>
        <translation>PROGRAM_NAME konnte die Lieferantendaten nicht aus der Datenbank abrufen.</translation>
    </message>
    <message>
        <source>Sent Email Log</source>
        <translation>Protokoll gesendeter E-Mails</translation>
    </message>
    <message>
        <source>Sent Email Log for:</source>
        <translation>Protokoll gesendeter E-Mails für:</translation>
    </message>
    <message>
        <source>All Sent Emails Log</source>
        <translation>Protokoll aller gesendeten E-Mails</translation>
    </message>
    <message>
        <source>Setup Report</source>
        <translation>Bericht einrichten</translation>
    </message>
    <message>
        <source>Display Order Item Information for each Order on the Report</source>
        <translation>Positionsdaten jeder Bestellung im Bericht anzeigen</translation>
    </message>
    <message>
        <source>Inclusive Date Range:</source>
        <translation>Zeitraum (einschließlich):</translation>
    </message>
    <message>
        <source>Report Start Date</source>
        <translation>Startdatum des Berichts</translation>
    </message>
    <message>
        <source>Report End Date</source>
        <translation>Enddatum des Berichts</translation>
    </message>
    <message>
        <source>Please select the Reporting Period.</source>
        <translation>Bitte wählen Sie den Berichtszeitraum aus.</translation>
    </message>
    <message>
        <source>Please wait while your Report is prepared...</source>
        <translation>Bitte warten Sie, während Ihr Bericht erstellt wird...</translation>
    </message>
    <message>
        <source>Your report will now be displayed.</source>
        <translation>Ihr Bericht wird jetzt angezeigt.</translation>
    </message>
    <message>
        <source>Please select which Supplier you would like to report on.</source>
        <translation>Bitte wählen Sie den Lieferanten aus, für den der Bericht erstellt werden soll.</translation>
    </message>
    <message>
        <source>An error occurred while creating the Suppliers List.  Please contact support for assistance.</source>
        <translation>Beim Erstellen der Lieferantenliste ist ein Fehler aufgetreten.  Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Please select which Department Code you would like to report on.</source>
        <translation>Bitte wählen Sie die Kostenstelle aus, für die der Bericht erstellt werden soll.</translation>
    </message>
    <message>
        <source>An error occurred while creating the Department Code List.  Please contact support for assistance.</source>
        <translation>Beim Erstellen der Kostenstellenliste ist ein Fehler aufgetreten.  Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Please choose a Supplier before continuing.</source>
        <translation>Bitte wählen Sie zuerst einen Lieferanten aus.</translation>
    </message>
    <message>
        <source>An error occurred while generating your Report.</source>
        <translation>Beim Erstellen Ihres Berichts ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to locate the Orders Database.</source>
        <translation>Die Bestelldatenbank wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>An error occurred while achiving the Orders Database before emailing.</source>
        <translation>Beim Archivieren der Bestelldatenbank vor dem E-Mail-Versand ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please also ensure that you do not have any Firewall software (e.g. Windows Firewall, Zone Alarm) that is blocking the sending of email.</source>
        <translation>Bitte stellen Sie außerdem sicher, dass keine Firewall-Software (z. B. Windows-Firewall, ZoneAlarm) das Senden von E-Mails blockiert.</translation>
    </message>
    <message>
        <source>Your Email Options have not been configured for this account.&#xd;
&#xd;
Would you like to configure your Email Options now?</source>
        <translation>Ihre E-Mail-Optionen für dieses Konto sind nicht eingerichtet.&#xd;
&#xd;
Möchten Sie Ihre E-Mail-Optionen jetzt einrichten?</translation>
    </message>
    <message>
        <source>Your Email Options have not been configured for the default account.&#xd;
&#xd;
Would you like to configure your Email Options now?</source>
        <translation>Ihre E-Mail-Optionen für das Standardkonto sind nicht eingerichtet.&#xd;
&#xd;
Möchten Sie Ihre E-Mail-Optionen jetzt einrichten?</translation>
    </message>
    <message>
        <source>You cannot send email until your Email Options are correctly configured.  Please review your options and try again.</source>
        <translation>Sie können erst E-Mails senden, wenn Ihre E-Mail-Optionen richtig eingerichtet sind.  Bitte prüfen Sie Ihre Optionen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>I'm At Work</source>
        <translation>Im Büro</translation>
    </message>
    <message>
        <source>I'm at Home</source>
        <translation>Zu Hause</translation>
    </message>
    <message>
        <source>I'm in Transit</source>
        <translation>Unterwegs</translation>
    </message>
    <message>
        <source>PROGRAM_NAME %1 Build %2</source>
        <translation>PROGRAM_NAME %1 Build %2</translation>
    </message>
    <message>
        <source>Error connecting to SMTP Server.  Please check your Email options.</source>
        <translation>Fehler beim Verbinden mit dem SMTP-Server.  Bitte prüfen Sie Ihre E-Mail-Optionen.</translation>
    </message>
    <message>
        <source>Error occurred while Emailing Support Information.  Please check your Email options.</source>
        <translation>Beim Senden der Support-Informationen per E-Mail ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre E-Mail-Optionen.</translation>
    </message>
    <message>
        <source>Error occurred disconnecting from SMTP Server.</source>
        <translation>Beim Trennen der Verbindung zum SMTP-Server ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>You have already attached the maximum number of files.  Please remove an attached file first.</source>
        <translation>Sie haben bereits die maximale Anzahl an Dateien angehängt.  Bitte entfernen Sie zuerst eine angehängte Datei.</translation>
    </message>
    <message>
        <source>A file with the same name has already been attached.</source>
        <translation>Eine Datei mit demselben Namen ist bereits angehängt.</translation>
    </message>
    <message>
        <source>File Size = %1 bytes</source>
        <translation>Dateigröße = %1 Byte</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>An error occurred while saving an Acrobat PDF to:&#xd;
&#xd;
</source>
        <translation>Beim Speichern eines Acrobat-PDFs ist ein Fehler aufgetreten:&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>An error occurred while creating the Zip archive for the attached PDF.  The PDF will be sent uncompressed instead.</source>
        <translation>Beim Erstellen des Zip-Archivs für das angehängte PDF ist ein Fehler aufgetreten.  Das PDF wird stattdessen unkomprimiert gesendet.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Zip archive for the attached PDF.  The PDF will be sent uncompressed instead.</source>
        <translation>Beim Speichern des Zip-Archivs für das angehängte PDF ist ein Fehler aufgetreten.  Das PDF wird stattdessen unkomprimiert gesendet.</translation>
    </message>
    <message>
        <source>File Attachment - </source>
        <translation>Dateianhang - </translation>
    </message>
    <message>
        <source>Error updating Email Table</source>
        <translation>Fehler beim Aktualisieren der E-Mail-Tabelle</translation>
    </message>
    <message>
        <source>To</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>File Attachments</source>
        <translation>Dateianhänge</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Information:</source>
        <translation>PROGRAM_NAME-Informationen:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Version - </source>
        <translation>PROGRAM_NAME-Version - </translation>
    </message>
    <message>
        <source>PROGRAM_NAME Configuration Files:</source>
        <translation>PROGRAM_NAME-Konfigurationsdateien:</translation>
    </message>
    <message>
        <source>An error occurred while opening the Company Logo for your Report.  If this problem persists, please contact Support.</source>
        <translation>Beim Öffnen des Firmenlogos für Ihren Bericht ist ein Fehler aufgetreten.  Wenn das Problem weiterhin besteht, wenden Sie sich bitte an den Support.</translation>
    </message>
    <message>
        <source>Tel: </source>
        <translation>Tel.: </translation>
    </message>
    <message>
        <source>, Fax: </source>
        <translation>, Fax: </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-Mail: </translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web: </translation>
    </message>
    <message>
        <source>Authorised</source>
        <translation>Genehmigt</translation>
    </message>
    <message>
        <source>Not Authorised</source>
        <translation>Nicht genehmigt</translation>
    </message>
    <message>
        <source>Advance Payment:</source>
        <translation>Anzahlung:</translation>
    </message>
    <message>
        <source>Outstanding Amount:</source>
        <translation>Offener Betrag:</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Year to Date</source>
        <translation>Seit Jahresbeginn</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Supplier Report</source>
        <translation>Lieferantenbericht</translation>
    </message>
    <message>
        <source>Open Quote Request Listing</source>
        <translation>Liste offener Angebotsanfragen</translation>
    </message>
    <message>
        <source>Open Purchase Order Listing</source>
        <translation>Liste offener Bestellungen</translation>
    </message>
    <message>
        <source>Overdue Quote Request Listing</source>
        <translation>Liste überfälliger Angebotsanfragen</translation>
    </message>
    <message>
        <source>Overdue Purchase Order Listing</source>
        <translation>Liste überfälliger Bestellungen</translation>
    </message>
    <message>
        <source>Department Code Report</source>
        <translation>Kostenstellenbericht</translation>
    </message>
    <message>
        <source>Cancelled Quote Request Listing</source>
        <translation>Liste stornierter Angebotsanfragen</translation>
    </message>
    <message>
        <source>Cancelled Purchase Order Listing</source>
        <translation>Liste stornierter Bestellungen</translation>
    </message>
    <message>
        <source>Full Quote Request Listing</source>
        <translation>Vollständige Liste der Angebotsanfragen</translation>
    </message>
    <message>
        <source>Full Purchase Order Listing</source>
        <translation>Vollständige Liste der Bestellungen</translation>
    </message>
    <message>
        <source>Quote Request Overview Report</source>
        <translation>Übersichtsbericht Angebotsanfragen</translation>
    </message>
    <message>
        <source>Order Overview Report</source>
        <translation>Übersichtsbericht Bestellungen</translation>
    </message>
    <message>
        <source>Unfortunately no matching Quote Requests were found for the criteria you specified.  Please check the criteria you have specified and try again.</source>
        <translation>Leider wurden für die angegebenen Kriterien keine passenden Angebotsanfragen gefunden.  Bitte prüfen Sie die Kriterien und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Unfortunately no matching Purchase Orders were found for the criteria you specified.  Please check the criteria you have specified and try again.</source>
        <translation>Leider wurden für die angegebenen Kriterien keine passenden Bestellungen gefunden.  Bitte prüfen Sie die Kriterien und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Adobe Acrobat Document</source>
        <translation>Adobe-Acrobat-Dokument</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Webseite</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Kommagetrennte Werte</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>PNG Pictures (one a page)</source>
        <translation>PNG-Bilder (eines pro Seite)</translation>
    </message>
    <message>
        <source>Report Start Date:</source>
        <translation>Startdatum des Berichts:</translation>
    </message>
    <message>
        <source>Report End Date:</source>
        <translation>Enddatum des Berichts:</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Orders:</source>
        <translation>Bestellungen:</translation>
    </message>
    <message>
        <source>Net Costs:</source>
        <translation>Nettokosten:</translation>
    </message>
    <message>
        <source>Gross Costs:</source>
        <translation>Bruttokosten:</translation>
    </message>
    <message>
        <source>Total Orders:</source>
        <translation>Bestellungen insgesamt:</translation>
    </message>
    <message>
        <source>Orders Completed (Received):</source>
        <translation>Abgeschlossene Bestellungen (erhalten):</translation>
    </message>
    <message>
        <source>Orders Completed (Invoiced):</source>
        <translation>Abgeschlossene Bestellungen (berechnet):</translation>
    </message>
    <message>
        <source>Orders In Progress:</source>
        <translation>Laufende Bestellungen:</translation>
    </message>
    <message>
        <source>Orders Overdue to Receive:</source>
        <translation>Überfällige Wareneingänge:</translation>
    </message>
    <message>
        <source>On-Hold</source>
        <translation>Zurückgestellt</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Unvollständig</translation>
    </message>
    <message>
        <source>Quote Number:</source>
        <translation>Angebotsnummer:</translation>
    </message>
    <message>
        <source>Purchase Order No:</source>
        <translation>Bestellnummer:</translation>
    </message>
    <message>
        <source>Quote Date:</source>
        <translation>Angebotsdatum:</translation>
    </message>
    <message>
        <source>Order Date:</source>
        <translation>Bestelldatum:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Net Cost:</source>
        <translation>Nettokosten:</translation>
    </message>
    <message>
        <source>Gross Cost:</source>
        <translation>Bruttokosten:</translation>
    </message>
    <message>
        <source>Item Order Code:</source>
        <translation>Bestellcode der Position:</translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation>Positionsbeschreibung:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>Net Item Cost:</source>
        <translation>Nettokosten der Position:</translation>
    </message>
    <message>
        <source>Gross Item Cost:</source>
        <translation>Bruttokosten der Position:</translation>
    </message>
    <message>
        <source>Customer Order Totals:</source>
        <translation>Bestellsummen des Kunden:</translation>
    </message>
    <message>
        <source>Department Code:</source>
        <translation>Kostenstelle:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Report Created:</source>
        <translation>Bericht erstellt:</translation>
    </message>
    <message>
        <source>Supplier Discount:</source>
        <translation>Lieferantenrabatt:</translation>
    </message>
    <message>
        <source>Work Phone Number:</source>
        <translation>Telefon geschäftlich:</translation>
    </message>
    <message>
        <source>Work Fax Number:</source>
        <translation>Fax geschäftlich:</translation>
    </message>
    <message>
        <source>Mobile Fax Number:</source>
        <translation>Mobil-Fax:</translation>
    </message>
    <message>
        <source>Home Phone Number:</source>
        <translation>Telefon privat:</translation>
    </message>
    <message>
        <source>Work Extension:</source>
        <translation>Durchwahl geschäftlich:</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>VAT/Tax Number:</source>
        <translation>USt-/Steuernummer:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Anmerkungen:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Most Recent Entry at Top</source>
        <translation>Neuester Eintrag oben</translation>
    </message>
    <message>
        <source>Most Overdue at Top</source>
        <translation>Am längsten überfällig oben</translation>
    </message>
    <message>
        <source>Sort by Supplier (A-Z)</source>
        <translation>Nach Lieferant sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort by Order Description (A-Z)</source>
        <translation>Nach Bestellbeschreibung sortieren (A–Z)</translation>
    </message>
    <message>
        <source>Sort by Purchase Order then Quote Request</source>
        <translation>Nach Bestellung, dann Angebotsanfrage sortieren</translation>
    </message>
    <message>
        <source>Sort by Quote Request Number then Purchase Order Number</source>
        <translation>Nach Angebotsanfragenummer, dann Bestellnummer sortieren</translation>
    </message>
    <message>
        <source>Sort by Unpaid then Most Recent Entry at Top</source>
        <translation>Nach unbezahlt, dann neuester Eintrag oben sortieren</translation>
    </message>
    <message>
        <source>Refresh Database</source>
        <translation>Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>Archive Database...</source>
        <translation>Datenbank archivieren...</translation>
    </message>
    <message>
        <source>Open an Archived Database...</source>
        <translation>Archivierte Datenbank öffnen...</translation>
    </message>
    <message>
        <source>Close Archived Database...</source>
        <translation>Archivierte Datenbank schließen...</translation>
    </message>
    <message>
        <source>Export your Database...</source>
        <translation>Datenbank exportieren...</translation>
    </message>
    <message>
        <source>Backup your Database...</source>
        <translation>Datenbank sichern...</translation>
    </message>
    <message>
        <source>Restore your last Manual Database Backup...</source>
        <translation>Letzte manuelle Datenbanksicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Restore your last Automatic Database Backup...</source>
        <translation>Letzte automatische Datenbanksicherung wiederherstellen...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Drucker einrichten...</translation>
    </message>
    <message>
        <source>Preview Test Page...</source>
        <translation>Vorschau der Testseite...</translation>
    </message>
    <message>
        <source>New Order...</source>
        <translation>Neue Bestellung...</translation>
    </message>
    <message>
        <source>Request a Quote...</source>
        <translation>Angebot anfordern...</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests...</source>
        <translation>Mehrere Angebotsanfragen hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Kopieren...</translation>
    </message>
    <message>
        <source>Convert Quote Request to Order...</source>
        <translation>Angebotsanfrage in Bestellung umwandeln...</translation>
    </message>
    <message>
        <source>Place On-Hold...</source>
        <translation>Zurückstellen...</translation>
    </message>
    <message>
        <source>Remove from On-Hold...</source>
        <translation>Zurückstellung aufheben...</translation>
    </message>
    <message>
        <source>Cancel...</source>
        <translation>Stornieren...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Wiederherstellen...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Ansehen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>E-mail an Update Request...</source>
        <translation>Statusanfrage per E-Mail senden...</translation>
    </message>
    <message>
        <source>Show Sent E-mail Log...</source>
        <translation>Protokoll gesendeter E-Mails anzeigen...</translation>
    </message>
    <message>
        <source>Show Sent E-mails Log for all Quotes/Orders...</source>
        <translation>Protokoll gesendeter E-Mails für alle Angebote/Bestellungen anzeigen...</translation>
    </message>
    <message>
        <source>Import Suppliers from .CSV...</source>
        <translation>Lieferanten aus .CSV importieren...</translation>
    </message>
    <message>
        <source>Import Suppliers from ACT!...</source>
        <translation>Lieferanten aus ACT! importieren...</translation>
    </message>
    <message>
        <source>Manage Products...</source>
        <translation>Produkte verwalten...</translation>
    </message>
    <message>
        <source>Import Products...</source>
        <translation>Produkte importieren...</translation>
    </message>
    <message>
        <source>Manage Order Reminders...</source>
        <translation>Bestellerinnerungen verwalten...</translation>
    </message>
    <message>
        <source>Add a new Order Reminder...</source>
        <translation>Neue Bestellerinnerung hinzufügen...</translation>
    </message>
    <message>
        <source>Full Purchase Order Listing...</source>
        <translation>Vollständige Liste der Bestellungen...</translation>
    </message>
    <message>
        <source>Open Purchase Order Listing...</source>
        <translation>Liste offener Bestellungen...</translation>
    </message>
    <message>
        <source>Overdue Purchase Order Listing...</source>
        <translation>Liste überfälliger Bestellungen...</translation>
    </message>
    <message>
        <source>Cancelled Purchase Order Listing...</source>
        <translation>Liste stornierter Bestellungen...</translation>
    </message>
    <message>
        <source>Supplier Report...</source>
        <translation>Lieferantenbericht...</translation>
    </message>
    <message>
        <source>Department Code Report...</source>
        <translation>Kostenstellenbericht...</translation>
    </message>
    <message>
        <source>Order Overview Report...</source>
        <translation>Übersichtsbericht Bestellungen...</translation>
    </message>
    <message>
        <source>Full Quote Request Listing...</source>
        <translation>Vollständige Liste der Angebotsanfragen...</translation>
    </message>
    <message>
        <source>Open Quote Request Listing...</source>
        <translation>Liste offener Angebotsanfragen...</translation>
    </message>
    <message>
        <source>Overdue Quote Request Listing...</source>
        <translation>Liste überfälliger Angebotsanfragen...</translation>
    </message>
    <message>
        <source>Cancelled Quote Request Listing...</source>
        <translation>Liste stornierter Angebotsanfragen...</translation>
    </message>
    <message>
        <source>Supplier List</source>
        <translation>Lieferantenliste</translation>
    </message>
    <message>
        <source>Manage Currencies...</source>
        <translation>Währungen verwalten...</translation>
    </message>
    <message>
        <source>Manage Delivery Addresses...</source>
        <translation>Lieferadressen verwalten...</translation>
    </message>
    <message>
        <source>Manage Delivery Charges...</source>
        <translation>Liefergebühren verwalten...</translation>
    </message>
    <message>
        <source>Manage Delivery Method...</source>
        <translation>Versandarten verwalten...</translation>
    </message>
    <message>
        <source>Manage Department/Project Codes...</source>
        <translation>Kostenstellen/Projektcodes verwalten...</translation>
    </message>
    <message>
        <source>Manage Order Units...</source>
        <translation>Bestelleinheiten verwalten...</translation>
    </message>
    <message>
        <source>Manage Payment Methods...</source>
        <translation>Zahlungsarten verwalten...</translation>
    </message>
    <message>
        <source>Manage Progress Chart Templates...</source>
        <translation>Vorlagen für Fortschrittsdiagramme verwalten...</translation>
    </message>
    <message>
        <source>Manage Users...</source>
        <translation>Benutzer verwalten...</translation>
    </message>
    <message>
        <source>Log In...</source>
        <translation>Anmelden...</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Show Audit Log...</source>
        <translation>Prüfprotokoll anzeigen...</translation>
    </message>
    <message>
        <source>Networking and Sharing Wizard...</source>
        <translation>Assistent für Netzwerk und Freigabe...</translation>
    </message>
    <message>
        <source>Archive old Quote Request and Purchase Order PDFs...</source>
        <translation>Alte PDFs von Angebotsanfragen und Bestellungen archivieren...</translation>
    </message>
    <message>
        <source>Re-register ACT! Link</source>
        <translation>ACT!-Verknüpfung neu registrieren</translation>
    </message>
    <message>
        <source>De-register ACT! Link</source>
        <translation>ACT!-Verknüpfung abmelden</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Inhalt...</translation>
    </message>
    <message>
        <source>Tip of the Day...</source>
        <translation>Tipp des Tages...</translation>
    </message>
    <message>
        <source>Tutorial...</source>
        <translation>Lernprogramm...</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Website</source>
        <translation>PROGRAM_NAME-Website</translation>
    </message>
    <message>
        <source>Visit the PROGRAM_NAME Website...</source>
        <translation>PROGRAM_NAME-Website besuchen...</translation>
    </message>
    <message>
        <source>Web Update...</source>
        <translation>Web-Update...</translation>
    </message>
    <message>
        <source>Send Database to Support...</source>
        <translation>Datenbank an den Support senden...</translation>
    </message>
    <message>
        <source>Send Info to Support...</source>
        <translation>Informationen an den Support senden...</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>Ideas...</source>
        <translation>Ideen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Angebot</translation>
    </message>
    <message>
        <source>MultiQuote</source>
        <translation>Mehrfachanfrage</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Email an Update Request</source>
        <translation>Statusanfrage per E-Mail</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Archived Database</source>
        <translation>Archivierte Datenbank</translation>
    </message>
    <message>
        <source>Basics...</source>
        <translation>Grunddaten...</translation>
    </message>
    <message>
        <source>Items...</source>
        <translation>Positionen...</translation>
    </message>
    <message>
        <source>Select Supplier...</source>
        <translation>Lieferant auswählen...</translation>
    </message>
    <message>
        <source>Progress Chart...</source>
        <translation>Fortschrittsdiagramm...</translation>
    </message>
    <message>
        <source>Edit Supplier Details...</source>
        <translation>Lieferantendaten bearbeiten...</translation>
    </message>
    <message>
        <source>Check-off Received Items...</source>
        <translation>Erhaltene Positionen abhaken...</translation>
    </message>
    <message>
        <source>Email an Update Request...</source>
        <translation>Statusanfrage per E-Mail senden...</translation>
    </message>
    <message>
        <source>Show Sent Email Log...</source>
        <translation>Protokoll gesendeter E-Mails anzeigen...</translation>
    </message>
    <message>
        <source>Show Sent Emails Log for all Quotes/Orders...</source>
        <translation>Protokoll gesendeter E-Mails für alle Angebote/Bestellungen anzeigen...</translation>
    </message>
    <message>
        <source>Export to QuickBooks...</source>
        <translation>Nach QuickBooks exportieren...</translation>
    </message>
    <message>
        <source>Email this Supplier...</source>
        <translation>E-Mail an diesen Lieferanten...</translation>
    </message>
    <message>
        <source>Edit this Supplier's Details...</source>
        <translation>Daten dieses Lieferanten bearbeiten...</translation>
    </message>
    <message>
        <source>PROGRAM_NAME</source>
        <translation>PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Error in configuration data.#1

The PROGRAM_NAME INI file could not be found.  You will now be asked to re-enter your personal information.</source>
        <translation>Fehler in den Konfigurationsdaten.#1

Die INI-Datei von PROGRAM_NAME wurde nicht gefunden.  Sie werden jetzt gebeten, Ihre persönlichen Daten erneut einzugeben.</translation>
    </message>
    <message>
        <source>An Error occurred while trying to restore the PROGRAM_NAME Position information.</source>
        <translation>Beim Wiederherstellen der Fensterposition von PROGRAM_NAME ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Your old Quote Request and Purchase Order PDF's will now be Archived.  This may take a minute.</source>
        <translation>Ihre alten PDFs von Angebotsanfragen und Bestellungen werden jetzt archiviert.  Dies kann eine Minute dauern.</translation>
    </message>
    <message>
        <source>You must log in as a User with Authorisation rights before attempting to Authorise.</source>
        <translation>Sie müssen sich als Benutzer mit Genehmigungsrechten anmelden, bevor Sie genehmigen können.</translation>
    </message>
    <message>
        <source>An error occurred while trying to lookup the information for the currently logged in User.</source>
        <translation>Beim Abrufen der Daten des angemeldeten Benutzers ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>You are unable to Authorise Orders/Quotes of this value.  Please contact your Administrator for further advice.</source>
        <translation>Sie können Bestellungen/Angebote in dieser Höhe nicht genehmigen.  Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You can only Add Orders/Quote, not Authorise them.  Please contact your Administrator for further advice.</source>
        <translation>Sie können Bestellungen/Angebote nur hinzufügen, nicht genehmigen.  Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You can only View Orders/Quotes, not Authorise them.  Please contact your Administrator for further advice.</source>
        <translation>Sie können Bestellungen/Angebote nur ansehen, nicht genehmigen.  Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You have not specified if all the Order Items have been fully received.  Please enter this information before attempting to Complete the Order again.</source>
        <translation>Sie haben nicht angegeben, ob alle Bestellpositionen vollständig eingegangen sind.  Bitte geben Sie dies an, bevor Sie die Bestellung erneut abschließen.</translation>
    </message>
    <message>
        <source>You have already sent an email to the Supplier for this Order Stage.</source>
        <translation>Sie haben für diese Bestellphase bereits eine E-Mail an den Lieferanten gesendet.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Progress Chart.</source>
        <translation>Beim Speichern des Fortschrittsdiagramms ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to update Authorisation details.</source>
        <translation>Die Genehmigungsdaten konnten nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>An error occurred while updating the Template.</source>
        <translation>Beim Aktualisieren der Vorlage ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>(Default Template)</source>
        <translation>(Standardvorlage)</translation>
    </message>
    <message>
        <source>Quote Request Template</source>
        <translation>Vorlage für Angebotsanfragen</translation>
    </message>
    <message>
        <source>Purchase Order Template</source>
        <translation>Vorlage für Bestellungen</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Template</source>
        <translation>Beim Löschen der Vorlage ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Unable to find any Orders or Quotations.</source>
        <translation>Es wurden keine Bestellungen oder Angebote gefunden.</translation>
    </message>
    <message>
        <source>Unable to find any Orders or Quotations and/or any associated Currencies.</source>
        <translation>Es wurden keine Bestellungen oder Angebote und/oder zugehörigen Währungen gefunden.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>In Bearbeitung</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Währung: </translation>
    </message>
    <message>
        <source>Total Orders (All Departments/Project Codes)</source>
        <translation>Bestellungen gesamt (alle Kostenstellen/Projektcodes)</translation>
    </message>
    <message>
        <source>Total Quotations (All Departments/Project Codes)</source>
        <translation>Angebote gesamt (alle Kostenstellen/Projektcodes)</translation>
    </message>
    <message>
        <source>Department/Project Code: </source>
        <translation>Kostenstelle/Projektcode: </translation>
    </message>
    <message>
        <source>Quotations</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>Add a new Order  Step 1 of 4</source>
        <translation>Neue Bestellung  Schritt 1 von 4</translation>
    </message>
    <message>
        <source>Add a new Order: Basics</source>
        <translation>Neue Bestellung: Grunddaten</translation>
    </message>
    <message>
        <source>Supplier Selection</source>
        <translation>Lieferantenauswahl</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Fast Find:</source>
        <translation>Schnellsuche:</translation>
    </message>
    <message>
        <source>New Supplier...</source>
        <translation>Neuer Lieferant...</translation>
    </message>
    <message>
        <source>Edit Supplier...</source>
        <translation>Lieferant bearbeiten...</translation>
    </message>
    <message>
        <source>Manage Suppliers...</source>
        <translation>Lieferanten verwalten...</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>Bestellinformationen</translation>
    </message>
    <message>
        <source>Delivery Address</source>
        <translation>Lieferadresse</translation>
    </message>
    <message>
        <source>Order Description</source>
        <translation>Bestellbeschreibung</translation>
    </message>
    <message>
        <source>Purchase Order No</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Dept/Proj Code</source>
        <translation>Kostenstelle/Projekt</translation>
    </message>
    <message>
        <source>Choose a Dept/Proj Code</source>
        <translation>Kostenstelle/Projektcode auswählen</translation>
    </message>
    <message>
        <source>Required Delivery</source>
        <translation>Gewünschte Lieferung</translation>
    </message>
    <message>
        <source>Order Due in x Days</source>
        <translation>Bestellung fällig in x Tagen</translation>
    </message>
    <message>
        <source>Add a new Quote Request: Basics</source>
        <translation>Neue Angebotsanfrage: Grunddaten</translation>
    </message>
    <message>
        <source>Add a new Quote Request - Step 1 of 4</source>
        <translation>Neue Angebotsanfrage – Schritt 1 von 4</translation>
    </message>
    <message>
        <source>Add a new Order - Step 1 of 4</source>
        <translation>Neue Bestellung – Schritt 1 von 4</translation>
    </message>
    <message>
        <source>Quote Request No</source>
        <translation>Angebotsanfrage-Nr.</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Basics</source>
        <translation>Bestehende Angebotsanfrage bearbeiten: Grunddaten</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request - Step 1 of 1</source>
        <translation>Bestehende Angebotsanfrage bearbeiten – Schritt 1 von 1</translation>
    </message>
    <message>
        <source>Edit an existing Order: Basics</source>
        <translation>Bestehende Bestellung bearbeiten: Grunddaten</translation>
    </message>
    <message>
        <source>Edit an existing Order - Step 1 of 1</source>
        <translation>Bestehende Bestellung bearbeiten – Schritt 1 von 1</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Select Supplier</source>
        <translation>Bestehende Angebotsanfrage bearbeiten: Lieferant auswählen</translation>
    </message>
    <message>
        <source>Edit an existing Order: Select Supplier</source>
        <translation>Bestehende Bestellung bearbeiten: Lieferant auswählen</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: Basics</source>
        <translation>Kopierte Angebotsanfrage bearbeiten: Grunddaten</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request - Step 1 of 4</source>
        <translation>Kopierte Angebotsanfrage bearbeiten – Schritt 1 von 4</translation>
    </message>
    <message>
        <source>Edit a Copied Order: Basics</source>
        <translation>Kopierte Bestellung bearbeiten: Grunddaten</translation>
    </message>
    <message>
        <source>Edit a Copied Order - Step 1 of 4</source>
        <translation>Kopierte Bestellung bearbeiten – Schritt 1 von 4</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: Basics</source>
        <translation>Angebotsanfrage in Bestellung umwandeln: Grunddaten</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order - Step 1 of 4</source>
        <translation>Angebotsanfrage in Bestellung umwandeln – Schritt 1 von 4</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>An Error occurred while loading the Suppliers List.</source>
        <translation>Beim Laden der Lieferantenliste ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>No Delivery Addresses Found.</source>
        <translation>Keine Lieferadressen gefunden.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Delivery Addresses.</source>
        <translation>Beim Abrufen der Lieferadressen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>No Delivery Addresses could be found.  Please select the &quot;Edit this list.&quot; option to add a new Delivery Address before continuing.</source>
        <translation>Es wurden keine Lieferadressen gefunden.  Bitte wählen Sie die Option „Diese Liste bearbeiten.“, um eine neue Lieferadresse hinzuzufügen, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>No Department/Project Codes Found.</source>
        <translation>Keine Kostenstellen/Projektcodes gefunden.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Department/Project Codes.</source>
        <translation>Beim Abrufen der Kostenstellen/Projektcodes ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please select a Supplier to Edit.</source>
        <translation>Bitte wählen Sie den zu bearbeitenden Lieferanten aus.</translation>
    </message>
    <message>
        <source>An error occurred while checking the Order Number.</source>
        <translation>Beim Prüfen der Bestellnummer ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that the Purchase Order Number you have entered has been used for another Order.  Please enter a different Purchase Order Number, or if &quot;Automatically generate Purchase Order Numbers&quot; is enabled you should select a different starting number in Tools in the Options menu.</source>
        <translation>PROGRAM_NAME hat festgestellt, dass die eingegebene Bestellnummer bereits für eine andere Bestellung verwendet wird.  Bitte geben Sie eine andere Bestellnummer ein oder wählen Sie, falls „Bestellnummern automatisch erzeugen“ aktiviert ist, unter Extras im Menü „Optionen“ eine andere Startnummer.</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests: Basics</source>
        <translation>Mehrere Angebotsanfragen hinzufügen: Grunddaten</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests - Step 1 of 4</source>
        <translation>Mehrere Angebotsanfragen hinzufügen – Schritt 1 von 4</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Selected Suppliers for Quote Requests:</source>
        <translation>Ausgewählte Lieferanten für Angebotsanfragen:</translation>
    </message>
    <message>
        <source>SupplierID</source>
        <translation>SupplierID</translation>
    </message>
    <message>
        <source>Quote Request No.</source>
        <translation>Angebotsanfrage-Nr.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Department codes</source>
        <translation>Kostenstellen</translation>
    </message>
    <message>
        <source>Department / Project Code</source>
        <translation>Kostenstelle / Projektcode</translation>
    </message>
    <message>
        <source>or choose:</source>
        <translation>oder auswählen:</translation>
    </message>
    <message>
        <source>Required Delivery Date</source>
        <translation>Gewünschtes Lieferdatum</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Suppliers.</source>
        <translation>Beim Abrufen der Lieferanten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Department Codes.</source>
        <translation>Beim Abrufen der Kostenstellen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please select a Supplier to Add.</source>
        <translation>Bitte wählen Sie den hinzuzufügenden Lieferanten aus.</translation>
    </message>
    <message>
        <source>Please select a Supplier to Remove.</source>
        <translation>Bitte wählen Sie den zu entfernenden Lieferanten aus.</translation>
    </message>
    <message>
        <source>Please select at least one Supplier to produce a Quote Request for.</source>
        <translation>Bitte wählen Sie mindestens einen Lieferanten aus, für den eine Angebotsanfrage erstellt werden soll.</translation>
    </message>
    <message>
        <source>You cannot progress orders that are On-Hold.  Please remove the On-Hold status from this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Zurückgestellte Bestellungen können nicht fortgeführt werden.  Bitte heben Sie die Zurückstellung dieser Bestellung zuerst über den Menüpunkt „%1“ auf.</translation>
    </message>
    <message>
        <source>An error occurred while loading the Progress Chart Template from the Orders Database.</source>
        <translation>Beim Laden der Vorlage für Fortschrittsdiagramme aus der Bestelldatenbank ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Manage Progress Chart Templates</source>
        <translation>Vorlagen für Fortschrittsdiagramme verwalten</translation>
    </message>
    <message>
        <source>Progress Chart Templates</source>
        <translation>Vorlagen für Fortschrittsdiagramme</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Find Template matching Description:</source>
        <translation>Vorlage mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Sichtbar:</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <source>Add a Template</source>
        <translation>Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Edit this Template's Details</source>
        <translation>Details dieser Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Template</source>
        <translation>Diese Vorlage entfernen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PROGRAM_NAME: Add a Template</source>
        <translation>PROGRAM_NAME: Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Please select a Template first.</source>
        <translation>Bitte wählen Sie zuerst eine Vorlage aus.</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>PROGRAM_NAME: Edit Template</source>
        <translation>PROGRAM_NAME: Vorlage bearbeiten</translation>
    </message>
    <message>
        <source>Please select an Template first.</source>
        <translation>Bitte wählen Sie zuerst eine Vorlage aus.</translation>
    </message>
    <message>
        <source>There must be at least one Template available.  Please add another Template before attempting to delete this one.</source>
        <translation>Es muss mindestens eine Vorlage vorhanden sein.  Bitte fügen Sie eine weitere Vorlage hinzu, bevor Sie diese löschen.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Template?</source>
        <translation>Möchten Sie die ausgewählte Vorlage löschen?</translation>
    </message>
    <message>
        <source>The currently selected Template has been deleted.</source>
        <translation>Die ausgewählte Vorlage wurde gelöscht.</translation>
    </message>
    <message>
        <source>New Order  Step 3 of 4</source>
        <translation>Neue Bestellung  Schritt 3 von 4</translation>
    </message>
    <message>
        <source>Select your Progress Chart</source>
        <translation>Fortschrittsdiagramm auswählen</translation>
    </message>
    <message>
        <source>The Progress Chart depicts the lifecycle of your Quotation Requests and Purchase Orders.  Please select your Progress Chart from one of the Templates listed below.</source>
        <translation>Das Fortschrittsdiagramm stellt den Ablauf Ihrer Angebotsanfragen und Bestellungen dar.  Bitte wählen Sie Ihr Fortschrittsdiagramm aus einer der unten aufgeführten Vorlagen aus.</translation>
    </message>
    <message>
        <source>If you would like to add or edit the Templates click the 'Manage Progress Chart Templates' button below.</source>
        <translation>Wenn Sie Vorlagen hinzufügen oder bearbeiten möchten, klicken Sie unten auf die Schaltfläche „Vorlagen für Fortschrittsdiagramme verwalten“.</translation>
    </message>
    <message>
        <source>When tracking the progress of an Quotation Request or Purchase Order, double-click on a stage to indicate that it is complete.</source>
        <translation>Doppelklicken Sie beim Verfolgen einer Angebotsanfrage oder Bestellung auf eine Phase, um sie als erledigt zu kennzeichnen.</translation>
    </message>
    <message>
        <source>If an e-mail icon appears beside the stage this means that when completed the e-mail preview form will appear, pre-loaded with that stage's e-mail text, and merged with any mail merge fields present.</source>
        <translation>Erscheint neben der Phase ein E-Mail-Symbol, öffnet sich beim Erledigen die E-Mail-Vorschau mit dem E-Mail-Text dieser Phase, in den alle vorhandenen Seriendruckfelder eingesetzt sind.</translation>
    </message>
    <message>
        <source>Select Progress Chart</source>
        <translation>Fortschrittsdiagramm auswählen</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests: Select Template</source>
        <translation>Mehrere Angebotsanfragen hinzufügen: Vorlage auswählen</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests - Step 3 of 4</source>
        <translation>Mehrere Angebotsanfragen hinzufügen – Schritt 3 von 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: Select Template</source>
        <translation>Neue Angebotsanfrage: Vorlage auswählen</translation>
    </message>
    <message>
        <source>Add a new Order: Select Template</source>
        <translation>Neue Bestellung: Vorlage auswählen</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: Select Template</source>
        <translation>Angebotsanfrage in Bestellung umwandeln: Vorlage auswählen</translation>
    </message>
    <message>
        <source>Please an Progress Chart Template before proceeding.</source>
        <translation>Bitte wählen Sie eine Vorlage für das Fortschrittsdiagramm aus, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Impending Changes</source>
        <translation>Anstehende Änderungen</translation>
    </message>
    <message>
        <source>Supplier changes</source>
        <translation>Lieferantenänderungen</translation>
    </message>
    <message>
        <source>Product changes</source>
        <translation>Produktänderungen</translation>
    </message>
    <message>
        <source>Would you like to Preview your Quote Request?</source>
        <translation>Möchten Sie eine Vorschau Ihrer Angebotsanfrage anzeigen?</translation>
    </message>
    <message>
        <source>Would you like to Preview your Purchase Order?</source>
        <translation>Möchten Sie eine Vorschau Ihrer Bestellung anzeigen?</translation>
    </message>
    <message>
        <source>An error occurred while Previewing your Quote Request.</source>
        <translation>Beim Anzeigen der Vorschau Ihrer Angebotsanfrage ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while Previewing your Purchase Order.</source>
        <translation>Beim Anzeigen der Vorschau Ihrer Bestellung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Product Quantities</source>
        <translation>Produktmengen</translation>
    </message>
    <message>
        <source>Order Code</source>
        <translation>Bestellcode</translation>
    </message>
    <message>
        <source>Order Created</source>
        <translation>Bestellung erstellt</translation>
    </message>
    <message>
        <source>Order Due Date</source>
        <translation>Fälligkeitsdatum der Bestellung</translation>
    </message>
    <message>
        <source>Monthly Spend</source>
        <translation>Monatsausgaben</translation>
    </message>
    <message>
        <source>Unable to find any valid Order Items.</source>
        <translation>Es wurden keine gültigen Bestellpositionen gefunden.</translation>
    </message>
    <message>
        <source>Unable to find any associated Currencies.</source>
        <translation>Es wurden keine zugehörigen Währungen gefunden.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>No Currency selected.</source>
        <translation>Keine Währung ausgewählt.</translation>
    </message>
    <message>
        <source>No Supplier selected.</source>
        <translation>Kein Lieferant ausgewählt.</translation>
    </message>
    <message>
        <source>No Department selected.</source>
        <translation>Keine Kostenstelle ausgewählt.</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for a Quote.</source>
        <translation>Für ein Angebot können keine erhaltenen Positionen abgehakt werden.</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for Orders that have been Cancelled.  Please restore this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Für stornierte Bestellungen können keine erhaltenen Positionen abgehakt werden.  Bitte stellen Sie diese Bestellung zuerst über den Menüpunkt „%1“ wieder her.</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for Orders that are On-Hold.  Please remove the On-Hold status from this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Für zurückgestellte Bestellungen können keine erhaltenen Positionen abgehakt werden.  Bitte heben Sie die Zurückstellung dieser Bestellung zuerst über den Menüpunkt „%1“ auf.</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for Orders that have not been Authorised.  Please Authorise this order first by completing the 'Order Authorisation' stage.</source>
        <translation>Für nicht genehmigte Bestellungen können keine erhaltenen Positionen abgehakt werden.  Bitte genehmigen Sie diese Bestellung zuerst, indem Sie die Phase „Bestellgenehmigung“ abschließen.</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for an Order that has been Completed.</source>
        <translation>Für eine abgeschlossene Bestellung können keine erhaltenen Positionen abgehakt werden.</translation>
    </message>
    <message>
        <source>You cannot edit orders that have been Cancelled.  Please restore this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Stornierte Bestellungen können nicht bearbeitet werden.  Bitte stellen Sie diese Bestellung zuerst über den Menüpunkt „%1“ wieder her.</translation>
    </message>
    <message>
        <source>New Memo</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>An error occurred while updating the Memo</source>
        <translation>Beim Aktualisieren der Notiz ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Fully received</source>
        <translation>Vollständig erhalten</translation>
    </message>
    <message>
        <source>Partly received</source>
        <translation>Teilweise erhalten</translation>
    </message>
    <message>
        <source>Nothing received</source>
        <translation>Nichts erhalten</translation>
    </message>
    <message>
        <source>Check-off Received Items</source>
        <translation>Erhaltene Positionen abhaken</translation>
    </message>
    <message>
        <source>Record full or partial delivery of Order Items</source>
        <translation>Vollständige oder teilweise Lieferung von Bestellpositionen erfassen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Bestellt</translation>
    </message>
    <message>
        <source>Order Units</source>
        <translation>Bestelleinheiten</translation>
    </message>
    <message>
        <source>Fully Received</source>
        <translation>Vollständig erhalten</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Erhalten</translation>
    </message>
    <message>
        <source>OrderItemID</source>
        <translation>OrderItemID</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aktualisiert</translation>
    </message>
    <message>
        <source>All Order Items have arrived complete</source>
        <translation>Alle Bestellpositionen sind vollständig eingegangen</translation>
    </message>
    <message>
        <source>An error occurred while updating the Order Items Received information.</source>
        <translation>Beim Aktualisieren der Angaben zu erhaltenen Bestellpositionen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Do you wish to exit without saving any Received Order Items changes?</source>
        <translation>Möchten Sie das Fenster schließen, ohne die Änderungen an den erhaltenen Bestellpositionen zu speichern?</translation>
    </message>
    <message>
        <source>Invoices &amp; Payments</source>
        <translation>Rechnungen &amp; Zahlungen</translation>
    </message>
    <message>
        <source>The Invoice for this Order has been received</source>
        <translation>Die Rechnung für diese Bestellung ist eingegangen</translation>
    </message>
    <message>
        <source>Full payment has been sent</source>
        <translation>Die vollständige Zahlung wurde geleistet</translation>
    </message>
    <message>
        <source>You have indicated that your Order has been paid but no Invoice has been received.  Do you wish to continue?</source>
        <translation>Sie haben angegeben, dass Ihre Bestellung bezahlt wurde, aber keine Rechnung eingegangen ist.  Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Anmerkung:</translation>
    </message>
    <message>
        <source>An error occurred while saving the Order Notes.</source>
        <translation>Beim Speichern der Bestellanmerkungen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please select an Order first.</source>
        <translation>Bitte wählen Sie zuerst eine Bestellung aus.</translation>
    </message>
    <message>
        <source>Would you like to Authorise the quote request?</source>
        <translation>Möchten Sie die Angebotsanfrage genehmigen?</translation>
    </message>
    <message>
        <source>Would you like to Authorise the order?</source>
        <translation>Möchten Sie die Bestellung genehmigen?</translation>
    </message>
    <message>
        <source>You have selected an Order which does not require conversion.</source>
        <translation>Sie haben eine Bestellung ausgewählt, die nicht umgewandelt werden muss.</translation>
    </message>
    <message>
        <source>The completed Stage &quot;%1&quot; is now called &quot;%2&quot;.  Would you like to clear its completion, so that &quot;%2&quot; starts as not completed?</source>
        <translation>Die erledigte Phase „%1“ heißt jetzt „%2“.  Möchten Sie die Erledigung zurücksetzen, sodass „%2“ als nicht erledigt beginnt?</translation>
    </message>
    <message>
        <source>The total of this Quote Request has been raised, so it must be Authorised again.</source>
        <translation>Die Summe dieser Angebotsanfrage wurde erhöht, daher muss sie erneut genehmigt werden.</translation>
    </message>
    <message>
        <source>The total of this Order has been raised, so it must be Authorised again.</source>
        <translation>Die Summe dieser Bestellung wurde erhöht, daher muss sie erneut genehmigt werden.</translation>
    </message>
    <message>
        <source>You cannot view the Purchase Order PDF for orders that have been Cancelled.  Please restore this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Für stornierte Bestellungen kann das Bestell-PDF nicht angezeigt werden.  Bitte stellen Sie diese Bestellung zuerst über den Menüpunkt „%1“ wieder her.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create a Purchase Order PDF, as you have a Quote Request selected.  Please select the appropriate Purchase Order to allow you to create a Purchase Order PDF.</source>
        <translation>PROGRAM_NAME konnte kein Bestell-PDF erstellen, da Sie eine Angebotsanfrage ausgewählt haben.  Bitte wählen Sie die entsprechende Bestellung aus, um ein Bestell-PDF zu erstellen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate a PDF for this Order.  </source>
        <translation>PROGRAM_NAME konnte kein PDF für diese Bestellung finden.  </translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create a PDF for this Order.  Please contact Support if this problem reoccurs.</source>
        <translation>PROGRAM_NAME konnte kein PDF für diese Bestellung erstellen.  Bitte wenden Sie sich an den Support, wenn das Problem erneut auftritt.</translation>
    </message>
    <message>
        <source>You cannot view the Quote Request PDF for Quote Requests/Purchase Orders that have been Cancelled.  Please restore this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Für stornierte Angebotsanfragen/Bestellungen kann das PDF der Angebotsanfrage nicht angezeigt werden.  Bitte stellen Sie diese Bestellung zuerst über den Menüpunkt „%1“ wieder her.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create a Quote Request PDF, as you have a Purchase Order selected.  Please select the appropriate Quote Request to allow you to create a Quote Request PDF.</source>
        <translation>PROGRAM_NAME konnte kein PDF der Angebotsanfrage erstellen, da Sie eine Bestellung ausgewählt haben.  Bitte wählen Sie die entsprechende Angebotsanfrage aus, um ein PDF der Angebotsanfrage zu erstellen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate a PDF for this Quote Request.  </source>
        <translation>PROGRAM_NAME konnte kein PDF für diese Angebotsanfrage finden.  </translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create a PDF for this Quote Request.  Please contact Support if this problem reoccurs.</source>
        <translation>PROGRAM_NAME konnte kein PDF für diese Angebotsanfrage erstellen.  Bitte wenden Sie sich an den Support, wenn das Problem erneut auftritt.</translation>
    </message>
    <message>
        <source>Unable to start the default PDF Viewer on your system. Please ensure it is correctly setup.</source>
        <translation>Der Standard-PDF-Betrachter Ihres Systems kann nicht gestartet werden. Bitte stellen Sie sicher, dass er richtig eingerichtet ist.</translation>
    </message>
    <message>
        <source>Would you like to create and view a new PDF for this Order?</source>
        <translation>Möchten Sie ein neues PDF für diese Bestellung erstellen und anzeigen?</translation>
    </message>
    <message>
        <source>The old Quote Request and Purchase Order PDF's have been Archived.</source>
        <translation>Die alten PDFs der Angebotsanfragen und Bestellungen wurden archiviert.</translation>
    </message>
    <message>
        <source>Quote Requests cannot be placed On-Hold.</source>
        <translation>Angebotsanfragen können nicht zurückgestellt werden.</translation>
    </message>
    <message>
        <source>This Order has already been Completed, so cannot be placed On-Hold.</source>
        <translation>Diese Bestellung ist bereits abgeschlossen und kann daher nicht zurückgestellt werden.</translation>
    </message>
    <message>
        <source>This Order has already been cancelled, so cannot be placed On-Hold.</source>
        <translation>Diese Bestellung wurde bereits storniert und kann daher nicht zurückgestellt werden.</translation>
    </message>
    <message>
        <source>This Order has already been placed On-Hold.</source>
        <translation>Diese Bestellung ist bereits zurückgestellt.</translation>
    </message>
    <message>
        <source>This Order is not On-Hold.</source>
        <translation>Diese Bestellung ist nicht zurückgestellt.</translation>
    </message>
    <message>
        <source>This Quote Request has already been Cancelled.</source>
        <translation>Diese Angebotsanfrage wurde bereits storniert.</translation>
    </message>
    <message>
        <source>This Order has already been Cancelled.</source>
        <translation>Diese Bestellung wurde bereits storniert.</translation>
    </message>
    <message>
        <source>You can only restore Cancelled Quote Requests.</source>
        <translation>Sie können nur stornierte Angebotsanfragen wiederherstellen.</translation>
    </message>
    <message>
        <source>You can only restore Cancelled Orders.</source>
        <translation>Sie können nur stornierte Bestellungen wiederherstellen.</translation>
    </message>
    <message>
        <source>Loading your Orders...</source>
        <translation>Ihre Bestellungen werden geladen...</translation>
    </message>
    <message>
        <source>Processing your Orders...</source>
        <translation>Ihre Bestellungen werden verarbeitet...</translation>
    </message>
    <message>
        <source>You cannot hide Completed Orders while you are displaying Sample Orders.</source>
        <translation>Abgeschlossene Bestellungen können nicht ausgeblendet werden, während Beispielbestellungen angezeigt werden.</translation>
    </message>
    <message>
        <source>You cannot hide Cancelled Orders while you are displaying Sample Orders.</source>
        <translation>Stornierte Bestellungen können nicht ausgeblendet werden, während Beispielbestellungen angezeigt werden.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to find any Orders that match your Search Term.</source>
        <translation>PROGRAM_NAME hat keine Bestellungen gefunden, die zu Ihrem Suchbegriff passen.</translation>
    </message>
    <message>
        <source>The Search will be aborted.</source>
        <translation>Die Suche wird abgebrochen.</translation>
    </message>
    <message>
        <source>Overdue Quote Request Reminder</source>
        <translation>Erinnerung: überfällige Angebotsanfrage</translation>
    </message>
    <message>
        <source>Overdue Order Reminder</source>
        <translation>Erinnerung: überfällige Bestellung</translation>
    </message>
    <message>
        <source>This Sample Orders button will now be hidden.  To show or hide the sample orders again use the View Sample Orders checkbox in Options on the Tools menu.</source>
        <translation>Die Schaltfläche „Beispielbestellungen“ wird jetzt ausgeblendet.  Um die Beispielbestellungen wieder ein- oder auszublenden, verwenden Sie das Kontrollkästchen „Beispielbestellungen anzeigen“ unter Optionen im Menü „Extras“.</translation>
    </message>
    <message>
        <source>E-mail the Supplier when this Stage is Complete</source>
        <translation>Lieferanten per E-Mail benachrichtigen, wenn diese Phase erledigt ist</translation>
    </message>
    <message>
        <source>Supplier...</source>
        <translation>Lieferant...</translation>
    </message>
    <message>
        <source>Insert Customer Details</source>
        <translation>Kundendaten einfügen</translation>
    </message>
    <message>
        <source>Order...</source>
        <translation>Bestellung...</translation>
    </message>
    <message>
        <source>Insert Order Details</source>
        <translation>Bestelldaten einfügen</translation>
    </message>
    <message>
        <source>Stage Name or Title:</source>
        <translation>Name oder Titel der Phase:</translation>
    </message>
    <message>
        <source>Email on Completion:</source>
        <translation>E-Mail bei Erledigung:</translation>
    </message>
    <message>
        <source>Email Text: (Max. 255 chars.)</source>
        <translation>E-Mail-Text: (max. 255 Zeichen)</translation>
    </message>
    <message>
        <source>Mail Merge:</source>
        <translation>Seriendruck:</translation>
    </message>
    <message>
        <source>Note: Your Company Details will be included at the bottom of the E-mail.</source>
        <translation>Hinweis: Ihre Firmendaten werden am Ende der E-Mail eingefügt.</translation>
    </message>
    <message>
        <source>Stage %1</source>
        <translation>Phase %1</translation>
    </message>
    <message>
        <source>Progress Chart Settings</source>
        <translation>Einstellungen des Fortschrittsdiagramms</translation>
    </message>
    <message>
        <source>Number of Stages</source>
        <translation>Anzahl der Phasen</translation>
    </message>
    <message>
        <source>The Progress Chart depicts the lifecycle of your Quotation Requests and Purchase Orders.</source>
        <translation>Das Fortschrittsdiagramm stellt den Ablauf Ihrer Angebotsanfragen und Bestellungen dar.</translation>
    </message>
    <message>
        <source>When tracking the progress of a Quotation Request or Purchase Order, double-click on a stage to indicate that it is complete.</source>
        <translation>Doppelklicken Sie beim Verfolgen einer Angebotsanfrage oder Bestellung auf eine Phase, um sie als erledigt zu kennzeichnen.</translation>
    </message>
    <message>
        <source>If the stage has 'E-mail on Completion' checked then the e-mail preview form will appear, pre-loaded with that stage's e-mail text and merged with any mail merge fields present.</source>
        <translation>Ist bei der Phase „E-Mail bei Erledigung“ aktiviert, öffnet sich die E-Mail-Vorschau mit dem E-Mail-Text dieser Phase, in den alle vorhandenen Seriendruckfelder eingesetzt sind.</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Setup Chart</source>
        <translation>Bestehende Angebotsanfrage bearbeiten: Diagramm einrichten</translation>
    </message>
    <message>
        <source>Edit an existing Order: Setup Chart</source>
        <translation>Bestehende Bestellung bearbeiten: Diagramm einrichten</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: Setup Chart</source>
        <translation>Kopierte Angebotsanfrage bearbeiten: Diagramm einrichten</translation>
    </message>
    <message>
        <source>Edit a Copied Order: Setup Chart</source>
        <translation>Kopierte Bestellung bearbeiten: Diagramm einrichten</translation>
    </message>
    <message>
        <source>Edit Progress Chart</source>
        <translation>Fortschrittsdiagramm bearbeiten</translation>
    </message>
    <message>
        <source>Edit your Progress Chart Stages and Email Text</source>
        <translation>Phasen und E-Mail-Texte Ihres Fortschrittsdiagramms bearbeiten</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Vorlagenname</translation>
    </message>
    <message>
        <source>Template Type</source>
        <translation>Vorlagentyp</translation>
    </message>
    <message>
        <source>Quotation Request Template</source>
        <translation>Vorlage für Angebotsanfragen</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Als Standard festlegen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig stellen</translation>
    </message>
    <message>
        <source>Please enter a Stage Name or Title for Stage 1 before continuing.</source>
        <translation>Bitte geben Sie einen Namen oder Titel für Phase 1 ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please enter a Template Name before continuing.</source>
        <translation>Bitte geben Sie einen Vorlagennamen ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please select if this Template is a Purchase Order Template or Quotation Request Template before continuing.</source>
        <translation>Bitte geben Sie an, ob diese Vorlage eine Vorlage für Bestellungen oder für Angebotsanfragen ist, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>An error occurred while creating the Form.</source>
        <translation>Beim Erstellen des Formulars ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Add a new Order - Step 2 of 4</source>
        <translation>Neue Bestellung – Schritt 2 von 4</translation>
    </message>
    <message>
        <source>Add a new Order: Add Order Items</source>
        <translation>Neue Bestellung: Bestellpositionen hinzufügen</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Items</source>
        <translation>Bestehende Angebotsanfrage bearbeiten: Positionen</translation>
    </message>
    <message>
        <source>Edit an existing Order: Order Items</source>
        <translation>Bestehende Bestellung bearbeiten: Bestellpositionen</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests: Add Items</source>
        <translation>Mehrere Angebotsanfragen hinzufügen: Positionen hinzufügen</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests - Step 2 of 4</source>
        <translation>Mehrere Angebotsanfragen hinzufügen – Schritt 2 von 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: Add Items</source>
        <translation>Neue Angebotsanfrage: Positionen hinzufügen</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: Items</source>
        <translation>Kopierte Angebotsanfrage bearbeiten: Positionen</translation>
    </message>
    <message>
        <source>Edit a Copied Order: Order Items</source>
        <translation>Kopierte Bestellung bearbeiten: Bestellpositionen</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: Items</source>
        <translation>Angebotsanfrage in Bestellung umwandeln: Positionen</translation>
    </message>
    <message>
        <source>Edit Order Item Per-Product Price</source>
        <translation>Stückpreis der Bestellposition bearbeiten</translation>
    </message>
    <message>
        <source>Per-Product Price will be changed to:</source>
        <translation>Der Stückpreis wird geändert in:</translation>
    </message>
    <message>
        <source>Alternate Suppliers</source>
        <translation>Alternative Lieferanten</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Produkt hinzufügen</translation>
    </message>
    <message>
        <source>Edit Product</source>
        <translation>Produkt bearbeiten</translation>
    </message>
    <message>
        <source>Manage Products</source>
        <translation>Produkte verwalten</translation>
    </message>
    <message>
        <source>Find Product:</source>
        <translation>Produkt suchen:</translation>
    </message>
    <message>
        <source>An error occurred while loading the Products List.</source>
        <translation>Beim Laden der Produktliste ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please select a Supplier, Product and Price before continuing.</source>
        <translation>Bitte wählen Sie einen Lieferanten, ein Produkt und einen Preis aus, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please select a Supplier and Product before continuing.</source>
        <translation>Bitte wählen Sie einen Lieferanten und ein Produkt aus, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>An error occurred while looking up the selected Product details.</source>
        <translation>Beim Abrufen der Daten des ausgewählten Produkts ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please select a Product first.</source>
        <translation>Bitte wählen Sie zuerst ein Produkt aus.</translation>
    </message>
    <message>
        <source>Delivery, Payment and Discount</source>
        <translation>Lieferung, Zahlung und Rabatt</translation>
    </message>
    <message>
        <source>Advance Payment</source>
        <translation>Anzahlung</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Delivery Method</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Delivery Prices.</source>
        <translation>Beim Abrufen der Lieferpreise ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Delivery Methods.</source>
        <translation>Beim Abrufen der Versandarten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Payment Methods.</source>
        <translation>Beim Abrufen der Zahlungsarten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Position hinzufügen</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Position aktualisieren</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Position entfernen</translation>
    </message>
    <message>
        <source>Edit Selected Item Price</source>
        <translation>Positionspreis bearbeiten</translation>
    </message>
    <message>
        <source>Order Items</source>
        <translation>Bestellpositionen</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Order Totals</source>
        <translation>Bestellsummen</translation>
    </message>
    <message>
        <source>Net Subtotal</source>
        <translation>Netto-Zwischensumme</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Lieferung</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>Bestellsumme</translation>
    </message>
    <message>
        <source>Edit this list.</source>
        <translation>Diese Liste bearbeiten.</translation>
    </message>
    <message>
        <source>The Quote Requests could not be read.</source>
        <translation>Die Angebotsanfragen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The Order has no Supplier.</source>
        <translation>Die Bestellung hat keinen Lieferanten.</translation>
    </message>
    <message>
        <source>The Progress Chart could not be saved.</source>
        <translation>Das Fortschrittsdiagramm konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Net Subtotal:</source>
        <translation>Netto-Zwischensumme:</translation>
    </message>
    <message>
        <source>Net Total:</source>
        <translation>Nettosumme:</translation>
    </message>
    <message>
        <source>Multiple Quote Requests</source>
        <translation>Mehrere Angebotsanfragen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Existing Supplier</source>
        <translation>Bestehender Lieferant</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Other Details</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Neu </translation>
    </message>
    <message>
        <source>Different Customer selected</source>
        <translation>Anderer Kunde ausgewählt</translation>
    </message>
    <message>
        <source>Company </source>
        <translation>Firma </translation>
    </message>
    <message>
        <source>Sales Contact </source>
        <translation>Vertriebskontakt </translation>
    </message>
    <message>
        <source>Account Number </source>
        <translation>Kundennummer </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>E-Mail </translation>
    </message>
    <message>
        <source>Quote Request Number </source>
        <translation>Angebotsanfragenummer </translation>
    </message>
    <message>
        <source>Purchase Order No. </source>
        <translation>Bestellnummer </translation>
    </message>
    <message>
        <source>Order Description </source>
        <translation>Bestellbeschreibung </translation>
    </message>
    <message>
        <source>Dispatch date </source>
        <translation>Versanddatum </translation>
    </message>
    <message>
        <source>Order Currency </source>
        <translation>Bestellwährung </translation>
    </message>
    <message>
        <source>Carrier </source>
        <translation>Spediteur </translation>
    </message>
    <message>
        <source>Delivery Cost </source>
        <translation>Lieferkosten </translation>
    </message>
    <message>
        <source>Payment Method </source>
        <translation>Zahlungsart </translation>
    </message>
    <message>
        <source>Advance Payment </source>
        <translation>Anzahlung </translation>
    </message>
    <message>
        <source>Order Note </source>
        <translation>Bestellanmerkung </translation>
    </message>
    <message>
        <source>Order Discount </source>
        <translation>Bestellrabatt </translation>
    </message>
    <message>
        <source>Department Code </source>
        <translation>Kostenstelle </translation>
    </message>
    <message>
        <source>Delivery Address </source>
        <translation>Lieferadresse </translation>
    </message>
    <message>
        <source>Order Basics: </source>
        <translation>Bestellgrunddaten: </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Keine Änderungen</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Deletions: </source>
        <translation>Löschungen: </translation>
    </message>
    <message>
        <source>Additions: </source>
        <translation>Hinzufügungen: </translation>
    </message>
    <message>
        <source>Order Items: </source>
        <translation>Bestellpositionen: </translation>
    </message>
    <message>
        <source>The Products could not be read.</source>
        <translation>Die Produkte konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The Quote Request No. %1 has been used meanwhile for another Quote Request. Please go back and enter a different number.</source>
        <translation>Die Angebotsanfrage-Nr. %1 wurde inzwischen für eine andere Angebotsanfrage verwendet. Bitte gehen Sie zurück und geben Sie eine andere Nummer ein.</translation>
    </message>
    <message>
        <source>The Purchase Order No. %1 has been used meanwhile for another Order. Please go back and enter a different number.</source>
        <translation>Die Bestellnummer %1 wurde inzwischen für eine andere Bestellung verwendet. Bitte gehen Sie zurück und geben Sie eine andere Nummer ein.</translation>
    </message>
    <message>
        <source>The Orders could not be read.</source>
        <translation>Die Bestellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The Supplier could not be found.</source>
        <translation>Der Lieferant wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>These Quote Requests could not be written:</source>
        <translation>Diese Angebotsanfragen konnten nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>Your Quote Request could not be written, and nothing was stored.</source>
        <translation>Ihre Angebotsanfrage konnte nicht geschrieben werden; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Your Order could not be written, and nothing was stored.</source>
        <translation>Ihre Bestellung konnte nicht geschrieben werden; es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>If you would like to use a different Currency for your order, please remove all Order Items and select the correct Order Currency when adding the first Order Item.</source>
        <translation>Wenn Sie für Ihre Bestellung eine andere Währung verwenden möchten, entfernen Sie bitte alle Bestellpositionen und wählen Sie beim Hinzufügen der ersten Position die richtige Bestellwährung aus.</translation>
    </message>
    <message>
        <source>(No Description)</source>
        <translation>(Keine Beschreibung)</translation>
    </message>
    <message>
        <source>No Order Code</source>
        <translation>Kein Bestellcode</translation>
    </message>
    <message>
        <source>No User Description</source>
        <translation>Keine Benutzerbeschreibung</translation>
    </message>
    <message>
        <source>(No Discount)</source>
        <translation>(Kein Rabatt)</translation>
    </message>
    <message>
        <source>Please enter the Product Quantity.</source>
        <translation>Bitte geben Sie die Produktmenge ein.</translation>
    </message>
    <message>
        <source>The Product Quantity must be greater than 0.</source>
        <translation>Die Produktmenge muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>The Delivery Price has been removed because its Currency does not match the new Order Currency.  Please choose the Delivery Price again.</source>
        <translation>Der Lieferpreis wurde entfernt, da seine Währung nicht mit der neuen Bestellwährung übereinstimmt.  Bitte wählen Sie den Lieferpreis erneut aus.</translation>
    </message>
    <message>
        <source>The Currency of the Order Item you have selected does not match the Order Currency.</source>
        <translation>Die Währung der ausgewählten Bestellposition stimmt nicht mit der Bestellwährung überein.</translation>
    </message>
    <message>
        <source>Please change the Order Item Currency to match the Order Currency.</source>
        <translation>Bitte passen Sie die Währung der Bestellposition an die Bestellwährung an.</translation>
    </message>
    <message>
        <source>Please check the following information before adding your Subitem:</source>
        <translation>Bitte prüfen Sie die folgenden Angaben, bevor Sie Ihre Unterposition hinzufügen:</translation>
    </message>
    <message>
        <source>Please select an Order Item.</source>
        <translation>Bitte wählen Sie eine Bestellposition aus.</translation>
    </message>
    <message>
        <source>Please enter a valid Per-Product Price.</source>
        <translation>Bitte geben Sie einen gültigen Stückpreis ein.</translation>
    </message>
    <message>
        <source>A Per-Product Price cannot be negative.  Please enter a price of 0 or more.</source>
        <translation>Ein Stückpreis kann nicht negativ sein.  Bitte geben Sie einen Preis von 0 oder mehr ein.</translation>
    </message>
    <message>
        <source>Please enter a valid Tax Rate, e.g. %1.</source>
        <translation>Bitte geben Sie einen gültigen Steuersatz ein, z. B. %1.</translation>
    </message>
    <message>
        <source>Please enter a Tax Rate that is between 0 and 100.</source>
        <translation>Bitte geben Sie einen Steuersatz zwischen 0 und 100 ein.</translation>
    </message>
    <message>
        <source>Please enter a Discount between 0 and 100.</source>
        <translation>Bitte geben Sie einen Rabatt zwischen 0 und 100 ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please add an Order Item to your Order before selecting the Delivery Price.</source>
        <translation>Bitte fügen Sie Ihrer Bestellung eine Bestellposition hinzu, bevor Sie den Lieferpreis auswählen.</translation>
    </message>
    <message>
        <source>The Currency of the Delivery Price you have selected does not match the Order Currency.</source>
        <translation>Die Währung des ausgewählten Lieferpreises stimmt nicht mit der Bestellwährung überein.</translation>
    </message>
    <message>
        <source>Please choose another Delivery Price which has a Currency to match the Order Currency.</source>
        <translation>Bitte wählen Sie einen anderen Lieferpreis, dessen Währung der Bestellwährung entspricht.</translation>
    </message>
    <message>
        <source>The Advance Payment cannot be negative.</source>
        <translation>Die Anzahlung kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>Please choose your Delivery Method before continuing.</source>
        <translation>Bitte wählen Sie Ihre Versandart aus, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please choose your Payment Method before continuing.</source>
        <translation>Bitte wählen Sie Ihre Zahlungsart aus, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please update the following items in your Order with Prices before continuing:</source>
        <translation>Bitte ergänzen Sie für die folgenden Positionen Ihrer Bestellung die Preise, bevor Sie fortfahren:</translation>
    </message>
    <message>
        <source>You must add one Item to your Order</source>
        <translation>Sie müssen Ihrer Bestellung eine Position hinzufügen</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was loading the Order Item Information.</source>
        <translation>Beim Laden der Bestellpositionen durch PROGRAM_NAME ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was loading the Archive Order Information.</source>
        <translation>Beim Laden der archivierten Bestelldaten durch PROGRAM_NAME ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was loading the Order Information.</source>
        <translation>Beim Laden der Bestelldaten durch PROGRAM_NAME ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Supplier not found</source>
        <translation>Lieferant nicht gefunden</translation>
    </message>
    <message>
        <source>Product not found</source>
        <translation>Produkt nicht gefunden</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Task.</source>
        <translation>Beim Hinzufügen der neuen Aufgabe ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Saving an Acrobat PDF has been aborted.</source>
        <translation>Das Speichern eines Acrobat-PDFs wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The Quote Request does not contain a Quote Number.</source>
        <translation>Die Angebotsanfrage enthält keine Angebotsnummer.</translation>
    </message>
    <message>
        <source>The Quote Request does not contain a Quote Creation Date.</source>
        <translation>Die Angebotsanfrage enthält kein Erstellungsdatum.</translation>
    </message>
    <message>
        <source>The Quote Request does not contain a Company Name.</source>
        <translation>Die Angebotsanfrage enthält keinen Firmennamen.</translation>
    </message>
    <message>
        <source>The Purchase Order does not contain a Purchase Order Number.</source>
        <translation>Die Bestellung enthält keine Bestellnummer.</translation>
    </message>
    <message>
        <source>The Purchase Order does not contain an Order Creation Date.</source>
        <translation>Die Bestellung enthält kein Erstellungsdatum.</translation>
    </message>
    <message>
        <source>The Purchase Order does not contain a Company Name.</source>
        <translation>Die Bestellung enthält keinen Firmennamen.</translation>
    </message>
    <message>
        <source>An error occurred while saving an Acrobat PDF to:</source>
        <translation>Beim Speichern eines Acrobat-PDFs ist ein Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Please check that your Purchase Order PDF Folder has been set correctly in Options in the Tools menu.</source>
        <translation>Bitte prüfen Sie, ob Ihr Ordner für Bestell-PDFs unter Optionen im Menü „Extras“ richtig eingestellt ist.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Fehlercode:</translation>
    </message>
    <message>
        <source>If your PDF Folder is on a shared network location, please ensure that your network is operating correctly.</source>
        <translation>Wenn sich Ihr PDF-Ordner an einem freigegebenen Netzwerkort befindet, stellen Sie bitte sicher, dass Ihr Netzwerk einwandfrei funktioniert.</translation>
    </message>
    <message>
        <source>It is recommended that if you experience problems you ensure that your PDF Folder is located on your local PC.</source>
        <translation>Bei Problemen wird empfohlen, den PDF-Ordner auf Ihrem lokalen PC anzulegen.</translation>
    </message>
    <message>
        <source>An error occurred while archiving the old Quote Request and Purchase Order PDF's.</source>
        <translation>Beim Archivieren der alten PDFs von Angebotsanfragen und Bestellungen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Error updating Order Information</source>
        <translation>Fehler beim Aktualisieren der Bestelldaten</translation>
    </message>
    <message>
        <source>An error occurred while Deleting the Order.</source>
        <translation>Beim Löschen der Bestellung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Zusammenfassung:</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>Keine ausgewählt</translation>
    </message>
    <message>
        <source>Order Due Date:</source>
        <translation>Fälligkeitsdatum der Bestellung:</translation>
    </message>
    <message>
        <source>Order Created:</source>
        <translation>Bestellung erstellt:</translation>
    </message>
    <message>
        <source>Quote Request Summary</source>
        <translation>Zusammenfassung Angebotsanfrage</translation>
    </message>
    <message>
        <source>Order Summary</source>
        <translation>Zusammenfassung Bestellung</translation>
    </message>
    <message>
        <source>Purchase Order Summary:</source>
        <translation>Zusammenfassung Bestellung:</translation>
    </message>
    <message>
        <source>Memos for: </source>
        <translation>Notizen für: </translation>
    </message>
    <message>
        <source>Quote Req. Due:</source>
        <translation>Angebotsanfrage fällig:</translation>
    </message>
    <message>
        <source>Quote Req. Created:</source>
        <translation>Angebotsanfrage erstellt:</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Storniert</translation>
    </message>
    <message>
        <source>Cancelled, Email sent %1</source>
        <translation>Storniert, E-Mail gesendet %1</translation>
    </message>
    <message>
        <source>Cancelled, Email not sent</source>
        <translation>Storniert, E-Mail nicht gesendet</translation>
    </message>
    <message>
        <source>Notes - No</source>
        <translation>Anmerkungen – Nein</translation>
    </message>
    <message>
        <source>Notes - Yes</source>
        <translation>Anmerkungen – Ja</translation>
    </message>
    <message>
        <source>Not Invoiced</source>
        <translation>Nicht berechnet</translation>
    </message>
    <message>
        <source>Not Paid</source>
        <translation>Nicht bezahlt</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>Berechnet</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Outstanding Memos</source>
        <translation>Offene Notizen</translation>
    </message>
    <message>
        <source>No outstanding Memos</source>
        <translation>Keine offenen Notizen</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Unbezahlt</translation>
    </message>
    <message>
        <source>Open memos</source>
        <translation>Offene Notizen</translation>
    </message>
    <message>
        <source>No open memos</source>
        <translation>Keine offenen Notizen</translation>
    </message>
    <message>
        <source>No payment due</source>
        <translation>Keine Zahlung fällig</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>(No Company Name Entered)</source>
        <translation>(Kein Firmenname eingegeben)</translation>
    </message>
    <message>
        <source>No Account Number</source>
        <translation>Keine Kundennummer</translation>
    </message>
    <message>
        <source>No Sales Contact</source>
        <translation>Kein Vertriebskontakt</translation>
    </message>
    <message>
        <source>No Email Address</source>
        <translation>Keine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>No additional Supplier details available</source>
        <translation>Keine weiteren Lieferantendaten verfügbar</translation>
    </message>
    <message>
        <source>Please select a Supplier.</source>
        <translation>Bitte wählen Sie einen Lieferanten aus.</translation>
    </message>
    <message>
        <source>Please enter your Order Description.</source>
        <translation>Bitte geben Sie Ihre Bestellbeschreibung ein.</translation>
    </message>
    <message>
        <source>Please enter a Delivery Address for your Order.</source>
        <translation>Bitte geben Sie eine Lieferadresse für Ihre Bestellung ein.</translation>
    </message>
    <message>
        <source>Please enter your Quote Request Number.</source>
        <translation>Bitte geben Sie Ihre Angebotsanfragenummer ein.</translation>
    </message>
    <message>
        <source>Please enter your Purchase Order Number.</source>
        <translation>Bitte geben Sie Ihre Bestellnummer ein.</translation>
    </message>
    <message>
        <source>Please enter the following information before continuing with your Order:</source>
        <translation>Bitte geben Sie die folgenden Informationen ein, bevor Sie mit Ihrer Bestellung fortfahren:</translation>
    </message>
    <message>
        <source>An error occurred while converting the Memos from your Quote Request to your new Purchase Order.</source>
        <translation>Beim Übernehmen der Notizen aus Ihrer Angebotsanfrage in die neue Bestellung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The Received Quantity must be a number (e.g. %1).</source>
        <translation>Die erhaltene Menge muss eine Zahl sein (z. B. %1).</translation>
    </message>
    <message>
        <source>You cannot enter a Received Quantity value greater than the Ordered Quantity.</source>
        <translation>Die erhaltene Menge darf nicht größer als die bestellte Menge sein.</translation>
    </message>
    <message>
        <source>You cannot enter negative values for the Received Quantity.</source>
        <translation>Die erhaltene Menge darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The Sample Orders could not be added.</source>
        <translation>Die Beispielbestellungen konnten nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The new Supplier could not be added.</source>
        <translation>Der neue Lieferant konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>The new Product could not be added.</source>
        <translation>Das neue Produkt konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Order.</source>
        <translation>Beim Hinzufügen der neuen Bestellung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while adding the Memo</source>
        <translation>Beim Hinzufügen der Notiz ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>The Sample Orders could not be removed.</source>
        <translation>Die Beispielbestellungen konnten nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Completed:  </source>
        <translation>Erledigt:  </translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>An error occurred while adding the Purchasers and Purchase Methods default entries.</source>
        <translation>Beim Hinzufügen der Standardeinträge für Einkäufer und Einkaufsarten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Order Reminder</source>
        <translation>Bestellerinnerung</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Snooze 1 Hr</source>
        <translation>1 Std. schlummern</translation>
    </message>
    <message>
        <source>Snooze 24 Hrs</source>
        <translation>24 Std. schlummern</translation>
    </message>
    <message>
        <source>You must enter an Order Reminder before attempting to Preview a Report.</source>
        <translation>Sie müssen eine Bestellerinnerung eingeben, bevor Sie eine Berichtsvorschau anzeigen können.</translation>
    </message>
    <message>
        <source>Add Order Reminder</source>
        <translation>Bestellerinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Save New Reminder</source>
        <translation>Neue Erinnerung speichern</translation>
    </message>
    <message>
        <source>Save Reminder Changes</source>
        <translation>Änderungen an der Erinnerung speichern</translation>
    </message>
    <message>
        <source>Exit without Saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Order Reminder Information</source>
        <translation>Angaben zur Bestellerinnerung</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Items to Order:</source>
        <translation>Zu bestellende Artikel:</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Fälligkeitsdatum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Reminder Date:</source>
        <translation>Erinnerungsdatum:</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorität:</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Progress (%):</source>
        <translation>Fortschritt (%):</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Edit Order Reminder</source>
        <translation>Bestellerinnerung bearbeiten</translation>
    </message>
    <message>
        <source>An error occurred while populating the Suppliers List.</source>
        <translation>Beim Füllen der Lieferantenliste ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please enter Items to Order before continuing.</source>
        <translation>Bitte geben Sie die zu bestellenden Artikel ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>You have set the Reminder Date to after the Order Reminder is Due.</source>
        <translation>Sie haben das Erinnerungsdatum nach dem Fälligkeitsdatum der Bestellerinnerung festgelegt.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Use as Default</source>
        <translation>Als Standard verwenden</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Name des Ansprechpartners</translation>
    </message>
    <message>
        <source>An error occurred while retreiving the Delivery Address Information from the Database.</source>
        <translation>Beim Abrufen der Lieferadressdaten aus der Datenbank ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while retreiving the Delivery Method Information from the Database.</source>
        <translation>Beim Abrufen der Versandartdaten aus der Datenbank ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>You must enter a Company Name before continuing.</source>
        <translation>Sie müssen einen Firmennamen eingeben, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Currency Symbol.</source>
        <translation>Beim Abrufen des Währungssymbols ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Order Unit.</source>
        <translation>Beim Abrufen der Bestelleinheit ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>An error occurred while obtaining the Currency List.</source>
        <translation>Beim Abrufen der Währungsliste ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please select a Currency before continuing.</source>
        <translation>Bitte wählen Sie eine Währung aus, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please enter a Description before continuing.</source>
        <translation>Bitte geben Sie eine Beschreibung ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Manage Order Reminders</source>
        <translation>Bestellerinnerungen verwalten</translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Erinnerung löschen</translation>
    </message>
    <message>
        <source>Preview Reports</source>
        <translation>Berichtsvorschau</translation>
    </message>
    <message>
        <source>All Order Reminders Report</source>
        <translation>Bericht aller Bestellerinnerungen</translation>
    </message>
    <message>
        <source>Order Reminders List</source>
        <translation>Liste der Bestellerinnerungen</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Items to Order</source>
        <translation>Zu bestellende Artikel</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Erinnerungsdatum</translation>
    </message>
    <message>
        <source>Completed Date</source>
        <translation>Erledigt am</translation>
    </message>
    <message>
        <source>Hidden Index</source>
        <translation>Verborgener Index</translation>
    </message>
    <message>
        <source>Hidden Due Date</source>
        <translation>Verborgenes Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Please select an Order Reminder to Edit.</source>
        <translation>Bitte wählen Sie die zu bearbeitende Bestellerinnerung aus.</translation>
    </message>
    <message>
        <source>Please select an Order Reminder to Delete.</source>
        <translation>Bitte wählen Sie die zu löschende Bestellerinnerung aus.</translation>
    </message>
    <message>
        <source>Are you sure you wish to Delete the selected Order Reminder?</source>
        <translation>Möchten Sie die ausgewählte Bestellerinnerung wirklich löschen?</translation>
    </message>
    <message>
        <source>Please select an Order Reminder to Snooze.</source>
        <translation>Bitte wählen Sie die Bestellerinnerung aus, die schlummern soll.</translation>
    </message>
    <message>
        <source>This Order Reminder does not currently have an outstanding Reminder and does not need to be Snoozed.</source>
        <translation>Für diese Bestellerinnerung steht derzeit keine Erinnerung an; sie muss nicht schlummern.</translation>
    </message>
    <message>
        <source>Filters the results to show only those products starting with this text</source>
        <translation>Filtert die Ergebnisse, sodass nur Produkte angezeigt werden, die mit diesem Text beginnen</translation>
    </message>
    <message>
        <source>Find Product matching Description:</source>
        <translation>Produkt mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>An error occurred while processing your Products' Details.</source>
        <translation>Beim Verarbeiten Ihrer Produktdaten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Product?</source>
        <translation>Möchten Sie das ausgewählte Produkt löschen?</translation>
    </message>
    <message>
        <source>This Product is being used in one or more Order(s) or Product(s) and it cannot be deleted.</source>
        <translation>Dieses Produkt wird in einer oder mehreren Bestellungen oder Produkten verwendet und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>To delete this Product, please remove it from any Orders or Products that it is being used in first.  You can do this by deleting Orders from the main interface, or selecting Manage Products from the main menu respectively.</source>
        <translation>Um dieses Produkt zu löschen, entfernen Sie es bitte zuerst aus allen Bestellungen oder Produkten, in denen es verwendet wird.  Löschen Sie dazu Bestellungen in der Hauptansicht bzw. wählen Sie im Hauptmenü „Produkte verwalten“.</translation>
    </message>
    <message>
        <source>Manage Suppliers</source>
        <translation>Lieferanten verwalten</translation>
    </message>
    <message>
        <source>Total Suppliers</source>
        <translation>Lieferanten insgesamt</translation>
    </message>
    <message>
        <source>Please wait while your Customers' Details are processed...</source>
        <translation>Bitte warten Sie, während die Kundendaten verarbeitet werden...</translation>
    </message>
    <message>
        <source>Manage and Edit your Suppliers' Details</source>
        <translation>Lieferantendaten verwalten und bearbeiten</translation>
    </message>
    <message>
        <source>An error occurred while processing your Suppliers' Details.</source>
        <translation>Beim Verarbeiten Ihrer Lieferantendaten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while updating the information for the selected Supplier from the Database.</source>
        <translation>Beim Aktualisieren der Daten des ausgewählten Lieferanten aus der Datenbank ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Supplier?</source>
        <translation>Möchten Sie den ausgewählten Lieferanten löschen?</translation>
    </message>
    <message>
        <source>The currently selected Supplier has been deleted.</source>
        <translation>Der ausgewählte Lieferant wurde gelöscht.</translation>
    </message>
    <message>
        <source>This Supplier is being used for one or more Order(s) or Product(s) and cannot be deleted.</source>
        <translation>Dieser Lieferant wird für eine oder mehrere Bestellungen oder Produkte verwendet und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>To delete this Supplier, please remove any Orders or Products to which the Supplier is allocated first.</source>
        <translation>Um diesen Lieferanten zu löschen, entfernen Sie bitte zuerst alle Bestellungen oder Produkte, denen er zugeordnet ist.</translation>
    </message>
    <message>
        <source>The selected Suppliers have been deleted.</source>
        <translation>Die ausgewählten Lieferanten wurden gelöscht.</translation>
    </message>
    <message>
        <source>Please enter at least one Supplier before attempting to Print or Preview.</source>
        <translation>Bitte legen Sie mindestens einen Lieferanten an, bevor Sie drucken oder eine Vorschau anzeigen.</translation>
    </message>
    <message>
        <source>Hide this Product when creating or editing an Order</source>
        <translation>Dieses Produkt beim Erstellen oder Bearbeiten einer Bestellung ausblenden</translation>
    </message>
    <message>
        <source>Price Description (e.g. 1-99 units)</source>
        <translation>Preisbeschreibung (z. B. 1–99 Einheiten)</translation>
    </message>
    <message>
        <source>User Description</source>
        <translation>Benutzerbeschreibung</translation>
    </message>
    <message>
        <source>An error occurred while obtaining the Supplier List.</source>
        <translation>Beim Abrufen der Lieferantenliste ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while obtaining the Order Units List.</source>
        <translation>Beim Abrufen der Liste der Bestelleinheiten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please enter a Product Description.</source>
        <translation>Bitte geben Sie eine Produktbeschreibung ein.</translation>
    </message>
    <message>
        <source>Please enter a Product Order Code.</source>
        <translation>Bitte geben Sie einen Bestellcode für das Produkt ein.</translation>
    </message>
    <message>
        <source>Please select the Supplier Name.</source>
        <translation>Bitte wählen Sie den Lieferantennamen aus.</translation>
    </message>
    <message>
        <source>Please select the Order Units.</source>
        <translation>Bitte wählen Sie die Bestelleinheiten aus.</translation>
    </message>
    <message>
        <source>Please select a Currency for Unit Price 1.</source>
        <translation>Bitte wählen Sie eine Währung für Stückpreis 1 aus.</translation>
    </message>
    <message>
        <source>Please select a Currency for Unit Price 2.</source>
        <translation>Bitte wählen Sie eine Währung für Stückpreis 2 aus.</translation>
    </message>
    <message>
        <source>Please select a Currency for Unit Price 3.</source>
        <translation>Bitte wählen Sie eine Währung für Stückpreis 3 aus.</translation>
    </message>
    <message>
        <source>Add a new Product</source>
        <translation>Neues Produkt hinzufügen</translation>
    </message>
    <message>
        <source>Edit an existing Product</source>
        <translation>Bestehendes Produkt bearbeiten</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Product Information.</source>
        <translation>Beim Abrufen der Produktdaten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while updating the Product.</source>
        <translation>Beim Aktualisieren des Produkts ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Lieferanteninformationen</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Lieferant:</translation>
    </message>
    <message>
        <source>Sales Contact:</source>
        <translation>Vertriebskontakt:</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Kundennummer:</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Anrede</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address Line 2</source>
        <translation>Adresszeile 2</translation>
    </message>
    <message>
        <source>Address Line 3</source>
        <translation>Adresszeile 3</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>State / Region</source>
        <translation>Bundesland / Region</translation>
    </message>
    <message>
        <source>Postal Code / Zip</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Name &amp;&amp; Address</source>
        <translation>Name &amp;&amp; Adresse</translation>
    </message>
    <message>
        <source>Work Phone Number</source>
        <translation>Telefon geschäftlich</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>Durchwahl geschäftlich</translation>
    </message>
    <message>
        <source>Home Phone Number</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>Mobile Phone Number</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax geschäftlich</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Tax / VAT Number</source>
        <translation>Steuer-/USt-Nummer</translation>
    </message>
    <message>
        <source>Supplier Number</source>
        <translation>Lieferantennummer</translation>
    </message>
    <message>
        <source>Contact Numbers &amp;&amp; Other Information</source>
        <translation>Kontaktnummern &amp;&amp; weitere Angaben</translation>
    </message>
    <message>
        <source>Address &amp; Other Details</source>
        <translation>Adresse &amp; weitere Angaben</translation>
    </message>
    <message>
        <source>Sales Contact</source>
        <translation>Vertriebskontakt</translation>
    </message>
    <message>
        <source>Supplier Discount</source>
        <translation>Lieferantenrabatt</translation>
    </message>
    <message>
        <source>Supplier Details...</source>
        <translation>Lieferantendaten...</translation>
    </message>
    <message>
        <source>You must enter a Supplier Name to continue.</source>
        <translation>Sie müssen einen Lieferantennamen eingeben, um fortzufahren.</translation>
    </message>
    <message>
        <source>You have not entered your Supplier's address details.  Would you like to do that now?</source>
        <translation>Sie haben die Adressdaten Ihres Lieferanten nicht eingegeben.  Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>Add a new Supplier</source>
        <translation>Neuen Lieferanten hinzufügen</translation>
    </message>
    <message>
        <source>Supplier Name</source>
        <translation>Lieferantenname</translation>
    </message>
    <message>
        <source>Edit an existing Supplier</source>
        <translation>Bestehenden Lieferanten bearbeiten</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Supplier Information.</source>
        <translation>Beim Abrufen der Lieferanteninformationen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while Editing the Supplier Details.</source>
        <translation>Beim Bearbeiten der Lieferantendaten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Selected Supplier</source>
        <translation>Ausgewählter Lieferant</translation>
    </message>
    <message>
        <source>Suppliers List</source>
        <translation>Lieferantenliste</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>No Email address has been entered for this Supplier.</source>
        <translation>Für diesen Lieferanten wurde keine E-Mail-Adresse eingegeben.</translation>
    </message>
    <message>
        <source>Unable to start email client. Please ensure it is correctly setup.</source>
        <translation>Das E-Mail-Programm kann nicht gestartet werden. Bitte stellen Sie sicher, dass es richtig eingerichtet ist.</translation>
    </message>
    <message>
        <source>No Website has been entered for this Supplier.</source>
        <translation>Für diesen Lieferanten wurde keine Website eingegeben.</translation>
    </message>
    <message>
        <source>Unable to find the Delivery Address Information in the Database to Update.</source>
        <translation>Die zu aktualisierenden Lieferadressdaten wurden in der Datenbank nicht gefunden.</translation>
    </message>
    <message>
        <source>Unable to find the Carrier Information in the Database to Update.</source>
        <translation>Die zu aktualisierenden Spediteurdaten wurden in der Datenbank nicht gefunden.</translation>
    </message>
    <message>
        <source>Email my colleagues about PROGRAM_NAME!</source>
        <translation>Meinen Kollegen PROGRAM_NAME per E-Mail empfehlen!</translation>
    </message>
    <message>
        <source>To-Do</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>An error occurred while loading the Order Reminders List.</source>
        <translation>Beim Laden der Liste der Bestellerinnerungen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Error occurred while saving the Order Reminders List.</source>
        <translation>Beim Speichern der Liste der Bestellerinnerungen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Nicht begonnen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Waiting on someone else</source>
        <translation>Wartet auf andere</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>Aufgeschoben</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anruf</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>No Supplier</source>
        <translation>Kein Lieferant</translation>
    </message>
    <message>
        <source>An error occurred while adding the new Currency Symbol.</source>
        <translation>Beim Hinzufügen des neuen Währungssymbols ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Delivery Address.</source>
        <translation>Beim Hinzufügen der neuen Lieferadresse ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while adding the new Order Unit.</source>
        <translation>Beim Hinzufügen der neuen Bestelleinheit ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to retrieve the Default Currency Symbol</source>
        <translation>Das Standardwährungssymbol konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Unable to find a Default Currency Symbol.</source>
        <translation>Es wurde kein Standardwährungssymbol gefunden.</translation>
    </message>
    <message>
        <source>An error occurred while attempting to check if the Delivery Address was being used.</source>
        <translation>Beim Prüfen, ob die Lieferadresse verwendet wird, ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Delivery Address</source>
        <translation>Beim Löschen der Lieferadresse ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occurred while attempting to check if the Delivery Method was being used.</source>
        <translation>Beim Prüfen, ob die Versandart verwendet wird, ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Delivery Method</source>
        <translation>Beim Löschen der Versandart ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Department Code</source>
        <translation>Beim Löschen der Kostenstelle ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Payment Method</source>
        <translation>Beim Löschen der Zahlungsart ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Delivery Price</source>
        <translation>Beim Löschen des Lieferpreises ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Currency</source>
        <translation>Beim Löschen der Währung ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Order Unit.</source>
        <translation>Beim Löschen der Bestelleinheit ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Supplier.</source>
        <translation>Beim Hinzufügen des neuen Lieferanten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while attempting to check if the Supplier was being used.</source>
        <translation>Beim Prüfen, ob der Lieferant verwendet wird, ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Supplier.</source>
        <translation>Beim Löschen des Lieferanten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Product.</source>
        <translation>Beim Hinzufügen des neuen Produkts ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while attempting to check if the Product was in use.</source>
        <translation>Beim Prüfen, ob das Produkt verwendet wird, ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Product</source>
        <translation>Beim Löschen des Produkts ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>No Sales Contact entered</source>
        <translation>Kein Vertriebskontakt eingegeben</translation>
    </message>
    <message>
        <source>No Account Number entered</source>
        <translation>Keine Kundennummer eingegeben</translation>
    </message>
    <message>
        <source>No Email Address entered</source>
        <translation>Keine E-Mail-Adresse eingegeben</translation>
    </message>
    <message>
        <source>No Address entered</source>
        <translation>Keine Adresse eingegeben</translation>
    </message>
    <message>
        <source>Go to First Page</source>
        <translation>Zur ersten Seite</translation>
    </message>
    <message>
        <source>Go to Previous Page</source>
        <translation>Zur vorherigen Seite</translation>
    </message>
    <message>
        <source>Go to Next Page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <source>Go to Last Page</source>
        <translation>Zur letzten Seite</translation>
    </message>
    <message>
        <source>Go to Page...</source>
        <translation>Gehe zu Seite...</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Zoom to Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Drucker einrichten</translation>
    </message>
    <message>
        <source>ALL Dept/Proj Codes</source>
        <translation>ALLE Kostenstellen/Projektcodes</translation>
    </message>
    <message>
        <source>Unable to find any associated Departments.</source>
        <translation>Es wurden keine zugehörigen Kostenstellen gefunden.</translation>
    </message>
    <message>
        <source>ALL Suppliers</source>
        <translation>ALLE Lieferanten</translation>
    </message>
    <message>
        <source>Unable to find any associated Suppliers.</source>
        <translation>Es wurden keine zugehörigen Lieferanten gefunden.</translation>
    </message>
    <message>
        <source>It is preferable to enter your own company's details prior to adding a new Quote Request.  Would you like to do this now ?</source>
        <translation>Es empfiehlt sich, vor dem Anlegen einer neuen Angebotsanfrage die Daten Ihrer eigenen Firma einzugeben.  Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>It is preferable to enter your own company's details prior to adding a new Purchase Order.  Would you like to do this now ?</source>
        <translation>Es empfiehlt sich, vor dem Anlegen einer neuen Bestellung die Daten Ihrer eigenen Firma einzugeben.  Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>It is preferable to enter your own company's details prior to copying.  Would you like to do this now ?</source>
        <translation>Es empfiehlt sich, vor dem Kopieren die Daten Ihrer eigenen Firma einzugeben.  Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>It is preferable to enter your own company's details prior to converting a Quote Request to a Purchase Order.  Would you like to do this now ?</source>
        <translation>Es empfiehlt sich, vor dem Umwandeln einer Angebotsanfrage in eine Bestellung die Daten Ihrer eigenen Firma einzugeben.  Möchten Sie das jetzt tun?</translation>
    </message>
    <message>
        <source>Gross Order Value:</source>
        <translation>Brutto-Bestellwert:</translation>
    </message>
    <message>
        <source>Gross Outstanding:</source>
        <translation>Offen (brutto):</translation>
    </message>
    <message>
        <source>Received Items:</source>
        <translation>Erhaltene Positionen:</translation>
    </message>
    <message>
        <source>Include Supplier Details in Search</source>
        <translation>Lieferantendaten in die Suche einbeziehen</translation>
    </message>
    <message>
        <source>Include Details in Search</source>
        <translation>Details in die Suche einbeziehen</translation>
    </message>
    <message>
        <source>Include Item Details in Search</source>
        <translation>Positionsdetails in die Suche einbeziehen</translation>
    </message>
    <message>
        <source>Include Memo Details in Search</source>
        <translation>Notizen in die Suche einbeziehen</translation>
    </message>
    <message>
        <source>Include E-mail Details in Search</source>
        <translation>E-Mail-Details in die Suche einbeziehen</translation>
    </message>
    <message>
        <source>Error while obtaining Order Information by Order ID</source>
        <translation>Fehler beim Abrufen der Bestelldaten anhand der Bestell-ID</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below while saving an Acrobat PDF:</source>
        <translation>PROGRAM_NAME konnte den folgenden Ordner beim Speichern eines Acrobat-PDFs nicht anlegen:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below while archiving:</source>
        <translation>PROGRAM_NAME konnte den folgenden Ordner beim Archivieren nicht anlegen:</translation>
    </message>
    <message>
        <source>Archiving has been aborted.</source>
        <translation>Die Archivierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Please enter a Payment Method Description before continuing.</source>
        <translation>Bitte geben Sie eine Beschreibung der Zahlungsart ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please enter a Currency Symbol continuing.</source>
        <translation>Bitte geben Sie ein Währungssymbol ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Please enter an Order Unit continuing.</source>
        <translation>Bitte geben Sie eine Bestelleinheit ein, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Edit this Product</source>
        <translation>Dieses Produkt bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Product</source>
        <translation>Dieses Produkt entfernen</translation>
    </message>
    <message>
        <source>Add a New Product</source>
        <translation>Neues Produkt hinzufügen</translation>
    </message>
    <message>
        <source>Manage Delivery Addresses</source>
        <translation>Lieferadressen verwalten</translation>
    </message>
    <message>
        <source>Delivery Addresses</source>
        <translation>Lieferadressen</translation>
    </message>
    <message>
        <source>Find Addresses matching Description:</source>
        <translation>Adressen mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>Add a New Delivery Address</source>
        <translation>Neue Lieferadresse hinzufügen</translation>
    </message>
    <message>
        <source>Edit the Delivery Address Details</source>
        <translation>Details der Lieferadresse bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Delivery Addresses</source>
        <translation>Diese Lieferadresse entfernen</translation>
    </message>
    <message>
        <source>Please select a Delivery Address first.</source>
        <translation>Bitte wählen Sie zuerst eine Lieferadresse aus.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Delivery Address?</source>
        <translation>Möchten Sie die ausgewählte Lieferadresse löschen?</translation>
    </message>
    <message>
        <source>The currently selected Delivery Address has been deleted.</source>
        <translation>Die ausgewählte Lieferadresse wurde gelöscht.</translation>
    </message>
    <message>
        <source>This Delivery Address is being used for one or more Order(s) and cannot be deleted.

To delete this Delivery Address, please remove any Orders  to which the Delivery Address is allocated first.</source>
        <translation>Diese Lieferadresse wird für eine oder mehrere Bestellungen verwendet und kann nicht gelöscht werden.

Um diese Lieferadresse zu löschen, entfernen Sie bitte zuerst alle Bestellungen, denen sie zugeordnet ist.</translation>
    </message>
    <message>
        <source>New Delivery Address Details</source>
        <translation>Details der neuen Lieferadresse</translation>
    </message>
    <message>
        <source>Edit Delivery Address Details</source>
        <translation>Details der Lieferadresse bearbeiten</translation>
    </message>
    <message>
        <source>Manage Delivery Method</source>
        <translation>Versandarten verwalten</translation>
    </message>
    <message>
        <source>Find Delivery Method matching Description:</source>
        <translation>Versandart mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>Add a new Delivery Method</source>
        <translation>Neue Versandart hinzufügen</translation>
    </message>
    <message>
        <source>Edit this Delivery Method's Details</source>
        <translation>Details dieser Versandart bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Delivery Method</source>
        <translation>Diese Versandart entfernen</translation>
    </message>
    <message>
        <source>Please select a Carrier first.</source>
        <translation>Bitte wählen Sie zuerst einen Spediteur aus.</translation>
    </message>
    <message>
        <source>Please select a Delivery Method first.</source>
        <translation>Bitte wählen Sie zuerst eine Versandart aus.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Delivery Method?</source>
        <translation>Möchten Sie die ausgewählte Versandart löschen?</translation>
    </message>
    <message>
        <source>The currently selected Delivery Method has been deleted.</source>
        <translation>Die ausgewählte Versandart wurde gelöscht.</translation>
    </message>
    <message>
        <source>This Delivery Method is being used for one or more Order(s) or Products(s) and cannot be deleted.

To delete this Delivery Method, please remove any Orders or Products to which the Delivery Method is allocated first.</source>
        <translation>Diese Versandart wird für eine oder mehrere Bestellungen oder Produkte verwendet und kann nicht gelöscht werden.

Um diese Versandart zu löschen, entfernen Sie bitte zuerst alle Bestellungen oder Produkte, denen sie zugeordnet ist.</translation>
    </message>
    <message>
        <source>New Delivery Method Details</source>
        <translation>Details der neuen Versandart</translation>
    </message>
    <message>
        <source>Edit Delivery Method Details</source>
        <translation>Details der Versandart bearbeiten</translation>
    </message>
    <message>
        <source>Manage Department/Project Codes</source>
        <translation>Kostenstellen/Projektcodes verwalten</translation>
    </message>
    <message>
        <source>Department/Project Codes</source>
        <translation>Kostenstellen/Projektcodes</translation>
    </message>
    <message>
        <source>Find Dept/Proj Codes matching Description:</source>
        <translation>Kostenstellen/Projektcodes mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>Add a New Dept/Proj</source>
        <translation>Neue Kostenstelle/neues Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Edit the Dept/Proj Details</source>
        <translation>Details der Kostenstelle/des Projekts bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Dept/Proj</source>
        <translation>Diese Kostenstelle/dieses Projekt entfernen</translation>
    </message>
    <message>
        <source>Please select a Department Code first.</source>
        <translation>Bitte wählen Sie zuerst eine Kostenstelle aus.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Department Code?</source>
        <translation>Möchten Sie die ausgewählte Kostenstelle löschen?</translation>
    </message>
    <message>
        <source>The currently selected Department Code has been deleted.</source>
        <translation>Die ausgewählte Kostenstelle wurde gelöscht.</translation>
    </message>
    <message>
        <source>Edit Department/Project Code</source>
        <translation>Kostenstelle/Projektcode bearbeiten</translation>
    </message>
    <message>
        <source>Department/Project Code</source>
        <translation>Kostenstelle/Projektcode</translation>
    </message>
    <message>
        <source>Manage Payment Methods</source>
        <translation>Zahlungsarten verwalten</translation>
    </message>
    <message>
        <source>Payment Methods</source>
        <translation>Zahlungsarten</translation>
    </message>
    <message>
        <source>Find Method matching Description:</source>
        <translation>Zahlungsart mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>Add a new Payment Method</source>
        <translation>Neue Zahlungsart hinzufügen</translation>
    </message>
    <message>
        <source>Edit this Payment Method's Details</source>
        <translation>Details dieser Zahlungsart bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Payment Method</source>
        <translation>Diese Zahlungsart entfernen</translation>
    </message>
    <message>
        <source>Please select a Payment Method first.</source>
        <translation>Bitte wählen Sie zuerst eine Zahlungsart aus.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Payment Method?</source>
        <translation>Möchten Sie die ausgewählte Zahlungsart löschen?</translation>
    </message>
    <message>
        <source>The currently selected Payment Method has been deleted.</source>
        <translation>Die ausgewählte Zahlungsart wurde gelöscht.</translation>
    </message>
    <message>
        <source>Edit Payment Method</source>
        <translation>Zahlungsart bearbeiten</translation>
    </message>
    <message>
        <source>Manage Delivery Charges</source>
        <translation>Liefergebühren verwalten</translation>
    </message>
    <message>
        <source>Delivery Charges</source>
        <translation>Liefergebühren</translation>
    </message>
    <message>
        <source>Find Delivery Charges matching Description:</source>
        <translation>Liefergebühren mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>Add a new Delivery Charge</source>
        <translation>Neue Liefergebühr hinzufügen</translation>
    </message>
    <message>
        <source>Edit this Delivery Charge's Details</source>
        <translation>Details dieser Liefergebühr bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Delivery Charge</source>
        <translation>Diese Liefergebühr entfernen</translation>
    </message>
    <message>
        <source>Please select a Charge first.</source>
        <translation>Bitte wählen Sie zuerst eine Gebühr aus.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Charge?</source>
        <translation>Möchten Sie die ausgewählte Gebühr löschen?</translation>
    </message>
    <message>
        <source>The currently selected Charge has been deleted.</source>
        <translation>Die ausgewählte Gebühr wurde gelöscht.</translation>
    </message>
    <message>
        <source>Edit Delivery Charges</source>
        <translation>Liefergebühren bearbeiten</translation>
    </message>
    <message>
        <source>Manage Currencies</source>
        <translation>Währungen verwalten</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Währungen</translation>
    </message>
    <message>
        <source>Find Currencies matching Description:</source>
        <translation>Währungen mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>Add a New Currency</source>
        <translation>Neue Währung hinzufügen</translation>
    </message>
    <message>
        <source>Edit the Currency Details</source>
        <translation>Details der Währung bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Currency</source>
        <translation>Diese Währung entfernen</translation>
    </message>
    <message>
        <source>Please select a Currency first.</source>
        <translation>Bitte wählen Sie zuerst eine Währung aus.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Currency?</source>
        <translation>Möchten Sie die ausgewählte Währung löschen?</translation>
    </message>
    <message>
        <source>The currently selected Currency has been deleted.</source>
        <translation>Die ausgewählte Währung wurde gelöscht.</translation>
    </message>
    <message>
        <source>The currently selected Currency is being used by a Product, Delivery Price or Order.  Please remove any of the above that refer to the Currency before deleting.</source>
        <translation>Die ausgewählte Währung wird von einem Produkt, einem Lieferpreis oder einer Bestellung verwendet.  Bitte entfernen Sie alle oben genannten Verweise auf die Währung, bevor Sie sie löschen.</translation>
    </message>
    <message>
        <source>You cannot delete the Default Currency.  Please make another Currency the Default Currency before attempting to delete this one.</source>
        <translation>Die Standardwährung kann nicht gelöscht werden.  Bitte legen Sie zuerst eine andere Währung als Standardwährung fest, bevor Sie diese löschen.</translation>
    </message>
    <message>
        <source>Edit Currencies</source>
        <translation>Währungen bearbeiten</translation>
    </message>
    <message>
        <source>Currency Symbol</source>
        <translation>Währungssymbol</translation>
    </message>
    <message>
        <source>To select a new Default Currency, please Edit the Currency you would like to set as default and select the 'Set as Default' option.</source>
        <translation>Um eine neue Standardwährung festzulegen, bearbeiten Sie die gewünschte Währung und wählen Sie die Option „Als Standard festlegen“.</translation>
    </message>
    <message>
        <source>Manage Order Units</source>
        <translation>Bestelleinheiten verwalten</translation>
    </message>
    <message>
        <source>Find Order Units matching Description:</source>
        <translation>Bestelleinheiten mit folgender Beschreibung suchen:</translation>
    </message>
    <message>
        <source>Add a New Order Unit</source>
        <translation>Neue Bestelleinheit hinzufügen</translation>
    </message>
    <message>
        <source>Edit the Order Unit Details</source>
        <translation>Details der Bestelleinheit bearbeiten</translation>
    </message>
    <message>
        <source>Remove this Order Unit</source>
        <translation>Diese Bestelleinheit entfernen</translation>
    </message>
    <message>
        <source>Please select an Order Unit first.</source>
        <translation>Bitte wählen Sie zuerst eine Bestelleinheit aus.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Order Unit?</source>
        <translation>Möchten Sie die ausgewählte Bestelleinheit löschen?</translation>
    </message>
    <message>
        <source>The currently selected Order Unit has been deleted.</source>
        <translation>Die ausgewählte Bestelleinheit wurde gelöscht.</translation>
    </message>
    <message>
        <source>The currently selected Order Unit is being used by a Product or Order.  Please remove any of the above that refer to the Order Unit before deleting.</source>
        <translation>Die ausgewählte Bestelleinheit wird von einem Produkt oder einer Bestellung verwendet.  Bitte entfernen Sie alle oben genannten Verweise auf die Bestelleinheit, bevor Sie sie löschen.</translation>
    </message>
    <message>
        <source>You cannot delete the Default Order Unit.  Please make another Order Unit the Default Order Unit before attempting to delete this one.</source>
        <translation>Die Standard-Bestelleinheit kann nicht gelöscht werden.  Bitte legen Sie zuerst eine andere Bestelleinheit als Standard fest, bevor Sie diese löschen.</translation>
    </message>
    <message>
        <source>Edit Order Units</source>
        <translation>Bestelleinheiten bearbeiten</translation>
    </message>
    <message>
        <source>To select a new Default Order Unit, please Edit the Order Unit you would like to set as default and select the 'Set as Default' option.</source>
        <translation>Um eine neue Standard-Bestelleinheit festzulegen, bearbeiten Sie die gewünschte Bestelleinheit und wählen Sie die Option „Als Standard festlegen“.</translation>
    </message>
    <message>
        <source>An error occurred while updating the Delivery Address Information.</source>
        <translation>Beim Aktualisieren der Lieferadressdaten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while updating the Delivery Method Information.</source>
        <translation>Beim Aktualisieren der Versandartdaten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Department Code.</source>
        <translation>Beim Speichern der Kostenstelle ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Payment Method.</source>
        <translation>Beim Speichern der Zahlungsart ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Delivery Charge.</source>
        <translation>Beim Speichern der Liefergebühr ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Currency.</source>
        <translation>Beim Speichern der Währung ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Order Unit.</source>
        <translation>Beim Speichern der Bestelleinheit ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while checking for an Existing Supplier Entry.</source>
        <translation>Beim Prüfen auf einen bereits vorhandenen Lieferanteneintrag ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>To remove the Sample Orders, uncheck the &quot;Sample Orders&quot; button above the Orders List on the main interface.</source>
        <translation>Um die Beispielbestellungen zu entfernen, deaktivieren Sie die Schaltfläche „Beispielbestellungen anzeigen“ über der Bestellliste im Hauptfenster.</translation>
    </message>
    <message>
        <source>If that option is not displayed, select the Tools-&gt;Options menu option, then uncheck the &quot;Sample Orders&quot; checkbox in the General tab.</source>
        <translation>Wird diese Schaltfläche nicht angezeigt, wählen Sie den Menüpunkt Extras-&gt;Optionen und deaktivieren Sie auf der Registerkarte „Allgemein“ das Kontrollkästchen „Beispielbestellungen und -angebotsanfragen anzeigen“.</translation>
    </message>
    <message>
        <source>Please enter a Search Term before Searching.</source>
        <translation>Bitte geben Sie einen Suchbegriff ein, bevor Sie suchen.</translation>
    </message>
    <message>
        <source>A Search is currently in progress.</source>
        <translation>Zurzeit läuft eine Suche.</translation>
    </message>
    <message>
        <source>Would you like to start a new Search?</source>
        <translation>Möchten Sie eine neue Suche starten?</translation>
    </message>
    <message>
        <source>You must select at least 1 Search Option before you can do a Search.</source>
        <translation>Sie müssen mindestens 1 Suchoption auswählen, bevor Sie suchen können.</translation>
    </message>
    <message>
        <source>Error connecting to SMTP Server.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Fehler beim Verbinden mit dem SMTP-Server.  Bitte prüfen Sie Ihre E-Mail-Optionen und stellen Sie sicher, dass Ihre Serverangaben noch stimmen.</translation>
    </message>
    <message>
        <source>Error occurred while authenticating Account Name/Password with the SMTP Server.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Beim Anmelden mit Kontoname/Kennwort am SMTP-Server ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre E-Mail-Optionen und stellen Sie sicher, dass Ihre Serverangaben noch stimmen.</translation>
    </message>
    <message>
        <source>Error occurred while Emailing Data File.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Beim Senden der Datendatei per E-Mail ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre E-Mail-Optionen und stellen Sie sicher, dass Ihre Serverangaben noch stimmen.</translation>
    </message>
    <message>
        <source>Error occurred while Emailing.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Beim Senden der E-Mail ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre E-Mail-Optionen und stellen Sie sicher, dass Ihre Serverangaben noch stimmen.</translation>
    </message>
    <message>
        <source>Error occurred disconnecting from SMTP Server.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Beim Trennen der Verbindung zum SMTP-Server ist ein Fehler aufgetreten.  Bitte prüfen Sie Ihre E-Mail-Optionen und stellen Sie sicher, dass Ihre Serverangaben noch stimmen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Debug Checkpoint - #%1</source>
        <translation>PROGRAM_NAME Debug-Prüfpunkt - #%1</translation>
    </message>
    <message>
        <source>An error occurred while accessing the Company Logo.

Please contact Tormwell Ltd for support.</source>
        <translation>Beim Zugriff auf das Firmenlogo ist ein Fehler aufgetreten.

Bitte wenden Sie sich an Tormwell Ltd, um Unterstützung zu erhalten.</translation>
    </message>
    <message>
        <source>Account %1 - %2</source>
        <translation>Konto %1 - %2</translation>
    </message>
    <message>
        <source>Account %1 - %2 (Default)</source>
        <translation>Konto %1 - %2 (Standard)</translation>
    </message>
    <message>
        <source>You have entered an invalid SMTP Port.&#xd;
&#xd;
Do you wish to accept the default Port of 25?</source>
        <translation>Sie haben einen ungültigen SMTP-Port eingegeben.&#xd;
&#xd;
Möchten Sie den Standardport 25 übernehmen?</translation>
    </message>
    <message>
        <source>You must log in as a User with Editing rights before attempting to Edit.</source>
        <translation>Sie müssen sich als Benutzer mit Bearbeitungsrechten anmelden, bevor Sie bearbeiten können.</translation>
    </message>
    <message>
        <source>You must log in as a User with Add rights before attempting to Add.</source>
        <translation>Sie müssen sich als Benutzer mit Rechten zum Hinzufügen anmelden, bevor Sie etwas hinzufügen können.</translation>
    </message>
    <message>
        <source>You can only Add Orders/Quote, not Edit them.  Please contact your Administrator for further advice.</source>
        <translation>Sie können Bestellungen/Angebote nur hinzufügen, nicht bearbeiten.  Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You can only View Orders/Quotes, not Edit them.  Please contact your Administrator for further advice.</source>
        <translation>Sie können Bestellungen/Angebote nur ansehen, nicht bearbeiten.  Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>You can only View Orders/Quotes, not Add them.  Please contact your Administrator for further advice.</source>
        <translation>Sie können Bestellungen/Angebote nur ansehen, nicht hinzufügen.  Bitte wenden Sie sich an Ihren Administrator.</translation>
    </message>
    <message>
        <source>The Database lockfile appears to be corrupted.  Please use the setting in Tools-&gt;Options-&gt;Networking and Sharing to try and Unlock it.</source>
        <translation>Die Sperrdatei der Datenbank scheint beschädigt zu sein.  Bitte versuchen Sie, sie mit der Einstellung unter Extras-&gt;Optionen-&gt;Netzwerk und Freigabe zu entsperren.</translation>
    </message>
    <message>
        <source>&lt;b&gt;New&lt;/b&gt; Supplier</source>
        <translation>&lt;b&gt;Neuer&lt;/b&gt; Lieferant</translation>
    </message>
    <message>
        <source>Cannot find image file - %1&#xd;
&#xd;
Resetting to default.</source>
        <translation>Bilddatei nicht gefunden - %1&#xd;
&#xd;
Es wird auf die Standardeinstellung zurückgesetzt.</translation>
    </message>
    <message>
        <source>Quote Request Summary:</source>
        <translation>Zusammenfassung Angebotsanfrage:</translation>
    </message>
    <message>
        <source>The Order Reminders List was created with an different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Order Reminders List.</source>
        <translation>Die Liste der Bestellerinnerungen wurde mit einer anderen Version von PROGRAM_NAME erstellt.  Bitte installieren Sie eine neuere Version, um die Liste der Bestellerinnerungen zu öffnen.</translation>
    </message>
    <message>
        <source>Authorise or Complete the Next Stage...</source>
        <translation>Nächste Phase genehmigen oder abschließen...</translation>
    </message>
    <message>
        <source>Every Stage of this Progress Chart has already been Completed.</source>
        <translation>Alle Phasen dieses Fortschrittsdiagramms sind bereits abgeschlossen.</translation>
    </message>
    <message>
        <source>Progress Chart</source>
        <translation>Fortschrittsdiagramm</translation>
    </message>
    <message>
        <source>Progress Chart Status</source>
        <translation>Status des Fortschrittsdiagramms</translation>
    </message>
    <message>
        <source>Supplier Discount (%)</source>
        <translation>Lieferantenrabatt (%)</translation>
    </message>
    <message>
        <source>Performing Database Upgrade: 2.1.0 to 3.0.0</source>
        <translation>Datenbankaktualisierung wird ausgeführt: 2.1.0 auf 3.0.0</translation>
    </message>
    <message>
        <source>Performing Database Upgrade: 3.0.0 to 3.1.0</source>
        <translation>Datenbankaktualisierung wird ausgeführt: 3.0.0 auf 3.1.0</translation>
    </message>
    <message>
        <source>Performing Database Upgrade: 3.2.0 to 4.0.0</source>
        <translation>Datenbankaktualisierung wird ausgeführt: 3.2.0 auf 4.0.0</translation>
    </message>
    <message>
        <source>1.  Creating a new database to prepare for conversion</source>
        <translation>1.  Neue Datenbank zur Vorbereitung der Umstellung wird angelegt</translation>
    </message>
    <message>
        <source>%1.  Copying new Database to proper location.</source>
        <translation>%1.  Neue Datenbank wird an ihren Platz kopiert.</translation>
    </message>
    <message>
        <source>Failed to create the backup database for conversion.</source>
        <translation>Die Sicherungskopie der Datenbank für die Umstellung konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Failed to create the new database for conversion.</source>
        <translation>Die neue Datenbank für die Umstellung konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Failed to copy the newly converted database back to the original.</source>
        <translation>Die umgestellte Datenbank konnte nicht an die Stelle der ursprünglichen kopiert werden.</translation>
    </message>
    <message>
        <source>The Database Upgrade has been successfully completed.</source>
        <translation>Die Datenbankaktualisierung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>The Database Conversion is complete!</source>
        <translation>Die Umstellung der Datenbank ist abgeschlossen!</translation>
    </message>
    <message>
        <source>Error Log</source>
        <translation>Fehlerprotokoll</translation>
    </message>
    <message>
        <source>Start Conversion</source>
        <translation>Umstellung starten</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to detect the SQLite database library on your PC, which might cause problems with PROGRAM_NAME.

If any problems occur, please contact Support for more information.</source>
        <translation>PROGRAM_NAME konnte die Datenbankbibliothek SQLite auf Ihrem PC nicht erkennen, was zu Problemen mit PROGRAM_NAME führen kann.

Wenn Probleme auftreten, wenden Sie sich bitte an den Support, um weitere Informationen zu erhalten.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that you are using v%1 of the SQLite database library.  This is an outdated version of the database library, which might cause problems to occur with the Database Upgrade.

If any problems occur, please update the SQLite library of your system to version 3.35 or later.</source>
        <translation>PROGRAM_NAME hat festgestellt, dass Sie die Version v%1 der Datenbankbibliothek SQLite verwenden.  Dies ist eine veraltete Version der Datenbankbibliothek, die bei der Datenbankaktualisierung Probleme verursachen kann.

Wenn Probleme auftreten, aktualisieren Sie bitte die SQLite-Bibliothek Ihres Systems auf Version 3.35 oder neuer.</translation>
    </message>
    <message>
        <source>An error occurred while upgrading the Database, with message: %1.  Please contact Support for further information.</source>
        <translation>Bei der Aktualisierung der Datenbank ist ein Fehler aufgetreten, mit der Meldung: %1.  Bitte wenden Sie sich an den Support, um weitere Informationen zu erhalten.</translation>
    </message>
    <message>
        <source>Failed to drop PackingAndCarriage from SupplierOrders</source>
        <translation>PackingAndCarriage konnte nicht aus SupplierOrders entfernt werden</translation>
    </message>
    <message>
        <source>Your current Tax Preferences have been applied to all your existing Orders.  If you have any Orders that have different Tax preferences, please edit them individually to set the appropriate Tax.</source>
        <translation>Ihre aktuellen Steuereinstellungen wurden auf alle vorhandenen Bestellungen angewendet.  Wenn Bestellungen andere Steuereinstellungen haben, bearbeiten Sie diese bitte einzeln, um die passende Steuer festzulegen.</translation>
    </message>
    <message>
        <source>Failed to copy the Order Notes into Memos</source>
        <translation>Die Bestellnotizen konnten nicht in Memos kopiert werden</translation>
    </message>
    <message>
        <source>Failed to remove the OrderNotes column</source>
        <translation>Die Spalte OrderNotes konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>Failed to update VersionStr to 2.1.1</source>
        <translation>VersionStr konnte nicht auf 2.1.1 aktualisiert werden</translation>
    </message>
    <message>
        <source>2.  Adding new tables to the database.</source>
        <translation>2.  Neue Tabellen werden der Datenbank hinzugefügt.</translation>
    </message>
    <message>
        <source>3.  Change existing tables' fields.</source>
        <translation>3.  Felder der vorhandenen Tabellen werden geändert.</translation>
    </message>
    <message>
        <source>4.  Setting field properties and constraints.</source>
        <translation>4.  Feldeigenschaften und Einschränkungen werden festgelegt.</translation>
    </message>
    <message>
        <source>5.  Copying required Column data.</source>
        <translation>5.  Benötigte Spaltendaten werden kopiert.</translation>
    </message>
    <message>
        <source>Failed to create the %1 Table</source>
        <translation>Die Tabelle %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to add %1 to %2</source>
        <translation>%1 konnte nicht zu %2 hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to make Primary Key on %1 in %2</source>
        <translation>Primärschlüssel auf %1 in %2 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Failed to copy existing Order Currencies data from SupplierOrders to Currencies</source>
        <translation>Die vorhandenen Bestellwährungen konnten nicht von SupplierOrders nach Currencies kopiert werden</translation>
    </message>
    <message>
        <source>Failed to add the default Progress Chart Templates</source>
        <translation>Die Standardvorlagen für Fortschrittsdiagramme konnten nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to add your own Company as the default Delivery Address</source>
        <translation>Ihr eigenes Unternehmen konnte nicht als Standard-Lieferadresse hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to update VersionStr to 3.1.0</source>
        <translation>VersionStr konnte nicht auf 3.1.0 aktualisiert werden</translation>
    </message>
    <message>
        <source>Failed to connect to the new Database.</source>
        <translation>Verbindung zur neuen Datenbank konnte nicht hergestellt werden.</translation>
    </message>
    <message>
        <source>Database Upgrade Warning</source>
        <translation>Warnung zur Datenbankaktualisierung</translation>
    </message>
    <message>
        <source>Sorry for the inconvenience, PROGRAM_NAME has encountered a problem during the Database Upgrade!</source>
        <translation>Entschuldigen Sie die Unannehmlichkeiten, PROGRAM_NAME ist bei der Datenbankaktualisierung auf ein Problem gestoßen!</translation>
    </message>
    <message>
        <source>It is possible that this problem may have occurred due to an out-of-date SQLite database library on your PC.

Please update the library from the pages below; installing it may need administrator access.  On Debian the library comes with the package libsqlite3-0, which the system's package manager updates.

Each link opens its page in your web browser.</source>
        <translation>Möglicherweise ist dieses Problem durch eine veraltete SQLite-Datenbankbibliothek auf Ihrem PC entstanden.

Bitte aktualisieren Sie die Bibliothek über die Seiten unten; für die Installation können Administratorrechte nötig sein.  Unter Debian gehört die Bibliothek zum Paket libsqlite3-0, das die Paketverwaltung des Systems aktualisiert.

Jeder Link öffnet seine Seite in Ihrem Webbrowser.</translation>
    </message>
    <message>
        <source>Users of other systems</source>
        <translation>Benutzer anderer Systeme</translation>
    </message>
    <message>
        <source>Please contact Support for more information.</source>
        <translation>Bitte wenden Sie sich an den Support, um weitere Informationen zu erhalten.</translation>
    </message>
    <message>
        <source>If the above links do not take you to the necessary downloads, please search the SQLite website for the database library to find them.</source>
        <translation>Falls die obigen Links nicht zu den nötigen Downloads führen, suchen Sie die Datenbankbibliothek bitte auf der SQLite-Website.</translation>
    </message>
    <message>
        <source>SQLite v3.35 or later</source>
        <translation>SQLite v3.35 oder neuer</translation>
    </message>
    <message>
        <source>The SQLite download page, for every system:-</source>
        <translation>Die Downloadseite von SQLite, für jedes System:-</translation>
    </message>
    <message>
        <source>The changes of each SQLite version:-</source>
        <translation>Die Änderungen jeder SQLite-Version:-</translation>
    </message>
    <message>
        <source>Debian packages of the SQLite library</source>
        <translation>Debian-Pakete der SQLite-Bibliothek</translation>
    </message>
    <message>
        <source>For Debian stable:-</source>
        <translation>Für Debian stable:-</translation>
    </message>
    <message>
        <source>For Debian testing:-</source>
        <translation>Für Debian testing:-</translation>
    </message>
    <message>
        <source>Failed to alter Quantity in OrderItems</source>
        <translation>Quantity in OrderItems konnte nicht geändert werden</translation>
    </message>
    <message>
        <source>An error occurred while adding the Default User to the Users Table.</source>
        <translation>Beim Hinzufügen des Standardbenutzers zur Tabelle Users ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The User %1 has been added to the User List as an Administrator with a blank password.  You will be asked to set a password when you first log in as this User.</source>
        <translation>Der Benutzer %1 wurde der Benutzerliste als Administrator mit leerem Kennwort hinzugefügt.  Bei der ersten Anmeldung als dieser Benutzer werden Sie aufgefordert, ein Kennwort festzulegen.</translation>
    </message>
    <message>
        <source>An error occurred while adding the User %1 to the Users Table.</source>
        <translation>Beim Hinzufügen des Benutzers %1 zur Tabelle Users ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while updating the OrderAuthorised fields in the SupplierOrders Table.</source>
        <translation>Beim Aktualisieren der Felder OrderAuthorised in der Tabelle SupplierOrders ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while adding OrderAuthorisedID entries to the SupplierOrders Table.</source>
        <translation>Beim Hinzufügen der Einträge OrderAuthorisedID zur Tabelle SupplierOrders ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>These Orders name no authoriser and have been left unauthorised:</source>
        <translation>Diese Bestellungen nennen keinen Genehmiger und bleiben ungenehmigt:</translation>
    </message>
    <message>
        <source>An error occurred while adding the default Order Units to the OrderUnits Table.</source>
        <translation>Beim Hinzufügen der Standard-Bestelleinheiten zur Tabelle OrderUnits ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while adding the default Order Units to the Products Table entries.</source>
        <translation>Beim Zuweisen der Standard-Bestelleinheit an die Einträge der Tabelle Products ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while setting the Order Items Received status of Completed Orders in the OrderItems Table.</source>
        <translation>Beim Setzen des Empfangsstatus der Positionen abgeschlossener Bestellungen in der Tabelle OrderItems ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Failed to update VersionStr to 4.0.0</source>
        <translation>VersionStr konnte nicht auf 4.0.0 aktualisiert werden</translation>
    </message>
    <message>
        <source>An error occurred while archiving the old Quote Request and Purchase Order PDF's using the SupplierOrders Table.</source>
        <translation>Beim Archivieren der alten PDFs von Angebotsanfragen und Bestellungen anhand der Tabelle SupplierOrders ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>6.  Archiving old Quote Request and Purchase Order PDF's.</source>
        <translation>6.  Alte PDFs von Angebotsanfragen und Bestellungen werden archiviert.</translation>
    </message>
    <message>
        <source>An error occurred while adding entries from the Authorisers Table to the Users Table.</source>
        <translation>Beim Übernehmen der Einträge der Tabelle Authorisers in die Tabelle Users ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while adding AuthorisedBy entries from the SupplierOrders Table to the Users Table.</source>
        <translation>Beim Übernehmen der Einträge AuthorisedBy der Tabelle SupplierOrders in die Tabelle Users ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was initialising the Database Link.</source>
        <translation>Beim Initialisieren der Datenbankverbindung durch PROGRAM_NAME ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was backing up the Database.</source>
        <translation>Beim Sichern der Datenbank durch PROGRAM_NAME ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>This may have occurred because another user is viewing the Database.  Please close all other copies of PROGRAM_NAME that are using the Database before Backup.</source>
        <translation>Möglicherweise sieht sich ein anderer Benutzer die Datenbank gerade an.  Bitte schließen Sie vor der Sicherung alle anderen Kopien von PROGRAM_NAME, die die Datenbank verwenden.</translation>
    </message>
    <message>
        <source>Database Backup Completed.</source>
        <translation>Datenbanksicherung abgeschlossen.</translation>
    </message>
    <message>
        <source>There is no Automatic Database Backup file from which to restore.</source>
        <translation>Es gibt keine automatische Datenbanksicherung, aus der wiederhergestellt werden kann.</translation>
    </message>
    <message>
        <source>There is no Manual Database Backup file from which to restore.  Select the '%1' option to create a Manual Database Backup.</source>
        <translation>Es gibt keine manuelle Datenbanksicherung, aus der wiederhergestellt werden kann.  Wählen Sie den Menüpunkt '%1', um eine manuelle Datenbanksicherung zu erstellen.</translation>
    </message>
    <message>
        <source>When your Database is restored, every other copy of PROGRAM_NAME that uses the same Database changes over to the restored Database at its next check for changes or its next command.  A change that one of them is storing at that moment is not stored, and its user reads:

%1</source>
        <translation>Wenn Ihre Datenbank wiederhergestellt wird, wechselt jede andere Kopie von PROGRAM_NAME, die dieselbe Datenbank verwendet, bei ihrer nächsten Prüfung auf Änderungen oder ihrem nächsten Befehl zur wiederhergestellten Datenbank.  Eine Änderung, die eine von ihnen in diesem Moment speichert, wird nicht gespeichert, und ihr Benutzer liest:

%1</translation>
    </message>
    <message>
        <source>Are you sure that you want to completely replace the current database with the most recent Automatic Database Backup copy?</source>
        <translation>Möchten Sie die aktuelle Datenbank wirklich vollständig durch die neueste automatische Datenbanksicherung ersetzen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to completely replace the current database with the most recent Manual Database Backup copy?</source>
        <translation>Möchten Sie die aktuelle Datenbank wirklich vollständig durch die neueste manuelle Datenbanksicherung ersetzen?</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was restoring the Automatic Database Backup.</source>
        <translation>Beim Wiederherstellen der automatischen Datenbanksicherung durch PROGRAM_NAME ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was restoring the Manual Database Backup.</source>
        <translation>Beim Wiederherstellen der manuellen Datenbanksicherung durch PROGRAM_NAME ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Automatic Database Backup Restoral Completed.</source>
        <translation>Wiederherstellung der automatischen Datenbanksicherung abgeschlossen.</translation>
    </message>
    <message>
        <source>Manual Database Backup Restoral Completed.</source>
        <translation>Wiederherstellung der manuellen Datenbanksicherung abgeschlossen.</translation>
    </message>
    <message>
        <source>Automatically backing up your PROGRAM_NAME Database...</source>
        <translation>Ihre PROGRAM_NAME-Datenbank wird automatisch gesichert...</translation>
    </message>
    <message>
        <source>Automatically backing up your PROGRAM_NAME Database Locally...</source>
        <translation>Ihre PROGRAM_NAME-Datenbank wird automatisch lokal gesichert...</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below for the Automatic Database Backup:</source>
        <translation>PROGRAM_NAME konnte den folgenden Ordner für die automatische Datenbanksicherung nicht anlegen:</translation>
    </message>
    <message>
        <source>The Automatic Database Backup has been aborted.</source>
        <translation>Die automatische Datenbanksicherung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to automatically back up the Database.</source>
        <translation>PROGRAM_NAME konnte die Datenbank nicht automatisch sichern.</translation>
    </message>
    <message>
        <source>This may have occurred because you are using a Shared Database and another user is viewing the Database.</source>
        <translation>Dies kann daran liegen, dass Sie eine gemeinsam genutzte Datenbank verwenden und ein anderer Benutzer die Datenbank gerade ansieht.</translation>
    </message>
    <message>
        <source>Please close all other copies of PROGRAM_NAME that are using the Database and then either restart PROGRAM_NAME or use the File-&gt;Database-&gt;Backup your Database option to create a successful Backup.</source>
        <translation>Bitte schließen Sie alle anderen PROGRAM_NAME-Programme, die die Datenbank verwenden, und starten Sie dann PROGRAM_NAME neu oder verwenden Sie Datei-&gt;Datenbank-&gt;Datenbank sichern, um eine erfolgreiche Sicherung zu erstellen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below for the Automatic Local Database Backup:</source>
        <translation>PROGRAM_NAME konnte den folgenden Ordner für die automatische lokale Datenbanksicherung nicht anlegen:</translation>
    </message>
    <message>
        <source>The Automatic Local Database Backup has been aborted.</source>
        <translation>Die automatische lokale Datenbanksicherung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to automatically locally back up the Database.</source>
        <translation>PROGRAM_NAME konnte die Datenbank nicht automatisch lokal sichern.</translation>
    </message>
    <message>
        <source>Please close all other copies of PROGRAM_NAME that are using the Database and then restart PROGRAM_NAME to create a successful Backup.</source>
        <translation>Bitte schließen Sie alle anderen PROGRAM_NAME-Programme, die die Datenbank verwenden, und starten Sie PROGRAM_NAME dann neu, um eine erfolgreiche Sicherung zu erstellen.</translation>
    </message>
    <message>
        <source>Restore your last Manual Database Backup (%1)...</source>
        <translation>Letzte manuelle Datenbanksicherung wiederherstellen (%1)...</translation>
    </message>
    <message>
        <source>Restore your last Automatic Database Backup (%1)...</source>
        <translation>Letzte automatische Datenbanksicherung wiederherstellen (%1)...</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>Prüfprotokoll</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Export Audit Log</source>
        <translation>Prüfprotokoll exportieren</translation>
    </message>
    <message>
        <source>Tab Separated Values (*.txt)</source>
        <translation>Tabulatorgetrennte Werte (*.txt)</translation>
    </message>
    <message>
        <source>An error occurred while exporting the Audit Log.</source>
        <translation>Beim Exportieren des Prüfprotokolls ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The Audit Log has been successfully exported.</source>
        <translation>Das Prüfprotokoll wurde erfolgreich exportiert.</translation>
    </message>
    <message>
        <source>The Archive Database procedure is now complete!</source>
        <translation>Die Archivierung der Datenbank ist abgeschlossen!</translation>
    </message>
    <message>
        <source>Purchase Orders/Quote Requests archived:</source>
        <translation>Archivierte Bestellungen/Angebotsanfragen:</translation>
    </message>
    <message>
        <source>An error occurred while creating the backup of the Current Database.  The Archive Database procedure will be aborted.  Please contact Support for more information.</source>
        <translation>Beim Sichern der aktuellen Datenbank ist ein Fehler aufgetreten.  Die Archivierung wird abgebrochen.  Weitere Informationen erhalten Sie vom Support.</translation>
    </message>
    <message>
        <source>The backup of the Current Database did not finish successfully and the Archive Database procedure will be aborted.  Please contact Support for more information.</source>
        <translation>Die Sicherung der aktuellen Datenbank wurde nicht erfolgreich beendet, die Archivierung wird abgebrochen.  Weitere Informationen erhalten Sie vom Support.</translation>
    </message>
    <message>
        <source>An error occurred while keeping the existing Archive Database under another name.  The Archive Database procedure will be aborted, and the existing Archive Database stays where it is:

%1</source>
        <translation>Beim Aufbewahren der vorhandenen Archivdatenbank unter einem anderen Namen ist ein Fehler aufgetreten.  Die Archivierung wird abgebrochen, und die vorhandene Archivdatenbank bleibt, wo sie ist:

%1</translation>
    </message>
    <message>
        <source>An error occurred while copying the Database Archive.  The Archive Database procedure will be aborted.  Please contact Support for more information.</source>
        <translation>Beim Kopieren des Datenbankarchivs ist ein Fehler aufgetreten.  Die Archivierung wird abgebrochen.  Weitere Informationen erhalten Sie vom Support.</translation>
    </message>
    <message>
        <source>A problem occurred with copying the Archive Database.  The Archive Database procedure will be aborted.  Please contact Support for more information.</source>
        <translation>Beim Kopieren der Archivdatenbank ist ein Problem aufgetreten.  Die Archivierung wird abgebrochen.  Weitere Informationen erhalten Sie vom Support.</translation>
    </message>
    <message>
        <source>An error occurred while creating the Orders List.  The Archive Database procedure will be aborted.</source>
        <translation>Beim Erstellen der Bestellliste ist ein Fehler aufgetreten.  Die Archivierung wird abgebrochen.</translation>
    </message>
    <message>
        <source>An error occurred while moving the Orders to the Archive Database.  The Archive Database procedure has been aborted and both Databases have been left as they were.</source>
        <translation>Beim Verschieben der Bestellungen in die Archivdatenbank ist ein Fehler aufgetreten.  Die Archivierung wurde abgebrochen, beide Datenbanken sind unverändert.</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection to the Archive Database.  The Archive Database procedure will be aborted.</source>
        <translation>Beim Öffnen der Verbindung zur Archivdatenbank ist ein Fehler aufgetreten.  Die Archivierung wird abgebrochen.</translation>
    </message>
    <message>
        <source>Archive Database</source>
        <translation>Datenbank archivieren</translation>
    </message>
    <message>
        <source>Archive all completed/cancelled Purchase Orders and Quote Requests before:</source>
        <translation>Alle abgeschlossenen/stornierten Bestellungen und Angebotsanfragen archivieren bis:</translation>
    </message>
    <message>
        <source>Archive Database Location:</source>
        <translation>Speicherort der Archivdatenbank:</translation>
    </message>
    <message>
        <source>Select Database to Archive to</source>
        <translation>Datenbank für das Archiv wählen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the default folder below for the Database Archive:</source>
        <translation>PROGRAM_NAME konnte den folgenden Standardordner für das Datenbankarchiv nicht anlegen:</translation>
    </message>
    <message>
        <source>Database (*.mdb)</source>
        <translation>Datenbank (*.mdb)</translation>
    </message>
    <message>
        <source>Please select an Archive Date which is equal to or before the Current Date.</source>
        <translation>Bitte wählen Sie ein Archivdatum, das heute oder früher liegt.</translation>
    </message>
    <message>
        <source>The Archive Database cannot be the Current Database or its backup.  Please select another file.</source>
        <translation>Die Archivdatenbank kann nicht die aktuelle Datenbank oder deren Sicherung sein.  Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>There is already an Archive Database at:

%1

The new Archive Database will take its place, and the existing one will be kept, with its contents, as:

%2

Do you wish to continue?</source>
        <translation>Unter folgendem Pfad gibt es bereits eine Archivdatenbank:

%1

Die neue Archivdatenbank tritt an ihre Stelle, und die vorhandene wird mit ihrem Inhalt aufbewahrt als:

%2

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>There is already an Archive Database at:

%1

It holds no Purchase Orders or Quote Requests, and the new Archive Database will replace it.

Do you wish to continue?</source>
        <translation>Unter folgendem Pfad gibt es bereits eine Archivdatenbank:

%1

Sie enthält keine Bestellungen oder Angebotsanfragen und wird durch die neue Archivdatenbank ersetzt.

Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Please select an Archived PROGRAM_NAME database.</source>
        <translation>Bitte wählen Sie eine archivierte PROGRAM_NAME-Datenbank.</translation>
    </message>
    <message>
        <source>Archived PROGRAM_NAME Databases (*.mdb)</source>
        <translation>Archivierte PROGRAM_NAME-Datenbanken (*.mdb)</translation>
    </message>
    <message>
        <source>The selected Database version is not compatible with the Archive Database feature in this version of Kavelund PROGRAM_NAME.</source>
        <translation>Die Version der gewählten Datenbank ist mit der Archivfunktion dieser Version von Kavelund PROGRAM_NAME nicht kompatibel.</translation>
    </message>
    <message>
        <source>Expected Version:</source>
        <translation>Erwartete Version:</translation>
    </message>
    <message>
        <source>Database Version:</source>
        <translation>Datenbankversion:</translation>
    </message>
    <message>
        <source>The Archived Database is now open.  To return to your normal Database, select the File-&gt;Database-&gt;Close Archived Database... menu option.</source>
        <translation>Die archivierte Datenbank ist jetzt geöffnet.  Um zu Ihrer normalen Datenbank zurückzukehren, wählen Sie den Menüpunkt Datei-&gt;Datenbank-&gt;Archivierte Datenbank schließen...</translation>
    </message>
    <message>
        <source>There is currently no Archived Database open.</source>
        <translation>Zurzeit ist keine archivierte Datenbank geöffnet.</translation>
    </message>
    <message>
        <source>Are you sure you wish to close the currently open Archived Database and revert to your normal Database?</source>
        <translation>Möchten Sie die geöffnete archivierte Datenbank wirklich schließen und zu Ihrer normalen Datenbank zurückkehren?</translation>
    </message>
    <message>
        <source>Export Database Records</source>
        <translation>Datenbankdatensätze exportieren</translation>
    </message>
    <message>
        <source>Select Database to Export</source>
        <translation>Zu exportierende Daten auswählen</translation>
    </message>
    <message>
        <source>Export Purchase Orders to purchaseorders_export.txt</source>
        <translation>Bestellungen nach purchaseorders_export.txt exportieren</translation>
    </message>
    <message>
        <source>Export Suppliers to suppliers_export.txt</source>
        <translation>Lieferanten nach suppliers_export.txt exportieren</translation>
    </message>
    <message>
        <source>Export Products to products_export.txt</source>
        <translation>Produkte nach products_export.txt exportieren</translation>
    </message>
    <message>
        <source>Exporting your Purchase Orders...</source>
        <translation>Ihre Bestellungen werden exportiert...</translation>
    </message>
    <message>
        <source>Exporting your Suppliers...</source>
        <translation>Ihre Lieferanten werden exportiert...</translation>
    </message>
    <message>
        <source>Exporting your Products...</source>
        <translation>Ihre Produkte werden exportiert...</translation>
    </message>
    <message>
        <source>A Database Error occurred while Exporting the Purchase Orders.</source>
        <translation>Beim Exportieren der Bestellungen ist ein Datenbankfehler aufgetreten.</translation>
    </message>
    <message>
        <source>A Database Error occurred while Exporting the Suppliers.</source>
        <translation>Beim Exportieren der Lieferanten ist ein Datenbankfehler aufgetreten.</translation>
    </message>
    <message>
        <source>A Database Error occurred while Exporting the Products.</source>
        <translation>Beim Exportieren der Produkte ist ein Datenbankfehler aufgetreten.</translation>
    </message>
    <message>
        <source>Export Database has been aborted.</source>
        <translation>Der Datenbankexport wurde abgebrochen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below while Exporting your Database:</source>
        <translation>PROGRAM_NAME konnte beim Exportieren Ihrer Datenbank den folgenden Ordner nicht anlegen:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to write the file below while Exporting your Database:</source>
        <translation>PROGRAM_NAME konnte beim Exportieren Ihrer Datenbank die folgende Datei nicht schreiben:</translation>
    </message>
    <message>
        <source>Export Aborted!</source>
        <translation>Export abgebrochen!</translation>
    </message>
    <message>
        <source>Export Complete!</source>
        <translation>Export abgeschlossen!</translation>
    </message>
    <message>
        <source>You can find your Exported Files in the folder:</source>
        <translation>Ihre exportierten Dateien finden Sie im Ordner:</translation>
    </message>
    <message>
        <source>An error occurred while importing your information.  The import process will now end.</source>
        <translation>Beim Importieren Ihrer Informationen ist ein Fehler aufgetreten.  Der Importvorgang wird jetzt beendet.</translation>
    </message>
    <message>
        <source>Record %1 could not be imported; the records before it have been imported.</source>
        <translation>Datensatz %1 konnte nicht importiert werden; die Datensätze davor wurden importiert.</translation>
    </message>
    <message>
        <source>The PROGRAM_NAME Field &quot;%1&quot; has already been mapped to the &quot;%2&quot; Field.</source>
        <translation>Das PROGRAM_NAME-Feld „%1“ wurde bereits dem Feld „%2“ zugeordnet.</translation>
    </message>
    <message>
        <source>Please change this field mapping to a different PROGRAM_NAME Field before attempting to re-use it.</source>
        <translation>Bitte ändern Sie diese Feldzuordnung auf ein anderes PROGRAM_NAME-Feld, bevor Sie versuchen, es erneut zu verwenden.</translation>
    </message>
    <message>
        <source>Please select a Field Mapping to continue.</source>
        <translation>Bitte wählen Sie eine Feldzuordnung aus, um fortzufahren.</translation>
    </message>
    <message>
        <source>Please select a Field Mapping for the following fields to continue:</source>
        <translation>Bitte wählen Sie für die folgenden Felder eine Feldzuordnung aus, um fortzufahren:</translation>
    </message>
    <message>
        <source>Supplier (or select the &quot;Associate all Imported Products with one Supplier&quot; option)</source>
        <translation>Lieferant (oder wählen Sie die Option „Alle importierten Produkte einem Lieferanten zuordnen“)</translation>
    </message>
    <message>
        <source>You have chosen to import a large number of Products (%1) into PROGRAM_NAME.</source>
        <translation>Sie haben eine große Anzahl von Produkten (%1) zum Import in PROGRAM_NAME ausgewählt.</translation>
    </message>
    <message>
        <source>Importing this many Products may slow down the operation of PROGRAM_NAME and it is recommended that you instead enter the Products details on an as-needed basis.  Are you sure you wish to proceed?</source>
        <translation>Der Import so vieler Produkte kann PROGRAM_NAME verlangsamen; es wird empfohlen, die Produktdaten stattdessen nach Bedarf einzugeben.  Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>The import process has been aborted and will now end.</source>
        <translation>Der Importvorgang wurde abgebrochen und wird jetzt beendet.</translation>
    </message>
    <message>
        <source>An error occurred while importing the Product Information.</source>
        <translation>Beim Importieren der Produktinformationen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Please ensure that the file you are importing is not already opened by another program, e.g. Microsoft Excel.</source>
        <translation>Bitte stellen Sie sicher, dass die zu importierende Datei nicht bereits in einem anderen Programm geöffnet ist, z. B. in Microsoft Excel.</translation>
    </message>
    <message>
        <source>You have chosen to import a large number of Suppliers (</source>
        <translation>Sie haben sich entschieden, eine große Anzahl von Lieferanten (</translation>
    </message>
    <message>
        <source>) into PROGRAM_NAME.</source>
        <translation>) in PROGRAM_NAME zu importieren.</translation>
    </message>
    <message>
        <source>An Error occurred while retrieving the Kavelund Database Information.</source>
        <translation>Beim Abrufen der Kavelund-Datenbankinformationen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The import stopped at record %1; the records before it have been stored.</source>
        <translation>Der Import wurde bei Datensatz %1 beendet; die Datensätze davor wurden gespeichert.</translation>
    </message>
    <message>
        <source>Your information has now been Imported!</source>
        <translation>Ihre Daten wurden jetzt importiert!</translation>
    </message>
    <message>
        <source>An error occurred while importing the Supplier Information.</source>
        <translation>Beim Importieren der Lieferantendaten ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Which program created the file?</source>
        <translation>Mit welchem Programm wurde die Datei erstellt?</translation>
    </message>
    <message>
        <source>File to import:</source>
        <translation>Zu importierende Datei:</translation>
    </message>
    <message>
        <source>First Row contains Titles</source>
        <translation>Erste Zeile enthält Überschriften</translation>
    </message>
    <message>
        <source>Imported Field</source>
        <translation>Importiertes Feld</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Field</source>
        <translation>PROGRAM_NAME-Feld</translation>
    </message>
    <message>
        <source>Field Number</source>
        <translation>Feldnummer</translation>
    </message>
    <message>
        <source>Sample Information</source>
        <translation>Beispieldaten</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>&lt;&lt;  Back</source>
        <translation>&lt;&lt;  Zurück</translation>
    </message>
    <message>
        <source>Next  &gt;&gt;</source>
        <translation>Weiter  &gt;&gt;</translation>
    </message>
    <message>
        <source>Select the file to import</source>
        <translation>Zu importierende Datei wählen</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Please wait - this may take a while!</source>
        <translation>Bitte warten - dies kann eine Weile dauern!</translation>
    </message>
    <message>
        <source>Line %1 of %2</source>
        <translation>Zeile %1 von %2</translation>
    </message>
    <message>
        <source>Duplicate Supplier Found</source>
        <translation>Doppelter Lieferant gefunden</translation>
    </message>
    <message>
        <source>While importing your information, a Duplicate Supplier was found.</source>
        <translation>Beim Importieren Ihrer Daten wurde ein doppelter Lieferant gefunden.</translation>
    </message>
    <message>
        <source>Existing Contact:</source>
        <translation>Vorhandener Kontakt:</translation>
    </message>
    <message>
        <source>New Contact:</source>
        <translation>Neuer Kontakt:</translation>
    </message>
    <message>
        <source>Would you like to replace the existing Supplier with this new information, or create a new Supplier?</source>
        <translation>Möchten Sie den vorhandenen Lieferanten durch diese neuen Daten ersetzen oder einen neuen Lieferanten anlegen?</translation>
    </message>
    <message>
        <source>Replace Existing Supplier</source>
        <translation>Vorhandenen Lieferanten ersetzen</translation>
    </message>
    <message>
        <source>Create New Supplier</source>
        <translation>Neuen Lieferanten anlegen</translation>
    </message>
    <message>
        <source>Always Replace Existing Supplier</source>
        <translation>Vorhandene Lieferanten immer ersetzen</translation>
    </message>
    <message>
        <source>Always Create New Supplier</source>
        <translation>Immer neue Lieferanten anlegen</translation>
    </message>
    <message>
        <source>Import Supplier Records</source>
        <translation>Lieferantendatensätze importieren</translation>
    </message>
    <message>
        <source>This wizard imports Suppliers from a CSV file that another program has exported.  Select the program that created the file and the file itself, then press Next.</source>
        <translation>Dieser Assistent importiert Lieferanten aus einer CSV-Datei, die ein anderes Programm exportiert hat.  Wählen Sie das Programm, das die Datei erstellt hat, und die Datei selbst, und klicken Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Please select below the first row where your Supplier information can be found.  If the first row also has Titles for your information, please check the box below.</source>
        <translation>Bitte wählen Sie unten die erste Zeile, in der Ihre Lieferantendaten stehen.  Enthält diese Zeile auch Überschriften für Ihre Daten, aktivieren Sie bitte das Kästchen unten.</translation>
    </message>
    <message>
        <source>To map import data fields to PROGRAM_NAME data fields, double-click on the PROGRAM_NAME field name below, which may possibly say '(None)' and you will be presented with a drop-down list of alternative fields to which you can map.</source>
        <translation>Um importierte Datenfelder PROGRAM_NAME-Datenfeldern zuzuordnen, doppelklicken Sie unten auf den PROGRAM_NAME-Feldnamen, der eventuell '(Keine)' lautet; es erscheint eine Auswahlliste der Felder, denen Sie zuordnen können.</translation>
    </message>
    <message>
        <source>Importing your Supplier Information</source>
        <translation>Ihre Lieferantendaten werden importiert</translation>
    </message>
    <message>
        <source>ACT! (Note: use the '%1' menu option to import your ACT! .dbf files)</source>
        <translation>ACT! (Hinweis: Verwenden Sie den Menüpunkt '%1', um Ihre ACT!-.dbf-Dateien zu importieren)</translation>
    </message>
    <message>
        <source>Maximizer</source>
        <translation>Maximizer</translation>
    </message>
    <message>
        <source>Goldmine</source>
        <translation>Goldmine</translation>
    </message>
    <message>
        <source>Microsoft Outlook</source>
        <translation>Microsoft Outlook</translation>
    </message>
    <message>
        <source>Microsoft Outlook Express</source>
        <translation>Microsoft Outlook Express</translation>
    </message>
    <message>
        <source>Microsoft Excel (or Custom)</source>
        <translation>Microsoft Excel (oder eigenes Format)</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Datensatz %1 von %2</translation>
    </message>
    <message>
        <source>Importing this many Suppliers may slow down the operation of PROGRAM_NAME and it is recommended that you instead enter the Supplier details on an as-needed basis.  Are you sure you wish to proceed?</source>
        <translation>Der Import so vieler Lieferanten kann PROGRAM_NAME verlangsamen; es wird empfohlen, die Lieferantendaten stattdessen nach Bedarf einzugeben.  Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>To Export your products from the FarnellInOne CD-Rom Catalogue, follow these steps:</source>
        <translation>So exportieren Sie Ihre Produkte aus dem FarnellInOne-CD-ROM-Katalog:</translation>
    </message>
    <message>
        <source>When viewing the Order Form, select Order Archive on the left and select the appropriate order to export.  Click on 'Export..' on the right-hand side.  Enter a suitable filename, e.g. Export1.txt, and click on 'Start Wizard'.  Choose the 'Delimited Text' check-box and click on 'Next'.  Use the following settings for the exported file :-Export all columns by clicking on the '&gt;&gt;&gt;' button.  Retain Comma as the 'delimiter that seperates your fields'.  Retain '"' as the 'Text Qualifier'.  Click on export to complete the process.</source>
        <translation>Wählen Sie im Bestellformular links 'Order Archive' und dann die zu exportierende Bestellung.  Klicken Sie rechts auf 'Export..'.  Geben Sie einen passenden Dateinamen ein, z. B. Export1.txt, und klicken Sie auf 'Start Wizard'.  Wählen Sie das Kontrollkästchen 'Delimited Text' und klicken Sie auf 'Next'.  Verwenden Sie für die exportierte Datei folgende Einstellungen: Exportieren Sie alle Spalten mit der Schaltfläche '&gt;&gt;&gt;'.  Behalten Sie das Komma als Feldtrennzeichen bei.  Behalten Sie '"' als Textbegrenzer bei.  Klicken Sie auf 'Export', um den Vorgang abzuschließen.</translation>
    </message>
    <message>
        <source>To Export your products from the RS CD-Rom Catalogue, follow these steps:</source>
        <translation>So exportieren Sie Ihre Produkte aus dem RS-CD-ROM-Katalog:</translation>
    </message>
    <message>
        <source>With an Order Form, click on 'Archive...'.  In the proceeding dialog box click on 'Export...'.  Select 'Delimited Entry List' for the type of Export and proceed with this choice.</source>
        <translation>Klicken Sie in einem Bestellformular auf 'Archive...'.  Klicken Sie im folgenden Dialog auf 'Export...'.  Wählen Sie als Exportart 'Delimited Entry List' und fahren Sie damit fort.</translation>
    </message>
    <message>
        <source>Import Products</source>
        <translation>Produkte importieren</translation>
    </message>
    <message>
        <source>This wizard imports Products from a spreadsheet's CSV file or from a distributor's catalogue export.  Select the program that created the file and the file itself, then press Next.</source>
        <translation>Dieser Assistent importiert Produkte aus der CSV-Datei einer Tabellenkalkulation oder aus dem Katalogexport eines Distributors.  Wählen Sie das Programm, das die Datei erstellt hat, und die Datei selbst, und klicken Sie dann auf Weiter.</translation>
    </message>
    <message>
        <source>Please select below the first row where your Product information can be found.  If the first row also has Titles for your information, please check the box below.</source>
        <translation>Bitte wählen Sie unten die erste Zeile, in der Ihre Produktinformationen stehen.  Enthält die erste Zeile auch Überschriften, kreuzen Sie bitte das Kästchen unten an.</translation>
    </message>
    <message>
        <source>Importing your Product Information</source>
        <translation>Ihre Produktinformationen werden importiert</translation>
    </message>
    <message>
        <source>Farnell InOne Export (*.txt)</source>
        <translation>Farnell-InOne-Export (*.txt)</translation>
    </message>
    <message>
        <source>RS Components Export (*.txt)</source>
        <translation>RS-Components-Export (*.txt)</translation>
    </message>
    <message>
        <source>Please select your Import File and Import Type before proceeding.</source>
        <translation>Bitte wählen Sie Ihre Importdatei und die Importart, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Microsoft Excel (or Other)</source>
        <translation>Microsoft Excel (oder anderes)</translation>
    </message>
    <message>
        <source>Farnell InOne CD-ROM Catalogue</source>
        <translation>Farnell-InOne-CD-ROM-Katalog</translation>
    </message>
    <message>
        <source>RS Components Electronic Catalogue</source>
        <translation>Elektronischer Katalog von RS Components</translation>
    </message>
    <message>
        <source>Tell me more!</source>
        <translation>Mehr erfahren!</translation>
    </message>
    <message>
        <source>How to export from the Farnell InOne catalogue</source>
        <translation>So exportieren Sie aus dem Farnell-InOne-Katalog</translation>
    </message>
    <message>
        <source>How to export from the RS Components catalogue</source>
        <translation>So exportieren Sie aus dem Katalog von RS Components</translation>
    </message>
    <message>
        <source>Associate all Imported Products with one Supplier</source>
        <translation>Alle importierten Produkte einem Lieferanten zuordnen</translation>
    </message>
    <message>
        <source>Beginning of Information to Import</source>
        <translation>Beginn der zu importierenden Informationen</translation>
    </message>
    <message>
        <source>Select Information Links</source>
        <translation>Informationsverknüpfungen wählen</translation>
    </message>
    <message>
        <source>ACT! Database Login</source>
        <translation>ACT!-Datenbank-Anmeldung</translation>
    </message>
    <message>
        <source>Please enter the Username and Password for your ACT! Database.</source>
        <translation>Bitte geben Sie den Benutzernamen und das Kennwort Ihrer ACT!-Datenbank ein.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Please enter your Username to continue.</source>
        <translation>Bitte geben Sie Ihren Benutzernamen ein, um fortzufahren.</translation>
    </message>
    <message>
        <source>Import Suppliers from ACT!</source>
        <translation>Lieferanten aus ACT! importieren</translation>
    </message>
    <message>
        <source>ACT! Database:</source>
        <translation>ACT!-Datenbank:</translation>
    </message>
    <message>
        <source>Suppliers Count</source>
        <translation>Anzahl Lieferanten</translation>
    </message>
    <message>
        <source>ACT! Version</source>
        <translation>ACT!-Version</translation>
    </message>
    <message>
        <source>ACT! OLE Version</source>
        <translation>ACT!-OLE-Version</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>Datenbankversion</translation>
    </message>
    <message>
        <source>Select an ACT! database to Import</source>
        <translation>ACT!-Datenbank zum Importieren wählen</translation>
    </message>
    <message>
        <source>ACT! Databases (*.dbf)</source>
        <translation>ACT!-Datenbanken (*.dbf)</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Öffnen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Wird importiert...</translation>
    </message>
    <message>
        <source>The selected ACT! Database requires a User name and Password before it can be imported.</source>
        <translation>Die gewählte ACT!-Datenbank erfordert einen Benutzernamen und ein Kennwort, bevor sie importiert werden kann.</translation>
    </message>
    <message>
        <source>Please try to open the Database again and enter your User name and Password.</source>
        <translation>Bitte öffnen Sie die Datenbank erneut und geben Sie Ihren Benutzernamen und Ihr Kennwort ein.</translation>
    </message>
    <message>
        <source>The User name and Password provided are not valid for this ACT! Database.</source>
        <translation>Der angegebene Benutzername und das Kennwort sind für diese ACT!-Datenbank nicht gültig.</translation>
    </message>
    <message>
        <source>Please try to open the Database again and re-enter your User name and Password.</source>
        <translation>Bitte öffnen Sie die Datenbank erneut und geben Sie Ihren Benutzernamen und Ihr Kennwort nochmals ein.</translation>
    </message>
    <message>
        <source>Your selected file does not seem to be a valid ACT! database.</source>
        <translation>Die gewählte Datei scheint keine gültige ACT!-Datenbank zu sein.</translation>
    </message>
    <message>
        <source>The selected file's extension is not ".dbf"</source>
        <translation>Die Endung der gewählten Datei ist nicht ".dbf"</translation>
    </message>
    <message>
        <source>Please select a different file to import.</source>
        <translation>Bitte wählen Sie eine andere Datei zum Importieren.</translation>
    </message>
    <message>
        <source>Your ACT! Database cannot be opened.  This may be due to:-</source>
        <translation>Ihre ACT!-Datenbank kann nicht geöffnet werden.  Mögliche Gründe:</translation>
    </message>
    <message>
        <source>Your Database may have been created using an incompatible version of ACT!.</source>
        <translation>Ihre Datenbank wurde möglicherweise mit einer inkompatiblen Version von ACT! erstellt.</translation>
    </message>
    <message>
        <source>Your Database may have been Locked by its Administrator.</source>
        <translation>Ihre Datenbank wurde möglicherweise von ihrem Administrator gesperrt.</translation>
    </message>
    <message>
        <source>Your Database may be in use by another copy of ACT!.  Please close down any copies of ACT! that are using this Database.</source>
        <translation>Ihre Datenbank wird möglicherweise von einer anderen ACT!-Instanz verwendet.  Bitte schließen Sie alle ACT!-Instanzen, die diese Datenbank verwenden.</translation>
    </message>
    <message>
        <source>Your ACT! Database has now been imported.</source>
        <translation>Ihre ACT!-Datenbank wurde jetzt importiert.</translation>
    </message>
    <message>
        <source>Startup View</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Contact View</source>
        <translation>Kontaktansicht</translation>
    </message>
    <message>
        <source>Contact List View</source>
        <translation>Kontaktlistenansicht</translation>
    </message>
    <message>
        <source>Groups View</source>
        <translation>Gruppenansicht</translation>
    </message>
    <message>
        <source>Task List View</source>
        <translation>Aufgabenlistenansicht</translation>
    </message>
    <message>
        <source>All Calendar View</source>
        <translation>Alle Kalenderansichten</translation>
    </message>
    <message>
        <source>All Calendar Views</source>
        <translation>Alle Kalenderansichten</translation>
    </message>
    <message>
        <source>ACT! Registration Failed:  Toolbar addition - %1</source>
        <translation>ACT!-Registrierung fehlgeschlagen:  Hinzufügen zur Symbolleiste - %1</translation>
    </message>
    <message>
        <source>ACT! Registration Failed:  Tools Menu addition - %1</source>
        <translation>ACT!-Registrierung fehlgeschlagen:  Hinzufügen zum Menü Extras - %1</translation>
    </message>
    <message>
        <source>ACT! De-Registration Failed:  Toolbar addition - %1</source>
        <translation>ACT!-Abmeldung fehlgeschlagen:  Entfernen aus der Symbolleiste - %1</translation>
    </message>
    <message>
        <source>ACT! De-Registration Failed:  Tools Menu addition - %1</source>
        <translation>ACT!-Abmeldung fehlgeschlagen:  Entfernen aus dem Menü Extras - %1</translation>
    </message>
    <message>
        <source>PROGRAM_NAME: Manage your Purchase Orders</source>
        <translation>PROGRAM_NAME: Verwalten Sie Ihre Bestellungen</translation>
    </message>
    <message>
        <source>Launch PROGRAM_NAME for tracking and processing of your Purchases' orders</source>
        <translation>PROGRAM_NAME starten, um Ihre Bestellungen zu verfolgen und zu bearbeiten</translation>
    </message>
    <message>
        <source>Create a new Purchase Order in PROGRAM_NAME</source>
        <translation>Eine neue Bestellung in PROGRAM_NAME anlegen</translation>
    </message>
    <message>
        <source>An error occurred while trying to Register the %1 command in ACT!.  &quot;%2&quot; does not exist.</source>
        <translation>Beim Registrieren des Befehls %1 in ACT! ist ein Fehler aufgetreten.  „%2“ existiert nicht.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME links with ACT!, which does not appear to be installed on this computer.</source>
        <translation>PROGRAM_NAME arbeitet mit ACT! zusammen, das auf diesem Computer offenbar nicht installiert ist.</translation>
    </message>
    <message>
        <source>To enable this functionality, if ACT! is installed at a later date, choose the Menu Option &quot;Re-Register ACT! Link&quot;.</source>
        <translation>Um diese Funktion zu nutzen, wenn ACT! später installiert wird, wählen Sie den Menüpunkt „Re-Register ACT! Link“.</translation>
    </message>
    <message>
        <source>Please note that PROGRAM_NAME is not currently compatible with ACT! 7/2005/Premium.</source>
        <translation>Bitte beachten Sie, dass PROGRAM_NAME derzeit nicht mit ACT! 7/2005/Premium kompatibel ist.</translation>
    </message>
    <message>
        <source>The ACT! link has been registered successfully!&#xd;
&#xd;
Please restart ACT! for your changes to take effect.</source>
        <translation>Die ACT!-Verknüpfung wurde erfolgreich registriert!&#xd;
&#xd;
Bitte starten Sie ACT! neu, damit Ihre Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>An error occurred while registering the &quot;New Purchase Order&quot; link in ACT!.</source>
        <translation>Beim Registrieren der Verknüpfung „New Purchase Order“ in ACT! ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while de-registering the &quot;PROGRAM_NAME&quot; link in ACT!.</source>
        <translation>Beim Abmelden der Verknüpfung „PROGRAM_NAME“ in ACT! ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The ACT! link has been de-registered successfully!&#xd;
&#xd;
Please restart ACT! for your changes to take effect.</source>
        <translation>Die ACT!-Verknüpfung wurde erfolgreich abgemeldet!&#xd;
&#xd;
Bitte starten Sie ACT! neu, damit Ihre Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>An error occurred while de-registering the &quot;New Purchase Order&quot; link in ACT!.</source>
        <translation>Beim Abmelden der Verknüpfung „New Purchase Order“ in ACT! ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The ACT! DB is not open - aborting.</source>
        <translation>Die ACT!-Datenbank ist nicht geöffnet - Abbruch.</translation>
    </message>
    <message>
        <source>Would you like to re-register the ACT! Link?</source>
        <translation>Möchten Sie die ACT!-Verknüpfung erneut registrieren?</translation>
    </message>
    <message>
        <source>Would you like to de-register the ACT! Link?</source>
        <translation>Möchten Sie die ACT!-Verknüpfung abmelden?</translation>
    </message>
    <message>
        <source>About PROGRAM_NAME</source>
        <translation>Über PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
    </message>
    <message>
        <source>Copyright Notices</source>
        <translation>Urheberrechtshinweise</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Lernprogramm</translation>
    </message>
    <message>
        <source>To start using PROGRAM_NAME, click on the &apos;Exit Tutorial&apos; button.</source>
        <translation>Um mit PROGRAM_NAME zu beginnen, klicken Sie auf die Schaltfläche &apos;Lernprogramm beenden&apos;.</translation>
    </message>
    <message>
        <source>Show this tutorial every time PROGRAM_NAME starts</source>
        <translation>Dieses Lernprogramm bei jedem Start von PROGRAM_NAME zeigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Exit Tutorial</source>
        <translation>Lernprogramm beenden</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>To start using PROGRAM_NAME, click on the &apos;Exit&apos; button.</source>
        <translation>Um mit PROGRAM_NAME zu beginnen, klicken Sie auf die Schaltfläche &apos;Beenden&apos;.</translation>
    </message>
    <message>
        <source>Show these tips every time PROGRAM_NAME starts</source>
        <translation>Diese Tipps bei jedem Start von PROGRAM_NAME zeigen</translation>
    </message>
    <message>
        <source>New Tip</source>
        <translation>Neuer Tipp</translation>
    </message>
    <message>
        <source>Tip %1 of %2</source>
        <translation>Tipp %1 von %2</translation>
    </message>
    <message>
        <source>Export Order to QuickBooks IIF</source>
        <translation>Bestellung als QuickBooks-IIF exportieren</translation>
    </message>
    <message>
        <source>QuickBooks IIF (*.iif)</source>
        <translation>QuickBooks IIF (*.iif)</translation>
    </message>
    <message>
        <source>Your Order could not be exported to the file %1.

%2</source>
        <translation>Ihre Bestellung konnte nicht in die Datei %1 exportiert werden.

%2</translation>
    </message>
    <message>
        <source>Your Order has been exported to QuickBooks IIF Format.</source>
        <translation>Ihre Bestellung wurde im QuickBooks-IIF-Format exportiert.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is written as &quot;%3&quot;</source>
        <translation>%1 „%2“ wird als „%3“ geschrieben</translation>
    </message>
    <message>
        <source>and %1 more values</source>
        <translation>und %1 weitere Werte</translation>
    </message>
    <message>
        <source>A QuickBooks IIF file cannot hold every letter of these values, and QuickBooks will read them as shown:&#xd;
&#xd;
%1&#xd;
&#xd;
Values that differ only in these letters reach QuickBooks as the same name.  Do you wish to export the Order all the same?</source>
        <translation>Eine QuickBooks-IIF-Datei kann nicht jeden Buchstaben dieser Werte aufnehmen, und QuickBooks liest sie wie folgt:&#xd;
&#xd;
%1&#xd;
&#xd;
Werte, die sich nur in diesen Buchstaben unterscheiden, erreichen QuickBooks als derselbe Name.  Möchten Sie die Bestellung trotzdem exportieren?</translation>
    </message>
    <message>
        <source>Your Order has been exported to QuickBooks IIF Format, with these values changed:&#xd;
&#xd;
%1</source>
        <translation>Ihre Bestellung wurde im QuickBooks-IIF-Format exportiert, mit diesen geänderten Werten:&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Welcome to PROGRAM_NAME!</source>
        <translation>Willkommen bei PROGRAM_NAME!</translation>
    </message>
    <message>
        <source>PROGRAM_NAME keeps your purchase orders and quote requests in one place. It follows each order through its life: from authorisation and the supplier&apos;s acknowledgement to receipt of the goods, the invoice and payment. Import your suppliers from your contact manager or mail program, and send status e-mails to the supplier with copies to your colleagues.</source>
        <translation>PROGRAM_NAME verwaltet Ihre Bestellungen und Angebotsanfragen an einem Ort. Es begleitet jede Bestellung durch ihren ganzen Ablauf: von der Freigabe und der Auftragsbestätigung des Lieferanten bis zum Wareneingang, zur Rechnung und zur Zahlung. Importieren Sie Ihre Lieferanten aus Ihrer Kontaktverwaltung oder Ihrem E-Mail-Programm, und senden Sie dem Lieferanten Status-E-Mails mit Kopien an Ihre Kollegen.</translation>
    </message>
    <message>
        <source>Adding a Purchase Order</source>
        <translation>Eine Bestellung hinzufügen</translation>
    </message>
    <message>
        <source>Choose Quotes/Orders &gt; New Order... (the toolbar&apos;s Order button). The order wizard asks for the supplier, its e-mail address and the order number, then the products and quantities, then the order&apos;s progress stages, and shows a summary. On Finish the order is saved as a PDF file, ready to be attached to the e-mail to your supplier.</source>
        <translation>Wählen Sie Angebote/Bestellungen &gt; Neue Bestellung... (die Schaltfläche Bestellung der Symbolleiste). Der Bestellassistent fragt nach dem Lieferanten, seiner E-Mail-Adresse und der Bestellnummer, dann nach den Produkten und Mengen, dann nach den Fortschrittsstufen der Bestellung, und zeigt eine Zusammenfassung. Bei Fertig stellen wird die Bestellung als PDF-Datei gespeichert, bereit als Anhang der E-Mail an Ihren Lieferanten.</translation>
    </message>
    <message>
        <source>Request a Quote</source>
        <translation>Ein Angebot anfordern</translation>
    </message>
    <message>
        <source>Choose Quotes/Orders &gt; Request a Quote... (the toolbar&apos;s Quote button). The same wizard builds the quote request. When the supplier has answered, right-click the request in the order list and choose &apos;Convert Quote Request to Order...&apos;: the lines and the supplier are carried over.</source>
        <translation>Wählen Sie Angebote/Bestellungen &gt; Angebot anfordern... (die Schaltfläche Angebot der Symbolleiste). Derselbe Assistent erstellt die Angebotsanfrage. Hat der Lieferant geantwortet, klicken Sie mit der rechten Maustaste auf die Anfrage in der Bestellliste und wählen &apos;Angebotsanfrage in Bestellung umwandeln...&apos;: die Positionen und der Lieferant werden übernommen.</translation>
    </message>
    <message>
        <source>Update Order or Quote Progress</source>
        <translation>Fortschritt einer Bestellung oder Anfrage aktualisieren</translation>
    </message>
    <message>
        <source>The progress chart under the order list shows the stages of the selected order. Double-click a stage to complete it (or press F9 for the next stage). Where the stage sends an e-mail, the e-mail window opens: add recipients and your own text, then choose &apos;Send Email&apos;, or &apos;Don&apos;t Send Email&apos; to complete the stage without one.</source>
        <translation>Das Fortschrittsdiagramm unter der Bestellliste zeigt die Stufen der gewählten Bestellung. Doppelklicken Sie auf eine Stufe, um sie abzuschließen (oder drücken Sie F9 für die nächste Stufe). Sendet die Stufe eine E-Mail, öffnet sich das E-Mail-Fenster: fügen Sie Empfänger und Ihren eigenen Text hinzu und wählen Sie dann &apos;E-Mail senden&apos;, oder &apos;E-Mail nicht senden&apos;, um die Stufe ohne E-Mail abzuschließen.</translation>
    </message>
    <message>
        <source>Managing Products</source>
        <translation>Produkte verwalten</translation>
    </message>
    <message>
        <source>Products &gt; Import Products... reads your supplier&apos;s price list from a CSV file. Products &gt; Manage Products... lists your products; add or edit one with its description, order code and price, and the order wizard offers it for every order to that supplier.</source>
        <translation>Produkte &gt; Produkte importieren... liest die Preisliste Ihres Lieferanten aus einer CSV-Datei. Produkte &gt; Produkte verwalten... listet Ihre Produkte auf; fügen Sie ein Produkt mit Beschreibung, Bestellnummer und Preis hinzu oder bearbeiten Sie es, und der Bestellassistent bietet es bei jeder Bestellung an diesen Lieferanten an.</translation>
    </message>
    <message>
        <source>Create a Purchase Order, notify Suppliers and Colleagues</source>
        <translation>Eine Bestellung erstellen, Lieferanten und Kollegen benachrichtigen</translation>
    </message>
    <message>
        <source>Every order has its purchase order document, which you can view, print or save as a PDF file. The e-mails to your supplier carry it. To keep colleagues informed, enter their addresses as the copy addresses in Tools &gt; Options..., E-mail: each order e-mail is copied to them.</source>
        <translation>Jede Bestellung hat ihr Bestelldokument, das Sie ansehen, drucken oder als PDF-Datei speichern können. Die E-Mails an Ihren Lieferanten enthalten es. Um Kollegen auf dem Laufenden zu halten, tragen Sie deren Adressen als Kopieadressen unter Extras &gt; Optionen..., E-Mail ein: jede Bestell-E-Mail geht in Kopie an sie.</translation>
    </message>
    <message>
        <source>Management of the Order Progress Stages</source>
        <translation>Verwaltung der Fortschrittsstufen von Bestellungen</translation>
    </message>
    <message>
        <source>Each new order takes its stages from a progress chart template. A simple chart could be &quot;Order Placed,Goods Received.&quot;; a complex one &quot;Order Placed, Order Confirmed, Goods in Transit, Goods Received, Goods Checked Invoice OK to Pay, Payment Sent and Order Complete.&quot; Change the templates with Administration &gt; Manage Progress Chart Templates..., or one order&apos;s stages with Edit &gt; Progress Chart... of the order list&apos;s pop-up menu.</source>
        <translation>Jede neue Bestellung übernimmt ihre Stufen aus einer Vorlage für Fortschrittsdiagramme. Ein einfaches Diagramm wäre &quot;Bestellung aufgegeben, Ware erhalten.&quot;; ein umfangreiches &quot;Bestellung aufgegeben, Bestellung bestätigt, Ware unterwegs, Ware erhalten, Ware geprüft, Zur Zahlung freigegeben, Zahlung geleistet und Bestellung abgeschlossen.&quot; Ändern Sie die Vorlagen mit Verwaltung &gt; Vorlagen für Fortschrittsdiagramme verwalten... oder die Stufen einer Bestellung mit Bearbeiten &gt; Fortschrittsdiagramm... im Kontextmenü der Bestellliste.</translation>
    </message>
    <message>
        <source>Import Your Suppliers from Outlook</source>
        <translation>Lieferanten aus Outlook importieren</translation>
    </message>
    <message>
        <source>In Microsoft Outlook, export your contacts as a comma-separated (CSV) file. Then choose Suppliers &gt; Import Suppliers from .CSV..., pick &quot;Microsoft Outlook&quot; and the file, and match its columns to the supplier&apos;s fields.</source>
        <translation>Exportieren Sie in Microsoft Outlook Ihre Kontakte als kommagetrennte Datei (CSV). Wählen Sie dann Lieferanten &gt; Lieferanten aus .CSV importieren..., wählen Sie &quot;Microsoft Outlook&quot; und die Datei, und ordnen Sie ihre Spalten den Feldern des Lieferanten zu.</translation>
    </message>
    <message>
        <source>Import Your Suppliers from Outlook Express</source>
        <translation>Lieferanten aus Outlook Express importieren</translation>
    </message>
    <message>
        <source>In Outlook Express, export your address book as a text file with commas (CSV). Then choose Suppliers &gt; Import Suppliers from .CSV..., pick &quot;Microsoft Outlook Express&quot; and the file.</source>
        <translation>Exportieren Sie in Outlook Express Ihr Adressbuch als Textdatei mit Kommas (CSV). Wählen Sie dann Lieferanten &gt; Lieferanten aus .CSV importieren..., wählen Sie &quot;Microsoft Outlook Express&quot; und die Datei.</translation>
    </message>
    <message>
        <source>Order Details</source>
        <translation>Bestelldetails</translation>
    </message>
    <message>
        <source>Select an order in the list to see its details: the summary shows its numbers, dates and amounts, the chart its progress, and the tabs beside it the memos and sent e-mails.</source>
        <translation>Wählen Sie eine Bestellung in der Liste, um ihre Details zu sehen: die Zusammenfassung zeigt ihre Nummern, Daten und Beträge, das Diagramm ihren Fortschritt und die Registerkarten daneben die Notizen und gesendeten E-Mails.</translation>
    </message>
    <message>
        <source>Multi-Item Orders</source>
        <translation>Bestellungen mit mehreren Positionen</translation>
    </message>
    <message>
        <source>An order may hold as many lines as you need. In the wizard&apos;s items step, add each product with its quantity; the totals, discount, taxes and delivery charge are worked out for you.</source>
        <translation>Eine Bestellung kann so viele Positionen enthalten, wie Sie brauchen. Fügen Sie im Positionsschritt des Assistenten jedes Produkt mit seiner Menge hinzu; Summen, Rabatt, Steuern und Versandkosten werden für Sie berechnet.</translation>
    </message>
    <message>
        <source>Adding an Order</source>
        <translation>Eine Bestellung hinzufügen</translation>
    </message>
    <message>
        <source>Click Order on the toolbar, or choose Quotes/Orders &gt; New Order..., to start the order wizard.</source>
        <translation>Klicken Sie in der Symbolleiste auf Bestellung oder wählen Sie Angebote/Bestellungen &gt; Neue Bestellung..., um den Bestellassistenten zu starten.</translation>
    </message>
    <message>
        <source>Click Quote on the toolbar to ask a supplier for prices. MultiQuote sends the same request to several suppliers at once.</source>
        <translation>Klicken Sie in der Symbolleiste auf Angebot, um einen Lieferanten nach Preisen zu fragen. Mehrfachanfrage sendet dieselbe Anfrage an mehrere Lieferanten zugleich.</translation>
    </message>
    <message>
        <source>Convert Quote Request to Order</source>
        <translation>Angebotsanfrage in Bestellung umwandeln</translation>
    </message>
    <message>
        <source>When a quote is accepted, right-click the quote request in the list and choose &apos;Convert Quote Request to Order...&apos;. Nothing needs to be typed again.</source>
        <translation>Wird ein Angebot angenommen, klicken Sie mit der rechten Maustaste auf die Angebotsanfrage in der Liste und wählen &apos;Angebotsanfrage in Bestellung umwandeln...&apos;. Nichts muss neu eingegeben werden.</translation>
    </message>
    <message>
        <source>Printing Orders</source>
        <translation>Bestellungen drucken</translation>
    </message>
    <message>
        <source>Select an order and click Print on the toolbar, or View to see it on screen first. The preview saves it as a PDF file too.</source>
        <translation>Wählen Sie eine Bestellung und klicken Sie in der Symbolleiste auf Drucken, oder auf Ansehen, um sie zuerst am Bildschirm zu sehen. Die Vorschau speichert sie auch als PDF-Datei.</translation>
    </message>
    <message>
        <source>Importing Product Data</source>
        <translation>Produktdaten importieren</translation>
    </message>
    <message>
        <source>Products &gt; Import Products... reads a supplier&apos;s price list from a CSV or text file, so your products are ready to pick in every order.</source>
        <translation>Produkte &gt; Produkte importieren... liest die Preisliste eines Lieferanten aus einer CSV- oder Textdatei, sodass Ihre Produkte in jeder Bestellung zur Auswahl stehen.</translation>
    </message>
    <message>
        <source>Creating a Purchase Order</source>
        <translation>Eine Bestellung erstellen</translation>
    </message>
    <message>
        <source>When you finish the order wizard, the purchase order is saved as a PDF file in your data folder, ready to print or to e-mail.</source>
        <translation>Wenn Sie den Bestellassistenten abschließen, wird die Bestellung als PDF-Datei in Ihrem Datenordner gespeichert, bereit zum Drucken oder zum Versand per E-Mail.</translation>
    </message>
    <message>
        <source>No Retyping of Data</source>
        <translation>Keine Daten neu eingeben</translation>
    </message>
    <message>
        <source>Copy... on an order&apos;s pop-up menu starts a new order from an old one, with its supplier and lines.</source>
        <translation>Kopieren... im Kontextmenü einer Bestellung beginnt eine neue Bestellung aus einer alten, mit deren Lieferant und Positionen.</translation>
    </message>
    <message>
        <source>Different Email Accounts</source>
        <translation>Verschiedene E-Mail-Konten</translation>
    </message>
    <message>
        <source>Tools &gt; Options..., E-mail, holds up to three e-mail accounts. Choose the one to send from with the e-mail button at the top of the window.</source>
        <translation>Extras &gt; Optionen..., E-Mail, nimmt bis zu drei E-Mail-Konten auf. Wählen Sie das Konto für den Versand mit der E-Mail-Schaltfläche oben im Fenster.</translation>
    </message>
    <message>
        <source>Memos and Tasks</source>
        <translation>Notizen und Aufgaben</translation>
    </message>
    <message>
        <source>Keep notes about an order as memos, and use Order Reminders to be reminded about an order on the day you choose.</source>
        <translation>Halten Sie Notizen zu einer Bestellung fest, und lassen Sie sich mit den Bestellerinnerungen am gewünschten Tag an eine Bestellung erinnern.</translation>
    </message>
    <message>
        <source>Complete an Order Stage</source>
        <translation>Eine Bestellstufe abschließen</translation>
    </message>
    <message>
        <source>Double-click a stage of the progress chart to complete it, or press F9 to complete the next stage of the selected order.</source>
        <translation>Doppelklicken Sie auf eine Stufe des Fortschrittsdiagramms, um sie abzuschließen, oder drücken Sie F9, um die nächste Stufe der gewählten Bestellung abzuschließen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME %1 (build %2)
Copyright (C) Tormwell Ltd. All rights reserved.</source>
        <translation>PROGRAM_NAME %1 (Build %2)
Copyright (C) Tormwell Ltd. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME is built with the following software, each under its own licence.</source>
        <translation>PROGRAM_NAME verwendet die folgende Software, jeweils unter ihrer eigenen Lizenz.</translation>
    </message>
    <message>
        <source>Qt %1
Copyright (C) The Qt Company Ltd. and other contributors.
The Qt libraries are used under the GNU Lesser General Public License version 3 (LGPL-3.0). PROGRAM_NAME uses them as shared libraries: you may replace them with your own build of Qt %1 or a compatible later version, and the program links with it when it starts. The source code of Qt is available from https://download.qt.io/ and, for the libraries of your Linux distribution, from its source packages (on Debian: apt-get source qt6-base). The Qt Charts module is used under the GNU General Public License version 3 (GPL-3.0).</source>
        <translation>Qt %1
Copyright (C) The Qt Company Ltd. und weitere Mitwirkende.
Die Qt-Bibliotheken werden unter der GNU Lesser General Public License Version 3 (LGPL-3.0) verwendet. PROGRAM_NAME nutzt sie als gemeinsam genutzte Bibliotheken: Sie dürfen sie durch Ihre eigene Übersetzung von Qt %1 oder einer kompatiblen späteren Version ersetzen, mit der das Programm beim Start gebunden wird. Der Quellcode von Qt ist unter https://download.qt.io/ erhältlich und für die Bibliotheken Ihrer Linux-Distribution aus deren Quellpaketen (unter Debian: apt-get source qt6-base). Das Modul Qt Charts wird unter der GNU General Public License Version 3 (GPL-3.0) verwendet.</translation>
    </message>
    <message>
        <source>libcurl %1
Copyright (C) Daniel Stenberg and many contributors.
Used under the curl licence (an MIT-style licence).</source>
        <translation>libcurl %1
Copyright (C) Daniel Stenberg und viele Mitwirkende.
Verwendet unter der curl-Lizenz (einer Lizenz nach Art der MIT-Lizenz).</translation>
    </message>
    <message>
        <source>libzip %1
Copyright (C) Dieter Baron and Thomas Klausner.
Used under the 3-clause BSD licence.</source>
        <translation>libzip %1
Copyright (C) Dieter Baron und Thomas Klausner.
Verwendet unter der BSD-Lizenz mit drei Klauseln.</translation>
    </message>
    <message>
        <source>zlib %1
Copyright (C) Jean-loup Gailly and Mark Adler.
Used under the zlib licence.</source>
        <translation>zlib %1
Copyright (C) Jean-loup Gailly und Mark Adler.
Verwendet unter der zlib-Lizenz.</translation>
    </message>
    <message>
        <source>SQLite %1
The SQLite database library is in the public domain.</source>
        <translation>SQLite %1
Die Datenbankbibliothek SQLite ist gemeinfrei (Public Domain).</translation>
    </message>
    <message>
        <source>OpenSSL
Copyright (C) The OpenSSL Project Authors.
Used (by libcurl for secure connections, and for checking the signatures of program updates) under the Apache License 2.0.</source>
        <translation>OpenSSL
Copyright (C) The OpenSSL Project Authors.
Verwendet (von libcurl für sichere Verbindungen und zur Prüfung der Signaturen von Programm-Updates) unter der Apache License 2.0.</translation>
    </message>
    <message>
        <source>DejaVu fonts
Copyright (C) Bitstream, Inc. and the DejaVu authors.
Used under the Bitstream Vera Fonts licence; the DejaVu changes are in the public domain.</source>
        <translation>DejaVu-Schriften
Copyright (C) Bitstream, Inc. und die DejaVu-Autoren.
Verwendet unter der Lizenz der Bitstream Vera Fonts; die DejaVu-Änderungen sind gemeinfrei (Public Domain).</translation>
    </message>
    <message>
        <source>Liberation fonts
Copyright (C) Red Hat, Inc.
Used under the SIL Open Font License, version 1.1.</source>
        <translation>Liberation-Schriften
Copyright (C) Red Hat, Inc.
Verwendet unter der SIL Open Font License, Version 1.1.</translation>
    </message>
    <message>
        <source>Sorry for the inconvenience, PROGRAM_NAME has experienced a problem.  To help us improve PROGRAM_NAME, please send the information below to us using the Email button, or manually email it to %1.</source>
        <translation>Entschuldigen Sie die Unannehmlichkeiten, in PROGRAM_NAME ist ein Problem aufgetreten.  Damit wir PROGRAM_NAME verbessern können, senden Sie uns bitte die folgenden Informationen über die E-Mail-Schaltfläche oder per E-Mail an %1.</translation>
    </message>
    <message>
        <source>If you encounter problems with PROGRAM_NAME or have any other comments, please send the information below to us using the Email button, or manually email it to %1.</source>
        <translation>Wenn Sie Probleme mit PROGRAM_NAME haben oder andere Anmerkungen, senden Sie uns bitte die folgenden Informationen über die E-Mail-Schaltfläche oder per E-Mail an %1.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has encountered a Problem!</source>
        <translation>In PROGRAM_NAME ist ein Problem aufgetreten!</translation>
    </message>
    <message>
        <source>Send Info to Support</source>
        <translation>Informationen an den Support senden</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Idea from %1 on %2</source>
        <translation>PROGRAM_NAME-Idee von %1 am %2</translation>
    </message>
    <message>
        <source>Your attached file cannot be included with this message.</source>
        <translation>Die angehängte Datei kann dieser Nachricht nicht beigefügt werden.</translation>
    </message>
    <message>
        <source>Your attached file is greater than 1 MB and may not be sent.</source>
        <translation>Die angehängte Datei ist größer als 1 MB und darf nicht gesendet werden.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME: Problem Report</source>
        <translation>PROGRAM_NAME: Problembericht</translation>
    </message>
    <message>
        <source>Description of problem (please let us know what you were doing before the error message - for example adding a new Order, editing an Order, printing an Order)</source>
        <translation>Beschreibung des Problems (bitte teilen Sie uns mit, was Sie vor der Fehlermeldung getan haben, z. B. eine neue Bestellung angelegt, eine Bestellung bearbeitet oder eine Bestellung gedruckt)</translation>
    </message>
    <message>
        <source>Email to Support using default Email Account in PROGRAM_NAME</source>
        <translation>Mit dem Standard-E-Mail-Konto in PROGRAM_NAME an den Support senden</translation>
    </message>
    <message>
        <source>Email to Support using your normal Email Client</source>
        <translation>Mit Ihrem gewohnten E-Mail-Programm an den Support senden</translation>
    </message>
    <message>
        <source>Copy Information to Clipboard</source>
        <translation>Informationen in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Continue Working</source>
        <translation>Weiterarbeiten</translation>
    </message>
    <message>
        <source>Exit PROGRAM_NAME</source>
        <translation>PROGRAM_NAME beenden</translation>
    </message>
    <message>
        <source>The Error Information has been copied to the Clipboard</source>
        <translation>Die Fehlerinformationen wurden in die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>Please enter a Problem Description before Emailing to Support.</source>
        <translation>Bitte geben Sie eine Problembeschreibung ein, bevor Sie die E-Mail an den Support senden.</translation>
    </message>
    <message>
        <source>Your Email Options have not been configured for the default account.</source>
        <translation>Ihre E-Mail-Optionen wurden für das Standardkonto nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Would you like to configure your Email Options now?</source>
        <translation>Möchten Sie Ihre E-Mail-Optionen jetzt einrichten?</translation>
    </message>
    <message>
        <source>Please enter your own Email address, and that of the person who co-ordinates your work, in the Email Settings tab.</source>
        <translation>Bitte geben Sie auf der Registerkarte E-Mail-Einstellungen Ihre eigene E-Mail-Adresse und die der Person ein, die Ihre Arbeit koordiniert.</translation>
    </message>
    <message>
        <source>Your Email options have not been configured for this account.</source>
        <translation>Ihre E-Mail-Optionen wurden für dieses Konto nicht eingerichtet.</translation>
    </message>
    <message>
        <source>Your Support Information has been Emailed successfully.  Please press the Continue or Exit button to continue.</source>
        <translation>Ihre Support-Informationen wurden erfolgreich per E-Mail gesendet.  Bitte klicken Sie auf Weiterarbeiten oder Beenden, um fortzufahren.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME will now open up a blank email window with your normal Email Client (e.g. Microsoft Outlook, Microsoft Outlook Express).</source>
        <translation>PROGRAM_NAME öffnet jetzt ein leeres E-Mail-Fenster in Ihrem gewohnten E-Mail-Programm (z. B. Microsoft Outlook, Microsoft Outlook Express).</translation>
    </message>
    <message>
        <source>The Support Information has also been copied to your Clipboard.  Please type in the problem you are experiencing and then paste in the Support Information beneath it and send the email to us at %1.</source>
        <translation>Die Support-Informationen wurden außerdem in Ihre Zwischenablage kopiert.  Bitte beschreiben Sie Ihr Problem, fügen Sie die Support-Informationen darunter ein und senden Sie die E-Mail an %1.</translation>
    </message>
    <message>
        <source>An error occurred while displaying the Options dialog.</source>
        <translation>Beim Anzeigen des Optionen-Dialogs ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Ideen</translation>
    </message>
    <message>
        <source>My Idea</source>
        <translation>Meine Idee</translation>
    </message>
    <message>
        <source>Your Idea:</source>
        <translation>Ihre Idee:</translation>
    </message>
    <message>
        <source>Attach a File (Max. 1 MB)</source>
        <translation>Datei anhängen (max. 1 MB)</translation>
    </message>
    <message>
        <source>Email Progress</source>
        <translation>E-Mail-Fortschritt</translation>
    </message>
    <message>
        <source>No Attachment</source>
        <translation>Kein Anhang</translation>
    </message>
    <message>
        <source>Attach File to E-mail</source>
        <translation>Datei an E-Mail anhängen</translation>
    </message>
    <message>
        <source>The Idea has been sent.</source>
        <translation>Die Idee wurde gesendet.</translation>
    </message>
    <message>
        <source>For information and guidance on submitting Technical Support enquiries, please see the PROGRAM_NAME Help and website.</source>
        <translation>Informationen und Hinweise zu Anfragen an den technischen Support finden Sie in der PROGRAM_NAME-Hilfe und auf der Website.</translation>
    </message>
    <message>
        <source>The Web Update Information URLs&apos; list was created with an different version of PROGRAM_NAME.  Please upgrade to a newer version to open this File.</source>
        <translation>Die Liste der Web-Update-Adressen wurde mit einer anderen Version von PROGRAM_NAME erstellt.  Bitte aktualisieren Sie auf eine neuere Version, um diese Datei zu öffnen.</translation>
    </message>
    <message>
        <source>An error has occurred while loading the Web Update Information URLs&apos; list.</source>
        <translation>Beim Laden der Liste der Web-Update-Adressen ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error has occurred while saving the Web Update Information URLs&apos; list.  Please ensure that you have write permissions for the Folder you are trying to save to.</source>
        <translation>Beim Speichern der Liste der Web-Update-Adressen ist ein Fehler aufgetreten.  Bitte stellen Sie sicher, dass Sie Schreibrechte für den Ordner haben, in den gespeichert werden soll.</translation>
    </message>
    <message>
        <source>Error - %1</source>
        <translation>Fehler - %1</translation>
    </message>
    <message>
        <source>%1 Build %2 - Released on %3</source>
        <translation>%1 Build %2 - Veröffentlicht am %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>An error occurred while processing the Web Update information from the Server.</source>
        <translation>Beim Verarbeiten der Web-Update-Informationen des Servers ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The Web Update Server Information is not compatible with this version of PROGRAM_NAME.  Please upgrade to a newer version to regain access to Web Update.</source>
        <translation>Die Informationen des Web-Update-Servers sind mit dieser Version von PROGRAM_NAME nicht kompatibel.  Bitte aktualisieren Sie auf eine neuere Version, um das Web-Update wieder nutzen zu können.</translation>
    </message>
    <message>
        <source>File specified for CRC32 Value Generation does not exist.  CRC32 Generation aborted.</source>
        <translation>Die für die CRC32-Berechnung angegebene Datei existiert nicht.  CRC32-Berechnung abgebrochen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below for the Automatic Program Backup:</source>
        <translation>PROGRAM_NAME konnte den folgenden Ordner für die automatische Programmsicherung nicht anlegen:</translation>
    </message>
    <message>
        <source>The Automatic Program Backup has been aborted.</source>
        <translation>Die automatische Programmsicherung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME encountered an error while creating the Automatic Program Backup.</source>
        <translation>PROGRAM_NAME ist beim Erstellen der automatischen Programmsicherung auf einen Fehler gestoßen.</translation>
    </message>
    <message>
        <source>Transfer ended with code %1 - %2</source>
        <translation>Übertragung beendet mit Code %1 - %2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>A Read Timeout has occurred while downloading the Update.</source>
        <translation>Beim Herunterladen des Updates ist eine Zeitüberschreitung aufgetreten.</translation>
    </message>
    <message>
        <source>Complete update file was not downloaded</source>
        <translation>Die Update-Datei wurde nicht vollständig heruntergeladen</translation>
    </message>
    <message>
        <source>An Error occurred while saving the Update File to your computer.</source>
        <translation>Beim Speichern der Update-Datei auf Ihrem Computer ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while checking the contents of the Update.  Please try again.</source>
        <translation>Beim Prüfen des Inhalts des Updates ist ein Fehler aufgetreten.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The downloaded Update File was replaced by another file before it could be checked, so it was not used.  Please try again.</source>
        <translation>Die heruntergeladene Update-Datei wurde durch eine andere Datei ersetzt, bevor sie geprüft werden konnte, und wurde daher nicht verwendet.  Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Check for an updated version of PROGRAM_NAME!</source>
        <translation>Nach einer neueren Version von PROGRAM_NAME suchen!</translation>
    </message>
    <message>
        <source>Your Version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Web Update Server:</source>
        <translation>Web-Update-Server:</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Update-Informationen</translation>
    </message>
    <message>
        <source>Update Information &gt;&gt;</source>
        <translation>Update-Informationen &gt;&gt;</translation>
    </message>
    <message>
        <source>Update Later</source>
        <translation>Später aktualisieren</translation>
    </message>
    <message>
        <source>Changes in the Update</source>
        <translation>Änderungen im Update</translation>
    </message>
    <message>
        <source>Update Now! &gt;&gt;</source>
        <translation>Jetzt aktualisieren! &gt;&gt;</translation>
    </message>
    <message>
        <source>A problem has occurred while attempting to access the Web Update.</source>
        <translation>Beim Zugriff auf das Web-Update ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Please try again later, as there may be a problem with your Internet connection or the Update Servers.  </source>
        <translation>Bitte versuchen Sie es später erneut, da möglicherweise ein Problem mit Ihrer Internetverbindung oder den Update-Servern vorliegt.  </translation>
    </message>
    <message>
        <source>If you continue to experience problems, you can also download your Update from our Web Site.</source>
        <translation>Wenn die Probleme weiterhin bestehen, können Sie Ihr Update auch von unserer Website herunterladen.</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Fehlerdetails</translation>
    </message>
    <message>
        <source>Exit and Update Later</source>
        <translation>Beenden und später aktualisieren</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Heruntergeladen:</translation>
    </message>
    <message>
        <source>Download Remaining:</source>
        <translation>Verbleibender Download:</translation>
    </message>
    <message>
        <source>Transfer Rate:</source>
        <translation>Übertragungsrate:</translation>
    </message>
    <message>
        <source>Resume Update</source>
        <translation>Update fortsetzen</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Update abbrechen</translation>
    </message>
    <message>
        <source>Install Update Now! &gt;&gt;</source>
        <translation>Update jetzt installieren! &gt;&gt;</translation>
    </message>
    <message>
        <source>Please wait while PROGRAM_NAME checks for an updated version!</source>
        <translation>Bitte warten Sie, während PROGRAM_NAME nach einer neueren Version sucht!</translation>
    </message>
    <message>
        <source>The updated version of PROGRAM_NAME contains many great new features!</source>
        <translation>Die neue Version von PROGRAM_NAME enthält viele großartige neue Funktionen!</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Nicht getestet</translation>
    </message>
    <message>
        <source>Copying... Please Wait</source>
        <translation>Kopieren... Bitte warten</translation>
    </message>
    <message>
        <source>File Creation Test</source>
        <translation>Test der Dateierstellung</translation>
    </message>
    <message>
        <source>File Write Test</source>
        <translation>Test des Dateischreibens</translation>
    </message>
    <message>
        <source>File Read Test</source>
        <translation>Test des Dateilesens</translation>
    </message>
    <message>
        <source>Copy PROGRAM_NAME Database</source>
        <translation>PROGRAM_NAME-Datenbank kopieren</translation>
    </message>
    <message>
        <source>Access PROGRAM_NAME Database</source>
        <translation>Zugriff auf die PROGRAM_NAME-Datenbank</translation>
    </message>
    <message>
        <source>Update PROGRAM_NAME Database ADO Link</source>
        <translation>ADO-Verbindung der PROGRAM_NAME-Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>Created Shared Database Backup Folder</source>
        <translation>Gemeinsamer Datenbank-Sicherungsordner erstellt</translation>
    </message>
    <message>
        <source>Create the Shared Purchase Order PDF Folder</source>
        <translation>Gemeinsamen PDF-Ordner für Bestellungen erstellen</translation>
    </message>
    <message>
        <source>PDF Saving Test</source>
        <translation>Test der PDF-Speicherung</translation>
    </message>
    <message>
        <source>Transfer Order PDF&apos;s</source>
        <translation>Bestell-PDFs übertragen</translation>
    </message>
    <message>
        <source>The Order PDF Transfer has been aborted.</source>
        <translation>Die Übertragung der Bestell-PDFs wurde abgebrochen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate the folders for the Order PDF Transfer.</source>
        <translation>PROGRAM_NAME konnte die Ordner für die Übertragung der Bestell-PDFs nicht finden.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME encountered an error while Transferring the Order PDF&apos;s.</source>
        <translation>Bei der Übertragung der Bestell-PDFs ist in PROGRAM_NAME ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while updating the PROGRAM_NAME ADO Link that PROGRAM_NAME was unable to recover from.  Please restart PROGRAM_NAME and if problems occur contact Support.</source>
        <translation>Beim Aktualisieren der ADO-Verbindung von PROGRAM_NAME ist ein Fehler aufgetreten, den PROGRAM_NAME nicht beheben konnte.  Bitte starten Sie PROGRAM_NAME neu und wenden Sie sich bei Problemen an den Support.</translation>
    </message>
    <message>
        <source>Step %1 of 6</source>
        <translation>Schritt %1 von 6</translation>
    </message>
    <message>
        <source>Networking and Sharing Wizard</source>
        <translation>Assistent für Netzwerk und Freigabe</translation>
    </message>
    <message>
        <source>The Networking and Sharing Wizard helps you to use PROGRAM_NAME within your company.</source>
        <translation>Der Assistent für Netzwerk und Freigabe hilft Ihnen, PROGRAM_NAME in Ihrem Unternehmen gemeinsam zu nutzen.</translation>
    </message>
    <message>
        <source>Welcome to the Networking and Sharing Wizard</source>
        <translation>Willkommen beim Assistenten für Netzwerk und Freigabe</translation>
    </message>
    <message>
        <source>This Wizard lets the people in your team work with one PROGRAM_NAME Orders Database kept in a Shared Folder on your network.  It tests that the Folder can be used, moves or connects your Database to it and can share your Purchase Order PDF&apos;s and your Purchase Order/Quote Request Numbers there too.</source>
        <translation>Mit diesem Assistenten arbeiten die Mitglieder Ihres Teams mit einer PROGRAM_NAME-Bestelldatenbank in einem freigegebenen Ordner Ihres Netzwerks.  Er prüft, ob der Ordner genutzt werden kann, verschiebt oder verbindet Ihre Datenbank dorthin und kann dort auch Ihre Bestell-PDFs und Ihre Bestell-/Angebotsanfragenummern freigeben.</translation>
    </message>
    <message>
        <source>The Shared Folder must be on a reliable network file system that every computer reaches under a stable path.  PROGRAM_NAME&apos;s own lock file in that Folder guards every change, so that only one computer changes the Orders at a time and the others are told to update.</source>
        <translation>Der freigegebene Ordner muss auf einem zuverlässigen Netzwerk-Dateisystem liegen, das jeder Computer unter einem festen Pfad erreicht.  Die eigene Sperrdatei von PROGRAM_NAME in diesem Ordner schützt jede Änderung, sodass immer nur ein Computer die Bestellungen ändert und die anderen zur Aktualisierung aufgefordert werden.</translation>
    </message>
    <message>
        <source>How would you like to use PROGRAM_NAME?</source>
        <translation>Wie möchten Sie PROGRAM_NAME nutzen?</translation>
    </message>
    <message>
        <source>I use PROGRAM_NAME on my computer and I would like others to be able to work with my Orders.</source>
        <translation>Ich nutze PROGRAM_NAME auf meinem Computer und möchte, dass andere mit meinen Bestellungen arbeiten können.</translation>
    </message>
    <message>
        <source>A colleague has already shared their Orders.</source>
        <translation>Ein Kollege hat seine Bestellungen bereits freigegeben.</translation>
    </message>
    <message>
        <source>Tell me more..</source>
        <translation>Mehr erfahren..</translation>
    </message>
    <message>
        <source>Tell me more about sharing my Orders</source>
        <translation>Mehr über das Freigeben meiner Bestellungen</translation>
    </message>
    <message>
        <source>Tell me more about joining shared Orders</source>
        <translation>Mehr über das Mitnutzen freigegebener Bestellungen</translation>
    </message>
    <message>
        <source>Sharing your Orders</source>
        <translation>Ihre Bestellungen freigeben</translation>
    </message>
    <message>
        <source>PROGRAM_NAME copies your Orders Database into the Shared Folder you choose and from then on works with that copy.  Your colleagues then run this Wizard on their computers and choose that they join Orders already shared.</source>
        <translation>PROGRAM_NAME kopiert Ihre Bestelldatenbank in den gewählten freigegebenen Ordner und arbeitet von da an mit dieser Kopie.  Ihre Kollegen führen diesen Assistenten dann auf ihren Computern aus und wählen, dass sie bereits freigegebene Bestellungen mitnutzen.</translation>
    </message>
    <message>
        <source>Joining shared Orders</source>
        <translation>Freigegebene Bestellungen mitnutzen</translation>
    </message>
    <message>
        <source>Choose the Shared Folder in which a colleague&apos;s PROGRAM_NAME Orders Database already lies.  PROGRAM_NAME tests that it can work with it and then uses it instead of the Database on your computer, which stays as it is.</source>
        <translation>Wählen Sie den freigegebenen Ordner, in dem die PROGRAM_NAME-Bestelldatenbank eines Kollegen bereits liegt.  PROGRAM_NAME prüft, ob es damit arbeiten kann, und nutzt sie dann anstelle der Datenbank auf Ihrem Computer, die unverändert bleibt.</translation>
    </message>
    <message>
        <source>Current Database Folder:</source>
        <translation>Aktueller Datenbankordner:</translation>
    </message>
    <message>
        <source>Shared Database Folder:</source>
        <translation>Freigegebener Datenbankordner:</translation>
    </message>
    <message>
        <source>Select Database Shared Folder</source>
        <translation>Freigegebenen Datenbankordner auswählen</translation>
    </message>
    <message>
        <source>Share your Purchase Order PDF&apos;s</source>
        <translation>Ihre Bestell-PDFs freigeben</translation>
    </message>
    <message>
        <source>Current Purchase Order PDF Folder:</source>
        <translation>Aktueller PDF-Ordner für Bestellungen:</translation>
    </message>
    <message>
        <source>Yes, I would like to let others see my PDF Purchase Orders by saving them to the Shared Database Folder.</source>
        <translation>Ja, andere sollen meine PDF-Bestellungen sehen können; sie werden im freigegebenen Datenbankordner gespeichert.</translation>
    </message>
    <message>
        <source>No, please keep my PDF Purchase Order Folder settings the same as they are currently.</source>
        <translation>Nein, die Einstellungen meines PDF-Ordners für Bestellungen sollen unverändert bleiben.</translation>
    </message>
    <message>
        <source>I would also like to transfer my existing Order PDF&apos;s to the Shared Database Folder.</source>
        <translation>Außerdem möchte ich meine vorhandenen Bestell-PDFs in den freigegebenen Datenbankordner übertragen.</translation>
    </message>
    <message>
        <source>Share your Purchase Order/Quote Request Numbers</source>
        <translation>Ihre Bestell-/Angebotsanfragenummern freigeben</translation>
    </message>
    <message>
        <source>Current Purchase Order/Quote Request Numbers Folder:</source>
        <translation>Aktueller Ordner der Bestell-/Angebotsanfragenummern:</translation>
    </message>
    <message>
        <source>Yes, I would like to share my Purchase Order/Quote Request Number settings with my team.</source>
        <translation>Ja, ich möchte die Einstellungen meiner Bestell-/Angebotsanfragenummern mit meinem Team teilen.</translation>
    </message>
    <message>
        <source>No, I would like to keep my Purchase Order/Quote Request Number settings separate.</source>
        <translation>Nein, ich möchte die Einstellungen meiner Bestell-/Angebotsanfragenummern getrennt halten.</translation>
    </message>
    <message>
        <source>Startup Wizard</source>
        <translation>Startassistent</translation>
    </message>
    <message>
        <source>Startup Wizard:  Your Details</source>
        <translation>Startassistent:  Ihre Angaben</translation>
    </message>
    <message>
        <source>Startup Wizard:  Your Company Details</source>
        <translation>Startassistent:  Angaben zu Ihrer Firma</translation>
    </message>
    <message>
        <source>Startup Wizard:  Your Tax Details</source>
        <translation>Startassistent:  Ihre Steuerangaben</translation>
    </message>
    <message>
        <source>Startup Wizard:  Import Suppliers</source>
        <translation>Startassistent:  Lieferanten importieren</translation>
    </message>
    <message>
        <source>Startup Wizard:  Import Products</source>
        <translation>Startassistent:  Produkte importieren</translation>
    </message>
    <message>
        <source>Startup Wizard:  Email Server</source>
        <translation>Startassistent:  E-Mail-Server</translation>
    </message>
    <message>
        <source>Startup Wizard:  Completion</source>
        <translation>Startassistent:  Abschluss</translation>
    </message>
    <message>
        <source>Enter and review initial settings for PROGRAM_NAME.</source>
        <translation>Geben Sie die ersten Einstellungen für PROGRAM_NAME ein und prüfen Sie sie.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Skip &gt;&gt;</source>
        <translation>Überspringen &gt;&gt;</translation>
    </message>
    <message>
        <source>Please enter your Name and Company below.  Please note that these details cannot be changed, once entered.</source>
        <translation>Bitte geben Sie unten Ihren Namen und Ihre Firma ein.  Bitte beachten Sie, dass diese Angaben nach der Eingabe nicht mehr geändert werden können.</translation>
    </message>
    <message>
        <source>If you would like to share PROGRAM_NAME with multiple users in your Network, please ensure that each person who installs PROGRAM_NAME enters a different Name.</source>
        <translation>Wenn Sie PROGRAM_NAME mit mehreren Benutzern in Ihrem Netzwerk teilen möchten, achten Sie bitte darauf, dass jede Person, die PROGRAM_NAME installiert, einen anderen Namen eingibt.</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Mein Name</translation>
    </message>
    <message>
        <source>My Company</source>
        <translation>Meine Firma</translation>
    </message>
    <message>
        <source>You can also enter some additional details about your Company that will appear on you Purchase Orders.  You can enter this now, or later in the Options menu!</source>
        <translation>Sie können auch weitere Angaben zu Ihrer Firma eingeben, die auf Ihren Bestellungen erscheinen.  Sie können dies jetzt tun oder später im Menü Optionen!</translation>
    </message>
    <message>
        <source>Address 1:</source>
        <translation>Adresse 1:</translation>
    </message>
    <message>
        <source>Address 2:</source>
        <translation>Adresse 2:</translation>
    </message>
    <message>
        <source>Address 3:</source>
        <translation>Adresse 3:</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>State / Region:</source>
        <translation>Bundesland / Region:</translation>
    </message>
    <message>
        <source>Postal Code / Zip:</source>
        <translation>Postleitzahl:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Leave until later</source>
        <translation>Auf später verschieben</translation>
    </message>
    <message>
        <source>Import from text or .csv file</source>
        <translation>Aus Text- oder .csv-Datei importieren</translation>
    </message>
    <message>
        <source>Import from ACT!</source>
        <translation>Aus ACT! importieren</translation>
    </message>
    <message>
        <source>PROGRAM_NAME sends your e-mails through your office&apos;s outgoing (SMTP) mail server.  Where the settings of an e-mail account could be found in another e-mail program on this computer, they have been filled in below.</source>
        <translation>PROGRAM_NAME versendet Ihre E-Mails über den Postausgangsserver (SMTP) Ihres Büros.  Wurden die Einstellungen eines E-Mail-Kontos in einem anderen E-Mail-Programm auf diesem Computer gefunden, sind sie unten bereits eingetragen.</translation>
    </message>
    <message>
        <source>If your mail server asks you to log in, you can set this up afterwards in the E-mail settings of Options in the Tools menu.</source>
        <translation>Wenn Ihr Mailserver eine Anmeldung verlangt, können Sie diese anschließend in den E-Mail-Einstellungen unter Optionen im Menü Extras einrichten.</translation>
    </message>
    <message>
        <source>Your E-mail Address</source>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>SMTP Server (in the Office)</source>
        <translation>SMTP-Server (im Büro)</translation>
    </message>
    <message>
        <source>SMTP Port</source>
        <translation>SMTP-Port</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Herzlichen Glückwunsch!</translation>
    </message>
    <message>
        <source>You have completed the Networking and Sharing Wizard successfully.</source>
        <translation>Sie haben den Assistenten für Netzwerk und Freigabe erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Please press &apos;Finish&apos; to return to Purvexa.</source>
        <translation>Bitte klicken Sie auf &apos;Fertig stellen&apos;, um zu Purvexa zurückzukehren.</translation>
    </message>
    <message>
        <source>Please make a selection before preceeding with the Wizard.</source>
        <translation>Bitte treffen Sie eine Auswahl, bevor Sie mit dem Assistenten fortfahren.</translation>
    </message>
    <message>
        <source>Select the Database Shared Folder</source>
        <translation>Freigegebenen Datenbankordner auswählen</translation>
    </message>
    <message>
        <source>When you have selected your Folder, PROGRAM_NAME will test it to ensure that it can access it correctly and will then set the Database Location to that Folder.</source>
        <translation>Wenn Sie Ihren Ordner ausgewählt haben, prüft PROGRAM_NAME, ob es korrekt darauf zugreifen kann, und legt dann den Datenbankspeicherort auf diesen Ordner fest.</translation>
    </message>
    <message>
        <source>Please select the Shared Folder you wish to copy the PROGRAM_NAME Database to.</source>
        <translation>Bitte wählen Sie den freigegebenen Ordner, in den die PROGRAM_NAME-Datenbank kopiert werden soll.</translation>
    </message>
    <message>
        <source>Please select the Shared Folder that the PROGRAM_NAME Database is located in.</source>
        <translation>Bitte wählen Sie den freigegebenen Ordner, in dem sich die PROGRAM_NAME-Datenbank befindet.</translation>
    </message>
    <message>
        <source>You have selected the same Folder that your PROGRAM_NAME Database is currently located in.  Please choose a different Folder for the Shared Folder.</source>
        <translation>Sie haben den Ordner ausgewählt, in dem sich Ihre PROGRAM_NAME-Datenbank derzeit befindet.  Bitte wählen Sie einen anderen Ordner als freigegebenen Ordner.</translation>
    </message>
    <message>
        <source>You have selected the same Folder that your PROGRAM_NAME Database is currently located in.  Your Shared Folder will not be changed.</source>
        <translation>Sie haben den Ordner ausgewählt, in dem sich Ihre PROGRAM_NAME-Datenbank derzeit befindet.  Ihr freigegebener Ordner wird nicht geändert.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to find an Orders Database in the Folder you have selected.  Please check the Shared Folder location of the Database you wish to use.</source>
        <translation>PROGRAM_NAME konnte im ausgewählten Ordner keine Bestelldatenbank finden.  Bitte prüfen Sie den Speicherort des freigegebenen Ordners der Datenbank, die Sie verwenden möchten.</translation>
    </message>
    <message>
        <source>A problem occurred while attempting the Database Access Tests.  Please check the Permissions on your Shared Database Folder and ensure that it can be accessed normally.  Press &apos;Next&apos; again to reattempt the tests.</source>
        <translation>Bei den Datenbank-Zugriffstests ist ein Problem aufgetreten.  Bitte prüfen Sie die Berechtigungen Ihres freigegebenen Datenbankordners und stellen Sie sicher, dass normal darauf zugegriffen werden kann.  Klicken Sie erneut auf &apos;Weiter&apos;, um die Tests zu wiederholen.</translation>
    </message>
    <message>
        <source>The Database Access Tests have completed successfully!</source>
        <translation>Die Datenbank-Zugriffstests wurden erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>The Networking and Sharing set-up did not complete.  PROGRAM_NAME goes on working with its original Database:</source>
        <translation>Die Einrichtung von Netzwerk und Freigabe wurde nicht abgeschlossen.  PROGRAM_NAME arbeitet weiter mit seiner ursprünglichen Datenbank:</translation>
    </message>
    <message>
        <source>The copy of your Database that the Wizard made in the Shared Folder is still there, because another computer is working in that Folder.  Please make sure that nobody joins it, and delete it once it is no longer in use:</source>
        <translation>Die Kopie Ihrer Datenbank, die der Assistent im freigegebenen Ordner angelegt hat, ist noch vorhanden, weil ein anderer Computer in diesem Ordner arbeitet.  Bitte achten Sie darauf, dass niemand ihr beitritt, und löschen Sie sie, sobald sie nicht mehr verwendet wird:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not open its original Database again after copying it into the Shared Folder.  The copy of your Database that the Wizard made there has been left in place:</source>
        <translation>PROGRAM_NAME konnte die ursprüngliche Datenbank nach dem Kopieren in den freigegebenen Ordner nicht wieder öffnen.  Die Kopie Ihrer Datenbank, die der Assistent dort angelegt hat, wurde dort belassen:</translation>
    </message>
    <message>
        <source>Transferring Order PDF&apos;s - Please Wait...</source>
        <translation>Bestell-PDFs werden übertragen - Bitte warten...</translation>
    </message>
    <message>
        <source>Please select an Option before continuing.</source>
        <translation>Bitte wählen Sie eine Option, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>A problem occurred while attempting the Shared Purchase Order PDF Folder Tests.  Please check the Permissions on your Shared Database Folder and ensure that it and all Subfolders can be accessed normally.  Press &apos;Next&apos; again to reattempt the tests.</source>
        <translation>Bei den Tests des gemeinsamen PDF-Ordners für Bestellungen ist ein Problem aufgetreten.  Bitte prüfen Sie die Berechtigungen Ihres freigegebenen Datenbankordners und stellen Sie sicher, dass normal auf ihn und alle Unterordner zugegriffen werden kann.  Klicken Sie erneut auf &apos;Weiter&apos;, um die Tests zu wiederholen.</translation>
    </message>
    <message>
        <source>The Shared Purchase Order PDF Folder Tests have completed successfully!</source>
        <translation>Die Tests des gemeinsamen PDF-Ordners für Bestellungen wurden erfolgreich abgeschlossen!</translation>
    </message>
    <message>
        <source>Please make a selection before continuing.</source>
        <translation>Bitte treffen Sie eine Auswahl, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the Networking and Sharing Wizard?</source>
        <translation>Möchten Sie den Assistenten für Netzwerk und Freigabe wirklich schließen?</translation>
    </message>
    <message>
        <source>You have already setup your Networking and Sharing settings for PROGRAM_NAME.  Would you like to change your Networking and Sharing settings again?</source>
        <translation>Sie haben Ihre Netzwerk- und Freigabeeinstellungen für PROGRAM_NAME bereits eingerichtet.  Möchten Sie Ihre Netzwerk- und Freigabeeinstellungen erneut ändern?</translation>
    </message>
    <message>
        <source>Use the Network and Sharing Wizard to share the Purvexa Orders Database throughout your Team.</source>
        <translation>Verwenden Sie den Assistenten für Netzwerk und Freigabe, um die Purvexa-Bestelldatenbank in Ihrem Team freizugeben.</translation>
    </message>
    <message>
        <source>Download Complete!</source>
        <translation>Download abgeschlossen!</translation>
    </message>
    <message>
        <source>A problem occurred while downloading the Web Update.</source>
        <translation>Beim Herunterladen des Web-Updates ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>If you would like to Resume the Web Update Download, select the &apos;Resume Update&apos; button.  If you would like to update another time select the &apos;Cancel Update&apos; button.</source>
        <translation>Wenn Sie den Download des Web-Updates fortsetzen möchten, wählen Sie die Schaltfläche &apos;Update fortsetzen&apos;.  Wenn Sie ein anderes Mal aktualisieren möchten, wählen Sie die Schaltfläche &apos;Update abbrechen&apos;.</translation>
    </message>
    <message>
        <source>Your PROGRAM_NAME Update is downloaded!  Please click on &quot;Install Update Now&quot; to install this new update.</source>
        <translation>Ihr PROGRAM_NAME-Update ist heruntergeladen!  Bitte klicken Sie auf &quot;Update jetzt installieren&quot;, um dieses neue Update zu installieren.</translation>
    </message>
    <message>
        <source>The checked Update has been saved as:</source>
        <translation>Das geprüfte Update wurde gespeichert als:</translation>
    </message>
    <message>
        <source>Its folder is now shown.  Please close all copies of PROGRAM_NAME, then open the Update there to install it.  Once the Update has finished, please start PROGRAM_NAME again as normal.</source>
        <translation>Der Ordner wird jetzt angezeigt.  Bitte schließen Sie alle Kopien von PROGRAM_NAME und öffnen Sie dann das Update dort, um es zu installieren.  Wenn das Update abgeschlossen ist, starten Sie PROGRAM_NAME bitte wie gewohnt neu.</translation>
    </message>
    <message>
        <source>Are you sure you wish to cancel without installing the Web Update you have downloaded?</source>
        <translation>Möchten Sie wirklich abbrechen, ohne das heruntergeladene Web-Update zu installieren?</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB in %3</source>
        <translation>%1 KB von %2 KB in %3</translation>
    </message>
    <message>
        <source>%1 KB in %2</source>
        <translation>%1 KB in %2</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 KB/s</translation>
    </message>
    <message>
        <source>You are now ready to start using PROGRAM_NAME.</source>
        <translation>Sie können PROGRAM_NAME jetzt verwenden.</translation>
    </message>
    <message>
        <source>To help you explore how PROGRAM_NAME works, some sample orders will also be created for you.</source>
        <translation>Damit Sie die Arbeitsweise von PROGRAM_NAME kennenlernen können, werden außerdem einige Beispielbestellungen für Sie angelegt.</translation>
    </message>
    <message>
        <source>To review or change some of the selections you have made (and more!) you can go to Options in the Tools menu within PROGRAM_NAME.</source>
        <translation>Um Ihre Auswahl zu prüfen oder zu ändern (und noch mehr!), öffnen Sie in PROGRAM_NAME Optionen im Menü Extras.</translation>
    </message>
    <message>
        <source>You must enter a Name and Company to continue.</source>
        <translation>Sie müssen einen Namen und eine Firma eingeben, um fortzufahren.</translation>
    </message>
    <message>
        <source>Please note that the Name and Company settings are final and that you will not be able to change your settings after this point.&#xd;
&#xd;
Do you wish to continue?</source>
        <translation>Bitte beachten Sie, dass Name und Firma endgültig sind und Sie diese Einstellungen danach nicht mehr ändern können.&#xd;
&#xd;
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Closing the Startup Wizard before it is complete will cause problems with PROGRAM_NAME and may stop it from running.  Do you wish to close the Startup Wizard?</source>
        <translation>Wenn Sie den Startassistenten vor seinem Abschluss schließen, verursacht das Probleme mit PROGRAM_NAME und kann seinen Start verhindern.  Möchten Sie den Startassistenten schließen?</translation>
    </message>
    <message>
        <source>Please enter the SMTP Port as a whole number from 1 to 65535.  Most mail servers use port 25, 587 or 465.</source>
        <translation>Bitte geben Sie den SMTP-Port als ganze Zahl von 1 bis 65535 ein.  Die meisten Mailserver verwenden Port 25, 587 oder 465.</translation>
    </message>
    <message>
        <source>The PROGRAM_NAME Database cannot be opened yet, so this import must be left until later.  Once PROGRAM_NAME has started, you can import from the Suppliers and Products menus.</source>
        <translation>Die PROGRAM_NAME-Datenbank kann noch nicht geöffnet werden, daher muss dieser Import auf später verschoben werden.  Sobald PROGRAM_NAME gestartet ist, können Sie über die Menüs Lieferanten und Produkte importieren.</translation>
    </message>
    <message>
        <source>An error occurred while moving the Orders to the Archive Database.  The Archive Database procedure has been aborted and your Database has been left as it was.</source>
        <translation>Beim Verschieben der Bestellungen in die Archivdatenbank ist ein Fehler aufgetreten.  Die Archivierung wurde abgebrochen, Ihre Datenbank ist unverändert.</translation>
    </message>
    <message>
        <source>The earlier Archive Database has been kept as:</source>
        <translation>Die bisherige Archivdatenbank wurde aufbewahrt als:</translation>
    </message>
    <message>
        <source>The Database was replaced by another user while you were working. Nothing was stored.</source>
        <translation>Die Datenbank wurde von einem anderen Benutzer ersetzt, während Sie gearbeitet haben. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The Database file is damaged. Nothing was stored.</source>
        <translation>Die Datenbankdatei ist beschädigt. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>The Folder you have selected already holds a file named &quot;KavelundPurvexa.mdb&quot; that PROGRAM_NAME cannot read as an Orders Database.  PROGRAM_NAME will not replace it.  Please choose a different Folder for the Shared Folder.</source>
        <translation>Der ausgewählte Ordner enthält bereits eine Datei namens „KavelundPurvexa.mdb“, die PROGRAM_NAME nicht als Bestelldatenbank lesen kann.  PROGRAM_NAME wird sie nicht ersetzen.  Bitte wählen Sie einen anderen Ordner als freigegebenen Ordner.</translation>
    </message>
    <message>
        <source>The Folder you have selected already holds a PROGRAM_NAME Orders Database (Orders: %1, last changed: %2).  PROGRAM_NAME will not replace it.

Would you like to join this Database instead?  Choose &apos;No&apos; to select a different Folder.</source>
        <translation>Der ausgewählte Ordner enthält bereits eine PROGRAM_NAME-Bestelldatenbank (Bestellungen: %1, zuletzt geändert: %2).  PROGRAM_NAME wird sie nicht ersetzen.

Möchten Sie stattdessen diese Datenbank mitbenutzen?  Wählen Sie „Nein“, um einen anderen Ordner auszuwählen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME cannot find the Folder &quot;%1&quot;.  Please check that it can still be reached, or select a different Folder.</source>
        <translation>PROGRAM_NAME kann den Ordner „%1“ nicht finden.  Bitte prüfen Sie, ob er noch erreichbar ist, oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>no field in double quotes</source>
        <translation>kein Feld in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>every field is empty</source>
        <translation>alle Felder sind leer</translation>
    </message>
    <message>
        <source>the number of fields (%1) differs from the first record's (%2)</source>
        <translation>die Anzahl der Felder (%1) weicht von der des ersten Datensatzes (%2) ab</translation>
    </message>
    <message>
        <source>These lines of the file were not imported:</source>
        <translation>Diese Zeilen der Datei wurden nicht importiert:</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more lines.</source>
        <translation>... und %1 weitere Zeilen.</translation>
    </message>
    <message>
        <source>These lines of the file held more than %1 fields; only their first %1 fields were imported:</source>
        <translation>Diese Zeilen der Datei hatten mehr als %1 Felder; nur ihre ersten %1 Felder wurden importiert:</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <source>No field was found in the first %1 lines of this file, read with the delimiter &quot;%2&quot;. Please choose the program that created the file, or a text file whose fields are parted by &quot;%2&quot;.</source>
        <translation>In den ersten %1 Zeilen dieser Datei wurde mit dem Trennzeichen „%2“ kein Feld gefunden. Bitte wählen Sie das Programm, das die Datei erstellt hat, oder eine Textdatei, deren Felder durch „%2“ getrennt sind.</translation>
    </message>
    <message>
        <source>the price &quot;%1&quot; cannot be read</source>
        <translation>der Preis „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>the discount &quot;%1&quot; cannot be read</source>
        <translation>der Rabatt „%1“ ist nicht lesbar</translation>
    </message>
    <message>
        <source>Most values of the column &quot;%1&quot; (%2) cannot be read as numbers with the delimiter &quot;%3&quot; and the decimal mark &quot;%4&quot;, for example &quot;%5&quot;. Nothing has been imported. Please go back to the first page and choose how this file is written.</source>
        <translation>Die meisten Werte der Spalte „%1“ (%2) lassen sich mit dem Trennzeichen „%3“ und dem Dezimalzeichen „%4“ nicht als Zahlen lesen, zum Beispiel „%5“. Es wurde nichts importiert. Bitte gehen Sie zur ersten Seite zurück und wählen Sie, wie diese Datei geschrieben ist.</translation>
    </message>
    <message>
        <source>the price &quot;%1&quot; is negative; a product&apos;s price cannot be below 0</source>
        <translation>der Preis „%1“ ist negativ; ein Produktpreis kann nicht unter 0 liegen</translation>
    </message>
    <message>
        <source>Most values of the column &quot;%1&quot; (%2) cannot be read as numbers with the decimal mark &quot;%3&quot;, for example &quot;%4&quot;. Nothing has been imported. Please go back to the first page and choose the decimal mark of this file.</source>
        <translation>Die meisten Werte der Spalte „%1“ (%2) lassen sich mit dem Dezimalzeichen „%3“ nicht als Zahlen lesen, zum Beispiel „%4“. Es wurde nichts importiert. Bitte gehen Sie zur ersten Seite zurück und wählen Sie das Dezimalzeichen dieser Datei.</translation>
    </message>
    <message>
        <source>the discount &quot;%1&quot; is negative; a supplier&apos;s discount cannot be below 0</source>
        <translation>der Rabatt „%1“ ist negativ; ein Lieferantenrabatt kann nicht unter 0 liegen</translation>
    </message>
    <message>
        <source>the discount &quot;%1&quot; is more than 100; a supplier&apos;s discount cannot be above 100 %</source>
        <translation>der Rabatt „%1“ ist größer als 100; ein Lieferantenrabatt kann nicht über 100 % liegen</translation>
    </message>
    <message>
        <source>The discount stored for the supplier &quot;%1&quot; is %2 %, which is not between 0 and 100. It has not been applied: this order has no discount. Please correct the supplier&apos;s discount in its details.</source>
        <translation>Der für den Lieferanten „%1“ gespeicherte Rabatt beträgt %2 % und liegt nicht zwischen 0 und 100. Er wurde nicht angewendet: Diese Bestellung hat keinen Rabatt. Bitte korrigieren Sie den Rabatt in den Angaben des Lieferanten.</translation>
    </message>
    <message>
        <source>This order&apos;s stored discount of %1 % is not between 0 and 100 and has not been applied: the order has no discount until one is chosen.</source>
        <translation>Der gespeicherte Rabatt dieser Bestellung von %1 % liegt nicht zwischen 0 und 100 und wurde nicht angewendet: Die Bestellung hat keinen Rabatt, bis einer gewählt wird.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file, but a folder, a pipe or a device.</source>
        <translation>%1 ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät.</translation>
    </message>
    <message>
        <source>The table %1 could not be read: %2</source>
        <translation>Die Tabelle %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The table %1 is %2 MB, larger than the %3 MB that PROGRAM_NAME reads from a dBASE table.</source>
        <translation>Die Tabelle %1 ist %2 MB groß und damit größer als die %3 MB, die PROGRAM_NAME aus einer dBASE-Tabelle liest.</translation>
    </message>
    <message>
        <source>The memo file %1 is %2 MB, larger than the %3 MB that PROGRAM_NAME reads beside a dBASE table.</source>
        <translation>Die Memodatei %1 ist %2 MB groß und damit größer als die %3 MB, die PROGRAM_NAME neben einer dBASE-Tabelle liest.</translation>
    </message>
    <message>
        <source>The file is too short to be a dBASE table.</source>
        <translation>Die Datei ist zu kurz für eine dBASE-Tabelle.</translation>
    </message>
    <message>
        <source>The file is not a dBASE III or IV table.</source>
        <translation>Die Datei ist keine Tabelle von dBASE III oder IV.</translation>
    </message>
    <message>
        <source>The table's header has a wrong length.</source>
        <translation>Der Kopf der Tabelle hat eine falsche Länge.</translation>
    </message>
    <message>
        <source>The table's field list is cut short.</source>
        <translation>Die Feldliste der Tabelle ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The table's field list is damaged.</source>
        <translation>Die Feldliste der Tabelle ist beschädigt.</translation>
    </message>
    <message>
        <source>The table's field list has no end.</source>
        <translation>Die Feldliste der Tabelle hat kein Ende.</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>Die Tabelle hat keine Felder.</translation>
    </message>
    <message>
        <source>The table's record length does not match its fields.</source>
        <translation>Die Satzlänge der Tabelle passt nicht zu ihren Feldern.</translation>
    </message>
    <message>
        <source>The table is cut short: it should hold %1 records, but holds %2.</source>
        <translation>Die Tabelle ist abgeschnitten: Sie sollte %1 Datensätze enthalten, enthält aber nur %2.</translation>
    </message>
    <message>
        <source>The table has none of the columns of a contact table: %1.</source>
        <translation>Die Tabelle hat keine der Spalten einer Kontakttabelle: %1.</translation>
    </message>
    <message>
        <source>The contact table names a language driver that PROGRAM_NAME does not know (%1), so its text is read as Western European (Windows-1252).  Letters of other alphabets may show wrongly.</source>
        <translation>Die Kontakttabelle nennt einen Sprachtreiber, den PROGRAM_NAME nicht kennt (%1), daher wird ihr Text als westeuropäisch (Windows-1252) gelesen.  Buchstaben anderer Alphabete werden womöglich falsch angezeigt.</translation>
    </message>
    <message>
        <source>Ready to Import</source>
        <translation>Bereit zum Import</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a valid web address.</source>
        <translation>Die Adresse &quot;%1&quot; ist keine gültige Webadresse.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; was not used: PROGRAM_NAME uses only secure (https) addresses for Web Update.</source>
        <translation>Die Adresse &quot;%1&quot; wurde nicht verwendet: PROGRAM_NAME verwendet für das Web-Update nur sichere (https-)Adressen.</translation>
    </message>
    <message>
        <source>The server sent the request on to &quot;%1&quot;, which is not a valid web address.</source>
        <translation>Der Server hat die Anfrage an &quot;%1&quot; weitergeleitet, das keine gültige Webadresse ist.</translation>
    </message>
    <message>
        <source>The server sent the request on to &quot;%1&quot;, which was not followed: PROGRAM_NAME uses only secure (https) addresses for Web Update.</source>
        <translation>Der Server hat die Anfrage an &quot;%1&quot; weitergeleitet; dieser Weiterleitung wurde nicht gefolgt: PROGRAM_NAME verwendet für das Web-Update nur sichere (https-)Adressen.</translation>
    </message>
    <message>
        <source>The server sent the request on too many times, the last time to &quot;%1&quot;, so it was not followed any further.</source>
        <translation>Der Server hat die Anfrage zu oft weitergeleitet, zuletzt an &quot;%1&quot;; der Weiterleitung wurde daher nicht weiter gefolgt.</translation>
    </message>
    <message>
        <source>The Update File is %1 MB, larger than the %2 MB that PROGRAM_NAME accepts for an update, so it was not downloaded.</source>
        <translation>Die Update-Datei ist %1 MB groß und damit größer als die %2 MB, die PROGRAM_NAME für ein Update annimmt; sie wurde daher nicht heruntergeladen.</translation>
    </message>
    <message>
        <source>Please quote price and confirm delivery time for the items above.</source>
        <translation>Bitte nennen Sie uns Preis und Liefertermin für die oben aufgeführten Positionen.</translation>
    </message>
    <message>
        <source>Please cancel the above Purchase Order.</source>
        <translation>Bitte stornieren Sie die oben genannte Bestellung.</translation>
    </message>
    <message>
        <source>Please send me an update on the status of the above Purchase Order.</source>
        <translation>Bitte teilen Sie mir den aktuellen Stand der oben genannten Bestellung mit.</translation>
    </message>
    <message>
        <source>Please reinstate the above Purchase Order.  If required please contact us for further information.</source>
        <translation>Bitte setzen Sie die oben genannte Bestellung wieder in Kraft.  Für weitere Auskünfte stehen wir Ihnen gern zur Verfügung.</translation>
    </message>
    <message>
        <source>Please cancel the above Quote Request.</source>
        <translation>Bitte stornieren Sie die oben genannte Angebotsanfrage.</translation>
    </message>
    <message>
        <source>Please send me an update on the status of the above Quote Request.</source>
        <translation>Bitte teilen Sie mir den aktuellen Stand der oben genannten Angebotsanfrage mit.</translation>
    </message>
    <message>
        <source>Please reinstate the above Quote Request.  If required please contact us for further information.</source>
        <translation>Bitte nehmen Sie die oben genannte Angebotsanfrage wieder auf.  Für weitere Auskünfte stehen wir Ihnen gern zur Verfügung.</translation>
    </message>
    <message>
        <source>Tax 1</source>
        <translation>Steuer 1</translation>
    </message>
    <message>
        <source>Tax 2</source>
        <translation>Steuer 2</translation>
    </message>
    <message>
        <source>Tax 1:</source>
        <translation>Steuer 1:</translation>
    </message>
    <message>
        <source>Tax 2:</source>
        <translation>Steuer 2:</translation>
    </message>
    <message>
        <source>For the attention of:</source>
        <translation>Zu Händen:</translation>
    </message>
    <message>
        <source>Required Delivery Date:</source>
        <translation>Gewünschter Liefertermin:</translation>
    </message>
    <message>
        <source>Order Description:</source>
        <translation>Bestellbeschreibung:</translation>
    </message>
    <message>
        <source>Purchaser:</source>
        <translation>Einkäufer:</translation>
    </message>
    <message>
        <source>Order Detail</source>
        <translation>Bestelldetails</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Qty:</source>
        <translation>Menge:</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Preis:</translation>
    </message>
    <message>
        <source>unit(s)</source>
        <translation>Stück</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Supplier Number:</source>
        <translation>Lieferantennummer:</translation>
    </message>
    <message>
        <source>Order Notes:</source>
        <translation>Bestellhinweise:</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Pos.:</translation>
    </message>
    <message>
        <source>Item Total:</source>
        <translation>Positionssumme:</translation>
    </message>
    <message>
        <source>Payment Method:</source>
        <translation>Zahlungsart:</translation>
    </message>
    <message>
        <source>Quote Request Date:</source>
        <translation>Datum der Angebotsanfrage:</translation>
    </message>
    <message>
        <source>Delivery:</source>
        <translation>Lieferung:</translation>
    </message>
    <message>
        <source>Order Update Request</source>
        <translation>Anfrage zum Bestellstatus</translation>
    </message>
    <message>
        <source>Quote Request Update</source>
        <translation>Anfrage zum Stand der Angebotsanfrage</translation>
    </message>
    <message>
        <source>Net Item Subtotal:</source>
        <translation>Netto-Zwischensumme der Positionen:</translation>
    </message>
    <message>
        <source>Please enter your Report Footer in Options on the Tools menu.</source>
        <translation>Bitte geben Sie Ihre Fußzeile für Bestellungen unter Optionen im Menü „Extras“ ein.</translation>
    </message>
    <message>
        <source>Please enter your Quote Report Footer in Options on the Tools menu.</source>
        <translation>Bitte geben Sie Ihre Fußzeile für Angebotsanfragen unter Optionen im Menü „Extras“ ein.</translation>
    </message>
    <message>
        <source>Main Office:</source>
        <translation>Hauptsitz:</translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Fax: </translation>
    </message>
    <message>
        <source>Quote Received</source>
        <translation>Angebot erhalten</translation>
    </message>
    <message>
        <source>Order Placed</source>
        <translation>Bestellung aufgegeben</translation>
    </message>
    <message>
        <source>Order Acknowledged</source>
        <translation>Bestellung bestätigt</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>Ware erhalten</translation>
    </message>
    <message>
        <source>Goods Checked</source>
        <translation>Ware geprüft</translation>
    </message>
    <message>
        <source>OK to Pay</source>
        <translation>Zur Zahlung freigegeben</translation>
    </message>
    <message>
        <source>Please see the attached Quotation Request [QUOTE_REQUEST_NO] and confirm price and delivery for the items.</source>
        <translation>Anbei erhalten Sie unsere Angebotsanfrage [QUOTE_REQUEST_NO].  Bitte bestätigen Sie uns Preis und Liefertermin für die Positionen.</translation>
    </message>
    <message>
        <source>Thank you for sending your Quotation.</source>
        <translation>Vielen Dank für Ihr Angebot.</translation>
    </message>
    <message>
        <source>[SALES_CONTACT]&#xd;
&#xd;
Please accept our order, [PURCHASE_ORDER_NO].  The order is attached.  Please acknowledge receipt of this order, also confirming the dispatch date.&#xd;
&#xd;
Thanks.</source>
        <translation>[SALES_CONTACT]&#xd;
&#xd;
Bitte nehmen Sie unsere Bestellung [PURCHASE_ORDER_NO] an.  Die Bestellung liegt bei.  Bitte bestätigen Sie den Eingang dieser Bestellung und teilen Sie uns dabei den Versandtermin mit.&#xd;
&#xd;
Vielen Dank.</translation>
    </message>
    <message>
        <source>[SALES_CONTACT]&#xd;
&#xd;
I can confirm that our order, [PURCHASE_ORDER_NO], has been received.&#xd;
&#xd;
&#xd;
Thanks.</source>
        <translation>[SALES_CONTACT]&#xd;
&#xd;
Hiermit bestätige ich, dass unsere Bestellung [PURCHASE_ORDER_NO] eingegangen ist.&#xd;
&#xd;
&#xd;
Vielen Dank.</translation>
    </message>
    <message>
        <source>The backup copy is:
%1</source>
        <translation>Die Sicherungskopie liegt hier:
%1</translation>
    </message>
    <message>
        <source>Go to First Page (Home)</source>
        <translation>Zur ersten Seite (Pos1)</translation>
    </message>
    <message>
        <source>Go to Previous Page (Page Up)</source>
        <translation>Zur vorherigen Seite (Bild auf)</translation>
    </message>
    <message>
        <source>Go to Next Page (Page Down)</source>
        <translation>Zur nächsten Seite (Bild ab)</translation>
    </message>
    <message>
        <source>Go to Last Page (End)</source>
        <translation>Zur letzten Seite (Ende)</translation>
    </message>
    <message>
        <source>Go to Page... (Ctrl+G)</source>
        <translation>Gehe zu Seite... (Strg+G)</translation>
    </message>
    <message>
        <source>Zoom to Fit (Ctrl+0)</source>
        <translation>Ganze Seite (Strg+0)</translation>
    </message>
    <message>
        <source>Zoom 100% (Ctrl+1)</source>
        <translation>Zoom 100% (Strg+1)</translation>
    </message>
    <message>
        <source>Zoom to Width (Ctrl+2)</source>
        <translation>Seitenbreite (Strg+2)</translation>
    </message>
    <message>
        <source>Save As (Ctrl+Shift+S)</source>
        <translation>Speichern unter (Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>Save as PDF (Ctrl+S)</source>
        <translation>Als PDF speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Print Setup (Ctrl+Shift+P)</source>
        <translation>Drucker einrichten (Strg+Umschalt+P)</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>&amp;Suppliers</source>
        <translation>&amp;Lieferanten</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Produkte</translation>
    </message>
    <message>
        <source>&amp;Order Reminders</source>
        <translation>Be&amp;stellerinnerungen</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>Be&amp;richte</translation>
    </message>
    <message>
        <source>&amp;Administration</source>
        <translation>&amp;Verwaltung</translation>
    </message>
    <message>
        <source>Add Reminder (Ctrl+N)</source>
        <translation>Erinnerung hinzufügen (Strg+N)</translation>
    </message>
    <message>
        <source>Edit Reminder (F2)</source>
        <translation>Erinnerung bearbeiten (F2)</translation>
    </message>
    <message>
        <source>Delete Reminder (Del)</source>
        <translation>Erinnerung löschen (Entf)</translation>
    </message>
    <message>
        <source>Exit (Esc)</source>
        <translation>Beenden (Esc)</translation>
    </message>
    <message>
        <source>Save New Reminder (Ctrl+S)</source>
        <translation>Neue Erinnerung speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Save Reminder Changes (Ctrl+S)</source>
        <translation>Änderungen an der Erinnerung speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Exit without Saving (Esc)</source>
        <translation>Ohne Speichern beenden (Esc)</translation>
    </message>
    <message>
        <source>More Commands</source>
        <translation>Weitere Befehle</translation>
    </message>
    <message>
        <source>Users may use the &quot;%1&quot; menu option to send information about their problem to Support.</source>
        <translation>Über den Menüpunkt „%1“ können Benutzer Informationen zu ihrem Problem an den Support senden.</translation>
    </message>
    <message>
        <source>To view the Supplier List report, select the &quot;%1&quot; menu option, then select the &quot;%2&quot; button on the Toolbar.</source>
        <translation>Um den Bericht „Lieferantenliste“ anzuzeigen, wählen Sie den Menüpunkt „%1“ und dann in der Symbolleiste die Schaltfläche „%2“.</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>PDF öffnen</translation>
    </message>
    <message>
        <source>View the Purchase Order PDF</source>
        <translation>PDF der Bestellung anzeigen</translation>
    </message>
    <message>
        <source>View the Quote Request PDF</source>
        <translation>PDF der Angebotsanfrage anzeigen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>Lieferant hinzufügen</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>Lieferant bearbeiten</translation>
    </message>
    <message>
        <source>Delete Supplier(s)</source>
        <translation>Lieferant(en) löschen</translation>
    </message>
    <message>
        <source>Import Supplier</source>
        <translation>Lieferanten importieren</translation>
    </message>
    <message>
        <source>Export Supplier</source>
        <translation>Lieferanten exportieren</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Liste drucken</translation>
    </message>
    <message>
        <source>Preview List</source>
        <translation>Listenvorschau</translation>
    </message>
    <message>
        <source>(No Price Description)</source>
        <translation>(Keine Preisbeschreibung)</translation>
    </message>
    <message>
        <source>%1 - No Products</source>
        <translation>%1 - Keine Produkte</translation>
    </message>
    <message>
        <source>Field #%1</source>
        <translation>Feld Nr. %1</translation>
    </message>
    <message>
        <source>Normal Delivery</source>
        <translation>Normaler Versand</translation>
    </message>
    <message>
        <source>Air Mail</source>
        <translation>Luftpost</translation>
    </message>
    <message>
        <source>DHL</source>
        <translation>DHL</translation>
    </message>
    <message>
        <source>TNT</source>
        <translation>TNT</translation>
    </message>
    <message>
        <source>UPS</source>
        <translation>UPS</translation>
    </message>
    <message>
        <source>FedEx</source>
        <translation>FedEx</translation>
    </message>
    <message>
        <source>Standard Carriage</source>
        <translation>Standardversand</translation>
    </message>
    <message>
        <source>Express Carriage</source>
        <translation>Expressversand</translation>
    </message>
    <message>
        <source>To be entered</source>
        <translation>Noch einzugeben</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Rechnungskonto</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Kreditkarte</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Scheck</translation>
    </message>
    <message>
        <source>Debit Card</source>
        <translation>Debitkarte</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>Banküberweisung</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Keine)</translation>
    </message>
    <message>
        <source>None Found</source>
        <translation>Keine gefunden</translation>
    </message>
    <message>
        <source>Selected Currency:</source>
        <translation>Währung:</translation>
    </message>
    <message>
        <source>Graph By:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Dept/Proj Code:</source>
        <translation>Abt./Projekt:</translation>
    </message>
    <message>
        <source>Company Registration Number:</source>
        <translation>Handelsregisternummer:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>US-Letter</translation>
    </message>
    <message>
        <source>Customer's VAT/Tax No:</source>
        <translation>USt-IdNr. des Kunden:</translation>
    </message>
    <message>
        <source>Item Subtotal:</source>
        <translation>Zwischensumme Artikel:</translation>
    </message>
    <message>
        <source>Rounding:</source>
        <translation>Rundung:</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rundung</translation>
    </message>
    <message>
        <source>Order Detail:</source>
        <translation>Bestelldetails:</translation>
    </message>
    <message>
        <source>Purchase Order No.:</source>
        <translation>Bestellnummer:</translation>
    </message>
    <message>
        <source>Quote Req. Descript.:</source>
        <translation>Angebotsanfr. Beschr.:</translation>
    </message>
    <message>
        <source>Quote Req. Detail:</source>
        <translation>Angebotsanfr. Details:</translation>
    </message>
    <message>
        <source>Quote Req. Notes:</source>
        <translation>Angebotsanfr. Notizen:</translation>
    </message>
    <message>
        <source>Quote Req. Number:</source>
        <translation>Angebotsanfr. Nummer:</translation>
    </message>
    <message>
        <source>Tax Total:</source>
        <translation>Steuer gesamt:</translation>
    </message>
    <message>
        <source>Your Tax/VAT Number:</source>
        <translation>Ihre USt-IdNr.:</translation>
    </message>
    <message>
        <source>Modern Layout - Purchase Order</source>
        <translation>Modernes Layout - Bestellung</translation>
    </message>
    <message>
        <source>Modern Layout - Quote Request</source>
        <translation>Modernes Layout - Angebotsanfrage</translation>
    </message>
    <message>
        <source>Print Extra Order Information %1:</source>
        <translation>Zusätzliche Bestellinformation %1 drucken:</translation>
    </message>
    <message>
        <source>Print Extra Quote Request Info %1:</source>
        <translation>Zusätzliche Angebotsanfrage-Info %1 drucken:</translation>
    </message>
    <message>
        <source>Print Order Footer (3 Lines Only):</source>
        <translation>Bestellfußzeile drucken (nur 3 Zeilen):</translation>
    </message>
    <message>
        <source>Print Quote Request Footer (3 Lines):</source>
        <translation>Fußzeile der Angebotsanfrage drucken (3 Zeilen):</translation>
    </message>
    <message>
        <source>Extra Order Information Text Alignment:</source>
        <translation>Ausrichtung der zusätzlichen Bestellinformation:</translation>
    </message>
    <message>
        <source>Extra Quote Request Info Alignment:</source>
        <translation>Ausrichtung der zusätzlichen Angebotsanfrage-Info:</translation>
    </message>
    <message>
        <source>Report Footer Text Alignment:</source>
        <translation>Ausrichtung der Fußzeile:</translation>
    </message>
    <message>
        <source>Purchase Order/Quote Request</source>
        <translation>Bestellung/Angebotsanfrage</translation>
    </message>
    <message>
        <source>Order deadline is before 5pm for next day delivery!</source>
        <translation>Bestellschluss für die Lieferung am nächsten Tag ist 17 Uhr!</translation>
    </message>
    <message>
        <source>Remember to look out for free offers on website before ordering by phone.</source>
        <translation>Vor einer telefonischen Bestellung auf der Website nach Gratisangeboten sehen.</translation>
    </message>
    <message>
        <source>Get the order sent on our DHL Parcel account</source>
        <translation>Bestellung über unser DHL-Paket-Konto versenden lassen</translation>
    </message>
    <message>
        <source>Telephone Sarah to say her red pens have been ordered</source>
        <translation>Sarah anrufen: Ihre roten Stifte sind bestellt</translation>
    </message>
    <message>
        <source>Inquire about the free order gift</source>
        <translation>Nach dem Gratisgeschenk zur Bestellung fragen</translation>
    </message>
    <message>
        <source>E-mail Tom a copy of the order</source>
        <translation>Tom eine Kopie der Bestellung mailen</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not read the Purchase Order and Quote Request Numbers already in the Database, so the shared numbering could not be moved on past them: the next Purchase Order Number %1 and the next Quote Request Number %2 may repeat numbers already used.  Please check them in Tools-&gt;Options-&gt;General-&gt;Order/Quote Request Numbers and set them after the highest numbers in use.</source>
        <translation>PROGRAM_NAME konnte die Bestell- und Angebotsanfragenummern, die bereits in der Datenbank stehen, nicht lesen, daher konnte die gemeinsame Nummerierung nicht hinter sie gesetzt werden: Die nächste Bestellnummer %1 und die nächste Angebotsanfragenummer %2 können Nummern wiederholen, die schon vergeben sind.  Bitte prüfen Sie sie unter Extras-&gt;Optionen-&gt;Allgemein-&gt;Bestell-/Angebotsanfragenummern und setzen Sie sie hinter die höchsten vergebenen Nummern.</translation>
    </message>
    <message>
        <source>The Database already holds Purchase Orders or Quote Requests with the shared numbers' prefixes, so the shared numbering starts after them: the next Purchase Order Number is %1 and the next Quote Request Number is %2.</source>
        <translation>Die Datenbank enthält bereits Bestellungen oder Angebotsanfragen mit den Präfixen der gemeinsamen Nummern, daher beginnt die gemeinsame Nummerierung danach: Die nächste Bestellnummer ist %1 und die nächste Angebotsanfragenummer ist %2.</translation>
    </message>
    <message>
        <source>The Database itself is damaged, so no copy of it can be made.  Start PROGRAM_NAME again: it checks the Database at start and offers to put your newest backup in its place.</source>
        <translation>Die Datenbank selbst ist beschädigt, daher kann keine Kopie von ihr erstellt werden.  Starten Sie PROGRAM_NAME erneut: Beim Start wird die Datenbank geprüft und angeboten, Ihre neueste Sicherung an ihre Stelle zu setzen.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has found that its Database below is damaged, and nothing has been written to it:</source>
        <translation>PROGRAM_NAME hat festgestellt, dass die folgende Datenbank beschädigt ist; es wurde nichts in sie geschrieben:</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has found that its Database below is damaged.  What you stored before the damage was found has been written to it, and nothing has been written to it since:</source>
        <translation>PROGRAM_NAME hat festgestellt, dass die folgende Datenbank beschädigt ist.  Was Sie gespeichert haben, bevor die Beschädigung festgestellt wurde, ist in sie geschrieben worden; seitdem wurde nichts mehr in sie geschrieben:</translation>
    </message>
    <message>
        <source>There is no backup from which PROGRAM_NAME could restore it.  If you keep a copy of your Database elsewhere, put it in the place of this file and start PROGRAM_NAME again.</source>
        <translation>Es gibt keine Sicherung, aus der PROGRAM_NAME sie wiederherstellen könnte.  Wenn Sie anderswo eine Kopie Ihrer Datenbank aufbewahren, legen Sie sie an die Stelle dieser Datei und starten Sie PROGRAM_NAME erneut.</translation>
    </message>
    <message>
        <source>None of its backups can take its place:

%1

If you keep a copy of your Database elsewhere, put it in the place of this file and start PROGRAM_NAME again.</source>
        <translation>Keine ihrer Sicherungen kann an ihre Stelle treten:

%1

Wenn Sie anderswo eine Kopie Ihrer Datenbank aufbewahren, legen Sie sie an die Stelle dieser Datei und starten Sie PROGRAM_NAME erneut.</translation>
    </message>
    <message>
        <source>The newest backup of your Database was made on %1:

%2

Would you like PROGRAM_NAME to put this backup in the place of the damaged Database?  The damaged Database is kept as %3.  If you answer No, your Order Information will not be loaded.</source>
        <translation>Die neueste Sicherung Ihrer Datenbank wurde am %1 erstellt:

%2

Soll PROGRAM_NAME diese Sicherung an die Stelle der beschädigten Datenbank setzen?  Die beschädigte Datenbank wird als %3 aufbewahrt.  Wenn Sie mit Nein antworten, werden Ihre Bestelldaten nicht geladen.</translation>
    </message>
    <message>
        <source>The newest intact backup of your Database was made on %1:

%2

Would you like PROGRAM_NAME to put this backup in the place of the damaged Database?  The damaged Database is kept as %3.  If you answer No, your Order Information will not be loaded.</source>
        <translation>Die neueste unbeschädigte Sicherung Ihrer Datenbank wurde am %1 erstellt:

%2

Soll PROGRAM_NAME diese Sicherung an die Stelle der beschädigten Datenbank setzen?  Die beschädigte Datenbank wird als %3 aufbewahrt.  Wenn Sie mit Nein antworten, werden Ihre Bestelldaten nicht geladen.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because the Database file is damaged.</source>
        <translation>Ihre Bestellungen sind nicht geladen, weil die Datenbankdatei beschädigt ist.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because the Database file is not a PROGRAM_NAME Database.</source>
        <translation>Ihre Bestellungen sind nicht geladen, weil die Datenbankdatei keine PROGRAM_NAME-Datenbank ist.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because the Database could not be opened.</source>
        <translation>Ihre Bestellungen sind nicht geladen, weil die Datenbank nicht geöffnet werden konnte.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because the Database version is incompatible.</source>
        <translation>Ihre Bestellungen sind nicht geladen, weil die Datenbankversion inkompatibel ist.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because tables or columns of the Database are missing or of the wrong type.</source>
        <translation>Ihre Bestellungen sind nicht geladen, weil Tabellen oder Spalten der Datenbank fehlen oder einen falschen Typ haben.</translation>
    </message>
    <message>
        <source>Please make sure that the backup folder may be written and has room for a copy of the Database, then either restart PROGRAM_NAME or use the File-&gt;Database-&gt;Backup your Database option to create a successful Backup.</source>
        <translation>Bitte stellen Sie sicher, dass in den Sicherungsordner geschrieben werden darf und dort Platz für eine Kopie der Datenbank ist, und starten Sie dann PROGRAM_NAME neu oder verwenden Sie Datei-&gt;Datenbank-&gt;Datenbank sichern, um eine erfolgreiche Sicherung zu erstellen.</translation>
    </message>
    <message>
        <source>Please make sure that the local backup folder may be written and has room for a copy of the Database, then restart PROGRAM_NAME to create a successful Backup.</source>
        <translation>Bitte stellen Sie sicher, dass in den lokalen Sicherungsordner geschrieben werden darf und dort Platz für eine Kopie der Datenbank ist, und starten Sie PROGRAM_NAME dann neu, um eine erfolgreiche Sicherung zu erstellen.</translation>
    </message>
    <message>
        <source>Each name that today's backup may take, from %1 to %2, is taken in the folder below by a folder, a link or another entry that is no backup file, and PROGRAM_NAME does not write over such an entry:</source>
        <translation>Jeder Name, den die heutige Sicherung tragen kann, von %1 bis %2, ist im folgenden Ordner durch einen Ordner, eine Verknüpfung oder einen anderen Eintrag belegt, der keine Sicherungsdatei ist, und PROGRAM_NAME überschreibt einen solchen Eintrag nicht:</translation>
    </message>
    <message>
        <source>Please move or rename them, then either restart PROGRAM_NAME or use the File-&gt;Database-&gt;Backup your Database option to create a successful Backup.</source>
        <translation>Bitte verschieben Sie diese Einträge oder benennen Sie sie um, und starten Sie dann PROGRAM_NAME neu oder verwenden Sie Datei-&gt;Datenbank-&gt;Datenbank sichern, um eine erfolgreiche Sicherung zu erstellen.</translation>
    </message>
    <message>
        <source>Please move or rename them, then restart PROGRAM_NAME to create a successful Backup.</source>
        <translation>Bitte verschieben Sie diese Einträge oder benennen Sie sie um, und starten Sie PROGRAM_NAME dann neu, um eine erfolgreiche Sicherung zu erstellen.</translation>
    </message>
    <message>
        <source>Please make sure that the backup folder may be written and has room for a copy of the Database, then back it up again.</source>
        <translation>Bitte stellen Sie sicher, dass in den Sicherungsordner geschrieben werden darf und dort Platz für eine Kopie der Datenbank ist, und sichern Sie die Datenbank dann erneut.</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Komma (,)</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Semikolon (;)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Decimal &amp;mark:</source>
        <translation>&amp;Dezimalzeichen:</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <translation>Punkt (.)</translation>
    </message>
    <message>
        <source>Pre&amp;view:</source>
        <translation>&amp;Vorschau:</translation>
    </message>
    <message>
        <source>No field was found in the first %1 lines of this file, read with the delimiter &quot;%2&quot;. Please choose the delimiter that parts the fields of this file, or another file.</source>
        <translation>In den ersten %1 Zeilen dieser Datei wurde mit dem Trennzeichen „%2“ kein Feld gefunden. Bitte wählen Sie das Trennzeichen, das die Felder dieser Datei trennt, oder eine andere Datei.</translation>
    </message>
    <message>
        <source>Order Total (including Tax):</source>
        <translation>Bestellsumme (inkl. Steuer):</translation>
    </message>
    <message>
        <source>Price 1 currency</source>
        <translation>Währung von Preis 1</translation>
    </message>
    <message>
        <source>Price 2 currency</source>
        <translation>Währung von Preis 2</translation>
    </message>
    <message>
        <source>Price 3 currency</source>
        <translation>Währung von Preis 3</translation>
    </message>
    <message>
        <source>Price 1 description</source>
        <translation>Beschreibung von Preis 1</translation>
    </message>
    <message>
        <source>Price 2 description</source>
        <translation>Beschreibung von Preis 2</translation>
    </message>
    <message>
        <source>Price 3 description</source>
        <translation>Beschreibung von Preis 3</translation>
    </message>
    <message>
        <source>The file to import cannot be found:
%1</source>
        <translation>Die zu importierende Datei wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>Due time</source>
        <translation>Fälligkeitszeit</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Erinnerungszeit</translation>
    </message>
    <message>
        <source>Order Authorised</source>
        <translation>Bestellung freigegeben</translation>
    </message>
    <message>
        <source>Quote Authorised</source>
        <translation>Anfrage freigegeben</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vertrieb</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>%1 Total:</source>
        <translation>%1 Gesamt:</translation>
    </message>
    <message>
        <source>%1 %2:</source>
        <translation>%1 %2:</translation>
    </message>
    <message>
        <source>Unit Price 1</source>
        <translation>Stückpreis 1</translation>
    </message>
    <message>
        <source>Unit Price 2</source>
        <translation>Stückpreis 2</translation>
    </message>
    <message>
        <source>Unit Price 3</source>
        <translation>Stückpreis 3</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Test Report</source>
        <translation>PROGRAM_NAME-Testbericht</translation>
    </message>
    <message>
        <source>SalesContact</source>
        <translation>Vertriebskontakt</translation>
    </message>
    <message>
        <source>AccountNumber</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>EmailAddress</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Address1</source>
        <translation>Adresse 1</translation>
    </message>
    <message>
        <source>Address2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>Address3</source>
        <translation>Adresse 3</translation>
    </message>
    <message>
        <source>PostalCode</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>InvoiceAddress1</source>
        <translation>Rechnungsadresse 1</translation>
    </message>
    <message>
        <source>InvoiceAddress2</source>
        <translation>Rechnungsadresse 2</translation>
    </message>
    <message>
        <source>InvoiceAddress3</source>
        <translation>Rechnungsadresse 3</translation>
    </message>
    <message>
        <source>InvoiceCity</source>
        <translation>Rechnungsort</translation>
    </message>
    <message>
        <source>InvoicePostalCode</source>
        <translation>Rechnungs-PLZ</translation>
    </message>
    <message>
        <source>InvoiceRegion</source>
        <translation>Rechnungsregion</translation>
    </message>
    <message>
        <source>InvoiceCountry</source>
        <translation>Rechnungsland</translation>
    </message>
    <message>
        <source>MaritalStatus</source>
        <translation>Familienstand</translation>
    </message>
    <message>
        <source>SpouseName</source>
        <translation>Name des Ehepartners</translation>
    </message>
    <message>
        <source>SpousesInterests</source>
        <translation>Interessen des Ehepartners</translation>
    </message>
    <message>
        <source>ChildrenNames</source>
        <translation>Namen der Kinder</translation>
    </message>
    <message>
        <source>Hometown</source>
        <translation>Heimatort</translation>
    </message>
    <message>
        <source>ContactsInterests</source>
        <translation>Interessen des Kontakts</translation>
    </message>
    <message>
        <source>CreationDate</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>EditDate</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>WebSite</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>VATNumber</source>
        <translation>USt-IdNr.</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>WorkPhone</source>
        <translation>Telefon geschäftlich</translation>
    </message>
    <message>
        <source>WorkExtension</source>
        <translation>Durchwahl</translation>
    </message>
    <message>
        <source>HomePhone</source>
        <translation>Telefon privat</translation>
    </message>
    <message>
        <source>MobilePhone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>FaxNumber</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>SupplierNumber</source>
        <translation>Lieferantennummer</translation>
    </message>
    <message>
        <source>OrderCode</source>
        <translation>Bestellcode</translation>
    </message>
    <message>
        <source>PriceLabel1</source>
        <translation>Preisbeschreibung 1</translation>
    </message>
    <message>
        <source>Price2</source>
        <translation>Preis 2</translation>
    </message>
    <message>
        <source>PriceLabel2</source>
        <translation>Preisbeschreibung 2</translation>
    </message>
    <message>
        <source>Price3</source>
        <translation>Preis 3</translation>
    </message>
    <message>
        <source>PriceLabel3</source>
        <translation>Preisbeschreibung 3</translation>
    </message>
    <message>
        <source>OrderUnits</source>
        <translation>Bestelleinheiten</translation>
    </message>
    <message>
        <source>Order Reminder - %1</source>
        <translation>Bestellerinnerung - %1</translation>
    </message>
    <message>
        <source>Overdue Order Reminder - %1</source>
        <translation>Erinnerung: überfällige Bestellung - %1</translation>
    </message>
    <message>
        <source>Overdue Quote Request Reminder - %1</source>
        <translation>Erinnerung: überfällige Angebotsanfrage - %1</translation>
    </message>
    <message>
        <source>Default Order Template</source>
        <translation>Standardvorlage für Bestellungen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Please select a Field Mapping for the %1 and %2 fields to continue.</source>
        <translation>Bitte wählen Sie eine Feldzuordnung für die Felder %1 und %2, um fortzufahren.</translation>
    </message>
    <message>
        <source>Please select a Field Mapping for the %1 field to continue.</source>
        <translation>Bitte wählen Sie eine Feldzuordnung für das Feld %1, um fortzufahren.</translation>
    </message>
    <message>
        <source>Click here to open - %1</source>
        <translation>Hier klicken, um „%1“ zu öffnen</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Nach links blättern</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Nach rechts blättern</translation>
    </message>
    <message>
        <source>The backup %1 is damaged as well.</source>
        <translation>Die Sicherung %1 ist ebenfalls beschädigt.</translation>
    </message>
    <message>
        <source>The backup %1 is no regular file (it may be a link to another file), so it is not restored.</source>
        <translation>Die Sicherung %1 ist keine gewöhnliche Datei (sie kann ein Verweis auf eine andere Datei sein), daher wird sie nicht wiederhergestellt.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not copy the backup %1 to %2.</source>
        <translation>PROGRAM_NAME konnte die Sicherung %1 nicht nach %2 kopieren.</translation>
    </message>
    <message>
        <source>The backup %1 holds no Database version PROGRAM_NAME can read.</source>
        <translation>Die Sicherung %1 enthält keine Datenbankversion, die PROGRAM_NAME lesen kann.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not keep the Database %1 as %2.</source>
        <translation>PROGRAM_NAME konnte die Datenbank %1 nicht als %2 aufbewahren.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not put the copy %1 in the place of the Database %2.</source>
        <translation>PROGRAM_NAME konnte die Kopie %1 nicht an die Stelle der Datenbank %2 setzen.</translation>
    </message>
    <message>
        <source>The table %1 holds %2 records, more than the %3 that PROGRAM_NAME reads from a dBASE table.</source>
        <translation>Die Tabelle %1 enthält %2 Datensätze und damit mehr als die %3, die PROGRAM_NAME aus einer dBASE-Tabelle liest.</translation>
    </message>
    <message>
        <source>Some rows of this file hold more than %1 fields (line %2 holds %3). Only the first %1 fields of a row are read: the fields after them cannot be linked here and are not imported.</source>
        <translation>Einige Zeilen dieser Datei enthalten mehr als %1 Felder (Zeile %2 enthält %3). Nur die ersten %1 Felder einer Zeile werden gelesen: Die Felder danach können hier nicht verknüpft werden und werden nicht importiert.</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB and was not read</source>
        <translation>die Zeile ist länger als %1 MB und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>the record that begins on this line is longer than %1 MB and was not read</source>
        <translation>der Datensatz, der in dieser Zeile beginnt, ist länger als %1 MB und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>The record that begins on line %1 of this file is longer than %2 MB, more than any row of this import holds. The preview leaves it out, and so does the import.</source>
        <translation>Der Datensatz, der in Zeile %1 dieser Datei beginnt, ist länger als %2 MB, mehr als eine Zeile dieses Imports je enthält. Die Vorschau lässt ihn aus, und der Import ebenso.</translation>
    </message>
    <message>
        <source>Line %1 of this file is longer than %2 MB, more than any row of this import holds. The preview shows only the lines before it, and the import leaves it out.</source>
        <translation>Zeile %1 dieser Datei ist länger als %2 MB, mehr als eine Zeile dieses Imports je enthält. Die Vorschau zeigt nur die Zeilen davor, und der Import lässt sie aus.</translation>
    </message>
    <message>
        <source>The path of the folder and the name of the file together are longer than the file system allows.</source>
        <translation>Der Pfad des Ordners und der Name der Datei sind zusammen länger, als das Dateisystem erlaubt.</translation>
    </message>
    <message>
        <source>Please choose a PDF Folder with a shorter path in Options in the Tools menu.</source>
        <translation>Bitte wählen Sie unter Optionen im Menü „Extras“ einen PDF-Ordner mit einem kürzeren Pfad.</translation>
    </message>
    <message>
        <source>None of the selected Suppliers has been deleted.</source>
        <translation>Keiner der ausgewählten Lieferanten wurde gelöscht.</translation>
    </message>
    <message>
        <source>These Suppliers have been deleted:</source>
        <translation>Diese Lieferanten wurden gelöscht:</translation>
    </message>
    <message>
        <source>These Suppliers are being used for one or more Order(s) or Product(s) and have been kept:</source>
        <translation>Diese Lieferanten werden in einer oder mehreren Bestellungen oder einem oder mehreren Produkten verwendet und wurden beibehalten:</translation>
    </message>
    <message>
        <source>To delete them, please remove any Orders or Products to which they are allocated first.</source>
        <translation>Um sie zu löschen, entfernen Sie bitte zuerst alle Bestellungen oder Produkte, denen sie zugeordnet sind.</translation>
    </message>
    <message>
        <source>These Suppliers have been kept, as an error occurred while deleting them:</source>
        <translation>Diese Lieferanten wurden beibehalten, da beim Löschen ein Fehler aufgetreten ist:</translation>
    </message>
    <message>
        <source>The Automatic Database Backup below is no regular file (it may be a link to another file), so PROGRAM_NAME does not restore it:</source>
        <translation>Die automatische Datenbanksicherung unten ist keine gewöhnliche Datei (sie kann ein Verweis auf eine andere Datei sein), daher stellt PROGRAM_NAME sie nicht wieder her:</translation>
    </message>
    <message>
        <source>The Manual Database Backup below is no regular file (it may be a link to another file), so PROGRAM_NAME does not restore it:</source>
        <translation>Die manuelle Datenbanksicherung unten ist keine gewöhnliche Datei (sie kann ein Verweis auf eine andere Datei sein), daher stellt PROGRAM_NAME sie nicht wieder her:</translation>
    </message>
    <message>
        <source>The Automatic Database Backup below is damaged, so PROGRAM_NAME cannot restore it:</source>
        <translation>Die automatische Datenbanksicherung unten ist beschädigt, daher kann PROGRAM_NAME sie nicht wiederherstellen:</translation>
    </message>
    <message>
        <source>The Manual Database Backup below is damaged, so PROGRAM_NAME cannot restore it:</source>
        <translation>Die manuelle Datenbanksicherung unten ist beschädigt, daher kann PROGRAM_NAME sie nicht wiederherstellen:</translation>
    </message>
    <message>
        <source>There is no intact backup from which PROGRAM_NAME could restore your Database, so nothing has been restored.</source>
        <translation>Es gibt keine unbeschädigte Sicherung, aus der PROGRAM_NAME Ihre Datenbank wiederherstellen könnte, daher wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The newest intact backup of your Database was made on %1:

%2

Are you sure that you want to completely replace the current database with this backup instead?</source>
        <translation>Die neueste unbeschädigte Sicherung Ihrer Datenbank wurde am %1 erstellt:

%2

Möchten Sie die aktuelle Datenbank wirklich stattdessen vollständig durch diese Sicherung ersetzen?</translation>
    </message>
</context>
</TS>
