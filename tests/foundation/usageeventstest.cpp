#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vminitoolbarpopupwidget.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/usage/fontevents.h"
#include "foundation/usage/fontreportevent.h"
#include "foundation/usage/popupposition.h"
#include "host/session/session.h"
#include "host/vrt/hostconfig.h"
#include "support/testprofile.h"

#include <QtTest>

class UsageEventsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void generalEventNamesItsComponent();
    void markedEventIsPostedTwice();
    void reportEventsChainTheirViewPaths();
    void fontEventGetsTheCommonFields();
    void typedTextNeedsTheHostsSwitch();
    void frequentEventsAreSampled_data();
    void frequentEventsAreSampled();
    void namesWhereADropDownOpened();
    void testGroupIsReportedForALoggedInUser();

private:
    QList<QJsonObject> newEvents() const { return TestProfile::current().events().mid(m_seen); }
    // With no new event the index is -1, for which value() returns an empty object, so a check
    // fails instead of reading outside the list.
    QJsonObject lastFields() const { return newEvents().value(newEvents().size() - 1)["fields"].toObject(); }

    int m_seen = 0;
};

// The name is set anew for each test because namesWhereADropDownOpened changes it to "pdf".
void UsageEventsTest::init()
{
    standin::setAppName("orb");
    m_seen = TestProfile::current().events().size();
}

void UsageEventsTest::generalEventNamesItsComponent()
{
    QCoreApplication::setApplicationName("TBL");
    // An empty component counts as none and is filled with the application's name in lower case,
    // "TBL" becoming "tbl". One that the caller gives, like "own" below, is kept.
    postGeneralEventMap("event", {{"component", ""}, {"key", "value"}});
    QCOMPARE(lastFields(), (QJsonObject{{"component", "tbl"}, {"key", "value"}}));
    postGeneralEvent("event", {{"component", "own"}});
    QCOMPARE(lastFields()["component"].toString(), "own");
    // Characters that need care in quoting or encoding have to come back unchanged.
    for (const QString text : {"楷体", "a \"quoted\" name", "back\\slash", "two\nlines"}) {
        postGeneralEvent("event", {{"key", text}});
        QCOMPARE(lastFields()["key"].toString(), text);
    }
}

void UsageEventsTest::markedEventIsPostedTwice()
{
    postGeneralEvent("unmarked", {{"ababab_vplume_vdc_all_event_efefef", "0"}});
    postGeneralEvent("marked", {{"ababab_vplume_vdc_all_event_efefef", "1"}});
    // One event from the unmarked post and two from the marked one. The second copy goes out under
    // a common name and keeps the original name in sub_event_id.
    QCOMPARE(newEvents().size(), 3);
    QCOMPARE(newEvents().last()["event"].toString(), "plume_commonality_data_plumesvr");
    QCOMPARE(lastFields()["sub_event_id"].toString(), "marked");
}

// Each post writes its path into lastVlm, and the next one reports that as pre_vlm. The first post
// finds lastVlm empty and so has no such key.
void UsageEventsTest::reportEventsChainTheirViewPaths()
{
    QString lastVlm;
    FontReportEvent event("id", "toplist");
    event.eventName = "plume_font_click";
    event.post(lastVlm);
    // QJsonObject returns its keys sorted, so the order in which the event adds them does not
    // matter.
    QCOMPARE(lastFields().keys(), (QStringList{"component", "entry_id", "event_time", "first_entry", "func",
                                               "func_version", "is_login", "page_name", "vlm"}));

    event.moduleName = "hot";
    event.elementName = "item";
    event.elementType = event.resourceType = "font";
    event.resourceId = "12";
    event.fileType = "ttf";
    event.post(lastVlm);
    // The first event had no module, element or type, so those parts of its path are empty.
    QCOMPARE(lastFields()["pre_vlm"].toString(), "plume_font.menulist..[]");
    // Resource id, file type and resource type joined: "12", "ttf" and "font".
    QCOMPARE(lastFields()["resource_uuid"].toString(), "12ttffont");
    QCOMPARE(lastVlm, "plume_font.menulist.hot.item[font]");
}

void UsageEventsTest::fontEventGetsTheCommonFields()
{
    // Without any fields no event is posted.
    reportFontClick({}, nullptr);
    QVERIFY(newEvents().isEmpty());

    // The duration does not fit a signed 32-bit integer, and the element name would be replaced if
    // the path were filled in by repeated calls of arg().
    reportFontStay({{"module_name", ""}, {"element_name", "%1"}, {"entry_id", "own"}}, 4000000000, nullptr);
    QJsonObject fields = lastFields();
    // The caller's "own" gives way to a generated id of 32 characters. It and the time differ from
    // run to run, so both are taken out before the rest is compared as a whole.
    QCOMPARE(fields.take("entry_id").toString().size(), 32);
    QVERIFY(QDateTime::fromString(fields.take("event_time").toString(), "yyyy-MM-dd hh:mm:ss").isValid());
    const QJsonObject expected{
        {"module_name", ""},
        {"element_name", "%1"},
        {"duration", "4000000000"},
        {"func_version", "2026.01"},
        {"pre_vlm", ""},
        {"comp", "orb"},
        {"component", "orb"},
        {"is_login", "false"},
        {"first_entry", "rknull_cjrec"},
        {"vlm", "plume_font.0..%1[0]"},
    };
    QCOMPARE(fields, expected);
}

void UsageEventsTest::typedTextNeedsTheHostsSwitch()
{
    for (const bool allowed : {false, true}) {
        standin::remoteconfig::setValue(standin::remoteconfig::kFeatures, "PlumeReportKeyword", allowed);
        reportFontClick({{"keyword", "secret"}, {"user_text", "secret"}}, nullptr);
        QCOMPARE(lastFields().contains("keyword"), allowed);
        QCOMPARE(lastFields().contains("user_text"), allowed);
    }
}

// In the menu list, displays without a resource id get a sampling of 1000; with an id, or on
// another page, it is 1.
void UsageEventsTest::frequentEventsAreSampled_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("resourceId");
    QTest::addColumn<int>("sampling");
    QTest::newRow("menu list") << "menulist"
                               << "" << 1000;
    QTest::newRow("font in the menu list") << "menulist"
                                           << "7" << 1;
    QTest::newRow("other page") << "search_page"
                                << "" << 1;
}

void UsageEventsTest::frequentEventsAreSampled()
{
    QFETCH(QString, page);
    QFETCH(QString, resourceId);
    const EventFields fields{{"page_name", page}, {"element_type", "resource"}, {"resource_id", resourceId}};
    reportFontDisplay(fields, nullptr);
    reportFontHover(fields, nullptr);
    QTEST(newEvents().value(0)["sampling"].toInt(), "sampling");
    // Hovering gets 1000 in all three rows, whatever the page or resource.
    QCOMPARE(newEvents().value(1)["sampling"].toInt(), 1000);
}

void UsageEventsTest::namesWhereADropDownOpened()
{
    VCommand tab(nullptr, nullptr);
    VRbCategory category(&tab, nullptr);
    // Two levels below the category, so the name can only be found by going up through the
    // parents.
    const auto *inRibbon = new QWidget(new QWidget(&category));
    VMiniToolBarPopupWidget miniToolBar(nullptr);
    const auto *inMiniToolBar = new QWidget(&miniToolBar);

    tab.setProperty("id", "CT_TableTools");
    QCOMPARE(popupPositionName(inRibbon), "tableTool");
    QCOMPARE(popupPositionName(inMiniToolBar), "rightlist");

    // The ribbon's name follows the tab's id, and an id that is not known gives "rknull". The mini
    // toolbar's follows the application: "rightlist" for orb, "pdfsign" for pdf.
    standin::setAppName("pdf");
    tab.setProperty("id", "CT_Other");
    QCOMPARE(popupPositionName(inRibbon), "rknull");
    QCOMPARE(popupPositionName(inMiniToolBar), "pdfsign");
}

void UsageEventsTest::testGroupIsReportedForALoggedInUser()
{
    postEventWithAbTest("event", {{"abtest_name", "own"}});
    // With nobody logged in, a placeholder replaces even the name that the caller gave.
    QCOMPARE(lastFields(), (QJsonObject{{"abtest_name", "|J|"}, {"component", "orb"}}));

    standin::Session::instance()->signIn("1001");
    // Signing in does not finish at once, and the group is reported only for a logged-in user.
    QTRY_VERIFY_WITH_TIMEOUT(standin::Session::instance()->isSignedIn(), 30000);
    postEventWithAbTest("event", {});
    QVERIFY(lastFields()["devabtest"].toString().contains(QRegularExpression("^[AB]_6D470A9C")));
}

GLYPHORA_TEST_MAIN(UsageEventsTest, VxApplication)
#include "usageeventstest.moc"
