#include "search/classic/volfontsearchresultwidget.h"

#include "foundation/network/webpages.h"
#include "foundation/usage/popupposition.h"
#include "search/classic/volfontsearchwebwidget.h"
#include "search/classic/volfontsearchwidget.h"

VOlFontSearchResultWidget::VOlFontSearchResultWidget(VOlFontSearchWidget *box, VOlFont *owner)
    : VCefPopupWidgetEx(box->parentWidget(), 0, Qt::Tool | Qt::FramelessWindowHint)
    , m_webWidget(new VOlFontSearchWebWidget(this, owner, box))
{
    setProperty("qtspyName", "VOlFontSearchResultWidget");
    setContentWidget(m_webWidget);
    m_webWidget->init(searchPageUrl(), "glyphora_searchweb", true, nuolite::WithJsApi);
    m_webWidget->setEntrance(popupPositionName(box));
    hide();
}
