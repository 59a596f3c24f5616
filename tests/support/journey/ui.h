#pragma once

#include <QRect>
#include <QTest>
#include <QVariant>
#include <QWidget>

#include <functional>

class VGalleryModelAbstractItem;
class VGalleryView;

// Like QTRY_VERIFY and QTRY_COMPARE, with the patience that a loaded machine needs.
#define EVENTUALLY(condition)                                                                                \
    do {                                                                                                     \
        if (!ui::comesTrue([&] { return bool(condition); }))                                                 \
            QVERIFY(condition);                                                                              \
    } while (false)
#define EVENTUALLY_EQUAL(actual, expected)                                                                   \
    do {                                                                                                     \
        if (!ui::comesTrue([&] { return (actual) == (expected); }))                                          \
            QCOMPARE(actual, expected);                                                                      \
    } while (false)

// What a journey sees on the screen. Only visible widgets count; `within` narrows a search to the
// descendants of an object. The functions that wait never return empty-handed: they give the journey up.
//
// A name is a widget's object name, its "qtspyName" or a class that it inherits. Journeys do not link the
// add-on, so its widgets are known by name only.
namespace ui {

constexpr int kPatienceMs = 30000;

// Fails the journey, saves a screenshot and ends its process.
[[noreturn]] void giveUp(const QString &reason);
bool comesTrue(const std::function<bool()> &condition);
void waitUntil(const std::function<bool()> &condition, const QString &what);

// From top to bottom, as they are now.
QList<QWidget *> all(const QString &name, const QObject *within = nullptr);
bool isShown(const QString &name, const QObject *within = nullptr);

// Waits for the widget.
QWidget *find(const QString &name, const QObject *within = nullptr);

template <typename Widget>
Widget *find(const QString &name = Widget::staticMetaObject.className(), const QObject *within = nullptr)
{
    auto *widget = qobject_cast<Widget *>(find(name, within));
    if (!widget)
        giveUp(name + " is no " + Widget::staticMetaObject.className());
    return widget;
}

// Waits for a widget whose property "text" is the text, leaving "&" aside: a button or a label.
QWidget *findText(const QString &text, const QObject *within = nullptr);
bool showsText(const QString &part, const QObject *within = nullptr);

// A row of a gallery, such as a font in either drop-down.
struct Row
{
    // In global coordinates.
    QRect rect() const;

    VGalleryView *view = nullptr;
    VGalleryModelAbstractItem *item = nullptr;
};

// The texts of the rows of all galleries, scrolled into view or not; of a long list that makes its rows as
// they are seen, those that it has made.
QStringList rowTexts(const QObject *within = nullptr);
// Waits for the first row with that text, and scrolls it into view. A long list is scrolled through until it
// has made the row.
Row findRow(const QString &text, const QObject *within = nullptr);

// The result of a script in the web page; invalid while there is no page.
QVariant evaluate(const QString &script, const QObject *within = nullptr);
QString pageText(const QObject *within = nullptr);
// Waits for a visible element of the web page that matches the CSS selector and contains the text, scrolls
// it into view and gives its global rectangle.
QRect findElement(const QString &selector, const QString &text = {}, const QObject *within = nullptr);

// A click that opens a dialog with exec() returns only when the dialog has closed, so say beforehand what is
// to happen in it. The steps run once, on the turn of the event loop after the widget shows, even if it has
// been hidden again by then.
void whenShown(const QString &name, const std::function<void(QWidget *)> &steps);

// Saves the whole screen as NAME.png in the folder GLYPHORA_SHOTS (default: shots/ in the build folder).
QString screenshot(const QString &name);

} // namespace ui
