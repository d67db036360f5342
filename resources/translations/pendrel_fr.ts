<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informations sur le produit</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Version de Pendrel</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Date de la version de Pendrel</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Droits d&apos;auteur</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>Nom d&apos;hôte du projecteur</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>Immersive sound renderer</source>
        <translation>Moteur de rendu du son immersif</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>Récupérer le certificat</translation>
    </message>
    <message>
        <source>Save certificate</source>
        <translation>Enregistrer le certificat</translation>
    </message>
</context>
<context>
    <name>CAlternativeClipWidget</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrer par</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>Voulez-vous supprimer ce clip d&apos;entrée&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>contenu alternatif - modification non enregistrée - clip d&apos;origine conservé</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>contenu alternatif - modification non enregistrée - clip d&apos;origine non restauré</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>Le filtre appliqué n&apos;a renvoyé aucun clip</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>Aucun clip d&apos;entrée disponible</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>certificat - impossible d&apos;écrire le fichier - certificat non enregistré</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>certificat - certificat vide reçu - certificat non enregistré</translation>
    </message>
</context>
<context>
    <name>CClipSelectionWidget</name>
    <message>
        <source>Shows</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Compositions</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>Sélectionner un élément à lire</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>Espace disque :</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Compositions</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Items to delete: %1</source>
        <translation>Éléments à supprimer : %1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>Masqués par le filtre, non supprimés : %2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CCplWidget</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Date d&apos;importation</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validité</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format d&apos;image</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Supprimer clés</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>Aucune composition disponible</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>Le filtre n&apos;a retourné aucune composition</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>La composition ne peut pas être ouverte dans le lecteur en mode programmé.</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>La composition ne peut pas être ouverte dans le lecteur en mode esclave.</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>La composition ne peut pas être ouverte dans le lecteur dans son état actuel.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>Composition non chiffrée</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>Supprimer toutes les clés de cette composition&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Insérer</translation>
    </message>
</context>
<context>
    <name>CCustomAddInputClipDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>Modifier le contenu alternatif</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>Créer un contenu alternatif</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Duration must be greator then 0</source>
        <translation>La durée doit être supérieure à 0</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>Contenu IP en direct</translation>
    </message>
    <message>
        <source>LAN 1</source>
        <translation>LAN 1</translation>
    </message>
    <message>
        <source>LAN 2</source>
        <translation>LAN 2</translation>
    </message>
    <message>
        <source>Enter valid IP</source>
        <translation>Saisissez une IP valide</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>Saisissez un port valide</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>Choisir dans la liste</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Text PID</source>
        <translation>PID texte</translation>
    </message>
    <message>
        <source>Audio delay</source>
        <translation>Retard audio</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>Saisissez une description valide</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>Saisissez une description unique</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>Mise à jour des listes de PID</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>Listes de PID mises à jour</translation>
    </message>
</context>
<context>
    <name>CCustomFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Créer un dossier</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>Saisissez le nom du dossier&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Saisissez un nom sans &apos;/&apos; qui ne soit ni &apos;.&apos; ni &apos;..&apos;.</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>Ce dossier n&apos;est plus disponible. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>Impossible de créer le dossier &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>Aucun contenu à afficher</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Ouvrir dans le lecteur</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>The list could not be read from the server</source>
        <translation>La liste n&apos;a pas pu être lue depuis le serveur</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>Mise à jour de la base de contenus en cours... &lt;br&gt;Cette opération peut prendre quelques minutes. Veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>CDeleteResponseGetterDialog</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>Faire de même pour les </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation> suivantes en conflit.</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>compositions</translation>
    </message>
    <message>
        <source>show</source>
        <translation>séances</translation>
    </message>
    <message>
        <source>key</source>
        <translation>clés</translation>
    </message>
</context>
<context>
    <name>CDeleteRun</name>
    <message>
        <source>Deleted: %1</source>
        <translation>Supprimés : %1</translation>
    </message>
    <message>
        <source>Not deleted, error %1: %2</source>
        <translation>Non supprimés, erreur %1 : %2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos; existe déjà.&lt;br&gt;Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>Vérification du système de fichiers en cours</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>Interrompre la vérification</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>rapport d&apos;état - impossible d&apos;écrire le fichier - rapport non enregistré</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>Tâches d&apos;importation</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage externe</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>Espace disque :</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>Lancer l&apos;importation maintenant</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>Impossible de lancer cette tâche d&apos;importation.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>Abandonner et supprimer</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>Impossible d&apos;abandonner cette tâche.</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Date d&apos;importation</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validité</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>Décentrement de l&apos;objectif</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>Mise au point de l&apos;objectif</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>Zoom de l&apos;objectif</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>Nom de l&apos;objectif</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>Description de l&apos;objectif</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>Les informations de l&apos;objectif n&apos;ont pas pu être lues depuis le serveur : %1. Le nom et la description affichés sont ceux de la dernière lecture.</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>Mode de sortie lumineuse</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>Gradation de la source lumineuse</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>Footlamberts cible</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>CLO</source>
        <translation>CLO</translation>
    </message>
    <message>
        <source>The light output mode could not be read from the projector.</source>
        <translation>Le mode de sortie lumineuse n'a pas pu être lu sur le projecteur.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Relire</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>La liste n&apos;a pas pu être lue depuis le serveur : %1. Les lignes affichées sont celles de la dernière lecture et n&apos;acceptent aucune modification tant qu&apos;elle n&apos;est pas lue.</translation>
    </message>
</context>
<context>
    <name>CLogCalendar</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CLoginWidget</name>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>Saisir utilisateur et mot de passe</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Connexion à</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>Connecté à </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>Le champ serveur est vide</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>Le champ mot de passe est vide</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>Authentifié</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>pas au format PEM</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>UTF-16, pas UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop volumineux</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>lisible par d&apos;autres (mode 0600 requis)</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>refusé par OpenSSL</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>Fichier CA %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>Fichier de mot de passe %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>Veuillez patienter, fermeture : enregistrement des fichiers de la console</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>Veuillez patienter, fermeture : enregistrement du planning</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>Veuillez patienter, déconnexion en cours</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>Veuillez patienter : enregistrement des modifications du planning</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>La connexion au serveur a été interrompue.</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>Session expirée</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>Le rôle de l&apos;utilisateur a été modifié.</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - incohérence des disques</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Aucune erreur</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>non configuré</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>non connecté</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>connecté</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>en erreur</translation>
    </message>
</context>
<context>
    <name>CMonitoringWidget</name>
    <message>
        <source>Projector</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>Aucun message d&apos;état</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrer par</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravité</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Entretien</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Exploitation</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>Exporter le rapport d&apos;état</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>État du stockage</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>Espace utilisé</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>Progression de la reconstruction</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>Le moteur de rendu du son immersif est</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>Le filtre appliqué n&apos;a renvoyé aucun message d&apos;état</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exporter les journaux</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>Analyse rapide</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>Progression de l&apos;analyse :</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Date d&apos;émission</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrer par</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Compositions</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Valides</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Ouvrir dans le lecteur</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>Choisir une source</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>Analyser toutes les sources</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Analyse : %1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>Liste interrompue</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>Liste du stockage interrompue</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>La réponse du serveur n&apos;a pas pu être lue : la liste contient ce qui a été trouvé avant l&apos;interruption.</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>requête refusée par le serveur</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>requête %1 refusée par le serveur</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Pas de réponse du serveur</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>La connexion a été coupée : la requête n&apos;a peut-être pas été exécutée.</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Se reconnecter</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>Décalage du repère</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mn</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sec.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialogFrame</name>
    <message>
        <source>Frames</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>CPlaceHolderKindDialog</name>
    <message>
        <source>Change kind</source>
        <translation>Changer le type</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>Choisissez le nouveau type</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>Enregistrer la séance</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>« %1 » n&apos;est pas enregistrée : son document de séance dépasserait les %2 Mio que la console peut rouvrir. Retirez des clips ou des cues pour l&apos;enregistrer.</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Masquer l&apos;automatisation</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Afficher l&apos;automatisation</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Enregistrer la séance</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
Do you want to save?</source>
        <translation>La séance contient des modifications non enregistrées.
Voulez-vous les enregistrer ?</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>Séance non enregistrée</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>La séance contient des modifications non enregistrées.
Le serveur est injoignable : elles ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>Garder pour la prochaine connexion</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>La séance contient des modifications non enregistrées.
Elles ne pourront être enregistrées qu&apos;après une nouvelle connexion.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>« %1 » n&apos;a pas pu être gardée pour la prochaine connexion : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>« %1 », gardée lors de la dernière connexion, est de nouveau ouverte dans l&apos;éditeur. Enregistrez-la pour la conserver.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>« %1 », gardée lors d&apos;une connexion précédente, n&apos;est pas ouverte : l&apos;éditeur contient un autre show. Elle reste dans son fichier %2 pour la prochaine connexion, sauf si un autre show est gardé à sa place.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>« %1 », gardée par %2 le %3, est de nouveau ouverte dans l&apos;éditeur. Enregistrez-la pour la conserver.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>« %1 » avait été supprimée sur le serveur : l&apos;enregistrement l&apos;a recréée.</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>La séance gardée lors d&apos;une connexion précédente ne peut pas être ouverte ; son fichier %1 est laissé tel quel : %2.</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>Nom de la séance </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titre de la séance</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>Une séance porte déjà ce nom.</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>Changer la durée</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>Changer le type</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>Changer le décalage</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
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
        <source>Remove clip</source>
        <translation>Retirer le clip</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>Voulez-vous retirer ce clip&#xa0;?</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>Retirer le clip d&apos;entrée</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>Voulez-vous retirer ce clip d&apos;entrée&#xa0;?</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>Retirer le repère</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>Voulez-vous retirer ce repère&#xa0;?</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>Durée du clip noir</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>Durée de l&apos;emplacement réservé</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>Changer le décalage du repère</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>Décalage du repère</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> sans titre*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>Démarrer ici</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Masquer l&apos;automatisation</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Afficher l&apos;automatisation</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>Le lecteur est en mode planificateur.</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>Le lecteur est en mode esclave.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CPlayerWidget</name>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>Entrée du lecteur multimédia non sélectionnée</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>Le contenu sélectionné n&apos;est pas importé</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>Le lecteur s&apos;est arrêté brutalement pendant la lecture d&apos;une séance. Appuyez sur le bouton « Récupérer » pour recharger la séance à la dernière position connue.</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>Aucune séance planifiée</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>Prochaine séance</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Définir la position</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>Nombre maximal de lectures atteint</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>la lecture ne peut commencer qu&apos;à partir de la position </translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>La séance sélectionnée n&apos;a pas pu être lue : %1. Elle est redemandée.</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>Projection</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisation</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mire</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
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
        <source>Projector</source>
        <translation>Projecteur</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>Voulez-vous mettre le projecteur en veille&#xa0;?</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>La liste de cet élément n&apos;a pas pu être lue depuis le serveur : %1. Ces propriétés sont celles de la dernière lecture et ne sont peut-être plus celles du serveur.</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Fenêtre de validité</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>Prêt à la lecture</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>Lecture impossible - élément manquant</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>Lecture impossible - clé manquante</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>Lecture impossible - clé non conforme au certificat local</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>Lecture impossible - corrompu, peut causer des problèmes de lecture</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>Lecture impossible</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>Non OK - valide ultérieurement</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>Non OK - clé manquante</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>OK - expiration proche</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>lisible - corrompu, peut causer des problèmes de lecture</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>Non OK - expirée</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>Non OK - élément manquant</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>Non OK - clé non conforme au certificat local</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>Non OK - corrompue</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>État de la séance</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>État du son immersif</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>Son immersif</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>Début de la séance</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>Fin de la séance</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>Version du contenu</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>État du clip</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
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
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>Date d&apos;importation</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>Langue audio</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Langue des sous-titres</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>Langue des légendes</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Classifications</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>Format audio</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Rapport d&apos;image</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Émetteur</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Date d&apos;émission</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>Logiciel de création</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Taille totale</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>Nombre maximal de lectures </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>Lectures restantes </translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Cpl Id</source>
        <translation>ID de CPL</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>Espace de noms</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>État de la clé</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>URL du stockage externe</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>État de la tâche d&apos;importation</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>Taille restant à importer</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>aucune réponse n&apos;a pu être lue depuis le serveur</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>refusé par le serveur avec l&apos;erreur %1</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>refusé par le serveur avec l&apos;erreur %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CRenameDialog</name>
    <message>
        <source>Enter new title</source>
        <translation>Saisissez le nouveau titre</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Reprendre la copie du serveur</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>Planning modifié sur le serveur</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>Le planning du %1 a été modifié sur le serveur depuis sa lecture ici.</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>Le remplacer par les modifications faites ici, reprendre la copie du serveur (les modifications faites ici sont perdues) ou annuler (elles restent ici non enregistrées) ?</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>Quitter sans elles</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>Le serveur n’a pas confirmé les modifications du planning de :</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>« Rester » les conserve et la console les enregistrera à nouveau.</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>Planning non enregistré</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>le serveur est injoignable</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>refusées par le serveur (%1)</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>pas encore de réponse du serveur</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>modifié sur le serveur depuis sa lecture ici</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>Voir le jour</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Déplacer jour</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Copier jour</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Effacer jour</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>aucune réponse exploitable</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>Non lus depuis le serveur (%1)&#xa0;: %2. Ces jours n&apos;affichent rien et ne peuvent pas être modifiés tant qu&apos;ils ne sont pas lus.</translation>
    </message>
</context>
<context>
    <name>CSchedulerScene</name>
    <message>
        <source>View week</source>
        <translation>Voir la semaine</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Déplacer jour</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Copier jour</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Effacer jour</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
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
        <source>Overwrite the day?</source>
        <translation>Écraser le jour&#xa0;?</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>Retirer la séance</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>Voulez-vous retirer cette séance du planning&#xa0;?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Séance</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>impossible de planifier dans le passé </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>Le %1 n&apos;a pas pu être lu depuis le serveur&#xa0;; il ne peut pas être modifié tant qu&apos;il n&apos;est pas lu.</translation>
    </message>
</context>
<context>
    <name>CSchedulerWidget</name>
    <message>
        <source>Shows</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>scheduler - save not confirmed at logout - changes of %1 may be lost</source>
        <translation>planificateur - enregistrement non confirmé à la déconnexion - les modifications du %1 peuvent être perdues</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>paramètres - impossible d&apos;écrire le fichier de paramètres - langue non modifiée</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>paramètres - impossible d&apos;écrire le fichier de paramètres - paramètres d&apos;importation non conservés</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>Paramètres de langue</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>Sélectionnez la nouvelle langue de l&apos;application</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>Paramètres d&apos;importation</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>Profondeur maximale des dossiers</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>Analyser les fichiers MXF</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>Analyser les sous-dossiers ASSETMAP</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>Impossible de lire entièrement le fichier de paramètres : les valeurs affichées ne sont peut-être pas celles enregistrées</translation>
    </message>
</context>
<context>
    <name>CShowBrowserWidget</name>
    <message>
        <source>Shows</source>
        <translation>Séances</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Compositions</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spéciaux</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>Repères</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternatif</translation>
    </message>
</context>
<context>
    <name>CShowConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Reprendre la copie du serveur</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show changed on the server</source>
        <translation>Séance modifiée sur le serveur</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>La séance « %1 » a été modifiée sur le serveur depuis son ouverture ici.&lt;br&gt;La remplacer, reprendre la copie du serveur (les modifications faites ici sont perdues) ou enregistrer les modifications faites ici sous un autre nom ?</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>Durée de la séance</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>« %1 » n&apos;a pas pu être ouverte : %2.</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
</context>
<context>
    <name>CShowTimeDialog</name>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Heure de la séance</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>Impossible de planifier dans le passé</translation>
    </message>
</context>
<context>
    <name>CShowWidget</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Date d&apos;importation</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validité</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Planifier</translation>
    </message>
    <message>
        <source>Export show</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>No shows available</source>
        <translation>Aucune séance disponible</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>Le filtre n&apos;a retourné aucune séance</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmation de suppression</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Voulez-vous vraiment supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>La séance ne peut pas être ouverte dans le lecteur en mode programmé.</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>La séance ne peut pas être ouverte dans le lecteur en mode esclave.</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>La séance ne peut pas être ouverte dans le lecteur dans son état actuel.</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>Export de séance - fichier non écrit - séance non exportée</translation>
    </message>
</context>
<context>
    <name>CSortFilterListWidget</name>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrer par</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>Lisible</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>Non lisible</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>Valide plus tard</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Immersif</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Non immersif</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>La composition/séance ne peut pas être ouverte dans l&apos;état actuel du lecteur.</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>Composition/séance corrompue. Des images corrompues peuvent causer&lt;br&gt;des répétitions d&apos;images, des artefacts ou d&apos;autres problèmes de lecture.</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Insérer</translation>
    </message>
</context>
<context>
    <name>CStereoscopicOutputModeDialog</name>
    <message>
        <source>Enter new Stereoscopic Output Mode</source>
        <translation>Saisissez le nouveau mode de sortie stéréoscopique</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>Les stockages externes n&apos;ont pas pu être lus depuis le serveur : %1. Les sources proposées sont celles de la dernière lecture.</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>Le listage de %1 n&apos;a pas pu être lu depuis le serveur : %2. Les lignes affichées ont été trouvées auparavant et ne peuvent être cochées pour l&apos;ingest qu&apos;après un nouveau listage.</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>L&apos;état du stockage n&apos;a pas pu être lu depuis le serveur : %1. Les valeurs affichées sont celles de la dernière lecture.</translation>
    </message>
</context>
<context>
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>Sous-page</translation>
    </message>
</context>
<context>
    <name>CTestPatternWidget</name>
    <message>
        <source>More patterns</source>
        <translation>Autres mires</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>Mire active</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Mires</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Show editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planning</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>Mise à jour en cours... N&apos;éteignez pas le système</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>Redémarrer le serveur multimédia</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>Cette action redémarrera le serveur multimédia et arrêtera tous les processus actifs</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
Lecture : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
Importation : </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language settings</source>
        <translation>Paramètres de langue</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>Clé manquante</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>Corrompu</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>Élément manquant</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Non chiffré</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Vidé</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>Récupération en attente</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>Récupération en cours...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>Sélection en cours...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>Positionnement...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>Préparation de la lecture...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>Préparation de l&apos;arrêt...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>Préparation de la pause...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>Préparation de la reprise...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>Préparation du vidage...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>Récupération en attente...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>Importation en attente</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>En cours...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>Importation terminée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abandonné</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqué</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>Le contenu est&lt;br&gt;déjà présent.</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>Contenu non valide. Importation impossible.</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>Planificateur désactivé</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Sain</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Reconstruction</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>aucune erreur</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - erreur inattendue</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - arguments de commande non valides - commande refusée</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - erreur de communication interne</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - commande non prise en charge - commande refusée</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - système occupé - commande refusée</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - délai de l&apos;opération dépassé - commande interrompue</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - identifiants utilisateur non valides - connexion refusée</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - droits utilisateur insuffisants - commande refusée</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - aucun utilisateur connecté - commande refusée</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - utilisateur déjà connecté</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - session expirée - connexion requise</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - service non démarré</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - licence expirée</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - redémarrage du système requis</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>paramètres - format de paramètres non valide - paramètres refusés</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>paramètres - section de paramètres inconnue - paramètres refusés</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>paramètres - valeur de paramètre non valide - paramètres refusés</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>paramètres - paramètres en lecture seule - paramètres refusés</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>paramètres - échec de l&apos;écriture des paramètres - paramètres non enregistrés</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>paramètres - échec du test des paramètres - paramètres non appliqués</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>paramètres - test des paramètres déjà en cours - test refusé</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>paramètres - définition de paramètres non valide - définition refusée</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>paramètres - échec de la restauration des paramètres d&apos;usine - paramètres inchangés</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>paramètres - échec de la configuration réseau - paramètres non appliqués</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>paramètres - échec de la configuration du fuseau horaire - paramètres non appliqués</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>paramètres - certificat introuvable - impossible d&apos;exporter le certificat</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>paramètres - échec de l&apos;export du journal - journal non disponible</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>paramètres - fichier de paramètres introuvable - chargement impossible</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>projecteur - communication non initialisée - contrôle du projecteur désactivé</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>projecteur - échec de la commande</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>automatisation - moteur non disponible - traitement des repères refusé</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>automatisation - repère introuvable - traitement des repères refusé</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>automatisation - format de repère non valide - repère refusé</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>automatisation - appareil non connecté - repère non exécuté</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>automatisation - macro introuvable - macro non exécutée</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>automatisation - échec de l&apos;exécution du repère - repère non exécuté</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>automatisation - liste de repères pleine - repère refusé</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>stockage - le RAID est en panne - le stockage n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>stockage - taille de HDD incohérente - capacité totale du HDD non utilisée</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>stockage - taille de HDD incohérente</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>stockage - HDD manquant</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>stockage - panne de HDD</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>stockage - reconstruction du RAID en cours</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>stockage - RAID non configuré</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>stockage - stockage presque plein</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>stockage - stockage plein - impossible d&apos;importer le contenu</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>stockage - le RAID est dégradé</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>stockage - vérification du système de fichiers requise</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>vérification - contenu demandé introuvable</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>vérification - vérification du contenu déjà en cours - vérification refusée</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>vérification - contenu corrompu - impossible de lire le contenu</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>vérification - hachage incohérent - échec de la vérification du contenu</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>vérification - élément manquant - échec de la vérification du contenu</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>enregistrement de séance - format non valide - enregistrement de la séance refusé</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>enregistrement de séance - contenu introuvable - enregistrement de la séance refusé</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>enregistrement de séance - la séance existe déjà - enregistrement de la séance refusé</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>suppression - contenu introuvable - impossible de supprimer le contenu</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>suppression - contenu en cours d&apos;utilisation - impossible de supprimer le contenu</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>suppression - contenu utilisé par une séance - impossible de supprimer le contenu</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>suppression - contenu sélectionné dans le lecteur - impossible de supprimer le contenu</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>suppression - contenu en cours d&apos;importation - impossible de supprimer le contenu</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>suppression - contenu planifié - impossible de supprimer le contenu</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>suppression - KDM introuvable - impossible de supprimer la KDM</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>suppression - séance introuvable - impossible de supprimer la séance</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>suppression - stockage non inscriptible - impossible de supprimer le contenu</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>importation - non disponible - analyse et importation impossibles</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>analyse d&apos;importation - source introuvable - impossible d&apos;analyser la source</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>analyse d&apos;importation - source inaccessible - impossible d&apos;analyser la source</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>analyse d&apos;importation - analyse déjà en cours - analyse refusée</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>analyse d&apos;importation - analyse de la source non démarrée - rapport d&apos;analyse non disponible</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>analyse d&apos;importation - échec de l&apos;analyse - rapport d&apos;analyse non disponible</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>analyse d&apos;importation - analyse interrompue - rapport d&apos;analyse incomplet</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>analyse d&apos;importation - chemin de source non valide - impossible d&apos;analyser la source</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>analyse d&apos;importation - système de fichiers non pris en charge - impossible d&apos;analyser la source</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>analyse d&apos;importation - échec de l&apos;analyse syntaxique - contenu non listé</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>analyse d&apos;importation - options d&apos;analyse non valides - analyse refusée</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>tâche d&apos;importation - élément demandé introuvable - importation impossible</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>tâche d&apos;importation - contenu déjà importé - importation refusée</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>tâche d&apos;importation - espace de stockage insuffisant - importation impossible</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>tâche d&apos;importation - échec de la copie - importation interrompue</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>tâche d&apos;importation - échec de la vérification du hachage - importation interrompue</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>tâche d&apos;importation - tâche introuvable - impossible de modifier la tâche</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>tâche d&apos;importation - tâche déjà en cours - impossible de retirer la tâche</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>importation - importation désactivée - analyse et importation impossibles</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>importation - stockage non monté - analyse et importation impossibles</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>importation - trop de tâches d&apos;importation - importation impossible</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>analyse d&apos;importation - source retirée pendant l&apos;analyse - rapport d&apos;analyse incomplet</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>tâche d&apos;importation - source déconnectée - importation interrompue</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>tâche d&apos;importation - KDM non valide - impossible d&apos;importer la KDM</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>tâche d&apos;importation - séance non valide - impossible d&apos;importer la séance</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>planificateur - format de planning non valide - mise à jour du planning refusée</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>planificateur - séance introuvable - mise à jour du planning refusée</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>planificateur - chevauchement dans le planning - mise à jour du planning refusée</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>planificateur - planning dans le passé - mise à jour du planning refusée</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>planificateur - planning non disponible - impossible de lire le planning</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>planificateur - échec de la séance planifiée - séance non démarrée</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>planificateur - planning désactivé - séances planifiées non démarrées</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>planificateur - aucune KDM valide pour la séance planifiée - séance non démarrée</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>planificateur - planning modifié par un autre utilisateur</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>sécurité - réglage de l&apos;horloge hors de la plage autorisée - réglage refusé</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>sécurité - horloge sécurisée non disponible - réglage refusé</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>sécurité - gestionnaire de sécurité non disponible - lecture impossible</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>sécurité - altération détectée - lecture désactivée</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>Mezzanine introuvable ou version trop ancienne</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>paramètres - titre de clip non valide - impossible d&apos;enregistrer le clip</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>paramètres - propriétés de clip non valides - impossible d&apos;enregistrer le clip</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>paramètres - clip introuvable - impossible de supprimer le clip</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>lecteur - erreur de lecture de la source - la lecture peut échouer</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>lecteur - lecture interrompue</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>lecteur - état du lecteur non valide - commande refusée</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>lecteur - commande refusée</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>lecteur - échec de la sélection - lecture impossible</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>lecteur - contenu introuvable - sélection impossible</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>lecteur - séance introuvable - sélection impossible</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>lecteur - format de séance non valide - sélection impossible</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>lecteur - séance vide - sélection impossible</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>lecteur - contenu non lisible - sélection impossible</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>lecteur - contenu incomplet - lecture impossible</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>lecteur - contenu corrompu - lecture impossible</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>lecteur - format de contenu non pris en charge - lecture impossible</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>lecteur - fréquence d&apos;images non prise en charge - lecture impossible</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>lecteur - résolution non prise en charge - lecture impossible</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>lecteur - format audio non pris en charge - lecture impossible</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>lecteur - erreur de sous-titres - sous-titres non affichés</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>lecteur - position non valide - position refusée</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>lecteur - échec du positionnement - position inchangée</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>lecteur - aucun clip suivant - commande refusée</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>lecteur - aucun clip précédent - commande refusée</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>lecteur - mode de lecteur non valide - mode non modifié</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>lecteur - lecteur occupé - commande refusée</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>lecteur - récupération impossible - séance effacée</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>lecteur - échec de la récupération - séance effacée</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>lecteur - projecteur non prêt - lecture impossible</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>lecteur - erreur de communication avec le projecteur - lecture impossible</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>lecteur - media block non prêt - lecture impossible</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>lecteur - erreur de communication avec le media block - lecture impossible</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>lecteur - appareil audio non prêt - lecture impossible</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>lecteur - système 3D non prêt - lecture impossible</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>lecteur - KDM introuvable - lecture impossible</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>lecteur - aucune KDM valide trouvée - lecture impossible</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>lecteur - KDM expirée - lecture impossible</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>lecteur - KDM pas encore valide - lecture impossible</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>lecteur - KDM non destinée à cet appareil - lecture impossible</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>lecteur - signature de la KDM non valide - lecture impossible</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>lecteur - échec du déchiffrement de la KDM - lecture impossible</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>lecteur - clé de contenu manquante - lecture impossible</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>lecteur - chaîne de certificats non valide - lecture impossible</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>lecteur - certificat de l&apos;appareil expiré - lecture impossible</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>lecteur - liste des appareils de confiance incohérente - lecture impossible</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>lecteur - erreur de marquage forensique - lecture impossible</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>lecteur - erreur de l&apos;horloge sécurisée - lecture impossible</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>lecteur - erreur de déchiffrement - lecture arrêtée</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>lecteur - erreur du décodeur - lecture arrêtée</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>lecteur - perte d&apos;images détectée - lecture dégradée</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>lecteur - synchronisation audio perdue - lecture dégradée</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>lecteur - lecture arrêtée par l&apos;opérateur</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>lecteur - échec du repère d&apos;automatisation - séance poursuivie</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>lecteur - démarrage planifié manqué - séance non démarrée</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>lecteur - échec de l&apos;enregistrement de la clé - clé refusée</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>lecteur - stockage des clés plein - impossible de charger la clé</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>lecteur - format de clé non valide - clé refusée</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>lecteur - clé déjà chargée - clé refusée</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>lecteur - clé expirée - clé refusée</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>lecteur - clé non destinée à cet appareil - clé refusée</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>lecteur - échec du chargement de la clé - lecture impossible</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>lecteur - clé non valide pour le contenu - lecture impossible</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>lecteur - période de validité de la clé trop courte - lecture impossible</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>lecteur - clé révoquée - lecture impossible</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>lecteur - échec de la vérification de la clé - lecture impossible</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>lecteur - clé non conforme à la norme (SMPTE 430-1) - lecture impossible</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>lecteur - signature de la clé non valide - clé refusée</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>lecteur - certificat de la clé non valide - clé refusée</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>lecteur - échec du déchiffrement de la clé - clé refusée</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>lecteur - clé et contenu incohérents - clé refusée</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>lecteur - destinataire de la clé incohérent - clé refusée</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>lecteur - période de validité de la clé non valide - clé refusée</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>lecteur - échec du retrait de la clé - clé non retirée</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>lecteur - entrée live non détectée - IP live non disponible</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>lecteur - erreur de communication avec la mezzanine - IP live non disponible</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>lecteur - format du flux live non pris en charge - IP live non disponible</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>lecteur - flux live interrompu - IP live non disponible</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>lecteur - IMB non prêt - lecture impossible</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>lecteur - erreur de communication avec l&apos;IMB - lecture impossible</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>lecteur - erreur IMB - échec de la configuration du format</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>paramètres - le titre du clip existe déjà - impossible d&apos;enregistrer le clip</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Échec de connexion</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>at</source>
        <translation>le</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>Effacer le jour du</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>Copier le jour du</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>from</source>
        <translation>du</translation>
    </message>
    <message>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>Déplacer le jour du</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>Aucune clé disponible</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>Le filtre appliqué n&apos;a renvoyé aucune clé</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>Aucune tâche d&apos;importation en attente</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>Rien à importer</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Immersif</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Non immersif</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>Le filtre appliqué n&apos;a renvoyé aucun contenu</translation>
    </message>
</context>
</TS>
