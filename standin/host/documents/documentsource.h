#pragma once

#include "foundation/host/documents/ivapplication.h"

#include <QColor>
#include <QMap>
#include <QRectF>
#include <QStringList>
#include <QVector>

// A document's HTML, taken apart. standin/samples/README.md describes the form.
struct DocumentSource
{
    struct Shape
    {
        QString name;
        // From 0.
        int page = 0;
        // In points, from the corner of the page.
        QRectF rect;
        QColor fill;
        QString html;
        QColor border = {};
        QString description = {};
        QString bullets = {};
    };

    static DocumentSource parse(DocumentKind kind, const QString &html);
    // The HTML of a file in `folder`. Of what it names, only the files that lie beside or below it there are
    // read: each style sheet that it links to, set in a style element of its own with its media, and the
    // faces that its sheets bring.
    static DocumentSource read(DocumentKind kind, const QString &html, const QString &folder);
    static QString blankHtml(DocumentKind kind);
    QString toHtml() const;

    // Empty for a presentation.
    QString body;
    QVector<Shape> shapes;
    QVector<QColor> slideColors;
    QMap<QString, QString> meta;
    // The files of the faces that the document brings, by the families that its sheets name, in the order
    // to try them. Never saved.
    QMap<QString, QStringList> faces = {};
};
