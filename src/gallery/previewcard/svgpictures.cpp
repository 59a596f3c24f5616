#include "gallery/previewcard/svgpictures.h"

#include "foundation/files.h"
#include "foundation/host/nuolite/vaesencrypt.h"
#include "foundation/settings.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

QString recolorSvg(QString svg, const QString &colour, bool themeVariableForm)
{
    if (colour.isEmpty())
        return svg;
    if (themeVariableForm)
        return svg.replace("var(--icon-theme-color)", colour).replace("#333333", colour);

    static const QRegularExpression attribute(
        R"(fill((\s)|(&nbsp;))*=((\s)|(&nbsp;))*("|')(?!none\b|transparent\b)(.*?)("|'))");
    // The blanks are possessive, or the match would step back over one and miss the "none" behind it.
    static const QRegularExpression style(R"(fill((\s)|(&nbsp;))*:\s*+(?!none\b|transparent\b)(.*?);)");
    return svg.replace(attribute, "fill=\"" + colour + '"').replace(style, "fill:" + colour + ';');
}

QPixmap renderSvg(const QByteArray &svg, int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(svg).render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

std::optional<QString> decipherSvgFile(const QString &path)
{
    const QByteArray key = pluginSettingValue("PreviewSvgKey").toByteArray();
    const QByteArray vector = pluginSettingValue("PreviewSvgIv").toByteArray();
    QByteArray plain;
    if (key.isEmpty() || vector.isEmpty()
        || !VAesEncrypt::aesDecryptCBCMode(readFileBytes(path), key, vector, plain))
        return std::nullopt;
    return QString::fromUtf8(plain);
}

std::optional<QString> SvgTextCache::find(const QString &path) const
{
    const auto found = m_texts.find(path);
    return found == m_texts.end() ? std::nullopt : std::optional(*found);
}

void SvgTextCache::insert(const QString &path, const QString &text)
{
    m_newestFirst.removeOne(path);
    m_newestFirst.prepend(path);
    m_texts.insert(path, text);
    if (m_newestFirst.size() > kCapacity)
        m_texts.remove(m_newestFirst.takeLast());
}
