/*
 * Draws a font list's names through the drawer, one per step, at the times that IdleTurns picks;
 * walk() goes back to the first font and drawNext() moves on.
 */
#include "menulist/kit/fontnames/fontnamewalker.h"

FontNameWalker::FontNameWalker(VOlfSubsetFontDrawer *drawer, QWidget *watched, QObject *parent)
    : QObject(parent)
    , m_drawer(drawer)
    , m_turns(new IdleTurns(
          watched, [this] { return drawNext(); }, this))
{
    connect(m_turns, &IdleTurns::sigDone, this, &FontNameWalker::sigDone);
}

void FontNameWalker::walk(const FontSequence &fonts, const FontNameDrawInfo &look)
{
    m_fonts = fonts;
    m_look = look;
    m_next = 0;
    // An empty list must not start the turns, since drawNext() takes a font before it asks
    // isDone().
    if (isDone() || !m_drawer)
        m_turns->stop();
    else
        m_turns->start();
}

IdleTurns::Step FontNameWalker::drawNext()
{
    if (!m_drawer)
        return IdleTurns::Step::Done;
    const PlumeFont &font = m_fonts.at(m_next++);
    FontNameDrawInfo info = m_look;
    info.text = font.name;
    m_drawn += m_drawer->drawAhead(font, info) ? 1 : 0;
    return isDone() ? IdleTurns::Step::Done : IdleTurns::Step::More;
}
