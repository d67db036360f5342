<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>Сведения о продукте</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Версия Pendrel</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Дата версии Pendrel</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Авторские права</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>Имя хоста проектора</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Название продукта</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>Immersive sound renderer</source>
        <translation>Рендерер иммерсивного звука</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>Получить сертификат</translation>
    </message>
    <message>
        <source>Save certificate</source>
        <translation>Сохранить сертификат</translation>
    </message>
</context>
<context>
    <name>CAlternativeClipWidget</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>В плейлист</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>Удалить этот входной клип?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>альтернативный контент - изменение не сохранено - исходный клип сохранён</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>альтернативный контент - изменение не сохранено - исходный клип не восстановлен</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>Фильтр не нашёл ни одного клипа</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>Нет входных клипов</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>сертификат - не удалось записать файл - сертификат не сохранён</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>сертификат - получен пустой сертификат - сертификат не сохранён</translation>
    </message>
</context>
<context>
    <name>CClipSelectionWidget</name>
    <message>
        <source>Shows</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Композиции</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>Выберите элемент для воспроизведения</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>Место на диске:</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Композиции</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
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
        <translation>Элементов к удалению: %1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>Скрыто фильтром, не удаляется: %2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Продолжить удаление?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CCplWidget</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Дата загрузки</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>Удалить KDM</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>В плеер</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>В плейлист</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>Нет композиций</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>Фильтр не нашёл ни одной композиции</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>Композицию нельзя открыть в плеере в режиме расписания.</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>Композицию нельзя открыть в плеере в ведомом режиме.</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>Композицию нельзя открыть в плеере в её текущем состоянии.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Продолжить удаление?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>Незашифрованная композиция</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>Удалить все ключи этой композиции?</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>В плейлист</translation>
    </message>
</context>
<context>
    <name>CCustomAddInputClipDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>Изменить альтернативный контент</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>Создать альтернативный контент</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Duration must be greator then 0</source>
        <translation>Длительность должна быть больше 0</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>Прямой IP-контент</translation>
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
        <translation>Введите допустимый IP</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>Введите допустимый порт</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>Выбрать из списка</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID аудио</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID видео</translation>
    </message>
    <message>
        <source>Text PID</source>
        <translation>PID текста</translation>
    </message>
    <message>
        <source>Audio delay</source>
        <translation>Задержка аудио</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>Введите допустимое описание</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>Введите уникальное описание</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>Обновление списков PID</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>Списки PID обновлены</translation>
    </message>
</context>
<context>
    <name>CCustomFileDialog</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>Введите имя папки:</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>Введите имя без &apos;/&apos;, отличное от &apos;.&apos; и &apos;..&apos;.</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>Эта папка больше недоступна. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>Не удалось создать папку &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>Нет контента для просмотра</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Открыть в плеере</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>The list could not be read from the server</source>
        <translation>Не удалось прочитать список с сервера</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>Идёт обновление базы данных контента... &lt;br&gt;Это может занять несколько минут. Пожалуйста, подождите.</translation>
    </message>
</context>
<context>
    <name>CDeleteResponseGetterDialog</name>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>Сделать то же для следующих </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation> с конфликтами.</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>композиций</translation>
    </message>
    <message>
        <source>show</source>
        <translation>сеансов</translation>
    </message>
    <message>
        <source>key</source>
        <translation>ключей</translation>
    </message>
</context>
<context>
    <name>CDeleteRun</name>
    <message>
        <source>Deleted: %1</source>
        <translation>Удалено: %1</translation>
    </message>
    <message>
        <source>Not deleted, error %1: %2</source>
        <translation>Не удалено, ошибка %1: %2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>Перезаписать файл</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos; уже существует.&lt;br&gt;Заменить его?</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>Выполняется проверка файловой системы</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>Прервать проверку</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>отчёт о состоянии - не удалось записать файл - отчёт не сохранён</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>Задания загрузки</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Внешнее хранилище</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>Место на диске:</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>Начать загрузку сейчас</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>Невозможно начать это задание загрузки.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>Прервать и удалить</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>Невозможно прервать это задание.</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Дата загрузки</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Продолжить удаление?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>Сдвиг объектива</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>Фокус объектива</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>Зум объектива</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>Название объектива</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>Описание объектива</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>Не удалось прочитать с сервера сведения об объективе: %1. Показаны название и описание последнего чтения.</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>Режим светового потока</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>Диммирование источника света</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>Целевое значение, фут-ламберты</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>CLO</source>
        <translation>CLO</translation>
    </message>
    <message>
        <source>The light output mode could not be read from the projector.</source>
        <translation>Не удалось прочитать режим светового потока с проектора.</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Прочитать снова</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>Не удалось прочитать список с сервера: %1. Показаны строки последнего чтения; изменить их нельзя, пока список не будет прочитан.</translation>
    </message>
</context>
<context>
    <name>CLogCalendar</name>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CLoginWidget</name>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>Введите пользователя и пароль</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>Подключение к</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>Подключено к </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>Поле сервера пусто</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>Поле пароля пусто</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>Проверка подлинности</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>Подлинность подтверждена</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>отсутствует</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пуст</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>не в формате PEM</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>UTF-16, а не UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>не текст UTF-8</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>не читается</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком велик</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>доступен для чтения другим (нужен режим 0600)</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>отклонён OpenSSL</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>Файл ЦС %1: %2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>Файл пароля %1: %2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>Подождите, закрытие: сохраняются файлы консоли</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>Подождите, закрытие: сохраняется график</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>Подождите, выполняется выход</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>Подождите: сохраняются изменения графика</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>Соединение с сервером потеряно.</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>Сессия истекла</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>Роль пользователя изменена.</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - несоответствие HDD</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>Ошибок нет</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>не настроен</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>не подключён</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>подключён</translation>
    </message>
    <message>
        <source>active</source>
        <translation>активен</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>неисправен</translation>
    </message>
</context>
<context>
    <name>CMonitoringWidget</name>
    <message>
        <source>Projector</source>
        <translation>Проектор</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Хранилище</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>Нет сообщений о состоянии</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Важность</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Оборудование</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Эксплуатация</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>Экспорт отчёта о состоянии</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>Состояние хранилища</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Общий размер</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>Ход перестроения</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>Рендерер иммерсивного звука</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>По заданному фильтру сообщений нет</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>Экспорт журналов</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>Быстрый поиск</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>Ход поиска:</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировать по</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Фильтровать по</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Композиции</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>Действительные</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недействительно</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>Открыть в плеере</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>Выберите источник</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>Искать во всех источниках</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>Поиск: %1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>Получение списка остановлено</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>Получение списка хранилища остановлено</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>Не удалось прочитать ответ сервера: в списке то, что было найдено до остановки.</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>запрос отклонён сервером</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>запрос %1 отклонён сервером</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>Нет ответа от сервера</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>Соединение прервалось: запрос, возможно, не выполнен.</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>Подключиться</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>Войти снова</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>Смещение метки</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>Сек</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialogFrame</name>
    <message>
        <source>Frames</source>
        <translation>Кадры</translation>
    </message>
</context>
<context>
    <name>CPlaceHolderKindDialog</name>
    <message>
        <source>Change kind</source>
        <translation>Изменить тип</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>Выберите новый тип</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>Сохранение сеанса</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>«%1» не сохранён: документ сеанса превысил бы %2 МиБ, которые консоль может открыть снова. Удалите клипы или сигналы, чтобы сохранить его.</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>без названия</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>В плеер</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Скрыть автоматизацию</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Показать автоматизацию</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>Сохранение сеанса</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
Do you want to save?</source>
        <translation>В сеансе есть несохранённые изменения.
Сохранить их?</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>Несохранённый сеанс</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>В сеансе есть несохранённые изменения.
Сервер недоступен, сохранить их нельзя.</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>Оставить до следующего входа</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>В сеансе есть несохранённые изменения.
Сохранить их можно только после нового входа.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>«%1» не удалось оставить до следующего входа: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>«%1», оставленный при прошлом входе, снова открыт в редакторе. Сохраните его, чтобы не потерять.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>«%1», оставленный при одном из прошлых входов, не открыт: в редакторе другое шоу. Он остаётся в файле %2 до следующего входа, если на его место не будет оставлено другое шоу.</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>«%1», оставленный пользователем %2 %3, снова открыт в редакторе. Сохраните его, чтобы не потерять.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>«%1» был удалён на сервере: при сохранении он создан заново.</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>Сеанс, оставленный при одном из прошлых входов, не открывается; его файл %1 оставлен как есть: %2.</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>Название сеанса </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Название сеанса</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>Сеанс с таким названием уже существует.</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>Изменить длительность</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>Изменить тип</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>Изменить смещение</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Remove clip</source>
        <translation>Убрать клип</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>Убрать этот клип?</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>Убрать входной клип</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>Убрать этот входной клип?</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>Убрать метку</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>Убрать эту метку?</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>Длительность чёрного клипа</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>Длительность заглушки</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>Изменить смещение метки</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>Смещение метки</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> без названия*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>Начать отсюда</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>Скрыть автоматизацию</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>Показать автоматизацию</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>Плеер в режиме планировщика.</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>Плеер в ведомом режиме.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CPlayerWidget</name>
    <message>
        <source>Recover</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>Вход медиаплеера не выбран</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>Выбранный контент не загружен</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>Плеер аварийно завершил работу во время показа сеанса. Нажмите кнопку «Восстановить», чтобы загрузить сеанс с последней известной позиции.</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>Нет запланированного сеанса</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>Следующий сеанс</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>Задать позицию</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>Достигнуто максимальное число показов</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>воспроизведение можно начать только с позиции </translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>Не удалось прочитать выбранный сеанс: %1. Запрос повторяется.</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>Проекция</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Автоматизация</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Тестовое изображение</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Объектив</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Свет</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Пресеты</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>Проектор</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>Перевести проектор в спящий режим?</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>Не удалось прочитать с сервера список этой записи: %1. Эти свойства получены при последнем чтении и могут уже не совпадать с сервером.</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>Готово к воспроизведению</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>Воспроизведение невозможно - нет ресурса</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>Воспроизведение невозможно - нет ключа</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>Воспроизведение невозможно - ключ не соответствует локальному сертификату</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>Воспроизведение невозможно - повреждено, возможны сбои воспроизведения</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>Воспроизведение невозможно</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>Не в порядке - действует в будущем</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>Не в порядке - нет ключа</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>В порядке - скоро истекает</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>воспроизводимо - повреждено, возможны сбои воспроизведения</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>Не в порядке - истёк</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>Не в порядке - нет ресурса</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>Не в порядке - ключ не соответствует локальному сертификату</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>Не в порядке - повреждено</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>В порядке</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>Дата создания</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>Состояние сеанса</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>Состояние иммерсивного звука</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>Иммерсивный звук</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>Начало сеанса</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>Конец сеанса</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>Версия контента</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>Состояние клипа</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>Частота кадров</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>Дата загрузки</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>Язык звука</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>Язык субтитров</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>Язык скрытых субтитров</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>Рейтинги</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодирование</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>Формат звука</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>Издатель</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>Дата выдачи</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>ПО создателя</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Общий размер</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>Макс. число воспроизведений </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>Осталось воспроизведений </translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Cpl Id</source>
        <translation>ID CPL</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>Пространство имён</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>Состояние ключа</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>URL внешнего хранилища</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>Состояние задания загрузки</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>Осталось загрузить</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>не удалось прочитать ответ сервера</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>отклонено сервером с ошибкой %1</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>отклонено сервером с ошибкой %1 (%2)</translation>
    </message>
</context>
<context>
    <name>CRenameDialog</name>
    <message>
        <source>Enter new title</source>
        <translation>Введите новое название</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Взять копию сервера</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>Расписание изменено на сервере</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>Расписание на %1 было изменено на сервере после того, как его прочитали здесь.</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>Перезаписать его изменениями, сделанными здесь, взять копию сервера (изменения, сделанные здесь, будут потеряны) или отменить (они останутся здесь несохранёнными)?</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>Выйти без них</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>Сервер не подтвердил изменения расписания за:</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>«Остаться» сохранит их на месте, и консоль снова попытается их записать.</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>Несохранённое расписание</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>сервер недоступен</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>отклонены сервером (%1)</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>сервер ещё не ответил</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>изменено на сервере после чтения здесь</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>Открыть день</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Перенос дня</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Копия дня</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Очистка дня</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>нет пригодного ответа</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>Не прочитано с сервера (%1): %2. Эти дни ничего не показывают и не принимают изменений, пока не будут прочитаны.</translation>
    </message>
</context>
<context>
    <name>CSchedulerScene</name>
    <message>
        <source>View week</source>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>Перенос дня</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>Копия дня</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>Очистка дня</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Overwrite the day?</source>
        <translation>Перезаписать день?</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>Убрать сеанс</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>Убрать этот сеанс из расписания?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Сеанс</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>нельзя планировать в прошлом </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>Не удалось прочитать день %1 с сервера; его нельзя изменить, пока он не прочитан.</translation>
    </message>
</context>
<context>
    <name>CSchedulerWidget</name>
    <message>
        <source>Shows</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>scheduler - save not confirmed at logout - changes of %1 may be lost</source>
        <translation>планировщик - сохранение при выходе не подтверждено - изменения за %1 могут быть потеряны</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>настройки - не удалось записать файл настроек - язык не изменён</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>настройки - не удалось записать файл настроек - настройки загрузки не сохранены</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>Настройки языка</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>Выберите новый язык приложения</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>Настройки загрузки</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>Максимальная глубина папок</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>Анализировать файлы MXF</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>Анализировать подпапки ASSETMAP</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>Не удалось полностью прочитать файл настроек: показанные значения могут не совпадать с сохранёнными</translation>
    </message>
</context>
<context>
    <name>CShowBrowserWidget</name>
    <message>
        <source>Shows</source>
        <translation>Сеансы</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>Композиции</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Специальные</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>Альтернатива</translation>
    </message>
</context>
<context>
    <name>CShowConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>Взять копию сервера</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show changed on the server</source>
        <translation>Сеанс изменён на сервере</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>Сеанс «%1» был изменён на сервере после того, как его открыли здесь.&lt;br&gt;Перезаписать его, взять копию сервера (изменения, сделанные здесь, будут потеряны) или сохранить изменения, сделанные здесь, под другим названием?</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>Длительность сеанса</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>Не удалось открыть «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Неделя</translation>
    </message>
</context>
<context>
    <name>CShowTimeDialog</name>
    <message>
        <source>Hour</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>Время сеанса</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Расписание</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>Нельзя запланировать на прошедшее время</translation>
    </message>
</context>
<context>
    <name>CShowWidget</name>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>Дата загрузки</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>Срок действия</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>В плеер</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>В плейлист</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>В расписание</translation>
    </message>
    <message>
        <source>Export show</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>No shows available</source>
        <translation>Нет сеансов</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>Фильтр не нашёл ни одного сеанса</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>Продолжить удаление?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>Сеанс нельзя открыть в плеере в режиме расписания.</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>Сеанс нельзя открыть в плеере в ведомом режиме.</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>Сеанс нельзя открыть в плеере в его текущем состоянии.</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>Экспорт сеанса - файл не записан - сеанс не экспортирован</translation>
    </message>
</context>
<context>
    <name>CSortFilterListWidget</name>
    <message>
        <source>Sort by</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>Воспроизводимые</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>Невоспроизводимые</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>Действительно позже</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Иммерсивный</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Неиммерсивный</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>В плеер</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>Композицию/сеанс нельзя открыть в текущем состоянии плеера.</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>Композиция/сеанс повреждены. Повреждённые кадры могут вызвать&lt;br&gt;повтор кадров, артефакты и другие сбои воспроизведения.</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>В плейлист</translation>
    </message>
</context>
<context>
    <name>CStereoscopicOutputModeDialog</name>
    <message>
        <source>Enter new Stereoscopic Output Mode</source>
        <translation>Введите новый режим стереоскопического вывода</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>Не удалось прочитать внешние хранилища с сервера: %1. Предложены источники последнего чтения.</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>Не удалось прочитать с сервера список %1: %2. Показанные строки найдены ранее; отметить их для загрузки нельзя, пока хранилище не будет прочитано заново.</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>Не удалось прочитать с сервера состояние хранилища: %1. Показаны значения последнего чтения.</translation>
    </message>
</context>
<context>
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>Подстраница</translation>
    </message>
</context>
<context>
    <name>CTestPatternWidget</name>
    <message>
        <source>More patterns</source>
        <translation>Другие тестовые изображения</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>Активное тестовое изображение</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Тестовые изображения</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Пульт</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Контент</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Show editor</source>
        <translation>Редактор</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>График</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>Идёт обновление... Не выключайте систему</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>Перезагрузить медиасервер</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>Это действие перезапустит медиасервер и завершит все активные процессы</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
Воспроизведение : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
Загрузка : </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language settings</source>
        <translation>Настройки языка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>Нет ключа</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недействительно</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>Повреждено</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>Нет ресурса</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>Неизвестное состояние</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>Не зашифровано</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>Очищено</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>Ожидание восстановления</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>Восстановление...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>Выбор...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>Позиционирование...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>Подготовка к воспроизведению...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>Подготовка к остановке...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>Подготовка к паузе...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>Подготовка к возобновлению...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>Подготовка к очистке...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>Ожидание восстановления...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>Ожидание загрузки</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>Выполняется...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Прервано</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>Заблокировано</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>Этот контент&lt;br&gt;уже есть.</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>Недопустимый контент. Загрузка невозможна.</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>Планировщик отключён</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Исправно</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>Деградировано</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Перестроение</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>нет ошибок</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - непредвиденная ошибка</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - недопустимые аргументы команды - команда отклонена</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - внутренняя ошибка связи</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - команда не поддерживается - команда отклонена</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - система занята - команда отклонена</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - превышено время операции - команда прервана</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - неверные данные входа - вход запрещён</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - недостаточно прав пользователя - команда отклонена</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - пользователь не вошёл в систему - команда отклонена</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - пользователь уже вошёл в систему</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - сессия истекла - требуется вход</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - служба не запущена</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - лицензия истекла</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - требуется перезапуск системы</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>настройки - недопустимый формат настроек - настройки отклонены</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>настройки - неизвестный раздел настроек - настройки отклонены</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>настройки - недопустимое значение настройки - настройки отклонены</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>настройки - настройки только для чтения - настройки отклонены</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>настройки - ошибка записи настроек - настройки не сохранены</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>настройки - проверка настроек не пройдена - настройки не применены</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>настройки - проверка настроек уже выполняется - тест отклонён</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>настройки - недопустимое определение настроек - определение отклонено</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>настройки - ошибка восстановления заводских настроек - настройки не изменены</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>настройки - ошибка настройки сети - настройки не применены</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>настройки - ошибка настройки часового пояса - настройки не применены</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>настройки - сертификат не найден - невозможно экспортировать сертификат</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>настройки - ошибка экспорта журнала - журнал недоступен</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>настройки - файл настроек не найден - невозможно загрузить</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>проектор - связь не инициализирована - управление проектором отключено</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>проектор - команда не выполнена</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>автоматизация - модуль недоступен - обработка меток отклонена</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>автоматизация - метка не найдена - обработка меток отклонена</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>автоматизация - недопустимый формат метки - метка отклонена</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>автоматизация - устройство не подключено - метка не выполнена</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>автоматизация - макрос не найден - макрос не выполнен</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>автоматизация - ошибка выполнения метки - метка не выполнена</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>автоматизация - список меток заполнен - метка отклонена</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>хранилище - RAID неисправен - хранилище недоступно</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>хранилище - несоответствие размера HDD - полная ёмкость HDD не используется</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>хранилище - несоответствие размера HDD</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>хранилище - отсутствует HDD</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>хранилище - сбой HDD</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>хранилище - идёт перестроение RAID</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>хранилище - RAID не настроен</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>хранилище - хранилище почти заполнено</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>хранилище - хранилище заполнено - невозможно загрузить контент</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>хранилище - RAID работает в деградированном режиме</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>хранилище - требуется проверка файловой системы</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>проверка - запрошенный контент не найден</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>проверка - проверка контента уже выполняется - проверка отклонена</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>проверка - контент повреждён - невозможно воспроизвести контент</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>проверка - несовпадение хеша - проверка контента не пройдена</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>проверка - нет ресурса - проверка контента не пройдена</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>сохранение сеанса - недопустимый формат - сохранение сеанса отклонено</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>сохранение сеанса - контент не найден - сохранение сеанса отклонено</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>сохранение сеанса - сеанс уже существует - сохранение сеанса отклонено</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>удаление - контент не найден - невозможно удалить контент</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>удаление - контент используется - невозможно удалить контент</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>удаление - контент используется в сеансе - невозможно удалить контент</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>удаление - контент выбран в плеере - невозможно удалить контент</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>удаление - контент загружается - невозможно удалить контент</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>удаление - контент запланирован - невозможно удалить контент</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>удаление - KDM не найден - невозможно удалить KDM</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>удаление - сеанс не найден - невозможно удалить сеанс</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>удаление - хранилище недоступно для записи - невозможно удалить контент</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>загрузка - недоступно - сканирование и загрузка невозможны</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>сканирование загрузки - источник не найден - невозможно сканировать источник</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>сканирование загрузки - источник недоступен - невозможно сканировать источник</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>сканирование загрузки - сканирование уже выполняется - сканирование отклонено</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>сканирование загрузки - сканирование источника не запущено - отчёт о сканировании недоступен</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>сканирование загрузки - ошибка сканирования - отчёт о сканировании недоступен</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>сканирование загрузки - сканирование прервано - отчёт о сканировании неполный</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>сканирование загрузки - недопустимый путь источника - невозможно сканировать источник</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>сканирование загрузки - неподдерживаемая файловая система - невозможно сканировать источник</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>сканирование загрузки - ошибка разбора - контент не показан</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>сканирование загрузки - недопустимые параметры разбора - сканирование отклонено</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>задание загрузки - запрошенный элемент не найден - загрузка невозможна</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>задание загрузки - контент уже загружен - загрузка отклонена</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>задание загрузки - недостаточно места в хранилище - загрузка невозможна</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>задание загрузки - ошибка копирования - загрузка прервана</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>задание загрузки - проверка хеша не пройдена - загрузка прервана</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>задание загрузки - задание не найдено - невозможно изменить задание</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>задание загрузки - задание уже выполняется - невозможно удалить задание</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>загрузка - загрузка отключена - сканирование и загрузка невозможны</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>загрузка - хранилище не подключено - сканирование и загрузка невозможны</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>загрузка - слишком много заданий загрузки - загрузка невозможна</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>сканирование загрузки - источник извлечён во время сканирования - отчёт о сканировании неполный</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>задание загрузки - источник отключён - загрузка прервана</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>задание загрузки - недействительный KDM - невозможно загрузить KDM</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>задание загрузки - недопустимый сеанс - невозможно загрузить сеанс</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>планировщик - недопустимый формат расписания - обновление расписания отклонено</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>планировщик - сеанс не найден - обновление расписания отклонено</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>планировщик - пересечение в расписании - обновление расписания отклонено</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>планировщик - расписание в прошлом - обновление расписания отклонено</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>планировщик - расписание недоступно - невозможно прочитать расписание</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>планировщик - запланированный сеанс не удался - сеанс не запущен</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>планировщик - расписание отключено - запланированные сеансы не запущены</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>планировщик - нет действующего KDM для запланированного сеанса - сеанс не запущен</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>планировщик - расписание изменено другим пользователем</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>безопасность - корректировка часов вне допустимого диапазона - корректировка отклонена</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>безопасность - защищённые часы недоступны - корректировка отклонена</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>безопасность - менеджер безопасности недоступен - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>безопасность - обнаружено вскрытие - воспроизведение отключено</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>Mezzanine не найден или версия слишком старая</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>настройки - недопустимое название клипа - невозможно сохранить клип</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>настройки - недопустимые свойства клипа - невозможно сохранить клип</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>настройки - клип не найден - невозможно удалить клип</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>плеер - ошибка чтения источника - воспроизведение может не удаться</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>плеер - воспроизведение прервано</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>плеер - недопустимое состояние плеера - команда отклонена</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>плеер - команда отклонена</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>плеер - ошибка выбора - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>плеер - контент не найден - выбор невозможен</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>плеер - сеанс не найден - выбор невозможен</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>плеер - недопустимый формат сеанса - выбор невозможен</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>плеер - пустой сеанс - выбор невозможен</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>плеер - контент не воспроизводится - выбор невозможен</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>плеер - контент неполный - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>плеер - контент повреждён - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>плеер - неподдерживаемый формат контента - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>плеер - неподдерживаемая частота кадров - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>плеер - неподдерживаемое разрешение - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>плеер - неподдерживаемый формат звука - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>плеер - ошибка субтитров - субтитры не отображаются</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>плеер - недопустимая позиция - позиция отклонена</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>плеер - ошибка позиционирования - позиция не изменена</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>плеер - нет следующего клипа - команда отклонена</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>плеер - нет предыдущего клипа - команда отклонена</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>плеер - недопустимый режим плеера - режим не изменён</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>плеер - плеер занят - команда отклонена</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>плеер - восстановление невозможно - сеанс сброшен</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>плеер - ошибка восстановления - сеанс сброшен</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>плеер - проектор не готов - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>плеер - ошибка связи с проектором - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>плеер - медиаблок не готов - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>плеер - ошибка связи с медиаблоком - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>плеер - аудиоустройство не готово - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>плеер - система 3D не готова - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>плеер - KDM не найден - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>плеер - действующий KDM не найден - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>плеер - срок действия KDM истёк - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>плеер - KDM ещё не действует - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>плеер - KDM не для этого устройства - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>плеер - подпись KDM недействительна - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>плеер - ошибка расшифровки KDM - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>плеер - отсутствует ключ контента - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>плеер - цепочка сертификатов недействительна - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>плеер - срок действия сертификата устройства истёк - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>плеер - несоответствие списка доверенных устройств - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>плеер - ошибка криминалистической маркировки - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>плеер - ошибка защищённых часов - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>плеер - ошибка расшифровки - воспроизведение остановлено</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>плеер - ошибка декодера - воспроизведение остановлено</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>плеер - обнаружен пропуск кадров - качество воспроизведения снижено</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>плеер - потеряна синхронизация звука - качество воспроизведения снижено</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>плеер - воспроизведение остановлено оператором</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>плеер - ошибка метки автоматизации - сеанс продолжен</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>плеер - запланированный запуск пропущен - сеанс не запущен</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>плеер - ошибка сохранения ключа - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>плеер - хранилище ключей заполнено - невозможно загрузить ключ</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>плеер - недопустимый формат ключа - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>плеер - ключ уже загружен - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>плеер - срок действия ключа истёк - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>плеер - ключ не для этого устройства - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>плеер - ошибка загрузки ключа - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>плеер - ключ не подходит к контенту - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>плеер - срок действия ключа слишком короткий - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>плеер - ключ отозван - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>плеер - проверка ключа не пройдена - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>плеер - ключ не соответствует стандарту (SMPTE 430-1) - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>плеер - подпись ключа недействительна - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>плеер - сертификат ключа недействителен - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>плеер - ошибка расшифровки ключа - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>плеер - ключ не соответствует контенту - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>плеер - несоответствие получателя ключа - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>плеер - недопустимый срок действия ключа - ключ отклонён</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>плеер - ошибка удаления ключа - ключ не удалён</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>плеер - live-вход не обнаружен - live IP недоступен</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>плеер - ошибка связи с mezzanine - live IP недоступен</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>плеер - формат live-потока не поддерживается - live IP недоступен</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>плеер - live-поток прерван - live IP недоступен</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>плеер - IMB не готов - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>плеер - ошибка связи с IMB - воспроизведение невозможно</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>плеер - ошибка IMB - настройка формата не удалась</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>настройки - клип с таким названием уже существует - невозможно сохранить клип</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>Сбой соединения</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>at</source>
        <translation>на</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>Очистить день</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>Копировать день с</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>from</source>
        <translation>с</translation>
    </message>
    <message>
        <source>to</source>
        <translation>на</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>Перенести день с</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перенести</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>Нет доступных ключей</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>Применённый фильтр не вернул ни одного ключа</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>Нет ожидающих заданий загрузки</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>Нечего загружать</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>Иммерсивный</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>Неиммерсивный</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>Фильтр не нашёл содержимого</translation>
    </message>
</context>
</TS>
