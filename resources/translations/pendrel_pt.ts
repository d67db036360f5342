<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_GB">
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CRenameDialog</name>
    <message>
        <source>Enter new title</source>
        <translation>Introduza o novo título</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CStereoscopicOutputModeDialog</name>
    <message>
        <source>Enter new Stereoscopic Output Mode</source>
        <translation>Introduza o novo modo de saída estereoscópica</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>Subpágina</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language settings</source>
        <translation>Definições de idioma</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>Chave em falta</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>Danificado</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>Recurso em falta</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Não encriptado</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Limpo</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>Recuperação pendente</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>Recuperação em curso...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>Seleção em curso...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>A reproduzir</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>A posicionar...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>A preparar a reprodução...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>A preparar a paragem...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>A preparar a pausa...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>A preparar a retoma...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>A preparar a limpeza...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>Recuperação pendente...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>Importação pendente</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Em curso...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>Importação concluída</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompida</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>O conteúdo&lt;br&gt;já existe.</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>Conteúdo inválido. Não é possível importar.</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>Agendador desativado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Íntegro</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>A reconstruir</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>Nenhum conteúdo para mostrar</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Abrir no leitor</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
</context>
</TS>
