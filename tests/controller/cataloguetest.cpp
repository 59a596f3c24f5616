/*
 * Checks how the controller learns which fonts exist: reading a font object from JSON, handing out
 * recommendations by kind, fetching lists by date, filtering names, and keeping searched and owned
 * fonts in step with the login. The tests share one controller and one service, whose faults they
 * set and whose recorded requests they read. Qt Test runs the slots in the order written and the
 * controller keeps its state between them, so stored dates are set back where a new fetch is
 * wanted.
 */
#include "controller/controllerfixture.h"

#include "foundation/fonts/fontcache.h"
#include "foundation/identifiers.h"
#include "foundation/settings.h"

class CatalogueTest : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useClassicDropDown(); }

private slots:
    // Runs after each test and data row, so that a count or first() on the recorded requests
    // speaks of that test alone.
    void cleanup()
    {
        service().clearFaults();
        service().clearRequests();
    }

    void readsFontObjects_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        // Repeated suffixes go, in either case: A.ttf.ttf gives A and SONG.OTF gives SONG. An
        // empty cloud_font_data already counts as detail: the name then keeps its suffix and
        // commercial_type 1 is passed over, giving type 0.
        QTest::newRow("extension") << QByteArray(R"({"name":"A.ttf.ttf","moban_type":3})") << "A" << 1;
        QTest::newRow("flat") << QByteArray(R"({"name":"SONG.OTF","commercial_type":2})") << "SONG" << 2;
        QTest::newRow("detail wins") << QByteArray(
            R"({"name":"S.Ttf","commercial_type":1,"cloud_font_data":{}})")
                                     << "S.Ttf" << 0;
    }

    void readsFontObjects()
    {
        QFETCH(QByteArray, json);
        const auto font = parseOnlineFontData(QJsonDocument::fromJson(json).object());
        QTEST(font->m_fontName, "name");
        QTEST(font->getFontType(), "type");
    }

    void poolHandsOutEachKindInTurn()
    {
        VOlFontRecommendFont a, b, both;
        both.m_vipFont = both.m_businessFont = true;
        VOlFontRecommendPool pool;
        pool.allFonts() = {&a, &both, nullptr, &b};
        pool.rebuild();
        const auto draw = [&pool](int kind, bool wrap) {
            // Braces evaluate their elements from left to right, which the expected sequences
            // depend on; ordinary function arguments would not promise that.
            return RecommendFontList{pool.next(kind, wrap), pool.next(kind, wrap), pool.next(kind, wrap)};
        };
        QCOMPARE(draw(0, true), (RecommendFontList{&a, &b, &a}));
        pool.rebuild();
        // rebuild() keeps the place: after a, b, a the next font of kind 0 is b, and without
        // wrapping null follows. The null entry in allFonts() is skipped.
        QCOMPARE(draw(0, false), (RecommendFontList{&b, nullptr, nullptr}));
        QCOMPARE(draw(3, false), (RecommendFontList{&both, nullptr, nullptr}));
        // Kind 1 is already past its end after the draws above, and resetIndexes() brings &both
        // back for it. Kinds 2 and 4 give nothing even with wrapping.
        QVERIFY(!pool.next(1, false) && !pool.next(2, true) && !pool.next(4, true));
        pool.resetIndexes();
        QCOMPARE(pool.next(1, false), &both);
    }

    void recommendationsAreFetchedOnceADay()
    {
        QSignalSpy built(bridge(), SIGNAL(recommendFontsBuilt()));
        QVERIFY(callBridge("initRecommendList") && built.wait(kPatienceMs));
        QCOMPARE(service().requests(kRecommendPath).first().json()["position"], "ORB_19_STARTLIST_POS_ORB");
        const VOlFontRecommendFont first = *controller().recommendPool()->allFonts().first();
        QVERIFY(!first.m_policy.isEmpty() && !first.recommendId.isEmpty());
        QVERIFY(eventually([&] { return QFile::exists(subsetFontPath(QString::number(first.m_fontID))); }));
        QVERIFY(controller().hasNewRecommendFonts());
        controller().saveFontsMd5();
        const int count = controller().getRecommendListCount();

        callBridge("initRecommendList");
        // The second signal comes within the call itself and without a request, so there is
        // nothing to wait for.
        QCOMPARE(built.size(), 2);
        QCOMPARE(service().requests(kRecommendPath).size(), 1);
        QCOMPARE(controller().getRecommendListCount(), count);
        QVERIFY(!controller().hasNewRecommendFonts());

        setCommonPluginSettingValue("glyphora/orb", "recommendupdate", yesterday());
        service().addFont("Newcomer");
        QVERIFY(callBridge("initRecommendList") && built.wait(kPatienceMs));
        QVERIFY(controller().hasNewRecommendFonts());
    }

    void uselessReplyKeepsThePool_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("no fonts") << R"({"result":"ok","data":{"items":[]}})";
        // The status is matched by case: this reply has an item and could replace the pool if OK
        // counted as ok.
        QTest::newRow("not ok") << R"({"result":"OK","data":{"items":[{"name":"X"}]}})";
        QTest::newRow("not JSON") << "<html>";
    }

    void uselessReplyKeepsThePool()
    {
        QFETCH(QString, body);
        const RecommendFontList before = controller().recommendPool()->allFonts();
        service().addFault(kRecommendPath, {{"body", body}});
        controller().reloadRecommendList();
        // The text is stored even when it is useless, so finding it there shows that the reply has
        // been handled before the pool is compared, pointer by pointer.
        QVERIFY(eventually(
            [&] { return commonPluginSettingValue("glyphora/orb", "recommendlist") == body.toUtf8(); }));
        QCOMPARE(controller().recommendPool()->allFonts(), before);
    }

    void filterListNeedsTheCheckWord()
    {
        QSignalSpy built(&controller(), &VOlFontController::fontFilterBuilt);
        const QStringList names{"Wingdings", "Secret", "宋体 (A_1.-)", "Bang!", "C++"};
        QCOMPARE(controller().updateFontFilterList(), 0);
        QVERIFY(built.wait(kPatienceMs));
        QCOMPARE(controller().filterValidFontNames(names), names.mid(1, 2));

        const QString list = R"({"code":"%1","data":[ "Secret" ]})";
        // The code is the MD5 of the check word followed by the array text exactly as sent, inner
        // spaces included. Until the setting holds that word the list is not taken, so Secret
        // still passes.
        service().addFault("/fonts/static", {{"body", list.arg(md5Hex(R"(word[ "Secret" ])"))}});
        setCommonPluginSettingValue("glyphora", "fontfilterupdate", yesterday());
        QCOMPARE(controller().updateFontFilterList(), 0);
        QVERIFY(built.wait(kPatienceMs));
        QCOMPARE(controller().filterValidFontNames(names), names.mid(1, 2));

        setPluginSettingValue("FilterListCheckWord", "word");
        // No new fetch is started, hence -1, yet the list received before now takes effect and
        // Secret drops out.
        QCOMPARE(controller().updateFontFilterList(), -1);
        QCOMPARE(controller().filterValidFontNames(names), names.mid(2, 1));
    }

    void searchAndOwnedFontsFollowTheLogin()
    {
        QSignalSpy found(&controller(), &VOlFontController::downloadedFontsByListFinish);
        controller().searchOnlineFonts({"Swift"});
        const QJsonObject owned = service().font("Lato Black");
        // Downloading directly as user 1001, the one signIn() uses, makes the service count Lato
        // Black as owned.
        service().call("GET", QString("/download/v1/cloudfont?id=%1").arg(idOf(owned)), {},
                       service().signIn("1001"));

        QVERIFY(signIn() && eventually([] { return !controller().userDownloadedFonts().isEmpty(); }));
        QCOMPARE(namesOf(controller().userDownloadedFonts()), QStringList{"Lato Black"});
        QCOMPARE(controller().userDownloadedFonts().first()->m_fontFamily, "Lato");
        QVERIFY(service().requests(kRecommendPath).isEmpty());

        controller().searchOnlineFonts({"Swift", "Unknown", "Lato Black"});
        QVERIFY(found.wait(kPatienceMs));
        QCOMPARE(namesOf(controller().secondaryRecommendPool()->allFonts()),
                 (QStringList{"Lato Black", "Swift"}));
        QCOMPARE(service().requests(kRecommendPath).first().json()["with_total"], "true");

        standin::Session::instance()->signOut();
        QVERIFY(eventually([] { return controller().userDownloadedFonts().isEmpty(); }));
    }

    void ownedFontsThatComeAfterTheLogoutAreDropped()
    {
        const QString path = "/user/lateuse/v1/cloudfont";
        service().addFault(path, {{"delayMs", 1500}});
        // The logout must fall between request and reply, so the request has to be seen first; the
        // delay of 1500 ms keeps the reply back meanwhile.
        QVERIFY(signIn() && eventually([&] { return !service().requests(path).isEmpty(); }));
        standin::Session::instance()->signOut();
        // Without this wait the list could be empty merely because the reply was still on its way.
        QVERIFY(allRepliesArrive());
        QCOMPARE(namesOf(controller().userDownloadedFonts()), QStringList());
    }

private:
    static qint64 yesterday() { return QDateTime::currentDateTime().addDays(-1).toSecsSinceEpoch(); }
};

GLYPHORA_TEST_MAIN(CatalogueTest, VxApplication)
#include "cataloguetest.moc"
