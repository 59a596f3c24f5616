/*
 * Two tests feed the bodies of kNonsense to the native font lists. The first breaks the service
 * before the application starts, then checks that the Font dialog still opens and closes, that the
 * lists stay empty or offer a retry, and that kept fonts and belongings are unchanged. The second
 * runs through all the bodies in one session, breaking first the catalogue and then the
 * recommendations, and recovers by the retry controls in the results. Faults are cleared before a
 * retry is pressed, so what appears afterwards comes from a sound reply.
 */
#include "faultjourney.h"

#include "foundation/host/vshell/vgalleryview.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace {

constexpr char kHotWord[] = "VOlFontSearchHotWord";
constexpr char kResults[] = "VOlFontSearchNativeWidget";

// Replaces the text in one edit, so that no search for a part of it comes first.
void enter(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    user::press("Ctrl+A");
    user::press("Ctrl+V");
}

// The last row of the results, when that says that they failed; without an item otherwise.
ui::Row failureRow()
{
    // Looks the view and its last element up on each call, since the results change while a caller
    // polls. A last row of another class, or one that cannot be clicked yet, gives a null item,
    // which keeps waitUntil() waiting.
    auto *view = ui::find<VGalleryView>("VGalleryView", ui::find(kResults));
    VGalleryModelAbstractItem *last = view->model()->element(view->model()->count() - 1);
    return {view, last && last->inherits("VOlfRetryableModelItem") && last->isClickable() ? last : nullptr};
}

void clickRetryLink()
{
    // The link is hit by its position in the row: centred, and 192 pixels below the top. With the
    // row's top at 100, the click lands at 292.
    constexpr int kLinkOffset = 192;
    const ui::Row row = failureRow();
    // Unlike update(), repaint() draws at once, so the row is painted in its present state before
    // the click.
    row.view->repaint();
    user::click(QPoint(row.rect().center().x(), row.rect().top() + kLinkOffset));
}

} // namespace

// The service answers with nothing, with something that is not JSON, or with values of the wrong types.
class ReplyFaultJourney : public FaultJourney
{
    Q_OBJECT

private slots:
    void listsSurviveNonsense_data()
    {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("body");
        for (const bool classic : {false, true}) {
            for (const auto &[name, body] : kNonsense)
                QTest::addRow("%s-%s", classic ? "classic" : "menulist", name) << classic << body;
        }
    }

    void listsSurviveNonsense()
    {
        QFETCH(bool, classic);
        QFETCH(QString, body);
        // Set before the start, so that requests made while the application comes up meet the
        // nonsense too.
        service().addFault("/", {{"body", body}});
        service().addFault("/account/", {});
        startOnWord(classic);
        applyLocalFont();
        const QStringList kept = keptFonts();
        const QString before = belongings(document());

        user::chooseMenu({"Format", "Font…"});
        QWidget *cancel = ui::findText("Cancel", ui::find("VxShellDialog"));
        user::click(cancel);
        EVENTUALLY(!ui::isShown("VxShellDialog"));

        openFontBox();
        if (classic) {
            QCOMPARE(recommendations(), QStringList());
            // The request has to have been made, or the absence of the hot word would prove
            // nothing.
            QVERIFY(!service().requests("/dce/").isEmpty() && !ui::isShown(kHotWord));
        } else {
            user::click(ui::find("FontSetButton"));
            QWidget *panel = ui::find("VOlfMenuListFontsSetPanel");
            // Found while the faults are still in force, so the button is known to come from the
            // nonsense. Only then is the service repaired.
            QWidget *retry = ui::findText("Retry", panel);
            service().clearFaults();
            user::click(retry);
            EVENTUALLY(!ui::rowTexts(panel).isEmpty());
        }
        closeFontBox();
        QCOMPARE(keptFonts(), kept);
        QCOMPARE(belongings(document()), before);

        // Nothing retries the hot word, but the next font box asks for it anew.
        if (classic) {
            service().clearFaults();
            openWindow();
            openFontBox();
            QVERIFY(!ui::find(kHotWord)->property("text").toString().isEmpty());
        }
    }

    void searchFailsAndIsRetried_data()
    {
        QTest::addColumn<bool>("inDropDown");
        QTest::newRow("results") << true;
        QTest::newRow("suggestions") << false;
    }

    void searchFailsAndIsRetried()
    {
        QFETCH(bool, inDropDown);
        // Each body gets a pair of fonts that share its name: "Home" is installed on the system,
        // "Sky" is known only to the service. One search text thus matches both, and which of them
        // shows tells whether the catalogue was read.
        for (const auto &[name, body] : kNonsense) {
            profile().addSystemFont(QString("Home %1").arg(name));
            service().addFont(QString("Sky %1").arg(name));
        }
        startOnWord();
        const QString before = belongings(document());
        if (inDropDown)
            user::click(ui::find("QLineEdit", ui::find("SearchLineEdit", openFontBox())));
        else
            user::click(fontBox()->lineEdit());

        for (const auto &[name, body] : kNonsense) {
            service().addFault("/catalogue", {{"body", body}});
            enter(name);
            // Local matches must appear even though the catalogue fails.
            ui::findRow(QString("Home %1").arg(name), ui::find(kResults));
            ui::waitUntil([] { return failureRow().item; }, QString("the failure: ") + name);
            service().clearFaults();
            clickRetryLink();
            ui::findRow(QString("Sky %1").arg(name), ui::find(kResults));

            // Where nothing matches, recommendations are asked for.
            service().addFault("/proxy/cloudfont/", {{"body", body}});
            enter("zzzz");
            // Wrong types are read as an empty list, not as a failure, so there is no retry button
            // to press. The fault left behind here is cleared in the next round before "zzzz" is
            // entered again.
            if (body == QByteArray(kWrongTypes)) {
                ui::findRow("Recommend Font (0)", ui::find(kResults));
                continue;
            }
            QWidget *retry =
                ui::find("VLiteButton", ui::find("VOlfLoadingStatusWidget_Failed", ui::find(kResults)));
            service().clearFaults();
            user::click(retry);
            ui::findRow("Recommend Font (8)", ui::find(kResults));
        }
        QCOMPARE(belongings(document()), before);
    }
};

GLYPHORA_JOURNEY_MAIN(ReplyFaultJourney)
#include "replyfaultjourney.moc"
