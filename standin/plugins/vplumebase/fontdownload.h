#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "host/session/download.h"
#include "plugins/vplumebase/counted.h"

// The download of a font or of a subset, as the add-on drives it.
class FontDownload final : public Counted<IVPlumeFontDownload>
{
public:
    FontDownload(const QString &id, const standin::Download::Order &order) : m_id(id), m_order(order) {}

    // The stand-in's transfers neither compete nor ask anything.
    void setBackground(bool) override {}
    void setSilent(bool) override {}

    void setProgressCallback(std::function<void(int)> callback) override;
    void setFinishedCallback(std::function<void(const Result &)> callback) override;
    void start() override;
    void cancel() override;

private:
    void finish(int code, const DownloadSuccessInfo &info);

    QString m_id;
    standin::Download::Order m_order;
    QPointer<standin::Download> m_running;
    std::function<void(int)> m_onProgress;
    std::function<void(const Result &)> m_onFinished;
};
