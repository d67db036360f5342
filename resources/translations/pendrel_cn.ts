<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_GB">
<context>
    <name>CAboutWidget</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Product Information</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Pendrel version</source>
        <translation>Pendrel 版本</translation>
    </message>
    <message>
        <source>Pendrel version date</source>
        <translation>Pendrel 版本日期</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>Projector hostname</source>
        <translation>放映机主机名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>产品名称</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>ZOLT</source>
        <translation>ZOLT</translation>
    </message>
    <message>
        <source>Immersive sound renderer</source>
        <translation>沉浸式声音渲染器</translation>
    </message>
    <message>
        <source>Retrieve certificate</source>
        <translation>获取证书</translation>
    </message>
    <message>
        <source>Save certificate</source>
        <translation>保存证书</translation>
    </message>
</context>
<context>
    <name>CAlternativeClipWidget</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序依据</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>筛选依据</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>添加到播放列表</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Do you want to delete this alternative clip?</source>
        <translation>要删除此输入片段吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip kept</source>
        <translation>替代内容 - 更改未保存 - 原片段已保留</translation>
    </message>
    <message>
        <source>alternative content - edit not saved - original clip not restored</source>
        <translation>替代内容 - 更改未保存 - 原片段未能恢复</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>所用筛选未找到任何片段</translation>
    </message>
    <message>
        <source>No alternative clips available</source>
        <translation>没有可用的输入片段</translation>
    </message>
</context>
<context>
    <name>CBottomWidget</name>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
</context>
<context>
    <name>CCertificateFile</name>
    <message>
        <source>certificate - file could not be written - certificate not saved</source>
        <translation>证书 - 无法写入文件 - 证书未保存</translation>
    </message>
    <message>
        <source>certificate - empty certificate received - certificate not saved</source>
        <translation>证书 - 收到空证书 - 证书未保存</translation>
    </message>
</context>
<context>
    <name>CClipSelectionWidget</name>
    <message>
        <source>Shows</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Select item to play</source>
        <translation>选择要播放的项目</translation>
    </message>
</context>
<context>
    <name>CContentBrowserWidget</name>
    <message>
        <source>Disk space:</source>
        <translation>磁盘空间：</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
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
        <translation>要删除的项目：%1</translation>
    </message>
    <message>
        <source>Hidden by the filter, not deleted: %2</source>
        <translation>被筛选隐藏，未删除：%2</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CCplWidget</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>导入日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete keys</source>
        <translation>删除密钥</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>在播放器中打开</translation>
    </message>
    <message>
        <source>Start check</source>
        <translation>开始检查</translation>
    </message>
    <message>
        <source>Cancel check</source>
        <translation>取消检查</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>添加到播放列表</translation>
    </message>
    <message>
        <source>No clips available</source>
        <translation>没有影片</translation>
    </message>
    <message>
        <source>Applied filter did not return any clip</source>
        <translation>筛选未找到任何影片</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in scheduled mode.</source>
        <translation>排期模式下无法在播放器中打开影片。</translation>
    </message>
    <message>
        <source>Clip cannot be opened in player in slave mode.</source>
        <translation>从属模式下无法在播放器中打开影片。</translation>
    </message>
    <message>
        <source>The clip cannot be opened in player in current state.</source>
        <translation>影片在当前状态下无法在播放器中打开。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Non encrypted clip</source>
        <translation>未加密的影片</translation>
    </message>
    <message>
        <source>Do you want to delete all keys for this clip?</source>
        <translation>要删除此影片的所有密钥吗？</translation>
    </message>
</context>
<context>
    <name>CCueWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>添加到播放列表</translation>
    </message>
</context>
<context>
    <name>CCustomAddInputClipDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Edit alternative content</source>
        <translation>编辑替代内容</translation>
    </message>
    <message>
        <source>Create alternative content</source>
        <translation>创建替代内容</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Duration must be greator then 0</source>
        <translation>时长必须大于 0</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Live IP content</source>
        <translation>IP 直播内容</translation>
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
        <translation>请输入有效的 IP</translation>
    </message>
    <message>
        <source>Enter valid port</source>
        <translation>请输入有效的端口</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Select from List</source>
        <translation>从列表中选择</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>音频 PID</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>视频 PID</translation>
    </message>
    <message>
        <source>Text PID</source>
        <translation>字幕 PID</translation>
    </message>
    <message>
        <source>Audio delay</source>
        <translation>音频延迟</translation>
    </message>
    <message>
        <source>Enter valid description</source>
        <translation>请输入有效的描述</translation>
    </message>
    <message>
        <source>Enter unique description</source>
        <translation>请输入唯一的描述</translation>
    </message>
    <message>
        <source>Updating PID Lists</source>
        <translation>正在更新 PID 列表</translation>
    </message>
    <message>
        <source>PID lists updated</source>
        <translation>PID 列表已更新</translation>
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
        <translation>打开</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Enter folder name:</source>
        <translation>输入文件夹名称：</translation>
    </message>
    <message>
        <source>Enter a name without &apos;/&apos; that is not &apos;.&apos; or &apos;..&apos;.</source>
        <translation>请输入不含 &apos;/&apos; 且不是 &apos;.&apos; 或 &apos;..&apos; 的名称。</translation>
    </message>
    <message>
        <source>This folder is no longer available. Choose another folder.</source>
        <translation>此文件夹已不可用。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; could not be created.</source>
        <translation>无法创建文件夹 &apos;%1&apos;。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CCustomInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CCustomView</name>
    <message>
        <source>No content to view</source>
        <translation>没有可查看的内容</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>在播放器中打开</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>The list could not be read from the server</source>
        <translation>无法从服务器读取列表</translation>
    </message>
</context>
<context>
    <name>CDBUpdateStatusDialog</name>
    <message>
        <source>Content database update in progress... &lt;br&gt;This operation can take a few minutes. Please wait.</source>
        <translation>正在更新内容数据库... &lt;br&gt;此操作可能需要几分钟。请稍候。</translation>
    </message>
</context>
<context>
    <name>CDeleteResponseGetterDialog</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Do this for the next </source>
        <translation>对接下来的 </translation>
    </message>
    <message>
        <source> conflicts.</source>
        <translation>冲突执行相同操作。</translation>
    </message>
    <message>
        <source>clip</source>
        <translation>个影片</translation>
    </message>
    <message>
        <source>show</source>
        <translation>个节目</translation>
    </message>
    <message>
        <source>key</source>
        <translation>个密钥</translation>
    </message>
</context>
<context>
    <name>CDeleteRun</name>
    <message>
        <source>Deleted: %1</source>
        <translation>已删除：%1</translation>
    </message>
    <message>
        <source>Not deleted, error %1: %2</source>
        <translation>未删除，错误 %1：%2</translation>
    </message>
</context>
<context>
    <name>CExportFile</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>覆盖文件</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists.&lt;br&gt;Do you want to replace it?</source>
        <translation>&apos;%1&apos; 已存在。&lt;br&gt;是否要替换它？</translation>
    </message>
</context>
<context>
    <name>CFsckStatusDialog</name>
    <message>
        <source>File system check in progress</source>
        <translation>正在检查文件系统</translation>
    </message>
    <message>
        <source>Abort file system check</source>
        <translation>中止文件系统检查</translation>
    </message>
</context>
<context>
    <name>CHealthReportFile</name>
    <message>
        <source>health report - file could not be written - report not saved</source>
        <translation>健康报告 - 无法写入文件 - 报告未保存</translation>
    </message>
</context>
<context>
    <name>CIngestWidget</name>
    <message>
        <source>Ingest jobs</source>
        <translation>导入任务</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>外部存储</translation>
    </message>
    <message>
        <source>Disk space:</source>
        <translation>磁盘空间：</translation>
    </message>
    <message>
        <source>Start ingest now</source>
        <translation>立即开始导入</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Cannot start ingesting this job.</source>
        <translation>无法开始此导入任务。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Abort and delete</source>
        <translation>中止并删除</translation>
    </message>
    <message>
        <source>Cannot abort this job.</source>
        <translation>无法中止此任务。</translation>
    </message>
</context>
<context>
    <name>CKdmWidget</name>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>导入日期</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>CLensControlWidget</name>
    <message>
        <source>Lens shift</source>
        <translation>镜头位移</translation>
    </message>
    <message>
        <source>Lens focus</source>
        <translation>镜头聚焦</translation>
    </message>
    <message>
        <source>Lens zoom</source>
        <translation>镜头变焦</translation>
    </message>
    <message>
        <source>Lens name</source>
        <translation>镜头名称</translation>
    </message>
    <message>
        <source>Lens description</source>
        <translation>镜头描述</translation>
    </message>
</context>
<context>
    <name>CLensInformationReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The lens information could not be read from the server: %1. The name and description shown are those of the last read.</source>
        <translation>无法从服务器读取镜头信息：%1。显示的名称和描述来自上次读取。</translation>
    </message>
</context>
<context>
    <name>CLightOutputWidget</name>
    <message>
        <source>Light output mode</source>
        <translation>光输出模式</translation>
    </message>
    <message>
        <source>Light source dimming</source>
        <translation>光源调光</translation>
    </message>
    <message>
        <source>Target footlambert</source>
        <translation>目标英尺朗伯</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>CLO</source>
        <translation>CLO</translation>
    </message>
    <message>
        <source>The light output mode could not be read from the projector.</source>
        <translation>无法从投影机读取光输出模式。</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>重新读取</translation>
    </message>
</context>
<context>
    <name>CListReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The list could not be read from the server: %1. The rows shown are those of the last read and take no changes until it is read.</source>
        <translation>无法从服务器读取列表：%1。显示的行来自上次读取，在读取列表之前不能更改。</translation>
    </message>
</context>
<context>
    <name>CLogCalendar</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CLoginWidget</name>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Enter user name and password to login</source>
        <translation>请输入用户名和密码登录</translation>
    </message>
    <message>
        <source>Connecting to</source>
        <translation>正在连接到</translation>
    </message>
    <message>
        <source>Connected to </source>
        <translation>已连接到 </translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Server field is empty</source>
        <translation>服务器字段为空</translation>
    </message>
    <message>
        <source>Password field is empty</source>
        <translation>密码字段为空</translation>
    </message>
    <message>
        <source>Authenticating</source>
        <translation>正在验证</translation>
    </message>
    <message>
        <source>Authenticated</source>
        <translation>已验证</translation>
    </message>
    <message>
        <source>Login failed</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>为空</translation>
    </message>
    <message>
        <source>not PEM</source>
        <translation>不是 PEM 格式</translation>
    </message>
    <message>
        <source>UTF-16, not UTF-8</source>
        <translation>是 UTF-16，不是 UTF-8</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>无法读取</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>过大</translation>
    </message>
    <message>
        <source>readable by others (mode 0600 needed)</source>
        <translation>其他用户可读（需要模式 0600）</translation>
    </message>
    <message>
        <source>refused by OpenSSL</source>
        <translation>被 OpenSSL 拒绝</translation>
    </message>
    <message>
        <source>CA file %1: %2</source>
        <translation>CA 文件 %1：%2</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>密码文件 %1：%2</translation>
    </message>
</context>
<context>
    <name>CLogoutIndicator</name>
    <message>
        <source>Please wait, closing: saving the console files</source>
        <translation>请稍候，正在关闭：正在保存控制台文件</translation>
    </message>
    <message>
        <source>Please wait, closing: saving the schedule</source>
        <translation>请稍候，正在关闭：正在保存排期</translation>
    </message>
    <message>
        <source>Please wait, logout in progress</source>
        <translation>请稍候，正在注销</translation>
    </message>
    <message>
        <source>Please wait: saving the schedule changes</source>
        <translation>请稍候：正在保存排期更改</translation>
    </message>
</context>
<context>
    <name>CMainWindow</name>
    <message>
        <source>Server has been disconnected.</source>
        <translation>与服务器的连接已断开。</translation>
    </message>
    <message>
        <source>Session TimeOut</source>
        <translation>会话超时</translation>
    </message>
    <message>
        <source>User role has been changed.</source>
        <translation>用户角色已更改。</translation>
    </message>
</context>
<context>
    <name>CMonitoringTexts</name>
    <message>
        <source> - HDD mismatch</source>
        <translation> - 硬盘不匹配</translation>
    </message>
    <message>
        <source>No error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>not configured</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>已连接</translation>
    </message>
    <message>
        <source>active</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>in error</source>
        <translation>出错</translation>
    </message>
</context>
<context>
    <name>CMonitoringWidget</name>
    <message>
        <source>Projector</source>
        <translation>放映机</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>No status messages available</source>
        <translation>没有状态消息</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>筛选依据</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>严重程度</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Errors</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬件</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>运营</translation>
    </message>
    <message>
        <source>Export health report</source>
        <translation>导出健康报告</translation>
    </message>
    <message>
        <source>Storage status</source>
        <translation>存储状态</translation>
    </message>
    <message>
        <source>Used size</source>
        <translation>已用空间</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>总大小</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Rebuild progression</source>
        <translation>重建进度</translation>
    </message>
    <message>
        <source>Immersive sound renderer is</source>
        <translation>沉浸式声音渲染器状态</translation>
    </message>
    <message>
        <source>Applied filter did not return any status message</source>
        <translation>所选筛选条件未找到任何状态消息</translation>
    </message>
    <message>
        <source>Export logs</source>
        <translation>导出日志</translation>
    </message>
</context>
<context>
    <name>CNewIngestWidget</name>
    <message>
        <source>Quick scan</source>
        <translation>快速扫描</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Scan progress:</source>
        <translation>扫描进度：</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>排序依据</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>发行日期</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>筛选依据</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>密钥</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Valid</source>
        <translation>有效</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>在播放器中打开</translation>
    </message>
    <message>
        <source>Select a source</source>
        <translation>选择来源</translation>
    </message>
    <message>
        <source>Scan all sources</source>
        <translation>扫描所有来源</translation>
    </message>
    <message>
        <source>Scanning: %1</source>
        <translation>正在扫描：%1</translation>
    </message>
    <message>
        <source>Listing stopped</source>
        <translation>列表已停止</translation>
    </message>
    <message>
        <source>Storage listing stopped</source>
        <translation>存储列表已停止</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read: the list holds what was found before it stopped.</source>
        <translation>无法读取服务器的应答：列表仅包含停止前找到的内容。</translation>
    </message>
</context>
<context>
    <name>CNotificationManager</name>
    <message>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>request refused by the server</source>
        <translation>请求被服务器拒绝</translation>
    </message>
    <message>
        <source>request %1 refused by the server</source>
        <translation>请求 %1 被服务器拒绝</translation>
    </message>
    <message>
        <source>No answer from the server</source>
        <translation>服务器无应答</translation>
    </message>
    <message>
        <source>The connection dropped: the request may not have been carried out.</source>
        <translation>连接已断开：请求可能未执行。</translation>
    </message>
</context>
<context>
    <name>CNotificationWidget</name>
    <message>
        <source>Re-connect</source>
        <translation>重新连接</translation>
    </message>
    <message>
        <source>Re-login</source>
        <translation>重新登录</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialog</name>
    <message>
        <source>Cue offset</source>
        <translation>提示点偏移</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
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
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>COffsetTimeDialogFrame</name>
    <message>
        <source>Frames</source>
        <translation>帧</translation>
    </message>
</context>
<context>
    <name>CPlaceHolderKindDialog</name>
    <message>
        <source>Change kind</source>
        <translation>更改类型</translation>
    </message>
    <message>
        <source>Select new kind</source>
        <translation>选择新类型</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorModel</name>
    <message>
        <source>Save show</source>
        <translation>保存节目</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not saved: its show document would be larger than the %2 MiB the console opens again. Remove clips or cues to save it.</source>
        <translation>“%1”未保存：其节目文档将超过控制台可再次打开的 %2 MiB。请删除一些片段或提示点后再保存。</translation>
    </message>
</context>
<context>
    <name>CPlayListEditorWidget</name>
    <message>
        <source>untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>在播放器中打开</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>隐藏自动化</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>显示自动化</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Save show</source>
        <translation>保存节目</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
Do you want to save?</source>
        <translation>节目有未保存的更改。
是否保存？</translation>
    </message>
    <message>
        <source>Unsaved show</source>
        <translation>未保存的节目</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
The server cannot be reached to save them.</source>
        <translation>节目有未保存的更改。
无法连接服务器，无法保存。</translation>
    </message>
    <message>
        <source>Keep for next login</source>
        <translation>保留到下次登录</translation>
    </message>
    <message>
        <source>Show has unsaved changes. 
They can be saved only after a new login.</source>
        <translation>节目有未保存的更改。
只有重新登录后才能保存。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be kept for the next login: %2</source>
        <translation>无法为下次登录保留“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at the last session, is open again in the Show editor. Save it to keep it.</source>
        <translation>上次会话保留的“%1”已在节目编辑器中重新打开。请保存以保留它。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept at an earlier session, is not opened: the Show editor holds another show. It stays in its file %2 for the next login unless another show is kept in its place.</source>
        <translation>较早会话保留的“%1”未打开：节目编辑器中已有另一个节目。它留在文件 %2 中，供下次登录时使用，除非其位置保留了另一个节目。</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, kept by %2 on %3, is open again in the Show editor. Save it to keep it.</source>
        <translation>%2 于 %3 保留的“%1”已在节目编辑器中重新打开。请保存以保留它。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; had been deleted on the server: the save created it again.</source>
        <translation>“%1”已在服务器上被删除：保存操作已重新创建它。</translation>
    </message>
    <message>
        <source>The show kept at an earlier session cannot be opened, and its file %1 is left as it is: %2.</source>
        <translation>无法打开之前会话保留的节目，其文件 %1 保持原样：%2。</translation>
    </message>
    <message>
        <source>Show name </source>
        <translation>节目名称 </translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>节目标题</translation>
    </message>
    <message>
        <source>A show already exists with the same name.</source>
        <translation>已存在同名节目。</translation>
    </message>
</context>
<context>
    <name>CPlayListWidget</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Change duration</source>
        <translation>更改时长</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Change kind</source>
        <translation>更改类型</translation>
    </message>
    <message>
        <source>Change offset</source>
        <translation>更改偏移</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Remove clip</source>
        <translation>移除片段</translation>
    </message>
    <message>
        <source>Do you want to remove this clip?</source>
        <translation>是否移除此片段？</translation>
    </message>
    <message>
        <source>Remove input clip</source>
        <translation>移除输入片段</translation>
    </message>
    <message>
        <source>Do you want to remove this input clip?</source>
        <translation>是否移除此输入片段？</translation>
    </message>
    <message>
        <source>Remove cue</source>
        <translation>移除提示点</translation>
    </message>
    <message>
        <source>Do you want to remove this cue?</source>
        <translation>是否移除此提示点？</translation>
    </message>
    <message>
        <source>Black duration</source>
        <translation>黑场片段时长</translation>
    </message>
    <message>
        <source>Placeholder duration</source>
        <translation>占位片段时长</translation>
    </message>
    <message>
        <source>Change cue offset</source>
        <translation>更改提示点偏移</translation>
    </message>
    <message>
        <source>Cue offset</source>
        <translation>提示点偏移</translation>
    </message>
</context>
<context>
    <name>CPlayerPlayListWidget</name>
    <message>
        <source> untitled*</source>
        <translation> 未命名*</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Set start here</source>
        <translation>从此处开始</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Hide automation</source>
        <translation>隐藏自动化</translation>
    </message>
    <message>
        <source>Show automation</source>
        <translation>显示自动化</translation>
    </message>
    <message>
        <source>Player is in scheduler mode.</source>
        <translation>播放器处于排期模式。</translation>
    </message>
    <message>
        <source>Player is in slave mode.</source>
        <translation>播放器处于从属模式。</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CPlayerWidget</name>
    <message>
        <source>Recover</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Media Player input is not selected</source>
        <translation>未选择媒体播放器输入</translation>
    </message>
    <message>
        <source>The content you have selected is not ingested</source>
        <translation>您选择的内容尚未导入</translation>
    </message>
    <message>
        <source>The player crashed while a show was playing. Press the &quot;Recover&quot; button to reload the show at the last known position.</source>
        <translation>播放节目时播放器崩溃。请按“恢复”按钮，在最后已知位置重新加载节目。</translation>
    </message>
    <message>
        <source>No scheduled show</source>
        <translation>没有已排期的节目</translation>
    </message>
    <message>
        <source>Next show</source>
        <translation>下一个节目</translation>
    </message>
    <message>
        <source>Set position</source>
        <translation>设置位置</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Maximum playback count reached</source>
        <translation>已达到最大播放次数</translation>
    </message>
    <message>
        <source>play can only start from position </source>
        <translation>只能从以下位置开始播放：</translation>
    </message>
    <message>
        <source>The selected show could not be read: %1. It is asked for again.</source>
        <translation>无法读取所选节目：%1。将再次请求。</translation>
    </message>
</context>
<context>
    <name>CProjectionWidget</name>
    <message>
        <source>Projection</source>
        <translation>投影</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>自动化</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>测试图</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>镜头</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>光输出</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预设</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Projector</source>
        <translation>放映机</translation>
    </message>
    <message>
        <source>Do you want to put the projector to sleep mode?</source>
        <translation>是否将放映机置于休眠模式？</translation>
    </message>
</context>
<context>
    <name>CPropertyReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The list of this record could not be read from the server: %1. These properties are those of the last read and may no longer be the server&apos;s.</source>
        <translation>无法从服务器读取此记录所在的列表：%1。这些属性来自上次读取，可能已不是服务器当前的内容。</translation>
    </message>
</context>
<context>
    <name>CPropertyWidget</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source> -&gt; </source>
        <translation> -&gt; </translation>
    </message>
    <message>
        <source>Time window</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Ok to play</source>
        <translation>可以播放</translation>
    </message>
    <message>
        <source>Not playable - asset missing</source>
        <translation>无法播放 - 缺少素材</translation>
    </message>
    <message>
        <source>Not playable - key missing</source>
        <translation>无法播放 - 缺少密钥</translation>
    </message>
    <message>
        <source>Not playable - key not matching with the local certificate</source>
        <translation>无法播放 - 密钥与本地证书不匹配</translation>
    </message>
    <message>
        <source>Not playable - corrupted, can cause playback issues</source>
        <translation>无法播放 - 已损坏，可能导致播放问题</translation>
    </message>
    <message>
        <source>Not playable</source>
        <translation>无法播放</translation>
    </message>
    <message>
        <source>Not ok - Future valid</source>
        <translation>异常 - 尚未生效</translation>
    </message>
    <message>
        <source>Not ok - key missing</source>
        <translation>异常 - 缺少密钥</translation>
    </message>
    <message>
        <source>Ok - Near expiration</source>
        <translation>正常 - 即将到期</translation>
    </message>
    <message>
        <source>playable - corrupted, can cause playback issues</source>
        <translation>可以播放 - 已损坏，可能导致播放问题</translation>
    </message>
    <message>
        <source>Not ok - expired</source>
        <translation>异常 - 已过期</translation>
    </message>
    <message>
        <source>Not ok - asset missing</source>
        <translation>异常 - 缺少素材</translation>
    </message>
    <message>
        <source>Not ok - key not matching with the local certificate</source>
        <translation>异常 - 密钥与本地证书不匹配</translation>
    </message>
    <message>
        <source>Not ok - corrupted</source>
        <translation>异常 - 已损坏</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>Creation date</source>
        <translation>创建日期</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Show status</source>
        <translation>节目状态</translation>
    </message>
    <message>
        <source>Immersive sound status</source>
        <translation>沉浸式声音状态</translation>
    </message>
    <message>
        <source>Immersive sound</source>
        <translation>沉浸式声音</translation>
    </message>
    <message>
        <source>Show start time</source>
        <translation>节目开始时间</translation>
    </message>
    <message>
        <source>Show end time</source>
        <translation>节目结束时间</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Annotation text</source>
        <translation>注释</translation>
    </message>
    <message>
        <source>Content version</source>
        <translation>内容版本</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Clip status</source>
        <translation>影片状态</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Frame rate</source>
        <translation>帧率</translation>
    </message>
    <message>
        <source>Ingest date</source>
        <translation>导入日期</translation>
    </message>
    <message>
        <source>Audio language</source>
        <translation>音频语言</translation>
    </message>
    <message>
        <source>Subtitle language</source>
        <translation>字幕语言</translation>
    </message>
    <message>
        <source>Caption language</source>
        <translation>隐藏字幕语言</translation>
    </message>
    <message>
        <source>Ratings</source>
        <translation>分级</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Sound format</source>
        <translation>声音格式</translation>
    </message>
    <message>
        <source>Aspect ratio</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Issuer</source>
        <translation>发行方</translation>
    </message>
    <message>
        <source>Issue date</source>
        <translation>发行日期</translation>
    </message>
    <message>
        <source>Creator software</source>
        <translation>创建软件</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>总大小</translation>
    </message>
    <message>
        <source>Maximum playback count </source>
        <translation>最大播放次数 </translation>
    </message>
    <message>
        <source>Remaining playback count </source>
        <translation>剩余播放次数 </translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Cpl Id</source>
        <translation>CPL ID</translation>
    </message>
    <message>
        <source>Namespace</source>
        <translation>命名空间</translation>
    </message>
    <message>
        <source>Key status</source>
        <translation>密钥状态</translation>
    </message>
    <message>
        <source>External storage url</source>
        <translation>外部存储 URL</translation>
    </message>
    <message>
        <source>Ingest job state</source>
        <translation>导入任务状态</translation>
    </message>
    <message>
        <source>Remaining ingest size</source>
        <translation>剩余导入大小</translation>
    </message>
</context>
<context>
    <name>CReadFailureText</name>
    <message>
        <source>no answer could be read from the server</source>
        <translation>无法从服务器读取应答</translation>
    </message>
    <message>
        <source>refused by the server with error %1</source>
        <translation>服务器以错误 %1 拒绝</translation>
    </message>
    <message>
        <source>refused by the server with error %1 (%2)</source>
        <translation>服务器以错误 %1 拒绝（%2）</translation>
    </message>
</context>
<context>
    <name>CRenameDialog</name>
    <message>
        <source>Enter new title</source>
        <translation>输入新标题</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CScheduleConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>采用服务器副本</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Schedule changed on the server</source>
        <translation>排期已在服务器上更改</translation>
    </message>
    <message>
        <source>The schedule of %1 was changed on the server since it was read here.</source>
        <translation>%1 的排期在此处读取后已在服务器上更改。</translation>
    </message>
    <message>
        <source>Overwrite it with the changes made here, take the server&apos;s copy (the changes made here are lost) or cancel (they stay here unsaved)?</source>
        <translation>用此处所做的更改覆盖它、采用服务器的副本（此处所做的更改将丢失），还是取消（更改留在此处，未保存）？</translation>
    </message>
</context>
<context>
    <name>CScheduleLeaveQuestion</name>
    <message>
        <source>Leave without them</source>
        <translation>不保存离开</translation>
    </message>
    <message>
        <source>The server has not confirmed the schedule changes of:</source>
        <translation>服务器尚未确认以下日期的排期更改：</translation>
    </message>
    <message>
        <source>Stay to keep them and let the console save them again.</source>
        <translation>选择“留下”可保留这些更改，控制台会再次保存。</translation>
    </message>
    <message>
        <source>Unsaved schedule</source>
        <translation>未保存的排期</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>留下</translation>
    </message>
    <message>
        <source>the server cannot be reached</source>
        <translation>无法连接服务器</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>refused by the server (%1)</source>
        <translation>被服务器拒绝（%1）</translation>
    </message>
    <message>
        <source>no answer from the server yet</source>
        <translation>服务器尚未答复</translation>
    </message>
    <message>
        <source>changed on the server since it was read here</source>
        <translation>在此处读取后已在服务器上更改</translation>
    </message>
</context>
<context>
    <name>CScheduleOptionWidget</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>View day</source>
        <translation>查看当天</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>移动当天</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>复制当天</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>清除当天</translation>
    </message>
</context>
<context>
    <name>CScheduleReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>no usable answer</source>
        <translation>没有可用的应答</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>Not read from the server (%1): %2. These days show nothing and take no changes until they are read.</source>
        <translation>未能从服务器读取 (%1)：%2。这些日期在读取之前不显示任何内容，也不能更改。</translation>
    </message>
</context>
<context>
    <name>CSchedulerScene</name>
    <message>
        <source>View week</source>
        <translation>查看本周</translation>
    </message>
    <message>
        <source>Move day</source>
        <translation>移动当天</translation>
    </message>
    <message>
        <source>Copy day</source>
        <translation>复制当天</translation>
    </message>
    <message>
        <source>Clear day</source>
        <translation>清除当天</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排期</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Overwrite the day?</source>
        <translation>覆盖当天？</translation>
    </message>
    <message>
        <source>Remove show</source>
        <translation>移除节目</translation>
    </message>
    <message>
        <source>Do you want to remove this show from the schedule?</source>
        <translation>是否从排期中移除此节目？</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>can&apos;t schedule in past time </source>
        <translation>无法在过去的时间排期 </translation>
    </message>
    <message>
        <source>%1 could not be read from the server; it takes no changes until it is read.</source>
        <translation>无法从服务器读取 %1；读取之前不能更改。</translation>
    </message>
</context>
<context>
    <name>CSchedulerWidget</name>
    <message>
        <source>Shows</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>scheduler - save not confirmed at logout - changes of %1 may be lost</source>
        <translation>排期功能 - 注销时未确认保存 - %1 的更改可能丢失</translation>
    </message>
</context>
<context>
    <name>CSettingsSaveNotice</name>
    <message>
        <source>settings - settings file could not be written - language not changed</source>
        <translation>设置 - 无法写入设置文件 - 语言未更改</translation>
    </message>
    <message>
        <source>settings - settings file could not be written - ingest settings not kept</source>
        <translation>设置 - 无法写入设置文件 - 导入设置未保存</translation>
    </message>
</context>
<context>
    <name>CSettingsWidget</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Language settings</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>Select new application language</source>
        <translation>选择新的应用程序语言</translation>
    </message>
    <message>
        <source>Ingest settings</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>Maximum folder depth</source>
        <translation>最大文件夹深度</translation>
    </message>
    <message>
        <source>Are Mxf files parsed</source>
        <translation>解析 MXF 文件</translation>
    </message>
    <message>
        <source>Are assetmap subfolders parsed</source>
        <translation>解析 ASSETMAP 子文件夹</translation>
    </message>
    <message>
        <source>The settings file could not be read in full: the values shown may not be the stored ones</source>
        <translation>无法完整读取设置文件：显示的值可能不是已保存的值</translation>
    </message>
</context>
<context>
    <name>CShowBrowserWidget</name>
    <message>
        <source>Shows</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>Clips</source>
        <translation>影片</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>特殊</translation>
    </message>
    <message>
        <source>Cues</source>
        <translation>提示点</translation>
    </message>
    <message>
        <source>Alternative</source>
        <translation>替代内容</translation>
    </message>
</context>
<context>
    <name>CShowConflictQuestion</name>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Take server&apos;s copy</source>
        <translation>采用服务器副本</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show changed on the server</source>
        <translation>节目已在服务器上更改</translation>
    </message>
    <message>
        <source>The show &quot;%1&quot; was changed on the server since it was opened here.&lt;br&gt;Overwrite it, take the server&apos;s copy (the changes made here are lost) or save the changes made here under another name?</source>
        <translation>节目“%1”在此处打开后已在服务器上更改。&lt;br&gt;覆盖它、采用服务器的副本（此处所做的更改将丢失），还是以其他名称保存此处所做的更改？</translation>
    </message>
</context>
<context>
    <name>CShowEditorWidget</name>
    <message>
        <source>Show duration</source>
        <translation>节目时长</translation>
    </message>
</context>
<context>
    <name>CShowOpenFailurePanel</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: %2.</source>
        <translation>无法打开“%1”：%2。</translation>
    </message>
</context>
<context>
    <name>CShowSchedulerWidget</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>转到</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>周</translation>
    </message>
</context>
<context>
    <name>CShowTimeDialog</name>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Show Time</source>
        <translation>节目时间</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>排期</translation>
    </message>
    <message>
        <source>Cannot schedule in past</source>
        <translation>无法排期到过去的时间</translation>
    </message>
</context>
<context>
    <name>CShowWidget</name>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Ingest Date</source>
        <translation>导入日期</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Validity</source>
        <translation>有效期</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>在播放器中打开</translation>
    </message>
    <message>
        <source>Add to playlist</source>
        <translation>添加到播放列表</translation>
    </message>
    <message>
        <source>Add to schedule</source>
        <translation>添加到排期</translation>
    </message>
    <message>
        <source>Export show</source>
        <translation>导出节目</translation>
    </message>
    <message>
        <source>No shows available</source>
        <translation>没有节目</translation>
    </message>
    <message>
        <source>Applied filter did not return any show</source>
        <translation>筛选未找到任何节目</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Do you want to proceed ahead with delete?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Show cannot be opened in player in scheduled mode.</source>
        <translation>排期模式下无法在播放器中打开节目。</translation>
    </message>
    <message>
        <source>show cannot be opened in player in slave mode.</source>
        <translation>从属模式下无法在播放器中打开节目。</translation>
    </message>
    <message>
        <source>The show cannot be opened in player in current state.</source>
        <translation>节目在当前状态下无法在播放器中打开。</translation>
    </message>
    <message>
        <source>show export - file not written - show not exported</source>
        <translation>节目导出 - 文件未写入 - 节目未导出</translation>
    </message>
</context>
<context>
    <name>CSortFilterListWidget</name>
    <message>
        <source>Sort by</source>
        <translation>排序依据</translation>
    </message>
    <message>
        <source>Filter by</source>
        <translation>筛选依据</translation>
    </message>
    <message>
        <source>Playable</source>
        <translation>可播放</translation>
    </message>
    <message>
        <source>Not Playable</source>
        <translation>不可播放</translation>
    </message>
    <message>
        <source>Future valid</source>
        <translation>将来有效</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>沉浸式</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>非沉浸式</translation>
    </message>
    <message>
        <source>Open in player</source>
        <translation>在播放器中打开</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Clip/Show cannot be opened in player in current player state.</source>
        <translation>播放器当前状态下无法打开影片/节目。</translation>
    </message>
    <message>
        <source>Clip/Show corrupted. Corrupted frames can cause&lt;br&gt;frame repeat, artefacts or other playback issues.</source>
        <translation>影片/节目已损坏。损坏的帧可能导致&lt;br&gt;帧重复、伪影或其他播放问题。</translation>
    </message>
</context>
<context>
    <name>CSpecialClipWidget</name>
    <message>
        <source>Add to playlist</source>
        <translation>添加到播放列表</translation>
    </message>
</context>
<context>
    <name>CStereoscopicOutputModeDialog</name>
    <message>
        <source>Enter new Stereoscopic Output Mode</source>
        <translation>输入新的立体输出模式</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CStorageReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The external storages could not be read from the server: %1. The sources offered are those of the last read.</source>
        <translation>无法从服务器读取外部存储：%1。提供的来源来自上次读取。</translation>
    </message>
    <message>
        <source>The listing of %1 could not be read from the server: %2. The rows shown were found before and cannot be ticked for ingest until it is listed again.</source>
        <translation>无法从服务器读取 %1 的清单：%2。显示的行是之前找到的，在重新列出之前不能勾选导入。</translation>
    </message>
</context>
<context>
    <name>CStorageStatusReadFailureBar</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The storage status could not be read from the server: %1. The values shown are those of the last read.</source>
        <translation>无法从服务器读取存储状态：%1。显示的值来自上次读取。</translation>
    </message>
</context>
<context>
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>子页面</translation>
    </message>
</context>
<context>
    <name>CTestPatternWidget</name>
    <message>
        <source>More patterns</source>
        <translation>更多测试图</translation>
    </message>
    <message>
        <source>Active pattern</source>
        <translation>当前测试图</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>测试图</translation>
    </message>
</context>
<context>
    <name>CTopWidget</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Ingest</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Show editor</source>
        <translation>节目编辑器</translation>
    </message>
    <message>
        <source>Scheduler</source>
        <translation>排期</translation>
    </message>
</context>
<context>
    <name>CUpdateStatusDialog</name>
    <message>
        <source>Update in progress... Do not turn off the system</source>
        <translation>正在更新... 请勿关闭系统</translation>
    </message>
</context>
<context>
    <name>CZoltWidget</name>
    <message>
        <source>Reboot media server</source>
        <translation>重启媒体服务器</translation>
    </message>
    <message>
        <source>This action will restart the media server and kill all active processes</source>
        <translation>此操作将重启媒体服务器并终止所有正在运行的进程</translation>
    </message>
    <message>
        <source>
Playback : </source>
        <translation>
正在播放 : </translation>
    </message>
    <message>
        <source>
Ingesting : </source>
        <translation>
正在导入 : </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language settings</source>
        <translation>语言设置</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>True</source>
        <translation>是</translation>
    </message>
    <message>
        <source>False</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Missing key</source>
        <translation>缺少密钥</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Corrupted</source>
        <translation>已损坏</translation>
    </message>
    <message>
        <source>Missing asset</source>
        <translation>缺少素材</translation>
    </message>
    <message>
        <source>Unknown state</source>
        <translation>未知状态</translation>
    </message>
    <message>
        <source>Not encrypted</source>
        <translation>未加密</translation>
    </message>
    <message>
        <source>Cleared</source>
        <translation>已清除</translation>
    </message>
    <message>
        <source>Recovery pending</source>
        <translation>等待恢复</translation>
    </message>
    <message>
        <source>Recovery in progress...</source>
        <translation>正在恢复...</translation>
    </message>
    <message>
        <source>Selection in progress...</source>
        <translation>正在选择...</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Positioning...</source>
        <translation>正在定位...</translation>
    </message>
    <message>
        <source>Preparing to play...</source>
        <translation>正在准备播放...</translation>
    </message>
    <message>
        <source>Preparing to stop...</source>
        <translation>正在准备停止...</translation>
    </message>
    <message>
        <source>Preparing to pause...</source>
        <translation>正在准备暂停...</translation>
    </message>
    <message>
        <source>Preparing to resume...</source>
        <translation>正在准备继续播放...</translation>
    </message>
    <message>
        <source>Preparing to clear...</source>
        <translation>正在准备清除...</translation>
    </message>
    <message>
        <source>Recovery pending...</source>
        <translation>等待恢复...</translation>
    </message>
    <message>
        <source>Ingest pending</source>
        <translation>等待导入</translation>
    </message>
    <message>
        <source>In progress...</source>
        <translation>进行中...</translation>
    </message>
    <message>
        <source>Ingest complete</source>
        <translation>导入完成</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>已中止</translation>
    </message>
    <message>
        <source>Blocked</source>
        <translation>已阻止</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>The content is&lt;br&gt;already present.</source>
        <translation>该内容&lt;br&gt;已存在。</translation>
    </message>
    <message>
        <source>Invalid content. Cannot be ingested.</source>
        <translation>内容无效，无法导入。</translation>
    </message>
    <message>
        <source>Scheduler is disabled</source>
        <translation>排期功能已禁用</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Degraded</source>
        <translation>降级</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>正在重建</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>no error</source>
        <translation>无错误</translation>
    </message>
    <message>
        <source>zolt - unexpected error</source>
        <translation>zolt - 意外错误</translation>
    </message>
    <message>
        <source>zolt - invalid command arguments - command rejected</source>
        <translation>zolt - 命令参数无效 - 命令被拒绝</translation>
    </message>
    <message>
        <source>zolt - internal communication error</source>
        <translation>zolt - 内部通信错误</translation>
    </message>
    <message>
        <source>zolt - command not supported - command rejected</source>
        <translation>zolt - 不支持该命令 - 命令被拒绝</translation>
    </message>
    <message>
        <source>zolt - system busy - command rejected</source>
        <translation>zolt - 系统繁忙 - 命令被拒绝</translation>
    </message>
    <message>
        <source>zolt - operation timeout - command aborted</source>
        <translation>zolt - 操作超时 - 命令已中止</translation>
    </message>
    <message>
        <source>zolt - invalid user login - login denied</source>
        <translation>zolt - 用户登录无效 - 登录被拒绝</translation>
    </message>
    <message>
        <source>zolt - insufficient user rights - command rejected</source>
        <translation>zolt - 用户权限不足 - 命令被拒绝</translation>
    </message>
    <message>
        <source>zolt - no user logged in - command rejected</source>
        <translation>zolt - 没有用户登录 - 命令被拒绝</translation>
    </message>
    <message>
        <source>zolt - user already logged in</source>
        <translation>zolt - 用户已登录</translation>
    </message>
    <message>
        <source>zolt - session expired - login required</source>
        <translation>zolt - 会话已过期 - 需要登录</translation>
    </message>
    <message>
        <source>zolt - service not started</source>
        <translation>zolt - 服务未启动</translation>
    </message>
    <message>
        <source>zolt - license expired</source>
        <translation>zolt - 许可证已过期</translation>
    </message>
    <message>
        <source>zolt - system restart required</source>
        <translation>zolt - 需要重启系统</translation>
    </message>
    <message>
        <source>settings - invalid settings format - settings rejected</source>
        <translation>设置 - 设置格式无效 - 设置被拒绝</translation>
    </message>
    <message>
        <source>settings - unknown settings section - settings rejected</source>
        <translation>设置 - 未知的设置部分 - 设置被拒绝</translation>
    </message>
    <message>
        <source>settings - invalid settings value - settings rejected</source>
        <translation>设置 - 设置值无效 - 设置被拒绝</translation>
    </message>
    <message>
        <source>settings - settings read only - settings rejected</source>
        <translation>设置 - 设置为只读 - 设置被拒绝</translation>
    </message>
    <message>
        <source>settings - settings write failed - settings not saved</source>
        <translation>设置 - 设置写入失败 - 设置未保存</translation>
    </message>
    <message>
        <source>settings - settings test failed - settings not applied</source>
        <translation>设置 - 设置测试失败 - 设置未应用</translation>
    </message>
    <message>
        <source>settings - settings test already running - test rejected</source>
        <translation>设置 - 设置测试已在运行 - 测试被拒绝</translation>
    </message>
    <message>
        <source>settings - invalid settings definition - definition rejected</source>
        <translation>设置 - 设置定义无效 - 定义被拒绝</translation>
    </message>
    <message>
        <source>settings - factory settings restore failed - settings unchanged</source>
        <translation>设置 - 恢复出厂设置失败 - 设置未更改</translation>
    </message>
    <message>
        <source>settings - network configuration failed - settings not applied</source>
        <translation>设置 - 网络配置失败 - 设置未应用</translation>
    </message>
    <message>
        <source>settings - time zone configuration failed - settings not applied</source>
        <translation>设置 - 时区配置失败 - 设置未应用</translation>
    </message>
    <message>
        <source>settings - certificate not found - cannot export certificate</source>
        <translation>设置 - 未找到证书 - 无法导出证书</translation>
    </message>
    <message>
        <source>settings - log export failed - log not available</source>
        <translation>设置 - 日志导出失败 - 日志不可用</translation>
    </message>
    <message>
        <source>settings - settings file not found - unable to load</source>
        <translation>设置 - 未找到设置文件 - 无法加载</translation>
    </message>
    <message>
        <source>projector - communication not initialized - projector control disabled</source>
        <translation>放映机 - 通信未初始化 - 放映机控制已禁用</translation>
    </message>
    <message>
        <source>projector - command failed</source>
        <translation>放映机 - 命令失败</translation>
    </message>
    <message>
        <source>automation - engine not available - cue handling rejected</source>
        <translation>自动化 - 引擎不可用 - 提示点处理被拒绝</translation>
    </message>
    <message>
        <source>automation - cue not found - cue handling rejected</source>
        <translation>自动化 - 未找到提示点 - 提示点处理被拒绝</translation>
    </message>
    <message>
        <source>automation - invalid cue format - cue rejected</source>
        <translation>自动化 - 提示点格式无效 - 提示点被拒绝</translation>
    </message>
    <message>
        <source>automation - device not connected - cue not executed</source>
        <translation>自动化 - 设备未连接 - 提示点未执行</translation>
    </message>
    <message>
        <source>automation - macro not found - macro not executed</source>
        <translation>自动化 - 未找到宏 - 宏未执行</translation>
    </message>
    <message>
        <source>automation - cue execution failed - cue not executed</source>
        <translation>自动化 - 提示点执行失败 - 提示点未执行</translation>
    </message>
    <message>
        <source>automation - cue list full - cue rejected</source>
        <translation>自动化 - 提示点列表已满 - 提示点被拒绝</translation>
    </message>
    <message>
        <source>storage - the RAID is broken - storage is not available</source>
        <translation>存储 - RAID 已损坏 - 存储不可用</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch - HDD full capacity not used</source>
        <translation>存储 - HDD 容量不匹配 - 未使用 HDD 全部容量</translation>
    </message>
    <message>
        <source>storage - HDD size mismatch</source>
        <translation>存储 - HDD 容量不匹配</translation>
    </message>
    <message>
        <source>storage - HDD missing</source>
        <translation>存储 - 缺少 HDD</translation>
    </message>
    <message>
        <source>storage - HDD failure</source>
        <translation>存储 - HDD 故障</translation>
    </message>
    <message>
        <source>storage - RAID rebuild in progress</source>
        <translation>存储 - RAID 正在重建</translation>
    </message>
    <message>
        <source>storage - RAID not configured</source>
        <translation>存储 - RAID 未配置</translation>
    </message>
    <message>
        <source>storage - storage almost full</source>
        <translation>存储 - 存储空间即将用完</translation>
    </message>
    <message>
        <source>storage - storage full - cannot ingest content</source>
        <translation>存储 - 存储空间已满 - 无法导入内容</translation>
    </message>
    <message>
        <source>storage - the RAID is degraded</source>
        <translation>存储 - RAID 已降级</translation>
    </message>
    <message>
        <source>storage - file system check required</source>
        <translation>存储 - 需要检查文件系统</translation>
    </message>
    <message>
        <source>check - requested content not found</source>
        <translation>检查 - 未找到请求的内容</translation>
    </message>
    <message>
        <source>check - content check already running - check rejected</source>
        <translation>检查 - 内容检查已在运行 - 检查被拒绝</translation>
    </message>
    <message>
        <source>check - content corrupted - cannot play content</source>
        <translation>检查 - 内容已损坏 - 无法播放内容</translation>
    </message>
    <message>
        <source>check - hash mismatch - content check failed</source>
        <translation>检查 - 哈希值不匹配 - 内容检查失败</translation>
    </message>
    <message>
        <source>check - asset missing - content check failed</source>
        <translation>检查 - 缺少素材 - 内容检查失败</translation>
    </message>
    <message>
        <source>save show - invalid format - save show rejected</source>
        <translation>保存节目 - 格式无效 - 保存节目被拒绝</translation>
    </message>
    <message>
        <source>save show - content not found - save show rejected</source>
        <translation>保存节目 - 未找到内容 - 保存节目被拒绝</translation>
    </message>
    <message>
        <source>save show - show already exists - save show rejected</source>
        <translation>保存节目 - 节目已存在 - 保存节目被拒绝</translation>
    </message>
    <message>
        <source>delete - content not found - cannot delete content</source>
        <translation>删除 - 未找到内容 - 无法删除内容</translation>
    </message>
    <message>
        <source>delete - content in use - cannot delete content</source>
        <translation>删除 - 内容正在使用 - 无法删除内容</translation>
    </message>
    <message>
        <source>delete - content used by a show - cannot delete content</source>
        <translation>删除 - 内容被节目使用 - 无法删除内容</translation>
    </message>
    <message>
        <source>delete - content selected in player - cannot delete content</source>
        <translation>删除 - 内容已在播放器中选中 - 无法删除内容</translation>
    </message>
    <message>
        <source>delete - content being ingested - cannot delete content</source>
        <translation>删除 - 内容正在导入 - 无法删除内容</translation>
    </message>
    <message>
        <source>delete - content scheduled - cannot delete content</source>
        <translation>删除 - 内容已排入排期 - 无法删除内容</translation>
    </message>
    <message>
        <source>delete - KDM not found - cannot delete KDM</source>
        <translation>删除 - 未找到 KDM - 无法删除 KDM</translation>
    </message>
    <message>
        <source>delete - show not found - cannot delete show</source>
        <translation>删除 - 未找到节目 - 无法删除节目</translation>
    </message>
    <message>
        <source>delete - storage not writable - cannot delete content</source>
        <translation>删除 - 存储不可写 - 无法删除内容</translation>
    </message>
    <message>
        <source>ingest - not available - cannot scan or ingest</source>
        <translation>导入 - 不可用 - 无法扫描或导入</translation>
    </message>
    <message>
        <source>ingest scan - source not found - cannot scan source</source>
        <translation>导入扫描 - 未找到来源 - 无法扫描来源</translation>
    </message>
    <message>
        <source>ingest scan - source not accessible - cannot scan source</source>
        <translation>导入扫描 - 来源无法访问 - 无法扫描来源</translation>
    </message>
    <message>
        <source>ingest scan - scan already running - scan rejected</source>
        <translation>导入扫描 - 扫描已在运行 - 扫描被拒绝</translation>
    </message>
    <message>
        <source>ingest scan - source scan not started - scan report not available</source>
        <translation>导入扫描 - 来源扫描未启动 - 扫描报告不可用</translation>
    </message>
    <message>
        <source>ingest scan - scan failed - scan report not available</source>
        <translation>导入扫描 - 扫描失败 - 扫描报告不可用</translation>
    </message>
    <message>
        <source>ingest scan - scan aborted - scan report incomplete</source>
        <translation>导入扫描 - 扫描已中止 - 扫描报告不完整</translation>
    </message>
    <message>
        <source>ingest scan - invalid source path - cannot scan source</source>
        <translation>导入扫描 - 来源路径无效 - 无法扫描来源</translation>
    </message>
    <message>
        <source>ingest scan - unsupported file system - cannot scan source</source>
        <translation>导入扫描 - 不支持的文件系统 - 无法扫描来源</translation>
    </message>
    <message>
        <source>ingest scan - parsing failed - content not listed</source>
        <translation>导入扫描 - 解析失败 - 内容未列出</translation>
    </message>
    <message>
        <source>ingest scan - invalid parsing options - scan rejected</source>
        <translation>导入扫描 - 解析选项无效 - 扫描被拒绝</translation>
    </message>
    <message>
        <source>ingest job - requested item not found - cannot ingest</source>
        <translation>导入任务 - 未找到请求的项目 - 无法导入</translation>
    </message>
    <message>
        <source>ingest job - content already ingested - ingest rejected</source>
        <translation>导入任务 - 内容已导入 - 导入被拒绝</translation>
    </message>
    <message>
        <source>ingest job - not enough storage space - cannot ingest</source>
        <translation>导入任务 - 存储空间不足 - 无法导入</translation>
    </message>
    <message>
        <source>ingest job - copy failed - ingest aborted</source>
        <translation>导入任务 - 复制失败 - 导入已中止</translation>
    </message>
    <message>
        <source>ingest job - hash check failed - ingest aborted</source>
        <translation>导入任务 - 哈希检查失败 - 导入已中止</translation>
    </message>
    <message>
        <source>ingest job - job not found - cannot change job</source>
        <translation>导入任务 - 未找到任务 - 无法更改任务</translation>
    </message>
    <message>
        <source>ingest job - job already running - cannot remove job</source>
        <translation>导入任务 - 任务已在运行 - 无法移除任务</translation>
    </message>
    <message>
        <source>ingest - ingest disabled - cannot scan or ingest</source>
        <translation>导入 - 导入已禁用 - 无法扫描或导入</translation>
    </message>
    <message>
        <source>ingest - storage not mounted - cannot scan or ingest</source>
        <translation>导入 - 存储未挂载 - 无法扫描或导入</translation>
    </message>
    <message>
        <source>ingest - too many ingest jobs - cannot ingest</source>
        <translation>导入 - 导入任务过多 - 无法导入</translation>
    </message>
    <message>
        <source>ingest scan - source removed during scan - scan report incomplete</source>
        <translation>导入扫描 - 扫描期间来源被移除 - 扫描报告不完整</translation>
    </message>
    <message>
        <source>ingest job - source disconnected - ingest aborted</source>
        <translation>导入任务 - 来源已断开 - 导入已中止</translation>
    </message>
    <message>
        <source>ingest job - invalid KDM - cannot ingest KDM</source>
        <translation>导入任务 - KDM 无效 - 无法导入 KDM</translation>
    </message>
    <message>
        <source>ingest job - invalid show - cannot ingest show</source>
        <translation>导入任务 - 节目无效 - 无法导入节目</translation>
    </message>
    <message>
        <source>scheduler - invalid schedule format - schedule update rejected</source>
        <translation>排期 - 排期格式无效 - 排期更新被拒绝</translation>
    </message>
    <message>
        <source>scheduler - show not found - schedule update rejected</source>
        <translation>排期 - 未找到节目 - 排期更新被拒绝</translation>
    </message>
    <message>
        <source>scheduler - schedule overlap - schedule update rejected</source>
        <translation>排期 - 排期时间重叠 - 排期更新被拒绝</translation>
    </message>
    <message>
        <source>scheduler - schedule in the past - schedule update rejected</source>
        <translation>排期 - 排期时间已过 - 排期更新被拒绝</translation>
    </message>
    <message>
        <source>scheduler - schedule not available - cannot read schedule</source>
        <translation>排期 - 排期不可用 - 无法读取排期</translation>
    </message>
    <message>
        <source>scheduler - scheduled show failed - show not started</source>
        <translation>排期 - 排期节目失败 - 节目未启动</translation>
    </message>
    <message>
        <source>scheduler - schedule disabled - scheduled shows not started</source>
        <translation>排期 - 排期已禁用 - 排期节目未启动</translation>
    </message>
    <message>
        <source>scheduler - no valid KDM for scheduled show - show not started</source>
        <translation>排期 - 排期节目没有有效的 KDM - 节目未启动</translation>
    </message>
    <message>
        <source>scheduler - schedule modified by another user</source>
        <translation>排期 - 排期已被其他用户修改</translation>
    </message>
    <message>
        <source>security - clock adjustment out of allowed range - adjustment rejected</source>
        <translation>安全 - 时钟调整超出允许范围 - 调整被拒绝</translation>
    </message>
    <message>
        <source>security - secure clock not available - adjustment rejected</source>
        <translation>安全 - 安全时钟不可用 - 调整被拒绝</translation>
    </message>
    <message>
        <source>security - security manager not available - cannot play</source>
        <translation>安全 - 安全管理器不可用 - 无法播放</translation>
    </message>
    <message>
        <source>security - tamper detected - playback disabled</source>
        <translation>安全 - 检测到篡改 - 播放已禁用</translation>
    </message>
    <message>
        <source>Mezzanine not found or version too low</source>
        <translation>未找到 Mezzanine 或版本过低</translation>
    </message>
    <message>
        <source>settings - invalid clip title - cannot save clip</source>
        <translation>设置 - 片段标题无效 - 无法保存片段</translation>
    </message>
    <message>
        <source>settings - invalid clip properties - cannot save clip</source>
        <translation>设置 - 片段属性无效 - 无法保存片段</translation>
    </message>
    <message>
        <source>settings - clip not found - cannot delete clip</source>
        <translation>设置 - 未找到片段 - 无法删除片段</translation>
    </message>
    <message>
        <source>player - source read error - play might fail</source>
        <translation>播放器 - 来源读取错误 - 播放可能失败</translation>
    </message>
    <message>
        <source>player - playback interrupted</source>
        <translation>播放器 - 播放中断</translation>
    </message>
    <message>
        <source>player - invalid player state - command rejected</source>
        <translation>播放器 - 播放器状态无效 - 命令被拒绝</translation>
    </message>
    <message>
        <source>player - command rejected</source>
        <translation>播放器 - 命令被拒绝</translation>
    </message>
    <message>
        <source>player - selection failed - cannot play</source>
        <translation>播放器 - 选择失败 - 无法播放</translation>
    </message>
    <message>
        <source>player - content not found - cannot select</source>
        <translation>播放器 - 未找到内容 - 无法选择</translation>
    </message>
    <message>
        <source>player - show not found - cannot select</source>
        <translation>播放器 - 未找到节目 - 无法选择</translation>
    </message>
    <message>
        <source>player - invalid show format - cannot select</source>
        <translation>播放器 - 节目格式无效 - 无法选择</translation>
    </message>
    <message>
        <source>player - empty show - cannot select</source>
        <translation>播放器 - 节目为空 - 无法选择</translation>
    </message>
    <message>
        <source>player - content not playable - cannot select</source>
        <translation>播放器 - 内容不可播放 - 无法选择</translation>
    </message>
    <message>
        <source>player - content incomplete - cannot play</source>
        <translation>播放器 - 内容不完整 - 无法播放</translation>
    </message>
    <message>
        <source>player - content corrupted - cannot play</source>
        <translation>播放器 - 内容已损坏 - 无法播放</translation>
    </message>
    <message>
        <source>player - unsupported content format - cannot play</source>
        <translation>播放器 - 不支持的内容格式 - 无法播放</translation>
    </message>
    <message>
        <source>player - unsupported frame rate - cannot play</source>
        <translation>播放器 - 不支持的帧率 - 无法播放</translation>
    </message>
    <message>
        <source>player - unsupported resolution - cannot play</source>
        <translation>播放器 - 不支持的分辨率 - 无法播放</translation>
    </message>
    <message>
        <source>player - unsupported audio format - cannot play</source>
        <translation>播放器 - 不支持的音频格式 - 无法播放</translation>
    </message>
    <message>
        <source>player - subtitle error - subtitles not shown</source>
        <translation>播放器 - 字幕错误 - 字幕未显示</translation>
    </message>
    <message>
        <source>player - invalid position - position rejected</source>
        <translation>播放器 - 位置无效 - 位置被拒绝</translation>
    </message>
    <message>
        <source>player - positioning failed - position unchanged</source>
        <translation>播放器 - 定位失败 - 位置未更改</translation>
    </message>
    <message>
        <source>player - no next clip - command rejected</source>
        <translation>播放器 - 没有下一个片段 - 命令被拒绝</translation>
    </message>
    <message>
        <source>player - no previous clip - command rejected</source>
        <translation>播放器 - 没有上一个片段 - 命令被拒绝</translation>
    </message>
    <message>
        <source>player - invalid player mode - mode not changed</source>
        <translation>播放器 - 播放器模式无效 - 模式未更改</translation>
    </message>
    <message>
        <source>player - player busy - command rejected</source>
        <translation>播放器 - 播放器繁忙 - 命令被拒绝</translation>
    </message>
    <message>
        <source>player - recovery not possible - show cleared</source>
        <translation>播放器 - 无法恢复 - 节目已清除</translation>
    </message>
    <message>
        <source>player - recovery failed - show cleared</source>
        <translation>播放器 - 恢复失败 - 节目已清除</translation>
    </message>
    <message>
        <source>player - projector not ready - cannot play</source>
        <translation>播放器 - 放映机未就绪 - 无法播放</translation>
    </message>
    <message>
        <source>player - projector communication error - cannot play</source>
        <translation>播放器 - 放映机通信错误 - 无法播放</translation>
    </message>
    <message>
        <source>player - media block not ready - cannot play</source>
        <translation>播放器 - 媒体块未就绪 - 无法播放</translation>
    </message>
    <message>
        <source>player - media block communication error - cannot play</source>
        <translation>播放器 - 媒体块通信错误 - 无法播放</translation>
    </message>
    <message>
        <source>player - audio device not ready - cannot play</source>
        <translation>播放器 - 音频设备未就绪 - 无法播放</translation>
    </message>
    <message>
        <source>player - 3D system not ready - cannot play</source>
        <translation>播放器 - 3D 系统未就绪 - 无法播放</translation>
    </message>
    <message>
        <source>player - KDM not found - cannot play</source>
        <translation>播放器 - 未找到 KDM - 无法播放</translation>
    </message>
    <message>
        <source>player - no valid KDM found - cannot play</source>
        <translation>播放器 - 未找到有效的 KDM - 无法播放</translation>
    </message>
    <message>
        <source>player - KDM expired - cannot play</source>
        <translation>播放器 - KDM 已过期 - 无法播放</translation>
    </message>
    <message>
        <source>player - KDM not yet valid - cannot play</source>
        <translation>播放器 - KDM 尚未生效 - 无法播放</translation>
    </message>
    <message>
        <source>player - KDM not for this device - cannot play</source>
        <translation>播放器 - KDM 不适用于此设备 - 无法播放</translation>
    </message>
    <message>
        <source>player - KDM signature invalid - cannot play</source>
        <translation>播放器 - KDM 签名无效 - 无法播放</translation>
    </message>
    <message>
        <source>player - KDM decryption failed - cannot play</source>
        <translation>播放器 - KDM 解密失败 - 无法播放</translation>
    </message>
    <message>
        <source>player - content key missing - cannot play</source>
        <translation>播放器 - 缺少内容密钥 - 无法播放</translation>
    </message>
    <message>
        <source>player - certificate chain invalid - cannot play</source>
        <translation>播放器 - 证书链无效 - 无法播放</translation>
    </message>
    <message>
        <source>player - device certificate expired - cannot play</source>
        <translation>播放器 - 设备证书已过期 - 无法播放</translation>
    </message>
    <message>
        <source>player - trusted device list mismatch - cannot play</source>
        <translation>播放器 - 可信设备列表不匹配 - 无法播放</translation>
    </message>
    <message>
        <source>player - forensic marking error - cannot play</source>
        <translation>播放器 - 取证水印错误 - 无法播放</translation>
    </message>
    <message>
        <source>player - secure clock error - cannot play</source>
        <translation>播放器 - 安全时钟错误 - 无法播放</translation>
    </message>
    <message>
        <source>player - decryption error - playback stopped</source>
        <translation>播放器 - 解密错误 - 播放已停止</translation>
    </message>
    <message>
        <source>player - decoder error - playback stopped</source>
        <translation>播放器 - 解码器错误 - 播放已停止</translation>
    </message>
    <message>
        <source>player - frame drop detected - playback degraded</source>
        <translation>播放器 - 检测到丢帧 - 播放质量下降</translation>
    </message>
    <message>
        <source>player - audio sync lost - playback degraded</source>
        <translation>播放器 - 音频同步丢失 - 播放质量下降</translation>
    </message>
    <message>
        <source>player - playback stopped by operator</source>
        <translation>播放器 - 播放被操作员停止</translation>
    </message>
    <message>
        <source>player - automation cue failed - show continued</source>
        <translation>播放器 - 自动化提示点失败 - 节目继续</translation>
    </message>
    <message>
        <source>player - scheduled start missed - show not started</source>
        <translation>播放器 - 错过排期启动时间 - 节目未启动</translation>
    </message>
    <message>
        <source>player - key store failed - key  rejected</source>
        <translation>播放器 - 密钥存储失败 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key store full - cannot load key</source>
        <translation>播放器 - 密钥存储已满 - 无法加载密钥</translation>
    </message>
    <message>
        <source>player - key format invalid - key  rejected</source>
        <translation>播放器 - 密钥格式无效 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key already loaded - key  rejected</source>
        <translation>播放器 - 密钥已加载 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key expired - key  rejected</source>
        <translation>播放器 - 密钥已过期 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key not for this device - key  rejected</source>
        <translation>播放器 - 密钥不适用于此设备 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key load failed - cannot play</source>
        <translation>播放器 - 密钥加载失败 - 无法播放</translation>
    </message>
    <message>
        <source>player - key not valid for content - cannot play</source>
        <translation>播放器 - 密钥对内容无效 - 无法播放</translation>
    </message>
    <message>
        <source>player - key window too short - cannot play</source>
        <translation>播放器 - 密钥有效期过短 - 无法播放</translation>
    </message>
    <message>
        <source>player - key revoked - cannot play</source>
        <translation>播放器 - 密钥已吊销 - 无法播放</translation>
    </message>
    <message>
        <source>player - key verification failed - cannot play</source>
        <translation>播放器 - 密钥验证失败 - 无法播放</translation>
    </message>
    <message>
        <source>player - key not compliant with standard (SMPTE 430-1) - cannot play</source>
        <translation>播放器 - 密钥不符合标准 (SMPTE 430-1) - 无法播放</translation>
    </message>
    <message>
        <source>player - key signature invalid - key  rejected</source>
        <translation>播放器 - 密钥签名无效 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key certificate invalid - key  rejected</source>
        <translation>播放器 - 密钥证书无效 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key decryption failed - key  rejected</source>
        <translation>播放器 - 密钥解密失败 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key content mismatch - key  rejected</source>
        <translation>播放器 - 密钥与内容不匹配 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key recipient mismatch - key  rejected</source>
        <translation>播放器 - 密钥接收方不匹配 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key time window invalid - key  rejected</source>
        <translation>播放器 - 密钥有效期无效 - 密钥被拒绝</translation>
    </message>
    <message>
        <source>player - key removal failed - key not removed</source>
        <translation>播放器 - 密钥移除失败 - 密钥未移除</translation>
    </message>
    <message>
        <source>player - live input not detected - live IP not available</source>
        <translation>播放器 - 未检测到直播输入 - 直播 IP 不可用</translation>
    </message>
    <message>
        <source>player - mezzanine communication error - live IP not available</source>
        <translation>播放器 - Mezzanine 通信错误 - 直播 IP 不可用</translation>
    </message>
    <message>
        <source>player - live stream format unsupported - live IP not available</source>
        <translation>播放器 - 不支持的直播流格式 - 直播 IP 不可用</translation>
    </message>
    <message>
        <source>player - live stream interrupted - live IP not available</source>
        <translation>播放器 - 直播流中断 - 直播 IP 不可用</translation>
    </message>
    <message>
        <source>player - IMB not ready - cannot play</source>
        <translation>播放器 - IMB 未就绪 - 无法播放</translation>
    </message>
    <message>
        <source>player - IMB communication error - cannot play</source>
        <translation>播放器 - IMB 通信错误 - 无法播放</translation>
    </message>
    <message>
        <source>player - IMB error - format configuration failed</source>
        <translation>播放器 - IMB 错误 - 格式配置失败</translation>
    </message>
    <message>
        <source>settings - clip title already exist - cannot save clip</source>
        <translation>设置 - 片段标题已存在 - 无法保存片段</translation>
    </message>
    <message>
        <source>Connection failure</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>at</source>
        <translation>于</translation>
    </message>
    <message>
        <source>Clear day for</source>
        <translation>清除日期</translation>
    </message>
    <message>
        <source>Copy day from</source>
        <translation>复制日期 从</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>from</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Move day from</source>
        <translation>移动日期 从</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>No keys available</source>
        <translation>没有可用的密钥</translation>
    </message>
    <message>
        <source>Applied filter did not return any key</source>
        <translation>所用筛选未返回任何密钥</translation>
    </message>
    <message>
        <source>No ingest job pending</source>
        <translation>没有待处理的导入任务</translation>
    </message>
    <message>
        <source>No jobs to ingest</source>
        <translation>没有可导入的内容</translation>
    </message>
    <message>
        <source>Immersive</source>
        <translation>沉浸式</translation>
    </message>
    <message>
        <source>Non Immersive</source>
        <translation>非沉浸式</translation>
    </message>
    <message>
        <source>Applied filter did not return any content</source>
        <translation>所选过滤条件未找到任何内容</translation>
    </message>
</context>
</TS>
