#pragma once

#include <QFrame>

class QLabel;

namespace workbench {

class DocumentWindow;

// The tips bar above a document that uses fonts which are not installed. Once closed, it stays away from
// that document.
class MissingFontsBar : public QFrame
{
    Q_OBJECT
public:
    explicit MissingFontsBar(DocumentWindow *window);

private:
    void follow();
    void dismiss();

    DocumentWindow *m_window;
    QLabel *m_message;
};

} // namespace workbench
