#pragma once

#include "foundation/host/vplumejsapi/vplumewebwidget.h"

#include <QPointer>
#include <QVariantMap>

class VOlFontTpWebpageApi;

// The classic online-font task pane. It tells its page when it is shown and hidden, and has missing fonts
// highlighted only while it shows.
class VOlFontTpWebpageWidget : public VPlumeWebWidget
{
    Q_OBJECT
public:
    static constexpr char kPageName[] = "glyphora_tp";

    explicit VOlFontTpWebpageWidget(QWidget *parent);

    // The first and the second entry by which the user came.
    void setEntryInfo(const QStringList &entries);

public slots:
    void onWebLoadFinish();
    // Leaves the page alone when it shows that address already.
    void onTpNavigateUrl(const QString &address);
    void onSelectPictureAndGoToResCenter(const QVariantMap &params);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    nuolite::VxCommonJsApi *createJsApi() override;
    QWidget *createWaitingWidget() override;

private:
    void announceShown();

    VOlFontTpWebpageApi *m_api = nullptr;
    QPointer<QWidget> m_waitingWidget;
    bool m_shownOnce = false;
};
