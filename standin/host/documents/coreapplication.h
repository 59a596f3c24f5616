#pragma once

#include "foundation/host/documents/ivapplication.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

class Document;

// The open documents of this process. It lives as long as the Qt application.
class CoreApplication : public QObject
{
    Q_OBJECT
public:
    static CoreApplication *instance();
    ~CoreApplication() override;

    // "orb", "sld", "tbl" or "pdf", in any case.
    static std::optional<DocumentKind> kindOfName(const QString &applicationName);
    // The kind that goes with the application's name; the writer for any other name.
    static DocumentKind runningKind();

    // What VxApplication::setCoreApplication() takes. Making a document sets it, if nobody has.
    IVApplication *application(DocumentKind kind = runningKind()) const;

    QList<Document *> documents() const { return m_documents; }
    // The one that the current main window shows; without any main window, the newest.
    Document *activeDocument() const;

private:
    friend class Document;
    class KindApplication;

    CoreApplication();
    void add(Document *document);
    void remove(Document *document);

    std::vector<std::unique_ptr<KindApplication>> m_applications;
    QList<Document *> m_documents;
};
