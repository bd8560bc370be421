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
        <source>Add a new Order: Summary</source>
        <translation>Nouvelle commande : récapitulatif</translation>
    </message>
    <message>
        <source>Add a new Order: %1 - Step 4 of 4</source>
        <translation>Nouvelle commande : %1 – étape 4 sur 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: Summary</source>
        <translation>Nouvelle demande de devis : récapitulatif</translation>
    </message>
    <message>
        <source>Add a new Quote Request: %1 - Step 4 of 4</source>
        <translation>Nouvelle demande de devis : %1 – étape 4 sur 4</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests: Summary</source>
        <translation>Plusieurs demandes de devis : récapitulatif</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests - Step 4 of 4</source>
        <translation>Plusieurs demandes de devis – étape 4 sur 4</translation>
    </message>
    <message>
        <source>Edit an existing Order: Summary</source>
        <translation>Modifier une commande existante : récapitulatif</translation>
    </message>
    <message>
        <source>Edit an existing Order: %1 - Step 4 of 4</source>
        <translation>Modifier la commande %1 – étape 4 sur 4</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Summary</source>
        <translation>Modifier une demande de devis existante : récapitulatif</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: %1 - Step 4 of 4</source>
        <translation>Modifier la demande de devis %1 – étape 4 sur 4</translation>
    </message>
    <message>
        <source>Edit a Copied Order: Summary</source>
        <translation>Modifier une commande copiée : récapitulatif</translation>
    </message>
    <message>
        <source>Edit a Copied Order: %1 - Step 4 of 4</source>
        <translation>Modifier la commande copiée %1 – étape 4 sur 4</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: Summary</source>
        <translation>Modifier une demande de devis copiée : récapitulatif</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: %1 - Step 4 of 4</source>
        <translation>Modifier la demande de devis copiée %1 – étape 4 sur 4</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: Summary</source>
        <translation>Convertir la demande de devis en bon de commande : récapitulatif</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: %1 - Step 4 of 4</source>
        <translation>Convertir la demande de devis en bon de commande %1 – étape 4 sur 4</translation>
    </message>
    <message>
        <source>Add a new Order: %1 - Step 2 of 4</source>
        <translation>Nouvelle commande : %1 – étape 2 sur 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: %1 - Step 2 of 4</source>
        <translation>Nouvelle demande de devis : %1 – étape 2 sur 4</translation>
    </message>
    <message>
        <source>Edit an existing Order: %1 - Step 1 of 1</source>
        <translation>Modifier la commande %1 – étape 1 sur 1</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: %1 - Step 1 of 1</source>
        <translation>Modifier la demande de devis %1 – étape 1 sur 1</translation>
    </message>
    <message>
        <source>Edit a Copied Order: %1 - Step 2 of 4</source>
        <translation>Modifier la commande copiée %1 – étape 2 sur 4</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: %1 - Step 2 of 4</source>
        <translation>Modifier la demande de devis copiée %1 – étape 2 sur 4</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: %1 - Step 2 of 4</source>
        <translation>Convertir la demande de devis en bon de commande %1 – étape 2 sur 4</translation>
    </message>
    <message>
        <source>Add a new Order: %1 - Step 3 of 4</source>
        <translation>Nouvelle commande : %1 – étape 3 sur 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: %1 - Step 3 of 4</source>
        <translation>Nouvelle demande de devis : %1 – étape 3 sur 4</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: %1 - Step 3 of 4</source>
        <translation>Convertir la demande de devis en bon de commande %1 – étape 3 sur 4</translation>
    </message>
    <message>
        <source>Edit an existing Order: %1</source>
        <translation>Modifier la commande %1</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: %1</source>
        <translation>Modifier la demande de devis %1</translation>
    </message>
    <message>
        <source>Edit a Copied Order: %1</source>
        <translation>Modifier la commande copiée %1</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: %1</source>
        <translation>Modifier la demande de devis copiée %1</translation>
    </message>
    <message>
        <source>Enter %1 Rate</source>
        <translation>Saisir le taux de %1</translation>
    </message>
    <message>
        <source>%1 Rate:</source>
        <translation>Taux de %1 :</translation>
    </message>
    <message>
        <source>Enter %1 Rate for %2</source>
        <translation>Saisir le taux de %1 pour %2</translation>
    </message>
    <message>
        <source>%1 Rate for %2</source>
        <translation>Taux de %1 pour %2</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taux de %1</translation>
    </message>
    <message>
        <source>%1
Rate</source>
        <translation>Taux de
%1</translation>
    </message>
    <message>
        <source>%1
amount</source>
        <translation>Montant
%1</translation>
    </message>
    <message>
        <source>%1 Subtotal</source>
        <translation>Sous-total %1</translation>
    </message>
    <message>
        <source>The Product Quantity must be a number (e.g. %1).</source>
        <translation>La quantité du produit doit être un nombre (par ex. %1).</translation>
    </message>
    <message>
        <source>(Discount of %1)</source>
        <translation>(Remise de %1)</translation>
    </message>
    <message>
        <source>The Advance Payment must be a valid number (format %1).</source>
        <translation>L'acompte doit être un nombre valide (format %1).</translation>
    </message>
    <message>
        <source>The Advance Payment of %1 is more than the Order Total of %2.  Do you want to keep it?</source>
        <translation>L'acompte de %1 dépasse le total de la commande de %2.  Voulez-vous le conserver ?</translation>
    </message>
    <message>
        <source>Selecting a new item will cancel your changes which have not &#xd;
yet been applied.  Do you want to cancel the pending changes?</source>
        <translation>La sélection d'un autre article annulera vos modifications qui n'ont pas &#xd;
encore été appliquées.  Voulez-vous annuler les modifications en attente ?</translation>
    </message>
    <message>
        <source>Would you like to automatically complete the %1 Stage of your order?</source>
        <translation>Voulez-vous terminer automatiquement l'étape « %1 » de votre commande ?</translation>
    </message>
    <message>
        <source>Would you like to automatically complete the %1 Stage of your quote request?</source>
        <translation>Voulez-vous terminer automatiquement l'étape « %1 » de votre demande de devis ?</translation>
    </message>
    <message>
        <source>Would you like to automatically complete the %1 Stage?</source>
        <translation>Voulez-vous terminer automatiquement l'étape « %1 » ?</translation>
    </message>
    <message>
        <source>This Quote Request has already been converted to Purchase Order %1.  Would you like to make another Purchase Order from it?</source>
        <translation>Cette demande de devis a déjà été convertie en bon de commande %1.  Voulez-vous en faire un autre bon de commande ?</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that the Quote Request Number you have entered has been used for another Quote Request.  Please enter a different Quote Request Number, or if &quot;Automatically generate Quote Request Numbers&quot; is enabled you should select a different starting number in Tools in the Options menu.</source>
        <translation>PROGRAM_NAME a détecté que le numéro de demande de devis saisi est déjà utilisé pour une autre demande de devis.  Veuillez saisir un autre numéro de demande de devis ou, si « Générer automatiquement les numéros de demande de devis » est activé, choisir un autre numéro de départ dans le menu Outils, Options.</translation>
    </message>
    <message>
        <source>Please enter a valid Quote Request No. for Supplier: %1</source>
        <translation>Veuillez saisir un numéro de demande de devis valide pour le fournisseur : %1</translation>
    </message>
    <message>
        <source>The Quote Request No. %1 is given to more than one Supplier.  Please enter a different Quote Request No. for Supplier: %2</source>
        <translation>Le numéro de demande de devis %1 est attribué à plus d'un fournisseur.  Veuillez saisir un autre numéro de demande de devis pour le fournisseur : %2</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that the Quote Request No. you have entered for Supplier: %1 has been used for another Quote Request.  Please enter a different Quote Request Number, or if &quot;Automatically generate Quote Request Numbers&quot; is enabled you should select a different starting number in Tools in the Options menu.</source>
        <translation>PROGRAM_NAME a détecté que le numéro de demande de devis saisi pour le fournisseur %1 est déjà utilisé pour une autre demande de devis.  Veuillez saisir un autre numéro de demande de devis ou, si « Générer automatiquement les numéros de demande de devis » est activé, choisir un autre numéro de départ dans le menu Outils, Options.</translation>
    </message>
    <message>
        <source>Order Due in %1 Days</source>
        <translation>Commande due dans %1 jours</translation>
    </message>
    <message>
        <source>Quotation Due in %1 Days</source>
        <translation>Devis dû dans %1 jours</translation>
    </message>
    <message>
        <source>Are you sure you want to place the Order with %1 On-Hold?</source>
        <translation>Voulez-vous vraiment mettre en attente la commande passée auprès de %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove the On-Hold status for the Order from %1?</source>
        <translation>Voulez-vous vraiment lever la mise en attente de la commande passée auprès de %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to Cancel the Quote Request with %1?</source>
        <translation>Voulez-vous vraiment annuler la demande de devis adressée à %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to Cancel the Complete Order with %1?</source>
        <translation>Voulez-vous vraiment annuler toute la commande passée auprès de %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to Restore the Quote Request from %1?</source>
        <translation>Voulez-vous vraiment rétablir la demande de devis adressée à %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to Restore the Complete Order from %1?</source>
        <translation>Voulez-vous vraiment rétablir toute la commande passée auprès de %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Quote Request with %1?</source>
        <translation>Voulez-vous vraiment supprimer la demande de devis adressée à %1 ?</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the Complete Order with %1?</source>
        <translation>Voulez-vous vraiment supprimer toute la commande passée auprès de %1 ?</translation>
    </message>
    <message>
        <source>%1 days time</source>
        <translation>dans %1 jours</translation>
    </message>
    <message>
        <source>%1 days ago</source>
        <translation>il y a %1 jours</translation>
    </message>
    <message>
        <source>%1 days into the future</source>
        <translation>%1 jours dans le futur</translation>
    </message>
    <message>
        <source>%1 Total Suppliers</source>
        <translation>%1 fournisseurs au total</translation>
    </message>
    <message>
        <source>Do you wish to delete the %1 selected Suppliers?</source>
        <translation>Voulez-vous supprimer les %1 fournisseurs sélectionnés ?</translation>
    </message>
    <message>
        <source>The Supplier &quot;%1&quot; is being used for one or more Order(s) or Product(s) and cannot be deleted.</source>
        <translation>Le fournisseur « %1 » est utilisé par une ou plusieurs commandes ou produits et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>The new User %1 has been added.</source>
        <translation>Le nouvel utilisateur %1 a été ajouté.</translation>
    </message>
    <message>
        <source>Please enter a valid Price 1 (format %1) for your Product.</source>
        <translation>Veuillez saisir un prix 1 valide (format %1) pour votre produit.</translation>
    </message>
    <message>
        <source>Please enter a valid Price (format %1) for your Product.</source>
        <translation>Veuillez saisir un prix valide (format %1) pour votre produit.</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Notes for %1</source>
        <translation>Notes pour %1</translation>
    </message>
    <message>
        <source>%1 Overdue Orders.</source>
        <translation>%1 commandes en retard.</translation>
    </message>
    <message>
        <source>You have %1 Overdue Orders.</source>
        <translation>Vous avez %1 commandes en retard.</translation>
    </message>
    <message>
        <source>Copying file %1 to %2</source>
        <translation>Copie du fichier %1 vers %2</translation>
    </message>
    <message>
        <source>Database on %1</source>
        <translation>Base de données sur %1</translation>
    </message>
    <message>
        <source>An error occurred while trying to convert the Number &quot;%1&quot;</source>
        <translation>Une erreur s'est produite lors de la conversion du nombre « %1 »</translation>
    </message>
    <message>
        <source>%1% Discount</source>
        <translation>%1 % de remise</translation>
    </message>
    <message>
        <source>Monthly PO Total(%1)</source>
        <translation>Total mensuel des commandes (%1)</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Support Orders Database from %1 on %2</source>
        <translation>Support PROGRAM_NAME : base de données des commandes de %1 le %2</translation>
    </message>
    <message>
        <source>%1 Email - %2</source>
        <translation>E-mail %1 – %2</translation>
        <source>Cannot find PROGRAM_NAME Help File</source>
        <translation>Le fichier d&apos;aide de PROGRAM_NAME est introuvable</translation>
    </message>
    <message>
        <source>Unable to start web browser. Please ensure it is correctly setup.</source>
        <translation>Impossible de démarrer le navigateur web. Veuillez vérifier qu&apos;il est correctement configuré.</translation>
        <source>The Email address &quot;%1&quot; contains a line break.  Please correct the address and try again.</source>
        <translation>L'adresse e-mail « %1 » contient un saut de ligne.  Veuillez corriger l'adresse et réessayer.</translation>
    </message>
    <message>
        <source>The server's certificate is not trusted.</source>
        <translation>Le certificat du serveur n'est pas approuvé.</translation>
    </message>
    <message>
        <source>The server offers no encryption, so the password was not sent.</source>
        <translation>Le serveur ne propose aucun chiffrement, le mot de passe n'a donc pas été envoyé.</translation>
    </message>
    <message>
        <source>The server offers no log-in, so the email was not sent.</source>
        <translation>Le serveur ne propose aucune connexion, l'e-mail n'a donc pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail library refused a setting of this account, so nothing was sent.</source>
        <translation>La bibliothèque de messagerie a refusé un paramètre de ce compte, rien n'a donc été envoyé.</translation>
        <source>PROGRAM_NAME has found that tables or columns of its Database are missing or of the wrong type:</source>
        <translation>PROGRAM_NAME a constaté que des tables ou des colonnes de sa base de données manquent ou sont d&apos;un type incorrect :</translation>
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
