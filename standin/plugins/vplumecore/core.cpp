#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vplumeorbclienteventer.h"
#include "foundation/host/nuolite/vxloggerlite.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "host/documents/coreapplication.h"
#include "host/documents/document.h"
#include "host/documents/shapeinfo.h"
#include "host/session/httpcall.h"
#include "plugins/vplumecore/recentrecordsdialog.h"
#include "plugins/vplumecore/textresources.h"

using standin::HttpCall;

namespace {

constexpr int kExcerptLength = 300;
constexpr int kCompactBelowHeight = 640;
constexpr char kSwitchPrefix[] = "vplumecore/";

VxMainWindow *windowOf(const QObject *object)
{
    const VxApplication *application = VxApplication::instance();
    return application ? application->findRelativeMainWindowX(object) : nullptr;
}

Document *documentOf(const QObject *object)
{
    const VxMainWindow *window = windowOf(object);
    return window ? Document::from(window->activeDocument()) : nullptr;
}

QVariantMap describeDocument(const QString &function)
{
    const Document *document = CoreApplication::instance()->activeDocument();
    if (!document)
        return {};
    if (function == "docTemplateId")
        return {{"template_id", document->isOfficial() ? "official" : "normal"}};

    const QString text = document->plainText().simplified();
    const QString excerpt = text.left(kExcerptLength);
    if (function == "docContent")
        return {{"docName", document->title()},
                {"firstLine", text.left(kExcerptLength / 10)},
                {"pageContent", excerpt}};
    return {{"general_data", QVariantMap{{"doc_name", document->title()}, {"page_text", excerpt}}}};
}

bool isSlideShowPlaying(qint64 widgetAddress)
{
    // The address comes as a number, so it is trusted only when a living widget has it.
    const QWidgetList widgets = QApplication::allWidgets();
    const auto widget =
        std::find_if(widgets.begin(), widgets.end(), [widgetAddress](const QWidget *candidate) {
            return reinterpret_cast<qint64>(candidate) == widgetAddress;
        });
    const VxMainWindow *window = windowOf(widget == widgets.end() ? nullptr : *widget);
    return window && window->property("slideShow").toBool();
}

// The pages hear of it twice under the callback's name: with nothing when it begins, and then with the
// service's reply as "body" or with an "error".
bool recognisePicture(const QString &path, const QString &callback)
{
    QFile picture(path);
    if (!picture.open(QIODevice::ReadOnly))
        return false;
    HttpCall::Request request = HttpCall::get("/proxy/cloudfont/pc/v1/ttf_recognize",
                                              {{"filename", QFileInfo(path).completeBaseName()}});
    request.verb = "POST";
    request.headers = {{"Content-Type", "application/octet-stream"}};
    request.body = picture.readAll();

    const auto report = [callback](const QVariantMap &news) {
        plume::web2::VPlumeOrbClientEventer::instance()->onOrbPushUIEvent(callback, news);
    };
    auto *call = new HttpCall(request, QCoreApplication::instance());
    QObject::connect(call, &HttpCall::succeeded, call, [report](const QByteArray &reply) {
        report({{"body", QString::fromUtf8(reply)}});
    });
    QObject::connect(call, &HttpCall::failed, call, [report](const DownloadFailInfo &info) {
        report({{"error", info.description}});
    });
    report({});
    return true;
}

class TextService final : public IVPlumeTextService
{
public:
    // The stand-in has no vertical text.
    bool isTextBoxHorizontal(QWidget *window) override { return selectedShapeInfo(window).isSelected; }

    VPlumeShapeInfo selectedShapeInfo(QWidget *window) override
    {
        return selectedShapeInfoOf(documentOf(window));
    }

    IVSelection *selection(QWidget *window) override
    {
        Document *document = documentOf(window);
        return document ? document->selection() : nullptr;
    }

    bool canApplyToShape(IVSelection *selection) override { return selection && selection->shapeCount() > 0; }

    bool isCompactPanel(QWidget *window) override { return window && window->height() < kCompactBelowHeight; }

    QJsonObject similarFontSearchData() override
    {
        const Document *document = documentOf(nullptr);
        return document ? QJsonObject{{"fontName", document->currentFontFamily()}} : QJsonObject();
    }
};

class FeatureService final : public IVPlumeFeatureService
{
public:
    // The stand-in never opens a feature of its own accord.
    void setAutoPopEnabled(bool) override {}

    bool openFeature(QWidget *related, const QVariantMap &parameters) override
    {
        const VxMainWindow *window = windowOf(related);
        return window && window->taskpaneContainer()->openPane(parameters["targetid"].toString(), parameters);
    }
};

class Core final : public IVPlumeCore
{
public:
    QVariantMap invokeFunction(const QString &name, const QVariantMap &arguments) override
    {
        if (name == "docTemplateId" || name == "docContent" || name == "getDocInfoForAIRecommend")
            return describeDocument(name);
        if (name == "isSldPlaying")
            return {{"result", isSlideShowPlaying(arguments["mwObj"].toLongLong())}};
        return {};
    }

    QStringList mapFontNames(const QStringList &names) override { return names; }

    // The stand-in's shop is the add-on's dialog of online fonts: every place that it lacks leads there.
    bool openPlace(const QVariantMap &place, QWidget *related) override
    {
        VxLoggerLite::writeInfo("vplumecore", "openPlace " + JsonHelper::variantMapSerialize(place));
        if (place.value("action") == "discriminatingFont")
            return recognisePicture(place.value("filename").toString(), place.value("callback").toString());
        VxMainWindow *window = windowOf(related);
        if (window && place.value("action") == "mine:font:recent_record") {
            (new RecentRecordsDialog(place.value("appType").toString(), window))->open();
            return true;
        }
        VCommand *shop = window ? window->commands()->command("MoreOnlineFonts") : nullptr;
        if (shop)
            QMetaObject::invokeMethod(shop, &VCommand::trigger, Qt::QueuedConnection);
        return shop;
    }

    bool openTaskPane(const QVariantMap &request, QWidget *related) override
    {
        const QString target = request["targetid"].toString();
        const VxMainWindow *window = windowOf(related);
        return window
               && window->taskpaneContainer()->openPane(target == "TpPlumeMissFont" ? "TpOnlineFont" : target,
                                                        request);
    }

    bool canShowStoreEntry(QWidget *) override
    {
        return !vrt::ventrycontrol::isEntryNeedHide("entry/plume/Store");
    }

    InsertPosition insertPosition(IVDocument *of) override
    {
        const Document *document = Document::from(of);
        if (!document)
            return {};
        return {document->caretPoint(), reinterpret_cast<quintptr>(of), document->caretPosition()};
    }

    IVPlumeTextService *textService() override
    {
        static TextService service;
        return &service;
    }

    IVPlumeFeatureService *featureService() override
    {
        static FeatureService service;
        return &service;
    }

    QStringList supportedFeatures() override { return {"isSupportParagraphIcon"}; }

    int applyResource(const QVariantMap &request) override
    {
        return applyTextResource(documentOf(request["MainWindowRelatedObject"].value<QObject *>()),
                                 request["type"].toString(),
                                 request["extInfo"].toMap().value("resInfo").toMap());
    }

    bool switchValue(const QString &name) override
    {
        return vrt::VPluginsSettings().value(kSwitchPrefix + name).toBool();
    }

    void setSwitchValue(const QString &name, bool on) override
    {
        vrt::VPluginsSettings().setValue(kSwitchPrefix + name, on);
    }
};

} // namespace

extern "C" IVPlumeCore *GetIVPlumeCore()
{
    static Core core;
    return &core;
}
