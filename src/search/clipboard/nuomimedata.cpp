/*
 * Stores a stream under each plain format name and registers an empty entry with QMimeData under
 * the offered name, so that Qt lists the format. Contents are made only on request: retrieveData()
 * tries the encrypted form when there is a key, then an image, then the plain stream, then Qt's
 * own storage. The document decides the offered names, while the key decides whether contents are
 * encrypted. Web custom data has a null stream and is exported on request from the stream of
 * another format.
 */
#include "search/clipboard/nuomimedata.h"

#include "search/clipboard/nuodatastream.h"

#include <QImage>
#include <QtEndian>

#include <limits>
#include <optional>

namespace {

constexpr char kQtImageFormat[] = "application/x-qt-image";
constexpr char kChromiumCustomFormat[] = "Chromium Web Custom MIME Data Format";
constexpr char kMozillaCustomFormat[] = "application/x-moz-custom-clipdata";
constexpr int kLastWebDataType = 5;
constexpr int kExporterVersion = 1;

// In an OLE object descriptor, the field that says where the name of the source begins.
constexpr int kSourceOffsetField = 0x30;
// The smallest descriptor that holds the whole four-byte field: 0x30 + 4 = 0x34.
constexpr int kDescriptorSize = 0x34;

// Leaves the stream's position as it was.
QByteArray readWhole(IStream *stream)
{
    std::uint64_t position = 0;
    STATSTG status;
    if (FAILED(stream->Seek(0, STREAM_SEEK_CUR, &position)) || FAILED(stream->Stat(&status, 0))
        || status.cbSize > std::numeric_limits<int>::max())
        return {};
    QByteArray bytes(int(status.cbSize), Qt::Uninitialized);
    ULONG read = 0;
    stream->Seek(0, STREAM_SEEK_SET, nullptr);
    stream->Read(bytes.data(), bytes.size(), &read);
    stream->Seek(std::int64_t(position), STREAM_SEEK_SET, nullptr);
    // A short read leaves the tail of the buffer uninitialized, so only the bytes that were read
    // are returned.
    return bytes.left(int(read));
}

QString utf16Text(const QByteArray &bytes)
{
    // An odd last byte is dropped: 7 bytes give 3 characters. Null characters stay in the text.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<quint16>(bytes.constData(), text.size(), text.data());
    return text;
}

// The bytes may come from any program, so nothing in them is trusted.
std::optional<QString> sourceOfCopy(const QByteArray &descriptor)
{
    if (descriptor.size() < kDescriptorSize)
        return std::nullopt;
    const auto offset = qFromLittleEndian<quint32>(descriptor.constData() + kSourceOffsetField);
    // Zero counts as no name. The upper bound also keeps the cast to int below lossless. In a
    // descriptor of 0x60 bytes, offset 0x34 leaves 44 bytes, or 22 characters, which are cut at
    // the first null.
    if (offset == 0 || offset >= quint32(descriptor.size()))
        return std::nullopt;
    return utf16Text(descriptor.mid(int(offset))).section(QChar::Null, 0, 0);
}

} // namespace

QString NuoMimeData::offeredName(const QString &format) const
{
    return IsNeedBeEncrypted(m_document.get()) ? GetEncryptedMimeType(format) : format;
}

bool NuoMimeData::hasFormat(const QString &format) const
{
    // QMimeData::hasFormat() looks in the virtual formats(), so a name that is left out there is
    // denied here too.
    return QMimeData::hasFormat(offeredName(format));
}

QStringList NuoMimeData::formats() const
{
    QStringList names = QMimeData::formats();
    if (!names.isEmpty() && IsEnableCopySecurity()) {
        names.removeAll(GetEncryptedMimeType("Embedded Object"));
        names.removeAll(GetEncryptedMimeType("Embed Source"));
    }
    return names;
}

void NuoMimeData::setDocument(IVDocument *document)
{
    m_document = document;
}

void NuoMimeData::setKey(const QByteArray &key)
{
    m_key = key;
    // The cached bytes were encrypted with the former key.
    m_encryptedCache.clear();
}

IStream *NuoMimeData::createStream(const QString &format)
{
    const auto stream = ComPtr<IStream>::adopt(new NuoDataStream);
    // The map takes the reference that keeps the stream alive after the local one goes. The
    // qualified call stores it in this object even where a subclass overrides setStream().
    NuoMimeData::setStream(format, stream.get());
    return stream.get();
}

void NuoMimeData::setStream(const QString &format, IStream *stream)
{
    // The new reference is taken before the old one goes, so the stream may be the one that is stored.
    m_nuoDataMap.insert(format, ComPtr<IStream>(stream));
    m_encryptedCache.remove(format);
    // The empty value only announces the format; retrieveData() takes the contents from the
    // stream.
    setData(offeredName(format), {});
}

IStream *NuoMimeData::stream(const QString &format) const
{
    return m_nuoDataMap.value(format).get();
}

void NuoMimeData::removeStream(const QString &format)
{
    if (m_nuoDataMap.remove(format) == 0)
        return;
    m_encryptedCache.remove(format);
    m_customData.remove(format);
    removeFormat(offeredName(format));
}

void NuoMimeData::clearStreams()
{
    m_nuoDataMap.clear();
    m_encryptedCache.clear();
}

bool NuoMimeData::isCopiedFrom(const QString &path) const
{
    const std::optional<QString> source =
        sourceOfCopy(ownData("Link Source Descriptor", QVariant::ByteArray).toByteArray());
    // The part before "!" is the file of a linked item, so "C:\a.xlsx!Sheet1" matches "C:\A.xlsx".
    // The comparison of the whole name is needed for a path that itself contains "!".
    return source && (*source == path || source->section('!', 0, 0).compare(path, Qt::CaseInsensitive) == 0);
}

// Invalid means that there is nothing here, and retrieveData() then looks further. An empty stream
// still gives a valid, empty value.
QVariant NuoMimeData::ownData(const QString &format, QVariant::Type type) const
{
    const auto entry = m_nuoDataMap.constFind(format);
    if (entry == m_nuoDataMap.cend())
        return {};
    if (*entry) {
        const QByteArray bytes = readWhole(entry->get());
        return format == kTextFormat ? QVariant(utf16Text(bytes)) : QVariant(bytes);
    }
    if (format == kChromiumCustomFormat || format == kMozillaCustomFormat)
        return webCustomData(format, type, m_customData.value(format));
    return {};
}

QVariant NuoMimeData::imageFor(const QString &format, QVariant::Type type) const
{
    if ((format != kQtImageFormat && type != QVariant::Image) || !hasImage())
        return {};
    // hasImage() and ownData() are virtual, so in the proxy both answer for its source.
    const QImage image = QImage::fromData(ownData("PNG", QVariant::ByteArray).toByteArray(), "PNG");
    return image.isNull() ? QVariant() : QVariant(image);
}

QVariant NuoMimeData::retrieveData(const QString &format, QVariant::Type type) const
{
    if (const QString name = m_key.isEmpty() ? QString() : GetDecryptedMimeType(format);
        !name.isEmpty() && name != kSecuredDocumentFormat) {
        // Tested before the cache, so that bytes encrypted earlier are withheld too while pasting
        // is disabled.
        if (IsNeedDisablePaste(true, nullptr))
            return {};
        if (m_encryptedCache.contains(name))
            return m_encryptedCache.value(name);
        if (const QVariant plain = ownData(name, type); plain.isValid())
            return encrypt(name, plain);
    }
    if (const QVariant image = imageFor(format, type); image.isValid())
        return image;
    const QVariant own = ownData(format, type);
    return own.isValid() ? own : QMimeData::retrieveData(format, type);
}

QVariant NuoMimeData::encrypt(const QString &format, const QVariant &plain) const
{
    // Text is encrypted as UTF-8, although its stream holds UTF-16. The proxy's retrieveData()
    // decodes it as UTF-8, so the two must change together.
    const QByteArray bytes =
        plain.type() == QVariant::String ? plain.toString().toUtf8() : plain.toByteArray();
    QByteArray encrypted;
    // The invalid result goes straight to the requester, so a failed encryption never falls back
    // to the plain content. It is not cached, and the next request tries again.
    if (!EncryptMimeData(m_key, bytes, encrypted))
        return {};
    m_encryptedCache.insert(format, encrypted);
    return encrypted;
}

QVariant NuoMimeData::webCustomData(const QString &format, QVariant::Type, const QVariant &data) const
{
    m_lastError.clear();
    if (format != kChromiumCustomFormat)
        return {};
    if (data.type() != QVariant::Map)
        return failWith("webCustomData is not a Map");
    // A missing "type" reads as 0, which is accepted; 5 is the last that passes, and 6 fails.
    const int dataType = data.toMap().value("type").toInt();
    if (dataType < 0 || dataType > kLastWebDataType)
        return failWith("invalid data type");
    const QString source = data.toMap().value("dataSource").toString();
    if (source.isEmpty())
        return failWith("dataSource is empty");
    if (!m_nuoDataMap.contains(source))
        return failWith("dataSource not found in m_nuoDataMap");
    const ComPtr<IStream> stream = m_nuoDataMap.value(source);
    // The source format may be web custom data itself, which is in the map but has no stream.
    if (!stream)
        return failWith("data stream is null");
    IVNimbarExporter *exporter = exporterFor(dataType);
    if (!exporter)
        return failWith("create nimbar export failed");

    if (QByteArray bytes; exporter->exportTo(stream.get(), data, bytes, m_lastError) && !bytes.isEmpty())
        return bytes;
    // A message from the exporter is kept, as m_lastError was cleared at the start; the general
    // one only fills the gap.
    return m_lastError.isEmpty() ? failWith("exportTo failed or outData empty") : QVariant();
}

IVNimbarExporter *NuoMimeData::exporterFor(int dataType) const
{
    // Makes an empty slot for a new type. If no exporter can be created the slot stays null, and
    // the next call tries again.
    auto &exporter = m_exporters[dataType];
    if (IVNimbarFactory *factory = exporter ? nullptr : _nuo_GetNimbarFactory())
        exporter.reset(factory->createExporter(dataType, kExporterVersion));
    return exporter.get();
}

QVariant NuoMimeData::failWith(const QString &error) const
{
    m_lastError = error;
    return {};
}
