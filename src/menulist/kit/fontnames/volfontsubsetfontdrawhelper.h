#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>

struct VOlFontFontData;
class VOlFontGalleryModelFontItem;

// Lengths are in widget pixels.
struct FontNameDrawParams
{
    int height = 0;
    qint64 fontId = 0;
    int pixelSize = 0;
    // An installed font draws with itself.
    bool isDownloaded = false;
    // Whether the font's preview picture may stand in for a missing subset.
    bool usePreviewImage = false;
    QString fontName;
    QString text;
    QColor color;
};

// The look of the tag beside a font's name.
struct OpBtnLook
{
    QString text;
    QIcon icon;
    QColor textColor;
    QColor backgroundColor;
};

// Draws font names in their own faces, and their tags, for the classic gallery and the Font dialog. It uses
// the subsets and pictures that the catalogue has stored and fetches nothing. The pixmaps have the screen's
// device pixel ratio: measure them with scaledPixmapRect. GUI thread only.
class VOlFontSubsetFontDrawHelper : public QObject
{
    Q_OBJECT
public:
    // The application's helper; null once it quits.
    static VOlFontSubsetFontDrawHelper *instance();

    // Null for a height below 1.
    QPixmap fontNamePixmap(const FontNameDrawParams &params);
    // Null without an item.
    QPixmap galleryItemPixmap(int height, const VOlFontGalleryModelFontItem *item);

    // A rounded tag; null when it would have neither text nor icon.
    QPixmap iconTextPixmap(const QString &text, const QColor &textColor, const QColor &backgroundColor,
                           const QIcon &icon, int height);
    QPixmap iconTextPixmapDefault(const QString &text, const QColor &textColor, const QColor &backgroundColor,
                                  const QIcon &icon);
    // Empty when the host has no look for this kind of font.
    OpBtnLook opBtnConfigFor(const VOlFontFontData &font) const;

public slots:
    // Both forget all pixmaps.
    void onSkinChanged();
    void onBtnConfigChanged();

private:
    VOlFontSubsetFontDrawHelper() = default;
    static VOlFontSubsetFontDrawHelper *createInstance();

    QPixmap drawName(const FontNameDrawParams &params);
    QPixmap subsetTextPixmap(const FontNameDrawParams &params);

    QHash<QString, QPixmap> m_namePixmaps;
    QHash<QString, QPixmap> m_tagPixmaps;
};
