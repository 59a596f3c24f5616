/*
 * Puts the skin on a QApplication and passes changes of it on to the widgets. install() sets
 * style, font and palette and ties applyPalette() to Theme::changed. After that, setDark() goes
 * through Theme, whose signal renews the palettes before tellWidgets() repaints and notifies the
 * widgets. The dark flag and the scale are kept in Theme, not here.
 */
#include "host/look/look.h"

#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vskin.h"
#include "host/look/flatstyle.h"
#include "host/look/theme.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QToolTip>
#include <QTranslator>
#include <QWidget>

namespace look {

namespace {

constexpr int kFontPixelSize = 13;

void applyPalette()
{
    const QPalette palette = FlatStyle::skinPalette();
    QApplication::setPalette(palette);
    QToolTip::setPalette(palette);
}

void tellWidgets()
{
    // A handler may delete other widgets.
    QList<QPointer<QWidget>> widgets;
    for (QWidget *widget : QApplication::allWidgets())
        widgets.append(widget);
    // Widgets that a handler creates are not in this snapshot and get no event.
    for (const QPointer<QWidget> &widget : qAsConst(widgets)) {
        if (!widget)
            continue;
        widget->update();
        QEvent event(VSkin::SkinChangeEvent);
        QCoreApplication::sendEvent(widget, &event);
    }
}

void installCatalogue(const QString &name, const QString &folder)
{
    // qApp owns the translator once it is released. When loading fails, the unique_ptr deletes it
    // and nothing is installed.
    auto translator = std::make_unique<QTranslator>(qApp);
    if (translator->load(name, folder))
        QCoreApplication::installTranslator(translator.release());
}

} // namespace

void install()
{
    QApplication::setStyle(new FlatStyle);
    QFont font = QApplication::font();
    // Left to Qt's fallback, Chinese menus and labels would change to a Chinese font that the user downloads.
    font.setFamily(vrt::i18n::language() == "zh_CN" ? "WenQuanYi Micro Hei" : "Liberation Sans");
    // Worked out here once, so a scale set after install() does not reach this font. With a factor
    // of 1.25, 13 becomes int(16.25) = 16.
    font.setPixelSize(px(kFontPixelSize));
    QApplication::setFont(font);
    applyPalette();
    QObject::connect(&Theme::instance(), &Theme::changed, qApp, applyPalette);
}

bool isDark()
{
    return Theme::instance().isDark();
}

void setDark(bool dark)
{
    // Theme::setDark() has the same check, but without this one tellWidgets() would still send its
    // events when nothing changed.
    if (dark == isDark())
        return;
    Theme::instance().setDark(dark);
    tellWidgets();
}

void setScaleFactor(qreal factor)
{
    Theme::instance().setScale(factor);
}

void installTranslations(const QString &language)
{
    const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    installCatalogue("qt_" + language, qtFolder);
    installCatalogue("qtbase_" + language, qtFolder);
    // Qt asks the translator installed last before the others, so these texts win over those of
    // Qt's catalogues.
    installCatalogue("standin_" + language, QStringLiteral(":/host/translations"));
}

} // namespace look
