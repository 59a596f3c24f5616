<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlFont</name>
    <message>
        <source>Online Fonts</source>
        <translation>云字体</translation>
    </message>
    <message>
        <source>all font</source>
        <translation>所有字体</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>换一批</translation>
    </message>
    <message>
        <source>View more Cloud fonts</source>
        <translation>查看更多云字体</translation>
    </message>
    <message>
        <source>Check fonts that are not installed</source>
        <translation>查看未安装的字体</translation>
    </message>
    <message>
        <source>Hide cloud fonts</source>
        <translation>收起云字体</translation>
    </message>
    <message>
        <source>Show Online Fonts</source>
        <translation>展开云字体</translation>
    </message>
    <message>
        <source>Click to keep cloud fonts on top</source>
        <translation>点击将云字体置顶</translation>
    </message>
    <message>
        <source>Click to shuffle cloud fonts</source>
        <translation>点击将云字体按名称混排</translation>
    </message>
    <message>
        <source>All currently available cloud fonts have been installed.  More are coming soon!</source>
        <translation>现有云字体均已安装，更多字体敬请期待！</translation>
    </message>
    <message>
        <source>The document contains fonts that you have not installed. Click to see</source>
        <translation>点击查看</translation>
    </message>
    <message>
        <source>Click to login</source>
        <translation>点击登录</translation>
    </message>
    <message>
        <source>Download cloud font "%1" successful</source>
        <translation>云字体“%1”下载成功</translation>
    </message>
    <message>
        <source>Download cloud font "%1" failed</source>
        <translation>云字体“%1”下载失败</translation>
    </message>
</context>
<context>
    <name>VOlFontMissFontReminder</name>
    <message>
        <source>have miss fonts,</source>
        <translation>文档中有未安装的字体，</translation>
    </message>
</context>
<context>
    <name>VOlFontLoginReminder</name>
    <message>
        <source>Login to use plume resource,</source>
        <translation>登录后即可使用云字体，</translation>
    </message>
</context>
<context>
    <name>VOlFontDownloadReminder</name>
    <message>
        <source>tips head</source>
        <translation>已为你下载 </translation>
    </message>
    <message>
        <source>tips tail</source>
        <translation> 款云字体，点击查看</translation>
    </message>
</context>
</TS>
