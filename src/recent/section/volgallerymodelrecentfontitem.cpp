/*
 * Shows one recent font and behaves according to its record. setRecord() copies the record into
 * the row and, for a cloud font, takes the details from the controller or requests them from the
 * catalogue; the reply arrives later in onPreviewInfo(). Drawing, clicking, selecting and cloning
 * all ask mode() and then pass to the online row's or the host row's implementation. A font that
 * is neither gets its own drawing with a search link.
 */
#include "recent/section/volgallerymodelrecentfontitem.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/fonts/previewinfo.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "recent/section/recentfontusage.h"

#include <QFile>
#include <QPainter>

namespace {

using HostRow = VxGalleryModelFontItem;
using OnlineRow = VOlFontGalleryModelFontItem;

constexpr int kTypeIconWidth = 22;
constexpr QMargins kTypeIconMargins(5, 5, 1, 1);
constexpr int kEndMargin = 8;
constexpr int kNamePixelSize = 16;

// Both pictures have to be on disk; with just one of them the caller still asks the catalogue.
bool hasPictures(qint64 fontId)
{
    const QString id = QString::number(fontId);
    return QFile::exists(menuListImagePath(id)) && QFile::exists(previewImagePath(id));
}

} // namespace

VOlGalleryModelRecentFontItem::VOlGalleryModelRecentFontItem(VGalleryAbstractModel *model)
    : OnlineRow({}, model, true)
{}

void VOlGalleryModelRecentFontItem::setRecord(const RecentFontRecordPtr &record)
{
    m_record = record;
    // The old text and font data stay in place, but mode() reports Unusable for a row without a
    // record.
    if (!record)
        return;
    // Nothing of the previous font may stay: a click would order the new one with it.
    if (fontName() != record->font_name || fontId() != record->font_id)
        clearFont();
    setOpenType(record->openTypeFlag());
    setText(record->font_name);
    setFontName(record->font_name);
    setFontId(record->font_id);
    setSkipHoverFlag(record->hasFontId());
    // A local font has no id to look up in the catalogue, so it is complete at this point.
    if (!record->hasFontId())
        return;
    // The record's own answer would still be yes after the font was removed.
    setDownloaded(isHostOnlineFont(record->font_name));
    fillFromCatalogue();
}

void VOlGalleryModelRecentFontItem::fillFromCatalogue()
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    const qint64 id = fontId();
    const VOlFontFontData known = controller->getFontDataById(id);
    // The name is compared too, so data held under this id for a differently named font is not
    // used.
    if (known.m_fontName == fontName() && hasPictures(id))
        return setFontData(known);

    // The id is captured because the row may be given another record before the reply comes. A
    // failed reply leaves the row as setRecord() filled it.
    const auto onReply = [this, id](bool ok, const std::shared_ptr<VOlFontRecommendFont> &font) {
        if (ok && font)
            onPreviewInfo(id, *font);
    };
    requestFontPreviewInfo(QString::number(id), VContextBinder(this, onReply));
}

// Takes the font by value, since family and weight are replaced before it is stored.
void VOlGalleryModelRecentFontItem::onPreviewInfo(qint64 id, VOlFontFontData font)
{
    if (const VOlFontController *controller = VOlFontController::instance()) {
        // This reply names no family, and an installed weight must not drop out of its own.
        const VOlFontFontData known = controller->getFontDataByName(font.m_fontName);
        font.m_fontFamily = known.m_fontFamily;
        font.m_fontWeight = known.m_fontWeight;
        controller->fontDataMgr()->addOnlineFontDatas(font.m_fontName, font);
    }
    // The catalogue data is stored in any case, but the row takes it only while it still shows
    // that font. If the row asked for 12 and was then given 34, the reply for 12 must not
    // overwrite it.
    if (!m_record || m_record->font_id != id)
        return;
    setFontData(font);
    notifyStatusChanged();
}

// Worked out anew on each call, so it follows the current record. A font id takes precedence: a
// cloud font counts as Online even when it is installed.
VOlGalleryModelRecentFontItem::Mode VOlGalleryModelRecentFontItem::mode() const
{
    if (!m_record)
        return Mode::Unusable;
    if (m_record->hasFontId())
        return Mode::Online;
    return m_record->inHostOnlineFontList() ? Mode::Local : Mode::Unusable;
}

bool VOlGalleryModelRecentFontItem::isClickable() const
{
    // Online and Unusable rows can be clicked in any state; for the latter, the click is the way
    // to the search.
    return mode() != Mode::Local || HostRow::isClickable();
}

void VOlGalleryModelRecentFontItem::click()
{
    // Reported first, so that the event describes the row as it was before the click took effect.
    reportRecentFontClick(this);
    if (mode() == Mode::Online)
        OnlineRow::click();
    else
        HostRow::click();
}

bool VOlGalleryModelRecentFontItem::isSelectable() const
{
    if (mode() == Mode::Online)
        return OnlineRow::isSelectable();
    // An unusable font can be clicked but not selected.
    return mode() == Mode::Local && HostRow::isSelectable();
}

bool VOlGalleryModelRecentFontItem::isDownloaded() const
{
    // A local font is on the machine by definition, so only an online row needs to look at its
    // download state.
    return mode() == Mode::Online ? OnlineRow::isDownloaded() : mode() == Mode::Local;
}

QString VOlGalleryModelRecentFontItem::detail() const
{
    if (mode() == Mode::Unusable)
        return tr("Not usable font, click for search");
    return mode() == Mode::Online ? OnlineRow::detail() : HostRow::detail();
}

VGalleryModelAbstractItem *VOlGalleryModelRecentFontItem::clone(VGalleryAbstractModel *model) const
{
    return mode() == Mode::Online ? OnlineRow::clone(model) : HostRow::clone(model);
}

void VOlGalleryModelRecentFontItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type)
{
    switch (mode()) {
    case Mode::Online:
        return OnlineRow::drawItem(painter, rect, type);
    case Mode::Local:
        return HostRow::drawItem(painter, rect, type);
    case Mode::Unusable:
        return drawUnusable(painter, rect, type);
    }
}

void VOlGalleryModelRecentFontItem::drawUnusable(QPainter *painter, const QRect &rect, VGalleryViewType type)
{
    static const QString link = tr("Search not install recent font record");
    const Qt::LayoutDirection direction = painter->layoutDirection();
    painter->save();
    drawBackGround(painter, rect, type);
    if (isHovered())
        painter->fillRect(rect, commonPaletteColor("status-02"));

    // The row is laid out by cutting pieces off this rectangle: icon at the start, then margin and
    // link at the end. The name is drawn last and gets what remains, so the order of the cuts
    // matters.
    QRect rest = rect;
    if (isNeedFontTypeIcon()) {
        const QRect strip = vuiopt::cutRectLeft(rest, scaled(kTypeIconWidth), direction);
        icon().paint(painter, strip - kTypeIconMargins, Qt::AlignLeft | Qt::AlignVCenter);
    }

    QFont font = painter->font();
    // Set before the link is measured, so that its width is taken from the font it is drawn with.
    font.setUnderline(isHovered());
    painter->setFont(font);
    vuiopt::cutRectRight(rest, scaled(kEndMargin), direction);
    VDrawHelper::drawColorText(
        painter, link, commonPaletteColor(isHovered() ? "text-04" : "text-06"),
        vuiopt::cutRectRight(rest, QFontMetrics(font).horizontalAdvance(link), direction),
        Qt::AlignRight | Qt::AlignVCenter);

    // The same font object serves the name, which must not inherit the link's underline.
    font.setUnderline(false);
    font.setPixelSize(scaled(kNamePixelSize));
    painter->setFont(font);
    vuiopt::cutRectLeft(rest, getDrawTextOffset(), direction);
    VDrawHelper::drawColorText(painter, text(), commonPaletteColor("text-06"), rest);
    painter->restore();
}
