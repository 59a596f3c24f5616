#pragma once

#include "fontdialog/fontrows.h"

#include <QObject>

// The position under which the font service recommends fonts for the Font dialog.
inline constexpr char kFontDlgRecommendPosition[] = "font_popup_recommend";

// A pool of recommended fonts that is shown a few at a time, paid fonts and plain ones mixed.
class VOlRecommentFontRefreshLogic : public QObject
{
    Q_OBJECT
public:
    static constexpr int kShownCount = 5;

    using QObject::QObject;

    // Refills the pool from a reply of the font service.
    void loadRecommendList(const QByteArray &reply);
    void copyFontsOf(const VOlRecommentFontRefreshLogic &other);
    // Drops the fonts that the host can use already.
    void removeHostOnlineFonts();

    int fontCount() const { return m_fontsA.size() + m_fontsB.size(); }
    SharedRecommendFonts currentRecommendFonts() const;
    // Moves the current fonts to the back of the pool, and gives the new ones.
    SharedRecommendFonts nextRecommendFonts();

private:
    static SharedRecommendFonts parseRecommendReply(const QString &position, const QByteArray &reply);
    std::pair<SharedRecommendFonts, SharedRecommendFonts> pickRecommendFonts() const;

    SharedRecommendFonts m_fontsA; // VIP fonts
    SharedRecommendFonts m_fontsB; // plain fonts
};
