/*
 * Puts the title bar, the tags, the rows or status page, and the separator into one column and
 * keeps its height in step with them. The title bar's signals show or hide the content, a tag's
 * click filters the rows, and changes in the model refit the height; these paths end in
 * updateSize(), which tells the owner. The load status picks the page of the stack, and filtering
 * sets that status too. Rows are tested one by one through m_tagPredicates, or by font through the
 * pool and m_fontPredicates.
 */
#include "menulist/kit/sections/volfcomponentview.h"

#include "foundation/vcommonevent.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/rows/volfgalleryview.h"
#include "menulist/kit/sections/volfcomponenttagbar.h"
#include "menulist/kit/sections/volfcomponenttitlebar.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/kit/widgets/volfcomponentseperator.h"
#include "menulist/kit/widgets/volfloadingstatuswidget.h"
#include "menulist/kit/widgets/volfprogressringwidget.h"
#include "menulist/kit/widgets/widgetlayout.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 274;
constexpr int kGapBelowTitle = 2;
constexpr int kStatusHeight = 154;
constexpr int kSeparatorBlockHeight = 17;
constexpr int kSeparatorTrailingMargin = 8;

// The line, 1 high, is centred in a block 17 high, which leaves 8 above and below at a scale of 1.
// Hiding the block removes that space along with the line.
QWidget *createSeparatorBlock(QWidget *parent)
{
    auto *block = new QWidget(parent);
    block->setFixedHeight(scaled(kSeparatorBlockHeight));
    auto *line = new VOlfComponentSeperator(block);
    line->setFixedHeight(scaled(1));
    auto *layout = new QVBoxLayout(block);
    layout->setContentsMargins({});
    layout->addWidget(line, 0, Qt::AlignVCenter);
    return block;
}

} // namespace

// The gallery view is built from the model, so m_galleryModel has to stay declared before
// m_galleryView.
VOlfComponentView::VOlfComponentView(QWidget *parent)
    : VLiteWidget(parent)
    , m_titleBar(new VOlfComponentTitleBar(this))
    , m_tagBar(new VOlfComponentTagBar(this))
    , m_galleryModel(new VOlfGalleryModel(this))
    , m_galleryView(new VOlfGalleryView(m_galleryModel, this))
    , m_statusWidget(new VOlfLoadingStatusWidget(this))
    , m_contentStack(new QStackedWidget(this))
    , m_separatorBlock(createSeparatorBlock(this))
{
    setFixedWidth(scaled(kWidth));
    m_galleryView->setProperty(kKeyControlItemProperty, true);
    m_statusWidget->setFixedHeight(scaled(kStatusHeight));
    m_contentStack->addWidget(m_galleryView);
    m_contentStack->addWidget(m_statusWidget);
    // Needs both pages in the stack already. The status begins as Loaded, so this is the still
    // empty gallery.
    showPageOfStatus();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_titleBar);
    layout->addSpacing(scaled(kGapBelowTitle));
    layout->addWidget(m_tagBar);
    layout->addWidget(m_contentStack);
    layout->addWidget(m_separatorBlock);

    using Self = VOlfComponentView;
    connect(m_titleBar, &VOlfComponentTitleBar::sigExpand, this, &Self::onExpanded);
    connect(m_titleBar, &VOlfComponentTitleBar::sigCollapse, this, &Self::onCollapsed);
    connect(m_tagBar, &VOlfComponentTagBar::sigTagClicked, this, &Self::onTagClicked);
    connect(m_statusWidget, &VOlfLoadingStatusWidget::sigRetryBtnClicked, this, &Self::sigRetryLoadClick);
    // Insertion prepares the single row, while the later change signal sizes the section once for
    // all of them.
    connect(m_galleryModel, &VOlfGalleryModel::elementInserted, this, &Self::onRowInserted);
    connect(m_galleryModel, &VOlfGalleryModel::changed, this, &Self::fitToRows);
}

void VOlfComponentView::setName(const QString &name)
{
    m_name = name;
    setProperty("qtspyName", QStringLiteral("VOlfComponentView_%1").arg(name));
}

void VOlfComponentView::setTitle(const QString &title)
{
    m_titleBar->setTitle(title);
}

QString VOlfComponentView::title() const
{
    return m_titleBar->title();
}

void VOlfComponentView::setSubTitle(const QString &subTitle)
{
    m_titleBar->setSubTitle(subTitle);
}

bool VOlfComponentView::isExpanded() const
{
    return m_titleBar->isExpanded();
}

void VOlfComponentView::setExpanded(bool expanded, bool noReport)
{
    // Blocks only this section's signals. The title bar's still arrive, so onExpanded() or
    // onCollapsed() runs and the content follows.
    const QSignalBlocker blocker(this);
    m_titleBar->setExpanded(expanded, noReport);
}

void VOlfComponentView::setExpandable(bool expandable)
{
    m_titleBar->setExpandable(expandable);
    // Lines the separator up with the title, whose indent has just changed. Rows take theirs in
    // onRowInserted(), so those already present keep the old one.
    m_separatorBlock->setContentsMargins(visualMargins(m_titleBar->indent(), 0, kSeparatorTrailingMargin, 0));
}

void VOlfComponentView::setSeparatorVisible(bool visible)
{
    m_separatorBlock->setVisible(visible);
}

void VOlfComponentView::updateSize()
{
    // Comes before the signal, so that a listener who asks the layouts for a size does not get the
    // cached one.
    updateGeometry();
    update();
    emit sigSizeUpdated();
}

void VOlfComponentView::setLoadStatus(LoadStatus status)
{
    // Stores the new status and compares the old one in one step; a repeated status neither
    // reports nor emits.
    if (std::exchange(m_loadStatus, status) == status)
        return;
    if (status == LoadFailed)
        m_statusWidget->showFailed();
    else if (status == NoMatch)
        m_statusWidget->showNoMatch();
    else if (status != Loaded)
        m_statusWidget->showLoading();

    // A collapsed section only remembers the status, and onExpanded() picks the page later.
    if (isExpanded()) {
        showPageOfStatus();
        if (status == Loaded)
            reportResourcesDisplay();
    }
    updateSize();
}

void VOlfComponentView::setLoadingText(const QString &text)
{
    m_statusWidget->loadingPage()->setText(text);
}

void VOlfComponentView::addFilterTag(const QString &text, TagPredicate predicate)
{
    // Stored before the button exists, since the first tag is current as soon as it is added. Rows
    // already in the model are not tested until applyCurrentTagFilter() runs.
    m_tagPredicates.insert(text, std::move(predicate));
    addTag(text);
}

RowPool *VOlfComponentView::poolRows(RowPool::MakeRow makeRow)
{
    // Later calls return the existing pool and ignore their makeRow.
    if (!m_rowPool)
        m_rowPool = new RowPool(m_galleryModel, m_galleryView, std::move(makeRow));
    return m_rowPool;
}

void VOlfComponentView::addFontFilterTag(const QString &text, FontPredicate predicate)
{
    m_fontPredicates.insert(text, std::move(predicate));
    addTag(text);
}

void VOlfComponentView::addTag(const QString &text)
{
    m_tagBar->addTag(text);
    // The tag bar shows itself for each tag added, which a collapsed section has to take back.
    m_tagBar->setVisible(isExpanded());
}

QList<VLiteButton *> VOlfComponentView::tagButtons() const
{
    return m_tagBar->tagButtons();
}

QString VOlfComponentView::currentTag() const
{
    return m_tagBar->currentTag();
}

void VOlfComponentView::setCurrentTag(const QString &text)
{
    if (text == currentTag())
        return;
    // Walks a copy of the list, so the click's listeners may clear the tags. A text that no tag
    // has changes nothing.
    for (VLiteButton *tag : tagButtons()) {
        if (tag->text() == text)
            return tag->click();
    }
}

void VOlfComponentView::selectFirstTag()
{
    m_tagBar->selectFirstTag();
}

void VOlfComponentView::clearFilterTags()
{
    // Rows keep the visibility that the last filter gave them.
    m_tagPredicates.clear();
    m_fontPredicates.clear();
    m_tagBar->clearTags();
}

void VOlfComponentView::applyCurrentTagFilter()
{
    // A pool lists fonts and makes rows for only some of them, so it has to do the filtering
    // itself.
    if (m_rowPool) {
        const bool anyListed = m_rowPool->filter(m_fontPredicates.value(currentTag()));
        return setLoadStatus(anyListed ? Loaded : NoMatch);
    }
    // The current tag needs a predicate here: without one no row is touched and the status becomes
    // NoMatch. With one, two accepted rows out of five hide the other three and give Loaded.
    const TagPredicate accepts = m_tagPredicates.value(currentTag());
    bool anyVisible = false;
    for (int index = 0; accepts && index < m_galleryModel->count(); ++index) {
        if (VOlfGalleryModelItem *row = m_galleryModel->itemAt(index)) {
            const bool visible = accepts(row);
            row->setVisible(visible);
            anyVisible |= visible;
        }
    }
    setLoadStatus(anyVisible ? Loaded : NoMatch);
}

void VOlfComponentView::setTagBarRightWidget(QWidget *widget)
{
    m_tagBar->setRightWidget(widget);
}

void VOlfComponentView::setTitleRightWidget(QWidget *widget, bool onlyWhileExpanded)
{
    m_titleBar->setRightWidget(widget, onlyWhileExpanded);
}

void VOlfComponentView::setTitleBarMargins(const QMargins &margins)
{
    // Replaces the margins that the title bar gave itself. They move only its right widget, as the
    // texts are laid out from the full rect().
    m_titleBar->setContentsMargins(margins);
}

QRect VOlfComponentView::itemGeometry(int index) const
{
    // The gallery is also not visible to the section while it is collapsed or shows a status page.
    if (!m_galleryModel->element(index) || !m_galleryView->isVisibleTo(this))
        return {pos(), QSize(0, 0)};
    // Takes the scroll offset away: a row at 120 in a view scrolled by 100 lies 20 below the
    // view's top edge.
    return m_galleryView->itemGemetry(index).translated(
        m_galleryView->mapToGlobal({0, -m_galleryView->viewPort()}));
}

QRect VOlfComponentView::itemGeometry(const VGalleryModelAbstractItem *item) const
{
    return itemGeometry(m_galleryModel->indexOf(item));
}

int VOlfComponentView::fontSetPosition() const
{
    return fontSetPositionOf(this, title());
}

bool VOlfComponentView::event(QEvent *event)
{
    // A click on a row asks the popups above it to close, but this one stays open for a download or a pin.
    if (event->type() != VCommonEvent::ClosePopup)
        return VLiteWidget::event(event);
    event->accept();
    return true;
}

void VOlfComponentView::showEvent(QShowEvent *event)
{
    VLiteWidget::showEvent(event);
    // The model announces new rows a turn later, and the popup would be painted once without them.
    fitToRows();
    reportDisplay();
}

void VOlfComponentView::onExpanded()
{
    // The bar stays hidden in a section without tags, where it would only add its margins.
    m_tagBar->setVisible(!m_tagPredicates.isEmpty() || !m_fontPredicates.isEmpty());
    // The status may have changed while collapsed, so the page is put right before the stack
    // shows.
    showPageOfStatus();
    m_contentStack->show();
    emit sigExpand();
    updateSize();
    reportExpand();
    reportResourcesDisplay();
}

void VOlfComponentView::onCollapsed(bool noReport)
{
    m_tagBar->hide();
    m_contentStack->hide();
    emit sigCollapse();
    updateSize();
    // Only the usage event depends on noReport; the size is announced either way.
    if (!noReport)
        reportCollapse();
}

void VOlfComponentView::onTagClicked(const QString &tag)
{
    // Filters first, so that listeners find the rows of the new tag.
    applyCurrentTagFilter();
    emit sigFilterTagClicked(tag);
    // Needed when both tags have matches: the status stays Loaded, and setLoadStatus() returns
    // without announcing the new height.
    updateSize();
    reportResourcesDisplay();
    reportTagClick(tag);
}

void VOlfComponentView::onRowInserted(int, VGalleryModelAbstractItem *item)
{
    auto *row = qobject_cast<VOlfGalleryModelItem *>(item);
    if (!row)
        return;
    // Applies to pooled rows too. Their tags fill m_fontPredicates, so the lookup below finds
    // nothing for them.
    row->setIndent(m_titleBar->indent());
    const auto accepts = m_tagPredicates.constFind(currentTag());
    // An empty predicate can be stored, and calling it would throw.
    if (accepts != m_tagPredicates.cend() && *accepts)
        row->setVisible((*accepts)(row));
}

void VOlfComponentView::fitToRows()
{
    // The rows are rendered before the size hint is read, and the gallery has its height before
    // the stack copies it.
    m_galleryView->renderWidgets();
    m_galleryView->setFixedHeight(m_galleryView->sizeHint().height());
    showPageOfStatus();
    updateSize();
}

void VOlfComponentView::showPageOfStatus()
{
    if (m_loadStatus == Loaded) {
        m_contentStack->setCurrentWidget(m_galleryView);
        // A stacked widget asks for the size of its largest page, so without a fixed height rows
        // of 60 in all would still take the 154 of the status page.
        m_contentStack->setFixedHeight(m_galleryView->sizeHint().height());
    } else {
        m_contentStack->setCurrentWidget(m_statusWidget);
        // Valid before any layout has run, because the constructor fixed this height.
        m_contentStack->setFixedHeight(m_statusWidget->height());
    }
}
