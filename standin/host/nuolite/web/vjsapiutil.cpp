#include "foundation/host/nuolite/vjsapiutil.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "host/nuolite/web/scriptvalues.h"

#include <cmath>

using standin::toScriptValue;

namespace {

// The engine's own JSON object. It holds data only: no functions and no native objects.
class MapValue : public RefCounted<IJSONValue>
{
public:
    explicit MapValue(const QVariantMap &map) : m_map(map) {}

    HRESULT QueryInterface(const IID &iid, void **object) override
    {
        return answerQuery(this, iid, {IID_IJSONValue, IID_IJSONValueBase}, object);
    }

    int memberCount() const override { return m_map.size(); }
    HRESULT getMembers(int count, VJSVariant *names, VJSVariant *values) const override
    {
        for (auto member = m_map.begin(); member != m_map.end() && count-- > 0; ++member) {
            *names++ = VJSVariant::fromString(member.key());
            *values++ = toScriptValue(member.value());
        }
        return S_OK;
    }
    HRESULT clear() override
    {
        m_map.clear();
        return S_OK;
    }
    HRESULT getKeys(std::vector<QString> &keys) const override
    {
        keys.insert(keys.end(), m_map.keyBegin(), m_map.keyEnd());
        return S_OK;
    }
    bool hasKey(const QString &name) const override { return m_map.contains(name); }

    HRESULT getPlainValue(const QString &name, VARIANT *value) const override
    {
        toScriptValue(m_map.value(name)).detachTo(value);
        return hasKey(name) ? S_OK : E_FAIL;
    }
    HRESULT getVariant(const QString &name, VJSVariant &value) const override
    {
        value = toScriptValue(m_map.value(name));
        return hasKey(name) ? S_OK : E_FAIL;
    }
    HRESULT getObject(const QString &name, IJSONValue **object) const override
    {
        if (!object || m_map.value(name).type() != QVariant::Map)
            return E_FAIL;
        *object = new MapValue(m_map.value(name).toMap());
        return S_OK;
    }
    bool getBool(const QString &name, bool fallback) const override { return get(name, fallback); }
    qint32 getInt(const QString &name, qint32 fallback) const override { return get(name, fallback); }
    qint64 getInt64(const QString &name, qint64 fallback) const override { return get(name, fallback); }
    double getDouble(const QString &name, double fallback) const override { return get(name, fallback); }
    QString getString(const QString &name, const QString &other) const override { return get(name, other); }

    HRESULT setVariant(const QString &name, const VJSVariant &value) override
    {
        return set(name, VJSApiUtil::ConvertJSVariantToQVariant(value));
    }
    HRESULT putVariant(const QString &name, const VJSVariant &value) override
    {
        return setVariant(name, value);
    }
    HRESULT setPlainValue(const QString &name, const VARIANT &value) override
    {
        return setVariant(name, VJSVariant(value));
    }
    HRESULT setBool(const QString &name, bool value) override { return set(name, value); }
    HRESULT setInt(const QString &name, qint32 value) override { return set(name, value); }
    HRESULT setInt64(const QString &name, qint64 value) override { return set(name, value); }
    HRESULT setDouble(const QString &name, double value) override { return set(name, value); }
    HRESULT setString(const QString &name, const QString &value) override { return set(name, value); }

private:
    template <typename T>
    T get(const QString &name, const T &fallback) const
    {
        const QVariant value = m_map.value(name);
        return value.isNull() ? fallback : value.value<T>();
    }

    HRESULT set(const QString &name, const QVariant &value)
    {
        m_map.insert(name, value);
        return S_OK;
    }

    QVariantMap m_map;
};

QVariantMap toMap(const IJSONValueBase &object)
{
    std::vector<VJSVariant> names(object.memberCount());
    std::vector<VJSVariant> values(names.size());
    object.getMembers(int(names.size()), names.data(), values.data());
    QVariantMap map;
    for (std::size_t i = 0; i < names.size(); ++i)
        map[stringFromBstr(names[i].value().bstrVal)] = VJSApiUtil::ConvertJSVariantToQVariant(values[i]);
    return map;
}

QVariantList toList(const SAFEARRAY *array)
{
    QVariantList list;
    for (std::size_t i = 0; array && i < array->elements.size(); ++i)
        list.append(VJSApiUtil::ConvertJSVariantToQVariant(VJSVariant(array->elements[i])));
    return list;
}

VJSVariant numberValue(double number)
{
    const bool fits = std::abs(number) <= std::numeric_limits<qint32>::max() && number == std::trunc(number);
    return fits ? VJSVariant::fromInt(qint32(number)) : VJSVariant::fromDouble(number);
}

VJSVariant answer(VARIANT_BOOL code, const QString &errorText, const QVariant &result)
{
    return toScriptValue(QVariantMap{{"code", int(code)}, {"errMsg", errorText}, {"result", result}});
}

} // namespace

VJSVariant standin::toScriptValue(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Nullptr:
        return VJSVariant(VARIANT{VT_NULL, {}, {}});
    case QMetaType::Bool:
        return VJSVariant::fromBool(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return numberValue(value.toDouble());
    case QMetaType::QVariantMap:
        return VJSVariant::fromObject(VJSApiUtil::variantMapToV8JsonValue(value.toMap()).get());
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        std::vector<VJSVariant> elements;
        for (const QVariant &element : value.toList())
            elements.push_back(toScriptValue(element));
        return VJSApiUtil::listToVariant(elements);
    }
    default:
        return VJSVariant::fromString(value.toString());
    }
}

ComPtr<IUnknown> standin::objectIn(const VJSVariant &value)
{
    const VARTYPE type = value.type();
    return type == VT_UNKNOWN || type == VT_DISPATCH || type == VT_ENGINE_OBJECT ? value.value().punkVal
                                                                                 : nullptr;
}

void VJSApiUtil::setRetVal(VJSVariant &returnValue, VARIANT_BOOL code, const QString &errorText,
                           IJSONValue *result)
{
    returnValue = answer(code, errorText, result ? toMap(*result) : QVariant());
}

void VJSApiUtil::setRetVal(VJSVariant &returnValue, VARIANT_BOOL code, const QString &errorText, bool result)
{
    returnValue = answer(code, errorText, result);
}

QVariant VJSApiUtil::ConvertJSVariantToQVariant(const VJSVariant &value)
{
    const VARIANT &plain = value.value();
    if (VariantIsArray(plain))
        return toList(plain.parray);
    if (const auto object = standin::objectIn(value).query<IJSONValueBase>(IID_IJSONValueBase))
        return toMap(*object.get());

    VJSVariant number;
    switch (plain.vt) {
    case VT_EMPTY:
        return {};
    case VT_BOOL:
        return plain.boolVal != VARIANT_FALSE;
    case VT_BSTR:
        return stringFromBstr(plain.bstrVal);
    case VT_I4:
        return plain.lVal;
    case VT_I8:
        return qlonglong(plain.llVal);
    default:
        return SUCCEEDED(number.changeType(VT_R8, &plain)) ? number.value().dblVal : QVariant();
    }
}

QVariantMap VJSApiUtil::convertJSVariantToQVariantMap(const VJSVariant &value)
{
    return ConvertJSVariantToQVariant(value).toMap();
}

ComPtr<IJSONValue> VJSApiUtil::variantMapToV8JsonValue(const QVariantMap &map)
{
    return ComPtr<IJSONValue>::adopt(new MapValue(map));
}

VJSVariant VJSApiUtil::listToVariant(const std::vector<VJSVariant> &values)
{
    VARIANT array;
    array.vt = VT_SAFEARRAY;
    array.parray = SafeArrayCreate(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        VariantCopy(&array.parray->elements[i], &values[i].value());
    return VJSVariant::adopt(array);
}

QString VJSApiUtil::convertQVariantMapToJsonString(const QVariantMap &map)
{
    return JsonHelper::variantMapSerialize(map);
}
