/*
 * Starts the program in a fixed order: parse the arguments, prepare the process, settle the
 * screen's DPI, construct the application, start it, prepare the font dialog and enter the event
 * loop. A failed step before the loop prints its error and ends with a failure code.
 */
#include "workbench/addon.h"
#include "workbench/screendpi.h"
#include "workbench/workbench.h"

#include <cstdio>
#include <cstdlib>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "glyphora-workbench: %s\n", qPrintable(message));
    return EXIT_FAILURE;
}

// Without a display Qt would print a page of advice and abort.
void reportMissingDisplay(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg)
        std::_Exit(fail("no display: run it on a desktop, or under xvfb-run"));
}

} // namespace

int main(int argc, char **argv)
{
    using namespace workbench;

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);

    QString error;
    const std::optional<Options> options = Options::parse(arguments, &error);
    if (options && options->help) {
        std::fputs(qPrintable(Options::usage()), stdout);
        return EXIT_SUCCESS;
    }
    if (!options || !Workbench::prepareProcess(*options, &error))
        return fail(error);

    settleScreenDpi();
    // Installed only while the application is constructed, since the handler drops every message
    // that is not fatal; null brings Qt's own handler back.
    qInstallMessageHandler(reportMissingDisplay);
    Workbench application(argc, argv);
    qInstallMessageHandler(nullptr);

    if (!application.start(*options, &error))
        return fail(error);
    workbench::addon::prepareFontDialog();
    return Workbench::exec();
}
