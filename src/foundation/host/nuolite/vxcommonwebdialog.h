#pragma once

#include "foundation/host/nuolite/vxcommonwebwidget.h"

#include <functional>

namespace nuolite {

// A framed window for a page that another page opens. It deletes itself when closed.
class VxCommonWebDialog : public VxCommonWebWidget
{
    Q_OBJECT
public:
    using JsApiCreator = std::function<VxCommonJsApi *(VxWebViewContainer *)>;

    // The window keeps `screenMargin` pixels away from the screen's edges.
    VxCommonWebDialog(JsApiCreator creator, QWidget *parent, int width, int height, bool modal,
                      bool resizable, int screenMargin);

protected:
    VxCommonJsApi *createJsApi() override;

private:
    JsApiCreator m_creator;
};

} // namespace nuolite
