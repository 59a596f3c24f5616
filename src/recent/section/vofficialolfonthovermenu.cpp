/*
 * Adds a row to the font section whose second popup offers official fonts that the host does not
 * have yet. The section finds this object through its list of popup handlers, asks whether it
 * handles the hovered row and lets it build the popup content. That content is made afresh from a
 * fixed table of families at each request. When a download finishes, an open popup is closed and
 * asked for again.
 */
#include "recent/section/vofficialolfonthovermenu.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "gallery/secondpopup/vfontsecondpopupcontentwidget.h"
#include "gallery/section/recommendrows.h"
#include "gallery/section/volfont.h"
#include "recent/section/volrecentfontsynclogic.h"
#include "recent/section/volrecentmorefontmenuitem.h"

#include <memory>

namespace {

// The title is kept as an untranslated key, because the table is built once; tr() is applied when
// a popup is made. Families and names appear in the popup in the order of the table.
struct Family
{
    const char *title;
    QStringList names;
};

const QList<Family> &families()
{
    static const QList<Family> table{
        {QT_TRANSLATE_NOOP("VOfficialOlFontHoverMenu", "FangSongTiTitle"),
         {"仿宋_GB2312", "方正仿宋_GBK", "仿宋", "方正公文仿宋", "方正仿宋简体", "方正仿宋_GB18030",
          "CESI仿宋-GB13000", "CESI仿宋-GB2312", "CESI仿宋-GB18030"}},
        {QT_TRANSLATE_NOOP("VOfficialOlFontHoverMenu", "HeiTiTitle"),
         {"黑体", "方正黑体_GBK", "方正公文黑体", "方正黑体简体", "方正黑体", "CESI黑体-GB13000",
          "CESI黑体-GB2312", "CESI黑体-GB18030"}},
        {QT_TRANSLATE_NOOP("VOfficialOlFontHoverMenu", "KaitiTitle"),
         {"楷体_GB2312", "方正楷体_GBK", "楷体", "方正公文楷体", "方正楷体简体", "CESI楷体-GB13000",
          "CESI楷体-GB2312", "CESI楷体-GB18030"}},
        {QT_TRANSLATE_NOOP("VOfficialOlFontHoverMenu", "XiaoBiaoSongTitle"),
         {"方正小标宋_GBK", "方正公文小标宋", "方正小标宋简体", "CESI小标宋-GB13000", "CESI小标宋-GB2312",
          "CESI小标宋-GB18030"}},
    };
    return table;
}

// Keeps the names that the section's official font map knows and the host does not have.
QStringList obtainableFonts(const Family &family, const VOlFont &section)
{
    QStringList names;
    for (const QString &name : family.names) {
        if (section.officialFontMap().contains(name) && !isHostOnlineFont(name))
            names.append(name);
    }
    return names;
}

} // namespace

VOfficialOlFontHoverMenu::VOfficialOlFontHoverMenu(VOlFont *section, int position)
    : QObject(section)
    , m_section(section)
{
    section->addSecondPopupHandler(this);
    VGalleryAbstractModel *model = section->galleryModel();
    const VOlFontController *controller = VOlFontController::instance();
    // Without these there is no row. The handler stays registered all the same, which is why the
    // other methods check m_row.
    if (!model || !section->itemsLocator() || !controller)
        return;
    connect(controller, &VOlFontController::downloadOffficialFontFinish, this,
            &VOfficialOlFontHoverMenu::onDownloadFontFinished);
    m_row = new VOlRecentMoreFontMenuItem(tr("More official fonts"), model, section);
    model->insertElement(position, m_row);
}

VOfficialOlFontHoverMenu::~VOfficialOlFontHoverMenu()
{
    // When the section's own destruction deletes this child, the pointer is already null and there
    // is nothing to unregister from.
    if (m_section)
        m_section->removeSecondPopupHandler(this);
}

void VOfficialOlFontHoverMenu::removeFromGallery()
{
    if (m_row)
        m_row->model()->removeElement(m_row);
    // Cleared by hand, so that later calls see no row whether or not removeElement has deleted it
    // by then.
    m_row.clear();
}

void VOfficialOlFontHoverMenu::setVisible(bool visible)
{
    if (m_row)
        m_row->setVisible(visible);
}

bool VOfficialOlFontHoverMenu::isPopupItem(VGalleryModelAbstractItem *item) const
{
    return isHiddenRecentRow(item);
}

bool VOfficialOlFontHoverMenu::handlesItem(VGalleryModelAbstractItem *item) const
{
    // The first test matters once the row is gone: a null item would otherwise equal the null
    // m_row.
    return item && item == m_row && item->isVisible();
}

QWidget *VOfficialOlFontHoverMenu::createSecondPopupContent(QWidget *parent, VGalleryModelAbstractItem *)
{
    if (!m_section || !m_row || !VOlFontController::instance())
        return nullptr;
    // Held by the unique_ptr until the content widget exists, so the early return below frees it.
    auto list = std::make_unique<VGalleryAbstractModel>(m_row->model()->hostObject(), nullptr);
    for (const Family &family : families())
        addFamily(list.get(), tr(family.title), obtainableFonts(family, *m_section));
    if (list->count() == 0) {
        setVisible(false);
        return nullptr;
    }
    auto *content = new VFontSecondPopupContentWidget(list.get(), m_row->model(), parent);
    // From here on the content widget owns the list, which therefore lives as long as the popup
    // that shows it.
    list.release()->setParent(content);
    return content;
}

void VOfficialOlFontHoverMenu::addFamily(VGalleryAbstractModel *list, const QString &title,
                                         const QStringList &names) const
{
    // A family with nothing to offer gets no heading either, which lets the caller recognise an
    // empty popup by its count.
    if (names.isEmpty())
        return;
    auto *heading = new VxGalleryModelFontTitleItem(title, list);
    heading->setFixed(true);
    list->addElement(heading);
    for (const QString &name : names) {
        // Made without its name, which would enter it in a family that outlives this list.
        VOlFontGalleryModelFontItem *row =
            VOlFontController::instance()->createGalleryFontItemByName({}, false, true, false, list);
        row->setInPopupList(true);
        list->addElement(row);
        // The row was made nameless, so its data is filled in here: the map turns the name into
        // the key under which the section finds the recommended font.
        updateItemFontData(row, m_section->findRecommendFont(m_section->officialFontMap().value(name)));
    }
}

void VOfficialOlFontHoverMenu::onDownloadFontFinished()
{
    if (!m_section || !m_row)
        return;
    m_section->comboBox()->updateOfficialVersionFontList();
    // A popup opened by another handler is left alone.
    if (!m_section->isSecondPopupShownBy(this))
        return;
    // The list of an open popup does not change by itself. Closing it and hovering the row again
    // has it rebuilt without the fonts the host has meanwhile gained.
    m_section->closeSecondPopup();
    m_section->hoverItem(m_row);
}
