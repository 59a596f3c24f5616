/*
 * Keeps per-document font facts for the menu list: the theme's font names, a scene label for each
 * document key and the banners that were closed. Theme names are cached and copied into a gallery
 * model as four rows. Classification stores its answer under the document's key, and later
 * questions read it from there until the document is removed. The missing-font count reaches the
 * banner only after checks on the entry, the application and the document.
 */
#include "menulist/shell/volfmenulistcontroller.h"

#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/nuo/theme.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/hostobjects.h"
#include "menulist/data/classify/vplumedocumentclassify.h"
#include "missingfonts/vxmissfontinfomanager.h"

using Controller = VOlfMenuListController;

void Controller::fillThemeFonts(VGalleryAbstractModel *model)
{
    // One unset name is enough to ask the theme again. The model also serves as the object from
    // which the application is found.
    if (m_themeFonts.names().contains(QString()))
        updateThemeFonts(model);
    refillThemeFonts(model);
}

void Controller::refillThemeFonts(VGalleryAbstractModel *model)
{
    using Host = VxGalleryModelThemeFontItem;
    model->clear();
    createThemeItem(model, m_themeFonts.headingLatin, Host::Headings, Host::Latin);
    createThemeItem(model, m_themeFonts.bodyLatin, Host::Body, Host::Latin);
    createThemeItem(model, m_themeFonts.headingEastAsian, Host::Headings, Host::EastAsian);
    createThemeItem(model, m_themeFonts.bodyEastAsian, Host::Body, Host::EastAsian);
}

void Controller::updateThemeFonts(const QObject *related)
{
    const drawing::Theme *theme = GetTheme(applicationOfWidget(related));
    ThemeFonts fonts;
    // The names are read into a local copy, so a failed East Asian read after a good Latin one
    // leaves the cache whole. The cache is replaced before the signal, so slots see the new names.
    if (!themeFontsOf(theme, fonts.headingLatin, fonts.bodyLatin, false)
        || !themeFontsOf(theme, fonts.headingEastAsian, fonts.bodyEastAsian, true)
        || fonts.names() == m_themeFonts.names())
        return;
    m_themeFonts = fonts;
    emit sigThemeFontsChanged();
}

void Controller::classifyCurrentDocument()
{
    IVDocument *document = currentDocument();
    const quint64 key = documentKey(document);
    if (!document || m_documentScenes.contains(key))
        return;
    // The blank label marks the key as handled, so later calls return early.
    // documentClassification then gives that blank, not its "none" default, which is for unknown
    // keys.
    if (m_fontSetBtnChecked) {
        m_documentScenes.insert(key, QString());
        return;
    }
    const ComPtr<IVPlumeDocumentClassify> classifier(new VPlumeDocumentClassify(document));
    const PlumeDocumentClassifyType type = classifier->classify();
    if (type != PlumeDocumentClassifyType::None)
        emit sigClassifyDocuemntSceneType(type);
    // Types other than Official are announced by the signal but stored as "none".
    m_documentScenes.insert(key, type == PlumeDocumentClassifyType::Official ? "official" : "none");
}

QString Controller::documentClassification(quint64 documentKey) const
{
    return m_documentScenes.value(documentKey, "none");
}

QList<PlumeFont> Controller::documentOnlineFonts(IVDocument *document) const
{
    return m_documentOnlineFonts.value(documentKey(document));
}

// The next document may get the same key.
void Controller::onDocumentRemoved(const QString &documentId)
{
    const quint64 key = documentId.toULongLong();
    m_documentScenes.remove(key);
    m_dismissedBanners.remove(key);
}

bool Controller::hasDocumentMissingFonts() const
{
    return bannerFontCount() > 0;
}

int Controller::documentMissingFontCount() const
{
    IVDocument *document = currentDocument();
    const std::unique_ptr<VxMissFontInfoManager> manager = createMissFontInfoManager(document);
    return manager ? manager->missFonts(document).size() : 0;
}

int Controller::bannerFontCount() const
{
    if (vrt::ventrycontrol::isEntryNeedHide("entry/plume/FontMiss")
        || !(isWriterApp() || isPresentationApp()))
        return 0;
    const IVDocument *document = currentDocument();
    return document && document->isReady() ? documentMissingFontCount() : 0;
}

void Controller::closeMissingFontBanner()
{
    m_dismissedBanners.insert(documentKey(currentDocument()));
}

void Controller::openMissingFontPane()
{
    // The banner counts as closed even when the command is not found.
    closeMissingFontBanner();
    if (VCommand *command = findCommand("TpOnlineFont"))
        command->trigger();
}
