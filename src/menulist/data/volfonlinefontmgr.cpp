#include "menulist/data/volfonlinefontmgr.h"

#include "controller/catalogue/preciserecommender.h"
#include "foundation/appkind.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostobjects.h"
#include "foundation/remoteswitches.h"
#include "menulist/data/volffontsdataspliter.h"

#include <QJsonArray>
#include <QSet>

namespace {

constexpr int kQueryLimit = 200;

bool isPrecise()
{
    return menulistconfig::isEnableOnlineFontPreciseRecommend() && !isPdfApp();
}

QString preciseListKey(quint64 document)
{
    return QStringLiteral("precise_%1").arg(qint64(document));
}

QString currentListKey()
{
    return isPrecise() ? preciseListKey(documentKey(currentDocument())) : QStringLiteral("manual");
}

} // namespace

VOlfOnlineFontMgr::VOlfOnlineFontMgr(QObject *parent) : QObject(parent)
{
    // The next document may be given the same address.
    const auto forget = [this](const QString &key) { m_lists.remove(preciseListKey(key.toULongLong())); };
    if (const VxApplication *application = VxApplication::instance())
        connect(application, &VxApplication::documentRemoved, this, forget);
}

std::shared_ptr<VOlfFontsDataSpliter> VOlfOnlineFontMgr::currentList() const
{
    return m_lists.value(currentListKey());
}

void VOlfOnlineFontMgr::requestFonts(std::function<void()> onSuccess, std::function<void()> onFailure)
{
    if (currentList()) {
        if (onSuccess)
            onSuccess();
        return;
    }
    m_callers.add(std::move(onSuccess), std::move(onFailure));
    if (isPrecise())
        requestPreciseRecommend();
    else
        requestStartList();
}

void VOlfOnlineFontMgr::refreshPreciseRecommend()
{
    if (isPrecise() && !currentList())
        requestPreciseRecommend();
}

QList<PlumeFont> VOlfOnlineFontMgr::viewFonts() const
{
    const auto list = currentList();
    return list ? list->viewFonts(menulistconfig::onlineFontViewMaxItemCount()) : QList<PlumeFont>();
}

QList<PlumeFont> VOlfOnlineFontMgr::allFonts() const
{
    const auto list = currentList();
    return list ? list->allFonts() : QList<PlumeFont>();
}

QList<PlumeFont> VOlfOnlineFontMgr::remainingFonts() const
{
    QSet<QString> shownIds;
    for (const PlumeFont &font : viewFonts())
        shownIds.insert(font.id);
    QList<PlumeFont> remaining;
    for (const PlumeFont &font : allFonts()) {
        if (!shownIds.contains(font.id))
            remaining.append(font);
    }
    return remaining;
}

void VOlfOnlineFontMgr::nextViewFonts()
{
    const auto list = currentList();
    if (!list)
        return;
    list->rotate(menulistconfig::onlineFontViewMaxItemCount());
    emit sigFontsChanged();
}

void VOlfOnlineFontMgr::removeFont(const PlumeFont &font)
{
    for (const auto &list : qAsConst(m_lists))
        list->removeFont(font);
    QMetaObject::invokeMethod(this, &VOlfOnlineFontMgr::sigFontsChanged, Qt::QueuedConnection);
}

void VOlfOnlineFontMgr::requestStartList()
{
    if (!m_busy)
        startQuery(Source::StartList, QStringLiteral("ORB_19_STARTLIST_POS_%2").arg(vrt::appName().toUpper()),
                   {});
}

void VOlfOnlineFontMgr::requestPreciseRecommend()
{
    if (m_busy)
        return;
    QJsonObject body = preciseRecommendDocumentBody();
    body.insert("local_font_name", QJsonArray());
    startQuery(Source::Precise, preciseRecommendPosition(), body);
}

void VOlfOnlineFontMgr::startQuery(Source source, const QString &position, const QJsonObject &parameters)
{
    const ComPtr<IVPlumeFontQuery> query = createPositionQuery(position, parameters);
    if (!query)
        return m_callers.fail();
    m_busy = true;
    query->setLimit(kQueryLimit);
    query->start(VContextBinder(
        this, [this, source](const IVPlumeFontQuery::Result &result) { onReply(source, result); }));
}

void VOlfOnlineFontMgr::onReply(Source source, const IVPlumeFontQuery::Result &result)
{
    m_busy = false;
    if (result.code != 0 || result.fonts.isEmpty())
        return m_callers.fail();
    if (source == Source::StartList)
        writeCachedFontList("ManualRecData", result.fonts);
    // The waiting callers read the list of the document that is current now, whichever one asked.
    m_lists.insert(currentListKey(), std::make_shared<VOlfFontsDataSpliter>(result.fonts));
    m_callers.succeed();
    emit sigAllFontsChanged();
}
