#include "envelope/envelope.h"

#include "host/vrt/files.h"

#include <QDir>
#include <QLockFile>
#include <QMutex>

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace envelope {
namespace {

constexpr unsigned kKeyBits = 2048;
constexpr int kBlockSize = 16;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const uchar *in(const QByteArray &bytes)
{
    return reinterpret_cast<const uchar *>(bytes.constData());
}

uchar *out(QByteArray &bytes)
{
    return reinterpret_cast<uchar *>(bytes.data());
}

QByteArray encode(const Key &key, int (*toDer)(const EVP_PKEY *, uchar **))
{
    QByteArray der(key ? qMax(0, toDer(key.get(), nullptr)) : 0, '\0');
    uchar *cursor = out(der);
    return !der.isEmpty() && toDer(key.get(), &cursor) > 0 ? der : QByteArray();
}

QString keyFile(const QString &profileFolder)
{
    return profileFolder + "/service-key.der";
}

Key readPrivateKey(const QString &profileFolder)
{
    QFile file(keyFile(profileFolder));
    const QByteArray der = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const uchar *cursor = in(der);
    return {d2i_AutoPrivateKey(nullptr, &cursor, der.size()), EVP_PKEY_free};
}

Key makePrivateKey(const QString &profileFolder)
{
    QLockFile lock(keyFile(profileFolder) + ".lock");
    if (!QDir().mkpath(profileFolder) || !lock.lock())
        return {nullptr, EVP_PKEY_free};
    // Another application may have made it meanwhile.
    Key key = readPrivateKey(profileFolder);
    if (!key) {
        key.reset(EVP_RSA_gen(kKeyBits));
        if (!key || !standin::replaceFile(keyFile(profileFolder), encode(key, i2d_PrivateKey)))
            return {nullptr, EVP_PKEY_free};
    }
    return key;
}

// The public key that was sealed with last, by its text. Parsing a key costs more than sealing with it, and
// nearly every envelope is sealed with the same key. Any thread.
class KeptKey
{
public:
    // Null for a text that is no key.
    Key parse(const QByteArray &text)
    {
        const QMutexLocker locker(&m_mutex);
        if (!m_key || text != m_text) {
            const QByteArray der = QByteArray::fromBase64(text);
            const uchar *cursor = in(der);
            Key key(d2i_PUBKEY(nullptr, &cursor, der.size()), EVP_PKEY_free);
            if (!key)
                return key;
            m_text = text;
            m_key = std::move(key);
        }
        EVP_PKEY_up_ref(m_key.get());
        return {m_key.get(), EVP_PKEY_free};
    }

private:
    QMutex m_mutex;
    QByteArray m_text;
    Key m_key{nullptr, EVP_PKEY_free};
};

KeptKey &keptKey()
{
    // Never freed: the library's own clean-up at exit may come first.
    static auto *const kept = new KeptKey;
    return *kept;
}

// Sealing and opening differ only in how the cipher is set up.
std::optional<QByteArray> transform(const Cipher &cipher, const QByteArray &input)
{
    QByteArray output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!EVP_CipherUpdate(cipher.get(), out(output), &body, in(input), input.size())
        || !EVP_CipherFinal_ex(cipher.get(), out(output) + body, &tail))
        return std::nullopt;
    return output.left(body + tail);
}

} // namespace

QByteArray publicKey(const QString &profileFolder)
{
    // A profile's key is made once, and its file is replaced in one step: one that is there is read without
    // the lock, whose file costs a write to the disk.
    Key key = readPrivateKey(profileFolder);
    if (!key)
        key = makePrivateKey(profileFolder);
    return encode(key, i2d_PUBKEY).toBase64();
}

std::optional<Sealed> seal(const QByteArray &content, const QByteArray &publicKey)
{
    const Key key = keptKey().parse(publicKey);
    if (!key)
        return std::nullopt;

    QByteArray sealedKey(EVP_PKEY_get_size(key.get()), '\0');
    QByteArray iv(kBlockSize, '\0');
    uchar *sealedKeys[] = {out(sealedKey)};
    EVP_PKEY *keys[] = {key.get()};
    int keySize = 0;
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (EVP_SealInit(cipher.get(), EVP_aes_256_cbc(), sealedKeys, &keySize, out(iv), keys, 1) <= 0)
        return std::nullopt;
    const std::optional<QByteArray> encrypted = transform(cipher, content);
    if (!encrypted)
        return std::nullopt;
    return Sealed{sealedKey.left(keySize).toBase64(), (iv + *encrypted).toBase64()};
}

std::optional<QByteArray> open(const Sealed &sealed, const QString &profileFolder)
{
    const Key key = readPrivateKey(profileFolder);
    const QByteArray sealedKey = QByteArray::fromBase64(sealed.key);
    const QByteArray ivAndContent = QByteArray::fromBase64(sealed.content);
    const Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!key || ivAndContent.size() < kBlockSize
        || !EVP_OpenInit(cipher.get(), EVP_aes_256_cbc(), in(sealedKey), sealedKey.size(), in(ivAndContent),
                         key.get()))
        return std::nullopt;
    return transform(cipher, ivAndContent.mid(kBlockSize));
}

} // namespace envelope
