/*
 * Looks at the running application as a user would, and finds visible widgets, list rows and
 * elements of web pages. The searches that wait repeat a cheap look through waitUntil(), which
 * keeps the event loop turning so that the application can get on. Rows and page elements must
 * also be seen twice in the same place before they are returned, so that a click will hit them. A
 * wait that runs out goes to giveUp(), which records the failure and ends the process, so callers
 * need not check for null.
 */
#include "support/journey/ui.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "support/journey/journey.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWebEngineView>

#include <algorithm>

namespace ui {
namespace {

constexpr int kLoadingGraceMs = 5000;
constexpr int kScriptTimeoutMs = 3000;
// The compositor gives no sign that it has drawn a frame.
constexpr int kCompositorDelayMs = 200;

// Called with one array, which replaces %1. It takes the first element that has a layout and
// contains the text, scrolls it into view and only then measures it. Without a match the result is
// undefined, which arrives as an empty list.
constexpr char kFindElement[] = R"((([selector, text]) => {
    const element = [...document.querySelectorAll(selector)]
        .find(candidate => candidate.getClientRects().length && candidate.textContent.includes(text));
    element?.scrollIntoView({block: 'nearest'});
    const box = element?.getBoundingClientRect();
    return box && [box.x, box.y, box.width, box.height];
})(%1))";

bool isNamed(const QWidget *widget, const QString &name)
{
    // A name may be an object name, a class or base class, or the value of the qtspyName property.
    return widget->objectName() == name || widget->inherits(name.toLatin1())
           || widget->property("qtspyName") == name;
}

// Hears the first showing of a widget of that name, then deletes itself. A poll could miss a widget that
// lives for less than its interval, such as the Font dialog's download dialog when the font comes within a
// few milliseconds.
class ShowWatch : public QObject
{
public:
    ShowWatch(const QString &name, std::function<void(QWidget *)> onShown)
        : QObject(qApp)
        , m_name(name)
        , m_onShown(std::move(onShown))
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !m_isDone
            && isNamed(static_cast<QWidget *>(watched), m_name)) {
            m_isDone = true;
            // The filter goes before the callback runs, so a widget shown by the callback is not
            // reported as well.
            qApp->removeEventFilter(this);
            deleteLater();
            m_onShown(static_cast<QWidget *>(watched));
        }
        // The event is only observed; the widget still receives it.
        return false;
    }

private:
    const QString m_name;
    const std::function<void(QWidget *)> m_onShown;
    bool m_isDone = false;
};

// An object counts as inside itself. With a null ancestor the walk ends at null and the two are
// equal, so null means anywhere.
bool isInside(const QObject *object, const QObject *ancestor)
{
    while (object && object != ancestor)
        object = object->parent();
    return object == ancestor;
}

QList<QWidget *> visibleWidgets(const QObject *within, const std::function<bool(QWidget *)> &matches)
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->isVisible() && isInside(widget, within) && matches(widget))
            found << widget;
    }
    // allWidgets() has no useful order. Sorted by top edge, then left edge, the first match is the
    // uppermost: (100, 20) comes before (10, 30).
    std::sort(found.begin(), found.end(), [](const QWidget *first, const QWidget *second) {
        const QPoint a = first->mapToGlobal({});
        const QPoint b = second->mapToGlobal({});
        return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x());
    });
    return found;
}

QString textOf(const QWidget *widget)
{
    // Drops the mnemonic marks, so "&Open" is found as "Open".
    return widget->property("text").toString().remove('&');
}

// The blank room of the rows that a long list has not made.
bool isSpacer(const VGalleryModelAbstractItem *item)
{
    return item->property("qtspyItemFlag") == QLatin1String("RowSpacer");
}

// Includes rows that are scrolled out of sight, but not spacers or rows without an area. The
// result points into the live models, so it should be fetched again after the lists change.
QList<Row> allRows(const QObject *within)
{
    QList<Row> rows;
    for (QWidget *widget : all("VGalleryView", within)) {
        auto *view = static_cast<VGalleryView *>(widget);
        const VGalleryAbstractModel *model = view->model();
        for (int i = 0; model && i < model->count(); ++i) {
            if (!view->itemGemetry(i).isEmpty() && !isSpacer(model->element(i)))
                rows.append({view, model->element(i)});
        }
    }
    return rows;
}

// Scrolls a long list by a page, and from its end back to its top, as a user does who looks for a row that
// it has not made yet.
void scrollLongListOn(const QObject *within)
{
    for (QWidget *widget : all("VGalleryView", within)) {
        auto *view = static_cast<VGalleryView *>(widget);
        const VGalleryAbstractModel *model = view->model();
        // Its spacers stand first and last.
        bool isLong = false;
        for (int index : {0, model ? model->count() - 1 : -1}) {
            const VGalleryModelAbstractItem *item = model ? model->element(index) : nullptr;
            isLong |= item && isSpacer(item) && item->isVisible();
        }
        QScrollArea *area = nullptr;
        // The nearest scroll area around the view is the one that moves the list.
        for (QWidget *outer = view; outer && !area; outer = outer->parentWidget())
            area = qobject_cast<QScrollArea *>(outer);
        if (!isLong || !area)
            continue;
        QScrollBar *bar = area->verticalScrollBar();
        // With a page of 100 and a maximum of 250, repeated calls go to 100, 200, 250 (the bar
        // limits the value) and back to 0.
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        // One list moves per call; findRow() calls again on its next look.
        return;
    }
}

void scrollIntoView(const Row &row)
{
    // Works outwards from the list up to and including its window, since scroll areas may be
    // nested.
    for (QWidget *outer = row.view; outer; outer = outer->isWindow() ? nullptr : outer->parentWidget()) {
        if (auto *gallery = qobject_cast<VScrollGalleryView *>(outer))
            gallery->ensureIndexVisible(row.view->model()->indexOf(row.item));
        if (auto *area = qobject_cast<QScrollArea *>(outer)) {
            // The position is taken afresh at each level, because scrolling an inner area has
            // moved the row.
            const QPoint centre = area->widget()->mapFromGlobal(row.rect().center());
            // The margin of two row heights keeps the row clear of the upper and lower edges.
            area->ensureVisible(centre.x(), centre.y(), 0, 2 * row.rect().height());
        }
    }
}

// The one in the active window, if there is one.
QWebEngineView *webView(const QObject *within)
{
    const QList<QWidget *> views = all("QWebEngineView", within);
    const auto active = std::find_if(views.begin(), views.end(), [](QWidget *view) {
        return view->window() == QApplication::activeWindow();
    });
    // Without a view in the active window the uppermost one is used, and null if there is none.
    return static_cast<QWebEngineView *>(active == views.end() ? views.value(0) : *active);
}

} // namespace

void giveUp(const QString &reason)
{
    // The failure is recorded first, because abandon() does not return.
    QTest::qFail(qPrintable(reason), __FILE__, __LINE__);
    Journey::abandon();
}

bool comesTrue(const std::function<bool()> &condition)
{
    // QTest::qWaitFor may ask again after a success, and would then see what has changed since.
    bool met = false;
    return QTest::qWaitFor([&] { return met = met || condition(); }, kPatienceMs);
}

void waitUntil(const std::function<bool()> &condition, const QString &what)
{
    if (!comesTrue(condition))
        giveUp("Waited in vain for " + what);
}

QList<QWidget *> all(const QString &name, const QObject *within)
{
    return visibleWidgets(within, [&](const QWidget *widget) { return isNamed(widget, name); });
}

bool isShown(const QString &name, const QObject *within)
{
    return !all(name, within).isEmpty();
}

// Waits, unlike all() and isShown(), which answer for the present moment. The assignment is the
// condition: null means look again.
QWidget *find(const QString &name, const QObject *within)
{
    QWidget *widget = nullptr;
    waitUntil([&] { return widget = all(name, within).value(0); }, "the widget " + name);
    return widget;
}

QWidget *findText(const QString &text, const QObject *within)
{
    QWidget *found = nullptr;
    const auto matches = [&](QWidget *widget) { return textOf(widget) == text; };
    waitUntil([&] { return found = visibleWidgets(within, matches).value(0); }, "the text " + text);
    return found;
}

bool showsText(const QString &part, const QObject *within)
{
    return !visibleWidgets(within, [&](QWidget *widget) { return textOf(widget).contains(part); }).isEmpty();
}

// Worked out from the item's present index at each call, so it follows scrolling and insertions. A
// row at 300 in a list scrolled by 200, whose view is at 100 on the screen, is at 300 + 100 - 200
// = 200.
QRect Row::rect() const
{
    const QRect inList = view->itemGemetry(view->model()->indexOf(item));
    return inList.translated(view->mapToGlobal({0, -view->viewPort()}));
}

QStringList rowTexts(const QObject *within)
{
    QStringList texts;
    for (const Row &row : allRows(within))
        texts << row.item->text();
    return texts;
}

Row findRow(const QString &text, const QObject *within)
{
    // A list that is still filling moves its rows, so the row must be seen twice in one place.
    Row found;
    QRect lastSeen;
    // The rows also move when a section that is loading gets its fonts, unless the service stalls.
    const QDeadlineTimer loadingGrace(kLoadingGraceMs);
    const auto isAtRest = [&] {
        const QList<Row> rows = allRows(within);
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const Row &each) { return each.item->text() == text; });
        if (row == rows.end()) {
            // The row may be one the list has not made yet, so each vain look also scrolls a step.
            scrollLongListOn(within);
            return false;
        }
        // A progress ring in the window holds the search back for at most five seconds; after that
        // it is ignored.
        if (isShown("VOlfProgressRingWidget", row->view->window()) && !loadingGrace.hasExpired())
            return false;
        found = *row;
        scrollIntoView(found);
        // Compares the place from the previous look with the present one and stores the new one.
        // The first look compares with an empty rectangle and fails, so a row at rest is accepted
        // on the second.
        return std::exchange(lastSeen, found.rect()) == found.rect();
    };
    waitUntil(isAtRest, "the row " + text);
    return found;
}

QVariant evaluate(const QString &script, const QObject *within)
{
    QWebEngineView *view = webView(within);
    if (!view)
        return {};
    // Shared with the callback, which may still come after the wait has ended. The optional tells
    // a script that returned nothing from one that has not answered.
    const auto answer = std::make_shared<std::optional<QVariant>>();
    view->page()->runJavaScript(script, [answer](const QVariant &result) { *answer = result; });
    return QTest::qWaitFor([&] { return answer->has_value(); }, kScriptTimeoutMs) ? **answer : QVariant();
}

QString pageText(const QObject *within)
{
    return evaluate("document.body?.innerText", within).toString();
}

QRect findElement(const QString &selector, const QString &text, const QObject *within)
{
    // Passing the values as JSON quotes them, so quotation marks in the selector or text cannot
    // break the script.
    const QString script =
        QString(kFindElement).arg(QString(QJsonDocument(QJsonArray{selector, text}).toJson()));
    QRect lastSeen;
    const auto isAtRest = [&] {
        const QVariantList box = evaluate(script, within).toList();
        // Looked up again, because evaluate() runs the event loop and the view may have gone
        // meanwhile.
        QWebEngineView *view = webView(within);
        if (box.isEmpty() || !view || !view->window()->windowHandle()->isExposed())
            return false;
        // The page measures in CSS pixels, so at a zoom of 1.5 a width of 40 becomes 60.
        const auto scaled = [&](int i) { return qRound(box[i].toDouble() * view->zoomFactor()); };
        const QSize size(scaled(2), scaled(3));
        // A spot, because that corrects where Qt believes a frameless window to be.
        const QRect rect(user::Spot(view, {scaled(0), scaled(1)}).point, size);
        return std::exchange(lastSeen, rect) == rect;
    };
    waitUntil(isAtRest, QString("the element %1 %2").arg(selector, text));
    return lastSeen;
}

// Call this before the action that opens the widget. The queued steps also run inside the event
// loop of a modal dialog, while the call that opened it is still blocked. They run once.
void whenShown(const QString &name, const std::function<void(QWidget *)> &steps)
{
    const auto runSteps = [name, steps](QWidget *shown) {
        // On the next turn of the event loop, not inside the showing, which the steps may undo.
        QMetaObject::invokeMethod(
            qApp,
            [name, steps, widget = QPointer(shown)] {
                // The pointer turns null if the widget is deleted between its showing and this
                // turn.
                if (!widget)
                    giveUp("The widget " + name + " went before it could be used");
                steps(widget);
            },
            Qt::QueuedConnection);
    };
    if (QWidget *shown = all(name).value(0))
        return runSteps(shown);
    new ShowWatch(name, runSteps);
}

QString screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("GLYPHORA_SHOTS", TestProfile::buildFolder() + "/shots");
    const QString path = folder + '/' + name + ".png";
    QDir().mkpath(folder);
    QTest::qWait(kCompositorDelayMs);
    // Window 0 is the whole screen, so popups and other windows are in the picture too.
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    return path;
}

} // namespace ui
