/*
 * Checks how opening the font drop-down asks for a recommended list that belongs to the current
 * document, and when that list is shown. onBeforePopupShow() plays the opening, shownList() reads
 * the id of the list on offer, and lastListAskedFor() reads the id in the newest recorded request;
 * equal ids mean that the newest list is on show. Requests and faults are cleared after each test.
 */
#include "controller/controllerfixture.h"

namespace {

constexpr int kThresholdMs = 4000;

QString shownList()
{
    // One font stands for the whole list, so the pool must not be empty.
    return controller().recommendPool()->allFonts().first()->recommendId;
}

QString lastListAskedFor()
{
    return service().requests(kRecommendPath).last().json()["recommend_id"].toString();
}

} // namespace

class PreciseRecommendTest : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        useClassicDropDown();
        TestProfile::current().setRemoteValue(53433, "preciseRecommend", true);
        TestProfile::current().setRemoteValue(53433, "timeoutThreshold", kThresholdMs);
    }

private slots:
    void cleanup()
    {
        service().clearFaults();
        service().clearRequests();
    }

    void eachDocumentHasItsOwnList()
    {
        VxMainWindow window;
        Document *first = openDocument(window, {"Arial"}, "confidential");
        QVERIFY(openDropDownUntilBuilt());
        const QString firstList = lastListAskedFor();
        QCOMPARE(shownList(), firstList);
        const ServiceControl::Request request = service().requests(kRecommendPath).first();
        QCOMPARE(request.json()["position"], "YZTXLCORBTJ1001");
        // The text of the document may travel only in its encrypted form, so the plain word must
        // not occur anywhere in the body.
        QVERIFY(!request.json()["encrypt_data"].toString().isEmpty()
                && !request.body.contains("confidential"));

        openDocument(window, {"Arial"}, "other");
        QVERIFY(openDropDownUntilBuilt());
        QVERIFY(shownList() != firstList);

        QSignalSpy built(&controller(), &VOlFontController::recommendFontsBuilt);
        window.activateView(first->widget());
        // Going back to the first document must show its list at once, from what is already held.
        // The second opening changes nothing, so one build is announced, and the two documents
        // have cost two requests in all.
        controller().onBeforePopupShow();
        controller().onBeforePopupShow();
        QCOMPARE(shownList(), firstList);
        QCOMPARE(built.size(), 1);
        QCOMPARE(service().requests(kRecommendPath).size(), 2);
    }

    void lateListWaitsForTheNextOpening()
    {
        VxMainWindow window;
        openDocument(window, {"Arial"});
        const QString before = shownList();
        // The reply takes 4100 ms against a threshold of 4000, so it comes just too late for this
        // opening.
        service().addFault(kRecommendPath, {{"delayMs", kThresholdMs + 100}});
        controller().onBeforePopupShow();
        QVERIFY(
            eventually([] { return TestProfile::current().log().contains("diffMSecs > timeoutThreshold"); }));
        QCOMPARE(shownList(), before);
        controller().onBeforePopupShow();
        // Compared without a wait: the late list was kept and is shown as soon as the drop-down
        // opens again.
        QCOMPARE(shownList(), lastListAskedFor());
    }

    void failedRequestIsRepeated()
    {
        VxMainWindow window;
        openDocument(window, {"Arial"});
        // Only one request fails, so the one made by a later opening gets a proper answer.
        service().addFault(kRecommendPath, {{"status", 503}, {"times", 1}});
        controller().onBeforePopupShow();
        QVERIFY(eventually([] { return TestProfile::current().log().contains("httpStatusCode: 503"); }));
        QVERIFY(openDropDownUntilBuilt());
    }

private:
    // Opens it again and again, so that a reply which a busy machine has made late is shown too.
    static bool openDropDownUntilBuilt()
    {
        // Created here, so that a list built before this call does not count.
        QSignalSpy built(&controller(), &VOlFontController::recommendFontsBuilt);
        return eventually([&built] {
            controller().onBeforePopupShow();
            return !built.isEmpty();
        });
    }
};

GLYPHORA_TEST_MAIN(PreciseRecommendTest, VxApplication)
#include "preciserecommendtest.moc"
