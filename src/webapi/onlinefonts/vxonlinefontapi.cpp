/*
 * Answers the calls that online-font pages share, such as closing their window or reading the
 * setting for missing fonts, and supplies the windows that such pages open. Each object joins the
 * shared helper on construction and leaves it on destruction, so the helper holds no pointer to a
 * dead one. Window calls go through a guarded pointer to the hosting widget.
 */
#include "webapi/onlinefonts/vxonlinefontapi.h"

#include "controller/volfontcontroller.h"
#include "foundation/host/nuolite/vxcommonwebdialog.h"
#include "foundation/host/vplumejsapi/vplumewebwidget.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "webapi/onlinefonts/volfontwebpageapi.h"

namespace {

constexpr char kAutoGotoKey[] = "autoGotoMissFont";
constexpr int kNewWindowMargin = 20;

// The window of a page that an online-font page opens.
class VxCommonWebDialogCef : public nuolite::VxCommonWebDialog
{
public:
    using VxCommonWebDialog::VxCommonWebDialog;

protected:
    nuolite::VxCommonJsApi *createJsApi() override { return new VOlFontWebpageApi(container(), this); }
};

} // namespace

VxOnlineFontApi::VxOnlineFontApi(VxWebViewContainer *container, QWidget *parent)
    : VPlumeTextJsApi(container, parent)
    , m_hostingWidget(parent)
{
    nuolite::VxCommonJsApiHelper::instance()->addApi(this);
}

VxOnlineFontApi::~VxOnlineFontApi()
{
    nuolite::VxCommonJsApiHelper::instance()->removeApi(this);
}

QWidget *VxOnlineFontApi::widgetParent()
{
    return relatedMainWindow(this);
}

QWidget *VxOnlineFontApi::createNewUrlWidget(QWidget *parent, int width, int height, bool modal,
                                             bool resizable)
{
    // An object from this factory has no hosting widget, so its closeWindow and isReady do
    // nothing. The dialog's own createJsApi makes the fuller script object, with the dialog as its
    // host.
    const auto createBareApi = [](VxWebViewContainer *view) { return new VxOnlineFontApi(view, nullptr); };
    return new VxCommonWebDialogCef(createBareApi, parent, width, height, modal, resizable, kNewWindowMargin);
}

QString VxOnlineFontApi::getModuleName() const
{
    return "plume_font";
}

QString VxOnlineFontApi::moduleTag() const
{
    return "font";
}

void VxOnlineFontApi::boardcastCustomMessage(VxWebViewJSContext &context)
{
    nuolite::VxCommonJsApiHelper::instance()->boardcastCustomMessage(this, context);
}

void VxOnlineFontApi::closeWindow(VxWebViewJSContext &)
{
    if (m_hostingWidget)
        m_hostingWidget->close();
}

void VxOnlineFontApi::querySupportInterface(VxWebViewJSContext &context)
{
    static const QVariantList supported{"c64CodecEncode", "dataWarehouseSend"};
    setResult(context, supported);
}

void VxOnlineFontApi::getAutoGotoMissFont(VxWebViewJSContext &context)
{
    setResult(context, QVariantMap{{kAutoGotoKey, VOlFontController::isAutoGotoMissFont()}});
}

void VxOnlineFontApi::setAutoGotoMissFont(VxWebViewJSContext &context)
{
    // A call without the key turns the setting on: {} stores true, and only a value that converts
    // to false turns it off.
    VOlFontController::setAutoGotoMissFont(parseContextArgs(context).value(kAutoGotoKey, true).toBool());
}

void VxOnlineFontApi::isReady(VxWebViewJSContext &)
{
    // The cast gives null for a missing host as well as for one of another class, and the call
    // then has no effect.
    if (auto *widget = qobject_cast<VPlumeWebWidget *>(m_hostingWidget))
        widget->showWebWidget();
}
