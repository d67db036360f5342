<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_GB">
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Introduzca el nuevo título</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Introduzca el nuevo modo de salida estereoscópica</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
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
        <translation>Configuración de idioma</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>False</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>Falta la clave</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>Dañado</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>Falta un recurso</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Sin cifrar</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>Recuperación pendiente</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>Recuperación en curso...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>Selección en curso...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>Posicionando...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>Preparando la reproducción...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>Preparando la detención...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>Preparando la pausa...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>Preparando la reanudación...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>Preparando el vaciado...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>Recuperación pendiente...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>Ingesta pendiente</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>En curso...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>Ingesta completada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Cancelada</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Bloqueada</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>El contenido&lt;br&gt;ya existe.</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>Contenido no válido. No se puede ingestar.</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>Planificador desactivado</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Reconstruyendo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>No hay contenido para mostrar</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Abrir en el reproductor</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
</TS>
