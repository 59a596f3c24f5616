<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VOlFontDlgLogic</name>
    <message>
        <source>(using asian font)</source>
        <translation>(使用中文字体)</translation>
    </message>
    <message>
        <source>+Heading Asian</source>
        <translation>+中文标题</translation>
    </message>
    <message>
        <source>+Body Asian</source>
        <translation>+中文正文</translation>
    </message>
    <message>
        <source>+Heading Latin</source>
        <translation>+西文标题</translation>
    </message>
    <message>
        <source>+Body Latin</source>
        <translation>+西文正文</translation>
    </message>
    <message>
        <source>+Heading</source>
        <translation>+标题</translation>
    </message>
    <message>
        <source>+Body</source>
        <translation>+正文</translation>
    </message>
    <message>
        <source>Sample text in this font</source>
        <translation>字体示例 Sample text</translation>
    </message>
    <message>
        <source>Theme Fonts</source>
        <translation>主题字体</translation>
    </message>
    <message>
        <source>Recent Fonts</source>
        <translation>最近使用的字体</translation>
    </message>
    <message>
        <source>Online Fonts</source>
        <translation>云字体</translation>
    </message>
    <message>
        <source>Installed Fonts</source>
        <translation>已安装的字体</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>换一批</translation>
    </message>
    <message>
        <source>This is a TrueType font. This font will be used on both your printer and your screen.</source>
        <translation>这是一种 TrueType 字体，同时适用于屏幕和打印机。</translation>
    </message>
    <message>
        <source>This font is not install in your system, previewing with substitute font.</source>
        <translation>尚未安装此字体，正在使用替代字体预览。</translation>
    </message>
    <message>
        <source>This is a Plume font, which can be used after downloaded.</source>
        <translation>这是一种 Plume 字体，下载后即可使用。</translation>
    </message>
    <message>
        <source>This is a Plume font,</source>
        <translation>这是一种 Plume 字体，</translation>
    </message>
    <message>
        <source>which can be used after login.</source>
        <translation>登录后即可使用。</translation>
    </message>
    <message>
        <source>The service is abnormal and cannot be used temporarily, please try again later.</source>
        <translation>服务异常，暂时无法使用，请稍后重试。</translation>
    </message>
    <message>
        <source>Due to network abnormalities, the cloud font in this font style cannot be used temporarily, please try again after connecting to the Internet.</source>
        <translation>网络异常，此字体样式中的云字体暂时无法使用，请联网后重试。</translation>
    </message>
</context>
<context>
    <name>VOlFontDownloadDlg</name>
    <message>
        <source>tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>downloading, please wait...</source>
        <translation>正在下载，请稍候…</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>font-separator</source>
        <translation>、</translation>
    </message>
</context>
</TS>
