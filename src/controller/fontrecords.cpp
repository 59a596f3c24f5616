#include "controller/fontrecords.h"

#include "foundation/host/vplumejsapi/volfontfontdata.h"

namespace {

template <typename T>
T supplied(const T &fresh, const T &stored)
{
    return fresh == T() ? stored : fresh;
}

} // namespace

VOlFontFontData updatedFontData(const VOlFontFontData &stored, const VOlFontFontData &fresh)
{
    VOlFontFontData font = stored;
    font.m_fontName = fresh.m_fontName;
    font.m_fontID = fresh.m_fontID > 0 ? fresh.m_fontID : stored.m_fontID;
    font.m_vipFont = fresh.isVipFont();
    font.m_businessFont = fresh.isBusinessFont();
    font.m_fontPrice = supplied(fresh.m_fontPrice, stored.m_fontPrice);
    font.m_fontFamily = supplied(fresh.m_fontFamily, stored.m_fontFamily);
    font.m_fontWeight = supplied(fresh.m_fontWeight, stored.m_fontWeight);
    font.m_privilegeNames = supplied(fresh.m_privilegeNames, stored.m_privilegeNames);
    font.m_md5 = supplied(fresh.m_md5, stored.m_md5);
    font.m_policy = supplied(fresh.m_policy, stored.m_policy);
    return font;
}
