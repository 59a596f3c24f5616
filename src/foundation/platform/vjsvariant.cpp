/*
 * Keeps a variant record whose ownership depends on its type. A string belongs to m_stringOwner,
 * which copies share; engine kinds are carried as bare bits and not released by clear(); other
 * values go through VariantCopy() and VariantClear(). The record and the string's owner must
 * therefore change together, which is why assignment swaps both and conversions enter through
 * adopt(). detachTo() is the way out to a plain VARIANT, which cannot share a string and so gets
 * its own copy.
 */
#include "foundation/platform/vjsvariant.h"

#include <cstdlib>
#include <cstring>

namespace {

bool isEngineKind(VARTYPE type)
{
    return type >= VT_ENGINE_FIRST && type <= VT_ENGINE_LAST;
}

// The block begins with two counts, from which its size follows.
std::size_t blockSize(const void *block)
{
    qint32 counts[2];
    std::memcpy(counts, block, sizeof counts);
    const qint64 n = counts[0];
    const qint64 m = counts[1];
    if (n <= 0)
        return 4;
    const qint64 pairs = n / 2;
    // An even n has a head of 4 bytes, an odd one a head of 2 * m + 10. With m = 1, n = 4 gives 4
    // + 4 * 4 * 2 = 36 bytes and n = 5 gives 12 + 32 = 44.
    const qint64 head = 2 * pairs >= n ? 4 : 2 * m + 10;
    return std::size_t(head + 4 * (m + 3) * pairs);
}

void *copyBlock(const void *block)
{
    if (!block)
        return nullptr;
    const std::size_t size = blockSize(block);
    void *copy = std::malloc(size);
    return copy ? std::memcpy(copy, block, size) : nullptr;
}

template <typename Field>
VJSVariant makeScalar(VARTYPE type, Field VARIANT::*field, Field data)
{
    VARIANT plain;
    plain.vt = type;
    plain.*field = data;
    // This constructor copies the record through assignValue(), which is how fromObject() comes to
    // hold a reference of its own.
    return VJSVariant(plain);
}

} // namespace

VJSVariant::VJSVariant(const VJSVariant &other) : m_stringOwner(other.m_stringOwner)
{
    // The owner is already shared at this point, so a string's pointer is copied instead of its
    // text.
    assignValue(other.m_value);
}

VJSVariant::VJSVariant(VJSVariant &&other) noexcept
    : m_value(std::exchange(other.m_value, VARIANT()))
    , m_stringOwner(std::move(other.m_stringOwner))
{}

VJSVariant::VJSVariant(const VARIANT &plain)
{
    assignValue(plain);
}

VJSVariant::~VJSVariant()
{
    clear();
}

// The old value leaves with the argument, after the new one has been copied: it may have contained it.
VJSVariant &VJSVariant::operator=(VJSVariant other) noexcept
{
    std::swap(m_value, other.m_value);
    std::swap(m_stringOwner, other.m_stringOwner);
    return *this;
}

VJSVariant &VJSVariant::operator=(const VARIANT &plain)
{
    return *this = VJSVariant(plain);
}

VJSVariant VJSVariant::fromBool(bool value)
{
    return makeScalar(VT_BOOL, &VARIANT::boolVal, value ? VARIANT_TRUE : VARIANT_FALSE);
}

VJSVariant VJSVariant::fromInt(qint32 value)
{
    return makeScalar(VT_I4, &VARIANT::lVal, value);
}

VJSVariant VJSVariant::fromInt64(qint64 value)
{
    return makeScalar(VT_I8, &VARIANT::llVal, std::int64_t(value));
}

VJSVariant VJSVariant::fromDouble(double value)
{
    return makeScalar(VT_R8, &VARIANT::dblVal, value);
}

VJSVariant VJSVariant::fromString(const QString &text)
{
    VJSVariant variant;
    variant.setString(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    return variant;
}

VJSVariant VJSVariant::fromObject(IUnknown *object)
{
    return makeScalar(VT_UNKNOWN, &VARIANT::punkVal, object);
}

VJSVariant VJSVariant::fromError(HRESULT code)
{
    return makeScalar(VT_ERROR, &VARIANT::scode, code);
}

VJSVariant VJSVariant::adopt(const VARIANT &plain)
{
    VJSVariant variant;
    variant.m_value = plain;
    // Only a string gets a separate owner; what other kinds own stays in the record until clear()
    // releases it.
    if (plain.vt == VT_BSTR && plain.bstrVal)
        variant.m_stringOwner.reset(plain.bstrVal, SysFreeString);
    return variant;
}

void VJSVariant::clear()
{
    // The member is emptied before anything is released, so code that runs during a release finds
    // an empty value. A string is left to its owner, since VariantClear() would free it a second
    // time while other copies may still use it.
    VARIANT old = std::exchange(m_value, VARIANT());
    m_stringOwner.reset();
    if (old.vt != VT_BSTR && !isEngineKind(old.vt))
        VariantClear(&old);
}

void VJSVariant::setString(const char16_t *text, quint32 length)
{
    VARIANT plain;
    plain.vt = VT_BSTR;
    plain.bstrVal = text ? SysAllocStringLen(text, length) : nullptr;
    // A null text is no failure: it gives a VT_BSTR holding null.
    const bool outOfMemory = text && length > 0 && !plain.bstrVal;
    *this = outOfMemory ? fromError(E_OUTOFMEMORY) : adopt(plain);
}

void VJSVariant::assignValue(const VARIANT &source)
{
    // Only a bare VT_BYREF is copied bit by bit here; one combined with a type goes to
    // VariantCopy().
    if (isEngineKind(source.vt) || source.vt == VT_BYREF || (source.vt == VT_BSTR && m_stringOwner))
        m_value = source;
    else if (source.vt == VT_BSTR)
        setString(source.bstrVal, SysStringLen(source.bstrVal));
    else
        VariantCopy(&m_value, &source);
}

HRESULT VJSVariant::changeType(VARTYPE type, const VARIANT *source)
{
    VARIANT converted;
    // The result is built apart from this value, so the source may lie inside it.
    const HRESULT result = VariantChangeType(&converted, source ? source : &m_value, type);
    if (SUCCEEDED(result))
        *this = adopt(converted);
    return result;
}

HRESULT VJSVariant::detachTo(VARIANT *target)
{
    if (const HRESULT cleared = VariantClear(target); FAILED(cleared))
        return cleared;
    *target = std::exchange(m_value, VARIANT());
    // The target's string still belongs to m_stringOwner here, so the owner may be reset only
    // after the copy is made.
    if (target->vt == VT_BSTR)
        target->bstrVal = SysAllocStringLen(target->bstrVal, SysStringLen(target->bstrVal));
    else if (target->vt == VT_ENGINE_BLOCK)
        target->byref = copyBlock(target->byref);
    m_stringOwner.reset();
    return S_OK;
}

IUnknown *VJSVariant::toUnknown()
{
    // A reference to another variant is followed one level. The pointer returned is borrowed and
    // lasts only as long as its holder keeps it.
    const VARIANT &held = type() == (VT_BYREF | VT_VARIANT) && m_value.pvarVal ? *m_value.pvarVal : m_value;
    if (held.vt == VT_UNKNOWN || held.vt == VT_DISPATCH)
        return held.punkVal;
    return SUCCEEDED(changeType(VT_UNKNOWN)) ? m_value.punkVal : nullptr;
}

bool VJSVariant::toBool()
{
    if (type() != VT_BOOL)
        changeType(VT_BOOL);
    // The type is checked again because a failed conversion leaves the old value, which then reads
    // as false.
    return type() == VT_BOOL && m_value.boolVal != VARIANT_FALSE;
}
