#include "fontservice/routes/routes.h"
#include "fontservice/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QUrl>

#include <csignal>
#include <malloc.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace fontservice;

namespace {

constexpr int kLargeBlock = 128 * 1024;
constexpr int kArenas = 4;

int fail(const QString &message)
{
    fprintf(stderr, "glyphora-fontservice: %s\n", qUtf8Printable(message));
    return EXIT_FAILURE;
}

// The kernel drops such a lock with its process, however that ends.
bool lock(QFile &file, int mode)
{
    return file.open(QIODevice::Append) && flock(file.handle(), mode) == 0;
}

int lastPort(const QString &addressFile)
{
    QFile file(addressFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return QUrl(QJsonDocument::fromJson(file.readAll())["url"].toString()).port();
}

// Idle connections cost a descriptor each, and the soft limit is often a thousand; the hard one is the bound.
void allowManyConnections()
{
    constexpr rlim_t kEnoughFiles = 20000;
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0)
        return;
    files.rlim_cur = std::max(files.rlim_cur, std::min(files.rlim_max, kEnoughFiles));
    setrlimit(RLIMIT_NOFILE, &files);
}

bool publish(const QString &addressFile, const QString &address)
{
    QSaveFile file(addressFile);
    const QJsonObject content{{"url", address}, {"pid", QCoreApplication::applicationPid()}};
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(content).toJson()) > 0
           && file.commit();
}

} // namespace

int main(int argc, char **argv)
{
    // Each of the server's threads gets an arena of the allocator, which after the first large block is freed
    // takes later large blocks (a font file, the plan of a subset, a reply) from the arenas too, and keeps
    // them there once freed: memory would grow with every thread that served a font. Large blocks are mapped
    // of their own and given back as they are freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // The smaller blocks freed in each arena stay with it, so every arena more holds more of them: with one
    // for each of the server's threads, memory grew by some 60 MB with every pass over a large folder.
    mallopt(M_ARENA_MAX, kArenas);
    const QCoreApplication application(argc, argv);
    const QString addons =
        qEnvironmentVariable("GLYPHORA_ADDONS", QCoreApplication::applicationDirPath() + "/../addons");

    QCommandLineParser options;
    options.setApplicationDescription("Serves a folder of font files as Glyphora's online catalogue.");
    options.addHelpOption();
    options.addOptions({{"fonts", "The folder of font files.", "DIR"},
                        {"profile", "The folder that keeps the service's address and accounts.", "DIR"},
                        {"while-locked", "Stop once no process holds a lock on this file.", "FILE"}});
    options.process(application);
    const Folders folders{options.value("fonts"), options.value("profile"), addons};
    if (folders.fonts.isEmpty() || folders.profile.isEmpty())
        return fail("--fonts and --profile are needed");
    if (!QDir().mkpath(folders.profile))
        return fail("cannot create " + folders.profile);

    QFile running(folders.profile + "/service.lock");
    if (!running.open(QIODevice::Append))
        return fail("cannot write in " + folders.profile);
    if (flock(running.handle(), LOCK_EX | LOCK_NB) != 0)
        return fail("a service already runs on " + folders.profile);

    Service service(folders);
    if (service.catalogue().fonts().isEmpty())
        return fail("no font files in " + folders.fonts);
    addAllRoutes(service);

    Server server(service);
    const QString addressFile = folders.profile + "/service.json";
    const int port = server.bind(lastPort(addressFile));
    if (port < 0)
        return fail("no free port on 127.0.0.1");
    const QString address = QString("http://127.0.0.1:%1").arg(port);
    service.setAddress(address);
    if (!publish(addressFile, address))
        return fail("cannot write " + addressFile);

    signal(SIGPIPE, SIG_IGN);
    allowManyConnections();
    if (!server.start())
        return fail("cannot serve on " + address);
    printf("%s\n", qPrintable(address));
    fflush(stdout);

    while (!options.isSet("while-locked"))
        pause();
    QFile users(options.value("while-locked"));
    lock(users, LOCK_EX);
    running.close();
    // Every change is on disk already, and stalled answers are not worth waiting for.
    _exit(EXIT_SUCCESS);
}
