#pragma once

#include "foundation/host/nuolite/vlitewidget.h"
#include "menulist/kit/rows/fontrowsurroundings.h"
#include "menulist/kit/sections/rowpool.h"
#include "menulist/kit/sections/shownrows.h"

#include <QHash>

#include <functional>

class QStackedWidget;
class VGalleryModelAbstractItem;
class VLiteButton;
class VOlfComponentTagBar;
class VOlfComponentTitleBar;
class VOlfGalleryModel;
class VOlfGalleryModelItem;
class VOlfGalleryView;
class VOlfLoadingStatusWidget;

// A section of the menu list: a title bar that collapses it, optional filter tags, and the font rows or a
// status page in their place. The owner fills galleryModel(); on the next turn of the event loop the section
// takes the height of its rows and emits sigSizeUpdated, once for any number of changes.
class VOlfComponentView : public VLiteWidget, public FontRowSection
{
    Q_OBJECT
public:
    enum LoadStatus { Loaded = 0, Loading = 1, LoadFailed = 2, NoMatch = 3 };
    using TagPredicate = std::function<bool(VOlfGalleryModelItem *row)>;
    using FontPredicate = RowPool::FontTest;

    explicit VOlfComponentView(QWidget *parent = nullptr);

    // The name keys the usage events. A font set in the side panel has none.
    void setName(const QString &name);
    QString name() const override { return m_name; }
    void setTitle(const QString &title);
    QString title() const override;
    void setSubTitle(const QString &subTitle);

    VOlfComponentTitleBar *titleBar() const { return m_titleBar; }
    VOlfGalleryView *galleryView() const { return m_galleryView; }
    VOlfGalleryModel *galleryModel() const { return m_galleryModel; }
    // For thousands of fonts: the rows are made only as they come near the view. Once, before any row or tag;
    // the pool then takes the fonts, and the tags test fonts.
    RowPool *poolRows(RowPool::MakeRow makeRow);
    // Null for a section that holds all its rows.
    RowPool *rowPool() const { return m_rowPool; }

    bool isExpanded() const;
    // Emits none of the section's signals; follow it with updateSize() where the new size matters.
    void setExpanded(bool expanded, bool noReport);
    // Call it before the rows are added, since it decides their indent.
    void setExpandable(bool expandable);
    void setSeparatorVisible(bool visible);
    void updateSize();

    LoadStatus loadStatus() const { return m_loadStatus; }
    void setLoadStatus(LoadStatus status);
    // The text under the busy ring.
    void setLoadingText(const QString &text);

    // The first tag starts selected. A predicate replaces an earlier one of the same text.
    void addFilterTag(const QString &text, TagPredicate predicate);
    // The same for a section whose rows are pooled.
    void addFontFilterTag(const QString &text, FontPredicate predicate);
    QList<VLiteButton *> tagButtons() const;
    QString currentTag() const;
    // Acts as a click on that tag, signals and usage events included.
    void setCurrentTag(const QString &text);
    // Selects the first tag as adding the tags does, without a click's signals and usage events.
    void selectFirstTag();
    // The buttons leave the section at once and are deleted later, so a tag's own click may do this.
    void clearFilterTags();
    // Shows the rows that the current tag accepts, or the no-match page when there are none.
    void applyCurrentTagFilter();
    // Gathers what the display event says of the rows, which grows with them, so that the next showing
    // finds it ready unless the rows change before.
    void gatherShownRows() const;

    // Both take the widget over.
    void setTagBarRightWidget(QWidget *widget);
    void setTitleRightWidget(QWidget *widget, bool onlyWhileExpanded);
    void setTitleBarMargins(const QMargins &margins);

    // In global coordinates. For a row that is not on show: an empty rectangle at the section's pos().
    QRect itemGeometry(int index) const;
    QRect itemGeometry(const VGalleryModelAbstractItem *item) const;

    // The section's place in the side panel, from 1; 0 outside that panel.
    int fontSetPosition() const;
    // The "belong_list" of a font set's usage events.
    QString fontSetBelongList() const { return m_name.isEmpty() ? "fontset_right" : "fontset_left"; }

signals:
    // The user expanded the section; before sigSizeUpdated.
    void sigExpand();
    // The user collapsed the section; before sigSizeUpdated.
    void sigCollapse();
    // A tag was clicked or set by setCurrentTag, once the rows are filtered; before sigSizeUpdated.
    void sigFilterTagClicked(const QString &tag);
    // The retry button of the failed page was clicked.
    void sigRetryLoadClick();
    // From inside updateSize(), which the section also calls for a change of its rows, its load status, its
    // tag or its expansion, and when it is shown.
    void sigSizeUpdated();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void onExpanded();
    void onCollapsed(bool noReport);
    void addTag(const QString &text);
    void onTagClicked(const QString &tag);
    void onRowInserted(int index, VGalleryModelAbstractItem *item);
    void fitToRows();
    void showPageOfStatus();

    // Usage events.
    void reportDisplay() const;
    void reportResourcesDisplay() const;
    void reportTagClick(const QString &tag) const;
    void reportCollapse() const;
    void reportExpand() const;

    VOlfComponentTitleBar *m_titleBar;
    VOlfComponentTagBar *m_tagBar;
    VOlfGalleryModel *m_galleryModel;
    VOlfGalleryView *m_galleryView;
    VOlfLoadingStatusWidget *m_statusWidget;
    QStackedWidget *m_contentStack;
    QWidget *m_separatorBlock;
    QHash<QString, TagPredicate> m_tagPredicates;
    QHash<QString, FontPredicate> m_fontPredicates;
    RowPool *m_rowPool = nullptr;
    LoadStatus m_loadStatus = Loaded;
    QString m_name;
    mutable ShownRows m_shownRows;
};
