#pragma once

#include "foundation/platform/oletypes.h"

#include <memory>

// The script engine's own kinds of value, beside the OLE ones.
constexpr VARTYPE VT_ENGINE_FIRST = 0x8001;
constexpr VARTYPE VT_ENGINE_OBJECT = 0x8004;
constexpr VARTYPE VT_ENGINE_BLOCK = 0x8007;
constexpr VARTYPE VT_ENGINE_STRING = 0x800D;
constexpr VARTYPE VT_ENGINE_LAST = 0x800F;

// A value that passes between a script and native code. The host fixes its layout. Copies share a string,
// copy an array and take a reference to an object.
class VJSVariant
{
public:
    VJSVariant() = default;
    VJSVariant(const VJSVariant &other);
    VJSVariant(VJSVariant &&other) noexcept;
    explicit VJSVariant(const VARIANT &plain);
    ~VJSVariant();

    VJSVariant &operator=(VJSVariant other) noexcept;
    VJSVariant &operator=(const VARIANT &plain);

    static VJSVariant fromBool(bool value);
    static VJSVariant fromInt(qint32 value);
    static VJSVariant fromInt64(qint64 value);
    static VJSVariant fromDouble(double value);
    static VJSVariant fromString(const QString &text);
    // Takes a reference of its own.
    static VJSVariant fromObject(IUnknown *object);
    // DISP_E_PARAMNOTFOUND makes the marker of a left-out argument.
    static VJSVariant fromError(HRESULT code);
    // Takes over what the plain value owns.
    static VJSVariant adopt(const VARIANT &plain);

    VARTYPE type() const { return m_value.vt; }
    const VARIANT &value() const { return m_value; }
    bool isEmptyOrNull() const { return type() == VT_EMPTY || type() == VT_NULL; }
    bool isLeftOut() const { return type() == VT_ERROR && m_value.scode == DISP_E_PARAMNOTFOUND; }

    void clear();
    // Out of memory leaves VT_ERROR holding E_OUTOFMEMORY.
    void setString(const char16_t *text, quint32 length);
    // Converts the source, or this value when there is none. A failure leaves this value unchanged.
    HRESULT changeType(VARTYPE type, const VARIANT *source = nullptr);
    // Hands the value to a plain variant, which then owns it, and leaves this one empty.
    HRESULT detachTo(VARIANT *target);
    // Both convert the value in place when it is of another type. No reference is added.
    IUnknown *toUnknown();
    bool toBool();

private:
    // Only for an empty record, which may already hold a share of the source's string.
    void assignValue(const VARIANT &source);

    VARIANT m_value;
    std::shared_ptr<char16_t> m_stringOwner;
};
