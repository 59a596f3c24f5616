#pragma once

#include <QWidget>

#include <memory>

// A drop shadow around a window, its host. It is a window of its own that shows, moves and hides with the
// host, takes no input and never covers the host. It reaches beyond the host by its shadow width plus its
// larger offset on every side. Lengths are widget pixels.
class VLiteShadowBorder : public QWidget
{
    Q_OBJECT
public:
    // Each style sets the shadow width: 8, 16 and 48 design pixels.
    enum FundamentalStyle { SmallShadow = 1, MediumShadow = 2, LargeShadow = 3 };

    VLiteShadowBorder(QWidget *parent, QWidget *host, bool outlined = true, int shadowWidth = 10,
                      const QString &name = {});
    ~VLiteShadowBorder() override;

    QWidget *hostWidget() const;

    void setFundamentalStyle(FundamentalStyle style);
    void setFundamentalShadowWidth(int width);
    void setFundamentalShadowOffset(const QPoint &offset);
    void setFundamentalShadowColor(const QColor &color);
    void setActiveBorderColor(const QColor &color);
    void setRadius(int radius);
    int radius() const;
    // Says that the host has rounded corners, so that the shadow shows in them.
    void setCornerShrinkedHost(bool on);
    void setCornerShrinkedHostBackground(const QColor &color);
    void setCornerShrinkedHostBorder(const QColor &color);
    // The part of the host's edge that the shadow may cover.
    void setHostShrinkMargins(const QMargins &margins);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
