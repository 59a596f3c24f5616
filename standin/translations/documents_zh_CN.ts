<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Document</name>
    <message>
        <source>newdoc.docx</source>
        <translation>新建文档.docx</translation>
    </message>
    <message>
        <source>newdoc.pptx</source>
        <translation>新建演示文稿.pptx</translation>
    </message>
    <message>
        <source>newdoc.xlsx</source>
        <translation>新建工作簿.xlsx</translation>
    </message>
    <message>
        <source>newdoc.pdf</source>
        <translation>新建文档.pdf</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>Cannot save %1: %2</source>
        <translation>无法保存 %1：%2</translation>
    </message>
    <message>
        <source>it is neither HTML nor text</source>
        <translation>它既不是 HTML 也不是文本</translation>
    </message>
</context>
<context>
    <name>DocumentContent</name>
    <message>
        <source>Replace fonts</source>
        <translation>替换字体</translation>
    </message>
</context>
<context>
    <name>WriterDocument</name>
    <message>
        <source>Heading</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>正文</translation>
    </message>
</context>
<context>
    <name>MissFontDialog</name>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Missing Fonts</source>
        <translation>缺失字体</translation>
    </message>
    <message>
        <source>Missing font</source>
        <translation>缺失的字体</translation>
    </message>
    <message>
        <source>Shown as</source>
        <translation>显示为</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>替换为：</translation>
    </message>
    <message>
        <source>This document has all its fonts.</source>
        <translation>此文档没有缺失的字体。</translation>
    </message>
    <message>
        <source>This document uses fonts that are not installed.</source>
        <translation>此文档使用了未安装的字体。</translation>
    </message>
</context>
</TS>
