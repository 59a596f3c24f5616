#pragma once

#include "foundation/host/vshell/vpopupwidget.h"

class VOlFont;
class VOlFontSearchWebWidget;
class VOlFontSearchWidget;

// The popup that holds a search box's page of results. The section lays it over its drop-down.
class VOlFontSearchResultWidget : public VCefPopupWidgetEx
{
    Q_OBJECT
public:
    // A sibling of the box. The owner may be null.
    VOlFontSearchResultWidget(VOlFontSearchWidget *box, VOlFont *owner);

    VOlFontSearchWebWidget *webWidget() const { return m_webWidget; }

private:
    VOlFontSearchWebWidget *m_webWidget;
};
