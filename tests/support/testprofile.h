#pragma once

#include "support/servicecontrol.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Empty when the file cannot be read.
QByteArray readFile(const QString &path);
// Creates the folders that are missing.
void writeFile(const QString &path, const QByteArray &content);

// A test program's own world: a temporary profile, a font configuration with a fixed few system fonts, and a
// running font service. It works through the environment, so it is made before the application object.
// A child process that makes one joins its parent's.
class TestProfile
{
public:
    TestProfile();
    ~TestProfile();

    static TestProfile &current();
    static QString buildFolder();

    QString path(const QString &relativePath = {}) const;
    ServiceControl &service() { return *m_service; }

    // These two take effect only before the application object exists, or in a child process.
    void addSystemFont(const QString &family, const QString &sourceFile = QStringLiteral("Swift.ttf"));
    // Gives the profile an add-ons folder of its own, from which libraries can be moved away.
    QString useOwnAddonsFolder();

    void setRemoteValue(int group, const QString &key, const QJsonValue &value);

    QString log() const;
    // The lines of the usage-event file.
    QList<QJsonObject> events() const;

private:
    void create();

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
    QFile m_usersLock;
    std::unique_ptr<ServiceControl> m_service;
};

inline ServiceControl &service()
{
    return TestProfile::current().service();
}

// Ends the application as a host would, so that what waits for aboutToQuit is released.
void quitApplication();

// The main function of a test that needs a profile, with an application object of the given class.
// As with QTEST_MAIN, a static initMain() of the test class runs before that object is made.
#define GLYPHORA_TEST_MAIN(Test, Application)                                                                \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        TestProfile profile;                                                                                 \
        QTest::Internal::callInitMain<Test>();                                                               \
        Application application(argc, argv);                                                                 \
        Test test;                                                                                           \
        const int failures = QTest::qExec(&test, argc, argv);                                                \
        quitApplication();                                                                                   \
        return failures;                                                                                     \
    }
