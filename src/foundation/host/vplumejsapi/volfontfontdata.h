#pragma once

#include <QStringList>
#include <QVariantMap>

// The host's record of one online font. A font is known when its id is above 0.
struct VOlFontFontData
{
    enum FontType { PlainFont = 0, VipFont = 1, BusinessFont = 2, VipBusinessFont = 3 };

    bool isVipFont() const;
    bool isBusinessFont() const;
    bool isFreeFont() const;

    // One of FontType.
    int getFontType() const;

    // The font's type as usage events number it.
    int getFontTypeColloInfo() const;

    // Sets the VIP and business flags from PlumeFont::type.
    void setKindFlags(int plumeFontType);

    QVariantMap toFontInfoMap() const;

    // Records are equal when they name the same font: the same name and id.
    bool operator==(const VOlFontFontData &other) const;

    QString m_fontName;
    qint64 m_fontID = -1;
    bool m_vipFont = false;
    float m_fontPrice = 0;
    bool m_businessFont = false;
    QString m_fontWeight; // The server's "font_bold_name".
    QString m_fontFamily; // The server's "bold_name".
    QStringList m_privilegeNames;
    QString m_md5;
    QString m_policy;
    QString m_authorId;
};
