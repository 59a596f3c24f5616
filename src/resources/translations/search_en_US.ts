<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlfSearchFontGalleryModel</name>
    <message>
        <source>match result</source>
        <translation>Match Result</translation>
    </message>
</context>
</TS>
