#include "foundation/platform/installedfaces.h"

#include "foundation/platform/sidebyside.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QVector>
#include <QtConcurrent>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// Qt's weights, on its own scale, at the points where fontconfig has a name for one.
constexpr int kQtThin = 0;
constexpr int kQtExtraLight = 12;
constexpr int kQtLight = 25;
constexpr int kQtNormal = 50;
constexpr int kQtMedium = 57;
constexpr int kQtDemiBold = 63;
constexpr int kQtBold = 75;
constexpr int kQtExtraBold = 81;
constexpr int kQtBlack = 87;
constexpr int kQtMaxWeight = 99;
constexpr int kNormalStretch = 100;
// What a face of another slant adds to the distance from the style asked for.
constexpr int kSlantMismatch = 0x1000;

// Fontconfig's scale is uneven, so Qt maps it piece by piece onto its own.
int qtWeightOf(int fcWeight)
{
    struct Point
    {
        int fc;
        int qt;
    };
    static constexpr Point points[] = {
        {FC_WEIGHT_THIN, kQtThin},     {FC_WEIGHT_ULTRALIGHT, kQtExtraLight},
        {FC_WEIGHT_LIGHT, kQtLight},   {FC_WEIGHT_NORMAL, kQtNormal},
        {FC_WEIGHT_MEDIUM, kQtMedium}, {FC_WEIGHT_DEMIBOLD, kQtDemiBold},
        {FC_WEIGHT_BOLD, kQtBold},     {FC_WEIGHT_ULTRABOLD, kQtExtraBold},
        {FC_WEIGHT_BLACK, kQtBlack},   {FC_WEIGHT_ULTRABLACK, kQtMaxWeight},
    };
    if (fcWeight <= points[0].fc)
        return points[0].qt;
    for (size_t i = 1; i < std::size(points); ++i) {
        const Point lower = points[i - 1];
        const Point upper = points[i];
        if (fcWeight <= upper.fc)
            return lower.qt + (fcWeight - lower.fc) * (upper.qt - lower.qt) / (upper.fc - lower.fc);
    }
    return kQtMaxWeight;
}

const char *stringOf(const FcPattern *pattern, const char *object, int n = 0)
{
    FcChar8 *value = nullptr;
    return FcPatternGetString(pattern, object, n, &value) == FcResultMatch ? reinterpret_cast<char *>(value)
                                                                           : nullptr;
}

int integerOf(const FcPattern *pattern, const char *object, int fallback)
{
    int value = fallback;
    return FcPatternGetInteger(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

bool boolOf(const FcPattern *pattern, const char *object, bool fallback)
{
    FcBool value = fallback;
    return FcPatternGetBool(pattern, object, 0, &value) == FcResultMatch ? value : fallback;
}

QString foldedName(const char *name)
{
    return QString::fromUtf8(name).toCaseFolded();
}

bool sameName(const char *name, const QString &folded)
{
    return name && foldedName(name) == folded;
}

bool sameText(const char *first, const char *second)
{
    return (!first && !second) || (first && second && std::strcmp(first, second) == 0);
}

// A pattern that asks for the family; the caller destroys it.
FcPattern *patternOfFamily(const QString &family)
{
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    return pattern;
}

// Qt lists a variable font's named instances, not the font itself.
bool isListedByQt(const FcPattern *pattern)
{
    return !boolOf(pattern, FC_VARIABLE, false);
}

// Qt lists what it has from bytes in memory under a name that is no file.
bool isInFile(const FcPattern *pattern)
{
    const char *file = stringOf(pattern, FC_FILE);
    return file && file[0] == '/';
}

// How far a face is from an upright style of normal width and that weight, as Qt reckons it.
int distanceFrom(const FcPattern *pattern, int weight)
{
    int distance = std::abs(weight - qtWeightOf(integerOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR)));
    const int width = integerOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
    if (width != 0)
        distance += std::abs(kNormalStretch - width);
    if (integerOf(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN)
        distance += kSlantMismatch;
    return distance;
}

enum class Registration { None, Family, Alias };

// Qt lists a face under its first family name. A later name in the same language with a style of its own is
// a family of its own that has the face too ("DejaVu Sans Light", "ExtraLight"); any other later name is only
// another name for the first family.
Registration registrationOf(const FcPattern *pattern, const QString &folded)
{
    if (sameName(stringOf(pattern, FC_FAMILY), folded))
        return Registration::Family;
    for (int n = 1; const char *name = stringOf(pattern, FC_FAMILY, n); ++n) {
        if (!sameName(name, folded))
            continue;
        const char *style = stringOf(pattern, FC_STYLE, n);
        const char *language = stringOf(pattern, FC_FAMILYLANG, n);
        const bool ownStyle = style && !sameText(style, stringOf(pattern, FC_STYLE))
                              && sameText(language ? language : stringOf(pattern, FC_FAMILYLANG),
                                          stringOf(pattern, FC_FAMILYLANG));
        return ownStyle ? Registration::Family : Registration::Alias;
    }
    return Registration::None;
}

// Qt lists the fonts in the order in which the configuration gives them with the properties it asks for,
// which follows a hash of those properties. Only that order tells apart two faces as near the style asked
// for, or two foundries, so it is asked for then alone.
void sortAsQtLists(QVector<const FcPattern *> *faces, const QString &family)
{
    FcPattern *pattern = patternOfFamily(family);
    FcObjectSet *properties = FcObjectSetBuild(
        FC_FAMILY, FC_STYLE, FC_WEIGHT, FC_SLANT, FC_SPACING, FC_FILE, FC_INDEX, FC_LANG, FC_CHARSET,
        FC_FOUNDRY, FC_SCALABLE, FC_PIXEL_SIZE, FC_WIDTH, FC_FAMILYLANG, FC_CAPABILITY, FC_VARIABLE, nullptr);
    FcFontSet *listed = FcFontList(nullptr, pattern, properties);
    FcObjectSetDestroy(properties);
    FcPatternDestroy(pattern);
    if (!listed)
        return;
    const auto placeOf = [listed](const FcPattern *face) {
        const char *file = stringOf(face, FC_FILE);
        const int index = integerOf(face, FC_INDEX, 0);
        for (int place = 0; place < listed->nfont; ++place) {
            if (sameText(stringOf(listed->fonts[place], FC_FILE), file)
                && integerOf(listed->fonts[place], FC_INDEX, 0) == index)
                return place;
        }
        return listed->nfont;
    };
    std::vector<std::pair<int, const FcPattern *>> placed;
    placed.reserve(size_t(faces->size()));
    for (const FcPattern *face : qAsConst(*faces))
        placed.emplace_back(placeOf(face), face);
    FcFontSetDestroy(listed);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (int i = 0; i < faces->size(); ++i)
        (*faces)[i] = placed[size_t(i)].second;
}

bool ordersMatter(const QVector<const FcPattern *> &faces, int weight)
{
    QVector<int> distances;
    QSet<QByteArray> foundries;
    for (const FcPattern *face : faces) {
        distances.append(distanceFrom(face, weight));
        foundries.insert(stringOf(face, FC_FOUNDRY));
    }
    const int nearest = distances.isEmpty() ? 0 : *std::min_element(distances.cbegin(), distances.cend());
    return foundries.size() > 1 || distances.count(nearest) > 1;
}

struct NearestOfFoundry
{
    const FcPattern *face;
    int distance;
};

// The face of each foundry that is nearest the style of that weight, the first of them where two are as near,
// in the order in which the foundries first come.
QVector<NearestOfFoundry> nearestOfEachFoundry(const QVector<const FcPattern *> &faces, int weight)
{
    QVector<NearestOfFoundry> nearest;
    QHash<QByteArray, int> placeOfFoundry;
    for (const FcPattern *face : faces) {
        const QByteArray foundry = stringOf(face, FC_FOUNDRY);
        const int distance = distanceFrom(face, weight);
        const auto place = placeOfFoundry.constFind(foundry);
        if (place == placeOfFoundry.cend()) {
            placeOfFoundry.insert(foundry, nearest.size());
            nearest.append({face, distance});
        } else if (distance < nearest[*place].distance) {
            nearest[*place] = {face, distance};
        }
    }
    return nearest;
}

// Qt takes the nearest style within a foundry, and the first foundry that has the very style asked for, or
// else the first foundry.
const FcPattern *nearestStyle(QVector<const FcPattern *> faces, const QString &family, int weight)
{
    if (!family.isEmpty() && ordersMatter(faces, weight))
        sortAsQtLists(&faces, family);
    const QVector<NearestOfFoundry> nearest = nearestOfEachFoundry(faces, weight);
    if (nearest.isEmpty())
        return nullptr;
    const auto exact = std::find_if(nearest.cbegin(), nearest.cend(), [](const NearestOfFoundry &candidate) {
        return candidate.distance == 0;
    });
    return exact != nearest.cend() ? exact->face : nearest.first().face;
}

// Qt draws the configuration's medium hinting as full.
FontFace::Hinting hintingOf(int hintStyle)
{
    switch (hintStyle) {
    case FC_HINT_NONE:
        return FontFace::Hinting::None;
    case FC_HINT_SLIGHT:
        return FontFace::Hinting::Light;
    default:
        return FontFace::Hinting::Full;
    }
}

// Whether Qt scales its drawing to the device's pixels. GUI thread only.
bool drawsScaled()
{
    return qGuiApp && qGuiApp->devicePixelRatio() != 1;
}

// Qt asks the configuration how to draw a face as this does, for the family asked for, at its size.
void takeLook(FontFace *face, const FcPattern *listed, const QString &family, int pixelSize, bool scaled)
{
    FcPattern *asked = patternOfFamily(family);
    FcPatternAddString(asked, FC_FILE, reinterpret_cast<const FcChar8 *>(face->file.constData()));
    FcPatternAddInteger(asked, FC_INDEX, face->index);
    FcPatternAddDouble(asked, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcPattern *look = FcFontRenderPrepare(nullptr, asked, const_cast<FcPattern *>(listed));
    FcPatternDestroy(asked);
    if (!look)
        return;
    face->hinting = hintingOf(integerOf(look, FC_HINT_STYLE, FC_HINT_FULL));
    face->antialias = boolOf(look, FC_ANTIALIAS, true);
    face->autohint = boolOf(look, FC_AUTOHINT, false);
    FcPatternDestroy(look);
    // Where Qt scales its drawing to the device's pixels, it draws every face unhinted and antialiased.
    if (scaled) {
        face->hinting = FontFace::Hinting::None;
        face->antialias = true;
    }
}

FontFace faceOf(const FcPattern *pattern, const QString &family, int pixelSize, bool scaled)
{
    if (!pattern || !isInFile(pattern) || !boolOf(pattern, FC_OUTLINE, true))
        return {};
    FontFace face{stringOf(pattern, FC_FILE), integerOf(pattern, FC_INDEX, 0)};
    takeLook(&face, pattern, family, pixelSize, scaled);
    return face;
}

// Qt reads "Family [Foundry]" as a family of one foundry.
std::pair<QString, QString> familyAndFoundryOf(const QString &name)
{
    const int open = name.indexOf('[');
    const int close = name.lastIndexOf(']');
    if (open < 0 || close < open)
        return {name, {}};
    const int familyEnd = open > 0 && name[open - 1] == ' ' ? open - 1 : open;
    return {name.left(familyEnd), name.mid(open + 1, close - open - 1)};
}

// The families that the configuration gives for a name, in its order.
QStringList substitutesOf(const QString &family)
{
    FcPattern *pattern = patternOfFamily(family);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    QStringList substitutes;
    for (int n = 0; const char *name = stringOf(pattern, FC_FAMILY, n); ++n)
        substitutes << QString::fromUtf8(name);
    FcPatternDestroy(pattern);
    return substitutes;
}

// The faces of the set that Qt lists under the family, of the foundry unless that is empty, in its order.
void appendRegisteredAs(QVector<const FcPattern *> &registered, const FcFontSet *fonts, const QString &family,
                        const QString &foundry)
{
    const QByteArray name = family.toUtf8();
    const QString folded = family.toCaseFolded();
    const QString foldedFoundry = foundry.toCaseFolded();
    for (int font = 0; fonts && font < fonts->nfont; ++font) {
        const FcPattern *face = fonts->fonts[font];
        bool named = false;
        for (int n = 0; const char *listed = stringOf(face, FC_FAMILY, n); ++n)
            named = named
                    || FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8 *>(listed),
                                          reinterpret_cast<const FcChar8 *>(name.constData()))
                           == 0;
        if (named && isListedByQt(face)
            && (foldedFoundry.isEmpty() || sameName(stringOf(face, FC_FOUNDRY), foldedFoundry))
            && registrationOf(face, folded) == Registration::Family)
            registered.append(face);
    }
}

// The same among all the fonts that the configuration has, found without an index. A look through the
// system's fonts takes a millisecond or two with ten thousand of them, and each new size or weight of an
// interface family would make it again, so what it finds is kept for as long as those fonts are current,
// with a hold on the configuration whose records they are. The fonts that Qt adds from files are few, and
// are looked through each time, as they come.
QVector<const FcPattern *> facesRegisteredAs(const QString &family, const QString &foundry)
{
    static std::mutex mutex;
    static FcConfig *config = nullptr;
    static const FcFontSet *systemSet = nullptr;
    static int systemCount = 0;
    static QHash<std::pair<QString, QString>, QVector<const FcPattern *>> known;

    QVector<const FcPattern *> registered;
    {
        const std::lock_guard lock(mutex);
        FcConfig *current = FcConfigGetCurrent();
        const FcFontSet *fonts = current ? FcConfigGetFonts(current, FcSetSystem) : nullptr;
        const int count = fonts ? fonts->nfont : 0;
        if (current != config || fonts != systemSet || count != systemCount) {
            if (config)
                FcConfigDestroy(config);
            config = current ? FcConfigReference(current) : nullptr;
            systemSet = fonts;
            systemCount = count;
            known.clear();
        }
        const std::pair<QString, QString> key{family, foundry};
        auto found = known.find(key);
        if (found == known.end()) {
            found = known.insert(key, {});
            appendRegisteredAs(*found, fonts, family, foundry);
        }
        registered = *found;
    }
    appendRegisteredAs(registered, FcConfigGetFonts(nullptr, FcSetApplication), family, foundry);
    return registered;
}

// The face nearest the weight among those that Qt lists under the name, "Family [Foundry]" or a family alone;
// a name that no font has, as "Sans Serif", is what the configuration puts in its place.
template <typename RegisteredAs>
FontFace faceOfName(const QString &name, int pixelSize, int weight, bool scaled,
                    const RegisteredAs &registeredAs)
{
    const auto [family, foundry] = familyAndFoundryOf(name);
    QString listedAs = family;
    QVector<const FcPattern *> registered = registeredAs(family, foundry);
    const bool substituted = registered.isEmpty() && foundry.isEmpty();
    for (const QString &substitute : substituted ? substitutesOf(family) : QStringList()) {
        registered = registeredAs(substitute, QString());
        listedAs = substitute;
        if (!registered.isEmpty())
            break;
    }
    return faceOf(nearestStyle(registered, listedAs, weight), family, pixelSize, scaled);
}

} // namespace

// For each family name of each face in the configuration's system fonts, the hash of the name and the face's
// place. Eight bytes a name: the names themselves stay in the configuration's records.
class InstalledFaces::Listing
{
public:
    Listing() : m_config(FcConfigReference(nullptr))
    {
        const FcFontSet *fonts = systemFonts();
        if (!fonts)
            return;
        m_entries.reserve(size_t(fonts->nfont));
        for (int font = 0; font < fonts->nfont; ++font) {
            for (int n = 0; const char *name = stringOf(fonts->fonts[font], FC_FAMILY, n); ++n)
                m_entries.push_back({qHash(foldedName(name)), uint(font)});
        }
        std::sort(m_entries.begin(), m_entries.end());
        m_entries.shrink_to_fit();
    }
    ~Listing() { FcConfigDestroy(m_config); }
    Listing(const Listing &) = delete;
    Listing &operator=(const Listing &) = delete;

    // The faces that Qt lists under the family, or else under the family that it is another name for.
    QVector<const FcPattern *> registeredAs(const QString &family, const QString &foundry) const
    {
        QString folded = family.toCaseFolded();
        const QString foldedFoundry = foundry.toCaseFolded();
        // An alias leads to one family, which is not an alias again.
        for (int step = 0; step < 2; ++step) {
            QString aliasOf;
            QVector<const FcPattern *> registered = familyFaces(folded, foldedFoundry, &aliasOf);
            if (!registered.isEmpty() || aliasOf.isEmpty())
                return registered;
            folded = aliasOf;
        }
        return {};
    }

private:
    // The faces that Qt lists under the family, of the foundry unless that is empty. The family of the first
    // face that has the name only as another name goes to `aliasOf`.
    QVector<const FcPattern *> familyFaces(const QString &folded, const QString &foldedFoundry,
                                           QString *aliasOf) const
    {
        QVector<const FcPattern *> registered;
        for (const FcPattern *face : facesNamed(folded)) {
            if (!isListedByQt(face)
                || (!foldedFoundry.isEmpty() && !sameName(stringOf(face, FC_FOUNDRY), foldedFoundry)))
                continue;
            switch (registrationOf(face, folded)) {
            case Registration::Family:
                registered.append(face);
                break;
            case Registration::Alias:
                if (aliasOf->isEmpty())
                    *aliasOf = foldedName(stringOf(face, FC_FAMILY));
                break;
            case Registration::None:
                break;
            }
        }
        return registered;
    }

    // Each face once, in the configuration's order; Qt's own fonts from files last.
    QVector<const FcPattern *> facesNamed(const QString &folded) const
    {
        QVector<const FcPattern *> faces;
        const FcFontSet *fonts = systemFonts();
        const Entry key{qHash(folded), 0};
        const auto range = std::equal_range(m_entries.begin(), m_entries.end(), key,
                                            [](const Entry &a, const Entry &b) { return a.hash < b.hash; });
        std::vector<uint> places;
        for (auto entry = range.first; entry != range.second; ++entry)
            places.push_back(entry->font);
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        for (const uint place : places)
            faces.append(fonts->fonts[place]);
        // Qt adds these as it is given them, on the thread that asks here.
        if (const FcFontSet *added = FcConfigGetFonts(nullptr, FcSetApplication)) {
            for (int font = 0; font < added->nfont; ++font)
                faces.append(added->fonts[font]);
        }
        return faces;
    }

    struct Entry
    {
        uint hash;
        uint font;
        bool operator<(const Entry &other) const
        {
            return hash != other.hash ? hash < other.hash : font < other.font;
        }
    };

    const FcFontSet *systemFonts() const
    {
        return m_config ? FcConfigGetFonts(m_config, FcSetSystem) : nullptr;
    }

    // Held, so that its records stay while the index points into them.
    FcConfig *m_config;
    std::vector<Entry> m_entries;
};

InstalledFaces::InstalledFaces()
{
    refresh();
}

InstalledFaces::~InstalledFaces()
{
    m_pending.waitForFinished();
}

void InstalledFaces::refresh()
{
    m_pending = QtConcurrent::run([] {
        std::shared_ptr<const Listing> made = std::make_shared<Listing>();
        const std::lock_guard lock(latestListingMutex());
        latestListing() = made;
        return made;
    });
}

std::mutex &InstalledFaces::latestListingMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::weak_ptr<const InstalledFaces::Listing> &InstalledFaces::latestListing()
{
    static std::weak_ptr<const Listing> latest;
    return latest;
}

std::shared_ptr<const InstalledFaces::Listing> InstalledFaces::listing() const
{
    // An empty future counts as cancelled; the listing's own never is.
    if (!m_pending.isCanceled()) {
        m_listing = m_pending.result();
        m_pending = {};
    }
    return m_listing;
}

FontFace InstalledFaces::regularFace(const QString &name, int pixelSize) const
{
    const std::shared_ptr<const Listing> faces = listing();
    if (!faces || name.isEmpty())
        return {};
    return faceOfName(name, pixelSize, kQtNormal, drawsScaled(),
                      [&faces](const QString &family, const QString &foundry) {
                          return faces->registeredAs(family, foundry);
                      });
}

QVector<FontFace> InstalledFaces::regularFaces(const QVector<std::pair<QString, int>> &families) const
{
    const std::shared_ptr<const Listing> faces = listing();
    if (!faces)
        return QVector<FontFace>(families.size());
    const bool scaled = drawsScaled();
    const auto registeredAs = [&faces](const QString &family, const QString &foundry) {
        return faces->registeredAs(family, foundry);
    };
    // The listing is not changed once made, and the configuration takes calls from any thread.
    QVector<FontFace> found(families.size());
    runSideBySide(families.size(), [&](int first, int step) {
        for (int index = first; index < families.size(); index += step) {
            const auto &[family, pixelSize] = families[index];
            if (!family.isEmpty())
                found[index] = faceOfName(family, pixelSize, kQtNormal, scaled, registeredAs);
        }
    });
    return found;
}

FontFace InstalledFaces::regularFaceInFile(const QString &path, int pixelSize)
{
    const QByteArray file = QFile::encodeName(path);
    QVector<FcPattern *> faces;
    int count = 1;
    for (int index = 0; index < count; ++index) {
        if (FcPattern *face =
                FcFreeTypeQuery(reinterpret_cast<const FcChar8 *>(file.constData()), index, nullptr, &count))
            faces.append(face);
    }
    QVector<const FcPattern *> listed;
    for (const FcPattern *face : qAsConst(faces)) {
        if (isListedByQt(face))
            listed.append(face);
    }
    const FcPattern *nearest = nearestStyle(listed, {}, kQtNormal);
    const FontFace face =
        faceOf(nearest, nearest ? QString::fromUtf8(stringOf(nearest, FC_FAMILY)) : QString(), pixelSize,
               drawsScaled());
    for (FcPattern *pattern : qAsConst(faces))
        FcPatternDestroy(pattern);
    return face;
}

FontFace InstalledFaces::interfaceFace(const QString &name, int pixelSize, bool bold)
{
    if (name.isEmpty())
        return {};
    std::shared_ptr<const Listing> faces;
    {
        const std::lock_guard lock(latestListingMutex());
        faces = latestListing().lock();
    }
    // The index of a listing that a drawer of names holds finds a family at once; a look through all the
    // configuration's fonts takes a millisecond or two with ten thousand of them.
    const auto registeredAs = [&faces](const QString &family, const QString &foundry) {
        return faces ? faces->registeredAs(family, foundry) : facesRegisteredAs(family, foundry);
    };
    return faceOfName(name, pixelSize, bold ? kQtBold : kQtNormal, drawsScaled(), registeredAs);
}
