<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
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
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>Sous-page</translation>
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
</context>
</TS>
