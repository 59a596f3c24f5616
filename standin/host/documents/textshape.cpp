/*
 * Forwards a text box's text, fonts and colours to its TextArea and keeps just name, page and
 * description itself. changeLook() wraps a new look in a LookChange; QUndoStack::push() runs
 * redo() at once, so pushing is what applies it.
 */
#include "host/documents/textshape.h"

#include "host/documents/textarea.h"

#include <QTextDocument>
#include <QUndoStack>

namespace {

class LookChange : public QUndoCommand
{
public:
    LookChange(TextShape *shape, const TextShape::Look &look) : m_shape(shape), m_other(look) {}

    void undo() override { redo(); }
    void redo() override
    {
        // Swaps the stored look with the current one, which lets undo() reuse this code: going
        // from A to B leaves A in m_other, and the next call restores A and leaves B.
        const TextShape::Look look = std::exchange(m_other, m_shape->look());
        m_shape->setDescription(look.description);
        m_shape->area()->setColors(look.fill, look.border);
    }

private:
    TextShape *m_shape;
    TextShape::Look m_other;
};

} // namespace

TextShape::TextShape(TextArea *area, const QString &name, int page) : m_area(area), m_name(name), m_page(page)
{}

TextShape::Look TextShape::look() const
{
    return {m_area->fill(), m_area->border(), m_description};
}

void TextShape::changeLook(const Look &look, QUndoStack *history)
{
    history->push(new LookChange(this, look));
}

void TextShape::update(int)
{
    m_area->update();
}

void TextShape::setDescription(const QString &description)
{
    // The new text is in place before edited() goes out; setting an equal one sends nothing.
    if (std::exchange(m_description, description) != description)
        emit m_area->edited();
}

bool TextShape::hasText() const
{
    return !m_area->document()->isEmpty();
}

QString TextShape::text() const
{
    return m_area->toPlainText();
}

int TextShape::runCount() const
{
    return m_area->runs().size();
}

// An index out of range yields a default run and so an empty name.
QString TextShape::runFontName(int index, FontSlot slot) const
{
    // The stand-in's text has one font for all scripts.
    return slot == FontSlot::Latin ? m_area->runs().value(index).family : QString();
}
