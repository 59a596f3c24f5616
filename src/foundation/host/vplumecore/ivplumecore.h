#pragma once

#include "foundation/host/vplumecore/vplumeshapeinfo.h"

#include <QJsonObject>
#include <QPointF>
#include <QStringList>
#include <QVariantMap>

class IVDocument;
class IVSelection;
class QWidget;

// What the store knows about the text and the shapes of a main window. The host owns the object.
class IVPlumeTextService
{
public:
    // False when no text box is selected.
    virtual bool isTextBoxHorizontal(QWidget *window) = 0;
    virtual VPlumeShapeInfo selectedShapeInfo(QWidget *window) = 0;
    // Null for a window without a document.
    virtual IVSelection *selection(QWidget *window) = 0;
    // Whether a style would go to the selected shape as a whole, rather than to a part of its text.
    virtual bool canApplyToShape(IVSelection *selection) = 0;
    // Whether floating panels should save room.
    virtual bool isCompactPanel(QWidget *window) = 0;
    // What a page needs to look for resources that resemble the font of the current selection.
    virtual QJsonObject similarFontSearchData() = 0;

protected:
    ~IVPlumeTextService() = default;
};

// Opens the store's features. The host owns the object.
class IVPlumeFeatureService
{
public:
    // Whether features may open without the user's asking.
    virtual void setAutoPopEnabled(bool enabled) = 0;
    // "targetid" names the task pane, which gets all the parameters as its entrance.
    virtual bool openFeature(QWidget *window, const QVariantMap &parameters) = 0;

protected:
    ~IVPlumeFeatureService() = default;
};

// The core of the host's resource store. The host owns the object. GUI thread only.
class IVPlumeCore
{
public:
    // Where typing would go. Only good for comparing.
    struct InsertPosition
    {
        QPointF point;
        quintptr document = 0;
        int offset = 0;
    };

    // Calls a function by name: "docTemplateId", "docContent", "getDocInfoForAIRecommend", "isSldPlaying",
    // "registerExtendResource", "unregisterExtendResource". An unknown name gives an empty map.
    virtual QVariantMap invokeFunction(const QString &name, const QVariantMap &arguments) = 0;

    // The names under which the host lists the given fonts.
    virtual QStringList mapFontNames(const QStringList &names) = 0;

    // Opens the place of the store, or runs the action, that "entry", "action" and "appType" name, for a
    // window or else the current one. True when the request was accepted.
    virtual bool openPlace(const QVariantMap &place, QWidget *window = nullptr) = 0;

    // Opens the task pane that "targetid" names, in the main window that the widget belongs to.
    virtual bool openTaskPane(const QVariantMap &request, QWidget *related) = 0;

    // Whether a window may show an entry to the store.
    virtual bool canShowStoreEntry(QWidget *window) = 0;

    virtual InsertPosition insertPosition(IVDocument *document) = 0;

    // Either may be null.
    virtual IVPlumeTextService *textService() = 0;
    virtual IVPlumeFeatureService *featureService() = 0;
    virtual QStringList supportedFeatures() = 0;

    // Applies a text resource to the selection. The request holds its "type", its "extInfo" with the
    // parameters in "resInfo", and "MainWindowRelatedObject". Returns an IVPlumeResApply::Code.
    virtual int applyResource(const QVariantMap &request) = 0;

    // Switches of the user, such as "FontMissing".
    virtual bool switchValue(const QString &name) = 0;
    virtual void setSwitchValue(const QString &name, bool on) = 0;

protected:
    ~IVPlumeCore() = default;
};

// The export "GetIVPlumeCore" of vplumecore.
using GetIVPlumeCoreFn = IVPlumeCore *(*)();
