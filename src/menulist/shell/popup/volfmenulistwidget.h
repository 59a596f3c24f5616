#pragma once

#include "foundation/host/nuolite/vlitewidget.h"
#include "menulist/data/classify/plumedocumentclassifytype.h"
#include "menulist/shell/popup/panelhelpers.h"

class QPropertyAnimation;
class VOlfMenuListBasePanel;
class VOlfMenuListFontsSetPanel;

// The content of the drop-down: the base panel and, from its first use on, the side panel of font sets. Over
// an official document it opens the side panel by itself, at most once in some days.
class VOlfMenuListWidget : public VLiteWidget
{
    Q_OBJECT
    Q_PROPERTY(int fixedWidth READ width WRITE setFixedWidth)
public:
    explicit VOlfMenuListWidget(QWidget *parent);

    VOlfMenuListBasePanel *basePanel() const { return m_basePanel; }
    bool isListPageShown() const;
    void updateFontListBySystemFontsChange();

    QSize sizeHint() const override;

signals:
    // On the GUI thread, first thing as the widget is shown, before anything of it is refreshed.
    void sigDisplay();
    // On the GUI thread, as the widget is hidden.
    void sigHide();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    int roomBelowFontBox() const;
    void ensureFontsSetPanel();
    void runWhenFontsSetPanelShown(PendingActions::Action action);
    void onFontSetBtnClick(bool open);
    void onResizeFinished();
    void onScrollToFontSetByTag(const QString &tag);
    void tryClassifyDocumentScene();
    void onClassifyDocumentSceneType(PlumeDocumentClassifyType type);

    VOlfMenuListBasePanel *m_basePanel;
    VOlfMenuListFontsSetPanel *m_fontsSetPanel = nullptr;
    QPropertyAnimation *m_widthAnimation;
    PendingActions m_pendingActions;
};
