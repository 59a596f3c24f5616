/*
 * Passes stream calls on to a memory stream that the constructor obtains from the host. forward()
 * returns E_FAIL while there is no such stream, so an object without one can still be held and
 * reports the failure call by call. Commit and QueryInterface are answered here and never reach
 * the inner stream.
 */
#include "search/clipboard/nuodatastream.h"

#include "foundation/host/nuo/clipboard.h"

NuoDataStream::NuoDataStream()
{
    _XCreateFastStreamSpecial(m_inner.put());
}

HRESULT NuoDataStream::QueryInterface(const IID &, void **object)
{
    // The caller's pointer is cleared before the failure is returned, so it cannot keep a stale
    // value.
    if (object)
        *object = nullptr;
    return E_FAIL;
}

HRESULT NuoDataStream::Read(void *buffer, ULONG size, ULONG *read)
{
    return forward(&IStream::Read, buffer, size, read);
}

HRESULT NuoDataStream::Write(const void *buffer, ULONG size, ULONG *written)
{
    return forward(&IStream::Write, buffer, size, written);
}

HRESULT NuoDataStream::Seek(std::int64_t offset, STREAM_SEEK origin, std::uint64_t *position)
{
    return forward(&IStream::Seek, offset, origin, position);
}

HRESULT NuoDataStream::SetSize(std::uint64_t size)
{
    return forward(&IStream::SetSize, size);
}

HRESULT NuoDataStream::CopyTo(IStream *target, std::uint64_t size, std::uint64_t *read,
                              std::uint64_t *written)
{
    return forward(&IStream::CopyTo, target, size, read, written);
}

HRESULT NuoDataStream::Commit(ULONG)
{
    // Succeeds even when m_inner is null, unlike the forwarded calls.
    return S_OK;
}

HRESULT NuoDataStream::Revert()
{
    return forward(&IStream::Revert);
}

HRESULT NuoDataStream::LockRegion(std::uint64_t offset, std::uint64_t size, ULONG lockType)
{
    return forward(&IStream::LockRegion, offset, size, lockType);
}

HRESULT NuoDataStream::UnlockRegion(std::uint64_t offset, std::uint64_t size, ULONG lockType)
{
    return forward(&IStream::UnlockRegion, offset, size, lockType);
}

HRESULT NuoDataStream::Stat(STATSTG *status, ULONG flags)
{
    return forward(&IStream::Stat, status, flags);
}

HRESULT NuoDataStream::Clone(IStream **clone)
{
    return forward(&IStream::Clone, clone);
}
