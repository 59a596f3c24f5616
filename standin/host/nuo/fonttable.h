#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>

#include <memory>

struct VFontFamilyInfo;

namespace standin {

// The fonts that the host can use now: the system's, and the private ones of the profile, which are loaded
// into Qt when the table is first used. face(name) draws every one of them. A name finds the font of exactly
// that name, and else one whose name differs from it in case alone: two fonts may be such twins, and each
// keeps its own name and face. GUI thread only.
class FontTable : public QObject
{
    Q_OBJECT
public:
    // Lives as long as the application object.
    static FontTable *instance();
    ~FontTable() override;

    // All the fonts, system and private mixed, sorted by name as the font box sorts them. Indexes follow
    // this order, and change when a private font comes or goes.
    QStringList families() const;
    QStringList systemFamilies() const;
    QStringList privateFamilies() const;

    int count() const;
    int indexOf(const QString &name) const;
    QString nameAt(int index) const;
    bool contains(const QString &name) const;
    // Whether a font of exactly this name is in the table, not a twin of it.
    bool containsExactly(const QString &name) const;
    bool isPrivate(const QString &name) const;
    QString privateFontFile(const QString &name) const;
    // What the host tells of the font at that index; null for none. Valid while the font is in the table.
    VFontFamilyInfo *familyInfo(int index);

    // The face that draws a font. Mostly QFont(name); for a private font that Qt keeps among the faces of
    // another family, that family with the font's style.
    QFont face(const QString &name);

    // Makes a font file usable under a name, copying it into the private folder unless it lies there, and
    // records it. True also when a font of exactly that name is there already; false for a file that is no
    // font, an unsafe name, or a font that could not be placed or recorded, which leaves behind no file that
    // it placed.
    bool install(const QString &name, const QString &path);
    // The same with the file's bytes, read by the caller.
    bool install(const QString &name, const QString &path, const QByteArray &font);

    // Unloads a private font, deletes its file and tells the add-on. False for any other font.
    bool remove(const QString &name);

    // Takes in what other applications have installed or removed. It happens by itself, a moment later.
    void syncPrivateFonts();

signals:
    void fontInstalled(const QString &name);
    void fontRemoved(const QString &name);

    // The add-on asks that documents which lack these fonts be drawn with them.
    void fontsAnnounced(const QStringList &names);

private:
    explicit FontTable(QObject *parent);
    void forget(const QString &name);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace standin
