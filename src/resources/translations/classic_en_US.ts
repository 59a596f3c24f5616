<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlFont</name>
    <message>
        <source>all font</source>
        <translation>All Fonts</translation>
    </message>
</context>
<context>
    <name>VOlFontMissFontReminder</name>
    <message>
        <source>have miss fonts,</source>
        <translation> </translation>
    </message>
</context>
<context>
    <name>VOlFontLoginReminder</name>
    <message>
        <source>Login to use plume resource,</source>
        <translation>Login to use plume resource, </translation>
    </message>
</context>
<context>
    <name>VOlFontDownloadReminder</name>
    <message>
        <source>tips head</source>
        <translation>New cloud fonts: </translation>
    </message>
    <message>
        <source>tips tail</source>
        <translation>. Click to see</translation>
    </message>
</context>
</TS>
