#pragma once

#include "foundation/host/vplumejsapi/volfontfontdata.h"

#include <QObject>

// The records of the user's online fonts, by name and by id. All managers of a process share them; on disk
// they are shared with the suite's other applications. GUI thread only.
class VOlFontFontDataMgr : public QObject
{
    Q_OBJECT
public:
    explicit VOlFontFontDataMgr(QObject *parent = nullptr);
    ~VOlFontFontDataMgr() override;

    // An unknown font gives a default record, and the id -1.
    VOlFontFontData getFontData(const QString &name) const;
    VOlFontFontData getFontData(qint64 id) const;
    qint64 getFontID(const QString &name) const;
    QList<qint64> getAllFontIDs() const;

    // Adds or replaces the record of that name.
    void addOnlineFontDatas(const QString &name, const VOlFontFontData &data);
    void removeOnlineFontDatas(const QString &name);

    // Of several records with one id, keeps those whose font is installed, or else the first.
    void removeDuplicates();

    // restore() reads the stored records and keeps unsaved changes; save() writes the changes;
    // updateDatas() does both.
    void restore();
    void save();
    void updateDatas();
};
