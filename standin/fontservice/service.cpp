#include "fontservice/service.h"

#include "envelope/envelope.h"

#include <QJsonDocument>
#include <QThread>

namespace fontservice {
namespace {

constexpr int kRememberedRequests = 5000;
// The bodies of the requests remembered, whatever their count.
constexpr qint64 kRememberedBodyBytes = qint64(32) << 20;
constexpr qint64 kMiB = qint64(1) << 20;
// A request body beyond its road's bound is refused unread. Roads are told by the beginning of their paths.
const struct
{
    const char *path;
    qint64 bytes;
} kBodyBounds[] = {
    // A test orders answers of any size that a client must refuse, and the fonts that it serves.
    {"/control/", 256 * kMiB},
    // A photograph or a screenshot of a text.
    {"/proxy/cloudfont/pc/v1/ttf_recognize", 32 * kMiB},
    // A document's sealed description.
    {"/deliver/", 8 * kMiB},
};
// The heavy roads, by their place in kHeavyRoads.
enum HeavyRoadIndex { kRecognitions, kZips, kSubsets, kPictures, kDownloads };
const Service::HeavyRoad kHeavyRoads[] = {
    // Each answer draws every font of the catalogue.
    {4, 32},
    // Each answer is a packed copy, kept until a client that may read as slowly as it likes has it.
    {8, 128},
    // Each answer reads and holds a large font file while it is cut, some 20 MB for a collection of Chinese,
    // Japanese and Korean faces. Beside four such readings at once, previews took up to 170 ms; beside two,
    // 80 ms.
    {2, 128},
    // Each answer reads and draws a large font file as well.
    {2, 128},
    // Each answer reads a large font file, unless it is held already, and waits for room in the cache among
    // the others being sent. On the common workers, 100 of them at once held up a small font's preview for
    // up to 126 ms, its plain download for 59 ms.
    {4, 128},
};
// Files from this size on take long enough to read, parse and cut, and hold enough of the face cache, that
// work on them is bounded on roads of their own; that on smaller ones is answered beside the light requests.
constexpr qint64 kLargeFileBytes = qint64(4) << 20;
// Requests told by a pattern for the whole path. Where only those for large font files are heavy, the font's
// id is the query item named, or else the pattern's first group.
const struct
{
    const char *pattern;
    bool largeFilesOnly;
    const char *idItem;
    HeavyRoadIndex road;
} kHeavyRequests[] = {
    {"/proxy/cloudfont/pc/v1/ttf_recognize.*", false, nullptr, kRecognitions},
    {R"(/files/fonts/\d+\.zip)", false, nullptr, kZips},
    {R"(/files/subsets/(\d+)\.subset)", true, nullptr, kSubsets},
    {"/proxy/preview-font/subset/pc", true, "fid", kSubsets},
    {R"(/files/(?:previews|menulist)/(\d+)\.png)", true, nullptr, kPictures},
    {R"(/files/fonts/(\d+)\.ttf)", true, nullptr, kDownloads},
};
// Sign-ins, recent fonts, switches and orders.
constexpr qint64 kOtherBodyBytes = kMiB;
constexpr int kPlainKind = 1;
constexpr int kVipKind = 3;
// Enough for a few collections of Chinese, Japanese and Korean faces.
constexpr qint64 kFaceCacheBytes = qint64(128) << 20;
// What is being sent or drawn besides: a few faces cut from those collections, of 16 to 24 MB each.
constexpr qint64 kLiveFaceBytes = kFaceCacheBytes + (qint64(64) << 20);
// Of that, what the packed copies that clients are being sent hold together.
constexpr qint64 kMadeFaceBytes = qint64(64) << 20;

} // namespace

Service::Service(const Folders &folders)
    : m_folders(folders)
    , m_catalogue(folders.fonts)
    , m_faces(kFaceCacheBytes, kLiveFaceBytes, kMadeFaceBytes)
    , m_accounts(folders.profile + "/service-accounts.json")
{
    m_catalogue.scan();
    addControlRoutes();
}

void Service::route(const QString &method, const QString &pattern, Access access, Handler handler)
{
    m_routes.append({method, QRegularExpression(QRegularExpression::anchoredPattern(pattern)), access,
                     std::move(handler)});
}

namespace {

// Holds the handlers' lock, and tells who holds it.
class RouteLock
{
public:
    RouteLock(QMutex &mutex, std::atomic<Qt::HANDLE> &holder) : m_mutex(mutex), m_holder(holder) { relock(); }
    ~RouteLock() { unlock(); }

    void unlock()
    {
        if (!m_locked)
            return;
        m_holder = nullptr;
        m_mutex.unlock();
        m_locked = false;
    }
    void relock()
    {
        m_mutex.lock();
        m_holder = QThread::currentThreadId();
        m_locked = true;
    }

private:
    QMutex &m_mutex;
    std::atomic<Qt::HANDLE> &m_holder;
    bool m_locked = false;
};

} // namespace

Service::Answer Service::answer(Request request)
{
    RouteLock lock(m_mutex, m_holder);
    request.user = m_accounts.userOf(request.token());
    if (request.path.startsWith("/control/"))
        return {dispatch(request), {}};

    remember(request);
    Fault fault = m_faults.take(request);
    // Read under the routes' lock, as the control route that lets held answers go is.
    if (fault.held)
        fault.releasesBefore = m_heldAnswers.releases();
    if (fault.status)
        return {Reply::error(fault.status, "failing on demand"), fault};
    if (fault.body)
        return {{*fault.body, "application/octet-stream"}, fault};

    Reply reply = dispatch(request);
    lock.unlock();
    // A slow file holds up no other request, such as the catalogue that a page waits for.
    if (reply.later)
        reply = std::exchange(reply.later, nullptr)();
    // A font still loads with a byte more, so only the digest can tell.
    if (fault.wrongDigest)
        reply.body.append('\0');
    return {reply, fault};
}

qint64 Service::bodyBound(const QString &path)
{
    for (const auto &bound : kBodyBounds) {
        if (path.startsWith(QLatin1String(bound.path)))
            return bound.bytes;
    }
    return kOtherBodyBytes;
}

const std::vector<Service::HeavyRoad> &Service::heavyRoads()
{
    static const std::vector<HeavyRoad> roads(std::begin(kHeavyRoads), std::end(kHeavyRoads));
    return roads;
}

int Service::heavyRoadOf(const Request &request) const
{
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> patterns;
        for (const auto &heavy : kHeavyRequests)
            patterns.emplace_back(QRegularExpression::anchoredPattern(heavy.pattern));
        return patterns;
    }();
    for (size_t index = 0; index < patterns.size(); ++index) {
        const QRegularExpressionMatch match = patterns[index].match(request.path);
        if (!match.hasMatch())
            continue;
        const auto &heavy = kHeavyRequests[index];
        if (!heavy.largeFilesOnly)
            return heavy.road;
        const QString id = heavy.idItem ? request.query.value(heavy.idItem) : match.captured(1);
        return m_catalogue.fileSizeOf(id.toLongLong()) >= kLargeFileBytes ? heavy.road : -1;
    }
    return -1;
}

Reply Service::dispatch(Request &request)
{
    for (const Route &route : qAsConst(m_routes)) {
        const QRegularExpressionMatch match = route.pattern.match(request.path);
        if (route.method != request.method || !match.hasMatch())
            continue;
        if (route.access == Access::SignedIn && request.user.isEmpty())
            return Reply::error(401, "not signed in");
        request.captures = match.capturedTexts().mid(1);
        if (const std::optional<Reply> reply = route.handler(request))
            return *reply;
    }
    return Reply::error(404, "not found");
}

void Service::remember(const Request &request)
{
    QJsonObject query;
    for (auto item = request.query.begin(); item != request.query.end(); ++item)
        query[item.key()] = item.value();
    m_requests.append(
        {{{"method", request.method}, {"path", request.path}, {"query", query}, {"user", request.user}},
         request.body});
    m_rememberedBytes += request.body.size();
    while (m_requests.size() > kRememberedRequests
           || (m_rememberedBytes > kRememberedBodyBytes && m_requests.size() > 1))
        m_rememberedBytes -= m_requests.takeFirst().body.size();
}

void Service::addControlRoutes()
{
    const auto command = [this](const char *method, const char *path, auto action) {
        route(method, path, Access::Anyone, [action](const Request &request) {
            action(request);
            return Reply::ok();
        });
    };
    command("POST", "/control/faults", [this](const Request &request) { m_faults.add(request.json()); });
    command("DELETE", "/control/faults", [this](const Request &) {
        m_faults.clear();
        m_heldAnswers.releaseAll();
    });
    command("POST", "/control/release", [this](const Request &) { m_heldAnswers.releaseAll(); });
    command("DELETE", "/control/requests", [this](const Request &) {
        m_requests.clear();
        m_rememberedBytes = 0;
    });
    command("POST", "/control/rescan", [this](const Request &) { m_catalogue.scan(); });
    route("GET", "/control/fonts", Access::Anyone,
          [this](const Request &) { return Reply::ok(toJson(m_catalogue.fonts())); });
    route("GET", "/control/requests", Access::Anyone, [this](const Request &) {
        QJsonArray requests;
        for (const Remembered &remembered : qAsConst(m_requests)) {
            QJsonObject request = remembered.request;
            request["body"] = QString::fromLatin1(remembered.body.toBase64());
            requests << request;
        }
        return Reply::ok(requests);
    });
}

QJsonObject Service::decrypt(const QJsonObject &sealed) const
{
    const auto content =
        envelope::open({sealed["token"].toString().toLatin1(), sealed["encrypt_data"].toString().toLatin1()},
                       m_folders.profile);
    return QJsonDocument::fromJson(content.value_or(QByteArray())).object();
}

std::optional<Font> Service::currentOf(const Font &listed) const
{
    if (m_holder != QThread::currentThreadId() || m_catalogue.isDescribed(listed))
        return m_catalogue.current(listed);
    // A handler that must wait for a changed file to be read lets other requests go on meanwhile, such as
    // listings of other fonts; what it was given may not outlive a scan among them, so a copy is read.
    const Font asked = listed;
    m_holder = nullptr;
    m_mutex.unlock();
    const std::optional<Font> current = m_catalogue.current(asked);
    m_mutex.lock();
    m_holder = QThread::currentThreadId();
    return current;
}

QJsonObject Service::toJson(const Font &listed) const
{
    // A file that has changed on disk is described as it is served.
    const Font asked = listed;
    return jsonOf(currentOf(asked).value_or(asked));
}

QJsonObject Service::jsonOf(const Font &font) const
{
    const auto file = [&](const char *pattern) { return url(QString(pattern).arg(font.id)); };
    const QJsonObject detail{
        {"commercial_type", font.isBusiness ? 1 : 0},
        {"font_new_list", file("/files/menulist/%1.png")},
        {"font_big_preview", file("/files/previews/%1.png")},
        {"font_preview_url", font.hasNameSubset ? file("/files/subsets/%1.subset") : QString()}};
    return {{"id", font.id},
            {"name", font.name},
            {"fontname", font.name},
            {"md5", font.md5},
            {"file_size", font.size},
            {"moban_type", font.isVip ? kVipKind : kPlainKind},
            {"author_id", font.authorId},
            {"policy", "catalogue"},
            {"rid", QString("font-%1").arg(font.id)},
            {"resource_key", "3"},
            {"privilege_names", font.isVip ? QJsonArray{"cloud_font"} : QJsonArray()},
            {"bold_name", font.family},
            {"font_bold_name", font.weight},
            {"download_url", file("/files/fonts/%1.ttf")},
            {"cloud_font_data", detail}};
}

QJsonArray Service::toJson(const QVector<Font> &fonts) const
{
    // A font whose file is found to be no font any more, once it is read, leaves the list.
    QJsonArray array;
    for (const Font &font : fonts) {
        if (const std::optional<Font> current = currentOf(font))
            array << jsonOf(*current);
    }
    return array;
}

} // namespace fontservice
