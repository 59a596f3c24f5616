#include "menulist/data/volfpinfontmgr.h"

#include "foundation/fonts/fontjson.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"

#include <QJsonArray>

#include <algorithm>

namespace {

QString listKey()
{
    return QStringLiteral("PinFonts/%1").arg(vrt::appName());
}

QString firstUseKey()
{
    return pluginCacheKeyPrefix() + QStringLiteral("PinFont/New/%1").arg(vrt::appName());
}

} // namespace

VOlfPinFontMgr::VOlfPinFontMgr(QObject *parent)
    : QObject(parent)
    , m_fonts(keptFontListFromJsonArray(readCacheJson(listKey()).value("data").toArray()))
{
    if (!m_fonts.isEmpty() || !vrt::vcc::flushRead(firstUseKey(), true).toBool())
        return;
    for (const QString &name : defaultFontNames()) {
        PlumeFont font;
        font.name = name;
        m_fonts.append(font);
    }
}

QStringList VOlfPinFontMgr::defaultFontNames()
{
    if (vrt::i18n::language() == "ja_JP")
        return {tr("Yu Mincho"), tr("Yu Gothic")};
    QStringList installed;
    for (const QString &name : {tr("Microsoft YaHei"), tr("SimHei"), QStringLiteral("Arial")}) {
        if (isFontInstalledInService(name))
            installed.append(name);
    }
    return installed;
}

bool VOlfPinFontMgr::isFull() const
{
    return m_fonts.size() >= menulistconfig::pinFontViewMaxItemCount();
}

bool VOlfPinFontMgr::isPinned(const PlumeFont &font) const
{
    return std::any_of(m_fonts.begin(), m_fonts.end(),
                       [&font](const PlumeFont &pinned) { return pinned.name == font.name; });
}

void VOlfPinFontMgr::pinFont(const PlumeFont &font)
{
    if (isPinned(font))
        return;
    // The font may belong to a row that one receiver deletes before the next is told.
    const PlumeFont pinned = font;
    m_fonts.prepend(pinned);
    m_fonts = m_fonts.mid(0, std::max(menulistconfig::pinFontViewMaxItemCount(), 1));
    emit sigPinFontChanged(pinned, true);
    save();
}

void VOlfPinFontMgr::unpinFont(const PlumeFont &font)
{
    if (!isPinned(font))
        return;
    // A copy, as in pinFont.
    const PlumeFont unpinned = font;
    const auto kept = removeFontsByName(m_fonts.begin(), m_fonts.end(), unpinned);
    m_fonts.erase(kept, m_fonts.end());
    emit sigPinFontChanged(unpinned, false);
    save();
}

void VOlfPinFontMgr::save() const
{
    writeCachedFontList(listKey(), m_fonts);
    vrt::vcc::flushWrite(firstUseKey(), false);
}
