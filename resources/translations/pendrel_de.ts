<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Pendrel-Version</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Pendrel-Versionsdatum</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Urheberrecht</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>Hostname des Projektors</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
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
        <translation>Immersiver Sound-Renderer</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>Zertifikat abrufen</translation>
    </message>
    <message>
        <source>Save certificate</source>
        <translation>Zertifikat speichern</translation>
    </message>
</context>
<context>
    <name>CAlternativeClipWidget</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtern nach</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>Möchten Sie diesen Eingangsclip löschen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>alternativer Inhalt - Änderung nicht gespeichert - ursprünglicher Clip erhalten</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>alternativer Inhalt - Änderung nicht gespeichert - ursprünglicher Clip nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>Der Filter ergab keinen Clip</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>Keine Eingangsclips vorhanden</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>Zertifikat - Datei konnte nicht geschrieben werden - Zertifikat nicht gespeichert</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>Zertifikat - leeres Zertifikat empfangen - Zertifikat nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>CClipSelectionWidget</name>
    <message>
        <source>Shows</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Kompositionen</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>Element zum Abspielen auswählen</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>Speicherplatz:</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Kompositionen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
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
        <translation>Zu löschende Einträge: %1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>Vom Filter ausgeblendet, nicht gelöscht: %2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CCplWidget</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Einspieldatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>KDMs löschen</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Zum Player</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>Keine Kompositionen vorhanden</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>Der Filter ergab keine Komposition</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>Die Komposition kann im Zeitplanmodus nicht im Player geöffnet werden.</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>Die Komposition kann im Slave-Modus nicht im Player geöffnet werden.</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>Die Komposition kann in ihrem jetzigen Zustand nicht im Player geöffnet werden.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>Unverschlüsselte Komposition</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>Alle Schlüssel dieser Komposition löschen?</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Einfügen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>Alternativen Inhalt bearbeiten</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>Alternativen Inhalt erstellen</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Duration must be greator then 0</source>
        <translation>Die Dauer muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>Live-IP-Inhalt</translation>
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
        <translation>Gültige IP eingeben</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>Gültigen Port eingeben</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>Aus Liste wählen</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Text PID</source>
        <translation>Text-PID</translation>
    </message>
    <message>
        <source>Audio delay</source>
        <translation>Audioverzögerung</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>Gültige Beschreibung eingeben</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>Eindeutige Beschreibung eingeben</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>PID-Listen werden aktualisiert</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>PID-Listen aktualisiert</translation>
    </message>
</context>
<context>
    <name>CCustomFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>Ordnername eingeben:</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Geben Sie einen Namen ohne &apos;/&apos; ein, der nicht &apos;.&apos; oder &apos;..&apos; ist.</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>Dieser Ordner ist nicht mehr verfügbar. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>Der Ordner &apos;%1&apos; konnte nicht erstellt werden.</translation>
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
        <translation>Abbrechen</translation>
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
    <message>
        <source>The list could not be read from the server</source>
        <translation>Die Liste konnte nicht vom Server gelesen werden</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>Aktualisierung der Inhaltsdatenbank läuft... &lt;br&gt;Dieser Vorgang kann einige Minuten dauern. Bitte warten.</translation>
    </message>
</context>
<context>
    <name>CDeleteResponseGetterDialog</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>Für die nächsten </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation> mit Konflikt übernehmen.</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>Kompositionen</translation>
    </message>
    <message>
        <source>show</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
</context>
<context>
    <name>CDeleteRun</name>
    <message>
        <source>Deleted: %1</source>
        <translation>Gelöscht: %1</translation>
    </message>
    <message>
        <source>Not deleted, error %1: %2</source>
        <translation>Nicht gelöscht, Fehler %1: %2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>Datei überschreiben</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos; ist bereits vorhanden.&lt;br&gt;Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>Dateisystemprüfung läuft</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>Dateisystemprüfung abbrechen</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>Statusbericht - Datei konnte nicht geschrieben werden - Bericht nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>Einspielaufträge</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Externer Speicher</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>Speicherplatz:</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>Jetzt einspielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>Dieser Einspielauftrag kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>Abbrechen und löschen</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>Dieser Auftrag kann nicht abgebrochen werden.</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Einspieldatum</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>Objektivverschiebung</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>Objektivfokus</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>Objektivzoom</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>Objektivname</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>Objektivbeschreibung</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>Die Objektivinformationen konnten nicht vom Server gelesen werden: %1. Der angezeigte Name und die Beschreibung stammen vom letzten Lesen.</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>Lichtausgabemodus</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>Dimmung der Lichtquelle</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>Zielwert in Footlambert</translation>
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
        <translation>Der Lichtausgabemodus konnte nicht vom Projektor gelesen werden.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Erneut lesen</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>Die Liste konnte nicht vom Server gelesen werden: %1. Die angezeigten Zeilen stammen vom letzten Lesen und nehmen keine Änderungen an, bis die Liste gelesen ist.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CLoginWidget</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>Benutzer und Passwort eingeben</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Verbinden mit</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>Verbunden mit </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>Serverfeld ist leer</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>Passwortfeld ist leer</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Authentifizierung läuft</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>Authentifiziert</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>kein PEM</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>UTF-16, nicht UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>kein UTF-8-Text</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>für andere lesbar (Modus 0600 nötig)</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>von OpenSSL abgelehnt</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>CA-Datei %1: %2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>Passwortdatei %1: %2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>Bitte warten, Schließen: Dateien der Konsole werden gespeichert</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>Bitte warten, Schließen: Zeitplan wird gespeichert</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>Bitte warten, Abmeldung läuft</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>Bitte warten: Zeitplanänderungen werden gespeichert</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>Die Verbindung zum Server wurde getrennt.</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>Die Benutzerrolle wurde geändert.</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - HDD-Abweichung</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Kein Fehler</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>nicht konfiguriert</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nicht verbunden</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktiv</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>fehlerhaft</translation>
    </message>
</context>
<context>
    <name>CMonitoringWidget</name>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>Keine Statusmeldungen vorhanden</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtern nach</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Schweregrad</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>Statusbericht exportieren</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>Speicherstatus</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>Fortschritt des Wiederaufbaus</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>Immersiver Sound-Renderer ist</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>Der Filter ergab keine Statusmeldung</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Protokolle exportieren</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Einspielen</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>Suchfortschritt:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Ausstellungsdatum</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtern nach</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Kompositionen</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Gültig</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Im Player öffnen</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>Quelle wählen</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>Alle Quellen durchsuchen</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Durchsuche: %1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>Auflistung angehalten</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>Auflistung des Speichers angehalten</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden: Die Liste enthält, was vor dem Anhalten gefunden wurde.</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>Anfrage vom Server abgelehnt</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>Anfrage %1 vom Server abgelehnt</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Keine Antwort vom Server</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>Die Verbindung ist abgebrochen: Die Anfrage wurde möglicherweise nicht ausgeführt.</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Neu anmelden</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>Cue-Versatz</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Std</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Sek</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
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
    <name>COffsetTimeDialogFrame</name>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
</context>
<context>
    <name>CPlaceHolderKindDialog</name>
    <message>
        <source>Change kind</source>
        <translation>Art ändern</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>Neue Art wählen</translation>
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
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>Show speichern</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>„%1“ wird nicht gespeichert: Ihr Show-Dokument wäre größer als die %2 MiB, die die Konsole wieder öffnet. Entfernen Sie Clips oder Cues, um sie zu speichern.</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>unbenannt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Zum Player</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Automation ausblenden</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Automation einblenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Show speichern</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
Do you want to save?</source>
        <translation>Die Show hat ungespeicherte Änderungen.
Möchten Sie speichern?</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>Ungespeicherte Show</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>Die Show hat ungespeicherte Änderungen.
Der Server ist nicht erreichbar, sie können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>Bis zur nächsten Anmeldung behalten</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>Die Show hat ungespeicherte Änderungen.
Sie können erst nach einer neuen Anmeldung gespeichert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>„%1“ konnte nicht für die nächste Anmeldung behalten werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>„%1“, bei der letzten Sitzung behalten, ist wieder im Show-Editor geöffnet. Speichern Sie die Show, um sie zu behalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>„%1“, bei einer früheren Sitzung behalten, wird nicht geöffnet: Der Show-Editor enthält eine andere Show. Sie bleibt für die nächste Anmeldung in ihrer Datei %2, sofern nicht eine andere Show an ihrer Stelle behalten wird.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>„%1“, behalten von %2 am %3, ist wieder im Show-Editor geöffnet. Speichern Sie die Show, um sie zu behalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>„%1“ war auf dem Server gelöscht worden: Das Speichern hat die Show neu angelegt.</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>Die bei einer früheren Sitzung behaltene Show kann nicht geöffnet werden; ihre Datei %1 bleibt unverändert: %2.</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>Name der Show </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Titel der Show</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>Es gibt bereits eine Show mit diesem Namen.</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>Dauer ändern</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>Art ändern</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>Versatz ändern</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
        <source>Remove clip</source>
        <translation>Clip entfernen</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>Möchten Sie diesen Clip entfernen?</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>Eingangsclip entfernen</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>Möchten Sie diesen Eingangsclip entfernen?</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>Cue entfernen</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>Möchten Sie dieses Cue entfernen?</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>Dauer des Schwarzclips</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>Dauer des Platzhalters</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>Cue-Versatz ändern</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>Cue-Versatz</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> unbenannt*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>Hier starten</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Automation ausblenden</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Automation einblenden</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>Der Player ist im Zeitplaner-Modus.</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>Der Player ist im Slave-Modus.</translation>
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
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>Eingang des Media Players nicht ausgewählt</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>Der ausgewählte Inhalt ist nicht eingespielt</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>Der Player ist während der Wiedergabe einer Show abgestürzt. Drücken Sie „Wiederherstellen“, um die Show an der letzten bekannten Position neu zu laden.</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>Keine geplante Show</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>Nächste Show</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Position festlegen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>Maximale Anzahl der Wiedergaben erreicht</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>die Wiedergabe kann erst ab Position starten: </translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>Die ausgewählte Show konnte nicht gelesen werden: %1. Sie wird erneut angefordert.</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automation</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Testbild</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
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
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>Möchten Sie den Projektor in den Ruhemodus versetzen?</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>Die Liste dieses Eintrags konnte nicht vom Server gelesen werden: %1. Diese Eigenschaften stammen vom letzten Lesen und entsprechen vielleicht nicht mehr dem Server.</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Zeitfenster</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>Abspielbereit</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>Nicht abspielbar - Asset fehlt</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>Nicht abspielbar - Schlüssel fehlt</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>Nicht abspielbar - Schlüssel passt nicht zum lokalen Zertifikat</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>Nicht abspielbar - beschädigt, kann Wiedergabeprobleme verursachen</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>Nicht abspielbar</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>Nicht OK - erst künftig gültig</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>Nicht OK - Schlüssel fehlt</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>OK - läuft bald ab</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>abspielbar - beschädigt, kann Wiedergabeprobleme verursachen</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>Nicht OK - abgelaufen</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>Nicht OK - Asset fehlt</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>Nicht OK - Schlüssel passt nicht zum lokalen Zertifikat</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>Nicht OK - beschädigt</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Erstellungsdatum</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>Show-Status</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>Status des immersiven Sounds</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>Immersiver Sound</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>Showbeginn</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>Showende</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>Inhaltsversion</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>Clip-Status</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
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
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>Einspieldatum</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>Audiosprache</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Untertitelsprache</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>Caption-Sprache</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Altersfreigaben</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>Tonformat</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Aussteller</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Ausstellungsdatum</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>Erstellungssoftware</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>Maximale Wiedergaben </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>Verbleibende Wiedergaben </translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Cpl Id</source>
        <translation>CPL-ID</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>Namensraum</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>Schlüsselstatus</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>URL des externen Speichers</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>Status des Einspielauftrags</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>Verbleibende Einspielgröße</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>vom Server konnte keine Antwort gelesen werden</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>vom Server mit Fehler %1 abgelehnt</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>vom Server mit Fehler %1 abgelehnt (%2)</translation>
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
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Fassung des Servers übernehmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>Zeitplan auf dem Server geändert</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>Der Zeitplan vom %1 wurde auf dem Server geändert, seit er hier gelesen wurde.</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>Mit den hier gemachten Änderungen überschreiben, die Fassung des Servers übernehmen (die hier gemachten Änderungen gehen verloren) oder abbrechen (sie bleiben hier ungespeichert)?</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>Ohne sie verlassen</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>Der Server hat die Zeitplanänderungen dieser Tage nicht bestätigt:</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>„Bleiben“ behält sie, und die Konsole speichert sie erneut.</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>Ungespeicherter Zeitplan</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>vom Server abgelehnt (%1)</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>noch keine Antwort vom Server</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>auf dem Server geändert, seit er hier gelesen wurde</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verlegen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>Tag anzeigen</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Tag verlegen</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Tag kopieren</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Tag leeren</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>keine verwertbare Antwort</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>Nicht vom Server gelesen (%1): %2. Diese Tage zeigen nichts und können erst geändert werden, wenn sie gelesen sind.</translation>
    </message>
</context>
<context>
    <name>CSchedulerScene</name>
    <message>
        <source>View week</source>
        <translation>Wochenansicht</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Tag verlegen</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Tag kopieren</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Tag leeren</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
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
        <source>Overwrite the day?</source>
        <translation>Tag überschreiben?</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>Show entfernen</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>Möchten Sie diese Show aus dem Zeitplan entfernen?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>Planen in der Vergangenheit nicht möglich </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>Der %1 konnte nicht vom Server gelesen werden; er kann erst geändert werden, wenn er gelesen ist.</translation>
    </message>
</context>
<context>
    <name>CSchedulerWidget</name>
    <message>
        <source>Shows</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>scheduler - save not confirmed at logout - changes of %1 may be lost</source>
        <translation>Zeitplaner - Speichern beim Abmelden nicht bestätigt - Änderungen vom %1 gehen evtl. verloren</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>Einstellungen - Einstellungsdatei konnte nicht geschrieben werden - Sprache nicht geändert</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>Einstellungen - Einstellungsdatei konnte nicht geschrieben werden - Einspieleinstellungen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>Spracheinstellungen</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>Neue Anwendungssprache auswählen</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>Einspieleinstellungen</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>Maximale Ordnertiefe</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>MXF-Dateien analysieren</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>ASSETMAP-Unterordner analysieren</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>Die Einstellungsdatei konnte nicht vollständig gelesen werden: Die angezeigten Werte sind möglicherweise nicht die gespeicherten</translation>
    </message>
</context>
<context>
    <name>CShowBrowserWidget</name>
    <message>
        <source>Shows</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Kompositionen</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Sonderclips</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>Cues</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativ</translation>
    </message>
</context>
<context>
    <name>CShowConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Fassung des Servers übernehmen</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show changed on the server</source>
        <translation>Show auf dem Server geändert</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>Die Show „%1“ wurde auf dem Server geändert, seit sie hier geöffnet wurde.&lt;br&gt;Überschreiben, die Fassung des Servers übernehmen (die hier gemachten Änderungen gehen verloren) oder die hier gemachten Änderungen unter einem anderen Namen speichern?</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>Showdauer</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
</context>
<context>
    <name>CShowTimeDialog</name>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Showzeit</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>In der Vergangenheit kann nicht geplant werden</translation>
    </message>
</context>
<context>
    <name>CShowWidget</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Einspieldatum</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Gültigkeit</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Zum Player</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Zum Zeitplan</translation>
    </message>
    <message>
        <source>Export show</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>No shows available</source>
        <translation>Keine Shows vorhanden</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>Der Filter ergab keine Show</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Möchten Sie wirklich löschen?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>Die Show kann im Zeitplanmodus nicht im Player geöffnet werden.</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>Die Show kann im Slave-Modus nicht im Player geöffnet werden.</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>Die Show kann in ihrem jetzigen Zustand nicht im Player geöffnet werden.</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>Export der Show - Datei nicht geschrieben - Show nicht exportiert</translation>
    </message>
</context>
<context>
    <name>CSortFilterListWidget</name>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtern nach</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>Abspielbar</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>Nicht abspielbar</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>Künftig gültig</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Immersiv</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Nicht immersiv</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Zum Player</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>Komposition/Show kann im jetzigen Player-Zustand nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>Komposition/Show beschädigt. Beschädigte Bilder können&lt;br&gt;Bildwiederholungen, Artefakte oder andere Wiedergabefehler verursachen.</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Einfügen</translation>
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
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>Die externen Speicher konnten nicht vom Server gelesen werden: %1. Die angebotenen Quellen stammen vom letzten Lesen.</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>Die Auflistung von %1 konnte nicht vom Server gelesen werden: %2. Die angezeigten Zeilen wurden zuvor gefunden und können erst zum Ingest markiert werden, wenn der Speicher erneut aufgelistet ist.</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>Der Speicherstatus konnte nicht vom Server gelesen werden: %1. Die angezeigten Werte stammen vom letzten Lesen.</translation>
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
    <name>CTestPatternWidget</name>
    <message>
        <source>More patterns</source>
        <translation>Weitere Testbilder</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>Aktives Testbild</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Testbilder</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalte</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Einspielen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Show editor</source>
        <translation>Show-Editor</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Zeitplaner</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>Aktualisierung läuft... System nicht ausschalten</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>Medienserver neu starten</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>Diese Aktion startet den Medienserver neu und beendet alle laufenden Prozesse</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
Wiedergabe : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
Einspielen : </translation>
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
        <source>Unknown state</source>
        <translation>Unbekannter Zustand</translation>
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
        <translation>Inhalt bereits&lt;br&gt;vorhanden.</translation>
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
    <message>
        <source>no error</source>
        <translation>kein Fehler</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - unerwarteter Fehler</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - ungültige Befehlsargumente - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - interner Kommunikationsfehler</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - Befehl nicht unterstützt - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - System ausgelastet - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - Zeitüberschreitung des Vorgangs - Befehl abgebrochen</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - ungültige Benutzeranmeldung - Anmeldung verweigert</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - unzureichende Benutzerrechte - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - kein Benutzer angemeldet - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - Benutzer bereits angemeldet</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - Sitzung abgelaufen - Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - Dienst nicht gestartet</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - Lizenz abgelaufen</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - Neustart des Systems erforderlich</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>Einstellungen - ungültiges Einstellungsformat - Einstellungen abgelehnt</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>Einstellungen - unbekannter Einstellungsbereich - Einstellungen abgelehnt</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>Einstellungen - ungültiger Einstellungswert - Einstellungen abgelehnt</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>Einstellungen - Einstellungen schreibgeschützt - Einstellungen abgelehnt</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>Einstellungen - Schreiben der Einstellungen fehlgeschlagen - Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>Einstellungen - Test der Einstellungen fehlgeschlagen - Einstellungen nicht übernommen</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>Einstellungen - Test der Einstellungen läuft bereits - Test abgelehnt</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>Einstellungen - ungültige Einstellungsdefinition - Definition abgelehnt</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>Einstellungen - Wiederherstellen der Werkseinstellungen fehlgeschlagen - Einstellungen unverändert</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>Einstellungen - Netzwerkkonfiguration fehlgeschlagen - Einstellungen nicht übernommen</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>Einstellungen - Zeitzonenkonfiguration fehlgeschlagen - Einstellungen nicht übernommen</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>Einstellungen - Zertifikat nicht gefunden - Zertifikat kann nicht exportiert werden</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>Einstellungen - Protokollexport fehlgeschlagen - Protokoll nicht verfügbar</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>Einstellungen - Einstellungsdatei nicht gefunden - Laden nicht möglich</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>Projektor - Kommunikation nicht initialisiert - Projektorsteuerung deaktiviert</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>Projektor - Befehl fehlgeschlagen</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>Automation - Engine nicht verfügbar - Cue-Verarbeitung abgelehnt</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>Automation - Cue nicht gefunden - Cue-Verarbeitung abgelehnt</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>Automation - ungültiges Cue-Format - Cue abgelehnt</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>Automation - Gerät nicht verbunden - Cue nicht ausgeführt</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>Automation - Makro nicht gefunden - Makro nicht ausgeführt</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>Automation - Ausführung des Cues fehlgeschlagen - Cue nicht ausgeführt</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>Automation - Cue-Liste voll - Cue abgelehnt</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>Speicher - das RAID ist defekt - Speicher ist nicht verfügbar</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>Speicher - HDD-Größe passt nicht - volle HDD-Kapazität nicht genutzt</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>Speicher - HDD-Größe passt nicht</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>Speicher - HDD fehlt</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>Speicher - HDD-Ausfall</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>Speicher - RAID-Wiederaufbau läuft</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>Speicher - RAID nicht konfiguriert</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>Speicher - Speicher fast voll</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>Speicher - Speicher voll - Inhalt kann nicht eingespielt werden</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>Speicher - das RAID ist beeinträchtigt</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>Speicher - Dateisystemprüfung erforderlich</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>Prüfung - angeforderter Inhalt nicht gefunden</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>Prüfung - Inhaltsprüfung läuft bereits - Prüfung abgelehnt</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>Prüfung - Inhalt beschädigt - Inhalt kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>Prüfung - Hash stimmt nicht überein - Inhaltsprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>Prüfung - Asset fehlt - Inhaltsprüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>Show speichern - ungültiges Format - Speichern der Show abgelehnt</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>Show speichern - Inhalt nicht gefunden - Speichern der Show abgelehnt</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>Show speichern - Show existiert bereits - Speichern der Show abgelehnt</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>Löschen - Inhalt nicht gefunden - Inhalt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>Löschen - Inhalt in Verwendung - Inhalt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>Löschen - Inhalt wird von einer Show verwendet - Inhalt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>Löschen - Inhalt im Player ausgewählt - Inhalt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>Löschen - Inhalt wird gerade eingespielt - Inhalt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>Löschen - Inhalt eingeplant - Inhalt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>Löschen - KDM nicht gefunden - KDM kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>Löschen - Show nicht gefunden - Show kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>Löschen - Speicher nicht beschreibbar - Inhalt kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>Einspielen - nicht verfügbar - Suchen und Einspielen nicht möglich</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>Einspielsuche - Quelle nicht gefunden - Quelle kann nicht durchsucht werden</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>Einspielsuche - Quelle nicht zugänglich - Quelle kann nicht durchsucht werden</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>Einspielsuche - Suche läuft bereits - Suche abgelehnt</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>Einspielsuche - Suche der Quelle nicht gestartet - Suchbericht nicht verfügbar</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>Einspielsuche - Suche fehlgeschlagen - Suchbericht nicht verfügbar</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>Einspielsuche - Suche abgebrochen - Suchbericht unvollständig</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>Einspielsuche - ungültiger Quellpfad - Quelle kann nicht durchsucht werden</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>Einspielsuche - nicht unterstütztes Dateisystem - Quelle kann nicht durchsucht werden</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>Einspielsuche - Auswertung fehlgeschlagen - Inhalt nicht aufgeführt</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>Einspielsuche - ungültige Auswertungsoptionen - Suche abgelehnt</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>Einspielauftrag - angefordertes Element nicht gefunden - Einspielen nicht möglich</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>Einspielauftrag - Inhalt bereits eingespielt - Einspielen abgelehnt</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>Einspielauftrag - nicht genügend Speicherplatz - Einspielen nicht möglich</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>Einspielauftrag - Kopieren fehlgeschlagen - Einspielen abgebrochen</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>Einspielauftrag - Hash-Prüfung fehlgeschlagen - Einspielen abgebrochen</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>Einspielauftrag - Auftrag nicht gefunden - Auftrag kann nicht geändert werden</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>Einspielauftrag - Auftrag läuft bereits - Auftrag kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>Einspielen - Einspielen deaktiviert - Suchen und Einspielen nicht möglich</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>Einspielen - Speicher nicht eingebunden - Suchen und Einspielen nicht möglich</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>Einspielen - zu viele Einspielaufträge - Einspielen nicht möglich</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>Einspielsuche - Quelle während der Suche entfernt - Suchbericht unvollständig</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>Einspielauftrag - Quelle getrennt - Einspielen abgebrochen</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>Einspielauftrag - ungültige KDM - KDM kann nicht eingespielt werden</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>Einspielauftrag - ungültige Show - Show kann nicht eingespielt werden</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>Zeitplaner - ungültiges Zeitplanformat - Aktualisierung des Zeitplans abgelehnt</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>Zeitplaner - Show nicht gefunden - Aktualisierung des Zeitplans abgelehnt</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>Zeitplaner - Überschneidung im Zeitplan - Aktualisierung des Zeitplans abgelehnt</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>Zeitplaner - Zeitplan in der Vergangenheit - Aktualisierung des Zeitplans abgelehnt</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>Zeitplaner - Zeitplan nicht verfügbar - Zeitplan kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>Zeitplaner - geplante Show fehlgeschlagen - Show nicht gestartet</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>Zeitplaner - Zeitplan deaktiviert - geplante Shows nicht gestartet</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>Zeitplaner - keine gültige KDM für geplante Show - Show nicht gestartet</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>Zeitplaner - Zeitplan von einem anderen Benutzer geändert</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>Sicherheit - Uhrkorrektur außerhalb des zulässigen Bereichs - Anpassung abgelehnt</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>Sicherheit - sichere Uhr nicht verfügbar - Anpassung abgelehnt</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>Sicherheit - Sicherheitsmanager nicht verfügbar - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>Sicherheit - Manipulation erkannt - Wiedergabe deaktiviert</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>Mezzanine nicht gefunden oder Version zu alt</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>Einstellungen - ungültiger Cliptitel - Clip kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>Einstellungen - ungültige Clipeigenschaften - Clip kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>Einstellungen - Clip nicht gefunden - Clip kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>Player - Lesefehler der Quelle - Wiedergabe kann fehlschlagen</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>Player - Wiedergabe unterbrochen</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>Player - ungültiger Player-Zustand - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>Player - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>Player - Auswahl fehlgeschlagen - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>Player - Inhalt nicht gefunden - Auswahl nicht möglich</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>Player - Show nicht gefunden - Auswahl nicht möglich</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>Player - ungültiges Showformat - Auswahl nicht möglich</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>Player - leere Show - Auswahl nicht möglich</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>Player - Inhalt nicht abspielbar - Auswahl nicht möglich</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>Player - Inhalt unvollständig - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>Player - Inhalt beschädigt - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>Player - nicht unterstütztes Inhaltsformat - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>Player - nicht unterstützte Bildrate - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>Player - nicht unterstützte Auflösung - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>Player - nicht unterstütztes Audioformat - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>Player - Untertitelfehler - Untertitel nicht angezeigt</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>Player - ungültige Position - Position abgelehnt</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>Player - Positionierung fehlgeschlagen - Position unverändert</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>Player - kein nächster Clip - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>Player - kein vorheriger Clip - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>Player - ungültiger Player-Modus - Modus nicht geändert</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>Player - Player ausgelastet - Befehl abgelehnt</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>Player - Wiederherstellung nicht möglich - Show entfernt</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>Player - Wiederherstellung fehlgeschlagen - Show entfernt</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>Player - Projektor nicht bereit - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>Player - Kommunikationsfehler mit dem Projektor - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>Player - Media Block nicht bereit - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>Player - Kommunikationsfehler mit dem Media Block - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>Player - Audiogerät nicht bereit - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>Player - 3D-System nicht bereit - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>Player - KDM nicht gefunden - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>Player - keine gültige KDM gefunden - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>Player - KDM abgelaufen - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>Player - KDM noch nicht gültig - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>Player - KDM nicht für dieses Gerät - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>Player - KDM-Signatur ungültig - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>Player - Entschlüsselung der KDM fehlgeschlagen - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>Player - Inhaltsschlüssel fehlt - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>Player - Zertifikatskette ungültig - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>Player - Gerätezertifikat abgelaufen - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>Player - Liste vertrauenswürdiger Geräte passt nicht - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>Player - Fehler der forensischen Markierung - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>Player - Fehler der sicheren Uhr - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>Player - Entschlüsselungsfehler - Wiedergabe gestoppt</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>Player - Decoderfehler - Wiedergabe gestoppt</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>Player - Bildverlust erkannt - Wiedergabe beeinträchtigt</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>Player - Audiosynchronisation verloren - Wiedergabe beeinträchtigt</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>Player - Wiedergabe vom Bediener gestoppt</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>Player - Automation-Cue fehlgeschlagen - Show fortgesetzt</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>Player - geplanter Start verpasst - Show nicht gestartet</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>Player - Speichern des Schlüssels fehlgeschlagen - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>Player - Schlüsselspeicher voll - Schlüssel kann nicht geladen werden</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>Player - Schlüsselformat ungültig - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>Player - Schlüssel bereits geladen - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>Player - Schlüssel abgelaufen - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>Player - Schlüssel nicht für dieses Gerät - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>Player - Laden des Schlüssels fehlgeschlagen - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>Player - Schlüssel für Inhalt ungültig - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>Player - Gültigkeitszeitraum des Schlüssels zu kurz - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>Player - Schlüssel widerrufen - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>Player - Schlüsselprüfung fehlgeschlagen - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>Player - Schlüssel nicht normkonform (SMPTE 430-1) - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>Player - Schlüsselsignatur ungültig - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>Player - Schlüsselzertifikat ungültig - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>Player - Entschlüsselung des Schlüssels fehlgeschlagen - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>Player - Schlüssel passt nicht zum Inhalt - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>Player - Empfänger des Schlüssels passt nicht - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>Player - Gültigkeitszeitraum des Schlüssels ungültig - Schlüssel abgelehnt</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>Player - Entfernen des Schlüssels fehlgeschlagen - Schlüssel nicht entfernt</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>Player - Live-Eingang nicht erkannt - Live-IP nicht verfügbar</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>Player - Kommunikationsfehler mit Mezzanine - Live-IP nicht verfügbar</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>Player - Format des Live-Streams nicht unterstützt - Live-IP nicht verfügbar</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>Player - Live-Stream unterbrochen - Live-IP nicht verfügbar</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>Player - IMB nicht bereit - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>Player - Kommunikationsfehler mit dem IMB - Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>Player - IMB-Fehler - Formatkonfiguration fehlgeschlagen</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>Einstellungen - Cliptitel existiert bereits - Clip kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>at</source>
        <translation>um</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>Tag leeren:</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>Tag kopieren von</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>Tag verlegen von</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verlegen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>Keine Schlüssel vorhanden</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>Der Filter hat keinen Schlüssel ergeben</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>Kein Einspielauftrag ausstehend</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>Nichts zum Einspielen</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Immersiv</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Nicht immersiv</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>Der Filter ergab keine Inhalte</translation>
    </message>
</context>
</TS>
