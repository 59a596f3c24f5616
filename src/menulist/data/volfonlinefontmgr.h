#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "menulist/data/waitingcallers.h"

#include <QHash>
#include <QObject>

#include <memory>

class VOlfFontsDataSpliter;

// The online fonts that the menu list recommends: a list for each document while precise recommendation
// applies, and otherwise the application's start list. The getters speak of the current document's list, hold
// no installed font, and are empty until that list has arrived. GUI thread only.
class VOlfOnlineFontMgr : public QObject
{
    Q_OBJECT
public:
    explicit VOlfOnlineFontMgr(QObject *parent = nullptr);

    // Calls one of the two, at once when the list is held already. Either may be empty.
    void requestFonts(std::function<void()> onSuccess, std::function<void()> onFailure);
    // Fetches the current document's own list if it lacks one.
    void refreshPreciseRecommend();

    // The online section's fonts, the others, and both together.
    QList<PlumeFont> viewFonts() const;
    QList<PlumeFont> remainingFonts() const;
    QList<PlumeFont> allFonts() const;

    void nextViewFonts();
    // Removes it from the lists of all documents. sigFontsChanged follows through the event loop.
    void removeFont(const PlumeFont &font);

signals:
    // The view changed within the held list.
    void sigFontsChanged();
    // A new list arrived; comes after the callbacks of requestFonts.
    void sigAllFontsChanged();

private:
    enum class Source { StartList, Precise };

    std::shared_ptr<VOlfFontsDataSpliter> currentList() const;
    void requestStartList();
    void requestPreciseRecommend();
    void startQuery(Source source, const QString &position, const QJsonObject &parameters);
    void onReply(Source source, const IVPlumeFontQuery::Result &result);

    QHash<QString, std::shared_ptr<VOlfFontsDataSpliter>> m_lists;
    bool m_busy = false;
    WaitingCallers<> m_callers;
};
