#include "controller/volfontcontroller.h"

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
#include "foundation/settings.h"
#include "foundation/theme.h"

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

void VOlFontController::createOnlineFonts(VxGalleryFontComboBox *combo, QObject *&)
{
    if (!combo)
        return;
    if (auto *previewCombo = qobject_cast<VxGalleryFontPreviewComboBox *>(combo)) {
        connect(previewCombo, &VxGalleryFontPreviewComboBox::beforePopupShow, this,
                &VOlFontController::onBeforePopupShow, Qt::UniqueConnection);
    }
}

void VOlFontController::addOnlineFont(VOlFont *section)
{
    m_sections.append(section);
}

void VOlFontController::removeOnlineFont(VOlFont *section)
{
    m_sections.removeAll(section);
}

void VOlFontController::refreshOnlineFonts() {}

void VOlFontController::createOnlineFontItem(const QString &name, bool openType, bool,
                                             VGalleryAbstractModel *model, VxApplication *,
                                             VxGalleryModelFontItem *&item)
{
    if (isSystemFontInstalled(name)) {
        item = new VxGalleryModelFontItem(name, model, openType);
        describeAsLocalFont(item);
    }
}

void VOlFontController::describeAsLocalFont(VxGalleryModelFontItem *item)
{
    item->setDetail(QCoreApplication::translate("VOlFont", "local font, click available"));
    item->setProperty("qtspyItemFlag", item->text());
}

void VOlFontController::downLoadFont(VxGalleryModelFontItem *) {}

void VOlFontController::checkFontAccessible(const QString &, bool &accessible)
{
    accessible = isLoggedIn();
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
    if (std::exchange(m_newFontNamesLoaded, true))
        return;
    const QString stored = commonPluginSettingValue(kModuleName, kNewFontsKey).toString();
    for (const QString &name : stored.split(';', Qt::SkipEmptyParts)) {
        if (!m_newFontNames.contains(name) && isHostOnlineFont(name) && _nuo_VFT_Is_PrivateFont(name))
            m_newFontNames.append(name);
    }
}

void VOlFontController::saveNewFontNames() const
{
    if (m_newFontNamesLoaded)
        setCommonPluginSettingValue(kModuleName, kNewFontsKey, m_newFontNames.join(';'));
}

bool VOlFontController::isNewFont(const QString &name) const
{
    return m_newFontNames.contains(name)
           && !VxRecentFontManager::instance()->recentFontNames().contains(name);
}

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
    const QString path = menuListImagePath(QString::number(getFontID(name)));
    if (!isDarkSkin())
        return QImage(path);
    if (m_darkPreviews.contains(name))
        return m_darkPreviews.value(name);

    const QImage picture(path);
    if (picture.isNull())
        return {};
    const VxApplication *application = VxApplication::instance();
    const QWidget *window = application ? application->currentMainWindow() : nullptr;
    return *m_darkPreviews.insert(name, recoloured(picture, VDrawHelpFunc::getCommonTextColor(window)));
}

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
