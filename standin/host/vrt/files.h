#pragma once

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace standin {

// Empty for what is no regular file or cannot be read.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty when the file is missing or holds no JSON object.
inline QJsonObject readJsonFile(const QString &path)
{
    return QJsonDocument::fromJson(readFile(path)).object();
}

// Replaces the file in one step or not at all. Only its owner may read it.
inline bool replaceFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
           && file.write(bytes) == bytes.size() && file.commit();
}

// Renames a file that cannot be read as what it should be, so that it is kept beside for whoever wants to
// look at it, under a name of its own, and a fresh one can take its place. False when it stays.
inline bool setAside(const QString &path)
{
    QString aside = path + ".unreadable";
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = path + ".unreadable-" + QString::number(number);
    return QFile::rename(path, aside);
}

} // namespace standin
