/*
 * Keeps the set of names to be left out of catalogue searches, filled from a reply that is stored
 * for the day and shared by the applications, since its keys bear no application name. update()
 * comes first and either reads the stored reply at once or sends a request; both ways end in
 * parseFilterFonts, which checks the digest before it takes any name. validNames then works with
 * whatever names are there.
 */
#include "controller/catalogue/fontfilterlist.h"

#include "controller/catalogue/cataloguerequest.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/identifiers.h"
#include "foundation/settings.h"

#include <QJsonArray>
#include <QRegularExpression>

namespace {

// The digest covers the array's text exactly as the service wrote it.
QString rawDataArray(const QString &reply)
{
    // The lazy match ends at the first closing bracket, and the key is cut off afterwards:
    // {"code":"x","data":["A","B"]} yields ["A","B"]. Writing the parsed array out again could
    // change spaces or escapes and so the digest.
    static const QRegularExpression array(R"("data":\[.*?\])",
                                          QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = array.match(reply);
    return (match.hasMatch() ? match.captured() : QString(reply)).remove("\"data\":");
}

bool hasOnlyCatalogueCharacters(const QString &name)
{
    // The anchors make the test cover the whole name, and an empty name fails it.
    static const QRegularExpression allowed(R"(\A[\x{4E00}-\x{9FA5}a-zA-Z\s_\-0-9.()]+\z)",
                                            QRegularExpression::UseUnicodePropertiesOption);
    return allowed.match(name).hasMatch();
}

} // namespace

FontFilterList::FontFilterList(VCCPluginsSettings &settings, QObject *parent)
    : QObject(parent)
    , m_cache(settings, "fontfilterlist", "fontfilterupdate")
{}

bool FontFilterList::update()
{
    if (vrt::isVldTurnedOn())
        return false;
    // Here the names are in place on return and built() is not emitted, so a caller that gets
    // false must go on by itself.
    if (m_cache.keepIfFresh()) {
        parseFilterFonts();
        return false;
    }
    return loadFilterFonts();
}

bool FontFilterList::loadFilterFonts()
{
    const auto onReply = [this](const QByteArray &reply) {
        m_cache.store(reply);
        parseFilterFonts();
        emit built();
    };
    // Whoever waits for the list goes on with the names at hand.
    const auto onFailure = [this](const DownloadFailInfo &) { emit built(); };
    return CatalogueRequest::getFilterList().send(this, onReply, onFailure);
}

void FontFilterList::parseFilterFonts()
{
    const QString text = QString::fromUtf8(m_cache.reply());
    const QJsonObject list = JsonHelper::convertStringToQJson(text);
    const QString checkWord = pluginSettingValue("FilterListCheckWord").toString();
    // On a mismatch the names read earlier stay in force, and built() is still emitted after a
    // reply.
    if (list.isEmpty() || list["code"].toString() != md5Hex(checkWord + rawDataArray(text)))
        return;
    for (const QJsonValue &name : list["data"].toArray())
        m_names.insert(name.toString());
}

QStringList FontFilterList::validNames(const QStringList &names) const
{
    QStringList valid;
    for (const QString &name : names) {
        if (!m_names.contains(name) && hasOnlyCatalogueCharacters(name))
            valid.append(name);
    }
    return valid;
}
