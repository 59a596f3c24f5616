#pragma once

#include <QObject>

// Whether preview cards stay open, for inspection, until Escape is pressed. Read once in a process.
bool isPreviewDebugMode();

// Watches the whole application for the Escape key, from the first call of instance() on.
class VPlumeCommonPreviewDebug : public QObject
{
    Q_OBJECT
public:
    static VPlumeCommonPreviewDebug *instance();

signals:
    // On the GUI thread, when Escape is pressed and again when it is released, in any window.
    void escapePress();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    VPlumeCommonPreviewDebug();
};
