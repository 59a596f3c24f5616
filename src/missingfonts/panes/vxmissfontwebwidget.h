#pragma once

#include "foundation/host/nuolite/vcefviewwidget.h"

// The view of the missing-fonts page, in the task pane or in the modal dialog. While it shows, the download
// toast keeps out of the way, because the page reports the same.
class VxMissFontWebWidget : public VCefViewWidget
{
    Q_OBJECT
public:
    static constexpr char kViewName[] = "TpPlumeMissFont";

    explicit VxMissFontWebWidget(QWidget *parent);

    // Every load after the process's first gets a number added to its view name.
    void loadPage(const QString &address, const QString &viewName, bool takeFocus, bool closeOnEscape,
                  bool closableWhileWaiting);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    QWidget *createWaitingWidget() override;

private slots:
    void onloadFinished(bool ok);

private:
    bool m_closableWhileWaiting = false;
};

// The address of a route of the missing-fonts page. Whatever the route holds, it names no other file.
QString missFontPageUrl(const QString &route);

// A hidden view that loads the pane's page on the next turn of the event loop; null without a parent.
VxMissFontWebWidget *createMissFontWebWidget(QWidget *parent);
// The view in the main window that the widget belongs to, or null.
VxMissFontWebWidget *findMissFontWebWidget(const QWidget *widget);
bool isMissFontWebWidgetVisible(const QWidget *widget);
