/*
 * Checks when VOlfAiRecommendOnlineFontMgr asks the service for recommendations, what it sends,
 * what it keeps and what it reports. init() resets the service and opens the letter in a new
 * window before each test, and the tests make their own managers, so remembered answers do not
 * carry over. show() makes a request as the AI section would and waits for its outcome, while
 * requestCount() tells whether the service was really asked. Prepared faults stand in for the
 * service's answer where a test needs odd fonts or a failure.
 */
#include "foundation/fonts/fontlists.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vshell/vfilehistory.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/hostservices.h"
#include "foundation/settings.h"
#include "host/documents/coreapplication.h"
#include "host/vrt/hostconfig.h"
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"
#include "menulist/data/datafixture.h"

namespace {

constexpr char kAiPath[] = "/deliver/distribution/v1/resources";
constexpr char kLetter[] = "Dear Grandmother, thank you for the lovely letter and for the warm socks.";

// Shows the AI section: gives "ok" or the failure's text.
QString show(VOlfAiRecommendOnlineFontMgr &manager)
{
    // Shared with both callbacks, so an answer that comes after this function has given up waiting
    // still writes to living memory.
    const auto outcome = std::make_shared<QString>();
    manager.needRequest();
    manager.requestRecommend([outcome] { *outcome = "ok"; },
                             [outcome](const QString &error) { *outcome = error; });
    // An empty string means that no answer has come yet, so both callbacks have to leave some text
    // behind.
    eventually([&] { return !outcome->isEmpty(); });
    return *outcome;
}

int requestCount()
{
    // The exact counts in the tests hold because init() resets the service before each of them.
    return service().requests(kAiPath).size();
}

// Builds an answer with chosen intentions and fonts, in a form that addFault can return in place
// of the service's own.
QJsonObject recommendation(const QJsonArray &intentions, const QJsonArray &items)
{
    const QJsonObject output{{"intentions", intentions}, {"think", "thought"}};
    return answeringData(QJsonObject{{"policy", "mine"}, {"ai_output", output}, {"items", items}});
}

// Takes the font by value, so the caller's object stays as it was. The intention ties the font to
// one of the names listed in the answer.
QJsonObject item(QJsonObject font, const QString &intention, int saleMode)
{
    font.insert("intention", intention);
    font.insert("sale_mode", saleMode);
    return font;
}

} // namespace

class AiRecommendTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup() { m_window.reset(); }

    void recommendsForTheEncryptedText();
    void withoutAKeyTheTextIsNotSent();
    void asksAgainOnlyAfterALargeChange();
    void decidesWhenARequestIsDue_data();
    void decidesWhenARequestIsDue();
    void dropsIntentionsThatCannotFillAView();
    void keepsAFailure_data();
    void keepsAFailure();
    void blankDocumentBorrowsWhatWasShownTwice();

private:
    std::unique_ptr<VxMainWindow> m_window;
    // Set anew by init() for each test. blankDocumentBorrowsWhatWasShownTwice closes the document
    // part way through and does not touch the pointer afterwards.
    Document *m_document = nullptr;
};

void AiRecommendTest::initTestCase()
{
    VxApplication::instance()->setCoreApplication(CoreApplication::instance()->application());
}

void AiRecommendTest::init()
{
    resetService();
    m_window = std::make_unique<VxMainWindow>();
    m_window->show();
    m_document = openDocument(*m_window, {"DejaVu Sans"}, kLetter);
}

void AiRecommendTest::recommendsForTheEncryptedText()
{
    VOlfAiRecommendOnlineFontMgr manager;
    bool firstCallerAnswered = false;
    manager.needRequest();
    // This request is still open when show() makes the second one. Both callers must be answered,
    // although the service is asked once.
    manager.requestRecommend([&] { firstCallerAnswered = true; }, {});
    QCOMPARE(show(manager), "ok");
    QVERIFY(firstCallerAnswered);
    QCOMPARE(manager.currentIntentions().size(), 3);
    QCOMPARE(manager.currentIntentions().first(), "Handwriting");
    // Three intentions with six fonts each give 18.
    QCOMPARE(manager.currentFonts().size(), 18);

    QCOMPARE(requestCount(), 1);
    const ServiceControl::Request request = service().requests(kAiPath).first();
    const QJsonObject body = request.json();
    QVERIFY(!request.body.contains("Grandmother"));
    QCOMPARE(body["doc_property"]["kv"].toString(), "12559803");
    QCOMPARE(body["recommend_id"].toString(), manager.currentRecommendId());

    // value(0) gives an empty object if no event was sent, so the comparison fails instead of
    // reading past the end of the list.
    const QJsonObject event = eventsWith("recommend_id", manager.currentRecommendId()).value(0);
    QCOMPARE(event["tab_name"].toString(), manager.currentIntentions().join('|'));
    // The text stays out of the event unless PlumeReportKeyword is switched on, as the last test
    // does.
    QVERIFY(!event.contains("user_text") && !event.contains("keyword"));
}

void AiRecommendTest::withoutAKeyTheTextIsNotSent()
{
    getPlumeBase();
    const QVariant key = pluginSettingValue("AiRecommendPublicKey");
    setPluginSettingValue("AiRecommendPublicKey", "");
    VOlfAiRecommendOnlineFontMgr manager;
    const QString outcome = show(manager);
    // The key is put back before the first check, because a failing check leaves the function at
    // once and later tests would run with the changed setting.
    setPluginSettingValue("AiRecommendPublicKey", key);

    QCOMPARE(outcome, "ok");
    const ServiceControl::Request request = service().requests(kAiPath).first();
    // The request is still made and answered. It merely lacks the part that would carry the text.
    QVERIFY(!request.json().contains("doc_property") && !request.body.contains("Grandmother"));
}

void AiRecommendTest::asksAgainOnlyAfterALargeChange()
{
    VOlfAiRecommendOnlineFontMgr manager;
    QCOMPARE(show(manager), "ok");
    QCOMPARE(show(manager), "ok");
    // Seven more characters are too small a change, so the third call is answered from the first
    // request as well.
    m_document->insertText("Hello. ");
    QCOMPARE(show(manager), "ok");
    QCOMPARE(requestCount(), 1);
    QVERIFY(TestProfile::current().log().contains("Between reqeust invetval 180s. NOT request."));

    // 18 times 14 characters make 252, which is past the limit of 200 in the table below, so a
    // second request is due although hardly any time has passed.
    m_document->insertText(QString("software code ").repeated(18));
    QCOMPARE(show(manager), "ok");
    QCOMPARE(requestCount(), 2);
    QCOMPARE(manager.currentIntentions().first(), "Technical");
}

void AiRecommendTest::decidesWhenARequestIsDue_data()
{
    QTest::addColumn<QString>("digest");
    QTest::addColumn<QString>("name");
    // Paragraphs and characters are differences from the earlier statistics, while seconds is the
    // time itself, counted from 0.
    QTest::addColumn<int>("paragraphs");
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("due");
    // An unchanged digest outweighs everything else: new name, size and age are all far past their
    // limits, and still no request is due.
    QTest::newRow("same information") << "old"
                                      << "renamed" << 9 << 900 << 900 << false;
    QTest::newRow("renamed") << "new"
                             << "renamed" << 0 << 0 << 0 << true;
    // The limits themselves are not yet due: 2 paragraphs, 200 characters, 179 seconds. The rows
    // below go one step past each, and show that shrinking counts like growing.
    QTest::newRow("at every limit") << "new"
                                    << "name" << 2 << 200 << 179 << false;
    QTest::newRow("fewer paragraphs") << "new"
                                      << "name" << -3 << 0 << 0 << true;
    QTest::newRow("fewer characters") << "new"
                                      << "name" << 0 << -201 << 0 << true;
    QTest::newRow("long ago") << "new"
                              << "name" << 0 << 0 << 180 << true;
}

void AiRecommendTest::decidesWhenARequestIsDue()
{
    QFETCH(QString, digest);
    QFETCH(QString, name);
    QFETCH(int, paragraphs);
    QFETCH(int, characters);
    QFETCH(int, seconds);
    // The row "fewer characters", for instance, compares 1000 characters with 799.
    const VOlfAiDocumentStats before{1000, 10, 0, "name", {}, "old"};
    QTEST(isRecommendationDue(before, {1000 + characters, 10 + paragraphs, seconds, name, {}, digest}),
          "due");
}

void AiRecommendTest::dropsIntentionsThatCannotFillAView()
{
    const QList<QJsonObject> fonts = service().fonts();
    QJsonObject installed = fonts.last();
    // Gives the font the name of one that is already installed, so it cannot count as a
    // recommendation.
    installed["name"] = installed["fontname"] = "DejaVu Sans";
    QJsonArray items{item(installed, "Short", 1)};
    // "Full" gets the seven fonts 0 to 6. "Short" gets 7 to 11 and the installed one, six by count
    // but five that can be offered, which is too few for a view of six.
    for (int i = 0; i < 12; ++i)
        items << item(fonts.at(i), i < 7 ? "Full" : "Short", i == 0 ? 1 : i == 1 ? 10 : 0);
    service().addFault(kAiPath, recommendation({"Short", "Full"}, items));

    VOlfAiRecommendOnlineFontMgr manager;
    QCOMPARE(show(manager), "ok");
    QCOMPARE(manager.currentIntentions(), QStringList{"Full"});
    // The event names both intentions as the service sent them, including the one that is not
    // shown.
    QCOMPARE(eventsWith("tab_name", "Short|Full").size(), 1);
    const QList<VOlfAiRecommendFont> shown = manager.currentFonts();
    // Sale modes 1, 10 and 0 of the first three fonts come out as types 2, 12 and 4, in the order
    // of the answer.
    QCOMPARE((QList{shown[0].font.type, shown[1].font.type, shown[2].font.type}), (QList{2, 12, 4}));
    QCOMPARE(shown[0].font.policy, "mine");

    manager.removeFont(shown[0].font.name);
    manager.refreshFonts();
    // Six of the seven fonts are left, so the view is still full and font 6 has moved up into its
    // last place.
    QCOMPARE(manager.currentFonts().last().font.name, fonts.at(6)["name"].toString());
    manager.removeFont(shown[1].font.name);
    manager.refreshFonts();
    // The second removal leaves five, so the intention is dropped and, with no other one left,
    // nothing is shown.
    QVERIFY(manager.currentIntentions().isEmpty() && manager.currentFonts().isEmpty());
}

void AiRecommendTest::keepsAFailure_data()
{
    QTest::addColumn<QJsonObject>("fault");
    QTest::addColumn<QString>("error");
    QTest::newRow("server error") << QJsonObject{{"status", 500}} << "service_error";
    QTest::newRow("no data") << answeringData(QJsonObject()) << "service_error";
    // Here the data is not empty but names no intention, which gives a different error from the
    // row above.
    QTest::newRow("no intentions") << recommendation({}, {1}) << "recommend_null";
    QTest::newRow("too slow") << QJsonObject{{"delayMs", 8000}} << "timeout";
}

void AiRecommendTest::keepsAFailure()
{
    QFETCH(QJsonObject, fault);
    QFETCH(QString, error);
    service().addFault(kAiPath, fault);
    VOlfAiRecommendOnlineFontMgr manager;
    QCOMPARE(show(manager), error);
    // With the fault gone, a new request would succeed. Getting the same error again, with one
    // request counted, shows that the failure was remembered.
    service().clearFaults();
    QCOMPARE(show(manager), error);
    QCOMPARE(requestCount(), 1);
    QCOMPARE(eventsWith("recommend_id", manager.currentRecommendId())
                 .value(0)
                 .value("fallback_recommend_source")
                 .toString(),
             error);
}

void AiRecommendTest::blankDocumentBorrowsWhatWasShownTwice()
{
    const auto openBlank = [this] { m_window->addView(Document::create(DocumentKind::Writer)->widget()); };
    // Two names to be sent for a blank document. They are expected below as "notice minutes": the
    // latest first, and each cut at its first dot, so that 2026 is gone too.
    VxApplication::instance()->fileHistory()->add("/work/minutes.2026.html");
    VxApplication::instance()->fileHistory()->add("/work/notice.html");
    // Lets the events carry the user's text, which is how this test sees what was sent. The
    // setting is taken back at the end.
    standin::remoteconfig::setValue(standin::remoteconfig::kFeatures, "PlumeReportKeyword", true);
    VOlfAiRecommendOnlineFontMgr manager;
    QCOMPARE(show(manager), "ok");
    const QString letterId = manager.currentRecommendId();

    openBlank();
    QCOMPARE(show(manager), "ok");
    QCOMPARE(manager.currentIntentions().first(), "Official");
    const QString sent =
        eventsWith("recommend_id", manager.currentRecommendId()).value(0).value("user_text").toString();
    QVERIFY(sent.contains(R"("page_text":"notice minutes")"));

    // Shows the letter's recommendation a second time without a new request. After the letter is
    // closed, the next blank document has to take over that recommendation, recognised by its id.
    m_window->activateView(m_document->widget());
    QCOMPARE(show(manager), "ok");
    m_document->close();
    openBlank();
    QCOMPARE(show(manager), "ok");
    QCOMPARE(manager.currentRecommendId(), letterId);
    // One request for the letter and one for the first blank document. The second blank document
    // has cost none.
    QCOMPARE(requestCount(), 2);

    // Once it is written in, its own text counts, although it is still unsaved.
    CoreApplication::instance()->activeDocument()->insertText(QString(kLetter).repeated(4));
    // Four copies of the 73-character letter make 292 characters, again past the limit of 200, so
    // a third request is made.
    QCOMPARE(show(manager), "ok");
    QCOMPARE(requestCount(), 3);
    const QJsonObject event = eventsWith("recommend_id", manager.currentRecommendId()).value(0);
    QVERIFY(event["user_text"].toString().contains("Grandmother"));
    standin::remoteconfig::setValue(standin::remoteconfig::kFeatures, "PlumeReportKeyword", {});
}

GLYPHORA_TEST_MAIN(AiRecommendTest, VxApplication)
#include "airecommendtest.moc"
