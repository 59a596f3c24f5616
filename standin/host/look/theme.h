#pragma once

#include <QColor>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>

namespace look {

// The state of the process's skin: light or dark, the scale, and the theme files that were read.
// GUI thread only.
class Theme : public QObject
{
    Q_OBJECT
public:
    static Theme &instance();

    bool isDark() const { return m_dark; }
    void setDark(bool dark);
    qreal scale() const { return m_scale; }
    void setScale(qreal scale) { m_scale = scale; }

    // The attribute's text in the current skin, with base classes and "@name" followed. Empty when unknown.
    QString value(const QString &themeClass, const QString &attribute, bool withPackages = true) const;

    void addPackage(const QString &name, const QStringList &files);
    bool hasPackage(const QString &name) const { return m_packages.contains(name); }
    bool removePackage(const QString &name);

signals:
    void changed();

private:
    struct Value
    {
        QString light;
        QString dark;
    };
    using Classes = QHash<QString, QHash<QString, Value>>;

    Theme();
    static void read(const QString &file, Classes &classes);
    void mergePackages();

    bool m_dark = false;
    qreal m_scale = 1;
    Classes m_own;
    Classes m_merged;
    QMap<QString, QStringList> m_packages;
};

// A colour of the palette "CommonThemePalette".
QColor token(const QString &name);
// A design length in whole widget pixels.
int px(qreal length);

} // namespace look
