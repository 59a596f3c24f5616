#include "search/classic/volfontsearchwebpageapi.h"

#include "controller/volfontcontroller.h"
#include "foundation/appkind.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "foundation/host/vplumejsapi/volfontfontdata.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vshellevents.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/network/webpages.h"
#include "foundation/usage/popupposition.h"
#include "foundation/vcommonevent.h"
#include "gallery/previewcard/previewcache.h"
#include "gallery/section/volfont.h"
#include "webapi/pageanswer.h"

using Api = VOlFontSearchWebpageApi;

namespace {

void setStatus(VxWebViewJSContext &context, bool status)
{
    Api::setResult(context, QVariantMap{{"status", status}});
}

} // namespace

Api::VOlFontSearchWebpageApi(VxWebViewContainer *container, QWidget *parent)
    : VOlFontWebpageApi(container, parent)
{
    setProperty(kEntranceProperty, "drop_menu");
    setProperty(kDropMenuProperty, true);
}

void Api::setOwner(VOlFont *owner)
{
    m_owner = owner;
}

QVariantMap Api::installedMatches(const QString &keyword)
{
    const QJsonArray fonts = localFontListJson(keyword);
    return {{"total", fonts.size()}, {"data", fonts.toVariantList()}};
}

void Api::searchInstalledFont(VxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QString name = args["fontName"].toString();
    if (args.isEmpty())
        setResult(context, "contextArgs.isEmpty()");
    else if (name.isEmpty())
        setResult(context, "fontName.isEmpty()");
    else
        setResult(context, installedMatches(name));
}

void Api::setLineEditText(VxWebViewJSContext &context)
{
    emit sigSetLineEditText(parseContextArgs(context)["lineEditText"].toString());
    setResult(context, true);
}

void Api::hideSearchPage(VxWebViewJSContext &context)
{
    emit sigHideSearchPage();
    setResult(context, true);
}

void Api::focusInWebView(VxWebViewJSContext &context)
{
    VxWebViewContainer *view = container();
    if (view)
        view->setPageFocus(parseContextArgs(context).value("focus", true).toBool());
    setResult(context, view != nullptr);
}

void Api::gotoMissFontDlg(VxWebViewJSContext &context)
{
    const QStringList entrance{popupPositionName(this), parseContextArgs(context)["position"].toString()};
    if (VOlFontController *controller = VOlFontController::instance())
        controller->showOnlineFontDialog(this, entrance, kUninstallRoute);
    setCallText(context, "ok");
}

void Api::getHoverPreviewStatus(VxWebViewJSContext &context)
{
    const VxApplication *application = VxApplication::instance();
    const bool inCurrentWindow = application && relatedMainWindow(this) == application->currentMainWindow();
    setCallText(context, inCurrentWindow ? "true" : "false");
}

void Api::showHoverPreview(VxWebViewJSContext &context)
{
    if (!m_owner)
        return;
    const QVariantMap args = parseContextArgs(context);
    const QString address = args["url"].toString();
    VOlFontFontData font;
    font.m_fontName = args["title"].toString();
    font.m_fontID = args["id"].toLongLong();
    m_owner->showPreviewFor(font, address,
                            hoverPreviewCachePath("font", QString::number(font.m_fontID), address),
                            "resource_list_cloud", "search_page");
}

void Api::hideHoverPreview(VxWebViewJSContext &)
{
    if (m_owner)
        m_owner->startPreviewTimer();
}

void Api::applyFont(VxWebViewJSContext &context)
{
    if (isPdfApp())
        applyLivePreview(context);
    else
        VOlFontWebpageApi::applyFont(context);
}

void Api::applyFontAndReport(const QString &fontName)
{
    applyFontFrom(fontName, "ornot2");
}

int Api::usableRowOf(const VxWebViewJSContext &context) const
{
    const QString name = parseContextArgs(context)["fontName"].toString();
    if (name.isEmpty() || !m_owner || !m_owner->comboBox() || !m_owner->galleryModel())
        return -1;
    const VxGalleryModelFontItem *row = m_owner->comboBox()->fontItemByName(name);
    return row && row->isDownloaded() ? m_owner->galleryModel()->indexOf(row) : -1;
}

void Api::enterLivePreview(VxWebViewJSContext &context)
{
    const int row = usableRowOf(context);
    if (row >= 0)
        emit m_owner->galleryModel()->indexHovered(row);
    setStatus(context, row >= 0);
}

void Api::endLivePreview(const VOlFont *section)
{
    if (section && section->galleryModel())
        emit section->galleryModel()->indexHovered(-1);
}

void Api::leaveLivePreview(VxWebViewJSContext &context)
{
    endLivePreview(m_owner);
    setStatus(context, true);
}

void Api::applyLivePreview(VxWebViewJSContext &context)
{
    const int row = usableRowOf(context);
    if (row >= 0) {
        m_owner->galleryModel()->clickIndex(row);
        if (VPopupWidget *popup = m_owner->comboBox()->popupWidget())
            popup->hide();
    }
    setStatus(context, row >= 0);
    VCommonEvent closePopups(VCommonEvent::ClosePopup);
    sendPropagatedEvent(parent(), &closePopups, false);
}

void Api::getPreVlm(VxWebViewJSContext &context)
{
    setResult(context, m_owner ? m_owner->preVlm() : QStringLiteral(""));
}

void Api::setPreVlm(VxWebViewJSContext &context)
{
    const QString vlm = parseContextArgs(context)["pre_vlm"].toString();
    const bool stored = m_owner && !vlm.isEmpty();
    if (stored)
        m_owner->setPreVlm(vlm);
    setResult(context, stored);
}
