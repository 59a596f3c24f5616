/*
 * Presents one text box as a shape, a text frame and a drawing shape at once. textFrame() and
 * drawingShape() hand out the object itself, so those pointers are valid only as long as it lives.
 */
#pragma once

#include "foundation/host/documents/ivshape.h"

#include <QColor>

class QUndoStack;
class TextArea;

// A text box on a page or a slide.
class TextShape final : public IVShape, public IVTextFrame, public drawing::AbstractShape
{
public:
    // What a style gives a shape, apart from the format of its text.
    struct Look
    {
        QColor fill;
        QColor border;
        QString description;
    };

    // The page counts from 0.
    TextShape(TextArea *area, const QString &name, int page);

    TextArea *area() const { return m_area; }
    QString name() const { return m_name; }
    int page() const { return m_page; }
    Look look() const;
    // Replaces all three fields of the look. To change one, start from look() and alter the copy,
    // or the others are overwritten too.
    void changeLook(const Look &look, QUndoStack *history);

    Type type() const override { return TextBox; }
    int groupItemCount() const override { return 0; }
    IVShape *groupItem(int) const override { return nullptr; }
    IVTextFrame *textFrame() override { return this; }
    std::optional<QHash<QString, QString>> unitProperties() const override { return std::nullopt; }
    drawing::AbstractShape *drawingShape() override { return this; }
    void update(int flags) override;

    bool hasText() const override;
    QString text() const override;
    int runCount() const override;
    QString runFontName(int index, FontSlot slot) const override;

    QString description() const override { return m_description; }
    void setDescription(const QString &description) override;

private:
    // Dereferenced without a test for null, so it has to be a live area for as long as the shape
    // is in use.
    TextArea *m_area;
    QString m_name;
    int m_page;
    QString m_description;
};
