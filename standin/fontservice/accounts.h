#pragma once

#include <QJsonObject>
#include <QVector>

namespace fontservice {

struct Account
{
    QString id;
    QString name;
};

// The demo accounts, their sign-ins and what the service keeps for each, in one file of the profile.
// Only the digests of the tokens are stored.
class Accounts
{
public:
    explicit Accounts(const QString &path);

    // Inline, because the host offers the same list.
    static const QVector<Account> &all()
    {
        static const QVector<Account> accounts{
            {"1001", "Ada Lindqvist"}, {"1002", "Bo Chen"}, {"1003", "Carla Reyes"}};
        return accounts;
    }

    // Gives a new token.
    QString signIn(const QString &user);
    void signOut(const QString &token);
    // Empty for an unknown token.
    QString userOf(const QString &token) const;

    // Undefined while the key has never been set.
    QJsonValue value(const QString &user, const QString &key) const;
    void setValue(const QString &user, const QString &key, const QJsonValue &value);

    // The ids of the fonts that the user has downloaded, newest first.
    QStringList ownedFonts(const QString &user) const;
    void addOwnedFont(const QString &user, qint64 fontId);

private:
    void save() const;

    QString m_path;
    QJsonObject m_userOfToken;
    QJsonObject m_values;
};

} // namespace fontservice
