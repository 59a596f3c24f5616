#include "controller/onlinecatalogue.h"

#include "controller/catalogue/fontcatalogue.h"
#include "controller/catalogue/fontfilterlist.h"
#include "controller/catalogue/preciserecommender.h"

OnlineCatalogue::OnlineCatalogue(VCCPluginsSettings &settings, DocumentFontStates &documents, QObject *parent)
    : m_catalogue(new FontCatalogue(settings, documents, parent))
    , m_filterList(new FontFilterList(settings, parent))
    , m_preciseRecommender(new PreciseRecommender(*m_catalogue, parent))
{}

VOlFontRecommendPool &OnlineCatalogue::recommendPool() const
{
    return m_catalogue->recommendPool();
}

VOlFontRecommendPool &OnlineCatalogue::searchPool() const
{
    return m_catalogue->searchPool();
}

void OnlineCatalogue::initRecommendList()
{
    if (isPreciseRecommendOn())
        m_preciseRecommender->prepareCurrentDocument();
    else
        m_catalogue->loadRecommendList();
}

void OnlineCatalogue::reloadRecommendList()
{
    m_catalogue->forgetRecommendList();
    if (isPreciseRecommendOn())
        m_preciseRecommender->requestPreciseRecData();
    else
        m_catalogue->requestRecommendList();
}

void OnlineCatalogue::prepareForPopup()
{
    if (isPreciseRecommendOn())
        m_preciseRecommender->prepareCurrentDocument();
}

void OnlineCatalogue::forgetDocument(const QString &documentId)
{
    m_preciseRecommender->forgetDocument(documentId);
}

bool OnlineCatalogue::requestDocFontList(const QStringList &names, IVDocument *document)
{
    return !names.isEmpty() && m_catalogue->requestDocFontList(names, document);
}

qint64 OnlineCatalogue::fontIdByName(const QString &name) const
{
    qint64 id = 0;
    for (const RecommendFontList &fonts :
         {recommendPool().allFonts(), m_catalogue->userDownloadedFonts(), searchPool().allFonts()}) {
        if (id <= 0)
            id = ::fontIdByName(fonts, name);
    }
    return id;
}
