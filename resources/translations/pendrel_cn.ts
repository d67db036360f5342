<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_GB">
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
    <name>CSubpageWidget</name>
    <message>
        <source>Subpage</source>
        <translation>子页面</translation>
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
</context>
</TS>
