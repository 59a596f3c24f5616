#include "webapi/script/vjsonvalue.h"

#include <new>

namespace {

// A value that cannot be converted reads as zero, not as the fallback.
template <typename Field>
Field scalarOf(VJSVariant value, VARTYPE type, Field VARIANT::*field, Field fallback)
{
    if (value.isEmptyOrNull())
        return fallback;
    return SUCCEEDED(value.changeType(type)) ? value.value().*field : Field();
}

} // namespace

void createJSONValue(IJSONValue **value)
{
    if (value)
        *value = new (std::nothrow) VJSONValue;
}

int VJSONValue::memberCount() const
{
    return int(m_members.size());
}

HRESULT VJSONValue::getMembers(int count, VJSVariant *names, VJSVariant *values) const
{
    int index = 0;
    for (const auto &[name, value] : m_members) {
        if (index >= count)
            break;
        names[index] = VJSVariant::fromString(name);
        values[index++] = value;
    }
    return S_OK;
}

HRESULT VJSONValue::clear()
{
    m_members.clear();
    return S_OK;
}

HRESULT VJSONValue::getKeys(std::vector<QString> &keys) const
{
    for (const auto &entry : m_members)
        keys.push_back(entry.first);
    return S_OK;
}

bool VJSONValue::hasKey(const QString &name) const
{
    return m_members.count(name) > 0;
}

VJSVariant VJSONValue::member(const QString &name) const
{
    const auto found = m_members.find(name);
    return found == m_members.end() ? VJSVariant() : found->second;
}

HRESULT VJSONValue::getPlainValue(const QString &name, VARIANT *value) const
{
    const HRESULT detached = member(name).detachTo(value);
    return SUCCEEDED(detached) && hasKey(name) ? S_OK : E_FAIL;
}

HRESULT VJSONValue::setPlainValue(const QString &name, const VARIANT &value)
{
    m_members[name] = value;
    return S_OK;
}

HRESULT VJSONValue::getVariant(const QString &name, VJSVariant &value) const
{
    value = member(name);
    return hasKey(name) ? S_OK : E_FAIL;
}

HRESULT VJSONValue::setVariant(const QString &name, const VJSVariant &value)
{
    m_members[name] = value;
    return S_OK;
}

HRESULT VJSONValue::setBool(const QString &name, bool value)
{
    return setVariant(name, VJSVariant::fromBool(value));
}

HRESULT VJSONValue::setInt(const QString &name, qint32 value)
{
    return setVariant(name, VJSVariant::fromInt(value));
}

HRESULT VJSONValue::setInt64(const QString &name, qint64 value)
{
    return setVariant(name, VJSVariant::fromInt64(value));
}

HRESULT VJSONValue::setDouble(const QString &name, double value)
{
    return setVariant(name, VJSVariant::fromDouble(value));
}

HRESULT VJSONValue::setString(const QString &name, const QString &value)
{
    return setVariant(name, VJSVariant::fromString(value.left(value.indexOf(QChar::Null))));
}

HRESULT VJSONValue::putVariant(const QString &name, const VJSVariant &value)
{
    return setVariant(name, value);
}

bool VJSONValue::getBool(const QString &name, bool fallback) const
{
    return scalarOf<VARIANT_BOOL>(member(name), VT_BOOL, &VARIANT::boolVal, fallback) != VARIANT_FALSE;
}

qint32 VJSONValue::getInt(const QString &name, qint32 fallback) const
{
    return scalarOf(member(name), VT_I4, &VARIANT::lVal, fallback);
}

qint64 VJSONValue::getInt64(const QString &name, qint64 fallback) const
{
    return scalarOf<std::int64_t>(member(name), VT_I8, &VARIANT::llVal, fallback);
}

double VJSONValue::getDouble(const QString &name, double fallback) const
{
    return scalarOf(member(name), VT_R8, &VARIANT::dblVal, fallback);
}

QString VJSONValue::getString(const QString &name, const QString &fallback) const
{
    VJSVariant value = member(name);
    if (value.isEmptyOrNull())
        return fallback;
    const bool isText =
        value.type() == VT_BSTR || value.type() == VT_LPWSTR || value.type() == VT_ENGINE_STRING;
    if (!isText && FAILED(value.changeType(VT_BSTR)))
        return {};
    return QString::fromUtf16(value.value().bstrVal);
}

HRESULT VJSONValue::getObject(const QString &name, IJSONValue **object) const
{
    if (!object)
        return E_FAIL;
    *object = ComPtr<IUnknown>(member(name).toUnknown()).query<IJSONValue>(IID_IJSONValue).detach();
    return *object ? S_OK : E_FAIL;
}

ComPtr<IJSONValue> jsonObjectOf(const std::map<QString, VJSVariant> &members)
{
    ComPtr<IJSONValue> object;
    createJSONValue(object.put());
    if (!object)
        return {};
    for (const auto &[name, value] : members)
        object->setVariant(name, value);
    return object;
}
