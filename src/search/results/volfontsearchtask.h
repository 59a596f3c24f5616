#pragma once

#include "foundation/host/vbase/vsasync.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"

#include <QObject>

#include <limits>

// The questions that one search asks of the host's font service. Every answer comes as a signal on the GUI
// thread, never from inside the call that asked, and not at all once the task is deleted.
class VOlFontSearchTask : public QObject
{
    Q_OBJECT
public:
    using Result = IVPlumeFontQuery::Result;

    VOlFontSearchTask(const QString &keyword, const QString &position);

    QString keyword() const { return m_keyword; }
    // How many cloud fonts match, and how many of them have arrived. Up to date when a signal comes.
    qint64 cloudTotal() const { return m_cloudTotal; }
    qint64 cloudFetched() const { return m_cloudFetched; }

    // The local search's answers hold at most this many fonts each; all of them unless set.
    void setLocalLimit(int limit) { m_localLimit = limit; }
    // No signal follows a call that fails.
    HRESULT searchLocal();
    HRESULT searchCloud();
    bool fetchMoreCloud(bool force);

    // The fonts that the server offers where nothing matches. The future is resolved on failure too.
    static vs_future<Result> requestNoResultRecommend();
    // The real name of a font that people know by a nickname, or nothing.
    static QString aliasFontName(const QString &keyword);

signals:
    // After searchLocal(): the installed fonts that match the keyword, and those that match its alias.
    void sigSearchLocalFinished(const IVPlumeFontQuery::Result &keywordResult,
                                const IVPlumeFontQuery::Result &aliasResult);
    // After searchCloud(): the first page of cloud fonts, or the failure in its code.
    void sigSearchCloudFinished(const IVPlumeFontQuery::Result &result);
    // Emitted for the task by its owner once requestNoResultRecommend() has answered.
    void sigRecommendFontFinished(const IVPlumeFontQuery::Result &result);
    // After fetchMoreCloud(): the next page of cloud fonts, or the failure in its code.
    void sigFetchCloudFontFinished(const IVPlumeFontQuery::Result &result);

private:
    ComPtr<IVPlumeFontQuery> m_cloudQuery;
    qint64 m_cloudTotal = 0;
    qint64 m_cloudFetched = 0;
    QString m_keyword;
    QString m_position;
    int m_localLimit = std::numeric_limits<int>::max();
};
