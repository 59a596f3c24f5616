#include "fontservice/accounts.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSaveFile>

namespace fontservice {
namespace {

QString digest(const QString &token)
{
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

} // namespace

Accounts::Accounts(const QString &path) : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonObject stored = QJsonDocument::fromJson(file.readAll()).object();
    m_userOfToken = stored["tokens"].toObject();
    m_values = stored["users"].toObject();
}

QString Accounts::signIn(const QString &user)
{
    quint32 random[6];
    QRandomGenerator::system()->fillRange(random);
    const QString token = QByteArray(reinterpret_cast<const char *>(random), sizeof random).toHex();
    m_userOfToken[digest(token)] = user;
    save();
    return token;
}

void Accounts::signOut(const QString &token)
{
    m_userOfToken.remove(digest(token));
    save();
}

QString Accounts::userOf(const QString &token) const
{
    return m_userOfToken.value(digest(token)).toString();
}

QJsonValue Accounts::value(const QString &user, const QString &key) const
{
    return m_values.value(user).toObject().value(key);
}

void Accounts::setValue(const QString &user, const QString &key, const QJsonValue &value)
{
    QJsonObject values = m_values.value(user).toObject();
    values[key] = value;
    m_values[user] = values;
    save();
}

QStringList Accounts::ownedFonts(const QString &user) const
{
    return value(user, "ownedFonts").toVariant().toStringList();
}

void Accounts::addOwnedFont(const QString &user, qint64 fontId)
{
    QStringList ids = ownedFonts(user);
    ids.prepend(QString::number(fontId));
    ids.removeDuplicates();
    setValue(user, "ownedFonts", QJsonArray::fromStringList(ids));
}

void Accounts::save() const
{
    QSaveFile file(m_path);
    const QJsonObject state{{"tokens", m_userOfToken}, {"users", m_values}};
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(state).toJson()) < 0 || !file.commit())
        qWarning("Cannot write %s", qUtf8Printable(m_path));
}

} // namespace fontservice
