#pragma once

#include "foundation/host/vplumejsapi/vplumewebwidget.h"

#include <QPointer>

class VOlFont;
class VOlFontSearchWebpageApi;
class VOlFontSearchWidget;

// Hosts the web page on which the classic drop-down shows search results, and tells the page of searches and
// of being shown and hidden.
class VOlFontSearchWebWidget : public VPlumeWebWidget
{
    Q_OBJECT
public:
    // The section and the box may be null, and may go first.
    VOlFontSearchWebWidget(QWidget *parent, VOlFont *owner, VOlFontSearchWidget *searchWidget);

    void init(const QString &address, const QString &pageName, bool showWaiting,
              nuolite::JsApiFlag flag) override;
    // Only after init.
    void setEntrance(const QString &entry);

    // Both wait for a page that is still loading.
    void pushUIEvent(const QString &action, const QVariantMap &params);
    // Adds the installed fonts that match the "keyword".
    void pushSearch(const QVariantMap &searchParams);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    nuolite::VxCommonJsApi *createJsApi() override;
    QUrl getErrorPage() override;

private:
    QPointer<VOlFontSearchWebpageApi> m_jsApi;
    QPointer<VOlFont> m_owner;
    QPointer<VOlFontSearchWidget> m_searchWidget;
};
