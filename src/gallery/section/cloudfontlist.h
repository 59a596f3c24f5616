#pragma once

#include "foundation/host/vshell/vgallerymodelitems.h"
#include "gallery/section/recommendrows.h"

// The cloud fonts in the host's list of all fonts: those that are installed, and those that the user owns but
// has not installed here. They stand on top of the list or are mixed into it by name, as its sort button
// says.
class CloudFontList : public QObject
{
    Q_OBJECT
public:
    CloudFontList(VOlFont &section, SectionUsage &events, RecommendRows &recommendations);
    // Stores the order, if the user has chosen one here.
    ~CloudFontList() override;

    // Reads the stored order and puts the button into the heading's line.
    void initSortButton(VGalleryModelTitleItem *anchorTitle);
    void updateSortButton();
    int sortButtonIndex() const;
    // What usage events call the button in its present state.
    QString sortButtonName() const;

    int firstOnlineFontIndex() const;
    void insertFontRow(VGalleryModelAbstractItem *row);

    // Replaces the rows of the fonts that the user owns.
    void onUserDownloadedFontsBuilt();
    // Gives a font that has just been downloaded a highlighted row.
    void addDownloadedFont(const QString &name);
    void onFontUnInstalled(const QString &name);
    // Installs the files of the private font folder that the list does not show yet, and gives them rows.
    void onRefreshOnlineFonts();

private:
    using Row = VOlFontGalleryModelFontItem;

    void onSortOnlineFonts();
    void sortRows();
    QList<Row *> takeOnlineRows(int start);
    void insertOnTop(const QList<Row *> &rows, int start);
    void insertMixed(QList<Row *> rows, int start);

    QSet<QString> removeOwnedRows();
    QList<Row *> createOwnedRows(const QSet<QString> &listedNames);
    void onUserUnDownloadedItemClicked();

    void removeRow(VGalleryModelAbstractItem *row);
    void leaveFamily(const Row &row);
    void removeHiddenRows(const QSet<QString> &names);
    QHash<QString, VxGalleryModelFontItem *> rowsByName() const;
    void addInstalledFonts(const QSet<QString> &names);

    VOlFont &m_section;
    SectionUsage &m_events;
    RecommendRows &m_recommendations;
    QPointer<VGalleryModelButtonItem> m_sortButton;
    bool m_shuffle = false;
    bool m_shuffleChosenHere = false;
};
