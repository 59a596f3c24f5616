#pragma once

#include <QMap>
#include <QObject>
#include <QStringList>

class IVDocument;

// Tells official documents (Chinese administrative writing) from all others, and remembers the answer until
// the document is forgotten or the host removes it.
class VSimpleDocumentClassifyRecorder : public QObject
{
    Q_OBJECT
public:
    static VSimpleDocumentClassifyRecorder *instance();

    // "official" or "none". `fontNames` are fonts of the document that the caller already knows.
    QString classify(IVDocument *document, const QStringList &fontNames);
    void forget(IVDocument *document);

private:
    VSimpleDocumentClassifyRecorder();

    QMap<IVDocument *, QString> m_classes;
};

bool containsSubstring(const QStringList &list, const QString &text);
// Whether the document's leading text names a type of official document.
bool documentTitleLooksOfficial(IVDocument *document);
