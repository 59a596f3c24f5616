/*
 * Drives the ways of downloading a font through the user interface, behind the common interface of
 * Road. A road's open() must come first: it shows the place where fonts are offered and fills
 * m_fonts, which the other steps rely on to find their row, card or message. download() then
 * starts the transfer and runs the caller's steps while it is under way, showsFailure() reads the
 * outcome from the screen, and ask() can be used again as the retry. The store functions at the
 * end serve PageRoad and journeys that open the store themselves.
 */
#include "roads.h"

#include "faultjourney.h"
#include "foundation/host/vrt/vsettings.h"
#include "workbench/addon.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>

namespace {

QWidget *section(const QString &name)
{
    return ui::find("VOlfComponentView_" + name);
}

class MenuListRoad : public Road
{
public:
    using Road::Road;

    void open() override
    {
        m_journey.openFontBox();
        // Rows may arrive late, and those of installed fonts are dropped, so this waits until at
        // least one font is left that can be downloaded.
        ui::waitUntil([] { return !offered().isEmpty(); }, "a recommended font");
        m_fonts = QStringList{offered().first()};
    }

    void ask() override { user::click(row()); }

    bool showsFailure() const override
    {
        constexpr int kFailed = 3;
        return row().item->property("installState") == kFailed;
    }

private:
    static QStringList offered()
    {
        QStringList names = rowsOf("ViewOnline");
        names.erase(std::remove_if(names.begin(), names.end(), FaultJourney::isInstalled), names.end());
        return names;
    }

    // Found anew by name on each call, so no item is held while the list changes.
    ui::Row row() const { return ui::findRow(m_fonts.first(), section("ViewOnline")); }
};

class ClassicRoad : public Road
{
public:
    using Road::Road;

    void open() override
    {
        m_journey.openFontBox();
        ui::waitUntil([this] { return !m_journey.recommendations().isEmpty(); }, "a recommended font");
        m_fonts = QStringList{m_journey.recommendations().first()};
    }

    void ask() override
    {
        // A tip left from an earlier attempt could be taken for the outcome of this one.
        ui::waitUntil([] { return !ui::isShown("VOlFontGalleryTip"); }, "the last tip to fade");
        // The position is worked out at the time of the click, since recommended() takes an index
        // and the list may have changed since open().
        user::click(m_journey.recommended(m_journey.recommendations().indexOf(m_fonts.first())));
    }

    bool showsFailure() const override
    {
        return ui::showsText(QString("Download cloud font \"%1\" failed").arg(m_fonts.first()));
    }
};

class BatchRoad : public Road
{
public:
    using Road::Road;

    void open() override
    {
        m_journey.openFontBox();
        if (!ui::isShown(kPanel))
            user::click(ui::find("FontSetButton"));
        m_fonts.clear();
        // pickSet() is more than a test: each try overwrites m_fonts and m_rows, and the values of
        // the successful try are the ones that stay.
        ui::waitUntil([this] { return areSetsLaidOut() && pickSet(); }, "a font set");
    }

    void ask() override
    {
        ui::waitUntil([this] { return button(); }, "the batch button");
        // The set may lie below the visible part of the panel, where a click would miss its
        // button.
        ui::find<QScrollArea>("ViewsScrollArea", ui::find(kPanel))->ensureWidgetVisible(button());
        user::click(button());
    }

    bool showsFailure() const override { return button() && button()->property("text") == "Retry Download"; }
    bool appliesFont() const override { return false; }

private:
    static constexpr char kPanel[] = "VOlfMenuListFontsSetPanel";

    static QList<QWidget *> sets() { return ui::all("VOlfComponentView", ui::find(kPanel)); }

    static bool areSetsLaidOut()
    {
        // Before the layout has run, the sets share one position. A second set below the first
        // shows that the places are real.
        const QList<QWidget *> shown = sets();
        return shown.size() > 1 && shown[1]->y() > shown[0]->y();
    }

    bool pickSet()
    {
        for (const QWidget *set : sets()) {
            // m_rows keeps all rows of the set, m_fonts only those still to be installed. With
            // rows A, B, C and B installed, m_fonts becomes A, C. m_rows must be filled before
            // button() is called, because button() recognises the set by it.
            m_fonts = m_rows = ui::rowTexts(set);
            m_fonts.erase(std::remove_if(m_fonts.begin(), m_fonts.end(), FaultJourney::isInstalled),
                          m_fonts.end());
            if (!m_fonts.isEmpty() && button() && button()->property("text") == "Batch Download")
                return true;
        }
        return false;
    }

    // Looked up anew, because the panel may rebuild its sections.
    QWidget *button() const
    {
        for (const QWidget *set : sets()) {
            if (ui::rowTexts(set) == m_rows)
                return ui::all("VOlfBatchDownloadButton", set).value(0);
        }
        return nullptr;
    }

    QStringList m_rows;
};

class PageRoad : public Road
{
public:
    using Road::Road;

    void open() override
    {
        // Unlike a free font, this one needs the service's grant.
        m_fonts = QStringList{QString("Able %1").arg(QChar('A' + m_openings++))};
        // Each opening adds a font of its own, "Able A", then "Able B", so a font installed after
        // an earlier opening does not get in the way.
        service().addFont(m_fonts.first(), {{"vip", true}});
        openStore();
        // The page asks for the catalogue once it shows; a fault inflicted before the card is there would
        // fail the catalogue rather than the download.
        ui::findElement(card() + " button.tinted");
    }

    void ask() override
    {
        // Errors already on the page are marked, so that showsFailure() reports only one that
        // appears after this click.
        ui::evaluate("document.querySelectorAll('.error').forEach(text => text.dataset.seen = 1)");
        user::click(ui::findElement(card() + " button.tinted"));
    }

    bool showsFailure() const override
    {
        // The script is quoted in backticks because card() contains single quotes. Without a new
        // error it yields undefined, which does not equal the text.
        const QString script = "document.querySelector(`%1 .error:not([data-seen])`)?.textContent";
        return ui::evaluate(script.arg(card())) == "Download failed";
    }

    void close() override { closeStore(); }
    bool isModal() const override { return true; }

private:
    QString card() const { return QString("[data-font='%1']").arg(m_fonts.first()); }

    int m_openings = 0;
};

class FontDialogRoad : public Road
{
public:
    using Road::Road;

    void open() override
    {
        // The first opening only fills the cache.
        const QString key = "glyphora/" + QCoreApplication::applicationName() + "/fontdlg/recommendlist";
        if (!VCCPluginsSettings().contains(key)) {
            openDialog();
            ui::waitUntil([&] { return VCCPluginsSettings().contains(key); }, "the online fonts");
            close();
        }
        auto *box = ui::find<QComboBox>("latinFontCombo", openDialog());
        // The entry after the "Online Fonts" heading is the first online font: with the heading at
        // 4, row 5 is chosen.
        const int row = box->findText("Online Fonts") + 1;
        m_fonts = QStringList{box->itemText(row)};
        box->setCurrentIndex(row);
        // Qt emits activated() only when a user chooses, not for setCurrentIndex(), so it is sent
        // by hand.
        emit box->activated(row);
    }

    void download(const std::function<void()> &meanwhile) override
    {
        bool done = false;
        // The click returns only once the download dialog has ended, and no wait of ours runs meanwhile.
        QTimer patience;
        // The timer fires in the event loop that runs while the click is blocked, so a dialog that
        // never ends is still given up. It starts after the caller's steps, which therefore do not
        // use up its time.
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout,
                         [] { ui::giveUp("Waited in vain for the download dialog to end"); });
        // Has to be registered before the click on OK, which does not return while the dialog is
        // up.
        ui::whenShown("VOlFontDownloadDlg", [&](QWidget *) {
            meanwhile();
            done = true;
            patience.start(ui::kPatienceMs);
        });
        user::click(ui::findText("OK", ui::find(kDialog)));
        ui::waitUntil([&] { return done; }, "the download dialog");
    }

    // Serves only as the retry here, since download() starts with the OK button instead.
    void ask() override { user::click(ui::find("tipsLabel")); }
    bool showsFailure() const override { return ui::find<QLabel>("namesLabel")->text() == "Download failed"; }

    void close() override
    {
        // OK may have closed the dialog already, and then there is nothing to cancel.
        if (ui::isShown(kDialog))
            user::click(ui::findText("Cancel", ui::find(kDialog)));
        ui::waitUntil([] { return !ui::isShown(kDialog); }, "the Font dialog to close");
    }

    bool isModal() const override { return true; }

private:
    static constexpr char kDialog[] = "VxShellDialog";

    static QWidget *openDialog()
    {
        user::chooseMenu({"Format", "Font…"});
        return ui::find(kDialog);
    }
};

} // namespace

// A name that matches none of the comparisons gives the menu list. The road keeps a reference to
// the journey, which must outlive it.
std::unique_ptr<Road> Road::make(const QString &name, FaultJourney &journey)
{
    if (name == "classic")
        return std::make_unique<ClassicRoad>(journey);
    if (name == "batch")
        return std::make_unique<BatchRoad>(journey);
    if (name == "page")
        return std::make_unique<PageRoad>(journey);
    if (name == "dialog")
        return std::make_unique<FontDialogRoad>(journey);
    return std::make_unique<MenuListRoad>(journey);
}

void Road::download(const std::function<void()> &meanwhile)
{
    // Relies on a click that returns at once. A road whose click blocks has to override this, as
    // FontDialogRoad does.
    ask();
    meanwhile();
}

void Road::close()
{
    if (ui::isShown("VPopupWidget"))
        m_journey.closeFontBox();
}

int Road::installedCount() const
{
    // Fonts picked by open() are counted as they stand now, so a partly finished batch gives a
    // number between 0 and the size of m_fonts.
    return int(std::count_if(m_fonts.begin(), m_fonts.end(), FaultJourney::isInstalled));
}

QStringList rowsOf(const QString &section)
{
    // A section that is not there yet gives an empty list, so callers can poll this while the menu
    // builds up.
    const QWidget *shown = ui::all("VOlfComponentView_" + section).value(0);
    return shown ? ui::rowTexts(shown) : QStringList();
}

void openStore()
{
    QMetaObject::invokeMethod(workbench::addon::bridge(), "showOnlineMissFontDlg", Q_ARG(QStringList, {}));
    // While the document is missing or not marked ready, the script's result converts to false and
    // the wait goes on.
    ui::waitUntil([] { return ui::evaluate("document.documentElement?.dataset.ready").toBool(); },
                  "the page");
    user::click(ui::findElement("a[href='#/']"));
    ui::findElement("a.current[href='#/']");
}

void closeStore()
{
    // Without a close button this only waits, so it can also be called when the store is already
    // closed.
    if (QWidget *button = ui::all("webCloseButton").value(0))
        user::click(button);
    ui::waitUntil([] { return !ui::isShown("VOlFontWebpageWidget"); }, "the store to close");
}
