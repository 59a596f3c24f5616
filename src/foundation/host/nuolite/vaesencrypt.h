#pragma once

#include <QByteArray>

// AES in CBC mode with PKCS#7 padding. The key has 16, 24 or 32 bytes and the vector 16; otherwise, or when
// the data does not decipher, the answer is false.
class VAesEncrypt
{
public:
    static bool aesEncryptCBCMode(const QByteArray &data, const QByteArray &key, const QByteArray &iv,
                                  QByteArray &output);
    static bool aesDecryptCBCMode(const QByteArray &data, const QByteArray &key, const QByteArray &iv,
                                  QByteArray &output);
};
