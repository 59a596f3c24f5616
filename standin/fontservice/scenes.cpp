#include "fontservice/scenes.h"

#include <algorithm>

namespace fontservice {

const QVector<Scene> &scenes()
{
    static const QVector<Scene> all{
        {1,
         "Business",
         "商务",
         "report|review|annual|budget|sales|quarter|plan|报告|总结|预算|计划",
         {"Lato", "Open Sans", "Cabin", "League Spartan", "Quicksand", "Dustismo"}},
        {2,
         "Creative",
         "创意",
         "poster|party|welcome|festival|event|design|海报|活动|欢迎|设计",
         {"Lobster", "Smiley Sans", "Comfortaa", "Yanone", "Balker", "Junkyard", "Penguin Attack"}},
        {3,
         "Handwriting",
         "手写",
         "dear|letter|thank|love|invit|diary|亲爱|感谢|邀请|日记",
         {"Dancing Script", "Kaushan Script", "Domestic Manners", "Marked Fool", "It wasn't me", "El Abogado",
          "Winks"}},
        {4,
         "Official",
         "公文",
         "minutes|notice|meeting|resolution|committee|纪要|通知|会议|决定",
         {"AR PL SungtiL", "AR PL KaitiM", "EB Garamond", "Vollkorn", "Dustismo Roman", "Open Sans"}},
        {5,
         "Speech",
         "演讲",
         "speech|talk|slide|agenda|audience|keynote|演讲|发言|议程",
         {"League Spartan", "Yanone", "Lato Black", "Open Sans Condensed", "Smiley Sans",
          "Quicksand Medium"}},
        {6,
         "Technical",
         "科技",
         "code|software|data|system|server|manual|代码|软件|数据|系统",
         {"Fira Code", "Wargames", "Swift", "flatline", "progenisis", "Quicksand Light"}},
    };
    return all;
}

QString Scene::title(const Request &request) const
{
    return request.headers.value("accept-language").startsWith("zh") ? chineseTitle : englishTitle;
}

QVector<Font> Scene::rank(const Catalogue &catalogue) const
{
    QVector<Font> others = catalogue.fonts();
    QVector<Font> ranked;
    // One font of each family, then a second of each, and so on.
    for (int before = -1; ranked.size() != before;) {
        before = ranked.size();
        for (const QString &family : families) {
            const auto font = std::find_if(others.begin(), others.end(), [&](const Font &candidate) {
                return candidate.name.startsWith(family);
            });
            if (font != others.end())
                ranked << others.takeAt(int(font - others.begin()));
        }
    }
    // A catalogue of other fonts still gives each scene a set of its own.
    std::rotate(others.begin(), others.begin() + others.size() * (id - 1) / scenes().size(), others.end());
    return ranked + others;
}

} // namespace fontservice
