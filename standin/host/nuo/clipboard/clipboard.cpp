/*
 * Gives callers the application's clipboard and a factory for exporters that copy a stream into a
 * byte array. The clipboard and factory objects are function statics that callers must not delete,
 * while an exporter is created on the heap and ends with its release().
 */
#include "foundation/host/nuo/clipboard.h"

#include <QGuiApplication>

namespace {

class ClipBoard final : public IVClipBoard
{
public:
    const QMimeData *mimeData(QClipboard::Mode mode) const override
    {
        return QGuiApplication::clipboard()->mimeData(mode);
    }
};

// This host knows no web editor, and hands the stream over as it is.
class Exporter final : public IVNimbarExporter
{
public:
    void release() override { delete this; }

    bool exportTo(IStream *stream, const QVariant &, QByteArray &output, QString &error) override
    {
        STATSTG status;
        // Whoever filled the stream may have left its position at the end, so it is rewound before
        // reading. When a later step fails, the output may already have been resized.
        if (SUCCEEDED(stream->Stat(&status, 0)) && SUCCEEDED(stream->Seek(0, STREAM_SEEK_SET, nullptr))) {
            output.resize(int(status.cbSize));
            if (SUCCEEDED(stream->Read(output.data(), output.size(), nullptr)))
                return true;
        }
        error = "the stream cannot be read";
        return false;
    }
};

class ExporterFactory final : public IVNimbarFactory
{
public:
    IVNimbarExporter *createExporter(int, int) override { return new Exporter; }
};

} // namespace

IVClipBoard *_nuo_GetRealClipBoard()
{
    static ClipBoard clipBoard;
    return &clipBoard;
}

IVNimbarFactory *_nuo_GetNimbarFactory()
{
    static ExporterFactory factory;
    return &factory;
}
