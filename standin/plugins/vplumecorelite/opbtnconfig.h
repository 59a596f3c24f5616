#pragma once

#include "foundation/host/vplumecorelite/ivplumeopbtnconfig.h"

// The tags of store resources. They are built in, and the same in every scene.
class OpBtnConfig final : public IVPlumeOpBtnConfig
{
    Q_OBJECT
public:
    void setScene(const QString &) override {}
    void update() override;
    Looks looks() const override { return m_looks; }
    void release() override { delete this; }

private:
    Looks m_looks;
};
