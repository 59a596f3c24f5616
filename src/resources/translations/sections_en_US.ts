<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlfLoadingStatusWidget</name>
    <message>
        <source>loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>VOlfBatchDownloadButton</name>
    <message>
        <source>Downloading, please wait. click to pause.</source>
        <translation>Downloading, please wait. Click to pause.</translation>
    </message>
</context>
</TS>
