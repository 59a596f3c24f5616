#pragma once

#include "foundation/host/vshell/vgallerymodelabstractitem.h"

// Shared by a row and its model. A list may hold ten thousand of these.
struct VGalleryModelAbstractItem::Private
{
    QString text;
    QString detail;
    QIcon icon;
    QIcon hoveredIcon;
    // The model while it lists the row, and where the row last stood there.
    VGalleryAbstractModel *list = nullptr;
    int indexHint = -1;
    int vSpace = 0;
    bool visible = true;
    bool enabled = true;
    bool selectable = true;
    bool hovered = false;
    bool checked = false;
    bool fixed = false;
    bool newLine = false;
    bool inExpandingRight = false;
};
