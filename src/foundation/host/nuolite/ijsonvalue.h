#pragma once

#include "foundation/platform/vjsvariant.h"

#include <QString>

#include <vector>

inline constexpr IID IID_IJSONValue = {
    0x4770436A, 0x5E29, 0x4909, {0x8F, 0x38, 0xD8, 0xDB, 0x0B, 0xBB, 0x95, 0x0E}};
inline constexpr IID IID_IJSONValueBase = {
    0x75C124DE, 0x6967, 0x11EE, {0xB1, 0xAE, 0xAF, 0x83, 0x68, 0x91, 0x7F, 0x33}};

// A script object as named values. Arrays are array variants; nested objects are VT_UNKNOWN variants.
class IJSONValueBase : public IUnknown
{
public:
    virtual int memberCount() const = 0;
    // Fills at most count pairs, in ascending order of the names.
    virtual HRESULT getMembers(int count, VJSVariant *names, VJSVariant *values) const = 0;
    virtual HRESULT clear() = 0;
    virtual HRESULT getKeys(std::vector<QString> &keys) const = 0;
    virtual bool hasKey(const QString &name) const = 0;
    virtual HRESULT getPlainValue(const QString &name, VARIANT *value) const = 0;
    virtual HRESULT setPlainValue(const QString &name, const VARIANT &value) = 0;
    virtual HRESULT getVariant(const QString &name, VJSVariant &value) const = 0;
    virtual HRESULT setVariant(const QString &name, const VJSVariant &value) = 0;
};

// The same with typed access. A getter converts what it finds; a missing or null member gives the fallback.
class IJSONValue : public IJSONValueBase
{
public:
    virtual HRESULT setBool(const QString &name, bool value) = 0;
    virtual HRESULT setInt(const QString &name, qint32 value) = 0;
    virtual HRESULT setInt64(const QString &name, qint64 value) = 0;
    virtual HRESULT setDouble(const QString &name, double value) = 0;
    virtual HRESULT setString(const QString &name, const QString &value) = 0;
    virtual HRESULT putVariant(const QString &name, const VJSVariant &value) = 0;
    virtual bool getBool(const QString &name, bool fallback) const = 0;
    virtual qint32 getInt(const QString &name, qint32 fallback) const = 0;
    virtual qint64 getInt64(const QString &name, qint64 fallback) const = 0;
    virtual double getDouble(const QString &name, double fallback) const = 0;
    virtual QString getString(const QString &name, const QString &fallback) const = 0;
    // The caller releases the object.
    virtual HRESULT getObject(const QString &name, IJSONValue **object) const = 0;
};
