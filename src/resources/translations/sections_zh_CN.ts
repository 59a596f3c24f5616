<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlfBatchDownloadButton</name>
    <message>
        <source>Batch Download</source>
        <translation>批量下载</translation>
    </message>
    <message>
        <source>Batch Download this font set.</source>
        <translation>批量下载该字体集</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Paused, click to start</source>
        <translation>已暂停，点击继续下载</translation>
    </message>
    <message>
        <source>Retry Download</source>
        <translation>重新下载</translation>
    </message>
    <message>
        <source>Retry Download this font set.</source>
        <translation>重新下载该字体集</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Downloading, please wait. click to pause.</source>
        <translation>正在下载，请稍候。点击可暂停</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>This fonts set downloaded, enjoy.</source>
        <translation>该字体集已下载，可以直接使用</translation>
    </message>
</context>
<context>
    <name>VOlfLoadingStatusWidget</name>
    <message>
        <source>loading...</source>
        <translation>加载中...</translation>
    </message>
    <message>
        <source>Network exception, page loading failed.</source>
        <translation>网络异常，页面加载失败</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>There is no cloud font downloaded.</source>
        <translation>还没有下载云字体</translation>
    </message>
</context>
</TS>
