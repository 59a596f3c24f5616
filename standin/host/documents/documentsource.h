#pragma once

#include "foundation/host/documents/ivapplication.h"

#include <QColor>
#include <QMap>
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
        QColor border = {};
        QString description = {};
        QString bullets = {};
    };

    static DocumentSource parse(DocumentKind kind, const QString &html);
    static QString blankHtml(DocumentKind kind);
    QString toHtml() const;

    // Empty for a presentation.
    QString body;
    QVector<Shape> shapes;
    QVector<QColor> slideColors;
    QMap<QString, QString> meta;
};
