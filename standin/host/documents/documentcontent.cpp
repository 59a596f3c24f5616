/*
 * Lays out the text areas of a document on pages that run down one scene, and keeps fonts, history
 * and page count in step with the text. The constructor makes a body for anything but a
 * presentation, then the shapes, and registers each area through addArea(). An edit only marks the
 * cached font data as stale and starts the settle timer; settle() later fits the scene to the page
 * count and reports a change in the missing fonts. Font changes end in restyle(), which starts the
 * same timer. source() and addShape() convert between scene pixels and points on a page, and must
 * stay the inverse of each other.
 */
#include "host/documents/documentcontent.h"

#include "host/documents/bullets.h"
#include "host/documents/textarea.h"
#include "host/nuo/fonttable.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>

namespace {

constexpr qreal kPageGap = 24;
constexpr qreal kShapePadding = 10;

struct PageFormat
{
    QSize size;
    int margin;
    int fontSize;
};

// In points.
PageFormat pageFormatOf(DocumentKind kind)
{
    if (kind == DocumentKind::Presentation)
        return {{720, 405}, 0, 18};
    if (kind == DocumentKind::Spreadsheet)
        return {{720, 510}, 18, 10};
    return {{595, 842}, 64, 11};
}

} // namespace

DocumentContent::DocumentContent(DocumentKind kind, const DocumentSource &source)
    : m_slideColors(source.slideColors)
{
    const PageFormat format = pageFormatOf(kind);
    m_pageSize = format.size;
    // Comes before the areas are created, since their text is laid out with what this table
    // answers.
    m_fontTable.bringFaces(source.faces);
    m_defaultFont = QFont(DocumentFontTable::defaultFamily(), format.fontSize);
    setItemIndexMethod(NoIndex);
    // A click beside the text then leaves the focus, and with it the caret, where it is.
    setStickyFocus(true);

    if (kind != DocumentKind::Presentation) {
        addBody(source.body, format.margin);
        bullets::restore(m_body->document(), source.meta.value("bullets"));
    }
    for (const DocumentSource::Shape &shape : source.shapes)
        addShape(shape);
    // Has to follow the areas: addArea() makes each one editable, and this takes it back for a
    // PDF.
    setReadOnly(kind == DocumentKind::Pdf);
    // The body if there is one, since it was added first. Without any area this passes null, which
    // equals m_current and so returns at once.
    setCurrentArea(m_areas.value(0));
    fitSceneToPages();
    // The starting point for settle(), which signals only what differs from it.
    m_announcedMissingFonts = missingFonts();

    // The interval stays 0, so settle() runs once when control is back in the event loop, however
    // many edits have started the timer until then.
    m_settleTimer.setSingleShot(true);
    connect(&m_settleTimer, &QTimer::timeout, this, &DocumentContent::settle);
    const auto *installed = standin::FontTable::instance();
    connect(installed, &standin::FontTable::fontRemoved, this, &DocumentContent::restyle);
    connect(installed, &standin::FontTable::fontsAnnounced, this, &DocumentContent::refreshFonts);
}

DocumentContent::~DocumentContent()
{
    // The areas use the members, which go before the base class deletes its items.
    for (TextArea *area : qAsConst(m_areas))
        area->disconnect(this);
    // The history is dropped while the areas that it has changed still exist.
    m_undoStack.clear();
    clear();
}

qreal DocumentContent::pixelsPerPoint()
{
    // At 96 dots per inch this is 4/3, which makes a page of 595 by 842 points 793 by 1123 pixels,
    // and the step from page to page 1147 with the gap.
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()) / 72.0;
}

qreal DocumentContent::pagePitch() const
{
    return pageRect(0).height() + kPageGap;
}

int DocumentContent::pageCount() const
{
    // A shape can lie beyond the text: with two pages of text and a shape on page 4, counted from
    // 0, there are five pages.
    int count = m_body ? m_body->document()->pageCount() : m_slideColors.size();
    for (const auto &shape : m_shapes)
        count = qMax(count, shape->page() + 1);
    return count;
}

QRectF DocumentContent::pageRect(int page) const
{
    const QSize size = m_pageSize * pixelsPerPoint();
    return QRectF(QPointF(0, page * (size.height() + kPageGap)), size);
}

QColor DocumentContent::pageColor(int page) const
{
    // Invalid both for a slide without a fill and for a page that has no entry, as in a text
    // document.
    const QColor color = m_slideColors.value(page);
    return color.isValid() ? color : QColor(Qt::white);
}

int DocumentContent::pageAt(qreal y) const
{
    // The gap below a page belongs to that page: with a step of 1147 pixels, 1130 is on page 0 and
    // 1147 on page 1. Above the first page the answer is 0, but below the last one it is not
    // limited.
    return qMax(0, int(y / pagePitch()));
}

void DocumentContent::paintPage(QPainter *painter, int page) const
{
    const QRectF rect = pageRect(page);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // From here on scene coordinates apply, with the page's corner at the origin. The clip below
    // is therefore given in scene coordinates too, and it narrows a clip that the caller has set
    // instead of replacing it.
    painter->translate(-rect.topLeft());
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->fillRect(rect, pageColor(page));
    for (const TextArea *area : m_areas) {
        // The body runs through all pages and is always drawn; a shape only where it touches this
        // page.
        if (area != m_body && !area->sceneBoundingRect().intersects(rect))
            continue;
        // Each area paints in its own coordinates, so the page's rectangle moves by the same
        // amount the other way. The shift is taken back before the next area.
        painter->translate(area->pos());
        area->paintText(painter, rect.translated(-area->pos()));
        painter->translate(-area->pos());
    }
    painter->restore();
}

DocumentSource DocumentContent::source() const
{
    DocumentSource source;
    source.body = m_body ? m_body->document()->toHtml("utf-8") : QString();
    if (m_body)
        source.meta["bullets"] = bullets::save(m_body->document());
    source.slideColors = m_slideColors;
    for (const auto &shape : m_shapes) {
        const TextArea *area = shape->area();
        // From the scene to the page: with pages 1147 pixels apart, a top edge at 1227 on page 1
        // is 80 pixels down the page, or 60 points at 96 dots per inch.
        const QRectF pixels = area->sceneBoundingRect().translated(-pageRect(shape->page()).topLeft());
        const QRectF points(pixels.topLeft() / pixelsPerPoint(), pixels.size() / pixelsPerPoint());
        // The values fill the fields of Shape by position, so they must keep the order of its
        // declaration.
        source.shapes.append({shape->name(), shape->page(), points, area->fill(), area->toHtml(),
                              area->border(), shape->description(), bullets::save(area->document())});
    }
    return source;
}

void DocumentContent::addBody(const QString &html, int marginInPoints)
{
    // To the text, the gap between two pages is part of the bottom margin.
    const qreal margin = qRound(marginInPoints * pixelsPerPoint());
    // At 96 dots per inch a margin of 64 points is 85 pixels, and the bottom one 109 with the gap.
    // The text's page height is the whole step between pages, so that its page breaks fall where
    // pageRect() puts the pages.
    m_body = new TextArea(this, TextArea::Body, html, QSizeF(pageRect(0).width(), pagePitch()),
                          QMarginsF(margin, margin, margin, margin + kPageGap));
    addArea(m_body);
}

TextShape *DocumentContent::addShape(const DocumentSource::Shape &source)
{
    auto *area = new TextArea(this, TextArea::Shape, source.html, source.rect.size() * pixelsPerPoint(),
                              QMarginsF() + kShapePadding);
    area->setColors(source.fill, source.border);
    bullets::restore(area->document(), source.bullets);
    area->setPos(pageRect(source.page).topLeft() + (source.rect.topLeft() * pixelsPerPoint()).toPoint());
    area->setFlag(QGraphicsItem::ItemClipsToShape);
    addArea(area);
    // The lookup tables below keep plain pointers. These stay valid when the vector grows, as only
    // the owning pointers move.
    m_shapes.push_back(std::make_unique<TextShape>(area, source.name, source.page));
    TextShape *shape = m_shapes.back().get();
    shape->setDescription(source.description);
    m_shapesByPage[source.page] << shape;
    m_shapesByName.insert(source.name, shape);
    // A new shape can bring fonts and add a page, so it counts as an edit. No undo step is pushed
    // here.
    onEdited();
    return shape;
}

void DocumentContent::addArea(TextArea *area)
{
    area->setTextInteractionFlags(Qt::TextEditorInteraction);
    addItem(area);
    m_areas << area;
    connect(area, &TextArea::edited, this, &DocumentContent::onEdited);
    connect(area, &TextArea::cursorChanged, this, &DocumentContent::cursorChanged);
    // With the scene as its context, the lambda is also cut off by disconnect(this) in the
    // destructor.
    connect(area, &TextArea::focused, this, [this, area] { setCurrentArea(area); });
}

TextShape *DocumentContent::currentShape() const
{
    for (const auto &shape : m_shapes) {
        if (shape->area() == m_current)
            return shape.get();
    }
    return nullptr;
}

void DocumentContent::setCurrentArea(TextArea *area)
{
    // Also ends the round trip in which setFocus() below makes the area report its focus and so
    // calls this again; m_current is set before that for this reason. The area may be null only
    // while none is current.
    if (area == m_current)
        return;
    if (m_current) {
        // The area that is left gives up its selection and its font preview, so that these show
        // only where the caret is.
        QTextCursor cursor = m_current->textCursor();
        cursor.clearSelection();
        m_current->setTextCursor(cursor);
        m_current->setPreviewFamily({});
    }
    m_current = area;
    area->setFocus();
    update();
    emit cursorChanged();
}

void DocumentContent::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    for (TextArea *area : qAsConst(m_areas))
        area->setTextInteractionFlags(readOnly ? Qt::TextSelectableByMouse : Qt::TextEditorInteraction);
}

void DocumentContent::markSaved()
{
    // Or Qt would add what is typed next to the step before, and the history would stay clean.
    for (const TextArea *area : qAsConst(m_areas))
        area->document()->setModified(false);
    m_undoStack.setClean();
}

QStringList DocumentContent::usedFonts() const
{
    if (!m_usedFonts) {
        m_usedFonts.emplace();
        for (const TextArea *area : m_areas) {
            // The names are cut as the font table cuts them, so that both can be compared.
            for (const TextArea::Run &run : area->runs())
                *m_usedFonts << DocumentFontTable::storedName(run.family);
        }
        m_usedFonts->removeDuplicates();
    }
    return *m_usedFonts;
}

QStringList DocumentContent::missingFonts()
{
    QStringList missing;
    for (const QString &family : usedFonts()) {
        if (fontTable().isSubstituted(family))
            missing << family;
    }
    return missing;
}

DocumentFontTable &DocumentContent::fontTable()
{
    // After an edit, the table is cleared of unused missing fonts only when someone asks for it;
    // until the next edit further calls just return it. An index kept across an edit may no longer
    // hold.
    if (!std::exchange(m_tableFollowsText, true))
        m_fontTable.follow(usedFonts());
    return m_fontTable;
}

bool DocumentContent::replaceFonts(const QHash<QString, QString> &newByOld)
{
    const QStringList used = usedFonts();
    const auto isReplaced = [&](const QString &family) { return newByOld.contains(family); };
    // Returns before the macro begins, or an empty step would enter the history. The old names are
    // compared exactly, in the form that usedFonts() gives.
    if (m_readOnly || std::none_of(used.begin(), used.end(), isReplaced))
        return false;

    m_undoStack.beginMacro(tr("Replace fonts"));
    for (TextArea *area : qAsConst(m_areas))
        area->replaceFamilies(newByOld);
    m_undoStack.endMacro();
    // Follows the replacement, since only families that the text now uses are checked.
    refreshFonts(newByOld.values());
    return true;
}

void DocumentContent::refreshFonts(const QStringList &families)
{
    for (const QString &family : usedFonts()) {
        // Goes past fontTable(), so that no entry is removed and indexes stay as they are.
        if (families.contains(family, Qt::CaseInsensitive))
            m_fontTable.resolve(family);
    }
    restyle();
}

void DocumentContent::restyle()
{
    // Substitutes are settled first, since the areas below lay out their text with them.
    m_fontTable.substituteVanishedFonts();
    // Each missing font is shown as its first text draws it.
    m_fontTable.forgetShownFaces();
    for (TextArea *area : qAsConst(m_areas))
        area->restyle();
    update();
    // The new layout may need another number of pages.
    m_settleTimer.start();
}

void DocumentContent::setMissFontTint(const QColor &tint)
{
    if (std::exchange(m_tint, tint) != tint)
        restyle();
}

void DocumentContent::onEdited()
{
    // The stale data is dropped before the signal, so that a listener who asks for the fonts gets
    // those of the new text.
    m_usedFonts.reset();
    m_tableFollowsText = false;
    m_settleTimer.start();
    emit edited();
}

// What cannot be done while Qt is still in the middle of changing the text.
void DocumentContent::settle()
{
    fitSceneToPages();
    const QStringList missing = missingFonts();
    if (std::exchange(m_announcedMissingFonts, missing) != missing)
        emit missingFontsChanged();
}

void DocumentContent::fitSceneToPages()
{
    const int count = pageCount();
    // The announced count starts at 0, so the constructor's call passes for any document with
    // pages.
    if (std::exchange(m_announcedPageCount, count) == count)
        return;
    // Spans the gaps between the pages but not the one after the last: three pages of 1123 pixels
    // give 3 * 1123 + 2 * 24 = 3417.
    const QRectF pages = pageRect(0) | pageRect(count - 1);
    if (m_body)
        m_body->setHeight(pages.height());
    setSceneRect(pages + (QMarginsF() + kPageGap));
    update();
    emit pageCountChanged();
}
