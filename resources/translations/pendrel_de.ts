<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CRenameDialog</name>
    <message>
        <source>Enter new title</source>
        <translation>Neuen Titel eingeben</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CStereoscopicOutputModeDialog</name>
    <message>
        <source>Enter new Stereoscopic Output Mode</source>
        <translation>Neuen stereoskopischen Ausgabemodus eingeben</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>Unterseite</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language settings</source>
        <translation>Spracheinstellungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>Schlüssel fehlt</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>Beschädigt</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>Asset fehlt</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Unverschlüsselt</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Geleert</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>Wiederherstellung ausstehend</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>Wiederherstellung läuft...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>Auswahl läuft...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>Positionierung...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>Wiedergabe wird vorbereitet...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>Stopp wird vorbereitet...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>Pause wird vorbereitet...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>Fortsetzen wird vorbereitet...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>Leeren wird vorbereitet...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>Wiederherstellung ausstehend...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>Einspielen ausstehend</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Läuft...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>Einspielen abgeschlossen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blockiert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>Der Inhalt ist&lt;br&gt;bereits vorhanden.</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>Ungültiger Inhalt. Kann nicht eingespielt werden.</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>Zeitplaner ist deaktiviert</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Intakt</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Beeinträchtigt</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Wiederaufbau</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>Kein Inhalt zum Anzeigen</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Im Player öffnen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
</TS>
