#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "host/session/download.h"
#include "plugins/vplumebase/counted.h"

// The download of a font or of a subset, as the add-on drives it. A guest gets the free fonts, and is asked
// to sign in for the others.
class FontDownload final : public Counted<IVPlumeFontDownload>
{
public:
    FontDownload(const QString &id, const standin::Download::Order &order) : m_id(id), m_order(order) {}

    // The stand-in's transfers do not compete.
    void setBackground(bool) override {}
    void setSilent(bool silent) override { m_silent = silent; }

    void setProgressCallback(std::function<void(int)> callback) override;
    void setFinishedCallback(std::function<void(const Result &)> callback) override;
    void start() override;
    void cancel() override;

private:
    void onFailed(const DownloadFailInfo &info);
    void awaitSignIn(QWidget *window, int refusal);
    void finish(int code, const DownloadSuccessInfo &info);

    QString m_id;
    standin::Download::Order m_order;
    bool m_silent = false;
    QPointer<standin::Download> m_running;
    const void *m_signInDialog = nullptr; // The one that is waited for; only ever compared.
    std::function<void(int)> m_onProgress;
    std::function<void(const Result &)> m_onFinished;
};
