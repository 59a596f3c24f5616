#pragma once

#include "foundation/host/nuolite/vlitewidget.h"

#include <QIcon>
#include <QPointer>
#include <QVariantMap>

class QLabel;
class QPropertyAnimation;
class VLiteLabel;

struct VOlFontGalleryTipInfo
{
    enum Kind { Success = 0, Failure = 1 };

    int kind = Success;
    QIcon icon;
    QString text;
    // The tip shows none of these.
    QString actionText = {};
    QString fontId = {};
    QVariantMap report = {};
};

// An icon and a line of text above the active document, which fade away unless the pointer holds them.
class VOlFontGalleryTip : public VLiteWidget
{
    Q_OBJECT
public:
    // Inside a font box, the tip moves under that box's popup and hides and shows with the box.
    explicit VOlFontGalleryTip(QWidget *parent);

    // Shows nothing, and never finishes, when there is no document view to show it over.
    void showInfo(const VOlFontGalleryTipInfo &info);
    const VOlFontGalleryTipInfo &info() const { return m_info; }

signals:
    // The fade has ended, whether or not the tip was still visible.
    void sigFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void onAnimationFinished();

private:
    void attachToComboBox();
    QWidget *activeView() const;
    void restartFade();

    QLabel *m_iconLabel;
    VLiteLabel *m_textLabel;
    QPropertyAnimation *m_fade;
    // Held as a plain widget, because it still sends events while its own class is already destroyed.
    QPointer<QWidget> m_comboBox;
    VOlFontGalleryTipInfo m_info;
};
