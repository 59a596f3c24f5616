/*
 * Builds the list of a font search in stages: local matches first, then cloud matches, or
 * recommendations where the cloud has none or where nothing local matched and the cloud failed. A
 * new task for each search asks the questions, and its signals drive the stages. The request under
 * way is shown by a retryable row at the very end, and setTrailingState() changes that row and
 * m_state together; so the row has to be last when it is called, and has to go before further rows
 * are appended. Paging starts only from the idle state, which keeps requests from overlapping.
 */
#include "search/results/volfsearchfontgallerymodel.h"

#include "foundation/async/vcontextbinder.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "search/results/searchrows.h"
#include "search/results/volfontsearchtask.h"
#include "search/results/volfretryablemodelitem.h"

using Model = VOlfSearchFontGalleryModel;
using Task = VOlFontSearchTask;

namespace {

// Behind the title and the rows that always show.
constexpr int kFoldIndex = 1 + Model::kUnfoldedLocalRows;

QString titleText(const QString &name, qint64 number)
{
    return name + " (" + QString::number(number) + ")";
}

} // namespace

Model::VOlfSearchFontGalleryModel(QObject *parent) : VOlfGalleryModel(parent) {}

// Defined here, where Task is a complete type, as destroying the task that m_task owns requires.
Model::~VOlfSearchFontGalleryModel() = default;

void Model::startSearch(const QString &keyword, const QString &position)
{
    clear();
    m_state = State::SearchingLocal;
    m_localEmpty = false;
    m_cloudFailed = false;
    m_resultCount = 0;
    m_localFonts.clear();
    m_hiddenLocalRows.clear();

    // Replacing the task deletes the previous one, and with it any answer still on its way, so old
    // results cannot land in the new list.
    m_task = std::make_unique<Task>(keyword, position);
    connect(m_task.get(), &Task::sigFetchCloudFontFinished, this, &Model::onFetchCloudFontFinished);
    connect(m_task.get(), &Task::sigSearchLocalFinished, this, &Model::onSearchLocalFinished);
    connect(m_task.get(), &Task::sigSearchCloudFinished, this, &Model::onSearchCloudFinished);
    connect(m_task.get(), &Task::sigRecommendFontFinished, this, &Model::onRecommendFontFinished);
    // No signal follows a failed call, so the failure has to be announced here.
    if (FAILED(m_task->searchLocal()))
        emit sigInitFailed();
}

VOlfExpandableTitleModelItem *Model::expandableTitle() const
{
    // Null when the list starts with anything else, such as the plain title of a local section
    // that does not fold.
    return qobject_cast<VOlfExpandableTitleModelItem *>(element(0));
}

QVector<const PlumeFont *> Model::listedFonts() const
{
    QVector<const PlumeFont *> fonts;
    fonts.reserve(count() + m_localFonts.size());
    for (int index = 0; index < count(); ++index) {
        // Folded fonts have no rows yet and are put in where their rows would stand. If
        // kUnfoldedLocalRows were 3 and 10 fonts matched, index 4 is the spliter, and fonts 4 to
        // 10 are added before it.
        if (index == kFoldIndex) {
            // These pointers lead into m_localFonts, so they last only until the first unfolding
            // or the next search empties it.
            for (auto font = foldedFonts(); font != m_localFonts.cend(); ++font)
                fonts.append(&*font);
        }
        if (const VOlfGalleryModelItem *row = itemAt(index))
            fonts.append(row->fontData());
    }
    return fonts;
}

void Model::onSearchLocalFinished(const Result &keywordResult, const Result &aliasResult)
{
    const QList<PlumeFont> fonts = keywordResult.fonts + aliasResult.fonts;
    m_localEmpty = fonts.isEmpty();
    if (!m_localEmpty) {
        addLocalSection(fonts);
        emit sigInitSuccessed();
    }
    auto *cloudSection = new VOlfSearchCloudLoadingModelItem(this);
    connect(cloudSection, &VOlfRetryableModelItem::sigRetryClicked, this, &Model::onRetryInit);
    // Added below the local section, because fetchCloud() sets its state through the last row.
    addElement(cloudSection);
    m_cloudSection = cloudSection;
    fetchCloud();
}

void VOlfSearchFontGalleryModel::addLocalSection(const QList<PlumeFont> &fonts)
{
    // Counts the folded fonts as well, whether or not they ever get rows.
    m_resultCount += fonts.size();
    const bool folds = fonts.size() > kUnfoldedLocalRows;
    if (!folds) {
        addTitle(tr("Local Font"), fonts.size());
    } else {
        // Shared with the answer: one letter may match thousands of fonts, which are not copied.
        m_localFonts = fonts;
        auto *title = new VOlfExpandableTitleModelItem(titleText(tr("Local Font"), fonts.size()), this);
        connect(title, &VOlfExpandableTitleModelItem::sigStateChanged, this, &Model::onChangeLocalResult);
        addElement(title);
    }
    insertFontRows(count(), fonts.cbegin(), folds ? fonts.cbegin() + kUnfoldedLocalRows : fonts.cend());
    addSpliter();
}

void Model::onChangeLocalResult(bool expanded)
{
    if (!m_localFonts.isEmpty()) {
        // Rows for the folded fonts are made only at the first toggle; later ones just show or
        // hide them. Emptying m_localFonts first keeps listedFonts() from giving those fonts
        // twice, and the local copy keeps the iterators valid during the insertion.
        const QList<PlumeFont> fonts = std::exchange(m_localFonts, {});
        m_hiddenLocalRows = insertFontRows(kFoldIndex, fonts.cbegin() + kUnfoldedLocalRows, fonts.cend());
    }
    for (VOlfGalleryModelItem *row : qAsConst(m_hiddenLocalRows)) {
        // The rows are held by QPointer, so one that has been deleted meanwhile reads as null.
        if (row)
            row->setVisible(expanded);
    }
    updateGalleryView();
    emit sigStateChanged();
}

void Model::fetchCloud()
{
    // Has to come first: on a retry, recommendations may stand below the cloud section, and
    // setTrailingState() would not find it as the last row.
    dropRowsBelowCloudSection();
    m_cloudFailed = false;
    setTrailingState(State::LoadingCloud);
    if (FAILED(m_task->searchCloud()))
        onCloudFailed();
}

void VOlfSearchFontGalleryModel::onSearchCloudFinished(const Result &result)
{
    if (result.code != 0)
        return onCloudFailed();
    // The loading row stays for now and stands for the recommendations too, until they have
    // answered.
    if (result.total <= 0)
        return requestRecommend();

    setTrailingState(State::Idle);
    if (!result.fonts.isEmpty())
        emit sigInitSuccessed();
    addTitle(tr("Cloud Font"), result.total);
    addFontRows(result.fonts);
    // Takes the full number of matches, not just the first page: 12 local fonts and 340 in the
    // cloud make 352 at once, and later pages add nothing.
    m_resultCount += int(result.total);
    emit sigStateChanged();
}

// Without local matches the recommendations are asked for all the same, but the list does not say that
// nothing matched: the failed cloud section stands first, with its retry.
void Model::onCloudFailed()
{
    if (m_localEmpty) {
        m_cloudFailed = true;
        requestRecommend();
    } else {
        setTrailingState(State::CloudFailed);
    }
}

// The recommendations below a failed cloud section give way to what its retry brings.
void Model::dropRowsBelowCloudSection()
{
    if (!m_cloudSection)
        return;
    const int index = indexOf(m_cloudSection);
    if (index < 0 || index == count() - 1)
        return;
    // Removing from the end leaves the section's index valid. With the section at 0, a spliter, a
    // title and 5 fonts below it, the count falls from 8 to 1.
    while (count() > index + 1)
        removeElement(count() - 1);
    // Rows stand below it only when nothing local matched, so they were all that was counted.
    m_resultCount = 0;
}

void Model::requestRecommend()
{
    const auto announce = [task = m_task.get()](const Result &result) {
        emit task->sigRecommendFontFinished(result);
    };
    // Bound to the task, so recommendations for a search that has since been replaced are not
    // announced.
    Task::requestNoResultRecommend().then(vs_apartment::ui_sta(), VContextBinder(m_task.get(), announce));
}

void VOlfSearchFontGalleryModel::onRecommendFontFinished(const Result &result)
{
    if (result.code != 0) {
        // m_cloudFailed is left as it is, since onRetryInit() needs it to tell which requests to
        // repeat.
        setTrailingState(State::RecommendFailed);
        emit sigInitFailed();
        return;
    }
    // After a cloud failure the section stays on top with its retry; otherwise it is removed.
    // Either way this must precede the rows below, which would take its place as the last row.
    setTrailingState(m_cloudFailed ? State::CloudFailed : State::Idle);
    if (m_localEmpty && !m_cloudFailed) {
        addTitle(tr("match result"), 0);
        addElement(new VOlfNoSearchResultItem(this));
        emit sigLocalResultEmpty();
    }
    addSpliter();
    addTitle(tr("Recommend Font"), result.fonts.size());
    addFontRows(result.fonts);
    m_resultCount += result.fonts.size();
    emit sigInitSuccessed();
    emit sigStateChanged();
}

// When the cloud search failed before the recommendations did, the one retry asks for both again.
void Model::onRetryInit()
{
    // A cloud search that merely found nothing is not repeated; then only the recommendations are
    // asked for again. In any other state the click does nothing.
    if (m_state == State::CloudFailed || (m_state == State::RecommendFailed && m_cloudFailed)) {
        fetchCloud();
    } else if (m_state == State::RecommendFailed) {
        // While it loads, the row takes no further click.
        setTrailingState(State::LoadingCloud);
        requestRecommend();
    }
}

bool Model::canLoadNextPage() const
{
    // Being idle rules out a second request while one runs, and automatic paging after a failed
    // page, which waits for the retry. With 40 of 45 fonts fetched there is another page; at 45
    // there is none.
    return m_state == State::Idle && m_task && m_task->cloudFetched() < m_task->cloudTotal();
}

bool Model::loadNextPageItems()
{
    if (!canLoadNextPage() || !m_task->fetchMoreCloud(false))
        return false;
    // Set directly, because the row that setTrailingState() would look for is only added below.
    // The answer cannot come before that, as the task does not signal from inside the call.
    m_state = State::LoadingPage;
    auto *page = new VOlfSearchLoadingModelItem(this);
    connect(page, &VOlfRetryableModelItem::sigRetryClicked, this, &Model::onRetryFecthMore);
    addElement(page);
    return true;
}

void Model::onFetchCloudFontFinished(const Result &result)
{
    if (result.code != 0)
        return setTrailingState(State::PageFailed);
    // Takes the loading row away before the new fonts are appended, so they follow directly on the
    // previous page.
    setTrailingState(State::Idle);
    addFontRows(result.fonts);
    emit sigFetchMoreFinished(result.fonts.size());
}

void Model::onRetryFecthMore()
{
    // If the query has nothing more to give, no signal will come, so the row is left in its failed
    // state.
    if (m_task->fetchMoreCloud(false))
        setTrailingState(State::LoadingPage);
}

void Model::setTrailingState(State state)
{
    auto *row = qobject_cast<VOlfRetryableModelItem *>(element(count() - 1));
    // Without a retryable row at the end nothing changes, not even m_state.
    if (!row)
        return;
    m_state = state;
    if (state == State::Idle)
        return removeElement(row);
    const bool loading = state == State::LoadingCloud || state == State::LoadingPage;
    row->setState(loading ? VOlfRetryableModelItem::Loading : VOlfRetryableModelItem::Failed);
}

void Model::addTitle(const QString &name, qint64 number)
{
    addElement(new VOlfSearchTitleModelItem(titleText(name, number), this));
}

void Model::addSpliter()
{
    // Sections can therefore ask for a spliter without knowing what precedes them: recommendations
    // right after the local section reuse the one it ended with.
    if (qobject_cast<VOlfSearchSpliterModelItem *>(element(count() - 1)))
        return;
    auto *spliter = new VOlfSearchSpliterModelItem(this);
    spliter->setNewLine(true);
    spliter->setFixed(true);
    addElement(spliter);
}

QList<PlumeFont>::const_iterator Model::foldedFonts() const
{
    // A list that is not empty holds more than kUnfoldedLocalRows fonts, because addLocalSection()
    // fills it only when folding, so the offset stays in range.
    return m_localFonts.isEmpty() ? m_localFonts.cend() : m_localFonts.cbegin() + kUnfoldedLocalRows;
}

void Model::addFontRows(const QList<PlumeFont> &fonts)
{
    insertFontRows(count(), fonts.cbegin(), fonts.cend());
}

QVector<QPointer<VOlfGalleryModelItem>>
Model::insertFontRows(int index, QList<PlumeFont>::const_iterator font, QList<PlumeFont>::const_iterator end)
{
    VOlfMenuListController *controller = VOlfMenuListController::instance();
    // Rows are made by the menu list's controller; without one the section gets no rows, though
    // its title and the result count still include the fonts.
    if (!controller)
        return {};
    QVector<QPointer<VOlfGalleryModelItem>> rows;
    for (; font != end; ++font) {
        VOlfGalleryModelItem *row = controller->createGalleryModelItem(this, *font);
        row->setIndent(searchrow::kIndent);
        row->setPinState(VOlfGalleryModelItem::NeverPinnable);
        // Uses the keyword as it was typed, also for rows that were found through its alias.
        row->matchPinyin(m_task->keyword());
        row->setTypeIcon(controller->basePanelIconType());
        // Moving the index on with each row keeps the fonts in order, also when they go into the
        // middle of the list at the fold.
        insertElement(index++, row);
        rows.append(row);
    }
    return rows;
}
