/*
 * Stands between a paste and the clipboard. proxiedClipboardMimeData() points the one proxy at the
 * current clipboard data, and later reads go to that source until it is set again. A source that
 * is a NuoMimeData is first asked for its plain content; otherwise the bytes are fetched under the
 * encrypted name, then under the plain one. Decrypted bytes are cached by format for as long as
 * key, source and encrypted bytes stay the same.
 */
#include "search/clipboard/nuomimedataproxy.h"

#include "foundation/perapplication.h"

using Proxy = NuoMimeDataProxy;

namespace {

// Qt wraps the names of the formats that it does not know.
QString unwrappedName(const QString &format)
{
    static const QString prefix = QStringLiteral("application/x-qt-windows-mime;value=\"");
    if (!format.startsWith(prefix))
        return format;
    // For the wrapped name of PNG the prefix takes 37 characters and the closing quote is at 40,
    // which leaves 3. Without a closing quote the prefix's own is found at 36, and the length of
    // -1 takes all the rest.
    return format.mid(prefix.size(), format.lastIndexOf('"') - prefix.size());
}

} // namespace

Proxy *Proxy::instance()
{
    return perApplicationInstance<Proxy>(+[] { return new Proxy; });
}

void Proxy::setSource(const QMimeData *source, IVDocument *decryptDocument)
{
    m_source = source;
    m_decryptDocument = decryptDocument;
}

NuoMimeData *Proxy::nuoSource() const
{
    // The clipboard hands out its data as constant, but the suite's own may be added to.
    return qobject_cast<NuoMimeData *>(const_cast<QMimeData *>(m_source.data()));
}

bool Proxy::hasFormat(const QString &format) const
{
    return m_source && (m_source->hasFormat(GetEncryptedMimeType(format)) || m_source->hasFormat(format));
}

QStringList Proxy::formats() const
{
    QStringList names;
    for (const QString &format : m_source ? m_source->formats() : QStringList())
        names << GetDecryptedMimeType(unwrappedName(format));
    return names;
}

bool Proxy::hasImage() const
{
    return nuoSource() ? nuoSource()->hasImage() : NuoMimeData::hasImage();
}

IVDocument *Proxy::document() const
{
    return nuoSource() ? nuoSource()->document() : NuoMimeData::document();
}

void Proxy::setDocument(IVDocument *document)
{
    if (NuoMimeData *source = nuoSource())
        source->setDocument(document);
    else
        NuoMimeData::setDocument(document);
}

void Proxy::setKey(const QByteArray &key)
{
    if (NuoMimeData *source = nuoSource())
        source->setKey(key);
    else
        NuoMimeData::setKey(key);
}

IStream *Proxy::createStream(const QString &format)
{
    return nuoSource() ? nuoSource()->createStream(format) : nullptr;
}

void Proxy::setStream(const QString &format, IStream *stream)
{
    if (NuoMimeData *source = nuoSource())
        source->setStream(format, stream);
}

IStream *Proxy::stream(const QString &format) const
{
    return nuoSource() ? nuoSource()->stream(format) : nullptr;
}

void Proxy::removeStream(const QString &format)
{
    if (NuoMimeData *source = nuoSource())
        source->removeStream(format);
}

void Proxy::clearStreams()
{
    if (NuoMimeData *source = nuoSource())
        source->clearStreams();
}

QVariant Proxy::ownData(const QString &format, QVariant::Type type) const
{
    return nuoSource() ? nuoSource()->ownData(format, type) : QVariant();
}

QVariant Proxy::retrieveData(const QString &format, QVariant::Type type) const
{
    if (const QVariant image = imageFor(format, type); image.isValid())
        return image;
    if (!m_source)
        return QByteArray();
    // A NuoMimeData source answers from its streams, so nothing has to be decrypted.
    if (const QVariant own = ownData(GetDecryptedMimeType(format), type); own.isValid())
        return own;

    const QString encryptedFormat = GetEncryptedMimeType(format);
    QByteArray bytes = m_source->data(encryptedFormat);
    if (bytes.isEmpty())
        return m_source->data(format);
    // The secured document format is passed on as it is. For others, bytes that do not fit the key
    // give an invalid value, not the encrypted bytes.
    if (encryptedFormat != kSecuredDocumentFormat && !decrypt(encryptedFormat, bytes))
        return {};
    // Reverses the UTF-8 that NuoMimeData::encrypt() writes; the text ends at the first null byte.
    return format == kTextFormat ? QVariant(QString::fromUtf8(bytes.constData())) : QVariant(bytes);
}

// Expects bytes that are not empty, as retrieveData() ensures: a format that is not cached yet
// compares as empty, and must differ to be decrypted.
bool Proxy::decrypt(const QString &encryptedFormat, QByteArray &bytes) const
{
    QByteArray key;
    if (!TryToDecrypt(m_decryptDocument.get(), m_source, key))
        return true;
    if (key != m_lastKey || m_source != m_lastSource) {
        m_lastKey = key;
        m_lastSource = m_source;
        m_decryptedCache.clear();
    }
    // Qt presents whatever other programs copy through one and the same object, so the bytes are compared
    // too.
    if (m_decryptedCache.value(encryptedFormat).encrypted != bytes) {
        QByteArray plain;
        // A failure leaves both the bytes and the cache untouched.
        if (!DecryptMimeData(key, bytes, plain))
            return false;
        m_decryptedCache.insert(encryptedFormat, {bytes, plain});
    }
    bytes = m_decryptedCache.value(encryptedFormat).plain;
    return true;
}

const QMimeData *proxiedClipboardMimeData(IVDocument *document, bool force)
{
    const IVClipBoard *clipBoard = _nuo_GetRealClipBoard();
    const QMimeData *data = clipBoard ? clipBoard->mimeData(QClipboard::Clipboard) : nullptr;
    // `force` skips the question whether this data needs decrypting, but without copy security
    // even a forced call gets the clipboard's own data.
    if (!IsEnableCopySecurity() || (!force && !IsNeedBeDecrypted(document, data, false)))
        return data;
    // Once the application quits there is no proxy, and protected data is not handed out.
    Proxy *proxy = Proxy::instance();
    if (proxy)
        proxy->setSource(data, document);
    return proxy;
}
