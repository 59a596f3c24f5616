#pragma once

#include "foundation/host/nuolite/vlitelabel.h"

namespace vd {

// The design library's label: rich text in the colours of a theme class.
class VDLabel : public VLiteLabel
{
    Q_OBJECT
public:
    explicit VDLabel(QWidget *parent = nullptr);
};

} // namespace vd
