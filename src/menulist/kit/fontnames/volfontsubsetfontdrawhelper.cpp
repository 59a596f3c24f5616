/*
 * Draws font names and small tags of icon and text, and keeps pictures in memory so that a
 * repeated paint costs a lookup. Names, and tags without an icon, are found by a key built from
 * their parameters and drawn when the key is new. For a font that is not downloaded, drawName()
 * tries the subset file, then the preview image, then an installed face or the UI font. A change
 * of skin or button settings empties both caches. The helper comes from perApplicationInstance(),
 * so instance() is null once the application is about to quit.
 */
#include "menulist/kit/fontnames/volfontsubsetfontdrawhelper.h"

#include "controller/volfontcontroller.h"
#include "foundation/account.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/host/nuolite/vfonthelper.h"
#include "foundation/host/vplumebase/plumefont.h"
#include "foundation/host/vplumecorelite/ivplumeopbtnconfig.h"
#include "foundation/host/vplumejsapi/volfontfontdata.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxonlinefontcontroller.h"
#include "foundation/perapplication.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/fontnames/textpixmaps.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"

#include <QFile>
#include <QPainter>

#include <optional>

namespace {

// Lengths before scaling; each goes through scaled() where it is used.
constexpr int kPictureInset = 5;
constexpr int kTagHeight = 18;
constexpr int kTagPixelSize = 11;
constexpr int kTagRadius = 3;
constexpr int kTagPadding = 4;
constexpr int kTagIconSize = 12;

IVPlumeOpBtnConfig *opBtnConfig()
{
    const VOlFontController *controller = VOlFontController::instance();
    return controller ? controller->opBtnConfig() : nullptr;
}

// A type without a look gives nothing, which opBtnConfigFor() turns into an empty look.
std::optional<IVPlumeOpBtnConfig::LookIndex> lookOfFontType(int type)
{
    switch (type) {
    case VOlFontFontData::PlainFont:
        return isLoggedIn() ? IVPlumeOpBtnConfig::Free : IVPlumeOpBtnConfig::FreeLoggedOut;
    case VOlFontFontData::VipFont:
    case VOlFontFontData::VipBusinessFont:
        return IVPlumeOpBtnConfig::Vip;
    case VOlFontFontData::BusinessFont:
        return IVPlumeOpBtnConfig::Business;
    default:
        return std::nullopt;
    }
}

QPixmap previewImagePixmap(int height, const QImage &picture)
{
    const int inset = scaled(kPictureInset);
    // With an inset of 5, a height of 30 leaves 20 for the picture, so one of 200 by 40 is drawn
    // 100 wide.
    const int pictureHeight = height - 2 * inset;
    if (picture.isNull() || pictureHeight < 1)
        return {};
    const QRect target(0, inset, picture.width() * pictureHeight / picture.height(), pictureHeight);
    // The integer division can leave no width: a picture of 1 by 40 reduced to a height of 20
    // gives 0.
    if (target.isEmpty())
        return {};

    QPixmap pixmap = transparentPixmap(target.width(), height);
    // QImage averages over the whole reduction, which a painter does not.
    const QImage reduced = picture.scaled(target.size() * pixmap.devicePixelRatio(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation);
    // The painter is a temporary that ends with this statement, so nothing paints on the pixmap
    // any more when it is returned.
    QPainter(&pixmap).drawImage(target, reduced);
    return pixmap;
}

QPixmap drawTag(const OpBtnLook &look, int height)
{
    QFont font = uiFont(scaled(kTagPixelSize));
    font.setFamily(VFontHelper::uiFontFamily());
    const int padding = scaled(kTagPadding);
    const int iconSize = look.icon.isNull() ? 0 : scaled(kTagIconSize);
    // An icon of 12, text 30 wide and a padding of 4 on either side make 50; without the icon it
    // is 38.
    const QRect rect(0, 0, iconSize + QFontMetrics(font).horizontalAdvance(look.text) + 2 * padding, height);

    QPixmap pixmap = transparentPixmap(rect.width(), height);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.backgroundColor);
    painter.drawRoundedRect(rect, scaled(kTagRadius), scaled(kTagRadius));

    QRect content = rect.adjusted(padding, 0, -padding, 0);
    const QRect iconRect = vuiopt::calcSubRect(vuiopt::cutRectLeft(content, iconSize), {iconSize, iconSize});
    look.icon.paint(&painter, iconRect, Qt::AlignCenter, QIcon::Normal, QIcon::On);
    VDrawHelpFunc::drawColorText(&painter, look.text, look.textColor, content, Qt::AlignCenter);
    return pixmap;
}

} // namespace

VOlFontSubsetFontDrawHelper *VOlFontSubsetFontDrawHelper::instance()
{
    return perApplicationInstance(&createInstance);
}

VOlFontSubsetFontDrawHelper *VOlFontSubsetFontDrawHelper::createInstance()
{
    using Self = VOlFontSubsetFontDrawHelper;
    // Owned by the registry in perApplicationInstance(), which deletes it when the application is
    // about to quit; that ends the connections made here.
    auto *helper = new Self;
    if (const VApplication *application = VApplication::instance())
        connect(application->skin(), &VAppSkin::skinChanged, helper, &Self::onSkinChanged);
    if (const IVPlumeOpBtnConfig *config = opBtnConfig())
        connect(config, &IVPlumeOpBtnConfig::sigBtnConfigChanged, helper, &Self::onBtnConfigChanged);
    return helper;
}

QPixmap VOlFontSubsetFontDrawHelper::fontNamePixmap(const FontNameDrawParams &params)
{
    if (params.height < 1)
        return {};
    // One arg() call fills in all the values, so a %2 inside a font name stays as it is. The
    // download state is part of the key because drawName() takes another path for a downloaded
    // font, so the name is drawn anew once that state changes.
    const QString key = QStringLiteral("%1_%2_%3_%4_%5_%6")
                            .arg(params.fontName, params.text, params.color.name(QColor::HexArgb),
                                 QString::number(params.height), QString::number(params.isDownloaded),
                                 QString::number(params.pixelSize));
    // The key is looked for, not a usable picture, so a null result is kept as well and not drawn
    // again.
    if (!m_namePixmaps.contains(key))
        m_namePixmaps.insert(key, drawName(params));
    return m_namePixmaps.value(key);
}

QPixmap VOlFontSubsetFontDrawHelper::iconTextPixmap(const QString &text, const QColor &textColor,
                                                    const QColor &backgroundColor, const QIcon &icon,
                                                    int height)
{
    if ((text.isEmpty() && icon.isNull()) || height < 1)
        return {};
    const OpBtnLook look{text, icon, textColor, backgroundColor};
    // Icons have no name by which a key could tell them apart.
    if (!icon.isNull())
        return drawTag(look, height);

    const QString key = QStringLiteral("%1_%2_%3_%4")
                            .arg(text, textColor.name(QColor::HexArgb), backgroundColor.name(QColor::HexArgb),
                                 QString::number(height));
    if (!m_tagPixmaps.contains(key))
        m_tagPixmaps.insert(key, drawTag(look, height));
    return m_tagPixmaps.value(key);
}

QPixmap VOlFontSubsetFontDrawHelper::iconTextPixmapDefault(const QString &text, const QColor &textColor,
                                                           const QColor &backgroundColor, const QIcon &icon)
{
    return iconTextPixmap(text, textColor, backgroundColor, icon, scaled(kTagHeight));
}

OpBtnLook VOlFontSubsetFontDrawHelper::opBtnConfigFor(const VOlFontFontData &font) const
{
    const IVPlumeOpBtnConfig *config = opBtnConfig();
    const auto index = lookOfFontType(font.getFontType());
    if (!config || !index)
        return {};
    // A copy of the look, which has to outlive the reference to its colours below.
    const IVPlumeOpBtnConfig::Look look = config->looks()[*index];
    const auto &colors = isDarkSkin() ? look.darkColors : look.lightColors;
    // front() requires that a look holds at least one text.
    return {look.texts.front(), look.icon, colors[IVPlumeOpBtnConfig::Text],
            colors[IVPlumeOpBtnConfig::Background]};
}

void VOlFontSubsetFontDrawHelper::onSkinChanged()
{
    // The keys do not say under which skin a picture was drawn, so both caches start afresh.
    m_namePixmaps.clear();
    m_tagPixmaps.clear();
}

void VOlFontSubsetFontDrawHelper::onBtnConfigChanged()
{
    // Names go along with the tags here, and are drawn again when next asked for.
    onSkinChanged();
}

// A source that yields a null pixmap hands over to the next. A downloaded font skips the subset
// and the preview image and goes straight to its installed face.
QPixmap VOlFontSubsetFontDrawHelper::drawName(const FontNameDrawParams &params)
{
    if (!params.isDownloaded) {
        QPixmap pixmap = subsetTextPixmap(params);
        if (pixmap.isNull() && params.usePreviewImage) {
            if (VOlFontController *controller = VOlFontController::instance())
                pixmap = previewImagePixmap(params.height, controller->loadFontPreviewImage(params.fontName));
        }
        if (!pixmap.isNull())
            return pixmap;
    }
    // Qt would search all installed fonts for one to stand in, anew for each name that it lacks.
    const bool isAbsent = !params.isDownloaded && VxOnlineFontController::indexOfFont(params.fontName) < 0;
    VOlfSubsetFontDrawer *drawer = VOlfSubsetFontDrawer::instance();
    if (isAbsent || !drawer) {
        // A downloaded font never counts as absent. With no drawer, a font that is present still
        // goes through readableFont(), which puts the UI font in place of a symbol face.
        const QFont font =
            isAbsent ? uiFont(params.pixelSize) : readableFont(params.fontName, params.pixelSize);
        return drawWithFont(font, params.text, params.color, params.height);
    }
    PlumeFont family;
    // The name alone identifies the installed family to the drawer; the other members keep their
    // defaults.
    family.name = params.fontName;
    return drawer->drawFamilyName(family, {params.text, params.color, params.height, params.pixelSize});
}

// Drawn from the file, as the menu list draws its subsets, without the font configuration's match of a face
// that Qt loads. A file that is missing or broken is looked for again the next time; a broken one is
// removed, so that the catalogue fetches it anew.
QPixmap VOlFontSubsetFontDrawHelper::subsetTextPixmap(const FontNameDrawParams &params)
{
    // The null pixmap sends drawName() on to its next source. A pixel size of 24 in a height of 20
    // ends here, before any file is touched.
    if (params.pixelSize < 1 || params.pixelSize > params.height || params.text.isEmpty())
        return {};
    VOlfSubsetFontDrawer *drawer = VOlfSubsetFontDrawer::instance();
    const QString path = subsetFontPath(QString::number(params.fontId));
    if (!drawer || !QFile::exists(path))
        return {};
    // This has to follow the test for existence, or a missing file would be taken for a broken
    // one. The cut test runs first, so the drawer is not asked to read a file known to be cut.
    if (isCutFontFile(path) || !drawer->canReadSubsetFile(path)) {
        QFile::remove(path);
        return {};
    }
    return drawer->drawSubsetText(path, {params.text, params.color, params.height, params.pixelSize});
}
