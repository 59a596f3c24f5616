/*
 * Decides by keyword rules whether a document belongs to a scene. parseClassifyCustom turns the
 * JSON into rules, setRules checks the expression and stores the rules by name, and match
 * evaluates the expression. For each name it reaches, match finds the rule, fetches the document's
 * name or the text in a paragraph style, and has keywordsMatch count the different matches. Texts
 * are not kept, so a name that is evaluated twice reads its text twice.
 */
#include "menulist/data/classify/vplumeclassifycustommatcher.h"

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/hostobjects.h"
#include "foundation/log.h"
#include "menulist/data/classify/ruleexpression.h"
#include "menulist/data/classify/vplumedocumentclassify.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>

namespace {

using RuleType = VPlumeClassifyRuleType;

constexpr int kHeadingLimit = 100;
constexpr int kBodyLimit = 1000;

RuleType ruleTypeFromName(const QString &name)
{
    // The names are compared exactly, including case. Any other name gives Unknown, and setRules
    // leaves such a rule out.
    static const QHash<QString, RuleType> types = {
        {"DocName", RuleType::DocName}, {"Heading", RuleType::Heading}, {"Body", RuleType::Body}};
    return types.value(name, RuleType::Unknown);
}

QVector<TextSpan> findNamedRanges(const IVWriterDocument &writer, const QString &styleName)
{
    QVector<TextSpan> spans;
    // Spans that a failed search may have left behind are dropped.
    return SUCCEEDED(writer.findSpans(styleName, &spans)) ? spans : QVector<TextSpan>();
}

QString joinRangeTexts(IVWriterDocument &writer, const QVector<TextSpan> &spans, int limit)
{
    QString text;
    for (const TextSpan &span : spans) {
        // A span has a start and a length, but createRange takes a start and an end: start 5 and
        // length 3 ask for 5 to 8. A span without a range is passed over.
        if (const auto range =
                ComPtr<IVTextRange>::adopt(writer.createRange(span.start, span.start + span.length)))
            text += range->text();
        // Stops early so that a long document is not read to its end. With a limit of 100, spans
        // of 60 and 70 characters give 130, which are cut to 100, and a third span is not read.
        if (text.size() > limit)
            break;
    }
    return text.left(limit);
}

// The beginning of what a writer document holds in one paragraph style.
QString textInStyle(IVDocument *document, const QString &styleName, int limit)
{
    IVWriterDocument *writer = document->writer();
    return writer ? joinRangeTexts(*writer, findNamedRanges(*writer, styleName), limit) : QString();
}

QString textOf(IVDocument *document, RuleType type)
{
    switch (type) {
    case RuleType::DocName:
        return documentNameText(document);
    case RuleType::Heading:
        // The style is looked up by its translated name, so the result depends on the translation
        // in use.
        return textInStyle(document, VPlumeDocumentClassify::tr("Heading"), kHeadingLimit);
    case RuleType::Body:
        return textInStyle(document, VPlumeDocumentClassify::tr("Body"), kBodyLimit);
    case RuleType::Unknown:
        break;
    }
    return {};
}

} // namespace

std::optional<VPlumeClassifyCustomRules> parseClassifyCustom(const QJsonObject &custom)
{
    VPlumeClassifyCustomRules parsed;
    parsed.expression = custom.value("expression").toString();
    const QJsonArray rules = custom.value("rules").toArray();
    for (const QJsonValue &rule : rules) {
        // An entry that is not an object converts to an empty one and is skipped here too.
        if (rule.toObject().isEmpty())
            continue;
        // Missing fields turn into empty values and a count of 0, with which keywordsMatch gives
        // false.
        parsed.rules.append({rule["name"].toString(), ruleTypeFromName(rule["type"].toString()),
                             rule["keywords"].toVariant().toStringList(), rule["matchKeywordNum"].toInt()});
    }
    if (parsed.expression.isEmpty() || parsed.rules.isEmpty())
        return std::nullopt;
    return parsed;
}

bool keywordsMatch(const QString &text, QStringList keywords, int count)
{
    // An empty keyword would match the empty string between characters and count as a piece found.
    keywords.removeAll(QString());
    keywords.removeDuplicates();
    if (text.isEmpty() || keywords.isEmpty() || count < 1)
        return false;
    // The keywords "a" and "b" become "(a|b)". They are joined unescaped because they are
    // expressions themselves, so a single malformed one makes the whole rule fail.
    const QRegularExpression pattern('(' + keywords.join('|') + ')');
    if (!pattern.isValid())
        return false;

    QSet<QString> found;
    // Counts different matched texts, not occurrences, and stops at the required number. In "loan
    // rate loan" the keywords "loan" and "rate" satisfy a count of 2 but not of 3, since the
    // second "loan" adds nothing to the set.
    for (auto matches = pattern.globalMatch(text); matches.hasNext() && found.size() < count;)
        found.insert(matches.next().captured());
    return found.size() >= count;
}

void VPlumeClassifyCustomMatcher::setRules(const VPlumeClassifyCustomRules &custom)
{
    // Cleared before the check, so that rules from an earlier call do not survive an invalid
    // expression.
    m_rulesByName.clear();
    m_expression.clear();
    if (!isValidExpression(custom.expression)) {
        logInfo(QStringLiteral("VPlumeClassifyCustomMatcher failed parse expr %1").arg(custom.expression));
        return;
    }
    m_expression = custom.expression;
    for (const VPlumeClassifyRule &rule : custom.rules) {
        // Of several rules with the same name the last one stays.
        if (rule.type != RuleType::Unknown)
            m_rulesByName.insert(rule.name, rule);
    }
}

bool VPlumeClassifyCustomMatcher::match(IVDocument *document) const
{
    return evaluateExpression(m_expression, [this, document](const QString &name) {
        const auto rule = m_rulesByName.constFind(name);
        if (rule != m_rulesByName.cend())
            return keywordsMatch(textOf(document, rule->type), rule->keywords, rule->matchKeywordNum);
        logInfo(QStringLiteral("VPlumeClassifyCustomMatcher not match rule name %1 in expr %2")
                    .arg(name, m_expression));
        // A name without a rule counts as false, so its negation is true.
        return false;
    });
}
