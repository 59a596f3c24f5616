/*
 * Checks how the shell ties commands, task panes and documents to main windows. The helper types
 * record what happens to them: PaneCommand notes when its widget is created and opened, and
 * Notices collects document notices by two routes. The tests then compare the whole record, so
 * order and number count as well as presence.
 */
#include "foundation/host/vshell/vcommandfactory.h"
#include "foundation/host/vshell/vcorenotify.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "foundation/host/vshell/vxview.h"
#include "host/documents/document.h"
#include "support/testprofile.h"

#include <QSignalSpy>

// Has both kinds of property that copyProperties must carry over: wordType is declared, while the
// test sets _Caller_ dynamically.
class PaneCommand : public VTriggerCommand
{
    Q_OBJECT
    Q_PROPERTY(QString wordType MEMBER wordType)
public:
    using VTriggerCommand::VTriggerCommand;

    QWidget *createExtendedWidget(QWidget *parent) override
    {
        steps << "create";
        return new QWidget(parent);
    }

    QString wordType;
    QStringList steps;

public slots:
    // An action without "from" gives an empty string, so a plain trigger is recorded as "open "
    // with nothing after it.
    void onOpenTpbyAction(const QVariantMap &action) { steps << "open " + action["from"].toString(); }
};

// Hears notices as a filter on the application, for any document, and as the watcher of a single
// one.
struct Notices : VCoreNotifyFilterBase, VCoreNotifyBase
{
    explicit Notices(IVDocument *watched) : VCoreNotifyBase(watched, WatchLifetime) { registerFilter(qApp); }

    int OnCoreNotifyFilter(const nuoNotify &notice) override
    {
        filtered.append({notice.kind, notice.document});
        // The test expects OnCoreNotify to hear the notices about its document even though this
        // returns 1.
        return 1;
    }
    void OnCoreNotify(const nuoNotify &notice) override { watchedKinds << notice.kind; }

    QList<QPair<int, IVDocument *>> filtered;
    QList<int> watchedKinds;
};

class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    void factoryMakesCommandsForMainWindowsOnly()
    {
        VxMainWindow first;
        VxMainWindow second;
        {
            // The name is registered while this item lives. The inner scope ends before the last
            // check, which expects creation to fail.
            const VCommandFactoryItem<PaneCommand, VxMainWindow> item("Pane");
            QVERIFY(!VCommandFactory::createCommand("Pane", this, this));
            VCommand *command = VCommandFactory::createCommand("Pane", &first, this);
            QCOMPARE(VxApplication::instance()->findRelativeMainWindowX(command), &first);
            // The test object belongs to no window; the answer is then second, the window made
            // last.
            QCOMPARE(VxApplication::instance()->findRelativeMainWindowX(this), &second);

            command->setProperty("wordType", "WordArt");
            command->setProperty("_Caller_", "menu");
            PaneCommand copy(&second, nullptr);
            command->copyProperties(&copy);
            QCOMPARE(copy.wordType, "WordArt");
            QCOMPARE(copy.property("_Caller_"), "menu");
        }
        QVERIFY(!VCommandFactory::createCommand("Pane", &first, this));
    }

    void triggerOpensThePaneBeforeItReturns()
    {
        VxMainWindow window;
        auto *command = new PaneCommand(&window, nullptr);
        window.commands()->addCommand("Pane", command);
        VxTaskPaneContainer *panes = window.taskpaneContainer();
        panes->addPane(command);
        window.show();

        QVERIFY(panes->openPane("Pane", {{"from", "toast"}}));
        const QPointer<QWidget> pane = panes->currentPane();
        QVERIFY(pane->isVisible());
        panes->closePane();
        QVERIFY(!pane->isVisible() && panes->GetVisible());
        command->trigger();
        delete pane;
        command->trigger();
        // openPane creates the widget and opens it. The first trigger reuses the closed pane, so
        // it adds only an open; after the deletion the next one has to create again.
        QCOMPARE(command->steps, QStringList({"create", "open toast", "open ", "create", "open "}));
    }

    void announcesDocuments()
    {
        Document *kept = Document::create(DocumentKind::Writer);
        Document *closed = Document::create(DocumentKind::Writer);
        VxMainWindow window;
        window.addView(kept->widget());
        window.addView(closed->widget());

        Notices notices(closed);
        // Deleted before any notice goes out, so its destructor must have ended both
        // registrations; otherwise the removal below would call a dead object.
        delete new Notices(closed);
        QSignalSpy removed(VxApplication::instance(), &VxApplication::documentRemoved);
        window.removeView(closed->widget());

        // The remaining document is activated between the closing and the destruction of the
        // other.
        const QList<QPair<int, IVDocument *>> expected = {{nuoNotify::DocumentClosing, closed},
                                                          {nuoNotify::DocumentActivated, kept},
                                                          {nuoNotify::DocumentDestroyed, closed}};
        QCOMPARE(notices.filtered, expected);
        QCOMPARE(notices.watchedKinds,
                 QList<int>({nuoNotify::DocumentClosing, nuoNotify::DocumentDestroyed}));
        // The signal carries the address as decimal text. The cast matters, since the IVDocument
        // part may lie at another address than the Document.
        QCOMPARE(removed.value(0).value(0), QString::number(quintptr(static_cast<IVDocument *>(closed))));
        QCOMPARE(closed->state(), IVDocument::Closed);
    }
};

GLYPHORA_TEST_MAIN(ShellTest, VxApplication)
#include "shelltest.moc"
