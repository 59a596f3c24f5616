/*
 * Implements an IStream over a growing byte array in memory. Reading and copying go through
 * take(), which moves the position by what it really got, and writing grows the array through
 * SetSize() first. Clones share the array but each has a position of its own. The position stays
 * between 0 and kMaxSize, which the casts to int rely on, and may lie beyond the end of the data.
 */
#include "foundation/host/nuo/clipboard.h"

#include <limits>
#include <memory>

namespace {

// Half of what an int holds, so that a position or size still fits QByteArray's int arguments.
constexpr std::int64_t kMaxSize = std::numeric_limits<int>::max() / 2;

template <typename Count>
HRESULT report(Count *out, std::int64_t count)
{
    // Callers that do not want the count pass null.
    if (out)
        *out = Count(count);
    return S_OK;
}

// Every change counts at once, and nothing can be locked.
class MemoryStream final : public RefCounted<IStream>
{
public:
    HRESULT QueryInterface(const IID &iid, void **object) override
    {
        return answerQuery(this, iid, {}, object);
    }

    HRESULT Read(void *buffer, ULONG size, ULONG *read) override
    {
        const QByteArray bytes = take(size);
        std::copy(bytes.begin(), bytes.end(), static_cast<char *>(buffer));
        // A short read is a success too, even with no bytes at the end; the count is what tells.
        return report(read, bytes.size());
    }

    HRESULT Write(const void *buffer, ULONG size, ULONG *written) override
    {
        const std::int64_t end = m_position + size;
        // Only grows the array: writing inside it keeps what follows. With 4 bytes and the
        // position at 10, writing 2 bytes makes the size 12 and leaves zeros in bytes 4 to 9.
        if (end > m_bytes->size() && FAILED(SetSize(end)))
            return E_OUTOFMEMORY;
        std::copy_n(static_cast<const char *>(buffer), size, m_bytes->begin() + m_position);
        m_position = end;
        return report(written, size);
    }

    HRESULT Seek(std::int64_t offset, STREAM_SEEK origin, std::uint64_t *position) override
    {
        // In the order of STREAM_SEEK_SET, STREAM_SEEK_CUR and STREAM_SEEK_END, whose values 0, 1
        // and 2 are the index.
        const std::int64_t starts[] = {0, m_position, m_bytes->size()};
        // Compares against the room on either side instead of adding first, which could overflow.
        // From position 10, an offset of -11 is refused and -10 leads to 0.
        if (offset < -starts[origin] || offset > kMaxSize - starts[origin])
            return E_INVALIDARG;
        m_position = starts[origin] + offset;
        return report(position, m_position);
    }

    HRESULT SetSize(std::uint64_t size) override
    {
        // The array is then padded with zeros or cut in place, so clones see the new size. No
        // position is moved, even when it now lies past the end.
        if (size > kMaxSize)
            return E_OUTOFMEMORY;
        *m_bytes = m_bytes->leftJustified(int(size), '\0', true);
        return S_OK;
    }

    HRESULT CopyTo(IStream *target, std::uint64_t size, std::uint64_t *read, std::uint64_t *written) override
    {
        if (!target)
            return E_POINTER;
        // Taken before the target is written to, so this stream's position advances even if that
        // write fails.
        const QByteArray bytes = take(size);
        ULONG count = 0;
        const HRESULT result = target->Write(bytes.constData(), bytes.size(), &count);
        report(read, bytes.size());
        report(written, count);
        return result;
    }

    HRESULT Commit(ULONG) override { return S_OK; }
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(std::uint64_t, std::uint64_t, ULONG) override { return E_NOTIMPL; }
    HRESULT UnlockRegion(std::uint64_t, std::uint64_t, ULONG) override { return E_NOTIMPL; }

    HRESULT Stat(STATSTG *status, ULONG) override
    {
        // Only the size is filled in; the other fields keep what the caller had in them.
        return status ? report(&status->cbSize, m_bytes->size()) : E_POINTER;
    }

    HRESULT Clone(IStream **clone) override
    {
        if (!clone)
            return E_POINTER;
        auto *second = new MemoryStream;
        // Shares the bytes instead of copying them, so a write through either stream shows in
        // both.
        second->m_bytes = m_bytes;
        second->m_position = m_position;
        *clone = second;
        return S_OK;
    }

private:
    QByteArray take(std::uint64_t size)
    {
        // The limit comes before the cast: a caller asking for "everything" with the largest
        // 64-bit number would otherwise end up with a wrong int. From a position past the end,
        // mid() gives an empty array.
        const QByteArray bytes = m_bytes->mid(int(m_position), int(qMin<std::uint64_t>(size, kMaxSize)));
        m_position += bytes.size();
        return bytes;
    }

    std::shared_ptr<QByteArray> m_bytes = std::make_shared<QByteArray>();
    std::int64_t m_position = 0;
};

} // namespace

HRESULT _XCreateFastStreamSpecial(IStream **stream)
{
    if (!stream)
        return E_POINTER;
    *stream = new MemoryStream;
    return S_OK;
}
