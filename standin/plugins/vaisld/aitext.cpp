// The presentation's optional AI text plug-in. Loading the library publishes its object.

#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/nuolite/vxcommonjsapi.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/documents/coreapplication.h"
#include "host/documents/document.h"
#include "host/documents/documentcontent.h"
#include "host/vrt/hostconfig.h"

namespace {

constexpr int kLongestHeadline = 30;

QString selectedShapeText()
{
    const Document *document = CoreApplication::instance()->activeDocument();
    const TextShape *shape = document ? document->content()->currentShape() : nullptr;
    return shape ? shape->text() : QString();
}

class AiTextJsApi : public nuolite::VxCommonJsApi
{
    Q_OBJECT
public:
    using VxCommonJsApi::VxCommonJsApi;

    Q_INVOKABLE void updateData() { callbackToJS("aiTextChanged", {}, false); }

public slots:
    // Answers the "use" of the selected text, which the catalogue's styles name too. The stand-in's
    // intelligence is a look at the text's length.
    void classifyText(VxWebViewJSContext &context)
    {
        const QString text = selectedShapeText();
        const char *use = text.contains('\n')              ? "list"
                          : text.size() > kLongestHeadline ? "paragraph"
                                                           : "headline";
        setResult(context, QVariantMap{{"use", text.isEmpty() ? "" : use}});
    }
};

class AiText : public QObject
{
    Q_OBJECT
public:
    AiText()
    {
        VPluginManager::getInstance()->registerPluginInstanceObject("vaisld_openfulltxtbeautify", this);
    }

    Q_INVOKABLE bool isSupportParagraphIcon() const
    {
        using namespace standin::remoteconfig;
        return value(kAssistant, "ParagraphIcons", true).toBool();
    }

    Q_INVOKABLE nuolite::VxCommonJsApi *createTpTextToDiagramJsapi(VxWebViewContainer *container,
                                                                   QWidget *pane)
    {
        return new AiTextJsApi(container, pane);
    }
} plugin;

} // namespace

#include "aitext.moc"
