#include "foundation/host/nuolite/vxcommonwebdialog.h"

namespace nuolite {

VxCommonWebDialog::VxCommonWebDialog(JsApiCreator creator, QWidget *parent, int width, int height, bool modal,
                                     bool resizable, int screenMargin)
    : VxCommonWebWidget(parent, "webdialog")
    , m_creator(std::move(creator))
{
    constexpr QSize kSmallest(200, 120);
    setWindowFlags(Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    const QSize room = screen()->availableSize() - 2 * QSize(screenMargin, screenMargin);
    resize(QSize(width, height).expandedTo(kSmallest).boundedTo(room));
    if (!resizable)
        setFixedSize(size());
}

VxCommonJsApi *VxCommonWebDialog::createJsApi()
{
    return m_creator ? m_creator(container()) : VxCommonWebWidget::createJsApi();
}

} // namespace nuolite
