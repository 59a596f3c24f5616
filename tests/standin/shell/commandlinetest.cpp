/*
 * Starts the workbench as a separate process under conditions it has to refuse, and checks that it
 * ends with code 1 and one line on standard error that names the cause.
 */
#include "support/testprofile.h"

#include <QProcess>

class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesInOneLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("complaint");
        // The offscreen platform needs no display, so in these rows the arguments alone cause the
        // refusal.
        QTest::newRow("unknown option") << QStringList{"--colour"} << "offscreen"
                                        << "colour";
        QTest::newRow("unknown application") << QStringList{"--app", "mail"} << "offscreen"
                                             << "mail";
        QTest::newRow("bad switch") << QStringList{"--set", "nonsense"} << "offscreen"
                                    << "nonsense";
        QTest::newRow("unreadable document") << QStringList{"/no/such.html"} << "offscreen"
                                             << "such.html";
        // The xcb platform needs an X display, and the test removes DISPLAY, so this start fails
        // without any argument.
        QTest::newRow("no display") << QStringList() << "xcb"
                                    << "no display";
    }

    void refusesInOneLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, platform);
        QFETCH(QString, complaint);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.remove("DISPLAY");

        QProcess workbench;
        workbench.setProcessEnvironment(environment);
        workbench.start(TestProfile::buildFolder() + "/bin/glyphora-workbench", arguments);
        QVERIFY(workbench.waitForFinished(60000));

        const QString output = workbench.readAllStandardError();
        QVERIFY2(output.count('\n') == 1 && output.contains(complaint), qPrintable(output));
        // Qt aborts a process that finds no usable platform. NormalExit rules that out, so the
        // program must have noticed the lack itself.
        QCOMPARE(workbench.exitStatus(), QProcess::NormalExit);
        QCOMPARE(workbench.exitCode(), 1);
    }
};

GLYPHORA_TEST_MAIN(CommandLineTest, QCoreApplication)
#include "commandlinetest.moc"
