#pragma once

#include "webapi/onlinefonts/volfontwebpageapi.h"

#include <QPointer>

class VOlFont;

// The script object of the classic drop-down's search page. It adds what ties the page to the drop-down
// beneath it: the search box, the live preview and the preview card. Without its section, the slots that need
// one do nothing.
class VOlFontSearchWebpageApi : public VOlFontWebpageApi
{
    Q_OBJECT
public:
    VOlFontSearchWebpageApi(VxWebViewContainer *container, QWidget *parent);

    void setOwner(VOlFont *owner);

    // {"total", "data"}, as the page lists installed fonts.
    static QVariantMap installedMatches(const QString &keyword);
    // The section may be null.
    static void endLivePreview(const VOlFont *section);

signals:
    // From inside setLineEditText: the page's text for the search box.
    void sigSetLineEditText(const QString &text);
    // From inside hideSearchPage: the page asked to be hidden.
    void sigHideSearchPage();

public slots:
    virtual void searchInstalledFont(VxWebViewJSContext &context);
    virtual void setLineEditText(VxWebViewJSContext &context);
    void gotoMissFontDlg(VxWebViewJSContext &context);
    void getHoverPreviewStatus(VxWebViewJSContext &context) override;
    void showHoverPreview(VxWebViewJSContext &context) override;
    void hideHoverPreview(VxWebViewJSContext &context) override;
    void applyFont(VxWebViewJSContext &context) override;
    void enterLivePreview(VxWebViewJSContext &context);
    void leaveLivePreview(VxWebViewJSContext &context);
    void applyLivePreview(VxWebViewJSContext &context);
    void focusInWebView(VxWebViewJSContext &context);
    void getPreVlm(VxWebViewJSContext &context);
    void setPreVlm(VxWebViewJSContext &context);
    void hideSearchPage(VxWebViewJSContext &context);

protected:
    void applyFontAndReport(const QString &fontName) override;

private:
    // The drop-down's row of the call's "fontName"; -1 unless that font is ready for use.
    int usableRowOf(const VxWebViewJSContext &context) const;

    QPointer<VOlFont> m_owner;
};
