<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Purvexa</name>
    <message>
        <source>Build</source>
        <translation>Compilation</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Language</source>
        <translation>Choisir la langue</translation>
    </message>
    <message>
        <source>Please select your language:</source>
        <translation>Veuillez choisir votre langue :</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>The PROGRAM_NAME language will be reset to English.</source>
        <translation>La langue de PROGRAM_NAME sera rétablie en anglais.</translation>
    </message>
    <message>
        <source>Please restart PROGRAM_NAME for your Language selection to fully take effect.</source>
        <translation>Veuillez redémarrer PROGRAM_NAME pour que votre choix de langue prenne pleinement effet.</translation>
    </message>
    <message>
        <source>Show Tips at Startup</source>
        <translation>Afficher les astuces au démarrage</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Quotes/Orders</source>
        <translation>Devis/Commandes</translation>
    </message>
    <message>
        <source>Suppliers</source>
        <translation>Fournisseurs</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Order Reminders</source>
        <translation>Rappels de commande</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administration</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Bons de commande</translation>
    </message>
    <message>
        <source>Quote Requests</source>
        <translation>Demandes de devis</translation>
    </message>
    <message>
        <source>Sort By...</source>
        <translation>Trier par...</translation>
    </message>
    <message>
        <source>Hide Completed</source>
        <translation>Masquer les terminées</translation>
    </message>
    <message>
        <source>Hide Cancelled</source>
        <translation>Masquer les annulées</translation>
    </message>
    <message>
        <source>View Sample Orders</source>
        <translation>Afficher les commandes d'exemple</translation>
    </message>
    <message>
        <source>Select Language...</source>
        <translation>Choisir la langue...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Orders</source>
        <translation>Commandes</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Financials</source>
        <translation>Finances</translation>
    </message>
    <message>
        <source>Sent Emails</source>
        <translation>E-mails envoyés</translation>
    </message>
    <message>
        <source>All Sent Emails</source>
        <translation>Tous les e-mails envoyés</translation>
    </message>
    <message>
        <source>Memos</source>
        <translation>Mémos</translation>
    </message>
    <message>
        <source>Click for new Memo</source>
        <translation>Cliquez pour un nouveau mémo</translation>
    </message>
    <message>
        <source>Not Logged In</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Full Search</source>
        <translation>Recherche complète</translation>
    </message>
    <message>
        <source>Search Now...</source>
        <translation>Rechercher maintenant...</translation>
    </message>
    <message>
        <source>FindFast</source>
        <translation>Recherche rapide</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>The Order Reminders List was created with a newer version of PROGRAM_NAME, so this version cannot change it.  Please upgrade to a newer version to change the Order Reminders List.</source>
        <translation>La liste des rappels de commande a été créée avec une version plus récente de PROGRAM_NAME ; cette version ne peut donc pas la modifier.  Veuillez passer à une version plus récente pour modifier la liste des rappels de commande.</translation>
    </message>
    <message>
        <source>The Order Reminders List could not be read in full, so it cannot be changed: saving it would lose the reminders that could not be read.  Please make sure that the file below can be read, then start PROGRAM_NAME again.</source>
        <translation>La liste des rappels de commande n'a pas pu être lue entièrement et ne peut donc pas être modifiée : l'enregistrer ferait perdre les rappels qui n'ont pas pu être lus.  Veuillez vous assurer que le fichier ci-dessous peut être lu, puis redémarrez PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not save its settings:</source>
        <translation>PROGRAM_NAME n'a pas pu enregistrer ses paramètres :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME will try again at the next save, but until a save works, changes to the settings will be lost when PROGRAM_NAME closes.  Please make sure that there is space on the disk and that you may change the file.</source>
        <translation>PROGRAM_NAME réessaiera lors du prochain enregistrement, mais tant qu'un enregistrement n'aura pas réussi, les modifications des paramètres seront perdues à la fermeture de PROGRAM_NAME.  Veuillez vous assurer qu'il reste de la place sur le disque et que vous pouvez modifier le fichier.</translation>
    </message>
</context>
</TS>
