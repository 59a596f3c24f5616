/*
 * Offers a document as a series of slides, with its selection and fonts, to callers of the
 * presentation interfaces. Slides and shapes are numbered from 1 here but from 0 in the content,
 * so the number is converted on the way in. A Slide holds only its page index and asks the content
 * anew on each call. The slides are made once, one for each page the content has at construction,
 * and die with the Presentation.
 */
#include "host/documents/presentation.h"

#include "host/documents/document.h"
#include "host/documents/documentcontent.h"
#include "host/documents/documentview.h"
#include "host/documents/missfontdialog.h"

#include <QPainter>

class Presentation::Slide final : public IVSlide
{
public:
    Slide(DocumentContent *content, int page) : m_content(content), m_page(page) {}

    int shapeCount() const override { return m_content->shapesOnPage(m_page).size(); }
    // Number 1 is index 0; value() gives null for a number out of range.
    IVShape *shape(int number) const override { return m_content->shapesOnPage(m_page).value(number - 1); }

    HRESULT render(QImage *image, float zoom) override
    {
        // A page 720 points wide at zoom 0.5 becomes 360 times pixelsPerPoint() pixels wide.
        const QSizeF size = QSizeF(m_content->pageSizeInPoints()) * DocumentContent::pixelsPerPoint() * zoom;
        *image = QImage(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        // A zoom of 0 ends here too, as an image of empty size is null.
        if (image->isNull())
            return E_OUTOFMEMORY;
        // A slide follows the font table unasked: now, and again when the caller has put the table back.
        m_content->restyle();
        // Runs once control is back in the event loop; with the content as its context, the call
        // is dropped if the content is destroyed before that.
        QTimer::singleShot(0, m_content, &DocumentContent::restyle);

        image->fill(m_content->pageColor(m_page));
        QPainter painter(image);
        painter.scale(zoom, zoom);
        m_content->paintPage(&painter, m_page);
        return S_OK;
    }

private:
    DocumentContent *m_content;
    int m_page;
};

Presentation::Presentation(Document *document) : m_document(document), m_content(document->content())
{
    const int count = m_content->pageCount();
    for (int page = 0; page < count; ++page)
        m_slides.push_back(std::make_unique<Slide>(m_content, page));
}

Presentation::~Presentation() = default;

IVSlide *Presentation::slide(int number) const
{
    return number >= 1 && number <= slideCount() ? m_slides[number - 1].get() : nullptr;
}

QSizeF Presentation::slideSize() const
{
    return m_content->pageSizeInPoints();
}

ICanvas *Presentation::activeCanvas()
{
    // The cast is unchecked and relies on the document's widget being a DocumentView.
    return static_cast<DocumentView *>(m_document->widget());
}

QList<IVShape *> Presentation::GetShapeRange()
{
    const IVSelection *selection = m_document->selection();
    QList<IVShape *> shapes;
    for (int number = 1; number <= selection->shapeCount(); ++number)
        shapes << selection->shape(number);
    return shapes;
}

IVParagraphFormat *Presentation::selectedParagraphFormat()
{
    // Each call hands out the same member, so the caller must not delete it.
    return m_content->currentArea() ? &m_paragraphFormat : nullptr;
}

int Presentation::usedFontCount() const
{
    return m_content->usedFonts().size();
}

HRESULT Presentation::usedFontNames(BSTR *names, int count) const
{
    const QStringList used = m_content->usedFonts();
    // Fills all `count` entries: with 3 fonts in use and a count of 5, the last two become null.
    for (int i = 0; i < count; ++i)
        names[i] = i < used.size() ? bstrFromString(used[i]) : nullptr;
    return S_OK;
}

bool Presentation::usesMissingFont(IVTextFrame *text)
{
    // Looks at the Latin font of the runs alone and stops at the first substituted one; a text
    // without runs gives false.
    for (int run = text->runCount() - 1; run >= 0; --run) {
        if (m_content->fontTable().isSubstituted(text->runFontName(run, FontSlot::Latin)))
            return true;
    }
    return false;
}

HRESULT Presentation::replaceFont(const QString &oldName, const QString &newName)
{
    if (newName.isEmpty() || m_content->isReadOnly())
        return E_FAIL;
    // S_FALSE means that the request was valid but replaceFonts() reported no replacement, unlike
    // the refusal above.
    return m_content->replaceFonts({{oldName, newName}}) ? S_OK : S_FALSE;
}

void Presentation::showMissFontDialog()
{
    MissFontDialog::showFor(m_document);
}
