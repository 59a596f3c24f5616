#pragma once

#include "host/vshell/gallery/fontcommand.h"

#include <QCoreApplication>
#include <QSet>

class VGalleryAbstractModel;
class VGalleryModelAbstractItem;
class VGalleryModelTitleItem;
class VxGalleryModelFontItem;
class VxGalleryModelThemeFontItem;

// The host's own rows in the model of a font box. The add-on inserts its rows between them, so no position
// is ever remembered. Until fill() there are only the headings, the theme fonts and the fonts asked for by
// name.
class ClassicFontList
{
    Q_DECLARE_TR_FUNCTIONS(ClassicFontList)
public:
    explicit ClassicFontList(VGalleryAbstractModel *model);

    VGalleryModelTitleItem *themeTitle() const { return m_themeTitle; }
    VGalleryModelTitleItem *allFontsTitle() const { return m_allFontsTitle; }

    bool isFilled() const { return m_filled; }
    // Makes the list of all fonts, or brings it up to date with the font table.
    void fill();
    void markStale() { m_stale = true; }
    void setShuffle(bool shuffle) { m_shuffle = shuffle; }

    // From the heading of all fonts on. Before fill(), the row of a font that the host has is made on the
    // spot.
    VxGalleryModelFontItem *fontItem(const QString &name);

    void showRecentFonts(const QStringList &names);
    void setThemeFonts(const FontCommand::ThemeFonts &fonts);
    void setOfficialMode(bool official);
    bool isOfficialMode() const { return m_officialTitle; }
    // Lists the official fonts that the host has, and returns the others.
    QStringList updateOfficialFonts();
    // Hides the split rows that have no block above them.
    void updateSplits();

private:
    VGalleryModelTitleItem *insertTitle(int index, const char *text);
    VGalleryModelAbstractItem *insertSplit(int index);
    VxGalleryModelFontItem *findFontItem(const QString &name, int from) const;
    VxGalleryModelFontItem *createFontItem(const QString &name) const;
    void replaceCopies(const VGalleryModelAbstractItem *title, const VGalleryModelAbstractItem *split,
                       const QStringList &names);
    QSet<QString> dropUninstalledFonts();
    void insertFonts(const QStringList &sortedNames);
    void updateThemeRows();

    VGalleryAbstractModel *m_model;
    VGalleryModelTitleItem *m_recentTitle;
    VGalleryModelAbstractItem *m_recentSplit;
    VGalleryModelTitleItem *m_officialTitle = nullptr;
    VGalleryModelAbstractItem *m_officialSplit = nullptr;
    VGalleryModelTitleItem *m_themeTitle;
    VGalleryModelAbstractItem *m_foldButton;
    QList<VxGalleryModelThemeFontItem *> m_themeRows;
    VGalleryModelAbstractItem *m_themeSplit;
    VGalleryModelTitleItem *m_allFontsTitle;
    // The private fonts that were there at the start. The add-on lists those that it installs itself.
    QStringList m_initialPrivateFonts;
    bool m_filled = false;
    bool m_stale = true;
    bool m_shuffle = true;
    bool m_themeFolded = false;
};
