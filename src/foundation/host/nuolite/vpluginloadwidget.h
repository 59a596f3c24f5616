#pragma once

#include <QWidget>

class QVariantAnimation;

// Covers its parent with a spinner while a page loads.
class VPluginLoadWidget : public QWidget
{
    Q_OBJECT
public:
    // `name` tells the widgets of different pages apart. A progress above 0 (and up to 1) stills the spinner
    // at that share of a turn. The close button closes the parent's window.
    static VPluginLoadWidget *createPluginLoadWidget(QWidget *parent, const QString &name, double progress,
                                                     bool withCloseButton);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VPluginLoadWidget(QWidget *parent, double progress);
    QRect ringRect() const;

    double m_progress;
    QVariantAnimation *m_turn;
};
