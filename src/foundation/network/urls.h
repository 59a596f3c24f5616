#pragma once

#include "foundation/network/endpoints.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

// The base address of a service; empty when the host has none.
QString domainUrl(const QString &serviceKey);

// The "rmsp" request parameter, which tells the server who is asking.
QString makeRmsp(const QString &moduleName);

// An endpoint of the font server's API. Its query is "rmsp" and then the items, whose values are plain text.
using QueryItems = QList<QPair<QString, QString>>;
QUrl apiUrl(const QString &path, const QueryItems &items = {});

// For addresses in server records, which sometimes lack a scheme.
QString ensureHttpScheme(const QString &address);
// For page addresses, which may be local paths.
QString ensureFileUrlScheme(const QString &address);
