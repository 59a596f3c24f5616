#include "host/documents/textshape.h"

#include "host/documents/textarea.h"

#include <QTextDocument>

TextShape::TextShape(TextArea *area, const QString &name, int page) : m_area(area), m_name(name), m_page(page)
{}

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

QString TextShape::runFontName(int index, FontSlot slot) const
{
    // The stand-in's text has one font for all scripts.
    return slot == FontSlot::Latin ? m_area->runs().value(index).family : QString();
}
