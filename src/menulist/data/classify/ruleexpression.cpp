/*
 * Parses an expression into a tree of nodes and evaluates the tree with the caller's resolver. The
 * parser has one method for each level of precedence: parseOr calls parseAnd, which calls
 * parseUnary, and what is parsed deeper binds tighter. A null node means failure and travels up to
 * the top, where it makes the expression invalid. Both public functions parse the text afresh and
 * keep nothing between calls.
 */
#include "menulist/data/classify/ruleexpression.h"

#include <QScopedValueRollback>

#include <memory>

namespace {

// The text comes from the server, and both parsing and evaluating recurse: nesting deepens the parse, and a
// long chain of operators deepens the tree.
constexpr int kMaxLength = 4096;
// Limits how many parseUnary calls are open at once. Each "!" and each "(" adds one, so the name
// in "!(a)" is parsed at depth 3.
constexpr int kMaxDepth = 128;

class ASTNode
{
public:
    virtual ~ASTNode() = default;
    virtual bool evaluate(const NameResolver &resolver) const = 0;
};

using Node = std::unique_ptr<const ASTNode>;

class VariableNode : public ASTNode
{
public:
    explicit VariableNode(const QString &name) : m_name(name) {}
    bool evaluate(const NameResolver &resolver) const override { return resolver(m_name); }

private:
    QString m_name;
};

class UnaryOpNode : public ASTNode
{
public:
    explicit UnaryOpNode(Node operand) : m_operand(std::move(operand)) {}
    bool evaluate(const NameResolver &resolver) const override { return !m_operand->evaluate(resolver); }

private:
    Node m_operand;
};

class BinaryOpNode : public ASTNode
{
public:
    BinaryOpNode(char op, Node left, Node right)
        : m_op(op)
        , m_left(std::move(left))
        , m_right(std::move(right))
    {}

    bool evaluate(const NameResolver &resolver) const override
    {
        // The parser passes only '&' and '|', so the other case is '|'. The short circuit of the
        // C++ operators is what spares the resolver the names on the right.
        if (m_op == '&')
            return m_left->evaluate(resolver) && m_right->evaluate(resolver);
        return m_left->evaluate(resolver) || m_right->evaluate(resolver);
    }

private:
    char m_op;
    Node m_left;
    Node m_right;
};

// Recursive descent. Every step gives null when an operand is missing.
class ExpressionParser
{
public:
    explicit ExpressionParser(const QString &text) : m_text(text) {}

    Node parse() { return m_text.size() <= kMaxLength ? parseOr() : nullptr; }

private:
    // For "a | b & c" the first operand is "a" and the second is all of "b & c", as parseAnd takes
    // the '&' before control returns here.
    Node parseOr() { return parseChain('|', &ExpressionParser::parseAnd); }
    Node parseAnd() { return parseChain('&', &ExpressionParser::parseUnary); }

    // Builds a tree that leans left: "a | b | c" becomes "(a | b) | c". The loop keeps the parse
    // shallow, but each operator adds a level to the tree, which only the length limit bounds. An
    // operator without a right operand, as in "a &", fails the whole expression.
    Node parseChain(char op, Node (ExpressionParser::*parseOperand)())
    {
        Node tree = (this->*parseOperand)();
        while (tree && take(op)) {
            Node right = (this->*parseOperand)();
            if (!right)
                return nullptr;
            tree = std::make_unique<BinaryOpNode>(op, std::move(tree), std::move(right));
        }
        return tree;
    }

    Node parseUnary()
    {
        if (m_depth >= kMaxDepth)
            return nullptr;
        // Restores the depth on every return, so operands side by side do not add up; only nesting
        // counts.
        const QScopedValueRollback<int> deeper(m_depth, m_depth + 1);
        if (!take('!'))
            return parsePrimary();
        Node operand = parseUnary();
        return operand ? std::make_unique<UnaryOpNode>(std::move(operand)) : nullptr;
    }

    Node parsePrimary()
    {
        if (!take('('))
            return parseIdentifier();
        // An empty pair of brackets is invalid: the inner node is null and stays so even though
        // the ")" is found.
        Node inner = parseOr();
        return take(')') ? std::move(inner) : nullptr;
    }

    Node parseIdentifier()
    {
        skipSpaces();
        if (!peek().isLetter() && peek() != '_')
            return nullptr;
        const int start = m_position;
        while (peek().isLetterOrNumber() || peek() == '_')
            ++m_position;
        return std::make_unique<VariableNode>(m_text.mid(start, m_position - start));
    }

    // Null at the end of the text.
    QChar peek() const { return m_position < m_text.size() ? m_text.at(m_position) : QChar(); }

    void skipSpaces()
    {
        while (peek().isSpace())
            ++m_position;
    }

    bool take(char token)
    {
        // When the token does not match, only the spaces are consumed, and the next method can try
        // the same character.
        skipSpaces();
        if (peek() != token)
            return false;
        ++m_position;
        return true;
    }

    QString m_text;
    int m_position = 0;
    int m_depth = 0;
};

} // namespace

bool isValidExpression(const QString &expression)
{
    return ExpressionParser(expression).parse() != nullptr;
}

bool evaluateExpression(const QString &expression, const NameResolver &resolver)
{
    const Node root = ExpressionParser(expression).parse();
    return root && root->evaluate(resolver);
}
