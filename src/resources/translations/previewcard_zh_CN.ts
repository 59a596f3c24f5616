<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VPlumeCommonPreviewDlg</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>VOlFontPreviewWidget</name>
    <message>
        <source>It conforms to the national standard just like FangSong_GB2312 and is used for the main text of official documents.</source>
        <translation>与仿宋_GB2312同样符合国家标准，用于公文正文。</translation>
    </message>
    <message>
        <source>Source: Format of Official Documents of the Party and Government (GB/T 9704-2012)</source>
        <translation>来源：《党政机关公文格式》（GB/T 9704-2012）</translation>
    </message>
    <message>
        <source>FZFS_GB2312</source>
        <translation>方正仿宋_GB2312</translation>
    </message>
    <message>
        <source>Login to use plume resource</source>
        <translation>登录后即可使用云字体</translation>
    </message>
    <message>
        <source>go to login</source>
        <translation>去登录</translation>
    </message>
    <message>
        <source>End User License Agreement</source>
        <translation>最终用户许可协议</translation>
    </message>
    <message>
        <source>View Monotype's %1</source>
        <translation>查看 Monotype 的%1</translation>
    </message>
</context>
</TS>
