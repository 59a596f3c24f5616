#pragma once

#include "foundation/platform/istream.h"

#include <QByteArray>
#include <QClipboard>
#include <QVariant>

class IVDocument;
class QMimeData;

// The suite's clipboard and its copy security. What is copied from a protected document carries the format
// below; its other formats have encrypted names and contents. A null document stands for any place outside
// documents. GUI thread only.

inline constexpr char kSecuredDocumentFormat[] = "Tarsel Document Security Describe";

bool IsEnableCopySecurity();
bool IsNeedBeEncrypted(IVDocument *document);
bool IsNeedBeDecrypted(IVDocument *document, const QMimeData *data, bool askUser);
// Whether protected data may not be pasted there.
bool IsNeedDisablePaste(bool silent, IVDocument *document);

// A name that is in the asked form already stays as it is, and so does kSecuredDocumentFormat.
QString GetEncryptedMimeType(const QString &format);
QString GetDecryptedMimeType(const QString &format);

// Obtains the key of protected data.
bool TryToDecrypt(IVDocument *document, const QMimeData *data, QByteArray &key);
bool EncryptMimeData(const QByteArray &key, const QByteArray &plain, QByteArray &encrypted);
bool DecryptMimeData(const QByteArray &key, const QByteArray &encrypted, QByteArray &plain);

// An empty stream in memory, with one reference for the caller.
HRESULT _XCreateFastStreamSpecial(IStream **stream);

// The system's clipboard, with protected data still encrypted.
class IVClipBoard
{
public:
    // May be null.
    virtual const QMimeData *mimeData(QClipboard::Mode mode) const = 0;

protected:
    ~IVClipBoard() = default;
};

IVClipBoard *_nuo_GetRealClipBoard();

// Turns a stored stream into clipboard data for web editors.
class IVNimbarExporter
{
public:
    // Deletes the exporter.
    virtual void release() = 0;
    virtual bool exportTo(IStream *stream, const QVariant &data, QByteArray &output, QString &error) = 0;

protected:
    ~IVNimbarExporter() = default;
};

// Makes the exporters.
class IVNimbarFactory
{
public:
    // Null when there is none for that type of web data.
    virtual IVNimbarExporter *createExporter(int dataType, int version) = 0;

protected:
    ~IVNimbarFactory() = default;
};

IVNimbarFactory *_nuo_GetNimbarFactory();
