#pragma once

#include <QObject>
#include <QStringList>

// The last few online fonts that were used, newest first. It follows the host's recent fonts and keeps those
// that the controller has a record of. The stored list is read before the first use or change.
class VOlFontRecentFontManager : public QObject
{
    Q_OBJECT
public:
    explicit VOlFontRecentFontManager(QObject *parent);

    QStringList recentFonts();
    void load();
    // Leaves the stored list alone if it was never loaded.
    void save() const;

public slots:
    void onRecentFontAdd(const QString &name);
    void onRecentFontRemove(const QString &name);

private:
    QStringList m_names;
    bool m_loaded = false;
};
