#pragma once

#include <QDialog>

class QStackedLayout;
class VxMissFontShadowBorder;

// A route of the missing-fonts page in a frameless modal dialog, centred over its main window. It deletes
// itself when it is closed, and then tells the pages.
class VxMissFontModalWidget : public QDialog
{
    Q_OBJECT
public:
    VxMissFontModalWidget(QWidget *parent, const QString &route);
    ~VxMissFontModalWidget() override;

    // In design pixels, for a screen with that much room. The room may be empty.
    static QSize logicalSizeFor(const QSize &available);

protected:
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void initUi();
    void loadRoute(const QString &route);
    void centreOverMainWindow();

    QStackedLayout *m_stack = nullptr;
    VxMissFontShadowBorder *m_shadow = nullptr;
};
