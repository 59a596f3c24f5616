#include "fontdialog/volrecommentfontrefreshlogic.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/host/nuolite/jsonhelper.h"

#include <QJsonArray>

#include <algorithm>

void VOlRecommentFontRefreshLogic::loadRecommendList(const QByteArray &reply)
{
    m_fontsA.clear();
    m_fontsB.clear();
    for (const auto &font : parseRecommendReply(kFontDlgRecommendPosition, reply)) {
        const int type = font->getFontType();
        if (type == VOlFontFontData::PlainFont)
            m_fontsB << font;
        else if (type == VOlFontFontData::VipFont || type == VOlFontFontData::VipBusinessFont)
            m_fontsA << font;
    }
    removeHostOnlineFonts();
}

void VOlRecommentFontRefreshLogic::copyFontsOf(const VOlRecommentFontRefreshLogic &other)
{
    m_fontsA = other.m_fontsA;
    m_fontsB = other.m_fontsB;
}

void VOlRecommentFontRefreshLogic::removeHostOnlineFonts()
{
    const auto isUsable = [](const auto &font) { return isHostFontNamed(font->m_fontName); };
    for (SharedRecommendFonts *fonts : {&m_fontsA, &m_fontsB})
        fonts->erase(std::remove_if(fonts->begin(), fonts->end(), isUsable), fonts->end());
}

SharedRecommendFonts VOlRecommentFontRefreshLogic::currentRecommendFonts() const
{
    const auto [pickedA, pickedB] = pickRecommendFonts();
    return pickedA + pickedB;
}

SharedRecommendFonts VOlRecommentFontRefreshLogic::nextRecommendFonts()
{
    const auto [pickedA, pickedB] = pickRecommendFonts();
    m_fontsA = m_fontsA.mid(pickedA.size()) + pickedA;
    m_fontsB = m_fontsB.mid(pickedB.size()) + pickedB;
    return currentRecommendFonts();
}

// One place is kept for a plain font, and plain fonts fill the places that the others leave.
std::pair<SharedRecommendFonts, SharedRecommendFonts> VOlRecommentFontRefreshLogic::pickRecommendFonts() const
{
    const SharedRecommendFonts pickedA = m_fontsA.mid(0, m_fontsB.isEmpty() ? kShownCount : kShownCount - 1);
    return {pickedA, m_fontsB.mid(0, kShownCount - pickedA.size())};
}

SharedRecommendFonts VOlRecommentFontRefreshLogic::parseRecommendReply(const QString &position,
                                                                       const QByteArray &reply)
{
    const QJsonObject json = JsonHelper::convertByteArrayToQJson(reply);
    VOlFontController *controller =
        json["result"].toString() == "ok" ? VOlFontController::instance() : nullptr;
    if (!controller)
        return {};

    const QJsonObject data = json["data"].toObject();
    const QString policy = data["alg"].toString();
    controller->setPolicy(position, policy);

    SharedRecommendFonts fonts;
    for (const QJsonValue item : data["items"].toArray()) {
        if (!item.isObject())
            continue;
        fonts << parseOnlineFontData(item.toObject());
        fonts.last()->m_policy = policy;
    }
    return fonts;
}
