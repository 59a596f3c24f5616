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
    // The HTML with each style sheet that it links to and that lies beside or below it in `folder` set in
    // a style element of its own, with its media.
    static QString withLinkedSheets(const QString &html, const QString &folder);
    QString toHtml() const;

    // Empty for a presentation.
    QString body;
    QVector<Shape> shapes;
    QVector<QColor> slideColors;
    QMap<QString, QString> meta;
};
