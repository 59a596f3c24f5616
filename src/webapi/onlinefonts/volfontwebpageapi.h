#pragma once

#include "webapi/onlinefonts/vxonlinefontapi.h"

#include <QMultiMap>

class IVDocument;

// The script object of the online-font pages: the catalogue, downloads, the document's fonts and the ways to
// the other pages. Every such object tells its page of every download in the application, whoever started it.
// Each group of slots is implemented in the file named above it.
class VOlFontWebpageApi : public VxOnlineFontApi
{
    Q_OBJECT
public:
    // The dynamic property that says in usage events where this page's downloads were started.
    static constexpr char kEntranceProperty[] = "VOlFontJsApiEntrance";
    // A dynamic property that is copied to the downloaders of this page's downloads.
    static constexpr char kDropMenuProperty[] = "DropMenuFlag";

    VOlFontWebpageApi(VxWebViewContainer *container, QWidget *parent);

    // The first and the second entry. A list of any other size is ignored.
    void setEntrance(const QStringList &entrance);
    bool isPageReady() const { return m_pageReady; }

signals:
    // The page raises these two, from inside raiseSignal.
    // The page asks to be replaced by the font management page.
    void gotoManagePage();
    // The page has loaded: the last of its life-cycle signals, after webScriptReady.
    void webLoadFinish();
    // The user is being handed over to the dialog or the task pane.
    void aboutToClose();
    // From inside selectImageFontRecognition, with the call's arguments.
    void selectImageFont(const QVariantMap &args);

public slots:
    // --- volfontwebpageapi.cpp: entrance, font actions, pictures and navigation
    void getEntrance(VxWebViewJSContext &context);
    void getUpperSource(VxWebViewJSContext &context);
    virtual void applyFont(VxWebViewJSContext &context);
    void deleteFont(VxWebViewJSContext &context);
    void deleteFonts(VxWebViewJSContext &context);
    void reDownloadRecommendFontsFile(VxWebViewJSContext &context);
    void updateDoc(VxWebViewJSContext &context);
    void gotoHelpQuestions(VxWebViewJSContext &context);
    void fontRecognitionFromImage(VxWebViewJSContext &context);
    void selectImageFontRecognition(VxWebViewJSContext &context);
    void gotoOnlineFontDlg(VxWebViewJSContext &context);
    void openTaskPane(VxWebViewJSContext &context);

    // --- volfontwebpageapi_downloads.cpp
    void downloadOnlineFont(VxWebViewJSContext &context);
    void downloadAndReplaceOnlineFont(VxWebViewJSContext &context);
    void cancelDownload(VxWebViewJSContext &context);
    void pauseDownload(VxWebViewJSContext &context);
    void resumeDownload(VxWebViewJSContext &context);
    void getDownloadProgress(VxWebViewJSContext &context);
    void getDownloadCount(VxWebViewJSContext &context);
    void replaceFont(VxWebViewJSContext &context);

    // --- volfontwebpageapi_queries.cpp
    void getVersionInfo(VxWebViewJSContext &context);
    void getFontList(VxWebViewJSContext &context);
    void getLocalFontList(VxWebViewJSContext &context);
    void getHistoryFontList(VxWebViewJSContext &context);
    void isFontExist(VxWebViewJSContext &context);
    void getNoInstallFonts(VxWebViewJSContext &context);
    void getNoExitFontList(VxWebViewJSContext &context);
    void getUnintalledFontsInTextEdit(VxWebViewJSContext &context);
    void getDocName(VxWebViewJSContext &context);
    void getCurDocReadOnly(VxWebViewJSContext &context);
    void getModifyDomainName(VxWebViewJSContext &context);
    void getProductInfo(VxWebViewJSContext &context);

protected:
    virtual void applyFontAndReport(const QString &fontName);
    // The same, with the usage event's "from".
    void applyFontFrom(const QString &fontName, const QString &from);
    // Has the controller record what a writer or presentation document lacks, unless it has done so before.
    static void collectDocMissFonts(IVDocument *document);

protected slots:
    virtual void onInstallFont(bool ok, const QString &fontName);
    virtual void onDownloadFontStarted(qint64 id);

private slots:
    void onDownloadFontFinished(qint64 id, int errorCode, const QString &message);
    void onDownloadFontProgressUpdate(qint64 id, int percent);
    void onDownloadFontPaused(qint64 id);
    void onDownloadFontResumed(qint64 id);
    void onDownloadFontStopped(qint64 id);
    void onReplaceFont(IVDocument *document, bool ok, const QString &oldName, const QString &newName);
    void onOpenCelerBrowser(const QString &address);

private:
    // A replacement that waits for its font to be installed.
    struct ReplaceRequest
    {
        QString fontToReplace;
        QString onlineFontName;
        // May have been closed since: only good for comparing.
        IVDocument *document = nullptr;
    };

    void followController();
    // Answers the call; true when the order was accepted.
    bool orderDownload(VxWebViewJSContext &context, bool applyToSelection);
    void replaceOrReportFailure(const QString &oldName, const QString &newName, IVDocument *document);
    void pushReplaceResult(bool ok, const QString &oldName, const QString &newName);

    // The downloads that this page started, by the low 32 bits of the font's id.
    QMap<qint32, int> m_progress;
    bool m_pageReady = false;
    QString m_firstEntry;
    QString m_secondEntry;
    QMultiMap<QString, ReplaceRequest> m_replaceRequests;
};
