<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlfPinFontMgr</name>
    <message>
        <source>Microsoft YaHei</source>
        <translation>WenQuanYi Micro Hei</translation>
    </message>
    <message>
        <source>SimHei</source>
        <translation>DejaVu Sans</translation>
    </message>
</context>
<context>
    <name>VOlfAiRecommendOnlineFontMgr</name>
    <message>
        <source>newdoc.docx</source>
        <translation>新建文档.docx</translation>
    </message>
    <message>
        <source>newdoc.pptx</source>
        <translation>新建演示文稿.pptx</translation>
    </message>
    <message>
        <source>newdoc.xlsx</source>
        <translation>新建工作簿.xlsx</translation>
    </message>
    <message>
        <source>newdoc.pdf</source>
        <translation>新建文档.pdf</translation>
    </message>
</context>
<context>
    <name>VPlumeDocumentClassify</name>
    <message>
        <source>Heading</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>正文</translation>
    </message>
</context>
<context>
    <name>VBubbleWidgetBase</name>
    <message>
        <source>Still worried about choosing fonts?</source>
        <translation>还在为挑选字体发愁？</translation>
    </message>
    <message>
        <source>A new font collection is online, quickly use the font collection styles for official documents, speeches, creativity, etc.</source>
        <translation>全新字体合集已上线，公文、演讲、创意等风格的字体随取随用</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即查看</translation>
    </message>
    <message>
        <source>One-click download of professional font sets</source>
        <translation>一键下载专业字体集</translation>
    </message>
    <message>
        <source>After using fonts, every document becomes more aesthetically pleasing and the details are handled more delicately</source>
        <translation>用上合适的字体，文档更美观，细节更精致</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>I Know</source>
        <translation>我知道了</translation>
    </message>
</context>
<context>
    <name>VOlfFontSetDownloadGuideWidget</name>
    <message>
        <source>Once click to download %1 font set.</source>
        <translation>一键下载%1字体集</translation>
    </message>
    <message>
        <source>Guess you are writing an %1 document, recommend using a related font set.</source>
        <translation>猜你正在写%1类文档，推荐使用相关字体集。</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>立即下载</translation>
    </message>
</context>
</TS>
