<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlRecentFontSyncLogic</name>
    <message>
        <source>Enable synchronization logic.</source>
        <translation>Keep your recent fonts the same on all your devices.</translation>
    </message>
    <message>
        <source>Exit synchronization.</source>
        <translation>Stop syncing on this device.</translation>
    </message>
</context>
<context>
    <name>SyncGuide</name>
    <message>
        <source>Enable synchronization logic.</source>
        <translation>Keep your recent fonts the same on all your devices.</translation>
    </message>
</context>
<context>
    <name>VOlGalleryModelRecentFontItem</name>
    <message>
        <source>Search not install recent font record</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>VOfficialOlFontHoverMenu</name>
    <message>
        <source>FangSongTiTitle</source>
        <translation>Fangsong</translation>
    </message>
    <message>
        <source>HeiTiTitle</source>
        <translation>Hei (sans serif)</translation>
    </message>
    <message>
        <source>KaitiTitle</source>
        <translation>Kai (regular script)</translation>
    </message>
    <message>
        <source>XiaoBiaoSongTitle</source>
        <translation>Xiaobiao Song (titles)</translation>
    </message>
</context>
</TS>
