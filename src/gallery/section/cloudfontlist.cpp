/*
 * Keeps the rows of cloud fonts in step with what is owned, downloaded, installed or removed, and
 * in the order that the sort button sets. The button's own row is the anchor: sorting takes the
 * cloud rows below it out of the model and puts them back, on top or merged by name. Rows that go
 * for good pass through removeRow, which also updates the model of their family. Names that gain a
 * row are also handed to the recommendations, which replace them there.
 */
#include "gallery/section/cloudfontlist.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/addoninfo.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/fonts/volfontvftwrapper.h"
#include "foundation/host/vplumejsapi/volfontapplyhelper.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/settings.h"
#include "gallery/items/sectionitems.h"
#include "gallery/section/sectionusage.h"
#include "gallery/section/volfont.h"
#include "gallery/section/vxgalleryfontitemslocator.h"

#include <QDir>

#include <algorithm>

namespace {

constexpr char kShuffleKey[] = "OnlineFontShuffle";

bool sortsBefore(const VGalleryModelAbstractItem *first, const VGalleryModelAbstractItem *second)
{
    // Equal names sort neither way, so a stable sort keeps their present order.
    return QString::localeAwareCompare(first->text(), second->text()) < 0;
}

QFileInfoList fontFilesIn(const QDir &folder)
{
    return folder.entryInfoList(
        {"*.fon", "*.fnt", "*.ttf", "*.ttc", "*.fot", "*.otf", "*.mmm", "*.pfb", "*.pfm"},
        QDir::Files | QDir::Hidden, QDir::Unsorted);
}

// Brings the row of a private font up to date. False when the font still has to be installed and given a row.
bool adoptRow(VxGalleryModelFontItem *row, const QString &name)
{
    // A cloud row counts as adopted even when the host does not know the font, so a refresh does
    // not install its file. A host row counts only if both the host and the system have the font,
    // and is then shown again if it was hidden.
    const bool installed = isHostOnlineFont(name);
    if (auto *online = qobject_cast<VOlFontGalleryModelFontItem *>(row)) {
        if (installed)
            online->setDownloaded(true);
        return true;
    }
    if (!row || !installed || !isSystemFontInstalled(name))
        return false;
    row->setVisible(true);
    return true;
}

} // namespace

CloudFontList::CloudFontList(VOlFont &section, SectionUsage &events, RecommendRows &recommendations)
    : m_section(section)
    , m_events(events)
    , m_recommendations(recommendations)
{}

CloudFontList::~CloudFontList()
{
    // Without a click on the button in this object's lifetime the stored value is left untouched.
    if (m_shuffleChosenHere)
        setCommonPluginSettingValue(kModuleName, kShuffleKey, m_shuffle);
}

// --- The order

void CloudFontList::initSortButton(VGalleryModelTitleItem *anchorTitle)
{
    m_shuffle = commonPluginSettingValue(kModuleName, kShuffleKey, false).toBool();
    m_section.comboBox()->setShuffle(m_shuffle);

    VGalleryAbstractModel *model = m_section.galleryModel();
    m_sortButton = new VGalleryModelButtonItemEx(model, VGalleryModelButtonItem::IconButton);
    makeTitleButton(m_sortButton, "CoudFont_Btn_Sort");
    m_sortButton->setVisible(true);
    updateSortButton();
    connect(m_sortButton, &VGalleryModelAbstractItem::clicked, this, &CloudFontList::onSortOnlineFonts);
    model->insertElement(model->indexOf(anchorTitle) + 1, m_sortButton);
}

void CloudFontList::updateSortButton()
{
    if (!m_sortButton)
        return;
    setGalleryButtonIcons(m_sortButton, m_shuffle ? "sortShuffle" : "sortTop");
    // The text tells what a click will do, while the icon shows the present order.
    m_sortButton->setDetail(m_shuffle ? VOlFont::tr("Click to keep cloud fonts on top")
                                      : VOlFont::tr("Click to shuffle cloud fonts"));
}

int CloudFontList::sortButtonIndex() const
{
    const VGalleryAbstractModel *model = m_section.galleryModel();
    return model ? model->indexOf(m_sortButton) : -1;
}

QString CloudFontList::sortButtonName() const
{
    return m_shuffle ? "cloudfont_mixed_btn" : "cloudfont_top_btn";
}

int CloudFontList::firstOnlineFontIndex() const
{
    const int button = sortButtonIndex();
    if (button < 0)
        return -1;
    const VGalleryAbstractModel *model = m_section.galleryModel();
    // Rows between the button and the first font are skipped. With the button at 10, another kind
    // of row at 11 and a font at 12, the result is 12; with no font at all it is 11, right below
    // the button.
    for (int index = button; index < model->count(); ++index) {
        if (qobject_cast<VxGalleryModelFontItem *>(model->element(index)))
            return index;
    }
    return button + 1;
}

void CloudFontList::insertFontRow(VGalleryModelAbstractItem *row)
{
    // Without a button the row goes right below the heading of all fonts, and without that heading
    // to the end of the list. In mixed order too the row enters on top, and takes its place by
    // name at the next sort.
    int position = firstOnlineFontIndex();
    if (position < 0) {
        const int title = m_section.itemsLocator()->locateAllFontsTitle();
        position = title < 0 ? m_section.galleryModel()->count() : title + 1;
    }
    m_section.comboBox()->insertItem(position, row);
}

void CloudFontList::onSortOnlineFonts()
{
    m_shuffle = !m_shuffle;
    m_shuffleChosenHere = true;
    m_section.comboBox()->setShuffle(m_shuffle);
    updateSortButton();
    sortRows();
}

// Each sort counts as a click, also the one that follows new rows.
void CloudFontList::sortRows()
{
    VGalleryAbstractModel *model = m_section.galleryModel();
    // The current row is remembered by its item, because its index may change while rows are taken
    // out and put back.
    const VGalleryModelAbstractItem *current = model->element(model->currentIndex());
    // Found before the rows are taken out, when a cloud row may still be the first font. Only rows
    // from here on are removed, so the index stays valid as the place to insert.
    const int start = firstOnlineFontIndex();
    if (m_shuffle)
        insertMixed(takeOnlineRows(start), start);
    else
        insertOnTop(takeOnlineRows(start), start);
    model->setCurrentIndex(model->indexOf(current));
    m_events.reportButtonClick(sortButtonName());
}

QList<CloudFontList::Row *> CloudFontList::takeOnlineRows(int start)
{
    VGalleryAbstractModel *model = m_section.galleryModel();
    QList<Row *> rows;
    // Going backwards, a removal does not shift the rows still to be visited, and prepending
    // restores their order. The rows are taken rather than removed because the same items are
    // inserted again.
    for (int index = model->count() - 1; index >= start; --index) {
        if (Row *row = onlineRowAt(model, index)) {
            model->takeAt(index);
            rows.prepend(row);
        }
    }
    return rows;
}

void CloudFontList::insertOnTop(const QList<Row *> &rows, int start)
{
    for (Row *row : rows)
        m_section.galleryModel()->insertElement(start++, row);
}

// Merges the rows into the host's, which are sorted and keep their order.
void CloudFontList::insertMixed(QList<Row *> rows, int start)
{
    VGalleryAbstractModel *model = m_section.galleryModel();
    std::stable_sort(rows.begin(), rows.end(), sortsBefore);
    int position = start;
    for (Row *row : qAsConst(rows)) {
        // The position only moves forward, so one pass is enough, provided both lists are sorted
        // alike. With host rows Arial, Calibri and Times from 12, Bell goes in at 13 and pushes
        // Calibri to 14, then Comic goes in at 15. On equal names the cloud row comes before the
        // host's.
        while (position < model->count() && sortsBefore(model->element(position), row))
            ++position;
        model->insertElement(position++, row);
    }
}

// --- The fonts that the user owns

void CloudFontList::onUserDownloadedFontsBuilt()
{
    // Without the button the scan in removeOwnedRows would start at row 0 and reach rows above the
    // list of all fonts.
    if (!VOlFontController::instance() || sortButtonIndex() < 0)
        return;
    // The outdated rows go first, and the names of those that stay keep createOwnedRows from
    // listing a font twice.
    QList<Row *> rows = createOwnedRows(removeOwnedRows());
    if (rows.isEmpty())
        return;

    const int start = firstOnlineFontIndex();
    // Cloud rows already in the list join the new ones, so that all of them form one sorted block.
    rows += takeOnlineRows(start);
    std::stable_sort(rows.begin(), rows.end(), sortsBefore);
    insertOnTop(rows, start);
    for (Row *row : qAsConst(rows)) {
        // Rows from an earlier build come through here again, and a second connection would handle
        // each click twice.
        connect(row, &Row::clicked, this, &CloudFontList::onUserUnDownloadedItemClicked,
                Qt::UniqueConnection);
        row->setProperty(Row::kBelongListProperty, kUndownloadedList);
    }
    // The rows are on top by now; in mixed order sortRows takes them out again and merges them
    // into the host's.
    if (m_shuffle)
        sortRows();
    m_events.reportListDisplay(kUndownloadedList);
    m_events.reportRowsDisplay({rows.begin(), rows.end()}, kUndownloadedList);
}

// Returns the names of the cloud fonts that keep their rows: those that are here or on their way.
QSet<QString> CloudFontList::removeOwnedRows()
{
    const VGalleryAbstractModel *model = m_section.galleryModel();
    QSet<QString> kept;
    // Collected here and removed after the loop, since removing a row during this forward pass
    // would shift the next one past the index.
    QList<Row *> outdated;
    for (int index = sortButtonIndex() + 1; index < model->count(); ++index) {
        Row *row = onlineRowAt(model, index);
        if (row && (row->isDownloaded() || row->isDownloading()))
            kept.insert(row->text());
        else if (row)
            outdated.append(row);
    }
    // Only these rows go: such a font may stand among the recent ones too.
    for (Row *row : qAsConst(outdated))
        removeRow(row);
    return kept;
}

QList<CloudFontList::Row *> CloudFontList::createOwnedRows(const QSet<QString> &listedNames)
{
    VOlFontController *controller = VOlFontController::instance();
    QList<Row *> rows;
    for (const VOlFontRecommendFont *font : controller->userDownloadedFonts()) {
        // Fonts that the host already has under this name get no cloud row.
        if (!font || listedNames.contains(font->m_fontName) || isHostFontNamed(font->m_fontName))
            continue;
        rows.append(controller->createGalleryFontItem(font->m_fontName, *font, false, false, false,
                                                      m_section.galleryModel()));
        rows.last()->setSkipHoverFlag(true);
        m_recommendations.replaceFont(font->m_fontName);
    }
    return rows;
}

void CloudFontList::onUserUnDownloadedItemClicked()
{
    const auto *row = qobject_cast<Row *>(sender());
    // The row stays connected after its font has been downloaded, and from then on a click on it
    // is no longer one on a missing font.
    if (row && !row->isDownloaded())
        m_events.onOnlineItemClicked(*row, kUndownloadedList);
}

// --- Fonts that come and go

void CloudFontList::addDownloadedFont(const QString &name)
{
    m_recommendations.replaceFont(name);
    VGalleryAbstractModel *model = m_section.galleryModel();
    if (!model)
        return;
    VxGalleryModelFontItem *listed = m_section.comboBox()->fontItemByName(name);
    auto *row = qobject_cast<Row *>(listed);
    // A hidden cloud row is a further weight of its family, and stays one.
    if (listed && !row && !listed->isVisible())
        removeRow(listed);
    // There is no cloud row when the name was not listed at all or only as a host font. A cloud
    // row that was already waiting for the download is reused in its place.
    if (!row) {
        row = VOlFontController::instance()->createGalleryFontItemByName(name, true, false, true, model);
        insertFontRow(row);
    }
    // The row itself hears of the end only after the font has been applied, too late for the recent fonts.
    row->setDownloaded(!row->isRecommendedRow());
    row->setHighLight(true);
    // No row stays current or hovered, which leaves the highlight to mark the new font.
    model->setCurrentIndex(-1);
    model->hoverIndex(-1);
    model->update();
}

void CloudFontList::onFontUnInstalled(const QString &name)
{
    const VGalleryAbstractModel *model = m_section.galleryModel();
    if (!model)
        return;
    // The six recommendation rows cannot be spared, and their font can be downloaded again.
    OnlineRows rows;
    // One font can have several rows, so the whole list is searched, and the removal waits until
    // the loop is done.
    for (int index = 0; index < model->count(); ++index) {
        Row *row = onlineRowAt(model, index);
        if (row && row->text() == name && !m_recommendations.contains(row))
            rows.append(row);
    }
    for (Row *row : qAsConst(rows))
        removeRow(row);
}

void CloudFontList::removeRow(VGalleryModelAbstractItem *row)
{
    // The family is left first, because this reads the row, which may not outlive its removal from
    // the list.
    if (const auto *online = qobject_cast<Row *>(row))
        leaveFamily(*online);
    m_section.galleryModel()->removeElement(row);
}

// The family's next weight becomes its row.
void CloudFontList::leaveFamily(const Row &row)
{
    VGalleryAbstractModel *family = row.ownerModel();
    VOlFontController *controller = VOlFontController::instance();
    if (!family || !controller)
        return;
    // The family's model holds a row of its own for the same font, and that one is removed here,
    // not the row of the list.
    family->removeElement(row.sameFontInFamily());
    // Counted after the removal, so a family that has lost its last weight loses its model too.
    // Otherwise the weight now at 0 is looked up in the drop-down and shown: when Light leaves a
    // family of Light, Regular and Bold, the row of Regular appears.
    if (family->count() == 0)
        controller->removeFamilyModel(row.m_fontFamily);
    else if (VxGalleryModelFontItem *next = m_section.comboBox()->fontItemByName(family->element(0)->text()))
        next->setVisible(true);
}

void CloudFontList::onRefreshOnlineFonts()
{
    QDir folder(vrt::dirs::officeHome());
    VOlFontController *controller = VOlFontController::instance();
    if (!folder.cd("plumeFonts") || !controller || !m_section.galleryModel())
        return;
    controller->updateFontDatas();

    const QHash<QString, VxGalleryModelFontItem *> rows = rowsByName();
    QSet<QString> installed;
    for (const QFileInfo &file : fontFilesIn(folder)) {
        // The file name without its last suffix is taken as the font's name, so Foo.Bold.ttf
        // stands for Foo.Bold.
        const QString name = file.completeBaseName();
        // A file called just .ttf has no base name and can match no font.
        if (name.isEmpty()) {
            VOlFontApplyHelper::tryRemoveFontFile(file.absoluteFilePath());
            continue;
        }
        VxGalleryModelFontItem *row = rows.value(name);
        // The host's slower look-up runs only when the table has no row for the name. Installing
        // is tried only when adoptRow returns false, and a font whose installation fails gets no
        // row.
        if (!adoptRow(row ? row : m_section.comboBox()->fontItemByName(name), name)
            && controller->installFont(name, {}, false))
            installed.insert(name);
    }
    if (!installed.isEmpty())
        addInstalledFonts(installed);
}

// The host's look-up walks the list, which is too slow to do for each file before each opening.
QHash<QString, VxGalleryModelFontItem *> CloudFontList::rowsByName() const
{
    const VGalleryAbstractModel *model = m_section.galleryModel();
    const int title = m_section.itemsLocator()->locateAllFontsTitle();
    QHash<QString, VxGalleryModelFontItem *> rows;
    // Without the heading the table stays empty. Going upwards, a later insert overwrites an
    // earlier one, so of two rows with the same name, at 20 and 50, the one at 20 is kept.
    for (int index = model->count() - 1; title >= 0 && index > title; --index) {
        auto *row = qobject_cast<VxGalleryModelFontItem *>(model->element(index));
        if (row)
            rows.insert(row->text(), row);
    }
    return rows;
}

void CloudFontList::addInstalledFonts(const QSet<QString> &names)
{
    for (const QString &name : names)
        m_recommendations.replaceFont(name);
    // The hidden rows of these names go before the new ones come, so that no hidden double is left
    // beside them.
    removeHiddenRows(names);

    QList<VOlFontVFTWrapper::VOlFontEnumData> families;
    // The families are collected first and get their rows after the enumeration has ended. A name
    // that the enumeration does not report gets no row, even though its file was installed.
    VOlFontVFTWrapper::enumFonts([&](const VOlFontVFTWrapper::VOlFontEnumData &family) {
        if (names.contains(family.name))
            families.append(family);
        return true;
    });
    for (const auto &family : qAsConst(families)) {
        insertFontRow(VOlFontController::instance()->createGalleryFontItemByName(
            family.name, family.isOpenType, false, true, m_section.galleryModel()));
    }
}

// A fixed row, such as a folded theme font, is only out of sight, and its owner still needs it.
void CloudFontList::removeHiddenRows(const QSet<QString> &names)
{
    const VGalleryAbstractModel *model = m_section.galleryModel();
    // Backwards, because rows are removed during the loop and those still to be visited must keep
    // their indexes.
    for (int index = model->count() - 1; index >= 0; --index) {
        auto *row = qobject_cast<VGalleryModelTextItem *>(model->element(index));
        if (row && !row->isVisible() && !row->isFixed() && names.contains(row->text()))
            removeRow(row);
    }
}
