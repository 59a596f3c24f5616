#pragma once

#include "foundation/platform/oletypes.h"

enum STREAM_SEEK { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };

struct STATSTG
{
    std::uint64_t cbSize = 0;
};

// A counted sequence of bytes with a position. The out-parameters that report counts and positions may be
// null.
class IStream : public IUnknown
{
public:
    virtual HRESULT Read(void *buffer, ULONG size, ULONG *read) = 0;
    virtual HRESULT Write(const void *buffer, ULONG size, ULONG *written) = 0;
    virtual HRESULT Seek(std::int64_t offset, STREAM_SEEK origin, std::uint64_t *position) = 0;
    virtual HRESULT SetSize(std::uint64_t size) = 0;
    virtual HRESULT CopyTo(IStream *target, std::uint64_t size, std::uint64_t *read,
                           std::uint64_t *written) = 0;
    virtual HRESULT Commit(ULONG flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(std::uint64_t offset, std::uint64_t size, ULONG lockType) = 0;
    virtual HRESULT UnlockRegion(std::uint64_t offset, std::uint64_t size, ULONG lockType) = 0;
    virtual HRESULT Stat(STATSTG *status, ULONG flags) = 0;
    // A second position in the same bytes.
    virtual HRESULT Clone(IStream **clone) = 0;
};
