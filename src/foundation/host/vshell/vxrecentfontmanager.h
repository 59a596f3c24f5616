#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// The host's list of recently used fonts. It is stored in the profile a moment after a use, so that the
// use's own work, such as the document painted in a font just applied, does not wait for the disk; and at
// the latest when the application quits.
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
    // From inside addRecentFont, once the name is first in recentFontNames().
    void recentFontAdd(const QString &name);
    // From inside removeRecentFont, once a name that was listed has left the list.
    void recentFontRemove(const QString &name);

private:
    VxRecentFontManager();
    void writeWaiting();

    QStringList m_waiting; // Used here and not yet stored, newest first.
    QTimer m_writeTimer;
};
