<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlFont</name>
    <message>
        <source>local font, click available</source>
        <translation>本地字体，点击即可使用</translation>
    </message>
</context>
<context>
    <name>VOlFontController</name>
    <message>
        <source>select image</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>image (*.jpg *.png)</source>
        <translation>图片 (*.jpg *.png)</translation>
    </message>
</context>
</TS>
