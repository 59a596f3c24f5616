/*
 * Implements counted strings, arrays and tagged values on the C heap and Qt strings. Conversion
 * between types runs through one wide number: numberOf() reads the source, then storeNumber() or
 * numberText() writes the result. Copies and conversions are built aside and reach the target
 * last, through moveInto(), so a failure on the way leaves the target as it was. Strings and
 * arrays are duplicated, while objects are shared by reference count.
 */
#include "foundation/platform/oletypes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

// A string's length lies in front of its first character.
using LengthPrefix = std::uint32_t;
// A type with this bit is refused by VariantClear() and VariantCopy(), since what such a value
// owns is not known here.
constexpr VARTYPE kForeignTypeBit = 0x8000;

// Wide enough for every 64-bit integer.
using Number = long double;

bool holdsObject(const VARIANT &value)
{
    return value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH;
}

std::optional<Number> parseNumber(const QString &text)
{
    bool ok = false;
    if (const qlonglong integer = text.toLongLong(&ok); ok)
        return integer;
    if (const double real = text.toDouble(&ok); ok && std::isfinite(real))
        return real;
    return std::nullopt;
}

std::optional<Number> numberOf(const VARIANT &value)
{
    switch (value.vt) {
    case VT_EMPTY:
        return 0;
    case VT_BOOL:
        return value.boolVal ? VARIANT_TRUE : VARIANT_FALSE;
    case VT_I1:
        return value.cVal;
    case VT_UI1:
        return value.bVal;
    case VT_I2:
        return value.iVal;
    case VT_UI2:
        return value.uiVal;
    case VT_I4:
    case VT_INT:
        return value.lVal;
    case VT_UI4:
    case VT_UINT:
        return value.ulVal;
    case VT_I8:
        return value.llVal;
    case VT_UI8:
        return value.ullVal;
    case VT_R4:
        return value.fltVal;
    case VT_R8:
    case VT_DATE:
        return value.dblVal;
    case VT_BSTR:
        return parseNumber(stringFromBstr(value.bstrVal));
    default:
        return std::nullopt;
    }
}

template <typename Integer>
HRESULT storeRounded(Number number, Integer &field)
{
    const Number rounded = std::nearbyint(number);
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        return DISP_E_OVERFLOW;
    field = Integer(rounded);
    return S_OK;
}

// Takes fewer types than numberOf() reads: VT_UI1 or VT_R4 can be a source but not a result.
HRESULT storeNumber(Number number, VARIANT &result)
{
    switch (result.vt) {
    case VT_BOOL:
        result.boolVal = number != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    case VT_I2:
        return storeRounded(number, result.iVal);
    case VT_I4:
    case VT_INT:
        return storeRounded(number, result.lVal);
    case VT_UI4:
    case VT_UINT:
        return storeRounded(number, result.ulVal);
    case VT_I8:
        return storeRounded(number, result.llVal);
    case VT_R8:
        result.dblVal = double(number);
        return S_OK;
    default:
        return DISP_E_TYPEMISMATCH;
    }
}

QString numberText(const VARIANT &source, Number number)
{
    if (source.vt == VT_EMPTY)
        return {};
    // Values above the signed 64-bit range would not survive the cast to qlonglong below.
    if (source.vt == VT_UI8)
        return QString::number(qulonglong(source.ullVal));
    if (VariantIsInteger(source.vt))
        return QString::number(qlonglong(number));
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 reads "0.3".
    return QString::number(double(number), 'g', std::numeric_limits<double>::digits10);
}

// The result comes with its wanted type set, which differs from the source's.
HRESULT convert(const VARIANT &source, VARIANT &result)
{
    // Only a boolean result understands these words; other text must parse as a number, so "2"
    // becomes true and "yes" is a type mismatch.
    if (source.vt == VT_BSTR && result.vt == VT_BOOL) {
        const QString word = stringFromBstr(source.bstrVal).trimmed().toLower();
        if (word == "true" || word == "false")
            return storeNumber(word == "true", result);
    }
    const std::optional<Number> number = numberOf(source);
    if (!number)
        return DISP_E_TYPEMISMATCH;
    if (result.vt != VT_BSTR)
        return storeNumber(*number, result);
    result.bstrVal = bstrFromString(numberText(source, *number));
    return result.bstrVal ? S_OK : E_OUTOFMEMORY;
}

// Puts a value that the caller owns into the target, or releases it when the target cannot be cleared.
HRESULT moveInto(VARIANT *target, VARIANT value)
{
    const HRESULT cleared = VariantClear(target);
    if (FAILED(cleared))
        VariantClear(&value);
    else
        *target = value;
    return cleared;
}

} // namespace

BSTR SysAllocStringLen(const char16_t *text, std::uint32_t length)
{
    const std::size_t bytes = std::size_t(length) * sizeof(char16_t);
    // Three characters take 4 + 6 + 2 bytes: prefix, text and terminator. calloc() supplies the
    // terminator, and blank characters when no text is given.
    auto *block =
        static_cast<LengthPrefix *>(std::calloc(1, sizeof(LengthPrefix) + bytes + sizeof(char16_t)));
    if (!block)
        return nullptr;
    *block = length;
    if (text)
        std::memcpy(block + 1, text, bytes);
    // The caller gets the address after the prefix, so the block must be released with
    // SysFreeString(), not free().
    return reinterpret_cast<BSTR>(block + 1);
}

void SysFreeString(BSTR text)
{
    if (text)
        std::free(reinterpret_cast<LengthPrefix *>(text) - 1);
}

// Reads the bytes in front of the text, so anything but null must come from SysAllocStringLen().
// The count is in characters and includes embedded nulls.
std::uint32_t SysStringLen(const char16_t *text)
{
    return text ? reinterpret_cast<const LengthPrefix *>(text)[-1] : 0;
}

// Empty text still gets a block, so null means that memory ran out.
BSTR bstrFromString(const QString &text)
{
    return SysAllocStringLen(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
}

QString stringFromBstr(const char16_t *text)
{
    return QString(reinterpret_cast<const QChar *>(text), int(SysStringLen(text)));
}

SAFEARRAY *SafeArrayCreate(std::size_t count)
{
    return new SAFEARRAY{std::vector<VARIANT>(count)};
}

// Nested arrays are copied in depth, through VariantCopy(). A null source gives a null copy and
// succeeds.
HRESULT SafeArrayCopy(const SAFEARRAY *source, SAFEARRAY **copy)
{
    *copy = nullptr;
    if (!source)
        return S_OK;
    SAFEARRAY *array = SafeArrayCreate(source->elements.size());
    for (std::size_t i = 0; i < source->elements.size(); ++i) {
        const HRESULT result = VariantCopy(&array->elements[i], &source->elements[i]);
        if (FAILED(result)) {
            // Also releases the elements copied so far.
            SafeArrayDestroy(array);
            return result;
        }
    }
    *copy = array;
    return S_OK;
}

HRESULT SafeArrayDestroy(SAFEARRAY *array)
{
    if (!array)
        return S_OK;
    // Deleting the array alone would leak the strings, objects and nested arrays that its elements
    // own.
    for (VARIANT &element : array->elements)
        VariantClear(&element);
    delete array;
    return S_OK;
}

// A reference to an array does not count, so clearing or copying the reference leaves the array
// alone.
bool VariantIsArray(const VARIANT &value)
{
    return !(value.vt & (VT_BYREF | kForeignTypeBit)) && (value.vt == VT_SAFEARRAY || (value.vt & VT_ARRAY));
}

bool VariantIsInteger(VARTYPE type)
{
    // Relies on the integer types from VT_I1 to VT_UINT being numbered in one run. VT_BOOL is not
    // among them.
    return type == VT_I2 || type == VT_I4 || (type >= VT_I1 && type <= VT_UINT);
}

HRESULT VariantClear(VARIANT *value)
{
    if (value->vt & kForeignTypeBit)
        return DISP_E_BADVARTYPE;
    // Emptied before anything is released: Release() may run code that comes back to this value,
    // and must not find the old pointer there.
    const VARIANT old = std::exchange(*value, VARIANT());
    if (old.vt == VT_BSTR)
        SysFreeString(old.bstrVal);
    else if (holdsObject(old) && old.punkVal)
        old.punkVal->Release();
    else if (VariantIsArray(old))
        SafeArrayDestroy(old.parray);
    return S_OK;
}

HRESULT VariantCopy(VARIANT *target, const VARIANT *source)
{
    if (source->vt & kForeignTypeBit)
        return DISP_E_BADVARTYPE;
    // Starts as a plain copy that shares the source's pointers; the branches below give it a
    // string, reference or array of its own.
    VARIANT copy = *source;
    if (copy.vt == VT_BSTR && source->bstrVal) {
        copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
        if (!copy.bstrVal)
            return E_OUTOFMEMORY;
    } else if (holdsObject(copy) && copy.punkVal) {
        copy.punkVal->AddRef();
    } else if (VariantIsArray(copy)) {
        if (const HRESULT result = SafeArrayCopy(source->parray, &copy.parray); FAILED(result))
            return result;
    }
    // The target is cleared only now, so it may be the source itself.
    return moveInto(target, copy);
}

HRESULT VariantChangeType(VARIANT *target, const VARIANT *source, VARTYPE type)
{
    // Only a reference to a whole VARIANT is followed, and only one level deep.
    if (source->vt == (VT_BYREF | VT_VARIANT) && source->pvarVal)
        source = source->pvarVal;
    // Needed for more than speed: convert() expects differing types, and objects and arrays have
    // no number to pass through.
    if (source->vt == type)
        return VariantCopy(target, source);
    VARIANT converted;
    converted.vt = type;
    const HRESULT result = convert(*source, converted);
    return FAILED(result) ? result : moveInto(target, converted);
}
