#include "menulist/data/datafixture.h"

#include "foundation/fonts/fontlists.h"
#include "foundation/host/nuo/theme.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/hostobjects.h"
#include "host/documents/coreapplication.h"
#include "host/vrt/hostconfig.h"
#include "host/vrt/profile.h"
#include "host/vrt/sharedini.h"
#include "menulist/kit/fontnames/namepicturestore.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgalleryview.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltip.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/shell/fontinstallers.h"
#include "menulist/shell/list/fontorder.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/localfontindex.h"
#include "menulist/shell/popup/volfmenukeycontrol.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "menulist/shell/volfmenulisthandle.h"
#include "recent/volfrecentfontmgr.h"
#include "support/patience.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Tall enough for the sections above All Fonts.
constexpr QSize kListSize(300, 1000);

VOlfMenuListController &menuList()
{
    return *VOlfMenuListController::instance();
}

VOlfComponentView *sectionOf(const QWidget &view, const QString &sectionName)
{
    for (VOlfComponentView *section : view.findChildren<VOlfComponentView *>()) {
        if (section->name() == sectionName)
            return section;
    }
    return nullptr;
}

VOlfGalleryModel *rowsOf(const QWidget &view, const QString &sectionName)
{
    const VOlfComponentView *section = sectionOf(view, sectionName);
    return section ? section->galleryModel() : nullptr;
}

// Scrolls the list of all fonts to the font, as a user would, and gives its row once it is made.
QObject *scrollToFont(VOlfMenuListView &view, const QString &name)
{
    VOlfComponentView *section = sectionOf(view, "ViewAll");
    RowPool *pool = section->rowPool();
    const int index = pool->bind(pool->placeOfName(name));
    view.ensureRectVisible(section, section->itemGeometry(index));
    return section->galleryModel()->element(index);
}

QStringList namesOf(const FontSequence &fonts)
{
    QStringList names;
    for (int index = 0; index < fonts.size(); ++index)
        names << fonts.at(index).name;
    return names;
}

QStringList namesOf(const VOlfGalleryModel *model)
{
    QStringList names;
    for (int index = 0; index < model->count(); ++index)
        names << model->element(index)->text();
    return names;
}

QStringList sortedNames(const QVector<PlumeFont> &records)
{
    FontSequence fonts;
    fonts.append(records);
    sortByFontName(fonts);
    return namesOf(fonts);
}

NamePictureStore keptNames()
{
    return NamePictureStore(VOlFontPath::getFontCachePath() + "names");
}

// The installed fonts of All Fonts, under the keys of the pictures that the list draws ahead.
QVector<std::pair<NamePictureStore::Key, QString>> keysDrawnAhead(const VOlfComponentView &allFonts)
{
    const FontNameDrawInfo look = VOlfGalleryModelItem::plainNameLook();
    QVector<std::pair<NamePictureStore::Key, QString>> keys;
    const FontSequence &fonts = allFonts.rowPool()->fonts();
    for (int index = 0; index < fonts.size(); ++index) {
        const PlumeFont &font = fonts.at(index);
        if (font.isInstalled)
            keys.append(
                {{font.name, font.path, font.name, look.color, look.height, look.pixelSize}, font.name});
    }
    return keys;
}

VOlfComponentView *shownOnlineSection(const QWidget &view)
{
    for (VOlfComponentView *section : view.findChildren<VOlfComponentView *>()) {
        if (section->name() == "ViewOnline" && section->isVisible())
            return section;
    }
    return nullptr;
}

// The fonts of the rows that Online Fonts shows, in whichever of its two sections is shown, once they are in
// their places.
QList<PlumeFont> onlineFontsShown(const QWidget &view)
{
    QList<PlumeFont> fonts;
    const VOlfComponentView *section = shownOnlineSection(view);
    const VOlfGalleryModel *rows = section ? section->galleryModel() : nullptr;
    for (int index = 0; rows && index < rows->count(); ++index) {
        const QRect place = section->galleryView()->itemGemetry(index);
        if (rows->itemAt(index)->isVisible() && !place.isEmpty()
            && section->galleryView()->rect().contains(place))
            fonts << *rows->itemAt(index)->fontData();
    }
    return fonts;
}

// Where a row's name drawn from its font's subset is kept.
NamePictureStore::Key keyOfNameFromSubset(const PlumeFont &font)
{
    const FontNameDrawInfo look = VOlfGalleryModelItem::plainNameLook();
    return {font.name,   VOlfSubsetFontDrawer::subsetFilePath(font.id, font.name),
            font.name,   look.color,
            look.height, look.pixelSize};
}

int pixelsOfColor(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    }
    return count;
}

void setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// Counts the announcements of installs.
struct Installs : QObject
{
    Installs()
    {
        connect(&menuList(), &VOlfMenuListController::sigFontInstalled, this,
                [this](const PlumeFont &font) { names << font.name; });
    }
    QStringList names;
};

PlumeFont addCloudFont(const QString &name)
{
    QList<PlumeFont> fonts;
    hostFontService()->fontsFromJson({service().addFont(name, {{"vip", true}})}, &fonts);
    return fonts.value(0);
}

bool install(const PlumeFont &font)
{
    menuList().fontInstaller(font)->install([](bool) {});
    return eventually([&] { return menuList().fontInstaller(font)->isInstalled(); });
}

// A row of a list that belongs to no section, under the mouse.
VOlfGalleryModelItem *addHoveredRow(QWidget &window, const PlumeFont &font)
{
    auto *holder = new QWidget(&window);
    auto *gallery = new VOlfGalleryView(new VOlfGalleryModel(holder), holder);
    VOlfGalleryModel *rows = gallery->galleryModel();
    VOlfGalleryModelItem *row = menuList().createGalleryModelItem(rows, font);
    rows->addElement(row);
    row->setHovered(true);
    return row;
}

QWidget *shownToolTip()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<VOlfToolTip *>(widget) && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The point that a shown bubble aims at, found back from the side it opened on and its offset.
QPoint aimOf(const QWidget &bubble, VLitePopupWidget::PopupDir shownSide, const QPoint &offset)
{
    const QRect place = bubble.geometry();
    const QPoint edge = shownSide == VLitePopupWidget::PopupBelow
                            ? QPoint(place.center().x(), place.top())
                            : QPoint(place.right() + 1, place.center().y());
    return edge - offset;
}

} // namespace

class MenuListShellTest : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        for (int number = 1; number <= 7; ++number)
            TestProfile::current().addSystemFont(QString("Old %1").arg(number));
    }

private slots:
    void initTestCase()
    {
        VxApplication::instance()->setCoreApplication(CoreApplication::instance()->application());
        bridge();
        QVERIFY(signIn());
    }

    // The first test, since it has to make the controller.
    void migrationKeepsTheNewestRecentFonts()
    {
        for (int number = 1; number <= 7; ++number)
            VxRecentFontManager::instance()->addRecentFont(QString("Old %1").arg(number));
        QTRY_VERIFY(!menuList().recentFontMgr()->mergeServerFonts().isEmpty());
        QStringList kept = namesOf(menuList().recentFontMgr()->mergeServerFonts());
        kept.sort();
        QCOMPARE(kept, QStringList({"Old 3", "Old 4", "Old 5", "Old 6", "Old 7"}));
    }

    void chineseNamesLeadOnlyUnderAChineseInterface()
    {
        QList<PlumeFont> records;
        // The first lies before the range of common ideographs.
        for (const char *name : {"㐀", "宋体", "Beta", "Alpha宋"}) {
            records.append(PlumeFont());
            records.last().name = name;
        }
        FontSequence fonts(records);
        standin::setLanguage("zh_CN");
        sortByFontName(fonts);
        QCOMPARE(namesOf(fonts).mid(0, 3), QStringList({"宋体", "Alpha宋", "Beta"}));
        standin::setLanguage("en_US");
        sortByFontName(fonts);
        QCOMPARE(namesOf(fonts).mid(0, 2), QStringList({"Alpha宋", "Beta"}));

        // The installed fonts count those names by a search.
        QList<PlumeFont> installed;
        for (const char *name : {"宋体", "Alpha", "一", "龥体", "龦", "㐀", "", "Beta宋"})
            installed.append(fontNamed(name));
        QCOMPARE(FontsByName(installed).countBeginningWithin(kFirstCjkLeading, kLastCjkLeading), 3);
    }

    // The host may list one name twice, as a system font and as an installed cloud font.
    void localFontsKeepOneRecordForEachName()
    {
        QList<PlumeFont> listed;
        for (const auto &[name, id] : {std::pair("Beta", ""), std::pair("Alpha", "1"), std::pair("Gamma", ""),
                                       std::pair("Alpha", "2")}) {
            listed.append(PlumeFont());
            listed.last().name = name;
            listed.last().id = id;
        }
        FontsByName fonts(listed);
        QCOMPARE(namesOf(fonts.records().toList()), QStringList({"Alpha", "Beta", "Gamma"}));
        QCOMPARE(fonts.value("Alpha").id, "2");
        QVERIFY(!fonts.find("Alph"));

        const FontsByName before = fonts;
        listed.last().id = "3";
        fonts.insert(listed.last());
        fonts.insert(PlumeFont());
        QVERIFY(fonts.remove("Gamma"));
        QVERIFY(!fonts.remove("Gamma"));
        QCOMPARE(namesOf(fonts.records().toList()), QStringList({"", "Alpha", "Beta"}));
        QCOMPARE(fonts.value("Alpha").id, "3");
        QCOMPARE(namesOf(before.records().toList()), QStringList({"Alpha", "Beta", "Gamma"}));
        QCOMPARE(before.value("Alpha").id, "2");

        // The system's fonts in order, then the installed cloud fonts, one of them with a system font's name.
        const FontsByName hostOrder({fontNamed("Beta"), fontNamed("Delta"), fontNamed("Epsilon"),
                                     fontNamed("Gamma", "4"), fontNamed("Alpha", "5"),
                                     fontNamed("Delta", "6")});
        QCOMPARE(namesOf(hostOrder.records().toList()),
                 QStringList({"Alpha", "Beta", "Delta", "Epsilon", "Gamma"}));
        QCOMPARE(hostOrder.value("Delta").id, "6");
    }

    // What is made on a worker thread is what the host's list gives, in the order that a sort gives; fonts
    // changed since, or another language, are sorted anew; fonts that join the sorted list go where a sort of
    // all would put them.
    void installedFontsAreIndexedAsideAsTheHostListsThem()
    {
        standin::setLanguage("zh_CN");
        PlumeFont cloud = fontNamed("宋体", "3");
        cloud.type = PlumeFont::Free;
        LocalFontIndex index;
        index.start(
            {fontNamed("beta"), fontNamed("Alpha"), cloud, fontNamed("alpha 2"), fontNamed("beta", "4")});
        QCOMPARE(index.byName().value("beta").id, "4");
        QCOMPARE(index.catalogueById().keys(), QStringList({"3"}));
        QCOMPARE(namesOf(index.ordered()), sortedNames(index.byName().records()));
        QCOMPARE(namesOf(index.ordered()).first(), "宋体");

        index.byName().insert(fontNamed("Delta"));
        index.byName().remove("beta");
        QCOMPARE(namesOf(index.ordered()), sortedNames(index.byName().records()));
        index.start(index.byName().records().toList());
        standin::setLanguage("en_US");
        QCOMPARE(namesOf(index.ordered()), sortedNames(index.byName().records()));

        // Equal names keep their order, the joining ones after those already there.
        FontSequence fonts = index.ordered();
        const QVector<PlumeFont> joining{fontNamed("Delta", "7"), fontNamed("Zeta", "8"),
                                         fontNamed("Delta", "9"), fontNamed("A", "10")};
        fonts.insertSorted(joining, fontNameOrder(false));
        QVector<PlumeFont> all = index.byName().records();
        all += joining;
        QCOMPARE(namesOf(fonts), sortedNames(all));
        const int delta = namesOf(fonts).indexOf("Delta");
        QCOMPARE(QStringList({fonts.at(delta).id, fonts.at(delta + 1).id, fonts.at(delta + 2).id}),
                 QStringList({"", "7", "9"}));
    }

    void installKeepsTheOtherFieldsOfTheHostRecord()
    {
        const PlumeFont font = addCloudFont("Recorded");
        menuList().fontInstaller(font);
        VOlFontFontData stored;
        stored.m_fontName = font.name;
        stored.m_fontID = font.id.toLongLong();
        stored.m_md5 = "digest";
        stored.m_fontWeight = "Black";
        controller().addFontData(font.name, stored);

        menuList().fontInstaller(font)->setInstalled(true);
        const VOlFontFontData updated = controller().getFontDataByName(font.name);
        QCOMPARE(updated.m_md5, "digest");
        QCOMPARE(updated.m_fontWeight, "Black");
        QVERIFY(updated.isVipFont());
    }

    // A record written again from memory would put back what another application of the suite has changed.
    void installLeavesAnUnchangedHostRecordToOtherApplications()
    {
        const PlumeFont font = addCloudFont("Kept Record");
        VOlFontFontData record = hostFontData(font, {});
        record.m_md5 = "ours";
        controller().addFontData(font.name, record);
        controller().fontDataMgr()->save();
        record.m_md5 = "theirs";
        standin::SharedIniFile(standin::profile::path("settings/online-fonts.ini"))
            .change([&](QSettings &file) {
                file.setValue(font.name, JsonHelper::variantMapSerialize(record.toFontInfoMap()));
            });

        menuList().fontInstaller(font)->setInstalled(true);
        QCoreApplication::sendPostedEvents();
        controller().fontDataMgr()->restore();
        QCOMPARE(controller().getFontDataByName(font.name).m_md5, "theirs");
    }

    void installByTheOtherControllerIsAnnouncedOnce()
    {
        Installs installs;
        const PlumeFont heardBefore = addCloudFont("Heard Before");
        QVERIFY(install(heardBefore));
        emit controller().sigFontInstalled(heardBefore.name);
        QCOMPARE(menuList().localFonts().value(heardBefore.name).urlPreview, heardBefore.urlPreview);

        controller().addFontInfo("Unheard", 4711, false, 0);
        emit controller().sigFontInstalled("Unheard");
        emit controller().sigFontInstalled("Unheard");
        QCOMPARE(installs.names, QStringList({"Heard Before", "Unheard"}));
        QVERIFY(menuList().localFonts().value("Unheard").type != PlumeFont::Local);
        emit controller().sigBeforeFontUnstalled("Unheard");
        QVERIFY(!menuList().localFonts().contains("Unheard"));
    }

    void closedDocumentLosesItsScene()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Old 1"});
        menuList().setFontSetBtnChecked(true);
        menuList().classifyCurrentDocument();
        menuList().setFontSetBtnChecked(false);
        QCOMPARE(menuList().documentClassification(documentKey(document)), QString());
        document->close();
        QTRY_COMPARE(menuList().documentClassification(documentKey(document)), "none");
    }

    void themeSectionsEndWithFourRows()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Old 1"});
        // The east-asian names stay empty, so that every fill reads the theme again.
        document->setThemeFonts({});
        VOlfMenuListView first(&window);
        document->setThemeFonts({{"Old 1", {}, {}}, {}});
        VOlfMenuListView second(&window);
        for (const QWidget *view : {&first, &second})
            QCOMPARE(namesOf(rowsOf(*view, "ViewTheme")), QStringList({"Old 1", "Arial", "Old 1", ""}));
    }

    void allFontsAreListedOnlyWhileShownAndKeepTheirRows()
    {
        VOlfMenuListView view(nullptr);
        const VOlfGalleryModel *rows = rowsOf(view, "ViewAll");
        QVERIFY(install(addCloudFont("Old 1 Cloud")));
        QCOMPARE(rows->count(), 0);

        view.show();
        const QPointer<QObject> kept = scrollToFont(view, "Old 3");
        QVERIFY(kept);
        const PlumeFont second = addCloudFont("Old 2 Cloud");
        QVERIFY(install(second));
        QTRY_COMPARE(namesOf(rows).filter("Old").mid(0, 5),
                     QStringList({"Old 1", "Old 1 Cloud", "Old 2", "Old 2 Cloud", "Old 3"}));
        QVERIFY(SUCCEEDED(hostFontService()->uninstallFont(second.id, second.name)));
        QTRY_VERIFY(!namesOf(rows).contains(second.name));
        QCOMPARE(rows->element(namesOf(rows).indexOf("Old 3")), kept);
    }

    // What grows with the fonts is done while the host is idle after the box is made, so that the first
    // opening neither sorts them nor gathers the names that its display event reports.
    void allFontsAreReadyBeforeTheFirstOpening()
    {
        VxMainWindow window;
        auto *combo = new VxGalleryFontComboBox(nullptr, &window);
        new VOlfMenuListHandle(combo);
        const VOlfComponentView *allFonts = nullptr;
        QTRY_VERIFY((allFonts = sectionOf(*combo->popupWidget(), "ViewAll"))
                    && allFonts->rowPool()->fonts().size() > 7);
        QVERIFY(!allFonts->isVisible());
        const FontSequence &fonts = allFonts->rowPool()->fonts();
        for (int index = 1; index < fonts.size(); ++index)
            QVERIFY(QString::localeAwareCompare(fonts.at(index - 1).name, fonts.at(index).name) <= 0);

        // The showing keeps what was prepared.
        VOlfMenuListView view(nullptr);
        view.prepareAllFonts();
        const RowPool *pool = sectionOf(view, "ViewAll")->rowPool();
        const quint64 revision = pool->revision();
        QCOMPARE(pool->fonts().size(), fonts.size());
        view.show();
        QTRY_VERIFY(rowsOf(view, "ViewAll")->count() > 0);
        QCOMPARE(pool->revision(), revision);
    }

    // What a box's first opening needs is made while the host is idle, before there is a box, and no longer
    // once a list shows, which it would hold up.
    void preparationBeforeTheFirstBoxStopsWhileAListShows()
    {
        bool idleDone = false;
        VOlfMenuListHandle::prepareBeforeFirstBox(this, [&] { idleDone = true; });
        QTRY_VERIFY(idleDone);

        VPopupWidget popup(nullptr);
        popup.show();
        bool busyDone = false;
        VOlfMenuListHandle::prepareBeforeFirstBox(this, [&] { busyDone = true; });
        QTest::qWait(200);
        QVERIFY(!busyDone);
    }

    // A later process starts with no picture in memory, and must find on disk those that this one drew ahead.
    void rowsReadTheNamesThatTheListDrewAhead()
    {
        VOlfMenuListView view(nullptr);
        view.show();
        VOlfComponentView *allFonts = sectionOf(view, "ViewAll");
        QTRY_VERIFY(!keysDrawnAhead(*allFonts).isEmpty());
        NamePictureStore kept = keptNames();
        const auto allKept = [&] {
            const auto keys = keysDrawnAhead(*allFonts);
            return std::all_of(keys.begin(), keys.end(),
                               [&](const auto &key) { return kept.contains(key.first); });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allKept(), kPatienceMs);

        // Pictures that no drawing of a name makes stand in for those drawn ahead.
        const QColor marker(255, 0, 255);
        for (const auto &[key, name] : keysDrawnAhead(*allFonts)) {
            QPixmap picture(7, key.height);
            picture.fill(marker);
            kept.write(key, picture);
        }
        VOlfSubsetFontDrawer::instance()->clearPixmapCache();
        QVERIFY(scrollToFont(view, "Old 1"));
        const QImage painted = allFonts->grab().toImage();
        int markerPixels = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x)
                markerPixels += painted.pixelColor(x, y) == marker ? 1 : 0;
        }
        QVERIFY2(markerPixels > 0, "the rows drew their names again instead of reading those drawn ahead");
    }

    void rowTipPointsAtTheEdgeItNames_data()
    {
        QTest::addColumn<VLitePopupWidget::PopupDir>("direction");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QPoint>("aim");
        using Dir = VLitePopupWidget::PopupDir;
        // A row of 20 by 20 at (300, 200): its edges' middles lie on whole pixels only when rounded up.
        QTest::newRow("below") << Dir::PopupBelow << false << QPoint(-8, 0) << QPoint(310, 219);
        QTest::newRow("below, right to left") << Dir::PopupBelow << true << QPoint(8, 0) << QPoint(310, 219);
        QTest::newRow("left") << Dir::PopupLeft << false << QPoint(0, 8) << QPoint(300, 210);
        QTest::newRow("left, right to left") << Dir::PopupLeft << true << QPoint(0, 8) << QPoint(300, 210);
    }

    void rowTipPointsAtTheEdgeItNames()
    {
        QFETCH(VLitePopupWidget::PopupDir, direction);
        QFETCH(bool, rightToLeft);
        QFETCH(QPoint, offset);
        QFETCH(QPoint, aim);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        auto restore = qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
        QWidget holder;
        auto *gallery = new VOlfGalleryView(new VOlfGalleryModel(&holder), &holder);
        VOlfGalleryModel *rows = gallery->galleryModel();
        VOlfGalleryModelItem *row = menuList().createGalleryModelItem(rows, {});
        rows->addElement(row);
        holder.show();
        // Hovering wires the row to the controller.
        row->setHovered(true);

        emit row->sigShowTooltip("Tip", direction, QRect(300, 200, 20, 20));
        QWidget *tip = nullptr;
        QTRY_VERIFY((tip = shownToolTip()));
        // In a right-to-left layout the host shows a tip of the left side on the left still.
        const auto shownSide = direction == VLitePopupWidget::PopupBelow ? VLitePopupWidget::PopupBelow
                                                                         : VLitePopupWidget::PopupLeft;
        const QPoint shownAim = aimOf(*tip, shownSide, offset);
        emit row->sigHideTooltip();
        QTRY_VERIFY(!shownToolTip());
        QCOMPARE(shownAim, aim);
    }

    void fontListedAgainUnderANewNameIsAppliedByTheInstalledOne()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Old 1"});
        const PlumeFont installed = addCloudFont("Good New Font");
        QVERIFY(install(installed));
        PlumeFont renamed = installed;
        renamed.name = "Good New Font Renamed";
        VOlfGalleryModelItem *row = addHoveredRow(window, renamed);
        QVERIFY(row->isInstalled());

        emit row->sigApply();
        QCOMPARE(document->currentFontFamily(), installed.name);
    }

    void appliedRowRecordsItsUseOnceWithItsOwnRecord()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Old 1"});
        PlumeFont font = addCloudFont("Used Once");
        QVERIFY(install(font));
        font.policy = "listed";
        VOlfGalleryModelItem *row = addHoveredRow(window, font);
        QSignalSpy recorded(menuList().recentFontMgr(), &VOlfRecentFontMgr::sigFontsChanged);

        emit row->sigApply();
        QCOMPARE(document->currentFontFamily(), font.name);
        QCOMPARE(recorded.size(), 1);
        QCOMPARE(menuList().recentFontMgr()->mergeServerFonts().value(0).policy, "listed");
    }

    void walkSkipsEmptyGalleriesAndEndsWhenAllAre()
    {
        QWidget panel;
        auto *edit = new QLineEdit(&panel);
        auto *column = new QVBoxLayout(&panel);
        QList<VOlfGalleryView *> galleries;
        for (int count = 0; count < 3; ++count) {
            auto *holder = new QWidget(&panel);
            holder->setFixedSize(100, 50);
            column->addWidget(holder);
            galleries << new VOlfGalleryView(new VOlfGalleryModel(holder), holder);
            galleries.last()->setProperty(kKeyControlItemProperty, true);
        }
        VOlfMenuKeyControl keys(&panel);
        keys.setWatchedWidget(galleries.first()->parentWidget());
        keys.setLineEdit(edit);
        panel.show();
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(keys.current(), nullptr);

        VOlfGalleryModel *rows = galleries[1]->galleryModel();
        for (int count = 0; count < 2; ++count)
            rows->addElement(menuList().createGalleryModelItem(rows, {}));
        for (const int expected : {1, 0, 1}) {
            QTest::keyClick(edit, Qt::Key_Up);
            QCOMPARE(rows->hoveredIndex(), expected);
        }
    }

    // Each later process stands for itself with an application of its own: its objects are new and hold
    // nothing in memory, and it shares the profile's font cache with this one. Last, for the newest
    // controller is the current one from then on.
    void onlineFontsReadTheNamesDrawnFromSubsetsUntilTheyChange()
    {
        QList<PlumeFont> shown;
        const auto allKept = [&shown] {
            return !shown.isEmpty() && std::all_of(shown.cbegin(), shown.cend(), [](const PlumeFont &font) {
                return keptNames().contains(keyOfNameFromSubset(font));
            });
        };
        {
            VOlfMenuListView view(nullptr);
            view.resize(kListSize);
            view.show();
            QTRY_VERIFY_WITH_TIMEOUT((shown = onlineFontsShown(view), allKept()), kPatienceMs);
        }

        // Pictures that no drawing of a name makes stand in for those kept, and the subsets are spoilt with
        // their stamps kept: a later process that loaded one would find it of no use and remove it.
        const QColor marker(255, 0, 255);
        for (const PlumeFont &font : qAsConst(shown)) {
            const NamePictureStore::Key key = keyOfNameFromSubset(font);
            QPixmap picture(7, key.height);
            picture.fill(marker);
            keptNames().write(key, picture);
            const QDateTime stamp = QFileInfo(key.filePath).lastModified();
            writeFile(key.filePath, "no font");
            setModified(key.filePath, stamp);
        }
        // Online Fonts as it is painted once it shows the same fonts as here and the picture will do; null if
        // it never does.
        const auto paintedInLaterProcess = [&](const char *application,
                                               const std::function<bool(const QImage &)> &done) {
            standin::setAppName(application);
            auto restore = qScopeGuard([] { standin::setAppName("orb"); });
            VOlfMenuListView later(nullptr);
            later.resize(kListSize);
            later.show();
            QImage painted;
            const bool came = eventually([&] {
                if (namesOf(onlineFontsShown(later)) != namesOf(shown))
                    return false;
                painted = shownOnlineSection(later)->grab().toImage();
                return done(painted);
            });
            return came ? painted : QImage();
        };
        const int markedRows = shown.size() * 7 * keyOfNameFromSubset(shown[0]).height;
        const QImage later = paintedInLaterProcess(
            "tbl", [&](const QImage &painted) { return pixelsOfColor(painted, marker) == markedRows; });
        QVERIFY2(!later.isNull(), "Online Fonts did not show the kept names");
        for (const PlumeFont &font : qAsConst(shown))
            QVERIFY2(QFile::exists(keyOfNameFromSubset(font).filePath), "a subset was loaded");

        // The subsets fetched anew.
        for (const PlumeFont &font : qAsConst(shown)) {
            const QString path = keyOfNameFromSubset(font).filePath;
            writeFile(path, service().call("GET", QString("/files/subsets/%1.subset").arg(font.id)).body);
            setModified(path, QDateTime::currentDateTime().addSecs(5));
        }
        const QImage afterChange = paintedInLaterProcess("sld", [&](const QImage &) { return allKept(); });
        QVERIFY2(!afterChange.isNull(), "Online Fonts did not draw the names of the new subsets");
        QCOMPARE(pixelsOfColor(afterChange, marker), 0);
    }
};

GLYPHORA_TEST_MAIN(MenuListShellTest, VxApplication)
#include "menulistshelltest.moc"
