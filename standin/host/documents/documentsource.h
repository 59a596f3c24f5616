#pragma once

#include "foundation/host/documents/ivapplication.h"

#include <QColor>
#include <QHash>
#include <QRectF>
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
    };

    static DocumentSource parse(DocumentKind kind, const QString &html);
    static QString blankHtml(DocumentKind kind);

    // Empty for a presentation.
    QString body;
    QVector<Shape> shapes;
    QVector<QColor> slideColors;
    QHash<QString, QString> meta;
};
