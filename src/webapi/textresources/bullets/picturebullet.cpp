#include "webapi/textresources/bullets/picturebullet.h"

#include "foundation/appkind.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivlists.h"
#include "foundation/host/documents/ivpresentation.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/vrt/vcachedtr.h"
#include "foundation/hostobjects.h"
#include "foundation/shapes.h"
#include "webapi/textresources/textresource.h"

#include <QFile>

namespace {

using Options = IVListFormat::ApplyOptions;

constexpr int kWriterSucceeded = 0;
constexpr int kWriterFailed = 1;
constexpr std::array<int, 5> kListSwitches{1, 0, 1, 0, 1};

// An undo step that is cancelled at the end of its scope, unless it has been told of a success.
class UndoStep
{
public:
    UndoStep(IVDocument *document, const QString &name) : m_document(document)
    {
        m_document->beginUndoStep(name);
    }
    ~UndoStep() { m_document->endUndoStep(m_succeeded); }
    Q_DISABLE_COPY_MOVE(UndoStep)

    void setSucceeded(bool succeeded) { m_succeeded = succeeded; }

private:
    IVDocument *const m_document;
    bool m_succeeded = false;
};

void updateSelectedShapes(IVPresentation &presentation)
{
    for (IVShape *shape : presentation.GetShapeRange())
        shape->update(IVShape::UpdateText | IVShape::UpdateFrame);
}

IVListTemplate *writerBulletListTemplate(IVListFormat &format, IVListGalleries &galleries)
{
    IVListTemplate *current = format.listTemplate();
    return current ? current : galleries.galleryTemplate(1, 1);
}

void restartWriterBulletList(IVListFormat &format, IVListGalleries &galleries)
{
    if (IVListTemplate *first = galleries.galleryTemplate(1, 1))
        format.applyListTemplate(
            first, {Options::ContinueList, Options::Selection, Options::Restart, kListSwitches});
}

} // namespace

bool applyBulletFile(const QString &path)
{
    if (isPresentationApp())
        return applyPictureBulletInPresentation(path) == S_OK;
    return isWriterApp() && applyPictureBulletInWriter(path) == kWriterSucceeded;
}

HRESULT applyPictureBulletInPresentation(const QString &path)
{
    IVDocument *document = currentDocument();
    if (!document)
        return E_FAIL;
    UndoStep step(document, vCachedTr("nuo_nuocomm", "Bullets", "BULLETS"));

    HRESULT result = E_FAIL;
    IVPresentation *presentation = document->presentation();
    if (IVParagraphFormat *format = presentation ? presentation->selectedParagraphFormat() : nullptr) {
        format->setBulletType(IVParagraphFormat::PictureBullet);
        format->setBulletPicture(path);
        result = format->apply(IVParagraphFormat::kEveryLevel);
    }
    if (presentation)
        updateSelectedShapes(*presentation);
    step.setSucceeded(result == S_OK);
    return result;
}

int applyPictureBulletInWriter(const QString &path)
{
    IVDocument *document = currentDocument();
    IVWriterDocument *writer = document ? document->writer() : nullptr;
    IVListFormat *format = writer ? writer->selectionListFormat() : nullptr;
    IVListGalleries *galleries = format ? writer->listGalleries() : nullptr;
    IVListTemplate *listTemplate = galleries ? writerBulletListTemplate(*format, *galleries) : nullptr;
    if (!listTemplate)
        return kWriterFailed;
    UndoStep step(document, vCachedTr("orb_orbuil", "Bullets", "TxVersion_Bullets"));

    int number = 0;
    const bool hasLevel = SUCCEEDED(format->levelNumber(&number)) && number != IVListFormat::kUndefinedLevel;
    IVListLevel *level = listTemplate->level(hasLevel ? number : 1);
    const auto range = ComPtr<IVTextRange>::adopt(writer->createSelectionRange());
    if (!range || !level || FAILED(level->applyPictureBullet(path)))
        return kWriterFailed;

    Options options{Options::NewList, Options::AtCaret, Options::Ordinary, kListSwitches};
    if (range->start() != range->end()) {
        if (!hasLevel)
            restartWriterBulletList(*format, *galleries);
        options.continuation = Options::ContinueList;
        options.scope = Options::Selection;
    }
    const bool applied = SUCCEEDED(format->applyListTemplate(listTemplate, options));
    step.setSucceeded(applied);
    return applied ? kWriterSucceeded : kWriterFailed;
}

int applyBulletResource(const VPlumeTextResInfo &resource, const QString &path)
{
    if (!QFile::exists(path) || !applyBulletFile(path))
        return kBulletNotApplied;
    setShapeDescriptionValue(resource.resType, resource.description);
    return 0;
}
