/*
 * Tests the cloud-font side of the font dialog: the rotating recommendations, the rows and
 * previews that a registered dialog gets, and the downloads that must end before fonts are
 * applied. FakeFontDialog plays the host's dialog. The dialog logic is made anew for each test,
 * while window, service and installed fonts last for the whole run, hence the distinct font names.
 * For downloads, applyStyle() starts a batch, its callback appends to m_answers, and endsWith()
 * waits for the download dialog to go before comparing the answers.
 */
#include "controller/controllerfixture.h"
#include "fontdialog/download/volfontdownloaddlg.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "fontdialog/volfontdlglogic.h"
#include "fontdialog/volrecommentfontrefreshlogic.h"
#include "foundation/extendresource.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vcomboboxex.h"
#include "foundation/host/vshell/vxshelldialog.h"
#include "host/nuo/fonttable.h"
#include "support/testdocuments.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

constexpr char kAddressPath[] = "/download/v2/adapter/cloudfont/2";
constexpr char kSubsetPath[] = "/proxy/preview-font";
constexpr char kFontFiles[] = "/files/fonts/";
constexpr char kSettingsGroup[] = "glyphora/orb/fontdlg/";

QString filePathOf(const QJsonObject &font)
{
    return kFontFiles + QString::number(idOf(font));
}

QByteArray recommendReply(const QList<QJsonObject> &fonts)
{
    QJsonArray items;
    for (const QJsonObject &font : fonts)
        items << font;
    return QJsonDocument({{"result", "ok"}, {"data", QJsonObject{{"alg", "test"}, {"items", items}}}})
        .toJson();
}

// Stores a reply and its time, in whole seconds, where the logic looks for its last list when a
// dialog is registered. A time before the start of today makes the logic show the list and ask for
// a new one as well.
void cacheRecommendations(const QList<QJsonObject> &fonts,
                          const QDateTime &when = QDateTime::currentDateTime())
{
    VCCPluginsSettings settings;
    settings.setValue(kSettingsGroup + QString("recommendlist"), recommendReply(fonts));
    settings.setValue(kSettingsGroup + QString("recommendupdate"), when.toSecsSinceEpoch());
}

// The stored list is replaced, not extended, so afterwards it offers this one font.
void recommendNewFont(const QString &name)
{
    cacheRecommendations({service().addFont(name, {{"business", false}})});
}

// Blanks after the object leave it the same answer, only longer.
void answerAddressesWith(qint64 id, const QString &resourceName, int code = 0, int padding = 0)
{
    // The body describes one font whatever ids a request names. That lets a test ask for a
    // different id, or for two, and see the mismatch handled.
    const QJsonObject font{{"mb_id", id},
                           {"resource_name", resourceName},
                           {"storage_url", service().url(kFontFiles + QString::number(id) + ".ttf")}};
    const QJsonObject reply{{"code", code}, {"data", QJsonObject{{"lists", QJsonArray{font}}}}};
    service().addFault(kAddressPath,
                       {{"body", QString(QJsonDocument(reply).toJson() + QByteArray(padding, ' '))}});
}

// Builds the form that canFontsApplyContinue() takes, font name to catalogue id. If a name occurs
// twice, the later id wins.
QVariantMap idsByName(const QList<QJsonObject> &fonts)
{
    QVariantMap map;
    for (const QJsonObject &font : fonts)
        map.insert(font["name"].toString(), idOf(font));
    return map;
}

int subsetFileCount()
{
    return QDir(customSubsetDir()).entryList(QDir::Files).size();
}

// The writer's standard form.
class FakeFontDialog : public VxShellDialog
{
    Q_OBJECT
public:
    FakeFontDialog(QWidget *parent, int roomBelow = 200) : VxShellDialog(parent)
    {
        auto *column = new QVBoxLayout(this);
        // Each pass assigns the pointer again, so prompt ends up at "promptLabel", and latin in
        // the next loop at "latinFontCombo". The order of the names matters.
        for (const char *name : {"previewLabel", "spacingPreviewLabel", "promptLabel"})
            column->addWidget(prompt = add<QLabel>(name));
        for (const char *name : {"asianFontCombo", "complexFontCombo", "latinFontCombo"})
            column->addWidget(latin = add<VComboBoxEx>(name));
        column->addSpacing(roomBelow);
        // Rendering forces the layout without showing the form, so the boxes have their real
        // positions when the dialog is registered.
        grab();
    }

    QObject *dialogHostObject() const override { return parent(); }
    Q_INVOKABLE void clonePreviewFontTable() {}
    // A name noted here is the tests' sign that a preview subset has reached this dialog.
    Q_INVOKABLE void addPreviewPrivateFont(const QString &, const QString &name) { previewFonts << name; }
    Q_INVOKABLE void removePreviewPrivateFont() {}
    Q_INVOKABLE void removeError(QWidget *) {}

    VComboBoxEx *latin = nullptr;
    QLabel *prompt = nullptr;
    QStringList previewFonts;

private:
    template <typename Widget>
    Widget *add(const char *name)
    {
        auto *widget = new Widget(this);
        // An undeclared property name becomes a dynamic property, so the widget can be found
        // through the plain QObject, without knowing this class.
        setProperty(name, QVariant::fromValue(widget));
        return widget;
    }
};

} // namespace

class FontDialogTest : public QObject
{
    Q_OBJECT

    void applyStyle(const QVariantMap &fonts)
    {
        m_logic->canFontsApplyContinue(fonts, [this](bool ok) { m_answers << ok; });
    }

    VOlFontDownloadDlg *downloadDialog() const { return m_window->findChild<VOlFontDownloadDlg *>(); }

    // The answers must match in number and order, so one answer too many fails as surely as a
    // wrong one.
    bool endsWith(const QList<bool> &answers)
    {
        return eventually([this] { return !downloadDialog(); }) && m_answers == answers;
    }

    std::unique_ptr<VxMainWindow> m_window;
    // Declared after the window and therefore destroyed before it, the same order that
    // cleanupTestCase() keeps.
    std::unique_ptr<VOlFontDlgLogic> m_logic;
    QList<bool> m_answers;

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName("orb");
        registerExtendResource();
        m_window = std::make_unique<VxMainWindow>();
        // The selected text later goes into the query of a subset request. Its &, #, % and + are
        // characters that a query string would garble unless they are escaped, and the markup
        // needs the ampersand written as an entity.
        QVERIFY(openDocument(*m_window, {"DejaVu Sans"}, "a&amp;b#c%41+d")->selectText("a&b#c%41+d"));
        QVERIFY(signIn());
    }

    void init()
    {
        service().clearFaults();
        service().clearRequests();
        m_logic = std::make_unique<VOlFontDlgLogic>(nullptr);
        // Comes after the logic is replaced, because an answer that the old one gave while being
        // destroyed would still land in this list.
        m_answers.clear();
    }

    void cleanupTestCase()
    {
        m_logic.reset();
        m_window.reset();
    }

    void poolMixesAndRotates_data()
    {
        // A capital is a VIP font, "x" a business font and any other letter a plain one.
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        // Five fonts are shown. The three VIP fonts come first and return in the next round, while
        // the plain ones move on from "ab" to "cd". The business font x appears in neither.
        QTest::newRow("few VIP fonts") << "aAbBxCcde"
                                       << "ABCab"
                                       << "ABCcd";
        // With no plain font to mix in, VIP fonts fill all five places. The next round starts at F
        // and wraps round to A.
        QTest::newRow("only VIP fonts") << "ABCDEF"
                                        << "ABCDE"
                                        << "FABCD";
        // Plain fonts keep one place even when VIP fonts could fill the list. Each kind rotates by
        // itself: after ABCD come E, F, G and again A, and after a comes b.
        QTest::newRow("plenty of both") << "ABCDEFGab"
                                        << "ABCDa"
                                        << "EFGAb";
        QTest::newRow("two fonts") << "ab"
                                   << "ab"
                                   << "ab";
    }

    void poolMixesAndRotates()
    {
        QFETCH(QString, pool);
        // The machine already has this font. No expected text contains it, so the logic must leave
        // it out.
        QList<QJsonObject> fonts{{{"id", 1}, {"name", "DejaVu Sans"}}};
        for (const QChar name : qAsConst(pool)) {
            fonts << QJsonObject{{"id", name.unicode()},
                                 {"name", QString(name)},
                                 {"moban_type", name.isUpper() ? 3 : 1},
                                 {"commercial_type", int(name == 'x')}};
        }
        const auto names = [](const SharedRecommendFonts &picked) {
            QString text;
            for (const auto &font : picked)
                text += font->m_fontName;
            return text;
        };
        VOlRecommentFontRefreshLogic logic;
        logic.loadRecommendList(recommendReply(fonts));
        QTEST(names(logic.currentRecommendFonts()), "shown");
        QTEST(names(logic.nextRecommendFonts()), "next");
        // A refusal has to empty the pool, not leave the list loaded before it in place.
        logic.loadRecommendList(recommendReply(fonts).replace("\"ok\"", "\"error\""));
        QCOMPARE(logic.fontCount(), 0);
    }

    void yesterdaysListIsShownAndReplaced()
    {
        // One minute before today began, which is yesterday at whatever hour the test runs.
        cacheRecommendations({{{"id", 5}, {"name", "Stale"}}},
                             QDate::currentDate().startOfDay().addSecs(-60));
        FakeFontDialog replacing(m_window.get()), dialog(m_window.get());
        m_logic->registerFontDlg(&replacing, {{"FindAndReplace", true}});
        m_logic->registerFontDlg(&dialog, {});
        QCOMPARE(replacing.latin->count(), 0);
        // findText() gives -1 for a missing text, and 0 would be the top row. The test wants the
        // font present with something above it.
        QVERIFY(dialog.latin->findText("Stale") > 0);
        QVERIFY(eventually([] { return controller().policy(kFontDlgRecommendPosition) == "popular"; }));
    }

    // A family that the machine has is a cloud font only when the catalogue knows it and the system lacks it.
    void installedRowsKnowTheirCloudFonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isPrivate");
        QTest::addColumn<qint64>("catalogueId");
        QTest::addColumn<bool>("isCloud");
        // The id is larger than 4294967295, so a step that narrowed it to 32 bits would change it
        // and fail the comparison.
        QTest::newRow("downloaded cloud font") << "Fetched Before" << true << qint64(19272267674) << true;
        QTest::newRow("system font in the catalogue") << "DejaVu Sans" << false << qint64(41) << false;
        QTest::newRow("private font unknown to the catalogue") << "Home Made" << true << qint64(0) << false;
    }

    void installedRowsKnowTheirCloudFonts()
    {
        QFETCH(QString, name);
        QFETCH(bool, isPrivate);
        QFETCH(qint64, catalogueId);
        if (isPrivate)
            QVERIFY(testdocuments::installFont(name));
        // Zero stands for a font that the catalogue does not know, so the controller gets no
        // record of it.
        if (catalogueId > 0) {
            VOlFontFontData record;
            record.m_fontName = name;
            record.m_fontID = catalogueId;
            controller().addFontData(name, record);
        }
        cacheRecommendations({});
        FakeFontDialog dialog(m_window.get());
        m_logic->registerFontDlg(&dialog, {});

        const auto *list = qobject_cast<const VOlFontListModel *>(dialog.latin->model());
        const QModelIndexList rows =
            list->findFontRows([&](const FontData &row) { return row.text == name; });
        QVERIFY(!rows.isEmpty());
        const FontData row = itemDataAt(rows.last()).font;
        QTEST(row.isCloud, "isCloud");
        QCOMPARE(row.fontData.m_fontName, name);
        // A row that is no cloud font carries -1 even if the catalogue has an id for its name:
        // "DejaVu Sans" is recorded as 41 and must still give -1.
        QCOMPARE(row.fontData.m_fontID, row.isCloud ? catalogueId : qint64(-1));
    }

    void listHeightDoesNotDependOnThePlace()
    {
        cacheRecommendations({});
        const auto listHeight = [this](const QPoint &place, int roomBelow) {
            FakeFontDialog dialog(m_window.get(), roomBelow);
            // Moved before it is registered, because the height is read straight after
            // registration.
            dialog.move(place);
            m_logic->registerFontDlg(&dialog, {});
            return dialog.latin->view()->maximumHeight();
        };
        QCOMPARE(listHeight({0, 0}, 200), 200);
        // The same 200 pixels lie below the box as in the line above. Mixing a screen position
        // with one inside the dialog would let the 40 and 333 change the result.
        QCOMPARE(listHeight({40, 333}, 200), 200);
        // Without room below, the height stays at QWIDGETSIZE_MAX, Qt's value for no limit.
        QCOMPARE(listHeight({0, 0}, 0), QWIDGETSIZE_MAX);
    }

    void lateSubsetLeavesALaterChoiceAlone()
    {
        recommendNewFont("Late");
        FakeFontDialog dialog(m_window.get());
        m_logic->registerFontDlg(&dialog, {});
        dialog.latin->setCurrentText("Late");
        // The name is held back while its subset is still on the way.
        QVERIFY(m_logic->isBlockFontDlgSetFontName(&dialog, dialog.latin, "Late"));
        dialog.latin->setCurrentText("DejaVu Sans");
        // Created after the second choice, so that only a change caused by the late subset would
        // be counted.
        QSignalSpy previewed(dialog.latin, &QComboBox::editTextChanged);

        QVERIFY(eventually([&] { return dialog.previewFonts.contains("Late"); }));
        QCOMPARE(previewed.size(), 0);
        // The prompt must still describe "DejaVu Sans", the font chosen last.
        QVERIFY(dialog.prompt->text().contains("TrueType"));
        QVERIFY(!m_logic->isBlockFontDlgSetFontName(&dialog, dialog.latin, "Late"));
        // The request asks for the selected text and the sample text, followed by both in
        // capitals: "a&b#c%41+d" comes back as "A&B#C%41+D".
        QCOMPARE(service().requests(kSubsetPath).first().query["word"].toString(),
                 "a&b#c%41+dsample text in this fontA&B#C%41+DSAMPLE TEXT IN THIS FONT");
    }

    void lateSubsetLeavesALaterDialogAlone()
    {
        recommendNewFont("Later");
        const int filesBefore = subsetFileCount();
        auto first = std::make_unique<FakeFontDialog>(m_window.get());
        m_logic->registerFontDlg(first.get(), {});
        first->latin->setCurrentText("Later");
        // The dialog goes while its subset is still being fetched, so the reply finds no dialog to
        // belong to.
        first.reset();

        FakeFontDialog second(m_window.get());
        m_logic->registerFontDlg(&second, {});
        const QString prompt = second.prompt->text();
        // No dialog is told of this subset, so the new file on disk is the only sign that it has
        // arrived.
        QVERIFY(eventually([&] { return subsetFileCount() > filesBefore; }));
        QCOMPARE(second.previewFonts, QStringList());
        QCOMPARE(second.prompt->text(), prompt);
        // The second dialog never received the preview, so the name is still held back there.
        QVERIFY(m_logic->isBlockFontDlgSetFontName(&second, second.latin, "Later"));
    }

    void promptForgetsARowWhoseListHasGone()
    {
        recommendNewFont("Vanishing");
        FakeFontDialog dialog(m_window.get());
        m_logic->registerFontDlg(&dialog, {});
        dialog.latin->setCurrentText("Vanishing");
        QVERIFY(dialog.prompt->text().contains("Plume font"));
        QAbstractItemModel *list = dialog.latin->model();
        // Emitted by hand, as if the user had moved to this entry in the completer's popup. It
        // gives the logic an index into the list that is about to go.
        emit dialog.latin->completer()->highlighted(list->index(dialog.latin->currentIndex(), 0));
        // From here on the highlighted row no longer exists, and an index kept to it must not be
        // followed.
        delete list;
        dialog.prompt->clear();

        // Delivers what is queued for the logic first. The call after it would write the prompt
        // again if the row were still remembered, and the text was cleared so that this would
        // show.
        QCoreApplication::sendPostedEvents(m_logic.get());
        QVERIFY(QMetaObject::invokeMethod(m_logic.get(), "onUserInfoChanged"));
        QCOMPARE(dialog.prompt->text(), "");
    }

    void failedSubsetReleasesTheName()
    {
        recommendNewFont("Uncut");
        service().addFault(kSubsetPath, {{"status", 500}});
        FakeFontDialog dialog(m_window.get());
        m_logic->registerFontDlg(&dialog, {});
        dialog.latin->setCurrentText("Uncut");
        // The box has to report its text again once the subset has failed, and by then the name
        // must be free. The spy is made after the choice, so the signal of the choice itself does
        // not count.
        QVERIFY(QSignalSpy(dialog.latin, &QComboBox::editTextChanged).wait(kPatienceMs));
        QVERIFY(!m_logic->isBlockFontDlgSetFontName(&dialog, dialog.latin, "Uncut"));
    }

    void typedNameReplacesAChosenCloudFont()
    {
        recommendNewFont("Dropped");
        FakeFontDialog dialog(m_window.get());
        m_logic->registerFontDlg(&dialog, {});
        dialog.latin->setCurrentText("Dropped");
        dialog.latin->setEditText("Unheard Of");
        // Changing the text from code does not emit this signal, which otherwise follows Return or
        // the loss of focus.
        emit dialog.latin->lineEdit()->editingFinished();
        // The typed name has nothing to download, so the dialog may go on at once, and the cloud
        // font chosen before must not be asked for.
        QVERIFY(m_logic->canFontDlgApplyContinue(&dialog, {}));
        QCOMPARE(service().requests(kAddressPath).size(), 0);
    }

    void addressBatch_data()
    {
        constexpr qint64 kLargeId = 19272267674;
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QString>("resourceName");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("padding");
        QTest::addColumn<bool>("ok");
        // The id is asked for twice and the reply holds it once, so the good rows also show that a
        // repeated id counts as one.
        const QList<qint64> one{kLargeId, kLargeId};
        QTest::newRow("id beyond 32 bits") << one << "Foo.Bold.ttf" << 0 << 0 << true;
        QTest::newRow("name without a suffix") << one << "Foo" << 0 << 0 << true;
        QTest::newRow("refusal") << one << "Foo.ttf" << 7 << 0 << false;
        QTest::newRow("another id") << QList<qint64>{3} << "Foo.ttf" << 0 << 0 << false;
        // 17 << 20 adds 17825792 blanks, so the length is the only ground for turning this answer
        // down.
        QTest::newRow("answer beyond its bound") << one << "Foo.ttf" << 0 << (17 << 20) << false;
        // Each of these contains a separator or has nothing but dots before its suffix. "..ttf",
        // for example, leaves "." once ".ttf" is cut off, and "...ttf" leaves "..".
        for (const char *name : {"../x.ttf", "a\\x.ttf", "a.b/x", "", ".ttf", ".", "..", "..ttf", "...ttf"})
            QTest::addRow("name '%s'", name) << one << name << 0 << 0 << false;
    }

    void addressBatch()
    {
        QFETCH(QList<qint64>, ids);
        QFETCH(QString, resourceName);
        QFETCH(int, code);
        QFETCH(int, padding);
        answerAddressesWith(19272267674, resourceName, code, padding);
        VOlFontDownloadDlg dialog(nullptr);
        QSignalSpy finished(&dialog, &VOlFontDownloadDlg::sigFontUrlRequestFinish);
        dialog.requestFontUrls(ids, false);
        QVERIFY(finished.wait(kPatienceMs));
        QTEST(finished.first().at(0).toBool(), "ok");
        QVERIFY(finished.first().at(1).toBool());
        // Even with the id given twice, a single request goes out.
        QCOMPARE(service().requests(kAddressPath).size(), 1);
    }

    void twoRepliesForOneIdFailTheBatch()
    {
        answerAddressesWith(3, "Foo.ttf");
        VOlFontDownloadDlg dialog(nullptr);
        QSignalSpy finished(&dialog, &VOlFontDownloadDlg::sigFontUrlRequestFinish);
        // The reply describes font 3 whichever id is asked for, so 7 gets no address of its own
        // and the whole batch must fail.
        dialog.requestFontUrls({7, 3}, false);
        QVERIFY(finished.wait(kPatienceMs));
        QCOMPARE(finished.first().mid(0, 2), QVariantList({false, true}));
    }

    void noUsableIdAnswersAtOnce()
    {
        applyStyle({{"Nowhere", "no number"}});
        // Checked without a wait: with no usable id the callback has to run before the call
        // returns, and no dialog may open.
        QCOMPARE(m_answers, QList<bool>{false});
        QVERIFY(!downloadDialog());
    }

    void failedAddressesLeaveOtherDownloadsInstalling()
    {
        const QJsonObject font = service().addFont("Afterwards");
        service().addFault(kAddressPath, {{"status", 500}});
        QString message;
        // The timer repeats because the message box opens at an unknown later time. Closing it
        // from the event loop also works if the code that opened it is waiting for it.
        QTimer dismiss;
        dismiss.callOnTimeout([&] {
            if (auto *box = m_window->findChild<QMessageBox *>()) {
                message = box->text();
                box->accept();
            }
        });
        dismiss.start(10);
        applyStyle(idsByName({font}));
        QVERIFY(endsWith({false}));
        QVERIFY(message.contains("service is abnormal"));
        // A failed batch must not leave the logic in a state that keeps later downloads from being
        // installed.
        QCOMPARE(download(orderFor(font)), 0);
        QVERIFY(isHostOnlineFont("Afterwards"));
    }

    void installsTheFileThatWasWritten_data()
    {
        // The tag of a row is the catalogue name of the font, and the column is the file name that
        // the address reply suggests. In the second row the two differ.
        QTest::addColumn<QString>("resourceName");
        QTest::newRow("Clashing") << "Clashing.ttf";
        QTest::newRow("Renamed") << "renamed-by-server.ttf";
    }

    void installsTheFileThatWasWritten()
    {
        QFETCH(QString, resourceName);
        const QString name = QTest::currentDataTag();
        const QJsonObject font = service().addFont(name);
        // Puts a different font where the download would normally be written, so the name is
        // already taken when the file arrives.
        writeFile(privateFontFilePath(name),
                  readFile(testfonts::write(TestProfile::current().path(), "Other")));
        answerAddressesWith(idOf(font), resourceName);
        applyStyle(idsByName({font}));
        QVERIFY(endsWith({true}));
        // Reads the name inside the file that the host has registered. It would be "Other" if the
        // file already there had been installed in place of the download.
        QCOMPARE(fontNameOfFile(standin::FontTable::instance()->privateFontFile(name)), name);
    }

    void failedInstallIsNotAnnounced()
    {
        QSignalSpy announced(standin::FontTable::instance(), &standin::FontTable::fontsAnnounced);
        // Both ids can be downloaded, but the slash in "Un/sound" does not fit in a file name, so
        // one font of the batch succeeds and the other fails.
        applyStyle(
            {{"Sound", idOf(service().addFont("Sound"))}, {"Un/sound", idOf(service().addFont("Unsound"))}});
        QVERIFY(endsWith({false}));
        // The batch as a whole answers false, yet the font that did install is still announced,
        // and it alone.
        QCOMPARE(announced.last().first().toStringList(), QStringList{"Sound"});
    }

    void retryAnswersTrueOnce()
    {
        service().addFault(kFontFiles, {{"status", 500}});
        applyStyle(idsByName({service().addFont("Retried")}));
        // The first answer is false while the dialog stays open, since its label offers the retry.
        // The fault has to go before the link is activated, or the retry would fail too.
        QVERIFY(eventually([this] { return !m_answers.isEmpty(); }));
        service().clearFaults();
        emit downloadDialog()->findChild<QLabel *>("tipsLabel")->linkActivated({});
        // The retry answers through the same callback, and does so exactly once.
        QVERIFY(endsWith({false, true}));
        QVERIFY(isHostOnlineFont("Retried"));
    }

    void replacedCallerMayAskAgainFromItsAnswer()
    {
        const QVariantMap fonts = idsByName({service().addFont("Asked Thrice")});
        m_logic->canFontsApplyContinue(fonts, [&](bool ok) {
            m_answers << ok;
            applyStyle(fonts);
        });
        // Replaces the call above, whose callback gets false and at once asks again from inside
        // that answer. The false comes first, then one true for each of the two requests still
        // waiting.
        applyStyle(fonts);
        QVERIFY(endsWith({false, true, true}));
        QVERIFY(isHostOnlineFont("Asked Thrice"));
    }

    void everyOtherEndingCancels_data()
    {
        QTest::addColumn<QString>("ending");
        for (const char *ending : {"button", "escape", "next call"})
            QTest::newRow(ending) << ending;
    }

    void everyOtherEndingCancels()
    {
        QFETCH(QString, ending);
        const QJsonObject present = service().addFont("Present " + ending);
        const QJsonObject fast = service().addFont("Fast " + ending);
        const QJsonObject slow = service().addFont("Slow " + ending);
        const QJsonObject witness = service().addFont("Witness " + ending);
        QCOMPARE(download(orderFor(present)), 0);
        // Not a font, only a file that already has the name, so that the batch finds something in
        // its way.
        writeFile(privateFontFilePath("Fast " + ending), "was there before");
        const auto files = [] { return QDir(VOlFontPath::getPrivateFontPath()).entryList({"*.ttf"}); };
        // Taken after "Present" is installed and the "Fast" file is planted. Both names must
        // outlast the cancelled batch, and "Slow" must not join them.
        const QStringList before = files();

        // Held back for 1500 ms, so that the batch is still busy when the fast font is done and
        // the ending is set off.
        service().addFault(filePathOf(slow), {{"delayMs", 1500}});
        service().addFault(filePathOf(witness), {{"delayMs", 1500}});
        // The logic is the context object, so the connection ends with it and does not reach into
        // later tests.
        connect(&downloads(), &VOlFontDownloaderMgr::downloadFontFinished, m_logic.get(), [&](qint64 id) {
            if (id != idOf(fast))
                return;
            // The new call brings no callback, so what lands in m_answers is the false owed to the
            // call it replaces.
            if (ending == "next call")
                m_logic->canFontsApplyContinue({{"Any", 1}}, {});
            // "next call" takes the Escape branch as well. The new call has its own download, and
            // endsWith() waits until no download dialog is left.
            if (ending == "button")
                downloadDialog()->findChild<QAbstractButton *>()->click();
            else
                QTest::keyClick(downloadDialog(), Qt::Key_Escape);
        });
        applyStyle(idsByName({present, fast, slow}));
        QVERIFY(endsWith({false}));

        // By the time that this one has arrived, the slow one would have too.
        QCOMPARE(download(orderFor(witness)), 0);
        QStringList after = files();
        // The witness file is expected to be there, and is taken out so that the rest can be
        // compared with the earlier list.
        QVERIFY(after.removeOne("Witness " + ending + ".ttf"));
        QCOMPARE(after, before);
        // Checked again after the wait for the witness, because a late answer from the cancelled
        // batch would have been added by now.
        QCOMPARE(m_answers, QList<bool>{false});
    }
};

GLYPHORA_TEST_MAIN(FontDialogTest, VxApplication)
#include "fontdialogtest.moc"
