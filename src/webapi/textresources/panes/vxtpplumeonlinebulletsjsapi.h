#pragma once

#include "webapi/textresources/panes/vxtpplumetextjsapi.h"

// The script object of the bullets task pane.
class VxTpPlumeOnlineBulletsJSapi : public VxTpPlumeTextJsApi
{
    Q_OBJECT
public:
    using VxTpPlumeTextJsApi::VxTpPlumeTextJsApi;

    // Named after the resource, as in the drop-down, so that both find the same file.
    QString resourceFilePath(const TextResourceArgs &resource) const override;

public slots:
    // Every answer has a new "entry_id", and the current ribbon tab as "pay_source".
    void getEntranceVLM(VxWebViewJSContext &context) override;

protected:
    int applyResourceFile(const TextResourceArgs &resource) override;
    QString moduleTag() const override;
};
