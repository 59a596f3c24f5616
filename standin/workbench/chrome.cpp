/*
 * Gives the workbench its look: icons, flat buttons, separators and style sheets in the colours of
 * the current skin. dress() fills the skin's colours into the sheets, sets them on widgets found
 * by name, and does so again whenever the skin changes. The separator looks its colour up while
 * painting, so it needs no part in that. Icons are coloured once, when icon() is called.
 */
#include "workbench/chrome.h"

#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"

#include <QPainter>
#include <QRegularExpression>
#include <QToolButton>

namespace workbench::chrome {
namespace {

constexpr int kButtonSide = 28;
// The width is odd so that a line one pixel wide has equal space on both sides.
constexpr QSize kSeparatorSize(13, 18);

// Pairs a widget's object name with its rules. Renaming the widget means changing the name here
// too, and in any "#name" selector within the rules.
struct Sheet
{
    const char *widgetName;
    const char *rules;
};

// Only for widgets that hold none of the add-on's: a style sheet would change how those are drawn.
// "@name" is a colour of the skin.
constexpr Sheet kSheets[] = {
    {"RibbonTabs", R"(
        QTabBar::tab { color: @text-secondary; padding: 6px 4px; margin: 0 8px;
                       border-bottom: 2px solid transparent; }
        QTabBar::tab:hover { color: @text-primary; }
        QTabBar::tab:selected { color: @text-public; border-color: @text-public; })"},
    {"DocumentTabs", R"(
        QTabBar { background: @background-base; border-top: 1px solid @line-regular; }
        QTabBar::tab { color: @text-secondary; height: 30px; padding: 0 10px;
                       border: solid @line-regular; border-width: 1px 1px 0 0; }
        QTabBar::tab:hover { background: @state-hover; }
        QTabBar::tab:selected { color: @text-primary; background: @background-bottom; })"},
    {"MissingFontsBar", R"(
        #MissingFontsBar { background: @state-pressed-public; border-bottom: 1px solid @line-regular; }
        QLabel { color: @text-primary; }
        QToolButton { color: @text-public; padding: 3px 6px; border-radius: 4px; }
        QToolButton:hover { background: @state-hover; }
        #CloseMissingFontsBar { color: @text-secondary; font-size: 16px; padding: 0 2px; })"},
    {"TaskPaneTitle", "QLabel { color: @text-primary; font-weight: bold; }"},
    {"TaskPaneClose", R"(
        QToolButton { color: @text-secondary; font-size: 16px; padding: 0 2px; border-radius: 4px; }
        QToolButton:hover { background: @state-hover; })"},
    {"TaskPaneTabs", R"(
        #TaskPaneTabs { background: @background-base; border: 1px solid @line-regular; border-bottom: 0; }
        QToolButton { min-height: 30px; min-width: 27px; border-radius: 4px; }
        QToolButton:hover { background: @state-hover; }
        QToolButton:checked { background: @state-pressed-public; })"},
};

// Takes the name without its prefix: "line-regular" is looked up as "vd-color-line-regular".
QColor color(const QString &name)
{
    return VDrawHelper::getColorFromTheme("CommonThemePalette", "vd-color-" + name);
}

QString withColors(QString rules)
{
    // A name runs on through small letters and hyphens and ends at anything else, such as the
    // semicolon in "@text-primary;". A colour with a digit in its name would be cut short.
    static const QRegularExpression reference("@([a-z-]+)");
    // Each replacement changes the length of the text, so the search starts anew from the
    // beginning. It comes to an end because a colour such as "#ff202020" contains no "@". The form
    // with alpha keeps translucent colours translucent.
    for (auto match = reference.match(rules); match.hasMatch(); match = reference.match(rules))
        rules.replace(match.capturedStart(), match.capturedLength(),
                      color(match.captured(1)).name(QColor::HexArgb));
    return rules;
}

class Separator : public QWidget
{
public:
    explicit Separator(QWidget *parent) : QWidget(parent) { setFixedSize(kSeparatorSize); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // With a width of 13 the line is drawn at column 6, leaving six empty columns on either
        // side.
        QPainter(this).fillRect(width() / 2, 0, 1, height(), color("line-regular"));
    }
};

} // namespace

QIcon icon(const QString &name)
{
    const VApplication *application = VApplication::instance();
    // The icon is recoloured for the skin in use now. One made earlier does not change by itself
    // when the skin does.
    return application->skin()->liteSkin()->recolorIcon(application->loadIcon(name), "VD_IconColor");
}

QToolButton *createButton(QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    // A click on the button leaves the keyboard focus where it was, for instance in the document.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumSize(kButtonSide, kButtonSide);
    return button;
}

QWidget *createSeparator(QWidget *parent)
{
    return new Separator(parent);
}

// Call this only once every widget named in kSheets exists inside the window, because the search
// results are used without a test. They have to stay there too, as each change of skin searches
// again.
void dress(VxMainWindow *window)
{
    // Shared by the first run and the later ones. The sheets are rebuilt from the rules each time,
    // since a finished sheet has fixed colours and no names left to replace.
    const auto apply = [window] {
        window->mdiArea()->setBackground(color("background-bottom"));
        for (const Sheet &sheet : kSheets)
            window->findChild<QWidget *>(sheet.widgetName)->setStyleSheet(withColors(sheet.rules));
    };
    apply();
    // The window is the context object, so the connection ends with it and the captured pointer is
    // not used afterwards.
    QObject::connect(window->getApplication()->skin(), &VSkin::skinChanged, window, apply);
}

} // namespace workbench::chrome
