#pragma once

#include "menulist/data/bubbles/vbubblewidgetbase.h"

// Introduces the font sets.
class VGuideBubbleWidget : public VBubbleWidgetBase
{
    Q_OBJECT
public:
    VGuideBubbleWidget(QWidget *parent, const QString &titleText, const QString &mainText,
                       const QString &acceptText, const QString &spyName, const EventFields &reportParams);

    // Loads its fonts and its picture, so that its first showing finds them ready.
    static void loadAhead();

protected:
    std::optional<EventFields> usageFields() const override;

private:
    EventFields m_reportParams;
};
