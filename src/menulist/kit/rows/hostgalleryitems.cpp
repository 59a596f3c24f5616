#include "menulist/kit/rows/hostgalleryitems.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/fontnamepainting.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"

namespace {

constexpr int kNamePixelSize = 16;
constexpr int kTrailingMargin = 8;

} // namespace

VOlfGalleryOnlineModelFontItem::VOlfGalleryOnlineModelFontItem(const QString &name,
                                                               VGalleryAbstractModel *model)
    : VxGalleryModelFontItem(name, model, false, true)
{}

VOlfPdfReplaceGalleryModelItem::VOlfPdfReplaceGalleryModelItem(VGalleryAbstractModel *model,
                                                               const PlumeFont &font)
    : VxGalleryModelFontItem(font.name, model, false, false)
    , m_font(font)
{
    init();
}

void VOlfPdfReplaceGalleryModelItem::init()
{
    auto *hiddenModel = new VGalleryAbstractModel(VxApplication::instance(), this);
    m_hiddenRow = new VOlfGalleryModelItem(hiddenModel, m_font);
    if (const VOlfSubsetFontDrawer *drawer = VOlfSubsetFontDrawer::instance())
        connect(drawer, &VOlfSubsetFontDrawer::sigUpdated, this, [this] { notifyStatusChanged(); });

    using Installer = VOlfPlumeFontInstaller;
    const Installer *installer = m_hiddenRow->installer();
    if (!installer)
        return;
    connect(installer, &Installer::sigStart, this, [this] { emit downloadProgress(0); });
    connect(installer, &Installer::sigProgress, this, &VOlfPdfReplaceGalleryModelItem::downloadProgress);
    connect(installer, &Installer::sigInstalled, this, [this] { emit downloaded(DownloadSucceeded, {}); });
    connect(installer, &Installer::sigInstallFailed, this, [this] { emit downloaded(DownloadFailed, {}); });
}

void VOlfPdfReplaceGalleryModelItem::download()
{
    m_hiddenRow->onClicked();
}

bool VOlfPdfReplaceGalleryModelItem::isDownloaded() const
{
    return m_hiddenRow->isInstalled();
}

void VOlfPdfReplaceGalleryModelItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    drawBackGround(painter, rect);
    const QRect nameRect = rect.adjusted(getDrawTextOffset(), 0, -scaled(kTrailingMargin), 0);
    paintFontName(painter, VOlfSubsetFontDrawer::instance(), nameRect, m_font,
                  {{m_font.name, themePaletteColor("vd-color-text-primary")}}, kNamePixelSize,
                  Qt::LeftToRight);
}
