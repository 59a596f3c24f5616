#include "host/session/download.h"

#include "foundation/host/nuolite/vxloggerlite.h"
#include "host/nuo/fontfile.h"
#include "host/vrt/files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTimer>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <cstdio>
#include <limits>
#include <optional>

namespace standin {
namespace {

constexpr qint64 kMaxUnpackedBytes = 256 << 20;
// The archive of a font may weigh a little more than the font that was promised.
constexpr qint64 kArchiveAllowance = 64 << 10;

using Files = QMap<QString, QByteArray>;

QString md5Of(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// Nothing when the file cannot be read.
std::optional<bool> isLoadableFontFile(QFile &file)
{
    uchar *data = file.map(0, file.size());
    if (!data)
        return std::nullopt;
    const bool loadable =
        isLoadableFont(QByteArray::fromRawData(reinterpret_cast<char *>(data), int(file.size())));
    file.unmap(data);
    return loadable;
}

// A promise is exact, or the most that the caller takes, unless an archive may arrive in place of the file.
qint64 boundOf(qint64 promised, bool mayBeArchive)
{
    if (promised <= 0)
        return 0;
    if (!mayBeArchive)
        return promised;
    // A promise near the largest number is no bound at all, and its allowance must not wrap round.
    const qint64 allowance = promised / 64 + kArchiveAllowance;
    return promised > std::numeric_limits<qint64>::max() - allowance ? std::numeric_limits<qint64>::max()
                                                                     : promised + allowance;
}

bool staysInFolder(QString name)
{
    name.replace('\\', '/');
    return !name.isEmpty() && !name.startsWith('/') && !name.contains(':') && !name.split('/').contains("..");
}

// Nothing for an archive that is broken or too large, or that has an entry outside its folder.
std::optional<Files> unpack(QIODevice *archive)
{
    QuaZip zip(archive);
    if (!zip.open(QuaZip::mdUnzip))
        return std::nullopt;

    Files files;
    qint64 room = kMaxUnpackedBytes;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        if (!staysInFolder(name))
            return std::nullopt;
        if (name.endsWith('/'))
            continue;
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly) || entry.usize() < 0 || entry.usize() > room)
            return std::nullopt;
        const qint64 size = entry.usize();
        const QByteArray bytes = entry.read(size);
        entry.close();
        if (bytes.size() != size || entry.getZipError() != UNZ_OK)
            return std::nullopt;
        room -= size;
        files.insert(name, bytes);
    }
    return files;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).path()) && replaceFile(path, bytes);
}

bool hasRoomForFile(const QString &path)
{
    QFileInfo ancestor(QFileInfo(path).path());
    while (!ancestor.exists())
        ancestor.setFile(ancestor.path());
    return !QFileInfo(path).isDir() && ancestor.isDir() && ancestor.isWritable();
}

bool moveFile(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).path())
           && std::rename(QFile::encodeName(from), QFile::encodeName(to)) == 0;
}

// The folder is touched only when every file has been written beside it and has a place in it.
bool writeFolder(const QString &folder, const Files &files)
{
    const QString parent = QFileInfo(QDir::cleanPath(folder)).path();
    if (!QDir().mkpath(parent))
        return false;
    const QTemporaryDir staging(parent + "/.unpacking-XXXXXX");
    const QStringList names = files.keys();
    const auto stage = [&](const QString &name) {
        return hasRoomForFile(folder + '/' + name) && writeFile(staging.filePath(name), files[name]);
    };
    const auto place = [&](const QString &name) {
        return moveFile(staging.filePath(name), folder + '/' + name);
    };
    return staging.isValid() && std::all_of(names.begin(), names.end(), stage)
           && std::all_of(names.begin(), names.end(), place);
}

} // namespace

// The file that a transfer is written into. It hashes the bytes as they arrive, so that checking a file of
// megabytes costs no second reading of it once the transfer is over.
class Download::TransferFile : public QTemporaryFile
{
public:
    using QTemporaryFile::QTemporaryFile;

    // Of all that was written; empty when not all of it reached the disk.
    QString md5() { return flush() ? m_hash.result().toHex() : QString(); }

protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 written = QTemporaryFile::writeData(data, size);
        if (written > 0)
            m_hash.addData(data, int(written));
        return written;
    }

private:
    QCryptographicHash m_hash{QCryptographicHash::Md5};
};

Download::Download(const Order &order, QObject *parent) : QObject(parent), m_order(order)
{
    if (QDir::isAbsolutePath(order.path) && !order.urls.isEmpty()) {
        fetchNextAddress();
    } else if (QDir::isAbsolutePath(order.path) && !order.fontId.isEmpty()) {
        requestGrant();
    } else {
        DownloadFailInfo info;
        info.errorCode = DownloadFailInfo::BadRequest;
        info.description = info.errorMsg = "the request lacks a source or an absolute destination";
        QTimer::singleShot(0, this, [this, info] { fail(info); });
    }
}

Download::~Download() = default;

void Download::cancel()
{
    m_cancelled = true;
    // The call writes into the file until it is gone.
    qDeleteAll(findChildren<HttpCall *>(QString(), Qt::FindDirectChildrenOnly));
    m_transferred.reset();
    disconnect();
    deleteLater();
}

void Download::requestGrant()
{
    const char *route = m_order.asGuest ? "/download/v1/freefont" : "/download/v1/cloudfont";
    HttpCall::Request request = HttpCall::get(route, {{"id", m_order.fontId}});
    request.timeoutMs = m_order.timeoutMs;
    auto *call = new HttpCall(request, this);
    connect(call, &HttpCall::failed, this, &Download::fail);
    connect(call, &HttpCall::succeeded, this, [this](const QByteArray &reply) {
        const QJsonObject font = HttpCall::dataOf(reply).toObject();
        m_result.extra = font.toVariantMap();
        m_order.urls = QStringList{font["download_url"].toString()};
        m_order.md5 = font["md5"].toString();
        m_order.size = font["file_size"].toVariant().toLongLong();
        fetchNextAddress();
    });
}

void Download::fetchNextAddress()
{
    m_result.url = m_order.urls.takeFirst();
    // Beside its place, so that it gets there in one step.
    const QFileInfo place(QDir::cleanPath(m_order.path));
    QDir().mkpath(place.path());
    m_transferred = std::make_unique<TransferFile>(place.path() + "/." + place.fileName() + ".XXXXXX.part");
    if (!m_transferred->open()) {
        QTimer::singleShot(0, this, [this] { reject("the file cannot be written"); });
        return;
    }

    HttpCall::Request request;
    request.url = QUrl(m_result.url);
    request.headers = m_order.headers;
    request.timeoutMs = m_order.timeoutMs;
    request.lane = m_order.isFont ? HttpCall::Fonts : HttpCall::Pictures;
    request.maxBytes = boundOf(m_order.size, m_order.unzip);
    request.sink = m_transferred.get();

    auto *call = new HttpCall(request, this);
    connect(call, &HttpCall::progressed, this, &Download::progressed);
    connect(call, &HttpCall::succeeded, this, &Download::store);
    connect(call, &HttpCall::failed, this, [this](const DownloadFailInfo &info) {
        if (m_order.urls.isEmpty())
            fail(info);
        else
            fetchNextAddress();
    });
}

void Download::store()
{
    if (m_cancelled)
        return;
    TransferFile &file = *m_transferred;
    const QString md5 = file.md5();
    const bool isPlainFont = m_order.isFont && file.seek(0) && !file.read(2).startsWith("PK");
    if (md5.isEmpty())
        return reject("the file cannot be read");
    if (!m_order.unzip || isPlainFont)
        return storeTransferred(md5);

    const std::optional<Files> files = unpack(&file);
    if (!files)
        return reject("the archive cannot be unpacked", &DownloadFailInfo::bUnzipErr);
    if (!m_order.isFont)
        return storeFolder(*files, md5);

    const auto font = std::find_if(files->begin(), files->end(), isLoadableFont);
    if (font == files->end())
        return reject("the archive holds no font", &DownloadFailInfo::bUnzipErr);
    storeFile(*font, md5);
}

void Download::storeTransferred(const QString &md5)
{
    TransferFile &file = *m_transferred;
    if (!digestMatches(md5))
        return reject("the file's digest is wrong", &DownloadFailInfo::bMd5Err);
    const std::optional<bool> isFont = m_order.isFont ? isLoadableFontFile(file) : true;
    if (!isFont)
        return reject("the file cannot be read");
    if (!*isFont)
        return reject("the file is no font");
    file.close();
    if (!moveFile(file.fileName(), m_order.path))
        return reject("the file cannot be written");
    file.setAutoRemove(false);
    m_result.files << m_order.path;
    m_result.md5 = md5;
    m_result.size = QFileInfo(m_order.path).size();
    succeed();
}

void Download::storeFile(const QByteArray &bytes, const QString &transferredMd5)
{
    const QString md5 = md5Of(bytes);
    if (!digestMatches(md5) && !digestMatches(transferredMd5))
        return reject("the file's digest is wrong", &DownloadFailInfo::bMd5Err);
    if (m_order.isFont && !isLoadableFont(bytes))
        return reject("the file is no font");
    if (!writeFile(m_order.path, bytes))
        return reject("the file cannot be written");
    m_result.files << m_order.path;
    m_result.md5 = md5;
    m_result.size = bytes.size();
    succeed();
}

void Download::storeFolder(const Files &files, const QString &md5)
{
    if (!digestMatches(md5))
        return reject("the file's digest is wrong", &DownloadFailInfo::bMd5Err);
    if (!writeFolder(m_order.path, files))
        return reject("the archive's files cannot be written", &DownloadFailInfo::bUnzipErr);
    for (const QString &name : files.keys())
        m_result.files << m_order.path + '/' + name;
    m_result.md5 = md5;
    m_result.size = m_transferred->size();
    succeed();
}

bool Download::digestMatches(const QString &md5) const
{
    return m_order.md5.isEmpty() || m_order.md5.compare(md5, Qt::CaseInsensitive) == 0;
}

void Download::succeed()
{
    m_result.savedPath = m_order.path;
    m_result.resourceId = m_order.fontId;
    m_transferred.reset();
    // A listener may run an event loop of its own, so the deletion is asked for afterwards.
    emit succeeded(m_result);
    deleteLater();
}

void Download::reject(const QString &reason, bool DownloadFailInfo::*flag)
{
    DownloadFailInfo info;
    info.errorCode = DownloadFailInfo::BadFile;
    info.url = m_result.url;
    info.description = info.errorMsg = reason;
    if (flag)
        info.*flag = true;
    fail(info);
}

void Download::fail(const DownloadFailInfo &info)
{
    // The user is told only that it failed, so the cause is kept where it can be found.
    const QString what = m_order.fontId.isEmpty() ? m_result.url : "font " + m_order.fontId;
    VxLoggerLite::writeWarning(
        "download", QString("%1 was not downloaded to %2: %3").arg(what, m_order.path, info.description));
    // What has arrived goes before anybody hears of the failure.
    m_transferred.reset();
    emit failed(info);
    deleteLater();
}

} // namespace standin
