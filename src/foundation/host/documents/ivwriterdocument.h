#pragma once

#include "foundation/host/documents/ivshape.h"
#include "foundation/platform/oletypes.h"

#include <QRect>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>
#include <optional>

class IVListFormat;
class IVListGalleries;
class QPainter;

struct TextSpan
{
    int start = 0;
    int length = 0;
};

// The fonts of some text, as indexes into the font table. What is not set comes from the base style.
struct CharProperties
{
    static constexpr int kFontCount = 5;

    std::array<std::optional<int>, kFontCount> fonts;
    std::shared_ptr<const CharProperties> baseStyle;
};

// A stretch of text in one format.
struct TextRun
{
    TextSpan span;
    std::optional<CharProperties> properties;
};

// A text box or another object that lies over the text. IVWriterDocument::findSpans() knows its name.
struct FloatingObject
{
    enum Flag { Hidden = 0x8 };

    quint32 flags = 0;
    QString name;
    std::optional<CharProperties> properties;
};

// A stretch of a writer document. Whoever is handed a range releases it.
class IVTextRange : public IUnknown
{
public:
    enum Unit { Character = 1, Word = 2, CharacterInParagraph = 21 };
    enum Information { EndPageNumber = 3 };

    virtual int start() const = 0;
    virtual int end() const = 0;
    virtual void setEnd(int end) = 0;
    virtual void collapseToStart() = 0;
    virtual void expand(Unit unit) = 0;
    // A new range, one unit further on; null when there is none.
    virtual IVTextRange *next(Unit unit) const = 0;

    virtual QString text() const = 0;
    virtual QString fontName(FontSlot slot) const = 0;
    virtual HRESULT information(Information item, VARIANT *answer) const = 0;

protected:
    ~IVTextRange() = default;
};

// Tells IVWriterDocument::replaceFonts() what to replace. The host uses it only during that call.
class IVReplaceFontNotify
{
public:
    virtual ~IVReplaceFontNotify() = default;
    virtual HRESULT onProgress(qint32 done, qint32 total) = 0;
    // Null leaves the font alone.
    virtual const char16_t *replacementFor(const char16_t *name) = 0;
    virtual void replacedFonts(QStringList &oldNames, QStringList &newNames) = 0;
};

// How a view of the writer shows its text.
class IVTextProperties
{
public:
    enum Id : quint32 {
        // -1 tints the text that is set in a missing font, 1 does not, 0 leaves it to the host.
        MissFontHighlight = 0xE003003E,
        // The tint, as 0xBBGGRR.
        MissFontHighlightColor = 0xE003003F,
    };

    // A row of the host's table of text properties.
    struct Template
    {
        Id id;
        int valueKind;
        qint64 defaultValue;
    };

    virtual HRESULT setTextProperty(const Template &property, qint64 value) = 0;

protected:
    ~IVTextProperties() = default;
};

struct PageRenderRequest
{
    // In twips, with the zoom applied.
    QRect target;
};

// What only a document of the writer can be asked.
class IVWriterDocument
{
public:
    enum Story { Body, Footnotes, Endnotes, Comments, Headers, Footers, Captions, Fields, StoryCount };
    enum Mode { OrdinaryMode = 0, OfficialMode = 1 };

    // Text. Positions count the characters of the body.
    virtual int length() const = 0;
    virtual int paragraphCount() const = 0;
    virtual QVector<TextRun> runs(Story story) = 0;
    virtual QVector<FloatingObject> floatingObjects() = 0;
    // Where the floating objects of that name are anchored, or where the paragraphs of that style lie:
    // "Heading" and "Body", in the language of the user interface.
    virtual HRESULT findSpans(const QString &name, QVector<TextSpan> *spans) const = 0;
    // The first paragraph that is not empty.
    virtual std::optional<TextSpan> leadingTextSpan() const = 0;
    virtual QString readText(TextSpan span) const = 0;
    // New ranges, or null.
    virtual IVTextRange *createRange(int start, int end) = 0;
    virtual IVTextRange *createSelectionRange() = 0;

    // Lists.
    virtual IVListGalleries *listGalleries() = 0;
    virtual IVListFormat *selectionListFormat() = 0;

    // Fonts.
    virtual QStringList usedFonts() const = 0;
    virtual HRESULT replaceFonts(IVReplaceFontNotify *notify) = 0;

    // Pages. Indexes start at 0.
    virtual int pageCount() const = 0;
    virtual QSize pageSizeInPoints(int index) const = 0;
    virtual HRESULT pageRectInTwips(int index, QRect *rect) const = 0;
    // The painter counts in twips and is already scaled by the zoom.
    virtual HRESULT renderPage(int index, QPainter *painter, const PageRenderRequest &request,
                               float zoom) = 0;

    // What the document is.
    virtual bool isOfficial() const = 0;
    virtual Mode mode() const = 0;
    // True while the document is shown inside another one, which then answers for its fonts.
    virtual bool isEmbedded() const = 0;

protected:
    ~IVWriterDocument() = default;
};
