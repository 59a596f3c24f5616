#pragma once

#include "foundation/async/vplumetasksprogress.h"
#include "foundation/host/vplumejsapi/vplumejsapi.h"
#include "webapi/textresources/textresource.h"
#include "webapi/vplumevlmhost.h"

// The base of all the add-on's page script objects. It answers for the page's entrance, and downloads, finds
// and inserts text resources; subclasses say how a resource's file is applied.
class VPlumeTextJsApi : public VPlumeJsApi, public VPlumeVLMHost
{
    Q_OBJECT
public:
    using TaskGroup = QPointer<plume::VPlumeTasksProgress>;

    VPlumeTextJsApi(VxWebViewContainer *container, QWidget *parent);

    static bool isFontResource(const QString &resType) { return resType == "font"; }
    // Adds a sub-task for each font that the host lacks. A failure, and a download that somebody else
    // abandons, ends the group with a DownloadFailInfo unless font errors are ignored.
    static void addFontDownloadSubTasks(const TaskGroup &group, const QList<VOlFontDownloadInfo> &fonts,
                                        const QVariantMap &entrance, bool ignoreFontErrors,
                                        const QString &source);

    QString skinFilePath() const override;
    // Empty when the resource can have no file.
    virtual QString resourceFilePath(const TextResourceArgs &resource) const;

public slots:
    virtual void getEntranceVLM(VxWebViewJSContext &context);
    // Pushes "onDownloadProgress", and then "onDownloadSuccess" or "onDownloadError".
    void downloadResource(VxWebViewJSContext &context);
    void insertResource(VxWebViewJSContext &context);
    void isResourceExist(VxWebViewJSContext &context);
    void getFzShapeDescription(VxWebViewJSContext &context);
    void isFontInstalled(VxWebViewJSContext &context);
    void searchFontInstalled(VxWebViewJSContext &context);
    void getRecommendedFiles(VxWebViewJSContext &context);
    void textBoxIsHorizon(VxWebViewJSContext &context);
    void showHoverPreview(VxWebViewJSContext &context) override;
    void hideHoverPreview(VxWebViewJSContext &context) override;

protected:
    // 0 for success.
    virtual int applyResourceFile(const TextResourceArgs &resource);
    // The "resType" of this page's hover previews.
    virtual QString moduleTag() const;

    // On failure the call has been answered with the reason.
    bool parseResourceArgs(VxWebViewJSContext &context, TextResourceArgs &resource);
    bool isResourceReady(const TextResourceArgs &resource, bool checkMd5) const;
    void push(const QString &name, const QVariantMap &data);

    // A group that pushes its progress and its failure, and on success runs `onFinished` while this object
    // lives. The caller adds the sub-tasks and starts it.
    TaskGroup createDownloadGroup(const TextResourceArgs &resource, std::function<void()> onFinished);
    static void addResourceFontSubTasks(const TaskGroup &group, const TextResourceArgs &resource);
    void addResourceFileSubTask(const TaskGroup &group, const TextResourceArgs &resource) const;
    void reportDownloadSuccess(const TextResourceArgs &resource);
    // {"resType", "id"}, by which every answer and push names its resource.
    static QVariantMap resourceKey(const TextResourceArgs &resource);

private:
    void reportDownloadError(const TextResourceArgs &resource, const QVariant &result);
    static VxWebViewJSContext contextWithResType(const VxWebViewJSContext &context, const QString &tag);
};
