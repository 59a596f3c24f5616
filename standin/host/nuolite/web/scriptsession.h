#pragma once

#include "foundation/host/nuolite/nuojscore.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <functional>
#include <memory>

class VxWebViewContainer;

namespace standin {

// The script engine's side of one loaded page: the native objects that the page holds, and the calls between
// the two. It ends when the page unloads, which releases the objects and silences the page's callbacks.
class ScriptSession : public IVJSBrowser
{
public:
    using Sender = std::function<void(const QJsonObject &)>;

    ScriptSession(VxWebViewContainer *view, const QString &name, Sender send);
    ~ScriptSession() override;

    static QList<ScriptSession *> all();
    static ScriptSession *find(quintptr id);

    QString identifier() const override { return m_identifier; }
    quintptr browserHandle() const override { return m_id; }
    VxWebViewContainer *view() const;

    // Runs {"operation": "create", "call" or "read", "object", "name", "arguments"} and gives the value.
    QJsonValue run(const QJsonObject &request);
    HRESULT callFunction(const VJSVariant &function, const std::vector<VJSVariant> &arguments);

private:
    HRESULT invoke(const QJsonObject &request, VJSVariant &result);
    VJSVariant fromScript(const QJsonValue &value) const;
    QJsonValue toScript(const VJSVariant &value);
    QJsonObject describe(const ComPtr<IJSExtentionObject> &object);

    const quintptr m_id;
    const QString m_identifier;
    const QPointer<QWidget> m_view;
    const Sender m_send;
    // A handle is a position in this list.
    std::vector<ComPtr<IJSExtentionObject>> m_objects;
};

} // namespace standin
