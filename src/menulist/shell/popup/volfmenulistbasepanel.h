#pragma once

#include "foundation/host/nuolite/vlitewidget.h"
#include "menulist/kit/rows/fontrowsurroundings.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <functional>

class QStackedLayout;
class QTimer;
class VLiteButton;
class VLiteLineEditor;
class VOlFontSearchNativeWidget;
class VOlfMenuKeyControl;
class VOlfMenuListView;
struct BubbleConfig;

// The panel that the drop-down always shows: the search box and the side panel's button, and below them
// either the list of sections or the search page.
class VOlfMenuListBasePanel : public VLiteWidget, public FontRowPanel
{
    Q_OBJECT
public:
    enum CloseMethod { ClickOutside = 0, PressEsc = 1, SelectFont = 2 };

    explicit VOlfMenuListBasePanel(QWidget *parent);

    VOlfMenuListView *listView() const { return m_listView; }
    bool isListPageShown() const;
    // How the drop-down is about to close, for its usage event.
    void setCloseMethodSelectFont() override { m_closeMethod = SelectFont; }
    void setCloseByEsc();

protected:
    // Sees the events of the whole application while the panel is shown.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void createSearchBox();
    void createFontSetButton();
    void createPages();
    void createKeyControl();
    void updateFontSetButton(bool open);

    void onSearchTextChanged(const QString &text);
    void onTimeOut();
    void onTryFocusTextEdit();
    void onTypeIconChanged(TypeIcon type);

    void requestGuideBubble();
    void offerGuideBubble(const BubbleConfig &config);
    void showGuideBubble(const BubbleConfig &config);

    void onInfoCollectDisplay();
    void onInfoCollectHide(CloseMethod method);
    void onInfoCollectFontSetBtn(bool open);
    void onInfoCollectScrollAareaChanged(bool byKey);

    VLiteLineEditor *m_searchBox = nullptr;
    VLiteButton *m_fontSetButton = nullptr;
    VOlfMenuListView *m_listView = nullptr;
    VOlFontSearchNativeWidget *m_searchPage = nullptr;
    QStackedLayout *m_pages = nullptr;
    QTimer *m_searchDelay = nullptr;
    VOlfMenuKeyControl *m_keyControl = nullptr;
    qint64 m_displayTime = 0;
    CloseMethod m_closeMethod = ClickOutside;
    int m_scrollCount = 0;
    // Since the last show. The guide bubble's answer, when it comes before that paint, waits for it.
    bool m_painted = false;
    std::function<void()> m_guideBubbleAnswer;
};
