/*
 * Declares the adapter that gives a document the presentation interface; it owns its slides and
 * borrows the document and content, which must outlive it.
 */
#pragma once

#include "foundation/host/documents/ivpresentation.h"
#include "host/documents/bullets.h"

#include <memory>
#include <vector>

class Document;
class DocumentContent;

// The presentation application's side of a document.
class Presentation final : public IVPresentation
{
public:
    explicit Presentation(Document *document);
    // Defined in the source file, where Slide is complete, as destroying the unique_ptrs requires.
    ~Presentation();

    bool usesOnlineFonts() const { return m_usesOnlineFonts; }

    int slideCount() const override { return int(m_slides.size()); }
    IVSlide *slide(int number) const override;
    QSizeF slideSize() const override;
    ICanvas *activeCanvas() override;
    QList<IVShape *> GetShapeRange() override;
    IVParagraphFormat *selectedParagraphFormat() override;
    int usedFontCount() const override;
    HRESULT usedFontNames(BSTR *names, int count) const override;
    bool usesMissingFont(IVTextFrame *text) override;
    HRESULT replaceFont(const QString &oldName, const QString &newName) override;
    void setUsesOnlineFonts(bool uses) override { m_usesOnlineFonts = uses; }
    void showMissFontDialog() override;

private:
    class Slide;

    Document *m_document;
    DocumentContent *m_content;
    // Initialized from m_content, so it must stay declared after it: members are initialized in
    // order of declaration.
    SlideParagraphFormat m_paragraphFormat{m_content};
    std::vector<std::unique_ptr<Slide>> m_slides;
    bool m_usesOnlineFonts = false;
};
