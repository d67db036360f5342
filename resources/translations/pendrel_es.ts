<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Versión de Pendrel</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Fecha de la versión de Pendrel</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Derechos de autor</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>Nombre de host del proyector</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>Immersive sound renderer</source>
        <translation>Renderizador de sonido inmersivo</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>Obtener certificado</translation>
    </message>
    <message>
        <source>Save certificate</source>
        <translation>Guardar certificado</translation>
    </message>
</context>
<context>
    <name>CAlternativeClipWidget</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrar por</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>¿Desea eliminar este clip de entrada?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>contenido alternativo - cambio no guardado - se conserva el clip original</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>contenido alternativo - cambio no guardado - no se restauró el clip original</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>El filtro aplicado no devolvió ningún clip</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>No hay clips de entrada disponibles</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>certificado - no se ha podido escribir el archivo - certificado no guardado</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>certificado - se ha recibido un certificado vacío - certificado no guardado</translation>
    </message>
</context>
<context>
    <name>CClipSelectionWidget</name>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Composiciones</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>Seleccione un elemento para reproducir</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>Espacio en disco:</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Composiciones</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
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
        <translation>Elementos a eliminar: %1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>Ocultos por el filtro, no eliminados: %2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>¿Desea continuar con la eliminación?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CCplWidget</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Fecha de ingesta</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Eliminar claves</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>Interrumpir</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>No hay composiciones</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>El filtro no ha devuelto ninguna composición</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>La composición no se puede abrir en el reproductor en modo programado.</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>La composición no se puede abrir en el reproductor en modo esclavo.</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>La composición no se puede abrir en el reproductor en su estado actual.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>¿Desea continuar con la eliminación?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>Composición no cifrada</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>¿Desea eliminar todas las claves de esta composición?</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Insertar</translation>
    </message>
</context>
<context>
    <name>CCustomAddInputClipDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>Editar contenido alternativo</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>Crear contenido alternativo</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Duration must be greator then 0</source>
        <translation>La duración debe ser mayor que 0</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>Contenido IP en directo</translation>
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
        <translation>Introduzca una IP válida</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>Introduzca un puerto válido</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>Seleccionar de la lista</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Text PID</source>
        <translation>PID de texto</translation>
    </message>
    <message>
        <source>Audio delay</source>
        <translation>Retardo de audio</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>Introduzca una descripción válida</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>Introduzca una descripción única</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>Actualizando listas de PID</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>Listas de PID actualizadas</translation>
    </message>
</context>
<context>
    <name>CCustomFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Crear carpeta</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>Introduzca el nombre de la carpeta:</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Introduzca un nombre sin &apos;/&apos; que no sea &apos;.&apos; ni &apos;..&apos;.</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>Esta carpeta ya no está disponible. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>No se ha podido crear la carpeta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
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
    <message>
        <source>The list could not be read from the server</source>
        <translation>No se pudo leer la lista del servidor</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>Actualización de la base de datos de contenido en curso... &lt;br&gt;Esta operación puede tardar unos minutos. Espere, por favor.</translation>
    </message>
</context>
<context>
    <name>CDeleteResponseGetterDialog</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>Aplicar también a </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation> más con conflictos.</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>composiciones</translation>
    </message>
    <message>
        <source>show</source>
        <translation>programas</translation>
    </message>
    <message>
        <source>key</source>
        <translation>claves</translation>
    </message>
</context>
<context>
    <name>CDeleteRun</name>
    <message>
        <source>Deleted: %1</source>
        <translation>Eliminados: %1</translation>
    </message>
    <message>
        <source>Not deleted, error %1: %2</source>
        <translation>No eliminados, error %1: %2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>Sobrescribir archivo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos; ya existe.&lt;br&gt;¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>Comprobación del sistema de archivos en curso</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>Cancelar la comprobación</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>informe de estado - no se ha podido escribir el archivo - informe no guardado</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>Tareas de ingesta</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento externo</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>Espacio en disco:</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>Iniciar la ingesta ahora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>No se puede iniciar esta tarea de ingesta.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>Cancelar y eliminar</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>No se puede cancelar esta tarea.</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Fecha de ingesta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>¿Desea continuar con la eliminación?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>Desplazamiento del objetivo</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>Enfoque del objetivo</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>Zoom del objetivo</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>Nombre del objetivo</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>Descripción del objetivo</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>No se pudo leer la información del objetivo del servidor: %1. El nombre y la descripción mostrados son los de la última lectura.</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>Modo de salida de luz</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>Atenuación de la fuente de luz</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>Footlamberts objetivo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>CLO</source>
        <translation>CLO</translation>
    </message>
    <message>
        <source>The light output mode could not be read from the projector.</source>
        <translation>No se pudo leer el modo de salida de luz del proyector.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Volver a leer</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>No se pudo leer la lista del servidor: %1. Las filas mostradas son las de la última lectura y no admiten cambios hasta que se lea.</translation>
    </message>
</context>
<context>
    <name>CLogCalendar</name>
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
    <name>CLoginWidget</name>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>Introduzca usuario y contraseña</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Conectando a</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>Conectado a </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>No conectado</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>El campo del servidor está vacío</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>El campo de contraseña está vacío</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Autenticando</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>Autenticado</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>falta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>no es PEM</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>UTF-16, no UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>no es texto UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>legible por otros (se necesita el modo 0600)</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>rechazado por OpenSSL</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>Archivo de CA %1: %2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>Archivo de contraseña %1: %2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>Espere, cerrando: guardando los archivos de la consola</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>Espere, cerrando: guardando la planificación</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>Espere, cerrando sesión</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>Espere: guardando los cambios de la planificación</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>Se ha perdido la conexión con el servidor.</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>Sesión caducada</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>Se ha cambiado el rol del usuario.</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - discrepancia de HDD</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Sin errores</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>no configurado</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>no conectado</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>con error</translation>
    </message>
</context>
<context>
    <name>CMonitoringWidget</name>
    <message>
        <source>Projector</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Almacenamiento</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>No hay mensajes de estado</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrar por</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravedad</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Errores</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Operativo</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>Exportar informe de estado</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>Estado del almacenamiento</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>Espacio usado</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>Progreso de la reconstrucción</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>El renderizador de sonido inmersivo está</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>El filtro aplicado no ha devuelto ningún mensaje de estado</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportar registros</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>Exploración rápida</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Ingesta</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>Progreso de la exploración:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Fecha de emisión</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrar por</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Composiciones</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Válidas</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Abrir en el reproductor</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>Seleccione un origen</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>Explorar todos los orígenes</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Explorando: %1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>Listado detenido</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>Listado del almacenamiento detenido</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>No se pudo leer la respuesta del servidor: la lista contiene lo encontrado antes de detenerse.</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>solicitud rechazada por el servidor</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>solicitud %1 rechazada por el servidor</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Sin respuesta del servidor</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>La conexión se cortó: es posible que la solicitud no se haya realizado.</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>Desfase de la señal</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
    <name>COffsetTimeDialogFrame</name>
    <message>
        <source>Frames</source>
        <translation>Fotogramas</translation>
    </message>
</context>
<context>
    <name>CPlaceHolderKindDialog</name>
    <message>
        <source>Change kind</source>
        <translation>Cambiar tipo</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>Seleccione el nuevo tipo</translation>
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
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>«%1» no se guarda: su documento de programa superaría los %2 MiB que la consola vuelve a abrir. Quite clips o cues para guardarlo.</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>sin título</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Ocultar automatización</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Mostrar automatización</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
Do you want to save?</source>
        <translation>El programa tiene cambios sin guardar.
¿Desea guardarlos?</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>Programa sin guardar</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>El programa tiene cambios sin guardar.
No se puede acceder al servidor para guardarlos.</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>Conservar para la próxima sesión</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>El programa tiene cambios sin guardar.
Solo se podrán guardar tras iniciar sesión de nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>No se ha podido conservar «%1» para la próxima sesión: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>«%1», conservado en la última sesión, está abierto de nuevo en el editor. Guárdelo para conservarlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>«%1», conservado en una sesión anterior, no se abre: el editor tiene otro show. Queda en su archivo %2 para el próximo inicio de sesión, salvo que se conserve otro show en su lugar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>«%1», conservado por %2 el %3, está abierto de nuevo en el editor. Guárdelo para conservarlo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>«%1» se había eliminado en el servidor: al guardarlo se ha vuelto a crear.</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>No se puede abrir el programa conservado en una sesión anterior; su archivo %1 se deja tal cual: %2.</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>Nombre del programa </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Título del programa</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>Ya existe un programa con el mismo nombre.</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>Cambiar duración</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>Cambiar tipo</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>Cambiar desfase</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Remove clip</source>
        <translation>Quitar clip</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>¿Desea quitar este clip?</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>Quitar clip de entrada</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>¿Desea quitar este clip de entrada?</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>Quitar señal</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>¿Desea quitar esta señal?</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>Duración del clip negro</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>Duración del marcador de posición</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>Cambiar desfase de la señal</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>Desfase de la señal</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> sin título*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>Empezar aquí</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Ocultar automatización</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Mostrar automatización</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>El reproductor está en modo planificador.</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>El reproductor está en modo esclavo.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CPlayerWidget</name>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>No se ha seleccionado la entrada del reproductor</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>El contenido seleccionado no está ingestado</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>El reproductor falló mientras se reproducía un programa. Pulse el botón «Recuperar» para volver a cargar el programa en la última posición conocida.</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>Ningún programa en la programación</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>Próximo programa</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Fijar posición</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>Se alcanzó el número máximo de reproducciones</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>la reproducción solo puede empezar desde la posición </translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>No se pudo leer el programa seleccionado: %1. Se vuelve a pedir.</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>Proyección</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatización</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Proyector</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>¿Desea poner el proyector en modo de reposo?</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>No se pudo leer del servidor la lista de este elemento: %1. Estas propiedades son las de la última lectura y puede que ya no sean las del servidor.</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Periodo de validez</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>Listo para reproducir</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>No reproducible - falta un recurso</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>No reproducible - falta la clave</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>No reproducible - la clave no coincide con el certificado local</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>No reproducible - dañado, puede causar problemas de reproducción</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>No reproducible</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>Incorrecto - válido en el futuro</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>Incorrecto - falta la clave</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>Correcto - caduca pronto</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>reproducible - dañado, puede causar problemas de reproducción</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>Incorrecto - caducado</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>Incorrecto - falta un recurso</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>Incorrecto - la clave no coincide con el certificado local</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>Incorrecto - dañado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>Estado del programa</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>Estado del sonido inmersivo</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>Sonido inmersivo</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>Inicio del programa</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>Fin del programa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>Versión del contenido</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>Estado del clip</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>Fecha de ingesta</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>Idioma del audio</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Idioma de subtítulos</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>Idioma de rótulos</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Calificaciones</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>Formato de sonido</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Fecha de emisión</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>Software de creación</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Tamaño total</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>Reproducciones máximas </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>Reproducciones restantes </translation>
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
        <translation>Espacio de nombres</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>Estado de la clave</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>URL del almacenamiento externo</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>Estado de la tarea de ingesta</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>Tamaño pendiente de ingesta</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>no se pudo leer ninguna respuesta del servidor</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>rechazado por el servidor con el error %1</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>rechazado por el servidor con el error %1 (%2)</translation>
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
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Tomar la copia del servidor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>Programación modificada en el servidor</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>La programación del %1 se modificó en el servidor desde que se leyó aquí.</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>¿Sobrescribirla con los cambios hechos aquí, tomar la copia del servidor (se pierden los cambios hechos aquí) o cancelar (quedan aquí sin guardar)?</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>Salir sin ellos</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>El servidor no ha confirmado los cambios de programación de:</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>«Quedarse» los conserva y la consola volverá a guardarlos.</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>Programación sin guardar</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>no se puede acceder al servidor</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>rechazados por el servidor (%1)</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>el servidor aún no ha respondido</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>modificada en el servidor desde que se leyó aquí</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>Ver día</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Mover día</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Copiar día</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Borrar día</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>ninguna respuesta utilizable</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>error %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>No leídos del servidor (%1): %2. Estos días no muestran nada y no admiten cambios hasta que se lean.</translation>
    </message>
</context>
<context>
    <name>CSchedulerScene</name>
    <message>
        <source>View week</source>
        <translation>Ver semana</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Mover día</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Copiar día</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Borrar día</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Overwrite the day?</source>
        <translation>¿Sobrescribir el día?</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>Quitar programa</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>¿Desea quitar este programa de la programación?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>no se puede programar en el pasado </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>No se pudo leer el %1 del servidor; no admite cambios hasta que se lea.</translation>
    </message>
</context>
<context>
    <name>CSchedulerWidget</name>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>scheduler - save not confirmed at logout - changes of %1 may be lost</source>
        <translation>planificador - guardado no confirmado al cerrar sesión - los cambios de %1 pueden perderse</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>configuración - no se ha podido escribir el archivo de configuración - idioma no cambiado</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>configuración - no se ha podido escribir el archivo de configuración - configuración de ingesta no guardada</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>Configuración de idioma</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>Seleccione el nuevo idioma de la aplicación</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>Configuración de ingesta</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>Profundidad máxima de carpetas</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>Analizar archivos MXF</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>Analizar subcarpetas de ASSETMAP</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>No se ha podido leer entero el archivo de configuración: los valores mostrados pueden no ser los guardados</translation>
    </message>
</context>
<context>
    <name>CShowBrowserWidget</name>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Composiciones</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Especiales</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>Señales</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Alternativo</translation>
    </message>
</context>
<context>
    <name>CShowConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Tomar la copia del servidor</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show changed on the server</source>
        <translation>Programa modificado en el servidor</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>El programa &quot;%1&quot; se modificó en el servidor desde que se abrió aquí.&lt;br&gt;¿Sobrescribirlo, tomar la copia del servidor (se pierden los cambios hechos aquí) o guardar los cambios hechos aquí con otro nombre?</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>Duración del programa</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>No se pudo abrir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
</context>
<context>
    <name>CShowTimeDialog</name>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Hora del programa</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>No se puede programar en el pasado</translation>
    </message>
</context>
<context>
    <name>CShowWidget</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Fecha de ingesta</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>Programar</translation>
    </message>
    <message>
        <source>Export show</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>No shows available</source>
        <translation>No hay programas</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>El filtro no ha devuelto ningún programa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>¿Desea continuar con la eliminación?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>El programa no se puede abrir en el reproductor en modo programado.</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>El programa no se puede abrir en el reproductor en modo esclavo.</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>El programa no se puede abrir en el reproductor en su estado actual.</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>Exportación de programa - archivo no escrito - programa no exportado</translation>
    </message>
</context>
<context>
    <name>CSortFilterListWidget</name>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrar por</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>Reproducible</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>No reproducible</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>Válido en el futuro</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Inmersivo</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>No inmersivo</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>La composición/programa no se puede abrir en el estado actual del reproductor.</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>Composición/programa dañado. Los fotogramas dañados pueden causar&lt;br&gt;repeticiones, artefactos u otros problemas de reproducción.</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Insertar</translation>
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
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>No se pudieron leer los almacenamientos externos del servidor: %1. Las fuentes ofrecidas son las de la última lectura.</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>No se pudo leer del servidor el listado de %1: %2. Las filas mostradas se encontraron antes y no se pueden marcar para ingesta hasta que se vuelva a listar.</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>No se pudo leer el estado del almacenamiento del servidor: %1. Los valores mostrados son los de la última lectura.</translation>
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
    <name>CTestPatternWidget</name>
    <message>
        <source>More patterns</source>
        <translation>Más patrones de prueba</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>Patrón de prueba activo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Patrones de prueba</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controles</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Ingesta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Show editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>Planificador</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>Actualización en curso... No apague el sistema</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>Reiniciar servidor multimedia</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>Esta acción reiniciará el servidor multimedia y finalizará todos los procesos activos</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
Reproducción : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
Ingesta : </translation>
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
        <source>Unknown state</source>
        <translation>Estado desconocido</translation>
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
    <message>
        <source>no error</source>
        <translation>sin error</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - error inesperado</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - argumentos de comando no válidos - comando rechazado</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - error de comunicación interna</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - comando no admitido - comando rechazado</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - sistema ocupado - comando rechazado</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - tiempo de espera de la operación agotado - comando cancelado</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - inicio de sesión de usuario no válido - inicio de sesión denegado</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - derechos de usuario insuficientes - comando rechazado</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - ningún usuario ha iniciado sesión - comando rechazado</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - el usuario ya ha iniciado sesión</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - sesión caducada - se requiere iniciar sesión</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - servicio no iniciado</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - licencia caducada</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - se requiere reiniciar el sistema</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>configuración - formato de configuración no válido - configuración rechazada</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>configuración - sección de configuración desconocida - configuración rechazada</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>configuración - valor de configuración no válido - configuración rechazada</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>configuración - configuración de solo lectura - configuración rechazada</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>configuración - error al escribir la configuración - configuración no guardada</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>configuración - prueba de configuración fallida - configuración no aplicada</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>configuración - prueba de configuración ya en curso - prueba rechazada</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>configuración - definición de configuración no válida - definición rechazada</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>configuración - error al restaurar la configuración de fábrica - configuración sin cambios</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>configuración - configuración de red fallida - configuración no aplicada</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>configuración - configuración de zona horaria fallida - configuración no aplicada</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>configuración - certificado no encontrado - no se puede exportar el certificado</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>configuración - exportación del registro fallida - registro no disponible</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>configuración - archivo de configuración no encontrado - no se puede cargar</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>proyector - comunicación no inicializada - control del proyector desactivado</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>proyector - comando fallido</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>automatización - motor no disponible - gestión de señales rechazada</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>automatización - señal no encontrada - gestión de señales rechazada</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>automatización - formato de señal no válido - señal rechazada</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>automatización - dispositivo no conectado - señal no ejecutada</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>automatización - macro no encontrada - macro no ejecutada</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>automatización - ejecución de la señal fallida - señal no ejecutada</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>automatización - lista de señales llena - señal rechazada</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>almacenamiento - el RAID está dañado - el almacenamiento no está disponible</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>almacenamiento - tamaño de HDD no coincidente - capacidad total del HDD no utilizada</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>almacenamiento - tamaño de HDD no coincidente</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>almacenamiento - falta un HDD</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>almacenamiento - fallo de HDD</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>almacenamiento - reconstrucción del RAID en curso</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>almacenamiento - RAID no configurado</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>almacenamiento - almacenamiento casi lleno</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>almacenamiento - almacenamiento lleno - no se puede ingestar el contenido</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>almacenamiento - el RAID está degradado</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>almacenamiento - se requiere comprobar el sistema de archivos</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>comprobación - contenido solicitado no encontrado</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>comprobación - comprobación del contenido ya en curso - comprobación rechazada</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>comprobación - contenido dañado - no se puede reproducir el contenido</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>comprobación - hash no coincidente - comprobación del contenido fallida</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>comprobación - falta un recurso - comprobación del contenido fallida</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>guardar programa - formato no válido - guardado del programa rechazado</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>guardar programa - contenido no encontrado - guardado del programa rechazado</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>guardar programa - el programa ya existe - guardado del programa rechazado</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>eliminación - contenido no encontrado - no se puede eliminar el contenido</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>eliminación - contenido en uso - no se puede eliminar el contenido</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>eliminación - contenido usado por un programa - no se puede eliminar el contenido</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>eliminación - contenido seleccionado en el reproductor - no se puede eliminar el contenido</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>eliminación - contenido en proceso de ingesta - no se puede eliminar el contenido</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>eliminación - contenido programado - no se puede eliminar el contenido</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>eliminación - KDM no encontrada - no se puede eliminar la KDM</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>eliminación - programa no encontrado - no se puede eliminar el programa</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>eliminación - almacenamiento no escribible - no se puede eliminar el contenido</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>ingesta - no disponible - no se puede analizar ni ingestar</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>análisis de ingesta - origen no encontrado - no se puede analizar el origen</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>análisis de ingesta - origen no accesible - no se puede analizar el origen</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>análisis de ingesta - análisis ya en curso - análisis rechazado</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>análisis de ingesta - análisis del origen no iniciado - informe de análisis no disponible</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>análisis de ingesta - análisis fallido - informe de análisis no disponible</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>análisis de ingesta - análisis cancelado - informe de análisis incompleto</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>análisis de ingesta - ruta de origen no válida - no se puede analizar el origen</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>análisis de ingesta - sistema de archivos no admitido - no se puede analizar el origen</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>análisis de ingesta - análisis sintáctico fallido - contenido no listado</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>análisis de ingesta - opciones de análisis no válidas - análisis rechazado</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>tarea de ingesta - elemento solicitado no encontrado - no se puede ingestar</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>tarea de ingesta - contenido ya ingestado - ingesta rechazada</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>tarea de ingesta - espacio de almacenamiento insuficiente - no se puede ingestar</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>tarea de ingesta - copia fallida - ingesta cancelada</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>tarea de ingesta - comprobación de hash fallida - ingesta cancelada</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>tarea de ingesta - tarea no encontrada - no se puede cambiar la tarea</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>tarea de ingesta - tarea ya en curso - no se puede quitar la tarea</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>ingesta - ingesta desactivada - no se puede analizar ni ingestar</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>ingesta - almacenamiento no montado - no se puede analizar ni ingestar</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>ingesta - demasiadas tareas de ingesta - no se puede ingestar</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>análisis de ingesta - origen retirado durante el análisis - informe de análisis incompleto</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>tarea de ingesta - origen desconectado - ingesta cancelada</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>tarea de ingesta - KDM no válida - no se puede ingestar la KDM</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>tarea de ingesta - programa no válido - no se puede ingestar el programa</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>planificador - formato de programación no válido - actualización de la programación rechazada</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>planificador - programa no encontrado - actualización de la programación rechazada</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>planificador - solapamiento en la programación - actualización de la programación rechazada</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>planificador - programación en el pasado - actualización de la programación rechazada</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>planificador - programación no disponible - no se puede leer la programación</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>planificador - programa planificado fallido - programa no iniciado</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>planificador - programación desactivada - programas planificados no iniciados</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>planificador - ninguna KDM válida para el programa planificado - programa no iniciado</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>planificador - programación modificada por otro usuario</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>seguridad - ajuste del reloj fuera del rango permitido - ajuste rechazado</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>seguridad - reloj seguro no disponible - ajuste rechazado</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>seguridad - gestor de seguridad no disponible - no se puede reproducir</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>seguridad - manipulación detectada - reproducción desactivada</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>Mezzanine no encontrado o versión demasiado antigua</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>configuración - título de clip no válido - no se puede guardar el clip</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>configuración - propiedades de clip no válidas - no se puede guardar el clip</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>configuración - clip no encontrado - no se puede eliminar el clip</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>reproductor - error de lectura del origen - la reproducción puede fallar</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>reproductor - reproducción interrumpida</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>reproductor - estado del reproductor no válido - comando rechazado</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>reproductor - comando rechazado</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>reproductor - selección fallida - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>reproductor - contenido no encontrado - no se puede seleccionar</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>reproductor - programa no encontrado - no se puede seleccionar</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>reproductor - formato de programa no válido - no se puede seleccionar</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>reproductor - programa vacío - no se puede seleccionar</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>reproductor - contenido no reproducible - no se puede seleccionar</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>reproductor - contenido incompleto - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>reproductor - contenido dañado - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>reproductor - formato de contenido no admitido - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>reproductor - velocidad de fotogramas no admitida - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>reproductor - resolución no admitida - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>reproductor - formato de audio no admitido - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>reproductor - error de subtítulos - subtítulos no mostrados</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>reproductor - posición no válida - posición rechazada</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>reproductor - posicionamiento fallido - posición sin cambios</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>reproductor - no hay clip siguiente - comando rechazado</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>reproductor - no hay clip anterior - comando rechazado</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>reproductor - modo de reproductor no válido - modo sin cambiar</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>reproductor - reproductor ocupado - comando rechazado</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>reproductor - recuperación imposible - programa borrado</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>reproductor - recuperación fallida - programa borrado</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>reproductor - proyector no preparado - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>reproductor - error de comunicación con el proyector - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>reproductor - media block no preparado - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>reproductor - error de comunicación con el media block - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>reproductor - dispositivo de audio no preparado - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>reproductor - sistema 3D no preparado - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>reproductor - KDM no encontrada - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>reproductor - no se encontró ninguna KDM válida - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>reproductor - KDM caducada - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>reproductor - KDM aún no válida - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>reproductor - KDM no destinada a este dispositivo - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>reproductor - firma de la KDM no válida - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>reproductor - descifrado de la KDM fallido - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>reproductor - falta la clave del contenido - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>reproductor - cadena de certificados no válida - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>reproductor - certificado del dispositivo caducado - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>reproductor - lista de dispositivos de confianza no coincidente - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>reproductor - error de marcado forense - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>reproductor - error del reloj seguro - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>reproductor - error de descifrado - reproducción detenida</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>reproductor - error del decodificador - reproducción detenida</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>reproductor - pérdida de fotogramas detectada - reproducción degradada</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>reproductor - sincronización de audio perdida - reproducción degradada</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>reproductor - reproducción detenida por el operador</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>reproductor - señal de automatización fallida - programa continuado</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>reproductor - inicio programado perdido - programa no iniciado</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>reproductor - error al almacenar la clave - clave rechazada</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>reproductor - almacén de claves lleno - no se puede cargar la clave</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>reproductor - formato de clave no válido - clave rechazada</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>reproductor - clave ya cargada - clave rechazada</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>reproductor - clave caducada - clave rechazada</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>reproductor - clave no destinada a este dispositivo - clave rechazada</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>reproductor - error al cargar la clave - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>reproductor - clave no válida para el contenido - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>reproductor - periodo de validez de la clave demasiado corto - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>reproductor - clave revocada - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>reproductor - verificación de la clave fallida - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>reproductor - clave no conforme con la norma (SMPTE 430-1) - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>reproductor - firma de la clave no válida - clave rechazada</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>reproductor - certificado de la clave no válido - clave rechazada</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>reproductor - descifrado de la clave fallido - clave rechazada</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>reproductor - clave y contenido no coinciden - clave rechazada</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>reproductor - destinatario de la clave no coincidente - clave rechazada</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>reproductor - periodo de validez de la clave no válido - clave rechazada</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>reproductor - error al eliminar la clave - clave no eliminada</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>reproductor - entrada en directo no detectada - IP en directo no disponible</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>reproductor - error de comunicación con el mezzanine - IP en directo no disponible</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>reproductor - formato de la transmisión en directo no admitido - IP en directo no disponible</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>reproductor - transmisión en directo interrumpida - IP en directo no disponible</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>reproductor - IMB no preparado - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>reproductor - error de comunicación con el IMB - no se puede reproducir</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>reproductor - error del IMB - configuración de formato fallida</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>configuración - el título del clip ya existe - no se puede guardar el clip</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Fallo de conexión</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>at</source>
        <translation>el</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>Borrar día</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>Copiar día del</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>from</source>
        <translation>del</translation>
    </message>
    <message>
        <source>to</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>Mover día del</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>No hay claves disponibles</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>El filtro aplicado no devolvió ninguna clave</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>Ninguna tarea de ingesta pendiente</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>Nada que ingestar</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Inmersivo</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>No inmersivo</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>El filtro aplicado no devolvió ningún contenido</translation>
    </message>
</context>
</TS>
