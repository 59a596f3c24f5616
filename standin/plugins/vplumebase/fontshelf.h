#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"

#include <QHash>

// What all font service objects of the process share: the catalogue records seen so far, those of the
// installed fonts, and the notifiers.
class FontShelf : public QObject
{
public:
    // Lives as long as the application object.
    static FontShelf &instance();

    // Where a font of that id is downloaded to; empty for a text that is no id.
    static QString downloadPath(const QString &id);
    static QString subsetPath(const QString &id, const QString &text);

    // Makes records of the server's font objects, skipping those without a name or id, and remembers them.
    QList<PlumeFont> read(const QJsonArray &items);

    // The record of a font that the host can use. Unless it is known to the catalogue, it is a local font.
    PlumeFont describe(const QString &name) const;
    // What describe() gives for a font that is neither private nor known to the catalogue.
    static PlumeFont localFont(const QString &name);
    QList<PlumeFont> usableFonts() const;

    bool install(const QString &id, const QString &path);

    void addNotifier(IVPlumeFontNotifier *notifier);
    void removeNotifier(IVPlumeFontNotifier *notifier);

private:
    FontShelf();

    QJsonObject itemFor(const QString &id, const QString &path) const;
    void readInstalled();
    void onFontInstalled(const QString &name);
    void onFontRemoved(const QString &name);
    void notify(void (IVPlumeFontNotifier::*operation)(const PlumeFont &), const PlumeFont &font);

    QHash<QString, QJsonObject> m_seenById;
    QHash<QString, QJsonObject> m_installedByName;
    VOlFontFontDataMgr m_hostRecords;
    QList<IVPlumeFontNotifier *> m_notifiers;
};
