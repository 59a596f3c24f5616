<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>VOlFontWebpageApi</name>
    <message>
        <source>select image</source>
        <translation>Select Image</translation>
    </message>
    <message>
        <source>image (*.jpg *.png)</source>
        <translation>Images (*.jpg *.png)</translation>
    </message>
</context>
</TS>
