#pragma once

#include "gallery/reminders/volfontmissfontreminder.h"

// A reminder that holds a banner in place of a text, and is as high as that.
class VOlFontBannerAdReminder : public VOlFontMissFontReminder
{
    Q_OBJECT
public:
    using VOlFontMissFontReminder::VOlFontMissFontReminder;

    // Whether there is a banner, and it has something to show.
    bool isAnchorVisible() const;

protected:
    // The banner has the signals sigClickClose() and sigResize(const QSize &), and a bool property "canShow".
    // The add-on has no banner of its own, so this gives null.
    virtual QWidget *createBanner();

    void initUi() override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onResize(const QSize &size);

private:
    QPointer<QWidget> m_banner;
};

// Shows the reminder exactly when its banner has something to show.
void refreshReminderVisibility(VOlFontBannerAdReminder *reminder);
