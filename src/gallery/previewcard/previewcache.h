#pragma once

#include <QStringList>

// Creates the folder that the parts name below the host's templates, and returns it with a final separator.
// The parts may come from outside: they lose what a file name cannot hold, and when one of them would lead
// out of the folder the result is empty and nothing is created.
QString templateCachePath(const QStringList &parts, bool inHostDownloadFolder = false);

// The file that caches a resource's hover picture. Empty for an empty address or an unusable type or id.
QString hoverPreviewCachePath(const QString &type, const QString &id, const QString &url);
