#include "foundation/host/nuolite/vxwebviewjsapihandler.h"

#include "foundation/host/nuolite/vxwebviewcontainer.h"

namespace {

QMetaMethod findSlot(const QObject &object, const QString &method)
{
    const QMetaObject *type = object.metaObject();
    const QByteArray signature = method.section('.', -1).toUtf8() + "(VxWebViewJSContext&)";
    // The search begins at the most derived class.
    const QMetaMethod slot = type->method(type->indexOfSlot(signature));
    return slot.access() == QMetaMethod::Public && slot.methodSignature() == signature ? slot : QMetaMethod();
}

} // namespace

VxWebViewJSApiHandler::VxWebViewJSApiHandler(QObject *parent) : QObject(parent) {}

bool VxWebViewJSApiHandler::handleMethod(const QString &method, VxWebViewJSContext &context, bool)
{
    VxWebViewJSApiHandler *handler = findHandler(method);
    return handler
           && findSlot(*handler, method)
                  .invoke(handler, Qt::DirectConnection, Q_ARG(VxWebViewJSContext &, context));
}

VxWebViewJSApiHandler *VxWebViewJSApiHandler::findHandler(const QString &method)
{
    VxWebViewJSApiHandler *handler = this;
    if (method.contains('.'))
        handler = findChild<VxWebViewJSApiHandler *>(method.section('.', 0, -2), Qt::FindDirectChildrenOnly);
    return handler && findSlot(*handler, method).isValid() ? handler : nullptr;
}

VxWebViewAsynJSObject::VxWebViewAsynJSObject(VxWebViewContainer *container, QObject *parent)
    : VxWebViewJSApiHandler(parent ? parent : container)
    , m_container(container)
{}

VxWebViewContainer *VxWebViewAsynJSObject::container() const
{
    return qobject_cast<VxWebViewContainer *>(m_container);
}

void VxWebViewAsynJSObject::callbackToJS(const QString &name, const QString &text, bool keep)
{
    if (VxWebViewContainer *view = container())
        view->sendPush(name, text, keep);
}

void VxWebViewAsynJSObject::publishResult(const VxWebViewJSContext &context)
{
    if (VxWebViewContainer *view = container())
        view->sendAnswer(context);
}
