#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

class IVDocument;
class VOlFont;

// Finds the fonts that each document lacks, once, and leaves them with the controller. For documents other
// than writer and presentation ones it also asks the catalogue for those fonts, so that they can be
// recommended. Its section owns it.
class DocumentFontCheck : public QObject
{
    Q_OBJECT
public:
    explicit DocumentFontCheck(VOlFont &section);

    // Checks the active document, and from now on each one that is activated.
    void start();
    // The controller forgets what a document lacks when that changes, though some fonts may still be missing.
    void recheckIfForgotten();
    // The checks end, unless the window stays because the user thinks better of it.
    void onMainWindowClosing() { m_closeAsked = true; }

signals:
    // When the active document's missing fonts became known or the catalogue answered for them, and when a
    // checked document is activated again. `rebuild` asks for other recommendations too.
    void rowsOutdated(bool rebuild);

private:
    void onDocumentActivated(const QString &id);
    void onDocumentRemoved(const QString &id);
    bool hasWindowClosed() const;
    void checkDocument(IVDocument *document);
    QStringList docMissFontNames(IVDocument *document) const;
    void onFontFilterBuilt();
    void requestDocFonts(IVDocument *document);
    void onRequestNoInstallFontsArried(IVDocument *document);

    VOlFont &m_section;
    // Documents may have closed since; they are only compared until isDocumentOpen has vouched for them.
    QSet<IVDocument *> m_checked;
    QList<IVDocument *> m_awaitingFilterList;
    IVDocument *m_queued = nullptr;
    bool m_closeAsked = false;
};
