#pragma once

#include <QToolButton>

class DocumentView;
class VCommand;

namespace workbench {

class DocumentWindow;

// The button that floats beside the selected shape of a view, and opens the panel of its styles.
class ShapeButton : public QToolButton
{
    Q_OBJECT
public:
    ShapeButton(DocumentWindow *window, DocumentView *view);

private:
    // The word-art command for a word art, else the text-box command. Null without the add-on.
    VCommand *command() const;
    void followShape();
    void openPanel();

    DocumentWindow *m_window;
    DocumentView *m_view;
};

} // namespace workbench
