import {addTexts} from '../shared/texts.js';

addTexts({
    'Missing fonts': '缺失字体',
    'Larger view…': '放大查看…',
    'Font shop…': '字体商店…',
    'Close': '关闭',

    'No document is open': '没有打开的文档',
    'Open one to see whether it lacks fonts.': '打开文档后即可查看是否缺少字体。',
    'Nothing to list here': '此处没有可列出的内容',
    'Missing fonts are listed for text documents and presentations.': '只有文字文档和演示文稿会列出缺失字体。',
    'No fonts are missing': '没有缺失字体',
    'The document looks as its author meant it to.': '文档已按作者的原意显示。',
    '1 font is missing': '缺少 1 款字体',
    '{count} fonts are missing': '缺少 {count} 款字体',
    'Other fonts stand in, so the text may look different.': '当前使用其他字体代替，显示效果可能不同。',

    'Download': '下载',
    'Download all': '全部下载',
    'Download {count} of them': '下载其中 {count} 款',
    'In background': '后台下载',
    'Continue in background': '转到后台',
    'Downloaded {done} of {count}': '已下载 {done}/{count}',
    'Cancel': '取消',
    'Try again': '重试',
    'The download did not finish.': '下载未完成。',
    'The catalogue could not be loaded.': '无法加载字体库。',

    'Shown as {substitute}': '当前显示为 {substitute}',
    'Not in the catalogue': '字体库中没有',
    'Use another font…': '改用其他字体…',
    'Replace': '替换',
    '{from} could not be replaced with {to}.': '无法将 {from} 替换为 {to}。',
    'Downloaded fonts': '已下载的字体',
    'Remove': '移除',
    '{name} could not be removed.': '无法移除 {name}。',

    ', ': '、',
    'On page {numbers}': '位于第 {numbers} 页',
    'On pages {numbers}': '位于第 {numbers} 页',
    'On slide {numbers}': '位于第 {numbers} 张幻灯片',
    'On slides {numbers}': '位于第 {numbers} 张幻灯片',
});
