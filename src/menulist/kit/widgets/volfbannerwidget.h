#pragma once

#include "foundation/host/nuolite/vlitewidget.h"

class VLiteClickableLabel;
class VLiteCloseButton;
class VLiteLabel;

// A notice above the sections: a text, a link and a close button. Closing is left to the owner.
class VOlfBannerWidget : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfBannerWidget(QWidget *parent = nullptr);

    // Call it once.
    void setupUi(bool withIcon);
    void setStaticText(const QString &text);
    // An empty text hides the link.
    void setClickableText(const QString &text);

signals:
    // The link was clicked.
    void sigTextClicked();
    // The close button was clicked.
    void sigCloseClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void layOut(bool withIcon);

    VLiteLabel *m_staticLabel;
    VLiteClickableLabel *m_clickableLabel;
    VLiteCloseButton *m_closeButton;
};
