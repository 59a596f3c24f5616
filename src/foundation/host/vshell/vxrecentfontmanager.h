#pragma once

#include <QObject>
#include <QStringList>

// The host's list of recently used fonts. It is stored in the profile.
class VxRecentFontManager : public QObject
{
    Q_OBJECT
public:
    static VxRecentFontManager *instance();

    // Newest first.
    QStringList recentFontNames() const;
    int recentFontMaxCount() const;

    // Emits recentFontAdd, also for a font that is first already.
    void addRecentFont(const QString &name);
    void removeRecentFont(const QString &name);

signals:
    // From inside addRecentFont, once the name is first in the stored list.
    void recentFontAdd(const QString &name);
    // From inside removeRecentFont, once a name that was listed has left the list.
    void recentFontRemove(const QString &name);

private:
    VxRecentFontManager() = default;
};
