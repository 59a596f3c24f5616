#include "foundation/host/vshell/vxgallerymodelfontitem.h"

#include "host/nuo/fonttable.h"
#include "host/vshell/gallery/gallerylook.h"

#include <QFontDatabase>
#include <QPainter>
#include <QRawFont>

using namespace gallery;

namespace {

constexpr int kRowWidth = 320;
constexpr int kRowHeight = 28;
constexpr int kNamePixelSize = 16;

bool canSpell(const QFont &font, const QString &text)
{
    const QRawFont face = QRawFont::fromFont(font);
    return face.isValid() && !face.glyphIndexesForString(text).contains(0);
}

// The font's own face, unless the host lacks it or it cannot spell its name.
QFont faceFor(const QString &name, const QFont &fallback)
{
    QFont font = fallback;
    font.setPixelSize(scaled(kNamePixelSize));
    if (!standin::FontTable::instance()->contains(name)
        || QFontDatabase().writingSystems(name).contains(QFontDatabase::Symbol))
        return font;
    QFont face = standin::FontTable::instance()->face(name);
    face.setPixelSize(font.pixelSize());
    // Qt would list the fallbacks anew for each face, in a time that grows with the square of the families.
    face.setStyleStrategy(QFont::NoFontMerging);
    return canSpell(face, name) ? face : font;
}

} // namespace

VxGalleryModelFontItem::VxGalleryModelFontItem(const QString &name, VGalleryAbstractModel *model,
                                               bool openType, bool isPrivate)
    : VGalleryModelTextItem(name, model)
    , m_openType(openType)
    , m_private(isPrivate)
{}

VxGalleryModelFontItem::VxGalleryModelFontItem(const VxGalleryModelFontItem &other,
                                               VGalleryAbstractModel *model)
    : VGalleryModelTextItem(other, model)
    , m_openType(other.m_openType)
    , m_private(other.m_private)
{}

bool VxGalleryModelFontItem::isNeedFontTypeIcon()
{
    return false;
}

int VxGalleryModelFontItem::getDrawTextOffset()
{
    return scaled(kTextIndent);
}

bool VxGalleryModelFontItem::isOpenType() const
{
    return m_openType;
}

void VxGalleryModelFontItem::setOpenType(bool openType)
{
    m_openType = openType;
}

bool VxGalleryModelFontItem::isPrivate() const
{
    return m_private;
}

bool VxGalleryModelFontItem::removableInFontChange() const
{
    return true;
}

bool VxGalleryModelFontItem::isOnlineFontType() const
{
    return false;
}

bool VxGalleryModelFontItem::isDownloaded() const
{
    return true;
}

QString VxGalleryModelFontItem::getPreviewWidgetText() const
{
    return text();
}

QString VxGalleryModelFontItem::getPreviewWidgetIcon() const
{
    return {};
}

QString VxGalleryModelFontItem::getPreviewPngPath() const
{
    return {};
}

QSize VxGalleryModelFontItem::sizeHint() const
{
    return {scaled(kRowWidth), scaled(kRowHeight)};
}

void VxGalleryModelFontItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type)
{
    drawBackGround(painter, rect, type);
    painter->save();
    // Some faces reach far above and below their line.
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->setFont(faceFor(text(), painter->font()));
    drawText(painter, rect.adjusted(getDrawTextOffset(), 0, -getDrawTextOffset(), 0));
    painter->restore();
}

VGalleryModelAbstractItem *VxGalleryModelFontItem::clone(VGalleryAbstractModel *model) const
{
    return new VxGalleryModelFontItem(*this, model);
}

VxGalleryModelThemeFontItem::VxGalleryModelThemeFontItem(VGalleryAbstractModel *model, int role, int script)
    : VxGalleryModelFontItem({}, model)
    , m_role(role)
    , m_script(script)
{}

int VxGalleryModelThemeFontItem::role() const
{
    return m_role;
}

int VxGalleryModelThemeFontItem::script() const
{
    return m_script;
}

bool VxGalleryModelThemeFontItem::removableInFontChange() const
{
    return false;
}

void VxGalleryModelThemeFontItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type)
{
    VxGalleryModelFontItem::drawItem(painter, rect, type);
    drawLine(painter, rect.adjusted(getDrawTextOffset(), 0, -getDrawTextOffset(), 0),
             m_role == Headings ? tr("(Headings)") : tr("(Body)"), Color::SecondaryText, Qt::AlignRight);
}
