#pragma once

#include <QJsonObject>
#include <QString>

#include <json/value.h>

#include <memory>

namespace nuolite {

// The members of a call's status pair, and the status of a success.
extern const char g_str_callstatus[];
extern const char g_str_errormsg[];
extern const char g_str_ok[];

} // namespace nuolite

// One call of a page: {"method", "params", "callback"}, and the answer that the slot writes into result().
//
// What a slot has written is sent when it returns. A slot that writes nothing may keep a copy and answer
// later with publishResult; the page gets an empty answer when the last copy goes without one.
class VxWebViewJSContext
{
public:
    VxWebViewJSContext() = default;
    explicit VxWebViewJSContext(const QString &jsonText);
    // `pending` is released with the last copy of the context.
    explicit VxWebViewJSContext(const QJsonObject &call, std::shared_ptr<void> pending = {});

    const QJsonObject &call() const { return m_call; }
    QString method() const;
    QJsonObject params() const;
    QString callback() const;

    Json::Value &result() { return m_result; }
    const Json::Value &result() const { return m_result; }

private:
    QJsonObject m_call;
    Json::Value m_result{Json::objectValue};
    std::shared_ptr<void> m_pending;
};
