/*
 * Holds the skin's state and answers look-ups of theme attributes. read() turns ini files into
 * classes of light and dark texts; m_own keeps the host's file alone, and m_merged is that plus
 * the packages. value() searches one of the two and follows bases and palette references, and
 * token() and px() are the short ways to a colour and a scaled length.
 */
#include "host/look/theme.h"

#include <QSettings>

namespace look {

namespace {

// Ends a chain of bases or references that runs in a circle.
constexpr int kMaxHops = 8;

QString paletteClass()
{
    return QStringLiteral("CommonThemePalette");
}

} // namespace

Theme &Theme::instance()
{
    // Never destroyed: icons and widgets may still ask for colours while the process ends.
    static auto *theme = new Theme;
    return *theme;
}

Theme::Theme()
{
    read(QStringLiteral(":/host/host.ini"), m_own);
    // Look-ups use m_merged by default, so it has to be filled even when no package is ever added.
    m_merged = m_own;
}

void Theme::setDark(bool dark)
{
    if (m_dark == dark)
        return;
    m_dark = dark;
    emit changed();
}

QString Theme::value(const QString &themeClass, const QString &attribute, bool withPackages) const
{
    const Classes &classes = withPackages ? m_merged : m_own;
    QString name = themeClass;
    QString key = attribute;
    // Each round is one look-up. A missing attribute moves on to the base class with the same key;
    // a text such as "@Accent" moves on to the palette class with the key "Accent". An attribute
    // that is present but empty ends the search, without a look at the base.
    for (int hop = 0; hop < kMaxHops && !name.isEmpty(); ++hop) {
        const QHash<QString, Value> attributes = classes.value(name);
        const auto found = attributes.find(key);
        if (found == attributes.end()) {
            // A base is the same in both skins, so its light form serves for both. Without a base
            // the name becomes empty and the loop ends.
            name = attributes.value(QStringLiteral("base")).light;
            continue;
        }
        const QString &text = m_dark ? found->dark : found->light;
        if (!text.startsWith('@'))
            return text;
        name = paletteClass();
        key = text.mid(1);
    }
    return {};
}

void Theme::addPackage(const QString &name, const QStringList &files)
{
    m_packages.insert(name, files);
    mergePackages();
}

bool Theme::removePackage(const QString &name)
{
    if (m_packages.remove(name) == 0)
        return false;
    mergePackages();
    return true;
}

void Theme::read(const QString &file, Classes &classes)
{
    const QSettings settings(file, QSettings::IniFormat);
    for (const QString &key : settings.allKeys()) {
        // "#fff | #000" gives light "#fff" and dark "#000"; a text without a bar is first and last
        // at once and serves both skins.
        const QStringList forms = settings.value(key).toString().split('|');
        classes[key.section('/', 0, 0)][key.section('/', 1)] = {forms.first().trimmed(),
                                                                forms.last().trimmed()};
    }
}

void Theme::mergePackages()
{
    // Starts again from the host's classes, since what a package has overwritten cannot be taken
    // back out. The map runs in order of package names, so of packages "a" and "b" that set the
    // same attribute, "b" wins, whichever was added first.
    m_merged = m_own;
    for (const QStringList &files : qAsConst(m_packages)) {
        for (const QString &file : files)
            read(file, m_merged);
    }
}

QColor token(const QString &name)
{
    // An unknown name gives an empty text and so an invalid colour, which callers can test for.
    return QColor(Theme::instance().value(paletteClass(), name));
}

int px(qreal length)
{
    // Cuts the fraction off: 5 at a scale of 1.5 is 7.
    return int(length * Theme::instance().scale());
}

} // namespace look
