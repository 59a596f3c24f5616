#include "controller/classicgallery.h"

#include "controller/fontapply.h"
#include "foundation/addoninfo.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/fonts/volfontvftwrapper.h"
#include "foundation/host/nuo/vft.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/hostobjects.h"
#include "foundation/settings.h"
#include "foundation/theme.h"
#include "gallery/items/volfontgallerymodelfontitem.h"
#include "gallery/section/volfont.h"

#include <QCoreApplication>
#include <QPainter>

namespace {

constexpr char kNewFontsKey[] = "NewFonts";

// Only the shape of the picture is kept.
QImage recoloured(const QImage &picture, QColor colour)
{
    colour.setAlpha(255);
    QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(result.rect(), colour);
    painter.end();
    return result;
}

} // namespace

ClassicGallery::ClassicGallery(QObject *modelParent) : m_modelParent(modelParent) {}

void ClassicGallery::addSection(VOlFont *section)
{
    m_sections.append(section);
}

void ClassicGallery::removeSection(VOlFont *section)
{
    m_sections.removeAll(section);
}

void ClassicGallery::refreshSections()
{
    for (VOlFont *section : qAsConst(m_sections))
        section->refreshOnlineFontsOnce();
}

void ClassicGallery::joinFamily(VOlFontGalleryModelFontItem *item)
{
    VGalleryAbstractModel *family = m_familyModels.find(item->model(), item->m_fontFamily);
    if (family)
        item->setVisible(false);
    else
        family = m_familyModels.create(item->model(), item->m_fontFamily, m_modelParent);

    auto *weight = static_cast<VOlFontGalleryModelFontItem *>(item->clone(family));
    weight->setShowDisplayName(true);
    family->addElement(weight);
    item->setOwnerModel(family);
    // A font that is chosen in the family's popup is no longer new either.
    QObject::connect(weight, &VGalleryModelAbstractItem::clicked, item,
                     [item] { item->setHighLight(false); });
}

void ClassicGallery::loadNewFontNames()
{
    if (std::exchange(m_newFontNamesLoaded, true))
        return;
    const QString stored = commonPluginSettingValue(kModuleName, kNewFontsKey).toString();
    for (const QString &name : stored.split(';', Qt::SkipEmptyParts)) {
        if (!m_newFontNames.contains(name) && isHostOnlineFont(name) && _nuo_VFT_Is_PrivateFont(name))
            m_newFontNames.append(name);
    }
}

void ClassicGallery::saveNewFontNames() const
{
    if (m_newFontNamesLoaded)
        setCommonPluginSettingValue(kModuleName, kNewFontsKey, m_newFontNames.join(';'));
}

bool ClassicGallery::isNewFont(const QString &name) const
{
    return m_newFontNames.contains(name)
           && !VxRecentFontManager::instance()->recentFontNames().contains(name);
}

bool ClassicGallery::setNewFont(const QString &name, bool on)
{
    if (!on)
        m_newFontNames.removeAll(name);
    else if (!m_newFontNames.contains(name))
        m_newFontNames.append(name);
    else
        return false;
    return true;
}

QImage ClassicGallery::previewImage(const QString &name, qint64 id)
{
    if (id <= 0)
        return {};
    const QString path = menuListImagePath(QString::number(id));
    if (!isDarkSkin())
        return QImage(path);
    if (m_darkPreviews.contains(name))
        return m_darkPreviews.value(name);

    const QImage picture(path);
    if (picture.isNull())
        return {};
    const QWidget *window = currentMainWindow();
    return *m_darkPreviews.insert(name, recoloured(picture, VDrawHelpFunc::getCommonTextColor(window)));
}

void ClassicGallery::describeAsLocalFont(VxGalleryModelFontItem *item)
{
    item->setDetail(QCoreApplication::translate("VOlFont", "local font, click available"));
    item->setProperty("qtspyItemFlag", item->text());
}

bool ClassicGallery::isHostFontFlagSet(int familyIndex)
{
    bool isOpenType = false;
    const auto takeFirst = [&isOpenType](const VOlFontVFTWrapper::VOlFontEnumData &family) {
        isOpenType = family.isOpenType;
        return false;
    };
    VOlFontVFTWrapper::enumFonts(takeFirst, familyIndex);
    return isOpenType;
}
