<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlFontPreviewWidget</name>
    <message>
        <source>Login to use plume resource</source>
        <translation>Sign in to use cloud fonts</translation>
    </message>
    <message>
        <source>go to login</source>
        <translation>Sign in</translation>
    </message>
</context>
</TS>
