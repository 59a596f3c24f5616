<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>workbench::Workbench</name>
    <message>
        <source>Glyphora Writer</source>
        <translation>Glyphora 文字</translation>
    </message>
    <message>
        <source>Glyphora Slides</source>
        <translation>Glyphora 演示</translation>
    </message>
    <message>
        <source>Glyphora Sheets</source>
        <translation>Glyphora 表格</translation>
    </message>
    <message>
        <source>Glyphora PDF</source>
        <translation>Glyphora PDF</translation>
    </message>
</context>
<context>
    <name>workbench::DocumentWindow</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>A browser would now open %1</source>
        <translation>浏览器此时会打开 %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
</context>
<context>
    <name>AddonCommands</name>
    <message>
        <source>More Online Fonts…</source>
        <translation>更多云字体…</translation>
    </message>
    <message>
        <source>Get Missing Fonts…</source>
        <translation>获取缺失字体…</translation>
    </message>
    <message>
        <source>Document Fonts</source>
        <translation>文档字体</translation>
    </message>
    <message>
        <source>Text Boxes</source>
        <translation>文本框</translation>
    </message>
    <message>
        <source>Word Art</source>
        <translation>艺术字</translation>
    </message>
    <message>
        <source>Online Bullets</source>
        <translation>在线项目符号</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>项目符号</translation>
    </message>
    <message>
        <source>Text Box Styles</source>
        <translation>文本框样式</translation>
    </message>
    <message>
        <source>Word Art Styles</source>
        <translation>艺术字样式</translation>
    </message>
</context>
<context>
    <name>Ribbon</name>
    <message>
        <source>Home</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Text Tools</source>
        <translation>文本工具</translation>
    </message>
    <message>
        <source>Replace Font</source>
        <translation>替换字体</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>More fonts</source>
        <translation>更多字体</translation>
    </message>
    <message>
        <source>Official Document</source>
        <translation>公文</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>字号</translation>
    </message>
</context>
<context>
    <name>workbench::EditActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>加粗(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>倾斜(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>下划线(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Account</name>
    <message>
        <source>Sign &amp;In…</source>
        <translation>登录(&amp;I)…</translation>
    </message>
    <message>
        <source>Sign &amp;Out</source>
        <translation>退出登录(&amp;O)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
</context>
<context>
    <name>workbench::MissingFontsBar</name>
    <message>
        <source>Get the Fonts</source>
        <translation>获取字体</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>替换…</translation>
    </message>
    <message>
        <source>Missing fonts: %1</source>
        <translation>缺失字体：%1</translation>
    </message>
    <message>
        <source>Find in the Store…</source>
        <translation>在商店中查找…</translation>
    </message>
</context>
<context>
    <name>workbench::RemoveFontDialog</name>
    <message>
        <source>Downloaded Fonts</source>
        <translation>已下载的字体</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>No font has been downloaded yet.</source>
        <translation>还没有下载过字体。</translation>
    </message>
    <message>
        <source>A removed font can be downloaded again.</source>
        <translation>删除的字体可以再次下载。</translation>
    </message>
    <message>
        <source>%1 could not be removed.</source>
        <translation>无法删除 %1。</translation>
    </message>
</context>
<context>
    <name>workbench::FaultMenu</name>
    <message>
        <source>&amp;Simulate</source>
        <translation>模拟(&amp;S)</translation>
    </message>
    <message>
        <source>Healthy Service</source>
        <translation>服务正常</translation>
    </message>
    <message>
        <source>Slow Service</source>
        <translation>服务缓慢</translation>
    </message>
    <message>
        <source>Failing Service</source>
        <translation>服务故障</translation>
    </message>
    <message>
        <source>Slow Downloads</source>
        <translation>下载缓慢</translation>
    </message>
    <message>
        <source>Failing Downloads</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Downloads Cut Short</source>
        <translation>下载中断</translation>
    </message>
    <message>
        <source>Damaged Downloads</source>
        <translation>下载的文件损坏</translation>
    </message>
    <message>
        <source>Requests Received…</source>
        <translation>收到的请求…</translation>
    </message>
    <message>
        <source>Requests Received</source>
        <translation>收到的请求</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>The font service is not running. ./run starts it.</source>
        <translation>字体服务未运行。请用 ./run 启动。</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>New &amp;Window</source>
        <translation>新建窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>Open Sa&amp;mple</source>
        <translation>打开示例(&amp;M)</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近打开(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Documents (*.html *.htm)</source>
        <translation>文档 (*.html *.htm)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>格式(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Dark Skin</source>
        <translation>深色皮肤(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Right to Left</source>
        <translation>从右到左(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>语言将在下次启动时更改。</translation>
    </message>
    <message>
        <source>&amp;Official Document</source>
        <translation>公文模式(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Slide Show</source>
        <translation>幻灯片放映(&amp;S)</translation>
    </message>
    <message>
        <source>Fo&amp;nts</source>
        <translation>字体(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Remove a Downloaded Font…</source>
        <translation>删除已下载的字体(&amp;R)…</translation>
    </message>
    <message>
        <source>&amp;Account</source>
        <translation>账号(&amp;A)</translation>
    </message>
    <message>
        <source>Online Fonts Withdrawn</source>
        <translation>云字体下线</translation>
    </message>
    <message>
        <source>Calls of the Suite</source>
        <translation>办公套件的调用</translation>
    </message>
    <message>
        <source>Announce the Font %1</source>
        <translation>登记字体 %1</translation>
    </message>
    <message>
        <source>Refresh the Classic Drop-Downs</source>
        <translation>刷新经典下拉列表</translation>
    </message>
    <message>
        <source>Check Access to Online Fonts</source>
        <translation>检查在线字体的使用权限</translation>
    </message>
    <message>
        <source>Online fonts may be used.</source>
        <translation>可以使用在线字体。</translation>
    </message>
    <message>
        <source>Online fonts need a sign-in.</source>
        <translation>使用在线字体需要登录。</translation>
    </message>
    <message>
        <source>Low Memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>Protected Document</source>
        <translation>受保护的文档</translation>
    </message>
    <message>
        <source>Forbid Pasting Protected Text</source>
        <translation>禁止粘贴受保护的文字</translation>
    </message>
    <message>
        <source>Told to the add-on: %1</source>
        <translation>已通知加载项：%1</translation>
    </message>
    <message>
        <source>Font Bo&amp;x</source>
        <translation>字体框(&amp;X)</translation>
    </message>
    <message>
        <source>Switch Between Document and &amp;Pane</source>
        <translation>在文档和窗格间切换(&amp;P)</translation>
    </message>
</context>
<context>
    <name>VxTaskPaneContainer</name>
    <message>
        <source>Task Panes</source>
        <translation>任务窗格</translation>
    </message>
    <message>
        <source>Close the pane</source>
        <translation>关闭窗格</translation>
    </message>
</context>
</TS>
