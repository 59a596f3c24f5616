#pragma once

#include "foundation/fonts/fontsequence.h"
#include "menulist/kit/fontnames/idleturns.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"

#include <QPointer>

class QWidget;

// Draws the names of a whole list of fonts ahead, into the pictures that the drawer keeps on disk, so that a
// far jump in the list, and a later process, find them ready. It works only while its widget is shown, and
// begins once the widget's window has had neither input nor paint for a moment after it was shown. Each turn
// of the event loop draws for a few milliseconds, so input waits for one name at most; any input to the
// window stops the walk, and it goes on where it stopped once the window is idle again. A name that is kept
// already costs a look at the disk, and cloud fonts are left to their rows. Owned by its widget's owner; GUI
// thread only.
class FontNameWalker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTurnMs = IdleTurns::kTurnMs;
    static constexpr int kIdleMs = IdleTurns::kIdleMs;

    // The drawer may go first.
    FontNameWalker(VOlfSubsetFontDrawer *drawer, QWidget *watched, QObject *parent);

    // Walks the fonts from the first. The look is that of every name, but for its text.
    void walk(const FontSequence &fonts, const FontNameDrawInfo &look);
    bool isDone() const { return m_next >= m_fonts.size(); }
    // A turn is due as soon as the event loop is free.
    bool isDrawing() const { return m_turns->isTurning(); }
    // The names that this walker drew, not those it found kept.
    int drawnCount() const { return m_drawn; }

signals:
    // After the turn that drew the last name.
    void sigDone();

private:
    IdleTurns::Step drawNext();

    QPointer<VOlfSubsetFontDrawer> m_drawer;
    IdleTurns *m_turns;
    FontSequence m_fonts;
    FontNameDrawInfo m_look;
    int m_next = 0;
    int m_drawn = 0;
};
