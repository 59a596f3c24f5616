<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>nuo_nuocomm</name>
    <message>
        <source>Bullets</source>
        <translation>项目符号</translation>
    </message>
</context>
<context>
    <name>orb_orbuil</name>
    <message>
        <source>Bullets</source>
        <translation>项目符号</translation>
    </message>
</context>
<context>
    <name>TextResources</name>
    <message>
        <source>Apply style</source>
        <translation>应用样式</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>AI: User Is Certified</source>
        <translation>AI：用户已认证</translation>
    </message>
    <message>
        <source>AI: Protocol Accepted</source>
        <translation>AI：已接受协议</translation>
    </message>
</context>
</TS>
