#pragma once

#include "menulist/data/bubbles/vbubblewidgetbase.h"

// Proposes to download a whole font set with one click.
class VDownloadBubbleWidget : public VBubbleWidgetBase
{
    Q_OBJECT
public:
    VDownloadBubbleWidget(QWidget *parent, const QString &titleText, const QString &mainText,
                          const QString &acceptText, const QString &spyName, const EventFields &reportParams);

protected:
    std::optional<EventFields> usageFields() const override;

private:
    EventFields m_reportParams;
};
