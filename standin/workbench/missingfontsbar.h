#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace workbench {

class DocumentWindow;

// The tips bar above a document that uses fonts which are not installed. Once closed, it stays away from
// that document.
class MissingFontsBar : public QFrame
{
    Q_OBJECT
public:
    explicit MissingFontsBar(DocumentWindow *window);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();
    void dismiss();

    DocumentWindow *m_window;
    QLabel *m_message;
    // A narrow bar offers only its first way to the fonts.
    QList<QToolButton *> m_furtherButtons;
};

} // namespace workbench
