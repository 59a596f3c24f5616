/*
 * Shows a document's pages in a scrolling graphics view that shrinks with the widget's width but
 * never enlarges them. The inner view, Desk, paints page sheets and shadows as the background of
 * the scene that DocumentContent supplies, and fixes the scale on each resize. The outer view
 * listens to Desk's vertical scroll bar, from which it reports viewport changes and works out the
 * current page. The document is held by a QPointer, which turns null if the document goes first.
 */
#include "host/documents/documentview.h"

#include "host/documents/document.h"
#include "host/documents/documentcontent.h"
#include "host/documents/textarea.h"

#include <QGraphicsView>
#include <QPainterPath>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

class Desk : public QGraphicsView
{
public:
    Desk(DocumentContent *content, QWidget *parent) : QGraphicsView(content, parent)
    {
        setFrameShape(NoFrame);
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A bar that came and went would change the width, and with it the scale that decides about the bar.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setTransformationAnchor(NoAnchor);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        // Read before the transform changes, to find the scene position at the top edge. m_shown
        // still tells whether the view was visible at the previous resize; until then the view
        // starts at the scene's top.
        const qreal top = m_shown ? mapToScene(0, 0).y() : sceneRect().top();
        m_shown = isVisible();
        // For a scene 800 wide, a viewport of 600 gives 0.75, one of 100 is held at 0.2, and one
        // of 1000 stays at 1.
        const qreal scale = qBound(kSmallestScale, viewport()->width() / sceneRect().width(), 1.0);
        setTransform(QTransform::fromScale(scale, scale));
        QGraphicsView::resizeEvent(event);
        // The bar counts scaled units: scene position 400 at scale 0.75 is value 300. Set last,
        // since the bar clamps a value to the range it has by then.
        verticalScrollBar()->setValue(qRound(top * scale));
    }

    void drawBackground(QPainter *painter, const QRectF &exposed) override
    {
        painter->fillRect(exposed, palette().color(QPalette::Dark));
        const auto *content = qobject_cast<DocumentContent *>(scene());
        if (!content)
            return;
        // One page more than the lower edge finds, because a shadow begins above its own page.
        const int last = qMin(content->pageAt(exposed.bottom()) + 1, content->pageCount() - 1);
        for (int page = content->pageAt(exposed.top()); page <= last; ++page) {
            drawShadow(painter, content->pageRect(page));
            painter->fillRect(content->pageRect(page), content->pageColor(page));
        }
    }

    // Left to the parent widget, so the scene's items never get the event.
    void contextMenuEvent(QContextMenuEvent *event) override { event->ignore(); }

private:
    static constexpr qreal kSmallestScale = 0.2;

    // The page is drawn over the shadow, so each ring is filled around the page alone: filling the page too
    // would blend every pixel of it six times for nothing.
    static void drawShadow(QPainter *painter, const QRectF &page)
    {
        constexpr int kSpread = 6;
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 5));
        for (int ring = 1; ring <= kSpread; ++ring) {
            QPainterPath around;
            around.setFillRule(Qt::OddEvenFill);
            // Ring 6 reaches 5 above the page but 7 below it, which shifts the shadow down by one.
            // The rings overlap, so it is darkest next to the page.
            around.addRoundedRect(page.adjusted(-ring, 1 - ring, ring, ring + 1), ring, ring);
            around.addRect(page);
            painter->drawPath(around);
        }
    }

    bool m_shown = false;
};

} // namespace

DocumentView::DocumentView(Document *document)
    : m_document(document)
    , m_desk(new Desk(document->content(), this))
{
    setWindowTitle(document->title());
    setWindowFilePath(document->filePath());
    setFocusProxy(m_desk);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_desk);
    connect(m_desk->verticalScrollBar(), &QScrollBar::valueChanged, this, &DocumentView::onScrolled);
}

DocumentView::~DocumentView()
{
    // As a child, the desk would otherwise outlive the call below, still attached to the
    // document's content.
    delete m_desk;
    if (m_document)
        m_document->onViewDestroyed();
}

IVDocument *DocumentView::document() const
{
    return m_document.data();
}

void DocumentView::ensureCaretVisible()
{
    constexpr int kRoomAround = 80;
    if (isVisible())
        m_desk->ensureVisible(QRectF(m_document->caretPoint(), QSizeF(1, 1)), 0, kRoomAround);
}

QRect DocumentView::selectedShapeRect() const
{
    const TextShape *shape =
        m_document && m_document->content() ? m_document->content()->currentShape() : nullptr;
    // The desk has no frame and the layout no margins, so the desk's viewport coordinates serve as
    // this widget's. A shape scrolled out of sight gives an empty rectangle.
    return shape ? m_desk->mapFromScene(shape->area()->sceneBoundingRect()).boundingRect() & rect() : QRect();
}

void DocumentView::resizeEvent(QResizeEvent *event)
{
    VxView::resizeEvent(event);
    emit viewportChanged();
}

void DocumentView::onScrolled()
{
    emit viewportChanged();
    const DocumentContent *content = m_document ? m_document->content() : nullptr;
    if (!content)
        return;
    // The page a third of the way down counts as current: in a viewport 900 high, the one at 300.
    const int page = content->pageAt(m_desk->mapToScene(0, m_desk->viewport()->height() / 3).y());
    // The new page is stored before the signal, so a slot that asks currentPage() gets it.
    if (std::exchange(m_currentPage, page) != page)
        emit currentPageChanged();
}
