#pragma once

#include <QPointF>
#include <QStringList>
#include <QVariantMap>

class IVDocument;
class QWidget;

// What the store knows about the text and the shapes of a main window. The host owns the object.
class IVPlumeTextService
{
public:
    // False when no text box is selected.
    virtual bool isTextBoxHorizontal(QWidget *window) = 0;

protected:
    ~IVPlumeTextService() = default;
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

    // May be null.
    virtual IVPlumeTextService *textService() = 0;

    // Switches of the user, such as "FontMissing".
    virtual bool switchValue(const QString &name) = 0;
    virtual void setSwitchValue(const QString &name, bool on) = 0;

protected:
    ~IVPlumeCore() = default;
};

// The export "GetIVPlumeCore" of vplumecore.
using GetIVPlumeCoreFn = IVPlumeCore *(*)();
