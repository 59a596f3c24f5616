#pragma once

#include <QImage>
#include <QSize>
#include <QVariantMap>

// Where a preview card opens.
enum PreviewPlacement {
    BesideTaskPane = 0,
    BesideHost = 1,
    BesideHostFixedGap = 2,
    BelowOrAboveHost = 3,
    // The common card only fills itself; a subclass places and shows it.
    PlacedBySubclass = 4,
};

// What a preview card shows. Fields marked "once" are read at construction, the others at every show.
struct VPlumePreviewData
{
    bool texturedBackdrop = false; // Once.
    bool onlyWhenHostVisible = true;
    bool pictureIdAlwaysVisible = false;
    bool pictureIsSvg = false;
    int placement = BesideTaskPane; // Once.
    QString pictureUrl;
    QString picturePath; // Downloaded from pictureUrl when it does not exist.
    QString pictureId;
    QString pictureIdText;   // In place of "ID:" and the id.
    QString taskPaneCommand; // Once.
    QString resourceTitle;
    QString stateVersion; // At the first show.
    QString resourceType; // Once.
    QString pictureBackground;
    QString svgColour;
    QString svgText;
    QVariantMap extras;
    QSize cardSize;           // Once.
    QSize pictureSize;        // Once.
    QSize pictureDisplaySize; // Once. When valid, pictures are fitted into this and not into pictureSize.
    QImage pictureImage;      // Goes before any file.
};
