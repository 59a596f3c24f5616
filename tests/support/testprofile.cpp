/*
 * Sets up the separate world in which a test program runs and gives access to its files. The first
 * process creates a temporary folder, points environment variables at it and starts the service. A
 * child process inherits those variables, finds the folder through them and attaches to the same
 * service. The static current() reaches the one profile object that the test's main function
 * holds.
 */
#include "support/testprofile.h"

#include "support/testfonts.h"

#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QTimer>

#include <dlfcn.h>
#include <sys/file.h>

namespace {

// If this variable is set, the process is a child that joins an existing profile; if not, it
// creates one.
constexpr char kSharedProfile[] = "GLYPHORA_TEST_PROFILE";
constexpr char kFontConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
    <dir>/usr/share/fonts/truetype/dejavu</dir>
    <dir>/usr/share/fonts/truetype/liberation</dir>
    <dir>/usr/share/fonts/truetype/wqy</dir>
    <dir>%1/system-fonts</dir>
    <cachedir>%1/fontconfig-cache</cachedir>
    <cachedir>/var/cache/fontconfig</cachedir>
    <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
)";

// Not owned. It is valid from the constructor to the destructor of the profile.
TestProfile *currentProfile = nullptr;

void setPath(const char *variable, const QString &path)
{
    qputenv(variable, QFile::encodeName(path));
}

} // namespace

QByteArray readFile(const QString &path)
{
    // A missing file and an empty one give the same result.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    // QSaveFile replaces the old file only in commit(), so another process that reads it does not
    // meet half of the content.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) < 0 || !file.commit())
        qFatal("Cannot write %s", qPrintable(path));
}

void quitApplication()
{
    // quit() has no effect before the event loop runs, so a timer calls it in the first turn of
    // exec().
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
}

namespace {

// The software GL driver that the web engine loads keeps memory that the leak checker can only judge while
// the driver is still mapped, so it stays loaded until the process ends.
void keepGlDriverLoaded()
{
#ifdef GLYPHORA_GL_DRIVER
    // Being static, it is opened once, however many profiles the process makes.
    static void *const driver = ::dlopen(GLYPHORA_GL_DRIVER, RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE);
    Q_UNUSED(driver)
#endif
}

} // namespace

TestProfile::TestProfile() : m_path(qEnvironmentVariable(kSharedProfile))
{
    keepGlDriverLoaded();
    currentProfile = this;
    if (m_path.isEmpty())
        create();
    else
        m_service = std::make_unique<ServiceControl>(m_path);
}

TestProfile::~TestProfile()
{
    // A child has no m_folder and leaves the service to its parent. The owner stops it here,
    // before the members are destroyed and the temporary folder is removed with them.
    if (m_folder)
        m_service->stop();
    currentProfile = nullptr;
}

void TestProfile::create()
{
    m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/glyphora-XXXXXX");
    m_path = m_folder->path();
    // From here on, child processes join this profile.
    setPath(kSharedProfile, m_path);
    setPath("GLYPHORA_PROFILE", m_path);
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        setPath(variable, m_path);
    // The file has to be in place before fontconfig starts up in this process and reads the
    // variable.
    writeFile(path("fonts.conf"), QString(kFontConfiguration).arg(m_path).toUtf8());
    setPath("FONTCONFIG_FILE", path("fonts.conf"));

    // The service ends when this lock goes, so it does not outlive a test that crashes.
    m_usersLock.setFileName(path("users.lock"));
    m_usersLock.open(QIODevice::WriteOnly);
    // Taken before start(), so that the service finds a user from the beginning. The kernel drops
    // the lock when the process dies, however that happens.
    flock(m_usersLock.handle(), LOCK_SH);
    m_service = std::make_unique<ServiceControl>(m_path);
    m_service->start();
}

TestProfile &TestProfile::current()
{
    Q_ASSERT(currentProfile);
    return *currentProfile;
}

QString TestProfile::buildFolder()
{
    // The two steps up remove the program's name and its folder: /build/tests/sometest gives
    // /build.
    return QDir::cleanPath(QFileInfo("/proc/self/exe").canonicalFilePath() + "/../..");
}

QString TestProfile::path(const QString &relativePath) const
{
    return relativePath.isEmpty() ? m_path : m_path + '/' + relativePath;
}

void TestProfile::addSystemFont(const QString &family, const QString &sourceFile)
{
    testfonts::write(path("system-fonts"), family, sourceFile);
}

QString TestProfile::useOwnAddonsFolder()
{
    const QString folder = path("addons");
    QDir().mkpath(folder);
    // Links, not copies: a test can move one away and the add-on in the build folder stays where
    // it is.
    for (const QFileInfo &addon :
         QDir(buildFolder() + "/addons").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        QFile::link(addon.absoluteFilePath(), folder + '/' + addon.fileName());
    setPath("GLYPHORA_ADDONS", folder);
    return folder;
}

void TestProfile::setRemoteValue(int group, const QString &key, const QJsonValue &value)
{
    const QString file = path("remote-config.json");
    // A missing or unreadable file gives an empty object, so the first call creates the file.
    QJsonObject groups = QJsonDocument::fromJson(readFile(file)).object();
    // This is a copy, which is why it is put back below. Values set earlier survive: "a" and then
    // "b" in group 3 give {"3": {"a": ..., "b": ...}}.
    QJsonObject values = groups[QString::number(group)].toObject();
    values[key] = value;
    groups[QString::number(group)] = values;
    writeFile(file, QJsonDocument(groups).toJson());
}

QString TestProfile::log() const
{
    return readFile(path("logs/glyphora.log"));
}

QList<QJsonObject> TestProfile::events() const
{
    QList<QJsonObject> events;
    for (const QByteArray &line : readFile(path("logs/events.jsonl")).split('\n')) {
        // The newline after the last event leaves an empty piece at the end.
        if (!line.isEmpty())
            events << QJsonDocument::fromJson(line).object();
    }
    return events;
}
