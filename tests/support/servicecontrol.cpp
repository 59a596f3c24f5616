/*
 * Runs the font service as a separate process and talks to it over loopback HTTP. Starting it
 * waits for its first output; after that, the port and the process id come from service.json in
 * the profile folder, read anew for each use, so a ServiceControl holds nothing but the profile
 * path. The control methods go through call(), which opens one connection per request. The
 * constructor fills the catalogue folder, which start() then hands to the service.
 */
#include "support/servicecontrol.h"

#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// Plain POSIX throughout, because the service is started before there is an application object.

namespace {

// Without a stop character it reads until the other side closes. With one it stops after the chunk
// that contains it, so bytes beyond the character may be included. A read error ends the loop and
// gives what has arrived so far.
QByteArray readToEnd(int descriptor, char stopAt = '\0')
{
    QByteArray bytes;
    char buffer[16384];
    for (ssize_t size; (size = read(descriptor, buffer, sizeof buffer)) != 0;) {
        if (size < 0 && errno == EINTR)
            continue;
        if (size < 0)
            break;
        bytes.append(buffer, int(size));
        if (stopAt && bytes.contains(stopAt))
            break;
    }
    return bytes;
}

// Gives the first line that the program prints.
QByteArray spawn(const QStringList &command)
{
    QByteArrayList words;
    for (const QString &word : command)
        words << QFile::encodeName(word);
    // These pointers lead into the byte arrays of `words`, which must stay alive and unchanged
    // until the spawn.
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn(nullptr, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go before reading: while it is open, a program
    // that fails to start or exits silently would never bring the end of the file, and the read
    // would hang.
    close(output[1]);
    const QByteArray line = readToEnd(output[0], '\n');
    close(output[0]);
    return line;
}

QByteArray exchange(int port, const QByteArray &request)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QByteArray response;
    // MSG_NOSIGNAL turns a connection closed by the service into an error instead of a SIGPIPE
    // that would end the test. A failed or partial send leaves the response empty.
    if (connect(connection, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && send(connection, request.constData(), request.size(), MSG_NOSIGNAL) == request.size())
        response = readToEnd(connection);
    close(connection);
    return response;
}

} // namespace

// A body that is not JSON, or has no "data", gives an undefined value, which callers turn into an
// empty array or string.
QJsonValue ServiceControl::Reply::data() const
{
    return QJsonDocument::fromJson(body)["data"];
}

QJsonObject ServiceControl::Request::json() const
{
    return QJsonDocument::fromJson(body).object();
}

ServiceControl::ServiceControl(const QString &profile) : m_profile(profile)
{
    // mkdir fails when the folder exists, so a second object for the same profile keeps the
    // catalogue as it is, added fonts included.
    if (!QDir().mkdir(fontsFolder()))
        return;
    for (const QFileInfo &file : QDir(testfonts::catalogueFolder()).entryInfoList({"*.ttf", "*.otf"}))
        QFile::link(file.absoluteFilePath(), fontsFolder() + '/' + file.fileName());
    // A copy and not a link like the fonts, because addFont() rewrites this file.
    writeFile(fontsFolder() + "/catalogue.json", readFile(testfonts::catalogueFolder() + "/catalogue.json"));
}

void ServiceControl::start()
{
    const QByteArray address =
        spawn({TestProfile::buildFolder() + "/bin/glyphora-fontservice", "--fonts", fontsFolder(),
               "--profile", m_profile, "--while-locked", m_profile + "/users.lock"});
    if (address.isEmpty())
        qFatal("The font service did not start");
}

void ServiceControl::stop()
{
    QFile running(m_profile + "/service.lock");
    // Getting the lock means that no service holds it, so there is nothing to stop; closing the
    // file gives it up again.
    if (!running.open(QIODevice::ReadOnly) || flock(running.handle(), LOCK_EX | LOCK_NB) == 0)
        return;
    const pid_t pid = published()["pid"].toInt();
    kill(pid, SIGKILL);
    // Only its parent can wait for it; any other process learns from the lock that it is gone.
    waitpid(pid, nullptr, 0);
    // Blocks until the killed process has let go of its lock, so a start() that follows does not
    // meet the old one.
    flock(running.handle(), LOCK_EX);
}

QJsonObject ServiceControl::published() const
{
    return QJsonDocument::fromJson(readFile(m_profile + "/service.json")).object();
}

QString ServiceControl::url(const QString &path) const
{
    return published()["url"].toString() + path;
}

QString ServiceControl::fontsFolder() const
{
    return m_profile + "/catalogue";
}

QList<QJsonObject> ServiceControl::fonts() const
{
    QList<QJsonObject> fonts;
    for (const QJsonValue font : call("GET", "/control/fonts").data().toArray())
        fonts << font.toObject();
    return fonts;
}

QJsonObject ServiceControl::font(const QString &name) const
{
    for (const QJsonObject &font : fonts()) {
        if (font["name"] == name)
            return font;
    }
    return {};
}

// The font and its traits must both be on disk before the rescan. Traits given for a known name
// replace the earlier ones entirely; the result is empty if the service does not list the font.
QJsonObject ServiceControl::addFont(const QString &name, const QJsonObject &traits, const QString &sourceFile)
{
    testfonts::write(fontsFolder(), name, sourceFile);
    const QString traitsFile = fontsFolder() + "/catalogue.json";
    QJsonObject allTraits = QJsonDocument::fromJson(readFile(traitsFile)).object();
    allTraits[name] = traits;
    writeFile(traitsFile, QJsonDocument(allTraits).toJson());
    rescan();
    return font(name);
}

void ServiceControl::rescan()
{
    call("POST", "/control/rescan");
}

void ServiceControl::addFault(const QString &pathPrefix, QJsonObject effects)
{
    effects["path"] = pathPrefix;
    call("POST", "/control/faults", effects);
}

void ServiceControl::releaseHeld()
{
    call("POST", "/control/release");
}

void ServiceControl::clearFaults()
{
    call("DELETE", "/control/faults");
}

// The service sends its whole list and the prefix is applied here; an empty prefix matches every
// path. Bodies travel as Base64 inside the JSON.
QList<ServiceControl::Request> ServiceControl::requests(const QString &pathPrefix) const
{
    QList<Request> requests;
    for (const QJsonValue entry : call("GET", "/control/requests").data().toArray()) {
        if (!entry["path"].toString().startsWith(pathPrefix))
            continue;
        requests.append({entry["method"].toString(), entry["path"].toString(), entry["query"].toObject(),
                         QByteArray::fromBase64(entry["body"].toString().toLatin1()),
                         entry["user"].toString()});
    }
    return requests;
}

void ServiceControl::clearRequests()
{
    call("DELETE", "/control/requests");
}

QString ServiceControl::signIn(const QString &accountId) const
{
    return call("POST", "/account/signin", {{"id", accountId}}).data()["token"].toString();
}

ServiceControl::Reply ServiceControl::call(const QByteArray &method, const QString &target,
                                           const QJsonObject &body, const QString &token) const
{
    const QByteArray content =
        body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    // "Connection: close" matters: exchange() reads until the service closes the connection.
    const QByteArray request =
        method + ' ' + target.toUtf8() + " HTTP/1.1\r\nConnection: close\r\nCookie: sid=" + token.toLatin1()
        + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(content.size())
        + "\r\n\r\n" + content;
    const QByteArray response = exchange(QUrl(url()).port(), request);
    // The status is the three characters after "HTTP/1.1 ", so "HTTP/1.1 404 Not Found" gives 404,
    // and an empty response gives 0 with an empty body.
    return {response.mid(qstrlen("HTTP/1.1 "), 3).toInt(), response.mid(response.indexOf("\r\n\r\n") + 4)};
}
