#pragma once

#include "controller/catalogue/dailycache.h"

#include <QObject>
#include <QSet>
#include <QStringList>

// The font names that are never looked up in the catalogue. The service publishes them with a digest over
// the list and a check word, which the plug-in setting "FilterListCheckWord" holds.
class FontFilterList : public QObject
{
    Q_OBJECT
public:
    FontFilterList(VCCPluginsSettings &settings, QObject *parent);

    // Reads today's stored list or asks for a new one. True when it asked; built() follows a reply.
    bool update();
    // The names that are not on the list and hold only characters that a catalogue name may have.
    QStringList validNames(const QStringList &names) const;

signals:
    // On the GUI thread, once the asked-for list was read from the reply or the request failed.
    void built();

private:
    bool loadFilterFonts();
    void parseFilterFonts();

    DailyCache m_cache;
    QSet<QString> m_names;
};
