#pragma once

#include "host/documents/documentfonttable.h"
#include "host/documents/documentsource.h"
#include "host/documents/textshape.h"

#include <QGraphicsScene>
#include <QTimer>
#include <QUndoStack>

#include <memory>
#include <vector>

class TextArea;

// The pages or slides of a document, one below the other, with their text, fonts and history. The scene
// counts in logical pixels; pages count from 0.
class DocumentContent : public QGraphicsScene
{
    Q_OBJECT
public:
    DocumentContent(DocumentKind kind, const DocumentSource &source);
    ~DocumentContent() override;

    static qreal pixelsPerPoint();
    // The text and the shapes as they are now.
    DocumentSource source() const;

    int pageCount() const;
    QSize pageSizeInPoints() const { return m_pageSize; }
    QRectF pageRect(int page) const;
    QColor pageColor(int page) const;
    int pageAt(qreal y) const;
    // With the page's corner at the painter's origin.
    void paintPage(QPainter *painter, int page) const;

    // Null for a presentation.
    TextArea *body() const { return m_body; }
    const std::vector<std::unique_ptr<TextShape>> &shapes() const { return m_shapes; }
    QVector<TextShape *> shapesOnPage(int page) const { return m_shapesByPage.value(page); }
    QList<TextShape *> shapesNamed(const QString &name) const { return m_shapesByName.values(name); }
    TextShape *addShape(const DocumentSource::Shape &source);
    // The area with the caret; null only when the document has no text at all.
    TextArea *currentArea() const { return m_current; }
    TextShape *currentShape() const;
    void setCurrentArea(TextArea *area);
    QList<TextArea *> areas() const { return m_areas; }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    QUndoStack *undoStack() { return &m_undoStack; }
    // The history counts as clean until the next edit.
    void markSaved();

    QFont defaultFont() const { return m_defaultFont; }
    // In the order of their first use.
    QStringList usedFonts() const;
    QStringList missingFonts();
    // The table, brought up to date with the text; and as it stands, for laying text out.
    DocumentFontTable &fontTable();
    DocumentFontTable &rawFontTable() { return m_fontTable; }
    // One undo step. False when the document is read-only or uses none of the old fonts.
    bool replaceFonts(const QHash<QString, QString> &newByOld);
    // Checks those of the fonts anew that the document uses, and draws with the outcome.
    void refreshFonts(const QStringList &families);
    // Makes all text follow the font table.
    void restyle();

    // Invalid while missing fonts are not tinted.
    QColor missFontTint() const { return m_tint; }
    void setMissFontTint(const QColor &tint);

signals:
    void edited();
    void cursorChanged();
    void pageCountChanged();
    void missingFontsChanged();

private:
    qreal pagePitch() const;
    void addBody(const QString &html, int marginInPoints);
    void addArea(TextArea *area);
    void onEdited();
    void settle();
    void fitSceneToPages();

    QSize m_pageSize;
    QVector<QColor> m_slideColors;
    QFont m_defaultFont;
    DocumentFontTable m_fontTable;
    QUndoStack m_undoStack;
    TextArea *m_body = nullptr;
    TextArea *m_current = nullptr;
    QList<TextArea *> m_areas;
    std::vector<std::unique_ptr<TextShape>> m_shapes;
    QHash<int, QVector<TextShape *>> m_shapesByPage;
    QMultiHash<QString, TextShape *> m_shapesByName;
    QColor m_tint;
    bool m_readOnly = false;

    mutable std::optional<QStringList> m_usedFonts;
    bool m_tableFollowsText = false;
    QTimer m_settleTimer;
    QStringList m_announcedMissingFonts;
    int m_announcedPageCount = 0;
};
