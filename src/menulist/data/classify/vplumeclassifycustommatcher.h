#pragma once

#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <optional>

class IVDocument;

// Where a rule looks for its keywords.
enum class VPlumeClassifyRuleType { Unknown = 0, DocName = 1, Heading = 2, Body = 3 };

struct VPlumeClassifyRule
{
    QString name;
    VPlumeClassifyRuleType type = VPlumeClassifyRuleType::Unknown;
    QStringList keywords;
    int matchKeywordNum = 0;
};

struct VPlumeClassifyCustomRules
{
    QList<VPlumeClassifyRule> rules;
    QString expression;
};

// Reads a scene's "custom" object; nothing when it lacks the expression or has no rule.
std::optional<VPlumeClassifyCustomRules> parseClassifyCustom(const QJsonObject &custom);

// Whether the keywords, which are regular expressions, match that many different pieces of the text.
bool keywordsMatch(const QString &text, QStringList keywords, int count);

// Tries a scene's keyword rules on documents. A text is read only when the expression gets to its rule.
class VPlumeClassifyCustomMatcher
{
public:
    // With an invalid expression the matcher matches nothing.
    void setRules(const VPlumeClassifyCustomRules &custom);
    bool match(IVDocument *document) const;

private:
    QHash<QString, VPlumeClassifyRule> m_rulesByName;
    QString m_expression;
};
