/*
 * Checks how documents are classified, from the bottom up: first the rule expressions by
 * themselves, then the counting of keyword matches, then scenes whose rules read a document's
 * name, headings and body, and finally VPlumeDocumentClassify on sample documents. The expression
 * tests pass a resolver that records or fixes the value of each name, so no document is needed
 * there. The later tests build on real documents, whose results are remembered until they close.
 */
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "menulist/data/classify/ruleexpression.h"
#include "menulist/data/classify/vplumeclassifyscene.h"
#include "menulist/data/classify/vplumedocumentclassify.h"
#include "support/testdocuments.h"

#include <QJsonArray>
#include <QPointer>
#include <QTest>

namespace {

QJsonObject rule(const QString &name, const QString &type, const QString &keyword)
{
    // One keyword with a required number of 1, so a single match makes the rule true.
    return {{"name", name}, {"type", type}, {"keywords", QJsonArray{keyword}}, {"matchKeywordNum", 1}};
}

bool isOfficialBy(const QString &expression, Document *document)
{
    // The type "body" in lower case is on purpose: it is not taken for "Body", so the rule named
    // odd does not exist for the expression.
    const QJsonArray rules{rule("name", "DocName", "memo"), rule("heading", "Heading", "Notice"),
                           rule("body", "Body", "cake"), rule("odd", "body", ".")};
    const QJsonObject custom{{"expression", expression}, {"rules", rules}};
    // The first scene has another type and the second is not enabled, so at(0) below is the third,
    // the one with the custom rules.
    const QJsonArray scenes{QJsonObject{{"enable", true}, {"type", "Poetry"}},
                            QJsonObject{{"type", "Official"}},
                            QJsonObject{{"enable", true}, {"type", "Official"}, {"custom", custom}}};
    return readClassifyScenes({{"scenes", scenes}}).at(0)->contains(document);
}

PlumeDocumentClassifyType classify(Document *document)
{
    // The ComPtr releases the classifier at the end of the statement, so a result that is
    // remembered between two calls must be kept outside of it.
    return ComPtr<IVPlumeDocumentClassify>(new VPlumeDocumentClassify(document))->classify();
}

} // namespace

class ClassifyTest : public QObject
{
    Q_OBJECT
private slots:
    void evaluatesExpressions_data();
    void evaluatesExpressions();
    void refusesBrokenExpressions_data();
    void refusesBrokenExpressions();
    void countsDifferentMatches();
    void rulesReadTheirOwnText();
    void remembersADocumentUntilItCloses();
};

void ClassifyTest::evaluatesExpressions_data()
{
    // Names that begin with "y" are true.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("value");
    // The names the resolver was asked for, in order, which shows where evaluation stopped early.
    QTest::addColumn<QString>("asked");
    // Read as y|(n&n2), this is true after the first name. Read as (y|n)&n2, it would be false and
    // would ask for n2 as well.
    QTest::newRow("and before or") << "y|n&n2" << true << "y";
    // Read as (!n)&n2, this asks for both names and is false. Read as !(n&n2), it would be true
    // after n alone.
    QTest::newRow("not before and") << "!n&n2" << false << "n n2";
    QTest::newRow("parentheses") << " ( y | n ) & n2 " << false << "y n2";
    QTest::newRow("and stops early") << "n & y" << false << "n";
    QTest::newRow("twice") << "!!y & y" << true << "y y";
    QTest::newRow("any script") << "_公文1 | y" << true << "_公文1 y";
    // What follows a complete expression is ignored, here a second name and below a stray
    // parenthesis with the rest.
    QTest::newRow("trailing name") << "y n" << true << "y";
    QTest::newRow("trailing parenthesis") << "y) & n" << true << "y";
    // Nesting of 100 and a chain of 2001 names are still accepted. The refused counterparts below
    // use 1000 and a million.
    QTest::newRow("deep") << QString(100, '(') + "y" + QString(100, ')') << true << "y";
    QTest::newRow("long") << QString("y|").repeated(2000) + "n" << true << "y";
}

void ClassifyTest::evaluatesExpressions()
{
    QFETCH(QString, expression);
    QStringList asked;
    const auto resolver = [&asked](const QString &name) {
        asked << name;
        return name.startsWith('y');
    };
    QTEST(evaluateExpression(expression, resolver), "value");
    QTEST(asked.join(' '), "asked");
}

void ClassifyTest::refusesBrokenExpressions_data()
{
    QTest::addColumn<QString>("expression");
    // The last two show that a name cannot begin with a digit and that the operator is a single
    // bar.
    for (const char *text : {"", "a &", "& a", "!", "(a", "()", "a & (b", "1a", "a || b"})
        QTest::addRow("'%s'", text) << text;
    QTest::newRow("too deep") << QString(1000, '(') + "a" + QString(1000, ')');
    // Extreme input has to be refused in an orderly way, where unlimited recursion would use up
    // the stack.
    QTest::newRow("endless negation") << QString(1000000, '!') + "a";
    QTest::newRow("endless chain") << QString("a&").repeated(1000000) + "a";
}

void ClassifyTest::refusesBrokenExpressions()
{
    QFETCH(QString, expression);
    QVERIFY(!isValidExpression(expression));
    // The resolver calls everything true, so false can come only from the refusal.
    QVERIFY(!evaluateExpression(expression, [](const QString &) { return true; }));
}

void ClassifyTest::countsDifferentMatches()
{
    // The number asks for different matches: three times "one" counts as one and does not reach 2.
    QVERIFY(!keywordsMatch("one one one", {"one", "two"}, 2));
    QVERIFY(keywordsMatch("one one two", {"one", "two"}, 2));
    // Keywords are patterns, and what counts is the matched text: the single keyword c.t finds
    // "cat" and "cut", which makes two.
    QVERIFY(keywordsMatch("cat cut", {"c.t"}, 2));
    QVERIFY(!keywordsMatch("One", {"one", ""}, 1));
    // A keyword that is not a valid pattern spoils the whole list, although "one" alone would
    // match.
    QVERIFY(!keywordsMatch("one", {"one", "["}, 1));
    // A required number of 0 gives false even when a keyword matches.
    QVERIFY(!keywordsMatch("one", {"one"}, 0));
}

void ClassifyTest::rulesReadTheirOwnText()
{
    // The word cake stands in the heading alone, so the first check holds only if the body rule
    // leaves headings out.
    Document *memo =
        Document::fromHtml(DocumentKind::Writer, "<h1>Notice of cake</h1><p>Tea at four</p>", "memo");
    QVERIFY(isOfficialBy("name & heading & !body", memo));
    // The keyword "." would match nearly any text, so false shows that the rule itself was not
    // found, as the log line confirms.
    QVERIFY(!isOfficialBy("odd", memo));
    QVERIFY(TestProfile::current().log().contains("not match rule name odd in expr odd"));
    QVERIFY(!isOfficialBy("name &", memo));
    QVERIFY(TestProfile::current().log().contains("failed parse expr name &"));
    // With the document marked official, the same broken expression that failed above now gives
    // true.
    memo->setOfficial(true);
    QVERIFY(isOfficialBy("name &", memo));

    // The 98 letters of the first heading leave no room for "Notice" in the part of the headings
    // that is read, while the body is still found.
    Document *wordy =
        testdocuments::writer(QString("<h2>%1</h2><h2>Notice</h2><p>cake</p>").arg(QString(98, 'x')));
    QVERIFY(isOfficialBy("!name & !heading & body", wordy));
    Document *deck = Document::fromHtml(DocumentKind::Presentation, "<h1>Notice</h1>", "memo");
    // The same heading in a presentation does not satisfy the heading rule, although the name rule
    // still works there.
    QVERIFY(isOfficialBy("name & !heading", deck));
}

// By the rules that the stand-in is delivered with.
void ClassifyTest::remembersADocumentUntilItCloses()
{
    VxMainWindow window;
    Document *minutes = testdocuments::sample(DocumentKind::Writer, "minutes.html");
    Document *report = testdocuments::sample(DocumentKind::Writer, "report.html");
    window.addView(minutes->widget());
    window.addView(report->widget());
    QCOMPARE(classify(minutes), PlumeDocumentClassifyType::Official);
    QCOMPARE(classify(report), PlumeDocumentClassifyType::None);
    report->setOfficial(true);
    // The mark set after the first call changes nothing, because the answer is remembered for as
    // long as the document is open.
    QCOMPARE(classify(report), PlumeDocumentClassifyType::None);

    // No ComPtr holds this one, so nothing here releases it. The QPointer turns null when the
    // object is destroyed, which the last line waits for once both documents are closed.
    const QPointer<VPlumeDocumentClassify> watcher = new VPlumeDocumentClassify(minutes);
    minutes->close();
    // The same document was Official above. Once it is closed, its classifier must still answer,
    // and with None.
    QCOMPARE(watcher->classify(), PlumeDocumentClassifyType::None);
    report->close();
    QTRY_VERIFY(!watcher);
}

GLYPHORA_TEST_MAIN(ClassifyTest, VxApplication)
#include "classifytest.moc"
