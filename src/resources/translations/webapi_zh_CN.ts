<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlFontWebpageApi</name>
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
