#pragma once

#include "foundation/host/nuolite/vlitewidget.h"
#include "menulist/data/fontssetdata.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/shell/popup/panelhelpers.h"

#include <QElapsedTimer>

class QStackedWidget;
class VOlfLoadingStatusWidget;
class VOlfMenuListFontsSetView;

// The side panel of the drop-down. It fetches the store's font sets when it is made, and shows a loading or
// failure page until it has them.
class VOlfMenuListFontsSetPanel : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfMenuListFontsSetPanel(QWidget *parent);

    // Both wait for the sets. The first takes a part of a title, and proposes to download that set.
    void showFontsSetByTitle(const QString &title);
    void scrollToFontsSetByTag(const QString &tag);

signals:
    // On the GUI thread, when the user clicks the retry button of the failed page; the panel loads again.
    void sigRetryBtnClick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void loadFontsSets();
    void onLoaded(const QList<FontsSetData> &sets);
    void onLoadFailed();
    bool isViewShown() const;
    void runWhenViewShown(PendingActions::Action action);
    void proposeFontsSet(const QString &title);
    void onTypeIconChanged(TypeIcon type);

    QStackedWidget *m_pages;
    VOlfLoadingStatusWidget *m_statusPage;
    VOlfMenuListFontsSetView *m_view;
    QElapsedTimer m_sinceShown;
    QElapsedTimer m_sinceLoadStarted;
    PendingActions m_pendingActions;
};
