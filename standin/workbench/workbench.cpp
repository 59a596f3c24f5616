/*
 * Prepares the process, makes the application object and opens the first window. The steps have a
 * fixed order: prepareProcess() is static because the Qt attributes must be set before an
 * application object exists, and start() settles the look, opens the documents and loads the
 * plug-ins before it creates the window. A failure comes back as false or null with its text in
 * `error`, and no window has been made by then.
 */
#include "workbench/workbench.h"

#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vrt/vrt.h"
#include "host/documents/coreapplication.h"
#include "host/documents/document.h"
#include "host/look/look.h"
#include "host/vrt/hostconfig.h"
#include "host/vrt/profile.h"
#include "workbench/addon.h"
#include "workbench/documentwindow.h"
#include "workbench/preferences.h"
#include "workbench/samples.h"

#include <QDir>

namespace workbench {

bool Workbench::prepareProcess(const Options &options, QString *error)
{
    // An absolute path keeps its meaning if the working directory changes. It is set before the
    // profile folder is first asked for, just below.
    if (!options.profile.isEmpty())
        qputenv("GLYPHORA_PROFILE", QFile::encodeName(QDir(options.profile).absolutePath()));
    if (!QDir().mkpath(standin::profile::folder())) {
        *error = "cannot create the profile " + standin::profile::folder();
        return false;
    }
    // Stops at the first malformed assignment; those before it have been made by then.
    for (const QString &assignment : options.assignments) {
        if (!standin::remoteconfig::assign(assignment)) {
            *error = QString("--set takes GROUP/KEY=VALUE, not \"%1\"").arg(assignment);
            return false;
        }
    }
    standin::setAppName(options.appName);

    setAttribute(Qt::AA_EnableHighDpiScaling);
    setAttribute(Qt::AA_UseHighDpiPixmaps);
    setAttribute(Qt::AA_ShareOpenGLContexts);
    // Otherwise the parent of a styled tab bar, and all below it, would miss a change of skin.
    setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    return true;
}

Workbench::Workbench(int &argc, char **argv) : VxApplication(argc, argv)
{
    setCoreApplication(CoreApplication::instance()->application());
}

Workbench::~Workbench()
{
    // Windows go while the application is still whole: they announce their documents' end through it.
    qDeleteAll(getMainWindows());
    // deleteLater() leaves its work to a posted event, and no event loop is left to deliver it.
    // Sending these events here lets the objects go while the application still exists.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DocumentWindow *Workbench::start(const Options &options, QString *error)
{
    applyLook(options);

    QList<Document *> documents;
    const QStringList paths =
        options.documents.isEmpty() ? QStringList(samples::ofThisApplication().first()) : options.documents;
    // Every document is opened before the window is made, so a single unreadable path ends the
    // start with nothing shown.
    for (const QString &path : paths) {
        documents << Document::open(CoreApplication::runningKind(), path, error);
        if (!documents.last())
            return nullptr;
    }

    // This plug-in is optional: without it the start simply goes on.
    if (VPlugin *assistant = getPluginMgr()->getPlugin("vcopilotentrylite"))
        assistant->load(true, true);
    if (options.loadAddon)
        addon::load();
    // The add-on starts on the first turn of the event loop, and a font box looks for it when it is shown.
    processEvents();

    auto *window = new DocumentWindow;
    for (Document *document : qAsConst(documents))
        window->addDocument(document);
    window->show();
    return window;
}

void Workbench::applyLook(const Options &options)
{
    // The command line goes before the saved choice. If both are empty, no language is set here.
    const QString language = options.language.isEmpty() ? preferences::language() : options.language;
    if (!language.isEmpty())
        standin::setLanguage(language);
    look::install();
    // Asks for the language in force, so it has to follow setLanguage().
    look::installTranslations(vrt::i18n::language());
    // A given "--skin light" holds false, not nothing, and so overrides a saved dark skin. Neither
    // this nor the direction is written back to the preferences.
    look::setDark(options.dark.value_or(preferences::isDark()));
    const bool rightToLeft = options.rightToLeft.value_or(preferences::isRightToLeft());
    setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // productName() is translated, so the translations must be installed by now.
    setApplicationDisplayName(productName());
    setWindowIcon(loadIcon("workbench"));
}

QString Workbench::productName() const
{
    switch (getAppType()) {
    case VShellAppsMgr::Presentation:
        return tr("Glyphora Slides");
    case VShellAppsMgr::Spreadsheet:
        return tr("Glyphora Sheets");
    case VShellAppsMgr::Pdf:
        return tr("Glyphora PDF");
    default:
        return tr("Glyphora Writer");
    }
}

} // namespace workbench
