#include "host/nuo/fonttable.h"

#include "fontservice/renamedfont.h"
#include "foundation/host/nuo/vft.h"
#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/nuolite/vxloggerlite.h"
#include "foundation/host/vplumejsapi/volfontapplyhelper.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "host/nuo/fontfile.h"
#include "host/vrt/files.h"
#include "host/vrt/profile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QRawFont>
#include <QSettings>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace standin {
namespace {

QString keyOf(const QString &name)
{
    return name.toCaseFolded();
}

// Qt takes family names in any case, and would give two twins one family: the one that comes second is
// loaded under a name of its own, which no document uses.
QString twinFamilyOf(const QString &name)
{
    return name + " #" + QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex().left(8);
}

bool isCollection(const QByteArray &font)
{
    return font.startsWith("ttcf");
}

// As the font box sorts its fonts.
bool sortsBefore(const QString &first, const QString &second)
{
    return QString::localeAwareCompare(first, second) < 0;
}

// Maps the names of the installed fonts to their files and the family that each file had when it was
// installed. A file in the private folder that it does not list has only been downloaded. It has a folder of
// its own so that it can be watched.
std::unique_ptr<QSettings> openRegistry()
{
    return std::make_unique<QSettings>(profile::path("installed-fonts/fonts.ini"), QSettings::IniFormat);
}

struct Record
{
    QString fileName;
    // The family and the style of the face that was installed, as its name table gives them: a copy of
    // another face of the family over the file is told by its style. Empty in the records of fonts installed
    // before the registry kept them.
    QString family;
    QString style;
};

Record recordOf(const QSettings &registry, const QString &name)
{
    const QStringList values = registry.value(name).toStringList();
    return {values.value(0), values.value(1), values.value(2)};
}

// A file that another font, or another face of the font, has replaced is damaged: it is left unloaded, so
// that the font is missing and is mended as any damaged font is. Only the name table of the file, which is
// read anyway, is looked at: a digest of the whole file would cost a hash of every font at each start.
bool isRecordedFont(const QByteArray &font, const QString &name, const Record &record)
{
    if (!record.style.isEmpty() && keyOf(styleNameOf(font, name)) != keyOf(record.style))
        return false;
    if (!record.family.isEmpty())
        return keyOf(familyNameOf(font)) == keyOf(record.family);
    const QStringList families = familyNamesOf(font);
    return std::any_of(families.begin(), families.end(),
                       [&](const QString &family) { return keyOf(family) == keyOf(name); });
}

// Whether Qt draws the font with the face whose name table has this digest.
bool drawsFace(QFont font, const QByteArray &nameTableDigest)
{
    // Fallbacks would make Qt search every installed font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return QCryptographicHash::hash(QRawFont::fromFont(font).fontTable("name"), QCryptographicHash::Md5)
           == nameTableDigest;
}

// The add-on may give a file its regular name after the install.
QString locate(const QString &name, const QString &fileName)
{
    const QString path = VOlFontPath::getPrivateFontPath() + fileName;
    return QFileInfo(path).isFile() ? path : VOlFontPath::getOnlineFontPath(name);
}

// A download in the private folder's cache is never changed in place, so it need not be written twice.
bool linkDownload(const QString &path, const QString &target)
{
    if (!QFileInfo(path).canonicalFilePath().startsWith(VOlFontPath::getPrivateFontPath()))
        return false;
    std::error_code error;
    std::filesystem::create_hard_link(QFile::encodeName(path).toStdString(),
                                      QFile::encodeName(target).toStdString(), error);
    return !error;
}

void describe(VFontFamilyInfo &info)
{
    static const QHash<int, quint32> codePages{
        {QFontDatabase::Latin, VFontFamilyInfo::kLatin1},
        {QFontDatabase::Japanese, VFontFamilyInfo::kJapanese},
        {QFontDatabase::SimplifiedChinese, VFontFamilyInfo::kSimplifiedChinese},
        {QFontDatabase::Korean, VFontFamilyInfo::kKorean},
        {QFontDatabase::TraditionalChinese, VFontFamilyInfo::kTraditionalChinese}};

    const QFontDatabase database;
    const auto systems = database.writingSystems(info.faceName);
    for (const QFontDatabase::WritingSystem system : systems)
        info.codePages[0] |= codePages.value(system);
    if (systems == QList{QFontDatabase::Symbol})
        info.charSet = VFontFamilyInfo::kSymbolCharSet;
    if (info.isPrivate || database.isSmoothlyScalable(info.faceName))
        info.metricFlags = VFontFamilyInfo::kTrueTypeOutlines;
}

} // namespace

struct FontTable::Private
{
    struct Entry
    {
        VFontFamilyInfo info;
        bool described = false; // Asking Qt about a family is left until somebody wants to know.
        int qtFontId = -1;
        QString fileName;
        QByteArray nameTableDigest;
        // The family under which Qt has a twin of another font; empty for any other.
        QString twinFamily;
        // What draws it, found when first asked for.
        std::optional<QFont> face;
    };

    int indexOf(const QString &name) const
    {
        const int exact = indexes.value(name, -1);
        return exact >= 0 ? exact : foldedIndexes.value(keyOf(name), -1);
    }

    Entry *find(const QString &name)
    {
        const int index = indexOf(name);
        return index < 0 ? nullptr : entries[index].get();
    }

    // The table is one list, sorted by name: the system's fonts and the private ones mixed.
    Entry &insert(const QString &name)
    {
        const auto position = std::upper_bound(
            entries.begin(), entries.end(), name,
            [](const QString &value, const auto &entry) { return sortsBefore(value, entry->info.faceName); });
        const int index = int(position - entries.begin());
        Entry &entry = **entries.insert(position, std::make_unique<Entry>());
        entry.info.faceName = name;
        reindexFrom(index);
        return entry;
    }

    // A name without its exact font finds the first of its twins.
    void reindexFrom(int index)
    {
        for (int i = index; i < int(entries.size()); ++i)
            indexes.insert(entries[i]->info.faceName, i);
        for (int i = int(entries.size()) - 1; i >= index; --i) {
            const QString key = keyOf(entries[i]->info.faceName);
            const auto first = foldedIndexes.find(key);
            if (first == foldedIndexes.end() || *first >= index)
                foldedIndexes.insert(key, i);
        }
    }

    void readSystemFonts()
    {
        QHash<QString, bool> seen;
        for (const QString &family : QFontDatabase().families()) {
            // Qt lists a family once for each foundry, as "Name [foundry]".
            const QString name = family.endsWith(']') ? family.left(family.lastIndexOf(" [")) : family;
            if (!std::exchange(seen[keyOf(name)], true))
                systemNames << name;
        }
        std::sort(systemNames.begin(), systemNames.end(), sortsBefore);
        for (const QString &name : qAsConst(systemNames))
            entries.emplace_back(std::make_unique<Entry>())->info.faceName = name;
        reindexFrom(0);
    }

    // Qt lists a file under its typographic family when it has one, and then the legacy family, under which
    // the host knows it, is only another name for that one: "DejaVu Sans Light" (legacy family) finds the
    // faces of "DejaVu Sans" and draws the Book among them, not the ExtraLight of the file. Such a font is
    // drawn with the family and style that Qt has for its file.
    QFont faceOf(const Entry &entry) const
    {
        if (!entry.twinFamily.isEmpty()) {
            QFont twin(entry.twinFamily);
            // A style makes the documents draw it by this family rather than by the name that they use.
            twin.setStyleName("Regular");
            return twin;
        }
        const QFont byName(entry.info.faceName);
        if (drawsFace(byName, entry.nameTableDigest))
            return byName;
        const QFontDatabase database;
        for (const QString &family : QFontDatabase::applicationFontFamilies(entry.qtFontId)) {
            for (const QString &style : database.styles(family)) {
                QFont face(family);
                face.setStyleName(style);
                if (drawsFace(face, entry.nameTableDigest))
                    return face;
            }
        }
        return byName;
    }

    // Another font may take the name or the style that one of them was found under.
    void forgetFaces()
    {
        for (const auto &entry : entries)
            entry->face.reset();
    }

    bool load(const QString &name, const QByteArray &font, const QString &fileName)
    {
        const QString ownName = familyNameOf(font);
        const bool isTwin = foldedIndexes.contains(keyOf(name)) && !isCollection(font);
        const QString twinFamily = isTwin ? twinFamilyOf(name) : QString();
        const QByteArray loaded = isTwin ? fontservice::renamedFont(font, twinFamily) : font;
        const int id = ownName.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(loaded);
        if (id < 0)
            return false;
        if (!isTwin && keyOf(ownName) != keyOf(name))
            QFont::insertSubstitution(name, ownName);
        // Qt remembers which font stood in for a name that it lacked, and would go on drawing with that one.
        QFont::cleanup();

        Entry &entry = insert(name);
        entry.info.isPrivate = true;
        entry.qtFontId = id;
        entry.fileName = fileName;
        entry.nameTableDigest =
            isTwin ? nameTableDigestOf(loaded, twinFamily) : nameTableDigestOf(font, name);
        entry.twinFamily = twinFamily;
        privateNames << name;
        forgetFaces();
        return true;
    }

    void unload(const QString &name)
    {
        const int index = indexes.take(name);
        if (foldedIndexes.value(keyOf(name)) == index)
            foldedIndexes.remove(keyOf(name));
        QFont::removeSubstitutions(name);
        QFontDatabase::removeApplicationFont(entries[index]->qtFontId);
        privateNames.removeOne(entries[index]->info.faceName);
        entries.erase(entries.begin() + index);
        reindexFrom(index);
        forgetFaces();
    }

    bool writeRecord(const QString &name, const Record &record)
    {
        if (registry->status() != QSettings::NoError)
            registry = openRegistry();
        registry->setValue(name, QStringList{record.fileName, record.family, record.style});
        registry->sync();
        if (registry->status() == QSettings::NoError)
            return true;
        // Without the record that it could not write.
        registry = openRegistry();
        return false;
    }

    // Each entry keeps its place in memory, so that the records handed out stay valid.
    std::vector<std::unique_ptr<Entry>> entries;
    // By exact name, and by folded name the first of the twins.
    QHash<QString, int> indexes;
    QHash<QString, int> foldedIndexes;
    QStringList systemNames;
    QStringList privateNames;
    QFileSystemWatcher registryWatcher;
    // Kept open, so that the file is read only when it has changed. Opened anew after an error, which would
    // otherwise stay.
    std::unique_ptr<QSettings> registry = openRegistry();
};

FontTable *FontTable::instance()
{
    static QPointer<FontTable> table;
    if (!table)
        table = new FontTable(QCoreApplication::instance());
    return table;
}

FontTable::FontTable(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    if (!qobject_cast<QGuiApplication *>(parent))
        return;
    d->readSystemFonts();
    d->registryWatcher.addPath(QFileInfo(d->registry->fileName()).path());
    connect(&d->registryWatcher, &QFileSystemWatcher::directoryChanged, this, &FontTable::syncPrivateFonts);
    syncPrivateFonts();
}

FontTable::~FontTable() = default;

QStringList FontTable::families() const
{
    QStringList names;
    names.reserve(count());
    for (const auto &entry : d->entries)
        names << entry->info.faceName;
    return names;
}

QStringList FontTable::systemFamilies() const
{
    return d->systemNames;
}

QStringList FontTable::privateFamilies() const
{
    return d->privateNames;
}

int FontTable::count() const
{
    return int(d->entries.size());
}

int FontTable::indexOf(const QString &name) const
{
    return d->indexOf(name);
}

QString FontTable::nameAt(int index) const
{
    return index >= 0 && index < count() ? d->entries[index]->info.faceName : QString();
}

bool FontTable::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

bool FontTable::containsExactly(const QString &name) const
{
    return d->indexes.contains(name);
}

bool FontTable::isPrivate(const QString &name) const
{
    const Private::Entry *entry = d->find(name);
    return entry && entry->info.isPrivate;
}

QString FontTable::privateFontFile(const QString &name) const
{
    if (!isPrivate(name))
        return {};
    const Private::Entry *entry = d->find(name);
    return locate(entry->info.faceName, entry->fileName);
}

QFont FontTable::face(const QString &name)
{
    Private::Entry *entry = d->find(name);
    if (!entry || !entry->info.isPrivate)
        return QFont(name);
    if (!entry->face)
        entry->face = d->faceOf(*entry);
    return *entry->face;
}

VFontFamilyInfo *FontTable::familyInfo(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    Private::Entry &entry = *d->entries[index];
    if (!std::exchange(entry.described, true))
        describe(entry.info);
    return &entry.info;
}

bool FontTable::install(const QString &name, const QString &path)
{
    return containsExactly(name) || install(name, path, readFile(path));
}

bool FontTable::install(const QString &name, const QString &path, const QByteArray &font)
{
    if (containsExactly(name))
        return true;
    // The user is told only that it failed, so the cause is kept where it can be found.
    const auto refuse = [&](const QString &cause) {
        VxLoggerLite::writeWarning("install",
                                   QString("%1 was not installed from %2: %3").arg(name, path, cause));
        return false;
    };
    const QString regularPath = VOlFontPath::getOnlineFontPath(name);
    if (regularPath.isEmpty())
        return refuse("the name cannot be a file's name");

    const bool inPlace = QFileInfo(path).dir() == QDir(VOlFontPath::getPrivateFontPath());
    const QString fileName = QFileInfo(inPlace ? path : regularPath).fileName();
    // Loading refuses what is no font, so it comes before the file is put into the folder: a trial load
    // first would cost as much again, and more the more fonts there are.
    if (!d->load(name, font, fileName))
        return refuse(font.isEmpty() ? "the file cannot be read" : "the file is no font");
    if (!inPlace && !linkDownload(path, regularPath) && !replaceFile(regularPath, font)) {
        d->unload(name);
        return refuse(regularPath + " cannot be written");
    }
    // Unrecorded, the font would be gone at the next start, and its file would lie there as a download.
    if (!d->writeRecord(name, {fileName, familyNameOf(font), styleNameOf(font, name)})) {
        d->unload(name);
        if (!inPlace)
            QFile::remove(regularPath);
        return refuse(d->registry->fileName() + " cannot be written");
    }
    emit fontInstalled(name);
    return true;
}

bool FontTable::remove(const QString &name)
{
    if (!isPrivate(name) || !VOlFontApplyHelper::tryRemoveFontFile(privateFontFile(name)))
        return false;
    const QString listedName = nameAt(indexOf(name));
    d->registry->remove(listedName);
    d->registry->sync();
    forget(listedName);
    return true;
}

void FontTable::forget(const QString &name)
{
    d->unload(name);
    emit fontRemoved(name);
    if (QObject *bridge = VPluginManager::getInstance()->getPluginInstanceObject("VOlFontController"))
        QMetaObject::invokeMethod(bridge, "onNotifyRemovePrivateFont", Q_ARG(QString, name));
}

void FontTable::syncPrivateFonts()
{
    QSettings &registry = *d->registry;
    registry.sync();
    for (const QString &name : privateFamilies()) {
        if (!registry.contains(name) && isPrivate(name))
            forget(name);
    }
    for (const QString &name : registry.childKeys()) {
        if (containsExactly(name))
            continue;
        const Record record = recordOf(registry, name);
        const QByteArray font = readFile(locate(name, record.fileName));
        if (isRecordedFont(font, name, record) && d->load(name, font, record.fileName))
            emit fontInstalled(name);
    }
}

} // namespace standin
