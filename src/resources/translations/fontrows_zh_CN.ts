<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlfGalleryModelItem</name>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>Pin this font.</source>
        <translation>置顶该字体</translation>
    </message>
    <message>
        <source>Unpin this font.</source>
        <translation>取消置顶</translation>
    </message>
    <message>
        <source>Pin font num is over %1.</source>
        <translation>最多可置顶 %1 款字体</translation>
    </message>
    <message>
        <source>Download this font.</source>
        <translation>下载该字体</translation>
    </message>
    <message>
        <source>Retry download this font.</source>
        <translation>重新下载该字体</translation>
    </message>
    <message>
        <source>shortcut to pin this font.</source>
        <translation>可快速置顶该字体</translation>
    </message>
    <message>
        <source>shortcut to unpin this font.</source>
        <translation>可快速取消置顶</translation>
    </message>
</context>
<context>
    <name>VOlfGalleryModelThemeItem</name>
    <message>
        <source>(Headings)</source>
        <translation>（标题）</translation>
    </message>
    <message>
        <source>(Body)</source>
        <translation>（正文）</translation>
    </message>
</context>
</TS>
