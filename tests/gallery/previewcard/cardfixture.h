#pragma once

#include "foundation/host/vplumejsapi/volfontfontdata.h"
#include "gallery/previewcard/volfontpreviewwidget.h"

#include <QCursor>

// A font card beside a narrow list, on the test screen of 800 by 600, with the pointer on the list.
struct CardFixture
{
    explicit CardFixture(int listX = 100)
    {
        list.setGeometry(listX, 100, 100, 400);
        list.show();
        QCursor::setPos(listX + 50, 300);
        VPlumePreviewData data;
        data.placement = PlacedBySubclass;
        data.cardSize = {370, 274};
        data.pictureSize = {354, 220};
        card = new VOlFontPreviewWidget(&list, data);
    }

    void show(const QString &name = "Lato", qint64 id = 7, const QString &address = {},
              const QString &file = {})
    {
        VOlFontFontData font;
        font.m_fontName = name;
        font.m_fontID = id;
        card->showPreview(font, address, file);
    }

    QWidget list{nullptr, Qt::FramelessWindowHint};
    VOlFontPreviewWidget *card;
};
