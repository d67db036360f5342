<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_GB">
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
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>Подстраница</translation>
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
</context>
</TS>
