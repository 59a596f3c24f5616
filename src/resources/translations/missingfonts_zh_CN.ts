<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlFMissFontDownloadToast</name>
    <message>
        <source>downloading(%1%/%2%)</source>
        <translation>正在下载字体（%1/%2）</translation>
    </message>
    <message>
        <source>exact match download success</source>
        <translation>缺失字体已全部下载</translation>
    </message>
    <message>
        <source>download success</source>
        <translation>字体下载成功</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>字体下载失败</translation>
    </message>
    <message>
        <source>download %1</source>
        <translation>已下载 %1 款字体</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
</context>
</TS>
