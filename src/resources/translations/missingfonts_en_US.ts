<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlFMissFontDownloadToast</name>
    <message>
        <source>downloading(%1%/%2%)</source>
        <translation>Downloading fonts (%1/%2)</translation>
    </message>
    <message>
        <source>exact match download success</source>
        <translation>All missing fonts are downloaded</translation>
    </message>
    <message>
        <source>download success</source>
        <translation>Fonts downloaded</translation>
    </message>
    <message>
        <source>download failed</source>
        <translation>Download failed</translation>
    </message>
    <message>
        <source>download %1</source>
        <translation>Fonts downloaded: %1</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>Retry</translation>
    </message>
</context>
</TS>
