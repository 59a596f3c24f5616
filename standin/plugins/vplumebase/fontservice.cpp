#include "foundation/host/nuolite/vxloggerlite.h"
#include "host/nuo/fonttable.h"
#include "plugins/vplumebase/fontdownload.h"
#include "plugins/vplumebase/fontquery.h"
#include "plugins/vplumebase/fontshelf.h"

using standin::FontTable;

namespace {

constexpr int kPositionLimit = 100;
// Enough rows to fill a drop-down, so that the second page waits until the user scrolls.
constexpr int kSearchPageSize = 40;
constexpr int kDownloadTimeoutMs = 120000;

template <typename Predicate>
HRESULT listFonts(QList<PlumeFont> *fonts, Predicate wanted)
{
    if (!fonts)
        return E_POINTER;
    *fonts = FontShelf::instance().usableFonts();
    fonts->erase(std::remove_if(fonts->begin(), fonts->end(), std::not_fn(wanted)), fonts->end());
    return S_OK;
}

HRESULT createDownload(const QString &id, standin::Download::Order order, IVPlumeFontDownload **download)
{
    if (order.path.isEmpty())
        return E_INVALIDARG;
    order.fontId = id;
    order.isFont = true;
    order.unzip = true;
    order.timeoutMs = kDownloadTimeoutMs;
    return handOut<FontDownload>(download, id, order);
}

class FontService final : public Counted<IVPlumeFontService>
{
public:
    // A catalogue font is installed under its own name: a twin of it in another case is another font.
    bool isFontInstalled(const QString &name) override
    {
        return FontTable::instance()->containsExactly(name);
    }

    HRESULT localFontList(QList<PlumeFont> *fonts) override
    {
        return listFonts(fonts, [](const PlumeFont &font) { return font.id.isEmpty(); });
    }

    HRESULT onlineFontList(QList<PlumeFont> *fonts) override
    {
        return listFonts(fonts, [](const PlumeFont &font) { return !font.id.isEmpty(); });
    }

    HRESULT fontList(QList<PlumeFont> *fonts) override
    {
        return listFonts(fonts, [](const PlumeFont &) { return true; });
    }

    HRESULT fontsFromJson(const QJsonArray &items, QList<PlumeFont> *fonts) override
    {
        if (!fonts)
            return E_POINTER;
        *fonts = m_shelf.read(items);
        return S_OK;
    }

    HRESULT createPositionQuery(const QString &position, const QJsonObject &parameters,
                                IVPlumeFontQuery **query) override
    {
        QVariantMap body = parameters.toVariantMap();
        body["position"] = position;
        return handOut<RemoteQuery>(query, RemoteQuery::Post, "/deliver/meta/v1/rec", body, kPositionLimit);
    }

    HRESULT createIdQuery(const QStringList &ids, IVPlumeFontQuery **query) override
    {
        return handOut<RemoteQuery>(query, RemoteQuery::Get, "/catalogue",
                                    QVariantMap{{"ids", ids.join(':')}}, ids.size());
    }

    HRESULT createLocalQuery(const QString &keyword, IVPlumeFontQuery **query) override
    {
        return handOut<LocalQuery>(query, keyword);
    }

    HRESULT createCloudQuery(const QString &keyword, const QString &position,
                             IVPlumeFontQuery **query) override
    {
        return handOut<RemoteQuery>(query, RemoteQuery::Get, "/catalogue",
                                    QVariantMap{{"keyword", keyword}, {"position", position}},
                                    kSearchPageSize);
    }

    HRESULT createFontDownload(const QString &id, IVPlumeFontDownload **download) override
    {
        standin::Download::Order order;
        order.path = FontShelf::downloadPath(id);
        return createDownload(id, order, download);
    }

    HRESULT createSubsetDownload(const QString &id, const QString &text,
                                 IVPlumeFontDownload **download) override
    {
        const QUrl url = standin::HttpCall::get("/files/subsets/" + id + ".subset", {{"text", text}}).url;
        standin::Download::Order order;
        order.urls << url.toString(QUrl::FullyEncoded);
        order.path = FontShelf::subsetPath(id, text);
        return createDownload(id, order, download);
    }

    HRESULT installFont(const QString &id, const QString &path) override
    {
        return m_shelf.install(id, path) ? S_OK : E_FAIL;
    }

    HRESULT uninstallFont(const QString &id, const QString &name) override
    {
        return m_shelf.describe(name).id == id ? removeFontByName(name) : E_INVALIDARG;
    }

    HRESULT removeFontByName(const QString &name) override
    {
        return FontTable::instance()->remove(name) ? S_OK : E_FAIL;
    }

    void addNotifier(IVPlumeFontNotifier *notifier) override { m_shelf.addNotifier(notifier); }
    void removeNotifier(IVPlumeFontNotifier *notifier) override { m_shelf.removeNotifier(notifier); }

    void setMissFontModalHidden(bool hidden) override
    {
        VxLoggerLite::writeInfo("vplumebase",
                                hidden ? "missing-fonts dialog hidden" : "missing-fonts dialog shown");
    }

private:
    FontShelf &m_shelf = FontShelf::instance();
};

} // namespace

extern "C" HRESULT CreatePlumeFontService(const QString &, IVPlumeFontService **service)
{
    return handOut<FontService>(service);
}
