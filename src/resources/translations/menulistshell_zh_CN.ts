<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlfMenuListHandle</name>
    <message>
        <source>Download cloud font "%1" successful</source>
        <translation>云字体“%1”下载成功</translation>
    </message>
</context>
<context>
    <name>VOlfMenuListWidget</name>
    <message>
        <source>Official</source>
        <translation>公文</translation>
    </message>
</context>
<context>
    <name>VOlfMenuListBasePanel</name>
    <message>
        <source>Enter for search</source>
        <translation>搜索字体</translation>
    </message>
    <message>
        <source>close fonts set panel.</source>
        <translation>收起字体合集</translation>
    </message>
    <message>
        <source>open fonts set panel.</source>
        <translation>展开字体合集</translation>
    </message>
</context>
<context>
    <name>VOlfMenuListFontsSetView</name>
    <message>
        <source>More Recommend</source>
        <translation>更多推荐</translation>
    </message>
    <message>
        <source>Already in left side.</source>
        <translation>已添加到左侧</translation>
    </message>
    <message>
        <source>Add to left side.</source>
        <translation>添加到左侧</translation>
    </message>
</context>
<context>
    <name>VOlfMenuListView</name>
    <message>
        <source>Pin Fonts</source>
        <translation>置顶字体</translation>
    </message>
    <message>
        <source>Recent Fonts</source>
        <translation>最近使用</translation>
    </message>
    <message>
        <source>Theme Fonts</source>
        <translation>主题字体</translation>
    </message>
    <message>
        <source>Online Fonts</source>
        <translation>云字体</translation>
    </message>
    <message>
        <source>All Fonts</source>
        <translation>所有字体</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Cloud Downloaded</source>
        <translation>已下载云字体</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Recommending...</source>
        <translation>正在推荐…</translation>
    </message>
    <message>
        <source>Refresh font.</source>
        <translation>换一批</translation>
    </message>
    <message>
        <source>Document miss %1 fonts</source>
        <translation>文档缺失 %1 种字体</translation>
    </message>
    <message>
        <source>see details.</source>
        <translation>查看详情</translation>
    </message>
    <message>
        <source>Please click the button on the right side of the search box to hide fontsets</source>
        <translation>点击搜索框右侧的按钮可收起字体合集</translation>
    </message>
    <message>
        <source>Remove this fonts set.</source>
        <translation>移除此字体合集</translation>
    </message>
    <message>
        <source>Synced</source>
        <translation>已同步</translation>
    </message>
    <message>
        <source>Enable Sync</source>
        <translation>开启同步</translation>
    </message>
    <message>
        <source>Already sync fonts recent record, click to stop.</source>
        <translation>最近使用的字体已同步，点击可停止同步</translation>
    </message>
    <message>
        <source>Click to sync fonts recent record.</source>
        <translation>点击同步最近使用的字体</translation>
    </message>
</context>
</TS>
