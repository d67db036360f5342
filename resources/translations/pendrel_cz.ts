<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informace o produktu</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Verze Pendrel</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Datum verze Pendrel</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Autorská práva</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>Název hostitele projektoru</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Název produktu</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>Immersive sound renderer</source>
        <translation>Renderer imerzivního zvuku</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>Stáhnout certifikát</translation>
    </message>
    <message>
        <source>Save certificate</source>
        <translation>Uložit certifikát</translation>
    </message>
</context>
<context>
    <name>CAlternativeClipWidget</name>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Řadit podle</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrovat podle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Potvrzení smazání</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>Chcete tento vstupní klip smazat?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>alternativní obsah - změna neuložena - původní klip zachován</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>alternativní obsah - změna neuložena - původní klip neobnoven</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>Použitý filtr nenašel žádný klip</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>Žádné vstupní klipy nejsou k dispozici</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>Uživatel</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>certifikát - soubor nelze zapsat - certifikát nebyl uložen</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>certifikát - přijat prázdný certifikát - certifikát nebyl uložen</translation>
    </message>
</context>
<context>
    <name>CClipSelectionWidget</name>
    <message>
        <source>Shows</source>
        <translation>Představení</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Kompozice</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>Vyberte položku k přehrání</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>Místo na disku:</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Představení</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Kompozice</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klíče</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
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
        <translation>Položek ke smazání: %1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>Skryto filtrem, nesmazáno: %2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Chcete pokračovat v mazání?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Potvrzení smazání</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>CCplWidget</name>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Datum importu</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Platnost</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Smazat klíče</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Do přehrávače</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Zkontrolovat</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>Zrušit kontrolu</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>Žádné kompozice</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>Filtr nevrátil žádnou kompozici</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>Kompozici nelze otevřít v přehrávači v plánovaném režimu.</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>Kompozici nelze otevřít v přehrávači v podřízeném režimu.</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>Kompozici nelze v jejím současném stavu otevřít v přehrávači.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Potvrzení smazání</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Chcete pokračovat v mazání?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>Nešifrovaná kompozice</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>Chcete smazat všechny klíče této kompozice?</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Vložit</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>Upravit alternativní obsah</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>Vytvořit alternativní obsah</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hodiny</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuty</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekundy</translation>
    </message>
    <message>
        <source>Duration must be greator then 0</source>
        <translation>Doba trvání musí být větší než 0</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>Živý obsah přes IP</translation>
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
        <translation>Zadejte platnou IP adresu</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>Zadejte platný port</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ručně</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>Vybrat ze seznamu</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID zvuku</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID videa</translation>
    </message>
    <message>
        <source>Text PID</source>
        <translation>PID textu</translation>
    </message>
    <message>
        <source>Audio delay</source>
        <translation>Zpoždění zvuku</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>Zadejte platný popis</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>Zadejte jedinečný popis</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>Aktualizace seznamů PID</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>Seznamy PID aktualizovány</translation>
    </message>
</context>
<context>
    <name>CCustomFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Vytvořit složku</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>Zadejte název složky:</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Zadejte název bez &apos;/&apos;, který není &apos;.&apos; ani &apos;..&apos;.</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>Tato složka již není k dispozici. Vyberte jinou složku.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>Složku &apos;%1&apos; nelze vytvořit.</translation>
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
        <translation>Zrušit</translation>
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
    <message>
        <source>The list could not be read from the server</source>
        <translation>Seznam se nepodařilo načíst ze serveru</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>Probíhá aktualizace databáze obsahu... &lt;br&gt;Tato operace může trvat několik minut. Čekejte prosím.</translation>
    </message>
</context>
<context>
    <name>CDeleteResponseGetterDialog</name>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Potvrzení smazání</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>Provést totéž pro dalších </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation> s konfliktem.</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>kompozic</translation>
    </message>
    <message>
        <source>show</source>
        <translation>představení</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klíčů</translation>
    </message>
</context>
<context>
    <name>CDeleteRun</name>
    <message>
        <source>Deleted: %1</source>
        <translation>Smazáno: %1</translation>
    </message>
    <message>
        <source>Not deleted, error %1: %2</source>
        <translation>Nesmazáno, chyba %1: %2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>Přepsat soubor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos; již existuje.&lt;br&gt;Chcete jej nahradit?</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>Probíhá kontrola souborového systému</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>Přerušit kontrolu</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>zpráva o stavu - soubor nelze zapsat - zpráva nebyla uložena</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>Úlohy importu</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Externí úložiště</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>Místo na disku:</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>Spustit import hned</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>Tuto úlohu importu nelze spustit.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>Přerušit a smazat</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>Tuto úlohu nelze přerušit.</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Datum importu</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Platnost</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Potvrzení smazání</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Chcete pokračovat v mazání?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>Posun objektivu</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>Zaostření objektivu</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>Zoom objektivu</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>Název objektivu</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>Popis objektivu</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>Informace o objektivu se nepodařilo načíst ze serveru: %1. Zobrazený název a popis pocházejí z posledního načtení.</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>Režim světelného výkonu</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>Stmívání světelného zdroje</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>Cílová hodnota ve footlambertech</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>CLO</source>
        <translation>CLO</translation>
    </message>
    <message>
        <source>The light output mode could not be read from the projector.</source>
        <translation>Režim světelného výkonu se nepodařilo načíst z projektoru.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Načíst znovu</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>Seznam se nepodařilo načíst ze serveru: %1. Zobrazené řádky pocházejí z posledního načtení a nelze je měnit, dokud se seznam nenačte.</translation>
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
        <translation>Zrušit</translation>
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
        <translation>Uživatel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Zobrazit heslo</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>Zadejte uživatele a heslo</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Připojování k</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>Připojeno k </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nepřipojeno</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>Pole serveru je prázdné</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>Pole hesla je prázdné</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Ověřování</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>Ověřeno</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Přihlášení se nezdařilo</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>chybí</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>prázdný</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>není PEM</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>UTF-16, ne UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>není text UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nelze číst</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>příliš velký</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>čitelný pro ostatní (nutný režim 0600)</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>odmítnut knihovnou OpenSSL</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>Soubor CA %1: %2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>Soubor hesla %1: %2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>Čekejte, zavírání: ukládají se soubory konzole</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>Čekejte, zavírání: ukládá se plán</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>Čekejte, probíhá odhlášení</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>Čekejte: ukládají se změny plánu</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>Spojení se serverem bylo přerušeno.</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>Relace vypršela</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>Role uživatele byla změněna.</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - neshoda HDD</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Bez chyby</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>nenakonfigurován</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>nepřipojen</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>připojen</translation>
    </message>
    <message>
        <source>active</source>
        <translation>aktivní</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>v chybě</translation>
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
        <translation>Úložiště</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>Žádné stavové zprávy</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrovat podle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Závažnost</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Varování</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Chyby</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Technika</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Provozní</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>Exportovat zprávu o stavu</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>Stav úložiště</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>Využito</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Celková velikost</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>Průběh přestavby</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>Renderer imerzivního zvuku je</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>Použitý filtr nevrátil žádnou stavovou zprávu</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportovat protokoly</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>Rychlé prohledání</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>Průběh prohledávání:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Řadit podle</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Datum vydání</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrovat podle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Představení</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Kompozice</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klíče</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Platné</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatný</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Otevřít v přehrávači</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>Vyberte zdroj</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>Prohledat všechny zdroje</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Prohledává se: %1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>Výpis zastaven</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>Výpis úložiště zastaven</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>Odpověď serveru nelze přečíst: seznam obsahuje to, co bylo nalezeno před zastavením.</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>Chyba %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>požadavek odmítnut serverem</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>požadavek %1 odmítnut serverem</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Server neodpovídá</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>Spojení se přerušilo: požadavek možná nebyl proveden.</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>Připojit znovu</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Přihlásit znovu</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>Posun značky</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hod</translation>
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
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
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
    <name>COffsetTimeDialogFrame</name>
    <message>
        <source>Frames</source>
        <translation>Snímky</translation>
    </message>
</context>
<context>
    <name>CPlaceHolderKindDialog</name>
    <message>
        <source>Change kind</source>
        <translation>Změnit druh</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>Vyberte nový druh</translation>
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
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>Uložit představení</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>„%1“ se neuloží: jeho dokument představení by byl větší než %2 MiB, které konzole znovu otevře. Chcete-li jej uložit, odeberte klipy nebo cue.</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>bez názvu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Představení</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nové</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Do přehrávače</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Skrýt automatizaci</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Zobrazit automatizaci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Uložit představení</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
Do you want to save?</source>
        <translation>Představení má neuložené změny.
Chcete je uložit?</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>Neuložené představení</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>Představení má neuložené změny.
Server není dostupný, nelze je uložit.</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>Ponechat do příštího přihlášení</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>Představení má neuložené změny.
Uložit je lze až po novém přihlášení.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>„%1“ nelze ponechat do příštího přihlášení: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>„%1“, ponechané z minulého přihlášení, je znovu otevřené v editoru. Uložte je, aby zůstalo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>„%1“, ponechané z dřívějšího přihlášení, není otevřené: editor drží jinou show. Zůstává v souboru %2 pro příští přihlášení, pokud na jeho místo nebude ponechána jiná show.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>„%1“, ponechané uživatelem %2 dne %3, je znovu otevřené v editoru. Uložte je, aby zůstalo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>„%1“ bylo na serveru smazáno: uložením bylo vytvořeno znovu.</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>Představení ponechané z dřívějšího přihlášení nelze otevřít, jeho soubor %1 zůstává beze změny: %2.</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>Název představení </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Název představení</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>Představení se stejným názvem již existuje.</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>Změnit délku</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>Změnit druh</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>Změnit posun</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Remove clip</source>
        <translation>Odebrat klip</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>Chcete tento klip odebrat?</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>Odebrat vstupní klip</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>Chcete tento vstupní klip odebrat?</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>Odebrat značku</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>Chcete tuto značku odebrat?</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>Délka černého klipu</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>Délka zástupného klipu</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>Změnit posun značky</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>Posun značky</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> bez názvu*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Představení</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Seznam přehrávání</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>Začít zde</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Skrýt automatizaci</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Zobrazit automatizaci</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>Přehrávač je v režimu plánovače.</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>Přehrávač je v podřízeném režimu.</translation>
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
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>Vstup přehrávače médií není vybrán</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>Vybraný obsah není importován</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>Přehrávač havaroval během přehrávání představení. Stiskněte tlačítko „Obnovit“ a představení se znovu načte na poslední známé pozici.</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>Žádné naplánované představení</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>Další představení</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Nastavit pozici</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>Dosažen maximální počet přehrání</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>přehrávání lze spustit až od pozice </translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>Vybrané představení nelze načíst: %1. Bude znovu vyžádáno.</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>Projekce</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatizace</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Testovací obrazec</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlo</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projektor</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>Chcete projektor uvést do režimu spánku?</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>Seznam tohoto záznamu se nepodařilo načíst ze serveru: %1. Tyto vlastnosti pocházejí z posledního načtení a nemusí již odpovídat serveru.</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Časové okno</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>Lze přehrát</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>Nelze přehrát - chybí soubor</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>Nelze přehrát - chybí klíč</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>Nelze přehrát - klíč neodpovídá místnímu certifikátu</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>Nelze přehrát - poškozeno, může způsobit potíže při přehrávání</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>Nelze přehrát</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>Není v pořádku - platný v budoucnu</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>Není v pořádku - chybí klíč</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>V pořádku - brzy vyprší</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>lze přehrát - poškozeno, může způsobit potíže při přehrávání</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>Není v pořádku - vypršel</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>Není v pořádku - chybí soubor</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>Není v pořádku - klíč neodpovídá místnímu certifikátu</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>Není v pořádku - poškozeno</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V pořádku</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Datum vytvoření</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>Stav představení</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>Stav imerzivního zvuku</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>Imerzivní zvuk</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>Začátek představení</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>Konec představení</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>Verze obsahu</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>Stav klipu</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Snímková frekvence</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>Datum importu</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>Jazyk zvuku</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Jazyk titulků</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>Jazyk skrytých titulků</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Hodnocení</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kódování</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>Formát zvuku</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Poměr stran</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Vydavatel</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Datum vydání</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>Software tvůrce</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Celková velikost</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>Max. počet přehrání </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>Zbývající přehrání </translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Cpl Id</source>
        <translation>ID CPL</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>Jmenný prostor</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>Stav klíče</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>URL externího úložiště</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>Stav úlohy importu</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>Zbývající velikost importu</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>ze serveru nebylo možné přečíst žádnou odpověď</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>server odmítl s chybou %1</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>server odmítl s chybou %1 (%2)</translation>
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
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Převzít kopii ze serveru</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>Plán byl změněn na serveru</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>Plán na %1 byl od načtení zde změněn na serveru.</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>Přepsat ho zdejšími změnami, převzít kopii ze serveru (zdejší změny se ztratí), nebo zrušit (změny zůstanou zde neuložené)?</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>Odejít bez nich</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>Server nepotvrdil změny plánu těchto dnů:</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>„Zůstat“ změny zachová a konzole je uloží znovu.</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>Neuložený plán</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Zůstat</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>server je nedostupný</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>chyba %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>odmítnuto serverem (%1)</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>server zatím neodpověděl</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>od načtení zde změněno na serveru</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>Zobrazit den</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Přesunout den</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Kopírovat den</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Vymazat den</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>žádná použitelná odpověď</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>chyba %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>Nenačteno ze serveru (%1): %2. Tyto dny nic nezobrazují a nelze je měnit, dokud nebudou načteny.</translation>
    </message>
</context>
<context>
    <name>CSchedulerScene</name>
    <message>
        <source>View week</source>
        <translation>Zobrazit týden</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Přesunout den</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Kopírovat den</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Vymazat den</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Overwrite the day?</source>
        <translation>Přepsat den?</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>Odebrat představení</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>Chcete odebrat toto představení z plánu?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Představení</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>nelze plánovat do minulosti </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>Den %1 se nepodařilo načíst ze serveru; dokud nebude načten, nelze jej měnit.</translation>
    </message>
</context>
<context>
    <name>CSchedulerWidget</name>
    <message>
        <source>Shows</source>
        <translation>Představení</translation>
    </message>
    <message>
        <source>scheduler - save not confirmed at logout - changes of %1 may be lost</source>
        <translation>plánovač - uložení při odhlášení nepotvrzeno - změny dne %1 mohou být ztraceny</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>nastavení - soubor nastavení nelze zapsat - jazyk nebyl změněn</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>nastavení - soubor nastavení nelze zapsat - nastavení importu nebylo uloženo</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>Nastavení jazyka</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>Vyberte nový jazyk aplikace</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>Nastavení importu</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>Maximální hloubka složek</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>Analyzovat soubory MXF</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>Analyzovat podsložky ASSETMAP</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>Soubor nastavení nelze přečíst celý: zobrazené hodnoty nemusí být uložené hodnoty</translation>
    </message>
</context>
<context>
    <name>CShowBrowserWidget</name>
    <message>
        <source>Shows</source>
        <translation>Představení</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Kompozice</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Speciální</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativní</translation>
    </message>
</context>
<context>
    <name>CShowConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Převzít kopii ze serveru</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Show changed on the server</source>
        <translation>Představení bylo změněno na serveru</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>Představení „%1“ bylo od otevření zde změněno na serveru.&lt;br&gt;Přepsat ho, převzít kopii ze serveru (zdejší změny se ztratí), nebo uložit zdejší změny pod jiným názvem?</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>Délka představení</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>„%1“ nelze otevřít: %2.</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Přejít na</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Týden</translation>
    </message>
</context>
<context>
    <name>CShowTimeDialog</name>
    <message>
        <source>Hour</source>
        <translation>Hodina</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Čas představení</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Plán</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>Nelze plánovat do minulosti</translation>
    </message>
</context>
<context>
    <name>CShowWidget</name>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Datum importu</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Platnost</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Vlastnosti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Do přehrávače</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Přidat do plánu</translation>
    </message>
    <message>
        <source>Export show</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>No shows available</source>
        <translation>Žádná představení</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>Filtr nevrátil žádné představení</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Potvrzení smazání</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Chcete pokračovat v mazání?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>Představení nelze otevřít v přehrávači v plánovaném režimu.</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>Představení nelze otevřít v přehrávači v podřízeném režimu.</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>Představení nelze v jeho současném stavu otevřít v přehrávači.</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>Export představení - soubor nebyl zapsán - představení nebylo exportováno</translation>
    </message>
</context>
<context>
    <name>CSortFilterListWidget</name>
    <message>
        <source>Sort by</source>
        <translation>Řadit podle</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrovat podle</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>Přehratelné</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>Nepřehratelné</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>Platné v budoucnu</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Imerzivní</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Neimerzivní</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Do přehrávače</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>Kompozici/představení nelze v současném stavu přehrávače otevřít.</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>Kompozice/představení poškozeno. Poškozené snímky mohou způsobit&lt;br&gt;opakování snímků, artefakty nebo jiné potíže při přehrávání.</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Vložit</translation>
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
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>Externí úložiště se nepodařilo načíst ze serveru: %1. Nabízené zdroje pocházejí z posledního načtení.</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>Výpis %1 se nepodařilo načíst ze serveru: %2. Zobrazené řádky byly nalezeny dříve a nelze je označit k ingestu, dokud se úložiště znovu nevypíše.</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Zkusit znovu</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>Stav úložiště se nepodařilo načíst ze serveru: %1. Zobrazené hodnoty pocházejí z posledního načtení.</translation>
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
    <name>CTestPatternWidget</name>
    <message>
        <source>More patterns</source>
        <translation>Další testovací obrazce</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>Aktivní testovací obrazec</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Testovací obrazce</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Přehrávač</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stav</translation>
    </message>
    <message>
        <source>Show editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Plánovač</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>Probíhá aktualizace... Nevypínejte systém</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>Restartovat mediální server</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>Tato akce restartuje mediální server a ukončí všechny běžící procesy</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
Přehrávání : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
Import : </translation>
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
        <source>Unknown state</source>
        <translation>Neznámý stav</translation>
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
    <message>
        <source>no error</source>
        <translation>žádná chyba</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - neočekávaná chyba</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - neplatné argumenty příkazu - příkaz odmítnut</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - chyba interní komunikace</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - příkaz není podporován - příkaz odmítnut</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - systém je zaneprázdněn - příkaz odmítnut</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - časový limit operace vypršel - příkaz přerušen</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - neplatné přihlášení uživatele - přihlášení odepřeno</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - nedostatečná práva uživatele - příkaz odmítnut</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - není přihlášen žádný uživatel - příkaz odmítnut</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - uživatel je již přihlášen</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - relace vypršela - vyžadováno přihlášení</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - služba není spuštěna</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - licence vypršela</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - vyžadován restart systému</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>nastavení - neplatný formát nastavení - nastavení odmítnuto</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>nastavení - neznámá sekce nastavení - nastavení odmítnuto</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>nastavení - neplatná hodnota nastavení - nastavení odmítnuto</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>nastavení - nastavení jen pro čtení - nastavení odmítnuto</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>nastavení - zápis nastavení selhal - nastavení neuloženo</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>nastavení - test nastavení selhal - nastavení nepoužito</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>nastavení - test nastavení již probíhá - test odmítnut</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>nastavení - neplatná definice nastavení - definice odmítnuta</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>nastavení - obnovení továrního nastavení selhalo - nastavení nezměněno</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>nastavení - konfigurace sítě selhala - nastavení nepoužito</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>nastavení - konfigurace časového pásma selhala - nastavení nepoužito</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>nastavení - certifikát nenalezen - certifikát nelze exportovat</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>nastavení - export protokolu selhal - protokol není k dispozici</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>nastavení - soubor nastavení nenalezen - nelze načíst</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>projektor - komunikace není inicializována - ovládání projektoru vypnuto</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>projektor - příkaz selhal</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>automatizace - modul není k dispozici - zpracování značek odmítnuto</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>automatizace - značka nenalezena - zpracování značek odmítnuto</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>automatizace - neplatný formát značky - značka odmítnuta</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>automatizace - zařízení není připojeno - značka neprovedena</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>automatizace - makro nenalezeno - makro neprovedeno</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>automatizace - provedení značky selhalo - značka neprovedena</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>automatizace - seznam značek je plný - značka odmítnuta</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>úložiště - RAID je poškozen - úložiště není k dispozici</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>úložiště - neshoda velikosti HDD - plná kapacita HDD nevyužita</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>úložiště - neshoda velikosti HDD</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>úložiště - chybí HDD</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>úložiště - porucha HDD</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>úložiště - probíhá přestavba RAID</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>úložiště - RAID není nakonfigurován</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>úložiště - úložiště je téměř plné</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>úložiště - úložiště je plné - obsah nelze importovat</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>úložiště - RAID je degradován</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>úložiště - vyžadována kontrola souborového systému</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>kontrola - požadovaný obsah nenalezen</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>kontrola - kontrola obsahu již probíhá - kontrola odmítnuta</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>kontrola - obsah je poškozen - obsah nelze přehrát</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>kontrola - neshoda hashe - kontrola obsahu selhala</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>kontrola - chybí soubor - kontrola obsahu selhala</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>uložení představení - neplatný formát - uložení představení odmítnuto</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>uložení představení - obsah nenalezen - uložení představení odmítnuto</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>uložení představení - představení již existuje - uložení představení odmítnuto</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>mazání - obsah nenalezen - obsah nelze smazat</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>mazání - obsah se používá - obsah nelze smazat</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>mazání - obsah používá představení - obsah nelze smazat</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>mazání - obsah je vybrán v přehrávači - obsah nelze smazat</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>mazání - obsah se právě importuje - obsah nelze smazat</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>mazání - obsah je naplánován - obsah nelze smazat</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>mazání - KDM nenalezen - KDM nelze smazat</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>mazání - představení nenalezeno - představení nelze smazat</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>mazání - do úložiště nelze zapisovat - obsah nelze smazat</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>import - není k dispozici - nelze prohledávat ani importovat</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>prohledání importu - zdroj nenalezen - zdroj nelze prohledat</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>prohledání importu - zdroj není přístupný - zdroj nelze prohledat</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>prohledání importu - prohledání již probíhá - prohledání odmítnuto</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>prohledání importu - prohledání zdroje nezahájeno - zpráva o prohledání není k dispozici</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>prohledání importu - prohledání selhalo - zpráva o prohledání není k dispozici</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>prohledání importu - prohledání přerušeno - zpráva o prohledání neúplná</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>prohledání importu - neplatná cesta ke zdroji - zdroj nelze prohledat</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>prohledání importu - nepodporovaný souborový systém - zdroj nelze prohledat</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>prohledání importu - zpracování selhalo - obsah není uveden</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>prohledání importu - neplatné možnosti zpracování - prohledání odmítnuto</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>úloha importu - požadovaná položka nenalezena - nelze importovat</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>úloha importu - obsah již byl importován - import odmítnut</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>úloha importu - nedostatek místa v úložišti - nelze importovat</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>úloha importu - kopírování selhalo - import přerušen</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>úloha importu - kontrola hashe selhala - import přerušen</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>úloha importu - úloha nenalezena - úlohu nelze změnit</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>úloha importu - úloha již běží - úlohu nelze odebrat</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>import - import vypnut - nelze prohledávat ani importovat</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>import - úložiště není připojeno - nelze prohledávat ani importovat</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>import - příliš mnoho úloh importu - nelze importovat</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>prohledání importu - zdroj odebrán během prohledávání - zpráva o prohledání neúplná</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>úloha importu - zdroj odpojen - import přerušen</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>úloha importu - neplatný KDM - KDM nelze importovat</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>úloha importu - neplatné představení - představení nelze importovat</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>plánovač - neplatný formát plánu - aktualizace plánu odmítnuta</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>plánovač - představení nenalezeno - aktualizace plánu odmítnuta</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>plánovač - překrytí v plánu - aktualizace plánu odmítnuta</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>plánovač - plán v minulosti - aktualizace plánu odmítnuta</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>plánovač - plán není k dispozici - plán nelze načíst</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>plánovač - plánované představení selhalo - představení nespuštěno</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>plánovač - plán je vypnut - plánovaná představení nespuštěna</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>plánovač - žádný platný KDM pro plánované představení - představení nespuštěno</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>plánovač - plán změnil jiný uživatel</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>zabezpečení - úprava hodin mimo povolený rozsah - úprava odmítnuta</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>zabezpečení - zabezpečené hodiny nejsou k dispozici - úprava odmítnuta</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>zabezpečení - správce zabezpečení není k dispozici - nelze přehrát</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>zabezpečení - zjištěna manipulace - přehrávání vypnuto</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>Mezzanine nenalezen nebo příliš stará verze</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>nastavení - neplatný název klipu - klip nelze uložit</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>nastavení - neplatné vlastnosti klipu - klip nelze uložit</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>nastavení - klip nenalezen - klip nelze smazat</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>přehrávač - chyba čtení zdroje - přehrávání může selhat</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>přehrávač - přehrávání přerušeno</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>přehrávač - neplatný stav přehrávače - příkaz odmítnut</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>přehrávač - příkaz odmítnut</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>přehrávač - výběr selhal - nelze přehrát</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>přehrávač - obsah nenalezen - nelze vybrat</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>přehrávač - představení nenalezeno - nelze vybrat</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>přehrávač - neplatný formát představení - nelze vybrat</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>přehrávač - prázdné představení - nelze vybrat</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>přehrávač - obsah nelze přehrávat - nelze vybrat</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>přehrávač - obsah je neúplný - nelze přehrát</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>přehrávač - obsah je poškozen - nelze přehrát</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>přehrávač - nepodporovaný formát obsahu - nelze přehrát</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>přehrávač - nepodporovaná snímková frekvence - nelze přehrát</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>přehrávač - nepodporované rozlišení - nelze přehrát</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>přehrávač - nepodporovaný formát zvuku - nelze přehrát</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>přehrávač - chyba titulků - titulky nezobrazeny</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>přehrávač - neplatná pozice - pozice odmítnuta</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>přehrávač - nastavení pozice selhalo - pozice nezměněna</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>přehrávač - žádný další klip - příkaz odmítnut</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>přehrávač - žádný předchozí klip - příkaz odmítnut</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>přehrávač - neplatný režim přehrávače - režim nezměněn</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>přehrávač - přehrávač je zaneprázdněn - příkaz odmítnut</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>přehrávač - obnovení není možné - představení vymazáno</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>přehrávač - obnovení selhalo - představení vymazáno</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>přehrávač - projektor není připraven - nelze přehrát</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>přehrávač - chyba komunikace s projektorem - nelze přehrát</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>přehrávač - media block není připraven - nelze přehrát</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>přehrávač - chyba komunikace s media blockem - nelze přehrát</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>přehrávač - zvukové zařízení není připraveno - nelze přehrát</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>přehrávač - systém 3D není připraven - nelze přehrát</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>přehrávač - KDM nenalezen - nelze přehrát</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>přehrávač - nebyl nalezen platný KDM - nelze přehrát</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>přehrávač - platnost KDM vypršela - nelze přehrát</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>přehrávač - KDM ještě není platný - nelze přehrát</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>přehrávač - KDM není pro toto zařízení - nelze přehrát</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>přehrávač - podpis KDM je neplatný - nelze přehrát</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>přehrávač - dešifrování KDM selhalo - nelze přehrát</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>přehrávač - chybí klíč obsahu - nelze přehrát</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>přehrávač - řetězec certifikátů je neplatný - nelze přehrát</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>přehrávač - certifikát zařízení vypršel - nelze přehrát</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>přehrávač - neshoda seznamu důvěryhodných zařízení - nelze přehrát</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>přehrávač - chyba forenzního značení - nelze přehrát</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>přehrávač - chyba zabezpečených hodin - nelze přehrát</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>přehrávač - chyba dešifrování - přehrávání zastaveno</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>přehrávač - chyba dekodéru - přehrávání zastaveno</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>přehrávač - zjištěna ztráta snímků - přehrávání zhoršeno</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>přehrávač - ztracena synchronizace zvuku - přehrávání zhoršeno</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>přehrávač - přehrávání zastaveno operátorem</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>přehrávač - značka automatizace selhala - představení pokračuje</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>přehrávač - plánovaný start zmeškán - představení nespuštěno</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>přehrávač - uložení klíče selhalo - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>přehrávač - úložiště klíčů je plné - klíč nelze načíst</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>přehrávač - neplatný formát klíče - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>přehrávač - klíč je již načten - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>přehrávač - platnost klíče vypršela - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>přehrávač - klíč není pro toto zařízení - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>přehrávač - načtení klíče selhalo - nelze přehrát</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>přehrávač - klíč není platný pro obsah - nelze přehrát</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>přehrávač - doba platnosti klíče je příliš krátká - nelze přehrát</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>přehrávač - klíč byl odvolán - nelze přehrát</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>přehrávač - ověření klíče selhalo - nelze přehrát</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>přehrávač - klíč neodpovídá normě (SMPTE 430-1) - nelze přehrát</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>přehrávač - podpis klíče je neplatný - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>přehrávač - certifikát klíče je neplatný - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>přehrávač - dešifrování klíče selhalo - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>přehrávač - klíč neodpovídá obsahu - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>přehrávač - neshoda příjemce klíče - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>přehrávač - neplatná doba platnosti klíče - klíč odmítnut</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>přehrávač - odebrání klíče selhalo - klíč neodebrán</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>přehrávač - živý vstup nebyl zjištěn - živé IP není k dispozici</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>přehrávač - chyba komunikace s mezzanine - živé IP není k dispozici</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>přehrávač - formát živého streamu není podporován - živé IP není k dispozici</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>přehrávač - živý stream přerušen - živé IP není k dispozici</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>přehrávač - IMB není připraven - nelze přehrát</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>přehrávač - chyba komunikace s IMB - nelze přehrát</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>přehrávač - chyba IMB - konfigurace formátu selhala</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>nastavení - název klipu již existuje - klip nelze uložit</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Chyba připojení</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>at</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>Vymazat den</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>Kopírovat den z</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>from</source>
        <translation>z</translation>
    </message>
    <message>
        <source>to</source>
        <translation>na</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>Přesunout den z</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>Žádné klíče nejsou k dispozici</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>Použitý filtr nevrátil žádný klíč</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>Žádná úloha importu nečeká</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>Nic k importu</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Imerzivní</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Neimerzivní</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>Použitý filtr nenašel žádný obsah</translation>
    </message>
</context>
</TS>
