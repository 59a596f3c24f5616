<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlFontDlgLogic</name>
    <message>
        <source>This is a Plume font,</source>
        <translation>This is a Plume font, </translation>
    </message>
</context>
<context>
    <name>VOlFontDownloadDlg</name>
    <message>
        <source>tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>download</source>
        <translation>Download </translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>Downloading </translation>
    </message>
    <message>
        <source>retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>font-separator</source>
        <translation>, </translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>downloading, please wait...</source>
        <translation>Downloading, please wait...</translation>
    </message>
</context>
</TS>
