#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "menulist/kit/fontnames/idleturns.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"

#include <QPointer>
#include <QVector>

#include <memory>

class QLineEdit;
class VOlFontSearchTask;

// Draws ahead the names that the first letter typed into a font box shows among its installed matches, for
// each letter and digit, into the pictures that the name drawer keeps on disk. Each of those names would
// otherwise load its face as the results are painted, and each load is a search of all installed fonts. It
// works while the box's edit has the focus, until a letter is typed, and its window is idle, in the turns of
// IdleTurns, asking the host for one letter's matches at a time; a name that is kept already costs a look at
// the disk. It starts over, the next time the box has the focus, when a font is installed or removed, or the
// look changes. GUI thread only.
class FirstLetterNames : public QObject
{
    Q_OBJECT
public:
    // The letters and digits, in the order in which they are drawn.
    static const QString &letters();

    // The drawer may go first.
    FirstLetterNames(VOlfSubsetFontDrawer *drawer, QLineEdit *edit, QObject *parent);
    ~FirstLetterNames() override;

    // Every letter's names are kept.
    bool isDone() const;
    // The names that this drew, not those it found kept.
    int drawnCount() const { return m_drawn; }

signals:
    // After the turn that drew the last letter's names.
    void sigDone();

private:
    struct Drawing
    {
        PlumeFont font;
        FontNameDrawInfo info;
    };

    void onFocusChanged(QWidget *old, QWidget *now);
    void startOver();
    IdleTurns::Step drawNext();
    void askForLetter(QChar letter);
    void takeMatches(QChar letter, const QList<PlumeFont> &fonts);

    QPointer<VOlfSubsetFontDrawer> m_drawer;
    QPointer<QLineEdit> m_edit;
    IdleTurns *m_turns;
    // The letter whose matches are asked for or drawn.
    int m_letter = 0;
    std::unique_ptr<VOlFontSearchTask> m_question;
    QVector<Drawing> m_drawings;
    int m_nextDrawing = 0;
    int m_drawn = 0;
};
