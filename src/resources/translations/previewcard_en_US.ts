<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlFontPreviewWidget</name>
    <message>
        <source>FZFS_GB2312</source>
        <translation>FZFS_GB2312</translation>
    </message>
    <message>
        <source>go to login</source>
        <translation>Go to login</translation>
    </message>
</context>
</TS>
