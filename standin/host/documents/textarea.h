#pragma once

#include <QGraphicsTextItem>
#include <QTextCursor>
#include <QTextLayout>

class DocumentContent;
class DocumentFontTable;

// One editable text of a document: its body, or the text of a shape.
//
// The text itself keeps the fonts that it names. Substitutes, the missing-font tint and the live preview are
// laid over it when it is laid out, so they never reach the undo history or the clipboard.
class TextArea : public QGraphicsTextItem
{
    Q_OBJECT
public:
    struct Run
    {
        int start;
        int length;
        QString family;
    };

    // A body flows over pages of that size, between those margins; a shape's text lies inside them.
    enum Role { Body, Shape };
    TextArea(DocumentContent *content, Role role, const QString &html, const QSizeF &size,
             const QMarginsF &margins);

    static QTextCharFormat familyFormat(const QString &family);

    QString familyOf(const QTextCharFormat &format) const;
    // What text of that format is drawn in when its font is missing.
    QString fallbackOf(const QTextCharFormat &format, DocumentFontTable &table) const;
    QVector<Run> runs() const;
    // What a change of format applies to: the selection, else the word that the caret is inside.
    QTextCursor formatTarget() const;
    void replaceFamilies(const QHash<QString, QString> &newByOld);

    // Follows the font table, the tint and the preview.
    void restyle();
    // An empty family ends the preview.
    void setPreviewFamily(const QString &family);

    QColor fill() const { return m_fill; }
    QColor border() const { return m_border; }
    // Either may be invalid.
    void setColors(const QColor &fill, const QColor &border);
    // The body's height follows its pages.
    void setHeight(qreal height);
    // In the area's coordinates.
    qreal lineTop(int position) const;
    QPointF caretPoint() const;
    // Without caret, selection or frame.
    void paintText(QPainter *painter, const QRectF &clip) const;

    QRectF boundingRect() const override { return QRectF(QPointF(), m_size); }
    QPainterPath shape() const override;
    bool contains(const QPointF &point) const override { return boundingRect().contains(point); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void edited();
    void focused();
    void cursorChanged();

protected:
    bool sceneEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    class UndoStep;

    void load(const QString &html, const QMarginsF &margins);
    void onContentsChange(int position, int removed, int added);
    void recordUndoStep();
    void moveInHistory(int steps);
    void restyle(int from, int to);
    // What draws the family in its own face: for some private fonts and for the document's own faces another
    // family and a style. Only for drawing, since the text keeps the name it was given.
    QTextCharFormat drawnFormat(const QString &family) const;
    QVector<QTextLayout::FormatRange> overlayOf(const QTextBlock &block) const;
    void paintFill(QPainter *painter) const;

    DocumentContent *m_content;
    Role m_role;
    QSizeF m_size;
    QColor m_fill;
    QColor m_border;
    QString m_previewFamily;
    QTextCursor m_previewed;
    int m_undoSteps = 0;
    bool m_restyling = false;
};
