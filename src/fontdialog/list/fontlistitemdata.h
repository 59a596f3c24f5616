#pragma once

#include "fontdialog/list/fontlistbuttons.h"
#include "foundation/host/vplumejsapi/volfontfontdata.h"

#include <QMetaType>
#include <QPointer>

// The font of a row.
struct FontData
{
    // A font's name, or a label such as "+Heading".
    QString text;
    bool isCloud = false;
    bool isInstalled = false;
    VOlFontFontData fontData;
    // The row comes from a recommendation pool: the font is yet to be downloaded.
    bool isRecommended = false;
};

// One row of a list: a section title, a font or a button.
struct FontListItemData
{
    bool isTitle = false;
    QString title;
    QPointer<VOlFontDlgTitleButtonItem> titleButton;

    bool isFont = false;
    FontData font;

    bool isButton = false;
    QPointer<VFontListButtonItem> button;

    bool isCloudFont() const { return isFont && font.isCloud; }
};

Q_DECLARE_METATYPE(FontListItemData)
