#include "host/documents/pagefaces.h"

#include "host/nuo/fonttable.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>

namespace {

// Far more than a page's face, and than all of them. Qt keeps a copy of each.
constexpr qint64 kMaxFaceBytes = 4 << 20;
constexpr qint64 kMaxPageFacesBytes = 32 << 20;
constexpr qreal kAnyPixelSize = 12;

QString keyOf(const QString &family)
{
    return family.simplified().toLower();
}

// Empty when the file is larger than a face or than what is left of the budget.
QByteArray faceFile(const QString &path, qint64 budget)
{
    const qint64 limit = qMin(kMaxFaceBytes, budget);
    QFile file(path);
    if (file.size() > limit || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(limit);
}

// Qt lists the file under the family and style that it chooses, which need not be those of the file's legacy
// name; its own name table tells which of them draws the file.
QFont faceLoadedAs(int fontId, const QByteArray &font)
{
    const QByteArray nameTable = QRawFont(font, kAnyPixelSize).fontTable("name");
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    const QFontDatabase database;
    for (const QString &family : families) {
        for (const QString &style : database.styles(family)) {
            QFont face(family);
            face.setStyleName(style);
            if (QRawFont::fromFont(face).fontTable("name") == nameTable)
                return face;
        }
    }
    return QFont(families.value(0));
}

} // namespace

PageFaces::PageFaces(const QMap<QString, QStringList> &files)
{
    if (files.isEmpty())
        return;
    // The host's own fonts are read before any of the page's joins them in Qt.
    standin::FontTable::instance();
    // Several families may name one file, which is read once.
    QHash<QString, QFont> loaded;
    QSet<QString> unloadable;
    qint64 budget = kMaxPageFacesBytes;
    for (auto family = files.begin(); family != files.end(); ++family) {
        for (const QString &path : family.value()) {
            if (!loaded.contains(path) && !unloadable.contains(path)) {
                const QByteArray font = faceFile(path, budget);
                const int id = font.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(font);
                if (id < 0) {
                    unloadable << path;
                    continue;
                }
                budget -= font.size();
                m_fontIds << id;
                loaded.insert(path, faceLoadedAs(id, font));
            }
            if (loaded.contains(path)) {
                m_faces.insert(keyOf(family.key()), loaded.value(path));
                break;
            }
        }
    }
    // Qt remembers which font stood in for a name that it lacked, and would go on drawing with that one.
    if (!m_fontIds.isEmpty())
        QFont::cleanup();
}

PageFaces::~PageFaces()
{
    if (!QGuiApplication::instance())
        return;
    for (const int id : qAsConst(m_fontIds))
        QFontDatabase::removeApplicationFont(id);
}

bool PageFaces::contains(const QString &family) const
{
    return m_faces.contains(keyOf(family));
}

QFont PageFaces::face(const QString &family) const
{
    return m_faces.value(keyOf(family));
}
