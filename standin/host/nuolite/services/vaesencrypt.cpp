#include "foundation/host/nuolite/vaesencrypt.h"

#include <openssl/evp.h>

#include <memory>

namespace {

constexpr int kBlockSize = 16;

const EVP_CIPHER *cipherFor(const QByteArray &key)
{
    switch (key.size()) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

const uchar *bytes(const QByteArray &array)
{
    return reinterpret_cast<const uchar *>(array.constData());
}

bool run(bool encrypt, const QByteArray &data, const QByteArray &key, const QByteArray &iv,
         QByteArray &output)
{
    const EVP_CIPHER *cipher = cipherFor(key);
    if (!cipher || iv.size() != kBlockSize)
        return false;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray result(data.size() + kBlockSize, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(result.data());
    int body = 0;
    int tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, bytes(key), bytes(iv), encrypt)
        || !EVP_CipherUpdate(context.get(), out, &body, bytes(data), data.size())
        || !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        return false;
    output = result.left(body + tail);
    return true;
}

} // namespace

bool VAesEncrypt::aesEncryptCBCMode(const QByteArray &data, const QByteArray &key, const QByteArray &iv,
                                    QByteArray &output)
{
    return run(true, data, key, iv, output);
}

bool VAesEncrypt::aesDecryptCBCMode(const QByteArray &data, const QByteArray &key, const QByteArray &iv,
                                    QByteArray &output)
{
    return run(false, data, key, iv, output);
}
