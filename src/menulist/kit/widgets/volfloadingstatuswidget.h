#pragma once

#include "foundation/host/nuolite/vlitewidget.h"

class QStackedWidget;
class VOlfProgressRingWidget;

// Stands in for a list that is loading, has failed to load or has nothing to show. Each page is made on first
// use.
class VOlfLoadingStatusWidget : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfLoadingStatusWidget(QWidget *parent = nullptr);
    // So that the failed page does not wait for its font when it first shows.
    static void loadFontsAhead();

    void showLoading();
    void showFailed();
    void showNoMatch();

    // These leave the current page as it is.
    VOlfProgressRingWidget *loadingPage();
    QWidget *failedPage();
    QWidget *noMatchPage();

signals:
    // The retry button of the failed page was clicked.
    void sigRetryBtnClicked();

private:
    void addPage(QWidget *page, const QString &name);

    QStackedWidget *m_pages;
    VOlfProgressRingWidget *m_loadingPage = nullptr;
    QWidget *m_failedPage = nullptr;
    QWidget *m_noMatchPage = nullptr;
};
