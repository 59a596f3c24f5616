<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlfPinFontMgr</name>
    <message>
        <source>Microsoft YaHei</source>
        <translation>WenQuanYi Micro Hei</translation>
    </message>
    <message>
        <source>SimHei</source>
        <translation>DejaVu Sans</translation>
    </message>
</context>
</TS>
