<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>standin::SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Choose a demo account to download online fonts.</source>
        <translation>请选择一个演示账号以下载在线字体。</translation>
    </message>
    <message>
        <source>The font service did not answer. Please try again.</source>
        <translation>字体服务没有响应，请重试。</translation>
    </message>
</context>
<context>
    <name>OpBtnConfig</name>
    <message>
        <source>Free</source>
        <translation>免费</translation>
    </message>
    <message>
        <source>VIP</source>
        <translation>会员</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>商用</translation>
    </message>
    <message>
        <source>Trial</source>
        <translation>试用</translation>
    </message>
    <message>
        <source>Purchased</source>
        <translation>已购</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Sign in to download</source>
        <translation>登录后下载</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用</translation>
    </message>
</context>
<context>
    <name>CoreLite</name>
    <message>
        <source>Font License</source>
        <translation>字体授权</translation>
    </message>
    <message>
        <source>This font comes with terms of use.</source>
        <translation>此字体附有使用条款。</translation>
    </message>
    <message>
        <source>You may use it in your own documents. For any other use, read the license of its maker first.</source>
        <translation>您可以在自己的文档中使用它。如需用于其他用途，请先阅读字体厂商的授权协议。</translation>
    </message>
    <message>
        <source>I Understand</source>
        <translation>我已知晓</translation>
    </message>
</context>
</TS>
