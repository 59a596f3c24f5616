/*
 * Decides which documents need protected copies and turns clipboard data into its encrypted form
 * and back. seal() draws a new ticket, derives a key from it, encrypts each format under a
 * disguised name and puts the ticket beside them; unseal() reads the ticket, derives the same key
 * and reverses both steps. The free functions answer from one process-wide policy, which
 * setProtected() and setPasteForbidden() change.
 */
#include "host/nuo/clipboard/copysecurity.h"

#include "foundation/host/nuo/clipboard.h"
#include "foundation/host/nuolite/vaesencrypt.h"
#include "foundation/host/nuolite/vdcinfoc.h"

#include <QCryptographicHash>
#include <QMimeData>
#include <QSet>
#include <QUuid>

namespace {

constexpr char kEncryptedPrefix[] = "application/x-secured-";
constexpr int kVectorSize = 16;

struct Policy
{
    // Bare addresses, compared but not followed or owned. An entry stays until setProtected() is
    // called with false, so that should happen before the document goes away.
    QSet<const IVDocument *> protectedDocuments;
    bool pasteForbidden = false;
};

Policy &policy()
{
    static Policy policy;
    return policy;
}

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Each copy has a ticket of its own, and so a key of its own.
QByteArray keyOf(const QByteArray &ticket)
{
    // The key is not sent along. Both sides must get the same text from getHdid(), or the ticket
    // leads to another key.
    return digest(VDcInfoCDetail::getHdid().toUtf8() + ticket);
}

} // namespace

bool IsEnableCopySecurity()
{
    // A ban on pasting alone does not count as copy security.
    return !policy().protectedDocuments.isEmpty();
}

bool IsNeedBeEncrypted(IVDocument *document)
{
    return policy().protectedDocuments.contains(document);
}

bool IsNeedBeDecrypted(IVDocument *, const QMimeData *data, bool)
{
    // The ticket's format marks sealed data; the document plays no part.
    return data && data->hasFormat(kSecuredDocumentFormat);
}

bool IsNeedDisablePaste(bool, IVDocument *)
{
    return policy().pasteForbidden;
}

QString GetEncryptedMimeType(const QString &format)
{
    // Names already converted pass unchanged, so converting twice does no harm.
    if (format == kSecuredDocumentFormat || format.startsWith(kEncryptedPrefix))
        return format;
    // Hex keeps the original name recoverable: "text/plain" becomes the prefix followed by
    // "746578742f706c61696e".
    return kEncryptedPrefix + QString::fromLatin1(format.toUtf8().toHex());
}

QString GetDecryptedMimeType(const QString &format)
{
    if (!format.startsWith(kEncryptedPrefix))
        return format;
    return QString::fromUtf8(QByteArray::fromHex(format.mid(int(qstrlen(kEncryptedPrefix))).toLatin1()));
}

bool TryToDecrypt(IVDocument *, const QMimeData *data, QByteArray &key)
{
    // Missing data and a missing ticket both end as an empty array; the key is then left
    // untouched.
    const QByteArray ticket = data ? data->data(kSecuredDocumentFormat) : QByteArray();
    if (ticket.isEmpty())
        return false;
    key = keyOf(ticket);
    return true;
}

bool EncryptMimeData(const QByteArray &key, const QByteArray &plain, QByteArray &encrypted)
{
    // The vector is the first 16 bytes of the key's own digest, so it need not travel either.
    // DecryptMimeData() must derive it in the same way.
    return VAesEncrypt::aesEncryptCBCMode(plain, key, digest(key).left(kVectorSize), encrypted);
}

bool DecryptMimeData(const QByteArray &key, const QByteArray &encrypted, QByteArray &plain)
{
    return VAesEncrypt::aesDecryptCBCMode(encrypted, key, digest(key).left(kVectorSize), plain);
}

namespace standin::copysecurity {

void setProtected(const IVDocument *document, bool isProtected)
{
    if (isProtected)
        policy().protectedDocuments.insert(document);
    else
        policy().protectedDocuments.remove(document);
}

void setPasteForbidden(bool forbidden)
{
    policy().pasteForbidden = forbidden;
}

std::unique_ptr<QMimeData> seal(const QMimeData &plain)
{
    const QByteArray ticket = QUuid::createUuid().toByteArray();
    auto sealed = std::make_unique<QMimeData>();
    sealed->setData(kSecuredDocumentFormat, ticket);
    for (const QString &format : plain.formats()) {
        // A format that cannot be encrypted is left out rather than passed on as plain data.
        if (QByteArray bytes; EncryptMimeData(keyOf(ticket), plain.data(format), bytes))
            sealed->setData(GetEncryptedMimeType(format), bytes);
    }
    return sealed;
}

std::unique_ptr<QMimeData> unseal(const QMimeData &sealed)
{
    auto plain = std::make_unique<QMimeData>();
    QByteArray key;
    // The result is then an object without formats, not null. TryToDecrypt() does not use its
    // document, so null will do.
    if (policy().pasteForbidden || !TryToDecrypt(nullptr, &sealed, key))
        return plain;
    for (const QString &format : sealed.formats().filter(kEncryptedPrefix)) {
        // Formats are decrypted one by one; one that fails is dropped and the others still arrive.
        if (QByteArray bytes; DecryptMimeData(key, sealed.data(format), bytes))
            plain->setData(GetDecryptedMimeType(format), bytes);
    }
    return plain;
}

} // namespace standin::copysecurity
