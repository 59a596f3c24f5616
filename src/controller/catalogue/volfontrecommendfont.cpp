#include "controller/catalogue/volfontrecommendfont.h"

#include "foundation/fonts/fontcache.h"
#include "foundation/network/urls.h"

#include <QFile>
#include <QVariant>

#include <algorithm>

namespace {

constexpr int kVipTemplateType = 3;

QString withoutFileExtension(QString name)
{
    for (const char *extension : {".ttf", ".TTF", ".otf", ".OTF"}) {
        if (name.endsWith(extension))
            return name.remove(extension);
    }
    return name;
}

void fetchIfMissing(void (*download)(const QString &, const QString &), const QString &path,
                    const QString &address)
{
    if (!address.isEmpty() && !path.isEmpty() && !QFile::exists(path))
        download(path, ensureHttpScheme(address));
}

} // namespace

std::unique_ptr<VOlFontRecommendFont> parseOnlineFontData(const QJsonObject &font)
{
    const QJsonObject detail = font.contains("cloud_font_data") ? font["cloud_font_data"].toObject() : font;
    auto record = std::make_unique<VOlFontRecommendFont>();
    record->m_fontID = font["id"].toVariant().toLongLong();
    record->m_fontName = withoutFileExtension(font["name"].toString());
    record->m_vipFont = font["moban_type"].toInt() == kVipTemplateType;
    record->m_businessFont = detail["commercial_type"].toInt() > 0;
    record->m_md5 = font["md5"].toString();
    record->menuListImageUrl = detail["font_new_list"].toString();
    record->bigPreviewUrl = detail["font_big_preview"].toString();
    record->subsetPreviewUrl = detail["font_preview_url"].toString();

    const QString id = QString::number(record->m_fontID);
    fetchIfMissing(downloadMenuListImage, menuListImagePath(id), record->menuListImageUrl);
    const QString subsetPath = subsetFontPath(id);
    if (!record->subsetPreviewUrl.isEmpty() && !subsetPath.isEmpty() && !QFile::exists(subsetPath))
        downloadSubsetFont(subsetPath, ensureHttpScheme(record->subsetPreviewUrl), record->m_fontName);
    return record;
}

std::unique_ptr<VOlFontRecommendFont> parseRecentFontData(const QJsonObject &font)
{
    auto record = parseOnlineFontData(font);
    record->m_fontFamily = font["bold_name"].toString();
    record->m_fontWeight = font["font_bold_name"].toString();
    return record;
}

VOlFontRecommendFont *findFontDataById(const RecommendFontList &fonts, qint64 id)
{
    for (VOlFontRecommendFont *font : fonts) {
        if (font && font->m_fontID == id)
            return font;
    }
    return nullptr;
}

qint64 fontIdByName(const RecommendFontList &fonts, const QString &name)
{
    for (const VOlFontRecommendFont *font : fonts) {
        if (font && font->m_fontName == name)
            return font->m_fontID;
    }
    return 0;
}

void prependNonNull(RecommendFontList &target, const RecommendFontList &source)
{
    RecommendFontList front = source;
    front.removeAll(nullptr);
    target = front + target;
}

void removeMarkedItems(RecommendFontList &fonts)
{
    const auto isMarked = [](const VOlFontRecommendFont *font) { return font && font->heldByDocumentList; };
    fonts.erase(std::remove_if(fonts.begin(), fonts.end(), isMarked), fonts.end());
}
