/*
 * Keeps per-document knowledge for the menu lists, mostly in containers that go by document key,
 * and the theme fonts as one set of names. Theme names are read on demand, stored and announced
 * through the controller. Classification runs once per document and is remembered, while missing
 * fonts are not remembered but scanned for at each question.
 */
#include "menulist/shell/menulistdocuments.h"

#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/nuo/theme.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/hostobjects.h"
#include "menulist/data/classify/vplumedocumentclassify.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "missingfonts/vxmissfontinfomanager.h"

using Controller = VOlfMenuListController;
using Documents = MenuListDocuments;

Documents::MenuListDocuments(Controller &controller) : m_controller(controller)
{
    if (VxApplication *application = VxApplication::instance())
        connect(application, &VxApplication::documentRemoved, this, &Documents::onDocumentRemoved);
}

void Documents::fillThemeFonts(VGalleryAbstractModel *model)
{
    // The names start empty, so the first fill reads the theme. If that read fails they stay
    // empty, the rows are still created, and the next fill tries again.
    if (m_themeFonts.names().contains(QString()))
        updateThemeFonts(model);
    refillThemeFonts(model);
}

void Documents::refillThemeFonts(VGalleryAbstractModel *model)
{
    using Host = VxGalleryModelThemeFontItem;
    // Without this, repeated fills would add four more rows each time.
    model->clear();
    m_controller.createThemeItem(model, m_themeFonts.headingLatin, Host::Headings, Host::Latin);
    m_controller.createThemeItem(model, m_themeFonts.bodyLatin, Host::Body, Host::Latin);
    m_controller.createThemeItem(model, m_themeFonts.headingEastAsian, Host::Headings, Host::EastAsian);
    m_controller.createThemeItem(model, m_themeFonts.bodyEastAsian, Host::Body, Host::EastAsian);
}

// Reads into a local set first, so that a half-read theme does not replace the stored names. If
// either read fails or the four names are unchanged, nothing is stored or signalled.
void Documents::updateThemeFonts(const QObject *related)
{
    const drawing::Theme *theme = GetTheme(applicationOfWidget(related));
    ThemeFonts fonts;
    if (!themeFontsOf(theme, fonts.headingLatin, fonts.bodyLatin, false)
        || !themeFontsOf(theme, fonts.headingEastAsian, fonts.bodyEastAsian, true)
        || fonts.names() == m_themeFonts.names())
        return;
    // Stored before the signal, so that a listener that refills its model gets the new names.
    m_themeFonts = fonts;
    emit m_controller.sigThemeFontsChanged();
}

void Documents::classifyCurrentDocument()
{
    IVDocument *document = currentDocument();
    const quint64 key = documentKey(document);
    if (!document || m_documentScenes.contains(key))
        return;
    // The empty entry counts as known, so this document is not classified later either, even once
    // the panel is closed.
    if (m_controller.isFontSetBtnChecked()) {
        m_documentScenes.insert(key, QString());
        return;
    }
    const ComPtr<IVPlumeDocumentClassify> classifier(new VPlumeDocumentClassify(document));
    const PlumeDocumentClassifyType type = classifier->classify();
    if (type != PlumeDocumentClassifyType::None)
        emit m_controller.sigClassifyDocuemntSceneType(type);
    m_documentScenes.insert(key, type == PlumeDocumentClassifyType::Official ? "official" : "none");
}

QString Documents::documentClassification(quint64 documentKey) const
{
    // A document that was not met yet also gives "none", and so cannot be told from one classified
    // that way.
    return m_documentScenes.value(documentKey, "none");
}

QList<PlumeFont> Documents::documentOnlineFonts(IVDocument *document) const
{
    return m_documentOnlineFonts.value(documentKey(document));
}

// The next document may get the same key.
void Documents::onDocumentRemoved(const QString &documentId)
{
    // The id is the key written as a decimal number; text that is not a number gives 0.
    const quint64 key = documentId.toULongLong();
    m_documentScenes.remove(key);
    m_dismissedBanners.remove(key);
}

bool Documents::hasDocumentMissingFonts() const
{
    return bannerFontCount() > 0;
}

// Counts without regard to the application or the entry control, unlike bannerFontCount. Without a
// manager the count is 0.
int Documents::documentMissingFontCount() const
{
    IVDocument *document = currentDocument();
    const std::unique_ptr<VxMissFontInfoManager> manager = createMissFontInfoManager(document);
    return manager ? manager->missFonts(document).size() : 0;
}

int Documents::bannerFontCount() const
{
    // The cheap tests come first, so the document is scanned only where the banner can appear. A
    // document that is not ready counts as 0 and is not scanned.
    if (vrt::ventrycontrol::isEntryNeedHide("entry/plume/FontMiss")
        || !(isWriterApp() || isPresentationApp()))
        return 0;
    const IVDocument *document = currentDocument();
    return document && document->isReady() ? documentMissingFontCount() : 0;
}

void Documents::closeMissingFontBanner()
{
    m_dismissedBanners.insert(documentKey(currentDocument()));
}

void Documents::openMissingFontPane()
{
    // The banner is marked dismissed even if the command is not found.
    closeMissingFontBanner();
    if (VCommand *command = findCommand("TpOnlineFont"))
        command->trigger();
}
