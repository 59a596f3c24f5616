#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QHash>
#include <QObject>
#include <QSet>

class IVDocument;
class VGalleryAbstractModel;
class VOlfMenuListController;

// What the menu lists know of the documents: the theme fonts of the current one, the scene that each was
// classified under, and the fonts that the current one lacks. It emits the controller's sigThemeFontsChanged
// and sigClassifyDocuemntSceneType. A document's entries go when the host closes it. Owned by the controller;
// GUI thread only.
class MenuListDocuments : public QObject
{
public:
    explicit MenuListDocuments(VOlfMenuListController &controller);

    // Both leave four rows in the model. Only the first reads the theme, if a name is not known yet.
    void fillThemeFonts(VGalleryAbstractModel *model);
    void refillThemeFonts(VGalleryAbstractModel *model);
    void updateThemeFonts(const QObject *related);

    // Once for each document.
    void classifyCurrentDocument();
    // "official" or "none"; empty for a document first met with the side panel open.
    QString documentClassification(quint64 documentKey) const;
    QList<PlumeFont> documentOnlineFonts(IVDocument *document) const;

    // Each of the three scans the current document. The last is 0 wherever the banner is not offered.
    bool hasDocumentMissingFonts() const;
    int documentMissingFontCount() const;
    int bannerFontCount() const;
    void closeMissingFontBanner();
    void openMissingFontPane();

private:
    struct ThemeFonts
    {
        QString headingLatin;
        QString bodyLatin;
        QString headingEastAsian;
        QString bodyEastAsian;

        QStringList names() const { return {headingLatin, bodyLatin, headingEastAsian, bodyEastAsian}; }
    };

    void onDocumentRemoved(const QString &documentId);

    VOlfMenuListController &m_controller;
    ThemeFonts m_themeFonts;
    // These three go by document key.
    QSet<quint64> m_dismissedBanners;
    QHash<quint64, QList<PlumeFont>> m_documentOnlineFonts;
    QHash<quint64, QString> m_documentScenes;
};
