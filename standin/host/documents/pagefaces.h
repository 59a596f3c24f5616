#pragma once

#include <QFont>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVector>

// The faces that a page brings in files of its own, drawn under the names that its sheets give them, as a
// browser draws them: for this document alone, and only while the object lives, which keeps them loaded into
// Qt. Names match in any letter case. GUI thread only.
class PageFaces
{
public:
    // The files of each family, as absolute paths in the order to try them. Of a family, the first file that
    // Qt can draw is loaded; one that it cannot draw is left out.
    explicit PageFaces(const QMap<QString, QStringList> &files = {});
    ~PageFaces();
    PageFaces(const PageFaces &) = delete;
    PageFaces &operator=(const PageFaces &) = delete;

    bool contains(const QString &family) const;
    // What draws the family; the default font for one that the page does not bring.
    QFont face(const QString &family) const;

private:
    QHash<QString, QFont> m_faces;
    QVector<int> m_fontIds;
};
