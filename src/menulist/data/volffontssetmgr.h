#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "menulist/data/floorlist.h"
#include "menulist/data/fontssetdata.h"
#include "menulist/data/waitingcallers.h"

#include <QMap>
#include <QObject>

#include <memory>

// The font sets of this application: those that the store offers, and those that the user has added to the
// menu list. The user's sets are written when the manager is destroyed. GUI thread only.
class VOlfFontsSetMgr : public QObject
{
    Q_OBJECT
public:
    explicit VOlfFontsSetMgr(QObject *parent = nullptr);
    ~VOlfFontsSetMgr() override;

    // The user's sets, the latest first.
    QList<FontsSetData> localFontsSets() const { return m_localSets; }
    bool containsLocalFontsSet(const FontsSetData &set) const;
    void addLocalFontsSet(const FontsSetData &set);
    void removeLocalFontsSet(const FontsSetData &set);

    // Calls one of the two, at once when the sets were fetched before. Either may be empty.
    void requestCloudFontsSets(std::function<void(const QList<FontsSetData> &)> onSuccess,
                               std::function<void()> onFailure);

signals:
    // From inside addLocalFontsSet or removeLocalFontsSet, when the user's sets gained or lost the set.
    void sigLocalChanged(const FontsSetData &set, bool added);

private:
    struct Fetch;

    void onFloorList(const FloorList &floors);
    void onFloorFonts(const QString &title, const IVPlumeFontQuery::Result &result);
    void finishFetch();
    void abortFetch();

    QList<FontsSetData> m_localSets;
    QList<FontsSetData> m_cloudSets;
    WaitingCallers<QList<FontsSetData>> m_callers;
    std::unique_ptr<Fetch> m_fetch; // Null while none runs.
};
