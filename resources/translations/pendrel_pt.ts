<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Informações do produto</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Versão do Pendrel</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Data da versão do Pendrel</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Direitos de autor</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>Nome de anfitrião do projetor</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>Immersive sound renderer</source>
        <translation>Renderizador de som imersivo</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>Obter certificado</translation>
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
        <translation>Duração</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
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
        <translation>Inserir</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>Deseja eliminar este clip de entrada?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>conteúdo alternativo - alteração não guardada - clip original mantido</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>conteúdo alternativo - alteração não guardada - clip original não restaurado</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>O filtro aplicado não devolveu nenhum clip</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>Nenhum clip de entrada disponível</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>certificado - não foi possível escrever o ficheiro - certificado não guardado</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>certificado - foi recebido um certificado vazio - certificado não guardado</translation>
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
        <translation>Composições</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>Selecione um item para reproduzir</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>Espaço em disco:</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Composições</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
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
        <translation>Itens a eliminar: %1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>Ocultos pelo filtro, não eliminados: %2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Pretende continuar com a eliminação?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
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
        <translation>Data de importação</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Eliminar KDM</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Abrir no leitor</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>Interromper</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>Nenhuma composição disponível</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>O filtro não devolveu nenhuma composição</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>A composição não pode ser aberta no leitor em modo agendado.</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>A composição não pode ser aberta no leitor em modo escravo.</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>A composição não pode ser aberta no leitor no estado atual.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Pretende continuar com a eliminação?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>Composição não encriptada</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>Pretende eliminar todas as chaves desta composição?</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Inserir</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>Editar conteúdo alternativo</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>Criar conteúdo alternativo</translation>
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
        <translation>A duração deve ser maior que 0</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>Conteúdo IP ao vivo</translation>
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
        <translation>Introduza um IP válido</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>Introduza uma porta válida</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>Selecionar da lista</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de áudio</translation>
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
        <translation>Atraso de áudio</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>Introduza uma descrição válida</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>Introduza uma descrição única</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>A atualizar listas de PID</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>Listas de PID atualizadas</translation>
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
        <translation>Nome do ficheiro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Criar pasta</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>Introduza o nome da pasta:</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Introduza um nome sem &apos;/&apos; que não seja &apos;.&apos; nem &apos;..&apos;.</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>Esta pasta já não está disponível. Escolha outra pasta.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>Não foi possível criar a pasta &apos;%1&apos;.</translation>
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
        <translation>Cancelar</translation>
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
    <message>
        <source>The list could not be read from the server</source>
        <translation>Não foi possível ler a lista do servidor</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>Atualização da base de dados de conteúdos em curso... &lt;br&gt;Esta operação pode levar alguns minutos. Aguarde.</translation>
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
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>Aplicar também a </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation> seguintes com conflitos.</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>composições</translation>
    </message>
    <message>
        <source>show</source>
        <translation>programas</translation>
    </message>
    <message>
        <source>key</source>
        <translation>chaves</translation>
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
        <translation>Não eliminados, erro %1: %2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>Substituir ficheiro</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos; já existe.&lt;br&gt;Pretende substituí-lo?</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>Verificação do sistema de ficheiros em curso</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>Cancelar a verificação</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>relatório de estado - não foi possível escrever o ficheiro - relatório não guardado</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>Tarefas de importação</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento externo</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>Espaço em disco:</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>Iniciar a importação agora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>Não é possível iniciar esta tarefa de importação.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>Interromper e eliminar</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>Não é possível interromper esta tarefa.</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Data de importação</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Pretende continuar com a eliminação?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>Deslocamento da objetiva</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>Foco da objetiva</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>Zoom da objetiva</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>Nome da objetiva</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>Descrição da objetiva</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>Não foi possível ler as informações da objetiva do servidor: %1. O nome e a descrição mostrados são os da última leitura.</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>Modo de saída de luz</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>Atenuação da fonte de luz</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>Footlamberts alvo</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>CLO</source>
        <translation>CLO</translation>
    </message>
    <message>
        <source>The light output mode could not be read from the projector.</source>
        <translation>Não foi possível ler o modo de saída de luz do projetor.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Ler novamente</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>Não foi possível ler a lista do servidor: %1. As linhas mostradas são as da última leitura e não aceitam alterações até que seja lida.</translation>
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
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>Introduza utilizador e palavra-passe</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>A ligar a</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>Ligado a </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Não ligado</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>O campo do servidor está vazio</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>O campo da palavra-passe está vazio</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>A autenticar</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>Autenticado</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Falha ao iniciar sessão</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>em falta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>não é PEM</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>UTF-16, não UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>não é texto UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>ilegível</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>legível por outros (modo 0600 necessário)</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>recusado pelo OpenSSL</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>Ficheiro de CA %1: %2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>Ficheiro da palavra-passe %1: %2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>Aguarde, a fechar: a guardar os ficheiros da consola</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>Aguarde, a fechar: a guardar o agendamento</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>Aguarde, a terminar sessão</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>Aguarde: a guardar as alterações do agendamento</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>A ligação ao servidor foi interrompida.</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>Sessão expirada</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>A função do utilizador foi alterada.</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - incompatibilidade de HDD</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Sem erros</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>não configurado</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>não ligado</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>active</source>
        <translation>ativo</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>com erro</translation>
    </message>
</context>
<context>
    <name>CMonitoringWidget</name>
    <message>
        <source>Projector</source>
        <translation>Projetor</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Armazenamento</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>Não há mensagens de estado</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Filtrar por</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Equipamento</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Operacional</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>Exportar relatório de estado</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>Estado do armazenamento</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>Espaço usado</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Tamanho total</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>Progresso da reconstrução</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>O renderizador de som imersivo está</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>O filtro aplicado não devolveu nenhuma mensagem de estado</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Exportar registos</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>Pesquisa rápida</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Importação</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>Progresso da pesquisa:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Data de emissão</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Composições</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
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
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Abrir no leitor</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>Selecione uma origem</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>Pesquisar todas as origens</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>A pesquisar: %1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>Listagem interrompida</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>Listagem do armazenamento interrompida</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>Não foi possível ler a resposta do servidor: a lista contém o que foi encontrado antes da interrupção.</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>Erro %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>pedido recusado pelo servidor</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>pedido %1 recusado pelo servidor</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Sem resposta do servidor</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>A ligação caiu: o pedido pode não ter sido executado.</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>Voltar a ligar</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>Desvio da marca</translation>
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
        <translation>Colar</translation>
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
        <translation>Alterar tipo</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>Selecione o novo tipo</translation>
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
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>Guardar programa</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>«%1» não é guardado: o seu documento de programa excederia os %2 MiB que a consola volta a abrir. Retire clips ou cues para o guardar.</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>sem título</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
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
        <translation>Abrir no leitor</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Ocultar automação</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Mostrar automação</translation>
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
        <translation>O programa tem alterações não guardadas.
Pretende guardá-las?</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>Programa não guardado</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>O programa tem alterações não guardadas.
Não é possível contactar o servidor para as guardar.</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>Manter para a próxima sessão</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>O programa tem alterações não guardadas.
Só poderão ser guardadas após iniciar sessão de novo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>Não foi possível manter «%1» para a próxima sessão: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>«%1», mantido na última sessão, está de novo aberto no editor. Guarde-o para o manter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>«%1», mantido numa sessão anterior, não é aberto: o editor tem outro show. Fica no seu ficheiro %2 para o próximo início de sessão, a menos que outro show seja mantido no seu lugar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>«%1», mantido por %2 em %3, está de novo aberto no editor. Guarde-o para o manter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>«%1» tinha sido eliminado no servidor: ao guardar, foi criado de novo.</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>Não é possível abrir o programa mantido numa sessão anterior; o ficheiro %1 fica como está: %2.</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>Nome do programa </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Título do programa</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>Já existe um programa com o mesmo nome.</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>Alterar duração</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>Alterar tipo</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>Alterar desvio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Remove clip</source>
        <translation>Remover clip</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>Pretende remover este clip?</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>Remover clip de entrada</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>Pretende remover este clip de entrada?</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>Remover marca</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>Pretende remover esta marca?</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>Duração do clip preto</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>Duração do marcador de posição</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>Alterar desvio da marca</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>Desvio da marca</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> sem título*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>Começar aqui</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Ocultar automação</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Mostrar automação</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>O leitor está em modo agendador.</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>O leitor está em modo escravo.</translation>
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
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>A entrada do leitor multimédia não está selecionada</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>O conteúdo selecionado não está importado</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>O leitor falhou durante a reprodução de um programa. Prima o botão «Recuperar» para recarregar o programa na última posição conhecida.</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>Nenhum programa agendado</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>Próximo programa</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Definir posição</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>Número máximo de reproduções atingido</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>a reprodução só pode começar a partir da posição </translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>Não foi possível ler o programa selecionado: %1. Será pedido de novo.</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>Projeção</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automação</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão de teste</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objetiva</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Projetor</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>Pretende colocar o projetor em modo de suspensão?</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>Não foi possível ler do servidor a lista deste registo: %1. Estas propriedades são as da última leitura e podem já não ser as do servidor.</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Período de validade</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>Pronto a reproduzir</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>Não reproduzível - recurso em falta</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>Não reproduzível - chave em falta</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>Não reproduzível - a chave não corresponde ao certificado local</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>Não reproduzível - danificado, pode causar problemas de reprodução</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>Não reproduzível</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>Incorreto - válido no futuro</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>Incorreto - chave em falta</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>Correto - expira em breve</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>reproduzível - danificado, pode causar problemas de reprodução</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>Incorreto - expirado</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>Incorreto - recurso em falta</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>Incorreto - a chave não corresponde ao certificado local</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>Incorreto - danificado</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Correto</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>Estado do programa</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>Estado do som imersivo</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>Som imersivo</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>Início do programa</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>Fim do programa</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>Versão do conteúdo</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>Estado do clip</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Taxa de fotogramas</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>Data de importação</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>Idioma do áudio</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Idioma das legendas</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>Idioma das legendas descritivas</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Classificações</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>Formato de som</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Emissor</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Data de emissão</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>Software de criação</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Tamanho total</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>Reproduções máximas </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>Reproduções restantes </translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Cpl Id</source>
        <translation>ID da CPL</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>Espaço de nomes</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>Estado da chave</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>URL do armazenamento externo</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>Estado da tarefa de importação</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>Tamanho por importar</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>não foi possível ler nenhuma resposta do servidor</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>recusado pelo servidor com o erro %1</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>recusado pelo servidor com o erro %1 (%2)</translation>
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
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Usar a cópia do servidor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>Programação alterada no servidor</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>A programação de %1 foi alterada no servidor desde que foi lida aqui.</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>Substituí-la pelas alterações feitas aqui, usar a cópia do servidor (as alterações feitas aqui perdem-se) ou cancelar (ficam aqui por guardar)?</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>Sair sem elas</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>O servidor não confirmou as alterações da programação de:</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>«Ficar» mantém-nas e a consola volta a guardá-las.</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>Programação não guardada</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ficar</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>o servidor não está acessível</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>recusadas pelo servidor (%1)</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>ainda sem resposta do servidor</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>alterada no servidor desde que foi lida aqui</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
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
        <translation>Remover</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>Ver dia</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Mover dia</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Copiar dia</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Limpar dia</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>nenhuma resposta utilizável</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>erro %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>Não lidos do servidor (%1): %2. Estes dias não mostram nada e não aceitam alterações até serem lidos.</translation>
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
        <translation>Mover dia</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Copiar dia</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Limpar dia</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Overwrite the day?</source>
        <translation>Substituir o dia?</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>Remover programa</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>Deseja remover este programa da programação?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>não é possível programar no passado </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>Não foi possível ler o dia %1 do servidor; não aceita alterações até ser lido.</translation>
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
        <translation>agendador - gravação não confirmada ao terminar a sessão - as alterações de %1 podem perder-se</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>definições - não foi possível escrever o ficheiro de definições - idioma não alterado</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>definições - não foi possível escrever o ficheiro de definições - definições de importação não guardadas</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>Definições de idioma</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>Selecione o novo idioma da aplicação</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>Definições de importação</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>Profundidade máxima de pastas</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>Analisar ficheiros MXF</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>Analisar subpastas de ASSETMAP</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>Não foi possível ler todo o ficheiro de definições: os valores mostrados podem não ser os guardados</translation>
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
        <translation>Composições</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Especiais</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>Marcas</translation>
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
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Usar a cópia do servidor</translation>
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
        <translation>Programa alterado no servidor</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>O programa &quot;%1&quot; foi alterado no servidor desde que foi aberto aqui.&lt;br&gt;Substituí-lo, usar a cópia do servidor (as alterações feitas aqui perdem-se) ou guardar as alterações feitas aqui com outro nome?</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>Duração do programa</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>Não foi possível abrir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Horário do programa</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programação</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>Não é possível programar no passado</translation>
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
        <translation>Data de importação</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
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
        <translation>Abrir no leitor</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>Inserir</translation>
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
        <translation>Nenhum programa disponível</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>O filtro não devolveu nenhum programa</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Confirmar eliminação</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Pretende continuar com a eliminação?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>O programa não pode ser aberto no leitor em modo agendado.</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>O programa não pode ser aberto no leitor em modo escravo.</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>O programa não pode ser aberto no leitor no estado atual.</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>Exportação de programa - ficheiro não escrito - programa não exportado</translation>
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
        <translation>Reproduzível</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>Não reproduzível</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>Válido no futuro</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Imersivo</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Não imersivo</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Abrir no leitor</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>A composição/programa não pode ser aberta no estado atual do leitor.</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>Composição/programa danificado. Fotogramas danificados podem causar&lt;br&gt;repetições, artefactos ou outros problemas de reprodução.</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>Inserir</translation>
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
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>Não foi possível ler os armazenamentos externos do servidor: %1. As fontes oferecidas são as da última leitura.</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>Não foi possível ler do servidor a listagem de %1: %2. As linhas mostradas foram encontradas antes e não podem ser marcadas para ingestão até que seja listado de novo.</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>Não foi possível ler o estado do armazenamento do servidor: %1. Os valores mostrados são os da última leitura.</translation>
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
        <translation>Mais padrões de teste</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>Padrão de teste ativo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Padrões de teste</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Leitor</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Controlos</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Importação</translation>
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
        <translation>Agendador</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>Atualização em curso... Não desligue o sistema</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>Reiniciar servidor multimédia</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>Esta ação reiniciará o servidor multimédia e terminará todos os processos ativos</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
Reprodução : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
Importação : </translation>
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
        <source>Unknown state</source>
        <translation>Estado desconhecido</translation>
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
    <message>
        <source>no error</source>
        <translation>nenhum erro</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - erro inesperado</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - argumentos de comando inválidos - comando rejeitado</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - erro de comunicação interna</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - comando não suportado - comando rejeitado</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - sistema ocupado - comando rejeitado</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - tempo limite da operação esgotado - comando cancelado</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - início de sessão inválido - início de sessão negado</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - direitos de utilizador insuficientes - comando rejeitado</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - nenhum utilizador com sessão iniciada - comando rejeitado</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - utilizador já com sessão iniciada</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - sessão expirada - início de sessão necessário</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - serviço não iniciado</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - licença expirada</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - reinício do sistema necessário</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>definições - formato de definições inválido - definições rejeitadas</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>definições - secção de definições desconhecida - definições rejeitadas</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>definições - valor de definição inválido - definições rejeitadas</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>definições - definições só de leitura - definições rejeitadas</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>definições - falha ao gravar as definições - definições não guardadas</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>definições - falha no teste das definições - definições não aplicadas</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>definições - teste das definições já em curso - teste rejeitado</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>definições - especificação de definições inválida - especificação rejeitada</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>definições - falha ao restaurar as definições de fábrica - definições inalteradas</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>definições - falha na configuração de rede - definições não aplicadas</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>definições - falha na configuração do fuso horário - definições não aplicadas</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>definições - certificado não encontrado - não é possível exportar o certificado</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>definições - falha na exportação do registo - registo não disponível</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>definições - ficheiro de definições não encontrado - não é possível carregar</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>projetor - comunicação não inicializada - controlo do projetor desativado</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>projetor - falha no comando</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>automação - mecanismo não disponível - tratamento de marcas rejeitado</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>automação - marca não encontrada - tratamento de marcas rejeitado</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>automação - formato de marca inválido - marca rejeitada</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>automação - dispositivo não ligado - marca não executada</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>automação - macro não encontrada - macro não executada</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>automação - falha na execução da marca - marca não executada</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>automação - lista de marcas cheia - marca rejeitada</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>armazenamento - o RAID está danificado - o armazenamento não está disponível</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>armazenamento - tamanho de HDD incompatível - capacidade total do HDD não utilizada</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>armazenamento - tamanho de HDD incompatível</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>armazenamento - HDD em falta</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>armazenamento - falha de HDD</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>armazenamento - reconstrução do RAID em curso</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>armazenamento - RAID não configurado</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>armazenamento - armazenamento quase cheio</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>armazenamento - armazenamento cheio - não é possível importar o conteúdo</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>armazenamento - o RAID está degradado</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>armazenamento - verificação do sistema de ficheiros necessária</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>verificação - conteúdo solicitado não encontrado</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>verificação - verificação do conteúdo já em curso - verificação rejeitada</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>verificação - conteúdo danificado - não é possível reproduzir o conteúdo</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>verificação - hash incompatível - falha na verificação do conteúdo</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>verificação - recurso em falta - falha na verificação do conteúdo</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>guardar programa - formato inválido - gravação do programa rejeitada</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>guardar programa - conteúdo não encontrado - gravação do programa rejeitada</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>guardar programa - o programa já existe - gravação do programa rejeitada</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>eliminação - conteúdo não encontrado - não é possível eliminar o conteúdo</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>eliminação - conteúdo em uso - não é possível eliminar o conteúdo</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>eliminação - conteúdo usado por um programa - não é possível eliminar o conteúdo</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>eliminação - conteúdo selecionado no leitor - não é possível eliminar o conteúdo</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>eliminação - conteúdo em importação - não é possível eliminar o conteúdo</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>eliminação - conteúdo agendado - não é possível eliminar o conteúdo</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>eliminação - KDM não encontrada - não é possível eliminar a KDM</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>eliminação - programa não encontrado - não é possível eliminar o programa</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>eliminação - armazenamento não gravável - não é possível eliminar o conteúdo</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>importação - não disponível - não é possível analisar nem importar</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>análise de importação - origem não encontrada - não é possível analisar a origem</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>análise de importação - origem inacessível - não é possível analisar a origem</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>análise de importação - análise já em curso - análise rejeitada</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>análise de importação - análise da origem não iniciada - relatório de análise não disponível</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>análise de importação - falha na análise - relatório de análise não disponível</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>análise de importação - análise cancelada - relatório de análise incompleto</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>análise de importação - caminho de origem inválido - não é possível analisar a origem</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>análise de importação - sistema de ficheiros não suportado - não é possível analisar a origem</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>análise de importação - falha na interpretação - conteúdo não listado</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>análise de importação - opções de interpretação inválidas - análise rejeitada</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>tarefa de importação - item solicitado não encontrado - não é possível importar</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>tarefa de importação - conteúdo já importado - importação rejeitada</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>tarefa de importação - espaço de armazenamento insuficiente - não é possível importar</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>tarefa de importação - falha na cópia - importação cancelada</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>tarefa de importação - falha na verificação de hash - importação cancelada</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>tarefa de importação - tarefa não encontrada - não é possível alterar a tarefa</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>tarefa de importação - tarefa já em curso - não é possível remover a tarefa</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>importação - importação desativada - não é possível analisar nem importar</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>importação - armazenamento não montado - não é possível analisar nem importar</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>importação - demasiadas tarefas de importação - não é possível importar</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>análise de importação - origem removida durante a análise - relatório de análise incompleto</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>tarefa de importação - origem desligada - importação cancelada</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>tarefa de importação - KDM inválida - não é possível importar a KDM</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>tarefa de importação - programa inválido - não é possível importar o programa</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>agendador - formato de programação inválido - atualização da programação rejeitada</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>agendador - programa não encontrado - atualização da programação rejeitada</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>agendador - sobreposição na programação - atualização da programação rejeitada</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>agendador - programação no passado - atualização da programação rejeitada</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>agendador - programação não disponível - não é possível ler a programação</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>agendador - falha no programa agendado - programa não iniciado</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>agendador - programação desativada - programas agendados não iniciados</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>agendador - nenhuma KDM válida para o programa agendado - programa não iniciado</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>agendador - programação modificada por outro utilizador</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>segurança - ajuste do relógio fora do intervalo permitido - ajuste rejeitado</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>segurança - relógio seguro não disponível - ajuste rejeitado</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>segurança - gestor de segurança não disponível - não é possível reproduzir</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>segurança - violação detetada - reprodução desativada</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>Mezzanine não encontrado ou versão muito antiga</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>definições - título de clip inválido - não é possível guardar o clip</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>definições - propriedades de clip inválidas - não é possível guardar o clip</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>definições - clip não encontrado - não é possível eliminar o clip</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>leitor - erro de leitura da origem - a reprodução pode falhar</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>leitor - reprodução interrompida</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>leitor - estado do leitor inválido - comando rejeitado</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>leitor - comando rejeitado</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>leitor - falha na seleção - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>leitor - conteúdo não encontrado - não é possível selecionar</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>leitor - programa não encontrado - não é possível selecionar</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>leitor - formato de programa inválido - não é possível selecionar</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>leitor - programa vazio - não é possível selecionar</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>leitor - conteúdo não reproduzível - não é possível selecionar</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>leitor - conteúdo incompleto - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>leitor - conteúdo danificado - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>leitor - formato de conteúdo não suportado - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>leitor - taxa de fotogramas não suportada - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>leitor - resolução não suportada - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>leitor - formato de áudio não suportado - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>leitor - erro de legendas - legendas não apresentadas</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>leitor - posição inválida - posição rejeitada</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>leitor - falha no posicionamento - posição inalterada</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>leitor - nenhum clip seguinte - comando rejeitado</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>leitor - nenhum clip anterior - comando rejeitado</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>leitor - modo do leitor inválido - modo não alterado</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>leitor - leitor ocupado - comando rejeitado</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>leitor - recuperação impossível - programa apagado</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>leitor - falha na recuperação - programa apagado</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>leitor - projetor não pronto - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>leitor - erro de comunicação com o projetor - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>leitor - media block não pronto - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>leitor - erro de comunicação com o media block - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>leitor - dispositivo de áudio não pronto - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>leitor - sistema 3D não pronto - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>leitor - KDM não encontrada - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>leitor - nenhuma KDM válida encontrada - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>leitor - KDM expirada - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>leitor - KDM ainda não válida - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>leitor - KDM não destinada a este dispositivo - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>leitor - assinatura da KDM inválida - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>leitor - falha na desencriptação da KDM - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>leitor - chave de conteúdo em falta - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>leitor - cadeia de certificados inválida - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>leitor - certificado do dispositivo expirado - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>leitor - lista de dispositivos confiáveis incompatível - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>leitor - erro de marcação forense - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>leitor - erro do relógio seguro - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>leitor - erro de desencriptação - reprodução parada</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>leitor - erro do descodificador - reprodução parada</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>leitor - perda de fotogramas detetada - reprodução degradada</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>leitor - sincronização de áudio perdida - reprodução degradada</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>leitor - reprodução parada pelo operador</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>leitor - falha na marca de automação - programa continuado</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>leitor - início agendado perdido - programa não iniciado</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>leitor - falha ao armazenar a chave - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>leitor - armazenamento de chaves cheio - não é possível carregar a chave</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>leitor - formato de chave inválido - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>leitor - chave já carregada - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>leitor - chave expirada - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>leitor - chave não destinada a este dispositivo - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>leitor - falha ao carregar a chave - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>leitor - chave inválida para o conteúdo - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>leitor - período de validade da chave muito curto - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>leitor - chave revogada - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>leitor - falha na verificação da chave - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>leitor - chave não conforme com a norma (SMPTE 430-1) - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>leitor - assinatura da chave inválida - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>leitor - certificado da chave inválido - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>leitor - falha na desencriptação da chave - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>leitor - chave e conteúdo incompatíveis - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>leitor - destinatário da chave incompatível - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>leitor - período de validade da chave inválido - chave rejeitada</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>leitor - falha ao remover a chave - chave não removida</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>leitor - entrada ao vivo não detetada - IP ao vivo não disponível</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>leitor - erro de comunicação com o mezzanine - IP ao vivo não disponível</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>leitor - formato da transmissão ao vivo não suportado - IP ao vivo não disponível</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>leitor - transmissão ao vivo interrompida - IP ao vivo não disponível</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>leitor - IMB não pronto - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>leitor - erro de comunicação com o IMB - não é possível reproduzir</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>leitor - erro do IMB - falha na configuração do formato</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>definições - o título do clip já existe - não é possível guardar o clip</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Falha de ligação</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>at</source>
        <translation>em</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>Limpar dia</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>Copiar dia de</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>para</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>Mover dia de</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>Nenhuma chave disponível</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>O filtro aplicado não devolveu nenhuma chave</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>Nenhuma tarefa de importação pendente</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>Nada para importar</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Imersivo</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Não imersivo</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>O filtro aplicado não devolveu nenhum conteúdo</translation>
    </message>
</context>
</TS>
