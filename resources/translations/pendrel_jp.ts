<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Pendrel バージョン</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Pendrel バージョン日付</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>プロジェクターのホスト名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>製品名</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>Immersive sound renderer</source>
        <translation>イマーシブサウンドレンダラー</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>証明書を取得</translation>
    </message>
    <message>
        <source>Save certificate</source>
        <translation>証明書を保存</translation>
    </message>
</context>
<context>
    <name>CAlternativeClipWidget</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>プレイリストへ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>この入力クリップを削除しますか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>代替コンテンツ - 変更は保存されませんでした - 元のクリップは残っています</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>代替コンテンツ - 変更は保存されませんでした - 元のクリップを復元できませんでした</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>フィルターに一致するクリップはありません</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>入力クリップはありません</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>証明書 - ファイルを書き込めませんでした - 証明書は保存されていません</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>証明書 - 空の証明書を受信しました - 証明書は保存されていません</translation>
    </message>
</context>
<context>
    <name>CClipSelectionWidget</name>
    <message>
        <source>Shows</source>
        <translation>ショー</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>コンポジション</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>再生する項目を選択</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>ディスク容量:</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>ショー</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>コンポジション</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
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
        <translation>削除する項目: %1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>フィルターで非表示、削除しない: %2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CCplWidget</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>インジェスト日</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>有効期間</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>キーを削除</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>プレーヤーへ</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>チェック開始</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>チェック中止</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>プレイリストへ</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>コンポジションがありません</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>フィルターに一致するコンポジションはありません</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>スケジュールモードではコンポジションをプレーヤーで開けません。</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>スレーブモードではコンポジションをプレーヤーで開けません。</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>現在の状態ではコンポジションをプレーヤーで開けません。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>暗号化されていないコンポジション</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>このコンポジションのキーをすべて削除しますか？</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>プレイリストへ</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>代替コンテンツの編集</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>代替コンテンツの作成</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Duration must be greator then 0</source>
        <translation>長さは 0 より大きくしてください</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>ライブ IP コンテンツ</translation>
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
        <translation>有効な IP を入力してください</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>有効なポートを入力してください</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>リストから選択</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>音声 PID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>映像 PID</translation>
    </message>
    <message>
        <source>Text PID</source>
        <translation>テキスト PID</translation>
    </message>
    <message>
        <source>Audio delay</source>
        <translation>音声遅延</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>有効な説明を入力してください</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>重複しない説明を入力してください</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>PID リストを更新中</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>PID リストを更新しました</translation>
    </message>
</context>
<context>
    <name>CCustomFileDialog</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>フォルダーの作成</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>フォルダー名を入力してください：</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>&apos;/&apos; を含まず、&apos;.&apos; や &apos;..&apos; ではない名前を入力してください。</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>このフォルダーは使用できなくなりました。別のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>フォルダー &apos;%1&apos; を作成できませんでした。</translation>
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
        <translation>キャンセル</translation>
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
    <message>
        <source>The list could not be read from the server</source>
        <translation>サーバーからリストを読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>コンテンツデータベースを更新しています... &lt;br&gt;この処理には数分かかることがあります。お待ちください。</translation>
    </message>
</context>
<context>
    <name>CDeleteResponseGetterDialog</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>以降の </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation>の競合にも同じ操作を行う。</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>件のコンポジション</translation>
    </message>
    <message>
        <source>show</source>
        <translation>件のショー</translation>
    </message>
    <message>
        <source>key</source>
        <translation>件のキー</translation>
    </message>
</context>
<context>
    <name>CDeleteRun</name>
    <message>
        <source>Deleted: %1</source>
        <translation>削除済み: %1</translation>
    </message>
    <message>
        <source>Not deleted, error %1: %2</source>
        <translation>削除されていません、エラー %1: %2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>ファイルの上書き</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos; は既に存在します。&lt;br&gt;置き換えますか？</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>ファイルシステムをチェックしています</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>チェックを中止</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>ヘルスレポート - ファイルを書き込めませんでした - レポートは保存されていません</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>インジェストジョブ</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>外部ストレージ</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>ディスク容量:</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>今すぐインジェスト</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>このジョブのインジェストを開始できません。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>中止して削除</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>このジョブは中止できません。</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>インジェスト日</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>有効期間</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>レンズシフト</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>レンズフォーカス</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>レンズズーム</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>レンズ名</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>レンズの説明</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>サーバーからレンズ情報を読み取れませんでした: %1。表示されている名前と説明は前回読み取ったものです。</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>光出力モード</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>光源の調光</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>目標フートランバート</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>CLO</source>
        <translation>CLO</translation>
    </message>
    <message>
        <source>The light output mode could not be read from the projector.</source>
        <translation>プロジェクターから光出力モードを読み取れませんでした。</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>サーバーからリストを読み取れませんでした: %1。表示されている行は前回読み取ったもので、リストを読み取るまで変更できません。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CLoginWidget</name>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>ユーザー名とパスワードを入力</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>接続中:</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>接続済み: </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>サーバー欄が空です</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>パスワード欄が空です</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>認証中</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>認証済み</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>ログインに失敗しました</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ありません</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空です</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>PEM 形式ではありません</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>UTF-16 です（UTF-8 ではありません）</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み取れません</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>大きすぎます</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>他のユーザーが読み取れます（モード 0600 が必要）</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>OpenSSL が拒否しました</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>CA ファイル %1: %2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>パスワードファイル %1: %2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>お待ちください。終了中：コンソールのファイルを保存しています</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>お待ちください。終了中：スケジュールを保存しています</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>お待ちください。ログアウトしています</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>お待ちください：スケジュールの変更を保存しています</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>サーバーとの接続が切断されました。</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>セッションタイムアウト</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>ユーザーの役割が変更されました。</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - HDD不一致</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>active</source>
        <translation>動作中</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>エラー発生</translation>
    </message>
</context>
<context>
    <name>CMonitoringWidget</name>
    <message>
        <source>Projector</source>
        <translation>プロジェクター</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>ストレージ</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>ステータスメッセージはありません</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>重大度</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>運用</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>ヘルスレポートをエクスポート</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>ストレージの状態</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>使用容量</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>再構築の進捗</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>イマーシブサウンドレンダラーの状態</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>該当するステータスメッセージはありません</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>ログのエクスポート</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>クイックスキャン</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>インジェスト</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>スキャンの進行状況：</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>発行日</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>ショー</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>コンポジション</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>プレーヤーで開く</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>ソースを選択</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>すべてのソースをスキャン</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>スキャン中：%1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>一覧の取得を停止</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>ストレージの一覧の取得を停止しました</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>サーバーの応答を読み取れませんでした。一覧には停止前に見つかった項目のみが表示されています。</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>要求がサーバーに拒否されました</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>要求 %1 がサーバーに拒否されました</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>サーバーから応答がありません</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>接続が切断されました。要求は実行されていない可能性があります。</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>再ログイン</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>キューのオフセット</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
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
    <name>COffsetTimeDialogFrame</name>
    <message>
        <source>Frames</source>
        <translation>フレーム</translation>
    </message>
</context>
<context>
    <name>CPlaceHolderKindDialog</name>
    <message>
        <source>Change kind</source>
        <translation>種類の変更</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>新しい種類を選択</translation>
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
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>ショーの保存</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>「%1」は保存されません: ショーのドキュメントがコンソールで再び開ける %2 MiB を超えます。保存するにはクリップまたはキューを削除してください。</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>ショー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>別名で保存</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>プレーヤーへ</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>オートメーションを隠す</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>オートメーションを表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>ショーの保存</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
Do you want to save?</source>
        <translation>ショーに未保存の変更があります。
保存しますか？</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>未保存のショー</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>ショーに未保存の変更があります。
サーバーに接続できないため保存できません。</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>次回ログインまで保持</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>ショーに未保存の変更があります。
再ログイン後にのみ保存できます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>「%1」を次回ログインまで保持できませんでした: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>前回のセッションで保持された「%1」をショー編集で再び開きました。保持するには保存してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>以前のセッションで保持された「%1」は開かれません。ショー編集に別のショーがあります。別のショーがその代わりに保持されない限り、次回のログインのためにファイル %2 に残ります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>%2 が %3 に保持した「%1」をショー編集で再び開きました。保持するには保存してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>「%1」はサーバーで削除されていました。保存により再作成されました。</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>以前のセッションで保持されたショーを開けません。ファイル %1 はそのまま残します: %2。</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>ショー名 </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>ショーのタイトル</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>同じ名前のショーが既に存在します。</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>長さの変更</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>種類の変更</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>オフセットの変更</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Remove clip</source>
        <translation>クリップの除去</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>このクリップを除去しますか？</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>入力クリップの除去</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>この入力クリップを除去しますか？</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>キューの除去</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>このキューを除去しますか？</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>黒クリップの長さ</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>プレースホルダーの長さ</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>キューのオフセットの変更</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>キューのオフセット</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> 無題*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>ショー</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>プレイリスト</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>ここから開始</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>オートメーションを隠す</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>オートメーションを表示</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>プレーヤーはスケジューラーモードです。</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>プレーヤーはスレーブモードです。</translation>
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
        <translation>復旧</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>メディアプレーヤーの入力が選択されていません</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>選択したコンテンツはインジェストされていません</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>ショーの再生中にプレーヤーがクラッシュしました。「復旧」ボタンを押すと、最後の位置からショーを再読み込みします。</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>スケジュールされたショーはありません</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>次のショー</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>位置の設定</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>再生回数の上限に達しました</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>再生を開始できる位置: </translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>選択したショーを読み取れませんでした: %1。再度要求します。</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>投写</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>オートメーション</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>テストパターン</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光出力</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>プロジェクター</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>プロジェクターをスリープモードにしますか？</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>サーバーからこの項目のリストを読み取れませんでした: %1。これらのプロパティは前回読み取ったもので、サーバーの現在の内容と異なる可能性があります。</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>有効期間</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>再生可能</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>再生不可 - アセットなし</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>再生不可 - キーなし</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>再生不可 - キーがローカル証明書と一致しません</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>再生不可 - 破損、再生に問題が発生する可能性があります</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>再生不可</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>NG - 将来有効</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>NG - キーなし</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>OK - まもなく期限切れ</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>再生可能 - 破損、再生に問題が発生する可能性があります</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>NG - 期限切れ</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>NG - アセットなし</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>NG - キーがローカル証明書と一致しません</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>NG - 破損</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>作成日</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>ショーの状態</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>イマーシブサウンドの状態</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>イマーシブサウンド</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>ショー開始時刻</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>ショー終了時刻</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>コンテンツバージョン</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>クリップの状態</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>フレームレート</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>インジェスト日</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>音声言語</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>字幕言語</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>キャプション言語</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>レーティング</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>サウンド形式</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>アスペクト比</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>発行者</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>発行日</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>作成ソフトウェア</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>合計サイズ</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>最大再生回数 </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>残り再生回数 </translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Cpl Id</source>
        <translation>CPL ID</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>名前空間</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>キーの状態</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>外部ストレージの URL</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>インジェストジョブの状態</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>残りのインジェストサイズ</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>サーバーから応答を読み取れませんでした</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>サーバーがエラー %1 で拒否しました</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>サーバーがエラー %1 で拒否しました（%2）</translation>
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
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>サーバーのコピーを使用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>サーバー上でスケジュールが変更されました</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>%1 のスケジュールは、ここで読み込んだ後にサーバー上で変更されました。</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>ここでの変更で上書きしますか、サーバーのコピーを使用しますか（ここでの変更は失われます）、それともキャンセルしますか（変更は未保存のままここに残ります）？</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>保存せずに離れる</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>サーバーは次の日のスケジュール変更を確認していません：</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>「留まる」で変更を保持し、コンソールが再度保存します。</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>未保存のスケジュール</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留まる</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>サーバーに接続できません</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>サーバーに拒否されました（%1）</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>サーバーからまだ応答がありません</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>ここで読み込んだ後にサーバー上で変更されました</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>日を表示</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>日を移動</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>日をコピー</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>日をクリア</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>有効な応答なし</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>サーバーから読み込めませんでした (%1): %2。これらの日は読み込まれるまで何も表示されず、変更できません。</translation>
    </message>
</context>
<context>
    <name>CSchedulerScene</name>
    <message>
        <source>View week</source>
        <translation>週を表示</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>日を移動</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>日をコピー</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>日をクリア</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Overwrite the day?</source>
        <translation>この日を上書きしますか？</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>ショーを除去</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>このショーをスケジュールから除去しますか？</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>ショー</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>過去の時刻にはスケジュールできません </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>%1 をサーバーから読み込めませんでした。読み込まれるまで変更できません。</translation>
    </message>
</context>
<context>
    <name>CSchedulerWidget</name>
    <message>
        <source>Shows</source>
        <translation>ショー</translation>
    </message>
    <message>
        <source>scheduler - save not confirmed at logout - changes of %1 may be lost</source>
        <translation>スケジュール - ログアウト時に保存が確認されていません - %1 の変更が失われる可能性があります</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>設定 - 設定ファイルを書き込めませんでした - 言語は変更されていません</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>設定 - 設定ファイルを書き込めませんでした - インジェスト設定は保存されていません</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>言語設定</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>新しいアプリケーション言語を選択</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>インジェスト設定</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>最大フォルダー階層</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>MXF ファイルを解析</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>ASSETMAP サブフォルダーを解析</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>設定ファイルをすべて読み込めませんでした：表示されている値は保存されている値ではない可能性があります</translation>
    </message>
</context>
<context>
    <name>CShowBrowserWidget</name>
    <message>
        <source>Shows</source>
        <translation>ショー</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>コンポジション</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>特殊</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>キュー</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>代替</translation>
    </message>
</context>
<context>
    <name>CShowConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>サーバーのコピーを使用</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>別名で保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Show changed on the server</source>
        <translation>サーバー上でショーが変更されました</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>ショー「%1」は、ここで開いた後にサーバー上で変更されました。&lt;br&gt;上書きしますか、サーバーのコピーを使用しますか（ここでの変更は失われます）、それともここでの変更を別名で保存しますか？</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>ショーの長さ</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>「%1」を開けませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>週</translation>
    </message>
</context>
<context>
    <name>CShowTimeDialog</name>
    <message>
        <source>Hour</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>ショー時刻</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>過去の時刻にはスケジュールできません</translation>
    </message>
</context>
<context>
    <name>CShowWidget</name>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>インジェスト日</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>有効期間</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>プレーヤーへ</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>プレイリストへ</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>スケジュールへ</translation>
    </message>
    <message>
        <source>Export show</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>No shows available</source>
        <translation>ショーがありません</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>フィルターに一致するショーはありません</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>スケジュールモードではショーをプレーヤーで開けません。</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>スレーブモードではショーをプレーヤーで開けません。</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>現在の状態ではショーをプレーヤーで開けません。</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>ショーのエクスポート - ファイルを書き込めませんでした - ショーはエクスポートされていません</translation>
    </message>
</context>
<context>
    <name>CSortFilterListWidget</name>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>再生可能</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>再生不可</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>今後有効</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>イマーシブ</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>非イマーシブ</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>プレーヤーへ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>現在のプレーヤー状態ではコンポジション/ショーを開けません。</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>コンポジション/ショーが破損しています。破損したフレームにより&lt;br&gt;フレームの繰り返し、アーティファクトなどの再生の問題が起こることがあります。</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>プレイリストへ</translation>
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
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>サーバーから外部ストレージを読み取れませんでした: %1。表示されているソースは前回読み取ったものです。</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>サーバーから %1 の一覧を読み取れませんでした: %2。表示されている行は以前に見つかったもので、再度一覧を取得するまでインジェスト用にチェックできません。</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>サーバーからストレージの状態を読み取れませんでした: %1。表示されている値は前回読み取ったものです。</translation>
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
    <name>CTestPatternWidget</name>
    <message>
        <source>More patterns</source>
        <translation>その他のテストパターン</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>現在のテストパターン</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>テストパターン</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレーヤー</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>コンテンツ</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>インジェスト</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Show editor</source>
        <translation>ショー編集</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>スケジュール</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>更新中です... システムの電源を切らないでください</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>メディアサーバーを再起動</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>この操作によりメディアサーバーが再起動し、実行中のすべての処理が終了します</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
再生中 : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
インジェスト中 : </translation>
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
        <source>Unknown state</source>
        <translation>不明な状態</translation>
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
    <message>
        <source>no error</source>
        <translation>エラーなし</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - 予期しないエラー</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - コマンド引数が無効 - コマンド拒否</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - 内部通信エラー</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - コマンドはサポートされていません - コマンド拒否</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - システムビジー - コマンド拒否</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - 操作タイムアウト - コマンド中止</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - ユーザーログインが無効 - ログイン拒否</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - ユーザー権限が不足 - コマンド拒否</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - ログインしているユーザーがいません - コマンド拒否</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - ユーザーは既にログインしています</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - セッションの期限切れ - ログインが必要</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - サービスが開始されていません</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - ライセンスの期限切れ</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - システムの再起動が必要</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>設定 - 設定形式が無効 - 設定拒否</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>設定 - 不明な設定セクション - 設定拒否</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>設定 - 設定値が無効 - 設定拒否</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>設定 - 設定は読み取り専用 - 設定拒否</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>設定 - 設定の書き込みに失敗 - 設定未保存</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>設定 - 設定テストに失敗 - 設定未適用</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>設定 - 設定テストは既に実行中 - テスト拒否</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>設定 - 設定定義が無効 - 定義拒否</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>設定 - 工場出荷時設定の復元に失敗 - 設定変更なし</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>設定 - ネットワーク設定に失敗 - 設定未適用</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>設定 - タイムゾーン設定に失敗 - 設定未適用</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>設定 - 証明書が見つかりません - 証明書をエクスポートできません</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>設定 - ログのエクスポートに失敗 - ログを利用できません</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>設定 - 設定ファイルが見つかりません - 読み込めません</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>プロジェクター - 通信が初期化されていません - プロジェクター制御無効</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>プロジェクター - コマンドが失敗しました</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>オートメーション - エンジンを利用できません - キュー処理拒否</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>オートメーション - キューが見つかりません - キュー処理拒否</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>オートメーション - キュー形式が無効 - キュー拒否</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>オートメーション - デバイスが接続されていません - キュー未実行</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>オートメーション - マクロが見つかりません - マクロ未実行</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>オートメーション - キューの実行に失敗 - キュー未実行</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>オートメーション - キューリストがいっぱいです - キュー拒否</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>ストレージ - RAID が故障しています - ストレージは使用できません</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>ストレージ - HDD サイズの不一致 - HDD の全容量は使用されません</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>ストレージ - HDD サイズの不一致</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>ストレージ - HDD がありません</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>ストレージ - HDD 障害</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>ストレージ - RAID の再構築中</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>ストレージ - RAID が構成されていません</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>ストレージ - ストレージの空きがわずかです</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>ストレージ - ストレージがいっぱいです - コンテンツをインジェストできません</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>ストレージ - RAID が縮退しています</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>ストレージ - ファイルシステムチェックが必要</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>チェック - 要求されたコンテンツが見つかりません</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>チェック - コンテンツチェックは既に実行中 - チェック拒否</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>チェック - コンテンツが破損しています - コンテンツを再生できません</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>チェック - ハッシュの不一致 - コンテンツチェック失敗</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>チェック - アセットがありません - コンテンツチェック失敗</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>ショー保存 - 形式が無効 - ショー保存拒否</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>ショー保存 - コンテンツが見つかりません - ショー保存拒否</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>ショー保存 - ショーは既に存在します - ショー保存拒否</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>削除 - コンテンツが見つかりません - コンテンツを削除できません</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>削除 - コンテンツは使用中です - コンテンツを削除できません</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>削除 - コンテンツはショーで使用されています - コンテンツを削除できません</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>削除 - コンテンツはプレーヤーで選択されています - コンテンツを削除できません</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>削除 - コンテンツはインジェスト中です - コンテンツを削除できません</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>削除 - コンテンツはスケジュール済みです - コンテンツを削除できません</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>削除 - KDM が見つかりません - KDM を削除できません</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>削除 - ショーが見つかりません - ショーを削除できません</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>削除 - ストレージに書き込めません - コンテンツを削除できません</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>インジェスト - 利用できません - スキャンもインジェストもできません</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>インジェストスキャン - ソースが見つかりません - ソースをスキャンできません</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>インジェストスキャン - ソースにアクセスできません - ソースをスキャンできません</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>インジェストスキャン - スキャンは既に実行中 - スキャン拒否</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>インジェストスキャン - ソースのスキャンが開始されていません - スキャンレポートを利用できません</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>インジェストスキャン - スキャンに失敗 - スキャンレポートを利用できません</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>インジェストスキャン - スキャン中止 - スキャンレポート不完全</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>インジェストスキャン - ソースパスが無効 - ソースをスキャンできません</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>インジェストスキャン - サポートされていないファイルシステム - ソースをスキャンできません</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>インジェストスキャン - 解析に失敗 - コンテンツは一覧に表示されません</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>インジェストスキャン - 解析オプションが無効 - スキャン拒否</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>インジェストジョブ - 要求された項目が見つかりません - インジェストできません</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>インジェストジョブ - コンテンツは既にインジェスト済みです - インジェスト拒否</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>インジェストジョブ - ストレージの空き容量が不足 - インジェストできません</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>インジェストジョブ - コピーに失敗 - インジェスト中止</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>インジェストジョブ - ハッシュチェックに失敗 - インジェスト中止</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>インジェストジョブ - ジョブが見つかりません - ジョブを変更できません</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>インジェストジョブ - ジョブは既に実行中 - ジョブを削除できません</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>インジェスト - インジェスト無効 - スキャンもインジェストもできません</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>インジェスト - ストレージがマウントされていません - スキャンもインジェストもできません</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>インジェスト - インジェストジョブが多すぎます - インジェストできません</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>インジェストスキャン - スキャン中にソースが取り外されました - スキャンレポート不完全</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>インジェストジョブ - ソースが切断されました - インジェスト中止</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>インジェストジョブ - KDM が無効 - KDM をインジェストできません</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>インジェストジョブ - ショーが無効 - ショーをインジェストできません</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>スケジューラー - スケジュール形式が無効 - スケジュール更新拒否</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>スケジューラー - ショーが見つかりません - スケジュール更新拒否</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>スケジューラー - スケジュールの重複 - スケジュール更新拒否</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>スケジューラー - 過去のスケジュール - スケジュール更新拒否</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>スケジューラー - スケジュールを利用できません - スケジュールを読み込めません</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>スケジューラー - 予定されたショーが失敗しました - ショーは開始されません</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>スケジューラー - スケジュール無効 - 予定されたショーは開始されません</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>スケジューラー - 予定されたショーに有効な KDM がありません - ショーは開始されません</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>スケジューラー - スケジュールは別のユーザーによって変更されました</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>セキュリティ - 時計の調整が許容範囲外 - 調整拒否</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>セキュリティ - セキュアクロックを利用できません - 調整拒否</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>セキュリティ - セキュリティマネージャーを利用できません - 再生できません</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>セキュリティ - 改ざんを検出 - 再生無効</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>Mezzanine が見つからないか、バージョンが古すぎます</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>設定 - クリップタイトルが無効 - クリップを保存できません</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>設定 - クリップのプロパティが無効 - クリップを保存できません</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>設定 - クリップが見つかりません - クリップを削除できません</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>プレーヤー - ソースの読み取りエラー - 再生に失敗する可能性があります</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>プレーヤー - 再生が中断されました</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>プレーヤー - プレーヤーの状態が無効 - コマンド拒否</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>プレーヤー - コマンド拒否</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>プレーヤー - 選択に失敗 - 再生できません</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>プレーヤー - コンテンツが見つかりません - 選択できません</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>プレーヤー - ショーが見つかりません - 選択できません</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>プレーヤー - ショー形式が無効 - 選択できません</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>プレーヤー - 空のショー - 選択できません</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>プレーヤー - コンテンツは再生できません - 選択できません</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>プレーヤー - コンテンツが不完全です - 再生できません</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>プレーヤー - コンテンツが破損しています - 再生できません</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>プレーヤー - サポートされていないコンテンツ形式 - 再生できません</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>プレーヤー - サポートされていないフレームレート - 再生できません</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>プレーヤー - サポートされていない解像度 - 再生できません</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>プレーヤー - サポートされていないオーディオ形式 - 再生できません</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>プレーヤー - 字幕エラー - 字幕は表示されません</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>プレーヤー - 位置が無効 - 位置拒否</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>プレーヤー - 位置決めに失敗 - 位置変更なし</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>プレーヤー - 次のクリップがありません - コマンド拒否</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>プレーヤー - 前のクリップがありません - コマンド拒否</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>プレーヤー - プレーヤーモードが無効 - モード未変更</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>プレーヤー - プレーヤーはビジーです - コマンド拒否</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>プレーヤー - 復旧できません - ショーはクリアされました</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>プレーヤー - 復旧に失敗 - ショーはクリアされました</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>プレーヤー - プロジェクターの準備ができていません - 再生できません</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>プレーヤー - プロジェクター通信エラー - 再生できません</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>プレーヤー - メディアブロックの準備ができていません - 再生できません</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>プレーヤー - メディアブロック通信エラー - 再生できません</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>プレーヤー - オーディオ機器の準備ができていません - 再生できません</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>プレーヤー - 3D システムの準備ができていません - 再生できません</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>プレーヤー - KDM が見つかりません - 再生できません</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>プレーヤー - 有効な KDM が見つかりません - 再生できません</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>プレーヤー - KDM の期限切れ - 再生できません</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>プレーヤー - KDM はまだ有効ではありません - 再生できません</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>プレーヤー - KDM はこのデバイス用ではありません - 再生できません</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>プレーヤー - KDM の署名が無効 - 再生できません</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>プレーヤー - KDM の復号に失敗 - 再生できません</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>プレーヤー - コンテンツキーがありません - 再生できません</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>プレーヤー - 証明書チェーンが無効 - 再生できません</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>プレーヤー - デバイス証明書の期限切れ - 再生できません</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>プレーヤー - 信頼済みデバイスリストの不一致 - 再生できません</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>プレーヤー - フォレンジックマーキングエラー - 再生できません</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>プレーヤー - セキュアクロックエラー - 再生できません</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>プレーヤー - 復号エラー - 再生停止</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>プレーヤー - デコーダーエラー - 再生停止</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>プレーヤー - フレーム落ちを検出 - 再生品質低下</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>プレーヤー - オーディオ同期が失われました - 再生品質低下</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>プレーヤー - オペレーターにより再生停止</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>プレーヤー - オートメーションキューが失敗しました - ショーは続行されます</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>プレーヤー - 予定の開始時刻を過ぎました - ショーは開始されません</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>プレーヤー - キーの保存に失敗 - キー拒否</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>プレーヤー - キーストアがいっぱいです - キーを読み込めません</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>プレーヤー - キー形式が無効 - キー拒否</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>プレーヤー - キーは既に読み込まれています - キー拒否</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>プレーヤー - キーの期限切れ - キー拒否</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>プレーヤー - キーはこのデバイス用ではありません - キー拒否</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>プレーヤー - キーの読み込みに失敗 - 再生できません</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>プレーヤー - キーはコンテンツに対して無効です - 再生できません</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>プレーヤー - キーの有効期間が短すぎます - 再生できません</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>プレーヤー - キーは失効しています - 再生できません</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>プレーヤー - キーの検証に失敗 - 再生できません</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>プレーヤー - キーは規格 (SMPTE 430-1) に準拠していません - 再生できません</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>プレーヤー - キーの署名が無効 - キー拒否</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>プレーヤー - キーの証明書が無効 - キー拒否</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>プレーヤー - キーの復号に失敗 - キー拒否</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>プレーヤー - キーとコンテンツの不一致 - キー拒否</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>プレーヤー - キーの受信者の不一致 - キー拒否</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>プレーヤー - キーの有効期間が無効 - キー拒否</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>プレーヤー - キーの削除に失敗 - キーは削除されません</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>プレーヤー - ライブ入力が検出されません - ライブ IP は利用できません</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>プレーヤー - Mezzanine 通信エラー - ライブ IP は利用できません</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>プレーヤー - ライブストリーム形式はサポートされていません - ライブ IP は利用できません</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>プレーヤー - ライブストリームが中断されました - ライブ IP は利用できません</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>プレーヤー - IMB の準備ができていません - 再生できません</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>プレーヤー - IMB 通信エラー - 再生できません</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>プレーヤー - IMB エラー - フォーマット設定失敗</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>設定 - クリップタイトルは既に存在します - クリップを保存できません</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>接続エラー</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>at</source>
        <translation>日時：</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>日をクリア</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>日をコピー 元：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>from</source>
        <translation>元：</translation>
    </message>
    <message>
        <source>to</source>
        <translation>先：</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>日を移動 元：</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>除去</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>キーがありません</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>フィルターに一致するキーがありません</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>待機中のインジェストジョブはありません</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>インジェストする項目はありません</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>イマーシブ</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>非イマーシブ</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>フィルターに一致するコンテンツはありません</translation>
    </message>
</context>
</TS>
