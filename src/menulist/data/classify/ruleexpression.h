#pragma once

#include <QString>

#include <functional>

// Boolean expressions over rule names, such as "title & !(draft | copy)". "!" binds tightest, then "&", then
// "|". A name is made of letters, digits and "_", and does not start with a digit. Whatever follows a
// complete expression is ignored. An expression of absurd length or depth is invalid.

using NameResolver = std::function<bool(const QString &name)>;

bool isValidExpression(const QString &expression);
// False for an invalid expression. The resolver is asked from left to right, and only for the names that can
// still change the outcome.
bool evaluateExpression(const QString &expression, const NameResolver &resolver);
