#pragma once

#include <QString>

// One of the add-on's web resources: its file path, or its address on the host's local server.
QString webResourceUrl(const QString &resourceName, bool useLocalServer);

// The roots of the two web applications: online fonts, and text resources.
QString glyphoraWebResourcePath();
QString plumeTextWebResourcePath();

// The text-resource page, ready for a route to be appended.
QString textResourcePagePath();

// The page of the online-font dialog that lists the fonts which a document lacks.
inline constexpr char kUninstallRoute[] = "#/cloudfonts/fontpannel/mine/uninstall";

// Page addresses; a plug-in setting can override each. The types are "WordArt" and "TextBox", and for the
// task pane also "OnlineBullet".
QString mainDialogUrl();
QString searchPageUrl();
QString taskPanelUrl();
QString missFontTaskPanelUrl();
QString smallWindowUrl(const QString &type);
QString plumeTextTaskPanelUrl(const QString &type);
