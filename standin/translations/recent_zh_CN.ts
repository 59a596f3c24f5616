<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RecentRecordsDialog</name>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
    <message>
        <source>Recently Used Fonts</source>
        <translation>最近使用的字体</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>最近使用时间</translation>
    </message>
    <message>
        <source>Uses</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>The records could not be loaded.</source>
        <translation>无法加载使用记录。</translation>
    </message>
    <message>
        <source>Fonts used on all your devices: %1</source>
        <translation>在所有设备上使用过的字体：%1</translation>
    </message>
</context>
</TS>
