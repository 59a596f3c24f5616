#include "menulist/data/ai/documentinfo.h"

#include "foundation/appkind.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vfilehistory.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/identifiers.h"
#include "foundation/log.h"
#include "foundation/remoteswitches.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {

// A page with no more text than the first says too little, and is topped up to at most the second.
constexpr int kShortPageLength = 50;
constexpr int kToppedUpPageLength = 300;
constexpr int kSecondsPerMinute = 60;

IVWriterDocument *currentWriterDocument()
{
    IVDocument *document = isWriterApp() ? currentDocument() : nullptr;
    return document ? document->writer() : nullptr;
}

QString pageText(const QVariantMap &info)
{
    return info.value("general_data").toMap().value("page_text").toString();
}

void setPageText(QVariantMap &info, const QString &text)
{
    QVariantMap general = info.value("general_data").toMap();
    general.insert("page_text", text);
    info.insert("general_data", general);
}

void topUpPageText(QVariantMap &info)
{
    const QString page = pageText(info);
    const IVWriterDocument *writer = currentWriterDocument();
    if (!writer || page.size() > kShortPageLength)
        return;
    if (const std::optional<TextSpan> span = writer->leadingTextSpan()) {
        const int length = std::min(span->length, kToppedUpPageLength - page.size());
        setPageText(info, page + writer->readText({span->start, length}));
    }
}

QStringList recentDocumentNames()
{
    const VxApplication *application = VxApplication::instance();
    VFileHistory *history = application ? application->fileHistory() : nullptr;
    if (!history)
        return {};
    history->prepare(VFileHistory::RecentDocuments);
    const int count = std::max(menulistconfig::aiRecommendRequestRecentRecordCount(), 0);
    QStringList names;
    for (const VFileHistoryEntry &entry : history->entries(VFileHistory::RecentDocuments, count))
        names.append(QFileInfo(entry.path).baseName());
    return names.mid(0, count);
}

bool decide(bool due, const QString &reason)
{
    logInfo(reason);
    return due;
}

} // namespace

QString documentInfoText()
{
    IVPlumeCore *core = getPlumeCore();
    if (!core)
        return {};
    QVariantMap info = core->invokeFunction("getDocInfoForAIRecommend", {});
    topUpPageText(info);
    return JsonHelper::variantMapSerialize(info);
}

qint64 documentCharCount(const QString &docInfo)
{
    if (!isWriterApp())
        return pageText(JsonHelper::stringValueToVariantMap(docInfo)).size();
    const IVWriterDocument *writer = currentWriterDocument();
    return writer ? writer->length() : 0;
}

bool hasPageText(const QString &docInfo)
{
    return !pageText(JsonHelper::stringValueToVariantMap(docInfo)).trimmed().isEmpty();
}

QString blankDocumentInfoText(const QString &docInfo)
{
    const QStringList names = recentDocumentNames();
    if (names.isEmpty())
        return docInfo;
    QVariantMap info = JsonHelper::stringValueToVariantMap(docInfo);
    setPageText(info, names.join(' '));
    return JsonHelper::variantMapSerialize(info);
}

VOlfAiDocumentStats collectDocumentStats()
{
    VOlfAiDocumentStats stats;
    stats.measuredAt = QDateTime::currentSecsSinceEpoch();
    stats.docInfo = documentInfoText();
    stats.docInfoMd5 = md5Hex(stats.docInfo);
    stats.fileName = documentNameText(currentDocument());
    if (const IVWriterDocument *writer = currentWriterDocument())
        stats.paragraphCount = writer->paragraphCount();
    stats.charCount = documentCharCount(stats.docInfo);
    return stats;
}

bool isRecommendationDue(const VOlfAiDocumentStats &lastRequest, const VOlfAiDocumentStats &now)
{
    if (lastRequest.docInfoMd5 == now.docInfoMd5)
        return decide(false, "[VOlfAiRecommendOnlineFontMgr] md5 equals. NOT request.");
    if (lastRequest.fileName != now.fileName)
        return decide(true, "[VOlfAiRecommendOnlineFontMgr] fileName Changed. DO request.");

    const int paragraphs = menulistconfig::aiRecommendRequestParagraphCountDelta();
    if (qAbs(now.paragraphCount - lastRequest.paragraphCount) > paragraphs) {
        return decide(true, QString("[VOlfAiRecommendOnlineFontMgr] nParagraph Changed Over %1. DO request.")
                                .arg(paragraphs));
    }
    const int characters = menulistconfig::aiRecommendRequestCharCountDelta();
    if (qAbs(now.charCount - lastRequest.charCount) > characters) {
        return decide(true, QString("[VOlfAiRecommendOnlineFontMgr] nCharCount Changed Over %1. DO request.")
                                .arg(characters));
    }
    const qint64 seconds = qint64(menulistconfig::aiRecommendRequestIntervalMinutes()) * kSecondsPerMinute;
    if (now.measuredAt - lastRequest.measuredAt < seconds) {
        return decide(false,
                      QString("[VOlfAiRecommendOnlineFontMgr] Between reqeust invetval %1s. NOT request.")
                          .arg(seconds));
    }
    return true;
}
