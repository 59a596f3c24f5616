#pragma once

#include "foundation/platform/istream.h"

// The bytes of one clipboard format, in one of the host's memory streams.
class NuoDataStream final : public RefCounted<IStream>
{
public:
    NuoDataStream();

    // Hands out no interface.
    HRESULT QueryInterface(const IID &iid, void **object) override;
    HRESULT Read(void *buffer, ULONG size, ULONG *read) override;
    HRESULT Write(const void *buffer, ULONG size, ULONG *written) override;
    HRESULT Seek(std::int64_t offset, STREAM_SEEK origin, std::uint64_t *position) override;
    HRESULT SetSize(std::uint64_t size) override;
    HRESULT CopyTo(IStream *target, std::uint64_t size, std::uint64_t *read, std::uint64_t *written) override;
    // There is nothing to commit to, so this always succeeds.
    HRESULT Commit(ULONG flags) override;
    HRESULT Revert() override;
    HRESULT LockRegion(std::uint64_t offset, std::uint64_t size, ULONG lockType) override;
    HRESULT UnlockRegion(std::uint64_t offset, std::uint64_t size, ULONG lockType) override;
    HRESULT Stat(STATSTG *status, ULONG flags) override;
    // The clone is one of the host's streams.
    HRESULT Clone(IStream **clone) override;

private:
    template <typename Method, typename... Arguments>
    HRESULT forward(Method method, Arguments... arguments)
    {
        return m_inner ? (m_inner.get()->*method)(arguments...) : E_FAIL;
    }

    ComPtr<IStream> m_inner;
};
