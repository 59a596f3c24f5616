<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>workbench::FontDialogBase</name>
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
        <source>This font is not installed.</source>
        <translation>尚未安装此字体。</translation>
    </message>
</context>
<context>
    <name>workbench::FontDialog</name>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Character Spacing</source>
        <translation>字符间距</translation>
    </message>
    <message>
        <source>&amp;Asian text font:</source>
        <translation>中文字体(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;Latin text font:</source>
        <translation>西文字体(&amp;L)：</translation>
    </message>
    <message>
        <source>Comple&amp;x script font:</source>
        <translation>复杂文种字体(&amp;X)：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> 像素</translation>
    </message>
    <message>
        <source>&amp;Spacing:</source>
        <translation>间距(&amp;S)：</translation>
    </message>
</context>
<context>
    <name>workbench::ThemeFontsDialog</name>
    <message>
        <source>Theme Fonts</source>
        <translation>主题字体</translation>
    </message>
    <message>
        <source>Heading font (&amp;Asian):</source>
        <translation>中文标题字体(&amp;A)：</translation>
    </message>
    <message>
        <source>Heading font (&amp;Latin):</source>
        <translation>西文标题字体(&amp;L)：</translation>
    </message>
    <message>
        <source>Body font (A&amp;sian):</source>
        <translation>中文正文字体(&amp;S)：</translation>
    </message>
    <message>
        <source>Body font (La&amp;tin):</source>
        <translation>西文正文字体(&amp;T)：</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>预览：</translation>
    </message>
</context>
<context>
    <name>FontActions</name>
    <message>
        <source>&amp;Font…</source>
        <translation>字体(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Theme Fonts…</source>
        <translation>主题字体(&amp;T)…</translation>
    </message>
    <message>
        <source>Apply Font &amp;Style</source>
        <translation>应用字体样式(&amp;S)</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>经典</translation>
    </message>
    <message>
        <source>Handwritten</source>
        <translation>手写</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>圆体</translation>
    </message>
    <message>
        <source>Font Dialog of Find and Replace…</source>
        <translation>查找和替换的字体对话框…</translation>
    </message>
    <message>
        <source>Font Dialog with Forced Check…</source>
        <translation>强制检查的字体对话框…</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Apply font style</source>
        <translation>应用字体样式</translation>
    </message>
</context>
</TS>
