#pragma once

#include "controller/catalogue/volfontrecommendfont.h"

#include <QObject>

#include <memory>

class VOlFontFontDataMgr;

// Brings the stored font records up to date with the catalogue and, where the remote switch allows it,
// fetches again the files that have changed on the server. A changed font has no digest until its file is
// known to match.
class LocalFontRefresh : public QObject
{
    Q_OBJECT
public:
    LocalFontRefresh(VOlFontFontDataMgr &records, QObject *parent);

    void start();

signals:
    // Comes before the files are checked, and not at all when there are no records.
    void recordsRefreshed();

private:
    void updateRecords(const QList<std::shared_ptr<VOlFontRecommendFont>> &fonts);
    void refreshChangedFontFiles(const QList<VOlFontFontData> &changed);
    void downloadAgain(const VOlFontFontData &font);
    void store(const QList<VOlFontFontData> &fonts);

    VOlFontFontDataMgr &m_records;
};
