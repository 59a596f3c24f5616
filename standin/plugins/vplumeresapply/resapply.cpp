/*
 * Carries out font requests that arrive as maps of named values. apply() turns away every type but
 * "online_font", then picks the action by number: the font table installs, announces and removes,
 * while applyFont() works on a document. The outcome goes back as a code, and the third map is
 * left untouched.
 */
#include "foundation/host/vplumeresapply/ivplumeresapply.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "host/documents/coreapplication.h"
#include "host/documents/document.h"
#include "host/nuo/fonttable.h"

using standin::FontTable;

namespace {

Document *documentOf(const QObject *related)
{
    const VxApplication *application = VxApplication::instance();
    const VxMainWindow *window = application ? application->findRelativeMainWindowX(related) : nullptr;
    // The active document of the application is the fallback for a missing window only. A window
    // that was found decides the matter, even if it has no document.
    return window ? Document::from(window->activeDocument()) : CoreApplication::instance()->activeDocument();
}

class ResApply final : public IVPlumeResApply
{
public:
    int apply(const QVariantMap &common, const QVariantMap &params, QVariantMap &) override
    {
        if (common["type"] != "online_font")
            return BadRequest;

        const QString name = params["fontName"].toString();
        switch (params["applyAction"].toInt()) {
        case ApplyToSelection:
            // A request that does not mention "addRecentFont" counts as one that wants it.
            return applyFont(common["MainWindowRelatedObject"].value<QObject *>(), name,
                             params.value("addRecentFont", true).toBool());
        case InstallFile:
            return FontTable::instance()->install(name, params["fontFilePath"].toString()) ? Ok : Failed;
        case AnnounceInstalled:
            emit FontTable::instance()->fontsAnnounced(params["installedFonts"].toStringList());
            return Ok;
        case Remove:
            return FontTable::instance()->remove(name) ? Ok : Failed;
        default:
            return BadRequest;
        }
    }

private:
    static Code applyFont(const QObject *related, const QString &name, bool addRecentFont)
    {
        if (name.isEmpty())
            return BadRequest;
        // The document is looked up at the time of the request, so the font goes to whichever is
        // active then.
        Document *document = documentOf(related);
        if (!document || !document->applyFont(name))
            return NothingToDo;
        // Reached only once the document has taken the font, so a failed attempt leaves the recent
        // fonts as they were.
        if (addRecentFont)
            VxRecentFontManager::instance()->addRecentFont(name);
        return Ok;
    }
};

} // namespace

extern "C" IVPlumeResApply *GetIVPlumeResApply()
{
    static ResApply service;
    return &service;
}
