/*
 * Fetches font lists from the host's font service and moves lists between memory, JSON and the
 * add-on's cache. Each call asks for the service afresh, so nothing here holds on to it and its
 * absence is dealt with call by call. Lists read from JSON have their installed flags renewed from
 * the service, since the stored ones may be out of date.
 */
#include "foundation/fonts/fontlists.h"

#include "foundation/addoninfo.h"
#include "foundation/fonts/fontjson.h"
#include "foundation/hostservices.h"
#include "foundation/settings.h"

namespace {

// Takes the service method as a pointer to member, so the three list queries share one null check
// and return an empty list when there is no service.
QList<PlumeFont> queryList(HRESULT (IVPlumeFontService::*fill)(QList<PlumeFont> *))
{
    QList<PlumeFont> fonts;
    if (const ComPtr<IVPlumeFontService> service = hostFontService())
        (service.get()->*fill)(&fonts);
    return fonts;
}

} // namespace

ComPtr<IVPlumeFontService> hostFontService()
{
    ComPtr<IVPlumeFontService> service;
    // Resetting on failure lets callers test for null alone and ignore how the creation went.
    if (FAILED(createPlumeFontService(kModuleName, service.put())))
        service.reset();
    return service;
}

bool isFontInstalledInService(const QString &name)
{
    const ComPtr<IVPlumeFontService> service = hostFontService();
    return service && service->isFontInstalled(name);
}

ComPtr<IVPlumeFontQuery> createPositionQuery(const QString &position, const QJsonObject &parameters)
{
    const ComPtr<IVPlumeFontService> service = hostFontService();
    ComPtr<IVPlumeFontQuery> query;
    // Without a service the call is skipped and the query stays null, the same answer as after a
    // failure.
    if (service && FAILED(service->createPositionQuery(position, parameters, query.put())))
        query.reset();
    return query;
}

QList<PlumeFont> queryLocalFontList()
{
    return queryList(&IVPlumeFontService::localFontList);
}

QList<PlumeFont> queryOnlineFontList()
{
    return queryList(&IVPlumeFontService::onlineFontList);
}

QList<PlumeFont> queryFontList()
{
    return queryList(&IVPlumeFontService::fontList);
}

QMap<QString, PlumeFont> queryFontMap()
{
    QMap<QString, PlumeFont> fonts;
    // The list is mostly in order, and a wrong hint does no harm.
    for (const PlumeFont &font : queryFontList())
        fonts.insert(fonts.cend(), font.name, font);
    return fonts;
}

QList<PlumeFont> fontListFromJsonArray(const QJsonArray &array)
{
    // Without the service the installed flags could not be renewed, so no list is given at all.
    return hostFontService() ? keptFontListFromJsonArray(array) : QList<PlumeFont>();
}

QList<PlumeFont> keptFontListFromJsonArray(const QJsonArray &array)
{
    const ComPtr<IVPlumeFontService> service = hostFontService();
    QList<PlumeFont> fonts;
    for (const QJsonValue &element : array) {
        PlumeFont font;
        fontFromJson(font, element.toObject());
        // Replaces the flag that fontFromJson has just read, so this has to come after it. Without
        // the service the stored flag stands.
        if (service)
            font.isInstalled = service->isFontInstalled(font.name);
        fonts << font;
    }
    return fonts;
}

QJsonArray fontListToJsonArray(const QList<PlumeFont> &fonts)
{
    QJsonArray array;
    for (const PlumeFont &font : fonts)
        array.append(fontToJson(font));
    return array;
}

QList<PlumeFont> readCachedFontList(const QString &key)
{
    // A key that was never written has no "data" array and reads as an empty list. An empty list
    // can also mean that the service is absent, so it is no proof that the cache is empty.
    return fontListFromJsonArray(readCacheJson(key).value("data").toArray());
}

void writeCachedFontList(const QString &key, const QList<PlumeFont> &fonts)
{
    writeCacheJson(key, {{"data", fontListToJsonArray(fonts)}});
}
