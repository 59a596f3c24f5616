#pragma once

#include <QHash>
#include <QPixmap>
#include <QStringList>

#include <optional>

// Gives an SVG document's fills a colour; "none" and "transparent" stay. In the theme-variable form only
// the theme colour's placeholders are replaced. An empty colour changes nothing.
QString recolorSvg(QString svg, const QString &colour, bool themeVariableForm);

QPixmap renderSvg(const QByteArray &svg, int width, int height);

// The text of an enciphered SVG file. The key and the vector are the plug-in settings "PreviewSvgKey" and
// "PreviewSvgIv"; without them nothing deciphers.
std::optional<QString> decipherSvgFile(const QString &path);

// The few most recently shown SVG texts, by file.
class SvgTextCache
{
public:
    std::optional<QString> find(const QString &path) const;
    // Stores the text as the most recent one.
    void insert(const QString &path, const QString &text);

private:
    static constexpr int kCapacity = 5;

    QStringList m_newestFirst;
    QHash<QString, QString> m_texts;
};
