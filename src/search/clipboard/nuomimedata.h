#pragma once

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/nuo/clipboard.h"

#include <QMap>
#include <QMimeData>

#include <map>
#include <memory>

class QImage;

// Clipboard data as the suite keeps it: a stream for each format. The formats of a protected document are
// offered under encrypted names, and with a key their contents are handed out encrypted.
class NuoMimeData : public QMimeData
{
    Q_OBJECT
public:
    bool hasFormat(const QString &format) const override;
    QStringList formats() const override;

    // Whether the stream "PNG" answers requests for an image.
    virtual bool hasImage() const { return m_hasImage; }
    // Images come as a stream only, so this always fails.
    virtual bool setImage(const QImage &) { return false; }

    // The document that the data was copied from. Set it before the streams, whose names depend on it.
    virtual IVDocument *document() const { return m_document.get(); }
    virtual void setDocument(IVDocument *document);
    virtual void setKey(const QByteArray &key);

    // Streams go by their plain format names. Those that are returned are borrowed.
    virtual IStream *createStream(const QString &format);
    // A null stream marks a format as web custom data.
    virtual void setStream(const QString &format, IStream *stream);
    virtual IStream *stream(const QString &format) const;
    virtual void removeStream(const QString &format);
    virtual void clearStreams();

    // Whether the data, or the item that it links to, comes from that file.
    virtual bool isCopiedFrom(const QString &path) const;
    // The format's plain content.
    virtual QVariant ownData(const QString &format, QVariant::Type type) const;
    // `data` is a map with the exporter's "type" and the format, "dataSource", whose stream it exports.
    virtual QVariant webCustomData(const QString &format, QVariant::Type type, const QVariant &data) const;
    // What went wrong with the last web custom data.
    QString lastError() const { return m_lastError; }

protected:
    static constexpr char kTextFormat[] = "text/plain";

    QVariant retrieveData(const QString &format, QVariant::Type type) const override;
    // Invalid unless an image is asked for and there is one.
    QVariant imageFor(const QString &format, QVariant::Type type) const;

    // For the classes that fill the data.
    bool m_hasImage = false;
    QMap<QString, QVariant> m_customData;

private:
    struct ReleaseExporter
    {
        void operator()(IVNimbarExporter *exporter) const { exporter->release(); }
    };

    QString offeredName(const QString &format) const;
    QVariant encrypt(const QString &format, const QVariant &plain) const;
    IVNimbarExporter *exporterFor(int dataType) const;
    QVariant failWith(const QString &error) const;

    mutable QMap<QString, QByteArray> m_encryptedCache;
    ComPtr<IVDocument> m_document;
    QByteArray m_key;
    QMap<QString, ComPtr<IStream>> m_nuoDataMap;
    mutable std::map<int, std::unique_ptr<IVNimbarExporter, ReleaseExporter>> m_exporters;
    mutable QString m_lastError;
};
