#pragma once

#include "foundation/host/vplumejsapi/volfontfontdata.h"
#include "foundation/usage/usageevents.h"

// Reports that the user has applied a cloud font. `fields` say from where.
inline void postFontUse(const VOlFontFontData &font, QMap<QString, QString> fields)
{
    const QString id = QString::number(font.m_fontID);
    // The collecting side knows the keys in these spellings, the blank after "font_id" included.
    fields.insert({{"font_source_id", id},
                   {"source_staus_id", QString::number(font.getFontTypeColloInfo())},
                   {"font_id ", id},
                   {"bold_name", font.m_fontFamily},
                   {"font_bold_name", font.m_fontWeight}});
    postEventWithAbTest("plume_font_commonality_used", fields);
}
