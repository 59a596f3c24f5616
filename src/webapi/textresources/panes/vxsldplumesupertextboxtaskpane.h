#pragma once

#include "webapi/textresources/panes/vxplumetexttaskpane.h"

// The presentation's super text box pane, whose page's tab follows the selected shape.
class VxSldPlumeSuperTextBoxTaskPane : public VxPlumeTextTaskPane
{
    Q_OBJECT
public:
    // The page numbers its tabs alike.
    enum TextKind { OtherText = 0, TextBox = 1, ParagraphIcon = 4 };

    using VxPlumeTextTaskPane::VxPlumeTextTaskPane;

    static TextKind textKindOf(const VPlumeShapeInfo &shape);
    // Asks the host for the selected shape, and gives its kind.
    TextKind refreshShapeInfo();
    void notifyTabInfoChange(TextKind pageType, TextKind selectTab);

public slots:
    // Acts on the next turn of the event loop, and only if the shape or its text has changed.
    void notifySelectedShapeInfo(const VPlumeShapeInfo &shape, bool force = false) override;
    void onWebScriptReady();

protected:
    VxTpPlumeTextJsApi *createTextJsApi() override;

private:
    void followShape(const VPlumeShapeInfo &shape);
    QString selectedShapeText() const;
    int queryViewType() const;
    void pushViewType(int viewType);

    int m_viewType = 0;
    VPlumeShapeInfo m_shapeInfo;
    QString m_lastText;
};
