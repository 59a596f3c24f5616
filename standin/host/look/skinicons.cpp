/*
 * Makes icons that are drawn on demand in the current skin's colours. A QIcon holds an engine; its
 * paint() turns the widget rectangle into device pixels and calls pixmap(), which looks in
 * QPixmapCache and lets the subclass render only on a miss. Subclasses supply identity(), their
 * part of the cache key, and render(). Nothing has to be told of a switch between light and dark,
 * since the flag is in the key and colours are looked up while rendering.
 */
#include "host/look/skinicons.h"

#include "host/look/theme.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace look {

namespace {

constexpr qreal kDisabledOpacity = 0.35;

// Draws an icon at exactly the device's resolution, once for each size, mode and skin.
class SkinIconEngine : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A 16x16 rectangle on a device with ratio 1.25 asks for a 20x20 pixmap, which is then
        // drawn back into the 16x16 rectangle, one image pixel to one device pixel.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Icons are square: for 32x16 the answer is 16x16.
        return QSize(1, 1).scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty())
            return {};
        // The state is left out because it has no influence on the drawing. The dark flag keeps
        // the light and dark forms side by side, so switching back can find the old pixmap again.
        const QString key = QStringLiteral("skin:%1:%2x%3:%4:%5")
                                .arg(identity())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(mode)
                                .arg(Theme::instance().isDark());
        QPixmap result;
        if (QPixmapCache::find(key, &result))
            return result;

        result = QPixmap(size);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        // Set before render(), so that a subclass gets the dimming without handling the disabled
        // mode itself.
        painter.setOpacity(mode == QIcon::Disabled ? kDisabledOpacity : 1);
        render(painter, result.rect(), mode);
        painter.end();
        QPixmapCache::insert(key, result);
        return result;
    }

protected:
    // Must differ between icons that look different, or one would be served the other's cached
    // pixmap.
    virtual QString identity() const = 0;
    virtual void render(QPainter &painter, const QRect &rect, QIcon::Mode mode) const = 0;
};

class SvgEngine : public SkinIconEngine
{
public:
    explicit SvgEngine(const QStringList &files) : m_files(files) {}
    QIconEngine *clone() const override { return new SvgEngine(m_files); }

protected:
    QString identity() const override { return m_files.join(';'); }

    void render(QPainter &painter, const QRect &rect, QIcon::Mode mode) const override
    {
        // Hover takes the second file and pressed the third; other modes, disabled included, take
        // the first. The first also stands in for a file that is not listed, so the list must hold
        // at least one.
        const int form = mode == QIcon::Active ? 1 : mode == QIcon::Selected ? 2 : 0;
        QFile file(m_files.value(form, m_files.first()));
        if (!file.open(QIODevice::ReadOnly))
            return;
        // The colour is put into the SVG text before parsing, as "#rrggbb", so a change of skin
        // needs a new rendering.
        QSvgRenderer renderer(
            file.readAll().replace("currentColor", token("VD_IconColor").name().toLatin1()));
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, rect);
    }

private:
    QStringList m_files;
};

class TintEngine : public SkinIconEngine
{
public:
    TintEngine(const QIcon &icon, const QString &colorToken) : m_icon(icon), m_token(colorToken) {}
    QIconEngine *clone() const override { return new TintEngine(m_icon, m_token); }

protected:
    // The cache key of the source icon makes two tints of the same QIcon in the same colour share
    // their pixmaps.
    QString identity() const override { return m_token + QString::number(m_icon.cacheKey()); }

    void render(QPainter &painter, const QRect &rect, QIcon::Mode) const override
    {
        m_icon.paint(&painter, rect);
        // The icon's alpha already carries the disabled opacity. At full opacity, SourceIn
        // replaces the colours entirely and keeps that alpha; at 0.35 the icon's own colours would
        // show through.
        painter.setOpacity(1);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(rect, token(m_token));
    }

private:
    QIcon m_icon;
    QString m_token;
};

} // namespace

QStringList &iconFolders()
{
    static QStringList folders{QStringLiteral(":/host/icons")};
    return folders;
}

QIcon svgIcon(const QStringList &files)
{
    // Rows ask for their icons on every paint; one QIcon for each keeps the tinted forms in the pixmap cache.
    static QHash<QStringList, QIcon> icons;
    // Inserts a null icon for a new list, which the next lines fill in. The order of the files is
    // part of the key.
    QIcon &icon = icons[files];
    if (icon.isNull())
        icon = QIcon(new SvgEngine(files));
    return icon;
}

QIcon tintedIcon(const QIcon &icon, const QString &colorToken)
{
    // An unknown colour name gives the icon back untinted.
    if (icon.isNull() || !token(colorToken).isValid())
        return icon;
    return QIcon(new TintEngine(icon, colorToken));
}

} // namespace look
