#pragma once

#include "controller/catalogue/volfontrecommendfont.h"

#include <QList>
#include <QStringList>

class DocumentFontStates;
class FontCatalogue;
class FontFilterList;
class IVDocument;
class PreciseRecommender;
class QObject;
class VCCPluginsSettings;
class VOlFontRecommendPool;

// What the controller asks of the font service's catalogue: recommendations (precise ones for the current
// document while the remote switch is on), the fonts that a document lacks and the filter list; searches and
// the user's cloud fonts are asked of the catalogue itself. The catalogue, the filter list and the precise
// recommender are children of the parent it is given; their signals are relayed by the controller. GUI thread
// only.
class OnlineCatalogue
{
public:
    // Both references outlive the catalogue.
    OnlineCatalogue(VCCPluginsSettings &settings, DocumentFontStates &documents, QObject *parent);

    FontCatalogue &fonts() const { return *m_catalogue; }
    FontFilterList &filterList() const { return *m_filterList; }
    VOlFontRecommendPool &recommendPool() const;
    VOlFontRecommendPool &searchPool() const;
    // The id that one of the lists gives the font; 0 when none has it.
    qint64 fontIdByName(const QString &name) const;

    // Precise or plain, as the remote switch says.
    void initRecommendList();
    void reloadRecommendList();
    // The font box is about to open its popup: a precise recommendation may be due for the current document.
    void prepareForPopup();
    // False also for an empty list of names.
    bool requestDocFontList(const QStringList &names, IVDocument *document);
    void forgetDocument(const QString &documentId);

private:
    FontCatalogue *const m_catalogue;
    FontFilterList *const m_filterList;
    PreciseRecommender *const m_preciseRecommender;
};
