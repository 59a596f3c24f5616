/*
 * Classes a writer document as official by looking for a telling word in its font names, or a
 * document type in its leading text. The answer is cached under the document's address, so the
 * search runs once for each document until forget is called, directly or by the host's signal that
 * the document was removed.
 */
#include "missingfonts/vsimpledocumentclassifyrecorder.h"

#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostobjects.h"
#include "foundation/perapplication.h"

#include <QRegExp>

namespace {

const char kOfficial[] = "official";
const char kNone[] = "none";
const char kOfficialWord[] = "公文";
constexpr int kTitleLimit = 200;

// The words that name a type of official document.
const char kTitlePattern[] =
    "述职报告|会议记录|调查报告|工作计划|评定标准|指标体系|评选活动|政策解释|公开指南|工作安排|"
    "注意事项|工作动态|工作流程|重要批示|工作通则|工作信息|评价准则|宣传标语|表彰名录|宣传标语|"
    "办理程序|指导内容|决定书|回执单|申请表|计划书|讲话稿|演讲稿|大事记|审批单|申请书|目录单|"
    "设计书|通知单|申报书|告知单|演讲词|备忘录|责任书|报告书|告知书|投票单|通知书|意见书|承诺书|"
    "同意书|委托书|判决书|指导书|记录|标准|评定|方案|公示|名单|答复|目录|指南|安排|致辞|批示|会议|"
    "解读|导读|实录|参考|须知|总则|要闻|意义|目标|反思|情况|汇报|要点|材料|活动|回执|简章|指标|"
    "解释|准则|大纲|结果|概述|政策|名册|要览|通则|证明|草案|指引|信息|要求|声明|规范|观察|决议|"
    "决定|命令|公报|公告|通告|意见|通知|通报|报告|请示|手续|党章|承诺|速览|议题|批复|议案|纪要|"
    "细则|公约|办法|章程|条例|规定|指示|告知|名录|会歌|要求|讲话|动态|纲要|讲义|备案|申报|大赛|"
    "比赛|名称|宣传|标语|汇总|复查|计划|办理|程序|指导|内容|项目|清单|预案|简报|守则|书信|规则|"
    "总结|规程|制度|通报|作用|表|函|令|信";

std::optional<TextSpan> documentLeadingTextSpan(IVDocument *document)
{
    // Empty for a null document and for one that has no writer model.
    return document && document->writer() ? document->writer()->leadingTextSpan() : std::nullopt;
}

QString readTextSpan(IVDocument *document, TextSpan span)
{
    // Dereferences the document and its writer unchecked, so the span must come from
    // documentLeadingTextSpan for the same document. A span of 500 is read as its first 200
    // characters; one of length 0 gives an empty string.
    return span.length > 0 ? document->writer()->readText({span.start, qMin(span.length, kTitleLimit)})
                           : QString();
}

} // namespace

bool containsSubstring(const QStringList &list, const QString &text)
{
    return std::any_of(list.begin(), list.end(), [&](const QString &entry) { return entry.contains(text); });
}

bool documentTitleLooksOfficial(IVDocument *document)
{
    static const QRegExp pattern(QString::fromUtf8(kTitlePattern));
    const std::optional<TextSpan> span = documentLeadingTextSpan(document);
    // The pattern may match anywhere in the text, and its last alternatives are single characters,
    // so "日程表" matches through "表" alone. Only whether something matches counts, so the order of
    // the alternatives has no effect on the answer.
    return span && pattern.indexIn(readTextSpan(document, *span)) >= 0;
}

VSimpleDocumentClassifyRecorder *VSimpleDocumentClassifyRecorder::instance()
{
    return perApplicationInstance<VSimpleDocumentClassifyRecorder>(
        +[] { return new VSimpleDocumentClassifyRecorder; });
}

VSimpleDocumentClassifyRecorder::VSimpleDocumentClassifyRecorder()
{
    // A later document may be given the same address, and must not inherit the class.
    if (const VxApplication *application = VxApplication::instance()) {
        connect(application, &VxApplication::documentRemoved, this,
                [this](const QString &documentId) { forget(documentOfSignalId(documentId)); });
    }
}

QString VSimpleDocumentClassifyRecorder::classify(IVDocument *document, const QStringList &fontNames)
{
    // Answered without touching the cache, which holds writer documents only.
    if (!isWriterDocument(document))
        return kNone;
    if (!m_classes.contains(document)) {
        // Goes from the cheapest test to the dearest and stops at the first hit: names already in
        // hand, then the document's used fonts, then its text. After this the answer is fixed, and
        // the `fontNames` of later calls are not looked at until the document is forgotten.
        const bool official = containsSubstring(fontNames, kOfficialWord)
                              || containsSubstring(documentUsedFonts(document), kOfficialWord)
                              || documentTitleLooksOfficial(document);
        m_classes.insert(document, official ? kOfficial : kNone);
    }
    return m_classes.value(document);
}

void VSimpleDocumentClassifyRecorder::forget(IVDocument *document)
{
    // The pointer serves only as a key and is not dereferenced, so an unknown document is harmless
    // here.
    m_classes.remove(document);
}
