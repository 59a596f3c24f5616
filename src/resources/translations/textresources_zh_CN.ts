<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VPlumeCommonCommand</name>
    <message>
        <source>Undefined Widget</source>
        <translation>未定义的控件</translation>
    </message>
</context>
</TS>
