#pragma once

#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "host/documents/document.h"
#include "support/journey/ui.h"
#include "support/journey/user.h"
#include "support/testprofile.h"
#include "workbench/documentwindow.h"
#include "workbench/workbench.h"

#include <memory>

class ChildProcess;
class Desktop;

// The base of a test class that drives the real workbench, with the real add-on, on a private display.
//
// Every test function, and every row of its data, runs in a process of its own with a fresh profile and font
// service. It prepares what it needs (options, setRemote, service(), profile()), calls start(), and then
// acts through user:: and looks through ui::. Do not define init() or cleanup().
//
// A test function whose name begins with "phase" runs only when another asks for it: as a further
// application on the same profile and service, with its own display. That is how a journey restarts
// (quit(), then runPhase()) or gets a second application (startPhase()).
class Journey : public QObject
{
    Q_OBJECT
public:
    Journey();
    ~Journey() override;

    // Runs the test functions that the arguments name, or all. With "--here" first, it runs the one named
    // in this very process, for a debugger.
    static int run(Journey &journey, int argc, char **argv);
    // Ends the process of a journey that cannot go on.
    [[noreturn]] static void abandon();

protected:
    TestProfile &profile() { return *m_profile; }
    // A remote switch, such as setRemote("70356", "IsEnableMenuListV2", false). Counts at once.
    void setRemote(const QString &group, const QString &key, const QVariant &value);

    // Returns when the first window is active. The document is a sample's file name or an absolute path;
    // by default the application's first sample.
    void start(const QString &appName = QStringLiteral("orb"), const QString &document = {});
    // Closes the windows and ends the application without saving anything. Happens by itself at the end.
    void quit();

    // Signs in without the dialog; the demo accounts are 1001, 1002 and 1003.
    void signIn(const QString &accountId = QStringLiteral("1001"));
    void signOut();

    // The current main window, its active document, and the font box of its current ribbon tab.
    workbench::DocumentWindow *window() const;
    Document *document() const;
    VxGalleryFontComboBox *fontBox() const;
    // Whether the host has the font.
    static bool isInstalled(const QString &name);
    // The families whose glyphs the active document really shows, whatever its font table says.
    QStringList glyphFamilies() const;
    // Clicks the arrow of a font box, by default fontBox(), and gives its open popup.
    QWidget *openFontBox(VxGalleryFontComboBox *box = nullptr);

    void startPhase(const QString &function);
    // Waits for the phase to end, and tells whether it passed.
    [[nodiscard]] bool finishPhase();
    [[nodiscard]] bool runPhase(const QString &function);
    // How a journey and its phase tell each other how far they are.
    void announce(const QString &milestone);
    void waitForAnnouncement(const QString &milestone);

    // What start() gives the workbench: skin, language, direction ...
    workbench::Options options;

private slots:
    void init();
    void cleanup();

private:
    void reportFailure();

    std::unique_ptr<TestProfile> m_profile;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<workbench::Workbench> m_application;
    std::unique_ptr<ChildProcess> m_phase;
};

#define GLYPHORA_JOURNEY_MAIN(Test)                                                                          \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        Test journey;                                                                                        \
        return Journey::run(journey, argc, argv);                                                            \
    }
