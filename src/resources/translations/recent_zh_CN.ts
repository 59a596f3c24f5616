<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlRecentFontSyncLogic</name>
    <message>
        <source>Enable sync</source>
        <translation>开启同步</translation>
    </message>
    <message>
        <source>Enable synchronization logic.</source>
        <translation>开启后，最近使用的字体将在各设备间同步。</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>Exit synchronization.</source>
        <translation>退出同步。</translation>
    </message>
    <message>
        <source>Sync error</source>
        <translation>同步异常</translation>
    </message>
    <message>
        <source>Click to retry</source>
        <translation>点击重试</translation>
    </message>
    <message>
        <source>Please retry later</source>
        <translation>请稍后重试</translation>
    </message>
    <message>
        <source>Syncing</source>
        <translation>同步中</translation>
    </message>
    <message>
        <source>More recent used fonts</source>
        <translation>更多最近使用字体</translation>
    </message>
    <message>
        <source>View all recent font records</source>
        <translation>查看全部使用记录</translation>
    </message>
</context>
<context>
    <name>SyncGuide</name>
    <message>
        <source>Records on other device</source>
        <translation>其他设备的使用记录</translation>
    </message>
    <message>
        <source>Sync used records</source>
        <translation>同步使用记录</translation>
    </message>
    <message>
        <source>Enable synchronization logic.</source>
        <translation>开启后，最近使用的字体将在各设备间同步。</translation>
    </message>
</context>
<context>
    <name>VOlGalleryModelRecentFontItem</name>
    <message>
        <source>Not usable font, click for search</source>
        <translation>该字体不可用，点击搜索</translation>
    </message>
    <message>
        <source>Search not install recent font record</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>VOfficialOlFontHoverMenu</name>
    <message>
        <source>More official fonts</source>
        <translation>更多公文字体</translation>
    </message>
    <message>
        <source>FangSongTiTitle</source>
        <translation>仿宋体</translation>
    </message>
    <message>
        <source>HeiTiTitle</source>
        <translation>黑体</translation>
    </message>
    <message>
        <source>KaitiTitle</source>
        <translation>楷体</translation>
    </message>
    <message>
        <source>XiaoBiaoSongTitle</source>
        <translation>小标宋体</translation>
    </message>
</context>
</TS>
