#pragma once

#include "webapi/textresources/vplumetextjsapi.h"

// The script object of the bullets drop-down.
class VOnlineBulletJsApi : public VPlumeTextJsApi
{
    Q_OBJECT
public:
    using VPlumeTextJsApi::VPlumeTextJsApi;

    // The main window, because the drop-down closes as soon as another window opens.
    QWidget *widgetParent() override;
    QString getModuleName() const override;

public slots:
    void openOnlineBullet(VxWebViewJSContext &context);
    // Every answer has a new "entry_id".
    void getEntranceVLM(VxWebViewJSContext &context) override;

signals:
    // From inside openOnlineBullet: the page asks for the bullets task pane.
    void openOnlineBulletTaskPane();

protected:
    int applyResourceFile(const TextResourceArgs &resource) override;
    QString moduleTag() const override;
};
