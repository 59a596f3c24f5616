#pragma once

#include "search/clipboard/nuomimedata.h"

#include <QPointer>

// Presents other clipboard data, its source, with plain names and decrypted contents. Data that is not
// protected passes through. There is one, which each paste points at the clipboard anew.
class NuoMimeDataProxy : public NuoMimeData
{
    Q_OBJECT
public:
    static NuoMimeDataProxy *instance();

    // The source is not owned. The document is the one that is pasted into, or null.
    void setSource(const QMimeData *source, IVDocument *decryptDocument);

    bool hasFormat(const QString &format) const override;
    QStringList formats() const override;

    // These go to a source that is a NuoMimeData. For any other the proxy has no streams.
    bool hasImage() const override;
    IVDocument *document() const override;
    void setDocument(IVDocument *document) override;
    void setKey(const QByteArray &key) override;
    IStream *createStream(const QString &format) override;
    void setStream(const QString &format, IStream *stream) override;
    IStream *stream(const QString &format) const override;
    void removeStream(const QString &format) override;
    void clearStreams() override;
    QVariant ownData(const QString &format, QVariant::Type type) const override;

protected:
    QVariant retrieveData(const QString &format, QVariant::Type type) const override;

private:
    NuoMimeDataProxy() = default;

    NuoMimeData *nuoSource() const;
    // In place. Without a key the bytes stay as they are; false when they do not fit the key.
    bool decrypt(const QString &encryptedFormat, QByteArray &bytes) const;

    QPointer<const QMimeData> m_source;
    ComPtr<IVDocument> m_decryptDocument;
    struct Decrypted
    {
        QByteArray encrypted;
        QByteArray plain;
    };

    // By format. Holds for one key and one source.
    mutable QMap<QString, Decrypted> m_decryptedCache;
    mutable QByteArray m_lastKey;
    mutable QPointer<const QMimeData> m_lastSource;
};

// What the clipboard holds, behind the proxy where it needs decrypting or that is forced. May be null.
const QMimeData *proxiedClipboardMimeData(IVDocument *document, bool force);
