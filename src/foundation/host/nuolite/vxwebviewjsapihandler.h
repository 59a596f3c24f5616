#pragma once

#include "foundation/host/nuolite/vxwebviewjscontext.h"

#include <QObject>
#include <QPointer>

class VxWebViewContainer;

// The root of every page script object. A page can call exactly the public slots that have the form
// `void name(VxWebViewJSContext &context)`; of two with one name, the most derived.
class VxWebViewJSApiHandler : public QObject
{
    Q_OBJECT
public:
    explicit VxWebViewJSApiHandler(QObject *parent = nullptr);

    // False when there is no such slot. `fromPage` is false for a call made by native code.
    virtual bool handleMethod(const QString &method, VxWebViewJSContext &context, bool fromPage);
    // This object, or for "a.b.slot" its child handler named "a.b"; null when that has no such slot.
    VxWebViewJSApiHandler *findHandler(const QString &method);
};

// A script object that can speak to its page at any time.
class VxWebViewAsynJSObject : public VxWebViewJSApiHandler
{
    Q_OBJECT
public:
    VxWebViewAsynJSObject(VxWebViewContainer *container, QObject *parent);

    // Null once the view is gone.
    VxWebViewContainer *container() const;
    // A push for a page that is not listening yet is dropped unless `keep` is set.
    virtual void callbackToJS(const QString &name, const QString &text, bool keep);
    // Answers a call late.
    void publishResult(const VxWebViewJSContext &context);

private:
    QPointer<QObject> m_container;
};
