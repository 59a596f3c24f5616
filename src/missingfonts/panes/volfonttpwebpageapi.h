#pragma once

#include "foundation/host/vshell/vcorenotify.h"
#include "missingfonts/vhighlightmissfontswitchlogic.h"
#include "webapi/onlinefonts/volfontwebpageapi.h"

// The script object of the classic font pane. It follows the active document of the pane's main window,
// pushing "activeTabChange" when that or its missing fonts change, and works the highlight switch.
class VOlFontTpWebpageApi : public VOlFontWebpageApi,
                            public VCoreNotifyFilterBase,
                            public VHighLightMissFontSwitchConnecter
{
    Q_OBJECT
public:
    VOlFontTpWebpageApi(VxWebViewContainer *container, QWidget *pane);

    void setEntryInfo(const QStringList &entries);
    void checkActiveDocumentLater();

    int OnCoreNotifyFilter(const nuoNotify &notice) override;

public slots:
    void showFontMissDlg(VxWebViewJSContext &context);
    void gotoOnlineFontDlg(VxWebViewJSContext &context);
    void onDocActive();
    void onUpdateDocMissFont(IVDocument *document);
    void notifyPageRoute(VxWebViewJSContext &context);
    void setHighLightFontMissSwitch(VxWebViewJSContext &context);
    void getHighLightFontMissSwitch(VxWebViewJSContext &context);

protected:
    void applyFontAndReport(const QString &fontName) override;

private:
    void announceDocument();
    void onDocumentClosing(IVDocument *document);

    IVDocument *m_document = nullptr;
    QString m_entryId;
};
