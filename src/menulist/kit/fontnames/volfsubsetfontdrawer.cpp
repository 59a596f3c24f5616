#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"

#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/identifiers.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/resourcedownload.h"
#include "foundation/perapplication.h"
#include "menulist/kit/fontnames/textpixmaps.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace {

constexpr int kDownloadTimeoutMs = 120000;
const QStringList &unreadableInOwnFace()
{
    static const QStringList families = {QStringLiteral("华光简小标宋"), QStringLiteral("Tarsel UE"),
                                         QStringLiteral("MIUI EX")};
    return families;
}

QPixmap drawInOwnFace(const QString &family, const FontNameDrawInfo &info)
{
    QFont font = withoutFallbacks(readableFont(family, info.pixelSize));
    if (unreadableInOwnFace().contains(family) || !hasAllGlyphs(font, info.text))
        font = uiFont(info.pixelSize);
    return drawWithFont(font, info.text, info.color, info.height);
}

QString rawFontKey(const PlumeFont &font, const FontNameDrawInfo &info)
{
    return QStringLiteral("%1_%2_%3_%4").arg(font.name, font.id, info.text, QString::number(info.pixelSize));
}

NamePictureStore::Key storeKey(const PlumeFont &font, const FontNameDrawInfo &info)
{
    return {font.name, font.path, info.text, info.color, info.height, info.pixelSize};
}

} // namespace

class VOlfSubsetFontDrawer::FontNotifier : public IVPlumeFontNotifier
{
public:
    FontNotifier(NamePictureStore *store, InstalledFaces *faces) : m_store(store), m_faces(faces) {}
    void onFontInstalled(const PlumeFont &font) override { onFontsChanged(font); }
    void onFontUninstalled(const PlumeFont &font) override { onFontsChanged(font); }

private:
    void onFontsChanged(const PlumeFont &font)
    {
        m_store->dropFamily(font.name);
        m_faces->refresh();
    }

    NamePictureStore *m_store;
    InstalledFaces *m_faces;
};

// A piece of text that needs a subset file, and its places in the caches.
struct VOlfSubsetFontDrawer::SubsetRequestCapture
{
    QString path;
    FontNameDrawInfo info;
    QString pixmapKey;
    QString rawFontKey;
    QString family;

    // The file is named for the font's id and the text that it was cut for, and the store keeps a picture
    // under the file's stamp too, so a subset fetched anew is drawn again.
    NamePictureStore::Key storeKey() const
    {
        return {family, path, info.text, info.color, info.height, info.pixelSize};
    }
};

VOlfSubsetFontDrawer *VOlfSubsetFontDrawer::instance()
{
    return perApplicationInstance(&createInstance);
}

VOlfSubsetFontDrawer::VOlfSubsetFontDrawer()
    : m_store(VOlFontPath::getFontCachePath() + QStringLiteral("names"))
    , m_notifier(std::make_unique<FontNotifier>(&m_store, &m_installedFaces))
{
    if (const ComPtr<IVPlumeFontService> service = hostFontService())
        service->addNotifier(m_notifier.get());
}

VOlfSubsetFontDrawer::~VOlfSubsetFontDrawer()
{
    if (const ComPtr<IVPlumeFontService> service = hostFontService())
        service->removeNotifier(m_notifier.get());
}

VOlfSubsetFontDrawer *VOlfSubsetFontDrawer::createInstance()
{
    auto *drawer = new VOlfSubsetFontDrawer;
    if (const VApplication *application = VApplication::instance())
        connect(application->skin(), &VAppSkin::skinChanged, drawer, &VOlfSubsetFontDrawer::clearPixmapCache);
    return drawer;
}

QPixmap VOlfSubsetFontDrawer::fontNamePixmap(const PlumeFont &font, const FontNameDrawInfo &info)
{
    if (info.text.isEmpty())
        return {};
    const QString key = pixmapKey(font, info);
    if (const auto cached = m_pixmaps.constFind(key); cached != m_pixmaps.cend())
        return *cached;
    if (m_gatherings > 0) {
        if (font.isInstalled)
            gather(font, info, key);
        return {};
    }

    const QPixmap pixmap =
        font.isInstalled ? drawInstalledOrKept(font, info) : drawFromSubset(font, info, key);
    m_pixmaps.insert(key, pixmap);
    return pixmap;
}

// A font that has just been installed does not keep its placeholder.
QString VOlfSubsetFontDrawer::pixmapKey(const PlumeFont &font, const FontNameDrawInfo &info)
{
    return QStringLiteral("%1_%2_%3_%4")
        .arg(rawFontKey(font, info), QString::number(info.height), info.color.name(QColor::HexArgb),
             QString::number(font.isInstalled));
}

// What is kept is read before the face is loaded, for loading it is what costs.
QPixmap VOlfSubsetFontDrawer::drawInstalledOrKept(const PlumeFont &font, const FontNameDrawInfo &info)
{
    const NamePictureStore::Key key = storeKey(font, info);
    if (QPixmap kept = m_store.read(key); !kept.isNull())
        return kept;
    const QPixmap pixmap = drawInstalled(font, info);
    m_store.keep(key, pixmap);
    return pixmap;
}

QPixmap VOlfSubsetFontDrawer::drawInstalled(const PlumeFont &font, const FontNameDrawInfo &info)
{
    if (unreadableInOwnFace().contains(font.name))
        return drawWithFont(uiFont(info.pixelSize), info.text, info.color, info.height);
    const FontFace face = installedFace(font, info.pixelSize);
    if (face.isNull())
        return drawInOwnFace(font.name, info);
    if (QPixmap pixmap = drawInFace(face, font.name, info); !pixmap.isNull())
        return pixmap;
    return drawWithFont(uiFont(info.pixelSize), info.text, info.color, info.height);
}

QPixmap VOlfSubsetFontDrawer::drawFamilyName(const PlumeFont &font, const FontNameDrawInfo &info)
{
    if (const FontFace face = installedFace(font, info.pixelSize); !face.isNull()) {
        if (QPixmap pixmap = drawInFace(face, font.name, info); !pixmap.isNull())
            return pixmap;
    }
    // Qt fills in what the face lacks from other fonts.
    return drawWithFont(readableFont(font.name, info.pixelSize), info.text, info.color, info.height);
}

// A font that Qt has only from its bytes, as the host installs one, is found in the file that it came from.
FontFace VOlfSubsetFontDrawer::installedFace(const PlumeFont &font, int pixelSize) const
{
    if (m_nameFace && m_nameFace->name == font.name && m_nameFace->path == font.path
        && m_nameFace->pixelSize == pixelSize)
        return m_nameFace->face;
    FontFace face = m_installedFaces.regularFace(font.name, pixelSize);
    if (face.isNull() && !font.path.isEmpty())
        face = InstalledFaces::regularFaceInFile(font.path, pixelSize);
    if (m_oneNames > 0)
        m_nameFace = NameFace{font.name, font.path, pixelSize, face};
    return face;
}

// A name kept is read at once, as it would be when drawn; one that Qt would draw stays for the paint.
void VOlfSubsetFontDrawer::gather(const PlumeFont &font, const FontNameDrawInfo &info, const QString &key)
{
    if (m_gatheredKeys.contains(key))
        return;
    if (const QPixmap kept = m_store.read(storeKey(font, info)); !kept.isNull()) {
        m_pixmaps.insert(key, kept);
        return;
    }
    if (unreadableInOwnFace().contains(font.name))
        return;
    m_gatheredKeys.insert(key);
    m_gathered.append({font, info, key, mayBeSymbolFamily(font.name)});
}

void VOlfSubsetFontDrawer::drawGathered()
{
    const QVector<GatheredName> gathered = std::exchange(m_gathered, {});
    m_gatheredKeys.clear();
    if (gathered.isEmpty())
        return;
    QVector<std::pair<QString, int>> asked;
    asked.reserve(gathered.size());
    for (const GatheredName &name : gathered)
        asked.append({name.font.name, name.info.pixelSize});
    const QVector<FontFace> faces = m_installedFaces.regularFaces(asked);

    QVector<FaceTextDrawer::Line> lines;
    lines.reserve(gathered.size());
    for (int index = 0; index < gathered.size(); ++index) {
        const FontNameDrawInfo &info = gathered[index].info;
        lines.append(
            {faces[index], info.text, info.color, info.pixelSize, info.height, gathered[index].mayBeSymbol});
    }
    // A symbol font's name would be unreadable in its own face.
    const QVector<QImage> drawn = FaceTextDrawer::drawEach(lines, qGuiApp->devicePixelRatio(), isSymbolTable);
    for (int index = 0; index < gathered.size(); ++index) {
        if (drawn[index].isNull())
            continue;
        const GatheredName &name = gathered[index];
        const QPixmap pixmap = QPixmap::fromImage(drawn[index]);
        m_pixmaps.insert(name.pixmapKey, pixmap);
        m_store.keep(storeKey(name.font, name.info), pixmap);
    }
}

VOlfSubsetFontDrawer::Gathering::Gathering(VOlfSubsetFontDrawer *drawer) : m_drawer(drawer)
{
    ++m_drawer->m_gatherings;
}

VOlfSubsetFontDrawer::Gathering::~Gathering()
{
    if (--m_drawer->m_gatherings == 0)
        m_drawer->drawGathered();
}

VOlfSubsetFontDrawer::OneName::OneName(VOlfSubsetFontDrawer *drawer) : m_drawer(drawer)
{
    ++m_drawer->m_oneNames;
}

VOlfSubsetFontDrawer::OneName::~OneName()
{
    if (--m_drawer->m_oneNames == 0)
        m_drawer->m_nameFace.reset();
}

QPixmap VOlfSubsetFontDrawer::drawInFace(const FontFace &face, const QString &family,
                                         const FontNameDrawInfo &info)
{
    if (isSymbolFamily(family, [this, &face] { return m_faceDrawer.fontTable(face, "OS/2"); }))
        return {};
    const QImage drawn = m_faceDrawer.draw(face, info.text, info.color, info.pixelSize, info.height,
                                           qGuiApp->devicePixelRatio());
    return drawn.isNull() ? QPixmap() : QPixmap::fromImage(drawn);
}

bool VOlfSubsetFontDrawer::drawAhead(const PlumeFont &font, const FontNameDrawInfo &info)
{
    if (!font.isInstalled || info.text.isEmpty() || m_pixmaps.contains(pixmapKey(font, info)))
        return false;
    const NamePictureStore::Key key = storeKey(font, info);
    if (m_store.contains(key))
        return false;
    m_store.write(key, drawInstalled(font, info));
    return true;
}

void VOlfSubsetFontDrawer::clearPixmapCache()
{
    m_pixmaps.clear();
}

QString VOlfSubsetFontDrawer::subsetFilePath(const QString &fontId, const QString &keyText)
{
    const QByteArray digest = md5HexOfBytes(QStringLiteral("%1_%2").arg(fontId, keyText).toUtf8());
    return VOlFontPath::accessDirPath(VOlFontPath::getFontCachePath() + "subset/") + digest + ".subset";
}

QPixmap VOlfSubsetFontDrawer::drawFromSubset(const PlumeFont &font, const FontNameDrawInfo &info,
                                             const QString &pixmapKey)
{
    // All pieces of a name share the subset of the whole name.
    const QString keyText = font.name.contains(info.text) ? font.name : info.text;
    const SubsetRequestCapture piece{subsetFilePath(font.id, keyText), info, pixmapKey,
                                     rawFontKey(font, info), font.name};
    if (m_unusableSubsetPieces.contains(piece.rawFontKey))
        return drawWithFont(uiFont(info.pixelSize), info.text, info.color, info.height);

    if (!QFile::exists(piece.path)) {
        waitForSubset(font, keyText, piece);
        return drawWithFont(QFont(), info.text, info.color, info.height);
    }
    // What an earlier process drew from this file is read before the file is opened.
    if (QPixmap kept = m_store.read(piece.storeKey()); !kept.isNull())
        return kept;
    // A file that was cut short is fetched again, as if it were missing.
    if (isCutFontFile(piece.path) && QFile::remove(piece.path)) {
        waitForSubset(font, keyText, piece);
        return drawWithFont(QFont(), info.text, info.color, info.height);
    }
    return loadSubsetAndDraw(piece, keyText);
}

QPixmap VOlfSubsetFontDrawer::loadSubsetAndDraw(const SubsetRequestCapture &piece, const QString &keyText)
{
    // A file that a former run kept although it is of no use would never be fetched again.
    if (!isUsableSubsetFile(piece.path, keyText)) {
        QFile::remove(piece.path);
        m_unusableSubsetPieces.insert(piece.rawFontKey);
    }
    return drawAndKeep(piece);
}

// A subset is of use when its own character map has a letter of the text that it was cut for.
bool VOlfSubsetFontDrawer::isUsableSubsetFile(const QString &path, const QString &text)
{
    const FontFace face = subsetFace(path);
    const QVector<uint> characters = text.toUcs4();
    return std::any_of(characters.cbegin(), characters.cend(), [&](uint character) {
        return !QChar::isSpace(character) && m_faceDrawer.canWrite(face, QString::fromUcs4(&character, 1));
    });
}

bool VOlfSubsetFontDrawer::canReadSubsetFile(const QString &path)
{
    return m_faceDrawer.canOpen(subsetFace(path));
}

QPixmap VOlfSubsetFontDrawer::drawSubsetText(const QString &path, const FontNameDrawInfo &info)
{
    const QImage drawn =
        m_faceDrawer.draw(subsetFace(path), info.text, info.color, info.pixelSize, info.height,
                          qGuiApp->devicePixelRatio(), FaceTextDrawer::Placement::AsLaidOutText);
    return drawn.isNull() ? QPixmap() : QPixmap::fromImage(drawn);
}

QPixmap VOlfSubsetFontDrawer::drawWithSubset(const QString &path, const FontNameDrawInfo &info)
{
    const QPixmap drawn = drawSubsetText(path, info);
    return drawn.isNull() ? drawWithFont(uiFont(info.pixelSize), info.text, info.color, info.height) : drawn;
}

// Qt draws a face that it has from bytes with the configuration's plain settings.
FontFace VOlfSubsetFontDrawer::subsetFace(const QString &path)
{
    return {QFile::encodeName(path), 0};
}

bool VOlfSubsetFontDrawer::keepIfUsable(const QString &arrived, const QString &path, const QString &text)
{
    if (!isUsableSubsetFile(arrived, text)) {
        QFile::remove(arrived);
        return false;
    }
    // Another application of the suite may have been faster.
    return arrived == path || QFile::rename(arrived, path) || QFile::exists(path);
}

// Only what a usable file gives is kept: the file of a subset that is of no use is gone.
QPixmap VOlfSubsetFontDrawer::drawAndKeep(const SubsetRequestCapture &piece)
{
    const QPixmap pixmap = drawWithSubset(piece.path, piece.info);
    if (!QFile::exists(piece.path))
        return pixmap;
    const NamePictureStore::Key key = piece.storeKey();
    if (!m_store.contains(key))
        m_store.keep(key, pixmap);
    return pixmap;
}

// A file is asked for once, whatever comes of it.
void VOlfSubsetFontDrawer::waitForSubset(const PlumeFont &font, const QString &keyText,
                                         const SubsetRequestCapture &piece)
{
    const bool askedBefore = m_waiters.contains(piece.path);
    m_waiters[piece.path].insert(piece.pixmapKey);
    if (askedBefore)
        return;
    if (keyText == font.name && !font.urlFontNameSubset.isEmpty())
        downloadSubsetFromUrl(font.urlFontNameSubset, piece.path, keyText);
    else
        requestSubsetFromFontService(font.id, keyText, piece.path,
                                     [this, piece, keyText] { onServiceSubsetDownloaded(piece, keyText); });
}

void VOlfSubsetFontDrawer::fetchAhead(const PlumeFont &font)
{
    if (font.isInstalled || font.name.isEmpty())
        return;
    const QString path = subsetFilePath(font.id, font.name);
    if (m_waiters.contains(path) || QFile::exists(path))
        return;
    // The paints that come before it arrives wait for it as for one of their own.
    m_waiters.insert(path, {});
    if (!font.urlFontNameSubset.isEmpty())
        downloadSubsetFromUrl(font.urlFontNameSubset, path, font.name);
    else
        requestSubsetFromFontService(font.id, font.name, path, [this, path] { onUrlSubsetDownloaded(path); });
}

void VOlfSubsetFontDrawer::downloadSubsetFromUrl(const QString &address, const QString &path,
                                                 const QString &text)
{
    ResDownloadRequest request;
    request.resourceArgs.urls = QStringList{QUrl(address).toString()};
    request.resourceArgs.resSize = replybounds::kMaxSubsetBytes;
    request.saveArgs.saveFilePath = path;
    request.commonArgs.timeout = kDownloadTimeoutMs;
    // A subset that is of no use counts as a failed download.
    const auto onSuccess = [this, path, text](const QString &, const DownloadSuccessInfo &) {
        if (keepIfUsable(path, path, text))
            onUrlSubsetDownloaded(path);
    };
    dispatchResourceRequest(request, VContextBinder(this, onSuccess), {}, {});
}

void VOlfSubsetFontDrawer::onUrlSubsetDownloaded(const QString &path)
{
    dropPlaceholders(path);
    emit sigUpdated();
}

void VOlfSubsetFontDrawer::requestSubsetFromFontService(const QString &fontId, const QString &text,
                                                        const QString &path,
                                                        const std::function<void()> &kept)
{
    if (vrt::vcmc::boolValue("IconConfig", "isXaSource"))
        return;
    const ComPtr<IVPlumeFontService> service = hostFontService();
    ComPtr<IVPlumeFontDownload> download;
    if (!service || FAILED(service->createSubsetDownload(fontId, text, download.put())) || !download)
        return;

    download->setFinishedCallback(
        VContextBinder(this, [this, path, text, kept](const IVPlumeFontDownload::Result &result) {
            // A subset that is of no use counts as a failed download.
            if (result.code == 0 && keepIfUsable(result.path, path, text))
                kept();
        }));
    download->start();
}

void VOlfSubsetFontDrawer::onServiceSubsetDownloaded(const SubsetRequestCapture &piece,
                                                     const QString &keyText)
{
    dropPlaceholders(piece.path);
    m_pixmaps.insert(piece.pixmapKey, loadSubsetAndDraw(piece, keyText));
    emit sigUpdated();
}

void VOlfSubsetFontDrawer::dropPlaceholders(const QString &path)
{
    for (const QString &key : std::exchange(m_waiters[path], {}))
        m_pixmaps.remove(key);
}
