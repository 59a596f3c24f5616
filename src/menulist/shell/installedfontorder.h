#pragma once

#include "foundation/fonts/fontsequence.h"

#include <future>

// The installed fonts in the order of the list of all fonts, sorted on a worker thread from the moment they
// are read, so that the list that shows them first waits only for what is left of that work. GUI thread.
class InstalledFontOrder
{
public:
    // Starts sorting these records; what was started before is forgotten.
    void start(const QVector<PlumeFont> &records);
    // These records in order: the worker's, after what is left of its work, when it sorted the same records
    // for the same language; otherwise they are sorted here.
    FontSequence ordered(const QVector<PlumeFont> &records) const;

private:
    // Kept while the worker sorts them, so that their address tells them apart from any other records.
    QVector<PlumeFont> m_records;
    bool m_chineseFirst = false;
    // Its end waits for the worker, whose code goes with the library.
    std::shared_future<FontSequence> m_order;
};
