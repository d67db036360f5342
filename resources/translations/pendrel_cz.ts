<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_GB">
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CRenameDialog</name>
    <message>
        <source>Enter new title</source>
        <translation>Zadejte nový název</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CStereoscopicOutputModeDialog</name>
    <message>
        <source>Enter new Stereoscopic Output Mode</source>
        <translation>Zadejte nový režim stereoskopického výstupu</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>Podstránka</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language settings</source>
        <translation>Nastavení jazyka</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>Chybí klíč</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>Poškozeno</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>Chybí soubor</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Nešifrováno</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Vyprázdněno</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>Čeká na obnovu</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>Probíhá obnova...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>Probíhá výběr...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zastaveno</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>Nastavování pozice...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>Příprava přehrávání...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>Příprava zastavení...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>Příprava pozastavení...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>Příprava pokračování...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>Příprava vyprázdnění...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>Čeká na obnovu...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>Import čeká</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Probíhá...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>Import dokončen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Přerušeno</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Blokováno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>Obsah již&lt;br&gt;existuje.</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>Neplatný obsah. Nelze importovat.</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>Plánovač je vypnut</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>V pořádku</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradováno</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Přestavba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>Žádný obsah k zobrazení</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Otevřít v přehrávači</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
</context>
</TS>
