#include "controller/controllerfixture.h"
#include "foundation/shapes.h"
#include "gallery/commands/onlinefontcommands.h"
#include "host/documents/bullets.h"
#include "host/documents/documentcontent.h"
#include "host/documents/textarea.h"
#include "host/vrt/hostconfig.h"
#include "webapi/fakepage.h"
#include "webapi/textresources/bullets/vonlinebulletjsapi.h"
#include "webapi/textresources/commands/volfontfzbcommand.h"
#include "webapi/textresources/commands/vxinsertonlinebulletcommand.h"
#include "webapi/textresources/commands/vxsldtpplumetextcommand.h"
#include "webapi/textresources/panes/volfusercertificationprotocolchecker.h"
#include "webapi/textresources/panes/vxsldplumesupertextboxtaskpane.h"
#include "webapi/textresources/panes/vxtpplumeonlinebulletsjsapi.h"

namespace {

QString g_addons;

// As a page names a resource of the service.
QVariantMap resource(const QString &type, const QString &id)
{
    const QJsonArray items = service().call("GET", "/textresources?type=" + type).data().toArray();
    const auto item =
        std::find_if(items.begin(), items.end(), [&](const QJsonValue &one) { return one["id"] == id; });
    QVariantMap args = item->toObject().toVariantMap();
    args["description"] = "record of " + id;
    return args;
}

struct Desk
{
    explicit Desk(const QString &app = "orb")
    {
        standin::setAppName(app);
        document = Document::fromHtml(
            app == "sld" ? DocumentKind::Presentation : DocumentKind::Writer,
            app == "sld" ? "<p>boxed</p>" : "<p>body</p><aside><p>boxed</p></aside>", "Test");
        window.addView(document->widget());
        document->selectText("boxed");
    }

    VxMainWindow window;
    Document *document;
};

class StylePage : public FakePage<VxTpPlumeTextJsApi>
{
public:
    QVariantMap insert(const QVariantMap &args)
    {
        pushes.clear();
        call("insertOnlineResource", args);
        eventually([this] { return pushes.contains("onPublishApplyResult"); });
        return pushes["onPublishApplyResult"].value(0);
    }
};

class Assistant : public QObject
{
    Q_OBJECT
public:
    Assistant() { VPluginManager::getInstance()->registerPluginInstanceObject("vcopilotentrylite", this); }

    Q_INVOKABLE QString queryUserCertification(QObject *, const QString &slot, bool) { return note(slot); }
    Q_INVOKABLE QString queryIsAcceptedProtocol(const QString &, QObject *, const QString &slot, bool)
    {
        return note(slot);
    }

    QStringList asked;

private:
    QString note(const QString &slot)
    {
        asked << slot;
        return {};
    }
};

class RecordingWindow : public VxMainWindow, public IActionTarget
{
public:
    IActionTarget *actionTarget() const override { return const_cast<RecordingWindow *>(this); }
    HRESULT exec(quint32, quint16, int, IDataPump *) override { return ++runs, S_OK; }

    int runs = 0;
};

// Notes the tabs that its page is told to select. No browser starts as long as the event loop does not run.
class TabNotingPane : public VxSldPlumeSuperTextBoxTaskPane
{
public:
    using VxSldPlumeSuperTextBoxTaskPane::VxSldPlumeSuperTextBoxTaskPane;

    QList<int> tabs;

private:
    struct Api : VxTpPlumeTextJsApi
    {
        explicit Api(TabNotingPane *pane) : VxTpPlumeTextJsApi(nullptr, pane), tabs(pane->tabs) {}
        void callbackToJS(const QString &name, const QString &text, bool) override
        {
            if (name == "notifyTabInfoChange")
                tabs << JsonHelper::stringValueToVariantMap(text)["selectTab"].toInt();
        }
        QList<int> &tabs;
    };
    VxTpPlumeTextJsApi *createTextJsApi() override { return new Api(this); }
};

struct TabNotingCommand : VxSldTpPlumeTextCommand
{
    using VxSldTpPlumeTextCommand::VxSldTpPlumeTextCommand;
    VxPlumeTextTaskPane *createPane(QWidget *parent) override
    {
        auto *pane = new TabNotingPane(wordType(), parent);
        pane->init("about:blank", {}, false, nuolite::WithJsApi);
        return pane;
    }
};

} // namespace

class TextResourcePaneTest : public QObject
{
    Q_OBJECT
public:
    static void initMain() { g_addons = TestProfile::current().useOwnAddonsFolder(); }

private slots:
    // First, because a library that has been loaded stays loaded.
    void publishesFailureWithoutStoreCore()
    {
        QVERIFY(QDir(g_addons).rename("vplumecore", "away"));
        Desk desk;
        StylePage page;
        QSignalSpy inserted(&page, &VxTpPlumeTextJsApi::sigInsertResourceSuccess);
        QVariantMap result = page.insert(resource("textbox", "sky"));
        QVERIFY(QDir(g_addons).rename("away", "vplumecore"));
        QCOMPARE(result["status"], false);
        QVERIFY(result["errorCode"].toInt() != 0);
        QCOMPARE(inserted.size(), 0);

        result = page.insert(resource("textbox", "sky"));
        QCOMPARE(result, QVariantMap({{"resType", "textbox"},
                                      {"status", true},
                                      {"errorCode", 0},
                                      {"id", "sky"},
                                      {"name", "sky.json"}}));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(shapeDescriptionValue("textbox"), "record of sky");
        QCOMPARE(TestProfile::current().events().last()["event"], "plume_infeature_use");
    }

    void refusesAnUnsafeAddressAndFetchesADamagedFileAgain()
    {
        Desk desk;
        StylePage page;
        QVariantMap args = resource("wordart", "ocean");
        QVariantMap unsafe = args;
        unsafe["url"] = service().url("/files/text/%2e%2e");
        QCOMPARE(page.call("insertOnlineResource", unsafe)["callstatus"], "error");
        QVERIFY(page.pushes.isEmpty());

        writeFile(resourceFilePathOf("wordart", "ocean", "ocean.json"), "damaged");
        QCOMPARE(page.insert(args)["status"], true);
        QCOMPARE(desk.document->currentFormat().foreground().color(), QColor("#2f7cf6"));
    }

    void appliesAFontThatTheCatalogueDoesNotKnow()
    {
        Desk desk;
        StylePage page;
        QVariantMap args{{"resType", "font"}, {"id", "1"}, {"name", "font"}};
        QCOMPARE(page.insert(args)["status"], false);
        args["fontInfos"] = QVariantList{pageOrder(service().addFont("Listed Only"))};
        QCOMPARE(page.insert(args)["status"], true);
        QCOMPARE(desk.document->currentFontFamily(), "Listed Only");
    }

    void bulletFailureLeavesNoTrace_data()
    {
        QTest::addColumn<QString>("app");
        QTest::addColumn<bool>("readOnly");
        for (const char *app : {"orb", "sld"}) {
            QTest::addRow("%s, no picture", app) << app << false;
            QTest::addRow("%s, refused by the document", app) << app << true;
        }
    }

    void bulletFailureLeavesNoTrace()
    {
        QFETCH(QString, app);
        QFETCH(bool, readOnly);
        Desk desk(app);
        desk.document->setReadOnly(readOnly);
        const QVariantMap args = resource("bullet", "star");
        writeFile(resourceFilePathOf("bullet", "star", "star.svg"),
                  readOnly ? args["drawing"].toByteArray() : "no picture");

        for (const QVariantMap &answer :
             {FakePage<VOnlineBulletJsApi>().call("insertResource", args),
              FakePage<VxTpPlumeOnlineBulletsJSapi>().call("insertResource", args)}) {
            QCOMPARE(answer["errormsg"], "resource file insert error");
            QCOMPARE(answer["result"].toMap()["errorCode"], 2);
        }
        QVERIFY(shapeDescriptionJson().isEmpty());
        QCOMPARE(desk.document->undoStack()->count(), 0);
    }

    void bulletsAndStylesAreSaved()
    {
        Desk desk;
        const QVariantMap bullet = resource("bullet", "leaf");
        StylePage page;
        QCOMPARE(page.insert(resource("textbox", "rose"))["status"], true);
        QCOMPARE(page.insert(bullet)["status"], true);
        desk.document->selectText("body");
        QCOMPARE(FakePage<VOnlineBulletJsApi>().call("insertResource", bullet)["callstatus"], "ok");

        const QString path = TestProfile::current().path("saved.html");
        QVERIFY(desk.document->save(path));
        Document *reopened = Document::open(DocumentKind::Writer, path);
        desk.window.addView(reopened->widget());
        for (const TextArea *area : reopened->content()->areas())
            QCOMPARE(bullets::save(area->document()), "0:" + bullet["drawing"].toByteArray().toBase64());
        reopened->selectText("boxed");
        QCOMPARE(shapeDescriptionValue("textbox"), "record of rose");
        QCOMPARE(reopened->content()->currentShape()->look().border, QColor("#ea7d9e"));
    }

    void tellsTheKindOfText()
    {
        const auto kindOf = [](const QByteArray &description) {
            VPlumeShapeInfo shape;
            shape.description = description.toHex();
            return int(VxSldPlumeSuperTextBoxTaskPane::textKindOf(shape));
        };
        QCOMPARE(kindOf("textbox paragraph-icon"), 4);
        QCOMPARE(kindOf("a textbox"), 1);
        QCOMPARE(kindOf("TextBox"), 0);
    }

    void overlappingChecksShareOneAnswer()
    {
        VOlfUserCertificationProtocolChecker checker;
        QList<bool> answers;
        const auto check = [&] { checker.check([&](bool pass) { answers << pass; }); };
        check();
        QCOMPARE(answers, {false});
        {
            Assistant assistant;
            check();
            check();
            checker.onQueryUserCertification({}, true, true);
            checker.onQueryIsAcceptedProtocol({}, true, true);
            check();
            checker.onQueryUserCertification({}, true, false);
            QCOMPARE(assistant.asked, QStringList({"onQueryUserCertification", "onQueryIsAcceptedProtocol",
                                                   "onQueryUserCertification"}));
            // This one is still waiting when the assistant goes.
            check();
        }
        QCOMPARE(answers, QList<bool>({false, true, true, false, false}));
    }

    void runsItsLegacyCommand()
    {
        RecordingWindow window;
        VxSldOlFontFzbCommand command(&window, nullptr);
        command.setProperty("nuoCmd", "ShapeStyle");
        command.trigger();
        QCOMPARE(window.runs, 0);
        QCoreApplication::sendPostedEvents(&command);
        QCOMPARE(window.runs, 1);

        command.setSuppressed(true);
        command.trigger();
        QCoreApplication::sendPostedEvents(&command);
        QCOMPARE(window.runs, 1);

        VCommand *clone = command.clone(&window, &window);
        QCOMPARE(clone->metaObject(), &VOlFontFzbCommand::staticMetaObject);
        clone->setImmediate(true);
        clone->trigger();
        QCOMPARE(window.runs, 2);

        QTest::ignoreMessage(QtWarningMsg, "VxLegacyTriggerCommand: can not found nuo command: \"Unknown\"");
        clone->setProperty("nuoCmd", "Unknown");
        clone->trigger();
        QCOMPARE(clone->property("nuoCmd").toString(), "");
        QCOMPARE(window.runs, 2);
    }

    void clonesServeAnotherWindow()
    {
        VxMainWindow window, other;
        const std::pair<VCommand *, const char *> cases[] = {
            {new VxMoreOnlineFontsCommand(&window, &window), "VxMoreOnlineFontsCommand"},
            {new VxReplaceOnlineFontsCommand(&window, &window), "VxReplaceOnlineFontsCommand"},
            {new VxInsertOnlineBulletCommand(&window, &window), "VxInsertOnlineBulletCommand"},
            {new VxTpPlumeTextCommand(&window, &window), "VxTpPlumeTextCommand"},
            {new VxSldTpPlumeTextCommand(&window, &window), "VxTpPlumeTextCommand"},
            {new VxTblOlFontFzbCommand(&window, &window), "VOlFontFzbCommand"}};
        for (const auto &[original, className] : cases) {
            // Some of the commands declare one of these.
            original->setProperty("wordType", "WordArt");
            original->setProperty("FzType", "TextBox");
            const VCommand *clone = original->clone(&other, &other);
            QCOMPARE(clone->metaObject()->className(), className);
            QVERIFY2(clone->host() == &other && clone->parent() == &other, className);
            QCOMPARE(clone->property("wordType"), "WordArt");
            QCOMPARE(clone->property("FzType"), "TextBox");
        }
    }

    void entranceSelectsATab_data()
    {
        QTest::addColumn<QList<int>>("tabs");
        for (const char *entrance : {"beautify style_tbox", "targethelp proce_text_wdat",
                                     "targethelp plume_float_more", "proce proce_text_tbox"})
            QTest::newRow(entrance) << QList<int>{1};
        // That of the selected shape.
        QTest::newRow("object beautifyassistant_textbox") << QList<int>{4};
        QTest::newRow("beautify proce_text_tbox") << QList<int>();
        QTest::newRow("Beautify style_tbox") << QList<int>();
    }

    void entranceSelectsATab()
    {
        const QStringList entries = QString(QTest::currentDataTag()).split(' ');
        const QVariantMap entrance{{"first_entry", entries[0]}, {"second_entry", entries[1]}};
        Desk desk("sld");
        setShapeDescriptionValue("paragraph-icon", "spark");
        TabNotingCommand command(&desk.window, nullptr);
        auto *pane = static_cast<TabNotingPane *>(command.createExtendedWidget(&desk.window));
        command.onOpenTpbyAction(entrance);
        QCoreApplication::sendPostedEvents(pane, QEvent::MetaCall);
        QTEST(pane->tabs, "tabs");
        QCOMPARE(pane->property("vlmInfo").toMap(), entrance);

        delete pane;
        command.onOpenTpbyAction(entrance);
    }

    void answersTheDataPump()
    {
        VOlFontFzbCommand command(nullptr, nullptr);
        command.setProperty("_APP_SRC_", "tag");
        command.setProperty("businessFrom", "shop");
        const auto ask = [&](const QString &name, VARTYPE type) {
            VARIANT value;
            value.vt = type;
            const BSTR key = bstrFromString(name);
            const QString status = command.getValue(key, &value) == S_OK ? "ok" : "notimpl";
            const QString text =
                value.vt == VT_BSTR ? stringFromBstr(value.bstrVal) : QString("type %1").arg(value.vt);
            SysFreeString(key);
            VariantClear(&value);
            return status + ':' + text;
        };
        QCOMPARE(ask("shellEntryType", VT_UI2), "notimpl:type 3");
        QCOMPARE(ask("shellEntryType", VT_LPWSTR), "notimpl:");
        QCOMPARE(ask("shellEntryType", VT_DATE), "notimpl:type 7");
        QCOMPARE(ask("_APP_SRC_", VT_EMPTY), "ok:tag");
        QCOMPARE(ask("_APP_SRC_", VT_EMPTY), "ok:");
        QCOMPARE(ask("businessFrom", VT_EMPTY), "notimpl:shop");
        QCOMPARE(command.property("businessFrom"), "shop");
    }
};

GLYPHORA_TEST_MAIN(TextResourcePaneTest, VxApplication)
#include "textresourcepanetest.moc"
