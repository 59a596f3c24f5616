<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlfMenuListBasePanel</name>
    <message>
        <source>close fonts set panel.</source>
        <translation>Close the font set panel.</translation>
    </message>
    <message>
        <source>open fonts set panel.</source>
        <translation>Open the font set panel.</translation>
    </message>
</context>
<context>
    <name>VOlfMenuListView</name>
    <message>
        <source>see details.</source>
        <translation>See details.</translation>
    </message>
</context>
</TS>
