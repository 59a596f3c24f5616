#pragma once

#include "foundation/fonts/fontsequence.h"
#include "menulist/shell/fontsbyname.h"

#include <QMap>

#include <future>

// The installed fonts as the menu lists go by them: by name, the catalogue fonts also by id, and in the order
// of the list of all fonts. The host's list is read on the GUI thread and the rest is made of it on a worker
// thread, so that what needs the fonts first waits only for what is left of that work. GUI thread.
class LocalFontIndex
{
public:
    // Starts indexing the host's list; what was started before is forgotten.
    void start(QList<PlumeFont> listed);

    // These wait for the work.
    FontsByName &byName();
    QMap<QString, PlumeFont> &catalogueById();
    // The fonts by name, in order: the worker's order unless they have changed since or the language has;
    // then they are sorted here.
    FontSequence ordered();

private:
    struct Made
    {
        FontsByName byName;
        QMap<QString, PlumeFont> catalogueById;
        FontSequence order;
    };
    static Made make(QList<PlumeFont> listed, bool chineseFirst);
    void settle();

    FontsByName m_byName;
    QMap<QString, PlumeFont> m_catalogueById;
    FontSequence m_order;
    // The records that were sorted, kept so that their address tells them apart from any changed since.
    QVector<PlumeFont> m_orderedRecords;
    bool m_chineseFirst = false;
    // Its end waits for the worker, whose code goes with the library.
    std::future<Made> m_made;
};
