#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"

#include <QJsonArray>
#include <QList>
#include <QMap>

// The host's font service for this add-on; null while it is absent. Everything below then answers false or an
// empty list.
ComPtr<IVPlumeFontService> hostFontService();

bool isFontInstalledInService(const QString &name);
// A query, not yet started, for the fonts that the store shows at a position; null when there can be none.
ComPtr<IVPlumeFontQuery> createPositionQuery(const QString &position, const QJsonObject &parameters);
QList<PlumeFont> queryLocalFontList();
QList<PlumeFont> queryOnlineFontList();
// Local and online fonts, as the service lists them.
QList<PlumeFont> queryFontList();
// The same by name; of two with one name the later stays.
QMap<QString, PlumeFont> queryFontMap();

// Reading asks the service anew whether each font is installed.
QList<PlumeFont> fontListFromJsonArray(const QJsonArray &array);
// For a list that will be written back: without the service it is read as it was stored, so that none is
// lost.
QList<PlumeFont> keptFontListFromJsonArray(const QJsonArray &array);
QJsonArray fontListToJsonArray(const QList<PlumeFont> &fonts);

// A font list in the add-on's cache.
QList<PlumeFont> readCachedFontList(const QString &key);
void writeCachedFontList(const QString &key, const QList<PlumeFont> &fonts);
