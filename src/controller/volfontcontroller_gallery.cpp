/*
 * Builds the font rows of the host's galleries and keeps the state around them: sections, family
 * popups, names of new fonts and recoloured previews. createOnlineFontItem chooses between a plain
 * host row and a row with a font record; the second kind passes through createGalleryFontItem,
 * where joinFamily files it in a popup model if it has a family. Highlight changes of those rows
 * come back through onSetFontHightLight into m_newFontNames. That list is read from the settings
 * once and written back only after it has been read.
 */
#include "controller/volfontcontroller.h"

#include "controller/catalogue/volfontrecommendpool.h"
#include "controller/familymodels.h"
#include "controller/fontapply.h"
#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/fonts/volfontvftwrapper.h"
#include "foundation/host/nuo/vft.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/hostobjects.h"
#include "foundation/settings.h"
#include "foundation/theme.h"
#include "gallery/items/volfontgallerymodelfontitem.h"
#include "gallery/section/volfont.h"

#include <QPainter>

namespace {

constexpr char kNewFontsKey[] = "NewFonts";

// Only the shape of the picture is kept.
QImage recoloured(const QImage &picture, QColor colour)
{
    // The fill's alpha is multiplied into the result, so a translucent text colour would fade the
    // whole picture.
    colour.setAlpha(255);
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    // SourceIn takes the colour from the fill and the alpha from the picture: a pixel with alpha
    // 128 stays half transparent and an empty one stays empty.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    painter.end();
    return result;
}

} // namespace

// The new section is not entered in m_sections here; refreshOnlineFonts reaches it only after a
// call of addOnlineFont.
VOlFont *VOlFontController::createOnlineFonts(VxGalleryFontComboBox *combo)
{
    if (!combo)
        return nullptr;
    auto *section = new VOlFont(combo);
    if (auto *previewCombo = qobject_cast<VxGalleryFontPreviewComboBox *>(combo)) {
        // A combo box may get more than one section. The unique connection keeps onBeforePopupShow
        // from running twice for one popup.
        connect(previewCombo, &VxGalleryFontPreviewComboBox::beforePopupShow, this,
                &VOlFontController::onBeforePopupShow, Qt::UniqueConnection);
    }
    return section;
}

void VOlFontController::addOnlineFont(VOlFont *section)
{
    m_sections.append(section);
}

void VOlFontController::removeOnlineFont(VOlFont *section)
{
    m_sections.removeAll(section);
}

void VOlFontController::refreshOnlineFonts()
{
    for (VOlFont *section : qAsConst(m_sections))
        section->refreshOnlineFontsOnce();
}

VxGalleryModelFontItem *VOlFontController::createOnlineFontItem(const QString &name, bool openType,
                                                                bool fixed, VGalleryAbstractModel *model)
{
    // A font that is not installed in the system is taken for a downloaded one, hence the true for
    // downloaded. A system font needs no record and gets a plain host row, for which fixed plays
    // no part.
    if (!isSystemFontInstalled(name))
        return createGalleryFontItemByName(name, openType, fixed, true, model);
    auto *item = new VxGalleryModelFontItem(name, model, openType);
    describeAsLocalFont(item);
    return item;
}

VOlFontGalleryModelFontItem *VOlFontController::createGalleryFontItemByName(const QString &name,
                                                                            bool openType, bool fixed,
                                                                            bool downloaded,
                                                                            VGalleryAbstractModel *model)
{
    return createGalleryFontItem(name, getFontDataByName(name), openType, fixed, downloaded, model);
}

VOlFontGalleryModelFontItem *
VOlFontController::createGalleryFontItem(const QString &name, const VOlFontFontData &font, bool openType,
                                         bool fixed, bool downloaded, VGalleryAbstractModel *model)
{
    auto *item = new VOlFontGalleryModelFontItem(name, model, openType);
    item->setFontData(font);
    // A font that was copied into the private folder has no record to name it.
    if (font.m_fontName.isEmpty())
        item->setFontName(name);
    item->setDownloaded(downloaded);
    item->setFixed(fixed);
    connect(item, &VOlFontGalleryModelFontItem::setFontHightLight, this,
            &VOlFontController::onSetFontHightLight);
    // A row without a name or a family stays on its own in the list, and is not marked as new here
    // either.
    if (!name.isEmpty() && !font.m_fontFamily.isEmpty()) {
        joinFamily(item);
        if (isNewFont(name))
            item->setHighLight(true);
    }
    return item;
}

// The first row of a family creates the popup model and stays visible as the family's entry. Later
// rows find that model and hide, but they too put a clone into the popup: three weights of one
// family leave one visible row and a popup of three. The search includes the row's own model, so
// the same family in another gallery gets a popup of its own.
void VOlFontController::joinFamily(VOlFontGalleryModelFontItem *item)
{
    VGalleryAbstractModel *family = m_familyModels->find(item->model(), item->m_fontFamily);
    if (family)
        item->setVisible(false);
    else
        family = m_familyModels->create(item->model(), item->m_fontFamily, this);

    // The cast is unchecked and relies on clone() returning the class of the row. In the
    // connection below, the row is the context object, so the handler goes away with it.
    auto *weight = static_cast<VOlFontGalleryModelFontItem *>(item->clone(family));
    weight->setShowDisplayName(true);
    family->addElement(weight);
    item->setOwnerModel(family);
    // A font that is chosen in the family's popup is no longer new either.
    connect(weight, &VGalleryModelAbstractItem::clicked, item, [item] { item->setHighLight(false); });
}

void VOlFontController::describeAsLocalFont(VxGalleryModelFontItem *item)
{
    item->setDetail(QCoreApplication::translate("VOlFont", "local font, click available"));
    item->setProperty("qtspyItemFlag", item->text());
}

void VOlFontController::downLoadFont(VxGalleryModelFontItem *item)
{
    if (auto *online = qobject_cast<VOlFontGalleryModelFontItem *>(item))
        online->requestDownload();
}

// The name has no influence: being logged in opens all fonts alike.
bool VOlFontController::checkFontAccessible(const QString &) const
{
    return isLoggedIn();
}

void VOlFontController::releaseFamilyModels(VGalleryAbstractModel *model)
{
    m_familyModels->releaseGallery(model);
}

void VOlFontController::removeFamilyModel(const QString &family)
{
    m_familyModels->removeFamily(family);
}

void VOlFontController::loadNewFontNames()
{
    // The flag is set before the settings are read, so later calls return at once and cannot bring
    // back names that were removed in the meantime.
    if (std::exchange(m_newFontNamesLoaded, true))
        return;
    const QString stored = commonPluginSettingValue(kModuleName, kNewFontsKey).toString();
    for (const QString &name : stored.split(';', Qt::SkipEmptyParts)) {
        // A stored name is kept if the host still has it as an online, private font. With both
        // fonts present, "A;;B;A" adds A and B once each, behind names already marked in this
        // session.
        if (!m_newFontNames.contains(name) && isHostOnlineFont(name) && _nuo_VFT_Is_PrivateFont(name))
            m_newFontNames.append(name);
    }
}

void VOlFontController::saveNewFontNames() const
{
    // Before the load the list may lack the stored names, and writing it would erase them.
    if (m_newFontNamesLoaded)
        setCommonPluginSettingValue(kModuleName, kNewFontsKey, m_newFontNames.join(';'));
}

// Recent use ends the new state even though the name may still be in m_newFontNames.
bool VOlFontController::isNewFont(const QString &name) const
{
    return m_newFontNames.contains(name)
           && !VxRecentFontManager::instance()->recentFontNames().contains(name);
}

// Marking a name that is already listed returns without a signal. Unmarking emits the count even
// when the name was not in the list.
void VOlFontController::onSetFontHightLight(const QString &name, bool on)
{
    if (!on)
        m_newFontNames.removeAll(name);
    else if (!m_newFontNames.contains(name))
        m_newFontNames.append(name);
    else
        return;
    emit fontHightlightChanged(m_newFontNames.size());
}

QImage VOlFontController::loadFontPreviewImage(const QString &name)
{
    // Only a font that has been downloaded has a record; the others are known to the catalogue's lists.
    qint64 id = getFontID(name);
    // A list is searched only while no id above 0 has been found, so the main pool comes before
    // the user's downloads and those before the secondary pool.
    for (const RecommendFontList &fonts :
         {recommendPool()->allFonts(), userDownloadedFonts(), secondaryRecommendPool()->allFonts()}) {
        if (id <= 0)
            id = fontIdByName(fonts, name);
    }
    if (id <= 0)
        return {};
    const QString path = menuListImagePath(QString::number(id));
    // The light skin shows the picture as stored; the cache below holds recoloured pictures only.
    if (!isDarkSkin())
        return QImage(path);
    if (m_darkPreviews.contains(name))
        return m_darkPreviews.value(name);

    const QImage picture(path);
    // A picture that cannot be read is not cached, so a later call finds the file if it has
    // arrived by then.
    if (picture.isNull())
        return {};
    const QWidget *window = currentMainWindow();
    return *m_darkPreviews.insert(name, recoloured(picture, VDrawHelpFunc::getCommonTextColor(window)));
}

// Stays false when enumFonts hands no family to the callback.
bool VOlFontController::isHostFontFlagSet(int familyIndex)
{
    bool isOpenType = false;
    const auto takeFirst = [&isOpenType](const VOlFontVFTWrapper::VOlFontEnumData &family) {
        isOpenType = family.isOpenType;
        return false;
    };
    VOlFontVFTWrapper::enumFonts(takeFirst, familyIndex);
    return isOpenType;
}
