<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlfSearchFontGalleryModel</name>
    <message>
        <source>Local Font</source>
        <translation>本地字体</translation>
    </message>
    <message>
        <source>Cloud Font</source>
        <translation>云字体</translation>
    </message>
    <message>
        <source>match result</source>
        <translation>匹配结果</translation>
    </message>
    <message>
        <source>Recommend Font</source>
        <translation>推荐字体</translation>
    </message>
</context>
<context>
    <name>VOlfExpandableTitleModelItem</name>
    <message>
        <source>Shrink</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
</context>
<context>
    <name>VOlfNoSearchResultItem</name>
    <message>
        <source>No search results</source>
        <translation>没有搜索结果</translation>
    </message>
</context>
<context>
    <name>VOlfSearchLoadingModelItem</name>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>VOlfSearchCloudLoadingModelItem</name>
    <message>
        <source>Loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Cloud Font</source>
        <translation>云字体</translation>
    </message>
    <message>
        <source>Load failed</source>
        <translation>加载失败</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
</context>
<context>
    <name>VOlfCompleter</name>
    <message>
        <source>Microsoft YaHei</source>
        <translation>微软雅黑</translation>
    </message>
</context>
<context>
    <name>VOlFontSearchWidget</name>
    <message>
        <source>Search font</source>
        <translation>搜索字体</translation>
    </message>
</context>
</TS>
