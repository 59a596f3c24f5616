#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QList>
#include <QMetaType>

// A named group of fonts that are offered together. Sets are equal when their titles are.
struct FontsSetData
{
    bool operator==(const FontsSetData &other) const { return title == other.title; }
    bool operator!=(const FontsSetData &other) const { return !(*this == other); }

    QString title;
    QList<PlumeFont> lstFonts;
};

Q_DECLARE_METATYPE(FontsSetData)
