#include "controller/volfontcontroller.h"

#include "controller/catalogue/fontcatalogue.h"
#include "controller/catalogue/fontfilterlist.h"
#include "controller/catalogue/preciserecommender.h"
#include "foundation/account.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"

namespace {

QByteArray policyProperty(const QString &key)
{
    return QStringLiteral("Policy_%1").arg(key).toLocal8Bit();
}

} // namespace

void VOlFontController::connectCatalogue()
{
    connect(m_catalogue, &FontCatalogue::recommendFontsBuilt, this, [this] {
        m_fontDataMgr->removeDuplicates();
        emit recommendFontsBuilt();
    });
    connect(m_catalogue, &FontCatalogue::searchFinished, this,
            &VOlFontController::downloadedFontsByListFinish);
    connect(m_catalogue, &FontCatalogue::userDownloadedFontsBuilt, this,
            &VOlFontController::userDownloadedFontsBuilt);
    connect(m_catalogue, &FontCatalogue::docFontListArrived, this,
            &VOlFontController::requestNoInstallFontsArried);
    connect(m_filterList, &FontFilterList::built, this, [this] { emit fontFilterBuilt({}); });
}

VOlFontRecommendPool *VOlFontController::recommendPool() const
{
    return &m_catalogue->recommendPool();
}

VOlFontRecommendPool *VOlFontController::secondaryRecommendPool() const
{
    return &m_catalogue->searchPool();
}

RecommendFontList VOlFontController::userDownloadedFonts() const
{
    return m_catalogue->userDownloadedFonts();
}

bool VOlFontController::hasRecommendFonts() const
{
    return !recommendPool()->allFonts().isEmpty();
}

int VOlFontController::getRecommendListCount() const
{
    return m_catalogue->recordCount();
}

bool VOlFontController::hasNewRecommendFonts() const
{
    return m_catalogue->hasChanged();
}

void VOlFontController::saveFontsMd5()
{
    m_catalogue->markSeen();
}

QString VOlFontController::policy(const QString &key) const
{
    return property(policyProperty(key)).toString();
}

void VOlFontController::setPolicy(const QString &key, const QString &policy)
{
    setProperty(policyProperty(key), policy);
}

void VOlFontController::initRecommendList()
{
    if (isPreciseRecommendOn())
        m_preciseRecommender->prepareCurrentDocument();
    else
        m_catalogue->loadRecommendList();
}

void VOlFontController::reloadRecommendList()
{
    m_catalogue->forgetRecommendList();
    if (isPreciseRecommendOn())
        m_preciseRecommender->requestPreciseRecData();
    else
        m_catalogue->requestRecommendList();
}

void VOlFontController::onBeforePopupShow()
{
    if (isPreciseRecommendOn())
        m_preciseRecommender->prepareCurrentDocument();
}

void VOlFontController::searchOnlineFonts(const QStringList &keywords)
{
    if (isLoggedIn())
        m_catalogue->search(keywords);
}

void VOlFontController::requestRecentCloudFonts()
{
    if (isLoggedIn())
        m_catalogue->requestRecentCloudFonts(m_fontDataMgr->getAllFontIDs());
}

bool VOlFontController::requestDocFontList(const QStringList &names, IVDocument *document)
{
    return !names.isEmpty() && m_catalogue->requestDocFontList(names, document);
}

qint64 VOlFontController::updateFontFilterList()
{
    return m_filterList->update() ? 0 : -1;
}

QStringList VOlFontController::filterValidFontNames(const QStringList &names) const
{
    return m_filterList->validNames(names);
}
