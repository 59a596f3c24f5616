#pragma once

#include "gallery/previewcard/vplumepreviewdata.h"

#include <QWidget>

// What a preview card needs of its owner. The card owns this object.
class IVPlumeCommonPreviewHost
{
public:
    virtual ~IVPlumeCommonPreviewHost() = default;

    virtual QWidget *GetHostWidget() = 0;
    virtual QString GetModuleName() = 0;
    // The card hides because of a click, a wheel turn or its host going away.
    virtual void NotifyJsHidePreview() = 0;
    virtual bool CallbackToJS(const QString &name, const QString &data, bool flag) = 0;
};

// A floating card that shows one online resource while the pointer rests on it in a list.
class IVPlumeCommonPreviewDlg : public QWidget
{
public:
    using QWidget::QWidget;

    // The widget beside which the card opens, and a PreviewPlacement. A null host changes nothing.
    virtual void setHostWidget(QWidget *host, int placement) = 0;
    virtual void showPreview(const VPlumePreviewData &data) = 0;
    virtual void showPreviewForPicture(const QString &pictureUrl, const QString &pictureId,
                                       const QString &picturePath, bool onlyWhenHostVisible) = 0;
    virtual QString pictureId() const = 0;
    virtual void setResourceTitle(const QString &title) = 0;
    // Whether pictures from files lie on a textured backdrop.
    virtual void setCardFlag(bool texturedBackdrop) = 0;
    virtual void setPixmap(const QPixmap &pixmap) = 0;
    virtual bool isCursorInside() const = 0;
    virtual void hideIfCursorOutside() = 0;
    virtual IVPlumeCommonPreviewHost *previewHost() const = 0;
};
