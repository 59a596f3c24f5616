<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VxGalleryModelFontTitleItem</name>
    <message>
        <source>Recently Used Fonts</source>
        <translation>最近使用字体</translation>
    </message>
    <message>
        <source>Official Document Fonts</source>
        <translation>公文字体</translation>
    </message>
    <message>
        <source>Theme Fonts</source>
        <translation>主题字体</translation>
    </message>
    <message>
        <source>All Fonts</source>
        <translation>所有字体</translation>
    </message>
</context>
<context>
    <name>VxGalleryModelThemeFontItem</name>
    <message>
        <source>(Headings)</source>
        <translation>（标题）</translation>
    </message>
    <message>
        <source>(Body)</source>
        <translation>（正文）</translation>
    </message>
</context>
<context>
    <name>ClassicFontList</name>
    <message>
        <source>Show theme fonts</source>
        <translation>显示主题字体</translation>
    </message>
    <message>
        <source>Hide theme fonts</source>
        <translation>隐藏主题字体</translation>
    </message>
</context>
<context>
    <name>VxGalleryFontComboBox</name>
    <message>
        <source>Remove Font</source>
        <translation>删除字体</translation>
    </message>
</context>
<context>
    <name>VxPdfReplaceFontComboBox</name>
    <message>
        <source>Downloading %1%</source>
        <translation>正在下载 %1%</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
</context>
<context>
    <name>VPrivilegeResource</name>
    <message>
        <source>Free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>For members</source>
        <translation>会员专享</translation>
    </message>
    <message>
        <source>Licensed for commercial use</source>
        <translation>可商用</translation>
    </message>
</context>
</TS>
