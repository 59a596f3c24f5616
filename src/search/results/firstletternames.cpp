#include "search/results/firstletternames.h"

#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "menulist/kit/rows/fontnamepainting.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "search/results/volfontsearchtask.h"
#include "search/results/volfsearchfontgallerymodel.h"

#include <QApplication>
#include <QLineEdit>

using Row = VOlfGalleryModelItem;
using Step = IdleTurns::Step;

const QString &FirstLetterNames::letters()
{
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    return letters;
}

FirstLetterNames::FirstLetterNames(VOlfSubsetFontDrawer *drawer, QLineEdit *edit, QObject *parent)
    : QObject(parent)
    , m_drawer(drawer)
    , m_edit(edit)
    , m_turns(new IdleTurns(
          edit, [this] { return drawNext(); }, this))
{
    connect(m_turns, &IdleTurns::sigDone, this, &FirstLetterNames::sigDone);
    connect(qApp, &QApplication::focusChanged, this, &FirstLetterNames::onFocusChanged);
    // Once a letter is typed the search has begun, and its results take the input in a window of their own.
    if (edit)
        connect(edit, &QLineEdit::textEdited, m_turns, &IdleTurns::stop);
    if (const VOlfMenuListController *controller = VOlfMenuListController::instance()) {
        connect(controller, &VOlfMenuListController::sigFontInstalled, this, &FirstLetterNames::startOver);
        connect(controller, &VOlfMenuListController::sigFontUnInstalled, this, &FirstLetterNames::startOver);
    }
    if (const VApplication *application = VApplication::instance())
        connect(application->skin(), &VAppSkin::skinChanged, this, &FirstLetterNames::startOver);
    // The box may have had the focus before the add-on came.
    if (edit && edit->hasFocus())
        m_turns->start();
}

FirstLetterNames::~FirstLetterNames() = default;

bool FirstLetterNames::isDone() const
{
    return m_letter >= letters().size() && m_nextDrawing >= m_drawings.size();
}

void FirstLetterNames::onFocusChanged(QWidget *old, QWidget *now)
{
    if (!m_edit)
        return;
    if (now == m_edit && !isDone())
        m_turns->start();
    else if (old == m_edit)
        m_turns->stop();
}

// The matches of every letter may have changed, and with them the names that show first. A font is installed
// from a search's results too, so the walk begins again only when the box next has the focus.
void FirstLetterNames::startOver()
{
    m_letter = 0;
    m_question.reset();
    m_drawings.clear();
    m_nextDrawing = 0;
    m_turns->stop();
}

Step FirstLetterNames::drawNext()
{
    if (!m_drawer)
        return Step::Done;
    if (m_nextDrawing < m_drawings.size()) {
        const Drawing &drawing = m_drawings.at(m_nextDrawing++);
        m_drawn += m_drawer->drawAhead(drawing.font, drawing.info) ? 1 : 0;
        return isDone() ? Step::Done : Step::More;
    }
    if (m_question)
        return Step::Later;
    if (m_letter >= letters().size())
        return Step::Done;
    askForLetter(letters().at(m_letter));
    return m_question ? Step::Later : Step::More;
}

// The search asks the same questions, so the first matches come in the same order.
void FirstLetterNames::askForLetter(QChar letter)
{
    m_drawings.clear();
    m_nextDrawing = 0;
    m_question = std::make_unique<VOlFontSearchTask>(QString(letter), QString());
    m_question->setLocalLimit(VOlfSearchFontGalleryModel::kUnfoldedLocalRows);
    connect(
        m_question.get(), &VOlFontSearchTask::sigSearchLocalFinished, this,
        [this, letter](const IVPlumeFontQuery::Result &byKeyword, const IVPlumeFontQuery::Result &byAlias) {
            takeMatches(letter, byKeyword.fonts + byAlias.fonts);
        });
    if (FAILED(m_question->searchLocal())) {
        m_question.reset();
        ++m_letter;
    }
}

void FirstLetterNames::takeMatches(QChar letter, const QList<PlumeFont> &fonts)
{
    // The task that signals is let go once it has returned.
    m_question.release()->deleteLater();
    ++m_letter;
    const FontNameDrawInfo look = Row::plainNameLook();
    for (const PlumeFont &font : fonts.mid(0, VOlfSearchFontGalleryModel::kUnfoldedLocalRows)) {
        int start = -1;
        int length = 0;
        Row::findMatch(QString(letter), font.name, &start, &length);
        for (const FontNamePiece &piece : Row::namePieces(font.name, start, length)) {
            if (!piece.text.isEmpty())
                m_drawings.append({font, {piece.text, piece.color, look.height, look.pixelSize}});
        }
    }
    m_turns->resume();
}
