#pragma once

#include "webapi/script/vjcunknownwarp.h"

#include <map>

// The JSON object in which native functions answer and call back. Made by createJSONValue.
class VJSONValue : public VJCUnknownWarp<IJSONValue>
{
public:
    int memberCount() const override;
    HRESULT getMembers(int count, VJSVariant *names, VJSVariant *values) const override;
    HRESULT clear() override;
    HRESULT getKeys(std::vector<QString> &keys) const override;
    bool hasKey(const QString &name) const override;
    HRESULT getPlainValue(const QString &name, VARIANT *value) const override;
    HRESULT setPlainValue(const QString &name, const VARIANT &value) override;
    HRESULT getVariant(const QString &name, VJSVariant &value) const override;
    HRESULT setVariant(const QString &name, const VJSVariant &value) override;

    HRESULT setBool(const QString &name, bool value) override;
    HRESULT setInt(const QString &name, qint32 value) override;
    HRESULT setInt64(const QString &name, qint64 value) override;
    HRESULT setDouble(const QString &name, double value) override;
    // The text ends at its first zero character.
    HRESULT setString(const QString &name, const QString &value) override;
    HRESULT putVariant(const QString &name, const VJSVariant &value) override;
    bool getBool(const QString &name, bool fallback) const override;
    qint32 getInt(const QString &name, qint32 fallback) const override;
    qint64 getInt64(const QString &name, qint64 fallback) const override;
    double getDouble(const QString &name, double fallback) const override;
    QString getString(const QString &name, const QString &fallback) const override;
    HRESULT getObject(const QString &name, IJSONValue **object) const override;

private:
    VJSVariant member(const QString &name) const;

    std::map<QString, VJSVariant> m_members;
};

// Stores a new, empty object that the caller releases; null when out of memory.
void createJSONValue(IJSONValue **value);
// A new object with these members; null when out of memory.
ComPtr<IJSONValue> jsonObjectOf(const std::map<QString, VJSVariant> &members);
