#pragma once

#include "controller/familymodels.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>

class QObject;
class VGalleryAbstractModel;
class VOlFont;
class VOlFontGalleryModelFontItem;
class VxGalleryModelFontItem;

// What the controller keeps for the classic drop-down: its online sections, the sub-models of each font
// family, the fonts installed lately whose rows are drawn highlighted until they are used, and the pictures
// of font names recoloured for a dark skin. It emits nothing; the controller announces the highlights. GUI
// thread only.
class ClassicGallery
{
public:
    // The family sub-models become children of `modelParent`.
    explicit ClassicGallery(QObject *modelParent);

    void addSection(VOlFont *section);
    void removeSection(VOlFont *section);
    void refreshSections();

    // Puts a copy of the row into its family's popup, made on first use, and hides the row itself when the
    // gallery has a row of that family already.
    void joinFamily(VOlFontGalleryModelFontItem *item);
    void releaseFamilyModels(VGalleryAbstractModel *gallery) { m_familyModels.releaseGallery(gallery); }
    void removeFamilyModel(const QString &family) { m_familyModels.removeFamily(family); }

    void loadNewFontNames();
    // Writes the names only when they were loaded.
    void saveNewFontNames() const;
    bool isNewFont(const QString &name) const;
    // Whether the set of new fonts changed.
    bool setNewFont(const QString &name, bool on);
    int newFontCount() const { return m_newFontNames.size(); }

    // The picture of the name of the font with that id; null when there is none.
    QImage previewImage(const QString &name, qint64 id);

    // Gives a row the detail text of a font that needs no download.
    static void describeAsLocalFont(VxGalleryModelFontItem *item);
    // Whether the host's font family at this index is an OpenType font.
    static bool isHostFontFlagSet(int familyIndex);

private:
    QObject *const m_modelParent;
    QList<VOlFont *> m_sections;
    FamilyModels m_familyModels;
    QHash<QString, QImage> m_darkPreviews;
    QStringList m_newFontNames;
    bool m_newFontNamesLoaded = false;
};
