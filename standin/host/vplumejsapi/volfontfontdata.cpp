#include "foundation/host/vplumejsapi/volfontfontdata.h"

#include "foundation/host/vplumebase/plumefont.h"

bool VOlFontFontData::isVipFont() const
{
    return m_vipFont;
}

bool VOlFontFontData::isBusinessFont() const
{
    return m_businessFont;
}

bool VOlFontFontData::isFreeFont() const
{
    return getFontType() == PlainFont;
}

int VOlFontFontData::getFontType() const
{
    return (m_vipFont ? VipFont : PlainFont) | (m_businessFont ? BusinessFont : PlainFont);
}

int VOlFontFontData::getFontTypeColloInfo() const
{
    return getFontType() + 1;
}

void VOlFontFontData::setKindFlags(int plumeFontType)
{
    m_vipFont = plumeFontType & PlumeFont::Vip;
    m_businessFont = plumeFontType & PlumeFont::Business;
}

QVariantMap VOlFontFontData::toFontInfoMap() const
{
    return {{"fontName", m_fontName},
            {"fontID", m_fontID},
            {"vipFont", m_vipFont},
            {"fontPrice", double(m_fontPrice)},
            {"businessFont", m_businessFont},
            {"fontWeight", m_fontWeight},
            {"fontFamily", m_fontFamily},
            {"privilegeNames", m_privilegeNames},
            {"md5", m_md5},
            {"policy", m_policy},
            {"authorId", m_authorId}};
}

bool VOlFontFontData::operator==(const VOlFontFontData &other) const
{
    return m_fontID == other.m_fontID && m_fontName == other.m_fontName;
}
