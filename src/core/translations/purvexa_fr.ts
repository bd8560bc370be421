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
        <source>dBASE contact table</source>
        <translation>table de contacts dBASE</translation>
    </message>
    <message>
        <source>The contact manager shows no contact.</source>
        <translation>Le gestionnaire de contacts n'affiche aucun contact.</translation>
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
        <translation>Aff&amp;ichage</translation>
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
        <source>&amp;Quotes/Orders</source>
        <translation>&amp;Devis/Commandes</translation>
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
        <translation>Tous les e-mails</translation>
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
    </message>
    <message>
        <source>Cannot find PROGRAM_NAME Help File</source>
        <translation>Le fichier d'aide de PROGRAM_NAME est introuvable</translation>
    </message>
    <message>
        <source>Unable to start web browser. Please ensure it is correctly setup.</source>
        <translation>Impossible de démarrer le navigateur web. Veuillez vérifier qu'il est correctement configuré.</translation>
    </message>
    <message>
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
    </message>
    <message>
        <source>Sending was cancelled before the SMTP Server confirmed that it took the email.  It is not known whether the whole email reached the server, so it may or may not have been delivered: please check with the recipient before you send it again.</source>
        <translation>L'envoi a été annulé avant que le serveur SMTP n'ait confirmé avoir accepté l'e-mail.  On ne sait pas si l'e-mail complet a atteint le serveur ; il a donc pu être remis ou non : veuillez vérifier auprès du destinataire avant de l'envoyer à nouveau.</translation>
    </message>
    <message>
        <source>Sending was cancelled before the email was handed to the SMTP Server, so it was not sent.</source>
        <translation>L'envoi a été annulé avant la remise de l'e-mail au serveur SMTP, l'e-mail n'a donc pas été envoyé.</translation>
    </message>
    <message>
        <source>The SMTP Server did not confirm that it took the email.  It is not known whether the whole email reached the server, so it may or may not have been delivered: please check with the recipient before you send it again.</source>
        <translation>Le serveur SMTP n'a pas confirmé avoir accepté l'e-mail.  On ne sait pas si l'e-mail complet a atteint le serveur ; il a donc pu être remis ou non : veuillez vérifier auprès du destinataire avant de l'envoyer à nouveau.</translation>
    </message>
    <message>
        <source>The SMTP Server refused the email, so it was not sent.  The server's answer was: %1</source>
        <translation>Le serveur SMTP a refusé l'e-mail, il n'a donc pas été envoyé.  La réponse du serveur était : %1</translation>
    </message>
    <message>
        <source>The SMTP Server did not answer in time, so the email was not sent.</source>
        <translation>Le serveur SMTP n'a pas répondu à temps, l'e-mail n'a donc pas été envoyé.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has found that tables or columns of its Database are missing or of the wrong type:</source>
        <translation>PROGRAM_NAME a constaté que des tables ou des colonnes de sa base de données manquent ou sont d'un type incorrect :</translation>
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
    <message>
        <source>An error occurred while updating the ADO Database Connection.</source>
        <translation>Une erreur s'est produite lors de la mise à jour de la connexion ADO à la base de données.</translation>
    </message>
    <message>
        <source>Database not Connected</source>
        <translation>Base de données non connectée</translation>
    </message>
    <message>
        <source>An error occurred while checking the PROGRAM_NAME Database Version.</source>
        <translation>Une erreur s'est produite lors de la vérification de la version de la base de données PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>An unexpected error occurred in PROGRAM_NAME:</source>
        <translation>Une erreur inattendue s'est produite dans PROGRAM_NAME :</translation>
    </message>
    <message>
        <source>Orders Database currently in use</source>
        <translation>Base de données des commandes en cours d'utilisation</translation>
    </message>
    <message>
        <source>Sorry, the PROGRAM_NAME Orders Database is currently being accessed by another PROGRAM_NAME user!</source>
        <translation>Désolé, la base de données des commandes PROGRAM_NAME est actuellement utilisée par un autre utilisateur de PROGRAM_NAME !</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action :</translation>
    </message>
    <message>
        <source>You will not be able to make changes to the PROGRAM_NAME database until that user has finished their task.</source>
        <translation>Vous ne pourrez pas modifier la base de données PROGRAM_NAME tant que cet utilisateur n'aura pas terminé sa tâche.</translation>
    </message>
    <message>
        <source>If you are sure that nobody else is using PROGRAM_NAME, you can use the 'Remove Database Lock' function in the Networking and Sharing section of the Tools-&gt;Options window to remove the Lock on the PROGRAM_NAME Database. </source>
        <translation>Si vous êtes sûr que personne d'autre n'utilise PROGRAM_NAME, vous pouvez lever le verrou de la base de données PROGRAM_NAME avec la fonction « Lever le verrou de la base de données » de la section « Réseau et partage » de la fenêtre Outils-&gt;Options. </translation>
    </message>
    <message>
        <source>An error occurred while displaying the Form.</source>
        <translation>Une erreur s'est produite lors de l'affichage de la fenêtre.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Configure your Email and Reports and change advanced settings</source>
        <translation>Configurer la messagerie et les rapports et modifier les paramètres avancés</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Display Settings</source>
        <translation>Paramètres d'affichage</translation>
    </message>
    <message>
        <source>Order/Quote Request Numbers</source>
        <translation>Numéros de commande/demande de devis</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>My Company Details</source>
        <translation>Coordonnées de ma société</translation>
    </message>
    <message>
        <source>My Company Logo</source>
        <translation>Logo de ma société</translation>
    </message>
    <message>
        <source>Progress Charts</source>
        <translation>Diagrammes d'avancement</translation>
    </message>
    <message>
        <source>Networking and Sharing</source>
        <translation>Réseau et partage</translation>
    </message>
    <message>
        <source>Database Lock</source>
        <translation>Verrou de la base de données</translation>
    </message>
    <message>
        <source>Networking and Sharing Settings</source>
        <translation>Paramètres de réseau et de partage</translation>
    </message>
    <message>
        <source>Troubleshooting</source>
        <translation>Dépannage</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Paramètres de messagerie</translation>
    </message>
    <message>
        <source>Email Accounts</source>
        <translation>Comptes de messagerie</translation>
    </message>
    <message>
        <source>SMTP Server Settings</source>
        <translation>Paramètres du serveur SMTP</translation>
    </message>
    <message>
        <source>Other Settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Update Email Subjects</source>
        <translation>Objets des e-mails de mise à jour</translation>
    </message>
    <message>
        <source>Report Layout</source>
        <translation>Mise en page des rapports</translation>
    </message>
    <message>
        <source>Report Titles</source>
        <translation>Titres des rapports</translation>
    </message>
    <message>
        <source>Report Printout Settings</source>
        <translation>Paramètres d'impression des rapports</translation>
    </message>
    <message>
        <source>Modern Layout</source>
        <translation>Mise en page moderne</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Bon de commande</translation>
    </message>
    <message>
        <source>Quote Request</source>
        <translation>Demande de devis</translation>
    </message>
    <message>
        <source>Text Labels</source>
        <translation>Libellés</translation>
    </message>
    <message>
        <source>Text Labels 2</source>
        <translation>Libellés 2</translation>
    </message>
    <message>
        <source>Classic Layout</source>
        <translation>Mise en page classique</translation>
    </message>
    <message>
        <source>Left-hand side Header (5 lines only):</source>
        <translation>En-tête de gauche (5 lignes maximum) :</translation>
    </message>
    <message>
        <source>Middle Header (3 lines only):</source>
        <translation>En-tête du milieu (3 lignes maximum) :</translation>
    </message>
    <message>
        <source>Right-hand side Header (5 lines only):</source>
        <translation>En-tête de droite (5 lignes maximum) :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>Your Tax Numbers can be entered in the Taxes section.</source>
        <translation>Vos numéros fiscaux peuvent être saisis dans la section Taxes.</translation>
    </message>
    <message>
        <source>Use Custom Company Logo</source>
        <translation>Utiliser un logo de société personnalisé</translation>
    </message>
    <message>
        <source>Logo File:</source>
        <translation>Fichier du logo :</translation>
    </message>
    <message>
        <source>Stretch Company Logo to Fit</source>
        <translation>Étirer le logo de la société pour l'ajuster</translation>
    </message>
    <message>
        <source>No Company Logo Selected</source>
        <translation>Aucun logo de société sélectionné</translation>
    </message>
    <message>
        <source>Cannot find image file - </source>
        <translation>Fichier image introuvable - </translation>
    </message>
    <message>
        <source>Resetting to default.</source>
        <translation>Retour à la valeur par défaut.</translation>
    </message>
    <message>
        <source>The Company Logo you have selected is larger than 200 pixels wide or 100 pixels high.  This may cause problems when viewing PROGRAM_NAME Reports and Orders and with saving Order PDFs.</source>
        <translation>Le logo de société sélectionné dépasse 200 pixels de large ou 100 pixels de haut.  Cela peut poser des problèmes lors de l'affichage des rapports et des commandes PROGRAM_NAME et lors de l'enregistrement des PDF de commande.</translation>
    </message>
    <message>
        <source>Please resize your Company Logo with a graphics editing program.</source>
        <translation>Veuillez redimensionner le logo de votre société avec un logiciel de retouche d'images.</translation>
    </message>
    <message>
        <source>Select Company Logo</source>
        <translation>Sélectionner le logo de la société</translation>
    </message>
    <message>
        <source>Remove Database Lock</source>
        <translation>Lever le verrou de la base de données</translation>
    </message>
    <message>
        <source>Do you wish to remove the Database Lock?</source>
        <translation>Voulez-vous lever le verrou de la base de données ?</translation>
    </message>
    <message>
        <source>Please note that you may encounter errors if you remove the Database Lock while another user is using PROGRAM_NAME.</source>
        <translation>Veuillez noter que des erreurs peuvent survenir si vous levez le verrou de la base de données pendant qu'un autre utilisateur utilise PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Database Lock released successfully.</source>
        <translation>Le verrou de la base de données a été levé.</translation>
    </message>
    <message>
        <source>The Database Lock could not be found.</source>
        <translation>Le verrou de la base de données est introuvable.</translation>
    </message>
    <message>
        <source>Database Lock could not be released.  Please restart PROGRAM_NAME and try again.  If the problem continues please contact Support.</source>
        <translation>Le verrou de la base de données n'a pas pu être levé.  Veuillez redémarrer PROGRAM_NAME et réessayer.  Si le problème persiste, veuillez contacter le support.</translation>
    </message>
    <message>
        <source>No. of Decimal Places for Product Prices</source>
        <translation>Nombre de décimales des prix des produits</translation>
    </message>
    <message>
        <source>No. of Decimal Places for Total Prices</source>
        <translation>Nombre de décimales des prix totaux</translation>
    </message>
    <message>
        <source>No. of Decimal Places for Tax Item Subtotals</source>
        <translation>Nombre de décimales des sous-totaux de taxe</translation>
    </message>
    <message>
        <source>Selected Mail Account:</source>
        <translation>Compte de messagerie sélectionné :</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nom du compte :</translation>
    </message>
    <message>
        <source>Use this as Default Account</source>
        <translation>Utiliser comme compte par défaut</translation>
    </message>
    <message>
        <source>My E-mail Address:</source>
        <translation>Mon adresse e-mail :</translation>
    </message>
    <message>
        <source>My Name:</source>
        <translation>Mon nom :</translation>
    </message>
    <message>
        <source>CC E-mail Addresses:</source>
        <translation>Adresses e-mail en copie (CC) :</translation>
    </message>
    <message>
        <source>Separate multiple e-mail addresses with the ; symbol.</source>
        <translation>Séparez plusieurs adresses e-mail par le symbole ;.</translation>
    </message>
    <message>
        <source>Automatically save an Acrobat PDF after creating or editing a Purchase Order or Quote Request</source>
        <translation>Enregistrer automatiquement un PDF Acrobat après la création ou la modification d'un bon de commande ou d'une demande de devis</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Default Delivery Label:</source>
        <translation>Libellé de livraison par défaut :</translation>
    </message>
    <message>
        <source>Automatically preview the Order Printout after creating or editing a Purchase Order or Quote Request</source>
        <translation>Afficher automatiquement l'aperçu de l'impression après la création ou la modification d'un bon de commande ou d'une demande de devis</translation>
    </message>
    <message>
        <source>View Sample Orders and Quote Requests</source>
        <translation>Afficher les commandes et demandes de devis d'exemple</translation>
    </message>
    <message>
        <source>Delivery Date Lead Time:</source>
        <translation>Délai de livraison :</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Select Purchase Order PDF Folder</source>
        <translation>Sélectionner le dossier des PDF de bons de commande</translation>
    </message>
    <message>
        <source>Main Email Subjects</source>
        <translation>Objets principaux des e-mails</translation>
    </message>
    <message>
        <source>Purchase Order - Default Email Subject Text</source>
        <translation>Bon de commande - texte par défaut de l'objet de l'e-mail</translation>
    </message>
    <message>
        <source>Purchase Order:</source>
        <translation>Bon de commande :</translation>
    </message>
    <message>
        <source>Quote Request - Default Email Subject Text</source>
        <translation>Demande de devis - texte par défaut de l'objet de l'e-mail</translation>
    </message>
    <message>
        <source>Quote Request:</source>
        <translation>Demande de devis :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Footer Text:</source>
        <translation>Texte du pied de page :</translation>
    </message>
    <message>
        <source>Automatically Refresh the Orders View after another user has accessed the Database</source>
        <translation>Actualiser automatiquement la vue des commandes après l'accès d'un autre utilisateur à la base de données</translation>
    </message>
    <message>
        <source>Check for a Database Update every</source>
        <translation>Vérifier les mises à jour de la base de données toutes les</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>Database Location:</source>
        <translation>Emplacement de la base de données :</translation>
    </message>
    <message>
        <source>PDF Folder:</source>
        <translation>Dossier des PDF :</translation>
    </message>
    <message>
        <source>PO/Quote Number Folder:</source>
        <translation>Dossier des numéros de commande/devis :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Database Backup Location:</source>
        <translation>Emplacement de la sauvegarde de la base de données :</translation>
    </message>
    <message>
        <source>Not Shared</source>
        <translation>Non partagé</translation>
    </message>
    <message>
        <source>Select Database Backup Folder</source>
        <translation>Sélectionner le dossier de sauvegarde de la base de données</translation>
    </message>
    <message>
        <source>Automatically generate Purchase Order Numbers</source>
        <translation>Générer automatiquement les numéros de bon de commande</translation>
    </message>
    <message>
        <source>Purchase Order Number Prefix:</source>
        <translation>Préfixe du numéro de bon de commande :</translation>
    </message>
    <message>
        <source>Next Purchase Order Number:</source>
        <translation>Prochain numéro de bon de commande :</translation>
    </message>
    <message>
        <source>Purchase Order Number Preview:</source>
        <translation>Aperçu du numéro de bon de commande :</translation>
    </message>
    <message>
        <source>Automatically generate Quote Request Numbers</source>
        <translation>Générer automatiquement les numéros de demande de devis</translation>
    </message>
    <message>
        <source>Quote Request Number Prefix:</source>
        <translation>Préfixe du numéro de demande de devis :</translation>
    </message>
    <message>
        <source>Next Quote Request Number:</source>
        <translation>Prochain numéro de demande de devis :</translation>
    </message>
    <message>
        <source>Quote Request Number Preview:</source>
        <translation>Aperçu du numéro de demande de devis :</translation>
    </message>
    <message>
        <source>Printout Company Name:</source>
        <translation>Nom de la société sur les impressions :</translation>
    </message>
    <message>
        <source>Top Printout Margin:</source>
        <translation>Marge d'impression supérieure :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Bottom Printout Margin:</source>
        <translation>Marge d'impression inférieure :</translation>
    </message>
    <message>
        <source>Page Size:</source>
        <translation>Format de page :</translation>
    </message>
    <message>
        <source>Print my Company Details on the Quote Request/Purchase Order Printouts</source>
        <translation>Imprimer les coordonnées de ma société sur les demandes de devis/bons de commande imprimés</translation>
    </message>
    <message>
        <source>Display 'Blue Line' separator on Reports and Printouts.</source>
        <translation>Afficher la ligne de séparation bleue sur les rapports et les impressions.</translation>
    </message>
    <message>
        <source>Manage Progress Charts</source>
        <translation>Gérer les diagrammes d'avancement</translation>
    </message>
    <message>
        <source>Default Activity Duration</source>
        <translation>Durée par défaut des activités</translation>
    </message>
    <message>
        <source>Enable Activity Desktop Alerts</source>
        <translation>Activer les alertes de bureau pour les activités</translation>
    </message>
    <message>
        <source>Enable Quotation/Order Reminder Desktop Alerts</source>
        <translation>Activer les alertes de bureau pour les rappels de devis/commandes</translation>
    </message>
    <message>
        <source>Purchase Order Printout Title:</source>
        <translation>Titre de l'impression du bon de commande :</translation>
    </message>
    <message>
        <source>Quote Request Title:</source>
        <translation>Titre de la demande de devis :</translation>
    </message>
    <message>
        <source>Print Order Prices and Totals</source>
        <translation>Imprimer les prix et les totaux de la commande</translation>
    </message>
    <message>
        <source>SMTP Server:</source>
        <translation>Serveur SMTP :</translation>
    </message>
    <message>
        <source>My Server requires authentication</source>
        <translation>Mon serveur nécessite une authentification</translation>
    </message>
    <message>
        <source>Use Tax Rate 1</source>
        <translation>Utiliser le taux de taxe 1</translation>
    </message>
    <message>
        <source>Tax Rate 1 Name:</source>
        <translation>Nom du taux de taxe 1 :</translation>
    </message>
    <message>
        <source>Tax Rate 1 (%):</source>
        <translation>Taux de taxe 1 (%) :</translation>
    </message>
    <message>
        <source>Use Tax Rate 2</source>
        <translation>Utiliser le taux de taxe 2</translation>
    </message>
    <message>
        <source>Tax Rate 2 Name:</source>
        <translation>Nom du taux de taxe 2 :</translation>
    </message>
    <message>
        <source>Tax Rate 2 (%):</source>
        <translation>Taux de taxe 2 (%) :</translation>
    </message>
    <message>
        <source>Use Compound Tax (Tax 2 will be applied to the sum of the Order Value and Tax 1)</source>
        <translation>Utiliser une taxe composée (la taxe 2 s'applique à la somme du montant de la commande et de la taxe 1)</translation>
    </message>
    <message>
        <source>VAT/Tax Number 1:</source>
        <translation>N° de TVA/fiscal 1 :</translation>
    </message>
    <message>
        <source>VAT/Tax Number 2:</source>
        <translation>N° de TVA/fiscal 2 :</translation>
    </message>
    <message>
        <source>Modern Layout - Text Labels</source>
        <translation>Mise en page moderne - libellés</translation>
    </message>
    <message>
        <source>Modern Layout - Text Labels 2</source>
        <translation>Mise en page moderne - libellés 2</translation>
    </message>
    <message>
        <source>Reset Labels to Default</source>
        <translation>Rétablir les libellés par défaut</translation>
    </message>
    <message>
        <source>Please check the Modern Template Printout to ensure that custom text fits within the available area.</source>
        <translation>Veuillez vérifier sur l'impression du modèle moderne que les textes personnalisés tiennent dans la zone disponible.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the labels to the Default text?</source>
        <translation>Voulez-vous vraiment rétablir le texte par défaut des libellés ?</translation>
    </message>
    <message>
        <source>Disable Default Printer check before Print, Email and Export PDF's and Report Generation</source>
        <translation>Désactiver la vérification de l'imprimante par défaut avant l'impression, l'envoi par e-mail, l'export PDF et la génération de rapports</translation>
    </message>
    <message>
        <source>Please note that these options should not be changed unless asked to by Support.</source>
        <translation>Veuillez noter que ces options ne doivent être modifiées qu'à la demande du support.</translation>
    </message>
    <message>
        <source>Purchase Order - Default Email Text</source>
        <translation>Bon de commande - texte d'e-mail par défaut</translation>
    </message>
    <message>
        <source>Cancel your Order:</source>
        <translation>Annuler votre commande :</translation>
    </message>
    <message>
        <source>Order Update Request:</source>
        <translation>Demande de mise à jour de la commande :</translation>
    </message>
    <message>
        <source>Restore your Order:</source>
        <translation>Rétablir votre commande :</translation>
    </message>
    <message>
        <source>Quote Requests - Default Email Text</source>
        <translation>Demandes de devis - texte d'e-mail par défaut</translation>
    </message>
    <message>
        <source>Cancel your Quote Request:</source>
        <translation>Annuler votre demande de devis :</translation>
    </message>
    <message>
        <source>Quote Request Update:</source>
        <translation>Mise à jour de la demande de devis :</translation>
    </message>
    <message>
        <source>Restore the Quote Request:</source>
        <translation>Rétablir la demande de devis :</translation>
    </message>
    <message>
        <source>Web Update</source>
        <translation>Mise à jour Web</translation>
    </message>
    <message>
        <source>Check for an Update once every week</source>
        <translation>Rechercher une mise à jour une fois par semaine</translation>
    </message>
    <message>
        <source>Use a Proxy Server to download Web Updates</source>
        <translation>Utiliser un serveur proxy pour télécharger les mises à jour Web</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Account name:</source>
        <translation>Nom du compte :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Please note that only Basic Authentication HTTP Proxy Servers are supported.</source>
        <translation>Veuillez noter que seuls les serveurs proxy HTTP avec authentification de base sont pris en charge.</translation>
    </message>
    <message>
        <source>Disable Web Update</source>
        <translation>Désactiver la mise à jour Web</translation>
    </message>
    <message>
        <source>Please note that languages other than English may be incomplete at present.</source>
        <translation>Veuillez noter que les langues autres que l'anglais peuvent être incomplètes pour le moment.</translation>
    </message>
    <message>
        <source>We are working to include all Western European languages in PROGRAM_NAME in the future.</source>
        <translation>Nous travaillons à intégrer à l'avenir toutes les langues d'Europe occidentale dans PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>User Administrator Login</source>
        <translation>Connexion de l'administrateur des utilisateurs</translation>
    </message>
    <message>
        <source>To continue, please log in as an Administrator.</source>
        <translation>Pour continuer, veuillez vous connecter en tant qu'administrateur.</translation>
    </message>
    <message>
        <source>Please select a User Administrator and enter their Password to continue.</source>
        <translation>Veuillez sélectionner un administrateur des utilisateurs et saisir son mot de passe pour continuer.</translation>
    </message>
    <message>
        <source>Administrator:</source>
        <translation>Administrateur :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate a User Administrator.  Please contact Support for further information.</source>
        <translation>PROGRAM_NAME n'a trouvé aucun administrateur des utilisateurs.  Veuillez contacter le support pour plus d'informations.</translation>
    </message>
    <message>
        <source>Please select an Administrator User's Password or Cancel to continue.</source>
        <translation>Veuillez saisir le mot de passe d'un administrateur ou choisir Annuler pour continuer.</translation>
    </message>
    <message>
        <source>Please select a User Administrator before continuing.</source>
        <translation>Veuillez sélectionner un administrateur des utilisateurs avant de continuer.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate your User Administrator Information.  Please contact Support for more information.</source>
        <translation>PROGRAM_NAME n'a pas trouvé vos informations d'administrateur des utilisateurs.  Veuillez contacter le support pour plus d'informations.</translation>
    </message>
    <message>
        <source>If you have not set a Password, leave it blank and press OK.</source>
        <translation>Si vous n'avez pas défini de mot de passe, laissez le champ vide et cliquez sur OK.</translation>
    </message>
    <message>
        <source>An error occurred while validating your Password.  Please try again.</source>
        <translation>Une erreur s'est produite lors de la vérification de votre mot de passe.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>Connexion de l'utilisateur</translation>
    </message>
    <message>
        <source>To continue, please log in.</source>
        <translation>Pour continuer, veuillez vous connecter.</translation>
    </message>
    <message>
        <source>Please select your Name and enter your Password to continue.</source>
        <translation>Veuillez sélectionner votre nom et saisir votre mot de passe pour continuer.</translation>
    </message>
    <message>
        <source>Please select a User before continuing.</source>
        <translation>Veuillez sélectionner un utilisateur avant de continuer.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate your User Information.  Please contact Support for more information.</source>
        <translation>PROGRAM_NAME n'a pas trouvé vos informations d'utilisateur.  Veuillez contacter le support pour plus d'informations.</translation>
    </message>
    <message>
        <source>User Manager</source>
        <translation>Gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Manage your Users and Settings</source>
        <translation>Gérer vos utilisateurs et leurs paramètres</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Saisie rapide</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>Ajouter un utilisateur</translation>
    </message>
    <message>
        <source>Delete Selected User</source>
        <translation>Supprimer l'utilisateur sélectionné</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>User Access</source>
        <translation>Accès utilisateur</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Set/Change Password</source>
        <translation>Définir/modifier le mot de passe</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Réinitialiser le mot de passe</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>Consultation seule</translation>
    </message>
    <message>
        <source>Add Only</source>
        <translation>Ajout seul</translation>
    </message>
    <message>
        <source>Restricted Spend Level</source>
        <translation>Plafond de dépenses limité</translation>
    </message>
    <message>
        <source>Unrestricted</source>
        <translation>Illimité</translation>
    </message>
    <message>
        <source>Set/Change Password...</source>
        <translation>Définir/modifier le mot de passe...</translation>
    </message>
    <message>
        <source>Reset Password...</source>
        <translation>Réinitialiser le mot de passe...</translation>
    </message>
    <message>
        <source>Please enter your new User name:</source>
        <translation>Veuillez saisir le nouveau nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Change User Password</source>
        <translation>Modifier le mot de passe de l'utilisateur</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message>
        <source>Current Password:</source>
        <translation>Mot de passe actuel :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Confirm New Password:</source>
        <translation>Confirmer le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>If you have not set a Password before, leave this blank.</source>
        <translation>Si vous n'avez encore jamais défini de mot de passe, laissez ce champ vide.</translation>
    </message>
    <message>
        <source>Unable to access User information.</source>
        <translation>Impossible d'accéder aux informations de l'utilisateur.</translation>
    </message>
    <message>
        <source>User Manager Quick Entry</source>
        <translation>Saisie rapide de la gestion des utilisateurs</translation>
    </message>
    <message>
        <source>Enter a number of new Users quickly.</source>
        <translation>Saisir rapidement plusieurs nouveaux utilisateurs.</translation>
    </message>
    <message>
        <source>User List</source>
        <translation>Liste des utilisateurs</translation>
    </message>
    <message>
        <source>Please copy and paste or type in the Users that you would like to add above.</source>
        <translation>Veuillez coller ou saisir ci-dessus les utilisateurs que vous souhaitez ajouter.</translation>
    </message>
    <message>
        <source>Any duplicate Users that have already been entered will be automatically ignored.</source>
        <translation>Les utilisateurs déjà saisis seront automatiquement ignorés.</translation>
    </message>
    <message>
        <source>Import Progress</source>
        <translation>Progression de l'importation</translation>
    </message>
    <message>
        <source>Please enter Users to Import first.</source>
        <translation>Veuillez d'abord saisir les utilisateurs à importer.</translation>
    </message>
    <message>
        <source>Importing Users...</source>
        <translation>Importation des utilisateurs...</translation>
    </message>
    <message>
        <source>Import Complete.</source>
        <translation>Importation terminée.</translation>
    </message>
    <message>
        <source>Your Users have been Imported.</source>
        <translation>Vos utilisateurs ont été importés.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below for the Audit Log Archive:</source>
        <translation>PROGRAM_NAME n'a pas pu créer le dossier ci-dessous pour l'archive du journal d'audit :</translation>
    </message>
    <message>
        <source>The Audit Log Archive has been aborted.</source>
        <translation>L'archivage du journal d'audit a été interrompu.</translation>
    </message>
    <message>
        <source>An error occurred while adding an entry to the Audit Log.</source>
        <translation>Une erreur s'est produite lors de l'ajout d'une entrée au journal d'audit.</translation>
    </message>
    <message>
        <source>Database Update File Error has occurred.  Please ensure that all PC's that are using PROGRAM_NAME to access the Shared Database have their Date and Time set correctly and that they are the same as each other.</source>
        <translation>Une erreur s'est produite dans le fichier de mise à jour de la base de données.  Veuillez vous assurer que la date et l'heure de tous les PC qui utilisent PROGRAM_NAME pour accéder à la base de données partagée sont correctes et identiques entre elles.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that your Database has been updated by another User.  It will now automatically update its database and you will then be able to try your action again.</source>
        <translation>PROGRAM_NAME a détecté que votre base de données a été modifiée par un autre utilisateur.  Elle va maintenant être mise à jour automatiquement, puis vous pourrez réessayer votre action.</translation>
    </message>
    <message>
        <source>You have entered an invalid Server Port.</source>
        <translation>Vous avez saisi un port de serveur non valide.</translation>
    </message>
    <message>
        <source>Do you wish to accept the default Port of 3128?</source>
        <translation>Voulez-vous accepter le port par défaut 3128 ?</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate the Purchase Order INI File at </source>
        <translation>PROGRAM_NAME n'a pas trouvé le fichier INI des bons de commande à l'emplacement </translation>
    </message>
    <message>
        <source>The folder you selected already contains Quote Request and Purchase Order Number settings.  Do you wish to overwrite those?</source>
        <translation>Le dossier sélectionné contient déjà des paramètres de numéros de demande de devis et de bon de commande.  Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <source>If you would like to use Quote Request and Purchase Order Number settings that have been previously shared to this location, select 'No'.</source>
        <translation>Si vous souhaitez utiliser les paramètres de numéros de demande de devis et de bon de commande déjà partagés à cet emplacement, choisissez « Non ».</translation>
    </message>
    <message>
        <source>Email Account:</source>
        <translation>Compte de messagerie :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not read its settings file:</source>
        <translation>PROGRAM_NAME n'a pas pu lire son fichier de paramètres :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME will use its default settings until it is started again and will not save any settings meanwhile, so that the settings in the file are kept.  Please make sure that you may read and change the file.</source>
        <translation>PROGRAM_NAME utilisera ses paramètres par défaut jusqu'à son prochain démarrage et n'enregistrera aucun paramètre d'ici là, afin de conserver ceux du fichier.  Veuillez vous assurer que vous pouvez lire et modifier le fichier.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected it may not be able to run correctly due to being unable to save information to your User Profile at the location below.</source>
        <translation>PROGRAM_NAME risque de ne pas fonctionner correctement, car il ne peut pas enregistrer d'informations dans votre profil utilisateur à l'emplacement ci-dessous.</translation>
    </message>
    <message>
        <source>Please contact Technical Support for more information on this issue.</source>
        <translation>Veuillez contacter le support technique pour plus d'informations sur ce problème.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME will now automatically shut down.  Please ensure that your User Profile is accessible and attempt to run PROGRAM_NAME again.</source>
        <translation>PROGRAM_NAME va maintenant se fermer automatiquement.  Veuillez vous assurer que votre profil utilisateur est accessible et relancer PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>An error occurred while preparing PROGRAM_NAME for a new user:</source>
        <translation>Une erreur s'est produite lors de la préparation de PROGRAM_NAME pour un nouvel utilisateur :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME may encounter errors when initialising.  If errors occur please contact Support for further information.</source>
        <translation>PROGRAM_NAME peut rencontrer des erreurs lors de son initialisation.  En cas d'erreur, veuillez contacter le support pour plus d'informations.</translation>
    </message>
    <message>
        <source>Another instance of PROGRAM_NAME is already running.</source>
        <translation>Une autre instance de PROGRAM_NAME est déjà en cours d'exécution.</translation>
    </message>
    <message>
        <source>This instance will now exit.</source>
        <translation>Cette instance va maintenant se fermer.</translation>
    </message>
    <message>
        <source>The file below is not a PROGRAM_NAME Database.  It may be empty or damaged, or belong to another program.</source>
        <translation>Le fichier ci-dessous n'est pas une base de données PROGRAM_NAME.  Il est peut-être vide, endommagé ou appartient à un autre programme.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was initialising the Database Link.  This may have occurred due to a problem with the Installation, an Upgrade or with your computer.</source>
        <translation>Une erreur s'est produite lors de l'initialisation du lien avec la base de données par PROGRAM_NAME.  Cela peut être dû à un problème d'installation, de mise à niveau ou de votre ordinateur.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that it is being used with an incompatible Database version (%1 instead of %2).  This may have occurred due to a problem with an Upgrade or with your computer.</source>
        <translation>PROGRAM_NAME a détecté qu'il est utilisé avec une version de base de données incompatible (%1 au lieu de %2).  Cela peut être dû à un problème lors d'une mise à niveau ou à un problème de votre ordinateur.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate or could not access its Database.  Would you like PROGRAM_NAME to attempt to use the Default Database in its Program Folder to correct this problem?</source>
        <translation>PROGRAM_NAME n'a pas pu trouver sa base de données ou y accéder.  Voulez-vous que PROGRAM_NAME essaie d'utiliser la base de données par défaut de son dossier d'installation pour corriger ce problème ?</translation>
    </message>
    <message>
        <source>PROGRAM_NAME is unable to locate or could not access its Database.  This error may have occurred due to a problem with the Installation, an Upgrade or with your computer or network.</source>
        <translation>PROGRAM_NAME ne parvient pas à trouver sa base de données ou à y accéder.  Cette erreur peut être due à un problème d'installation, de mise à niveau, de votre ordinateur ou du réseau.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME can only read its Database:</source>
        <translation>PROGRAM_NAME ne peut que lire sa base de données :</translation>
    </message>
    <message>
        <source>The file or its folder is read-only, so your Orders are shown but cannot be changed.  To change them, make sure that you may write to the file and its folder, then start PROGRAM_NAME again.</source>
        <translation>Le fichier ou son dossier est en lecture seule : vos commandes sont affichées mais ne peuvent pas être modifiées.  Pour les modifier, assurez-vous de pouvoir écrire dans le fichier et son dossier, puis relancez PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>To prevent problems occurring, your Order Information will not be loaded.  Please note that PROGRAM_NAME may encounter other errors if you continue to use it.</source>
        <translation>Pour éviter tout problème, vos informations de commande ne seront pas chargées.  Veuillez noter que PROGRAM_NAME peut rencontrer d'autres erreurs si vous continuez à l'utiliser.</translation>
    </message>
    <message>
        <source>To repair your Database, please see the PROGRAM_NAME Help File for information on contacting our Support team.</source>
        <translation>Pour réparer votre base de données, consultez le fichier d'aide de PROGRAM_NAME pour savoir comment contacter notre équipe de support.</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norvégien</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Serbo-Croatian (Latin)</source>
        <translation>Serbo-croate (latin)</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Error occurred while adding a User to the User List.</source>
        <translation>Une erreur s'est produite lors de l'ajout d'un utilisateur à la liste des utilisateurs.</translation>
    </message>
    <message>
        <source>An error occurred while saving the User.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement de l'utilisateur.</translation>
    </message>
    <message>
        <source>There must always be at least one user with Administrator rights.  To remove them from this User, please assign another user as an Administrator first.</source>
        <translation>Il doit toujours exister au moins un utilisateur disposant des droits d'administrateur.  Pour retirer ces droits à cet utilisateur, veuillez d'abord désigner un autre utilisateur comme administrateur.</translation>
    </message>
    <message>
        <source>Please enter a User name.</source>
        <translation>Veuillez saisir un nom d'utilisateur.</translation>
    </message>
    <message>
        <source>There is already another User with this name.</source>
        <translation>Un autre utilisateur porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the current user's password to blank?</source>
        <translation>Voulez-vous vraiment réinitialiser le mot de passe de l'utilisateur actuel (mot de passe vide) ?</translation>
    </message>
    <message>
        <source>The User's Password has been reset to blank.</source>
        <translation>Le mot de passe de l'utilisateur a été réinitialisé (mot de passe vide).</translation>
    </message>
    <message>
        <source>A User already exists with the same Name.  Please enter a different Name when adding a new User.</source>
        <translation>Un utilisateur portant ce nom existe déjà.  Veuillez saisir un autre nom pour le nouvel utilisateur.</translation>
    </message>
    <message>
        <source>A previously deleted User has the same Name as the one you have entered.  Would you like to reinstate the User?</source>
        <translation>Un utilisateur supprimé auparavant porte le même nom que celui que vous avez saisi.  Voulez-vous rétablir cet utilisateur ?</translation>
    </message>
    <message>
        <source>Please select a User to delete.</source>
        <translation>Veuillez sélectionner un utilisateur à supprimer.</translation>
    </message>
    <message>
        <source>There must always be at least 1 User.  Please enter additional Users before attempting to delete this one.</source>
        <translation>Il doit toujours exister au moins 1 utilisateur.  Veuillez ajouter d'autres utilisateurs avant de supprimer celui-ci.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the currently selected User?</source>
        <translation>Voulez-vous vraiment supprimer l'utilisateur sélectionné ?</translation>
    </message>
    <message>
        <source>Please note that deleting a User does not remove their Orders or Quotes.</source>
        <translation>Veuillez noter que la suppression d'un utilisateur ne supprime pas ses commandes ni ses devis.</translation>
    </message>
    <message>
        <source>The currently selected User is an Administrator and cannot be deleted.  Please remove Administrator status, before attempting to delete this User.</source>
        <translation>L'utilisateur sélectionné est administrateur et ne peut pas être supprimé.  Veuillez lui retirer le statut d'administrateur avant de le supprimer.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the User.</source>
        <translation>Une erreur s'est produite lors de la suppression de l'utilisateur.</translation>
    </message>
    <message>
        <source>An error occurred while validating your Current Password.  Please try again.</source>
        <translation>Une erreur s'est produite lors de la vérification de votre mot de passe actuel.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Your New Passwords do not match.  Please try entering the New Passwords again.</source>
        <translation>Les nouveaux mots de passe ne correspondent pas.  Veuillez saisir à nouveau les nouveaux mots de passe.</translation>
    </message>
    <message>
        <source>Please enter a New Password that is between 0 and 20 characters long.</source>
        <translation>Veuillez saisir un nouveau mot de passe de 0 à 20 caractères.</translation>
    </message>
    <message>
        <source>As an Administrator you must set a Password before continuing.</source>
        <translation>En tant qu'administrateur, vous devez définir un mot de passe avant de continuer.</translation>
    </message>
    <message>
        <source>Your New Password has been accepted.</source>
        <translation>Votre nouveau mot de passe a été accepté.</translation>
    </message>
    <message>
        <source>Order Reminders Report</source>
        <translation>Rapport des rappels de commande</translation>
    </message>
    <message>
        <source>Completed:</source>
        <translation>Terminé :</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Objet :</translation>
    </message>
    <message>
        <source>Completed Date:</source>
        <translation>Date d'achèvement :</translation>
    </message>
    <message>
        <source>Order Reminders Summary:</source>
        <translation>Récapitulatif des rappels de commande :</translation>
    </message>
    <message>
        <source>Total Order Reminders:</source>
        <translation>Total des rappels de commande :</translation>
    </message>
    <message>
        <source>Completed Order Reminders:</source>
        <translation>Rappels de commande terminés :</translation>
    </message>
    <message>
        <source>Incomplete Order Reminders:</source>
        <translation>Rappels de commande non terminés :</translation>
    </message>
    <message>
        <source>Overdue Order Reminders:</source>
        <translation>Rappels de commande en retard :</translation>
    </message>
    <message>
        <source>Vendor Number:</source>
        <translation>Numéro de fournisseur :</translation>
    </message>
    <message>
        <source>Dept./Proj. Code:</source>
        <translation>Code service/projet :</translation>
    </message>
    <message>
        <source>Quote Request No:</source>
        <translation>N° de demande de devis :</translation>
    </message>
    <message>
        <source>Vendor:</source>
        <translation>Fournisseur :</translation>
    </message>
    <message>
        <source>Delivery Address:</source>
        <translation>Adresse de livraison :</translation>
    </message>
    <message>
        <source>Please ship the following as specified:</source>
        <translation>Veuillez livrer les articles suivants comme indiqué :</translation>
    </message>
    <message>
        <source>Quantity Ordered</source>
        <translation>Quantité commandée</translation>
    </message>
    <message>
        <source>Quantity Received</source>
        <translation>Quantité reçue</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Montant total</translation>
    </message>
    <message>
        <source>Explanation for use:</source>
        <translation>Utilisation prévue :</translation>
    </message>
    <message>
        <source>Order by:</source>
        <translation>Commander avant le :</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Salesman</source>
        <translation>Commercial</translation>
    </message>
    <message>
        <source>Ordered by:</source>
        <translation>Commandé par :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Authorised By:</source>
        <translation>Autorisé par :</translation>
    </message>
    <message>
        <source>Received By:</source>
        <translation>Reçu par :</translation>
    </message>
    <message>
        <source>Invoice correspondence, Shipping Papers and all Packages must reference Purchase Order No.</source>
        <translation>Toute correspondance de facturation, tous les documents d'expédition et tous les colis doivent mentionner le numéro de bon de commande.</translation>
    </message>
    <message>
        <source>FAO: </source>
        <translation>À l'attention de : </translation>
    </message>
    <message>
        <source>Net Item(s) Subtotal:</source>
        <translation>Sous-total net des articles :</translation>
    </message>
    <message>
        <source>Order Total:</source>
        <translation>Total de la commande :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has been unable to detect a Default Printer on your PC.</source>
        <translation>PROGRAM_NAME n'a détecté aucune imprimante par défaut sur votre PC.</translation>
    </message>
    <message>
        <source>Please select a Default Printer before trying to Print or Email PDF's, or generate Purchase Orders and Reports.</source>
        <translation>Veuillez choisir une imprimante par défaut avant d'imprimer ou d'envoyer des PDF par e-mail, ou de générer des bons de commande et des rapports.</translation>
    </message>
    <message>
        <source>To disable the Default Printer Check, please go to the Troubleshooting Tab in the Tools-&gt;Options menu.</source>
        <translation>Pour désactiver la vérification de l'imprimante par défaut, ouvrez l'onglet Dépannage du menu Outils-&gt;Options.</translation>
    </message>
    <message>
        <source>Select your Email Account</source>
        <translation>Sélectionnez votre compte de messagerie</translation>
    </message>
    <message>
        <source>Send Database to Support</source>
        <translation>Envoyer la base de données au support</translation>
    </message>
    <message>
        <source>This allows you to email your Orders Database to our Support Department.  Please only email your Database if you have been requested to by our Support Department.  All information will be treated as strictly confidential.&#xd;
&#xd;
You can use the Support Information option in the Help menu to email Support about any issues you may be encountering, without having to email your Orders Database.  Please note that your Database may be very large, so it may take a while to complete sending the email.  Please ensure that all other copies that might use the Orders Database are shut down before sending.</source>
        <translation>Cette fonction vous permet d'envoyer votre base de données des commandes à notre service de support par e-mail.  N'envoyez votre base de données que si notre service de support vous l'a demandé.  Toutes les informations seront traitées de manière strictement confidentielle.&#xd;
&#xd;
Vous pouvez utiliser l'option Informations pour le support du menu Aide pour signaler au support par e-mail tout problème rencontré, sans envoyer votre base de données des commandes.  Votre base de données peut être très volumineuse : l'envoi de l'e-mail peut donc prendre un certain temps.  Veuillez vous assurer que toutes les autres copies susceptibles d'utiliser la base de données des commandes sont fermées avant l'envoi.</translation>
    </message>
    <message>
        <source>Additional Information</source>
        <translation>Informations complémentaires</translation>
    </message>
    <message>
        <source>CC to myself</source>
        <translation>Copie à moi-même</translation>
    </message>
    <message>
        <source>Send a copy of this Feature Request E-mail to myself</source>
        <translation>M'envoyer une copie de cet e-mail de demande de fonctionnalité</translation>
    </message>
    <message>
        <source>Support Information</source>
        <translation>Informations pour le support</translation>
    </message>
    <message>
        <source>Zipping the Orders Database</source>
        <translation>Compression de la base de données des commandes</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>The Orders Database has been sent.</source>
        <translation>La base de données des commandes a été envoyée.</translation>
    </message>
    <message>
        <source>Email Supplier</source>
        <translation>Envoyer un e-mail au fournisseur</translation>
    </message>
    <message>
        <source>Attached Files</source>
        <translation>Fichiers joints</translation>
    </message>
    <message>
        <source>Attach a File</source>
        <translation>Joindre un fichier</translation>
    </message>
    <message>
        <source>Remove an Attached File</source>
        <translation>Retirer un fichier joint</translation>
    </message>
    <message>
        <source>Attach a File to E-mail</source>
        <translation>Joindre un fichier à l'e-mail</translation>
    </message>
    <message>
        <source>There are no attached files to remove.</source>
        <translation>Il n'y a aucun fichier joint à retirer.</translation>
    </message>
    <message>
        <source>Please select an attached file to remove.</source>
        <translation>Veuillez sélectionner le fichier joint à retirer.</translation>
    </message>
    <message>
        <source>E-mail Account</source>
        <translation>Compte de messagerie</translation>
    </message>
    <message>
        <source>You cannot Print Purchase Orders/Quote Requests that have been Cancelled.  Please restore this Purchase Orders/Quote Requests first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Vous ne pouvez pas imprimer des bons de commande/demandes de devis annulés.  Veuillez d'abord rétablir ce bon de commande/cette demande de devis en choisissant l'option de menu « %1 ».</translation>
    </message>
    <message>
        <source>Email Preview</source>
        <translation>Aperçu de l'e-mail</translation>
    </message>
    <message>
        <source>Print Preview Purchase Order</source>
        <translation>Aperçu avant impression du bon de commande</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>CC:</source>
        <translation>Cc :</translation>
    </message>
    <message>
        <source>Update Preview</source>
        <translation>Actualiser l'aperçu</translation>
    </message>
    <message>
        <source>Additional Text:</source>
        <translation>Texte supplémentaire :</translation>
    </message>
    <message>
        <source>Request Read Receipt</source>
        <translation>Demander un accusé de lecture</translation>
    </message>
    <message>
        <source>Include Process Chart</source>
        <translation>Inclure le diagramme d'avancement</translation>
    </message>
    <message>
        <source>Include Purchase Order as PDF Attachment</source>
        <translation>Joindre le bon de commande en PDF</translation>
    </message>
    <message>
        <source>Zip the PDF Attachment</source>
        <translation>Compresser la pièce jointe PDF (Zip)</translation>
    </message>
    <message>
        <source>Emailing...</source>
        <translation>Envoi de l'e-mail...</translation>
    </message>
    <message>
        <source>Send Email</source>
        <translation>Envoyer l'e-mail</translation>
    </message>
    <message>
        <source>Don't Send Email</source>
        <translation>Ne pas envoyer l'e-mail</translation>
    </message>
    <message>
        <source>Include Quote Request as PDF Attachment</source>
        <translation>Joindre la demande de devis en PDF</translation>
    </message>
    <message>
        <source>Print Preview Quote Request</source>
        <translation>Aperçu avant impression de la demande de devis</translation>
    </message>
    <message>
        <source>Error loading HTML Template - </source>
        <translation>Erreur lors du chargement du modèle HTML - </translation>
    </message>
    <message>
        <source>Your Email options have not been configured for this account.  Please choose another Account.</source>
        <translation>Vos options de messagerie ne sont pas configurées pour ce compte.  Veuillez choisir un autre compte.</translation>
    </message>
    <message>
        <source>You must enter a To: Email address before sending an Email.</source>
        <translation>Vous devez saisir une adresse e-mail dans le champ À : avant d'envoyer un e-mail.</translation>
    </message>
    <message>
        <source>The Quotation Request Email has been sent.</source>
        <translation>L'e-mail de demande de devis a été envoyé.</translation>
    </message>
    <message>
        <source>The Purchase Order Email has been sent.</source>
        <translation>L'e-mail du bon de commande a été envoyé.</translation>
    </message>
    <message>
        <source>An error occurred while printing your Report.</source>
        <translation>Une erreur s'est produite lors de l'impression de votre rapport.</translation>
    </message>
    <message>
        <source>Report page</source>
        <translation>Page du rapport</translation>
    </message>
    <message>
        <source>Report Preview</source>
        <translation>Aperçu du rapport</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Select a page from 1 to %d</source>
        <translation>Sélectionnez une page de 1 à %d</translation>
    </message>
    <message>
        <source>Go to page &gt;&gt;</source>
        <translation>Aller à la page &gt;&gt;</translation>
    </message>
    <message>
        <source>An error occurred while saving your Report to:</source>
        <translation>Une erreur s'est produite lors de l'enregistrement de votre rapport dans :</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Your Report has been saved.</source>
        <translation>Votre rapport a été enregistré.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate the PDF Export Filter.</source>
        <translation>PROGRAM_NAME n'a pas trouvé le filtre d'export PDF.</translation>
    </message>
    <message>
        <source>Save Report to PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>Your Report has been saved to PDF.</source>
        <translation>Votre rapport a été enregistré en PDF.</translation>
    </message>
    <message>
        <source>The Report is now being Printed.</source>
        <translation>Le rapport est en cours d'impression.</translation>
    </message>
    <message>
        <source>Email Text</source>
        <translation>Texte de l'e-mail</translation>
    </message>
    <message>
        <source>The Email has been sent.</source>
        <translation>L'e-mail a été envoyé.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to retrieve the Supplier information from the Database.</source>
        <translation>PROGRAM_NAME n'a pas pu récupérer les informations du fournisseur dans la base de données.</translation>
    </message>
    <message>
        <source>Sent Email Log</source>
        <translation>Journal des e-mails envoyés</translation>
    </message>
    <message>
        <source>Sent Email Log for:</source>
        <translation>Journal des e-mails envoyés pour :</translation>
    </message>
    <message>
        <source>All Sent Emails Log</source>
        <translation>Journal de tous les e-mails envoyés</translation>
    </message>
    <message>
        <source>Setup Report</source>
        <translation>Paramétrer le rapport</translation>
    </message>
    <message>
        <source>Display Order Item Information for each Order on the Report</source>
        <translation>Afficher les articles de chaque commande dans le rapport</translation>
    </message>
    <message>
        <source>Inclusive Date Range:</source>
        <translation>Période (incluse) :</translation>
    </message>
    <message>
        <source>Report Start Date</source>
        <translation>Date de début du rapport</translation>
    </message>
    <message>
        <source>Report End Date</source>
        <translation>Date de fin du rapport</translation>
    </message>
    <message>
        <source>Please select the Reporting Period.</source>
        <translation>Veuillez sélectionner la période du rapport.</translation>
    </message>
    <message>
        <source>Please wait while your Report is prepared...</source>
        <translation>Veuillez patienter pendant la préparation de votre rapport...</translation>
    </message>
    <message>
        <source>Your report will now be displayed.</source>
        <translation>Votre rapport va maintenant s'afficher.</translation>
    </message>
    <message>
        <source>Please select which Supplier you would like to report on.</source>
        <translation>Veuillez sélectionner le fournisseur sur lequel porte le rapport.</translation>
    </message>
    <message>
        <source>An error occurred while creating the Suppliers List.  Please contact support for assistance.</source>
        <translation>Une erreur s'est produite lors de la création de la liste des fournisseurs.  Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Please select which Department Code you would like to report on.</source>
        <translation>Veuillez sélectionner le code de service sur lequel porte le rapport.</translation>
    </message>
    <message>
        <source>An error occurred while creating the Department Code List.  Please contact support for assistance.</source>
        <translation>Une erreur s'est produite lors de la création de la liste des codes de service.  Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Please choose a Supplier before continuing.</source>
        <translation>Veuillez choisir un fournisseur avant de continuer.</translation>
    </message>
    <message>
        <source>An error occurred while generating your Report.</source>
        <translation>Une erreur s'est produite lors de la génération de votre rapport.</translation>
    </message>
    <message>
        <source>Unable to locate the Orders Database.</source>
        <translation>La base de données des commandes est introuvable.</translation>
    </message>
    <message>
        <source>An error occurred while achiving the Orders Database before emailing.</source>
        <translation>Une erreur s'est produite lors de l'archivage de la base de données des commandes avant l'envoi par e-mail.</translation>
    </message>
    <message>
        <source>Please also ensure that you do not have any Firewall software (e.g. Windows Firewall, Zone Alarm) that is blocking the sending of email.</source>
        <translation>Veuillez également vous assurer qu'aucun pare-feu (par ex. Pare-feu Windows, Zone Alarm) ne bloque l'envoi des e-mails.</translation>
    </message>
    <message>
        <source>Your Email Options have not been configured for this account.&#xd;
&#xd;
Would you like to configure your Email Options now?</source>
        <translation>Vos options de messagerie ne sont pas configurées pour ce compte.&#xd;
&#xd;
Voulez-vous configurer vos options de messagerie maintenant ?</translation>
    </message>
    <message>
        <source>Your Email Options have not been configured for the default account.&#xd;
&#xd;
Would you like to configure your Email Options now?</source>
        <translation>Vos options de messagerie ne sont pas configurées pour le compte par défaut.&#xd;
&#xd;
Voulez-vous configurer vos options de messagerie maintenant ?</translation>
    </message>
    <message>
        <source>You cannot send email until your Email Options are correctly configured.  Please review your options and try again.</source>
        <translation>Vous ne pouvez pas envoyer d'e-mail tant que vos options de messagerie ne sont pas correctement configurées.  Veuillez vérifier vos options et réessayer.</translation>
    </message>
    <message>
        <source>I'm At Work</source>
        <translation>Au bureau</translation>
    </message>
    <message>
        <source>I'm at Home</source>
        <translation>À la maison</translation>
    </message>
    <message>
        <source>I'm in Transit</source>
        <translation>En déplacement</translation>
    </message>
    <message>
        <source>PROGRAM_NAME %1 Build %2</source>
        <translation>PROGRAM_NAME %1 Build %2</translation>
    </message>
    <message>
        <source>Error connecting to SMTP Server.  Please check your Email options.</source>
        <translation>Erreur de connexion au serveur SMTP.  Veuillez vérifier vos options de messagerie.</translation>
    </message>
    <message>
        <source>Error occurred while Emailing Support Information.  Please check your Email options.</source>
        <translation>Une erreur s'est produite lors de l'envoi des informations pour le support par e-mail.  Veuillez vérifier vos options de messagerie.</translation>
    </message>
    <message>
        <source>Error occurred disconnecting from SMTP Server.</source>
        <translation>Une erreur s'est produite lors de la déconnexion du serveur SMTP.</translation>
    </message>
    <message>
        <source>You have already attached the maximum number of files.  Please remove an attached file first.</source>
        <translation>Vous avez déjà joint le nombre maximal de fichiers.  Veuillez d'abord retirer un fichier joint.</translation>
    </message>
    <message>
        <source>A file with the same name has already been attached.</source>
        <translation>Un fichier portant le même nom est déjà joint.</translation>
    </message>
    <message>
        <source>File Size = %1 bytes</source>
        <translation>Taille du fichier = %1 octets</translation>
    </message>
    <message>
        <source>File not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>An error occurred while saving an Acrobat PDF to:&#xd;
&#xd;
</source>
        <translation>Une erreur s'est produite lors de l'enregistrement d'un PDF Acrobat dans :&#xd;
&#xd;
</translation>
    </message>
    <message>
        <source>An error occurred while creating the Zip archive for the attached PDF.  The PDF will be sent uncompressed instead.</source>
        <translation>Une erreur s'est produite lors de la création de l'archive Zip du PDF joint.  Le PDF sera envoyé non compressé.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Zip archive for the attached PDF.  The PDF will be sent uncompressed instead.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement de l'archive Zip du PDF joint.  Le PDF sera envoyé non compressé.</translation>
    </message>
    <message>
        <source>File Attachment - </source>
        <translation>Pièce jointe - </translation>
    </message>
    <message>
        <source>Error updating Email Table</source>
        <translation>Erreur lors de la mise à jour de la table des e-mails</translation>
    </message>
    <message>
        <source>To</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>File Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Information:</source>
        <translation>Informations sur PROGRAM_NAME :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Version - </source>
        <translation>Version de PROGRAM_NAME - </translation>
    </message>
    <message>
        <source>PROGRAM_NAME Configuration Files:</source>
        <translation>Fichiers de configuration de PROGRAM_NAME :</translation>
    </message>
    <message>
        <source>An error occurred while opening the Company Logo for your Report.  If this problem persists, please contact Support.</source>
        <translation>Une erreur s'est produite lors de l'ouverture du logo de la société pour votre rapport.  Si le problème persiste, veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Tel: </source>
        <translation>Tél. : </translation>
    </message>
    <message>
        <source>, Fax: </source>
        <translation>, Fax : </translation>
    </message>
    <message>
        <source>Email: </source>
        <translation>E-mail : </translation>
    </message>
    <message>
        <source>Web: </source>
        <translation>Web : </translation>
    </message>
    <message>
        <source>Authorised</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Not Authorised</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Advance Payment:</source>
        <translation>Acompte :</translation>
    </message>
    <message>
        <source>Outstanding Amount:</source>
        <translation>Montant restant dû :</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mois dernier</translation>
    </message>
    <message>
        <source>This Month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Year to Date</source>
        <translation>Depuis le début de l'année</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Supplier Report</source>
        <translation>Rapport fournisseur</translation>
    </message>
    <message>
        <source>Open Quote Request Listing</source>
        <translation>Liste des demandes de devis ouvertes</translation>
    </message>
    <message>
        <source>Open Purchase Order Listing</source>
        <translation>Liste des bons de commande ouverts</translation>
    </message>
    <message>
        <source>Overdue Quote Request Listing</source>
        <translation>Liste des demandes de devis en retard</translation>
    </message>
    <message>
        <source>Overdue Purchase Order Listing</source>
        <translation>Liste des bons de commande en retard</translation>
    </message>
    <message>
        <source>Department Code Report</source>
        <translation>Rapport par code de service</translation>
    </message>
    <message>
        <source>Cancelled Quote Request Listing</source>
        <translation>Liste des demandes de devis annulées</translation>
    </message>
    <message>
        <source>Cancelled Purchase Order Listing</source>
        <translation>Liste des bons de commande annulés</translation>
    </message>
    <message>
        <source>Full Quote Request Listing</source>
        <translation>Liste complète des demandes de devis</translation>
    </message>
    <message>
        <source>Full Purchase Order Listing</source>
        <translation>Liste complète des bons de commande</translation>
    </message>
    <message>
        <source>Quote Request Overview Report</source>
        <translation>Rapport de synthèse des demandes de devis</translation>
    </message>
    <message>
        <source>Order Overview Report</source>
        <translation>Rapport de synthèse des commandes</translation>
    </message>
    <message>
        <source>Unfortunately no matching Quote Requests were found for the criteria you specified.  Please check the criteria you have specified and try again.</source>
        <translation>Malheureusement, aucune demande de devis ne correspond aux critères indiqués.  Veuillez vérifier les critères et réessayer.</translation>
    </message>
    <message>
        <source>Unfortunately no matching Purchase Orders were found for the criteria you specified.  Please check the criteria you have specified and try again.</source>
        <translation>Malheureusement, aucun bon de commande ne correspond aux critères indiqués.  Veuillez vérifier les critères et réessayer.</translation>
    </message>
    <message>
        <source>Adobe Acrobat Document</source>
        <translation>Document Adobe Acrobat</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Page Web</translation>
    </message>
    <message>
        <source>Comma Separated Values</source>
        <translation>Valeurs séparées par des virgules</translation>
    </message>
    <message>
        <source>Text File</source>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>PNG Pictures (one a page)</source>
        <translation>Images PNG (une par page)</translation>
    </message>
    <message>
        <source>Report Start Date:</source>
        <translation>Date de début du rapport :</translation>
    </message>
    <message>
        <source>Report End Date:</source>
        <translation>Date de fin du rapport :</translation>
    </message>
    <message>
        <source>Currency:</source>
        <translation>Devise :</translation>
    </message>
    <message>
        <source>Orders:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>Net Costs:</source>
        <translation>Coûts nets :</translation>
    </message>
    <message>
        <source>Gross Costs:</source>
        <translation>Coûts bruts :</translation>
    </message>
    <message>
        <source>Total Orders:</source>
        <translation>Total des commandes :</translation>
    </message>
    <message>
        <source>Orders Completed (Received):</source>
        <translation>Commandes terminées (reçues) :</translation>
    </message>
    <message>
        <source>Orders Completed (Invoiced):</source>
        <translation>Commandes terminées (facturées) :</translation>
    </message>
    <message>
        <source>Orders In Progress:</source>
        <translation>Commandes en cours :</translation>
    </message>
    <message>
        <source>Orders Overdue to Receive:</source>
        <translation>Commandes en retard de réception :</translation>
    </message>
    <message>
        <source>On-Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>En suspens</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incomplet</translation>
    </message>
    <message>
        <source>Quote Number:</source>
        <translation>Numéro de devis :</translation>
    </message>
    <message>
        <source>Purchase Order No:</source>
        <translation>N° de bon de commande :</translation>
    </message>
    <message>
        <source>Quote Date:</source>
        <translation>Date du devis :</translation>
    </message>
    <message>
        <source>Order Date:</source>
        <translation>Date de commande :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Net Cost:</source>
        <translation>Coût net :</translation>
    </message>
    <message>
        <source>Gross Cost:</source>
        <translation>Coût brut :</translation>
    </message>
    <message>
        <source>Item Order Code:</source>
        <translation>Code de commande de l'article :</translation>
    </message>
    <message>
        <source>Item Description:</source>
        <translation>Description de l'article :</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Quantité :</translation>
    </message>
    <message>
        <source>Net Item Cost:</source>
        <translation>Coût net de l'article :</translation>
    </message>
    <message>
        <source>Gross Item Cost:</source>
        <translation>Coût brut de l'article :</translation>
    </message>
    <message>
        <source>Customer Order Totals:</source>
        <translation>Totaux des commandes client :</translation>
    </message>
    <message>
        <source>Department Code:</source>
        <translation>Code de service :</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>Report Created:</source>
        <translation>Rapport créé le :</translation>
    </message>
    <message>
        <source>Supplier Discount:</source>
        <translation>Remise fournisseur :</translation>
    </message>
    <message>
        <source>Work Phone Number:</source>
        <translation>Téléphone professionnel :</translation>
    </message>
    <message>
        <source>Work Fax Number:</source>
        <translation>Fax professionnel :</translation>
    </message>
    <message>
        <source>Mobile Fax Number:</source>
        <translation>Fax mobile :</translation>
    </message>
    <message>
        <source>Home Phone Number:</source>
        <translation>Téléphone personnel :</translation>
    </message>
    <message>
        <source>Work Extension:</source>
        <translation>Poste professionnel :</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>Site Web :</translation>
    </message>
    <message>
        <source>VAT/Tax Number:</source>
        <translation>N° de TVA/fiscal :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Most Recent Entry at Top</source>
        <translation>Entrée la plus récente en haut</translation>
    </message>
    <message>
        <source>Most Overdue at Top</source>
        <translation>Les plus en retard en haut</translation>
    </message>
    <message>
        <source>Sort by Supplier (A-Z)</source>
        <translation>Trier par fournisseur (A-Z)</translation>
    </message>
    <message>
        <source>Sort by Order Description (A-Z)</source>
        <translation>Trier par description de commande (A-Z)</translation>
    </message>
    <message>
        <source>Sort by Purchase Order then Quote Request</source>
        <translation>Trier par bon de commande puis par demande de devis</translation>
    </message>
    <message>
        <source>Sort by Quote Request Number then Purchase Order Number</source>
        <translation>Trier par numéro de demande de devis puis par numéro de bon de commande</translation>
    </message>
    <message>
        <source>Sort by Unpaid then Most Recent Entry at Top</source>
        <translation>Trier par impayé puis entrée la plus récente en haut</translation>
    </message>
    <message>
        <source>Refresh Database</source>
        <translation>Actualiser la base de données</translation>
    </message>
    <message>
        <source>Archive Database...</source>
        <translation>Archiver la base de données...</translation>
    </message>
    <message>
        <source>Open an Archived Database...</source>
        <translation>Ouvrir une base de données archivée...</translation>
    </message>
    <message>
        <source>Close Archived Database...</source>
        <translation>Fermer la base de données archivée...</translation>
    </message>
    <message>
        <source>Export your Database...</source>
        <translation>Exporter votre base de données...</translation>
    </message>
    <message>
        <source>Backup your Database...</source>
        <translation>Sauvegarder votre base de données...</translation>
    </message>
    <message>
        <source>Restore your last Manual Database Backup...</source>
        <translation>Restaurer votre dernière sauvegarde manuelle de la base de données...</translation>
    </message>
    <message>
        <source>Restore your last Automatic Database Backup...</source>
        <translation>Restaurer votre dernière sauvegarde automatique de la base de données...</translation>
    </message>
    <message>
        <source>Print Setup...</source>
        <translation>Configuration de l'impression...</translation>
    </message>
    <message>
        <source>Preview Test Page...</source>
        <translation>Aperçu de la page de test...</translation>
    </message>
    <message>
        <source>New Order...</source>
        <translation>Nouvelle commande...</translation>
    </message>
    <message>
        <source>Request a Quote...</source>
        <translation>Demander un devis...</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests...</source>
        <translation>Ajouter plusieurs demandes de devis...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Copy...</source>
        <translation>Copier...</translation>
    </message>
    <message>
        <source>Convert Quote Request to Order...</source>
        <translation>Convertir la demande de devis en commande...</translation>
    </message>
    <message>
        <source>Place On-Hold...</source>
        <translation>Mettre en attente...</translation>
    </message>
    <message>
        <source>Remove from On-Hold...</source>
        <translation>Sortir de l'attente...</translation>
    </message>
    <message>
        <source>Cancel...</source>
        <translation>Annuler...</translation>
    </message>
    <message>
        <source>Restore...</source>
        <translation>Rétablir...</translation>
    </message>
    <message>
        <source>Delete...</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Afficher...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>E-mail an Update Request...</source>
        <translation>Envoyer une demande de mise à jour par e-mail...</translation>
    </message>
    <message>
        <source>Show Sent E-mail Log...</source>
        <translation>Afficher le journal des e-mails envoyés...</translation>
    </message>
    <message>
        <source>Show Sent E-mails Log for all Quotes/Orders...</source>
        <translation>Afficher le journal des e-mails envoyés pour tous les devis/commandes...</translation>
    </message>
    <message>
        <source>Import Suppliers from .CSV...</source>
        <translation>Importer des fournisseurs depuis un fichier .CSV...</translation>
    </message>
    <message>
        <source>Import Suppliers from ACT!...</source>
        <translation>Importer des fournisseurs depuis ACT!...</translation>
    </message>
    <message>
        <source>Manage Products...</source>
        <translation>Gérer les produits...</translation>
    </message>
    <message>
        <source>Import Products...</source>
        <translation>Importer des produits...</translation>
    </message>
    <message>
        <source>Manage Order Reminders...</source>
        <translation>Gérer les rappels de commande...</translation>
    </message>
    <message>
        <source>Add a new Order Reminder...</source>
        <translation>Ajouter un rappel de commande...</translation>
    </message>
    <message>
        <source>Full Purchase Order Listing...</source>
        <translation>Liste complète des bons de commande...</translation>
    </message>
    <message>
        <source>Open Purchase Order Listing...</source>
        <translation>Liste des bons de commande ouverts...</translation>
    </message>
    <message>
        <source>Overdue Purchase Order Listing...</source>
        <translation>Liste des bons de commande en retard...</translation>
    </message>
    <message>
        <source>Cancelled Purchase Order Listing...</source>
        <translation>Liste des bons de commande annulés...</translation>
    </message>
    <message>
        <source>Supplier Report...</source>
        <translation>Rapport fournisseur...</translation>
    </message>
    <message>
        <source>Department Code Report...</source>
        <translation>Rapport par code de service...</translation>
    </message>
    <message>
        <source>Order Overview Report...</source>
        <translation>Rapport de synthèse des commandes...</translation>
    </message>
    <message>
        <source>Full Quote Request Listing...</source>
        <translation>Liste complète des demandes de devis...</translation>
    </message>
    <message>
        <source>Open Quote Request Listing...</source>
        <translation>Liste des demandes de devis ouvertes...</translation>
    </message>
    <message>
        <source>Overdue Quote Request Listing...</source>
        <translation>Liste des demandes de devis en retard...</translation>
    </message>
    <message>
        <source>Cancelled Quote Request Listing...</source>
        <translation>Liste des demandes de devis annulées...</translation>
    </message>
    <message>
        <source>Supplier List</source>
        <translation>Liste des fournisseurs</translation>
    </message>
    <message>
        <source>Manage Currencies...</source>
        <translation>Gérer les devises...</translation>
    </message>
    <message>
        <source>Manage Delivery Addresses...</source>
        <translation>Gérer les adresses de livraison...</translation>
    </message>
    <message>
        <source>Manage Delivery Charges...</source>
        <translation>Gérer les frais de livraison...</translation>
    </message>
    <message>
        <source>Manage Delivery Method...</source>
        <translation>Gérer les modes de livraison...</translation>
    </message>
    <message>
        <source>Manage Department/Project Codes...</source>
        <translation>Gérer les codes de service/projet...</translation>
    </message>
    <message>
        <source>Manage Order Units...</source>
        <translation>Gérer les unités de commande...</translation>
    </message>
    <message>
        <source>Manage Payment Methods...</source>
        <translation>Gérer les modes de paiement...</translation>
    </message>
    <message>
        <source>Manage Progress Chart Templates...</source>
        <translation>Gérer les modèles de diagramme d'avancement...</translation>
    </message>
    <message>
        <source>Manage Users...</source>
        <translation>Gérer les utilisateurs...</translation>
    </message>
    <message>
        <source>Log In...</source>
        <translation>Se connecter...</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Show Audit Log...</source>
        <translation>Afficher le journal d'audit...</translation>
    </message>
    <message>
        <source>Networking and Sharing Wizard...</source>
        <translation>Assistant Réseau et partage...</translation>
    </message>
    <message>
        <source>Archive old Quote Request and Purchase Order PDFs...</source>
        <translation>Archiver les anciens PDF de demandes de devis et de bons de commande...</translation>
    </message>
    <message>
        <source>Re-register ACT! Link</source>
        <translation>Réenregistrer le lien ACT!</translation>
    </message>
    <message>
        <source>De-register ACT! Link</source>
        <translation>Désenregistrer le lien ACT!</translation>
    </message>
    <message>
        <source>Contents...</source>
        <translation>Sommaire...</translation>
    </message>
    <message>
        <source>Tip of the Day...</source>
        <translation>Astuce du jour...</translation>
    </message>
    <message>
        <source>Tutorial...</source>
        <translation>Didacticiel...</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Website</source>
        <translation>Site Web de PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Visit the PROGRAM_NAME Website...</source>
        <translation>Visiter le site Web de PROGRAM_NAME...</translation>
    </message>
    <message>
        <source>Web Update...</source>
        <translation>Mise à jour Web...</translation>
    </message>
    <message>
        <source>Send Database to Support...</source>
        <translation>Envoyer la base de données au support...</translation>
    </message>
    <message>
        <source>Send Info to Support...</source>
        <translation>Envoyer des informations au support...</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contacter le support</translation>
    </message>
    <message>
        <source>Ideas...</source>
        <translation>Idées...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>MultiQuote</source>
        <translation>Multi-devis</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Email an Update Request</source>
        <translation>Demande de mise à jour par e-mail</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Archived Database</source>
        <translation>Base de données archivée</translation>
    </message>
    <message>
        <source>Basics...</source>
        <translation>Informations de base...</translation>
    </message>
    <message>
        <source>Items...</source>
        <translation>Articles...</translation>
    </message>
    <message>
        <source>Select Supplier...</source>
        <translation>Sélectionner le fournisseur...</translation>
    </message>
    <message>
        <source>Progress Chart...</source>
        <translation>Diagramme d'avancement...</translation>
    </message>
    <message>
        <source>Edit Supplier Details...</source>
        <translation>Modifier les coordonnées du fournisseur...</translation>
    </message>
    <message>
        <source>Check-off Received Items...</source>
        <translation>Pointer les articles reçus...</translation>
    </message>
    <message>
        <source>Email an Update Request...</source>
        <translation>Envoyer une demande de mise à jour par e-mail...</translation>
    </message>
    <message>
        <source>Show Sent Email Log...</source>
        <translation>Afficher le journal des e-mails envoyés...</translation>
    </message>
    <message>
        <source>Show Sent Emails Log for all Quotes/Orders...</source>
        <translation>Afficher le journal des e-mails envoyés pour tous les devis/commandes...</translation>
    </message>
    <message>
        <source>Export to QuickBooks...</source>
        <translation>Exporter vers QuickBooks...</translation>
    </message>
    <message>
        <source>Email this Supplier...</source>
        <translation>Envoyer un e-mail à ce fournisseur...</translation>
    </message>
    <message>
        <source>Edit this Supplier's Details...</source>
        <translation>Modifier les coordonnées de ce fournisseur...</translation>
    </message>
    <message>
        <source>PROGRAM_NAME</source>
        <translation>PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Error in configuration data.#1

The PROGRAM_NAME INI file could not be found.  You will now be asked to re-enter your personal information.</source>
        <translation>Erreur dans les données de configuration.#1

Le fichier INI de PROGRAM_NAME est introuvable.  Vous allez maintenant être invité à saisir de nouveau vos informations personnelles.</translation>
    </message>
    <message>
        <source>An Error occurred while trying to restore the PROGRAM_NAME Position information.</source>
        <translation>Une erreur s'est produite lors de la restauration de la position de la fenêtre de PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Your old Quote Request and Purchase Order PDF's will now be Archived.  This may take a minute.</source>
        <translation>Vos anciens PDF de demandes de devis et de bons de commande vont maintenant être archivés.  Cela peut prendre une minute.</translation>
    </message>
    <message>
        <source>You must log in as a User with Authorisation rights before attempting to Authorise.</source>
        <translation>Vous devez vous connecter en tant qu'utilisateur disposant des droits d'autorisation avant de pouvoir autoriser.</translation>
    </message>
    <message>
        <source>An error occurred while trying to lookup the information for the currently logged in User.</source>
        <translation>Une erreur s'est produite lors de la recherche des informations de l'utilisateur connecté.</translation>
    </message>
    <message>
        <source>You are unable to Authorise Orders/Quotes of this value.  Please contact your Administrator for further advice.</source>
        <translation>Vous ne pouvez pas autoriser des commandes/devis de ce montant.  Veuillez contacter votre administrateur pour plus de conseils.</translation>
    </message>
    <message>
        <source>You can only Add Orders/Quote, not Authorise them.  Please contact your Administrator for further advice.</source>
        <translation>Vous pouvez seulement ajouter des commandes/devis, pas les autoriser.  Veuillez contacter votre administrateur pour plus de conseils.</translation>
    </message>
    <message>
        <source>You can only View Orders/Quotes, not Authorise them.  Please contact your Administrator for further advice.</source>
        <translation>Vous pouvez seulement consulter des commandes/devis, pas les autoriser.  Veuillez contacter votre administrateur pour plus de conseils.</translation>
    </message>
    <message>
        <source>You have not specified if all the Order Items have been fully received.  Please enter this information before attempting to Complete the Order again.</source>
        <translation>Vous n'avez pas indiqué si tous les articles de la commande ont été entièrement reçus.  Veuillez saisir cette information avant de terminer à nouveau la commande.</translation>
    </message>
    <message>
        <source>You have already sent an email to the Supplier for this Order Stage.</source>
        <translation>Vous avez déjà envoyé un e-mail au fournisseur pour cette étape de la commande.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Progress Chart.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement du diagramme d'avancement.</translation>
    </message>
    <message>
        <source>Unable to update Authorisation details.</source>
        <translation>Impossible de mettre à jour les informations d'autorisation.</translation>
    </message>
    <message>
        <source>An error occurred while updating the Template.</source>
        <translation>Une erreur s'est produite lors de la mise à jour du modèle.</translation>
    </message>
    <message>
        <source>(Default Template)</source>
        <translation>(Modèle par défaut)</translation>
    </message>
    <message>
        <source>Quote Request Template</source>
        <translation>Modèle de demande de devis</translation>
    </message>
    <message>
        <source>Purchase Order Template</source>
        <translation>Modèle de bon de commande</translation>
    </message>
    <message>
        <source>(Default)</source>
        <translation>(Par défaut)</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Template</source>
        <translation>Une erreur s'est produite lors de la suppression du modèle</translation>
    </message>
    <message>
        <source>Unable to find any Orders or Quotations.</source>
        <translation>Aucune commande ni aucun devis n'a été trouvé.</translation>
    </message>
    <message>
        <source>Unable to find any Orders or Quotations and/or any associated Currencies.</source>
        <translation>Aucune commande ni aucun devis et/ou aucune devise associée n'a été trouvé.</translation>
    </message>
    <message>
        <source>In Progress</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Currency: </source>
        <translation>Devise : </translation>
    </message>
    <message>
        <source>Total Orders (All Departments/Project Codes)</source>
        <translation>Total des commandes (tous les codes de service/projet)</translation>
    </message>
    <message>
        <source>Total Quotations (All Departments/Project Codes)</source>
        <translation>Total des devis (tous les codes de service/projet)</translation>
    </message>
    <message>
        <source>Department/Project Code: </source>
        <translation>Code de service/projet : </translation>
    </message>
    <message>
        <source>Quotations</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Add a new Order  Step 1 of 4</source>
        <translation>Nouvelle commande  étape 1 sur 4</translation>
    </message>
    <message>
        <source>Add a new Order: Basics</source>
        <translation>Nouvelle commande : informations de base</translation>
    </message>
    <message>
        <source>Supplier Selection</source>
        <translation>Choix du fournisseur</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Fast Find:</source>
        <translation>Recherche rapide :</translation>
    </message>
    <message>
        <source>New Supplier...</source>
        <translation>Nouveau fournisseur...</translation>
    </message>
    <message>
        <source>Edit Supplier...</source>
        <translation>Modifier le fournisseur...</translation>
    </message>
    <message>
        <source>Manage Suppliers...</source>
        <translation>Gérer les fournisseurs...</translation>
    </message>
    <message>
        <source>Order Information</source>
        <translation>Informations sur la commande</translation>
    </message>
    <message>
        <source>Delivery Address</source>
        <translation>Adresse de livraison</translation>
    </message>
    <message>
        <source>Order Description</source>
        <translation>Description de la commande</translation>
    </message>
    <message>
        <source>Purchase Order No</source>
        <translation>N° de bon de commande</translation>
    </message>
    <message>
        <source>Dept/Proj Code</source>
        <translation>Code service/projet</translation>
    </message>
    <message>
        <source>Choose a Dept/Proj Code</source>
        <translation>Choisir un code de service/projet</translation>
    </message>
    <message>
        <source>Required Delivery</source>
        <translation>Livraison souhaitée</translation>
    </message>
    <message>
        <source>Order Due in x Days</source>
        <translation>Commande due dans x jours</translation>
    </message>
    <message>
        <source>Add a new Quote Request: Basics</source>
        <translation>Nouvelle demande de devis : informations de base</translation>
    </message>
    <message>
        <source>Add a new Quote Request - Step 1 of 4</source>
        <translation>Nouvelle demande de devis - étape 1 sur 4</translation>
    </message>
    <message>
        <source>Add a new Order - Step 1 of 4</source>
        <translation>Nouvelle commande - étape 1 sur 4</translation>
    </message>
    <message>
        <source>Quote Request No</source>
        <translation>N° de demande de devis</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Basics</source>
        <translation>Modifier une demande de devis existante : informations de base</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request - Step 1 of 1</source>
        <translation>Modifier une demande de devis existante - étape 1 sur 1</translation>
    </message>
    <message>
        <source>Edit an existing Order: Basics</source>
        <translation>Modifier une commande existante : informations de base</translation>
    </message>
    <message>
        <source>Edit an existing Order - Step 1 of 1</source>
        <translation>Modifier une commande existante - étape 1 sur 1</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Select Supplier</source>
        <translation>Modifier une demande de devis existante : sélectionner le fournisseur</translation>
    </message>
    <message>
        <source>Edit an existing Order: Select Supplier</source>
        <translation>Modifier une commande existante : sélectionner le fournisseur</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: Basics</source>
        <translation>Modifier une demande de devis copiée : informations de base</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request - Step 1 of 4</source>
        <translation>Modifier une demande de devis copiée - étape 1 sur 4</translation>
    </message>
    <message>
        <source>Edit a Copied Order: Basics</source>
        <translation>Modifier une commande copiée : informations de base</translation>
    </message>
    <message>
        <source>Edit a Copied Order - Step 1 of 4</source>
        <translation>Modifier une commande copiée - étape 1 sur 4</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: Basics</source>
        <translation>Convertir la demande de devis en bon de commande : informations de base</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order - Step 1 of 4</source>
        <translation>Convertir la demande de devis en bon de commande - étape 1 sur 4</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>An Error occurred while loading the Suppliers List.</source>
        <translation>Une erreur s'est produite lors du chargement de la liste des fournisseurs.</translation>
    </message>
    <message>
        <source>No Delivery Addresses Found.</source>
        <translation>Aucune adresse de livraison trouvée.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Delivery Addresses.</source>
        <translation>Une erreur s'est produite lors de la récupération des adresses de livraison.</translation>
    </message>
    <message>
        <source>No Delivery Addresses could be found.  Please select the &quot;Edit this list.&quot; option to add a new Delivery Address before continuing.</source>
        <translation>Aucune adresse de livraison n'a été trouvée.  Veuillez choisir l'option « Modifier cette liste. » pour ajouter une adresse de livraison avant de continuer.</translation>
    </message>
    <message>
        <source>No Department/Project Codes Found.</source>
        <translation>Aucun code de service/projet trouvé.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Department/Project Codes.</source>
        <translation>Une erreur s'est produite lors de la récupération des codes de service/projet.</translation>
    </message>
    <message>
        <source>Please select a Supplier to Edit.</source>
        <translation>Veuillez sélectionner un fournisseur à modifier.</translation>
    </message>
    <message>
        <source>An error occurred while checking the Order Number.</source>
        <translation>Une erreur s'est produite lors de la vérification du numéro de commande.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that the Purchase Order Number you have entered has been used for another Order.  Please enter a different Purchase Order Number, or if &quot;Automatically generate Purchase Order Numbers&quot; is enabled you should select a different starting number in Tools in the Options menu.</source>
        <translation>PROGRAM_NAME a détecté que le numéro de bon de commande saisi est déjà utilisé pour une autre commande.  Veuillez saisir un autre numéro de bon de commande ou, si l'option « Générer automatiquement les numéros de bon de commande » est activée, choisir un autre numéro de départ dans Outils, menu Options.</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests: Basics</source>
        <translation>Ajouter plusieurs demandes de devis : informations de base</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests - Step 1 of 4</source>
        <translation>Ajouter plusieurs demandes de devis - étape 1 sur 4</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Selected Suppliers for Quote Requests:</source>
        <translation>Fournisseurs sélectionnés pour les demandes de devis :</translation>
    </message>
    <message>
        <source>SupplierID</source>
        <translation>SupplierID</translation>
    </message>
    <message>
        <source>Quote Request No.</source>
        <translation>N° de demande de devis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Department codes</source>
        <translation>Codes de service</translation>
    </message>
    <message>
        <source>Department / Project Code</source>
        <translation>Code de service / projet</translation>
    </message>
    <message>
        <source>or choose:</source>
        <translation>ou choisir :</translation>
    </message>
    <message>
        <source>Required Delivery Date</source>
        <translation>Date de livraison souhaitée</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Suppliers.</source>
        <translation>Une erreur s'est produite lors de la récupération des fournisseurs.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Department Codes.</source>
        <translation>Une erreur s'est produite lors de la récupération des codes de service.</translation>
    </message>
    <message>
        <source>Please select a Supplier to Add.</source>
        <translation>Veuillez sélectionner un fournisseur à ajouter.</translation>
    </message>
    <message>
        <source>Please select a Supplier to Remove.</source>
        <translation>Veuillez sélectionner un fournisseur à retirer.</translation>
    </message>
    <message>
        <source>Please select at least one Supplier to produce a Quote Request for.</source>
        <translation>Veuillez sélectionner au moins un fournisseur pour lequel établir une demande de devis.</translation>
    </message>
    <message>
        <source>You cannot progress orders that are On-Hold.  Please remove the On-Hold status from this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Vous ne pouvez pas faire avancer des commandes en attente.  Veuillez d'abord sortir cette commande de l'attente en choisissant l'option de menu « %1 ».</translation>
    </message>
    <message>
        <source>An error occurred while loading the Progress Chart Template from the Orders Database.</source>
        <translation>Une erreur s'est produite lors du chargement du modèle de diagramme d'avancement depuis la base de données des commandes.</translation>
    </message>
    <message>
        <source>Manage Progress Chart Templates</source>
        <translation>Gérer les modèles de diagramme d'avancement</translation>
    </message>
    <message>
        <source>Progress Chart Templates</source>
        <translation>Modèles de diagramme d'avancement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Find Template matching Description:</source>
        <translation>Rechercher un modèle correspondant à la description :</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visibles :</translation>
    </message>
    <message>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <source>Add a Template</source>
        <translation>Ajouter un modèle</translation>
    </message>
    <message>
        <source>Edit this Template's Details</source>
        <translation>Modifier les détails de ce modèle</translation>
    </message>
    <message>
        <source>Remove this Template</source>
        <translation>Supprimer ce modèle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>PROGRAM_NAME: Add a Template</source>
        <translation>PROGRAM_NAME : ajouter un modèle</translation>
    </message>
    <message>
        <source>Please select a Template first.</source>
        <translation>Veuillez d'abord sélectionner un modèle.</translation>
    </message>
    <message>
        <source>Edit Template</source>
        <translation>Modifier le modèle</translation>
    </message>
    <message>
        <source>PROGRAM_NAME: Edit Template</source>
        <translation>PROGRAM_NAME : modifier le modèle</translation>
    </message>
    <message>
        <source>Please select an Template first.</source>
        <translation>Veuillez d'abord sélectionner un modèle.</translation>
    </message>
    <message>
        <source>There must be at least one Template available.  Please add another Template before attempting to delete this one.</source>
        <translation>Il doit exister au moins un modèle.  Veuillez ajouter un autre modèle avant de supprimer celui-ci.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Template?</source>
        <translation>Voulez-vous supprimer le modèle sélectionné ?</translation>
    </message>
    <message>
        <source>The currently selected Template has been deleted.</source>
        <translation>Le modèle sélectionné a été supprimé.</translation>
    </message>
    <message>
        <source>New Order  Step 3 of 4</source>
        <translation>Nouvelle commande  étape 3 sur 4</translation>
    </message>
    <message>
        <source>Select your Progress Chart</source>
        <translation>Sélectionnez votre diagramme d'avancement</translation>
    </message>
    <message>
        <source>The Progress Chart depicts the lifecycle of your Quotation Requests and Purchase Orders.  Please select your Progress Chart from one of the Templates listed below.</source>
        <translation>Le diagramme d'avancement représente le cycle de vie de vos demandes de devis et bons de commande.  Veuillez choisir votre diagramme d'avancement parmi les modèles ci-dessous.</translation>
    </message>
    <message>
        <source>If you would like to add or edit the Templates click the 'Manage Progress Chart Templates' button below.</source>
        <translation>Pour ajouter ou modifier des modèles, cliquez sur le bouton « Gérer les modèles de diagramme d'avancement » ci-dessous.</translation>
    </message>
    <message>
        <source>When tracking the progress of an Quotation Request or Purchase Order, double-click on a stage to indicate that it is complete.</source>
        <translation>Lors du suivi d'une demande de devis ou d'un bon de commande, double-cliquez sur une étape pour indiquer qu'elle est terminée.</translation>
    </message>
    <message>
        <source>If an e-mail icon appears beside the stage this means that when completed the e-mail preview form will appear, pre-loaded with that stage's e-mail text, and merged with any mail merge fields present.</source>
        <translation>Si une icône d'e-mail apparaît à côté de l'étape, l'aperçu de l'e-mail s'ouvrira une fois l'étape terminée, pré-rempli avec le texte d'e-mail de cette étape et fusionné avec les champs de publipostage présents.</translation>
    </message>
    <message>
        <source>Select Progress Chart</source>
        <translation>Sélectionner le diagramme d'avancement</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests: Select Template</source>
        <translation>Ajouter plusieurs demandes de devis : sélectionner le modèle</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests - Step 3 of 4</source>
        <translation>Ajouter plusieurs demandes de devis - étape 3 sur 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: Select Template</source>
        <translation>Nouvelle demande de devis : sélectionner le modèle</translation>
    </message>
    <message>
        <source>Add a new Order: Select Template</source>
        <translation>Nouvelle commande : sélectionner le modèle</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: Select Template</source>
        <translation>Convertir la demande de devis en bon de commande : sélectionner le modèle</translation>
    </message>
    <message>
        <source>Please an Progress Chart Template before proceeding.</source>
        <translation>Veuillez choisir un modèle de diagramme d'avancement avant de continuer.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Impending Changes</source>
        <translation>Modifications à venir</translation>
    </message>
    <message>
        <source>Supplier changes</source>
        <translation>Modifications du fournisseur</translation>
    </message>
    <message>
        <source>Product changes</source>
        <translation>Modifications des produits</translation>
    </message>
    <message>
        <source>Would you like to Preview your Quote Request?</source>
        <translation>Voulez-vous afficher l'aperçu de votre demande de devis ?</translation>
    </message>
    <message>
        <source>Would you like to Preview your Purchase Order?</source>
        <translation>Voulez-vous afficher l'aperçu de votre bon de commande ?</translation>
    </message>
    <message>
        <source>An error occurred while Previewing your Quote Request.</source>
        <translation>Une erreur s'est produite lors de l'aperçu de votre demande de devis.</translation>
    </message>
    <message>
        <source>An error occurred while Previewing your Purchase Order.</source>
        <translation>Une erreur s'est produite lors de l'aperçu de votre bon de commande.</translation>
    </message>
    <message>
        <source>Product Quantities</source>
        <translation>Quantités</translation>
    </message>
    <message>
        <source>Order Code</source>
        <translation>Code de commande</translation>
    </message>
    <message>
        <source>Order Created</source>
        <translation>Commande créée</translation>
    </message>
    <message>
        <source>Order Due Date</source>
        <translation>Date d'échéance de la commande</translation>
    </message>
    <message>
        <source>Monthly Spend</source>
        <translation>Dépenses/mois</translation>
    </message>
    <message>
        <source>Unable to find any valid Order Items.</source>
        <translation>Aucun article de commande valide n'a été trouvé.</translation>
    </message>
    <message>
        <source>Unable to find any associated Currencies.</source>
        <translation>Aucune devise associée n'a été trouvée.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>No Currency selected.</source>
        <translation>Aucune devise sélectionnée.</translation>
    </message>
    <message>
        <source>No Supplier selected.</source>
        <translation>Aucun fournisseur sélectionné.</translation>
    </message>
    <message>
        <source>No Department selected.</source>
        <translation>Aucun service sélectionné.</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for a Quote.</source>
        <translation>Vous ne pouvez pas pointer les articles reçus d'un devis.</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for Orders that have been Cancelled.  Please restore this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Vous ne pouvez pas pointer les articles reçus de commandes annulées.  Veuillez d'abord rétablir cette commande en choisissant l'option de menu « %1 ».</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for Orders that are On-Hold.  Please remove the On-Hold status from this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Vous ne pouvez pas pointer les articles reçus de commandes en attente.  Veuillez d'abord sortir cette commande de l'attente en choisissant l'option de menu « %1 ».</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for Orders that have not been Authorised.  Please Authorise this order first by completing the 'Order Authorisation' stage.</source>
        <translation>Vous ne pouvez pas pointer les articles reçus de commandes non autorisées.  Veuillez d'abord autoriser cette commande en terminant l'étape « Autorisation de la commande ».</translation>
    </message>
    <message>
        <source>You cannot Check-off Received Items for an Order that has been Completed.</source>
        <translation>Vous ne pouvez pas pointer les articles reçus d'une commande terminée.</translation>
    </message>
    <message>
        <source>You cannot edit orders that have been Cancelled.  Please restore this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Vous ne pouvez pas modifier des commandes annulées.  Veuillez d'abord rétablir cette commande en choisissant l'option de menu « %1 ».</translation>
    </message>
    <message>
        <source>New Memo</source>
        <translation>Nouveau mémo</translation>
    </message>
    <message>
        <source>An error occurred while updating the Memo</source>
        <translation>Une erreur s'est produite lors de la mise à jour du mémo</translation>
    </message>
    <message>
        <source>Fully received</source>
        <translation>Entièrement reçu</translation>
    </message>
    <message>
        <source>Partly received</source>
        <translation>Partiellement reçu</translation>
    </message>
    <message>
        <source>Nothing received</source>
        <translation>Rien reçu</translation>
    </message>
    <message>
        <source>Check-off Received Items</source>
        <translation>Pointer les articles reçus</translation>
    </message>
    <message>
        <source>Record full or partial delivery of Order Items</source>
        <translation>Enregistrer la livraison complète ou partielle des articles de la commande</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Ordered</source>
        <translation>Commandé</translation>
    </message>
    <message>
        <source>Order Units</source>
        <translation>Unités de commande</translation>
    </message>
    <message>
        <source>Fully Received</source>
        <translation>Entièrement reçu</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>OrderItemID</source>
        <translation>OrderItemID</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>All Order Items have arrived complete</source>
        <translation>Tous les articles de la commande sont arrivés au complet</translation>
    </message>
    <message>
        <source>An error occurred while updating the Order Items Received information.</source>
        <translation>Une erreur s'est produite lors de la mise à jour des informations sur les articles reçus.</translation>
    </message>
    <message>
        <source>Do you wish to exit without saving any Received Order Items changes?</source>
        <translation>Voulez-vous quitter sans enregistrer les modifications des articles reçus ?</translation>
    </message>
    <message>
        <source>Invoices &amp; Payments</source>
        <translation>Factures &amp; paiements</translation>
    </message>
    <message>
        <source>The Invoice for this Order has been received</source>
        <translation>La facture de cette commande a été reçue</translation>
    </message>
    <message>
        <source>Full payment has been sent</source>
        <translation>Le paiement intégral a été envoyé</translation>
    </message>
    <message>
        <source>You have indicated that your Order has been paid but no Invoice has been received.  Do you wish to continue?</source>
        <translation>Vous avez indiqué que votre commande a été payée, mais aucune facture n'a été reçue.  Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Note :</translation>
    </message>
    <message>
        <source>An error occurred while saving the Order Notes.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement des notes de la commande.</translation>
    </message>
    <message>
        <source>Please select an Order first.</source>
        <translation>Veuillez d'abord sélectionner une commande.</translation>
    </message>
    <message>
        <source>Would you like to Authorise the quote request?</source>
        <translation>Voulez-vous autoriser la demande de devis ?</translation>
    </message>
    <message>
        <source>Would you like to Authorise the order?</source>
        <translation>Voulez-vous autoriser la commande ?</translation>
    </message>
    <message>
        <source>You have selected an Order which does not require conversion.</source>
        <translation>Vous avez sélectionné une commande qui ne nécessite pas de conversion.</translation>
    </message>
    <message>
        <source>The completed Stage &quot;%1&quot; is now called &quot;%2&quot;.  Would you like to clear its completion, so that &quot;%2&quot; starts as not completed?</source>
        <translation>L'étape terminée « %1 » s'appelle désormais « %2 ».  Voulez-vous effacer son achèvement afin que « %2 » commence comme non terminée ?</translation>
    </message>
    <message>
        <source>The total of this Quote Request has been raised, so it must be Authorised again.</source>
        <translation>Le total de cette demande de devis a augmenté : elle doit donc être autorisée à nouveau.</translation>
    </message>
    <message>
        <source>The total of this Order has been raised, so it must be Authorised again.</source>
        <translation>Le total de cette commande a augmenté : elle doit donc être autorisée à nouveau.</translation>
    </message>
    <message>
        <source>You cannot view the Purchase Order PDF for orders that have been Cancelled.  Please restore this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Vous ne pouvez pas afficher le PDF du bon de commande pour des commandes annulées.  Veuillez d'abord rétablir cette commande en choisissant l'option de menu « %1 ».</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create a Purchase Order PDF, as you have a Quote Request selected.  Please select the appropriate Purchase Order to allow you to create a Purchase Order PDF.</source>
        <translation>PROGRAM_NAME n'a pas pu créer de PDF de bon de commande, car vous avez sélectionné une demande de devis.  Veuillez sélectionner le bon de commande correspondant pour pouvoir créer un PDF de bon de commande.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate a PDF for this Order.  </source>
        <translation>PROGRAM_NAME n'a trouvé aucun PDF pour cette commande.  </translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create a PDF for this Order.  Please contact Support if this problem reoccurs.</source>
        <translation>PROGRAM_NAME n'a pas pu créer de PDF pour cette commande.  Veuillez contacter le support si ce problème se reproduit.</translation>
    </message>
    <message>
        <source>You cannot view the Quote Request PDF for Quote Requests/Purchase Orders that have been Cancelled.  Please restore this order first by selecting the &quot;%1&quot; menu option.</source>
        <translation>Vous ne pouvez pas afficher le PDF de la demande de devis pour des demandes de devis/bons de commande annulés.  Veuillez d'abord rétablir cette commande en choisissant l'option de menu « %1 ».</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create a Quote Request PDF, as you have a Purchase Order selected.  Please select the appropriate Quote Request to allow you to create a Quote Request PDF.</source>
        <translation>PROGRAM_NAME n'a pas pu créer de PDF de demande de devis, car vous avez sélectionné un bon de commande.  Veuillez sélectionner la demande de devis correspondante pour pouvoir créer un PDF de demande de devis.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate a PDF for this Quote Request.  </source>
        <translation>PROGRAM_NAME n'a trouvé aucun PDF pour cette demande de devis.  </translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create a PDF for this Quote Request.  Please contact Support if this problem reoccurs.</source>
        <translation>PROGRAM_NAME n'a pas pu créer de PDF pour cette demande de devis.  Veuillez contacter le support si ce problème se reproduit.</translation>
    </message>
    <message>
        <source>Unable to start the default PDF Viewer on your system. Please ensure it is correctly setup.</source>
        <translation>Impossible de lancer la visionneuse PDF par défaut de votre système. Veuillez vérifier qu'elle est correctement configurée.</translation>
    </message>
    <message>
        <source>Would you like to create and view a new PDF for this Order?</source>
        <translation>Voulez-vous créer et afficher un nouveau PDF pour cette commande ?</translation>
    </message>
    <message>
        <source>The old Quote Request and Purchase Order PDF's have been Archived.</source>
        <translation>Les anciens PDF de demandes de devis et de bons de commande ont été archivés.</translation>
    </message>
    <message>
        <source>Quote Requests cannot be placed On-Hold.</source>
        <translation>Les demandes de devis ne peuvent pas être mises en attente.</translation>
    </message>
    <message>
        <source>This Order has already been Completed, so cannot be placed On-Hold.</source>
        <translation>Cette commande est déjà terminée et ne peut donc pas être mise en attente.</translation>
    </message>
    <message>
        <source>This Order has already been cancelled, so cannot be placed On-Hold.</source>
        <translation>Cette commande a déjà été annulée et ne peut donc pas être mise en attente.</translation>
    </message>
    <message>
        <source>This Order has already been placed On-Hold.</source>
        <translation>Cette commande est déjà en attente.</translation>
    </message>
    <message>
        <source>This Order is not On-Hold.</source>
        <translation>Cette commande n'est pas en attente.</translation>
    </message>
    <message>
        <source>This Quote Request has already been Cancelled.</source>
        <translation>Cette demande de devis a déjà été annulée.</translation>
    </message>
    <message>
        <source>This Order has already been Cancelled.</source>
        <translation>Cette commande a déjà été annulée.</translation>
    </message>
    <message>
        <source>You can only restore Cancelled Quote Requests.</source>
        <translation>Vous ne pouvez rétablir que des demandes de devis annulées.</translation>
    </message>
    <message>
        <source>You can only restore Cancelled Orders.</source>
        <translation>Vous ne pouvez rétablir que des commandes annulées.</translation>
    </message>
    <message>
        <source>Loading your Orders...</source>
        <translation>Chargement de vos commandes...</translation>
    </message>
    <message>
        <source>Processing your Orders...</source>
        <translation>Traitement de vos commandes...</translation>
    </message>
    <message>
        <source>You cannot hide Completed Orders while you are displaying Sample Orders.</source>
        <translation>Vous ne pouvez pas masquer les commandes terminées pendant l'affichage des commandes d'exemple.</translation>
    </message>
    <message>
        <source>You cannot hide Cancelled Orders while you are displaying Sample Orders.</source>
        <translation>Vous ne pouvez pas masquer les commandes annulées pendant l'affichage des commandes d'exemple.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to find any Orders that match your Search Term.</source>
        <translation>PROGRAM_NAME n'a trouvé aucune commande correspondant à votre terme de recherche.</translation>
    </message>
    <message>
        <source>The Search will be aborted.</source>
        <translation>La recherche va être interrompue.</translation>
    </message>
    <message>
        <source>Overdue Quote Request Reminder</source>
        <translation>Rappel de demande de devis en retard</translation>
    </message>
    <message>
        <source>Overdue Order Reminder</source>
        <translation>Rappel de commande en retard</translation>
    </message>
    <message>
        <source>This Sample Orders button will now be hidden.  To show or hide the sample orders again use the View Sample Orders checkbox in Options on the Tools menu.</source>
        <translation>Ce bouton Commandes d'exemple va maintenant être masqué.  Pour afficher ou masquer à nouveau les commandes d'exemple, utilisez la case Afficher les commandes d'exemple dans Options du menu Outils.</translation>
    </message>
    <message>
        <source>E-mail the Supplier when this Stage is Complete</source>
        <translation>Envoyer un e-mail au fournisseur lorsque cette étape est terminée</translation>
    </message>
    <message>
        <source>Supplier...</source>
        <translation>Fournisseur...</translation>
    </message>
    <message>
        <source>Insert Customer Details</source>
        <translation>Insérer les coordonnées du client</translation>
    </message>
    <message>
        <source>Order...</source>
        <translation>Commande...</translation>
    </message>
    <message>
        <source>Insert Order Details</source>
        <translation>Insérer les détails de la commande</translation>
    </message>
    <message>
        <source>Stage Name or Title:</source>
        <translation>Nom ou titre de l'étape :</translation>
    </message>
    <message>
        <source>Email on Completion:</source>
        <translation>E-mail à l'achèvement :</translation>
    </message>
    <message>
        <source>Email Text: (Max. 255 chars.)</source>
        <translation>Texte de l'e-mail : (255 caractères max.)</translation>
    </message>
    <message>
        <source>Mail Merge:</source>
        <translation>Publipostage :</translation>
    </message>
    <message>
        <source>Note: Your Company Details will be included at the bottom of the E-mail.</source>
        <translation>Remarque : les coordonnées de votre société seront ajoutées au bas de l'e-mail.</translation>
    </message>
    <message>
        <source>Stage %1</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <source>Progress Chart Settings</source>
        <translation>Paramètres du diagramme d'avancement</translation>
    </message>
    <message>
        <source>Number of Stages</source>
        <translation>Nombre d'étapes</translation>
    </message>
    <message>
        <source>The Progress Chart depicts the lifecycle of your Quotation Requests and Purchase Orders.</source>
        <translation>Le diagramme d'avancement représente le cycle de vie de vos demandes de devis et bons de commande.</translation>
    </message>
    <message>
        <source>When tracking the progress of a Quotation Request or Purchase Order, double-click on a stage to indicate that it is complete.</source>
        <translation>Lors du suivi d'une demande de devis ou d'un bon de commande, double-cliquez sur une étape pour indiquer qu'elle est terminée.</translation>
    </message>
    <message>
        <source>If the stage has 'E-mail on Completion' checked then the e-mail preview form will appear, pre-loaded with that stage's e-mail text and merged with any mail merge fields present.</source>
        <translation>Si l'option « E-mail à l'achèvement » est cochée pour l'étape, l'aperçu de l'e-mail s'ouvrira, pré-rempli avec le texte d'e-mail de cette étape et fusionné avec les champs de publipostage présents.</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Setup Chart</source>
        <translation>Modifier une demande de devis existante : configurer le diagramme</translation>
    </message>
    <message>
        <source>Edit an existing Order: Setup Chart</source>
        <translation>Modifier une commande existante : configurer le diagramme</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: Setup Chart</source>
        <translation>Modifier une demande de devis copiée : configurer le diagramme</translation>
    </message>
    <message>
        <source>Edit a Copied Order: Setup Chart</source>
        <translation>Modifier une commande copiée : configurer le diagramme</translation>
    </message>
    <message>
        <source>Edit Progress Chart</source>
        <translation>Modifier le diagramme d'avancement</translation>
    </message>
    <message>
        <source>Edit your Progress Chart Stages and Email Text</source>
        <translation>Modifier les étapes et le texte des e-mails de votre diagramme d'avancement</translation>
    </message>
    <message>
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Template Type</source>
        <translation>Type de modèle</translation>
    </message>
    <message>
        <source>Quotation Request Template</source>
        <translation>Modèle de demande de devis</translation>
    </message>
    <message>
        <source>Set as Default</source>
        <translation>Définir par défaut</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Please enter a Stage Name or Title for Stage 1 before continuing.</source>
        <translation>Veuillez saisir un nom ou un titre pour l'étape 1 avant de continuer.</translation>
    </message>
    <message>
        <source>Please enter a Template Name before continuing.</source>
        <translation>Veuillez saisir un nom de modèle avant de continuer.</translation>
    </message>
    <message>
        <source>Please select if this Template is a Purchase Order Template or Quotation Request Template before continuing.</source>
        <translation>Veuillez indiquer s'il s'agit d'un modèle de bon de commande ou d'un modèle de demande de devis avant de continuer.</translation>
    </message>
    <message>
        <source>An error occurred while creating the Form.</source>
        <translation>Une erreur s'est produite lors de la création de la fenêtre.</translation>
    </message>
    <message>
        <source>Add a new Order - Step 2 of 4</source>
        <translation>Nouvelle commande - étape 2 sur 4</translation>
    </message>
    <message>
        <source>Add a new Order: Add Order Items</source>
        <translation>Nouvelle commande : ajouter des articles</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Edit an existing Quote Request: Items</source>
        <translation>Modifier une demande de devis existante : articles</translation>
    </message>
    <message>
        <source>Edit an existing Order: Order Items</source>
        <translation>Modifier une commande existante : articles de la commande</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests: Add Items</source>
        <translation>Ajouter plusieurs demandes de devis : ajouter des articles</translation>
    </message>
    <message>
        <source>Add Multiple Quote Requests - Step 2 of 4</source>
        <translation>Ajouter plusieurs demandes de devis - étape 2 sur 4</translation>
    </message>
    <message>
        <source>Add a new Quote Request: Add Items</source>
        <translation>Nouvelle demande de devis : ajouter des articles</translation>
    </message>
    <message>
        <source>Edit a Copied Quote Request: Items</source>
        <translation>Modifier une demande de devis copiée : articles</translation>
    </message>
    <message>
        <source>Edit a Copied Order: Order Items</source>
        <translation>Modifier une commande copiée : articles de la commande</translation>
    </message>
    <message>
        <source>Convert Quotation Request to Purchase Order: Items</source>
        <translation>Convertir la demande de devis en bon de commande : articles</translation>
    </message>
    <message>
        <source>Edit Order Item Per-Product Price</source>
        <translation>Modifier le prix unitaire de l'article</translation>
    </message>
    <message>
        <source>Per-Product Price will be changed to:</source>
        <translation>Le prix unitaire sera remplacé par :</translation>
    </message>
    <message>
        <source>Alternate Suppliers</source>
        <translation>Autres fournisseurs</translation>
    </message>
    <message>
        <source>Expand All</source>
        <translation>Tout développer</translation>
    </message>
    <message>
        <source>Collapse All</source>
        <translation>Tout réduire</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Ajouter un produit</translation>
    </message>
    <message>
        <source>Edit Product</source>
        <translation>Modifier le produit</translation>
    </message>
    <message>
        <source>Manage Products</source>
        <translation>Gérer les produits</translation>
    </message>
    <message>
        <source>Find Product:</source>
        <translation>Rechercher un produit :</translation>
    </message>
    <message>
        <source>An error occurred while loading the Products List.</source>
        <translation>Une erreur s'est produite lors du chargement de la liste des produits.</translation>
    </message>
    <message>
        <source>Please select a Supplier, Product and Price before continuing.</source>
        <translation>Veuillez sélectionner un fournisseur, un produit et un prix avant de continuer.</translation>
    </message>
    <message>
        <source>Please select a Supplier and Product before continuing.</source>
        <translation>Veuillez sélectionner un fournisseur et un produit avant de continuer.</translation>
    </message>
    <message>
        <source>An error occurred while looking up the selected Product details.</source>
        <translation>Une erreur s'est produite lors de la recherche des détails du produit sélectionné.</translation>
    </message>
    <message>
        <source>Please select a Product first.</source>
        <translation>Veuillez d'abord sélectionner un produit.</translation>
    </message>
    <message>
        <source>Delivery, Payment and Discount</source>
        <translation>Livraison, paiement et remise</translation>
    </message>
    <message>
        <source>Advance Payment</source>
        <translation>Acompte</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Delivery Method</source>
        <translation>Mode de livraison</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Delivery Prices.</source>
        <translation>Une erreur s'est produite lors de la récupération des prix de livraison.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Delivery Methods.</source>
        <translation>Une erreur s'est produite lors de la récupération des modes de livraison.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Payment Methods.</source>
        <translation>Une erreur s'est produite lors de la récupération des modes de paiement.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter l'article</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Mettre à jour l'article</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Retirer l'article</translation>
    </message>
    <message>
        <source>Edit Selected Item Price</source>
        <translation>Modifier le prix de l'article</translation>
    </message>
    <message>
        <source>Order Items</source>
        <translation>Articles de la commande</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Order Totals</source>
        <translation>Totaux de la commande</translation>
    </message>
    <message>
        <source>Net Subtotal</source>
        <translation>Sous-total net</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>Order Total</source>
        <translation>Total de la commande</translation>
    </message>
    <message>
        <source>Edit this list.</source>
        <translation>Modifier cette liste.</translation>
    </message>
    <message>
        <source>The Quote Requests could not be read.</source>
        <translation>Les demandes de devis n'ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The Order has no Supplier.</source>
        <translation>La commande n'a pas de fournisseur.</translation>
    </message>
    <message>
        <source>The Progress Chart could not be saved.</source>
        <translation>Le diagramme d'avancement n'a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Net Subtotal:</source>
        <translation>Sous-total net :</translation>
    </message>
    <message>
        <source>Net Total:</source>
        <translation>Total net :</translation>
    </message>
    <message>
        <source>Multiple Quote Requests</source>
        <translation>Plusieurs demandes de devis</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Existing Supplier</source>
        <translation>Fournisseur existant</translation>
    </message>
    <message>
        <source>Account Number</source>
        <translation>Numéro de compte</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Other Details</source>
        <translation>Autres informations</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifié</translation>
    </message>
    <message>
        <source>New </source>
        <translation>Nouveau </translation>
    </message>
    <message>
        <source>Different Customer selected</source>
        <translation>Autre client sélectionné</translation>
    </message>
    <message>
        <source>Company </source>
        <translation>Société </translation>
    </message>
    <message>
        <source>Sales Contact </source>
        <translation>Contact commercial </translation>
    </message>
    <message>
        <source>Account Number </source>
        <translation>Numéro de compte </translation>
    </message>
    <message>
        <source>Email </source>
        <translation>E-mail </translation>
    </message>
    <message>
        <source>Quote Request Number </source>
        <translation>Numéro de demande de devis </translation>
    </message>
    <message>
        <source>Purchase Order No. </source>
        <translation>N° de bon de commande </translation>
    </message>
    <message>
        <source>Order Description </source>
        <translation>Description de la commande </translation>
    </message>
    <message>
        <source>Dispatch date </source>
        <translation>Date d'expédition </translation>
    </message>
    <message>
        <source>Order Currency </source>
        <translation>Devise de la commande </translation>
    </message>
    <message>
        <source>Carrier </source>
        <translation>Transporteur </translation>
    </message>
    <message>
        <source>Delivery Cost </source>
        <translation>Frais de livraison </translation>
    </message>
    <message>
        <source>Payment Method </source>
        <translation>Mode de paiement </translation>
    </message>
    <message>
        <source>Advance Payment </source>
        <translation>Acompte </translation>
    </message>
    <message>
        <source>Order Note </source>
        <translation>Note de commande </translation>
    </message>
    <message>
        <source>Order Discount </source>
        <translation>Remise sur la commande </translation>
    </message>
    <message>
        <source>Department Code </source>
        <translation>Code de service </translation>
    </message>
    <message>
        <source>Delivery Address </source>
        <translation>Adresse de livraison </translation>
    </message>
    <message>
        <source>Order Basics: </source>
        <translation>Informations de base de la commande : </translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Aucune modification</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Deletions: </source>
        <translation>Suppressions : </translation>
    </message>
    <message>
        <source>Additions: </source>
        <translation>Ajouts : </translation>
    </message>
    <message>
        <source>Order Items: </source>
        <translation>Articles de la commande : </translation>
    </message>
    <message>
        <source>The Products could not be read.</source>
        <translation>Les produits n'ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The Quote Request No. %1 has been used meanwhile for another Quote Request. Please go back and enter a different number.</source>
        <translation>Le n° de demande de devis %1 a entre-temps été utilisé pour une autre demande de devis. Veuillez revenir en arrière et saisir un autre numéro.</translation>
    </message>
    <message>
        <source>The Purchase Order No. %1 has been used meanwhile for another Order. Please go back and enter a different number.</source>
        <translation>Le n° de bon de commande %1 a entre-temps été utilisé pour une autre commande. Veuillez revenir en arrière et saisir un autre numéro.</translation>
    </message>
    <message>
        <source>The Orders could not be read.</source>
        <translation>Les commandes n'ont pas pu être lues.</translation>
    </message>
    <message>
        <source>The Supplier could not be found.</source>
        <translation>Le fournisseur est introuvable.</translation>
    </message>
    <message>
        <source>These Quote Requests could not be written:</source>
        <translation>Ces demandes de devis n'ont pas pu être enregistrées :</translation>
    </message>
    <message>
        <source>Your Quote Request could not be written, and nothing was stored.</source>
        <translation>Votre demande de devis n'a pas pu être enregistrée et rien n'a été stocké.</translation>
    </message>
    <message>
        <source>Your Order could not be written, and nothing was stored.</source>
        <translation>Votre commande n'a pas pu être enregistrée et rien n'a été stocké.</translation>
    </message>
    <message>
        <source>If you would like to use a different Currency for your order, please remove all Order Items and select the correct Order Currency when adding the first Order Item.</source>
        <translation>Si vous souhaitez utiliser une autre devise pour votre commande, veuillez retirer tous les articles et choisir la bonne devise de commande lors de l'ajout du premier article.</translation>
    </message>
    <message>
        <source>(No Description)</source>
        <translation>(Aucune description)</translation>
    </message>
    <message>
        <source>No Order Code</source>
        <translation>Aucun code de commande</translation>
    </message>
    <message>
        <source>No User Description</source>
        <translation>Aucune description utilisateur</translation>
    </message>
    <message>
        <source>(No Discount)</source>
        <translation>(Aucune remise)</translation>
    </message>
    <message>
        <source>Please enter the Product Quantity.</source>
        <translation>Veuillez saisir la quantité du produit.</translation>
    </message>
    <message>
        <source>The Product Quantity must be greater than 0.</source>
        <translation>La quantité du produit doit être supérieure à 0.</translation>
    </message>
    <message>
        <source>The Delivery Price has been removed because its Currency does not match the new Order Currency.  Please choose the Delivery Price again.</source>
        <translation>Le prix de livraison a été retiré, car sa devise ne correspond pas à la nouvelle devise de la commande.  Veuillez choisir à nouveau le prix de livraison.</translation>
    </message>
    <message>
        <source>The Currency of the Order Item you have selected does not match the Order Currency.</source>
        <translation>La devise de l'article sélectionné ne correspond pas à la devise de la commande.</translation>
    </message>
    <message>
        <source>Please change the Order Item Currency to match the Order Currency.</source>
        <translation>Veuillez modifier la devise de l'article pour qu'elle corresponde à la devise de la commande.</translation>
    </message>
    <message>
        <source>Please check the following information before adding your Subitem:</source>
        <translation>Veuillez vérifier les informations suivantes avant d'ajouter votre sous-article :</translation>
    </message>
    <message>
        <source>Please select an Order Item.</source>
        <translation>Veuillez sélectionner un article de la commande.</translation>
    </message>
    <message>
        <source>Please enter a valid Per-Product Price.</source>
        <translation>Veuillez saisir un prix unitaire valide.</translation>
    </message>
    <message>
        <source>A Per-Product Price cannot be negative.  Please enter a price of 0 or more.</source>
        <translation>Un prix unitaire ne peut pas être négatif.  Veuillez saisir un prix supérieur ou égal à 0.</translation>
    </message>
    <message>
        <source>Please enter a valid Tax Rate, e.g. %1.</source>
        <translation>Veuillez saisir un taux de taxe valide, par ex. %1.</translation>
    </message>
    <message>
        <source>Please enter a Tax Rate that is between 0 and 100.</source>
        <translation>Veuillez saisir un taux de taxe compris entre 0 et 100.</translation>
    </message>
    <message>
        <source>Please enter a Discount between 0 and 100.</source>
        <translation>Veuillez saisir une remise comprise entre 0 et 100.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please add an Order Item to your Order before selecting the Delivery Price.</source>
        <translation>Veuillez ajouter un article à votre commande avant de choisir le prix de livraison.</translation>
    </message>
    <message>
        <source>The Currency of the Delivery Price you have selected does not match the Order Currency.</source>
        <translation>La devise du prix de livraison sélectionné ne correspond pas à la devise de la commande.</translation>
    </message>
    <message>
        <source>Please choose another Delivery Price which has a Currency to match the Order Currency.</source>
        <translation>Veuillez choisir un autre prix de livraison dont la devise correspond à celle de la commande.</translation>
    </message>
    <message>
        <source>The Advance Payment cannot be negative.</source>
        <translation>L'acompte ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>Please choose your Delivery Method before continuing.</source>
        <translation>Veuillez choisir votre mode de livraison avant de continuer.</translation>
    </message>
    <message>
        <source>Please choose your Payment Method before continuing.</source>
        <translation>Veuillez choisir votre mode de paiement avant de continuer.</translation>
    </message>
    <message>
        <source>Please update the following items in your Order with Prices before continuing:</source>
        <translation>Veuillez indiquer les prix des articles suivants de votre commande avant de continuer :</translation>
    </message>
    <message>
        <source>You must add one Item to your Order</source>
        <translation>Vous devez ajouter un article à votre commande</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was loading the Order Item Information.</source>
        <translation>Une erreur s'est produite lors du chargement des articles de commande par PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was loading the Archive Order Information.</source>
        <translation>Une erreur s'est produite lors du chargement des informations de commande archivées par PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was loading the Order Information.</source>
        <translation>Une erreur s'est produite lors du chargement des informations de commande par PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Supplier not found</source>
        <translation>Fournisseur introuvable</translation>
    </message>
    <message>
        <source>Product not found</source>
        <translation>Produit introuvable</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Task.</source>
        <translation>Une erreur s'est produite lors de l'ajout de la nouvelle tâche.</translation>
    </message>
    <message>
        <source>Saving an Acrobat PDF has been aborted.</source>
        <translation>L'enregistrement d'un PDF Acrobat a été interrompu.</translation>
    </message>
    <message>
        <source>The Quote Request does not contain a Quote Number.</source>
        <translation>La demande de devis ne contient pas de numéro de devis.</translation>
    </message>
    <message>
        <source>The Quote Request does not contain a Quote Creation Date.</source>
        <translation>La demande de devis ne contient pas de date de création.</translation>
    </message>
    <message>
        <source>The Quote Request does not contain a Company Name.</source>
        <translation>La demande de devis ne contient pas de nom de société.</translation>
    </message>
    <message>
        <source>The Purchase Order does not contain a Purchase Order Number.</source>
        <translation>Le bon de commande ne contient pas de numéro de bon de commande.</translation>
    </message>
    <message>
        <source>The Purchase Order does not contain an Order Creation Date.</source>
        <translation>Le bon de commande ne contient pas de date de création.</translation>
    </message>
    <message>
        <source>The Purchase Order does not contain a Company Name.</source>
        <translation>Le bon de commande ne contient pas de nom de société.</translation>
    </message>
    <message>
        <source>An error occurred while saving an Acrobat PDF to:</source>
        <translation>Une erreur s'est produite lors de l'enregistrement d'un PDF Acrobat dans :</translation>
    </message>
    <message>
        <source>Please check that your Purchase Order PDF Folder has been set correctly in Options in the Tools menu.</source>
        <translation>Veuillez vérifier que le dossier des PDF de bons de commande est correctement défini dans Options du menu Outils.</translation>
    </message>
    <message>
        <source>Error Code:</source>
        <translation>Code d'erreur :</translation>
    </message>
    <message>
        <source>If your PDF Folder is on a shared network location, please ensure that your network is operating correctly.</source>
        <translation>Si votre dossier des PDF se trouve sur un emplacement réseau partagé, veuillez vous assurer que votre réseau fonctionne correctement.</translation>
    </message>
    <message>
        <source>It is recommended that if you experience problems you ensure that your PDF Folder is located on your local PC.</source>
        <translation>En cas de problème, il est recommandé de placer votre dossier des PDF sur votre PC local.</translation>
    </message>
    <message>
        <source>An error occurred while archiving the old Quote Request and Purchase Order PDF's.</source>
        <translation>Une erreur s'est produite lors de l'archivage des anciens PDF de demandes de devis et de bons de commande.</translation>
    </message>
    <message>
        <source>Error updating Order Information</source>
        <translation>Erreur lors de la mise à jour des informations de commande</translation>
    </message>
    <message>
        <source>An error occurred while Deleting the Order.</source>
        <translation>Une erreur s'est produite lors de la suppression de la commande.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <source>Summary:</source>
        <translation>Récapitulatif :</translation>
    </message>
    <message>
        <source>None Selected</source>
        <translation>Aucune sélection</translation>
    </message>
    <message>
        <source>Order Due Date:</source>
        <translation>Date d'échéance de la commande :</translation>
    </message>
    <message>
        <source>Order Created:</source>
        <translation>Commande créée le :</translation>
    </message>
    <message>
        <source>Quote Request Summary</source>
        <translation>Récapitulatif de la demande de devis</translation>
    </message>
    <message>
        <source>Order Summary</source>
        <translation>Récapitulatif de la commande</translation>
    </message>
    <message>
        <source>Purchase Order Summary:</source>
        <translation>Récapitulatif du bon de commande :</translation>
    </message>
    <message>
        <source>Memos for: </source>
        <translation>Mémos pour : </translation>
    </message>
    <message>
        <source>Quote Req. Due:</source>
        <translation>Demande de devis due le :</translation>
    </message>
    <message>
        <source>Quote Req. Created:</source>
        <translation>Demande de devis créée le :</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Cancelled, Email sent %1</source>
        <translation>Annulé, e-mail envoyé le %1</translation>
    </message>
    <message>
        <source>Cancelled, Email not sent</source>
        <translation>Annulé, e-mail non envoyé</translation>
    </message>
    <message>
        <source>Notes - No</source>
        <translation>Notes - Non</translation>
    </message>
    <message>
        <source>Notes - Yes</source>
        <translation>Notes - Oui</translation>
    </message>
    <message>
        <source>Not Invoiced</source>
        <translation>Non facturé</translation>
    </message>
    <message>
        <source>Not Paid</source>
        <translation>Non payé</translation>
    </message>
    <message>
        <source>Invoiced</source>
        <translation>Facturé</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Outstanding Memos</source>
        <translation>Mémos en cours</translation>
    </message>
    <message>
        <source>No outstanding Memos</source>
        <translation>Aucun mémo en cours</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Impayé</translation>
    </message>
    <message>
        <source>Open memos</source>
        <translation>Mémos ouverts</translation>
    </message>
    <message>
        <source>No open memos</source>
        <translation>Aucun mémo ouvert</translation>
    </message>
    <message>
        <source>No payment due</source>
        <translation>Aucun paiement dû</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>(No Company Name Entered)</source>
        <translation>(Aucun nom de société saisi)</translation>
    </message>
    <message>
        <source>No Account Number</source>
        <translation>Aucun numéro de compte</translation>
    </message>
    <message>
        <source>No Sales Contact</source>
        <translation>Aucun contact commercial</translation>
    </message>
    <message>
        <source>No Email Address</source>
        <translation>Aucune adresse e-mail</translation>
    </message>
    <message>
        <source>No additional Supplier details available</source>
        <translation>Aucune autre information sur le fournisseur</translation>
    </message>
    <message>
        <source>Please select a Supplier.</source>
        <translation>Veuillez sélectionner un fournisseur.</translation>
    </message>
    <message>
        <source>Please enter your Order Description.</source>
        <translation>Veuillez saisir la description de votre commande.</translation>
    </message>
    <message>
        <source>Please enter a Delivery Address for your Order.</source>
        <translation>Veuillez saisir une adresse de livraison pour votre commande.</translation>
    </message>
    <message>
        <source>Please enter your Quote Request Number.</source>
        <translation>Veuillez saisir votre numéro de demande de devis.</translation>
    </message>
    <message>
        <source>Please enter your Purchase Order Number.</source>
        <translation>Veuillez saisir votre numéro de bon de commande.</translation>
    </message>
    <message>
        <source>Please enter the following information before continuing with your Order:</source>
        <translation>Veuillez saisir les informations suivantes avant de poursuivre votre commande :</translation>
    </message>
    <message>
        <source>An error occurred while converting the Memos from your Quote Request to your new Purchase Order.</source>
        <translation>Une erreur s'est produite lors de la conversion des mémos de votre demande de devis vers votre nouveau bon de commande.</translation>
    </message>
    <message>
        <source>The Received Quantity must be a number (e.g. %1).</source>
        <translation>La quantité reçue doit être un nombre (par ex. %1).</translation>
    </message>
    <message>
        <source>You cannot enter a Received Quantity value greater than the Ordered Quantity.</source>
        <translation>Vous ne pouvez pas saisir une quantité reçue supérieure à la quantité commandée.</translation>
    </message>
    <message>
        <source>You cannot enter negative values for the Received Quantity.</source>
        <translation>Vous ne pouvez pas saisir de valeur négative pour la quantité reçue.</translation>
    </message>
    <message>
        <source>The Sample Orders could not be added.</source>
        <translation>Les commandes d'exemple n'ont pas pu être ajoutées.</translation>
    </message>
    <message>
        <source>The new Supplier could not be added.</source>
        <translation>Le nouveau fournisseur n'a pas pu être ajouté.</translation>
    </message>
    <message>
        <source>The new Product could not be added.</source>
        <translation>Le nouveau produit n'a pas pu être ajouté.</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Order.</source>
        <translation>Une erreur s'est produite lors de l'ajout de la nouvelle commande.</translation>
    </message>
    <message>
        <source>An error occurred while adding the Memo</source>
        <translation>Une erreur s'est produite lors de l'ajout du mémo</translation>
    </message>
    <message>
        <source>The Sample Orders could not be removed.</source>
        <translation>Les commandes d'exemple n'ont pas pu être supprimées.</translation>
    </message>
    <message>
        <source>Completed:  </source>
        <translation>Terminé :  </translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>An error occurred while adding the Purchasers and Purchase Methods default entries.</source>
        <translation>Une erreur s'est produite lors de l'ajout des entrées par défaut des acheteurs et des modes d'achat.</translation>
    </message>
    <message>
        <source>Order Reminder</source>
        <translation>Rappel de commande</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Snooze 1 Hr</source>
        <translation>Répéter dans 1 h</translation>
    </message>
    <message>
        <source>Snooze 24 Hrs</source>
        <translation>Répéter dans 24 h</translation>
    </message>
    <message>
        <source>You must enter an Order Reminder before attempting to Preview a Report.</source>
        <translation>Vous devez saisir un rappel de commande avant de pouvoir afficher l'aperçu d'un rapport.</translation>
    </message>
    <message>
        <source>Add Order Reminder</source>
        <translation>Ajouter un rappel de commande</translation>
    </message>
    <message>
        <source>Save New Reminder</source>
        <translation>Enregistrer le nouveau rappel</translation>
    </message>
    <message>
        <source>Save Reminder Changes</source>
        <translation>Enregistrer les modifications du rappel</translation>
    </message>
    <message>
        <source>Exit without Saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Order Reminder Information</source>
        <translation>Informations sur le rappel de commande</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Items to Order:</source>
        <translation>Articles à commander :</translation>
    </message>
    <message>
        <source>Due Date:</source>
        <translation>Date d'échéance :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Reminder Date:</source>
        <translation>Date du rappel :</translation>
    </message>
    <message>
        <source>Priority:</source>
        <translation>Priorité :</translation>
    </message>
    <message>
        <source>Start Date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Progress (%):</source>
        <translation>Avancement (%) :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Edit Order Reminder</source>
        <translation>Modifier le rappel de commande</translation>
    </message>
    <message>
        <source>An error occurred while populating the Suppliers List.</source>
        <translation>Une erreur s'est produite lors du remplissage de la liste des fournisseurs.</translation>
    </message>
    <message>
        <source>Please enter Items to Order before continuing.</source>
        <translation>Veuillez saisir les articles à commander avant de continuer.</translation>
    </message>
    <message>
        <source>You have set the Reminder Date to after the Order Reminder is Due.</source>
        <translation>Vous avez fixé la date du rappel après l'échéance du rappel de commande.</translation>
    </message>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Use as Default</source>
        <translation>Utiliser par défaut</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nom du contact</translation>
    </message>
    <message>
        <source>An error occurred while retreiving the Delivery Address Information from the Database.</source>
        <translation>Une erreur s'est produite lors de la récupération des informations d'adresse de livraison dans la base de données.</translation>
    </message>
    <message>
        <source>An error occurred while retreiving the Delivery Method Information from the Database.</source>
        <translation>Une erreur s'est produite lors de la récupération des informations de mode de livraison dans la base de données.</translation>
    </message>
    <message>
        <source>You must enter a Company Name before continuing.</source>
        <translation>Vous devez saisir un nom de société avant de continuer.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Currency Symbol.</source>
        <translation>Une erreur s'est produite lors de la récupération du symbole de la devise.</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Order Unit.</source>
        <translation>Une erreur s'est produite lors de la récupération de l'unité de commande.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>An error occurred while obtaining the Currency List.</source>
        <translation>Une erreur s'est produite lors de l'obtention de la liste des devises.</translation>
    </message>
    <message>
        <source>Please select a Currency before continuing.</source>
        <translation>Veuillez sélectionner une devise avant de continuer.</translation>
    </message>
    <message>
        <source>Please enter a Description before continuing.</source>
        <translation>Veuillez saisir une description avant de continuer.</translation>
    </message>
    <message>
        <source>Manage Order Reminders</source>
        <translation>Gérer les rappels de commande</translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <source>Delete Reminder</source>
        <translation>Supprimer le rappel</translation>
    </message>
    <message>
        <source>Preview Reports</source>
        <translation>Aperçu des rapports</translation>
    </message>
    <message>
        <source>All Order Reminders Report</source>
        <translation>Rapport de tous les rappels de commande</translation>
    </message>
    <message>
        <source>Order Reminders List</source>
        <translation>Liste des rappels de commande</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Items to Order</source>
        <translation>Articles à commander</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d'échéance</translation>
    </message>
    <message>
        <source>Reminder Date</source>
        <translation>Date du rappel</translation>
    </message>
    <message>
        <source>Completed Date</source>
        <translation>Date d'achèvement</translation>
    </message>
    <message>
        <source>Hidden Index</source>
        <translation>Index masqué</translation>
    </message>
    <message>
        <source>Hidden Due Date</source>
        <translation>Date d'échéance masquée</translation>
    </message>
    <message>
        <source>Please select an Order Reminder to Edit.</source>
        <translation>Veuillez sélectionner le rappel de commande à modifier.</translation>
    </message>
    <message>
        <source>Please select an Order Reminder to Delete.</source>
        <translation>Veuillez sélectionner le rappel de commande à supprimer.</translation>
    </message>
    <message>
        <source>Are you sure you wish to Delete the selected Order Reminder?</source>
        <translation>Voulez-vous vraiment supprimer le rappel de commande sélectionné ?</translation>
    </message>
    <message>
        <source>Please select an Order Reminder to Snooze.</source>
        <translation>Veuillez sélectionner le rappel de commande à reporter.</translation>
    </message>
    <message>
        <source>This Order Reminder does not currently have an outstanding Reminder and does not need to be Snoozed.</source>
        <translation>Ce rappel de commande n'a actuellement aucune alerte en attente et n'a pas besoin d'être reporté.</translation>
    </message>
    <message>
        <source>Filters the results to show only those products starting with this text</source>
        <translation>Filtre les résultats pour n'afficher que les produits commençant par ce texte</translation>
    </message>
    <message>
        <source>Find Product matching Description:</source>
        <translation>Rechercher un produit correspondant à la description :</translation>
    </message>
    <message>
        <source>An error occurred while processing your Products' Details.</source>
        <translation>Une erreur s'est produite lors du traitement des détails de vos produits.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Product?</source>
        <translation>Voulez-vous supprimer le produit sélectionné ?</translation>
    </message>
    <message>
        <source>This Product is being used in one or more Order(s) or Product(s) and it cannot be deleted.</source>
        <translation>Ce produit est utilisé dans une ou plusieurs commandes ou un ou plusieurs produits et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>To delete this Product, please remove it from any Orders or Products that it is being used in first.  You can do this by deleting Orders from the main interface, or selecting Manage Products from the main menu respectively.</source>
        <translation>Pour supprimer ce produit, retirez-le d'abord de toutes les commandes ou de tous les produits qui l'utilisent.  Pour cela, supprimez les commandes depuis l'écran principal ou choisissez Gérer les produits dans le menu principal.</translation>
    </message>
    <message>
        <source>Manage Suppliers</source>
        <translation>Gérer les fournisseurs</translation>
    </message>
    <message>
        <source>Total Suppliers</source>
        <translation>Total des fournisseurs</translation>
    </message>
    <message>
        <source>Please wait while your Customers' Details are processed...</source>
        <translation>Veuillez patienter pendant le traitement des détails de vos clients...</translation>
    </message>
    <message>
        <source>Manage and Edit your Suppliers' Details</source>
        <translation>Gérer et modifier les coordonnées de vos fournisseurs</translation>
    </message>
    <message>
        <source>An error occurred while processing your Suppliers' Details.</source>
        <translation>Une erreur s'est produite lors du traitement des coordonnées de vos fournisseurs.</translation>
    </message>
    <message>
        <source>An error occurred while updating the information for the selected Supplier from the Database.</source>
        <translation>Une erreur s'est produite lors de la mise à jour des informations du fournisseur sélectionné depuis la base de données.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Supplier?</source>
        <translation>Voulez-vous supprimer le fournisseur sélectionné ?</translation>
    </message>
    <message>
        <source>The currently selected Supplier has been deleted.</source>
        <translation>Le fournisseur sélectionné a été supprimé.</translation>
    </message>
    <message>
        <source>This Supplier is being used for one or more Order(s) or Product(s) and cannot be deleted.</source>
        <translation>Ce fournisseur est utilisé pour une ou plusieurs commandes ou un ou plusieurs produits et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>To delete this Supplier, please remove any Orders or Products to which the Supplier is allocated first.</source>
        <translation>Pour supprimer ce fournisseur, supprimez d'abord les commandes ou produits auxquels il est associé.</translation>
    </message>
    <message>
        <source>The selected Suppliers have been deleted.</source>
        <translation>Les fournisseurs sélectionnés ont été supprimés.</translation>
    </message>
    <message>
        <source>Please enter at least one Supplier before attempting to Print or Preview.</source>
        <translation>Veuillez saisir au moins un fournisseur avant d'imprimer ou d'afficher un aperçu.</translation>
    </message>
    <message>
        <source>Hide this Product when creating or editing an Order</source>
        <translation>Masquer ce produit lors de la création ou de la modification d'une commande</translation>
    </message>
    <message>
        <source>Price Description (e.g. 1-99 units)</source>
        <translation>Description du prix (par ex. 1-99 unités)</translation>
    </message>
    <message>
        <source>User Description</source>
        <translation>Description utilisateur</translation>
    </message>
    <message>
        <source>An error occurred while obtaining the Supplier List.</source>
        <translation>Une erreur s'est produite lors de l'obtention de la liste des fournisseurs.</translation>
    </message>
    <message>
        <source>An error occurred while obtaining the Order Units List.</source>
        <translation>Une erreur s'est produite lors de l'obtention de la liste des unités de commande.</translation>
    </message>
    <message>
        <source>Please enter a Product Description.</source>
        <translation>Veuillez saisir une description du produit.</translation>
    </message>
    <message>
        <source>Please enter a Product Order Code.</source>
        <translation>Veuillez saisir un code de commande pour le produit.</translation>
    </message>
    <message>
        <source>Please select the Supplier Name.</source>
        <translation>Veuillez sélectionner le nom du fournisseur.</translation>
    </message>
    <message>
        <source>Please select the Order Units.</source>
        <translation>Veuillez sélectionner les unités de commande.</translation>
    </message>
    <message>
        <source>Please select a Currency for Unit Price 1.</source>
        <translation>Veuillez sélectionner une devise pour le prix unitaire 1.</translation>
    </message>
    <message>
        <source>Please select a Currency for Unit Price 2.</source>
        <translation>Veuillez sélectionner une devise pour le prix unitaire 2.</translation>
    </message>
    <message>
        <source>Please select a Currency for Unit Price 3.</source>
        <translation>Veuillez sélectionner une devise pour le prix unitaire 3.</translation>
    </message>
    <message>
        <source>Add a new Product</source>
        <translation>Ajouter un nouveau produit</translation>
    </message>
    <message>
        <source>Edit an existing Product</source>
        <translation>Modifier un produit existant</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Product Information.</source>
        <translation>Une erreur s'est produite lors de la récupération des informations du produit.</translation>
    </message>
    <message>
        <source>An error occurred while updating the Product.</source>
        <translation>Une erreur s'est produite lors de la mise à jour du produit.</translation>
    </message>
    <message>
        <source>Supplier Information</source>
        <translation>Informations sur le fournisseur</translation>
    </message>
    <message>
        <source>Supplier:</source>
        <translation>Fournisseur :</translation>
    </message>
    <message>
        <source>Sales Contact:</source>
        <translation>Contact commercial :</translation>
    </message>
    <message>
        <source>Account Number:</source>
        <translation>Numéro de compte :</translation>
    </message>
    <message>
        <source>Email Address:</source>
        <translation>Adresse e-mail :</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Civilité</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Address Line 2</source>
        <translation>Adresse (ligne 2)</translation>
    </message>
    <message>
        <source>Address Line 3</source>
        <translation>Adresse (ligne 3)</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>State / Region</source>
        <translation>État / Région</translation>
    </message>
    <message>
        <source>Postal Code / Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Name &amp;&amp; Address</source>
        <translation>Nom &amp;&amp; adresse</translation>
    </message>
    <message>
        <source>Work Phone Number</source>
        <translation>Téléphone professionnel</translation>
    </message>
    <message>
        <source>Work Extension</source>
        <translation>Poste professionnel</translation>
    </message>
    <message>
        <source>Home Phone Number</source>
        <translation>Téléphone personnel</translation>
    </message>
    <message>
        <source>Mobile Phone Number</source>
        <translation>Téléphone mobile</translation>
    </message>
    <message>
        <source>Work Fax Number</source>
        <translation>Fax professionnel</translation>
    </message>
    <message>
        <source>Web Site</source>
        <translation>Site Web</translation>
    </message>
    <message>
        <source>Tax / VAT Number</source>
        <translation>N° fiscal/de TVA</translation>
    </message>
    <message>
        <source>Supplier Number</source>
        <translation>Numéro de fournisseur</translation>
    </message>
    <message>
        <source>Contact Numbers &amp;&amp; Other Information</source>
        <translation>Numéros de contact &amp;&amp; autres informations</translation>
    </message>
    <message>
        <source>Address &amp; Other Details</source>
        <translation>Adresse &amp; autres informations</translation>
    </message>
    <message>
        <source>Sales Contact</source>
        <translation>Contact commercial</translation>
    </message>
    <message>
        <source>Supplier Discount</source>
        <translation>Remise fournisseur</translation>
    </message>
    <message>
        <source>Supplier Details...</source>
        <translation>Coordonnées du fournisseur...</translation>
    </message>
    <message>
        <source>You must enter a Supplier Name to continue.</source>
        <translation>Vous devez saisir un nom de fournisseur pour continuer.</translation>
    </message>
    <message>
        <source>You have not entered your Supplier's address details.  Would you like to do that now?</source>
        <translation>Vous n'avez pas saisi l'adresse de votre fournisseur.  Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>Add a new Supplier</source>
        <translation>Ajouter un nouveau fournisseur</translation>
    </message>
    <message>
        <source>Supplier Name</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message>
        <source>Edit an existing Supplier</source>
        <translation>Modifier un fournisseur existant</translation>
    </message>
    <message>
        <source>An error occurred while retrieving the Supplier Information.</source>
        <translation>Une erreur s'est produite lors de la récupération des informations du fournisseur.</translation>
    </message>
    <message>
        <source>An error occurred while Editing the Supplier Details.</source>
        <translation>Une erreur s'est produite lors de la modification des coordonnées du fournisseur.</translation>
    </message>
    <message>
        <source>Selected Supplier</source>
        <translation>Fournisseur sélectionné</translation>
    </message>
    <message>
        <source>Suppliers List</source>
        <translation>Liste des fournisseurs</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>No Email address has been entered for this Supplier.</source>
        <translation>Aucune adresse e-mail n'a été saisie pour ce fournisseur.</translation>
    </message>
    <message>
        <source>Unable to start email client. Please ensure it is correctly setup.</source>
        <translation>Impossible de lancer le client de messagerie. Veuillez vérifier qu'il est correctement configuré.</translation>
    </message>
    <message>
        <source>No Website has been entered for this Supplier.</source>
        <translation>Aucun site Web n'a été saisi pour ce fournisseur.</translation>
    </message>
    <message>
        <source>Unable to find the Delivery Address Information in the Database to Update.</source>
        <translation>Les informations d'adresse de livraison à mettre à jour sont introuvables dans la base de données.</translation>
    </message>
    <message>
        <source>Unable to find the Carrier Information in the Database to Update.</source>
        <translation>Les informations du transporteur à mettre à jour sont introuvables dans la base de données.</translation>
    </message>
    <message>
        <source>Email my colleagues about PROGRAM_NAME!</source>
        <translation>Parler de PROGRAM_NAME à mes collègues par e-mail !</translation>
    </message>
    <message>
        <source>To-Do</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>An error occurred while loading the Order Reminders List.</source>
        <translation>Une erreur s'est produite lors du chargement de la liste des rappels de commande.</translation>
    </message>
    <message>
        <source>Error occurred while saving the Order Reminders List.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement de la liste des rappels de commande.</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Non commencé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Waiting on someone else</source>
        <translation>En attente d'une autre personne</translation>
    </message>
    <message>
        <source>Deferred</source>
        <translation>Reporté</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Appel</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>No Supplier</source>
        <translation>Aucun fournisseur</translation>
    </message>
    <message>
        <source>An error occurred while adding the new Currency Symbol.</source>
        <translation>Une erreur s'est produite lors de l'ajout du nouveau symbole de devise.</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Delivery Address.</source>
        <translation>Une erreur s'est produite lors de l'ajout de la nouvelle adresse de livraison.</translation>
    </message>
    <message>
        <source>An error occurred while adding the new Order Unit.</source>
        <translation>Une erreur s'est produite lors de l'ajout de la nouvelle unité de commande.</translation>
    </message>
    <message>
        <source>Unable to retrieve the Default Currency Symbol</source>
        <translation>Impossible de récupérer le symbole de la devise par défaut</translation>
    </message>
    <message>
        <source>Unable to find a Default Currency Symbol.</source>
        <translation>Aucun symbole de devise par défaut n'a été trouvé.</translation>
    </message>
    <message>
        <source>An error occurred while attempting to check if the Delivery Address was being used.</source>
        <translation>Une erreur s'est produite lors de la vérification de l'utilisation de l'adresse de livraison.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Delivery Address</source>
        <translation>Une erreur s'est produite lors de la suppression de l'adresse de livraison</translation>
    </message>
    <message>
        <source>An error occurred while attempting to check if the Delivery Method was being used.</source>
        <translation>Une erreur s'est produite lors de la vérification de l'utilisation du mode de livraison.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Delivery Method</source>
        <translation>Une erreur s'est produite lors de la suppression du mode de livraison</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Department Code</source>
        <translation>Une erreur s'est produite lors de la suppression du code de service</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Payment Method</source>
        <translation>Une erreur s'est produite lors de la suppression du mode de paiement</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Delivery Price</source>
        <translation>Une erreur s'est produite lors de la suppression du prix de livraison</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Currency</source>
        <translation>Une erreur s'est produite lors de la suppression de la devise</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Order Unit.</source>
        <translation>Une erreur s'est produite lors de la suppression de l'unité de commande.</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Supplier.</source>
        <translation>Une erreur s'est produite lors de l'ajout du nouveau fournisseur.</translation>
    </message>
    <message>
        <source>An error occurred while attempting to check if the Supplier was being used.</source>
        <translation>Une erreur s'est produite lors de la vérification de l'utilisation du fournisseur.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Supplier.</source>
        <translation>Une erreur s'est produite lors de la suppression du fournisseur.</translation>
    </message>
    <message>
        <source>An Error occurred while adding the New Product.</source>
        <translation>Une erreur s'est produite lors de l'ajout du nouveau produit.</translation>
    </message>
    <message>
        <source>An error occurred while attempting to check if the Product was in use.</source>
        <translation>Une erreur s'est produite lors de la vérification de l'utilisation du produit.</translation>
    </message>
    <message>
        <source>An error occurred while deleting the Product</source>
        <translation>Une erreur s'est produite lors de la suppression du produit</translation>
    </message>
    <message>
        <source>No Sales Contact entered</source>
        <translation>Aucun contact commercial saisi</translation>
    </message>
    <message>
        <source>No Account Number entered</source>
        <translation>Aucun numéro de compte saisi</translation>
    </message>
    <message>
        <source>No Email Address entered</source>
        <translation>Aucune adresse e-mail saisie</translation>
    </message>
    <message>
        <source>No Address entered</source>
        <translation>Aucune adresse saisie</translation>
    </message>
    <message>
        <source>Go to First Page</source>
        <translation>Aller à la première page</translation>
    </message>
    <message>
        <source>Go to Previous Page</source>
        <translation>Aller à la page précédente</translation>
    </message>
    <message>
        <source>Go to Next Page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <source>Go to Last Page</source>
        <translation>Aller à la dernière page</translation>
    </message>
    <message>
        <source>Go to Page...</source>
        <translation>Aller à la page...</translation>
    </message>
    <message>
        <source>Zoom to Fit</source>
        <translation>Zoom pleine page</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Zoom to Width</source>
        <translation>Zoom pleine largeur</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l'impression</translation>
    </message>
    <message>
        <source>ALL Dept/Proj Codes</source>
        <translation>TOUS les codes de service/projet</translation>
    </message>
    <message>
        <source>Unable to find any associated Departments.</source>
        <translation>Aucun service associé n'a été trouvé.</translation>
    </message>
    <message>
        <source>ALL Suppliers</source>
        <translation>TOUS les fournisseurs</translation>
    </message>
    <message>
        <source>Unable to find any associated Suppliers.</source>
        <translation>Aucun fournisseur associé n'a été trouvé.</translation>
    </message>
    <message>
        <source>It is preferable to enter your own company's details prior to adding a new Quote Request.  Would you like to do this now ?</source>
        <translation>Il est préférable de saisir les coordonnées de votre propre société avant d'ajouter une nouvelle demande de devis.  Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>It is preferable to enter your own company's details prior to adding a new Purchase Order.  Would you like to do this now ?</source>
        <translation>Il est préférable de saisir les coordonnées de votre propre société avant d'ajouter un nouveau bon de commande.  Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>It is preferable to enter your own company's details prior to copying.  Would you like to do this now ?</source>
        <translation>Il est préférable de saisir les coordonnées de votre propre société avant de copier.  Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>It is preferable to enter your own company's details prior to converting a Quote Request to a Purchase Order.  Would you like to do this now ?</source>
        <translation>Il est préférable de saisir les coordonnées de votre propre société avant de convertir une demande de devis en bon de commande.  Voulez-vous le faire maintenant ?</translation>
    </message>
    <message>
        <source>Gross Order Value:</source>
        <translation>Montant brut de la commande :</translation>
    </message>
    <message>
        <source>Gross Outstanding:</source>
        <translation>Reste dû (brut) :</translation>
    </message>
    <message>
        <source>Received Items:</source>
        <translation>Articles reçus :</translation>
    </message>
    <message>
        <source>Include Supplier Details in Search</source>
        <translation>Inclure les coordonnées des fournisseurs dans la recherche</translation>
    </message>
    <message>
        <source>Include Details in Search</source>
        <translation>Inclure les détails dans la recherche</translation>
    </message>
    <message>
        <source>Include Item Details in Search</source>
        <translation>Inclure les détails des articles dans la recherche</translation>
    </message>
    <message>
        <source>Include Memo Details in Search</source>
        <translation>Inclure les mémos dans la recherche</translation>
    </message>
    <message>
        <source>Include E-mail Details in Search</source>
        <translation>Inclure les détails des e-mails dans la recherche</translation>
    </message>
    <message>
        <source>Error while obtaining Order Information by Order ID</source>
        <translation>Erreur lors de l'obtention des informations de commande par identifiant de commande</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below while saving an Acrobat PDF:</source>
        <translation>PROGRAM_NAME n'a pas pu créer le dossier ci-dessous lors de l'enregistrement d'un PDF Acrobat :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below while archiving:</source>
        <translation>PROGRAM_NAME n'a pas pu créer le dossier ci-dessous lors de l'archivage :</translation>
    </message>
    <message>
        <source>Archiving has been aborted.</source>
        <translation>L'archivage a été interrompu.</translation>
    </message>
    <message>
        <source>Please enter a Payment Method Description before continuing.</source>
        <translation>Veuillez saisir une description du mode de paiement avant de continuer.</translation>
    </message>
    <message>
        <source>Please enter a Currency Symbol continuing.</source>
        <translation>Veuillez saisir un symbole de devise avant de continuer.</translation>
    </message>
    <message>
        <source>Please enter an Order Unit continuing.</source>
        <translation>Veuillez saisir une unité de commande avant de continuer.</translation>
    </message>
    <message>
        <source>Edit this Product</source>
        <translation>Modifier ce produit</translation>
    </message>
    <message>
        <source>Remove this Product</source>
        <translation>Supprimer ce produit</translation>
    </message>
    <message>
        <source>Add a New Product</source>
        <translation>Ajouter un nouveau produit</translation>
    </message>
    <message>
        <source>Manage Delivery Addresses</source>
        <translation>Gérer les adresses de livraison</translation>
    </message>
    <message>
        <source>Delivery Addresses</source>
        <translation>Adresses de livraison</translation>
    </message>
    <message>
        <source>Find Addresses matching Description:</source>
        <translation>Rechercher les adresses correspondant à la description :</translation>
    </message>
    <message>
        <source>Add a New Delivery Address</source>
        <translation>Ajouter une nouvelle adresse de livraison</translation>
    </message>
    <message>
        <source>Edit the Delivery Address Details</source>
        <translation>Modifier les détails de l'adresse de livraison</translation>
    </message>
    <message>
        <source>Remove this Delivery Addresses</source>
        <translation>Supprimer cette adresse de livraison</translation>
    </message>
    <message>
        <source>Please select a Delivery Address first.</source>
        <translation>Veuillez d'abord sélectionner une adresse de livraison.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Delivery Address?</source>
        <translation>Voulez-vous supprimer l'adresse de livraison sélectionnée ?</translation>
    </message>
    <message>
        <source>The currently selected Delivery Address has been deleted.</source>
        <translation>L'adresse de livraison sélectionnée a été supprimée.</translation>
    </message>
    <message>
        <source>This Delivery Address is being used for one or more Order(s) and cannot be deleted.

To delete this Delivery Address, please remove any Orders  to which the Delivery Address is allocated first.</source>
        <translation>Cette adresse de livraison est utilisée pour une ou plusieurs commandes et ne peut pas être supprimée.

Pour supprimer cette adresse de livraison, supprimez d'abord les commandes auxquelles elle est associée.</translation>
    </message>
    <message>
        <source>New Delivery Address Details</source>
        <translation>Détails de la nouvelle adresse de livraison</translation>
    </message>
    <message>
        <source>Edit Delivery Address Details</source>
        <translation>Modifier les détails de l'adresse de livraison</translation>
    </message>
    <message>
        <source>Manage Delivery Method</source>
        <translation>Gérer les modes de livraison</translation>
    </message>
    <message>
        <source>Find Delivery Method matching Description:</source>
        <translation>Rechercher un mode de livraison correspondant à la description :</translation>
    </message>
    <message>
        <source>Add a new Delivery Method</source>
        <translation>Ajouter un nouveau mode de livraison</translation>
    </message>
    <message>
        <source>Edit this Delivery Method's Details</source>
        <translation>Modifier les détails de ce mode de livraison</translation>
    </message>
    <message>
        <source>Remove this Delivery Method</source>
        <translation>Supprimer ce mode de livraison</translation>
    </message>
    <message>
        <source>Please select a Carrier first.</source>
        <translation>Veuillez d'abord sélectionner un transporteur.</translation>
    </message>
    <message>
        <source>Please select a Delivery Method first.</source>
        <translation>Veuillez d'abord sélectionner un mode de livraison.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Delivery Method?</source>
        <translation>Voulez-vous supprimer le mode de livraison sélectionné ?</translation>
    </message>
    <message>
        <source>The currently selected Delivery Method has been deleted.</source>
        <translation>Le mode de livraison sélectionné a été supprimé.</translation>
    </message>
    <message>
        <source>This Delivery Method is being used for one or more Order(s) or Products(s) and cannot be deleted.

To delete this Delivery Method, please remove any Orders or Products to which the Delivery Method is allocated first.</source>
        <translation>Ce mode de livraison est utilisé pour une ou plusieurs commandes ou un ou plusieurs produits et ne peut pas être supprimé.

Pour supprimer ce mode de livraison, supprimez d'abord les commandes ou produits auxquels il est associé.</translation>
    </message>
    <message>
        <source>New Delivery Method Details</source>
        <translation>Détails du nouveau mode de livraison</translation>
    </message>
    <message>
        <source>Edit Delivery Method Details</source>
        <translation>Modifier les détails du mode de livraison</translation>
    </message>
    <message>
        <source>Manage Department/Project Codes</source>
        <translation>Gérer les codes de service/projet</translation>
    </message>
    <message>
        <source>Department/Project Codes</source>
        <translation>Codes de service/projet</translation>
    </message>
    <message>
        <source>Find Dept/Proj Codes matching Description:</source>
        <translation>Rechercher les codes de service/projet correspondant à la description :</translation>
    </message>
    <message>
        <source>Add a New Dept/Proj</source>
        <translation>Ajouter un nouveau code service/projet</translation>
    </message>
    <message>
        <source>Edit the Dept/Proj Details</source>
        <translation>Modifier les détails du code service/projet</translation>
    </message>
    <message>
        <source>Remove this Dept/Proj</source>
        <translation>Supprimer ce code service/projet</translation>
    </message>
    <message>
        <source>Please select a Department Code first.</source>
        <translation>Veuillez d'abord sélectionner un code de service.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Department Code?</source>
        <translation>Voulez-vous supprimer le code de service sélectionné ?</translation>
    </message>
    <message>
        <source>The currently selected Department Code has been deleted.</source>
        <translation>Le code de service sélectionné a été supprimé.</translation>
    </message>
    <message>
        <source>Edit Department/Project Code</source>
        <translation>Modifier le code de service/projet</translation>
    </message>
    <message>
        <source>Department/Project Code</source>
        <translation>Code de service/projet</translation>
    </message>
    <message>
        <source>Manage Payment Methods</source>
        <translation>Gérer les modes de paiement</translation>
    </message>
    <message>
        <source>Payment Methods</source>
        <translation>Modes de paiement</translation>
    </message>
    <message>
        <source>Find Method matching Description:</source>
        <translation>Rechercher un mode correspondant à la description :</translation>
    </message>
    <message>
        <source>Add a new Payment Method</source>
        <translation>Ajouter un nouveau mode de paiement</translation>
    </message>
    <message>
        <source>Edit this Payment Method's Details</source>
        <translation>Modifier les détails de ce mode de paiement</translation>
    </message>
    <message>
        <source>Remove this Payment Method</source>
        <translation>Supprimer ce mode de paiement</translation>
    </message>
    <message>
        <source>Please select a Payment Method first.</source>
        <translation>Veuillez d'abord sélectionner un mode de paiement.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Payment Method?</source>
        <translation>Voulez-vous supprimer le mode de paiement sélectionné ?</translation>
    </message>
    <message>
        <source>The currently selected Payment Method has been deleted.</source>
        <translation>Le mode de paiement sélectionné a été supprimé.</translation>
    </message>
    <message>
        <source>Edit Payment Method</source>
        <translation>Modifier le mode de paiement</translation>
    </message>
    <message>
        <source>Manage Delivery Charges</source>
        <translation>Gérer les frais de livraison</translation>
    </message>
    <message>
        <source>Delivery Charges</source>
        <translation>Frais de livraison</translation>
    </message>
    <message>
        <source>Find Delivery Charges matching Description:</source>
        <translation>Rechercher les frais de livraison correspondant à la description :</translation>
    </message>
    <message>
        <source>Add a new Delivery Charge</source>
        <translation>Ajouter de nouveaux frais de livraison</translation>
    </message>
    <message>
        <source>Edit this Delivery Charge's Details</source>
        <translation>Modifier les détails de ces frais de livraison</translation>
    </message>
    <message>
        <source>Remove this Delivery Charge</source>
        <translation>Supprimer ces frais de livraison</translation>
    </message>
    <message>
        <source>Please select a Charge first.</source>
        <translation>Veuillez d'abord sélectionner des frais.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Charge?</source>
        <translation>Voulez-vous supprimer les frais sélectionnés ?</translation>
    </message>
    <message>
        <source>The currently selected Charge has been deleted.</source>
        <translation>Les frais sélectionnés ont été supprimés.</translation>
    </message>
    <message>
        <source>Edit Delivery Charges</source>
        <translation>Modifier les frais de livraison</translation>
    </message>
    <message>
        <source>Manage Currencies</source>
        <translation>Gérer les devises</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>Find Currencies matching Description:</source>
        <translation>Rechercher les devises correspondant à la description :</translation>
    </message>
    <message>
        <source>Add a New Currency</source>
        <translation>Ajouter une nouvelle devise</translation>
    </message>
    <message>
        <source>Edit the Currency Details</source>
        <translation>Modifier les détails de la devise</translation>
    </message>
    <message>
        <source>Remove this Currency</source>
        <translation>Supprimer cette devise</translation>
    </message>
    <message>
        <source>Please select a Currency first.</source>
        <translation>Veuillez d'abord sélectionner une devise.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Currency?</source>
        <translation>Voulez-vous supprimer la devise sélectionnée ?</translation>
    </message>
    <message>
        <source>The currently selected Currency has been deleted.</source>
        <translation>La devise sélectionnée a été supprimée.</translation>
    </message>
    <message>
        <source>The currently selected Currency is being used by a Product, Delivery Price or Order.  Please remove any of the above that refer to the Currency before deleting.</source>
        <translation>La devise sélectionnée est utilisée par un produit, un prix de livraison ou une commande.  Veuillez supprimer tous les éléments ci-dessus qui font référence à cette devise avant de la supprimer.</translation>
    </message>
    <message>
        <source>You cannot delete the Default Currency.  Please make another Currency the Default Currency before attempting to delete this one.</source>
        <translation>Vous ne pouvez pas supprimer la devise par défaut.  Veuillez d'abord définir une autre devise par défaut avant de supprimer celle-ci.</translation>
    </message>
    <message>
        <source>Edit Currencies</source>
        <translation>Modifier les devises</translation>
    </message>
    <message>
        <source>Currency Symbol</source>
        <translation>Symbole de la devise</translation>
    </message>
    <message>
        <source>To select a new Default Currency, please Edit the Currency you would like to set as default and select the 'Set as Default' option.</source>
        <translation>Pour choisir une nouvelle devise par défaut, modifiez la devise que vous souhaitez définir par défaut et cochez l'option « Définir par défaut ».</translation>
    </message>
    <message>
        <source>Manage Order Units</source>
        <translation>Gérer les unités de commande</translation>
    </message>
    <message>
        <source>Find Order Units matching Description:</source>
        <translation>Rechercher les unités de commande correspondant à la description :</translation>
    </message>
    <message>
        <source>Add a New Order Unit</source>
        <translation>Ajouter une nouvelle unité de commande</translation>
    </message>
    <message>
        <source>Edit the Order Unit Details</source>
        <translation>Modifier les détails de l'unité de commande</translation>
    </message>
    <message>
        <source>Remove this Order Unit</source>
        <translation>Supprimer cette unité de commande</translation>
    </message>
    <message>
        <source>Please select an Order Unit first.</source>
        <translation>Veuillez d'abord sélectionner une unité de commande.</translation>
    </message>
    <message>
        <source>Do you wish to delete the currently selected Order Unit?</source>
        <translation>Voulez-vous supprimer l'unité de commande sélectionnée ?</translation>
    </message>
    <message>
        <source>The currently selected Order Unit has been deleted.</source>
        <translation>L'unité de commande sélectionnée a été supprimée.</translation>
    </message>
    <message>
        <source>The currently selected Order Unit is being used by a Product or Order.  Please remove any of the above that refer to the Order Unit before deleting.</source>
        <translation>L'unité de commande sélectionnée est utilisée par un produit ou une commande.  Veuillez supprimer tous les éléments ci-dessus qui font référence à cette unité de commande avant de la supprimer.</translation>
    </message>
    <message>
        <source>You cannot delete the Default Order Unit.  Please make another Order Unit the Default Order Unit before attempting to delete this one.</source>
        <translation>Vous ne pouvez pas supprimer l'unité de commande par défaut.  Veuillez d'abord définir une autre unité de commande par défaut avant de supprimer celle-ci.</translation>
    </message>
    <message>
        <source>Edit Order Units</source>
        <translation>Modifier les unités de commande</translation>
    </message>
    <message>
        <source>To select a new Default Order Unit, please Edit the Order Unit you would like to set as default and select the 'Set as Default' option.</source>
        <translation>Pour choisir une nouvelle unité de commande par défaut, modifiez l'unité de commande que vous souhaitez définir par défaut et cochez l'option « Définir par défaut ».</translation>
    </message>
    <message>
        <source>An error occurred while updating the Delivery Address Information.</source>
        <translation>Une erreur s'est produite lors de la mise à jour des informations d'adresse de livraison.</translation>
    </message>
    <message>
        <source>An error occurred while updating the Delivery Method Information.</source>
        <translation>Une erreur s'est produite lors de la mise à jour des informations de mode de livraison.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Department Code.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement du code de service.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Payment Method.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement du mode de paiement.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Delivery Charge.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement des frais de livraison.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Currency.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement de la devise.</translation>
    </message>
    <message>
        <source>An error occurred while saving the Order Unit.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement de l'unité de commande.</translation>
    </message>
    <message>
        <source>An error occurred while checking for an Existing Supplier Entry.</source>
        <translation>Une erreur s'est produite lors de la recherche d'une fiche fournisseur existante.</translation>
    </message>
    <message>
        <source>To remove the Sample Orders, uncheck the &quot;Sample Orders&quot; button above the Orders List on the main interface.</source>
        <translation>Pour retirer les commandes d'exemple, désactivez le bouton « Afficher les commandes d'exemple » au-dessus de la liste des commandes dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>If that option is not displayed, select the Tools-&gt;Options menu option, then uncheck the &quot;Sample Orders&quot; checkbox in the General tab.</source>
        <translation>Si ce bouton n'est pas affiché, choisissez le menu Outils-&gt;Options, puis décochez la case « Afficher les commandes et demandes de devis d'exemple » dans l'onglet Général.</translation>
    </message>
    <message>
        <source>Please enter a Search Term before Searching.</source>
        <translation>Veuillez saisir un terme de recherche avant de lancer la recherche.</translation>
    </message>
    <message>
        <source>A Search is currently in progress.</source>
        <translation>Une recherche est en cours.</translation>
    </message>
    <message>
        <source>Would you like to start a new Search?</source>
        <translation>Voulez-vous lancer une nouvelle recherche ?</translation>
    </message>
    <message>
        <source>You must select at least 1 Search Option before you can do a Search.</source>
        <translation>Vous devez sélectionner au moins 1 option de recherche avant de pouvoir lancer une recherche.</translation>
    </message>
    <message>
        <source>Error connecting to SMTP Server.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Erreur de connexion au serveur SMTP.  Veuillez vérifier vos options de messagerie et vous assurer que les informations de votre serveur sont toujours correctes.</translation>
    </message>
    <message>
        <source>Error occurred while authenticating Account Name/Password with the SMTP Server.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Une erreur s'est produite lors de l'authentification du nom de compte et du mot de passe auprès du serveur SMTP.  Veuillez vérifier vos options de messagerie et vous assurer que les informations de votre serveur sont toujours correctes.</translation>
    </message>
    <message>
        <source>Error occurred while Emailing Data File.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Une erreur s'est produite lors de l'envoi du fichier de données par e-mail.  Veuillez vérifier vos options de messagerie et vous assurer que les informations de votre serveur sont toujours correctes.</translation>
    </message>
    <message>
        <source>Error occurred while Emailing.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Une erreur s'est produite lors de l'envoi de l'e-mail.  Veuillez vérifier vos options de messagerie et vous assurer que les informations de votre serveur sont toujours correctes.</translation>
    </message>
    <message>
        <source>Error occurred disconnecting from SMTP Server.  Please check your Email options and ensure that your Server details are still correct.</source>
        <translation>Une erreur s'est produite lors de la déconnexion du serveur SMTP.  Veuillez vérifier vos options de messagerie et vous assurer que les informations de votre serveur sont toujours correctes.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Debug Checkpoint - #%1</source>
        <translation>PROGRAM_NAME Point de contrôle de débogage - #%1</translation>
    </message>
    <message>
        <source>An error occurred while accessing the Company Logo.

Please contact Tormwell Ltd for support.</source>
        <translation>Une erreur s'est produite lors de l'accès au logo de l'entreprise.

Veuillez contacter Tormwell Ltd pour obtenir de l'aide.</translation>
    </message>
    <message>
        <source>Account %1 - %2</source>
        <translation>Compte %1 - %2</translation>
    </message>
    <message>
        <source>Account %1 - %2 (Default)</source>
        <translation>Compte %1 - %2 (par défaut)</translation>
    </message>
    <message>
        <source>You have entered an invalid SMTP Port.&#xd;
&#xd;
Do you wish to accept the default Port of 25?</source>
        <translation>Vous avez saisi un port SMTP non valide.&#xd;
&#xd;
Voulez-vous accepter le port par défaut 25 ?</translation>
    </message>
    <message>
        <source>You must log in as a User with Editing rights before attempting to Edit.</source>
        <translation>Vous devez vous connecter en tant qu'utilisateur disposant des droits de modification avant de modifier.</translation>
    </message>
    <message>
        <source>You must log in as a User with Add rights before attempting to Add.</source>
        <translation>Vous devez vous connecter en tant qu'utilisateur disposant des droits d'ajout avant d'ajouter.</translation>
    </message>
    <message>
        <source>You can only Add Orders/Quote, not Edit them.  Please contact your Administrator for further advice.</source>
        <translation>Vous pouvez seulement ajouter des commandes/devis, pas les modifier.  Veuillez contacter votre administrateur pour plus d'informations.</translation>
    </message>
    <message>
        <source>You can only View Orders/Quotes, not Edit them.  Please contact your Administrator for further advice.</source>
        <translation>Vous pouvez seulement consulter les commandes/devis, pas les modifier.  Veuillez contacter votre administrateur pour plus d'informations.</translation>
    </message>
    <message>
        <source>You can only View Orders/Quotes, not Add them.  Please contact your Administrator for further advice.</source>
        <translation>Vous pouvez seulement consulter les commandes/devis, pas en ajouter.  Veuillez contacter votre administrateur pour plus d'informations.</translation>
    </message>
    <message>
        <source>The Database lockfile appears to be corrupted.  Please use the setting in Tools-&gt;Options-&gt;Networking and Sharing to try and Unlock it.</source>
        <translation>Le fichier de verrouillage de la base de données semble endommagé.  Veuillez utiliser le réglage dans Outils-&gt;Options-&gt;Réseau et partage pour essayer de le déverrouiller.</translation>
    </message>
    <message>
        <source>&lt;b&gt;New&lt;/b&gt; Supplier</source>
        <translation>&lt;b&gt;Nouveau&lt;/b&gt; fournisseur</translation>
    </message>
    <message>
        <source>Cannot find image file - %1&#xd;
&#xd;
Resetting to default.</source>
        <translation>Fichier image introuvable - %1&#xd;
&#xd;
Rétablissement de la valeur par défaut.</translation>
    </message>
    <message>
        <source>Quote Request Summary:</source>
        <translation>Récapitulatif de la demande de devis :</translation>
    </message>
    <message>
        <source>The Order Reminders List was created with an different version of PROGRAM_NAME.  Please upgrade to a newer version to open the Order Reminders List.</source>
        <translation>La liste des rappels de commande a été créée avec une autre version de PROGRAM_NAME.  Veuillez installer une version plus récente pour ouvrir la liste des rappels de commande.</translation>
    </message>
    <message>
        <source>Authorise or Complete the Next Stage...</source>
        <translation>Autoriser ou terminer l'étape suivante...</translation>
    </message>
    <message>
        <source>Every Stage of this Progress Chart has already been Completed.</source>
        <translation>Toutes les étapes de ce diagramme d'avancement sont déjà terminées.</translation>
    </message>
    <message>
        <source>Progress Chart</source>
        <translation>Diagramme d'avancement</translation>
    </message>
    <message>
        <source>Progress Chart Status</source>
        <translation>État du diagramme d'avancement</translation>
    </message>
    <message>
        <source>Supplier Discount (%)</source>
        <translation>Remise fournisseur (%)</translation>
    </message>
    <message>
        <source>Performing Database Upgrade: 2.1.0 to 3.0.0</source>
        <translation>Mise à niveau de la base de données en cours : 2.1.0 vers 3.0.0</translation>
    </message>
    <message>
        <source>Performing Database Upgrade: 3.0.0 to 3.1.0</source>
        <translation>Mise à niveau de la base de données en cours : 3.0.0 vers 3.1.0</translation>
    </message>
    <message>
        <source>Performing Database Upgrade: 3.2.0 to 4.0.0</source>
        <translation>Mise à niveau de la base de données en cours : 3.2.0 vers 4.0.0</translation>
    </message>
    <message>
        <source>1.  Creating a new database to prepare for conversion</source>
        <translation>1.  Création d'une nouvelle base de données pour préparer la conversion</translation>
    </message>
    <message>
        <source>%1.  Copying new Database to proper location.</source>
        <translation>%1.  Copie de la nouvelle base de données à son emplacement.</translation>
    </message>
    <message>
        <source>Failed to create the backup database for conversion.</source>
        <translation>Impossible de créer la copie de sauvegarde de la base de données pour la conversion.</translation>
    </message>
    <message>
        <source>Failed to create the new database for conversion.</source>
        <translation>Impossible de créer la nouvelle base de données pour la conversion.</translation>
    </message>
    <message>
        <source>Failed to copy the newly converted database back to the original.</source>
        <translation>Impossible de copier la base de données convertie à la place de l'originale.</translation>
    </message>
    <message>
        <source>The Database Upgrade has been successfully completed.</source>
        <translation>La mise à niveau de la base de données s'est terminée avec succès.</translation>
    </message>
    <message>
        <source>The Database Conversion is complete!</source>
        <translation>La conversion de la base de données est terminée !</translation>
    </message>
    <message>
        <source>Error Log</source>
        <translation>Journal des erreurs</translation>
    </message>
    <message>
        <source>Start Conversion</source>
        <translation>Démarrer la conversion</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to detect the SQLite database library on your PC, which might cause problems with PROGRAM_NAME.

If any problems occur, please contact Support for more information.</source>
        <translation>PROGRAM_NAME n'a pas pu détecter la bibliothèque de base de données SQLite sur votre PC, ce qui pourrait causer des problèmes avec PROGRAM_NAME.

Si des problèmes surviennent, veuillez contacter le support pour plus d'informations.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has detected that you are using v%1 of the SQLite database library.  This is an outdated version of the database library, which might cause problems to occur with the Database Upgrade.

If any problems occur, please update the SQLite library of your system to version 3.35 or later.</source>
        <translation>PROGRAM_NAME a détecté que vous utilisez la version v%1 de la bibliothèque de base de données SQLite.  Il s'agit d'une version obsolète de la bibliothèque de base de données, qui pourrait causer des problèmes lors de la mise à niveau de la base de données.

Si des problèmes surviennent, veuillez mettre à jour la bibliothèque SQLite de votre système vers la version 3.35 ou ultérieure.</translation>
    </message>
    <message>
        <source>An error occurred while upgrading the Database, with message: %1.  Please contact Support for further information.</source>
        <translation>Une erreur s'est produite lors de la mise à niveau de la base de données, avec le message : %1.  Veuillez contacter le support pour plus d'informations.</translation>
    </message>
    <message>
        <source>Failed to drop PackingAndCarriage from SupplierOrders</source>
        <translation>Impossible de supprimer PackingAndCarriage de SupplierOrders</translation>
    </message>
    <message>
        <source>Your current Tax Preferences have been applied to all your existing Orders.  If you have any Orders that have different Tax preferences, please edit them individually to set the appropriate Tax.</source>
        <translation>Vos préférences de taxe actuelles ont été appliquées à toutes vos commandes existantes.  Si certaines commandes ont d'autres préférences de taxe, veuillez les modifier une à une pour définir la taxe appropriée.</translation>
    </message>
    <message>
        <source>Failed to copy the Order Notes into Memos</source>
        <translation>Impossible de copier les notes des commandes dans les mémos</translation>
    </message>
    <message>
        <source>Failed to remove the OrderNotes column</source>
        <translation>Impossible de supprimer la colonne OrderNotes</translation>
    </message>
    <message>
        <source>Failed to update VersionStr to 2.1.1</source>
        <translation>Impossible de mettre VersionStr à jour en 2.1.1</translation>
    </message>
    <message>
        <source>2.  Adding new tables to the database.</source>
        <translation>2.  Ajout de nouvelles tables à la base de données.</translation>
    </message>
    <message>
        <source>3.  Change existing tables' fields.</source>
        <translation>3.  Modification des champs des tables existantes.</translation>
    </message>
    <message>
        <source>4.  Setting field properties and constraints.</source>
        <translation>4.  Définition des propriétés et contraintes des champs.</translation>
    </message>
    <message>
        <source>5.  Copying required Column data.</source>
        <translation>5.  Copie des données de colonnes nécessaires.</translation>
    </message>
    <message>
        <source>Failed to create the %1 Table</source>
        <translation>Impossible de créer la table %1</translation>
    </message>
    <message>
        <source>Failed to add %1 to %2</source>
        <translation>Impossible d'ajouter %1 à %2</translation>
    </message>
    <message>
        <source>Failed to make Primary Key on %1 in %2</source>
        <translation>Impossible de créer la clé primaire sur %1 dans %2</translation>
    </message>
    <message>
        <source>Failed to copy existing Order Currencies data from SupplierOrders to Currencies</source>
        <translation>Impossible de copier les devises des commandes existantes de SupplierOrders vers Currencies</translation>
    </message>
    <message>
        <source>Failed to add the default Progress Chart Templates</source>
        <translation>Impossible d'ajouter les modèles de diagramme d'avancement par défaut</translation>
    </message>
    <message>
        <source>Failed to add your own Company as the default Delivery Address</source>
        <translation>Impossible d'ajouter votre propre société comme adresse de livraison par défaut</translation>
    </message>
    <message>
        <source>Failed to update VersionStr to 3.1.0</source>
        <translation>Impossible de mettre VersionStr à jour en 3.1.0</translation>
    </message>
    <message>
        <source>Failed to connect to the new Database.</source>
        <translation>Impossible de se connecter à la nouvelle base de données.</translation>
    </message>
    <message>
        <source>Database Upgrade Warning</source>
        <translation>Avertissement de mise à niveau de la base de données</translation>
    </message>
    <message>
        <source>Sorry for the inconvenience, PROGRAM_NAME has encountered a problem during the Database Upgrade!</source>
        <translation>Désolé pour la gêne occasionnée, PROGRAM_NAME a rencontré un problème pendant la mise à niveau de la base de données !</translation>
    </message>
    <message>
        <source>It is possible that this problem may have occurred due to an out-of-date SQLite database library on your PC.

Please update the library from the pages below; installing it may need administrator access.  On Debian the library comes with the package libsqlite3-0, which the system's package manager updates.

Each link opens its page in your web browser.</source>
        <translation>Ce problème est peut-être dû à une bibliothèque de base de données SQLite obsolète sur votre PC.

Veuillez mettre la bibliothèque à jour à partir des pages ci-dessous ; son installation peut demander un accès administrateur.  Sous Debian, la bibliothèque est fournie par le paquet libsqlite3-0, que le gestionnaire de paquets du système met à jour.

Chaque lien ouvre sa page dans votre navigateur web.</translation>
    </message>
    <message>
        <source>Users of other systems</source>
        <translation>Utilisateurs d'autres systèmes</translation>
    </message>
    <message>
        <source>Please contact Support for more information.</source>
        <translation>Veuillez contacter le support pour plus d'informations.</translation>
    </message>
    <message>
        <source>If the above links do not take you to the necessary downloads, please search the SQLite website for the database library to find them.</source>
        <translation>Si les liens ci-dessus ne mènent pas aux téléchargements nécessaires, veuillez chercher la bibliothèque de base de données sur le site web de SQLite.</translation>
    </message>
    <message>
        <source>SQLite v3.35 or later</source>
        <translation>SQLite v3.35 ou plus récent</translation>
    </message>
    <message>
        <source>The SQLite download page, for every system:-</source>
        <translation>La page de téléchargement de SQLite, pour tous les systèmes :-</translation>
    </message>
    <message>
        <source>The changes of each SQLite version:-</source>
        <translation>Les changements de chaque version de SQLite :-</translation>
    </message>
    <message>
        <source>Debian packages of the SQLite library</source>
        <translation>Paquets Debian de la bibliothèque SQLite</translation>
    </message>
    <message>
        <source>For Debian stable:-</source>
        <translation>Pour Debian stable :-</translation>
    </message>
    <message>
        <source>For Debian testing:-</source>
        <translation>Pour Debian testing :-</translation>
    </message>
    <message>
        <source>Failed to alter Quantity in OrderItems</source>
        <translation>Impossible de modifier Quantity dans OrderItems</translation>
    </message>
    <message>
        <source>An error occurred while adding the Default User to the Users Table.</source>
        <translation>Une erreur s'est produite lors de l'ajout de l'utilisateur par défaut à la table Users.</translation>
    </message>
    <message>
        <source>The User %1 has been added to the User List as an Administrator with a blank password.  You will be asked to set a password when you first log in as this User.</source>
        <translation>L'utilisateur %1 a été ajouté à la liste des utilisateurs comme administrateur avec un mot de passe vide.  Il vous sera demandé de définir un mot de passe lors de votre première connexion en tant que cet utilisateur.</translation>
    </message>
    <message>
        <source>An error occurred while adding the User %1 to the Users Table.</source>
        <translation>Une erreur s'est produite lors de l'ajout de l'utilisateur %1 à la table Users.</translation>
    </message>
    <message>
        <source>An error occurred while updating the OrderAuthorised fields in the SupplierOrders Table.</source>
        <translation>Une erreur s'est produite lors de la mise à jour des champs OrderAuthorised de la table SupplierOrders.</translation>
    </message>
    <message>
        <source>An error occurred while adding OrderAuthorisedID entries to the SupplierOrders Table.</source>
        <translation>Une erreur s'est produite lors de l'ajout des entrées OrderAuthorisedID à la table SupplierOrders.</translation>
    </message>
    <message>
        <source>These Orders name no authoriser and have been left unauthorised:</source>
        <translation>Ces commandes ne nomment aucun approbateur et restent non approuvées :</translation>
    </message>
    <message>
        <source>An error occurred while adding the default Order Units to the OrderUnits Table.</source>
        <translation>Une erreur s'est produite lors de l'ajout des unités de commande par défaut à la table OrderUnits.</translation>
    </message>
    <message>
        <source>An error occurred while adding the default Order Units to the Products Table entries.</source>
        <translation>Une erreur s'est produite lors de l'attribution de l'unité de commande par défaut aux entrées de la table Products.</translation>
    </message>
    <message>
        <source>An error occurred while setting the Order Items Received status of Completed Orders in the OrderItems Table.</source>
        <translation>Une erreur s'est produite lors de la définition de l'état de réception des articles des commandes terminées dans la table OrderItems.</translation>
    </message>
    <message>
        <source>Failed to update VersionStr to 4.0.0</source>
        <translation>Impossible de mettre VersionStr à jour en 4.0.0</translation>
    </message>
    <message>
        <source>An error occurred while archiving the old Quote Request and Purchase Order PDF's using the SupplierOrders Table.</source>
        <translation>Une erreur s'est produite lors de l'archivage des anciens PDF de demandes de devis et de bons de commande à l'aide de la table SupplierOrders.</translation>
    </message>
    <message>
        <source>6.  Archiving old Quote Request and Purchase Order PDF's.</source>
        <translation>6.  Archivage des anciens PDF de demandes de devis et de bons de commande.</translation>
    </message>
    <message>
        <source>An error occurred while adding entries from the Authorisers Table to the Users Table.</source>
        <translation>Une erreur s'est produite lors de l'ajout des entrées de la table Authorisers à la table Users.</translation>
    </message>
    <message>
        <source>An error occurred while adding AuthorisedBy entries from the SupplierOrders Table to the Users Table.</source>
        <translation>Une erreur s'est produite lors de l'ajout des entrées AuthorisedBy de la table SupplierOrders à la table Users.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was initialising the Database Link.</source>
        <translation>Une erreur s'est produite lors de l'initialisation de la liaison à la base de données par PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was backing up the Database.</source>
        <translation>Une erreur s'est produite lors de la sauvegarde de la base de données par PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>This may have occurred because another user is viewing the Database.  Please close all other copies of PROGRAM_NAME that are using the Database before Backup.</source>
        <translation>Un autre utilisateur consulte peut-être la base de données.  Veuillez fermer toutes les autres copies de PROGRAM_NAME qui utilisent la base de données avant la sauvegarde.</translation>
    </message>
    <message>
        <source>Database Backup Completed.</source>
        <translation>Sauvegarde de la base de données terminée.</translation>
    </message>
    <message>
        <source>There is no Automatic Database Backup file from which to restore.</source>
        <translation>Il n'existe aucune sauvegarde automatique de la base de données à restaurer.</translation>
    </message>
    <message>
        <source>There is no Manual Database Backup file from which to restore.  Select the '%1' option to create a Manual Database Backup.</source>
        <translation>Il n'existe aucune sauvegarde manuelle de la base de données à restaurer.  Choisissez l'option de menu '%1' pour créer une sauvegarde manuelle de la base de données.</translation>
    </message>
    <message>
        <source>When your Database is restored, every other copy of PROGRAM_NAME that uses the same Database changes over to the restored Database at its next check for changes or its next command.  A change that one of them is storing at that moment is not stored, and its user reads:

%1</source>
        <translation>Lorsque votre base de données est restaurée, chaque autre copie de PROGRAM_NAME qui utilise la même base de données passe à la base restaurée lors de sa prochaine vérification des modifications ou de sa prochaine commande.  Une modification que l'une d'elles enregistre à ce moment-là n'est pas enregistrée, et son utilisateur lit :

%1</translation>
    </message>
    <message>
        <source>Are you sure that you want to completely replace the current database with the most recent Automatic Database Backup copy?</source>
        <translation>Voulez-vous vraiment remplacer entièrement la base de données actuelle par la sauvegarde automatique la plus récente ?</translation>
    </message>
    <message>
        <source>Are you sure that you want to completely replace the current database with the most recent Manual Database Backup copy?</source>
        <translation>Voulez-vous vraiment remplacer entièrement la base de données actuelle par la sauvegarde manuelle la plus récente ?</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was restoring the Automatic Database Backup.</source>
        <translation>Une erreur s'est produite lors de la restauration de la sauvegarde automatique de la base de données par PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>An Error occurred while PROGRAM_NAME was restoring the Manual Database Backup.</source>
        <translation>Une erreur s'est produite lors de la restauration de la sauvegarde manuelle de la base de données par PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Automatic Database Backup Restoral Completed.</source>
        <translation>Restauration de la sauvegarde automatique de la base de données terminée.</translation>
    </message>
    <message>
        <source>Manual Database Backup Restoral Completed.</source>
        <translation>Restauration de la sauvegarde manuelle de la base de données terminée.</translation>
    </message>
    <message>
        <source>Automatically backing up your PROGRAM_NAME Database...</source>
        <translation>Sauvegarde automatique de votre base de données PROGRAM_NAME...</translation>
    </message>
    <message>
        <source>Automatically backing up your PROGRAM_NAME Database Locally...</source>
        <translation>Sauvegarde automatique locale de votre base de données PROGRAM_NAME...</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below for the Automatic Database Backup:</source>
        <translation>PROGRAM_NAME n'a pas pu créer le dossier ci-dessous pour la sauvegarde automatique de la base de données :</translation>
    </message>
    <message>
        <source>The Automatic Database Backup has been aborted.</source>
        <translation>La sauvegarde automatique de la base de données a été interrompue.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to automatically back up the Database.</source>
        <translation>PROGRAM_NAME n'a pas pu sauvegarder automatiquement la base de données.</translation>
    </message>
    <message>
        <source>This may have occurred because you are using a Shared Database and another user is viewing the Database.</source>
        <translation>Cela peut venir de ce que vous utilisez une base de données partagée et qu'un autre utilisateur consulte la base de données.</translation>
    </message>
    <message>
        <source>Please close all other copies of PROGRAM_NAME that are using the Database and then either restart PROGRAM_NAME or use the File-&gt;Database-&gt;Backup your Database option to create a successful Backup.</source>
        <translation>Veuillez fermer toutes les autres copies de PROGRAM_NAME qui utilisent la base de données, puis redémarrez PROGRAM_NAME ou utilisez l'option Fichier-&gt;Base de données-&gt;Sauvegarder votre base de données pour réussir une sauvegarde.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below for the Automatic Local Database Backup:</source>
        <translation>PROGRAM_NAME n'a pas pu créer le dossier ci-dessous pour la sauvegarde automatique locale de la base de données :</translation>
    </message>
    <message>
        <source>The Automatic Local Database Backup has been aborted.</source>
        <translation>La sauvegarde automatique locale de la base de données a été interrompue.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to automatically locally back up the Database.</source>
        <translation>PROGRAM_NAME n'a pas pu sauvegarder automatiquement la base de données en local.</translation>
    </message>
    <message>
        <source>Please close all other copies of PROGRAM_NAME that are using the Database and then restart PROGRAM_NAME to create a successful Backup.</source>
        <translation>Veuillez fermer toutes les autres copies de PROGRAM_NAME qui utilisent la base de données, puis redémarrez PROGRAM_NAME pour réussir une sauvegarde.</translation>
    </message>
    <message>
        <source>Restore your last Manual Database Backup (%1)...</source>
        <translation>Restaurer votre dernière sauvegarde manuelle de la base de données (%1)...</translation>
    </message>
    <message>
        <source>Restore your last Automatic Database Backup (%1)...</source>
        <translation>Restaurer votre dernière sauvegarde automatique de la base de données (%1)...</translation>
    </message>
    <message>
        <source>Audit Log</source>
        <translation>Journal d'audit</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Export Audit Log</source>
        <translation>Exporter le journal d'audit</translation>
    </message>
    <message>
        <source>Tab Separated Values (*.txt)</source>
        <translation>Valeurs séparées par des tabulations (*.txt)</translation>
    </message>
    <message>
        <source>An error occurred while exporting the Audit Log.</source>
        <translation>Une erreur s'est produite lors de l'exportation du journal d'audit.</translation>
    </message>
    <message>
        <source>The Audit Log has been successfully exported.</source>
        <translation>Le journal d'audit a été exporté avec succès.</translation>
    </message>
    <message>
        <source>The Archive Database procedure is now complete!</source>
        <translation>L'archivage de la base de données est terminé !</translation>
    </message>
    <message>
        <source>Purchase Orders/Quote Requests archived:</source>
        <translation>Bons de commande/demandes de devis archivés :</translation>
    </message>
    <message>
        <source>An error occurred while creating the backup of the Current Database.  The Archive Database procedure will be aborted.  Please contact Support for more information.</source>
        <translation>Une erreur s'est produite lors de la sauvegarde de la base de données actuelle.  L'archivage va être interrompu.  Veuillez contacter l'assistance pour plus d'informations.</translation>
    </message>
    <message>
        <source>The backup of the Current Database did not finish successfully and the Archive Database procedure will be aborted.  Please contact Support for more information.</source>
        <translation>La sauvegarde de la base de données actuelle ne s'est pas terminée correctement et l'archivage va être interrompu.  Veuillez contacter l'assistance pour plus d'informations.</translation>
    </message>
    <message>
        <source>An error occurred while keeping the existing Archive Database under another name.  The Archive Database procedure will be aborted, and the existing Archive Database stays where it is:

%1</source>
        <translation>Une erreur s'est produite lors de la conservation de la base d'archives existante sous un autre nom.  L'archivage va être interrompu, et la base d'archives existante reste à son emplacement :

%1</translation>
    </message>
    <message>
        <source>An error occurred while copying the Database Archive.  The Archive Database procedure will be aborted.  Please contact Support for more information.</source>
        <translation>Une erreur s'est produite lors de la copie de l'archive de la base de données.  L'archivage va être interrompu.  Veuillez contacter l'assistance pour plus d'informations.</translation>
    </message>
    <message>
        <source>A problem occurred with copying the Archive Database.  The Archive Database procedure will be aborted.  Please contact Support for more information.</source>
        <translation>Un problème est survenu lors de la copie de la base d'archives.  L'archivage va être interrompu.  Veuillez contacter l'assistance pour plus d'informations.</translation>
    </message>
    <message>
        <source>An error occurred while creating the Orders List.  The Archive Database procedure will be aborted.</source>
        <translation>Une erreur s'est produite lors de la création de la liste des commandes.  L'archivage va être interrompu.</translation>
    </message>
    <message>
        <source>An error occurred while moving the Orders to the Archive Database.  The Archive Database procedure has been aborted and both Databases have been left as they were.</source>
        <translation>Une erreur s'est produite lors du déplacement des commandes vers la base d'archives.  L'archivage a été interrompu et les deux bases de données sont restées inchangées.</translation>
    </message>
    <message>
        <source>An error occurred while opening the connection to the Archive Database.  The Archive Database procedure will be aborted.</source>
        <translation>Une erreur s'est produite lors de l'ouverture de la connexion à la base d'archives.  L'archivage va être interrompu.</translation>
    </message>
    <message>
        <source>Archive Database</source>
        <translation>Archiver la base de données</translation>
    </message>
    <message>
        <source>Archive all completed/cancelled Purchase Orders and Quote Requests before:</source>
        <translation>Archiver tous les bons de commande et demandes de devis terminés/annulés jusqu'au :</translation>
    </message>
    <message>
        <source>Archive Database Location:</source>
        <translation>Emplacement de la base d'archives :</translation>
    </message>
    <message>
        <source>Select Database to Archive to</source>
        <translation>Choisir la base de données d'archives</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the default folder below for the Database Archive:</source>
        <translation>PROGRAM_NAME n'a pas pu créer le dossier par défaut ci-dessous pour l'archive de la base de données :</translation>
    </message>
    <message>
        <source>Database (*.mdb)</source>
        <translation>Base de données (*.mdb)</translation>
    </message>
    <message>
        <source>Please select an Archive Date which is equal to or before the Current Date.</source>
        <translation>Veuillez choisir une date d'archivage égale ou antérieure à la date du jour.</translation>
    </message>
    <message>
        <source>The Archive Database cannot be the Current Database or its backup.  Please select another file.</source>
        <translation>La base d'archives ne peut pas être la base de données actuelle ni sa sauvegarde.  Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>There is already an Archive Database at:

%1

The new Archive Database will take its place, and the existing one will be kept, with its contents, as:

%2

Do you wish to continue?</source>
        <translation>Une base d'archives existe déjà à l'emplacement :

%1

La nouvelle base d'archives prendra sa place, et l'existante sera conservée, avec son contenu, sous :

%2

Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>There is already an Archive Database at:

%1

It holds no Purchase Orders or Quote Requests, and the new Archive Database will replace it.

Do you wish to continue?</source>
        <translation>Une base d'archives existe déjà à l'emplacement :

%1

Elle ne contient aucune commande ni demande de devis, et la nouvelle base d'archives la remplacera.

Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Please select an Archived PROGRAM_NAME database.</source>
        <translation>Veuillez choisir une base de données PROGRAM_NAME archivée.</translation>
    </message>
    <message>
        <source>Archived PROGRAM_NAME Databases (*.mdb)</source>
        <translation>Bases de données PROGRAM_NAME archivées (*.mdb)</translation>
    </message>
    <message>
        <source>The selected Database version is not compatible with the Archive Database feature in this version of Kavelund PROGRAM_NAME.</source>
        <translation>La version de la base de données choisie n'est pas compatible avec la fonction d'archivage de cette version de Kavelund PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Expected Version:</source>
        <translation>Version attendue :</translation>
    </message>
    <message>
        <source>Database Version:</source>
        <translation>Version de la base de données :</translation>
    </message>
    <message>
        <source>The Archived Database is now open.  To return to your normal Database, select the File-&gt;Database-&gt;Close Archived Database... menu option.</source>
        <translation>La base de données archivée est maintenant ouverte.  Pour revenir à votre base de données normale, choisissez l'option de menu Fichier-&gt;Base de données-&gt;Fermer la base de données archivée...</translation>
    </message>
    <message>
        <source>There is currently no Archived Database open.</source>
        <translation>Aucune base de données archivée n'est ouverte actuellement.</translation>
    </message>
    <message>
        <source>Are you sure you wish to close the currently open Archived Database and revert to your normal Database?</source>
        <translation>Voulez-vous vraiment fermer la base de données archivée ouverte et revenir à votre base de données normale ?</translation>
    </message>
    <message>
        <source>Export Database Records</source>
        <translation>Exporter les enregistrements de la base de données</translation>
    </message>
    <message>
        <source>Select Database to Export</source>
        <translation>Sélectionnez les données à exporter</translation>
    </message>
    <message>
        <source>Export Purchase Orders to purchaseorders_export.txt</source>
        <translation>Exporter les bons de commande vers purchaseorders_export.txt</translation>
    </message>
    <message>
        <source>Export Suppliers to suppliers_export.txt</source>
        <translation>Exporter les fournisseurs vers suppliers_export.txt</translation>
    </message>
    <message>
        <source>Export Products to products_export.txt</source>
        <translation>Exporter les produits vers products_export.txt</translation>
    </message>
    <message>
        <source>Exporting your Purchase Orders...</source>
        <translation>Exportation de vos bons de commande...</translation>
    </message>
    <message>
        <source>Exporting your Suppliers...</source>
        <translation>Exportation de vos fournisseurs...</translation>
    </message>
    <message>
        <source>Exporting your Products...</source>
        <translation>Exportation de vos produits...</translation>
    </message>
    <message>
        <source>A Database Error occurred while Exporting the Purchase Orders.</source>
        <translation>Une erreur de base de données s'est produite lors de l'exportation des bons de commande.</translation>
    </message>
    <message>
        <source>A Database Error occurred while Exporting the Suppliers.</source>
        <translation>Une erreur de base de données s'est produite lors de l'exportation des fournisseurs.</translation>
    </message>
    <message>
        <source>A Database Error occurred while Exporting the Products.</source>
        <translation>Une erreur de base de données s'est produite lors de l'exportation des produits.</translation>
    </message>
    <message>
        <source>Export Database has been aborted.</source>
        <translation>L'exportation de la base de données a été interrompue.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below while Exporting your Database:</source>
        <translation>PROGRAM_NAME n'a pas pu créer le dossier ci-dessous lors de l'exportation de votre base de données :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to write the file below while Exporting your Database:</source>
        <translation>PROGRAM_NAME n'a pas pu écrire le fichier ci-dessous lors de l'exportation de votre base de données :</translation>
    </message>
    <message>
        <source>Export Aborted!</source>
        <translation>Exportation interrompue !</translation>
    </message>
    <message>
        <source>Export Complete!</source>
        <translation>Exportation terminée !</translation>
    </message>
    <message>
        <source>You can find your Exported Files in the folder:</source>
        <translation>Vos fichiers exportés se trouvent dans le dossier :</translation>
    </message>
    <message>
        <source>An error occurred while importing your information.  The import process will now end.</source>
        <translation>Une erreur s'est produite lors de l'importation de vos informations.  Le processus d'importation va maintenant se terminer.</translation>
    </message>
    <message>
        <source>Record %1 could not be imported; the records before it have been imported.</source>
        <translation>L'enregistrement %1 n'a pas pu être importé ; les enregistrements précédents ont été importés.</translation>
    </message>
    <message>
        <source>The PROGRAM_NAME Field &quot;%1&quot; has already been mapped to the &quot;%2&quot; Field.</source>
        <translation>Le champ PROGRAM_NAME « %1 » a déjà été associé au champ « %2 ».</translation>
    </message>
    <message>
        <source>Please change this field mapping to a different PROGRAM_NAME Field before attempting to re-use it.</source>
        <translation>Veuillez associer ce champ à un autre champ PROGRAM_NAME avant d'essayer de le réutiliser.</translation>
    </message>
    <message>
        <source>You have chosen to import a large number of Suppliers (</source>
        <translation>Vous avez choisi d'importer un grand nombre de fournisseurs (</translation>
    </message>
    <message>
        <source>) into PROGRAM_NAME.</source>
        <translation>) dans PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>An Error occurred while retrieving the Kavelund Database Information.</source>
        <translation>Une erreur s'est produite lors de la lecture des informations de la base de données Kavelund.</translation>
    </message>
    <message>
        <source>Please select a Field Mapping to continue.</source>
        <translation>Veuillez choisir une association de champs pour continuer.</translation>
    </message>
    <message>
        <source>Please select a Field Mapping for the following fields to continue:</source>
        <translation>Veuillez choisir une association pour les champs suivants pour continuer :</translation>
    </message>
    <message>
        <source>Supplier (or select the &quot;Associate all Imported Products with one Supplier&quot; option)</source>
        <translation>Fournisseur (ou cochez l'option « Associer tous les produits importés à un seul fournisseur »)</translation>
    </message>
    <message>
        <source>You have chosen to import a large number of Products (%1) into PROGRAM_NAME.</source>
        <translation>Vous avez choisi d'importer un grand nombre de produits (%1) dans PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Importing this many Products may slow down the operation of PROGRAM_NAME and it is recommended that you instead enter the Products details on an as-needed basis.  Are you sure you wish to proceed?</source>
        <translation>L'importation d'autant de produits peut ralentir PROGRAM_NAME ; il est recommandé de saisir plutôt les produits au fur et à mesure des besoins.  Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>The import process has been aborted and will now end.</source>
        <translation>Le processus d'importation a été interrompu et va maintenant se terminer.</translation>
    </message>
    <message>
        <source>An error occurred while importing the Product Information.</source>
        <translation>Une erreur s'est produite lors de l'importation des informations sur les produits.</translation>
    </message>
    <message>
        <source>Please ensure that the file you are importing is not already opened by another program, e.g. Microsoft Excel.</source>
        <translation>Veuillez vous assurer que le fichier que vous importez n'est pas déjà ouvert dans un autre programme, par exemple Microsoft Excel.</translation>
    </message>
    <message>
        <source>The import stopped at record %1; the records before it have been stored.</source>
        <translation>L'importation s'est arrêtée à l'enregistrement %1 ; les enregistrements précédents ont été enregistrés.</translation>
    </message>
    <message>
        <source>Your information has now been Imported!</source>
        <translation>Vos informations ont été importées !</translation>
    </message>
    <message>
        <source>An error occurred while importing the Supplier Information.</source>
        <translation>Une erreur s'est produite lors de l'importation des informations des fournisseurs.</translation>
    </message>
    <message>
        <source>Which program created the file?</source>
        <translation>Quel programme a créé le fichier ?</translation>
    </message>
    <message>
        <source>File to import:</source>
        <translation>Fichier à importer :</translation>
    </message>
    <message>
        <source>First Row contains Titles</source>
        <translation>La première ligne contient des titres</translation>
    </message>
    <message>
        <source>Imported Field</source>
        <translation>Champ importé</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Field</source>
        <translation>Champ PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Field Number</source>
        <translation>Numéro de champ</translation>
    </message>
    <message>
        <source>Sample Information</source>
        <translation>Exemples de données</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>&lt;&lt;  Back</source>
        <translation>&lt;&lt;  Précédent</translation>
    </message>
    <message>
        <source>Next  &gt;&gt;</source>
        <translation>Suivant  &gt;&gt;</translation>
    </message>
    <message>
        <source>Select the file to import</source>
        <translation>Choisir le fichier à importer</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Please wait - this may take a while!</source>
        <translation>Veuillez patienter - cela peut prendre un moment !</translation>
    </message>
    <message>
        <source>Line %1 of %2</source>
        <translation>Ligne %1 sur %2</translation>
    </message>
    <message>
        <source>Duplicate Supplier Found</source>
        <translation>Fournisseur en double trouvé</translation>
    </message>
    <message>
        <source>While importing your information, a Duplicate Supplier was found.</source>
        <translation>Un fournisseur en double a été trouvé lors de l'importation de vos informations.</translation>
    </message>
    <message>
        <source>Existing Contact:</source>
        <translation>Contact existant :</translation>
    </message>
    <message>
        <source>New Contact:</source>
        <translation>Nouveau contact :</translation>
    </message>
    <message>
        <source>Would you like to replace the existing Supplier with this new information, or create a new Supplier?</source>
        <translation>Voulez-vous remplacer le fournisseur existant par ces nouvelles informations ou créer un nouveau fournisseur ?</translation>
    </message>
    <message>
        <source>Replace Existing Supplier</source>
        <translation>Remplacer le fournisseur existant</translation>
    </message>
    <message>
        <source>Create New Supplier</source>
        <translation>Créer un nouveau fournisseur</translation>
    </message>
    <message>
        <source>Always Replace Existing Supplier</source>
        <translation>Toujours remplacer le fournisseur existant</translation>
    </message>
    <message>
        <source>Always Create New Supplier</source>
        <translation>Toujours créer un nouveau fournisseur</translation>
    </message>
    <message>
        <source>Import Supplier Records</source>
        <translation>Importer des fiches fournisseurs</translation>
    </message>
    <message>
        <source>This wizard imports Suppliers from a CSV file that another program has exported.  Select the program that created the file and the file itself, then press Next.</source>
        <translation>Cet assistant importe des fournisseurs depuis un fichier CSV exporté par un autre programme.  Choisissez le programme qui a créé le fichier et le fichier lui-même, puis cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>Please select below the first row where your Supplier information can be found.  If the first row also has Titles for your information, please check the box below.</source>
        <translation>Veuillez choisir ci-dessous la première ligne où se trouvent les informations de vos fournisseurs.  Si cette ligne contient aussi les titres de vos informations, cochez la case ci-dessous.</translation>
    </message>
    <message>
        <source>To map import data fields to PROGRAM_NAME data fields, double-click on the PROGRAM_NAME field name below, which may possibly say '(None)' and you will be presented with a drop-down list of alternative fields to which you can map.</source>
        <translation>Pour associer les champs importés aux champs de PROGRAM_NAME, double-cliquez ci-dessous sur le nom du champ PROGRAM_NAME, qui peut indiquer '(Aucun)' : une liste déroulante des champs possibles s'affiche.</translation>
    </message>
    <message>
        <source>Importing your Supplier Information</source>
        <translation>Importation des informations de vos fournisseurs</translation>
    </message>
    <message>
        <source>ACT! (Note: use the '%1' menu option to import your ACT! .dbf files)</source>
        <translation>ACT! (Remarque : utilisez l'option de menu '%1' pour importer vos fichiers ACT! .dbf)</translation>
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
        <translation>Microsoft Excel (ou format personnalisé)</translation>
    </message>
    <message>
        <source>Record %1 of %2</source>
        <translation>Enregistrement %1 sur %2</translation>
    </message>
    <message>
        <source>Importing this many Suppliers may slow down the operation of PROGRAM_NAME and it is recommended that you instead enter the Supplier details on an as-needed basis.  Are you sure you wish to proceed?</source>
        <translation>L'importation d'autant de fournisseurs peut ralentir PROGRAM_NAME et il est recommandé de saisir plutôt les fournisseurs au fur et à mesure des besoins.  Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>To Export your products from the FarnellInOne CD-Rom Catalogue, follow these steps:</source>
        <translation>Pour exporter vos produits du catalogue CD-ROM FarnellInOne, procédez comme suit :</translation>
    </message>
    <message>
        <source>When viewing the Order Form, select Order Archive on the left and select the appropriate order to export.  Click on 'Export..' on the right-hand side.  Enter a suitable filename, e.g. Export1.txt, and click on 'Start Wizard'.  Choose the 'Delimited Text' check-box and click on 'Next'.  Use the following settings for the exported file :-Export all columns by clicking on the '&gt;&gt;&gt;' button.  Retain Comma as the 'delimiter that seperates your fields'.  Retain '"' as the 'Text Qualifier'.  Click on export to complete the process.</source>
        <translation>Dans le bon de commande, choisissez 'Order Archive' à gauche puis la commande à exporter.  Cliquez sur 'Export..' à droite.  Saisissez un nom de fichier, par exemple Export1.txt, et cliquez sur 'Start Wizard'.  Cochez la case 'Delimited Text' et cliquez sur 'Next'.  Utilisez les réglages suivants pour le fichier exporté : exportez toutes les colonnes avec le bouton '&gt;&gt;&gt;'.  Gardez la virgule comme séparateur de champs.  Gardez '"' comme délimiteur de texte.  Cliquez sur 'Export' pour terminer.</translation>
    </message>
    <message>
        <source>To Export your products from the RS CD-Rom Catalogue, follow these steps:</source>
        <translation>Pour exporter vos produits du catalogue CD-ROM RS, procédez comme suit :</translation>
    </message>
    <message>
        <source>With an Order Form, click on 'Archive...'.  In the proceeding dialog box click on 'Export...'.  Select 'Delimited Entry List' for the type of Export and proceed with this choice.</source>
        <translation>Dans un bon de commande, cliquez sur 'Archive...'.  Dans la boîte de dialogue suivante, cliquez sur 'Export...'.  Choisissez 'Delimited Entry List' comme type d'exportation et poursuivez.</translation>
    </message>
    <message>
        <source>Import Products</source>
        <translation>Importer des produits</translation>
    </message>
    <message>
        <source>This wizard imports Products from a spreadsheet's CSV file or from a distributor's catalogue export.  Select the program that created the file and the file itself, then press Next.</source>
        <translation>Cet assistant importe des produits depuis le fichier CSV d'un tableur ou l'exportation du catalogue d'un distributeur.  Choisissez le programme qui a créé le fichier et le fichier lui-même, puis cliquez sur Suivant.</translation>
    </message>
    <message>
        <source>Please select below the first row where your Product information can be found.  If the first row also has Titles for your information, please check the box below.</source>
        <translation>Veuillez choisir ci-dessous la première ligne où se trouvent vos informations produits.  Si la première ligne contient aussi des titres, cochez la case ci-dessous.</translation>
    </message>
    <message>
        <source>Importing your Product Information</source>
        <translation>Importation de vos informations produits</translation>
    </message>
    <message>
        <source>Farnell InOne Export (*.txt)</source>
        <translation>Exportation Farnell InOne (*.txt)</translation>
    </message>
    <message>
        <source>RS Components Export (*.txt)</source>
        <translation>Exportation RS Components (*.txt)</translation>
    </message>
    <message>
        <source>Please select your Import File and Import Type before proceeding.</source>
        <translation>Veuillez choisir votre fichier d'importation et le type d'importation avant de continuer.</translation>
    </message>
    <message>
        <source>Microsoft Excel (or Other)</source>
        <translation>Microsoft Excel (ou autre)</translation>
    </message>
    <message>
        <source>Farnell InOne CD-ROM Catalogue</source>
        <translation>Catalogue CD-ROM Farnell InOne</translation>
    </message>
    <message>
        <source>RS Components Electronic Catalogue</source>
        <translation>Catalogue électronique RS Components</translation>
    </message>
    <message>
        <source>Tell me more!</source>
        <translation>En savoir plus !</translation>
    </message>
    <message>
        <source>How to export from the Farnell InOne catalogue</source>
        <translation>Comment exporter depuis le catalogue Farnell InOne</translation>
    </message>
    <message>
        <source>How to export from the RS Components catalogue</source>
        <translation>Comment exporter depuis le catalogue RS Components</translation>
    </message>
    <message>
        <source>Associate all Imported Products with one Supplier</source>
        <translation>Associer tous les produits importés à un seul fournisseur</translation>
    </message>
    <message>
        <source>Beginning of Information to Import</source>
        <translation>Début des informations à importer</translation>
    </message>
    <message>
        <source>Select Information Links</source>
        <translation>Choisir les correspondances des informations</translation>
    </message>
    <message>
        <source>ACT! Database Login</source>
        <translation>Connexion à la base de données ACT!</translation>
    </message>
    <message>
        <source>Please enter the Username and Password for your ACT! Database.</source>
        <translation>Veuillez saisir le nom d'utilisateur et le mot de passe de votre base de données ACT!.</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Please enter your Username to continue.</source>
        <translation>Veuillez saisir votre nom d'utilisateur pour continuer.</translation>
    </message>
    <message>
        <source>Import Suppliers from ACT!</source>
        <translation>Importer des fournisseurs depuis ACT!</translation>
    </message>
    <message>
        <source>ACT! Database:</source>
        <translation>Base de données ACT! :</translation>
    </message>
    <message>
        <source>Suppliers Count</source>
        <translation>Nombre de fournisseurs</translation>
    </message>
    <message>
        <source>ACT! Version</source>
        <translation>Version d'ACT!</translation>
    </message>
    <message>
        <source>ACT! OLE Version</source>
        <translation>Version OLE d'ACT!</translation>
    </message>
    <message>
        <source>Database Version</source>
        <translation>Version de la base de données</translation>
    </message>
    <message>
        <source>Select an ACT! database to Import</source>
        <translation>Sélectionner une base de données ACT! à importer</translation>
    </message>
    <message>
        <source>ACT! Databases (*.dbf)</source>
        <translation>Bases de données ACT! (*.dbf)</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>Failed to Open</source>
        <translation>Échec de l'ouverture</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importation...</translation>
    </message>
    <message>
        <source>The selected ACT! Database requires a User name and Password before it can be imported.</source>
        <translation>La base de données ACT! sélectionnée exige un nom d'utilisateur et un mot de passe avant de pouvoir être importée.</translation>
    </message>
    <message>
        <source>Please try to open the Database again and enter your User name and Password.</source>
        <translation>Veuillez ouvrir à nouveau la base de données et saisir votre nom d'utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <source>The User name and Password provided are not valid for this ACT! Database.</source>
        <translation>Le nom d'utilisateur et le mot de passe fournis ne sont pas valides pour cette base de données ACT!.</translation>
    </message>
    <message>
        <source>Please try to open the Database again and re-enter your User name and Password.</source>
        <translation>Veuillez ouvrir à nouveau la base de données et saisir de nouveau votre nom d'utilisateur et votre mot de passe.</translation>
    </message>
    <message>
        <source>Your selected file does not seem to be a valid ACT! database.</source>
        <translation>Le fichier sélectionné ne semble pas être une base de données ACT! valide.</translation>
    </message>
    <message>
        <source>The selected file's extension is not ".dbf"</source>
        <translation>L'extension du fichier sélectionné n'est pas ".dbf"</translation>
    </message>
    <message>
        <source>Please select a different file to import.</source>
        <translation>Veuillez sélectionner un autre fichier à importer.</translation>
    </message>
    <message>
        <source>Your ACT! Database cannot be opened.  This may be due to:-</source>
        <translation>Votre base de données ACT! ne peut pas être ouverte.  Causes possibles :</translation>
    </message>
    <message>
        <source>Your Database may have been created using an incompatible version of ACT!.</source>
        <translation>Votre base de données a peut-être été créée avec une version incompatible d'ACT!.</translation>
    </message>
    <message>
        <source>Your Database may have been Locked by its Administrator.</source>
        <translation>Votre base de données a peut-être été verrouillée par son administrateur.</translation>
    </message>
    <message>
        <source>Your Database may be in use by another copy of ACT!.  Please close down any copies of ACT! that are using this Database.</source>
        <translation>Votre base de données est peut-être utilisée par une autre copie d'ACT!.  Veuillez fermer toutes les copies d'ACT! qui utilisent cette base de données.</translation>
    </message>
    <message>
        <source>Your ACT! Database has now been imported.</source>
        <translation>Votre base de données ACT! a maintenant été importée.</translation>
    </message>
    <message>
        <source>Startup View</source>
        <translation>Vue de démarrage</translation>
    </message>
    <message>
        <source>Contact View</source>
        <translation>Vue Contact</translation>
    </message>
    <message>
        <source>Contact List View</source>
        <translation>Vue Liste des contacts</translation>
    </message>
    <message>
        <source>Groups View</source>
        <translation>Vue Groupes</translation>
    </message>
    <message>
        <source>Task List View</source>
        <translation>Vue Liste des tâches</translation>
    </message>
    <message>
        <source>All Calendar View</source>
        <translation>Toutes les vues Calendrier</translation>
    </message>
    <message>
        <source>All Calendar Views</source>
        <translation>Toutes les vues Calendrier</translation>
    </message>
    <message>
        <source>ACT! Registration Failed:  Toolbar addition - %1</source>
        <translation>Échec de l'enregistrement dans ACT! :  ajout à la barre d'outils - %1</translation>
    </message>
    <message>
        <source>ACT! Registration Failed:  Tools Menu addition - %1</source>
        <translation>Échec de l'enregistrement dans ACT! :  ajout au menu Outils - %1</translation>
    </message>
    <message>
        <source>ACT! De-Registration Failed:  Toolbar addition - %1</source>
        <translation>Échec du désenregistrement dans ACT! :  retrait de la barre d'outils - %1</translation>
    </message>
    <message>
        <source>ACT! De-Registration Failed:  Tools Menu addition - %1</source>
        <translation>Échec du désenregistrement dans ACT! :  retrait du menu Outils - %1</translation>
    </message>
    <message>
        <source>PROGRAM_NAME: Manage your Purchase Orders</source>
        <translation>PROGRAM_NAME : gérez vos bons de commande</translation>
    </message>
    <message>
        <source>Launch PROGRAM_NAME for tracking and processing of your Purchases' orders</source>
        <translation>Lancer PROGRAM_NAME pour suivre et traiter vos commandes d'achat</translation>
    </message>
    <message>
        <source>Create a new Purchase Order in PROGRAM_NAME</source>
        <translation>Créer un nouveau bon de commande dans PROGRAM_NAME</translation>
    </message>
    <message>
        <source>An error occurred while trying to Register the %1 command in ACT!.  &quot;%2&quot; does not exist.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement de la commande %1 dans ACT!.  « %2 » n'existe pas.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME links with ACT!, which does not appear to be installed on this computer.</source>
        <translation>PROGRAM_NAME se relie à ACT!, qui ne semble pas être installé sur cet ordinateur.</translation>
    </message>
    <message>
        <source>To enable this functionality, if ACT! is installed at a later date, choose the Menu Option &quot;Re-Register ACT! Link&quot;.</source>
        <translation>Pour activer cette fonction si ACT! est installé plus tard, choisissez l'option de menu « Re-Register ACT! Link ».</translation>
    </message>
    <message>
        <source>Please note that PROGRAM_NAME is not currently compatible with ACT! 7/2005/Premium.</source>
        <translation>Veuillez noter que PROGRAM_NAME n'est actuellement pas compatible avec ACT! 7/2005/Premium.</translation>
    </message>
    <message>
        <source>The ACT! link has been registered successfully!&#xd;
&#xd;
Please restart ACT! for your changes to take effect.</source>
        <translation>Le lien ACT! a été enregistré avec succès !&#xd;
&#xd;
Veuillez redémarrer ACT! pour que vos modifications prennent effet.</translation>
    </message>
    <message>
        <source>An error occurred while registering the &quot;New Purchase Order&quot; link in ACT!.</source>
        <translation>Une erreur s'est produite lors de l'enregistrement du lien « New Purchase Order » dans ACT!.</translation>
    </message>
    <message>
        <source>An error occurred while de-registering the &quot;PROGRAM_NAME&quot; link in ACT!.</source>
        <translation>Une erreur s'est produite lors du désenregistrement du lien « PROGRAM_NAME » dans ACT!.</translation>
    </message>
    <message>
        <source>The ACT! link has been de-registered successfully!&#xd;
&#xd;
Please restart ACT! for your changes to take effect.</source>
        <translation>Le lien ACT! a été désenregistré avec succès !&#xd;
&#xd;
Veuillez redémarrer ACT! pour que vos modifications prennent effet.</translation>
    </message>
    <message>
        <source>An error occurred while de-registering the &quot;New Purchase Order&quot; link in ACT!.</source>
        <translation>Une erreur s'est produite lors du désenregistrement du lien « New Purchase Order » dans ACT!.</translation>
    </message>
    <message>
        <source>The ACT! DB is not open - aborting.</source>
        <translation>La base de données ACT! n'est pas ouverte - abandon.</translation>
    </message>
    <message>
        <source>Would you like to re-register the ACT! Link?</source>
        <translation>Voulez-vous enregistrer à nouveau le lien ACT! ?</translation>
    </message>
    <message>
        <source>Would you like to de-register the ACT! Link?</source>
        <translation>Voulez-vous désenregistrer le lien ACT! ?</translation>
    </message>
    <message>
        <source>About PROGRAM_NAME</source>
        <translation>À propos de PROGRAM_NAME</translation>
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
        <translation>Mentions de copyright</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Assistance :</translation>
    </message>
    <message>
        <source>Web site:</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Didacticiel</translation>
    </message>
    <message>
        <source>To start using PROGRAM_NAME, click on the &apos;Exit Tutorial&apos; button.</source>
        <translation>Pour commencer à utiliser PROGRAM_NAME, cliquez sur le bouton &apos;Quitter le didacticiel&apos;.</translation>
    </message>
    <message>
        <source>Show this tutorial every time PROGRAM_NAME starts</source>
        <translation>Afficher ce didacticiel à chaque démarrage de PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Exit Tutorial</source>
        <translation>Quitter le didacticiel</translation>
    </message>
    <message>
        <source>Tip of the Day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>To start using PROGRAM_NAME, click on the &apos;Exit&apos; button.</source>
        <translation>Pour commencer à utiliser PROGRAM_NAME, cliquez sur le bouton &apos;Quitter&apos;.</translation>
    </message>
    <message>
        <source>Show these tips every time PROGRAM_NAME starts</source>
        <translation>Afficher ces astuces à chaque démarrage de PROGRAM_NAME</translation>
    </message>
    <message>
        <source>New Tip</source>
        <translation>Nouvelle astuce</translation>
    </message>
    <message>
        <source>Tip %1 of %2</source>
        <translation>Astuce %1 sur %2</translation>
    </message>
    <message>
        <source>Export Order to QuickBooks IIF</source>
        <translation>Exporter la commande au format IIF de QuickBooks</translation>
    </message>
    <message>
        <source>QuickBooks IIF (*.iif)</source>
        <translation>QuickBooks IIF (*.iif)</translation>
    </message>
    <message>
        <source>Your Order could not be exported to the file %1.

%2</source>
        <translation>Votre commande n&apos;a pas pu être exportée dans le fichier %1.

%2</translation>
    </message>
    <message>
        <source>Your Order has been exported to QuickBooks IIF Format.</source>
        <translation>Votre commande a été exportée au format IIF de QuickBooks.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is written as &quot;%3&quot;</source>
        <translation>%1 « %2 » est écrit « %3 »</translation>
    </message>
    <message>
        <source>and %1 more values</source>
        <translation>et %1 autres valeurs</translation>
    </message>
    <message>
        <source>A QuickBooks IIF file cannot hold every letter of these values, and QuickBooks will read them as shown:&#xd;
&#xd;
%1&#xd;
&#xd;
Values that differ only in these letters reach QuickBooks as the same name.  Do you wish to export the Order all the same?</source>
        <translation>Un fichier IIF de QuickBooks ne peut pas contenir toutes les lettres de ces valeurs, et QuickBooks les lira ainsi :&#xd;
&#xd;
%1&#xd;
&#xd;
Des valeurs qui ne diffèrent que par ces lettres arrivent dans QuickBooks sous le même nom.  Voulez-vous tout de même exporter la commande ?</translation>
    </message>
    <message>
        <source>Your Order has been exported to QuickBooks IIF Format, with these values changed:&#xd;
&#xd;
%1</source>
        <translation>Votre commande a été exportée au format IIF de QuickBooks, avec ces valeurs modifiées :&#xd;
&#xd;
%1</translation>
    </message>
    <message>
        <source>Welcome to PROGRAM_NAME!</source>
        <translation>Bienvenue dans PROGRAM_NAME !</translation>
    </message>
    <message>
        <source>PROGRAM_NAME keeps your purchase orders and quote requests in one place. It follows each order through its life: from authorisation and the supplier&apos;s acknowledgement to receipt of the goods, the invoice and payment. Import your suppliers from your contact manager or mail program, and send status e-mails to the supplier with copies to your colleagues.</source>
        <translation>PROGRAM_NAME réunit vos bons de commande et vos demandes de devis en un seul endroit. Il suit chaque commande tout au long de sa vie : de l&apos;autorisation et de l&apos;accusé de réception du fournisseur jusqu&apos;à la réception des marchandises, la facture et le paiement. Importez vos fournisseurs depuis votre gestionnaire de contacts ou votre messagerie, et envoyez au fournisseur des e-mails de suivi avec copie à vos collègues.</translation>
    </message>
    <message>
        <source>Adding a Purchase Order</source>
        <translation>Ajouter un bon de commande</translation>
    </message>
    <message>
        <source>Choose Quotes/Orders &gt; New Order... (the toolbar&apos;s Order button). The order wizard asks for the supplier, its e-mail address and the order number, then the products and quantities, then the order&apos;s progress stages, and shows a summary. On Finish the order is saved as a PDF file, ready to be attached to the e-mail to your supplier.</source>
        <translation>Choisissez Devis/Commandes &gt; Nouvelle commande... (le bouton Commande de la barre d&apos;outils). L&apos;assistant de commande demande le fournisseur, son adresse e-mail et le numéro de commande, puis les produits et les quantités, puis les étapes d&apos;avancement de la commande, et affiche un récapitulatif. À la fin, la commande est enregistrée dans un fichier PDF, prêt à être joint à l&apos;e-mail pour votre fournisseur.</translation>
    </message>
    <message>
        <source>Request a Quote</source>
        <translation>Demander un devis</translation>
    </message>
    <message>
        <source>Choose Quotes/Orders &gt; Request a Quote... (the toolbar&apos;s Quote button). The same wizard builds the quote request. When the supplier has answered, right-click the request in the order list and choose &apos;Convert Quote Request to Order...&apos;: the lines and the supplier are carried over.</source>
        <translation>Choisissez Devis/Commandes &gt; Demander un devis... (le bouton Devis de la barre d&apos;outils). Le même assistant crée la demande de devis. Quand le fournisseur a répondu, cliquez avec le bouton droit sur la demande dans la liste des commandes et choisissez &apos;Convertir la demande de devis en commande...&apos; : les lignes et le fournisseur sont repris.</translation>
    </message>
    <message>
        <source>Update Order or Quote Progress</source>
        <translation>Mettre à jour l&apos;avancement d&apos;une commande ou d&apos;un devis</translation>
    </message>
    <message>
        <source>The progress chart under the order list shows the stages of the selected order. Double-click a stage to complete it (or press F9 for the next stage). Where the stage sends an e-mail, the e-mail window opens: add recipients and your own text, then choose &apos;Send Email&apos;, or &apos;Don&apos;t Send Email&apos; to complete the stage without one.</source>
        <translation>Le diagramme d&apos;avancement sous la liste des commandes montre les étapes de la commande sélectionnée. Double-cliquez sur une étape pour la terminer (ou appuyez sur F9 pour l&apos;étape suivante). Si l&apos;étape envoie un e-mail, la fenêtre d&apos;e-mail s&apos;ouvre : ajoutez des destinataires et votre propre texte, puis choisissez &apos;Envoyer l&apos;e-mail&apos;, ou &apos;Ne pas envoyer l&apos;e-mail&apos; pour terminer l&apos;étape sans e-mail.</translation>
    </message>
    <message>
        <source>Managing Products</source>
        <translation>Gérer les produits</translation>
    </message>
    <message>
        <source>Products &gt; Import Products... reads your supplier&apos;s price list from a CSV file. Products &gt; Manage Products... lists your products; add or edit one with its description, order code and price, and the order wizard offers it for every order to that supplier.</source>
        <translation>Produits &gt; Importer des produits... lit la liste de prix de votre fournisseur depuis un fichier CSV. Produits &gt; Gérer les produits... liste vos produits ; ajoutez-en ou modifiez-en un avec sa description, sa référence et son prix, et l&apos;assistant de commande le propose pour chaque commande à ce fournisseur.</translation>
    </message>
    <message>
        <source>Create a Purchase Order, notify Suppliers and Colleagues</source>
        <translation>Créer un bon de commande, informer fournisseurs et collègues</translation>
    </message>
    <message>
        <source>Every order has its purchase order document, which you can view, print or save as a PDF file. The e-mails to your supplier carry it. To keep colleagues informed, enter their addresses as the copy addresses in Tools &gt; Options..., E-mail: each order e-mail is copied to them.</source>
        <translation>Chaque commande a son bon de commande, que vous pouvez afficher, imprimer ou enregistrer en PDF. Les e-mails à votre fournisseur le joignent. Pour tenir vos collègues informés, saisissez leurs adresses comme adresses de copie dans Outils &gt; Options..., E-mail : chaque e-mail de commande leur est envoyé en copie.</translation>
    </message>
    <message>
        <source>Management of the Order Progress Stages</source>
        <translation>Gestion des étapes d&apos;avancement des commandes</translation>
    </message>
    <message>
        <source>Each new order takes its stages from a progress chart template. A simple chart could be &quot;Order Placed,Goods Received.&quot;; a complex one &quot;Order Placed, Order Confirmed, Goods in Transit, Goods Received, Goods Checked Invoice OK to Pay, Payment Sent and Order Complete.&quot; Change the templates with Administration &gt; Manage Progress Chart Templates..., or one order&apos;s stages with Edit &gt; Progress Chart... of the order list&apos;s pop-up menu.</source>
        <translation>Chaque nouvelle commande reprend ses étapes d&apos;un modèle de diagramme d&apos;avancement. Un diagramme simple serait &quot;Commande passée, Marchandise reçue.&quot; ; un diagramme complet &quot;Commande passée, Commande confirmée, Marchandise en transit, Marchandise reçue, Marchandise contrôlée, Bon à payer, Paiement envoyé et Commande terminée.&quot; Modifiez les modèles avec Administration &gt; Gérer les modèles de diagramme d&apos;avancement..., ou les étapes d&apos;une commande avec Modifier &gt; Diagramme d&apos;avancement... du menu contextuel de la liste des commandes.</translation>
    </message>
    <message>
        <source>Import Your Suppliers from Outlook</source>
        <translation>Importer vos fournisseurs depuis Outlook</translation>
    </message>
    <message>
        <source>In Microsoft Outlook, export your contacts as a comma-separated (CSV) file. Then choose Suppliers &gt; Import Suppliers from .CSV..., pick &quot;Microsoft Outlook&quot; and the file, and match its columns to the supplier&apos;s fields.</source>
        <translation>Dans Microsoft Outlook, exportez vos contacts dans un fichier séparé par des virgules (CSV). Choisissez ensuite Fournisseurs &gt; Importer des fournisseurs depuis un fichier .CSV..., sélectionnez &quot;Microsoft Outlook&quot; et le fichier, puis associez ses colonnes aux champs du fournisseur.</translation>
    </message>
    <message>
        <source>Import Your Suppliers from Outlook Express</source>
        <translation>Importer vos fournisseurs depuis Outlook Express</translation>
    </message>
    <message>
        <source>In Outlook Express, export your address book as a text file with commas (CSV). Then choose Suppliers &gt; Import Suppliers from .CSV..., pick &quot;Microsoft Outlook Express&quot; and the file.</source>
        <translation>Dans Outlook Express, exportez votre carnet d&apos;adresses dans un fichier texte séparé par des virgules (CSV). Choisissez ensuite Fournisseurs &gt; Importer des fournisseurs depuis un fichier .CSV..., sélectionnez &quot;Microsoft Outlook Express&quot; et le fichier.</translation>
    </message>
    <message>
        <source>Order Details</source>
        <translation>Détails de la commande</translation>
    </message>
    <message>
        <source>Select an order in the list to see its details: the summary shows its numbers, dates and amounts, the chart its progress, and the tabs beside it the memos and sent e-mails.</source>
        <translation>Sélectionnez une commande dans la liste pour voir ses détails : le récapitulatif montre ses numéros, ses dates et ses montants, le diagramme son avancement, et les onglets à côté les mémos et les e-mails envoyés.</translation>
    </message>
    <message>
        <source>Multi-Item Orders</source>
        <translation>Commandes de plusieurs articles</translation>
    </message>
    <message>
        <source>An order may hold as many lines as you need. In the wizard&apos;s items step, add each product with its quantity; the totals, discount, taxes and delivery charge are worked out for you.</source>
        <translation>Une commande peut contenir autant de lignes que nécessaire. À l&apos;étape des articles de l&apos;assistant, ajoutez chaque produit avec sa quantité ; les totaux, la remise, les taxes et les frais de livraison sont calculés pour vous.</translation>
    </message>
    <message>
        <source>Adding an Order</source>
        <translation>Ajouter une commande</translation>
    </message>
    <message>
        <source>Click Order on the toolbar, or choose Quotes/Orders &gt; New Order..., to start the order wizard.</source>
        <translation>Cliquez sur Commande dans la barre d&apos;outils, ou choisissez Devis/Commandes &gt; Nouvelle commande..., pour lancer l&apos;assistant de commande.</translation>
    </message>
    <message>
        <source>Click Quote on the toolbar to ask a supplier for prices. MultiQuote sends the same request to several suppliers at once.</source>
        <translation>Cliquez sur Devis dans la barre d&apos;outils pour demander des prix à un fournisseur. Multi-devis envoie la même demande à plusieurs fournisseurs à la fois.</translation>
    </message>
    <message>
        <source>Convert Quote Request to Order</source>
        <translation>Convertir une demande de devis en commande</translation>
    </message>
    <message>
        <source>When a quote is accepted, right-click the quote request in the list and choose &apos;Convert Quote Request to Order...&apos;. Nothing needs to be typed again.</source>
        <translation>Quand un devis est accepté, cliquez avec le bouton droit sur la demande de devis dans la liste et choisissez &apos;Convertir la demande de devis en commande...&apos;. Rien n&apos;est à ressaisir.</translation>
    </message>
    <message>
        <source>Printing Orders</source>
        <translation>Imprimer les commandes</translation>
    </message>
    <message>
        <source>Select an order and click Print on the toolbar, or View to see it on screen first. The preview saves it as a PDF file too.</source>
        <translation>Sélectionnez une commande et cliquez sur Imprimer dans la barre d&apos;outils, ou sur Afficher pour la voir d&apos;abord à l&apos;écran. L&apos;aperçu l&apos;enregistre aussi en PDF.</translation>
    </message>
    <message>
        <source>Importing Product Data</source>
        <translation>Importer des données produits</translation>
    </message>
    <message>
        <source>Products &gt; Import Products... reads a supplier&apos;s price list from a CSV or text file, so your products are ready to pick in every order.</source>
        <translation>Produits &gt; Importer des produits... lit la liste de prix d&apos;un fournisseur depuis un fichier CSV ou texte : vos produits sont alors prêts à être choisis dans chaque commande.</translation>
    </message>
    <message>
        <source>Creating a Purchase Order</source>
        <translation>Créer un bon de commande</translation>
    </message>
    <message>
        <source>When you finish the order wizard, the purchase order is saved as a PDF file in your data folder, ready to print or to e-mail.</source>
        <translation>À la fin de l&apos;assistant de commande, le bon de commande est enregistré en PDF dans votre dossier de données, prêt à être imprimé ou envoyé par e-mail.</translation>
    </message>
    <message>
        <source>No Retyping of Data</source>
        <translation>Aucune ressaisie</translation>
    </message>
    <message>
        <source>Copy... on an order&apos;s pop-up menu starts a new order from an old one, with its supplier and lines.</source>
        <translation>Copier... dans le menu contextuel d&apos;une commande crée une nouvelle commande à partir d&apos;une ancienne, avec son fournisseur et ses lignes.</translation>
    </message>
    <message>
        <source>Different Email Accounts</source>
        <translation>Différents comptes e-mail</translation>
    </message>
    <message>
        <source>Tools &gt; Options..., E-mail, holds up to three e-mail accounts. Choose the one to send from with the e-mail button at the top of the window.</source>
        <translation>Outils &gt; Options..., E-mail, accueille jusqu&apos;à trois comptes e-mail. Choisissez celui d&apos;où envoyer avec le bouton e-mail en haut de la fenêtre.</translation>
    </message>
    <message>
        <source>Memos and Tasks</source>
        <translation>Mémos et tâches</translation>
    </message>
    <message>
        <source>Keep notes about an order as memos, and use Order Reminders to be reminded about an order on the day you choose.</source>
        <translation>Prenez des notes sur une commande sous forme de mémos, et utilisez les Rappels de commande pour qu&apos;on vous rappelle une commande le jour de votre choix.</translation>
    </message>
    <message>
        <source>Complete an Order Stage</source>
        <translation>Terminer une étape de commande</translation>
    </message>
    <message>
        <source>Double-click a stage of the progress chart to complete it, or press F9 to complete the next stage of the selected order.</source>
        <translation>Double-cliquez sur une étape du diagramme d&apos;avancement pour la terminer, ou appuyez sur F9 pour terminer l&apos;étape suivante de la commande sélectionnée.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME %1 (build %2)
Copyright (C) Tormwell Ltd. All rights reserved.</source>
        <translation>PROGRAM_NAME %1 (build %2)
Copyright (C) Tormwell Ltd. Tous droits réservés.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME is built with the following software, each under its own licence.</source>
        <translation>PROGRAM_NAME utilise les logiciels suivants, chacun sous sa propre licence.</translation>
    </message>
    <message>
        <source>Qt %1
Copyright (C) The Qt Company Ltd. and other contributors.
The Qt libraries are used under the GNU Lesser General Public License version 3 (LGPL-3.0). PROGRAM_NAME uses them as shared libraries: you may replace them with your own build of Qt %1 or a compatible later version, and the program links with it when it starts. The source code of Qt is available from https://download.qt.io/ and, for the libraries of your Linux distribution, from its source packages (on Debian: apt-get source qt6-base). The Qt Charts module is used under the GNU General Public License version 3 (GPL-3.0).</source>
        <translation>Qt %1
Copyright (C) The Qt Company Ltd. et d&apos;autres contributeurs.
Les bibliothèques Qt sont utilisées sous la licence publique générale limitée GNU version 3 (LGPL-3.0). PROGRAM_NAME les utilise comme bibliothèques partagées : vous pouvez les remplacer par votre propre compilation de Qt %1 ou d&apos;une version ultérieure compatible, à laquelle le programme se lie au démarrage. Le code source de Qt est disponible sur https://download.qt.io/ et, pour les bibliothèques de votre distribution Linux, dans ses paquets source (sous Debian : apt-get source qt6-base). Le module Qt Charts est utilisé sous la licence publique générale GNU version 3 (GPL-3.0).</translation>
    </message>
    <message>
        <source>libcurl %1
Copyright (C) Daniel Stenberg and many contributors.
Used under the curl licence (an MIT-style licence).</source>
        <translation>libcurl %1
Copyright (C) Daniel Stenberg et de nombreux contributeurs.
Utilisée sous la licence curl (une licence de type MIT).</translation>
    </message>
    <message>
        <source>libzip %1
Copyright (C) Dieter Baron and Thomas Klausner.
Used under the 3-clause BSD licence.</source>
        <translation>libzip %1
Copyright (C) Dieter Baron et Thomas Klausner.
Utilisée sous la licence BSD à trois clauses.</translation>
    </message>
    <message>
        <source>zlib %1
Copyright (C) Jean-loup Gailly and Mark Adler.
Used under the zlib licence.</source>
        <translation>zlib %1
Copyright (C) Jean-loup Gailly et Mark Adler.
Utilisée sous la licence zlib.</translation>
    </message>
    <message>
        <source>SQLite %1
The SQLite database library is in the public domain.</source>
        <translation>SQLite %1
La bibliothèque de base de données SQLite est dans le domaine public.</translation>
    </message>
    <message>
        <source>OpenSSL
Copyright (C) The OpenSSL Project Authors.
Used (by libcurl for secure connections, and for checking the signatures of program updates) under the Apache License 2.0.</source>
        <translation>OpenSSL
Copyright (C) The OpenSSL Project Authors.
Utilisée (par libcurl pour les connexions sécurisées, et pour vérifier les signatures des mises à jour du programme) sous la licence Apache 2.0.</translation>
    </message>
    <message>
        <source>DejaVu fonts
Copyright (C) Bitstream, Inc. and the DejaVu authors.
Used under the Bitstream Vera Fonts licence; the DejaVu changes are in the public domain.</source>
        <translation>Polices DejaVu
Copyright (C) Bitstream, Inc. et les auteurs de DejaVu.
Utilisées sous la licence Bitstream Vera Fonts ; les modifications DejaVu sont dans le domaine public.</translation>
    </message>
    <message>
        <source>Liberation fonts
Copyright (C) Red Hat, Inc.
Used under the SIL Open Font License, version 1.1.</source>
        <translation>Polices Liberation
Copyright (C) Red Hat, Inc.
Utilisées sous la licence SIL Open Font License, version 1.1.</translation>
    </message>
    <message>
        <source>Sorry for the inconvenience, PROGRAM_NAME has experienced a problem.  To help us improve PROGRAM_NAME, please send the information below to us using the Email button, or manually email it to %1.</source>
        <translation>Veuillez nous excuser pour ce désagrément, PROGRAM_NAME a rencontré un problème.  Pour nous aider à améliorer PROGRAM_NAME, veuillez nous envoyer les informations ci-dessous à l&apos;aide du bouton E-mail, ou par e-mail à %1.</translation>
    </message>
    <message>
        <source>If you encounter problems with PROGRAM_NAME or have any other comments, please send the information below to us using the Email button, or manually email it to %1.</source>
        <translation>Si vous rencontrez des problèmes avec PROGRAM_NAME ou avez d&apos;autres remarques, veuillez nous envoyer les informations ci-dessous à l&apos;aide du bouton E-mail, ou par e-mail à %1.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has encountered a Problem!</source>
        <translation>PROGRAM_NAME a rencontré un problème !</translation>
    </message>
    <message>
        <source>Send Info to Support</source>
        <translation>Envoyer des informations au support</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Idea from %1 on %2</source>
        <translation>Idée PROGRAM_NAME de %1 le %2</translation>
    </message>
    <message>
        <source>Your attached file cannot be included with this message.</source>
        <translation>Le fichier joint ne peut pas être inclus dans ce message.</translation>
    </message>
    <message>
        <source>Your attached file is greater than 1 MB and may not be sent.</source>
        <translation>Le fichier joint dépasse 1 Mo et ne peut pas être envoyé.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME: Problem Report</source>
        <translation>PROGRAM_NAME : rapport de problème</translation>
    </message>
    <message>
        <source>Description of problem (please let us know what you were doing before the error message - for example adding a new Order, editing an Order, printing an Order)</source>
        <translation>Description du problème (indiquez-nous ce que vous faisiez avant le message d&apos;erreur, par exemple l&apos;ajout d&apos;une nouvelle commande, la modification ou l&apos;impression d&apos;une commande)</translation>
    </message>
    <message>
        <source>Email to Support using default Email Account in PROGRAM_NAME</source>
        <translation>Envoyer au support avec le compte e-mail par défaut de PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Email to Support using your normal Email Client</source>
        <translation>Envoyer au support avec votre logiciel de messagerie habituel</translation>
    </message>
    <message>
        <source>Copy Information to Clipboard</source>
        <translation>Copier les informations dans le presse-papiers</translation>
    </message>
    <message>
        <source>Continue Working</source>
        <translation>Continuer à travailler</translation>
    </message>
    <message>
        <source>Exit PROGRAM_NAME</source>
        <translation>Quitter PROGRAM_NAME</translation>
    </message>
    <message>
        <source>The Error Information has been copied to the Clipboard</source>
        <translation>Les informations d&apos;erreur ont été copiées dans le presse-papiers</translation>
    </message>
    <message>
        <source>Please enter a Problem Description before Emailing to Support.</source>
        <translation>Veuillez saisir une description du problème avant d&apos;envoyer l&apos;e-mail au support.</translation>
    </message>
    <message>
        <source>Your Email Options have not been configured for the default account.</source>
        <translation>Vos options e-mail n&apos;ont pas été configurées pour le compte par défaut.</translation>
    </message>
    <message>
        <source>Would you like to configure your Email Options now?</source>
        <translation>Voulez-vous configurer vos options e-mail maintenant ?</translation>
    </message>
    <message>
        <source>Please enter your own Email address, and that of the person who co-ordinates your work, in the Email Settings tab.</source>
        <translation>Veuillez saisir votre propre adresse e-mail, ainsi que celle de la personne qui coordonne votre travail, dans l&apos;onglet Paramètres e-mail.</translation>
    </message>
    <message>
        <source>Your Email options have not been configured for this account.</source>
        <translation>Vos options e-mail n&apos;ont pas été configurées pour ce compte.</translation>
    </message>
    <message>
        <source>Your Support Information has been Emailed successfully.  Please press the Continue or Exit button to continue.</source>
        <translation>Vos informations pour le support ont bien été envoyées par e-mail.  Veuillez cliquer sur Continuer ou Quitter pour poursuivre.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME will now open up a blank email window with your normal Email Client (e.g. Microsoft Outlook, Microsoft Outlook Express).</source>
        <translation>PROGRAM_NAME va maintenant ouvrir une fenêtre d&apos;e-mail vide dans votre logiciel de messagerie habituel (par ex. Microsoft Outlook, Microsoft Outlook Express).</translation>
    </message>
    <message>
        <source>The Support Information has also been copied to your Clipboard.  Please type in the problem you are experiencing and then paste in the Support Information beneath it and send the email to us at %1.</source>
        <translation>Les informations pour le support ont également été copiées dans votre presse-papiers.  Veuillez décrire le problème rencontré, coller les informations pour le support en dessous et nous envoyer l&apos;e-mail à %1.</translation>
    </message>
    <message>
        <source>An error occurred while displaying the Options dialog.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;affichage de la boîte de dialogue Options.</translation>
    </message>
    <message>
        <source>Ideas</source>
        <translation>Idées</translation>
    </message>
    <message>
        <source>My Idea</source>
        <translation>Mon idée</translation>
    </message>
    <message>
        <source>Your Idea:</source>
        <translation>Votre idée :</translation>
    </message>
    <message>
        <source>Attach a File (Max. 1 MB)</source>
        <translation>Joindre un fichier (1 Mo max.)</translation>
    </message>
    <message>
        <source>Email Progress</source>
        <translation>Progression de l&apos;e-mail</translation>
    </message>
    <message>
        <source>No Attachment</source>
        <translation>Aucune pièce jointe</translation>
    </message>
    <message>
        <source>Attach File to E-mail</source>
        <translation>Joindre un fichier à l&apos;e-mail</translation>
    </message>
    <message>
        <source>The Idea has been sent.</source>
        <translation>L&apos;idée a été envoyée.</translation>
    </message>
    <message>
        <source>For information and guidance on submitting Technical Support enquiries, please see the PROGRAM_NAME Help and website.</source>
        <translation>Pour des informations et des conseils sur l&apos;envoi de demandes au support technique, veuillez consulter l&apos;aide et le site web de PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>The Web Update Information URLs&apos; list was created with an different version of PROGRAM_NAME.  Please upgrade to a newer version to open this File.</source>
        <translation>La liste des adresses de mise à jour Web a été créée avec une autre version de PROGRAM_NAME.  Veuillez passer à une version plus récente pour ouvrir ce fichier.</translation>
    </message>
    <message>
        <source>An error has occurred while loading the Web Update Information URLs&apos; list.</source>
        <translation>Une erreur s&apos;est produite lors du chargement de la liste des adresses de mise à jour Web.</translation>
    </message>
    <message>
        <source>An error has occurred while saving the Web Update Information URLs&apos; list.  Please ensure that you have write permissions for the Folder you are trying to save to.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement de la liste des adresses de mise à jour Web.  Veuillez vérifier que vous avez les droits d&apos;écriture sur le dossier de destination.</translation>
    </message>
    <message>
        <source>Error - %1</source>
        <translation>Erreur - %1</translation>
    </message>
    <message>
        <source>%1 Build %2 - Released on %3</source>
        <translation>%1 Build %2 - Publiée le %3</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnue</translation>
    </message>
    <message>
        <source>An error occurred while processing the Web Update information from the Server.</source>
        <translation>Une erreur s&apos;est produite lors du traitement des informations de mise à jour Web du serveur.</translation>
    </message>
    <message>
        <source>The Web Update Server Information is not compatible with this version of PROGRAM_NAME.  Please upgrade to a newer version to regain access to Web Update.</source>
        <translation>Les informations du serveur de mise à jour Web ne sont pas compatibles avec cette version de PROGRAM_NAME.  Veuillez passer à une version plus récente pour retrouver l&apos;accès à la mise à jour Web.</translation>
    </message>
    <message>
        <source>File specified for CRC32 Value Generation does not exist.  CRC32 Generation aborted.</source>
        <translation>Le fichier indiqué pour le calcul du CRC32 n&apos;existe pas.  Calcul du CRC32 interrompu.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to create the folder below for the Automatic Program Backup:</source>
        <translation>PROGRAM_NAME n&apos;a pas pu créer le dossier ci-dessous pour la sauvegarde automatique du programme :</translation>
    </message>
    <message>
        <source>The Automatic Program Backup has been aborted.</source>
        <translation>La sauvegarde automatique du programme a été interrompue.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME encountered an error while creating the Automatic Program Backup.</source>
        <translation>PROGRAM_NAME a rencontré une erreur lors de la création de la sauvegarde automatique du programme.</translation>
    </message>
    <message>
        <source>Transfer ended with code %1 - %2</source>
        <translation>Transfert terminé avec le code %1 - %2</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>A Read Timeout has occurred while downloading the Update.</source>
        <translation>Le délai de lecture a expiré pendant le téléchargement de la mise à jour.</translation>
    </message>
    <message>
        <source>Complete update file was not downloaded</source>
        <translation>Le fichier de mise à jour n&apos;a pas été entièrement téléchargé</translation>
    </message>
    <message>
        <source>An Error occurred while saving the Update File to your computer.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement du fichier de mise à jour sur votre ordinateur.</translation>
    </message>
    <message>
        <source>An error occurred while checking the contents of the Update.  Please try again.</source>
        <translation>Une erreur s&apos;est produite lors de la vérification du contenu de la mise à jour.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The downloaded Update File was replaced by another file before it could be checked, so it was not used.  Please try again.</source>
        <translation>Le fichier de mise à jour téléchargé a été remplacé par un autre fichier avant de pouvoir être vérifié ; il n&apos;a donc pas été utilisé.  Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Check for an updated version of PROGRAM_NAME!</source>
        <translation>Rechercher une version plus récente de PROGRAM_NAME !</translation>
    </message>
    <message>
        <source>Your Version:</source>
        <translation>Votre version :</translation>
    </message>
    <message>
        <source>Latest Version:</source>
        <translation>Dernière version :</translation>
    </message>
    <message>
        <source>Web Update Server:</source>
        <translation>Serveur de mise à jour Web :</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Informations sur la mise à jour</translation>
    </message>
    <message>
        <source>Update Information &gt;&gt;</source>
        <translation>Informations sur la mise à jour &gt;&gt;</translation>
    </message>
    <message>
        <source>Update Later</source>
        <translation>Mettre à jour plus tard</translation>
    </message>
    <message>
        <source>Changes in the Update</source>
        <translation>Modifications de la mise à jour</translation>
    </message>
    <message>
        <source>Update Now! &gt;&gt;</source>
        <translation>Mettre à jour maintenant ! &gt;&gt;</translation>
    </message>
    <message>
        <source>A problem has occurred while attempting to access the Web Update.</source>
        <translation>Un problème s&apos;est produit lors de l&apos;accès à la mise à jour Web.</translation>
    </message>
    <message>
        <source>Please try again later, as there may be a problem with your Internet connection or the Update Servers.  </source>
        <translation>Veuillez réessayer plus tard : votre connexion Internet ou les serveurs de mise à jour rencontrent peut-être un problème.  </translation>
    </message>
    <message>
        <source>If you continue to experience problems, you can also download your Update from our Web Site.</source>
        <translation>Si les problèmes persistent, vous pouvez aussi télécharger votre mise à jour depuis notre site Web.</translation>
    </message>
    <message>
        <source>Error Details</source>
        <translation>Détails de l&apos;erreur</translation>
    </message>
    <message>
        <source>Exit and Update Later</source>
        <translation>Quitter et mettre à jour plus tard</translation>
    </message>
    <message>
        <source>Downloaded:</source>
        <translation>Téléchargé :</translation>
    </message>
    <message>
        <source>Download Remaining:</source>
        <translation>Reste à télécharger :</translation>
    </message>
    <message>
        <source>Transfer Rate:</source>
        <translation>Débit :</translation>
    </message>
    <message>
        <source>Resume Update</source>
        <translation>Reprendre la mise à jour</translation>
    </message>
    <message>
        <source>Cancel Update</source>
        <translation>Annuler la mise à jour</translation>
    </message>
    <message>
        <source>Install Update Now! &gt;&gt;</source>
        <translation>Installer la mise à jour maintenant ! &gt;&gt;</translation>
    </message>
    <message>
        <source>Please wait while PROGRAM_NAME checks for an updated version!</source>
        <translation>Veuillez patienter pendant que PROGRAM_NAME recherche une version plus récente !</translation>
    </message>
    <message>
        <source>The updated version of PROGRAM_NAME contains many great new features!</source>
        <translation>La nouvelle version de PROGRAM_NAME contient de nombreuses nouveautés !</translation>
    </message>
    <message>
        <source>Please Wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échoué</translation>
    </message>
    <message>
        <source>Not Tested</source>
        <translation>Non testé</translation>
    </message>
    <message>
        <source>Copying... Please Wait</source>
        <translation>Copie en cours... Veuillez patienter</translation>
    </message>
    <message>
        <source>File Creation Test</source>
        <translation>Test de création de fichier</translation>
    </message>
    <message>
        <source>File Write Test</source>
        <translation>Test d&apos;écriture de fichier</translation>
    </message>
    <message>
        <source>File Read Test</source>
        <translation>Test de lecture de fichier</translation>
    </message>
    <message>
        <source>Copy PROGRAM_NAME Database</source>
        <translation>Copier la base de données PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Access PROGRAM_NAME Database</source>
        <translation>Accès à la base de données PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Update PROGRAM_NAME Database ADO Link</source>
        <translation>Mettre à jour la liaison ADO de la base de données PROGRAM_NAME</translation>
    </message>
    <message>
        <source>Created Shared Database Backup Folder</source>
        <translation>Dossier de sauvegarde partagé de la base de données créé</translation>
    </message>
    <message>
        <source>Create the Shared Purchase Order PDF Folder</source>
        <translation>Créer le dossier PDF partagé des bons de commande</translation>
    </message>
    <message>
        <source>PDF Saving Test</source>
        <translation>Test d&apos;enregistrement PDF</translation>
    </message>
    <message>
        <source>Transfer Order PDF&apos;s</source>
        <translation>Transférer les PDF des commandes</translation>
    </message>
    <message>
        <source>The Order PDF Transfer has been aborted.</source>
        <translation>Le transfert des PDF des commandes a été interrompu.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to locate the folders for the Order PDF Transfer.</source>
        <translation>PROGRAM_NAME n&apos;a pas pu trouver les dossiers pour le transfert des PDF des commandes.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME encountered an error while Transferring the Order PDF&apos;s.</source>
        <translation>PROGRAM_NAME a rencontré une erreur lors du transfert des PDF des commandes.</translation>
    </message>
    <message>
        <source>An error occurred while updating the PROGRAM_NAME ADO Link that PROGRAM_NAME was unable to recover from.  Please restart PROGRAM_NAME and if problems occur contact Support.</source>
        <translation>Une erreur dont PROGRAM_NAME n&apos;a pas pu se remettre s&apos;est produite lors de la mise à jour de la liaison ADO de PROGRAM_NAME.  Veuillez redémarrer PROGRAM_NAME et, en cas de problème, contacter le support.</translation>
    </message>
    <message>
        <source>Step %1 of 6</source>
        <translation>Étape %1 sur 6</translation>
    </message>
    <message>
        <source>Networking and Sharing Wizard</source>
        <translation>Assistant réseau et partage</translation>
    </message>
    <message>
        <source>The Networking and Sharing Wizard helps you to use PROGRAM_NAME within your company.</source>
        <translation>L&apos;assistant réseau et partage vous aide à utiliser PROGRAM_NAME au sein de votre entreprise.</translation>
    </message>
    <message>
        <source>Welcome to the Networking and Sharing Wizard</source>
        <translation>Bienvenue dans l&apos;assistant réseau et partage</translation>
    </message>
    <message>
        <source>This Wizard lets the people in your team work with one PROGRAM_NAME Orders Database kept in a Shared Folder on your network.  It tests that the Folder can be used, moves or connects your Database to it and can share your Purchase Order PDF&apos;s and your Purchase Order/Quote Request Numbers there too.</source>
        <translation>Cet assistant permet aux membres de votre équipe de travailler avec une seule base de données de commandes PROGRAM_NAME placée dans un dossier partagé de votre réseau.  Il vérifie que le dossier est utilisable, y déplace ou y relie votre base de données et peut aussi y partager vos PDF de bons de commande et vos numéros de bons de commande/demandes de devis.</translation>
    </message>
    <message>
        <source>The Shared Folder must be on a reliable network file system that every computer reaches under a stable path.  PROGRAM_NAME&apos;s own lock file in that Folder guards every change, so that only one computer changes the Orders at a time and the others are told to update.</source>
        <translation>Le dossier partagé doit se trouver sur un système de fichiers réseau fiable que chaque ordinateur atteint par un chemin stable.  Le fichier de verrouillage propre à PROGRAM_NAME dans ce dossier protège chaque modification, de sorte qu&apos;un seul ordinateur modifie les commandes à la fois et que les autres sont invités à se mettre à jour.</translation>
    </message>
    <message>
        <source>How would you like to use PROGRAM_NAME?</source>
        <translation>Comment souhaitez-vous utiliser PROGRAM_NAME ?</translation>
    </message>
    <message>
        <source>I use PROGRAM_NAME on my computer and I would like others to be able to work with my Orders.</source>
        <translation>J&apos;utilise PROGRAM_NAME sur mon ordinateur et j&apos;aimerais que d&apos;autres puissent travailler avec mes commandes.</translation>
    </message>
    <message>
        <source>A colleague has already shared their Orders.</source>
        <translation>Un collègue a déjà partagé ses commandes.</translation>
    </message>
    <message>
        <source>Tell me more..</source>
        <translation>En savoir plus..</translation>
    </message>
    <message>
        <source>Tell me more about sharing my Orders</source>
        <translation>En savoir plus sur le partage de mes commandes</translation>
    </message>
    <message>
        <source>Tell me more about joining shared Orders</source>
        <translation>En savoir plus sur l&apos;accès à des commandes partagées</translation>
    </message>
    <message>
        <source>Sharing your Orders</source>
        <translation>Partager vos commandes</translation>
    </message>
    <message>
        <source>PROGRAM_NAME copies your Orders Database into the Shared Folder you choose and from then on works with that copy.  Your colleagues then run this Wizard on their computers and choose that they join Orders already shared.</source>
        <translation>PROGRAM_NAME copie votre base de données de commandes dans le dossier partagé choisi et travaille ensuite avec cette copie.  Vos collègues exécutent alors cet assistant sur leurs ordinateurs et choisissent de rejoindre les commandes déjà partagées.</translation>
    </message>
    <message>
        <source>Joining shared Orders</source>
        <translation>Rejoindre des commandes partagées</translation>
    </message>
    <message>
        <source>Choose the Shared Folder in which a colleague&apos;s PROGRAM_NAME Orders Database already lies.  PROGRAM_NAME tests that it can work with it and then uses it instead of the Database on your computer, which stays as it is.</source>
        <translation>Choisissez le dossier partagé dans lequel se trouve déjà la base de données de commandes PROGRAM_NAME d&apos;un collègue.  PROGRAM_NAME vérifie qu&apos;il peut l&apos;utiliser puis l&apos;emploie à la place de la base de données de votre ordinateur, qui reste inchangée.</translation>
    </message>
    <message>
        <source>Current Database Folder:</source>
        <translation>Dossier actuel de la base de données :</translation>
    </message>
    <message>
        <source>Shared Database Folder:</source>
        <translation>Dossier partagé de la base de données :</translation>
    </message>
    <message>
        <source>Select Database Shared Folder</source>
        <translation>Sélectionner le dossier partagé de la base de données</translation>
    </message>
    <message>
        <source>Share your Purchase Order PDF&apos;s</source>
        <translation>Partager vos PDF de bons de commande</translation>
    </message>
    <message>
        <source>Current Purchase Order PDF Folder:</source>
        <translation>Dossier PDF actuel des bons de commande :</translation>
    </message>
    <message>
        <source>Yes, I would like to let others see my PDF Purchase Orders by saving them to the Shared Database Folder.</source>
        <translation>Oui, je souhaite que d&apos;autres voient mes bons de commande PDF en les enregistrant dans le dossier partagé de la base de données.</translation>
    </message>
    <message>
        <source>No, please keep my PDF Purchase Order Folder settings the same as they are currently.</source>
        <translation>Non, veuillez conserver les paramètres actuels de mon dossier PDF des bons de commande.</translation>
    </message>
    <message>
        <source>I would also like to transfer my existing Order PDF&apos;s to the Shared Database Folder.</source>
        <translation>Je souhaite aussi transférer mes PDF de commandes existants vers le dossier partagé de la base de données.</translation>
    </message>
    <message>
        <source>Share your Purchase Order/Quote Request Numbers</source>
        <translation>Partager vos numéros de bons de commande/demandes de devis</translation>
    </message>
    <message>
        <source>Current Purchase Order/Quote Request Numbers Folder:</source>
        <translation>Dossier actuel des numéros de bons de commande/demandes de devis :</translation>
    </message>
    <message>
        <source>Yes, I would like to share my Purchase Order/Quote Request Number settings with my team.</source>
        <translation>Oui, je souhaite partager les paramètres de mes numéros de bons de commande/demandes de devis avec mon équipe.</translation>
    </message>
    <message>
        <source>No, I would like to keep my Purchase Order/Quote Request Number settings separate.</source>
        <translation>Non, je souhaite garder séparés les paramètres de mes numéros de bons de commande/demandes de devis.</translation>
    </message>
    <message>
        <source>Startup Wizard</source>
        <translation>Assistant de démarrage</translation>
    </message>
    <message>
        <source>Startup Wizard:  Your Details</source>
        <translation>Assistant de démarrage :  Vos coordonnées</translation>
    </message>
    <message>
        <source>Startup Wizard:  Your Company Details</source>
        <translation>Assistant de démarrage :  Coordonnées de votre société</translation>
    </message>
    <message>
        <source>Startup Wizard:  Your Tax Details</source>
        <translation>Assistant de démarrage :  Vos taxes</translation>
    </message>
    <message>
        <source>Startup Wizard:  Import Suppliers</source>
        <translation>Assistant de démarrage :  Importer des fournisseurs</translation>
    </message>
    <message>
        <source>Startup Wizard:  Import Products</source>
        <translation>Assistant de démarrage :  Importer des produits</translation>
    </message>
    <message>
        <source>Startup Wizard:  Email Server</source>
        <translation>Assistant de démarrage :  Serveur de messagerie</translation>
    </message>
    <message>
        <source>Startup Wizard:  Completion</source>
        <translation>Assistant de démarrage :  Fin</translation>
    </message>
    <message>
        <source>Enter and review initial settings for PROGRAM_NAME.</source>
        <translation>Saisissez et vérifiez les premiers réglages de PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Skip &gt;&gt;</source>
        <translation>Passer &gt;&gt;</translation>
    </message>
    <message>
        <source>Please enter your Name and Company below.  Please note that these details cannot be changed, once entered.</source>
        <translation>Veuillez saisir ci-dessous votre nom et votre société.  Veuillez noter que ces informations ne pourront plus être modifiées une fois saisies.</translation>
    </message>
    <message>
        <source>If you would like to share PROGRAM_NAME with multiple users in your Network, please ensure that each person who installs PROGRAM_NAME enters a different Name.</source>
        <translation>Si vous souhaitez partager PROGRAM_NAME avec plusieurs utilisateurs de votre réseau, veillez à ce que chaque personne qui installe PROGRAM_NAME saisisse un nom différent.</translation>
    </message>
    <message>
        <source>My Name</source>
        <translation>Mon nom</translation>
    </message>
    <message>
        <source>My Company</source>
        <translation>Ma société</translation>
    </message>
    <message>
        <source>You can also enter some additional details about your Company that will appear on you Purchase Orders.  You can enter this now, or later in the Options menu!</source>
        <translation>Vous pouvez aussi saisir d&apos;autres coordonnées de votre société qui figureront sur vos bons de commande.  Vous pouvez le faire maintenant, ou plus tard dans le menu Options !</translation>
    </message>
    <message>
        <source>Address 1:</source>
        <translation>Adresse 1 :</translation>
    </message>
    <message>
        <source>Address 2:</source>
        <translation>Adresse 2 :</translation>
    </message>
    <message>
        <source>Address 3:</source>
        <translation>Adresse 3 :</translation>
    </message>
    <message>
        <source>City:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>State / Region:</source>
        <translation>État / Région :</translation>
    </message>
    <message>
        <source>Postal Code / Zip:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web :</translation>
    </message>
    <message>
        <source>Leave until later</source>
        <translation>Remettre à plus tard</translation>
    </message>
    <message>
        <source>Import from text or .csv file</source>
        <translation>Importer depuis un fichier texte ou .csv</translation>
    </message>
    <message>
        <source>Import from ACT!</source>
        <translation>Importer depuis ACT!</translation>
    </message>
    <message>
        <source>PROGRAM_NAME sends your e-mails through your office&apos;s outgoing (SMTP) mail server.  Where the settings of an e-mail account could be found in another e-mail program on this computer, they have been filled in below.</source>
        <translation>PROGRAM_NAME envoie vos e-mails par le serveur de courrier sortant (SMTP) de votre bureau.  Si les réglages d&apos;un compte de messagerie ont été trouvés dans un autre programme de messagerie de cet ordinateur, ils sont déjà saisis ci-dessous.</translation>
    </message>
    <message>
        <source>If your mail server asks you to log in, you can set this up afterwards in the E-mail settings of Options in the Tools menu.</source>
        <translation>Si votre serveur de messagerie demande une connexion, vous pourrez la configurer ensuite dans les réglages E-mail des Options du menu Outils.</translation>
    </message>
    <message>
        <source>Your E-mail Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>SMTP Server (in the Office)</source>
        <translation>Serveur SMTP (au bureau)</translation>
    </message>
    <message>
        <source>SMTP Port</source>
        <translation>Port SMTP</translation>
    </message>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations !</translation>
    </message>
    <message>
        <source>You have completed the Networking and Sharing Wizard successfully.</source>
        <translation>Vous avez terminé avec succès l&apos;assistant réseau et partage.</translation>
    </message>
    <message>
        <source>Please press &apos;Finish&apos; to return to Purvexa.</source>
        <translation>Veuillez cliquer sur &apos;Terminer&apos; pour revenir à Purvexa.</translation>
    </message>
    <message>
        <source>Please make a selection before preceeding with the Wizard.</source>
        <translation>Veuillez faire un choix avant de poursuivre avec l&apos;assistant.</translation>
    </message>
    <message>
        <source>Select the Database Shared Folder</source>
        <translation>Sélectionnez le dossier partagé de la base de données</translation>
    </message>
    <message>
        <source>When you have selected your Folder, PROGRAM_NAME will test it to ensure that it can access it correctly and will then set the Database Location to that Folder.</source>
        <translation>Lorsque vous aurez sélectionné votre dossier, PROGRAM_NAME le testera pour s&apos;assurer qu&apos;il peut y accéder correctement, puis y placera l&apos;emplacement de la base de données.</translation>
    </message>
    <message>
        <source>Please select the Shared Folder you wish to copy the PROGRAM_NAME Database to.</source>
        <translation>Veuillez sélectionner le dossier partagé vers lequel copier la base de données PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Please select the Shared Folder that the PROGRAM_NAME Database is located in.</source>
        <translation>Veuillez sélectionner le dossier partagé dans lequel se trouve la base de données PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>You have selected the same Folder that your PROGRAM_NAME Database is currently located in.  Please choose a different Folder for the Shared Folder.</source>
        <translation>Vous avez sélectionné le dossier dans lequel se trouve actuellement votre base de données PROGRAM_NAME.  Veuillez choisir un autre dossier comme dossier partagé.</translation>
    </message>
    <message>
        <source>You have selected the same Folder that your PROGRAM_NAME Database is currently located in.  Your Shared Folder will not be changed.</source>
        <translation>Vous avez sélectionné le dossier dans lequel se trouve actuellement votre base de données PROGRAM_NAME.  Votre dossier partagé ne sera pas modifié.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME was unable to find an Orders Database in the Folder you have selected.  Please check the Shared Folder location of the Database you wish to use.</source>
        <translation>PROGRAM_NAME n&apos;a trouvé aucune base de données de commandes dans le dossier sélectionné.  Veuillez vérifier l&apos;emplacement du dossier partagé de la base de données que vous souhaitez utiliser.</translation>
    </message>
    <message>
        <source>A problem occurred while attempting the Database Access Tests.  Please check the Permissions on your Shared Database Folder and ensure that it can be accessed normally.  Press &apos;Next&apos; again to reattempt the tests.</source>
        <translation>Un problème est survenu lors des tests d&apos;accès à la base de données.  Veuillez vérifier les autorisations de votre dossier partagé de la base de données et vous assurer qu&apos;il est accessible normalement.  Cliquez de nouveau sur &apos;Suivant&apos; pour relancer les tests.</translation>
    </message>
    <message>
        <source>The Database Access Tests have completed successfully!</source>
        <translation>Les tests d&apos;accès à la base de données se sont terminés avec succès !</translation>
    </message>
    <message>
        <source>The Networking and Sharing set-up did not complete.  PROGRAM_NAME goes on working with its original Database:</source>
        <translation>La configuration du réseau et du partage n&apos;a pas été terminée.  PROGRAM_NAME continue de travailler avec sa base de données d&apos;origine :</translation>
    </message>
    <message>
        <source>The copy of your Database that the Wizard made in the Shared Folder is still there, because another computer is working in that Folder.  Please make sure that nobody joins it, and delete it once it is no longer in use:</source>
        <translation>La copie de votre base de données que l&apos;assistant a créée dans le dossier partagé s&apos;y trouve encore, car un autre ordinateur travaille dans ce dossier.  Veillez à ce que personne ne la rejoigne, et supprimez-la dès qu&apos;elle n&apos;est plus utilisée :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not open its original Database again after copying it into the Shared Folder.  The copy of your Database that the Wizard made there has been left in place:</source>
        <translation>PROGRAM_NAME n&apos;a pas pu rouvrir sa base de données d&apos;origine après l&apos;avoir copiée dans le dossier partagé.  La copie de votre base de données faite par l&apos;assistant y a été laissée :</translation>
    </message>
    <message>
        <source>Transferring Order PDF&apos;s - Please Wait...</source>
        <translation>Transfert des PDF des commandes - Veuillez patienter...</translation>
    </message>
    <message>
        <source>Please select an Option before continuing.</source>
        <translation>Veuillez sélectionner une option avant de continuer.</translation>
    </message>
    <message>
        <source>A problem occurred while attempting the Shared Purchase Order PDF Folder Tests.  Please check the Permissions on your Shared Database Folder and ensure that it and all Subfolders can be accessed normally.  Press &apos;Next&apos; again to reattempt the tests.</source>
        <translation>Un problème est survenu lors des tests du dossier PDF partagé des bons de commande.  Veuillez vérifier les autorisations de votre dossier partagé de la base de données et vous assurer que lui et tous ses sous-dossiers sont accessibles normalement.  Cliquez de nouveau sur &apos;Suivant&apos; pour relancer les tests.</translation>
    </message>
    <message>
        <source>The Shared Purchase Order PDF Folder Tests have completed successfully!</source>
        <translation>Les tests du dossier PDF partagé des bons de commande se sont terminés avec succès !</translation>
    </message>
    <message>
        <source>Please make a selection before continuing.</source>
        <translation>Veuillez faire un choix avant de continuer.</translation>
    </message>
    <message>
        <source>Are you sure you want to close the Networking and Sharing Wizard?</source>
        <translation>Voulez-vous vraiment fermer l&apos;assistant réseau et partage ?</translation>
    </message>
    <message>
        <source>You have already setup your Networking and Sharing settings for PROGRAM_NAME.  Would you like to change your Networking and Sharing settings again?</source>
        <translation>Vous avez déjà configuré vos paramètres réseau et partage pour PROGRAM_NAME.  Souhaitez-vous modifier à nouveau vos paramètres réseau et partage ?</translation>
    </message>
    <message>
        <source>Use the Network and Sharing Wizard to share the Purvexa Orders Database throughout your Team.</source>
        <translation>Utilisez l&apos;assistant réseau et partage pour partager la base de données de commandes Purvexa dans toute votre équipe.</translation>
    </message>
    <message>
        <source>Download Complete!</source>
        <translation>Téléchargement terminé !</translation>
    </message>
    <message>
        <source>A problem occurred while downloading the Web Update.</source>
        <translation>Un problème s&apos;est produit lors du téléchargement de la mise à jour Web.</translation>
    </message>
    <message>
        <source>If you would like to Resume the Web Update Download, select the &apos;Resume Update&apos; button.  If you would like to update another time select the &apos;Cancel Update&apos; button.</source>
        <translation>Pour reprendre le téléchargement de la mise à jour Web, choisissez le bouton « Reprendre la mise à jour ».  Pour mettre à jour une autre fois, choisissez le bouton « Annuler la mise à jour ».</translation>
    </message>
    <message>
        <source>Your PROGRAM_NAME Update is downloaded!  Please click on &quot;Install Update Now&quot; to install this new update.</source>
        <translation>Votre mise à jour de PROGRAM_NAME est téléchargée !  Veuillez cliquer sur « Installer la mise à jour maintenant » pour installer cette nouvelle mise à jour.</translation>
    </message>
    <message>
        <source>The checked Update has been saved as:</source>
        <translation>La mise à jour vérifiée a été enregistrée sous :</translation>
    </message>
    <message>
        <source>Its folder is now shown.  Please close all copies of PROGRAM_NAME, then open the Update there to install it.  Once the Update has finished, please start PROGRAM_NAME again as normal.</source>
        <translation>Son dossier est maintenant affiché.  Veuillez fermer toutes les copies de PROGRAM_NAME, puis ouvrir la mise à jour depuis ce dossier pour l&apos;installer.  Une fois la mise à jour terminée, redémarrez PROGRAM_NAME comme d&apos;habitude.</translation>
    </message>
    <message>
        <source>Are you sure you wish to cancel without installing the Web Update you have downloaded?</source>
        <translation>Voulez-vous vraiment annuler sans installer la mise à jour Web téléchargée ?</translation>
    </message>
    <message>
        <source>%1 KB of %2 KB in %3</source>
        <translation>%1 Ko sur %2 Ko en %3</translation>
    </message>
    <message>
        <source>%1 KB in %2</source>
        <translation>%1 Ko en %2</translation>
    </message>
    <message>
        <source>%1 KB/s</source>
        <translation>%1 Ko/s</translation>
    </message>
    <message>
        <source>You are now ready to start using PROGRAM_NAME.</source>
        <translation>Vous pouvez maintenant commencer à utiliser PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>To help you explore how PROGRAM_NAME works, some sample orders will also be created for you.</source>
        <translation>Pour vous aider à découvrir le fonctionnement de PROGRAM_NAME, quelques commandes d&apos;exemple seront également créées pour vous.</translation>
    </message>
    <message>
        <source>To review or change some of the selections you have made (and more!) you can go to Options in the Tools menu within PROGRAM_NAME.</source>
        <translation>Pour vérifier ou modifier vos choix (et bien plus !), ouvrez Options dans le menu Outils de PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>You must enter a Name and Company to continue.</source>
        <translation>Vous devez saisir un nom et une société pour continuer.</translation>
    </message>
    <message>
        <source>Please note that the Name and Company settings are final and that you will not be able to change your settings after this point.&#xd;
&#xd;
Do you wish to continue?</source>
        <translation>Veuillez noter que le nom et la société sont définitifs et que vous ne pourrez plus modifier ces réglages par la suite.&#xd;
&#xd;
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Closing the Startup Wizard before it is complete will cause problems with PROGRAM_NAME and may stop it from running.  Do you wish to close the Startup Wizard?</source>
        <translation>Fermer l&apos;assistant de démarrage avant la fin causera des problèmes à PROGRAM_NAME et risque de l&apos;empêcher de fonctionner.  Voulez-vous fermer l&apos;assistant de démarrage ?</translation>
    </message>
    <message>
        <source>Please enter the SMTP Port as a whole number from 1 to 65535.  Most mail servers use port 25, 587 or 465.</source>
        <translation>Veuillez saisir le port SMTP sous forme de nombre entier de 1 à 65535.  La plupart des serveurs de messagerie utilisent le port 25, 587 ou 465.</translation>
    </message>
    <message>
        <source>The PROGRAM_NAME Database cannot be opened yet, so this import must be left until later.  Once PROGRAM_NAME has started, you can import from the Suppliers and Products menus.</source>
        <translation>La base de données de PROGRAM_NAME ne peut pas encore être ouverte, cette importation doit donc être remise à plus tard.  Une fois PROGRAM_NAME démarré, vous pourrez importer depuis les menus Fournisseurs et Produits.</translation>
    </message>
    <message>
        <source>An error occurred while moving the Orders to the Archive Database.  The Archive Database procedure has been aborted and your Database has been left as it was.</source>
        <translation>Une erreur s'est produite lors du déplacement des commandes vers la base d'archives.  L'archivage a été interrompu et votre base de données est restée inchangée.</translation>
    </message>
    <message>
        <source>The earlier Archive Database has been kept as:</source>
        <translation>L'ancienne base d'archives a été conservée sous :</translation>
    </message>
    <message>
        <source>The Database was replaced by another user while you were working. Nothing was stored.</source>
        <translation>La base de données a été remplacée par un autre utilisateur pendant que vous travailliez. Rien n'a été enregistré.</translation>
    </message>
    <message>
        <source>The Database file is damaged. Nothing was stored.</source>
        <translation>Le fichier de la base de données est endommagé. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>The Folder you have selected already holds a file named &quot;KavelundPurvexa.mdb&quot; that PROGRAM_NAME cannot read as an Orders Database.  PROGRAM_NAME will not replace it.  Please choose a different Folder for the Shared Folder.</source>
        <translation>Le dossier sélectionné contient déjà un fichier nommé « KavelundPurvexa.mdb » que PROGRAM_NAME ne peut pas lire comme base de données de commandes.  PROGRAM_NAME ne le remplacera pas.  Veuillez choisir un autre dossier comme dossier partagé.</translation>
    </message>
    <message>
        <source>The Folder you have selected already holds a PROGRAM_NAME Orders Database (Orders: %1, last changed: %2).  PROGRAM_NAME will not replace it.

Would you like to join this Database instead?  Choose &apos;No&apos; to select a different Folder.</source>
        <translation>Le dossier sélectionné contient déjà une base de données de commandes PROGRAM_NAME (commandes : %1, dernière modification : %2).  PROGRAM_NAME ne la remplacera pas.

Souhaitez-vous plutôt rejoindre cette base de données ?  Choisissez « Non » pour sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME cannot find the Folder &quot;%1&quot;.  Please check that it can still be reached, or select a different Folder.</source>
        <translation>PROGRAM_NAME ne trouve pas le dossier « %1 ».  Veuillez vérifier qu&apos;il est toujours accessible, ou sélectionnez un autre dossier.</translation>
    </message>
    <message>
        <source>no field in double quotes</source>
        <translation>aucun champ entre guillemets doubles</translation>
    </message>
    <message>
        <source>every field is empty</source>
        <translation>tous les champs sont vides</translation>
    </message>
    <message>
        <source>the number of fields (%1) differs from the first record's (%2)</source>
        <translation>le nombre de champs (%1) diffère de celui du premier enregistrement (%2)</translation>
    </message>
    <message>
        <source>These lines of the file were not imported:</source>
        <translation>Ces lignes du fichier n'ont pas été importées :</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>... and %1 more lines.</source>
        <translation>... et %1 lignes de plus.</translation>
    </message>
    <message>
        <source>These lines of the file held more than %1 fields; only their first %1 fields were imported:</source>
        <translation>Ces lignes du fichier comptaient plus de %1 champs ; seuls leurs %1 premiers champs ont été importés :</translation>
    </message>
    <message>
        <source>%1 fields</source>
        <translation>%1 champs</translation>
    </message>
    <message>
        <source>No field was found in the first %1 lines of this file, read with the delimiter &quot;%2&quot;. Please choose the program that created the file, or a text file whose fields are parted by &quot;%2&quot;.</source>
        <translation>Aucun champ n'a été trouvé dans les %1 premières lignes de ce fichier, lu avec le séparateur « %2 ». Veuillez choisir le programme qui a créé le fichier, ou un fichier texte dont les champs sont séparés par « %2 ».</translation>
    </message>
    <message>
        <source>the price &quot;%1&quot; cannot be read</source>
        <translation>le prix « %1 » est illisible</translation>
    </message>
    <message>
        <source>the discount &quot;%1&quot; cannot be read</source>
        <translation>la remise « %1 » est illisible</translation>
    </message>
    <message>
        <source>Most values of the column &quot;%1&quot; (%2) cannot be read as numbers with the delimiter &quot;%3&quot; and the decimal mark &quot;%4&quot;, for example &quot;%5&quot;. Nothing has been imported. Please go back to the first page and choose how this file is written.</source>
        <translation>La plupart des valeurs de la colonne « %1 » (%2) ne peuvent pas être lues comme des nombres avec le séparateur « %3 » et le séparateur décimal « %4 », par exemple « %5 ». Rien n'a été importé. Veuillez revenir à la première page et choisir comment ce fichier est écrit.</translation>
    </message>
    <message>
        <source>the price &quot;%1&quot; is negative; a product&apos;s price cannot be below 0</source>
        <translation>le prix « %1 » est négatif ; le prix d’un produit ne peut pas être inférieur à 0</translation>
    </message>
    <message>
        <source>Most values of the column &quot;%1&quot; (%2) cannot be read as numbers with the decimal mark &quot;%3&quot;, for example &quot;%4&quot;. Nothing has been imported. Please go back to the first page and choose the decimal mark of this file.</source>
        <translation>La plupart des valeurs de la colonne « %1 » (%2) ne peuvent pas être lues comme des nombres avec le séparateur décimal « %3 », par exemple « %4 ». Rien n&apos;a été importé. Veuillez revenir à la première page et choisir le séparateur décimal de ce fichier.</translation>
    </message>
    <message>
        <source>the discount &quot;%1&quot; is negative; a supplier&apos;s discount cannot be below 0</source>
        <translation>la remise « %1 » est négative ; la remise d’un fournisseur ne peut pas être inférieure à 0</translation>
    </message>
    <message>
        <source>the discount &quot;%1&quot; is more than 100; a supplier&apos;s discount cannot be above 100 %</source>
        <translation>la remise « %1 » dépasse 100 ; la remise d’un fournisseur ne peut pas être supérieure à 100 %</translation>
    </message>
    <message>
        <source>The discount stored for the supplier &quot;%1&quot; is %2 %, which is not between 0 and 100. It has not been applied: this order has no discount. Please correct the supplier&apos;s discount in its details.</source>
        <translation>La remise enregistrée pour le fournisseur « %1 » est de %2 %, ce qui n’est pas compris entre 0 et 100. Elle n’a pas été appliquée : cette commande n’a pas de remise. Veuillez corriger la remise dans les informations du fournisseur.</translation>
    </message>
    <message>
        <source>This order&apos;s stored discount of %1 % is not between 0 and 100 and has not been applied: the order has no discount until one is chosen.</source>
        <translation>La remise enregistrée de cette commande, %1 %, n’est pas comprise entre 0 et 100 et n’a pas été appliquée : la commande n’a pas de remise tant qu’aucune n’est choisie.</translation>
    </message>
    <message>
        <source>%1 is not an ordinary file, but a folder, a pipe or a device.</source>
        <translation>%1 n'est pas un fichier ordinaire, mais un dossier, un tube ou un périphérique.</translation>
    </message>
    <message>
        <source>The table %1 could not be read: %2</source>
        <translation>La table %1 n'a pas pu être lue : %2</translation>
    </message>
    <message>
        <source>The table %1 is %2 MB, larger than the %3 MB that PROGRAM_NAME reads from a dBASE table.</source>
        <translation>La table %1 fait %2 Mo, plus que les %3 Mo que PROGRAM_NAME lit dans une table dBASE.</translation>
    </message>
    <message>
        <source>The memo file %1 is %2 MB, larger than the %3 MB that PROGRAM_NAME reads beside a dBASE table.</source>
        <translation>Le fichier mémo %1 fait %2 Mo, plus que les %3 Mo que PROGRAM_NAME lit à côté d'une table dBASE.</translation>
    </message>
    <message>
        <source>The file is too short to be a dBASE table.</source>
        <translation>Le fichier est trop court pour être une table dBASE.</translation>
    </message>
    <message>
        <source>The file is not a dBASE III or IV table.</source>
        <translation>Le fichier n'est pas une table dBASE III ou IV.</translation>
    </message>
    <message>
        <source>The table's header has a wrong length.</source>
        <translation>L'en-tête de la table a une longueur incorrecte.</translation>
    </message>
    <message>
        <source>The table's field list is cut short.</source>
        <translation>La liste des champs de la table est tronquée.</translation>
    </message>
    <message>
        <source>The table's field list is damaged.</source>
        <translation>La liste des champs de la table est endommagée.</translation>
    </message>
    <message>
        <source>The table's field list has no end.</source>
        <translation>La liste des champs de la table n'a pas de fin.</translation>
    </message>
    <message>
        <source>The table has no fields.</source>
        <translation>La table n'a aucun champ.</translation>
    </message>
    <message>
        <source>The table's record length does not match its fields.</source>
        <translation>La longueur d'enregistrement de la table ne correspond pas à ses champs.</translation>
    </message>
    <message>
        <source>The table is cut short: it should hold %1 records, but holds %2.</source>
        <translation>La table est tronquée : elle devrait contenir %1 enregistrements, mais n'en contient que %2.</translation>
    </message>
    <message>
        <source>The table has none of the columns of a contact table: %1.</source>
        <translation>La table n'a aucune des colonnes d'une table de contacts : %1.</translation>
    </message>
    <message>
        <source>The contact table names a language driver that PROGRAM_NAME does not know (%1), so its text is read as Western European (Windows-1252).  Letters of other alphabets may show wrongly.</source>
        <translation>La table de contacts indique un pilote de langue que PROGRAM_NAME ne connaît pas (%1) ; son texte est donc lu avec le jeu de caractères d'Europe occidentale (Windows-1252).  Les lettres d'autres alphabets risquent de mal s'afficher.</translation>
    </message>
    <message>
        <source>Ready to Import</source>
        <translation>Prêt pour l'importation</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; is not a valid web address.</source>
        <translation>L&apos;adresse « %1 » n&apos;est pas une adresse web valide.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; was not used: PROGRAM_NAME uses only secure (https) addresses for Web Update.</source>
        <translation>L&apos;adresse « %1 » n&apos;a pas été utilisée : PROGRAM_NAME n&apos;utilise que des adresses sécurisées (https) pour la mise à jour web.</translation>
    </message>
    <message>
        <source>The server sent the request on to &quot;%1&quot;, which is not a valid web address.</source>
        <translation>Le serveur a redirigé la demande vers « %1 », qui n&apos;est pas une adresse web valide.</translation>
    </message>
    <message>
        <source>The server sent the request on to &quot;%1&quot;, which was not followed: PROGRAM_NAME uses only secure (https) addresses for Web Update.</source>
        <translation>Le serveur a redirigé la demande vers « %1 », redirection qui n&apos;a pas été suivie : PROGRAM_NAME n&apos;utilise que des adresses sécurisées (https) pour la mise à jour web.</translation>
    </message>
    <message>
        <source>The server sent the request on too many times, the last time to &quot;%1&quot;, so it was not followed any further.</source>
        <translation>Le serveur a redirigé la demande trop de fois, en dernier vers « %1 » ; la redirection n&apos;a donc plus été suivie.</translation>
    </message>
    <message>
        <source>The Update File is %1 MB, larger than the %2 MB that PROGRAM_NAME accepts for an update, so it was not downloaded.</source>
        <translation>Le fichier de mise à jour fait %1 Mo, plus que les %2 Mo que PROGRAM_NAME accepte pour une mise à jour ; il n&apos;a donc pas été téléchargé.</translation>
    </message>
    <message>
        <source>Please quote price and confirm delivery time for the items above.</source>
        <translation>Merci de nous indiquer le prix et le délai de livraison des articles ci-dessus.</translation>
    </message>
    <message>
        <source>Please cancel the above Purchase Order.</source>
        <translation>Merci d&apos;annuler le bon de commande ci-dessus.</translation>
    </message>
    <message>
        <source>Please send me an update on the status of the above Purchase Order.</source>
        <translation>Merci de me faire savoir où en est le bon de commande ci-dessus.</translation>
    </message>
    <message>
        <source>Please reinstate the above Purchase Order.  If required please contact us for further information.</source>
        <translation>Merci de rétablir le bon de commande ci-dessus.  N&apos;hésitez pas à nous contacter pour tout complément d&apos;information.</translation>
    </message>
    <message>
        <source>Please cancel the above Quote Request.</source>
        <translation>Merci d&apos;annuler la demande de devis ci-dessus.</translation>
    </message>
    <message>
        <source>Please send me an update on the status of the above Quote Request.</source>
        <translation>Merci de me faire savoir où en est la demande de devis ci-dessus.</translation>
    </message>
    <message>
        <source>Please reinstate the above Quote Request.  If required please contact us for further information.</source>
        <translation>Merci de reprendre la demande de devis ci-dessus.  N&apos;hésitez pas à nous contacter pour tout complément d&apos;information.</translation>
    </message>
    <message>
        <source>Tax 1</source>
        <translation>Taxe 1</translation>
    </message>
    <message>
        <source>Tax 2</source>
        <translation>Taxe 2</translation>
    </message>
    <message>
        <source>Tax 1:</source>
        <translation>Taxe 1 :</translation>
    </message>
    <message>
        <source>Tax 2:</source>
        <translation>Taxe 2 :</translation>
    </message>
    <message>
        <source>For the attention of:</source>
        <translation>À l&apos;attention de :</translation>
    </message>
    <message>
        <source>Required Delivery Date:</source>
        <translation>Date de livraison souhaitée :</translation>
    </message>
    <message>
        <source>Order Description:</source>
        <translation>Description de la commande :</translation>
    </message>
    <message>
        <source>Purchaser:</source>
        <translation>Acheteur :</translation>
    </message>
    <message>
        <source>Order Detail</source>
        <translation>Détail de la commande</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Detail:</source>
        <translation>Détail :</translation>
    </message>
    <message>
        <source>Qty:</source>
        <translation>Qté :</translation>
    </message>
    <message>
        <source>Price:</source>
        <translation>Prix :</translation>
    </message>
    <message>
        <source>unit(s)</source>
        <translation>unité(s)</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>numéro :</translation>
    </message>
    <message>
        <source>Supplier Number:</source>
        <translation>N° de fournisseur :</translation>
    </message>
    <message>
        <source>Order Notes:</source>
        <translation>Remarques sur la commande :</translation>
    </message>
    <message>
        <source>Item:</source>
        <translation>Article :</translation>
    </message>
    <message>
        <source>Item Total:</source>
        <translation>Total article :</translation>
    </message>
    <message>
        <source>Payment Method:</source>
        <translation>Mode de paiement :</translation>
    </message>
    <message>
        <source>Quote Request Date:</source>
        <translation>Date de la demande de devis :</translation>
    </message>
    <message>
        <source>Delivery:</source>
        <translation>Livraison :</translation>
    </message>
    <message>
        <source>Order Update Request</source>
        <translation>Demande d&apos;état de la commande</translation>
    </message>
    <message>
        <source>Quote Request Update</source>
        <translation>Suivi de la demande de devis</translation>
    </message>
    <message>
        <source>Net Item Subtotal:</source>
        <translation>Sous-total net des articles :</translation>
    </message>
    <message>
        <source>Please enter your Report Footer in Options on the Tools menu.</source>
        <translation>Veuillez saisir le pied de page de vos bons de commande dans Options du menu Outils.</translation>
    </message>
    <message>
        <source>Please enter your Quote Report Footer in Options on the Tools menu.</source>
        <translation>Veuillez saisir le pied de page de vos demandes de devis dans Options du menu Outils.</translation>
    </message>
    <message>
        <source>Main Office:</source>
        <translation>Siège :</translation>
    </message>
    <message>
        <source>Fax: </source>
        <translation>Fax : </translation>
    </message>
    <message>
        <source>Quote Received</source>
        <translation>Devis reçu</translation>
    </message>
    <message>
        <source>Order Placed</source>
        <translation>Commande passée</translation>
    </message>
    <message>
        <source>Order Acknowledged</source>
        <translation>Commande confirmée</translation>
    </message>
    <message>
        <source>Goods Received</source>
        <translation>Marchandise reçue</translation>
    </message>
    <message>
        <source>Goods Checked</source>
        <translation>Marchandise contrôlée</translation>
    </message>
    <message>
        <source>OK to Pay</source>
        <translation>Bon à payer</translation>
    </message>
    <message>
        <source>Please see the attached Quotation Request [QUOTE_REQUEST_NO] and confirm price and delivery for the items.</source>
        <translation>Veuillez trouver ci-joint notre demande de devis [QUOTE_REQUEST_NO] et nous confirmer le prix et le délai de livraison des articles.</translation>
    </message>
    <message>
        <source>Thank you for sending your Quotation.</source>
        <translation>Merci pour votre devis.</translation>
    </message>
    <message>
        <source>[SALES_CONTACT]&#xd;
&#xd;
Please accept our order, [PURCHASE_ORDER_NO].  The order is attached.  Please acknowledge receipt of this order, also confirming the dispatch date.&#xd;
&#xd;
Thanks.</source>
        <translation>[SALES_CONTACT]&#xd;
&#xd;
Veuillez accepter notre commande [PURCHASE_ORDER_NO], jointe à ce message.  Merci d&apos;en accuser réception en nous confirmant la date d&apos;expédition.&#xd;
&#xd;
Merci.</translation>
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
Je vous confirme la bonne réception de notre commande [PURCHASE_ORDER_NO].&#xd;
&#xd;
&#xd;
Merci.</translation>
    </message>
    <message>
        <source>The backup copy is:
%1</source>
        <translation>La copie de sauvegarde se trouve ici :
%1</translation>
    </message>
    <message>
        <source>Go to First Page (Home)</source>
        <translation>Aller à la première page (Début)</translation>
    </message>
    <message>
        <source>Go to Previous Page (Page Up)</source>
        <translation>Aller à la page précédente (Page préc.)</translation>
    </message>
    <message>
        <source>Go to Next Page (Page Down)</source>
        <translation>Aller à la page suivante (Page suiv.)</translation>
    </message>
    <message>
        <source>Go to Last Page (End)</source>
        <translation>Aller à la dernière page (Fin)</translation>
    </message>
    <message>
        <source>Go to Page... (Ctrl+G)</source>
        <translation>Aller à la page... (Ctrl+G)</translation>
    </message>
    <message>
        <source>Zoom to Fit (Ctrl+0)</source>
        <translation>Zoom pleine page (Ctrl+0)</translation>
    </message>
    <message>
        <source>Zoom 100% (Ctrl+1)</source>
        <translation>Zoom 100% (Ctrl+1)</translation>
    </message>
    <message>
        <source>Zoom to Width (Ctrl+2)</source>
        <translation>Zoom pleine largeur (Ctrl+2)</translation>
    </message>
    <message>
        <source>Save As (Ctrl+Shift+S)</source>
        <translation>Enregistrer sous (Ctrl+Maj+S)</translation>
    </message>
    <message>
        <source>Save as PDF (Ctrl+S)</source>
        <translation>Enregistrer en PDF (Ctrl+S)</translation>
    </message>
    <message>
        <source>Print Setup (Ctrl+Shift+P)</source>
        <translation>Configuration de l'impression (Ctrl+Maj+P)</translation>
    </message>
    <message>
        <source>Print (Ctrl+P)</source>
        <translation>Imprimer (Ctrl+P)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fermer (Échap)</translation>
    </message>
    <message>
        <source>&amp;Suppliers</source>
        <translation>Fo&amp;urnisseurs</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Produits</translation>
    </message>
    <message>
        <source>&amp;Order Reminders</source>
        <translation>Rappels de &amp;commande</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>&amp;Administration</source>
        <translation>Ad&amp;ministration</translation>
    </message>
    <message>
        <source>Add Reminder (Ctrl+N)</source>
        <translation>Ajouter un rappel (Ctrl+N)</translation>
    </message>
    <message>
        <source>Edit Reminder (F2)</source>
        <translation>Modifier le rappel (F2)</translation>
    </message>
    <message>
        <source>Delete Reminder (Del)</source>
        <translation>Supprimer le rappel (Suppr)</translation>
    </message>
    <message>
        <source>Exit (Esc)</source>
        <translation>Quitter (Échap)</translation>
    </message>
    <message>
        <source>Save New Reminder (Ctrl+S)</source>
        <translation>Enregistrer le nouveau rappel (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save Reminder Changes (Ctrl+S)</source>
        <translation>Enregistrer les modifications du rappel (Ctrl+S)</translation>
    </message>
    <message>
        <source>Exit without Saving (Esc)</source>
        <translation>Quitter sans enregistrer (Échap)</translation>
    </message>
    <message>
        <source>More Commands</source>
        <translation>Autres commandes</translation>
    </message>
    <message>
        <source>Users may use the &quot;%1&quot; menu option to send information about their problem to Support.</source>
        <translation>Les utilisateurs peuvent utiliser l'option de menu « %1 » pour envoyer des informations sur leur problème au support.</translation>
    </message>
    <message>
        <source>To view the Supplier List report, select the &quot;%1&quot; menu option, then select the &quot;%2&quot; button on the Toolbar.</source>
        <translation>Pour afficher le rapport Liste des fournisseurs, choisissez l'option de menu « %1 », puis cliquez sur le bouton « %2 » de la barre d'outils.</translation>
    </message>
    <message>
        <source>View PDF</source>
        <translation>Afficher le PDF</translation>
    </message>
    <message>
        <source>View the Purchase Order PDF</source>
        <translation>Afficher le PDF du bon de commande</translation>
    </message>
    <message>
        <source>View the Quote Request PDF</source>
        <translation>Afficher le PDF de la demande de devis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>Add Supplier</source>
        <translation>Ajouter un fournisseur</translation>
    </message>
    <message>
        <source>Edit Supplier</source>
        <translation>Modifier le fournisseur</translation>
    </message>
    <message>
        <source>Delete Supplier(s)</source>
        <translation>Supprimer le(s) fournisseur(s)</translation>
    </message>
    <message>
        <source>Import Supplier</source>
        <translation>Importer des fournisseurs</translation>
    </message>
    <message>
        <source>Export Supplier</source>
        <translation>Exporter les fournisseurs</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <source>Preview List</source>
        <translation>Aperçu de la liste</translation>
    </message>
    <message>
        <source>(No Price Description)</source>
        <translation>(Aucune description de prix)</translation>
    </message>
    <message>
        <source>%1 - No Products</source>
        <translation>%1 - Aucun produit</translation>
    </message>
    <message>
        <source>Field #%1</source>
        <translation>Champ n° %1</translation>
    </message>
    <message>
        <source>Normal Delivery</source>
        <translation>Livraison normale</translation>
    </message>
    <message>
        <source>Air Mail</source>
        <translation>Courrier aérien</translation>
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
        <translation>Transport standard</translation>
    </message>
    <message>
        <source>Express Carriage</source>
        <translation>Transport express</translation>
    </message>
    <message>
        <source>To be entered</source>
        <translation>À saisir</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facture</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Espèces</translation>
    </message>
    <message>
        <source>Credit Card</source>
        <translation>Carte de crédit</translation>
    </message>
    <message>
        <source>Cheque</source>
        <translation>Chèque</translation>
    </message>
    <message>
        <source>Debit Card</source>
        <translation>Carte de débit</translation>
    </message>
    <message>
        <source>Bank Transfer</source>
        <translation>Virement bancaire</translation>
    </message>
    <message>
        <source>(None)</source>
        <translation>(Aucun)</translation>
    </message>
    <message>
        <source>None Found</source>
        <translation>Aucun trouvé</translation>
    </message>
    <message>
        <source>Selected Currency:</source>
        <translation>Devise choisie :</translation>
    </message>
    <message>
        <source>Graph By:</source>
        <translation>Graphique par :</translation>
    </message>
    <message>
        <source>Dept/Proj Code:</source>
        <translation>Code service/projet :</translation>
    </message>
    <message>
        <source>Company Registration Number:</source>
        <translation>Numéro d'immatriculation :</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Customer's VAT/Tax No:</source>
        <translation>N° de TVA du client :</translation>
    </message>
    <message>
        <source>Item Subtotal:</source>
        <translation>Sous-total articles :</translation>
    </message>
    <message>
        <source>Rounding:</source>
        <translation>Arrondi :</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Order Detail:</source>
        <translation>Détail de la commande :</translation>
    </message>
    <message>
        <source>Purchase Order No.:</source>
        <translation>N° de bon de commande :</translation>
    </message>
    <message>
        <source>Quote Req. Descript.:</source>
        <translation>Descr. demande de devis :</translation>
    </message>
    <message>
        <source>Quote Req. Detail:</source>
        <translation>Détail demande de devis :</translation>
    </message>
    <message>
        <source>Quote Req. Notes:</source>
        <translation>Notes demande de devis :</translation>
    </message>
    <message>
        <source>Quote Req. Number:</source>
        <translation>N° demande de devis :</translation>
    </message>
    <message>
        <source>Tax Total:</source>
        <translation>Total des taxes :</translation>
    </message>
    <message>
        <source>Your Tax/VAT Number:</source>
        <translation>Votre n° de TVA :</translation>
    </message>
    <message>
        <source>Modern Layout - Purchase Order</source>
        <translation>Mise en page moderne - Bon de commande</translation>
    </message>
    <message>
        <source>Modern Layout - Quote Request</source>
        <translation>Mise en page moderne - Demande de devis</translation>
    </message>
    <message>
        <source>Print Extra Order Information %1:</source>
        <translation>Imprimer l'information de commande supplémentaire %1 :</translation>
    </message>
    <message>
        <source>Print Extra Quote Request Info %1:</source>
        <translation>Imprimer l'info supplémentaire de demande de devis %1 :</translation>
    </message>
    <message>
        <source>Print Order Footer (3 Lines Only):</source>
        <translation>Imprimer le pied de page de commande (3 lignes seulement) :</translation>
    </message>
    <message>
        <source>Print Quote Request Footer (3 Lines):</source>
        <translation>Imprimer le pied de page de demande de devis (3 lignes) :</translation>
    </message>
    <message>
        <source>Extra Order Information Text Alignment:</source>
        <translation>Alignement des infos de commande :</translation>
    </message>
    <message>
        <source>Extra Quote Request Info Alignment:</source>
        <translation>Alignement des infos de devis :</translation>
    </message>
    <message>
        <source>Report Footer Text Alignment:</source>
        <translation>Alignement du pied de page :</translation>
    </message>
    <message>
        <source>Purchase Order/Quote Request</source>
        <translation>Bon de commande/Demande de devis</translation>
    </message>
    <message>
        <source>Order deadline is before 5pm for next day delivery!</source>
        <translation>Commander avant 17 h pour une livraison le lendemain !</translation>
    </message>
    <message>
        <source>Remember to look out for free offers on website before ordering by phone.</source>
        <translation>Avant de commander par téléphone, penser à regarder les offres gratuites sur le site web.</translation>
    </message>
    <message>
        <source>Get the order sent on our DHL Parcel account</source>
        <translation>Faire expédier la commande sur notre compte DHL Colis</translation>
    </message>
    <message>
        <source>Telephone Sarah to say her red pens have been ordered</source>
        <translation>Appeler Sarah : ses stylos rouges sont commandés</translation>
    </message>
    <message>
        <source>Inquire about the free order gift</source>
        <translation>Se renseigner sur le cadeau offert avec la commande</translation>
    </message>
    <message>
        <source>E-mail Tom a copy of the order</source>
        <translation>Envoyer à Tom une copie de la commande par e-mail</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not read the Purchase Order and Quote Request Numbers already in the Database, so the shared numbering could not be moved on past them: the next Purchase Order Number %1 and the next Quote Request Number %2 may repeat numbers already used.  Please check them in Tools-&gt;Options-&gt;General-&gt;Order/Quote Request Numbers and set them after the highest numbers in use.</source>
        <translation>PROGRAM_NAME n'a pas pu lire les numéros de bons de commande et de demandes de devis déjà présents dans la base de données ; la numérotation partagée n'a donc pas pu être placée après eux : le prochain numéro de bon de commande %1 et le prochain numéro de demande de devis %2 peuvent répéter des numéros déjà utilisés.  Veuillez les vérifier dans Outils-&gt;Options-&gt;Général-&gt;Numéros de commande/demande de devis et les placer après les numéros les plus élevés déjà utilisés.</translation>
    </message>
    <message>
        <source>The Database already holds Purchase Orders or Quote Requests with the shared numbers' prefixes, so the shared numbering starts after them: the next Purchase Order Number is %1 and the next Quote Request Number is %2.</source>
        <translation>La base de données contient déjà des bons de commande ou des demandes de devis portant les préfixes des numéros partagés ; la numérotation partagée reprend donc après eux : le prochain numéro de bon de commande est %1 et le prochain numéro de demande de devis est %2.</translation>
    </message>
    <message>
        <source>The Database itself is damaged, so no copy of it can be made.  Start PROGRAM_NAME again: it checks the Database at start and offers to put your newest backup in its place.</source>
        <translation>La base de données elle-même est endommagée, aucune copie ne peut donc en être faite.  Redémarrez PROGRAM_NAME : il vérifie la base de données au démarrage et propose de mettre votre sauvegarde la plus récente à sa place.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has found that its Database below is damaged, and nothing has been written to it:</source>
        <translation>PROGRAM_NAME a constaté que la base de données ci-dessous est endommagée ; rien n'y a été écrit :</translation>
    </message>
    <message>
        <source>PROGRAM_NAME has found that its Database below is damaged.  What you stored before the damage was found has been written to it, and nothing has been written to it since:</source>
        <translation>PROGRAM_NAME a constaté que la base de données ci-dessous est endommagée.  Ce que vous avez enregistré avant que le dommage ne soit constaté y a été écrit ; rien n'y a été écrit depuis :</translation>
    </message>
    <message>
        <source>There is no backup from which PROGRAM_NAME could restore it.  If you keep a copy of your Database elsewhere, put it in the place of this file and start PROGRAM_NAME again.</source>
        <translation>Il n'existe aucune sauvegarde à partir de laquelle PROGRAM_NAME pourrait la restaurer.  Si vous conservez une copie de votre base de données ailleurs, placez-la à la place de ce fichier et redémarrez PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>None of its backups can take its place:

%1

If you keep a copy of your Database elsewhere, put it in the place of this file and start PROGRAM_NAME again.</source>
        <translation>Aucune de ses sauvegardes ne peut la remplacer :

%1

Si vous conservez une copie de votre base de données ailleurs, placez-la à la place de ce fichier et redémarrez PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>The newest backup of your Database was made on %1:

%2

Would you like PROGRAM_NAME to put this backup in the place of the damaged Database?  The damaged Database is kept as %3.  If you answer No, your Order Information will not be loaded.</source>
        <translation>La sauvegarde la plus récente de votre base de données date du %1 :

%2

Voulez-vous que PROGRAM_NAME mette cette sauvegarde à la place de la base de données endommagée ?  La base de données endommagée est conservée sous %3.  Si vous répondez Non, vos informations de commande ne seront pas chargées.</translation>
    </message>
    <message>
        <source>The newest intact backup of your Database was made on %1:

%2

Would you like PROGRAM_NAME to put this backup in the place of the damaged Database?  The damaged Database is kept as %3.  If you answer No, your Order Information will not be loaded.</source>
        <translation>La sauvegarde intacte la plus récente de votre base de données date du %1 :

%2

Voulez-vous que PROGRAM_NAME mette cette sauvegarde à la place de la base de données endommagée ?  La base de données endommagée est conservée sous %3.  Si vous répondez Non, vos informations de commande ne seront pas chargées.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because the Database file is damaged.</source>
        <translation>Vos commandes ne sont pas chargées, car le fichier de base de données est endommagé.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because the Database file is not a PROGRAM_NAME Database.</source>
        <translation>Vos commandes ne sont pas chargées, car le fichier de base de données n'est pas une base de données PROGRAM_NAME.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because the Database could not be opened.</source>
        <translation>Vos commandes ne sont pas chargées, car la base de données n'a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because the Database version is incompatible.</source>
        <translation>Vos commandes ne sont pas chargées, car la version de la base de données est incompatible.</translation>
    </message>
    <message>
        <source>Your Orders are not loaded because tables or columns of the Database are missing or of the wrong type.</source>
        <translation>Vos commandes ne sont pas chargées, car des tables ou des colonnes de la base de données manquent ou sont d'un type incorrect.</translation>
    </message>
    <message>
        <source>Please make sure that the backup folder may be written and has room for a copy of the Database, then either restart PROGRAM_NAME or use the File-&gt;Database-&gt;Backup your Database option to create a successful Backup.</source>
        <translation>Veuillez vérifier que le dossier de sauvegarde est accessible en écriture et dispose de la place pour une copie de la base de données, puis redémarrez PROGRAM_NAME ou utilisez l'option Fichier-&gt;Base de données-&gt;Sauvegarder votre base de données pour créer une sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Please make sure that the local backup folder may be written and has room for a copy of the Database, then restart PROGRAM_NAME to create a successful Backup.</source>
        <translation>Veuillez vérifier que le dossier de sauvegarde local est accessible en écriture et dispose de la place pour une copie de la base de données, puis redémarrez PROGRAM_NAME pour créer une sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Each name that today's backup may take, from %1 to %2, is taken in the folder below by a folder, a link or another entry that is no backup file, and PROGRAM_NAME does not write over such an entry:</source>
        <translation>Chaque nom que peut prendre la sauvegarde d'aujourd'hui, de %1 à %2, est occupé dans le dossier ci-dessous par un dossier, un lien ou une autre entrée qui n'est pas un fichier de sauvegarde, et PROGRAM_NAME n'écrase pas une telle entrée :</translation>
    </message>
    <message>
        <source>Please move or rename them, then either restart PROGRAM_NAME or use the File-&gt;Database-&gt;Backup your Database option to create a successful Backup.</source>
        <translation>Veuillez les déplacer ou les renommer, puis redémarrez PROGRAM_NAME ou utilisez l'option Fichier-&gt;Base de données-&gt;Sauvegarder votre base de données pour créer une sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Please move or rename them, then restart PROGRAM_NAME to create a successful Backup.</source>
        <translation>Veuillez les déplacer ou les renommer, puis redémarrez PROGRAM_NAME pour créer une sauvegarde réussie.</translation>
    </message>
    <message>
        <source>Please make sure that the backup folder may be written and has room for a copy of the Database, then back it up again.</source>
        <translation>Veuillez vérifier que le dossier de sauvegarde est accessible en écriture et dispose de la place pour une copie de la base de données, puis sauvegardez-la à nouveau.</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Séparateur :</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Comma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Semicolon (;)</source>
        <translation>Point-virgule (;)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Decimal &amp;mark:</source>
        <translation>Séparateur &amp;décimal :</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Point (.)</source>
        <translation>Point (.)</translation>
    </message>
    <message>
        <source>Pre&amp;view:</source>
        <translation>A&amp;perçu :</translation>
    </message>
    <message>
        <source>No field was found in the first %1 lines of this file, read with the delimiter &quot;%2&quot;. Please choose the delimiter that parts the fields of this file, or another file.</source>
        <translation>Aucun champ n'a été trouvé dans les %1 premières lignes de ce fichier, lu avec le séparateur « %2 ». Veuillez choisir le séparateur qui sépare les champs de ce fichier, ou un autre fichier.</translation>
    </message>
    <message>
        <source>Order Total (including Tax):</source>
        <translation>Total de la commande (taxes comprises) :</translation>
    </message>
    <message>
        <source>Price 1 currency</source>
        <translation>Devise du prix 1</translation>
    </message>
    <message>
        <source>Price 2 currency</source>
        <translation>Devise du prix 2</translation>
    </message>
    <message>
        <source>Price 3 currency</source>
        <translation>Devise du prix 3</translation>
    </message>
    <message>
        <source>Price 1 description</source>
        <translation>Description du prix 1</translation>
    </message>
    <message>
        <source>Price 2 description</source>
        <translation>Description du prix 2</translation>
    </message>
    <message>
        <source>Price 3 description</source>
        <translation>Description du prix 3</translation>
    </message>
    <message>
        <source>The file to import cannot be found:
%1</source>
        <translation>Le fichier à importer est introuvable :
%1</translation>
    </message>
    <message>
        <source>Due time</source>
        <translation>Heure d&apos;échéance</translation>
    </message>
    <message>
        <source>Reminder time</source>
        <translation>Heure de rappel</translation>
    </message>
    <message>
        <source>Order Authorised</source>
        <translation>Commande autorisée</translation>
    </message>
    <message>
        <source>Quote Authorised</source>
        <translation>Demande autorisée</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingénierie</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1 :</translation>
    </message>
    <message>
        <source>%1 Total:</source>
        <translation>Total %1 :</translation>
    </message>
    <message>
        <source>%1 %2:</source>
        <translation>%1 %2 :</translation>
    </message>
    <message>
        <source>Unit Price 1</source>
        <translation>Prix unitaire 1</translation>
    </message>
    <message>
        <source>Unit Price 2</source>
        <translation>Prix unitaire 2</translation>
    </message>
    <message>
        <source>Unit Price 3</source>
        <translation>Prix unitaire 3</translation>
    </message>
    <message>
        <source>PROGRAM_NAME Test Report</source>
        <translation>Rapport de test PROGRAM_NAME</translation>
    </message>
    <message>
        <source>SalesContact</source>
        <translation>Contact commercial</translation>
    </message>
    <message>
        <source>AccountNumber</source>
        <translation>Numéro de compte</translation>
    </message>
    <message>
        <source>CompanyName</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>EmailAddress</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>FirstName</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>LastName</source>
        <translation>Nom</translation>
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
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>InvoiceAddress1</source>
        <translation>Adresse de facturation 1</translation>
    </message>
    <message>
        <source>InvoiceAddress2</source>
        <translation>Adresse de facturation 2</translation>
    </message>
    <message>
        <source>InvoiceAddress3</source>
        <translation>Adresse de facturation 3</translation>
    </message>
    <message>
        <source>InvoiceCity</source>
        <translation>Ville de facturation</translation>
    </message>
    <message>
        <source>InvoicePostalCode</source>
        <translation>Code postal de facturation</translation>
    </message>
    <message>
        <source>InvoiceRegion</source>
        <translation>Région de facturation</translation>
    </message>
    <message>
        <source>InvoiceCountry</source>
        <translation>Pays de facturation</translation>
    </message>
    <message>
        <source>MaritalStatus</source>
        <translation>Situation familiale</translation>
    </message>
    <message>
        <source>SpouseName</source>
        <translation>Nom du conjoint</translation>
    </message>
    <message>
        <source>SpousesInterests</source>
        <translation>Centres d'intérêt du conjoint</translation>
    </message>
    <message>
        <source>ChildrenNames</source>
        <translation>Noms des enfants</translation>
    </message>
    <message>
        <source>Hometown</source>
        <translation>Ville d'origine</translation>
    </message>
    <message>
        <source>ContactsInterests</source>
        <translation>Centres d'intérêt du contact</translation>
    </message>
    <message>
        <source>CreationDate</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>EditDate</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>WebSite</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>VATNumber</source>
        <translation>Numéro de TVA</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valide</translation>
    </message>
    <message>
        <source>WorkPhone</source>
        <translation>Téléphone professionnel</translation>
    </message>
    <message>
        <source>WorkExtension</source>
        <translation>Poste</translation>
    </message>
    <message>
        <source>HomePhone</source>
        <translation>Téléphone personnel</translation>
    </message>
    <message>
        <source>MobilePhone</source>
        <translation>Téléphone portable</translation>
    </message>
    <message>
        <source>FaxNumber</source>
        <translation>Numéro de fax</translation>
    </message>
    <message>
        <source>SupplierNumber</source>
        <translation>Numéro de fournisseur</translation>
    </message>
    <message>
        <source>OrderCode</source>
        <translation>Code de commande</translation>
    </message>
    <message>
        <source>PriceLabel1</source>
        <translation>Libellé du prix 1</translation>
    </message>
    <message>
        <source>Price2</source>
        <translation>Prix 2</translation>
    </message>
    <message>
        <source>PriceLabel2</source>
        <translation>Libellé du prix 2</translation>
    </message>
    <message>
        <source>Price3</source>
        <translation>Prix 3</translation>
    </message>
    <message>
        <source>PriceLabel3</source>
        <translation>Libellé du prix 3</translation>
    </message>
    <message>
        <source>OrderUnits</source>
        <translation>Unités de commande</translation>
    </message>
    <message>
        <source>Order Reminder - %1</source>
        <translation>Rappel de commande - %1</translation>
    </message>
    <message>
        <source>Overdue Order Reminder - %1</source>
        <translation>Rappel de commande en retard - %1</translation>
    </message>
    <message>
        <source>Overdue Quote Request Reminder - %1</source>
        <translation>Rappel de demande de devis en retard - %1</translation>
    </message>
    <message>
        <source>Default Order Template</source>
        <translation>Modèle de commande par défaut</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Please select a Field Mapping for the %1 and %2 fields to continue.</source>
        <translation>Veuillez choisir une association pour les champs %1 et %2 pour continuer.</translation>
    </message>
    <message>
        <source>Please select a Field Mapping for the %1 field to continue.</source>
        <translation>Veuillez choisir une association pour le champ %1 pour continuer.</translation>
    </message>
    <message>
        <source>Click here to open - %1</source>
        <translation>Cliquez ici pour ouvrir « %1 »</translation>
    </message>
    <message>
        <source>Scroll Left</source>
        <translation>Défiler vers la gauche</translation>
    </message>
    <message>
        <source>Scroll Right</source>
        <translation>Défiler vers la droite</translation>
    </message>
    <message>
        <source>The backup %1 is damaged as well.</source>
        <translation>La sauvegarde %1 est également endommagée.</translation>
    </message>
    <message>
        <source>The backup %1 is no regular file (it may be a link to another file), so it is not restored.</source>
        <translation>La sauvegarde %1 n'est pas un fichier ordinaire (il peut s'agir d'un lien vers un autre fichier) ; elle n'est donc pas restaurée.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not copy the backup %1 to %2.</source>
        <translation>PROGRAM_NAME n'a pas pu copier la sauvegarde %1 vers %2.</translation>
    </message>
    <message>
        <source>The backup %1 holds no Database version PROGRAM_NAME can read.</source>
        <translation>La sauvegarde %1 ne contient aucune version de base de données que PROGRAM_NAME puisse lire.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not keep the Database %1 as %2.</source>
        <translation>PROGRAM_NAME n'a pas pu conserver la base de données %1 sous %2.</translation>
    </message>
    <message>
        <source>PROGRAM_NAME could not put the copy %1 in the place of the Database %2.</source>
        <translation>PROGRAM_NAME n'a pas pu mettre la copie %1 à la place de la base de données %2.</translation>
    </message>
    <message>
        <source>The table %1 holds %2 records, more than the %3 that PROGRAM_NAME reads from a dBASE table.</source>
        <translation>La table %1 contient %2 enregistrements, plus que les %3 que PROGRAM_NAME lit dans une table dBASE.</translation>
    </message>
    <message>
        <source>Some rows of this file hold more than %1 fields (line %2 holds %3). Only the first %1 fields of a row are read: the fields after them cannot be linked here and are not imported.</source>
        <translation>Certaines lignes de ce fichier contiennent plus de %1 champs (la ligne %2 en contient %3). Seuls les %1 premiers champs d&apos;une ligne sont lus : les champs suivants ne peuvent pas être mis en correspondance ici et ne sont pas importés.</translation>
    </message>
    <message>
        <source>the line is longer than %1 MB and was not read</source>
        <translation>la ligne dépasse %1 Mo et n&apos;a pas été lue</translation>
    </message>
    <message>
        <source>the record that begins on this line is longer than %1 MB and was not read</source>
        <translation>l&apos;enregistrement qui commence à cette ligne dépasse %1 Mo et n&apos;a pas été lu</translation>
    </message>
    <message>
        <source>The record that begins on line %1 of this file is longer than %2 MB, more than any row of this import holds. The preview leaves it out, and so does the import.</source>
        <translation>L&apos;enregistrement qui commence à la ligne %1 de ce fichier dépasse %2 Mo, plus que ne contient jamais une ligne de cette importation. L&apos;aperçu l&apos;ignore, et l&apos;importation aussi.</translation>
    </message>
    <message>
        <source>Line %1 of this file is longer than %2 MB, more than any row of this import holds. The preview shows only the lines before it, and the import leaves it out.</source>
        <translation>La ligne %1 de ce fichier dépasse %2 Mo, plus que ne contient jamais une ligne de cette importation. L&apos;aperçu n&apos;affiche que les lignes qui la précèdent, et l&apos;importation l&apos;ignore.</translation>
    </message>
    <message>
        <source>The path of the folder and the name of the file together are longer than the file system allows.</source>
        <translation>Le chemin du dossier et le nom du fichier sont ensemble plus longs que ce que le système de fichiers autorise.</translation>
    </message>
    <message>
        <source>Please choose a PDF Folder with a shorter path in Options in the Tools menu.</source>
        <translation>Veuillez choisir un dossier PDF au chemin plus court dans les Options du menu Outils.</translation>
    </message>
    <message>
        <source>None of the selected Suppliers has been deleted.</source>
        <translation>Aucun des fournisseurs sélectionnés n'a été supprimé.</translation>
    </message>
    <message>
        <source>These Suppliers have been deleted:</source>
        <translation>Ces fournisseurs ont été supprimés :</translation>
    </message>
    <message>
        <source>These Suppliers are being used for one or more Order(s) or Product(s) and have been kept:</source>
        <translation>Ces fournisseurs sont utilisés par une ou plusieurs commandes ou un ou plusieurs produits et ont été conservés :</translation>
    </message>
    <message>
        <source>To delete them, please remove any Orders or Products to which they are allocated first.</source>
        <translation>Pour les supprimer, veuillez d'abord retirer les commandes ou produits auxquels ils sont attribués.</translation>
    </message>
    <message>
        <source>These Suppliers have been kept, as an error occurred while deleting them:</source>
        <translation>Ces fournisseurs ont été conservés, car une erreur s'est produite lors de leur suppression :</translation>
    </message>
    <message>
        <source>The Automatic Database Backup below is no regular file (it may be a link to another file), so PROGRAM_NAME does not restore it:</source>
        <translation>La sauvegarde automatique de la base de données ci-dessous n'est pas un fichier ordinaire (il peut s'agir d'un lien vers un autre fichier) ; PROGRAM_NAME ne la restaure donc pas :</translation>
    </message>
    <message>
        <source>The Manual Database Backup below is no regular file (it may be a link to another file), so PROGRAM_NAME does not restore it:</source>
        <translation>La sauvegarde manuelle de la base de données ci-dessous n'est pas un fichier ordinaire (il peut s'agir d'un lien vers un autre fichier) ; PROGRAM_NAME ne la restaure donc pas :</translation>
    </message>
    <message>
        <source>The Automatic Database Backup below is damaged, so PROGRAM_NAME cannot restore it:</source>
        <translation>La sauvegarde automatique de la base de données ci-dessous est endommagée ; PROGRAM_NAME ne peut donc pas la restaurer :</translation>
    </message>
    <message>
        <source>The Manual Database Backup below is damaged, so PROGRAM_NAME cannot restore it:</source>
        <translation>La sauvegarde manuelle de la base de données ci-dessous est endommagée ; PROGRAM_NAME ne peut donc pas la restaurer :</translation>
    </message>
    <message>
        <source>There is no intact backup from which PROGRAM_NAME could restore your Database, so nothing has been restored.</source>
        <translation>Il n'existe aucune sauvegarde intacte à partir de laquelle PROGRAM_NAME pourrait restaurer votre base de données ; rien n'a donc été restauré.</translation>
    </message>
    <message>
        <source>The newest intact backup of your Database was made on %1:

%2

Are you sure that you want to completely replace the current database with this backup instead?</source>
        <translation>La sauvegarde intacte la plus récente de votre base de données date du %1 :

%2

Voulez-vous vraiment remplacer entièrement la base de données actuelle par cette sauvegarde à la place ?</translation>
    </message>
</context>
</TS>
