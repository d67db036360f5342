<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_GB">
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CRenameDialog</name>
    <message>
        <source>Enter new title</source>
        <translation>新しいタイトルを入力してください</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CStereoscopicOutputModeDialog</name>
    <message>
        <source>Enter new Stereoscopic Output Mode</source>
        <translation>新しい立体視出力モードを入力してください</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>サブページ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language settings</source>
        <translation>言語設定</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>True</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>False</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>キーなし</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>破損</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>アセットなし</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>暗号化なし</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>クリア済み</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>復旧待ち</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>復旧中...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>選択中...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>再生中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>位置決め中...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>再生準備中...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>停止準備中...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>一時停止準備中...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>再開準備中...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>クリア準備中...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>復旧待ち...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>インジェスト待ち</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>処理中...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>インジェスト完了</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>ブロック</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>このコンテンツは&lt;br&gt;既に存在します。</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>無効なコンテンツです。インジェストできません。</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>スケジューラーは無効です</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>縮退</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>再構築中</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>表示するコンテンツがありません</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>プレーヤーで開く</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
</TS>
