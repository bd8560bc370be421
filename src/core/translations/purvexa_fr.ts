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
        <source>The Database Lock was removed by another user while you were working. Nothing was stored.</source>
        <translation>Le verrou de la base de données a été retiré par un autre utilisateur pendant que vous travailliez. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>Another computer changed this order while you were working on it. Nothing was stored.</source>
        <translation>Un autre ordinateur a modifié cette commande pendant que vous y travailliez. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>Another User</source>
        <translation>Un autre utilisateur</translation>
    </message>
    <message>
        <source>The Database Lock is held by %1.</source>
        <translation>Le verrou de la base de données est détenu par %1.</translation>
    </message>
    <message>
        <source>The Database Lock is held by %1 for &quot;%2&quot;.</source>
        <translation>Le verrou de la base de données est détenu par %1 pour « %2 ».</translation>
    </message>
    <message>
        <source>It was taken by this program itself.</source>
        <translation>Il a été posé par ce programme lui-même.</translation>
    </message>
    <message>
        <source>Its program is still running on this computer.</source>
        <translation>Son programme est toujours en cours d'exécution sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Its program is no longer running, so the lock was left behind.</source>
        <translation>Son programme n'est plus en cours d'exécution : le verrou est resté en place.</translation>
    </message>
    <message>
        <source>It was taken on the computer &quot;%1&quot;: whether its program is still running cannot be told from here.</source>
        <translation>Il a été posé sur l'ordinateur « %1 » : il est impossible de savoir d'ici si son programme est toujours en cours d'exécution.</translation>
    </message>
    <message>
        <source>Whether its program is still running cannot be told.</source>
        <translation>Il est impossible de savoir si son programme est toujours en cours d'exécution.</translation>
    </message>
</context>
</TS>
