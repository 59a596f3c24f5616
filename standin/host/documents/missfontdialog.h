#pragma once

#include <QDialog>

class Document;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The host's own list of a document's missing fonts, from which one can be replaced by an installed font.
class MissFontDialog : public QDialog
{
    Q_OBJECT
public:
    // Returns at once. The dialog blocks the document's window, and deletes itself when it is closed.
    static void showFor(Document *document);

private:
    explicit MissFontDialog(Document *document);
    void fill();
    void replace();

    Document *m_document;
    QLabel *m_summary;
    QTreeWidget *m_fonts;
    QComboBox *m_replacement;
    QPushButton *m_replace;
};
