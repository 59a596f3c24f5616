#pragma once

#include "foundation/host/vplumebase/plumefont.h"
#include "foundation/platform/facetextdrawer.h"
#include "foundation/platform/installedfaces.h"
#include "menulist/kit/fontnames/namepicturestore.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

class IVPlumeFontNotifier;

struct FontNameDrawInfo
{
    // A font's name, a piece of it, or any other text.
    QString text;
    QColor color;
    // In widget pixels.
    int height = 0;
    int pixelSize = 0;
};

// Draws the font names of the menu list in their own faces. An installed font draws from its file, with the
// face that Qt would take for it, without Qt's search of all installed fonts. A font that is not installed
// draws from a subset, a small file with just the glyphs of its name, which is fetched on first need or ahead
// of it; until that has arrived the text is drawn in the UI font. The names are also kept on disk for later
// processes, those of installed fonts until the host's font service installs or removes the font, those drawn
// from a subset as long as its file stays as it was. GUI thread only.
class VOlfSubsetFontDrawer : public QObject
{
    Q_OBJECT
public:
    // The application's drawer; null once it quits.
    static VOlfSubsetFontDrawer *instance();
    ~VOlfSubsetFontDrawer() override;

    // As wide as the text, on a transparent ground; null for an empty text. Never waits for a download.
    QPixmap fontNamePixmap(const PlumeFont &font, const FontNameDrawInfo &info);
    void clearPixmapCache();
    // An installed family's name in its own face, from its file; by Qt, which fills in what the face lacks
    // from other fonts, when the file cannot be told or its face cannot write the whole text. Neither looked
    // up in the pictures kept nor kept.
    QPixmap drawFamilyName(const PlumeFont &font, const FontNameDrawInfo &info);
    // Draws an installed font's name into the pictures kept on disk, unless it is kept there or in memory
    // already. The picture is not held in memory. True when it was drawn.
    bool drawAhead(const PlumeFont &font, const FontNameDrawInfo &info);

    // Asks for the subset of a cloud font's name that rows about to be painted will show, so that it arrives
    // while the rest of the list is made rather than after the rows' first paint. Nothing for an installed
    // font or for a name whose subset is here or asked for.
    void fetchAhead(const PlumeFont &font);

    static QString subsetFilePath(const QString &fontId, const QString &keyText);
    // Whether a subset's file can be read as a font.
    bool canReadSubsetFile(const QString &path);
    // Text drawn from a subset's file as Qt lays out a line of a face that it has from a file's bytes; null
    // when the file cannot be read or lacks a character of the text. Neither looked up in the pictures kept
    // nor kept.
    QPixmap drawSubsetText(const QString &path, const FontNameDrawInfo &info);

    // While one lives, the face of an installed font is looked up once for all the pieces of its name, each
    // drawn in its own colour: nothing installs or removes a font in between.
    class OneName
    {
    public:
        explicit OneName(VOlfSubsetFontDrawer *drawer);
        ~OneName();
        OneName(const OneName &) = delete;
        OneName &operator=(const OneName &) = delete;

    private:
        VOlfSubsetFontDrawer *m_drawer;
    };

    // While one lives, the names of installed fonts that are neither in memory nor kept are gathered, not
    // drawn, and fontNamePixmap() gives a null picture for them and for every font that is not installed;
    // when the last ends they are drawn side by side on the global thread pool and held, so that a paint of
    // rows never drawn waits for about one face rather than for each. What the faces cannot draw as one by
    // one is left to fontNamePixmap().
    class Gathering
    {
    public:
        explicit Gathering(VOlfSubsetFontDrawer *drawer);
        ~Gathering();
        Gathering(const Gathering &) = delete;
        Gathering &operator=(const Gathering &) = delete;

    private:
        VOlfSubsetFontDrawer *m_drawer;
    };

    // The faces held open, of installed fonts and of subsets, at most FaceTextDrawer::kMaxOpenFaces. A face
    // let go is opened again from its file, or its names are read from the pictures kept.
    int heldFaces() const { return m_faceDrawer.openFaces(); }

signals:
    // A subset has arrived: ask again.
    void sigUpdated();

private:
    class FontNotifier;

    VOlfSubsetFontDrawer();
    static VOlfSubsetFontDrawer *createInstance();

    struct SubsetRequestCapture;

    static QString pixmapKey(const PlumeFont &font, const FontNameDrawInfo &info);
    QPixmap drawInstalledOrKept(const PlumeFont &font, const FontNameDrawInfo &info);
    QPixmap drawInstalled(const PlumeFont &font, const FontNameDrawInfo &info);
    // The face that Qt takes for an installed family; null when neither the listing nor the font's own file
    // tells it.
    FontFace installedFace(const PlumeFont &font, int pixelSize) const;
    // Null when the face cannot be read or cannot write the whole text, or is a symbol font, whose name
    // would be unreadable in it.
    QPixmap drawInFace(const FontFace &face, const QString &family, const FontNameDrawInfo &info);
    QPixmap drawFromSubset(const PlumeFont &font, const FontNameDrawInfo &info, const QString &pixmapKey);
    // The key text is what the file was cut for.
    QPixmap loadSubsetAndDraw(const SubsetRequestCapture &piece, const QString &keyText);
    QPixmap drawAndKeep(const SubsetRequestCapture &piece);
    bool isUsableSubsetFile(const QString &path, const QString &text);
    QPixmap drawWithSubset(const QString &path, const FontNameDrawInfo &info);
    static FontFace subsetFace(const QString &path);
    // Puts a file that has arrived at the path if it is of use, and removes it if not.
    bool keepIfUsable(const QString &arrived, const QString &path, const QString &text);
    void waitForSubset(const PlumeFont &font, const QString &keyText, const SubsetRequestCapture &piece);
    void downloadSubsetFromUrl(const QString &address, const QString &path, const QString &text);
    void onUrlSubsetDownloaded(const QString &path);
    // Calls kept once a subset of use is at the path.
    void requestSubsetFromFontService(const QString &fontId, const QString &text, const QString &path,
                                      const std::function<void()> &kept);
    void onServiceSubsetDownloaded(const SubsetRequestCapture &piece, const QString &keyText);
    void dropPlaceholders(const QString &path);

    // The pieces of names whose subset turned out to be of no use; they are drawn in the UI font.
    QSet<QString> m_unusableSubsetPieces;
    QHash<QString, QPixmap> m_pixmaps;
    // For each subset file that was ever asked for, the keys of the placeholders that wait for it.
    QHash<QString, QSet<QString>> m_waiters;
    NamePictureStore m_store;
    InstalledFaces m_installedFaces;
    FaceTextDrawer m_faceDrawer;
    std::unique_ptr<IVPlumeFontNotifier> m_notifier;

    struct NameFace
    {
        QString name;
        QString path;
        int pixelSize = 0;
        FontFace face;
    };
    struct GatheredName
    {
        PlumeFont font;
        FontNameDrawInfo info;
        QString pixmapKey;
        bool mayBeSymbol = false;
    };
    void gather(const PlumeFont &font, const FontNameDrawInfo &info, const QString &key);
    void drawGathered();
    int m_gatherings = 0;
    QVector<GatheredName> m_gathered;
    QSet<QString> m_gatheredKeys;

    int m_oneNames = 0;
    // The face last looked up while a OneName lives.
    mutable std::optional<NameFace> m_nameFace;
};
