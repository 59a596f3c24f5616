#pragma once

// The OLE values that the host's script engine and document interfaces are written in: result codes,
// counted interfaces, strings, variants and arrays. Only as much of them as the add-on uses.

#include <QString>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = HRESULT(0x80004001);
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002);
constexpr HRESULT E_POINTER = HRESULT(0x80004003);
constexpr HRESULT E_FAIL = HRESULT(0x80004005);
constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000E);
constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057);
constexpr HRESULT DISP_E_PARAMNOTFOUND = HRESULT(0x80020004);
constexpr HRESULT DISP_E_TYPEMISMATCH = HRESULT(0x80020005);
constexpr HRESULT DISP_E_BADVARTYPE = HRESULT(0x80020008);
constexpr HRESULT DISP_E_OVERFLOW = HRESULT(0x8002000A);

constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}

constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}

struct GUID
{
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;
};
using IID = GUID;

inline bool operator==(const GUID &a, const GUID &b)
{
    return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 && a.data4 == b.data4;
}

inline bool operator!=(const GUID &a, const GUID &b)
{
    return !(a == b);
}

inline constexpr IID IID_IUnknown = {0, 0, 0, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

// The root of every counted interface. An object that is handed out carries one reference for the receiver.
class IUnknown
{
public:
    virtual HRESULT QueryInterface(const IID &iid, void **object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

// The reference count of an object that implements Interface. It starts at one.
template <typename Interface>
class RefCounted : public Interface
{
public:
    ULONG AddRef() override { return ++m_references; }
    ULONG Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

private:
    std::atomic<ULONG> m_references{1};
};

// QueryInterface for an object whose interfaces derive from one another in a single line.
inline HRESULT answerQuery(IUnknown *self, const IID &iid, std::initializer_list<IID> supported,
                           void **object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid != IID_IUnknown && std::find(supported.begin(), supported.end(), iid) == supported.end())
        return E_NOINTERFACE;
    self->AddRef();
    *object = self;
    return S_OK;
}

// Holds one reference to a counted object.
template <typename T>
class ComPtr
{
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Takes a reference of its own.
    ComPtr(T *object) : m_object(object)
    {
        if (m_object)
            m_object->AddRef();
    }
    ComPtr(const ComPtr &other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr &&other) noexcept : m_object(other.detach()) {}
    ~ComPtr() { reset(); }

    ComPtr &operator=(ComPtr other) noexcept
    {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over the caller's reference.
    static ComPtr adopt(T *object)
    {
        ComPtr pointer;
        pointer.m_object = object;
        return pointer;
    }

    T *get() const { return m_object; }
    T *operator->() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    void reset()
    {
        if (T *object = detach())
            object->Release();
    }
    // Gives the reference to the caller.
    T *detach() { return std::exchange(m_object, nullptr); }
    // Empties the pointer for use as an out parameter.
    T **put()
    {
        reset();
        return &m_object;
    }

    // The object's interface of that identifier; null when it has none.
    template <typename Other>
    ComPtr<Other> query(const IID &iid) const
    {
        void *other = nullptr;
        if (!m_object || FAILED(m_object->QueryInterface(iid, &other)))
            return {};
        return ComPtr<Other>::adopt(static_cast<Other *>(other));
    }

private:
    T *m_object = nullptr;
};

// A zero-terminated UTF-16 text that knows its length. Null counts as empty.
using BSTR = char16_t *;

// Null when out of memory. A null text gives that many zeros.
BSTR SysAllocStringLen(const char16_t *text, std::uint32_t length);
void SysFreeString(BSTR text);
std::uint32_t SysStringLen(const char16_t *text);

// The caller frees the result.
BSTR bstrFromString(const QString &text);
QString stringFromBstr(const char16_t *text);

using VARIANT_BOOL = std::int16_t;
constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

using VARTYPE = std::uint16_t;
constexpr VARTYPE VT_EMPTY = 0;
constexpr VARTYPE VT_NULL = 1;
constexpr VARTYPE VT_I2 = 2;
constexpr VARTYPE VT_I4 = 3;
constexpr VARTYPE VT_R4 = 4;
constexpr VARTYPE VT_R8 = 5;
constexpr VARTYPE VT_DATE = 7;
constexpr VARTYPE VT_BSTR = 8;
constexpr VARTYPE VT_DISPATCH = 9;
constexpr VARTYPE VT_ERROR = 10;
constexpr VARTYPE VT_BOOL = 11;
constexpr VARTYPE VT_VARIANT = 12;
constexpr VARTYPE VT_UNKNOWN = 13;
constexpr VARTYPE VT_I1 = 16;
constexpr VARTYPE VT_UI1 = 17;
constexpr VARTYPE VT_UI2 = 18;
constexpr VARTYPE VT_UI4 = 19;
constexpr VARTYPE VT_I8 = 20;
constexpr VARTYPE VT_UI8 = 21;
constexpr VARTYPE VT_INT = 22;
constexpr VARTYPE VT_UINT = 23;
constexpr VARTYPE VT_SAFEARRAY = 27;
constexpr VARTYPE VT_LPSTR = 30;
constexpr VARTYPE VT_LPWSTR = 31;
constexpr VARTYPE VT_TYPEMASK = 0x0FFF;
constexpr VARTYPE VT_ARRAY = 0x2000;
constexpr VARTYPE VT_BYREF = 0x4000;

struct SAFEARRAY;

// A plain record: copying it copies no string, array or reference. Use VariantCopy and VariantClear.
struct VARIANT
{
    VARTYPE vt = VT_EMPTY;
    std::uint16_t reserved[3] = {};
    union {
        std::int64_t llVal = 0;
        std::uint64_t ullVal;
        std::int32_t lVal;
        std::uint32_t ulVal;
        std::int16_t iVal;
        std::uint16_t uiVal;
        std::int8_t cVal;
        std::uint8_t bVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown *punkVal;
        SAFEARRAY *parray;
        VARIANT *pvarVal;
        void *byref;
    };
};

// A list of variants, which it owns.
struct SAFEARRAY
{
    std::vector<VARIANT> elements;
};

SAFEARRAY *SafeArrayCreate(std::size_t count);
HRESULT SafeArrayCopy(const SAFEARRAY *source, SAFEARRAY **copy);
HRESULT SafeArrayDestroy(SAFEARRAY *array);

// True for VT_SAFEARRAY and for any type with VT_ARRAY, unless it is held by reference.
bool VariantIsArray(const VARIANT &value);
bool VariantIsInteger(VARTYPE type);

// Releases what the value owns and leaves it VT_EMPTY. Fails, changing nothing, for a type that is not OLE's.
HRESULT VariantClear(VARIANT *value);
HRESULT VariantCopy(VARIANT *target, const VARIANT *source);
// Converts between texts, numbers and booleans. The target may be the source; a failure leaves it unchanged.
HRESULT VariantChangeType(VARIANT *target, const VARIANT *source, VARTYPE type);
