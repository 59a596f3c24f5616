#pragma once

class VOlFDownloadToastWidget;
class VOlfBatchDownloader;

enum class ToastStateId { None = 0, Downloading = 1, Succeeded = 2, Failed = 3, Cancelled = 4 };

// What a download toast looks like in one phase of a batch, and which signals of the batch it follows.
class VOlFDownloadToastState
{
public:
    explicit VOlFDownloadToastState(ToastStateId id) : m_id(id) {}
    virtual ~VOlFDownloadToastState() = default;

    ToastStateId id() const { return m_id; }

    // Called once. What it connects stays connected for the toast's life.
    virtual void bind(VOlFDownloadToastWidget &toast, VOlfBatchDownloader &downloader) = 0;
    virtual void enter(VOlFDownloadToastWidget &toast, ToastStateId previous) = 0;
    virtual void leave(VOlFDownloadToastWidget &, ToastStateId) {}

private:
    const ToastStateId m_id;
};
