#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Content that only the font service can read: AES-256 under a fresh key, which is sealed with the service's
// RSA key. The key pair lies in the profile and is made when it is first needed.
namespace envelope {

// Both in Base64.
struct Sealed
{
    QByteArray key;
    QByteArray content;
};

// The DER form in Base64; empty when no key can be had.
QByteArray publicKey(const QString &profileFolder);

std::optional<Sealed> seal(const QByteArray &content, const QByteArray &publicKey);
std::optional<QByteArray> open(const Sealed &sealed, const QString &profileFolder);

} // namespace envelope
