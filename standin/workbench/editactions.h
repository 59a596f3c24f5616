#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>

class Document;
class QAction;

namespace workbench {

class DocumentWindow;

// The editing actions of one window, shared by its menus and tool bars. They follow the active document.
class EditActions : public QObject
{
    Q_OBJECT
public:
    // Made on first use, as a child of the window.
    static EditActions *of(DocumentWindow *window);

    QAction *undo;
    QAction *redo;
    QAction *cut;
    QAction *copy;
    QAction *paste;
    QAction *selectAll;
    QAction *bold;
    QAction *italic;
    QAction *underline;

private:
    using Edit = std::function<void(Document *)>;

    explicit EditActions(DocumentWindow *window);
    QAction *add(const QString &name, const QString &text, QKeySequence::StandardKey key, const Edit &edit);
    QAction *addStyle(const QString &name, const QString &text, QKeySequence::StandardKey key, int property,
                      const QVariant &on, const QVariant &off);
    void follow(Document *document);
};

} // namespace workbench
