#pragma once

#include <QWidget>

#include <memory>

// A ring that turns, while it is visible, to say that something is being waited for.
class VLiteProgressRing : public QWidget
{
    Q_OBJECT
public:
    enum WaitingAnimation { NoAnimation = 0, SteadyArc = 1, BreathingArc = 2 };

    explicit VLiteProgressRing(QWidget *parent = nullptr);
    ~VLiteProgressRing() override;

    void setWaitingAnimation(WaitingAnimation animation);
    // The arc fades out towards its end.
    void setTailStyle(bool on);
    // The arc grows from nothing when the ring appears.
    void setStartupAnimationEnabled(bool on);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
