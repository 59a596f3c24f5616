#pragma once

#include "webapi/textresources/vplumetextjsapi.h"

// The script object of the word-art and text-box pages, whose resources the host's store core applies.
class VxTpPlumeTextJsApi : public VPlumeTextJsApi
{
    Q_OBJECT
public:
    using VPlumeTextJsApi::VPlumeTextJsApi;

    QString skinFilePath() const override;
    QString getModuleName() const override;
    // The file is named after the resource's address.
    QString resourceFilePath(const TextResourceArgs &resource) const override;

public slots:
    // Downloads what is missing, and ends with the push "onDownloadError", or with "onDownloadSuccess" and
    // "onPublishApplyResult".
    virtual void insertOnlineResource(VxWebViewJSContext &context);

signals:
    // A resource was applied without an error, after the page has been told.
    void sigInsertResourceSuccess();

protected:
    virtual void insertOnlineResource(const ResourceInfo &request);

private:
    void finishResourceDownload(const VPlumeTextResInfo &resource);
    void publishApplyResult(const ApplyResultInfo &result);
};
