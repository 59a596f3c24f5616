#pragma once

#include "menulist/data/bubbles/vbubblewidgetbase.h"

// Proposes to download the font set that suits the scene of the document being written.
class VOlfFontSetDownloadGuideWidget : public VBubbleWidgetBase
{
    Q_OBJECT
public:
    VOlfFontSetDownloadGuideWidget(QWidget *parent, const QString &scene);

protected:
    std::optional<EventFields> usageFields() const override;
};
