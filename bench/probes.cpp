#include "bench/probes.h"

#include "bench/families.h"
#include "bench/references.h"
#include "bench/stopwatch.h"
#include "envelope/envelope.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgalleryview.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxview.h"
#include "host/nuo/fonttable.h"
#include "host/vshell/gallery/fontcommand.h"
#include "missingfonts/vxmissfontinfomanager.h"
#include "support/journey/desktop.h"
#include "support/testdocuments.h"
#include "workbench/addon.h"
#include "workbench/fontdialog/fontdialog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFontComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {

constexpr int kReopenings = 5;
constexpr int kScrolledPages = 5;
// Beyond the rows that the list makes near the view.
constexpr int kJumpedPages = 4;
// Far longer than drawing the names down past the far jump takes with 40,000 families.
constexpr int kDrawAheadPatienceMs = 90000;
constexpr int kLookEveryMs = 50;
// The first is in most names, the others in a tenth to a half of them.
constexpr char kLetters[] = "armtv";
// The first letter follows the click into the box by as long as a quick typist takes.
constexpr int kFirstLetterAfterClickMs = 40;
constexpr int kMissingRunsPerPage = 12;
constexpr int kBytesPerSecond = 100'000'000 / 8;
constexpr char kFontFiles[] = "/files/fonts/";
// For a missing font or a Chinese line, as in the samples, Qt searches 10,000 families for seconds at the
// start.
constexpr char kLetter[] = "<p>The quick brown fox jumps over the lazy dog.</p>";
constexpr char kGuideBubble[] = "guidebubble";
constexpr char kDownloadBubble[] = "downloadbubble";
constexpr char kAllFonts[] = "ViewAll";
constexpr char kOnlineFonts[] = "ViewOnline";
// Sorts before every generated family, so that its row is among the first that All Fonts shows.
constexpr char kInstalledFamily[] = "Aalto Grotesk";

void report(const QString &name, double value)
{
    std::printf("%s%s %f\n", Probes::kSamplePrefix, qPrintable(name), value);
}

WidgetTest is(const QWidget *awaited)
{
    return [awaited](QWidget *widget) { return widget == awaited; };
}

// They show once in a user's life, as if the user had seen them.
void spendBubbles(const QStringList &names)
{
    for (const QString &name : names)
        vrt::vcc::flushWrite("zedadedor/plugins/glyphora/v2/" + name, false);
}

bool hasShownRow(const VGalleryView *view)
{
    for (int index = 0; index < view->model()->count(); ++index) {
        if (!view->itemGemetry(index).isEmpty())
            return true;
    }
    return false;
}

QWidget *sectionAround(QWidget *widget, const QString &section)
{
    const QString name = "VOlfComponentView_" + section;
    while (widget && widget->property("qtspyName") != name)
        widget = widget->parentWidget();
    return widget;
}

bool isInList(QWidget *widget)
{
    while (widget && widget->property("qtspyName") != "VOlfMenuListView")
        widget = widget->parentWidget();
    return widget;
}

// The guide bubble, or a widget in it.
bool isInGuideBubble(QWidget *widget)
{
    while (widget && widget->property("qtspyName") != "VGuideBubbleWidget")
        widget = widget->parentWidget();
    return widget;
}

// A gallery of the menu list's section, painted with rows in it: the section as a user sees it.
WidgetTest paintsRowsOf(const QString &section)
{
    return [section](QWidget *widget) {
        const auto *view = qobject_cast<VGalleryView *>(widget);
        return view && view->model() && sectionAround(widget, section) && hasShownRow(view);
    };
}

// The page that a section shows when its fonts could not be fetched.
WidgetTest showsFailureOf(const QString &section)
{
    return [section](QWidget *widget) {
        return widget->inherits("VOlfLoadingStatusWidget") && sectionAround(widget, section)
               && ui::showsText("page loading failed", widget);
    };
}

// A real host is installed with the server's key; the stand-in would make one at the first request.
void installServiceKey()
{
    const QDir kept(TestProfile::buildFolder() + "/bench-key");
    envelope::publicKey(kept.path());
    for (const QString &file : kept.entryList(QDir::Files))
        QFile::copy(kept.filePath(file), TestProfile::current().path(file));
}

void loadAddon()
{
    if (!workbench::addon::load())
        ui::giveUp("The add-on did not load");
    settle();
}

QString namesFolder()
{
    return VOlFontPath::getFontCachePath() + "names";
}

// The subsets of the names of fonts that are not installed.
QString subsetsFolder()
{
    return VOlFontPath::getFontCachePath() + "subset";
}

// The rows of the section that a gallery shows now; Online Fonts has two sections, one of them hidden.
QStringList shownRowTexts(const QString &section)
{
    QStringList texts;
    for (QWidget *widget : ui::all("VOlfComponentView_" + section)) {
        const auto *rows = widget->isVisible() ? ui::find<VGalleryView>("VGalleryView", widget) : nullptr;
        for (int index = 0; rows && rows->isVisible() && index < rows->model()->count(); ++index) {
            if (!rows->itemGemetry(index).isEmpty())
                texts << rows->model()->element(index)->text();
        }
    }
    return texts;
}

// The ids of the catalogue's fonts, by their names.
using FontIds = QHash<QString, QString>;

FontIds catalogueIds()
{
    FontIds ids;
    for (const QJsonObject &font : service().fonts())
        ids.insert(font["name"].toString(), QString::number(font["id"].toVariant().toLongLong()));
    return ids;
}

// A cloud font's name is drawn from its subset once the file is there, and when it arrives the rows are
// painted again. The file is named for the MD5 of the font's id and the text that it holds, the whole name.
bool haveSubsets(const FontIds &ids, const QStringList &names)
{
    const auto hasSubset = [&ids](const QString &name) {
        const QByteArray file = QCryptographicHash::hash(QString("%1_%2").arg(ids.value(name), name).toUtf8(),
                                                         QCryptographicHash::Md5)
                                    .toHex();
        return ids.contains(name) && QFileInfo::exists(subsetsFolder() + '/' + file + ".subset");
    };
    return !names.isEmpty() && std::all_of(names.cbegin(), names.cend(), hasSubset);
}

// Online Fonts shows its rows, each name in its own face.
std::function<bool()> showsOnlineFontsInTheirFaces()
{
    return [ids = catalogueIds()] { return haveSubsets(ids, shownRowTexts(kOnlineFonts)); };
}

// As the files were: the pictures of names are kept under the times of the files that they were drawn from.
void copyFolder(const QString &from, const QString &to)
{
    QDir(to).removeRecursively();
    for (QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString target = to + it.next().mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile copy(target);
        if (!QFile::copy(it.filePath(), target) || !copy.open(QIODevice::ReadWrite)
            || !copy.setFileTime(it.fileInfo().lastModified(), QFileDevice::FileModificationTime))
            ui::giveUp("Cannot copy " + it.filePath());
    }
}

// The pictures of names kept in the folder.
int pictureCount(const QString &folder)
{
    int count = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++count;
    return count;
}

QScrollBar *listScrollBar(QWidget *box)
{
    return ui::find<QScrollArea>("ViewsScrollArea", box)->verticalScrollBar();
}

// Where the list stands after the pages that a probe scrolls and the far jump from there.
int farJumpTarget(const QScrollBar *bar)
{
    return std::min(bar->maximum(), (kScrolledPages + kJumpedPages) * bar->pageStep());
}

double medianOf(int count, const std::function<double()> &measure)
{
    QVector<double> times;
    while (times.size() < count)
        times << measure();
    return median(times);
}

// The list scrolls by pages, resting between them as a reader does; the median of the pages' times.
double scrollPages(QScrollBar *bar)
{
    const auto scroll = [bar] {
        settle();
        return timeUntilPainted([bar] { bar->triggerAction(QScrollBar::SliderPageStepAdd); },
                                paintsRowsOf(kAllFonts));
    };
    return medianOf(kScrolledPages, scroll);
}

// From where the pages left the list, beyond the rows that it has made near the view.
double timeFarJump(QScrollBar *bar)
{
    settle();
    const double time = timeUntilPainted(
        [bar] { bar->setValue(bar->value() + kJumpedPages * bar->pageStep()); }, paintsRowsOf(kAllFonts));
    if (bar->value() != farJumpTarget(bar))
        ui::giveUp("The far jump did not end where the process that kept the names looked for it");
    return time;
}

// As a user who once had the box open for a moment: the list draws the names ahead while it is idle, and the
// rest ends once it has drawn those that the far jump shows, and a page more. The list draws them in its
// order, a picture for each, so the pictures kept count how far it has come; the pictures of the other
// sections' rows, a few, are within the page more.
void restUntilDrawnAheadPastFarJump(QWidget *box)
{
    const QScrollBar *bar = listScrollBar(box);
    const auto *rows =
        ui::find<VGalleryView>("VGalleryView", ui::find("VOlfComponentView_" + QString(kAllFonts)));
    const VGalleryModelAbstractItem *row = rows->model()->element(1);
    const int pitch = row->sizeHint().height() + row->vSpace();
    const QWidget *content = ui::find<QScrollArea>("ViewsScrollArea", box)->widget();
    const int listTop = rows->mapTo(content, QPoint()).y();
    const int pageOfRows = bar->pageStep() / pitch + 1;
    const int lastShown = (farJumpTarget(bar) + bar->pageStep() - listTop) / pitch;
    // The names of Online Fonts are kept as well.
    const int awaited = lastShown + 1 + pageOfRows + shownRowTexts(kOnlineFonts).size();

    // Not ui::waitUntil(), whose waiting sleeps between looks and would slow the drawing down. The timer
    // wakes the loop should the drawing stop.
    QTimer wakeUp;
    wakeUp.start(kLookEveryMs);
    QElapsedTimer rest;
    rest.start();
    QElapsedTimer sinceLook;
    sinceLook.start();
    for (int kept = pictureCount(namesFolder()); kept < awaited;) {
        if (rest.elapsed() > kDrawAheadPatienceMs)
            ui::giveUp(
                QString("The open list had kept %1 names after %2 s, short of the %3 down past the far jump")
                    .arg(kept)
                    .arg(kDrawAheadPatienceMs / 1000)
                    .arg(awaited));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (sinceLook.elapsed() >= kLookEveryMs) {
            sinceLook.restart();
            kept = pictureCount(namesFolder());
        }
    }
    report("drawn_ahead", rest.elapsed());
}

struct Keystrokes
{
    // The very first letter typed, which finds everything cold.
    double first = 0;
    // Of all letters, the first among them.
    double mean = 0;
};

// The time from a key to what it shows, given the key's action and whether it is the first letter typed.
using LetterTime = std::function<double(const std::function<void()> &type, bool first)>;

Keystrokes timeKeystrokes(QLineEdit *edit, const LetterTime &timeLetter)
{
    const QByteArray letters = kLetters;
    Keystrokes times;
    double total = 0;
    for (const char letter : letters) {
        if (letter == letters.front()) {
            user::click(edit);
            edit->clear();
            QTest::qWait(kFirstLetterAfterClickMs);
        } else {
            settle();
        }
        const double time = timeLetter([&] { QTest::keyClick(edit, letter); }, letter == letters.front());
        if (letter == letters.front())
            times.first = time;
        total += time;
        settle();
        QTest::keyClick(edit, Qt::Key_Backspace);
    }
    times.mean = total / letters.size();
    return times;
}

void reportKeystrokes(const QString &prefix, const Keystrokes &times)
{
    report(prefix + "keystroke", times.mean);
    report(prefix + "first_letter", times.first);
}

bool showsLocalResults(QWidget *widget)
{
    const auto *view = qobject_cast<VGalleryView *>(widget);
    const VGalleryModelAbstractItem *firstFont = view ? view->model()->element(1) : nullptr;
    return firstFont && view->window()->inherits("VOlfCompleterListView")
           && standin::FontTable::instance()->contains(firstFont->text());
}

// What the results of a letter show a user: the installed matches, and the cloud matches below them.
class LetterResults
{
public:
    LetterResults() : m_ids(catalogueIds()) {}

    // A paint of the results that shows the installed matches; the view is the one looked at from then on.
    bool showsLocalRows(QWidget *widget)
    {
        if (!showsLocalResults(widget))
            return false;
        m_view = static_cast<VGalleryView *>(widget);
        return true;
    }

    // Whether the installed matches shown look otherwise than when this was last asked: a name that comes
    // into its own face after the results' first paint moves the end of the letter to that paint.
    bool localRowsChanged()
    {
        QVector<QImage> rows;
        for (const int index : shownRows()) {
            if (standin::FontTable::instance()->contains(m_view->model()->element(index)->text()))
                rows << m_view->grab(m_view->itemGemetry(index).translated(0, -m_view->viewPort())).toImage();
        }
        return std::exchange(m_localRows, rows) != rows;
    }

    // Every cloud match shown is in its own face.
    bool cloudRowsInTheirFaces() const
    {
        QStringList cloudNames;
        for (const int index : shownRows()) {
            const QString name = m_view->model()->element(index)->text();
            if (m_ids.contains(name) && !standin::FontTable::instance()->contains(name))
                cloudNames << name;
        }
        return haveSubsets(m_ids, cloudNames);
    }

private:
    // The rows within the part of the view that the results window shows.
    QVector<int> shownRows() const
    {
        QVector<int> rows;
        const QRegion shown = m_view ? m_view->visibleRegion() : QRegion();
        for (int index = 0; m_view && index < m_view->model()->count(); ++index) {
            const QRect row = m_view->itemGemetry(index).translated(0, -m_view->viewPort());
            if (!row.isEmpty() && shown.intersects(row))
                rows << index;
        }
        return rows;
    }

    const FontIds m_ids;
    QPointer<VGalleryView> m_view;
    QVector<QImage> m_localRows;
};

QString documentLackingFonts(int pages)
{
    QString html;
    for (int page = 1; page <= pages; ++page) {
        html +=
            QString("<aside data-page=\"%1\">%2</aside>").arg(page).arg(testdocuments::span("Gone", "box"));
        html += page == 1 ? "<p>" : "<p style=\"page-break-before: always\">";
        for (int run = 0; run < kMissingRunsPerPage; ++run)
            html += "Some plain words and " + testdocuments::span(QString("Gone %1").arg(run), "others. ");
        html += "</p>";
    }
    return html;
}

} // namespace

QStringList Probes::allBubbles()
{
    return {kGuideBubble, kDownloadBubble};
}

void Probes::startWithFamilies(const QString &sample, const QStringList &spentBubbles)
{
    qputenv("FONTCONFIG_FILE", QFile::encodeName(families::configuration(m_size)));
    installServiceKey();
    const QString letter = profile().path("letter.html");
    writeFile(letter, kLetter);
    start("orb", sample.isEmpty() ? letter : sample);
    if (standin::FontTable::instance()->count() < m_size)
        ui::giveUp("Generated fonts are missing: remove bench-fonts from the build folder");
    spendBubbles(spentBubbles);
    m_guideBubbleDue = !spentBubbles.contains(kGuideBubble);
    settle();
}

// The ribbon's own font box then never meets the add-on, so the box that a probe makes is the first in the
// process, and pays for all that the boxes share.
void Probes::startWithoutAddon(const QStringList &spentBubbles)
{
    options.loadAddon = false;
    startWithFamilies({}, spentBubbles);
}

VxGalleryFontComboBox *Probes::createFontBox()
{
    VxGalleryFontComboBox *box = window()->fontCommand()->createBox(FontCommand::BoxForm::ToolBar, window());
    place(box);
    return box;
}

void Probes::place(QWidget *box)
{
    const QWidget *model = window()->findChild<QWidget *>("FontBox");
    box->setGeometry({model->mapTo(window(), {}), model->size()});
    box->show();
}

VxGalleryFontComboBox *Probes::timeFirstOpening(const QString &suffix, BoxMade made)
{
    const QStringList samples = {"open" + suffix, "online" + suffix, "complete" + suffix};
    // The first showing of the guide bubble has been seen to block for minutes with 40,000 families.
    const auto cutOff = [samples](const Times &taken, const Times &atLeast) {
        for (int index = 0; index < samples.size(); ++index) {
            if (taken[index])
                report(samples[index], *taken[index]);
            if (!atLeast[index])
                continue;
            report(samples[index], *atLeast[index]);
            std::printf("%s%s\n", kCutOffPrefix, qPrintable(samples[index]));
        }
    };
    // The guide bubble of a new profile is part of what the user sees, so the box is complete once it is
    // painted as well.
    const auto bubblePainted = std::make_shared<bool>(!m_guideBubbleDue);
    const WidgetTest countsForComplete = [bubblePainted](QWidget *widget) {
        if (!isInGuideBubble(widget))
            return isInList(widget);
        *bubblePainted = true;
        return true;
    };
    const auto isComplete = [bubblePainted, inTheirFaces = showsOnlineFontsInTheirFaces()] {
        return *bubblePainted && inTheirFaces();
    };
    VxGalleryFontComboBox *box = nullptr;
    // As a suite makes its box with its window: the box, and what is built when it is idle, are ready.
    if (made == BoxMade::Ahead) {
        box = createFontBox();
        settle();
    }
    const Times times = timesUntilPainted(
        [&] {
            if (!box)
                box = createFontBox();
            box->showPopup();
        },
        {{paintsRowsOf(kAllFonts)}, {paintsRowsOf(kOnlineFonts), showsFailureOf(kOnlineFonts)}}, cutOff,
        {{countsForComplete, isComplete}});
    if (!times[0])
        ui::giveUp("All Fonts was never painted");
    report(samples[0], *times[0]);
    // A run without them leaves the medians out, and the table says that they could not be measured.
    if (times[1])
        report(samples[1], *times[1]);
    else
        std::printf("Online Fonts had no rows: it failed, or took more than %d ms\n", ui::kPatienceMs);
    if (times[2])
        report(samples[2], *times[2]);
    else if (times[1])
        std::printf("Online Fonts did not show its names in their faces within %d ms\n", ui::kPatienceMs);
    return box;
}

// As after an installation in an earlier process, whose profile this one stands for.
void Probes::installFontThroughHost(const QString &family)
{
    const QString file = families::writeFont(family, profile().path());
    if (!standin::FontTable::instance()->install(family, file))
        ui::giveUp("The host did not install " + family);
    // A host loads its fonts before it draws its window, so the window is drawn again with the font there.
    window()->update();
    settle();
}

bool Probes::listsAllFamilies(QWidget *widget) const
{
    const auto *view = qobject_cast<VGalleryView *>(widget);
    return view && view->model()->count() >= m_size;
}

// A new user's first opening: the guide bubble has yet to show.
void Probes::menuList()
{
    startWithoutAddon({});
    loadAddon();

    VxGalleryFontComboBox *box = timeFirstOpening({}, BoxMade::InTheTimedStep);
    const WidgetTest isAllFonts = paintsRowsOf(kAllFonts);
    ui::find("VOlfMenuListWidget");
    settle();

    const auto reopen = [&] {
        box->hidePopup();
        settle();
        return timeUntilPainted([box] { box->showPopup(); }, isAllFonts);
    };
    report("reopen", medianOf(kReopenings, reopen));

    QScrollBar *bar = listScrollBar(box);
    report("scroll", scrollPages(bar));
    report("jump", timeFarJump(bar));
}

QString Probes::keptFolder(const QString &kept) const
{
    return QString("%1/bench-%2-%3").arg(TestProfile::buildFolder(), kept).arg(m_size);
}

void Probes::restoreWhatAnEarlierProcessKept()
{
    copyFolder(keptFolder("names"), namesFolder());
    copyFolder(keptFolder("subsets"), subsetsFolder());
}

void Probes::openWithKeptNames(const QString &suffix)
{
    restoreWhatAnEarlierProcessKept();
    loadAddon();
    timeFirstOpening(suffix, BoxMade::Ahead);
    ui::find("VOlfMenuListWidget");
    settle();
}

// Opens the list without timing it, and lets the process come to rest.
VxGalleryFontComboBox *Probes::openListAtRest()
{
    VxGalleryFontComboBox *box = createFontBox();
    timeUntilPainted([box] { box->showPopup(); }, paintsRowsOf(kAllFonts));
    ui::find("VOlfMenuListWidget");
    settle();
    return box;
}

void Probes::keepNames()
{
    startWithoutAddon();
    loadAddon();
    restUntilDrawnAheadPastFarJump(openListAtRest());
    ui::waitUntil(showsOnlineFontsInTheirFaces(), "Online Fonts to show its names in their faces");
    copyFolder(namesFolder(), keptFolder("names"));
    copyFolder(subsetsFolder(), keptFolder("subsets"));
}

// The benchmark spends a process that keeps the names beforehand. The profile is new, so the guide bubble
// shows, as it does in a user's first opening.
void Probes::menuListLater()
{
    startWithoutAddon({});
    openWithKeptNames("_later");
}

void Probes::menuListLaterBubbleSpent()
{
    startWithoutAddon({kGuideBubble});
    openWithKeptNames("_later_spent");
}

// The names kept are those of the process before, which lacked the font.
void Probes::menuListAfterChange()
{
    startWithoutAddon({});
    installFontThroughHost(kInstalledFamily);
    openWithKeptNames("_after_change");
    QCOMPARE(ui::rowTexts(ui::find("VOlfComponentView_" + QString(kAllFonts))).value(0),
             QString(kInstalledFamily));
}

// A user who has had the box open before, and jumps as far as in the first process ever.
void Probes::menuListLaterJump()
{
    startWithoutAddon();
    restoreWhatAnEarlierProcessKept();
    loadAddon();
    QScrollBar *bar = listScrollBar(openListAtRest());
    scrollPages(bar);
    const int kept = pictureCount(namesFolder());
    report("jump_later", timeFarJump(bar));
    if (pictureCount(namesFolder()) != kept)
        ui::giveUp("The far jump drew names that the process before had not drawn ahead");
}

void Probes::memory()
{
    startWithoutAddon();
    // Free memory that is still resident would hide what the add-on takes.
    malloc_trim(0);
    const double residentBefore = residentKb();
    const double heapBefore = heapKb();
    loadAddon();
    // All Fonts lists every family once it is painted, but makes only the rows near the view.
    timeUntilPainted([this] { createFontBox()->showPopup(); }, paintsRowsOf(kAllFonts));
    settle();
    report("resident", residentKb() - residentBefore);
    // Small blocks also fill holes in pages that were resident already.
    report("heap", heapKb() - heapBefore);
}

void Probes::qtComboBox()
{
    startWithoutAddon();
    QFontComboBox *box = nullptr;
    const auto open = [&] {
        box = new QFontComboBox(window());
        place(box);
        box->showPopup();
    };
    const auto paintsRows = [&](QWidget *widget) {
        return box && box->count() >= m_size && widget == box->view()->viewport();
    };
    report("qt_open", timeUntilPainted(open, paintsRows));

    // The popup scrolls and jumps by pages as the menu list does, to rows whose faces were never drawn.
    QScrollBar *bar = box->view()->verticalScrollBar();
    for (int page = 0; page < kScrolledPages; ++page) {
        settle();
        timeUntilPainted([bar] { bar->triggerAction(QScrollBar::SliderPageStepAdd); }, paintsRows);
    }
    settle();
    report("qt_jump",
           timeUntilPainted([bar] { bar->setValue(bar->value() + kJumpedPages * bar->pageStep()); },
                            paintsRows));
    box->hidePopup();
}

// A letter ends with the last paint that changes a shown installed match; the first letter's cloud matches,
// which the reference lacks, are timed apart, until the last paint once their names are in their faces.
void Probes::search()
{
    startWithFamilies();
    QLineEdit *edit = fontBox()->lineEdit();
    std::optional<double> firstCloud;
    const auto timeLetter = [&firstCloud](const std::function<void()> &type, bool first) {
        LetterResults results;
        const WidgetTest showsLocalRows = [&results](QWidget *widget) {
            return results.showsLocalRows(widget);
        };
        QVector<LastPaint> ends = {
            {showsLocalRows, [] { return true; }, [&] { return results.localRowsChanged(); }}};
        if (first)
            ends.append({showsLocalRows, [&results] { return results.cloudRowsInTheirFaces(); }});
        const Times times = timesUntilPainted(type, {{showsLocalRows}}, {}, ends);
        if (!times[1])
            ui::giveUp("The letter's installed matches were never painted");
        if (first)
            firstCloud = times.value(2);
        return *times[1];
    };
    reportKeystrokes("", timeKeystrokes(edit, timeLetter));
    if (firstCloud)
        report("first_letter_cloud", *firstCloud);
    else
        std::printf("The first letter's cloud matches were not in their faces within %d ms\n",
                    ui::kPatienceMs);
}

void Probes::qtFilter()
{
    startWithoutAddon();
    FilteredFontList list;
    const WidgetTest paintsList = is(list.view()->viewport());
    timeUntilPainted([&list] { list.show(); }, paintsList);
    const LetterTime timeLetter = [&paintsList](const std::function<void()> &type, bool) {
        return timeUntilPainted(type, paintsList);
    };
    reportKeystrokes("qt_", timeKeystrokes(list.edit(), timeLetter));
}

void Probes::classicList()
{
    setRemote("70356", "IsEnableMenuListV2", false);
    startWithoutAddon();
    loadAddon();
    VxGalleryFontComboBox *box = nullptr;
    const double time = timeUntilPainted([&] { (box = createFontBox())->showPopup(); },
                                         [this](QWidget *widget) { return listsAllFamilies(widget); });
    QVERIFY(box->onlineFonts() && box->onlineFonts()->inherits("VOlFont"));
    report("classic", time);
}

void Probes::fontDialog()
{
    startWithFamilies();
    workbench::FontDialog *dialog = nullptr;
    const double time =
        timeUntilPainted([&] { (dialog = new workbench::FontDialog(window()))->present(); },
                         [&](QWidget *widget) { return widget == dialog && dialog->isVisible(); });
    const QComboBox *latin = ui::find<QComboBox>("latinFontCombo", dialog);
    QVERIFY(latin->model()->inherits("VOlFontListModel") && latin->count() >= m_size);
    report("dialog", time);
    dialog->reject();
}

void Probes::missingFonts()
{
    options.loadAddon = false;
    start();
    // The first question loads a host library, whatever the document.
    const auto manager = createMissFontInfoManager(document());
    manager->missFonts(document());

    Document *lacking = testdocuments::writer(documentLackingFonts(m_size));
    window()->addDocument(lacking);
    settle();
    QCOMPARE(lacking->pageCount(), m_size);
    QStringList fonts;
    QVariantList pages;
    const double time = timeOf([&] {
        fonts = manager->missFonts(lacking);
        pages = manager->missFontPageIndexes(lacking);
    });
    QCOMPARE(fonts.size(), kMissingRunsPerPage + 1);
    QCOMPARE(pages.size(), (kMissingRunsPerPage + 1) * m_size);
    report("missing", time);
}

void Probes::cloudFont()
{
    // The sample lacks this font, so the list offers it.
    const QString name = "Lobster Two";
    service().addFont(name, {}, "gbsn00lp.ttf");
    startWithFamilies("welcome.html");
    signIn();
    QVERIFY(document()->selectText("quick brown fox"));
    const QWidget *popup = openFontBox();
    settle();
    user::hover(ui::findRow(name, popup));
    settle();
    service().addFault({}, {{"bytesPerSecond", kBytesPerSecond}});

    const QWidget *page = document()->widget()->findChild<QGraphicsView *>()->viewport();
    const auto click = [] {
        for (const bool pressed : {true, false})
            Desktop::current().setButton(Desktop::LeftButton, pressed);
    };
    const double time = timeUntilPainted(click, [&](QWidget *widget) {
        return widget == page && document()->currentFontFamily() == name
               && standin::FontTable::instance()->contains(name);
    });
    QVERIFY(glyphFamilies().contains(name));
    report("click", time);

    settle();
    const QString path = service().requests(kFontFiles).value(0).path;
    ServiceControl::Reply reply;
    const double transferTime = timeOf([&] { reply = service().call("GET", path); });
    QCOMPARE(reply.status, 200);
    report("transfer", transferTime);
}
