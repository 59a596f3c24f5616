#pragma once

#include <QVariantMap>

// Encrypts request content so that only the server can read it. The envelope gets "kv" (the key version),
// "sk" (the sealed session key) and "en" (the cipher text), or nothing after a failure.
// The host owns the object.
class IVPlumeBase
{
public:
    // With the host's own server key.
    virtual bool encrypt(const QString &text, QVariantMap &envelope) = 0;

    // With an RSA public key, given as the base64 text of its DER form.
    virtual bool encryptWithKey(const QString &text, const QString &publicKey, const QString &keyVersion,
                                QVariantMap &envelope) = 0;

protected:
    ~IVPlumeBase() = default;
};

// The export "GetPlumeBase" of vplumebase.
using GetPlumeBaseFn = IVPlumeBase *(*)();
